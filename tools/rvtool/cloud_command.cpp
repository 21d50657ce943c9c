// rvtool cloud: how an operator sets up the cloud document database and seeds accounts (the game
// itself only reads it).
//   rvtool cloud schema URL                              the collection, the game's role, the checks
//   rvtool cloud put URL --id ID --user-id UID SAVEFILE   a save file's player record as a document
//   rvtool cloud credential URL --id ID                  the takeover password, read from standard
//                                                        input, kept as a bcrypt hash
// URL is a PostgreSQL connection URL of a user that may write (the game connects as the read-only
// role "rvgame_reader"). It is never printed: it may hold a password.
#include <libpq-fe.h>
#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "common/nrbf_json.h"
#include "common/utility.h"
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

struct Connection {
  explicit Connection(const std::string& url) : conn(PQconnectdb(url.c_str())) {
    if (PQstatus(conn) != CONNECTION_OK) {
      const std::string why = PQerrorMessage(conn);
      PQfinish(conn);
      conn = nullptr;
      Fail("cannot connect: " + why);
    }
  }
  ~Connection() {
    if (conn) PQfinish(conn);
  }
  // Runs SQL with its values as parameters; answers the first column of the first row, if any.
  std::string Run(const std::string& sql, const std::vector<std::string>& params = {}) {
    std::vector<const char*> values;
    for (const std::string& p : params) values.push_back(p.c_str());
    PGresult* r = params.empty() ? PQexec(conn, sql.c_str())
                                 : PQexecParams(conn, sql.c_str(), static_cast<int>(values.size()), nullptr,
                                                values.data(), nullptr, nullptr, 0);
    const ExecStatusType st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
      const char* primary = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
      const std::string why = primary ? primary : PQerrorMessage(conn);
      PQclear(r);
      Fail("the server refused: " + why);
    }
    std::string first = st == PGRES_TUPLES_OK && PQntuples(r) > 0 && PQnfields(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return first;
  }
  PGconn* conn;
};

// The player record of a save file as a cloud document, with its "userId".
std::string DocumentOf(const std::string& saveFile, const std::string& userId) {
  std::vector<nrbf::Value> records;
  if (!RVUtility::DecryptDeserialize(saveFile, records))
    throw rvtool::Error{saveFile, std::nullopt, "not a readable save file"};
  if (records.empty() || !nrbf::As<nrbf::HashtablePtr>(records[0]))
    throw rvtool::Error{saveFile, std::nullopt, "the save file holds no player record"};
  std::string error;
  auto json = nrbf::ToJson(records[0], &error);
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

const rvtool::Registration registerCloud("cloud", "the cloud document database (operators)", [](CLI::App& group) {
  auto url = std::make_shared<std::string>();
  auto* schema = group.add_subcommand("schema", "create the collection \"main\", the game's read-only role and the password check");
  schema->add_option("URL", *url, "PostgreSQL connection URL")->required();
  schema->callback([url] {
    Connection c(*url);
    c.Run("SET client_min_messages = warning");  // "already exists" on a second run is expected
    c.Run(kRvCloudSchemaSql);
    rvtool::Print("schema ready");
  });

  auto putUrl = std::make_shared<std::string>();
  auto id = std::make_shared<std::string>();
  auto userId = std::make_shared<std::string>();
  auto saveFile = std::make_shared<std::string>();
  auto* put = group.add_subcommand("put", "upload a save file's player record as the document ID (its credential stays)");
  put->add_option("URL", *putUrl, "PostgreSQL connection URL")->required();
  put->add_option("SAVEFILE", *saveFile, "a save file (\"save.dat\")")->required();
  put->add_option("--id", *id, "the player id (document id)")->required();
  put->add_option("--user-id", *userId, "the user id a player types to take the account over")->required();
  put->callback([putUrl, id, userId, saveFile] {
    if (id->empty()) Fail("--id is empty");
    const std::string doc = DocumentOf(*saveFile, *userId);
    Connection c(*putUrl);
    c.Run("INSERT INTO rvcloud.main (id, doc) VALUES ($1, $2::jsonb) ON CONFLICT (id) DO UPDATE SET doc = EXCLUDED.doc",
          {*id, doc});
    rvtool::Print("put " + *id);
  });

  auto credUrl = std::make_shared<std::string>();
  auto credId = std::make_shared<std::string>();
  auto* credential = group.add_subcommand("credential", "set the takeover password of document ID (read from standard input)");
  credential->add_option("URL", *credUrl, "PostgreSQL connection URL")->required();
  credential->add_option("--id", *credId, "the player id (document id)")->required();
  credential->callback([credUrl, credId] {
    std::string password = ReadPassword();
    if (password.empty()) Fail("no password on standard input");
    Connection c(*credUrl);
    const std::string found = c.Run("SELECT rvcloud.set_credential($1, $2)", {*credId, password});
    ::explicit_bzero(password.data(), password.size());
    if (found != "t") Fail("no document " + *credId);
    rvtool::Print("credential set for " + *credId);
  });
});

}  // namespace
