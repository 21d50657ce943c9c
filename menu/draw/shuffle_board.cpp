// The draw screen's board: the deal of a draw's nine cards and the shuffle draw's shell game.
#include <algorithm>
#include <cmath>
#include <memory>

#include "data/master_tables.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "framework/filter.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "menu/draw/shuffle_menu.h"
#include "menu/draw/shuffle_plan.h"
#include "menu/draw/shuffle_wait.h"
#include "menu/guide/guide_api.h"
#include "menu/hub_common.h"

namespace {

using L = RVShuffleLayout;
constexpr float kDealSeconds = 0.4f;
constexpr float kDealGap = 0.1f;
constexpr float kBoardSeconds = 1.0f;
constexpr engine::Color kBlack{0, 0, 0, 1};

// Counts down as the cards it was started for report back.
struct Pending {
  int left = 0;
};

}  // namespace

engine::Routine RVShuffleMenu::CCardIn() {
  // The caller holds one hold of the touch lock; the deal gives it back. What the waits cross is
  // kept here, and awaiters are named (see engine/core/routine.h).
  engine::WaitUntil wait;
  int i = 0;
  std::vector<engine::ui::Tween*> tweens(kCardNum, nullptr);
  for (; i < kCardNum; ++i) {
    if (RVShuffleCard* c = card(i))
      tweens[static_cast<std::size_t>(i)] = &engine::ui::TweenPosition::Begin(c->object(), kDealSeconds, RVShuffleCardLayout::SlotPosition(i));
    co_await engine::WaitSeconds{kDealGap};
    RVPlaySe(SOUND::SE_Common_04_ShuffleAndSabWindow);
  }
  wait = RVWaitTweens(tweens);
  co_await wait;
  co_await engine::WaitSeconds{0.2f};
  co_await CEveryCard([](int, int) { return true; }, -1, [](RVShuffleCard& c, RVCallback<> done) { c.ToFront(std::move(done)); });
  RVGameManager::instance().releaseDisableTouch();
  _mode = MODE::Info;
}

// The shell game of a shuffle draw, in its steps; the touch lock is held from the start to the
// pick and again from the pick's save to the end.
engine::Routine RVShuffleMenu::CShuffle() {
  co_await CShuffleIn();
  PlanShuffle();
  co_await CShuffleMoves();
  co_await CPick();
  // The pick is saved before it shows.
  const int pick = _selectIndex;
  RecordDraw(card(pick) ? card(pick)->position() : -1);
  co_await CCommit();
  if (!_isNetworkOk) co_return;
  co_await CReveal(pick);
  co_await CShuffleOut();
}

engine::Routine RVShuffleMenu::CEveryCard(bool (*take)(int index, int pick), int pick, void (*step)(RVShuffleCard&, RVCallback<>)) {
  // What the wait crosses lives here (see engine/core/routine.h).
  auto pending = std::make_shared<Pending>();
  engine::WaitUntil wait;
  for (int i = 0; i < kCardNum; ++i)
    if (RVShuffleCard* c = card(i); c && take(i, pick)) {
      ++pending->left;
      step(*c, [pending] { --pending->left; });
    }
  wait = engine::WaitUntil{[pending] { return pending->left <= 0; }};
  co_await wait;
}

engine::Routine RVShuffleMenu::CShuffleIn() {
  engine::Object* board = _shuffleField.get();
  auto pending = std::make_shared<Pending>();
  engine::WaitUntil wait;
  int slot = 0;
  // Everything but the cards goes black.
  RVGameManager::instance().retainDisableTouch();
  if (RVFilter* f = filter(); f && board) f->FadeIn(*board, L::kShuffleFilterDepth, 0.2f, kBlack, nullptr);
  co_await engine::WaitSeconds{0.2f};
  // The board keeps its place; the info field makes way for the guide's balloon beside it.
  wait = RVWaitTweens(RVTweensOf(RVSlide(_infoField.get(), L::kInfoHidden, kBoardSeconds)));
  co_await wait;
  // The guide watches, its balloon clear of the board.
  if (RVGuide* g = guide()) {
    g->SetBaloonPos(L::kShuffleBaloonPosition, false);
    g->Open();
  }
  co_await engine::WaitSeconds{0.2f};
  if (RVGuide* g = guide()) g->OpenMessage(MSG::MainMenu_ShuffleGuideStart);
  co_await engine::WaitSeconds{0.5f};
  // Face down, slot by slot, one every 0.1 s.
  for (slot = 0; slot < kCardNum; ++slot) {
    if (RVShuffleCard* c = cardAt(slot)) {
      ++pending->left;
      c->ToBack([pending] { --pending->left; });
    }
    if (slot + 1 < kCardNum) co_await engine::WaitSeconds{0.1f};
  }
  wait = engine::WaitUntil{[pending] { return pending->left <= 0; }};
  co_await wait;
  co_await engine::WaitSeconds{0.2f};
}

