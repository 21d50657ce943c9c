#include "engine/services/cloud.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/services/cloud_fake.h"
#include "engine/services/cloud_test_db.h"
#include "support/log_capture.h"

namespace {

using engine::services::CloudClient;
using engine::services::CloudRequest;
using engine::services::CloudStatus;

// Polls once a millisecond, as frames would, until the request is answered (or 20 s pass).
int Await(CloudClient& client, const std::shared_ptr<CloudRequest>& r) {
  int polls = 0;
  for (; !r->isDone() && polls < 20000; ++polls) {
    client.Poll();
    if (!r->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return polls;
}

using engine::testing::LogCapture;

// ---- without a server ---------------------------------------------------------------------------

TEST(CloudOff, EveryLookUpAnswersNotFoundAndTheLogSaysSoOnce) {
  engine::ResetStatics();
  engine::ResetLogOnce();
  ::unsetenv("RV_CLOUD_URL");
  LogCapture log;
  CloudClient& cloud = engine::services::cloud();
  EXPECT_FALSE(cloud.configured());
  auto a = cloud.FindById("0123456789abcdef0123456789abcdef");
  auto b = cloud.FindAccount("someone", "secret");
  EXPECT_EQ(a->status, CloudStatus::NotFound);
  EXPECT_EQ(b->status, CloudStatus::NotFound);
  engine::services::cloud().FindById("x");
  int offLines = 0;
  for (auto& l : log.lines) offLines += l.find("cloud is off") != std::string::npos;
  EXPECT_EQ(offLines, 1);
  engine::ResetStatics();
}

TEST(CloudOff, TheSettingTakesPrecedenceOverTheEnvironment) {
  engine::ResetStatics();
  ::setenv("RV_CLOUD_URL", "postgresql://nobody@127.0.0.1:1/none", 1);
  EXPECT_EQ(engine::services::CloudUrl(), "postgresql://nobody@127.0.0.1:1/none");
  EXPECT_TRUE(engine::services::cloud().configured());
  engine::services::SetCloudUrl("");
  EXPECT_FALSE(engine::services::cloud().configured());
  ::unsetenv("RV_CLOUD_URL");
  engine::ResetStatics();
}

TEST(FakeCloud, AnswersOnlyWhenPolledAndAppliesTheAccountRules) {
  engine::services::FakeCloud fake;
  fake.Put("p1", {{"userId", "alice"}, {"lv", 5}});
  fake.SetCredential("p1", "right");
  fake.Put("p2", {{"userId", "twice"}});
  fake.Put("p3", {{"userId", "twice"}});
  fake.SetCredential("p2", "pw");
  fake.SetCredential("p3", "pw");
  auto r = fake.FindAccount("alice", "right");
  fake.Poll();
  EXPECT_FALSE(r->isDone());
  fake.Poll();
  ASSERT_EQ(r->status, CloudStatus::Found);
  EXPECT_EQ(r->documents.at(0).id, "p1");
  auto wrong = fake.FindAccount("alice", "wrong");
  auto two = fake.FindAccount("twice", "pw");
  fake.Poll();
  fake.Poll();
  EXPECT_EQ(wrong->status, CloudStatus::NotFound);
  EXPECT_EQ(two->status, CloudStatus::NotFound);
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"FindAccount alice", "FindAccount alice", "FindAccount twice"}));
}

// ---- against the test server --------------------------------------------------------------------

class CloudServer : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!db.Open(&why)) GTEST_SKIP() << why;
    ASSERT_TRUE(db.ApplySchema(&why)) << why;
    client = engine::services::MakePostgresCloud(db.readerUrl());
  }
  rvtest::CloudTestDb db;
  std::unique_ptr<CloudClient> client;
};

