/*
 * Tests the game's texts from their ids up to the labels that show them. An id combines a file
 * type and a row; the manager reads a type's file on first use, keeps it, looks up the row and
 * fills in the arguments. The fixture MessageFiles points the resource path at a folder of its
 * own, where tests write scrambled files made from plain records, and collects error log lines. It
 * resets the statics around each test, since the manager otherwise keeps what it has loaded.
 * MessageLabels adds a world for the label and button tests.
 */
#include "framework/message_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/message.h"
#include "common/message_id.h"
#include "common/utility.h"

namespace {

namespace fs = std::filesystem;

// ---- Ids ------------------------------------------------------------------------------------

TEST(MessageId, NamedIdsFollowFileAndRow) {
  // The upper half is the file type and the low 16 bits are the row: 0x63 is 99, System, and 0x17
  // is row 23.
  EXPECT_EQ(static_cast<std::int32_t>(MSG::System_NearAttack), 0x630017);
  EXPECT_EQ(static_cast<std::int32_t>(MSG::System_ShareMVP), 0x630028);
  EXPECT_EQ(static_cast<std::int32_t>(MSG::Network_Error), 0x620000);
  EXPECT_EQ(static_cast<std::int32_t>(MSG::Network_InfoTitle), 0x62000A);
  EXPECT_EQ(static_cast<std::int32_t>(MSG::MainGame_AutoPlay), 0x2003E);
  EXPECT_EQ(static_cast<std::int32_t>(MSG::MainGame_SummonOver), 0x20041);
  // The hub's file has a gap: rows 188 to 201 are unused.
  EXPECT_EQ(static_cast<std::int32_t>(MSG::MainMenu_Home), 0x100BB);
  // 0xCA is row 202, the first after the gap: the ids keep the file's row numbers and do not close
  // up.
  EXPECT_EQ(static_cast<std::int32_t>(MSG::MainMenu_CreditTitle), 0x100CA);
  EXPECT_EQ(static_cast<std::int32_t>(MSG::Tutorial_MainMenuG003), (50 << 16) | 176);
  EXPECT_EQ(static_cast<std::int32_t>(MSG::StageName_10_10), (20 << 16) | 103);
  EXPECT_EQ(static_cast<std::int32_t>(MSG::Invalid), -1);

  EXPECT_EQ(MessageTypeOf(MSG::System_NearAttack), MSG_TYPE::System);
  EXPECT_EQ(MessageRowOf(MSG::System_NearAttack), 23);
  EXPECT_EQ(MakeMessageId(MSG_TYPE::Network, 0), MSG::Network_Error);
}

TEST(MessageId, EveryFileHasItsRows) {
  const std::pair<MSG_TYPE, std::size_t> counts[] = {
      {MSG_TYPE::Title, 26},     {MSG_TYPE::MainMenu, 206},  {MSG_TYPE::MainGame, 66},
      {MSG_TYPE::Nyarlathotep, 12}, {MSG_TYPE::CardName, 195}, {MSG_TYPE::CardDesc, 195},
      {MSG_TYPE::CardDescN, 195}, {MSG_TYPE::CardBook, 195}, {MSG_TYPE::CardDescI, 195},
      {MSG_TYPE::WorldName, 11}, {MSG_TYPE::StageName, 104}, {MSG_TYPE::Tutorial, 177},
      {MSG_TYPE::Credit, 19},    {MSG_TYPE::Network, 16},    {MSG_TYPE::System, 42}};
  std::size_t total = 0;
  for (auto [type, count] : counts) {
    EXPECT_EQ(RVMessageRows(type).size(), count) << MessageTypeName(type);
    total += count;
  }
  // The sum equals the whole table only if no file with rows is missing from the list above.
  EXPECT_EQ(RVMessageRows().size(), total);
}

TEST(MessageId, NamesAndIdsFindEachOther) {
  for (const RVMessageRow& r : RVMessageRows()) {
    ASSERT_EQ(FindMessageRow(r.id), &r) << r.name;
    ASSERT_EQ(MessageTypeOf(r.id), r.type) << r.name;
    ASSERT_EQ(MessageRowOf(r.id), r.row) << r.name;
    ASSERT_EQ(r.name, std::string(MessageTypeName(r.type)) + "_" + std::string(r.rowName));
  }
  EXPECT_EQ(FindMessageRow("System_ShareMVP")->id, MSG::System_ShareMVP);
  EXPECT_EQ(FindMessageRow("System_NoSuchRow"), nullptr);
  // Row 190 lies in the gap, so a well-formed id can still have no row.
  EXPECT_EQ(FindMessageRow(MakeMessageId(MSG_TYPE::MainMenu, 190)), nullptr);
  EXPECT_EQ(FindMessageRow(MSG::Invalid), nullptr);
}

TEST(MessageId, CardFilesNameTheSameCardInTheSameRow) {
  const MSG_TYPE cardFiles[] = {MSG_TYPE::CardDesc, MSG_TYPE::CardDescN, MSG_TYPE::CardBook,
                                MSG_TYPE::CardDescI};
  const auto names = RVMessageRows(MSG_TYPE::CardName);
  for (MSG_TYPE t : cardFiles) {
    const auto rows = RVMessageRows(t);
    ASSERT_EQ(rows.size(), names.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].row, names[i].row);
      EXPECT_EQ(rows[i].rowName, names[i].rowName);
    }
  }
}

