// The pause window, its enemy rows and the battle's confirm dialog; layouts and controllers.
#include "battle/pause_window.h"

#include <algorithm>

#include "battle/battle_art.h"
#include "battle/battle_look.h"
#include "battle/battle_stage.h"
#include "battle/hud/hud.h"
#include "battle/layout.h"
#include "data/card_table.h"
#include "data/game_data.h"
#include "data/stage_table.h"
#include "engine/core/world.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_area.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/sound_manager.h"
#include "framework/texture_manager.h"
#include "menu/stage/stage_info_item_api.h"

namespace {

using PL = RVPauseWindowLayout;
using CL = RVMainGameConfirmLayout;

// Registered at static initialisation under the template names, which is how both Create functions
// find the layouts to instantiate.
engine::TemplateRegistration s_pause(PL::kTemplate, PL::Build);
engine::TemplateRegistration s_confirm(CL::kTemplate, CL::Build);


// Gives null while the game holds no data, so callers test the result before using the row.
const RVcardDBDataCommand* CardRow(DATA id) {
  const RVGameData* data = RVGameManager::instance().gameData();
  return data ? data->GetData<RVcardDBDataCommand>(id) : nullptr;
}

// Puts a card's picture on `sprite` when it arrives: its own size, at the card's place and scale
// times `rate`.
void ShowPicture(engine::ui::Sprite& sprite, const RVcardDBDataCommand& card, float rate) {
  // The old picture goes at once, so the previous card does not stand beside the new card's texts
  // while its own picture loads.
  sprite.SetAtlas(nullptr);
  RVTextureManager* textures = RVTextureManager::instance();
  if (!textures) return;
  // The picture may arrive after the window is gone, so the callback holds the sprite weakly and
  // carries its own copies of the place and scale.
  engine::Weak<engine::ui::Sprite> weak(&sprite);
  // Place and scale take the same rate, so the picture keeps its framing at the larger size: at
  // 1.25 a card placed at (10, -20) with scale 0.8 stands at (12.5, -25) with scale 1.
  const engine::Vec3 adjust = card.adjust() * rate;
  const float scale = card.scale() * rate;
  textures->Load(card.image(), sprite, [weak, adjust, scale](std::shared_ptr<engine::gfx::Atlas> atlas, const std::string& name) {
    engine::ui::Sprite* s = weak.get();
    if (!s || !atlas) return;
    s->SetAtlas(std::move(atlas));
    s->spriteName = name;
    // The size comes from the named picture in the atlas, so both must be set before this call.
    s->MakePixelPerfect();
    s->transform().localPosition = adjust;
    s->transform().localScale = {scale, scale, scale};
  });
}

}  // namespace

// ---- the pause window -------------------------------------------------------------------------------

