/*
 * Picks the battle's best cards and presents them in a window whose places pop in one by one.
 * Create instantiates the registered layout and looks up its parts by name; Open runs Setup, which
 * has ChoosePlaces rank the recorded totals against the stage's thresholds, fills the places and
 * starts loading their pictures. Once the window is open, OnOpened sets Wait and OnFrame takes
 * over, going through In to Complete, where Next becomes usable. The pictures arrive by callback,
 * and isFilled looks at them to decide how far the animation goes.
 */
#include "battle/result/mvp_window.h"

#include "battle/battle_art.h"
#include "battle/battle_look.h"
#include "battle/battle_stage.h"
#include "battle/field/actor_manager.h"
#include "data/card_table.h"
#include "data/game_data.h"
#include "data/stage_table.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "framework/input_manager.h"
#include "framework/message_manager.h"
#include "framework/sound_manager.h"
#include "framework/texture_manager.h"

namespace {

using L = RVMVPWindowLayout;
// Ties the template's name to Build during static initialization, which is what lets Create
// instantiate the layout by name.
engine::TemplateRegistration s_layout(L::kTemplate, L::Build);

constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Swaps two random entries 3n times, so three places take 9 swaps and 18 draws from the shared
// generator. The upper bound n has to be exclusive, as both results are used as indices. An empty
// list draws nothing.
void Shuffle(std::vector<RVMVPWindow::Place>& list) {
  const int n = static_cast<int>(list.size());
  for (int k = 0; k < 3 * n; ++k) {
    const int a = engine::random::Range(0, n);
    const int b = engine::random::Range(0, n);
    std::swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
  }
}

}  // namespace

// Setup indexes this table with a place's type, so each row must stand at the position equal to
// its RECORD_TYPE value. The table is static, so the returned reference stays valid.
const std::array<RVMVPWindow::Category, RVMVPWindow::kCategories>& RVMVPWindow::Categories() {
  static const std::array<Category, kCategories> kTable{{
      {RECORD_TYPE::Damage, MSG::MainGame_MVPDamage, RVBattleArt::kMvpBases[0], Rgb(139, 78, 13)},
      {RECORD_TYPE::Beat, MSG::MainGame_MVPBeat, RVBattleArt::kMvpBases[1], Rgb(133, 21, 17)},
      {RECORD_TYPE::Support, MSG::MainGame_MVPSupport, RVBattleArt::kMvpBases[2], Rgb(86, 126, 23)},
      {RECORD_TYPE::Healing, MSG::MainGame_MVPHealing, RVBattleArt::kMvpBases[3], Rgb(68, 154, 44)},
      {RECORD_TYPE::Blind, MSG::MainGame_MVPBlind, RVBattleArt::kMvpBases[4], Rgb(21, 21, 26)},
      {RECORD_TYPE::Poison, MSG::MainGame_MVPPoison, RVBattleArt::kMvpBases[5], Rgb(107, 26, 124)},
      {RECORD_TYPE::Freeze, MSG::MainGame_MVPFreeze, RVBattleArt::kMvpBases[6], Rgb(40, 125, 143)},
      {RECORD_TYPE::Block, MSG::MainGame_MVPBlock, RVBattleArt::kMvpBases[7], Rgb(60, 104, 116)},
      {RECORD_TYPE::KnockBack, MSG::MainGame_MVPKnockBack, RVBattleArt::kMvpBases[8], Rgb(135, 125, 53)},
      {RECORD_TYPE::Cancel, MSG::MainGame_MVPCancel, RVBattleArt::kMvpBases[9], Rgb(111, 89, 143)},
  }};
  return kTable;
}

// The order must match the RECORD_TYPE values, because ChoosePlaces compares entry t with the best
// total of type t.
std::array<std::int32_t, RVMVPWindow::kCategories> RVMVPWindow::Thresholds(const RVstageDBHeadCommand& s) {
  return {s.mvpDamage(), s.mvpBeat(),  s.mvpSupport(), s.mvpHealing(),   s.mvpBlind(),
          s.mvpPoison(), s.mvpFreeze(), s.mvpBlock(),  s.mvpKnockBack(), s.mvpCancel()};
}

