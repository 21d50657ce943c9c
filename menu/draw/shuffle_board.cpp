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
  auto pending = std::make_shared<Pending>();
  for (int k = 0; k < kCardNum; ++k)
    if (RVShuffleCard* c = card(k)) {
      ++pending->left;
      c->ToFront([pending] { --pending->left; });
    }
  wait = engine::WaitUntil{[pending] { return pending->left <= 0; }};
  co_await wait;
  RVGameManager::instance().releaseDisableTouch();
  _mode = MODE::Info;
}

engine::Routine RVShuffleMenu::CShuffle() {
  RVGameManager& gm = RVGameManager::instance();
  RVMessageManager& messages = RVMessageManager::instance();
  engine::Object* board = _shuffleField.get();
  // What the loops keep across their waits lives here, and awaiters are named (see
  // engine/core/routine.h).
  engine::WaitUntil wait;
  auto pending = std::make_shared<Pending>();
  int slot = 0;
  double t0 = 0;

  // 1. Everything but the cards goes black.
  gm.retainDisableTouch();
  if (RVFilter* f = filter(); f && board) f->FadeIn(*board, L::kShuffleFilterDepth, 0.2f, kBlack, nullptr);
  co_await engine::WaitSeconds{0.2f};
  // 2. The board to the middle.
  wait = RVWaitTweens(RVTweensOf(RVSlide(board, L::kBoardCentre, kBoardSeconds)));
  co_await wait;
  // 3. The guide watches.
  if (RVGuide* g = guide()) g->Open();
  co_await engine::WaitSeconds{0.2f};
  if (RVGuide* g = guide()) g->OpenMessage(MSG::MainMenu_ShuffleGuideStart);
  co_await engine::WaitSeconds{0.5f};
  // 4. Face down, slot by slot, one every 0.1 s.
  pending->left = 0;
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
  // 5. The plan, all at once; a draw resumed after a restart holds no lottery row.
  {
    const RVshuffleLotteryDBDataCommand* row = gm.currentShuffleLottery();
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
  // 6. The moves, with the guide's balloon closed: it stands over the board's middle, and the
  // player must be able to follow every card.
  if (RVGuide* g = guide()) g->CloseMessage();
  pending->left = 0;
  for (int i = 0; i < kCardNum; ++i)
    if (RVShuffleCard* c = card(i)) {
      ++pending->left;
      c->Move([pending] { --pending->left; });
    }
  wait = engine::WaitUntil{[pending] { return pending->left <= 0; }};
  co_await wait;
  // 7. The pick: ten seconds, the first tap counts.
  if (RVGuide* g = guide()) g->OpenMessage(MSG::MainMenu_ShuffleGuideSelect);
  ShowRestTime(true);
  gm.releaseDisableTouch();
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
  // 8. No tap: the void picks one.
  _mode = MODE::None;
  if (RVLabelTrio* rest = _restTime.get(); rest && rest->valueLabel()) messages.SetMessage(*rest->valueLabel(), "0");
  if (_selectIndex == -1) _selectIndex = engine::random::Range(0, kCardNum);
  const int pick = _selectIndex;
  if (RVShuffleCard* c = card(pick)) c->SetSelecting();
  // 9. The pick is saved before it shows.
  RecordDraw(card(pick) ? card(pick)->position() : -1);
  co_await CCommit();
  if (!_isNetworkOk) co_return;
  // 10. The reveal: the pick first, the others dimmed after it.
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
  pending->left = 0;
  for (int i = 0; i < kCardNum; ++i)
    if (RVShuffleCard* c = card(i); c && i != pick) {
      ++pending->left;
      c->ToFront([pending] { --pending->left; });
    }
  wait = engine::WaitUntil{[pending] { return pending->left <= 0; }};
  co_await wait;
  // 11. Back to the board's place. The guide is the hub's own and stays standing: only its
  // balloon closes.
  ShowRestTime(false);
  if (RVGuide* g = guide()) g->CloseMessage();
  SetStartText(MSG::MainMenu_CardGetNext);
  wait = RVWaitTweens(RVTweensOf(RVSlide(board, L::kBoardShown, kBoardSeconds)));
  co_await wait;
  if (RVFilter* f = filter(); f && board) f->FadeOut(*board, 0.2f, nullptr);
  co_await engine::WaitSeconds{0.2f};
  _isCompleted = true;
  gm.releaseDisableTouch();  // the commit's success hold
  _mode = MODE::Info;
}
