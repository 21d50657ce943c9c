// The draw screen's one more after a rewarded video, and the resume of a draw left pending.
#include "data/main_info.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "framework/game_manager.h"
#include "framework/sound_manager.h"
#include "framework/layout.h"
#include "menu/draw/shuffle_menu.h"
#include "menu/draw/shuffle_wait.h"
#include "menu/hub_common.h"

namespace {
using L = RVShuffleLayout;
}  // namespace

// The two kinds differ in what is drawn again: Random runs a new lottery for the whole board,
// while Shuffle keeps the dealt cards, drops the selection marks and moves the cards again.
void RVShuffleMenu::ShuffleMore() {
  _isOneMore = true;
  if (_style == STYLE::Random) {
    StartRoutine(CRandomMore());
    return;
  }
  // The info panel keeps the first pick's card until the new reveal.
  for (int i = 0; i < kCardNum; ++i)
    if (RVShuffleCard* c = card(i)) c->SetSelect(false);
  StartRoutine(CShuffleMore());
}

engine::Routine RVShuffleMenu::CShuffleMore() {
  // A provisional pick, so the one more is on disk before the cards move again.
  RecordDraw(engine::random::Range(0, kCardNum));
  co_await CCommit();
  if (!_isNetworkOk) co_return;
  // The touch hold left by a successful commit is given back here, before the shuffle; on a failed
  // commit the routine has already ended and the cards have not moved.
  RVGameManager::instance().releaseDisableTouch();
  co_await CShuffle();
}

// Draws and records the new cards first, commits, and only then touches the board, so a failed
// commit leaves the old cards on view.
engine::Routine RVShuffleMenu::CRandomMore() {
  RVGameManager& gm = RVGameManager::instance();
  engine::WaitUntil wait;  // named: see CCardIn
  gm.LotteryCardRandomGet(_isSpecial ? DATA::specialRandomGet : DATA::normalRandomGet,
                          static_cast<std::uint64_t>(engine::LocalTicks()));
  if (RVMainInfo* info = RVHubRecord())
    info->SetCardGet(DATA::random, _isSpecial ? DATA::special : DATA::normal, true, -1, gm.shuffleCards());
  co_await CCommit();
  if (!_isNetworkOk) co_return;
  ClearInfo();
  // The board must be fully out of view before the cards are initialised again, or the player
  // would see the faces change. It then returns to kBoardMore.
  wait = RVWaitTweens(RVTweensOf(RVSlide(_shuffleField.get(), L::kBoardHidden, RVWindowStyle::kDuration)));
  co_await wait;
  for (int i = 0; i < kCardNum; ++i)
    if (RVShuffleCard* c = card(i))
      c->Initialize(i, gm.shuffleCards()[static_cast<std::size_t>(i)], RVLayout::Bind(*this, &RVShuffleMenu::Callback));
  wait = RVWaitTweens(RVTweensOf(RVSlide(_shuffleField.get(), L::kBoardMore, RVWindowStyle::kDuration)));
  co_await wait;
  // The deal gives back the commit's success hold.
  co_await CCardIn();
}