// ---- Loading and filling --------------------------------------------------------------------

using Records = std::vector<std::pair<MSG, std::string>>;

// Builds the unscrambled content of a file, the records one after another in the given order. A
// record that cannot be encoded fails the test here.
std::vector<std::uint8_t> Plain(const Records& records) {
  std::vector<std::uint8_t> bytes;
  for (const auto& [id, text] : records) EXPECT_TRUE(RVMessage::AppendRecord(bytes, id, text));
  return bytes;
}

// A resource folder of its own with hand-made message files, fresh statics and a log watcher.
class MessageFiles : public ::testing::Test {
 protected:
  // ResetStatics drops texts loaded by an earlier test, and ResetLogOnce lets a line that is
  // logged only once appear again; otherwise the number of entries in errors_ would depend on the
  // test order.
  void SetUp() override {
    engine::ResetStatics();
    engine::ResetLogOnce();
    saved_ = engine::app::resourcePath();
    // The process id and the test name keep tests that run in parallel apart. The name of a
    // parameterised test contains a slash, so its folder is nested, and create_directories makes
    // the missing levels.
    dir_ = fs::temp_directory_path() / ("rvmsg-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "Messages");
    engine::app::SetResourcePath(dir_.string());
    // The lambda captures nothing and reaches errors_ through the user pointer, so TearDown
    // detaches it before the fixture goes away.
    engine::SetLogSink(
        [](engine::LogLevel level, std::string_view text, void* user) {
          if (level == engine::LogLevel::Error)
            static_cast<std::vector<std::string>*>(user)->emplace_back(text);
        },
        &errors_);
  }
  void TearDown() override {
    engine::SetLogSink(nullptr, nullptr);
    engine::app::SetResourcePath(saved_);
    engine::ResetStatics();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Takes the bytes before scrambling, so a test can damage them first and the manager then
  // unscrambles exactly the damaged content. Truncating lets a test replace a file it has already
  // written; binary mode leaves newline bytes as they are.
  void WriteRaw(MSG_TYPE type, const std::vector<std::uint8_t>& plain) {
    const std::vector<std::uint8_t> scrambled = RVUtility::EncodeBytes(plain);
    std::ofstream f(dir_ / RVMessageManager::ResourcePath(type), std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(scrambled.data()), static_cast<std::streamsize>(scrambled.size()));
  }
  void Write(MSG_TYPE type, const Records& records) { WriteRaw(type, Plain(records)); }

  RVMessageManager& messages() { return RVMessageManager::instance(); }

  fs::path dir_;
  std::string saved_;
  std::vector<std::string> errors_;
};

TEST_F(MessageFiles, ResourcePathHasTwoDigits) {
  EXPECT_EQ(RVMessageManager::ResourcePath(MSG_TYPE::Nyarlathotep), "Messages/msg08");
  EXPECT_EQ(RVMessageManager::ResourcePath(MSG_TYPE::Title), "Messages/msg00");
  EXPECT_EQ(RVMessageManager::ResourcePath(MSG_TYPE::System), "Messages/msg99");
}

// The id -1 names no file, so the result is empty before anything is read, even with arguments or
// a colour. A missing row of a real file differs: there the colour codes remain.
TEST_F(MessageFiles, InvalidIdGivesEmptyTextAndLoadsNothing) {
  Write(MSG_TYPE::System, {{MSG::System_Diamond, "Diamond"}});
  EXPECT_EQ(messages().GetMessage(MSG::Invalid, {5, "x"}), "");
  EXPECT_EQ(messages().GetMessage(MSG::Invalid, engine::Color{1, 0, 0, 1}, {5}), "");
  for (MSG_TYPE t : kMessageTypes) EXPECT_FALSE(messages().IsLoaded(t));
}

TEST_F(MessageFiles, AFileIsReadOnceAndKept) {
  Write(MSG_TYPE::System, {{MSG::System_Diamond, "Diamond"}, {MSG::System_Crumb, "Crumb"}});
  Write(MSG_TYPE::Title, {{MSG::Title_Takeover, "Take Over"}});
  EXPECT_EQ(messages().GetMessage(MSG::System_Diamond), "Diamond");
  EXPECT_TRUE(messages().IsLoaded(MSG_TYPE::System));
  EXPECT_FALSE(messages().IsLoaded(MSG_TYPE::Title));
  // A changed file is not read again: the first reading is kept for the process.
  Write(MSG_TYPE::System, {{MSG::System_Diamond, "changed"}, {MSG::System_Crumb, "changed"}});
  // Crumb was not asked for before the file changed, so its old text shows that the first lookup
  // takes in the whole file and not just one row.
  EXPECT_EQ(messages().GetMessage(MSG::System_Crumb), "Crumb");
  EXPECT_EQ(messages().GetMessage(MSG::Title_Takeover), "Take Over");
  EXPECT_TRUE(messages().IsLoaded(MSG_TYPE::Title));
}

TEST_F(MessageFiles, MissingRowIsEmptyWithoutALogLine) {
  Write(MSG_TYPE::System, {{MSG::System_Diamond, "Diamond"}});
  EXPECT_EQ(messages().GetMessage(MSG::System_Crumb), "");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(MessageFiles, LaterRecordOfAnIdWins) {
  Write(MSG_TYPE::System, {{MSG::System_Diamond, "first"}, {MSG::System_Diamond, "second"}});
  EXPECT_EQ(messages().GetMessage(MSG::System_Diamond), "second");
}

struct Damage {
  const char* what;
  std::vector<std::uint8_t> (*make)(std::vector<std::uint8_t>);
};

class DamagedFile : public MessageFiles, public ::testing::WithParamInterface<Damage> {};

// Diamond's record is whole in each case, yet it reads as empty: a damaged file counts as having
// no texts at all. The three lookups must leave one log line between them.
TEST_P(DamagedFile, ReadsAsEmptyAndIsLoggedOnce) {
  const std::vector<std::uint8_t> good =
      Plain({{MSG::System_Diamond, "Diamond"}, {MSG::System_Crumb, "Crumb"}});
  WriteRaw(MSG_TYPE::System, GetParam().make(good));
  EXPECT_EQ(messages().GetMessage(MSG::System_Diamond), "");
  EXPECT_EQ(messages().GetMessage(MSG::System_Crumb, {1}), "");
  EXPECT_EQ(messages().GetMessage(MSG::System_Powder), "");
  ASSERT_EQ(errors_.size(), 1u) << GetParam().what;
  EXPECT_NE(errors_[0].find("Messages/msg99"), std::string::npos);
}

// A record is a 4 byte id, a 2 byte length, low byte first, and the text. The first case leaves 3
// of the 5 bytes of "Crumb"; the length FF 7F claims 32767 bytes where one follows, and FE FF is
// -2 as a signed value.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFile,
    ::testing::Values(
        Damage{"text cut short", [](std::vector<std::uint8_t> b) { b.resize(b.size() - 2); return b; }},
        Damage{"header cut short", [](std::vector<std::uint8_t> b) { b.push_back(0x17); b.push_back(0); b.push_back(0x63); return b; }},
        Damage{"id without length", [](std::vector<std::uint8_t> b) { b.insert(b.end(), {0x02, 0, 0x63, 0}); return b; }},
        Damage{"length past the end", [](std::vector<std::uint8_t> b) { b.insert(b.end(), {0x02, 0, 0x63, 0, 0xFF, 0x7F, 'x'}); return b; }},
        Damage{"negative length", [](std::vector<std::uint8_t> b) { b.insert(b.end(), {0x02, 0, 0x63, 0, 0xFE, 0xFF}); return b; }}),
    [](const ::testing::TestParamInfo<Damage>& info) {
      std::string n = info.param.what;
      // GoogleTest accepts only letters, digits and underscores in the name of a parameter.
      for (char& c : n) if (c == ' ') c = '_';
      return n;
    });

TEST_F(MessageFiles, MissingFileReadsAsEmptyAndIsLoggedOnce) {
  EXPECT_EQ(messages().GetMessage(MSG::Credit_Staff1), "");
  EXPECT_EQ(messages().GetMessage(MSG::Credit_Staff2), "");
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("Messages/msg97"), std::string::npos);
}

// Zero bytes end on a record border, so this is a valid file without rows, unlike one that is cut
// inside a record or is not there.
TEST_F(MessageFiles, EmptyFileHoldsNoTextsAndIsNotDamage) {
  WriteRaw(MSG_TYPE::System, {});
  EXPECT_EQ(messages().GetMessage(MSG::System_Diamond), "");
  EXPECT_TRUE(errors_.empty());
}

struct Fill {
  const char* text;
  std::vector<RVMessageArg> args;
  const char* expected;
};

class Placeholders : public MessageFiles, public ::testing::WithParamInterface<Fill> {};

TEST_P(Placeholders, AreFilledInOnePass) {
  Write(MSG_TYPE::System, {{MSG::System_Diamond, GetParam().text}});
  EXPECT_EQ(messages().GetMessage(MSG::System_Diamond, GetParam().args), GetParam().expected);
}

// The text is scanned once from left to right, and inserted text is not scanned again. In
// <ARG<ARG0>> the outer part does not match and is copied, while the inner placeholder is filled,
// giving <ARGx>. An index with a leading zero, such as 01, is no placeholder; 10 is the eleventh
// argument.
INSTANTIATE_TEST_SUITE_P(
    Cases, Placeholders,
    ::testing::Values(
        Fill{"<ARG0> and <ARG0>", {5}, "5 and 5"},                    // repeated
        Fill{"<ARG0>/<ARG1>", {1}, "1/<ARG1>"},                       // missing argument stays
        Fill{"<ARG1><ARG0>", {"a", "b"}, "ba"},                       // any order
        Fill{"no placeholders", {1, 2}, "no placeholders"},
        Fill{"<ARG0>-<ARG1>", {"<ARG1>", "z"}, "<ARG1>-z"},           // an argument is not searched
        Fill{"<ARG0>", {"[FF0000]red[-] [b]"}, "［FF0000]red［-] [b]"},  // its codes are not read
        Fill{"<ARG01> <ARG> <ARG0 <arg0>", {"x"}, "<ARG01> <ARG> <ARG0 <arg0>"},
        Fill{"<ARG<ARG0>>", {"x"}, "<ARGx>"},
        Fill{"<ARG10>", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"}, "ten"},
        Fill{"<ARG0> <ARG1> <ARG2> <ARG3>", {-7, 1.5f, true, 123456789012LL}, "-7 1.5 True 123456789012"},
        Fill{"", {1}, ""}));

TEST_F(MessageFiles, MessageArgumentIsItsOwnTextUnfilled) {
  Write(MSG_TYPE::System, {{MSG::System_Diamond, "Got <ARG0> (<ARG1>)"}});
  Write(MSG_TYPE::Title, {{MSG::Title_DefaultName, "Summoner <ARG0>"}});
  // The 3 fills <ARG1> of the outer text; the <ARG0> brought in by the title's text stays as it
  // is.
  EXPECT_EQ(messages().GetMessage(MSG::System_Diamond, {MSG::Title_DefaultName, 3}),
            "Got Summoner <ARG0> (3)");
  EXPECT_TRUE(messages().IsLoaded(MSG_TYPE::Title));
  // An MSG argument of -1 is the empty text.
  EXPECT_EQ(messages().GetMessage(MSG::System_Diamond, {MSG::Invalid, 3}), "Got  (3)");
}

TEST_F(MessageFiles, ColourWrapsTheTextAndLeavesArgumentsOutside) {
  Write(MSG_TYPE::System, {{MSG::System_Diamond, "Win<ARG0>!"}, {MSG::System_Crumb, "Crumb"}});
  const engine::Color red{1, 0, 0, 1};
  // The colour is closed before the argument and opened again after it, so the argument is not
  // tinted. Without arguments there is nothing to split, and the placeholder stays inside one pair
  // of codes.
  EXPECT_EQ(messages().GetMessage(MSG::System_Diamond, red, {5}), "[FF0000]Win[-]5[FF0000]![-]");
  EXPECT_EQ(messages().GetMessage(MSG::System_Diamond, red), "[FF0000]Win<ARG0>![-]");
  // An MSG argument is resolved without colour.
  EXPECT_EQ(messages().GetMessage(MSG::System_Diamond, engine::Color{1, 0.5f, 0, 1}, {MSG::System_Crumb}),
            "[FF7F00]Win[-]Crumb[FF7F00]![-]");
  // A missing row keeps the empty wrapping.
  EXPECT_EQ(messages().GetMessage(MSG::System_Powder, red), "[FF0000][-]");
}

// ---- The record format and the colour-code check --------------------------------------------

TEST(MessageRecords, RoundTripThroughTheReader) {
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(RVMessage::AppendRecord(bytes, MSG::System_Hp, "HP"));
  ASSERT_TRUE(RVMessage::AppendRecord(bytes, MSG::System_Deck, ""));
  ASSERT_TRUE(RVMessage::AppendRecord(bytes, MSG::Tutorial_GameStartA000, "ようこそ\nWelcome"));
  // Each record has a 6 byte header: 6 + 2 for HP, 6 + 0 for the empty text and 6 + 20 for the
  // last, whose four kana take 3 bytes each in UTF-8, followed by a newline and 7 letters.
  EXPECT_EQ(bytes.size(), 8u + 6u + 26u);
  RVMessage m;
  ASSERT_TRUE(m.Read(bytes));
  EXPECT_EQ(m.size(), 3u);
  EXPECT_EQ(m.Get(MSG::System_Hp), "HP");
  EXPECT_EQ(m.Get(MSG::Tutorial_GameStartA000), "ようこそ\nWelcome");
  EXPECT_EQ(m.Get(MSG::System_Attack), "");
  std::vector<std::uint8_t> tooLong;
  // 0x8000 is one more than 32767, the largest signed 16 bit length, so the text is refused.
  EXPECT_FALSE(RVMessage::AppendRecord(tooLong, MSG::System_Hp, std::string(0x8000, 'x')));
}

// Only the opening bracket of a recognised code is swapped for the full-width one; the rest of the
// text stays. [FF00] has four digits where the codes here have six or eight, and in [[FF0000] only
// the second bracket starts a code.
TEST(MessageMarkup, EscapeKeepsPlainBracketsAndDisarmsCodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"plain [text]", "plain [text]"},
      {"[FF0000]red[-]", "［FF0000]red［-]"},
      {"[ff0000cc]a", "［ff0000cc]a"},
      {"[url=http://x]x[/url]", "［url=http://x]x［/url]"},
      {"[FF00]x", "[FF00]x"},
      {"[[FF0000]", "[［FF0000]"},
      {"", ""}};
  for (auto [in, out] : cases) EXPECT_EQ(RVMessageManager::EscapeMarkup(in), out) << in;
}

