/*
 * Turns a post into calls on the URL opener: text and link become a web address to open, a picture
 * becomes a file to reveal, and the outcome goes to the callback before the method returns. The
 * service sits in one slot, filled with the desktop version on first use.
 */
#include "engine/services/share.h"
#include <cctype>

#include "engine/core/statics.h"
#include "engine/services/url_opener.h"

namespace engine::services {
namespace {

std::unique_ptr<ShareService>& Slot() {
  static std::unique_ptr<ShareService> slot;
  return slot;
}
StaticReset s_reset([] { Slot().reset(); });

// Calling an empty std::function would throw, so a caller may pass none.
void Answer(const ShareCallback& done, ShareResult r) {
  if (done) done(r);
}

}  // namespace

// Works on UTF-8 bytes, not characters: a space gives %20, and é (C3 A9) gives %C3%A9. The
// unsigned type keeps c >> 4 within 0 to 15.
std::string UrlEncode(const std::string& s) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string ShareTextUrl(const std::string& text, const std::string& link) {
  std::string url = "https://twitter.com/intent/tweet?text=" + UrlEncode(text);
  if (!link.empty()) url += "&url=" + UrlEncode(link);
  return url;
}

void DesktopShareService::PostText(const std::string& text, const std::string& link, const std::string& picture,
                                   ShareCallback done) {
  bool ok = urlOpener().OpenLink(ShareTextUrl(text, link));
  // RevealFile stands before && so the picture is shown even when the link failed to open.
  if (!picture.empty()) ok = urlOpener().RevealFile(picture) && ok;
  Answer(done, ok ? ShareResult::Success : ShareResult::Error);
}

void DesktopShareService::PostPicture(int network, const std::string& picture, ShareCallback done) {
  if (picture.empty()) {
    Answer(done, ShareResult::Error);  // nothing to post
    return;
  }
  Answer(done, urlOpener().RevealFile(picture) ? ShareResult::Success : ShareResult::Error);
}

void RecordingShareService::PostText(const std::string& text, const std::string& link, const std::string& picture,
                                     ShareCallback done) {
  posts.push_back({0, text, link, picture});
  Answer(done, answer);
}

void RecordingShareService::PostPicture(int network, const std::string& picture, ShareCallback done) {
  posts.push_back({network, "", "", picture});
  Answer(done, answer);
}

ShareService& shareService() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<DesktopShareService>();
  return *slot;
}

// Destroys the previous service, so references from shareService() die here; null brings the
// desktop one back on next use.
void SetShareService(std::unique_ptr<ShareService> service) { Slot() = std::move(service); }

}  // namespace engine::services
