#pragma once
// The cloud document database: the players' records, one document per player id in the
// collection "main", each holding the player record's keys and a "userId" field. The game only
// reads it: a document by its id, and the account takeover's look-up by user id, whose password
// the server checks against a credential that never leaves it.
//
// Requests are asynchronous. A request object is answered later, on the main thread, by Poll(),
// which the frame loop's user (the network manager) calls once a frame; a routine waits frame by
// frame until the request is done.
//
// Configured by SetCloudUrl (rvgame --cloud URL) or the environment variable RV_CLOUD_URL. Without
// a setting the cloud is off: every look-up answers NotFound at once (logged once).
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::services {

enum class CloudStatus {
  Pending,   // not answered yet
  Found,     // the server answered with documents
  NotFound,  // the server answered: no such document
  Error,     // no connection, timed out, or an answer that is not what was asked for
};

struct CloudDocument {
  std::string id;
  nlohmann::json fields;  // always a JSON object
};

struct CloudRequest {
  CloudStatus status = CloudStatus::Pending;
  std::vector<CloudDocument> documents;  // Found: at least one
  std::string error;                     // Error: what went wrong (never holds a password)

  bool isDone() const { return status != CloudStatus::Pending; }
};

class CloudClient {
 public:
  virtual ~CloudClient() = default;

  // The document with this id, or NotFound.
  virtual std::shared_ptr<CloudRequest> FindById(const std::string& id) = 0;
  // The one document whose "userId" is `userId` and whose credential matches `password`, checked
  // by the server. No document, several, no credential or a wrong password: NotFound; so is any
  // check while the server has locked the user id after too many failed ones. The client keeps
  // nothing of the password once it has been sent.
  virtual std::shared_ptr<CloudRequest> FindAccount(const std::string& userId, std::string password) = 0;
  // Advances the requests in flight and answers those that completed. Once a frame.
  virtual void Poll() = 0;
  // Whether a server is configured at all.
  virtual bool configured() const = 0;
};

// The process's client, made on first use from the setting; ResetStatics drops it.
CloudClient& cloud();
// Polls the process's client when one has been made (the frame loop calls this once a frame).
void PollCloud();

// The connection URL ("postgresql://user@host:port/db"); empty turns the cloud off. Takes effect
// for the next client made. The environment variable RV_CLOUD_URL is used while this is unset.
void SetCloudUrl(std::string url);
std::string CloudUrl();

// Whether `url` is a connection string the client can use (a postgresql:// URL or key=value
// pairs); false with a one-line reason when it does not parse.
bool CheckCloudUrl(const std::string& url, std::string* why);

// Tests put their own client in place (a fake, or a real one on a test server); null goes back to
// the configured one.
void SetCloudForTesting(std::unique_ptr<CloudClient> client);

// A client on a PostgreSQL server. A request that has not been answered after `timeout` of real
// time fails with Error and drops the connection; the next request connects again.
std::unique_ptr<CloudClient> MakePostgresCloud(std::string url,
                                               std::chrono::milliseconds timeout = std::chrono::seconds(15));
// A client that answers NotFound to everything (no server configured).
std::unique_ptr<CloudClient> MakeOffCloud();

}  // namespace engine::services
