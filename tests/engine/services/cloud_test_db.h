#pragma once
// A fresh database on the test PostgreSQL server for one test: made with the cloud schema, dropped
// afterwards. The server is the one scripts/cloud-test-server starts (RV_TEST_CLOUD_URL, a
// superuser URL); without it the cloud tests are skipped. Test cases run as separate processes at
// the same time, so every database gets a name of its own.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace rvtest {

class CloudTestDb {
 public:
  // False (and the reason) when there is no server to test against.
  bool Open(std::string* why) {
    const char* admin = std::getenv("RV_TEST_CLOUD_URL");
    if (!admin || !*admin) {
      *why = "RV_TEST_CLOUD_URL is not set (scripts/cloud-test-server starts a test server)";
      return false;
    }
    adminUrl_ = admin;
    PQconninfoOption* opts = PQconninfoParse(admin, nullptr);
    if (!opts) {
      *why = "RV_TEST_CLOUD_URL does not parse";
      return false;
    }
    for (PQconninfoOption* o = opts; o->keyword; ++o) {
      if (!o->val) continue;
      if (std::string(o->keyword) == "host") host_ = o->val;
      if (std::string(o->keyword) == "port") port_ = o->val;
    }
    PQconninfoFree(opts);
    static std::atomic<int> counter{0};
    name_ = "rvtest_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    if (!Exec(adminUrl_, "CREATE DATABASE " + name_)) {
      *why = "cannot make the test database";
      ADD_FAILURE() << *why;
      return false;
    }
    made_ = true;
    return true;
  }

  // Applies the cloud schema (data/cloud_schema.sql) to the test database.
  bool ApplySchema(std::string* error = nullptr) {
    std::ifstream in(std::string(RV_SOURCE_DIR) + "/data/cloud_schema.sql");
    std::string sql((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return !sql.empty() && Exec(adminDbUrl(), sql, {}, error);
  }

  ~CloudTestDb() {
    if (made_) Exec(adminUrl_, "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  }

  // Connection strings of the test database: as the superuser, and as the game's read-only role.
  std::string adminDbUrl() const { return Conninfo("postgres"); }
  std::string readerUrl() const { return Conninfo("rvgame_reader"); }
  // The game's role through the server's socket, where it is asked for a password (empty when the
  // server has no such way in).
  std::string readerByPasswordUrl(const std::string& password) const {
    const char* socket = std::getenv("RV_TEST_CLOUD_SOCKET");
    if (!socket || !*socket) return {};
    return "host=" + std::string(socket) + " port=" + port_ + " user=rvgame_reader password=" + password +
           " dbname=" + name_;
  }
  const std::string& name() const { return name_; }

  // Runs statements (values as parameters); true when the server accepted them.
  static bool Exec(const std::string& url, const std::string& sql, const std::vector<std::string>& params = {},
                   std::string* error = nullptr, std::vector<std::vector<std::string>>* rows = nullptr) {
    PGconn* c = PQconnectdb(url.c_str());
    bool ok = PQstatus(c) == CONNECTION_OK;
    if (ok) {
      std::vector<const char*> values;
      for (auto& p : params) values.push_back(p.c_str());
      PGresult* r = params.empty() ? PQexec(c, sql.c_str())
                                   : PQexecParams(c, sql.c_str(), static_cast<int>(values.size()), nullptr,
                                                  values.data(), nullptr, nullptr, 0);
      const auto st = PQresultStatus(r);
      ok = st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
      if (!ok && error) *error = PQresultErrorMessage(r);
      if (ok && rows && st == PGRES_TUPLES_OK)
        for (int i = 0; i < PQntuples(r); ++i) {
          rows->emplace_back();
          for (int j = 0; j < PQnfields(r); ++j) rows->back().push_back(PQgetvalue(r, i, j));
        }
      PQclear(r);
    } else if (error) {
      *error = PQerrorMessage(c);
    }
    PQfinish(c);
    return ok;
  }

  // A document and, unless empty, its credential (as an operator would put them).
  bool Put(const std::string& id, const std::string& json, const std::string& password = {}) {
    if (!Exec(adminDbUrl(), "INSERT INTO rvcloud.main (id, doc) VALUES ($1, $2::jsonb)", {id, json})) return false;
    return password.empty() || Exec(adminDbUrl(), "SELECT rvcloud.set_credential($1, $2)", {id, password});
  }

 private:
  std::string Conninfo(const std::string& user) const {
    return "host=" + host_ + " port=" + port_ + " user=" + user + " dbname=" + name_;
  }
  std::string adminUrl_, host_ = "127.0.0.1", port_ = "5432", name_;
  bool made_ = false;
};

}  // namespace rvtest