TEST_F(CloudServer, FindsADocumentByIdWithItsValueKinds) {
  ASSERT_TRUE(db.Put("abc", R"({"lv": 5, "playerName": "Ann", "ratio": 2.5, "cardList": ["c721"], "userId": "ann"})"));
  auto found = client->FindById("abc");
  EXPECT_FALSE(found->isDone()) << "answers arrive in Poll, never in the call";
  Await(*client, found);
  ASSERT_EQ(found->status, CloudStatus::Found) << found->error;
  ASSERT_EQ(found->documents.size(), 1u);
  const auto& f = found->documents[0].fields;
  EXPECT_EQ(found->documents[0].id, "abc");
  EXPECT_TRUE(f["lv"].is_number_integer());
  EXPECT_EQ(f["lv"], 5);
  EXPECT_TRUE(f["ratio"].is_number_float());
  EXPECT_EQ(f["playerName"], "Ann");
  EXPECT_EQ(f["cardList"], nlohmann::json::array({"c721"}));

  auto missing = client->FindById("nobody");
  Await(*client, missing);
  EXPECT_EQ(missing->status, CloudStatus::NotFound) << missing->error;
}

TEST_F(CloudServer, AnIdIsAValueNeverPartOfTheQuery) {
  ASSERT_TRUE(db.Put("abc", R"({"userId": "ann"})"));
  for (const char* id : {"abc' OR '1'='1", "x'; DROP TABLE rvcloud.main; --", "%", ""}) {
    auto r = client->FindById(id);
    Await(*client, r);
    EXPECT_EQ(r->status, CloudStatus::NotFound) << id << ": " << r->error;
  }
  auto still = client->FindById("abc");
  Await(*client, still);
  EXPECT_EQ(still->status, CloudStatus::Found);
}

struct AccountCase {
  const char* name;
  const char* userId;
  const char* password;
  CloudStatus expected;
  const char* id;  // the document found
};

void PrintTo(const AccountCase& c, std::ostream* os) { *os << c.name; }

class CloudAccounts : public CloudServer, public ::testing::WithParamInterface<AccountCase> {};

