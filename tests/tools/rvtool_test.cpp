// rvtool, run as a maintainer runs it: what each command writes reads back as what went in (text
// that is not valid UTF-8 too), a damaged input or one the game refuses ends the command with
// status 1, a message and nothing written, and the cloud commands end on a server that is silent.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/main_info.h"
#include "engine/services/cloud_test_db.h"
#include "common/utility.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string out, err;
};

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
std::vector<std::uint8_t> ReadBytes(const fs::path& p) {
  const std::string s = ReadText(p);
  return {s.begin(), s.end()};
}
void WriteBytes(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                             static_cast<std::streamsize>(bytes.size()));
}
void WriteText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary | std::ios::trunc) << text; }

class Rvtool : public ::testing::Test {
 protected:
  fs::path dir() const { return game.dataDir(); }
  fs::path at(const std::string& name) const { return dir() / name; }
  // Runs rvtool with the arguments (each quoted) and answers its status, standard output and error.
  Outcome Run(const std::vector<std::string>& args, const std::string& input = {}) {
    std::string cmd = "'" + std::string(RV_RVTOOL) + "'";
    for (const std::string& a : args) cmd += " '" + a + "'";
    const fs::path out = at("stdout.txt"), err = at("stderr.txt"), in = at("stdin.txt");
    WriteText(in, input);
    cmd += " <'" + in.string() + "' >'" + out.string() + "' 2>'" + err.string() + "'";
    Outcome r;
    const int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadText(out);
    r.err = ReadText(err);
    return r;
  }
  // A real save of a player record, as the game writes it.
  fs::path MakeSave(const std::string& name, const std::string& playerName = "Ann") {
    RVMainInfo info;
    info.OnInit();
    info.SetLv(12);
    info.SetPlayerName(playerName);
    info.AddCard(DATA::zonbi);
    info.AddCard(DATA::zonbi);
    info.SetDeck(0, 0, DATA::zonbi);
    info.AddPresent(PRESENT_TYPE::Crumb, 50, std::string("welcome"));
    std::vector<nrbf::Value> records;
    info.Save(records);
    EXPECT_TRUE(RVUtility::EncryptSerialize(at(name).string(), records));
    return at(name);
  }

  engine::testing::Headless game;
};

TEST_F(Rvtool, ScrambleRoundTrips) {
  const fs::path save = MakeSave("save.dat");
  ASSERT_EQ(Run({"scramble", "--decode", save.string(), at("plain").string()}).status, 0);
  const std::vector<std::uint8_t> plain = ReadBytes(at("plain"));
  EXPECT_EQ(plain, RVUtility::DecodeBytes(ReadBytes(save)));
  std::vector<nrbf::Value> records;
  EXPECT_TRUE(RVUtility::DecodeContainer(plain, records)) << "the plain bytes are the container";
  ASSERT_EQ(Run({"scramble", "--encode", at("plain").string(), at("again").string()}).status, 0);
  EXPECT_EQ(ReadBytes(at("again")), ReadBytes(save));
}

TEST_F(Rvtool, SaveAndNrbfDumpsEncodeBackToTheSameBytes) {
  const fs::path save = MakeSave("save.dat");
  const Outcome dump = Run({"save", "dump", save.string()});
  ASSERT_EQ(dump.status, 0) << dump.err;
  EXPECT_EQ(dump.out.rfind("{\"int32\":1}\n", 0), 0u) << dump.out;
  EXPECT_NE(dump.out.find("\"playerName\":\"Ann\""), std::string::npos);
  WriteText(at("save.json"), dump.out);
  ASSERT_EQ(Run({"save", "encode", at("save.json").string(), at("again.dat").string()}).status, 0);
  EXPECT_EQ(ReadBytes(at("again.dat")), ReadBytes(save));

  WriteBytes(at("plain"), RVUtility::DecodeBytes(ReadBytes(save)));
  const Outcome streams = Run({"nrbf", "dump", at("plain").string()});
  ASSERT_EQ(streams.status, 0) << streams.err;
  // The plain streams end with the save's integrity digest, which save dump checks and leaves out.
  ASSERT_EQ(streams.out.rfind(dump.out, 0), 0u) << streams.out;
  EXPECT_EQ(streams.out.substr(dump.out.size()).rfind("\"sha256:", 0), 0u) << streams.out;
  WriteText(at("streams.json"), streams.out);
  ASSERT_EQ(Run({"nrbf", "encode", at("streams.json").string(), at("again.plain").string()}).status, 0);
  EXPECT_EQ(ReadBytes(at("again.plain")), ReadBytes(at("plain")));
}