void RVShuffleMenu::PlanShuffle() {
  // The plan, all at once; a draw resumed after a restart holds no lottery row.
  const RVshuffleLotteryDBDataCommand* row = RVGameManager::instance().currentShuffleLottery();
  RVShufflePlan::Slots current{};
  for (int i = 0; i < kCardNum; ++i) {
    RVShuffleCard* c = card(i);
    current[static_cast<std::size_t>(i)] = c ? c->position() : i;
    if (c) c->ResetTarget();
  }
  const RVShufflePlan plan = RVShufflePlan::Make(current, row ? row->shuffleNum() : RVShufflePlan::kDefaultSteps,
                                                 row ? row->startSpeed() : RVShufflePlan::kDefaultStartSpeed,
                                                 row ? row->lastSpeed() : RVShufflePlan::kDefaultLastSpeed);
  for (const RVShufflePlan::Step& step : plan.steps)
    for (int i = 0; i < kCardNum; ++i)
      if (RVShuffleCard* c = card(i))
        c->PushTarget(step.slots[static_cast<std::size_t>(i)], step.duration, step.depths[static_cast<std::size_t>(i)]);
}

engine::Routine RVShuffleMenu::CShuffleMoves() {
  // The guide's balloon closes: the player follows the cards.
  if (RVGuide* g = guide()) g->CloseMessage();
  co_await CEveryCard([](int, int) { return true; }, -1, [](RVShuffleCard& c, RVCallback<> done) { c.Move(std::move(done)); });
}

engine::Routine RVShuffleMenu::CPick() {
  RVMessageManager& messages = RVMessageManager::instance();
  double t0 = 0;
  // Ten seconds, the first tap counts.
  if (RVGuide* g = guide()) g->OpenMessage(MSG::MainMenu_ShuffleGuideSelect);
  ShowRestTime(true);
  RVGameManager::instance().releaseDisableTouch();
  for (int i = 0; i < kCardNum; ++i)
    if (RVShuffleCard* c = card(i)) c->SetSelectable(true);
  _mode = MODE::Select;
  _selectIndex = -1;
  t0 = world().realtimeSinceStartup();
  while (world().realtimeSinceStartup() - t0 < kPickSeconds && _selectIndex == -1) {
    if (RVLabelTrio* rest = _restTime.get(); rest && rest->valueLabel())
      messages.SetMessage(*rest->valueLabel(), static_cast<int>(std::ceil(t0 + kPickSeconds - world().realtimeSinceStartup())));
    co_await engine::WaitFrame{};
  }
  // No tap: the void picks one.
  _mode = MODE::None;
  if (RVLabelTrio* rest = _restTime.get(); rest && rest->valueLabel()) messages.SetMessage(*rest->valueLabel(), "0");
  if (_selectIndex == -1) _selectIndex = engine::random::Range(0, kCardNum);
  if (RVShuffleCard* c = card(_selectIndex)) c->SetSelecting();
}

engine::Routine RVShuffleMenu::CReveal(int pick) {
  engine::WaitUntil wait;
  // The pick first, the others dimmed after it.
  if (RVGuide* g = guide()) g->OpenMessage(MSG::MainMenu_ShuffleGuideOpen);
  wait = engine::WaitUntil{[this] {
    const RVGuide* g = guide();
    return !g || !g->isMoving();
  }};
  co_await wait;
  ShowCardInfo(pick);
  if (RVShuffleCard* c = card(pick)) co_await c->CToFront();
  for (int i = 0; i < kCardNum; ++i)
    if (RVShuffleCard* c = card(i)) c->SetSelectable(i == pick);
  co_await engine::WaitSeconds{0.5f};
  co_await CEveryCard([](int i, int picked) { return i != picked; }, pick,
                      [](RVShuffleCard& c, RVCallback<> done) { c.ToFront(std::move(done)); });
}

engine::Routine RVShuffleMenu::CShuffleOut() {
  engine::Object* board = _shuffleField.get();
  engine::WaitUntil wait;
  // Back to the board's place and the info field back beside it. The guide is the hub's own and
  // stays standing: only its balloon closes, to open at its own place again.
  ShowRestTime(false);
  if (RVGuide* g = guide()) {
    g->CloseMessage();
    g->SetBaloonPos(g->baloonBasePos(), false);
  }
  SetStartText(MSG::MainMenu_CardGetNext);
  wait = RVWaitTweens(RVTweensOf(RVSlide(board, L::kBoardShown, kBoardSeconds),
                                 RVSlide(_infoField.get(), L::kInfoShown, kBoardSeconds)));
  co_await wait;
  if (RVFilter* f = filter(); f && board) f->FadeOut(*board, 0.2f, nullptr);
  co_await engine::WaitSeconds{0.2f};
  _isCompleted = true;
  RVGameManager::instance().releaseDisableTouch();  // the commit's success hold
  _mode = MODE::Info;
}