std::vector<RVMVPWindow::Place> RVMVPWindow::ChoosePlaces(const std::map<DATA, std::map<RECORD_TYPE, std::int32_t>>& records,
                                                          const std::array<std::int32_t, kCategories>& thresholds) {
  std::array<Place, kCategories> best;
  // -1 marks a category with no record. A recorded total of 0 is greater than -1, so it still
  // makes its card a candidate.
  for (int t = 0; t < kCategories; ++t) best[static_cast<std::size_t>(t)] = {static_cast<RECORD_TYPE>(t), DATA::none, -1};
  for (const auto& [card, totals] : records)
    for (const auto& [type, value] : totals) {
      const auto t = static_cast<std::size_t>(type);
      // The range check drops types outside the ten categories. The strict comparison keeps the
      // earlier card on a tie, which is the one with the lower DATA key, since the map is walked
      // in key order. Categories are judged separately, so one card can win several of them.
      if (t < best.size() && value > best[t].value) best[t] = {type, card, value};
    }
  std::vector<Place> over, under;
  for (std::size_t t = 0; t < best.size(); ++t) {
    // Reaching the threshold exactly is enough: with a threshold of 10, a best total of 10 goes to
    // the first list and 9 to the second.
    if (best[t].value == -1) continue;
    (best[t].value >= thresholds[t] ? over : under).push_back(best[t]);
  }
  Shuffle(over);
  // The 2 stands for kPlaces - 1 and has to change with it. With one category over its threshold
  // and four under, two of the four are added at random. With three or more over, the second list
  // is neither used nor shuffled, so it costs no draws.
  if (over.size() <= 2) {
    Shuffle(under);
    for (std::size_t i = 0; i < under.size() && over.size() < kPlaces; ++i) over.push_back(under[i]);
  }
  // The cut comes after the shuffle, so with five categories over their thresholds chance decides
  // which three remain.
  if (over.size() > kPlaces) over.resize(kPlaces);
  return over;
}

// ---- the layout ---------------------------------------------------------------------------------

void RVMVPWindowLayout::Build(engine::Object& root) {
  using engine::ui::Label;
  // The child names given below are the keys Create searches by, so the two must agree.
  root.SetName(kObjectName);
  RVBattleLook::kUi.Frame(root, kSize);
  RVBattleLook::kUi.Pair(root, kStageTitle, kStageTitlePosition, -150, kFontSize + 4, {90, 40}, {360, 52},
                         RVBattleLook::kTextDepth);
  RVBattleLook::kUi.Pair(root, kRankTitle, kRankTitlePosition, 20, kFontSize + 2, {110, 36}, {60, 36},
                         RVBattleLook::kTextDepth);
  RVBattleLook::kUi.Band(root, kTitlePosition, kTitleWidth);
  for (int i = 0; i < 3; ++i) {
    const float x = kPlaceX[static_cast<std::size_t>(i)];
    engine::Object& place = RVLayout::Child(root, kImages[i], {x, kImageY, 0});
    RVBattleLook::kUi.Sprite(place, RVBattleArt::kMvpCardPlace, kCardPlaceSize, 1, /*sliced=*/true);
    auto& image = place.AddComponent<RVLabelIcon>();
    // The icon gets no picture here; Setup loads one for the chosen card. Depth 2 puts it over the
    // card place at depth 1.
    image._icon = &place.AddChild("Icon").AddComponent<engine::ui::Sprite>();
    image._icon->depth = 2;
    image._label = &RVBattleLook::kUi.Text(place, "Name", kNamePosition, kNameSize, kFontSize,
                                           RVBattleLook::kTextDepth);
    // The plate is a child of the root, not of the picture's place, so hiding or scaling a place
    // has to be done on both objects. They line up because they share x.
    engine::Object& param = RVLayout::Child(root, kParams[i], {x, kParamY, 0});
    // A stand-by plate: Setup swaps in the base of the category shown.
    RVBattleLook::kUi.Sprite(param, RVBattleArt::kMvpBases[0], kParamSize, 1, /*sliced=*/true);
    auto& pair = param.AddComponent<RVLabelPair>();
    pair._titleLabel = &RVBattleLook::kUi.Text(param, "TitleLabel", {0, 14, 0}, {kParamSize.x - 20, 28}, kFontSize - 2,
                                               RVBattleLook::kTextDepth);
    pair._valueLabel = &RVBattleLook::kUi.Text(param, "ValueLabel", {0, -14, 0}, {kParamSize.x - 20, 30}, kFontSize + 2,
                                               RVBattleLook::kTextDepth);
  }
  RVBattleLook::kUi.Text(root, kSnsText, kSnsTextPosition, {110, 32}, kFontSize, RVBattleLook::kTextDepth,
                         Label::Alignment::Left);
  for (int i = 0; i < 3; ++i)
    RVBattleLook::kUi.Button(root, kShareButtons[i], kSharePositions[static_cast<std::size_t>(i)],
                             RVBattleArt::kShareButtons[i], kShareSize, {.caption = false, .sliced = false});
  RVBattleLook::kUi.Button(root, kNextButton, kNextPosition, RVBattleArt::kButton, RVBattleLook::kButtonSize);
}