TEST_P(CloudAccounts, TheServerChecksThePassword) {
  ASSERT_TRUE(db.Put("p-one", R"({"userId": "alice", "lv": 7})", "open sesame"));
  ASSERT_TRUE(db.Put("p-nocred", R"({"userId": "bob"})"));
  ASSERT_TRUE(db.Put("p-twin1", R"({"userId": "twin"})", "same"));
  ASSERT_TRUE(db.Put("p-twin2", R"({"userId": "twin"})", "same"));
  ASSERT_TRUE(db.Put("p-quote", R"({"userId": "o'brien"})", "x' OR 'a'='a"));
  const AccountCase c = GetParam();
  auto r = client->FindAccount(c.userId, c.password);
  Await(*client, r);
  ASSERT_EQ(r->status, c.expected) << r->error;
  if (c.expected == CloudStatus::Found) {
    ASSERT_EQ(r->documents.size(), 1u);
    EXPECT_EQ(r->documents[0].id, c.id);
    EXPECT_FALSE(r->documents[0].fields.contains("credential"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloudAccounts,
    ::testing::Values(AccountCase{"RightPassword", "alice", "open sesame", CloudStatus::Found, "p-one"},
                      AccountCase{"WrongPassword", "alice", "open sesamE", CloudStatus::NotFound, ""},
                      AccountCase{"EmptyPassword", "alice", "", CloudStatus::NotFound, ""},
                      AccountCase{"UnknownUser", "carol", "open sesame", CloudStatus::NotFound, ""},
                      AccountCase{"NoCredential", "bob", "", CloudStatus::NotFound, ""},
                      AccountCase{"NoCredentialAnyPassword", "bob", "anything", CloudStatus::NotFound, ""},
                      AccountCase{"TwoDocumentsOneUserId", "twin", "same", CloudStatus::NotFound, ""},
                      AccountCase{"QuotesAreValues", "o'brien", "x' OR 'a'='a", CloudStatus::Found, "p-quote"},
                      AccountCase{"InjectionIsNotAPassword", "alice", "' OR '1'='1", CloudStatus::NotFound, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The game's connection string may be read out of the game: its role reads no table at all (so
// it cannot list the players), writes nothing, and may only call the two look-ups.
TEST_F(CloudServer, TheGamesRoleOnlyCallsTheTwoLookUps) {
  ASSERT_TRUE(db.Put("p-one", R"({"userId": "alice"})", "pw"));
  ASSERT_TRUE(db.Put("p-two", R"({"userId": "bob"})"));
  const std::string reader = db.readerUrl();
  for (const char* sql : {"SELECT credential FROM rvcloud.main", "SELECT id, doc FROM rvcloud.main", "SELECT * FROM rvcloud.main",
                          "SELECT count(*) FROM rvcloud.main", "UPDATE rvcloud.main SET doc = '{}'",
                          "INSERT INTO rvcloud.main (id, doc) VALUES ('n', '{}')", "SELECT rvcloud.set_credential('p-one', 'mine')",
                          "SELECT * FROM rvcloud.settings", "UPDATE rvcloud.settings SET takeover_max_failures = 1000",
                          "SELECT * FROM rvcloud.takeover_failures", "DELETE FROM rvcloud.takeover_failures"}) {
    std::string error;
    EXPECT_FALSE(rvtest::CloudTestDb::Exec(reader, sql, {}, &error)) << sql;
    EXPECT_NE(error.find("permission denied"), std::string::npos) << sql << ": " << error;
  }
  std::vector<std::vector<std::string>> rows;
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(reader, "SELECT id FROM rvcloud.find_document($1)", {"p-two"}, nullptr, &rows));
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"p-two"}}));
  rows.clear();
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(reader, "SELECT id FROM rvcloud.find_document($1)", {"%"}, nullptr, &rows));
  EXPECT_TRUE(rows.empty());
}

// The game's role is public, and may give itself session defaults and a password. Each of those
// attacks, made as the game's role from one session, leaves a new session of the game's client
// finding the document and taking the account over as before. (The defaults are set for the test
// database only, so that tests running beside this one are not touched; a default set for the
// role in every database gives way to the same settings.)
struct Attack {
  const char* name;
  const char* sql;  // "DB" stands for the test database's name
};

void PrintTo(const Attack& a, std::ostream* os) { *os << a.name; }

class CloudAttacks : public CloudServer, public ::testing::WithParamInterface<Attack> {
 protected:
  void TearDown() override {
    if (db.name().empty()) return;
    rvtest::CloudTestDb::Exec(db.adminDbUrl(), "ALTER ROLE rvgame_reader IN DATABASE " + db.name() + " RESET ALL");
  }
};

TEST_P(CloudAttacks, NothingTheGamesRoleDoesChangesAnotherSession) {
  ASSERT_TRUE(db.Put("p-zoe", R"({"userId": "zoe", "playerName": "Zoë ☆"})", "open sesame"));
  std::string sql = GetParam().sql, error;
  if (const auto at = sql.find("DB"); at != std::string::npos) sql.replace(at, 2, db.name());
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(db.readerUrl(), sql, {}, &error)) << "the attack itself is allowed: " << error;

  auto game = engine::services::MakePostgresCloud(db.readerUrl());
  for (int round = 0; round < 2; ++round) {  // a second request on the same connection, a while later
    if (round == 1) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    auto found = game->FindById("p-zoe");
    Await(*game, found);
    ASSERT_EQ(found->status, CloudStatus::Found) << found->error;
    EXPECT_EQ(found->documents.at(0).fields["playerName"], "Zoë ☆");
    auto account = game->FindAccount("zoe", "open sesame");
    Await(*game, account);
    ASSERT_EQ(account->status, CloudStatus::Found) << account->error;
    EXPECT_EQ(account->documents.at(0).id, "p-zoe");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloudAttacks,
    ::testing::Values(
        Attack{"StatementTimeout", "ALTER ROLE rvgame_reader IN DATABASE DB SET statement_timeout = '1ms'"},
        Attack{"ReadOnly", "ALTER ROLE rvgame_reader IN DATABASE DB SET default_transaction_read_only = on"},
        Attack{"Serializable", "ALTER ROLE rvgame_reader IN DATABASE DB SET default_transaction_isolation = 'serializable'"},
        Attack{"LockTimeout", "ALTER ROLE rvgame_reader IN DATABASE DB SET lock_timeout = '1ms'"},
        Attack{"IdleSessionTimeout", "ALTER ROLE rvgame_reader IN DATABASE DB SET idle_session_timeout = '1ms'"},
        Attack{"IdleInTransaction", "ALTER ROLE rvgame_reader IN DATABASE DB SET idle_in_transaction_session_timeout = '1ms'"},
        Attack{"NoSuchLibrary", "ALTER ROLE rvgame_reader IN DATABASE DB SET local_preload_libraries = 'nothing'"},
        Attack{"Encoding", "ALTER ROLE rvgame_reader IN DATABASE DB SET client_encoding = 'LATIN1'"},
        Attack{"SearchPath", "ALTER ROLE rvgame_reader IN DATABASE DB SET search_path = 'public'"},
        Attack{"Notices", "ALTER ROLE rvgame_reader IN DATABASE DB SET client_min_messages = 'debug5'"}),
    [](const auto& info) { return std::string(info.param.name); });

// A role whose password is public must not come in by its password: it has none, and one it gives
// itself is expired already, so where the server asks for a password it admits nobody, and the
// game, which comes in without one, finds and takes over accounts as before. (The one test that
// changes the role itself, which every test database shares.)
TEST_F(CloudServer, APasswordTheGamesRoleGivesItselfAdmitsNobody) {
  const std::string byPassword = db.readerByPasswordUrl("mine-now");
  if (byPassword.empty()) GTEST_SKIP() << "RV_TEST_CLOUD_SOCKET is not set";
  std::vector<std::vector<std::string>> rows;
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(db.adminDbUrl(),
                                        "SELECT rolpassword IS NULL, rolvaliduntil = '-infinity' FROM pg_authid "
                                        "WHERE rolname = 'rvgame_reader'",
                                        {}, nullptr, &rows));
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"t", "t"}}));
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(db.readerUrl(), "ALTER ROLE rvgame_reader PASSWORD 'mine-now'"));
  std::string error;
  EXPECT_FALSE(rvtest::CloudTestDb::Exec(byPassword, "SELECT 1", {}, &error));
  EXPECT_NE(error.find("password authentication failed"), std::string::npos) << error;
  ASSERT_TRUE(db.Put("p-one", R"({"userId": "alice"})", "open sesame"));
  auto game = engine::services::MakePostgresCloud(db.readerUrl());
  auto found = game->FindById("p-one");
  auto account = game->FindAccount("alice", "open sesame");
  Await(*game, found);
  Await(*game, account);
  EXPECT_EQ(found->status, CloudStatus::Found) << found->error;
  EXPECT_EQ(account->status, CloudStatus::Found) << account->error;
  // What the role may not change on itself.
  for (const char* sql : {"ALTER ROLE rvgame_reader VALID UNTIL 'infinity'", "ALTER ROLE rvgame_reader PASSWORD 'x' VALID UNTIL 'infinity'",
                          "ALTER ROLE rvgame_reader NOLOGIN", "ALTER ROLE rvgame_reader CONNECTION LIMIT 0"})
    EXPECT_FALSE(rvtest::CloudTestDb::Exec(db.readerUrl(), sql)) << sql;
  ASSERT_TRUE(db.ApplySchema());
}

