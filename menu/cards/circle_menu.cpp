/*
 * Builds and runs the screen that raises the circle's level for powder. The roster's factory calls
 * Create, which instantiates the registered template and lets Attach find the widgets by name and
 * connect the clicks. Open starts from one level; each step press changes _lvUpNum, and Refresh
 * then derives the cost, texts and button states from it. The exec button hands the cost and
 * target level to the game manager and asks for confirmation, so nothing is spent here.
 */
#include "menu/cards/circle_menu.h"

#include <algorithm>

#include "data/main_info.h"
#include "engine/core/world.h"
#include "engine/ui/touch_area.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/utility.h"
#include "menu/cards/card_costs.h"
#include "menu/cards/card_menu_layout.h"
#include "menu/cards/cards_art.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"

namespace {

using L = RVCircleMenuLayout;
using EVENT = RVMainMenuEvent;

// Both objects register themselves when they are constructed during static initialisation, so the
// template and the slot need no explicit setup call.
engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::CircleMenu, [](engine::Object& layer) -> RVMainMenuCallbacker* {
  return &RVCircleMenu::Create(layer);
});

}  // namespace

void RVCircleMenuLayout::Build(engine::Object& root) {
  root.transform().localPosition = kFrom;
  RVHubLook::kCards.Sprite(root, RVCardsArt::kScreenPlate, kSize, kDepth, /*sliced=*/true);
  root.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  engine::Object& lv = root.AddChild(kImageLv);
  lv.transform().localPosition = kImageLvPosition;
  auto& holder = lv.AddComponent<RVLabelIcon>();
  holder._icon = &RVHubLook::kCards.Sprite(lv, "Icon", RVCardsArt::kCircleEmblem, {0, 0, 0}, kEmblemSize, kDepth + 1);
  holder._label = &RVHubLook::kCards.Text(lv, "Label", kLvLabelOffset, kLvLabelSize, 24, kDepth + 3,
                                          engine::ui::Label::Alignment::Center);
  RVHubLook::kCards.Button(root, kNextLvButton, kNextLvPosition, RVCardsArt::kCountButton, kNextLvSize);
  RVHubLook::kCards.Trio(root, kCrumbNum, kCrumbNumPosition, kCrumbNumWidth, kDepth + 3);
  RVCardMenuLayout::StepButtons(root, kNextLvAddButtons, kStepsPosition, kStepDepth);
  RVPowerUpFrameLayout::Build(root, kHpFrame, kHpFramePosition, kDepth + 1);
  RVHubLook::kCards.Button(root, kExecButton, kExecPosition, RVCardsArt::kExecButton, kExecSize);
  // The count button gets a depth of its own because it is the object the count input lifts above
  // the dim.
  if (engine::Object* o = root.FindInDescendants(kNextLvButton)) RVUtility::SetDepth(*o, kNextLvDepth);
  if (engine::Object* o = root.FindInDescendants(kExecButton)) RVUtility::SetDepth(*o, kDepth + 1);
}

RVCircleMenu& RVCircleMenu::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

RVCircleMenu& RVCircleMenu::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVCircleMenu>();
  if (engine::Object* o = root.FindInDescendants(L::kImageLv)) w._imageLv = o->GetComponent<RVLabelIcon>();
  w._nextLvButton = RVLayout::FindButton(root, L::kNextLvButton);
  w._execButton = RVLayout::FindButton(root, L::kExecButton);
  w._nextLvAddButtons = root.FindInDescendants(L::kNextLvAddButtons);
  if (engine::Object* o = root.FindInDescendants(L::kCrumbNum)) w._crumbNumParam = o->GetComponent<RVLabelTrio>();
  if (engine::Object* o = root.FindInDescendants(L::kHpFrame)) w._hpFrame = o->GetComponent<RVPowerUpFrame>();
  RVLayout::OnClick(w._nextLvButton.get(), w, &RVCircleMenu::OnClickNumButton);
  RVLayout::OnClick(w._execButton.get(), w, &RVCircleMenu::OnClickExecButton);
  // The step buttons start inactive, so the search has to include inactive objects or none would
  // be connected. std::ref passes the button itself, whose name tells the handler which step was
  // pressed.
  if (engine::Object* steps = w._nextLvAddButtons.get())
    for (engine::ui::Button* b : steps->GetComponentsInChildren<engine::ui::Button>(/*includeInactive=*/true))
      RVLayout::OnClick(b, w, &RVCircleMenu::OnClickAddButton, std::ref(*b));
  return w;
}

void RVCircleMenu::OnFirstFrame() {
  RVCircleMenuBase::OnFirstFrame();
  SetupFilter();
  RVMessageManager& m = RVMessageManager::instance();
  if (RVLabelTrio* t = _crumbNumParam.get()) {
    if (t->titleLabel()) m.SetMessage(*t->titleLabel(), MSG::System_Powder);
    if (t->unitLabel()) m.SetMessage(*t->unitLabel(), MSG::System_Gram);
  }
  if (auto* b = _execButton.get()) m.SetMessage(*b, MSG::MainMenu_CircleExec);
  // The step captions are plain text set by the layout and never pass through SetMessage, so their
  // font is applied here.
  if (engine::Object* steps = _nextLvAddButtons.get())
    for (auto* l : steps->GetComponentsInChildren<engine::ui::Label>(/*includeInactive=*/true)) m.ApplyFont(*l);
  if (RVPowerUpFrame* f = _hpFrame.get()) f->Initialize(MSG::System_Hp);
}