void RVPauseWindowLayout::Build(engine::Object& root) {
  using engine::ui::Label;
  root.SetName(kObjectName);
  RVBattleLook::kUi.Frame(root, kSize);
  RVBattleLook::kUi.Button(root, RVLayout::kCloseButton, kCloseButtonPosition, RVBattleArt::kCloseButton,
                           RVBattleLook::kCloseSize, {.caption = false, .sliced = false});
  RVBattleLook::kUi.Pair(root, kStageTitle, kStageTitlePosition, -180, kFontSize + 4, {100, 44}, {380, 56},
                         RVBattleLook::kTextDepth);
  RVBattleLook::kUi.Pair(root, kRankTitle, kRankTitlePosition, 10, kFontSize + 2, {120, 40}, {60, 40},
                         RVBattleLook::kTextDepth);
  RVBattleLook::kUi.Text(root, kManaTitle, kManaTitlePosition, {160, 34}, kFontSize, RVBattleLook::kTextDepth,
                         Label::Alignment::Left);
  // One index ties together a mana's object name, position and icon here and its rate in
  // ShowStage. The names run R, B, G, Y, so a change of order must be made in all of them.
  for (int i = 0; i < 4; ++i) {
    engine::Object& mana = RVLayout::Child(root, kManaParams[i], kManaPositions[static_cast<std::size_t>(i)]);
    RVBattleLook::kField.Sprite(RVLayout::Child(mana, "Icon", {-34, 0, 0}),
                                RVHudLayout::kManaIcons[static_cast<std::size_t>(i)], {36, 36}, 2);
    // All four labels share the name "Rate", so Create looks for each below its own mana object
    // and not from the root.
    RVBattleLook::kUi.Text(mana, "Rate", {22, 0, 0}, {76, 32}, kFontSize, RVBattleLook::kTextDepth,
                           Label::Alignment::Left);
  }

  // The list page and the detail page below share one place and size; ShowPage keeps one of them
  // active at a time.
  engine::Object& list = RVLayout::Child(root, kEnemyListBase, kPagePosition);
  RVBattleLook::kUi.Sprite(list, RVBattleArt::kPlate, kPageSize, 1, /*sliced=*/true);
  // The title's place is given in window coordinates but it hangs under the page, so the page's
  // own place is taken off: (-310, 96) less (0, -18) is (-310, 114).
  RVBattleLook::kUi.Text(list, kMainTitle, kMainTitlePosition - kPagePosition, {160, 34}, kFontSize,
                         RVBattleLook::kTextDepth, Label::Alignment::Left);
  engine::Object& view = RVLayout::ScrollView(
      list, kScrollView, kScrollViewPosition,
      {.size = kScrollViewSize, .movement = engine::ui::ScrollView::Movement::Horizontal, .panelDepth = 1});
  // The row size is the scaled one, 96 * 1.5 = 144, so with the spacing of 8 a row starts every
  // 152 units. The first row's centre is at -390 + 4 + 72 = -314, which leaves 4 units from the
  // view's left edge. The list is only told the size here; Open scales the rows themselves.
  RVLayout::List(list, view,
                 {.rowTemplate = RVStageInfoItem::kTemplate,
                  .itemSize = kRowSize,
                  .itemSpacing = kRowSpacing,
                  .itemBase = kRowBasePosition});

  engine::Object& info = RVLayout::Child(root, kEnemyInfoBase, kPagePosition);
  RVBattleLook::kUi.Sprite(info, RVBattleArt::kPlate, kPageSize, 1, /*sliced=*/true);
  engine::Object& frame = RVLayout::Child(info, "PictureFrame", kEnemyImagePosition);
  RVBattleLook::kUi.Sprite(frame, RVBattleArt::kPictureFrame, kPictureFrameSize, 1, /*sliced=*/true);
  auto& framePanel = frame.AddComponent<engine::ui::Panel>();
  // The card's own place and scale can carry the picture past its frame, so it is cut to 158 x
  // 218, 12 less than the frame each way.
  framePanel.clipping = true;
  framePanel.clipSize = kPictureFrameSize - engine::Vec2{12, 12};
  // One above the list's panel. Create lifts both by the depth of the panel underneath, so over a
  // panel of depth 470 they end up at 471 and 472.
  framePanel.depth = 2;
  frame.AddChild(kEnemyImage).AddComponent<engine::ui::Sprite>().depth = 2;
  RVBattleLook::kUi.Text(info, kEnemyName, kEnemyNamePosition, {380, 40}, kFontSize + 4, RVBattleLook::kTextDepth,
                         Label::Alignment::Left);
  RVBattleLook::kUi.Text(info, kEnemyLv, kEnemyLvPosition, {150, 32}, kFontSize, RVBattleLook::kTextDepth);
  RVBattleLook::kUi.Text(info, kEnemyDesc, kEnemyDescPosition, kEnemyDescSize, kFontSize - 2, RVBattleLook::kTextDepth,
                         Label::Alignment::Left);
  RVBattleLook::kUi.Button(info, kEnemyBackButton, kEnemyBackPosition, RVBattleArt::kSubButton, kSmallButtonSize,
                           {.captionFontSize = kFontSize});
  RVBattleLook::kUi.Button(info, kDescButton, kDescButtonPosition, RVBattleArt::kDescButton, {56, 56},
                           {.caption = false, .sliced = false});

  // These two hang from the root and not from a page, so they stay usable while the detail page is
  // shown.
  RVBattleLook::kUi.Button(root, kOkButton, kOkPosition, RVBattleArt::kSubButton, RVBattleLook::kButtonSize);
  RVBattleLook::kUi.Button(root, kAgainButton, kAgainPosition, RVBattleArt::kButton, RVBattleLook::kButtonSize);
}