// Compiles one table file with datac into `out`, with the status-duration table the game needs
// in any master data; answers whether it compiled.
bool Datac(const fs::path& table, const fs::path& out) {
  const std::string cmd = std::string(RV_DATAC) + " --out '" + out.string() + "' '" + table.string() + "' '" +
                          RV_SOURCE_DIR + "/content/data/state_time.txt' >/dev/null";
  return std::system(cmd.c_str()) == 0;
}

// Table text compiled by datac reads back through rvtool data dump value for value.
TEST_F(Rvtool, DataCompiledByDatacDumpsItsValues) {
  WriteText(at("animation.txt"),
            "table animation\nsheet animation\nrow id=zonbi_wait atlasName=\"Animations/\\\"z\\\"\" framerate=12 "
            "prefixName=wait_ foot=(0.5,-0.1,2)\n");
  ASSERT_TRUE(Datac(at("animation.txt"), at("data")));
  const Outcome dump = Run({"data", "dump", at("data").string()});
  ASSERT_EQ(dump.status, 0) << dump.err;
  EXPECT_NE(dump.out.find(R"({"command":"animationDBData","id":)" + std::to_string(static_cast<int>(DATA::zonbi_wait)) +
                          R"(,"atlasName":"Animations/\"z\"","framerate":12,"prefixName":"wait_","foot":[0.5,-0.1,2.0]})"),
            std::string::npos)
      << dump.out;
}

// A player name or a stream's text that is not valid UTF-8 (a damaged file, a name typed on
// another device) is dumped in a form that encodes back to the very same bytes; a data text is
// dumped with the bad bytes replaced (the master data is only dumped, never encoded).
TEST_F(Rvtool, TextThatIsNotUtf8DumpsAndEncodesBackUnchanged) {
  const std::string bad = "A\xff\xfe" "b\xc3";
  const fs::path save = MakeSave("save.dat", bad);
  const Outcome dump = Run({"save", "dump", save.string()});
  ASSERT_EQ(dump.status, 0) << dump.err;
  EXPECT_NE(dump.out.find(R"("playerName":{"bytes":"41fffe62c3"})"), std::string::npos) << dump.out;
  WriteText(at("save.json"), dump.out);
  ASSERT_EQ(Run({"save", "encode", at("save.json").string(), at("again.dat").string()}).status, 0);
  EXPECT_EQ(ReadBytes(at("again.dat")), ReadBytes(save));
  WriteBytes(at("plain"), RVUtility::DecodeBytes(ReadBytes(save)));
  const Outcome streams = Run({"nrbf", "dump", at("plain").string()});
  ASSERT_EQ(streams.status, 0) << streams.err;
  WriteText(at("streams.json"), streams.out);
  ASSERT_EQ(Run({"nrbf", "encode", at("streams.json").string(), at("again.plain").string()}).status, 0);
  EXPECT_EQ(ReadBytes(at("again.plain")), ReadBytes(at("plain")));

  const std::string replaced = "A\xef\xbf\xbd\xef\xbf\xbd" "b\xef\xbf\xbd";
  WriteText(at("animation.txt"), "table animation\nsheet animation\nrow id=zonbi_wait atlasName=\"" + bad + "\"\n");
  ASSERT_TRUE(Datac(at("animation.txt"), at("data")));
  const Outcome data = Run({"data", "dump", at("data").string()});
  EXPECT_EQ(data.status, 0) << data.err;
  EXPECT_NE(data.out.find(replaced), std::string::npos);
}