RVMVPWindow& RVMVPWindow::Create(engine::Object& parent) {
  // The result is dereferenced without a check, so the template must be registered by this time.
  engine::Object& root = *parent.world().Instantiate(L::kTemplate, &parent);
  auto& w = root.AddComponent<RVMVPWindow>();
  w._stageTitleParam = RVLayout::Find<RVLabelPair>(root, L::kStageTitle);
  w._rankTitleParam = RVLayout::Find<RVLabelPair>(root, L::kRankTitle);
  w._mainTitleLabel = RVLayout::FindLabel(root, RVLayout::kTitle);
  for (int i = 0; i < kPlaces; ++i) {
    w._mvpImages[static_cast<std::size_t>(i)] = RVLayout::Find<RVLabelIcon>(root, L::kImages[i]);
    w._mvpParams[static_cast<std::size_t>(i)] = RVLayout::Find<RVLabelPair>(root, L::kParams[i]);
  }
  w._snsTextLabel = RVLayout::Find<engine::ui::Label>(root, L::kSnsText);
  w._nextButton = RVLayout::OnClick(RVLayout::FindButton(root, L::kNextButton), w, &RVMVPWindow::OnClickNextButton);
  // Same order as kShareButtons, since the loop below pairs names and handlers by index.
  void (RVMVPWindow::*share[3])() = {&RVMVPWindow::OnClickTwitterButton, &RVMVPWindow::OnClickFacebookButton,
                                     &RVMVPWindow::OnClickInstagramButton};
  for (int i = 0; i < 3; ++i) {
    w._shareButtons[static_cast<std::size_t>(i)] =
        RVLayout::OnClick(RVLayout::FindButton(root, L::kShareButtons[i]), w, share[i]);
  }
  return w;
}

// ---- the window ---------------------------------------------------------------------------------

void RVMVPWindow::OnFirstFrame() {
  // The override replaces the base class's method, so the base's own first-frame work has to be
  // called explicitly.
  RVGameClearWindow::OnFirstFrame();
  RVMessageManager& m = RVMessageManager::instance();
  if (engine::ui::Label* l = _mainTitleLabel.get()) m.SetMessage(*l, MSG::MainGame_MVPTitle);
  if (engine::ui::Button* b = _nextButton.get()) m.SetMessage(*b, MSG::MainGame_MVPNext);
}

void RVMVPWindow::Open() {
  // Setup comes first, so the places are chosen and scaled to 0 before the window begins to
  // appear.
  Setup();
  OnOpen(RVWindowStyle::kDuration);
}

void RVMVPWindow::Setup() {
  const RVstageDBHeadCommand* head = RVBattleStageHead();
  const RVActorManager* registry = RVActorManager::instance();
  // Cleared first, so without a stage head or an actor registry the list stays empty. All three
  // places are then hidden, and the window goes from Wait straight to Complete.
  _places.clear();
  if (head && registry) _places = ChoosePlaces(registry->recordContainer(), Thresholds(*head));
  const RVGameData* data = RVGameManager::instance().gameData();
  RVMessageManager& m = RVMessageManager::instance();
  for (int i = 0; i < kPlaces; ++i) {
    RVLabelIcon* image = _mvpImages[static_cast<std::size_t>(i)].get();
    RVLabelPair* param = _mvpParams[static_cast<std::size_t>(i)].get();
    if (!image || !param) continue;
    engine::ui::Sprite* icon = image->icon();
    // isFilled tests for an atlas, so an old one left here would count as this card's picture
    // before the new one arrives.
    if (icon) icon->SetAtlas(nullptr);
    const RVcardDBDataCommand* card = nullptr;
    if (i < static_cast<int>(_places.size()) && data) card = data->GetData<RVcardDBDataCommand>(_places[static_cast<std::size_t>(i)].card);
    // A place nobody earned stays away.
    const bool earned = i < static_cast<int>(_places.size());
    image->object().SetActive(earned);
    param->object().SetActive(earned);
    if (!earned) continue;
    const Place& place = _places[static_cast<std::size_t>(i)];
    // Without card data the picture and name are skipped, but the category and total below are
    // still filled in.
    if (card && icon) {
      RVTextureManager* textures = RVTextureManager::instance();
      // The load may finish after the window is gone, so the callback keeps a weak handle and its
      // own copies of the card's offset and scale.
      engine::Weak<engine::ui::Sprite> weak(icon);
      const engine::Vec3 at = card->mvpAdjust();
      const float scale = card->mvpScale();
      if (textures)
        textures->Load(card->image(), *icon, [weak, at, scale](std::shared_ptr<engine::gfx::Atlas> atlas, const std::string& name) {
          engine::ui::Sprite* s = weak.get();
          if (!s || !atlas) return;
          s->SetAtlas(std::move(atlas));
          s->spriteName = name;
          s->MakePixelPerfect();
          // The card's offset and scale go on the icon, while SetPlaceScale works on its parent,
          // so the two multiply: a card scale of 0.8 halfway through the pop shows at 0.4.
          s->transform().localPosition = at;
          s->transform().localScale = {scale, scale, scale};
        });
      if (image->label()) m.SetMessage(*image->label(), card->name());
    }
    const Category& c = Categories()[static_cast<std::size_t>(place.type)];
    if (param->titleLabel()) {
      m.SetMessage(*param->titleLabel(), c.title);
      param->titleLabel()->effectColor = c.color;
    }
    if (param->valueLabel()) m.SetMessage(*param->valueLabel(), std::to_string(place.value));
    if (auto* plate = param->object().GetComponent<engine::ui::Sprite>()) plate->spriteName = c.base;
    // Starts at nothing; the In mode grows the place to full size.
    SetPlaceScale(i, 0);
  }
  RVShowStageTitle(_stageTitleParam.get(), _rankTitleParam.get());
  if (engine::ui::Label* l = _snsTextLabel.get()) m.SetMessage(*l, MSG::MainGame_MVPShare);
  // Next stays disabled until Complete, so the window cannot be left by it during the animation.
  if (engine::ui::Button* b = _nextButton.get()) b->SetIsEnabled(false);
}