// The game's role may run no function but the two look-ups: not pgcrypto's (one costly hash is
// seconds of the server's time), nor any other outside the system catalog.
TEST_F(CloudServer, TheGamesRoleMayExecuteOnlyTheTwoLookUps) {
  for (const char* sql : {"SELECT rvcloud.crypt('x', rvcloud.gen_salt('bf', 16))", "SELECT rvcloud.gen_salt('bf')",
                          "SELECT rvcloud.digest('x', 'sha256')", "SELECT rvcloud.gen_random_bytes(16)"}) {
    std::string error;
    EXPECT_FALSE(rvtest::CloudTestDb::Exec(db.readerUrl(), sql, {}, &error)) << sql;
    EXPECT_NE(error.find("permission denied"), std::string::npos) << sql << ": " << error;
  }
  std::vector<std::vector<std::string>> rows;
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(
      db.adminDbUrl(),
      "SELECT p.oid::regprocedure FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
      "WHERE n.nspname NOT IN ('pg_catalog', 'information_schema') AND has_schema_privilege('rvgame_reader', n.oid, 'USAGE') "
      "AND has_function_privilege('rvgame_reader', p.oid, 'EXECUTE') ORDER BY p.proname",
      {}, nullptr, &rows));
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"rvcloud.find_account(text,text)"},
                                                         {"rvcloud.find_document(text)"}}));
  // A set-up that cannot take such a right back stops, and says which function is left.
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(db.adminDbUrl(), "CREATE FUNCTION public.leftover() RETURNS int LANGUAGE sql AS 'SELECT 1'"));
  std::string error;
  EXPECT_FALSE(db.ApplySchema(&error));
  EXPECT_NE(error.find("may still execute leftover()"), std::string::npos) << error;
}

