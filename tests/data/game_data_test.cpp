/*
 * Builds master data streams record by record and checks how RVGameData turns them into tables,
 * containers and status codes. A sheet in such a stream is a head command carrying a SHEET id,
 * then data commands, then a bare foot command. LoadPlain takes the bytes as they are,
 * LoadScrambled undoes RVUtility::EncodeBytes first, and Initialize reads a file below the
 * resource path. Loading succeeds only if a state time sheet was found, so streams meant to load
 * include one through StateTime.
 */
#include "data/game_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/enum_names.h"
#include "engine/core/application.h"
#include "framework/game_manager.h"
#include "common/utility.h"
#include "support/headless.h"

namespace {

// Builds a small plain stream command by command.
struct Stream {
  RVCommandWriter w;
  template <class T>
  Stream& Add(T record) {
    // A failed write marks the test as failed but the chain goes on. ASSERT_TRUE cannot be used
    // here, since it needs a function returning void.
    EXPECT_TRUE(w.Write(record));
    return *this;
  }
  // Writes just the command code with no record behind it. The feet need this, and it also lets a
  // test write a code that has no record type.
  Stream& Bare(COMMAND c) {
    w.WriteBare(static_cast<int>(c));
    return *this;
  }
  // The head type and the sheet id are given separately because several sheets share one head
  // type: hp and damage both open with RVparameterDBHeadCommand.
  template <class Head>
  Stream& Open(SHEET id) {
    Head h;
    h._id = id;
    return Add(h);
  }
  // Adds a whole state time sheet, head to foot, with one row. Only the freeze time is set; the
  // other durations keep the record's defaults.
  Stream& StateTime(float freeze) {
    RVstateTimeDBDataCommand t;
    t._freeze = freeze;
    Open<RVstateTimeDBHeadCommand>(SHEET::stateTime).Add(t);
    return Bare(COMMAND::stateTimeDBFoot);
  }
  // Refers to the writer's own buffer, so the result must not outlive the Stream or be kept across
  // further writes.
  const std::vector<std::uint8_t>& bytes() const { return w.bytes(); }
};

RVcardDBDataCommand Card(DATA id, int no = 1) {
  RVcardDBDataCommand c;
  c._id = id;
  c._no = no;
  return c;
}
RVparameterDBDataCommand Param(DATA id, int lv1) {
  RVparameterDBDataCommand p;
  p._id = id;
  p._parameterLv1 = lv1;
  return p;
}

TEST(GameData, WalksSheetsIntoTablesAndContainers) {
  Stream s;
  // A comment command ahead of the first sheet is passed over and does not stop the walk.
  s.Add(RVCommentCommand{}).StateTime(3.0f);
  s.Open<RVcardDBHeadCommand>(SHEET::card).Add(Card(DATA::zonbi, 29)).Add(RVEmptyCommand{}).Add(Card(DATA::doll, 6));
  s.Bare(COMMAND::cardDBFoot);
  // This sheet gives no table, yet its rows and foot must still be consumed for the sheets after
  // it to load.
  s.Open<RVenumDBHeadCommand>(SHEET::enumDB).Add(RVenumDBDataCommand{}).Bare(COMMAND::enumDBFoot);
  s.Open<RVparameterDBHeadCommand>(SHEET::hp).Add(Param(DATA::hp_circle, 100)).Bare(COMMAND::parameterDBFoot);
  // hp_circle stands in both parameter sheets, with 100 under hp and 7 under damage, and the
  // lookup below gives 100. DATA{1061} is only in the second sheet and is still found, with 9.
  s.Open<RVparameterDBHeadCommand>(SHEET::damage).Add(Param(DATA::hp_circle, 7)).Add(Param(DATA{1061}, 9));
  s.Bare(COMMAND::parameterDBFoot);
  // The head is filled by hand instead of through Open because it carries more than an id, here
  // the circle hp.
  RVstageDBHeadCommand stage;
  stage._id = SHEET::stage_0001;
  stage._circleHp = 600;
  RVstageDBDataCommand script;
  script._eventType = EVENT_TYPE::Spawn;
  // A character outside ASCII, so that reading the label back also checks that multi-byte text
  // survives.
  script._labelName = "é";
  s.Add(stage).Add(script).Add(script).Bare(COMMAND::stageDBFoot);
  RVworldListDBDataCommand wl;
  wl._worldId = SHEET::world_000;
  s.Open<RVworldListDBHeadCommand>(SHEET::worldList).Add(wl).Bare(COMMAND::worldListDBFoot);
  RVshuffleLotteryDBDataCommand sl;
  sl._percent = 70;
  s.Open<RVshuffleLotteryDBHeadCommand>(SHEET::shuffleLotteryNormal).Add(sl).Bare(COMMAND::shuffleLotteryDBFoot);

  RVGameData data;
  ASSERT_TRUE(data.LoadPlain(s.bytes())) << data.error();
  EXPECT_EQ(data.status(), RVGameData::STATUS::Ok);

  // Cards: by id, in stream order; a comment or empty command inside a sheet does not end it.
  const auto* cards = data.GetSubset<RVcardDBDataSubset>();
  ASSERT_NE(cards, nullptr);
  EXPECT_EQ(cards->dataNum(), 2);
  EXPECT_EQ(cards->head()->id(), SHEET::card);
  ASSERT_NE(data.GetData<RVcardDBDataCommand>(DATA::doll), nullptr);
  EXPECT_EQ(data.GetData<RVcardDBDataCommand>(DATA::doll)->no(), 6);
  EXPECT_EQ(data.GetData<RVcardDBDataCommand>(DATA::munbi), nullptr);

  // Parameter rows over every sheet, first sheet in the stream first.
  EXPECT_EQ(data.GetData<RVparameterDBDataCommand>(DATA::hp_circle)->parameterLv1(), 100);
  EXPECT_EQ(data.GetData<RVparameterDBDataCommand>(DATA{1061})->parameterLv1(), 9);
  // No power-up sheet is in the stream; looking up a row of a table that was not loaded gives
  // null, not an error.
  EXPECT_EQ(data.GetData<RVpowerUpDBDataCommand>(DATA::playerLv), nullptr);

  // Stages, worlds and shuffle lotteries only through their containers.
  const auto* st = data.stageDBContainer().Get(SHEET::stage_0001);
  ASSERT_NE(st, nullptr);
  EXPECT_EQ(st->head()->circleHp(), 600);
  EXPECT_EQ(st->dataNum(), 2);
  EXPECT_EQ(st->data()[0]->labelName(), "é");
  EXPECT_EQ(data.stageDBContainer().Get(SHEET::stage_0002), nullptr);
  EXPECT_EQ(data.GetSubset<RVstageDBDataSubset>(), nullptr);
  EXPECT_EQ(data.GetData<RVstageDBDataCommand>(DATA::none), nullptr);
  EXPECT_EQ(data.GetData<RVshuffleLotteryDBDataCommand>(DATA::none), nullptr);
  ASSERT_NE(data.shuffleLotteryDBContainer().Get(SHEET::shuffleLotteryNormal), nullptr);
  EXPECT_EQ(data.shuffleLotteryDBContainer().Get(SHEET::shuffleLotteryNormal)->data()[0]->percent(), 70);
  EXPECT_EQ(data.GetSubset<RVworldListDBDataSubset>()->data()[0]->worldId(), SHEET::world_000);
  EXPECT_EQ(data.GetSubset<RVenumDBDataSubset>(), nullptr);  // the enum table is passed over

  // The status durations are looked up by name, not by position.
  ASSERT_NE(data.stateTimeData(), nullptr);
  EXPECT_EQ(data.stateTimeData()->Duration(STATE_TYPE::Freeze), 3.0f);
  // The row set only the freeze time, so Blind shows its default 0, and None gives 0 as well.
  EXPECT_EQ(data.stateTimeData()->Duration(STATE_TYPE::Blind), 0.0f);
  EXPECT_EQ(data.stateTimeData()->Duration(STATE_TYPE::None), 0.0f);
}

TEST(GameData, LaterSheetsReplaceAndDuplicatesFindTheFirst) {
  Stream s;
  s.StateTime(1).StateTime(5);
  s.Open<RVcardDBHeadCommand>(SHEET::card).Add(Card(DATA::zonbi, 1)).Bare(COMMAND::cardDBFoot);
  // The second card sheet replaces the first as a whole instead of merging with it, so zonbi is
  // gone. Inside the sheet doll occurs twice, with numbers 2 and 3, and the lookup returns the
  // first.
  s.Open<RVcardDBHeadCommand>(SHEET::card).Add(Card(DATA::doll, 2)).Add(Card(DATA::doll, 3)).Bare(COMMAND::cardDBFoot);
  RVstageDBHeadCommand a;
  a._id = SHEET::stage_0101;
  a._lv = 1;
  // b copies a, id included. Unlike card sheets, both stages stay in the container: the list has 2
  // entries, and Get returns the earlier one with level 1.
  RVstageDBHeadCommand b = a;
  b._lv = 2;
  s.Add(a).Bare(COMMAND::stageDBFoot).Add(b).Bare(COMMAND::stageDBFoot);
  RVGameData data;
  ASSERT_TRUE(data.LoadPlain(s.bytes()));
  EXPECT_EQ(data.GetData<RVcardDBDataCommand>(DATA::zonbi), nullptr);
  EXPECT_EQ(data.GetData<RVcardDBDataCommand>(DATA::doll)->no(), 2);
  EXPECT_EQ(data.stateTimeData()->Duration(STATE_TYPE::Freeze), 5.0f);
  EXPECT_EQ(data.stageDBContainer().list().size(), 2u);
  EXPECT_EQ(data.stageDBContainer().Get(SHEET::stage_0101)->head()->lv(), 1);
}

TEST(GameData, AnUndefinedCommandEndsTheWalk) {
  Stream s;
  s.StateTime(1);
  s.Open<RVcardDBHeadCommand>(SHEET::card).Add(Card(DATA::zonbi)).Bare(COMMAND::cardDBFoot);
  // The walk stops at this code, so the deck sheet behind it is not read. Loading still succeeds
  // because the state time sheet came earlier, and the cards read so far are kept.
  s.Bare(static_cast<COMMAND>(56));
  s.Open<RVdeckDBHeadCommand>(SHEET::deckDB).Add(RVdeckDBDataCommand{}).Bare(COMMAND::deckDBFoot);
  RVGameData data;
  ASSERT_TRUE(data.LoadPlain(s.bytes()));
  EXPECT_NE(data.GetSubset<RVcardDBDataSubset>(), nullptr);
  EXPECT_EQ(data.GetSubset<RVdeckDBDataSubset>(), nullptr);
}

TEST(GameData, ASheetWithoutItsFootTakesTheRestOfTheStream) {
  Stream s;
  // Without a foot the card sheet stays open to the end of the stream. It passes over the state
  // time head, row and foot, and still collects doll behind them, which makes 2 cards. As the
  // state time rows went unread, the load ends with NoStateTime.
  s.Open<RVcardDBHeadCommand>(SHEET::card).Add(Card(DATA::zonbi));
  s.StateTime(2);  // passed over inside the card sheet
  s.Add(Card(DATA::doll));
  RVGameData data;
  EXPECT_FALSE(data.LoadPlain(s.bytes()));
  EXPECT_EQ(data.status(), RVGameData::STATUS::NoStateTime);
  // The tables filled before the failure remain readable although LoadPlain returned false.
  EXPECT_EQ(data.GetSubset<RVcardDBDataSubset>()->dataNum(), 2);
}

// Damaged streams fail cleanly, whatever the cut.
TEST(GameData, EveryCutOfAStreamFailsOrLoadsWithoutReadingOutside) {
  Stream s;
  s.StateTime(1);
  s.Open<RVcardDBHeadCommand>(SHEET::card).Add(Card(DATA::zonbi)).Bare(COMMAND::cardDBFoot);
  const auto& full = s.bytes();
  // Tries every prefix from the empty one up to one byte short of the full stream. A cut may fall
  // between two commands and leave a loadable stream, so both results are allowed, but a failure
  // has to come with an error text.
  for (std::size_t n = 0; n < full.size(); ++n) {
    RVGameData data;
    const bool ok = data.LoadPlain(std::span(full.data(), n));
    if (!ok) {
      EXPECT_FALSE(data.error().empty());
    }
  }
  RVGameData data;
  EXPECT_TRUE(data.LoadPlain(full));
}

TEST(GameData, ScrambledBytesAreUnscrambledFirst) {
  Stream s;
  s.StateTime(4);
  RVGameData data;
  ASSERT_TRUE(data.LoadScrambled(RVUtility::EncodeBytes(s.bytes())));
  EXPECT_EQ(data.stateTimeData()->Duration(STATE_TYPE::Freeze), 4.0f);
  RVGameData plainAsScrambled;
  // Plain bytes given to the scrambled entry point must be refused, not loaded as they stand.
  EXPECT_FALSE(plainAsScrambled.LoadScrambled(s.bytes()));
}

TEST(GameData, AMissingFileIsReportedWithItsPath) {
  engine::testing::Headless game;
  const std::string dir = game.dataDir();
  // Must come before Initialize, which looks for Data/data below this path. The test puts no such
  // file there, so the status is Missing and the error names the full path.
  engine::app::SetResourcePath(dir);
  RVGameData data;
  EXPECT_FALSE(data.Initialize());
  EXPECT_EQ(data.status(), RVGameData::STATUS::Missing);
  EXPECT_NE(data.error().find(dir + "/Data/data"), std::string::npos);
}

TEST(GameDataDeathTest, StartUpEndsWithoutMasterData) {
  // In this style the child process runs the test binary anew up to the death test instead of
  // continuing from a bare fork, which matters once threads may exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The statement runs in the child, so the directory, the file and the game manager's start exist
  // only there; the parent checks the exit code and the text on stderr. The directory has to be
  // created first, since ofstream does not make one, and without the file this would test missing
  // data instead of damaged data.
  EXPECT_EXIT(
      {
        engine::testing::Headless game;
        std::filesystem::create_directories(game.dataDir() + "/Data");
        std::ofstream(game.dataDir() + "/Data/data") << "damaged";
        engine::app::SetResourcePath(game.dataDir());
        RVGameManager::instance().Initialize();
      },
      ::testing::ExitedWithCode(EXIT_FAILURE), "cannot start");
}

TEST(GameData, EnumNamesRoundTrip) {
  EXPECT_EQ(EnumName(DATA::zonbi), "zonbi");
  EXPECT_EQ(static_cast<int>(DATA::zonbi), 749);
  EXPECT_EQ(EnumName(DATA::none), "none");
  EXPECT_EQ(EnumParse<DATA>("deckStart3"), DATA::deckStart3);
  EXPECT_EQ(EnumParse<SHEET>("stage_1010"), SHEET::stage_1010);
  EXPECT_EQ(static_cast<int>(SHEET::stage_1010), 125);
  // The two parse directions fail differently: an unknown name gives nullopt, while a number
  // without a name gives an empty string.
  EXPECT_EQ(EnumParse<SHEET>("stage_1011"), std::nullopt);
  EXPECT_EQ(EnumName(static_cast<DATA>(1499)), "");
  // Parsing each table name must return that entry's own value, so two entries with different
  // values cannot share a name.
  for (const auto& e : RVEnumTable<DATA>::entries()) EXPECT_EQ(EnumParse<DATA>(e.name), e.value) << e.name;
}

}  // namespace
