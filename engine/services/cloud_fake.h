#pragma once
// A cloud client for tests: documents and accounts are put in by the test, every request is
// recorded, and answers arrive after a set number of polls (so a test sees a routine wait).
#include <map>
#include <string>
#include <vector>

#include "engine/services/cloud.h"

namespace engine::services {

class FakeCloud final : public CloudClient {
 public:
  // A document in the collection; its "userId" field makes it findable by FindAccount once it has
  // a credential.
  void Put(const std::string& id, nlohmann::json fields);
  void SetCredential(const std::string& id, std::string password);
  // Every later request fails with Error (no connection) while set.
  bool failAll = false;
  // Polls before a request is answered (0: answered by the first Poll).
  int pollsToAnswer = 1;

  // What the game asked, in order: "FindById <id>" or "FindAccount <userId>" (never the password).
  std::vector<std::string> calls;
  int polls = 0;

  std::shared_ptr<CloudRequest> FindById(const std::string& id) override;
  std::shared_ptr<CloudRequest> FindAccount(const std::string& userId, std::string password) override;
  void Poll() override;
  bool configured() const override { return true; }

 private:
  struct Pending {
    std::shared_ptr<CloudRequest> request;
    CloudRequest answer;
    int wait;
  };
  void Queue(std::shared_ptr<CloudRequest> r, CloudRequest answer);
  std::map<std::string, nlohmann::json> documents_;
  std::map<std::string, std::string> credentials_;
  std::vector<Pending> pending_;
};

}  // namespace engine::services