// A wrong password costs the server one bcrypt check whatever the user id: one no document has,
// one of several documents, one without a credential and one of an account all take about as
// long, so the time of an answer does not tell which user ids exist. (The slowest of each is
// compared with half of the fastest for an account: the gap was a factor of 400.)
TEST_F(CloudServer, AWrongPasswordTakesAsLongForAnyUserId) {
  ASSERT_TRUE(db.Put("p-one", R"({"userId": "alice"})", "open sesame"));
  ASSERT_TRUE(db.Put("p-nocred", R"({"userId": "bob"})"));
  ASSERT_TRUE(db.Put("p-twin1", R"({"userId": "twin"})", "same"));
  ASSERT_TRUE(db.Put("p-twin2", R"({"userId": "twin"})", "same"));
  auto fastest = [&](const char* user) {
    auto best = std::chrono::steady_clock::duration::max();
    for (int i = 0; i < 5; ++i) {
      const auto start = std::chrono::steady_clock::now();
      auto r = client->FindAccount(user, "wrong guess");
      Await(*client, r);
      EXPECT_EQ(r->status, CloudStatus::NotFound) << r->error;
      best = std::min(best, std::chrono::steady_clock::now() - start);
    }
    return best;
  };
  const auto account = fastest("alice");
  for (const char* other : {"nobody", "bob", "twin"}) EXPECT_GT(fastest(other), account / 2) << other;
}

// bcrypt reads only a password's first 72 bytes: a credential of a longer one is refused, and a
// longer password typed at the takeover matches no credential, even one of its first 72 bytes.
TEST_F(CloudServer, PasswordsAreAtMostTheBytesBcryptReads) {
  const std::string first72(72, 'p');
  ASSERT_TRUE(db.Put("p-long", R"({"userId": "long"})", first72));
  std::string error;
  EXPECT_FALSE(rvtest::CloudTestDb::Exec(db.adminDbUrl(), "SELECT rvcloud.set_credential('p-long', $1)", {first72 + "q"},
                                         &error));
  EXPECT_NE(error.find("72"), std::string::npos) << error;
  auto longer = client->FindAccount("long", first72 + "anything");
  Await(*client, longer);
  EXPECT_EQ(longer->status, CloudStatus::NotFound) << longer->error;
  auto exact = client->FindAccount("long", first72);
  Await(*client, exact);
  EXPECT_EQ(exact->status, CloudStatus::Found) << exact->error;
}

