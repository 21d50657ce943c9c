/*
 * Holds the process's single cloud client and decides which kind it is. The first cloud() call
 * reads the setting and builds either the PostgreSQL client or one that answers NotFound, and
 * later calls return that object until the URL is set again, a test replaces it or the statics are
 * reset. PollCloud builds nothing itself.
 */
#include "engine/services/cloud.h"

#include <cstdlib>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace engine::services {
namespace {

std::optional<std::string> g_url;
std::unique_ptr<CloudClient> g_client;
StaticReset s_reset([] {
  g_client.reset();
  g_url.reset();
});

class OffCloud final : public CloudClient {
 public:
  std::shared_ptr<CloudRequest> FindById(const std::string&) override { return NotFound(); }
  std::shared_ptr<CloudRequest> FindAccount(const std::string&, std::string) override { return NotFound(); }
  void Poll() override {}
  bool configured() const override { return false; }

 private:
  static std::shared_ptr<CloudRequest> NotFound() {
    auto r = std::make_shared<CloudRequest>();
    r->status = CloudStatus::NotFound;
    return r;
  }
};

}  // namespace

std::unique_ptr<CloudClient> MakeOffCloud() { return std::make_unique<OffCloud>(); }

void SetCloudUrl(std::string url) {
  g_url = std::move(url);
  // The next cloud() call builds a client from the new URL; references taken from cloud() before
  // this are dangling.
  g_client.reset();
}

std::string CloudUrl() {
  // An empty URL that was set still wins over the environment variable, so SetCloudUrl("") turns
  // the cloud off.
  if (g_url) return *g_url;
  const char* env = std::getenv("RV_CLOUD_URL");
  return env ? env : "";
}

CloudClient& cloud() {
  if (!g_client) {
    const std::string url = CloudUrl();
    if (url.empty()) {
      LogOnce("cloud-off", LogLevel::Info, "cloud: no server configured (RV_CLOUD_URL or --cloud); the cloud is off");
      g_client = MakeOffCloud();
    } else {
      g_client = MakePostgresCloud(url);
    }
  }
  return *g_client;
}

void PollCloud() {
  if (g_client) g_client->Poll();
}

void SetCloudForTesting(std::unique_ptr<CloudClient> client) { g_client = std::move(client); }

}  // namespace engine::services
