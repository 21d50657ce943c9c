#pragma once
// The sharing service: posts a picture (and on the first network a text and a link) to one of
// three social networks, answering once per post.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::services {

enum class ShareResult { Success, NotAvailable, Error };
using ShareCallback = std::function<void(ShareResult)>;

class ShareService {
 public:
  virtual ~ShareService() = default;
  // Network 0: text, link and picture (an empty path means no picture).
  virtual void PostText(const std::string& text, const std::string& link, const std::string& picture,
                        ShareCallback done) = 0;
  // Networks 1 and 2: a picture.
  virtual void PostPicture(int network, const std::string& picture, ShareCallback done) = 0;
};

// On the desktop: network 0 opens the network's web share page with the text and link; every
// network reveals the saved picture in the file manager. A handler that cannot be started is an
// error.
class DesktopShareService final : public ShareService {
 public:
  void PostText(const std::string& text, const std::string& link, const std::string& picture,
                ShareCallback done) override;
  void PostPicture(int network, const std::string& picture, ShareCallback done) override;
};

// Records each post and answers `answer` at once.
class RecordingShareService final : public ShareService {
 public:
  struct Post {
    int network;
    std::string text, link, picture;
  };
  void PostText(const std::string& text, const std::string& link, const std::string& picture,
                ShareCallback done) override;
  void PostPicture(int network, const std::string& picture, ShareCallback done) override;
  std::vector<Post> posts;
  ShareResult answer = ShareResult::Success;
};

// The web share page of network 0 for a text and a link, URL-encoded.
std::string ShareTextUrl(const std::string& text, const std::string& link);
std::string UrlEncode(const std::string& s);

ShareService& shareService();
void SetShareService(std::unique_ptr<ShareService> service);

}  // namespace engine::services