// The order matters, not just the totals: [-][FF0000] has one of each but closes first. [FF00] is
// no code, so the [-] after it has nothing to close, while [GG0000] is plain text and needs no
// end.
TEST(MessageRecords, ColourCodesBalance) {
  const std::pair<const char*, bool> cases[] = {
      {"plain", true},          {"[FF0000]red[-]", true},       {"[ff00aa]a[-] [00FF00]b[-]", true},
      {"[FF0000][00FF00]x[-][-]", true}, {"[FF0000]open", false}, {"close[-]", false},
      {"[-][FF0000]", false},   {"[b]bold[/b]", true},          {"[FF00]short[-]", false},
      {"[GG0000]x", true}};
  for (auto [text, balanced] : cases) EXPECT_EQ(RVMessage::ColorCodesBalanced(text), balanced) << text;
}

}  // namespace

// ---- Labels ---------------------------------------------------------------------------------

class MessageLabels : public MessageFiles {
 protected:
  void SetUp() override {
    // The base runs first because it creates the folder that Write puts the file in.
    MessageFiles::SetUp();
    Write(MSG_TYPE::System, {{MSG::System_Diamond, "Got <ARG0>"}, {MSG::System_Crumb, "Crumb"}});
  }
  engine::World world_;
};

// An empty font means the label has none of its own and takes the manager's; a name already set is
// kept.
TEST_F(MessageLabels, AGameTextGetsTheGameFontUnlessTheLabelHasOne) {
  auto& plain = world_.CreateObject("Plain").AddComponent<engine::ui::Label>();
  auto& styled = world_.CreateObject("Styled").AddComponent<engine::ui::Label>();
  styled.font = "Font/Other";
  messages().SetMessage(plain, MSG::System_Diamond, {3});
  messages().SetMessage(styled, std::string("typed"));
  EXPECT_EQ(plain.text(), "Got 3");
  EXPECT_EQ(plain.font, "Font/GenEiGothicM-Regular");
  EXPECT_EQ(plain.font, messages().font());
  EXPECT_EQ(styled.text(), "typed");
  EXPECT_EQ(styled.font, "Font/Other");
}