void RVMVPWindow::OnOpened() {
  _counter = 0;
  _mode = MODE::Wait;
}

bool RVMVPWindow::isFilled(int place) const {
  // The range test comes before the array access, so -1, the initial _index, gives false.
  const RVLabelIcon* image = place >= 0 && place < kPlaces ? _mvpImages[static_cast<std::size_t>(place)].get() : nullptr;
  return image && image->icon() && image->icon()->atlas();
}

void RVMVPWindow::SetPlaceScale(int place, float scale) {
  // The index is not checked here: callers must pass 0 to kPlaces - 1.
  const engine::Vec3 s{scale, scale, scale};
  if (RVLabelIcon* image = _mvpImages[static_cast<std::size_t>(place)].get()) image->object().transform().localScale = s;
  if (RVLabelPair* param = _mvpParams[static_cast<std::size_t>(place)].get()) param->object().transform().localScale = s;
}

// The one way into the Complete mode, so reaching it and enabling Next always go together.
void RVMVPWindow::Complete() {
  if (engine::ui::Button* b = _nextButton.get()) b->SetIsEnabled(true);
  _mode = MODE::Complete;
}

void RVMVPWindow::OnFrame() {
  const float dt = world().deltaTime();
  switch (_mode) {
    case MODE::Wait:
      _counter += dt;
      if (_counter < kWait) return;
      _index = 0;
      _counter = 0;
      if (isFilled(0)) {
        RVPlaySe(SOUND::SE_Battle_15_MVP);
        _mode = MODE::In;
      } else {
        Complete();
      }
      return;
    case MODE::In: {
      const RVInputManager* input = RVInputManager::instance();
      // A touch counts in the In mode and not during Wait. It brings the places whose pictures
      // have arrived to full size.
      if (input && input->Down(0)) {
        for (int i = 0; i < kPlaces; ++i)
          if (isFilled(i)) SetPlaceScale(i, 1);
        Complete();
        return;
      }
      // The clamp makes the last step end at a scale of exactly 1: 0.19 s plus a 0.03 s frame
      // becomes 0.2. The surplus is dropped, and the next place starts from 0.
      _counter = std::min(_counter + dt, kPop);
      SetPlaceScale(_index, _counter / kPop);
      if (_counter < kPop) return;
      ++_index;
      _counter = 0;
      // The run stops at the first place without a picture: with places 0 and 1 filled and 2
      // empty, it completes after two pops, about 0.4 s.
      if (_index >= kPlaces || !isFilled(_index)) Complete();
      return;
    }
    case MODE::None:
    case MODE::Complete:
      return;
  }
}

void RVMVPWindow::OnClickNextButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(RVGameClearEvent::Exp, RVArgs{});
}

void RVMVPWindow::OnShare(SNS sns) {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  StartRoutine(Share(sns));
}

engine::Routine RVMVPWindow::Share(SNS sns) {
  RVGameManager& game = RVGameManager::instance();
  // Taken before the first co_await, so the lock already holds while the capture is pending. The
  // callback given to the sharing call releases it; each retain needs its one release.
  game.retainDisableTouch();
  co_await game.ScreenShot();
  // The callback captures nothing and fetches the manager again, so it does not depend on this
  // window still existing.
  co_await game.Share(sns, RVMessageManager::instance().GetMessage(MSG::System_ShareMVP), "ss",
                      [] { RVGameManager::instance().releaseDisableTouch(); });
}
