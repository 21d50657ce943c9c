/*
 * Builds a value frame out of sprites and five named labels, then attaches a component that finds
 * those labels again by name. The names given in Build must therefore stay equal to those looked
 * up in Attach. The labels are held weakly and checked before each write, so a frame that lacks
 * one still fills the others.
 */
#include "menu/cards/power_up_frame.h"

#include "framework/message_manager.h"
#include "menu/cards/cards_art.h"
#include "menu/hub_look.h"

engine::Object& RVPowerUpFrameLayout::Build(engine::Object& parent, const char* name, engine::Vec3 position, int depth) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = position;
  RVHubLook::kCards.Sprite(o, RVCardsArt::kValueFrame, kSize, depth, /*sliced=*/true);
  RVHubLook::kCards.Sprite(o, "Arrow", RVCardsArt::kValueArrow, {0, -14, 0}, {40, 28}, depth + 1);
  RVHubLook::kCards.Text(o, "Title", {0, 30, 0}, {kSize.x - 30, 28}, 22, depth + 2,
                         engine::ui::Label::Alignment::Center);
  // The "before" pair sits 84 left of the middle and the "after" pair 84 right. Boxes 110 wide
  // reach to 29 from the middle, which leaves 58 between them for the arrow of 40.
  RVHubLook::kCards.Text(o, "PrevTitle", {-84, 2, 0}, {110, 22}, 16, depth + 2, engine::ui::Label::Alignment::Center);
  RVHubLook::kCards.Text(o, "PrevValue", {-84, -24, 0}, {110, 28}, 24, depth + 2, engine::ui::Label::Alignment::Center);
  RVHubLook::kCards.Text(o, "NextTitle", {84, 2, 0}, {110, 22}, 16, depth + 2, engine::ui::Label::Alignment::Center);
  RVHubLook::kCards.Text(o, "NextValue", {84, -24, 0}, {110, 28}, 24, depth + 2, engine::ui::Label::Alignment::Center);
  RVPowerUpFrame::Attach(o);
  return o;
}

RVPowerUpFrame& RVPowerUpFrame::Attach(engine::Object& root) {
  auto& f = root.AddComponent<RVPowerUpFrame>();
  f._titleLabel = RVLayout::FindLabel(root, "Title");
  f._prevTitleLabel = RVLayout::FindLabel(root, "PrevTitle");
  f._prevValueLabel = RVLayout::FindLabel(root, "PrevValue");
  f._nextTitleLabel = RVLayout::FindLabel(root, "NextTitle");
  f._nextValueLabel = RVLayout::FindLabel(root, "NextValue");
  return f;
}

void RVPowerUpFrame::Initialize(MSG titleMsgId) {
  RVMessageManager& m = RVMessageManager::instance();
  SetTitle(titleMsgId);
  if (auto* l = _prevTitleLabel.get()) m.SetMessage(*l, MSG::MainMenu_PowerUpPrevTitle);
  if (auto* l = _nextTitleLabel.get()) m.SetMessage(*l, MSG::MainMenu_PowerUpNextTitle);
  // This resets both values, so Initialize has to come before the first SetValue with real
  // numbers.
  SetValue(0, 0);
}

void RVPowerUpFrame::SetTitle(MSG titleMsgId) {
  if (auto* l = _titleLabel.get()) RVMessageManager::instance().SetMessage(*l, titleMsgId);
}

void RVPowerUpFrame::SetValue(int prev, int next) {
  RVMessageManager& m = RVMessageManager::instance();
  if (auto* l = _prevValueLabel.get()) m.SetMessage(*l, prev);
  if (auto* l = _nextValueLabel.get()) m.SetMessage(*l, next);
}
