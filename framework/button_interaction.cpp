#include "framework/button_interaction.h"

void RVButtonInteraction::OnFirstFrame() {
  if (auto* w = object().GetComponent<engine::ui::Widget>()) _normalColor = w->color;
}

void RVButtonInteraction::OnFrame() {
  engine::ui::Button* target = _target.get();
  if (!target || target->state() == _state) return;
  UpdateColor();
  _state = target->state();
}

void RVButtonInteraction::UpdateColor() {
  engine::ui::Button* target = _target.get();
  if (!target) return;
  switch (target->state()) {
    case State::Pressed: OnPressed(); break;
    case State::Disabled: OnDisabled(); break;
    case State::Normal:
    case State::Hover: Normal(); break;
  }
}

void RVButtonInteraction::OnPressed() {
  if (auto* w = object().GetComponent<engine::ui::Widget>()) w->color = _normalColor * _pressedColor;
}

void RVButtonInteraction::OnDisabled() {
  if (auto* w = object().GetComponent<engine::ui::Widget>()) w->color = _normalColor * _disabledColor;
}

void RVButtonInteraction::Normal() {
  if (auto* w = object().GetComponent<engine::ui::Widget>()) w->color = _normalColor;
}

void RVButtonLabel::OnFirstFrame() {
  engine::ui::Label* label = object().GetComponent<engine::ui::Label>();
  if (!label) return;
  _normalColor = label->color;
  _effectColor = label->effectColor;
  _gradientTop = label->gradientTop;
  _gradientBottom = label->gradientBottom;
}

void RVButtonLabel::Tint(engine::Color m, engine::Color effect) {
  engine::ui::Label* label = object().GetComponent<engine::ui::Label>();
  if (!label) return;
  label->color = _normalColor * m;
  if (label->effectStyle != engine::ui::Label::Effect::None) label->effectColor = effect;
  if (label->applyGradient) {
    label->gradientTop = _gradientTop * m;
    label->gradientBottom = _gradientBottom * m;
  }
}

void RVButtonLabel::OnPressed() { Tint(_pressedColor, _effectColor * _pressedColor); }
void RVButtonLabel::OnDisabled() { Tint(_disabledColor, _effectColor * _disabledColor); }
void RVButtonLabel::Normal() { Tint(engine::Color::white(), _effectColor); }

void RVButtonLabelAdjust::OnFirstFrame() {
  RVButtonLabel::OnFirstFrame();
  if (auto* label = object().GetComponent<engine::ui::Label>()) _startEffectColor = label->effectColor;
  _basePos = object().transform().localPosition;
}

void RVButtonLabelAdjust::OnPressed() {
  RVButtonLabel::OnPressed();
  object().transform().localPosition = _basePos + _adjust;
}

void RVButtonLabelAdjust::Normal() {
  RVButtonLabel::Normal();
  object().transform().localPosition = _basePos;
}

void RVButtonLabelFixEffectColor::OnPressed() {
  Tint(_pressedColor, _pressedFixEnabled ? _pressedFixEffectColor : _effectColor * _pressedColor);
}

void RVButtonLabelFixEffectColor::OnDisabled() {
  Tint(_disabledColor, _disabledFixEnabled ? _disabledFixEffectColor : _effectColor * _disabledColor);
}
