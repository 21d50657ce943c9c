#include "engine/services/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/statics.h"

extern char** environ;

namespace engine::services {
namespace {

std::unique_ptr<UrlOpener>& Slot() {
  static std::unique_ptr<UrlOpener> slot;
  return slot;
}
StaticReset s_reset([] { Slot().reset(); });

bool StartsWithNoCase(const std::string& s, const char* prefix) {
  size_t i = 0;
  for (; prefix[i]; ++i)
    if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// Runs `xdg-open arg` as its own process (no shell) and answers whether it started. The handler
// detaches from us; we do not wait for the browser.
bool Spawn(const std::string& arg) {
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(arg.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    LogOnce("url-opener", LogLevel::Warning, "cannot start xdg-open: links and files are not opened");
    return false;
  }
  // xdg-open hands over to the handler and ends quickly; collect it so no zombie is left.
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool IsOpenableLink(const std::string& url) {
  if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) return false;
  const size_t rest = StartsWithNoCase(url, "https://") ? 8 : 7;
  if (url.size() <= rest) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

bool DesktopUrlOpener::OpenLink(const std::string& url) {
  if (!IsOpenableLink(url)) {
    LogWarning("not opening a link that is not http or https");
    return false;
  }
  return Spawn(url);
}

bool DesktopUrlOpener::RevealFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return false;
  // An absolute path cannot be taken for an option or a scheme by the handler.
  return Spawn(std::filesystem::absolute(path, ec).string());
}

bool RecordingUrlOpener::OpenLink(const std::string& url) {
  if (!IsOpenableLink(url)) return false;
  links.push_back(url);
  return succeed;
}

bool RecordingUrlOpener::RevealFile(const std::string& path) {
  files.push_back(path);
  return succeed;
}

UrlOpener& urlOpener() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<DesktopUrlOpener>();
  return *slot;
}

void SetUrlOpener(std::unique_ptr<UrlOpener> opener) { Slot() = std::move(opener); }

}  // namespace engine::services
