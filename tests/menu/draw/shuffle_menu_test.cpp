// The draw screen over the live hub, on the real save files: the buy buttons' prices, a paid draw
// dealt, shuffled, picked, saved before it shows and received once at its end (also when the
// end's save is retried), the one more taken once, and a draw resumed from what was saved at each
// of its steps, as after the game was killed there.
#include "menu/draw/shuffle_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "common/utility.h"
#include "data/main_info.h"
#include "data/network_manager.h"
#include "data/card_table.h"
#include "data/game_data.h"
#include "framework/notice_window.h"
#include "menu/header.h"
#include "menu/ad_window.h"
#include "menu/guide/nyarlathotep.h"
#include "menu/hub_fixture.h"
#include "menu/notice_window.h"
#include "menu/payment_window.h"

namespace {

using SLOT = RVMainMenuRoster::SLOT;
using EVENT = RVMainMenuEvent;
using STYLE = RVShuffleMenuBase::STYLE;
using PAYMENT = RVMainMenuPayment;
using MODE = RVShuffleMenu::MODE;
using BUTTON = RVCardGetButton::STYLE;

std::string Text(MSG id) { return RVMessageManager::instance().GetMessage(id); }

// The player record as the save file holds it (none when it cannot be read).
std::optional<nrbf::Value> SavedValue() {
  std::vector<nrbf::Value> records;
  if (!RVUtility::DecryptDeserialize(RVNetworkManager::GetSaveDataPath(), records) || records.empty()) return std::nullopt;
  return records[0];
}
RVMainInfo Saved() {
  RVMainInfo saved;
  if (auto v = SavedValue()) saved.Load(*v);
  return saved;
}

// The pending draw of a record, item by item.
struct Pending {
  DATA kind = DATA::none, grade = DATA::none;
  bool oneMore = false;
  std::vector<std::pair<bool, DATA>> slots;
  bool operator==(const Pending&) const = default;
};
Pending PendingOf(const RVMainInfo& info) {
  Pending p;
  if (!info.IsExistCardGetData()) return p;
  p.kind = info.GetCardGetType();
  p.grade = info.GetCardGetGrade();
  p.oneMore = info.IsOnemoreCarGet();
  for (int s = 0; s < 9; ++s) p.slots.push_back({info.IsGetCardGetFromIndex(s), info.GetCardIdCardGetFromIndex(s)});
  return p;
}
std::vector<int> Marked(const Pending& p) {
  std::vector<int> out;
  for (std::size_t s = 0; s < p.slots.size(); ++s)
    if (p.slots[s].first) out.push_back(static_cast<int>(s));
  return out;
}

// Copies owned of each card (0 when not owned).
int Copies(const RVMainInfo& info, DATA id) { return info.GetCardNum(id) + 1; }
std::map<DATA, int> CopiesOf(const RVMainInfo& info, const Pending& p) {
  std::map<DATA, int> out;
  for (const auto& [got, id] : p.slots) out[id] = Copies(info, id);
  return out;
}
// What ending the draw adds: one copy for each marked slot.
std::map<DATA, int> AfterEnd(std::map<DATA, int> before, const Pending& p) {
  for (const auto& [got, id] : p.slots)
    if (got) ++before[id];
  return before;
}

class Draw : public ::testing::Test {
 protected:
  void Start(const rvtest::HubFixture::Setup& setup = nullptr) {
    hub = std::make_unique<rvtest::HubFixture>();
    hub->Start(
        [setup](RVMainInfo& info) {
          rvtest::AllTutorialsClear(info);
          info.SetDiamond(500);  // enough for every special draw
          if (setup) setup(info);
        },
        /*recording=*/false);
    draw = hub->scene->Window<RVShuffleMenu>(SLOT::ShuffleMenu);
    ASSERT_NE(draw, nullptr);
  }
  // From the top menu to the draw screen of a style.
  void OpenScreen(STYLE style) {
    hub->topMenu().Close(EVENT::OpenShuffle, {style});
    hub->Settle();
    ASSERT_EQ(hub->scene->mode(), RVMainMenuMode::Shuffle);
  }
  template <class P>
  bool RunUntil(P done, int maxFrames = 1500) {
    for (int i = 0; i < maxFrames && !done(); ++i) hub->game.Step();
    return done();
  }
  // A buy button pressed, the payment's OK, the deal to its end.
  void Buy(bool special) {
    RVCardGetButton* b = special ? draw->specialButton() : draw->normalButton();
    hub->Tap(*b->button());
    hub->Settle();
    RVMainMenuPaymentWindow* pay = hub->scene->paymentWindow();
    ASSERT_TRUE(pay->object().activeSelf());
    hub->Tap(*pay->okButton());
    ASSERT_TRUE(RunUntil([&] { return draw->mode() == MODE::Info && hub->lock() == 0; }));
  }
  // The start button's shuffle, up to the pick.
  void ShuffleToPick() {
    hub->Tap(*draw->startButton());
    ASSERT_TRUE(RunUntil([&] { return draw->mode() == MODE::Select; }));
  }
  void TapCard(int index) {
    const engine::Vec3 p = RVUtility::GetWorldPosition(draw->card(index)->object());
    hub->game.Tap({p.x, p.y});
  }
  bool RunUntilDecided() {
    return RunUntil([&] { return draw->isCompleted() && draw->mode() == MODE::Info && hub->lock() == 0; });
  }
  // The start button of a decided draw: the one-more offer, answered with Get.
  void TakeWithoutOneMore() {
    hub->Tap(*draw->startButton());
    hub->Settle();
    ASSERT_TRUE(hub->scene->adWindow()->object().activeSelf());
    hub->scene->adWindow()->OnClickGetButton();
  }
  bool RunUntilEnded() {
    return RunUntil([&] { return !draw->shuffleField()->activeSelf() && hub->lock() == 0; });
  }
  // What the board shows, slot by slot: [bright, card id].
  Pending Board() {
    Pending p;
    p.kind = draw->style() == STYLE::Shuffle ? DATA::shuffle : DATA::random;
    p.grade = draw->isSpecial() ? DATA::special : DATA::normal;
    p.oneMore = draw->isOneMore();
    for (int s = 0; s < 9; ++s) {
      RVShuffleCard* c = draw->cardAt(s);
      p.slots.push_back({c && c->isSelectable(), c ? c->cardId() : DATA::none});
    }
    return p;
  }
  void Block(bool on) {
    const std::string blocker = RVNetworkManager::GetBackupDataPath() + ".tmp/in-the-way";
    if (on) std::filesystem::create_directories(blocker);
    else std::filesystem::remove_all(RVNetworkManager::GetBackupDataPath() + ".tmp");
  }

