#include "menu/cards/power_up_frame.h"

#include "framework/message_manager.h"
#include "menu/cards/cards_art.h"
#include "menu/cards/cards_layout.h"
#include "menu/dialog_layout.h"

engine::Object& RVPowerUpFrameLayout::Build(engine::Object& parent, const char* name, engine::Vec3 position, int depth) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = position;
  RVCardsLayout::Sprite(o, RVCardsArt::kValueFrame, kSize, depth, /*sliced=*/true);
  RVCardsLayout::Sprite(o, "Arrow", RVCardsArt::kValueArrow, {0, -14, 0}, {40, 28}, depth + 1);
  RVCardsLayout::Label(o, "Title", {0, 30, 0}, {kSize.x - 30, 28}, 22, engine::ui::Label::Alignment::Center, depth + 2);
  RVCardsLayout::Label(o, "PrevTitle", {-84, 2, 0}, {110, 22}, 16, engine::ui::Label::Alignment::Center, depth + 2);
  RVCardsLayout::Label(o, "PrevValue", {-84, -24, 0}, {110, 28}, 24, engine::ui::Label::Alignment::Center, depth + 2);
  RVCardsLayout::Label(o, "NextTitle", {84, 2, 0}, {110, 22}, 16, engine::ui::Label::Alignment::Center, depth + 2);
  RVCardsLayout::Label(o, "NextValue", {84, -24, 0}, {110, 28}, 24, engine::ui::Label::Alignment::Center, depth + 2);
  RVPowerUpFrame::Attach(o);
  return o;
}

RVPowerUpFrame& RVPowerUpFrame::Attach(engine::Object& root) {
  auto& f = root.AddComponent<RVPowerUpFrame>();
  f._titleLabel = RVDialogLayout::FindLabel(root, "Title");
  f._prevTitleLabel = RVDialogLayout::FindLabel(root, "PrevTitle");
  f._prevValueLabel = RVDialogLayout::FindLabel(root, "PrevValue");
  f._nextTitleLabel = RVDialogLayout::FindLabel(root, "NextTitle");
  f._nextValueLabel = RVDialogLayout::FindLabel(root, "NextValue");
  return f;
}

void RVPowerUpFrame::Initialize(MSG titleMsgId) {
  RVMessageManager& m = RVMessageManager::instance();
  SetTitle(titleMsgId);
  if (auto* l = _prevTitleLabel.get()) m.SetMessage(*l, MSG::MainMenu_PowerUpPrevTitle);
  if (auto* l = _nextTitleLabel.get()) m.SetMessage(*l, MSG::MainMenu_PowerUpNextTitle);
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