RVPauseWindow& RVPauseWindow::Create(engine::Object& parent) {
  engine::Object& root = *parent.world().Instantiate(PL::kTemplate, &parent);
  // The list's clipping panel draws just over the panel the window stands on.
  if (const auto* under = parent.GetComponentInParent<engine::ui::Panel>())
    for (engine::ui::Panel* p : root.GetComponentsInChildren<engine::ui::Panel>(/*includeInactive=*/true)) p->depth += under->depth;
  // Only the place is set here; the matching scale comes from to(). Both must ask FitWindow with
  // the same height, or the window would be scaled for one band and placed for another.
  root.transform().localPosition = RVGameHUD::FitWindow(PL::kSize.y).position;
  auto& w = root.AddComponent<RVPauseWindow>();
  w._stageTitleParam = RVLayout::Find<RVLabelPair>(root, PL::kStageTitle);
  w._rankTitleParam = RVLayout::Find<RVLabelPair>(root, PL::kRankTitle);
  w._manaTileLabel = RVLayout::Find<engine::ui::Label>(root, PL::kManaTitle);
  for (int i = 0; i < 4; ++i)
    if (engine::Object* mana = root.FindInDescendants(PL::kManaParams[i]))
      w._manaParams[static_cast<std::size_t>(i)] = RVLayout::Find<engine::ui::Label>(*mana, "Rate");
  w._enemyListBase = root.FindInDescendants(PL::kEnemyListBase);
  w._listViewController = RVLayout::Find<RVListViewController>(root, PL::kEnemyListBase);
  w._mainTitleLabel = RVLayout::Find<engine::ui::Label>(root, PL::kMainTitle);
  w._enemyInfoBase = root.FindInDescendants(PL::kEnemyInfoBase);
  if (engine::Object* info = w._enemyInfoBase.get()) {
    w._enemyImage = RVLayout::Find<engine::ui::Sprite>(*info, PL::kEnemyImage);
    w._enemyNameLabel = RVLayout::Find<engine::ui::Label>(*info, PL::kEnemyName);
    w._enemyDescLabel = RVLayout::Find<engine::ui::Label>(*info, PL::kEnemyDesc);
    w._enemyLvLabel = RVLayout::Find<engine::ui::Label>(*info, PL::kEnemyLv);
  }
  auto wire = [&root, &w](const char* name, void (RVPauseWindow::*handler)()) {
    return RVLayout::OnClick(RVLayout::FindButton(root, name), w, handler);
  };
  w._enemyBackButton = wire(PL::kEnemyBackButton, &RVPauseWindow::OnClickEnemyBackButton);
  w._descButton = wire(PL::kDescButton, &RVPauseWindow::OnClickDescButton);
  w._okButton = wire(PL::kOkButton, &RVPauseWindow::OnClickOkButton);
  w._againButton = wire(PL::kAgainButton, &RVPauseWindow::OnClickAgainButton);
  w._closeButton = wire(PL::kCloseButton, &RVPauseWindow::OnClickCloseButton);
  return w;
}

// The scale the window has when open, the same on every axis; from() gives the tiny one it grows
// from.
engine::Vec3 RVPauseWindow::to() const {
  const float s = RVGameHUD::FitWindow(PL::kSize.y).scale;
  return {s, s, s};
}

void RVPauseWindow::OnFirstFrame() {
  RVMainGameWindow::OnFirstFrame();
  RVLayout::OnRow(_listViewController.get(), *this, &RVPauseWindow::Callback);
  // These captions do not depend on the stage, so they are set once; what does depend on it is
  // written again by ShowStage at each Open.
  RVMessageManager& m = RVMessageManager::instance();
  if (engine::ui::Label* l = _manaTileLabel.get()) m.SetMessage(*l, MSG::MainGame_OptionMana);
  if (engine::ui::Label* l = _mainTitleLabel.get()) m.SetMessage(*l, MSG::MainGame_OptionEnemy);
  if (engine::ui::Button* b = _okButton.get()) m.SetMessage(*b, MSG::MainGame_OptionOk);
  if (engine::ui::Button* b = _againButton.get()) m.SetMessage(*b, MSG::MainGame_OptionAgain);
  if (engine::ui::Button* b = _enemyBackButton.get()) m.SetMessage(*b, MSG::MainGame_OptionBack);
  // Both pages lie in the same place, so one has to be hidden before the window is first seen.
  ShowPage(false);
  // The window waits parked with its labels shown, so it holds the stage's texts from the start.
  ShowStage();
}