// Each command on a damaged or missing input: status 1, a message naming the file on standard
// error, nothing on standard output, and no output file (an existing one is left as it was).
TEST_F(Rvtool, ADamagedInputEndsWithStatusOneAMessageAndNothingWritten) {
  const fs::path save = MakeSave("save.dat");
  std::vector<std::uint8_t> cut = ReadBytes(save);
  cut.resize(cut.size() / 2);
  WriteBytes(at("cut.dat"), cut);
  // A count of three records in front of one record.
  std::vector<nrbf::Value> records;
  ASSERT_TRUE(RVUtility::DecodeContainer(RVUtility::DecodeBytes(ReadBytes(save)), records));
  std::vector<nrbf::Value> three = {nrbf::Value(std::int32_t{3}), records.at(0)};
  std::vector<std::uint8_t> plain;
  for (const nrbf::Value& v : three) ASSERT_TRUE(nrbf::WriteStream(v, plain));
  WriteBytes(at("count.dat"), RVUtility::EncodeBytes(plain));
  WriteBytes(at("garbage"), {0x00, 0x01, 0x02, 0x03, 0xff, 0x7f});
  WriteText(at("bad.json"), "{\"int32\": 1}\n{\"lv\": \n");
  WriteText(at("kept"), "kept");
  // One byte of a save damaged: the record still parses, the digest does not match.
  std::vector<std::uint8_t> flipped = RVUtility::DecodeBytes(ReadBytes(save));
  flipped[std::string(flipped.begin(), flipped.end()).find("Ann")] ^= 0x01;
  WriteBytes(at("flipped.dat"), RVUtility::EncodeBytes(flipped));
  // A whole save (its digest right) of a player record without its powder.
  {
    auto table = *nrbf::As<nrbf::HashtablePtr>(records.at(0));
    std::erase_if(table->entries, [](auto& e) { return e.first == "powder"; });
    std::vector<std::uint8_t> whole;
    ASSERT_TRUE(RVUtility::EncodeContainer(std::vector<nrbf::Value>{table}, whole));
    WriteBytes(at("nopowder.dat"), RVUtility::EncodeBytes(whole));
  }
  // What the game refuses as master data: bytes that hold no command it knows.
  std::vector<std::uint8_t> noise(226000);
  std::uint32_t x = 12345;
  for (auto& b : noise) b = static_cast<std::uint8_t>((x = x * 1103515245u + 12345u) >> 24);
  WriteBytes(at("noise.dat"), RVUtility::EncodeBytes(noise));

  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* output;  // the file it would write, if any
  };
  const std::string missing = at("missing").string();
  const Case cases[] = {
      {"save dump, cut short", {"save", "dump", at("cut.dat").string()}, nullptr},
      {"save dump, a count past its records", {"save", "dump", at("count.dat").string()}, nullptr},
      {"save dump, missing", {"save", "dump", missing}, nullptr},
      {"save dump, one byte damaged", {"save", "dump", at("flipped.dat").string()}, nullptr},
      {"save dump, a record without a key", {"save", "dump", at("nopowder.dat").string()}, nullptr},
      {"data dump, noise", {"data", "dump", at("noise.dat").string()}, nullptr},
      {"nrbf dump, garbage", {"nrbf", "dump", at("garbage").string()}, nullptr},
      {"data dump, garbage", {"data", "dump", at("garbage").string()}, nullptr},
      {"messages dump, garbage", {"messages", "dump", at("garbage").string()}, nullptr},
      {"save encode, bad JSON", {"save", "encode", at("bad.json").string(), at("out").string()}, "out"},
      {"nrbf encode, bad JSON", {"nrbf", "encode", at("bad.json").string(), at("out").string()}, "out"},
      {"nrbf encode over a file", {"nrbf", "encode", at("bad.json").string(), at("kept").string()}, "kept"},
      {"scramble, missing", {"scramble", "--encode", missing, at("out").string()}, "out"},
      {"cloud put, a damaged save",
       {"cloud", "put", "postgresql://nobody@127.0.0.1:1/none", "--id", "p", "--user-id", "u", at("cut.dat").string()},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err.rfind("rvtool: ", 0), 0u) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
    if (c.output && std::string(c.output) == "kept") EXPECT_EQ(ReadText(at("kept")), "kept");
    else if (c.output) EXPECT_FALSE(fs::exists(at(c.output)));
  }
  EXPECT_NE(Run({"save", "dump", at("count.dat").string()}).err.find("3 records"), std::string::npos);
  EXPECT_NE(Run({"save", "dump", at("flipped.dat").string()}).err.find("integrity check: the digest does not match"),
            std::string::npos);
  EXPECT_NE(Run({"save", "dump", at("nopowder.dat").string()}).err.find("player record check: the record has no \"powder\""),
            std::string::npos);
  EXPECT_EQ(Run({"data", "dump", at("noise.dat").string()}).err,
            "rvtool: " + at("noise.dat").string() + ": byte 226000: the game refuses it: the master data holds no "
            "status-duration row\n");
}