// Rebuilds the screen as it stood after the draw, from the hub's record and without a new lottery.
// The touch hold taken here lasts through the slides and is given back in Resumed, so the two must
// stay paired.
void RVShuffleMenu::Resume() {
  RVGameManager& gm = RVGameManager::instance();
  gm.retainDisableTouch();
  ClearInfo();
  const std::pair<engine::Object*, engine::Vec3> fields[] = {
      {_menuField.get(), L::kMenuFieldHidden}, {_shuffleField.get(), L::kBoardHidden}, {_infoField.get(), L::kInfoHidden}};
  // The fields are set to their hidden places before they are activated, so the slides below start
  // from there.
  for (const auto& [field, at] : fields)
    if (field) {
      field->transform().localPosition = at;
      field->SetActive(true);
    }
  ShowRestTime(false);

  const RVMainInfo* info = RVHubRecord();
  // Without a record the style falls to Random, the grade to normal, and each slot below gets
  // DATA::none.
  _style = info && info->GetCardGetType() == DATA::shuffle ? STYLE::Shuffle : STYLE::Random;
  _isSpecial = info && info->GetCardGetGrade() == DATA::special;
  _isOneMore = info && info->IsOnemoreCarGet();
  SetupButtons();
  int marked = -1;
  for (int s = 0; s < kCardNum; ++s) {
    const DATA id = info ? info->GetCardIdCardGetFromIndex(s) : DATA::none;
    const bool got = info && info->IsGetCardGetFromIndex(s);
    gm.shuffleCards()[static_cast<std::size_t>(s)] = id;
    if (RVShuffleCard* c = card(s))
      c->OnResume(s, id, RVLayout::Bind(*this, &RVShuffleMenu::Callback), got);
    // Keeps the first slot marked as got: with slots 3 and 5 marked, the result is 3. With none it
    // stays -1.
    if (got && marked == -1) marked = s;
  }
  // Only a shuffle draw has a single chosen card to select and describe; for Random the marked
  // slot is not used.
  if (_style == STYLE::Shuffle && marked >= 0) {
    _selectIndex = marked;
    ShowCardInfo(marked);
    for (int s = 0; s < kCardNum; ++s)
      if (RVShuffleCard* c = card(s)) c->SetSelect(s == marked);
  }
  SetStartText(MSG::MainMenu_CardGetNext);
  _isCompleted = true;
  DimScreen(true);
  Send(RVMainMenuEvent::CloseGuideMessage);
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->StopBgm(0.2f);
  RVSlide(_menuField.get(), L::kMenuFieldShown, RVWindowStyle::kDuration);
  RVSlide(_shuffleField.get(), L::kBoardShown, RVWindowStyle::kDuration);
  RVSlide(_infoField.get(), L::kInfoShown, RVWindowStyle::kDuration);
  // Once the tutorial is clear each button works out its own state; before that the states are
  // fixed here.
  if (RVHubTutorialClear(TUTORIAL_ID::DeckEdit)) {
    for (RVCardGetButton* b : {_normalButton.get(), _specialButton.get()})
      if (b) b->UpdateEnabled();
  } else {
    // Until the deck edit tutorial the guided draws are special ones.
    if (RVCardGetButton* b = _normalButton.get()) b->SetEnabled(false);
    if (RVCardGetButton* b = _specialButton.get()) b->SetEnabled(true);
  }
  // The mode stays None while the fields slide and becomes Info in Resumed. OnOpen gets a duration
  // of 0 because the three fields do the moving.
  _mode = MODE::None;
  OnOpen(0);
  StartRoutine(CResumed());
}

// Takes the tweens from the fields themselves, so it has to start after Resume's RVSlide calls. A
// missing field yields null in place of a tween.
engine::Routine RVShuffleMenu::CResumed() {
  auto slideOf = [](engine::Object* o) -> engine::ui::Tween* {
    return o ? o->GetComponent<engine::ui::TweenPosition>() : nullptr;
  };
  engine::WaitUntil wait =
      RVWaitTweens(RVTweensOf(slideOf(_menuField.get()), slideOf(_shuffleField.get()), slideOf(_infoField.get())));
  co_await wait;
  Resumed();
}

// The last step of a resume: touch, music, title and mode come back together once the slides are
// done. The back button waits for the deck edit tutorial, so until then the player stays with the
// guided draw.
void RVShuffleMenu::Resumed() {
  RVGameManager::instance().releaseDisableTouch();
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->PlayBgm(SOUND::BGM_Shuffle, 0.2f);
  Send(RVMainMenuEvent::SetTitle, {MSG::MainMenu_MenuCardGet});
  if (RVHubTutorialClear(TUTORIAL_ID::DeckEdit)) Send(RVMainMenuEvent::ShowBackButton);
  _mode = MODE::Info;
}
