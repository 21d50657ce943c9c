// The cloud client on PostgreSQL through libpq's asynchronous calls: the connection is made with
// PQconnectStart/PQconnectPoll and each request is sent with PQsendQueryParams and collected with
// PQconsumeInput/PQisBusy/PQgetResult, one step per Poll, so nothing ever blocks a frame and every
// answer arrives on the main thread. Values always travel as query parameters.
#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string_view>

#include "engine/core/log.h"
#include "engine/services/cloud.h"

namespace engine::services {
namespace {

using Clock = std::chrono::steady_clock;

// The game's two calls into the collection "main" (data/cloud_schema.sql): its role may read no
// table, only call these.
constexpr const char* kFindById = "SELECT id, doc::pg_catalog.text FROM rvcloud.find_document($1)";
constexpr const char* kFindAccount = "SELECT id, doc::pg_catalog.text FROM rvcloud.find_account($1, $2)";

// The settings the calls depend on, sent when connecting. The game's role is public: anyone may
// give it session defaults of their own (ALTER ROLE rvgame_reader SET ...), which would reach
// every player's session; settings a client sends at the start of its session take precedence
// over those. They are the ones decided before a function runs (the statement's time limit, a
// read-only transaction, the libraries loaded at the start) or that shape what the client reads.
std::string SessionOptions(std::chrono::milliseconds timeout, int serverVersion) {
  std::string o = "-c statement_timeout=" + std::to_string(timeout.count()) +
                  " -c lock_timeout=0 -c idle_in_transaction_session_timeout=0 -c idle_session_timeout=0"
                  " -c default_transaction_read_only=off -c default_transaction_isolation=read\\ committed"
                  " -c default_transaction_deferrable=off -c local_preload_libraries= -c search_path=pg_catalog";
  // Servers from version 17 on have one more such limit, which older ones do not know of.
  if (serverVersion >= 170000) o += " -c transaction_timeout=0";
  return o;
}

std::string Trimmed(const char* text) {
  std::string s = text ? text : "";
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

// Wipes a secret before its memory is given back.
void Scrub(std::string& s) {
  if (!s.empty()) ::explicit_bzero(s.data(), s.size());
  s.clear();
}

bool SocketReady(int fd, bool forWriting) {
  if (fd < 0) return false;
  pollfd p{fd, static_cast<short>(forWriting ? POLLOUT : POLLIN), 0};
  return ::poll(&p, 1, 0) > 0;
}

class PostgresCloud final : public CloudClient {
 public:
  PostgresCloud(std::string url, std::chrono::milliseconds timeout) : url_(std::move(url)), timeout_(timeout) {}
  ~PostgresCloud() override {
    for (Query& q : queue_) Scrub(q.password);
    Drop();
  }

  std::shared_ptr<CloudRequest> FindById(const std::string& id) override {
    return Enqueue(Kind::ById, id, std::string());
  }
  std::shared_ptr<CloudRequest> FindAccount(const std::string& userId, std::string password) override {
    return Enqueue(Kind::Account, userId, std::move(password));
  }
  bool configured() const override { return true; }

  void Poll() override {
    ExpireTimedOut();
    if (queue_.empty()) return;
    if (!conn_) {
      Connect();
      if (!conn_) return;
    }
    if (connecting_) {
      StepConnect();
      if (connecting_ || !conn_) return;
    }
    if (!queue_.front().sent) {
      if (!Send()) return;
    }
    StepQuery();
  }

 private:
  enum class Kind { ById, Account };
  struct Query {
    std::shared_ptr<CloudRequest> request;
    Kind kind;
    std::string key;       // the document id, or the user id
    std::string password;  // the account look-up's, wiped once sent
    Clock::time_point deadline;
    bool sent = false;
    bool retried = false;
  };

  std::shared_ptr<CloudRequest> Enqueue(Kind kind, const std::string& key, std::string password) {
    auto r = std::make_shared<CloudRequest>();
    Query q{r, kind, key, std::move(password), Clock::now() + timeout_};
    queue_.push_back(std::move(q));
    return r;
  }

  static void Finish(Query& q, CloudStatus status, std::string error = {}) {
    Scrub(q.password);
    q.request->status = status;
    q.request->error = std::move(error);
    if (status == CloudStatus::Error) LogWarning("cloud: " + q.request->error);
  }

  void Drop() {
    if (conn_) PQfinish(conn_);
    conn_ = nullptr;
    connecting_ = false;
    result_ = {};
    answered_ = 0;
  }

  // Every request waiting fails the same way (the server cannot be reached).
  void FailAll(const std::string& error) {
    Drop();
    for (Query& q : queue_) Finish(q, CloudStatus::Error, error);
    queue_.clear();
  }

  void ExpireTimedOut() {
    const auto now = Clock::now();
    for (auto it = queue_.begin(); it != queue_.end();) {
      if (now < it->deadline) {
        ++it;
        continue;
      }
      // The one in flight owns the connection; what the server still does for it is abandoned.
      if (it == queue_.begin() && (it->sent || connecting_)) Drop();
      Finish(*it, CloudStatus::Error, "the server did not answer in time");
      it = queue_.erase(it);
    }
  }

  void Connect() {
    // The URL first, then what the game sets whatever the URL says.
    const std::string options = SessionOptions(timeout_, serverVersion_);
    const char* keys[] = {"dbname", "options", "client_encoding", nullptr};
    const char* values[] = {url_.c_str(), options.c_str(), "UTF8", nullptr};
    conn_ = PQconnectStartParams(keys, values, /*expand_dbname=*/1);
    if (!conn_) {
      FailAll("cannot start a connection");
      return;
    }
    if (PQstatus(conn_) == CONNECTION_BAD) {
      FailAll("cannot connect: " + Trimmed(PQerrorMessage(conn_)));
      return;
    }
    connecting_ = true;
    pollingFor_ = PGRES_POLLING_WRITING;
  }

  void StepConnect() {
    // A few steps per frame at most, each only when the socket is ready for it.
    for (int i = 0; i < 8 && connecting_; ++i) {
      if (pollingFor_ == PGRES_POLLING_READING || pollingFor_ == PGRES_POLLING_WRITING) {
        if (!SocketReady(PQsocket(conn_), pollingFor_ == PGRES_POLLING_WRITING)) return;
      }
      pollingFor_ = PQconnectPoll(conn_);
      if (pollingFor_ == PGRES_POLLING_OK) {
        connecting_ = false;
        if (serverVersion_ == 0 && PQserverVersion(conn_) >= 170000) {
          // Now that the server's version is known, again with the settings it has.
          serverVersion_ = PQserverVersion(conn_);
          Drop();
          Connect();
          return;
        }
        serverVersion_ = PQserverVersion(conn_);
        PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);  // the server's notices are nobody's
        if (PQsetnonblocking(conn_, 1) != 0) FailAll("cannot switch the connection to non-blocking");
        return;
      }
      if (pollingFor_ == PGRES_POLLING_FAILED) {
        FailAll("cannot connect: " + Trimmed(PQerrorMessage(conn_)));
        return;
      }
    }
  }

  bool Send() {
    Query& q = queue_.front();
    const char* values[2] = {q.key.c_str(), q.password.c_str()};
    const bool account = q.kind == Kind::Account;
    const int ok = PQsendQueryParams(conn_, account ? kFindAccount : kFindById, account ? 2 : 1, nullptr, values,
                                     nullptr, nullptr, 0);
    if (!ok) {
      ConnectionLost("cannot send the request: " + Trimmed(PQerrorMessage(conn_)));
      return false;
    }
    q.sent = true;
    flushing_ = true;
    return true;
  }

  // The connection broke under the request in front. A connection that had served requests before
  // may simply have been closed by the server while idle: that request is tried once more on a new
  // one. Otherwise it fails.
  void ConnectionLost(const std::string& error) {
    Query& q = queue_.front();
    const bool reused = answered_ > 0;
    Drop();
    if (reused && !q.retried) {
      q.retried = true;
      q.sent = false;
      return;
    }
    Finish(q, CloudStatus::Error, error);
    queue_.pop_front();
  }

  void StepQuery() {
    if (flushing_) {
      const int f = PQflush(conn_);
      if (f < 0) {
        ConnectionLost("cannot send the request: " + Trimmed(PQerrorMessage(conn_)));
        return;
      }
      if (f > 0) return;  // the rest goes out in a later frame
      flushing_ = false;
      Scrub(queue_.front().password);  // libpq's own buffer of it is gone with the send
    }
    if (!PQconsumeInput(conn_)) {
      ConnectionLost("the connection broke: " + Trimmed(PQerrorMessage(conn_)));
      return;
    }
    while (!PQisBusy(conn_)) {
      PGresult* res = PQgetResult(conn_);
      if (!res) {
        Complete();
        return;
      }
      if (!result_) {
        result_.reset(res);
      } else {
        PQclear(res);
      }
    }
  }

  struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
  };

