// rvtool cloud: how an operator sets up the cloud document database and seeds accounts, and tries
// it as the game sees it.
//   rvtool cloud schema URL                              the collection, the game's role, the checks
//   rvtool cloud put URL --id ID --user-id UID SAVEFILE   a save file's player record as a document
//   rvtool cloud credential URL --id ID                  the takeover password, read from standard
//                                                        input, kept as a bcrypt hash
//   rvtool cloud takeover URL --user-id UID              the game's takeover look-up through the
//                                                        game's own client (password from standard
//                                                        input): prints the document id or NotFound
// URL is a PostgreSQL connection URL: of a user that may write for the first three, of the game's
// role "rvgame_reader" for takeover. It is never printed: it may hold a password. Each command waits
// at most --timeout seconds for the server to connect and for each answer.
#include <libpq-fe.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <iostream>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "common/nrbf_json.h"
#include "common/utility.h"
#include "engine/services/cloud.h"
#include "tools/rvtool/command.h"
#include "tools/rvtool/streams.h"

// The schema, built into the tool from data/cloud_schema.sql (found on the include path; after an
// edit of the SQL file, touch this source so that the tool is built again).
extern "C" const char kRvCloudSchemaSql[];
asm(".section .rodata\n"
    ".global kRvCloudSchemaSql\n"
    "kRvCloudSchemaSql:\n"
    ".incbin \"data/cloud_schema.sql\"\n"
    ".byte 0\n"
    ".previous\n");

namespace {

[[noreturn]] void Fail(const std::string& message) { throw rvtool::Error{"cloud", std::nullopt, message}; }

using Clock = std::chrono::steady_clock;

// bcrypt reads only the first 72 bytes of a password: a longer one would be cut without a word.
constexpr std::size_t kMaxPasswordBytes = 72;

constexpr double kDefaultTimeout = 30;

// One connection whose every wait, the connection's and each answer's, ends at a deadline: a
// server that takes the connection and never answers ends the command with an error.
struct Connection {
  Connection(const std::string& url, double timeoutSeconds)
      : timeout(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds))) {
    conn = PQconnectStart(url.c_str());
    if (!conn) Fail("cannot connect: out of memory");
    try {
      Open();
    } catch (...) {
      PQfinish(conn);
      conn = nullptr;
      throw;
    }
  }
  void Open() {
    const Clock::time_point deadline = Clock::now() + timeout;
    PostgresPollingStatusType polling = PGRES_POLLING_WRITING;
    while (PQstatus(conn) != CONNECTION_BAD && polling != PGRES_POLLING_OK && polling != PGRES_POLLING_FAILED) {
      Wait(polling == PGRES_POLLING_READING, deadline, "to connect");
      polling = PQconnectPoll(conn);
    }
    if (PQstatus(conn) != CONNECTION_OK) Fail("cannot connect: " + Message());
    if (PQsetnonblocking(conn, 1) != 0) Fail("cannot connect: " + Message());
  }
  ~Connection() {
    if (conn) PQfinish(conn);
  }
  // Runs SQL with its values as parameters; answers the first column of the first row, if any.
  std::string Run(const std::string& sql, const std::vector<std::string>& params = {}) {
    std::vector<const char*> values;
    for (const std::string& p : params) values.push_back(p.c_str());
    const int sent = params.empty() ? PQsendQuery(conn, sql.c_str())
                                    : PQsendQueryParams(conn, sql.c_str(), static_cast<int>(values.size()), nullptr,
                                                        values.data(), nullptr, nullptr, 0);
    if (!sent) Fail("cannot send the request: " + Message());
    const Clock::time_point deadline = Clock::now() + timeout;
    for (int f; (f = PQflush(conn)) != 0;) {
      if (f < 0) Fail("cannot send the request: " + Message());
      Wait(false, deadline, "to take the request");
    }
    std::string first, refused;
    bool failed = false;
    for (;;) {
      while (PQisBusy(conn)) {
        Wait(true, deadline, "to answer");
        if (!PQconsumeInput(conn)) Fail("the connection broke: " + Message());
      }
      PGresult* r = PQgetResult(conn);
      if (!r) break;
      const ExecStatusType st = PQresultStatus(r);
      if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && !failed) {
        failed = true;
        const char* primary = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        refused = primary ? primary : Message();
      } else if (st == PGRES_TUPLES_OK && first.empty() && PQntuples(r) > 0 && PQnfields(r) > 0) {
        first = PQgetvalue(r, 0, 0);
      }
      PQclear(r);
    }
    if (failed) Fail("the server refused: " + refused);
    return first;
  }

  // Waits until the socket is ready to read (or write), or throws once the deadline has passed.
  void Wait(bool forReading, Clock::time_point deadline, const char* what) {
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) Fail("the server did not " + std::string(what) + " within the timeout");
      pollfd p{PQsocket(conn), static_cast<short>(forReading ? POLLIN : POLLOUT), 0};
      const int n = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000)));
      if (n > 0 || (n < 0 && errno != EINTR)) return;
    }
  }
  std::string Message() const {
    std::string m = conn ? PQerrorMessage(conn) : "";
    while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
    return m;
  }

  Clock::duration timeout;
  PGconn* conn = nullptr;
};