  std::unique_ptr<rvtest::HubFixture> hub;
  RVShuffleMenu* draw = nullptr;
};

struct Price {
  const char* name;
  BUTTON style;
  MSG title, currency;
  int price;
  bool diamonds;
};
class BuyButtons : public Draw, public ::testing::WithParamInterface<Price> {};

TEST_P(BuyButtons, NameTheirDrawAndPriceAndOpenOnlyWhenThePlayerCanPay) {
  const Price& c = GetParam();
  for (int have : {c.price - 1, c.price}) {
    Start([&](RVMainInfo& info) {
      info.SetCrumb(c.diamonds ? 5000 : have);
      info.SetDiamond(c.diamonds ? have : 5000);
    });
    const bool shuffle = c.style == BUTTON::ShuffleNormal || c.style == BUTTON::ShuffleSpecial;
    OpenScreen(shuffle ? STYLE::Shuffle : STYLE::Random);
    RVCardGetButton* b = c.diamonds ? draw->specialButton() : draw->normalButton();
    EXPECT_EQ(b->style(), c.style);
    EXPECT_EQ(b->_textLabel->titleLabel()->text(), Text(c.title));
    EXPECT_EQ(b->_diamondLabel->titleLabel()->text(), Text(c.currency));
    EXPECT_EQ(b->_diamondLabel->valueLabel()->text(), std::to_string(c.price));
    EXPECT_EQ(b->button()->isEnabled(), have >= c.price) << have;
    EXPECT_EQ(b->object().name(), c.diamonds ? "SpecialButton" : "NormalButton");
    hub.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, BuyButtons,
    ::testing::Values(Price{"ShuffleNormal", BUTTON::ShuffleNormal, MSG::MainMenu_CardGetShuffleNormal, MSG::System_Crumb, 100, false},
                      Price{"ShuffleSpecial", BUTTON::ShuffleSpecial, MSG::MainMenu_CardGetShuffleSpecial, MSG::System_Diamond, 10, true},
                      Price{"RandomNormal", BUTTON::RandomNormal, MSG::MainMenu_CardGetRandomNormal, MSG::System_Crumb, 900, false},
                      Price{"RandomSpecial", BUTTON::RandomSpecial, MSG::MainMenu_CardGetRandomSpecial, MSG::System_Diamond, 90, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole of a shuffle draw: the pick is saved by slot before it is revealed, and only it is
// received.
TEST_F(Draw, AShuffleDrawSavesItsPickBeforeTheRevealAndReceivesOnlyThePick) {
  Start();
  OpenScreen(STYLE::Shuffle);
  ASSERT_NO_FATAL_FAILURE(Buy(/*special=*/false));
  EXPECT_EQ(hub->record().crumb(), 900);
  const Pending paid = PendingOf(Saved());
  EXPECT_EQ(paid, PendingOf(hub->record())) << "the payment saved the draw before the deal";
  ASSERT_EQ(Marked(paid).size(), 1u);
  for (int s = 0; s < 9; ++s) {
    EXPECT_TRUE(draw->card(s)->isFront()) << s;
    EXPECT_EQ(draw->cardAt(s)->cardId(), paid.slots[static_cast<std::size_t>(s)].second) << "dealt in slot order";
  }
  EXPECT_EQ(RVButtonCaption(*draw->startButton())->text(), Text(MSG::MainMenu_CardGetShuffleStart));

  ASSERT_NO_FATAL_FAILURE(ShuffleToPick());
  std::multiset<DATA> dealt, now;
  for (int s = 0; s < 9; ++s) {
    dealt.insert(paid.slots[static_cast<std::size_t>(s)].second);
    now.insert(draw->cardAt(s)->cardId());
    EXPECT_FALSE(draw->card(s)->isFront());
  }
  EXPECT_EQ(dealt, now) << "the same nine cards, moved";
  EXPECT_EQ(draw->restTime()->valueLabel()->text(), "10");
  TapCard(2);
  TapCard(5);
  hub->game.Step();
  EXPECT_EQ(draw->selectIndex(), 2) << "the first tap picks";
  const int slot = draw->card(2)->position();
  // The pick's save runs before the reveal: the picked card is still face down when it is on disk.
  ASSERT_TRUE(RunUntil([&] { return Marked(PendingOf(Saved())) == std::vector<int>{slot}; }));
  EXPECT_FALSE(draw->card(2)->isFront());
  const Pending picked = PendingOf(Saved());
  ASSERT_TRUE(RunUntilDecided());
  // The record lists the cards by their slots after the shuffle; only the pick stays bright.
  EXPECT_EQ(Board(), picked);
  EXPECT_EQ(RVButtonCaption(*draw->startButton())->text(), Text(MSG::MainMenu_CardGetNext));

  const auto before = CopiesOf(hub->record(), picked);
  ASSERT_NO_FATAL_FAILURE(TakeWithoutOneMore());
  ASSERT_TRUE(RunUntilEnded());
  EXPECT_EQ(CopiesOf(Saved(), picked), AfterEnd(before, picked));
  EXPECT_FALSE(Saved().IsExistCardGetData());
  EXPECT_TRUE(draw->object().activeSelf()) << "the screen stays for the next draw";
  EXPECT_TRUE(draw->menuField()->activeSelf());
}

// While the guide speaks over a shuffle its balloon stands beside the board, where the info field
// was (slid away for the shuffle); after the draw the info field is back and the guide's next line
// opens at the balloon's own place.
TEST_F(Draw, DuringAShuffleTheGuideSpeaksBesideTheBoardAndAfterItAtItsOwnPlace) {
  Start();
  OpenScreen(STYLE::Shuffle);
  auto* guide = dynamic_cast<RVNyarlathotep*>(RVGuide::Find());
  ASSERT_NE(guide, nullptr);
  ASSERT_FALSE(guide->isFlip());
  ASSERT_NO_FATAL_FAILURE(Buy(/*special=*/false));
  ASSERT_NO_FATAL_FAILURE(ShuffleToPick());
  ASSERT_TRUE(RunUntil([&] { return guide->mode() == RVNyarlathotep::MODE::Run && !guide->isMoving(); }));
  EXPECT_EQ(guide->currentId(), MSG::MainMenu_ShuffleGuideSelect);
  EXPECT_EQ(guide->baloon()->transform().localPosition, RVShuffleLayout::kShuffleBaloonPosition);
  EXPECT_EQ(draw->infoField()->transform().localPosition, RVShuffleLayout::kInfoHidden);
  TapCard(0);
  ASSERT_TRUE(RunUntilDecided());
  EXPECT_EQ(draw->infoField()->transform().localPosition, RVShuffleLayout::kInfoShown);
  guide->OpenMessage(MSG::Nyarlathotep_CardGetShuffle);
  ASSERT_TRUE(RunUntil([&] { return guide->currentId() == MSG::Nyarlathotep_CardGetShuffle && !guide->isMoving(); }));
  EXPECT_EQ(guide->baloon()->transform().localPosition, guide->baloonBasePos());
}

// Nobody taps: the countdown runs out and a card is picked for the player.
TEST_F(Draw, WithoutATapTheCountdownEndsAtZeroAndPicksACard) {
  Start();
  OpenScreen(STYLE::Shuffle);
  ASSERT_NO_FATAL_FAILURE(Buy(/*special=*/true));
  ASSERT_NO_FATAL_FAILURE(ShuffleToPick());
  std::vector<std::string> shown;
  RunUntil([&] {
    const std::string t = draw->restTime()->valueLabel()->text();
    if (shown.empty() || shown.back() != t) shown.push_back(t);
    return draw->mode() != MODE::Select;
  }, 700);
  EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
  EXPECT_NE(draw->selectIndex(), -1);
  ASSERT_TRUE(RunUntilDecided());
  EXPECT_EQ(Marked(PendingOf(Saved())), std::vector<int>{draw->card(draw->selectIndex())->position()});
  EXPECT_EQ(PendingOf(Saved()).grade, DATA::special);
}

// The end's save fails and the player retries: the cards are added once, from the record.
TEST_F(Draw, ARetriedEndOfADrawAddsItsCardsOnce) {
  Start();
  OpenScreen(STYLE::Random);
  ASSERT_NO_FATAL_FAILURE(Buy(/*special=*/false));
  const Pending paid = PendingOf(Saved());
  EXPECT_EQ(Marked(paid).size(), 9u) << "a random draw receives all nine";
  EXPECT_EQ(Board(), paid) << "dealt face up, all bright";
  const auto before = CopiesOf(hub->record(), paid);
  Block(true);
  ASSERT_NO_FATAL_FAILURE(TakeWithoutOneMore());
  RVMainMenuNoticeWindow* notice = hub->scene->noticeWindow();
  ASSERT_TRUE(RunUntil([&] { return notice->object().activeSelf(); }, 120));
  EXPECT_EQ(notice->textLabel()->text(), Text(MSG::Network_Error));
  Block(false);
  notice->OnClickOkButton();
  ASSERT_TRUE(RunUntilEnded());
  EXPECT_EQ(CopiesOf(hub->record(), paid), AfterEnd(before, paid));
  EXPECT_EQ(CopiesOf(Saved(), paid), AfterEnd(before, paid));
  EXPECT_FALSE(Saved().IsExistCardGetData());
}

// The random one more replaces all nine; after it the start button ends the draw with no offer.
TEST_F(Draw, TheRandomOneMoreReplacesTheNineAndIsOfferedOnce) {
  Start();
  OpenScreen(STYLE::Random);
  ASSERT_NO_FATAL_FAILURE(Buy(/*special=*/true));
  const Pending first = PendingOf(Saved());
  hub->Tap(*draw->startButton());
  hub->Settle();
  ASSERT_TRUE(hub->scene->adWindow()->object().activeSelf()) << "the one-more offer";
  hub->scene->adWindow()->OnClickLookButton();
  hub->Settle();
  // The rewarded video played to its end and its notice was closed.
  hub->scene->EventCallback(EVENT::MoreShuffle, {});
  ASSERT_TRUE(RunUntil([&] { return PendingOf(Saved()).oneMore; }, 60)) << "the new nine are saved before they show";
  const Pending second = PendingOf(Saved());
  EXPECT_EQ(second.kind, DATA::random);
  EXPECT_EQ(second.grade, DATA::special);
  EXPECT_EQ(Marked(second).size(), 9u);
  ASSERT_TRUE(RunUntilDecided());
  EXPECT_EQ(Board(), second);
  const auto before = CopiesOf(hub->record(), second);
  const auto firstBefore = CopiesOf(hub->record(), first);
  hub->Tap(*draw->startButton());
  hub->Settle();
  EXPECT_FALSE(hub->scene->adWindow()->object().activeSelf()) << "no second offer";
  ASSERT_TRUE(RunUntilEnded());
  EXPECT_EQ(CopiesOf(Saved(), second), AfterEnd(before, second));
  // A card of the first nine that is not among the second has no new copy.
  for (const auto& [id, n] : firstBefore)
    if (!before.contains(id)) EXPECT_EQ(Copies(Saved(), id), n) << static_cast<int>(id);
}

// ---- the resume ---------------------------------------------------------------------------------

// The draw steps whose save a kill may follow, and how the resumed draw must look.
enum class KILL { AfterPayment, AfterPick, DuringOneMore, RandomAfterPayment, RandomAfterOneMore };
const char* Name(KILL k) {
  switch (k) {
    case KILL::AfterPayment: return "AfterPayment";
    case KILL::AfterPick: return "AfterPick";
    case KILL::DuringOneMore: return "DuringOneMore";
    case KILL::RandomAfterPayment: return "RandomAfterPayment";
    case KILL::RandomAfterOneMore: return "RandomAfterOneMore";
  }
  return "";
}

class Resume : public Draw, public ::testing::WithParamInterface<KILL> {
 protected:
  // Plays a draw up to the step, then answers what the save file holds at that moment.
  nrbf::Value PlayUntilKilled(KILL kill) {
    Start();
    const bool random = kill == KILL::RandomAfterPayment || kill == KILL::RandomAfterOneMore;
    OpenScreen(random ? STYLE::Random : STYLE::Shuffle);
    Buy(/*special=*/false);
    if (kill == KILL::AfterPick || kill == KILL::DuringOneMore) {
      ShuffleToPick();
      TapCard(0);
      EXPECT_TRUE(RunUntilDecided());
    }
    if (kill == KILL::DuringOneMore || kill == KILL::RandomAfterOneMore) {
      hub->scene->EventCallback(EVENT::MoreShuffle, {});
      EXPECT_TRUE(RunUntil([&] { return PendingOf(Saved()).oneMore; }, 60));
      // Killed during the second shuffle (or the new deal).
      hub->game.Step(30);
    }
    std::optional<nrbf::Value> v = SavedValue();
    EXPECT_TRUE(v.has_value());
    hub.reset();
    return v ? *v : nrbf::Value{};
  }
};

TEST_P(Resume, RebuildsTheSavedDrawAndReceivesItsMarkedCardsOnce) {
  const nrbf::Value saved = PlayUntilKilled(GetParam());
  // The game starts again on what was saved; the top menu offers the draw.
  Start([&](RVMainInfo& info) { info.Load(saved); });
  const Pending pending = PendingOf(hub->record());
  ASSERT_NE(pending.kind, DATA::none);
  RVMainMenuNoticeWindow* notice = hub->scene->noticeWindow();
  ASSERT_TRUE(notice->object().activeSelf());
  EXPECT_EQ(notice->okEvent(), EVENT::ResumeCardGet);
  notice->OnClickOkButton();
  ASSERT_TRUE(RunUntil([&] { return draw->mode() == MODE::Info && hub->lock() == 0; }, 120));
  EXPECT_EQ(hub->scene->mode(), RVMainMenuMode::Shuffle);
  EXPECT_EQ(Board(), pending) << "the same cards in the same slots, only the marked ones bright";
  const std::vector<int> marked = Marked(pending);
  if (pending.kind == DATA::shuffle) {
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(draw->selectIndex(), marked[0]);
    for (int s = 0; s < 9; ++s) EXPECT_EQ(draw->card(s)->isSelectShown(), s == marked[0]) << s;
    RVGameData& data = *RVGameManager::instance().gameData();
    EXPECT_EQ(draw->nameParam()->titleLabel()->text(),
              Text(data.GetData<RVcardDBDataCommand>(pending.slots[static_cast<std::size_t>(marked[0])].second)->name()));
  } else {
    EXPECT_EQ(marked.size(), 9u);
  }
  EXPECT_TRUE(draw->isCompleted());
  EXPECT_EQ(draw->isOneMore(), pending.oneMore);

  const auto before = CopiesOf(hub->record(), pending);
  if (pending.oneMore) {
    hub->Tap(*draw->startButton());
    hub->Settle();
    EXPECT_FALSE(hub->scene->adWindow()->object().activeSelf()) << "the one more was taken before the kill";
  } else {
    TakeWithoutOneMore();
  }
  ASSERT_TRUE(RunUntilEnded());
  EXPECT_EQ(CopiesOf(Saved(), pending), AfterEnd(before, pending));
  EXPECT_FALSE(Saved().IsExistCardGetData());
}

INSTANTIATE_TEST_SUITE_P(Steps, Resume,
                         ::testing::Values(KILL::AfterPayment, KILL::AfterPick, KILL::DuringOneMore,
                                           KILL::RandomAfterPayment, KILL::RandomAfterOneMore),
                         [](const auto& info) { return std::string(Name(info.param)); });

}  // namespace