  void Complete() {
    Query q = std::move(queue_.front());
    queue_.pop_front();
    std::unique_ptr<PGresult, ResultDeleter> res = std::move(result_);
    ++answered_;
    if (!res) {
      Finish(q, CloudStatus::Error, "the server gave no answer");
      return;
    }
    if (PQresultStatus(res.get()) != PGRES_TUPLES_OK) {
      // Only the primary message: nothing of the request's values goes to the log.
      Finish(q, CloudStatus::Error, "the server refused the request: " +
                                        Trimmed(PQresultErrorField(res.get(), PG_DIAG_MESSAGE_PRIMARY)));
      return;
    }
    if (PQnfields(res.get()) != 2) {
      Finish(q, CloudStatus::Error, "bad answer: unexpected columns");
      return;
    }
    const int rows = PQntuples(res.get());
    std::vector<CloudDocument> docs;
    for (int i = 0; i < rows; ++i) {
      if (PQgetisnull(res.get(), i, 0) || PQgetisnull(res.get(), i, 1)) {
        Finish(q, CloudStatus::Error, "bad answer: a document without id or body");
        return;
      }
      CloudDocument d;
      d.id = PQgetvalue(res.get(), i, 0);
      d.fields = nlohmann::json::parse(std::string_view(PQgetvalue(res.get(), i, 1)), nullptr, false);
      if (!d.fields.is_object()) {
        Finish(q, CloudStatus::Error, "bad answer: a document that is not an object");
        return;
      }
      docs.push_back(std::move(d));
    }
    if (q.kind == Kind::ById && (rows > 1 || (rows == 1 && docs[0].id != q.key))) {
      Finish(q, CloudStatus::Error, "bad answer: not the document asked for");
      return;
    }
    if (docs.empty()) {
      Finish(q, CloudStatus::NotFound);
      return;
    }
    q.request->documents = std::move(docs);
    Finish(q, CloudStatus::Found);
  }