// The player record of a save file as a cloud document, with its "userId".
std::string DocumentOf(const std::string& saveFile, const std::string& userId) {
  std::vector<nrbf::Value> records;
  if (!RVUtility::DecryptDeserialize(saveFile, records))
    throw rvtool::Error{saveFile, std::nullopt, "not a readable save file"};
  if (records.empty() || !nrbf::As<nrbf::HashtablePtr>(records[0]))
    throw rvtool::Error{saveFile, std::nullopt, "the save file holds no player record"};
  std::string error;
  // The game reads the document's text as text: bytes that are not UTF-8 are replaced.
  auto json = nrbf::ToJson(records[0], &error, nrbf::TextForm::Replaced);
  if (!json || !json->is_object()) throw rvtool::Error{saveFile, std::nullopt, "cannot put the record in JSON: " + error};
  (*json)["userId"] = userId;
  return rvtool::JsonLine(*json);
}

// One line of standard input, not echoed when it is a terminal.
std::string ReadPassword() {
  termios saved{};
  const bool tty = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
  if (tty) {
    std::cerr << "password: " << std::flush;
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  std::string line;
  std::getline(std::cin, line);
  if (tty) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::cerr << "\n";
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// The URL and the timeout every cloud command takes.
struct Server {
  std::string url;
  double timeout = kDefaultTimeout;
};
std::shared_ptr<Server> AddServer(CLI::App* command, const char* whose) {
  auto server = std::make_shared<Server>();
  command->add_option("URL", server->url, std::string("PostgreSQL connection URL of ") + whose)->required();
  command->add_option("--timeout", server->timeout, "seconds to wait at most for the server to connect and to answer")
      ->default_val(kDefaultTimeout)
      ->check(CLI::Range(0.001, 3600.0));
  return server;
}

std::string ReadNewPassword() {
  std::string password = ReadPassword();
  if (password.empty()) Fail("no password on standard input");
  if (password.size() > kMaxPasswordBytes) {
    const std::size_t bytes = password.size();
    ::explicit_bzero(password.data(), password.size());
    Fail("the password is " + std::to_string(bytes) + " bytes long; bcrypt reads only the first " +
         std::to_string(kMaxPasswordBytes) + ": give at most " + std::to_string(kMaxPasswordBytes));
  }
  return password;
}

const rvtool::Registration registerCloud("cloud", "the cloud document database (operators)", [](CLI::App& group) {
  auto* schema = group.add_subcommand("schema", "create the collection \"main\", the game's read-only role and the password check");
  auto schemaServer = AddServer(schema, "a user that may create schemas, extensions and roles");
  schema->callback([schemaServer] {
    Connection c(schemaServer->url, schemaServer->timeout);
    c.Run("SET client_min_messages = warning");  // "already exists" on a second run is expected
    c.Run(kRvCloudSchemaSql);
    rvtool::Print("schema ready");
  });

  auto id = std::make_shared<std::string>();
  auto userId = std::make_shared<std::string>();
  auto saveFile = std::make_shared<std::string>();
  auto* put = group.add_subcommand("put", "upload a save file's player record as the document ID (its credential stays)");
  auto putServer = AddServer(put, "a user that may write the collection");
  put->add_option("SAVEFILE", *saveFile, "a save file (\"save.dat\")")->required();
  put->add_option("--id", *id, "the player id (document id)")->required();
  put->add_option("--user-id", *userId, "the user id a player types to take the account over")->required();
  put->callback([putServer, id, userId, saveFile] {
    if (id->empty()) Fail("--id is empty");
    const std::string doc = DocumentOf(*saveFile, *userId);
    Connection c(putServer->url, putServer->timeout);
    c.Run("INSERT INTO rvcloud.main (id, doc) VALUES ($1, $2::jsonb) ON CONFLICT (id) DO UPDATE SET doc = EXCLUDED.doc",
          {*id, doc});
    rvtool::Print("put " + *id);
  });

  auto credId = std::make_shared<std::string>();
  auto* credential = group.add_subcommand(
      "credential", "set the takeover password of document ID (read from standard input, at most 72 bytes)");
  auto credServer = AddServer(credential, "a user that may write the collection");
  credential->add_option("--id", *credId, "the player id (document id)")->required();
  credential->callback([credServer, credId] {
    std::string password = ReadNewPassword();
    std::string found;
    try {
      Connection c(credServer->url, credServer->timeout);
      found = c.Run("SELECT rvcloud.set_credential($1, $2)", {*credId, password});
    } catch (...) {
      ::explicit_bzero(password.data(), password.size());
      throw;
    }
    ::explicit_bzero(password.data(), password.size());
    if (found != "t") Fail("no document " + *credId);
    rvtool::Print("credential set for " + *credId);
  });

  auto takeoverUser = std::make_shared<std::string>();
  auto* takeover = group.add_subcommand(
      "takeover", "the game's takeover look-up of USER-ID (password from standard input): the document id, or NotFound");
  auto takeoverServer = AddServer(takeover, "the game's role (rvgame_reader)");
  takeover->add_option("--user-id", *takeoverUser, "the user id a player types")->required();
  takeover->callback([takeoverServer, takeoverUser] {
    std::string password = ReadPassword();
    const auto timeout = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<double>(takeoverServer->timeout));
    auto client = engine::services::MakePostgresCloud(takeoverServer->url, timeout);
    auto request = client->FindAccount(*takeoverUser, std::move(password));
    while (!request->isDone()) {
      client->Poll();
      if (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    switch (request->status) {
      case engine::services::CloudStatus::Found: rvtool::Print(request->documents.front().id); break;
      case engine::services::CloudStatus::NotFound: rvtool::Print("NotFound"); break;
      default: Fail(request->error);
    }
  });
});

}  // namespace