// An output goes only into a folder that exists and only over a regular file: a missing folder is
// not made, and a folder, a pipe or a link to a device in the output's place is left as it was.
TEST_F(Rvtool, AnOutputGoesOnlyOverARegularFileInAFolderThatExists) {
  const fs::path save = MakeSave("save.dat");
  fs::create_directories(at("a-folder"));
  ASSERT_EQ(::mkfifo(at("a-pipe").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", at("a-device"));
  for (const char* name : {"no-such-folder/out", "a-folder", "a-pipe", "a-device"}) {
    SCOPED_TRACE(name);
    const Outcome r = Run({"scramble", "--decode", save.string(), at(name).string()});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err.rfind("rvtool: " + at(name).string() + ": ", 0), 0u) << r.err;
  }
  EXPECT_FALSE(fs::exists(at("no-such-folder")));
  EXPECT_TRUE(fs::is_directory(at("a-folder")));
  EXPECT_TRUE(fs::is_fifo(at("a-pipe")));
  EXPECT_TRUE(fs::is_symlink(at("a-device")));
  EXPECT_EQ(Run({"art", "sheet", at("no-such-folder/sheet.png").string()}).status, 1);
  // A regular file is replaced.
  WriteText(at("plain"), "old");
  EXPECT_EQ(Run({"scramble", "--decode", save.string(), at("plain").string()}).status, 0);
  EXPECT_EQ(ReadBytes(at("plain")), RVUtility::DecodeBytes(ReadBytes(save)));
}

// cloud put with a player name that is not valid UTF-8: the document is still put (the bad bytes
// replaced), where the server would refuse invalid text.
TEST_F(Rvtool, CloudPutOfANameThatIsNotUtf8) {
  rvtest::CloudTestDb db;
  std::string why;
  if (!db.Open(&why)) GTEST_SKIP() << why;
  ASSERT_EQ(Run({"cloud", "schema", db.adminDbUrl()}).status, 0);
  const fs::path save = MakeSave("save.dat", "A\xff");
  const Outcome put = Run({"cloud", "put", db.adminDbUrl(), "--id", "p1", "--user-id", "ann", save.string()});
  ASSERT_EQ(put.status, 0) << put.err;
  std::vector<std::vector<std::string>> rows;
  ASSERT_TRUE(rvtest::CloudTestDb::Exec(db.adminDbUrl(), "SELECT doc ->> 'playerName' FROM rvcloud.main", {}, nullptr, &rows));
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"A\xef\xbf\xbd"}}));
}

// The takeover as the game makes it, through the game's own client: the document id of the one
// account whose password matches, NotFound otherwise (both status 0), status 1 when the server
// cannot answer. A password longer than bcrypt reads is refused when it is set.
TEST_F(Rvtool, CloudTakeoverAnswersAsTheGameSeesIt) {
  rvtest::CloudTestDb db;
  std::string why;
  if (!db.Open(&why)) GTEST_SKIP() << why;
  ASSERT_EQ(Run({"cloud", "schema", db.adminDbUrl()}).status, 0);
  const fs::path save = MakeSave("save.dat");
  ASSERT_EQ(Run({"cloud", "put", db.adminDbUrl(), "--id", "p1", "--user-id", "ann", save.string()}).status, 0);
  const Outcome tooLong = Run({"cloud", "credential", db.adminDbUrl(), "--id", "p1"}, std::string(73, 'p') + "\n");
  EXPECT_EQ(tooLong.status, 1);
  EXPECT_NE(tooLong.err.find("73 bytes long; bcrypt reads only the first 72"), std::string::npos) << tooLong.err;
  const Outcome set = Run({"cloud", "credential", db.adminDbUrl(), "--id", "p1"}, std::string(72, 'p') + "\n");
  ASSERT_EQ(set.status, 0) << set.err;

  struct Case {
    const char* user;
    std::string password;
    const char* out;
  };
  for (const Case& c : {Case{"ann", std::string(72, 'p'), "p1\n"}, Case{"ann", "wrong", "NotFound\n"},
                        Case{"nobody", std::string(72, 'p'), "NotFound\n"}}) {
    const Outcome r = Run({"cloud", "takeover", db.readerUrl(), "--user-id", c.user}, c.password + "\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out) << c.user;
  }
  rvtest::CloudTestDb bare;
  ASSERT_TRUE(bare.Open(&why));
  const Outcome refused = Run({"cloud", "takeover", bare.adminDbUrl(), "--user-id", "ann"}, "pw\n");
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(refused.out.empty());
  EXPECT_NE(refused.err.find("refused"), std::string::npos) << refused.err;
}

// A server that takes the connection and never says a word: each cloud command gives up after its
// timeout with status 1 and a message.
TEST_F(Rvtool, CloudCommandsGiveUpOnAServerThatNeverAnswers) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(s, 8), 0);
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  const std::string url = "postgresql://postgres@127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/x";
  const fs::path save = MakeSave("save.dat");
  const std::vector<std::vector<std::string>> commands = {
      {"cloud", "schema", url, "--timeout", "0.5"},
      {"cloud", "put", url, "--id", "p1", "--user-id", "ann", save.string(), "--timeout", "0.5"},
      {"cloud", "credential", url, "--id", "p1", "--timeout", "0.5"},
      {"cloud", "takeover", url, "--user-id", "ann", "--timeout", "0.5"}};
  for (const auto& args : commands) {
    SCOPED_TRACE(args[1]);
    const auto start = std::chrono::steady_clock::now();
    const Outcome r = Run(args, "pw\n");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(r.err.find("within the timeout") != std::string::npos || r.err.find("in time") != std::string::npos)
        << r.err;
  }
  ::close(s);
}

