// The pause window, its enemy rows and the battle's confirm dialog; layouts and controllers.
#include "battle/pause_window.h"

#include <algorithm>

#include "battle/battle_art.h"
#include "battle/battle_stage.h"
#include "battle/battle_ui.h"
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

engine::TemplateRegistration s_pause(PL::kTemplate, PL::Build);
engine::TemplateRegistration s_confirm(CL::kTemplate, CL::Build);


const RVcardDBDataCommand* CardRow(DATA id) {
  const RVGameData* data = RVGameManager::instance().gameData();
  return data ? data->GetData<RVcardDBDataCommand>(id) : nullptr;
}

// Puts a card's picture on `sprite` when it arrives: its own size, at the card's place and scale
// times `rate`.
void ShowPicture(engine::ui::Sprite& sprite, const RVcardDBDataCommand& card, float rate) {
  sprite.SetAtlas(nullptr);
  RVTextureManager* textures = RVTextureManager::instance();
  if (!textures) return;
  engine::Weak<engine::ui::Sprite> weak(&sprite);
  const engine::Vec3 adjust = card.adjust() * rate;
  const float scale = card.scale() * rate;
  textures->Load(card.image(), sprite, [weak, adjust, scale](std::shared_ptr<engine::gfx::Atlas> atlas, const std::string& name) {
    engine::ui::Sprite* s = weak.get();
    if (!s || !atlas) return;
    s->SetAtlas(std::move(atlas));
    s->spriteName = name;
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
  RVBattleUi::Frame(root, kSize);
  RVBattleUi::CloseButton(root, kCloseButtonPosition);
  RVBattleUi::Pair(root, kStageTitle, kStageTitlePosition, -180, kFontSize + 4, {100, 44}, {380, 56});
  RVBattleUi::Pair(root, kRankTitle, kRankTitlePosition, 10, kFontSize + 2, {120, 40}, {60, 40});
  RVBattleUi::Text(root, kManaTitle, kManaTitlePosition, kFontSize, {160, 34}, Label::Alignment::Left);
  for (int i = 0; i < 4; ++i) {
    engine::Object& mana = RVBattleUi::Child(root, kManaParams[i], kManaPositions[static_cast<std::size_t>(i)]);
    RVBattleUi::Sprite(RVBattleUi::Child(mana, "Icon", {-34, 0, 0}), RVHudLayout::kManaIcons[static_cast<std::size_t>(i)], {36, 36}, 2, false,
                       RVBattleLayout::kAtlas);
    RVBattleUi::Text(mana, "Rate", {22, 0, 0}, kFontSize, {76, 32}, Label::Alignment::Left);
  }

  engine::Object& list = RVBattleUi::Child(root, kEnemyListBase, kPagePosition);
  RVBattleUi::Sprite(list, RVBattleArt::kPlate, kPageSize, 1, /*sliced=*/true);
  RVBattleUi::Text(list, kMainTitle, kMainTitlePosition - kPagePosition, kFontSize, {160, 34}, Label::Alignment::Left);
  engine::Object& view = RVBattleUi::Child(list, kScrollView, kScrollViewPosition);
  auto& clip = view.AddComponent<engine::ui::Panel>();
  clip.clipping = true;
  clip.clipSize = kScrollViewSize;
  clip.depth = 1;
  auto& scroll = view.AddComponent<engine::ui::ScrollView>();
  scroll.movement = engine::ui::ScrollView::Movement::Horizontal;
  engine::Object& content = RVBattleUi::Child(view, "Empty", {-kScrollViewSize.x / 2, 0, 0});
  auto& empty = content.AddComponent<engine::ui::Widget>();
  empty.pivot = engine::ui::Pivot::Left;
  empty.size = kScrollViewSize;
  auto& controller = list.AddComponent<RVListViewController>();
  controller.ItemTemplate = RVStageInfoItem::kTemplate;
  controller._scrollView = &scroll;
  controller._empty = &empty;
  controller._container = &list.AddChild("Container").AddComponent<RVListItemContainer>();
  controller._itemBasePos = kRowBasePosition;
  controller._itemSize = kRowSize;
  controller._itemSpacing = kRowSpacing;

  engine::Object& info = RVBattleUi::Child(root, kEnemyInfoBase, kPagePosition);
  RVBattleUi::Sprite(info, RVBattleArt::kPlate, kPageSize, 1, /*sliced=*/true);
  engine::Object& frame = RVBattleUi::Child(info, "PictureFrame", kEnemyImagePosition);
  RVBattleUi::Sprite(frame, RVBattleArt::kPictureFrame, kPictureFrameSize, 1, /*sliced=*/true);
  auto& framePanel = frame.AddComponent<engine::ui::Panel>();
  framePanel.clipping = true;
  framePanel.clipSize = kPictureFrameSize - engine::Vec2{12, 12};
  framePanel.depth = 2;
  frame.AddChild(kEnemyImage).AddComponent<engine::ui::Sprite>().depth = 2;
  RVBattleUi::Text(info, kEnemyName, kEnemyNamePosition, kFontSize + 4, {380, 40}, Label::Alignment::Left);
  RVBattleUi::Text(info, kEnemyLv, kEnemyLvPosition, kFontSize, {150, 32});
  RVBattleUi::Text(info, kEnemyDesc, kEnemyDescPosition, kFontSize - 2, kEnemyDescSize, Label::Alignment::Left);
  RVBattleUi::Button(info, kEnemyBackButton, kEnemyBackPosition, RVBattleArt::kSubButton, kSmallButtonSize, kFontSize);
  RVBattleUi::Button(info, kDescButton, kDescButtonPosition, RVBattleArt::kDescButton, {56, 56}, 0, /*sliced=*/false);

  RVBattleUi::Button(root, kOkButton, kOkPosition, RVBattleArt::kSubButton, RVBattleUi::kButtonSize);
  RVBattleUi::Button(root, kAgainButton, kAgainPosition, RVBattleArt::kButton, RVBattleUi::kButtonSize);
}

RVPauseWindow& RVPauseWindow::Create(engine::Object& parent) {
  engine::Object& root = *parent.world().Instantiate(PL::kTemplate, &parent);
  // The list's clipping panel draws just over the panel the window stands on.
  if (const auto* under = parent.GetComponentInParent<engine::ui::Panel>())
    for (engine::ui::Panel* p : root.GetComponentsInChildren<engine::ui::Panel>(/*includeInactive=*/true)) p->depth += under->depth;
  auto& w = root.AddComponent<RVPauseWindow>();
  w._stageTitleParam = RVBattleUi::Find<RVLabelPair>(root, PL::kStageTitle);
  w._rankTitleParam = RVBattleUi::Find<RVLabelPair>(root, PL::kRankTitle);
  w._manaTileLabel = RVBattleUi::Find<engine::ui::Label>(root, PL::kManaTitle);
  for (int i = 0; i < 4; ++i)
    if (engine::Object* mana = root.FindInDescendants(PL::kManaParams[i]))
      w._manaParams[static_cast<std::size_t>(i)] = RVBattleUi::Find<engine::ui::Label>(*mana, "Rate");
  w._enemyListBase = root.FindInDescendants(PL::kEnemyListBase);
  w._listViewController = RVBattleUi::Find<RVListViewController>(root, PL::kEnemyListBase);
  w._mainTitleLabel = RVBattleUi::Find<engine::ui::Label>(root, PL::kMainTitle);
  w._enemyInfoBase = root.FindInDescendants(PL::kEnemyInfoBase);
  if (engine::Object* info = w._enemyInfoBase.get()) {
    w._enemyImage = RVBattleUi::Find<engine::ui::Sprite>(*info, PL::kEnemyImage);
    w._enemyNameLabel = RVBattleUi::Find<engine::ui::Label>(*info, PL::kEnemyName);
    w._enemyDescLabel = RVBattleUi::Find<engine::ui::Label>(*info, PL::kEnemyDesc);
    w._enemyLvLabel = RVBattleUi::Find<engine::ui::Label>(*info, PL::kEnemyLv);
  }
  engine::Weak<RVPauseWindow> weak(&w);
  auto wire = [&root, weak](const char* name, void (RVPauseWindow::*handler)()) -> engine::ui::Button* {
    engine::ui::Button* b = RVBattleUi::FindButton(root, name);
    if (b)
      b->AddOnClick([weak, handler] {
        if (RVPauseWindow* p = weak.get()) (p->*handler)();
      });
    return b;
  };
  w._enemyBackButton = wire(PL::kEnemyBackButton, &RVPauseWindow::OnClickEnemyBackButton);
  w._descButton = wire(PL::kDescButton, &RVPauseWindow::OnClickDescButton);
  w._okButton = wire(PL::kOkButton, &RVPauseWindow::OnClickOkButton);
  w._againButton = wire(PL::kAgainButton, &RVPauseWindow::OnClickAgainButton);
  w._closeButton = wire(PL::kCloseButton, &RVPauseWindow::OnClickCloseButton);
  return w;
}

void RVPauseWindow::OnFirstFrame() {
  RVMainGameWindow::OnFirstFrame();
  engine::Weak<RVPauseWindow> weak(this);
  if (RVListViewController* list = _listViewController.get())
    list->Initialize([weak](const RVArgs& args) {
      if (RVPauseWindow* w = weak.get()) w->Callback(args);
    });
  RVMessageManager& m = RVMessageManager::instance();
  if (engine::ui::Label* l = _manaTileLabel.get()) m.SetMessage(*l, MSG::MainGame_OptionMana);
  if (engine::ui::Label* l = _mainTitleLabel.get()) m.SetMessage(*l, MSG::MainGame_OptionEnemy);
  if (engine::ui::Button* b = _okButton.get()) m.SetMessage(*b, MSG::MainGame_OptionOk);
  if (engine::ui::Button* b = _againButton.get()) m.SetMessage(*b, MSG::MainGame_OptionAgain);
  if (engine::ui::Button* b = _enemyBackButton.get()) m.SetMessage(*b, MSG::MainGame_OptionBack);
  ShowPage(false);
  // The window waits parked with its labels shown, so it holds the stage's texts from the start.
  ShowStage();
}

void RVPauseWindow::ShowPage(bool detail) {
  if (engine::Object* o = _enemyListBase.get()) o->SetActive(!detail);
  if (engine::Object* o = _enemyInfoBase.get()) o->SetActive(detail);
}

bool RVPauseWindow::isDetailShown() const {
  const engine::Object* o = _enemyInfoBase.get();
  return o && o->activeSelf();
}

void RVPauseWindow::ShowStage() {
  RVShowStageTitle(_stageTitleParam.get(), _rankTitleParam.get());
  const RVstageDBDataSubset* stage = RVBattleStage();
  const RVstageDBHeadCommand* head = stage ? stage->head() : nullptr;
  if (!head) return;
  RVMessageManager& m = RVMessageManager::instance();
  const std::int32_t rates[4] = {head->manaRateR(), head->manaRateB(), head->manaRateG(), head->manaRateY()};
  const std::string percent = m.GetMessage(MSG::System_PercentL);
  for (int i = 0; i < 4; ++i)
    if (engine::ui::Label* l = _manaParams[static_cast<std::size_t>(i)].get()) m.SetMessage(*l, std::to_string(rates[i]) + percent);
}

void RVPauseWindow::Open() {
  ShowPage(false);
  ShowStage();
  const RVstageDBDataSubset* stage = RVBattleStage();
  if (RVListViewController* list = _listViewController.get()) {
    list->PreUpdate();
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
  if (args.size() < 2) return;
  _currentLv = std::any_cast<int>(args[1]);
  _current = CardRow(std::any_cast<DATA>(args[0]));
  if (!_current) return;
  ShowPage(true);
  _isDesc = false;
  RVMessageManager& m = RVMessageManager::instance();
  if (engine::ui::Label* l = _enemyNameLabel.get()) m.SetMessage(*l, _current->name());
  ShowAbility();
  if (engine::ui::Label* l = _enemyLvLabel.get()) m.SetMessage(*l, "Lv." + std::to_string(_currentLv + 1));
  if (engine::ui::Sprite* image = _enemyImage.get()) ShowPicture(*image, *_current, PL::kDetailPictureRate);
}

void RVPauseWindow::ShowAbility() {
  engine::ui::Label* desc = _enemyDescLabel.get();
  if (!desc || !_current) return;
  RVGameManager& game = RVGameManager::instance();
  RVMessageManager& m = RVMessageManager::instance();
  game.SetCurrentCard(_current, _currentLv);
  m.SetMessage(*desc, game.ReflectCardParam(m.GetMessage(_current->descI())));
  game.SetCurrentCard(nullptr, -1);
}

void RVPauseWindow::OnClickDescButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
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
  if (RVListViewController* list = _listViewController.get()) list->OnClosed();
}

// ---- the confirm dialog -----------------------------------------------------------------------------

void RVMainGameConfirmLayout::Build(engine::Object& root) {
  root.SetName(kObjectName);
  RVBattleUi::Frame(root, kSize);
  RVBattleUi::Text(root, kText, kTextPosition, RVBattleUi::kTextFontSize + 2, kTextSize);
  RVBattleUi::Button(root, kOkButton, kOkPosition, RVBattleArt::kButton, RVBattleUi::kButtonSize);
  RVBattleUi::Button(root, kCancelButton, kCancelPosition, RVBattleArt::kSubButton, RVBattleUi::kButtonSize);
}

RVMainGameConfirmWindow& RVMainGameConfirmWindow::Create(engine::Object& parent) {
  engine::Object& root = *parent.world().Instantiate(CL::kTemplate, &parent);
  auto& w = root.AddComponent<RVMainGameConfirmWindow>();
  w._textLabel = RVBattleUi::Find<engine::ui::Label>(root, CL::kText);
  engine::Weak<RVMainGameConfirmWindow> weak(&w);
  w._okButton = RVBattleUi::FindButton(root, CL::kOkButton);
  w._cancelButton = RVBattleUi::FindButton(root, CL::kCancelButton);
  if (engine::ui::Button* b = w._okButton.get())
    b->AddOnClick([weak] {
      if (auto* c = weak.get()) c->OnClickOkButton();
    });
  if (engine::ui::Button* b = w._cancelButton.get())
    b->AddOnClick([weak] {
      if (auto* c = weak.get()) c->OnClickCancelButton();
    });
  return w;
}

void RVMainGameConfirmWindow::Open(STYLE style) {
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
  Close(_style == STYLE::Back ? RVMainGameEvent::ToMainMenu : RVMainGameEvent::Again, RVArgs{});
}

void RVMainGameConfirmWindow::OnClickCancelButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  Close(RVMainGameEvent::Cancel, RVArgs{});
}