void RVCircleMenu::Open() {
  // Values are filled in before the opening starts.
  Setup();
  OnOpen(RVWindowStyle::kDuration);
}

void RVCircleMenu::Setup() {
  const RVMainInfo* info = RVHubRecord();
  if (!info) return;
  const int c = info->circleLv();
  if (RVLabelIcon* lv = _imageLv.get(); lv && lv->label())
    RVMessageManager::instance().SetMessage(*lv->label(), "Lv." + std::to_string(c + 1));
  // Starts at one level, subject to the cap. Refresh reads 0 as nothing to raise and disables both
  // buttons.
  _lvUpNum = RVCardCosts::CapLevels(c, info->lv(), 1);
  Refresh(/*setEnabled=*/true);
  ExecCallback(EVENT::OpenGuideMessage, {MSG::Nyarlathotep_PowerUpCircle});
}

// Has to follow every change of _lvUpNum, because _usePowderNum is computed here and the exec
// button hands on that stored cost.
void RVCircleMenu::Refresh(bool setEnabled) {
  const RVMainInfo* info = RVHubRecord();
  if (!info) return;
  const RVGameManager& gm = RVGameManager::instance();
  const int c = info->circleLv(), n = _lvUpNum;
  _usePowderNum = RVCardCosts::SumPowerUp(DATA::powerUpCircle, c, n);
  // Holding exactly the cost is enough. Being short only recolours the number and disables the
  // exec button; the count can still be changed.
  const bool enough = info->powder() >= _usePowderNum;
  RVMessageManager& m = RVMessageManager::instance();
  if (RVLabelTrio* t = _crumbNumParam.get(); t && t->valueLabel())
    m.SetMessage(*t->valueLabel(), std::to_string(_usePowderNum), enough ? engine::Color::white() : kShort);
  if (engine::ui::Button* b = _nextLvButton.get()) {
    // Levels are stored from 0. With c = 4 and n = 3 the screen shows "Lv.5" now and "Lv.8" as the
    // target.
    m.SetMessage(*b, "Lv." + std::to_string(c + n + 1));
    // Only Setup asks for this. Step presses leave the button's state alone, as it is also the one
    // that closes the count input.
    if (setEnabled) b->SetIsEnabled(n != 0);
  }
  if (engine::ui::Button* b = _execButton.get()) b->SetIsEnabled(n != 0 && enough);
  if (RVPowerUpFrame* f = _hpFrame.get())
    f->SetValue(gm.CalculateParameter(DATA::hp_circle, c), gm.CalculateParameter(DATA::hp_circle, c + n));
}

void RVCircleMenu::OnOpened() {
  ExecCallback(EVENT::SetTitle, {MSG::MainMenu_CircleTitle});
  ExecCallback(EVENT::ShowBackButton, {});
}

void RVCircleMenu::Close(RVMainMenuEvent ev, RVArgs args) {
  // Undoes what Setup and OnOpened asked of the hub, before the base class closes the menu and
  // receives the moved arguments.
  ExecCallback(EVENT::CloseGuideMessage, {});
  ExecCallback(EVENT::HideBackButton, {});
  RVCircleMenuBase::Close(ev, std::move(args));
}

void RVCircleMenu::OnClickNumButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // Toggle accepts null for the button and the steps, so a missing widget only drops its part of
  // the effect.
  _count.Toggle(object(), filter(), _nextLvButton ? &_nextLvButton->object() : nullptr, _nextLvAddButtons.get());
}

void RVCircleMenu::OnClickAddButton(engine::ui::Button& sender) {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  const int step = RVCardCosts::StepOf(sender.object().name());
  const RVMainInfo* info = RVHubRecord();
  // A step of 0 means the button's name stands for no step.
  if (step == 0 || !info) return;
  // The floor of 1 is applied before the cap: a count of 3 with -10 becomes max(-7, 1) = 1, and 3
  // with +10 asks for 13, which CapLevels then limits.
  _lvUpNum = RVCardCosts::CapLevels(info->circleLv(), info->lv(), std::max(_lvUpNum + step, 1));
  Refresh(/*setEnabled=*/false);
}

void RVCircleMenu::OnClickExecButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  const RVMainInfo* info = RVHubRecord();
  if (!info || _lvUpNum <= 0) return;
  RVGameManager& gm = RVGameManager::instance();
  gm.SetUsePowder(_usePowderNum);
  // Takes the level to reach, not the number of levels: circle level 4 raised by 3 passes 7. Both
  // values are stored before the confirmation opens.
  gm.SetLvUpNum(info->circleLv() + _lvUpNum);
  ExecCallback(EVENT::OpenConfirm, {RVMainMenuConfirm::PowerUpCircle});
}