void RVPauseWindow::ShowPage(bool detail) {
  if (engine::Object* o = _enemyListBase.get()) o->SetActive(!detail);
  if (engine::Object* o = _enemyInfoBase.get()) o->SetActive(detail);
}

// Reads the page's own flag, so it tells which page is chosen, even while the window around it is
// inactive.
bool RVPauseWindow::isDetailShown() const {
  const engine::Object* o = _enemyInfoBase.get();
  return o && o->activeSelf();
}

// Without a stage or its head row the mana labels keep the text they had.
void RVPauseWindow::ShowStage() {
  RVShowStageTitle(_stageTitleParam.get(), _rankTitleParam.get());
  const RVstageDBDataSubset* stage = RVBattleStage();
  const RVstageDBHeadCommand* head = stage ? stage->head() : nullptr;
  if (!head) return;
  RVMessageManager& m = RVMessageManager::instance();
  // The order is R, B, G, Y to match kManaParams, not the more usual R, G, B.
  const std::int32_t rates[4] = {head->manaRateR(), head->manaRateB(), head->manaRateG(), head->manaRateY()};
  const std::string percent = m.GetMessage(MSG::System_PercentL);
  for (int i = 0; i < 4; ++i)
    if (engine::ui::Label* l = _manaParams[static_cast<std::size_t>(i)].get()) m.SetMessage(*l, std::to_string(rates[i]) + percent);
}

// The page is reset first, because the window may have been closed on the detail page. The opening
// starts last, once the texts and rows are in place.
void RVPauseWindow::Open() {
  ShowPage(false);
  ShowStage();
  const RVstageDBDataSubset* stage = RVBattleStage();
  if (RVListViewController* list = _listViewController.get()) {
    // Rows are added between PreUpdate and PostUpdate. The pair runs even without a stage or game
    // data; then no row is added.
    list->PreUpdate();
    // Each row carries (card, level) in the order and types Callback reads back. The scale of 1.5
    // brings the 96-unit row up to the 144 the list was laid out for.
    if (const RVGameData* data = RVGameManager::instance().gameData(); stage && data)
      for (const RVStageEnemy& e : RVStageEnemies(*stage, *data))
        if (RVIListItem* row = list->Add(RVArgs{e.cardId, e.level}))
          row->object().transform().localScale = {PL::kRowScale, PL::kRowScale, 1};
    list->PostUpdate(true);
    list->OnOpen();
  }
  OnOpen(RVWindowStyle::kDuration);
}

void RVPauseWindow::Callback(const RVArgs& args) {
  // The casts below need exactly an int level and a DATA card; any other type throws
  // std::bad_any_cast.
  if (args.size() < 2) return;
  _currentLv = std::any_cast<int>(args[1]);
  _current = CardRow(std::any_cast<DATA>(args[0]));
  // A card without a row leaves the list page up and _current null, which ShowAbility and
  // OnClickDescButton both test for.
  if (!_current) return;
  ShowPage(true);
  // Goes with the ShowAbility call below: the page starts on the ability text, whichever text the
  // last card was left on.
  _isDesc = false;
  RVMessageManager& m = RVMessageManager::instance();
  if (engine::ui::Label* l = _enemyNameLabel.get()) m.SetMessage(*l, _current->name());
  ShowAbility();
  // Levels count from zero in the data and from one on screen: 0 shows as "Lv.1", 9 as "Lv.10".
  if (engine::ui::Label* l = _enemyLvLabel.get()) m.SetMessage(*l, "Lv." + std::to_string(_currentLv + 1));
  if (engine::ui::Sprite* image = _enemyImage.get()) ShowPicture(*image, *_current, PL::kDetailPictureRate);
}

void RVPauseWindow::ShowAbility() {
  engine::ui::Label* desc = _enemyDescLabel.get();
  if (!desc || !_current) return;
  RVGameManager& game = RVGameManager::instance();
  RVMessageManager& m = RVMessageManager::instance();
  // ReflectCardParam is given only the text, so the card and level reach it through the game
  // manager. They must be set before the call, and are cleared after it so that no later text is
  // filled in with this card's values.
  game.SetCurrentCard(_current, _currentLv);
  m.SetMessage(*desc, game.ReflectCardParam(m.GetMessage(_current->descI())));
  game.SetCurrentCard(nullptr, -1);
}