// battle: the first stage fought twice on one seed prints one JSON line twice, every field there;
// another seed fights another battle; an unknown stage or card ends with status 1 and a message.
TEST_F(Rvtool, BattleOfOneSeedPrintsTheSameLineTwice) {
  const Outcome first = Run({"battle", "stage_0101", "--seed", "1"});
  ASSERT_EQ(first.status, 0) << first.err;
  const Outcome again = Run({"battle", "stage_0101", "--seed", "1"});
  EXPECT_EQ(again.out, first.out);
  ASSERT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 1) << first.out;
  const nlohmann::json line = nlohmann::json::parse(first.out);
  EXPECT_EQ(line["stage"], "stage_0101");
  EXPECT_EQ(line["seed"], 1);
  for (const char* key : {"won", "battle_seconds", "frames", "player_spawned", "enemy_spawned", "player_circle_hp",
                          "enemy_circle_hp", "ended"})
    EXPECT_TRUE(line.contains(key)) << key;
  // A battle that ran out of time says so; its frames are its battle time at 60 a second.
  if (!line["ended"].get<bool>()) {
    EXPECT_DOUBLE_EQ(line["battle_seconds"].get<double>(), 900.0);
  }
  EXPECT_NEAR(line["frames"].get<double>(), line["battle_seconds"].get<double>() * 60, 1);
  EXPECT_GT(line["player_spawned"].get<int>(), 0);
  EXPECT_GT(line["enemy_spawned"].get<int>(), 0);

  const Outcome other = Run({"battle", "stage_0101", "--seed", "2", "--max-seconds", "60"});
  ASSERT_EQ(other.status, 0) << other.err;
  const Outcome short1 = Run({"battle", "stage_0101", "--seed", "1", "--max-seconds", "60"});
  EXPECT_NE(other.out, short1.out);
  EXPECT_DOUBLE_EQ(nlohmann::json::parse(short1.out)["battle_seconds"].get<double>(), 60.0);
  const Outcome deck = Run({"battle", "stage_0101", "--deck", "zonbi,749,syogosu", "--level", "20", "--max-seconds", "30"});
  EXPECT_EQ(deck.status, 0) << deck.err;

  struct Bad {
    std::vector<std::string> args;
    const char* says;
  };
  for (const Bad& b : {Bad{{"battle", "stage_9999"}, "no stage 'stage_9999'"}, Bad{{"battle", "world_001"}, "no stage"},
                       Bad{{"battle", "stage_0101", "--deck", "zonbi,nobody"}, "no card 'nobody'"},
                       Bad{{"battle", "stage_0101", "--deck", "group_w01_mob"}, "no card"},
                       Bad{{"battle", "stage_0101", "--level", "100"}, "level"}}) {
    const Outcome r = Run(b.args);
    EXPECT_EQ(r.status, 1) << b.says;
    EXPECT_NE(r.err.find(b.says), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
  // A time limit past what the battle's frame counter holds is a command line the tool refuses.
  for (const char* seconds : {"1.6e17", "inf", "nan", "1e400", "ten"}) {
    const Outcome r = Run({"battle", "stage_0101", "--max-seconds", seconds});
    EXPECT_EQ(r.status, 2) << seconds << ": " << r.err;
    EXPECT_NE(r.err.find("--max-seconds"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

}  // namespace