TEST_F(CloudServer, TheCredentialIsABcryptHashOfCostTenOrMore) {
  ASSERT_TRUE(db.Put("p-one", R"({"userId": "alice"})", "pw"));
  std::vector<std::vector<std::string>> rows;
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(db.adminDbUrl(), "SELECT credential FROM rvcloud.main", {}, nullptr, &rows));
  ASSERT_EQ(rows.size(), 1u);
  const std::string& hash = rows[0][0];
  ASSERT_EQ(hash.rfind("$2a$", 0), 0u) << hash;
  EXPECT_GE(std::stoi(hash.substr(4, 2)), 10) << hash;
  EXPECT_EQ(hash.find("pw"), std::string::npos);
  // The cost is a setting of the schema, and it cannot be set below 10.
  EXPECT_FALSE(rvtest::CloudTestDb::Exec(db.adminDbUrl(), "UPDATE rvcloud.settings SET bcrypt_cost = 6"));
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(db.adminDbUrl(), "UPDATE rvcloud.settings SET bcrypt_cost = 11"));
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(db.adminDbUrl(), "SELECT rvcloud.set_credential('p-one', 'pw2')"));
  rows.clear();
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(db.adminDbUrl(), "SELECT credential FROM rvcloud.main", {}, nullptr, &rows));
  EXPECT_EQ(rows.at(0).at(0).rfind("$2a$11$", 0), 0u) << rows[0][0];
}

// An older set-up let the game's role read the table's ids and documents: applying the schema
// again takes that away and keeps the operator's settings.
TEST_F(CloudServer, ApplyingTheSchemaAgainTightensAnOlderSetUp) {
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(db.adminDbUrl(), "GRANT SELECT (id, doc) ON rvcloud.main TO rvgame_reader"));
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(db.adminDbUrl(), "GRANT EXECUTE ON FUNCTION rvcloud.crypt(text, text) TO PUBLIC"));
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(db.adminDbUrl(), "UPDATE rvcloud.settings SET takeover_max_failures = 4"));
  ASSERT_TRUE(db.ApplySchema());
  EXPECT_FALSE(rvtest::CloudTestDb::Exec(db.readerUrl(), "SELECT id, doc FROM rvcloud.main"));
  EXPECT_FALSE(rvtest::CloudTestDb::Exec(db.readerUrl(), "SELECT rvcloud.crypt('x', 'y')"));
  std::vector<std::vector<std::string>> rows;
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(db.adminDbUrl(), "SELECT takeover_max_failures FROM rvcloud.settings", {}, nullptr,
                                        &rows));
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"4"}}));
}

// Password guessing is limited per user id by the database: after the allowed failures within
// the window every check is refused until the lock-out ends, even with the right password; then
// the right password works again.
TEST_F(CloudServer, FailedTakeoverChecksLockTheUserIdForAWhile) {
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(
      db.adminDbUrl(), "UPDATE rvcloud.settings SET takeover_max_failures = 3, takeover_lockout = '1.5 seconds'"));
  ASSERT_TRUE(db.Put("p-one", R"({"userId": "alice"})", "open sesame"));
  ASSERT_TRUE(db.Put("p-two", R"({"userId": "bob"})", "bob's"));
  auto check = [&](const char* user, const char* password) {
    auto r = client->FindAccount(user, password);
    Await(*client, r);
    EXPECT_NE(r->status, CloudStatus::Error) << r->error;
    return r->status;
  };
  auto failures = [&](const char* user) {
    std::vector<std::vector<std::string>> rows;
    rvtest::CloudTestDb::Exec(db.adminDbUrl(), "SELECT failures FROM rvcloud.takeover_failures WHERE user_id = $1", {user},
                              nullptr, &rows);
    return rows.empty() ? std::string("none") : rows[0][0];
  };
  EXPECT_EQ(check("alice", "guess 1"), CloudStatus::NotFound);
  EXPECT_EQ(failures("alice"), "1");
  // A right password before the limit clears the count.
  EXPECT_EQ(check("alice", "open sesame"), CloudStatus::Found);
  EXPECT_EQ(failures("alice"), "none");
  for (const char* guess : {"guess 1", "guess 2", "guess 3"}) EXPECT_EQ(check("alice", guess), CloudStatus::NotFound);
  EXPECT_EQ(check("alice", "open sesame"), CloudStatus::NotFound) << "locked";
  EXPECT_EQ(check("bob", "bob's"), CloudStatus::Found) << "counted per user id";
  // A user id no document has is counted (and locked) the same way.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(check("nobody", "x"), CloudStatus::NotFound);
  std::vector<std::vector<std::string>> rows;
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(db.adminDbUrl(),
                                        "SELECT user_id FROM rvcloud.takeover_failures WHERE locked_until > now() ORDER BY 1",
                                        {}, nullptr, &rows));
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"alice"}, {"nobody"}}));
  std::this_thread::sleep_for(std::chrono::milliseconds(1700));
  EXPECT_EQ(check("alice", "open sesame"), CloudStatus::Found) << "the lock-out has ended";
}