  std::string url_;
  std::chrono::milliseconds timeout_;
  PGconn* conn_ = nullptr;
  bool connecting_ = false;
  bool flushing_ = false;
  PostgresPollingStatusType pollingFor_ = PGRES_POLLING_WRITING;
  std::unique_ptr<PGresult, ResultDeleter> result_;
  int answered_ = 0;  // requests answered on this connection
  int serverVersion_ = 0;  // PQserverVersion of the server, once connected
  std::deque<Query> queue_;
};

}  // namespace

bool CheckCloudUrl(const std::string& url, std::string* why) {
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(url.c_str(), &error);
  if (options) {
    // The port is only read when connecting; a port that is no number is as wrong as the rest.
    std::string bad;
    for (const PQconninfoOption* o = options; o->keyword && bad.empty(); ++o) {
      if (std::string_view(o->keyword) != "port" || !o->val) continue;
      std::string_view ports = o->val;
      for (std::size_t start = 0; start <= ports.size();) {
        const std::size_t comma = std::min(ports.find(',', start), ports.size());
        const std::string_view port = ports.substr(start, comma - start);
        const bool digits = port.size() <= 5 && port.find_first_not_of("0123456789") == std::string_view::npos;
        if (!digits || (!port.empty() && std::stoi(std::string(port)) > 65535)) {
          bad = "invalid integer value \"" + std::string(port) + "\" for connection option \"port\"";
          break;
        }
        start = comma + 1;
      }
    }
    PQconninfoFree(options);
    if (bad.empty()) return true;
    if (why) *why = bad;
    return false;
  }
  if (why) *why = error ? Trimmed(error) : "out of memory";
  PQfreemem(error);
  return false;
}

std::unique_ptr<CloudClient> MakePostgresCloud(std::string url, std::chrono::milliseconds timeout) {
  return std::make_unique<PostgresCloud>(std::move(url), timeout);
}

}  // namespace engine::services
