#pragma once
// Opening a link or a file in the desktop's own handler. Only http and https links are opened, and
// never through a shell: the address is handed to the handler as one argument.
#include <memory>
#include <string>
#include <vector>

namespace engine::services {

// True for an http:// or https:// address without spaces or control characters.
bool IsOpenableLink(const std::string& url);

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Opens an http or https link; false when it is not one or the handler could not be started.
  virtual bool OpenLink(const std::string& url) = 0;
  // Reveals a local file or folder (the saved screenshot); false when the handler failed.
  virtual bool RevealFile(const std::string& path) = 0;
};

// The desktop's handler (xdg-open), started without a shell.
class DesktopUrlOpener final : public UrlOpener {
 public:
  bool OpenLink(const std::string& url) override;
  bool RevealFile(const std::string& path) override;
};

// Records what it was asked to open; answers `succeed`.
class RecordingUrlOpener final : public UrlOpener {
 public:
  bool OpenLink(const std::string& url) override;
  bool RevealFile(const std::string& path) override;
  std::vector<std::string> links, files;
  bool succeed = true;
};

// The opener the game uses (the desktop one unless a test set another).
UrlOpener& urlOpener();
void SetUrlOpener(std::unique_ptr<UrlOpener> opener);

}  // namespace engine::services
