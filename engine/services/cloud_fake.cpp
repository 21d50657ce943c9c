/*
 * Answers cloud requests from two maps in memory, one of documents and one of credentials. Each
 * look-up works out its answer at once and queues it, and Poll later copies it into the request
 * the caller holds, so a Put made after the call does not change that answer.
 */
#include "engine/services/cloud_fake.h"

namespace engine::services {

void FakeCloud::Put(const std::string& id, nlohmann::json fields) { documents_[id] = std::move(fields); }

void FakeCloud::SetCredential(const std::string& id, std::string password) { credentials_[id] = std::move(password); }

void FakeCloud::Queue(std::shared_ptr<CloudRequest> r, CloudRequest answer) {
  // Read when the request is made: clearing failAll later does not rescue requests already queued.
  if (failAll) answer = CloudRequest{CloudStatus::Error, {}, "no connection"};
  pending_.push_back({std::move(r), std::move(answer), pollsToAnswer});
}

std::shared_ptr<CloudRequest> FakeCloud::FindById(const std::string& id) {
  calls.push_back("FindById " + id);
  auto r = std::make_shared<CloudRequest>();
  CloudRequest answer;
  if (auto it = documents_.find(id); it != documents_.end()) {
    answer.status = CloudStatus::Found;
    answer.documents.push_back({id, it->second});
  } else {
    answer.status = CloudStatus::NotFound;
  }
  Queue(r, std::move(answer));
  return r;
}

std::shared_ptr<CloudRequest> FakeCloud::FindAccount(const std::string& userId, std::string password) {
  calls.push_back("FindAccount " + userId);
  auto r = std::make_shared<CloudRequest>();
  CloudRequest answer;
  answer.status = CloudStatus::NotFound;
  // The server's rule: exactly one document with the user id, with a credential, matching.
  std::vector<std::string> ids;
  for (auto& [id, fields] : documents_)
    if (fields.is_object() && fields.contains("userId") && fields["userId"] == userId) ids.push_back(id);
  if (ids.size() == 1) {
    auto c = credentials_.find(ids[0]);
    // An empty stored credential counts as none, so an empty password cannot match it.
    if (c != credentials_.end() && !c->second.empty() && c->second == password) {
      answer.status = CloudStatus::Found;
      answer.documents.push_back({ids[0], documents_[ids[0]]});
    }
  }
  Queue(r, std::move(answer));
  return r;
}

void FakeCloud::Poll() {
  ++polls;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // The count is tested before it drops: with pollsToAnswer 1 the first Poll leaves 0 and the
    // second one answers.
    if (it->wait-- <= 0) {
      *it->request = std::move(it->answer);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::services