// A message with a colour carries it as codes in the text, and the label itself turns white. Typed
// text and numbers stay as they are and the colour goes on the label instead. A call without a
// colour, like the one with 42, leaves the label's colour alone. As "Got <ARG0>" ends with its
// placeholder, an empty pair of codes is left at the end.
TEST_F(MessageLabels, ColourOverloadsSetTheLabelColour) {
  auto& label = world_.CreateObject("Label").AddComponent<engine::ui::Label>();
  const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  label.color = blue;
  messages().SetMessage(label, MSG::System_Diamond, red, {7});
  EXPECT_EQ(label.text(), "[FF0000]Got [-]7[FF0000][-]");
  EXPECT_EQ(label.color, engine::Color::white());
  messages().SetMessage(label, std::string("[b]x"), blue);
  EXPECT_EQ(label.text(), "[b]x");
  EXPECT_EQ(label.color, blue);
  messages().SetMessage(label, 42);
  EXPECT_EQ(label.text(), "42");
  EXPECT_EQ(label.color, blue);
  messages().SetMessage(label, 2.5, red);
  EXPECT_EQ(label.text(), "2.5");
  EXPECT_EQ(label.color, red);
}

// The inactive child comes first and is passed over, its text and font untouched; the label that
// gets the text is two levels down, not a direct child.
TEST_F(MessageLabels, AButtonWritesItsFirstActiveLabel) {
  engine::Object& root = world_.CreateObject("Button");
  auto& button = root.AddComponent<engine::ui::Button>();
  engine::Object& hidden = root.AddChild("Hidden");
  auto& hiddenLabel = hidden.AddComponent<engine::ui::Label>();
  hidden.SetActive(false);
  auto& shown = root.AddChild("Frame").AddChild("Caption").AddComponent<engine::ui::Label>();
  messages().SetMessage(button, MSG::System_Crumb);
  EXPECT_EQ(shown.text(), "Crumb");
  EXPECT_EQ(shown.font, messages().font());
  EXPECT_EQ(hiddenLabel.text(), "");
  EXPECT_TRUE(hiddenLabel.font.empty());
}

// Without a label both calls return without effect, and no label is added.
TEST_F(MessageLabels, AButtonWithoutALabelIsLeftAlone) {
  engine::Object& root = world_.CreateObject("Bare");
  auto& button = root.AddComponent<engine::ui::Button>();
  root.AddChild("Empty");
  messages().SetMessage(button, MSG::System_Crumb);
  messages().SetMessage(button, std::string("text"), engine::Color{1, 0, 0, 1});
  EXPECT_EQ(root.GetComponentInChildren<engine::ui::Label>(true), nullptr);
}