void RVPauseWindow::OnClickDescButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // _isDesc tells what is on screen before the tap: false is the ability, true the card's book
  // text. The first tap after opening a card therefore shows the book text and turns the flag
  // true.
  if (_isDesc) ShowAbility();
  else if (engine::ui::Label* desc = _enemyDescLabel.get(); desc && _current)
    RVMessageManager::instance().SetMessage(*desc, _current->book());
  _isDesc = !_isDesc;
}

void RVPauseWindow::OnClickEnemyBackButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  ShowPage(false);
}

void RVPauseWindow::OnClickOkButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // Nothing is left yet: the event only asks for the confirm dialog. The style travels as a STYLE
  // value inside RVArgs, so the receiver must cast it to that very type.
  Close(RVMainGameEvent::OpenConfirm, RVArgs{RVMainGameConfirmWindow::STYLE::Back});
}

void RVPauseWindow::OnClickAgainButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(RVMainGameEvent::OpenConfirm, RVArgs{RVMainGameConfirmWindow::STYLE::Again});
}

void RVPauseWindow::OnClickCloseButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  Close(RVMainGameEvent::Back, RVArgs{});
}

void RVPauseWindow::OnClosed() {
  // The counterpart of the OnOpen call that Open makes on the list.
  if (RVListViewController* list = _listViewController.get()) list->OnClosed();
}

// ---- the confirm dialog -----------------------------------------------------------------------------

void RVMainGameConfirmLayout::Build(engine::Object& root) {
  root.SetName(kObjectName);
  RVBattleLook::kUi.Frame(root, kSize);
  RVBattleLook::kUi.Text(root, kText, kTextPosition, kTextSize, RVBattleLook::kTextFontSize + 2,
                         RVBattleLook::kTextDepth);
  RVBattleLook::kUi.Button(root, kOkButton, kOkPosition, RVBattleArt::kButton, RVBattleLook::kButtonSize);
  RVBattleLook::kUi.Button(root, kCancelButton, kCancelPosition, RVBattleArt::kSubButton, RVBattleLook::kButtonSize);
}

// No text is set here, since the question and both captions depend on the style given to Open.
RVMainGameConfirmWindow& RVMainGameConfirmWindow::Create(engine::Object& parent) {
  engine::Object& root = *parent.world().Instantiate(CL::kTemplate, &parent);
  auto& w = root.AddComponent<RVMainGameConfirmWindow>();
  w._textLabel = RVLayout::Find<engine::ui::Label>(root, CL::kText);
  w._okButton = RVLayout::FindButton(root, CL::kOkButton);
  w._cancelButton = RVLayout::FindButton(root, CL::kCancelButton);
  RVLayout::OnClick(w._okButton.get(), w, &RVMainGameConfirmWindow::OnClickOkButton);
  RVLayout::OnClick(w._cancelButton.get(), w, &RVMainGameConfirmWindow::OnClickCancelButton);
  return w;
}

void RVMainGameConfirmWindow::Open(STYLE style) {
  // Kept because OnClickOkButton reads it later to choose the event. Here as there, a style other
  // than Back counts as Again.
  _style = style;
  const bool back = style == STYLE::Back;
  RVMessageManager& m = RVMessageManager::instance();
  if (engine::ui::Label* l = _textLabel.get()) m.SetMessage(*l, back ? MSG::MainGame_BackText : MSG::MainGame_AgainText);
  if (engine::ui::Button* b = _okButton.get()) m.SetMessage(*b, back ? MSG::MainGame_BackOk : MSG::MainGame_AgainOk);
  if (engine::ui::Button* b = _cancelButton.get()) m.SetMessage(*b, back ? MSG::MainGame_BackCancel : MSG::MainGame_AgainCancel);
  OnOpen(RVWindowStyle::kDuration);
}

void RVMainGameConfirmWindow::OnClickOkButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // One button answers both questions: style Back reports ToMainMenu, style Again reports Again.
  Close(_style == STYLE::Back ? RVMainGameEvent::ToMainMenu : RVMainGameEvent::Again, RVArgs{});
}

void RVMainGameConfirmWindow::OnClickCancelButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  // The event is the same for both styles; style() still tells which question was refused.
  Close(RVMainGameEvent::Cancel, RVArgs{});
}