TEST_F(CloudServer, ARefusedRequestIsAnErrorAndKeepsThePasswordOutOfTheLog) {
  // A database without the schema: the server refuses both queries.
  rvtest::CloudTestDb bare;
  std::string why;
  ASSERT_TRUE(bare.Open(&why));
  auto c = engine::services::MakePostgresCloud(bare.adminDbUrl());
  LogCapture log;
  auto byId = c->FindById("abc");
  auto account = c->FindAccount("alice", "hunter2-secret");
  Await(*c, byId);
  Await(*c, account);
  EXPECT_EQ(byId->status, CloudStatus::Error);
  EXPECT_EQ(account->status, CloudStatus::Error);
  EXPECT_FALSE(account->error.empty());
  EXPECT_TRUE(log.Contains("cloud:"));
  EXPECT_FALSE(log.Contains("hunter2"));
  EXPECT_EQ(account->error.find("hunter2"), std::string::npos);
}

TEST_F(CloudServer, AConnectionClosedWhileIdleIsMadeAgain) {
  ASSERT_TRUE(db.Put("abc", R"({"userId": "ann"})"));
  auto first = client->FindById("abc");
  Await(*client, first);
  ASSERT_EQ(first->status, CloudStatus::Found);
  // The server ends the game's session between two requests.
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(
      db.adminDbUrl(), "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = 'rvgame_reader' AND datname = $1",
      {db.name()}));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  auto second = client->FindById("abc");
  Await(*client, second);
  EXPECT_EQ(second->status, CloudStatus::Found) << second->error;
}

// ---- errors without a usable server ---------------------------------------------------------------

// A TCP socket on a free loopback port, listening or not.
int LoopbackSocket(bool listening, int* port) {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  if (listening) EXPECT_EQ(::listen(s, 4), 0);
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  *port = ntohs(a.sin_port);
  return s;
}

TEST(CloudErrors, NoServerOnThePortIsAnError) {
  // A port that was free a moment ago: nothing listens there.
  int port = 0;
  ::close(LoopbackSocket(false, &port));
  auto c = engine::services::MakePostgresCloud("postgresql://rvgame_reader@127.0.0.1:" + std::to_string(port) + "/x");
  auto r = c->FindById("abc");
  auto k = c->FindAccount("alice", "pw");
  Await(*c, r);
  Await(*c, k);
  EXPECT_EQ(r->status, CloudStatus::Error);
  EXPECT_EQ(k->status, CloudStatus::Error);
  EXPECT_NE(r->error.find("connect"), std::string::npos) << r->error;
}

TEST(CloudErrors, AServerThatNeverAnswersTimesOut) {
  // Listens and accepts the connection but never says a word.
  int port = 0;
  const int s = LoopbackSocket(true, &port);
  auto c = engine::services::MakePostgresCloud(
      "postgresql://rvgame_reader@127.0.0.1:" + std::to_string(port) + "/x?sslmode=disable",
      std::chrono::milliseconds(300));
  const auto start = std::chrono::steady_clock::now();
  auto r = c->FindById("abc");
  Await(*c, r);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(r->status, CloudStatus::Error);
  EXPECT_NE(r->error.find("in time"), std::string::npos) << r->error;
  EXPECT_LT(took, std::chrono::seconds(5));
  ::close(s);
}

}  // namespace
