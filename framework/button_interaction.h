#pragma once
// Extra widgets of a button (a caption, an icon) darken with the button when it is pressed or
// disabled. RVButtonInteraction does this for the widget on its own scene object by watching a
// target button's state; RVButtonLabel also darkens a label's effect and gradient colours;
// RVButtonLabelAdjust also nudges the label while pressed; RVButtonLabelFixEffectColor uses fixed
// effect colours instead of darkened ones. All products are component-wise over r, g, b and a.
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

class RVButtonInteraction : public engine::Component {
 public:
  using State = engine::ui::Button::State;
  static constexpr engine::Color kPressed{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
  static constexpr engine::Color kDisabled{64 / 255.0f, 64 / 255.0f, 64 / 255.0f, 1};

  // The button whose state is followed; set in the template.
  engine::Weak<engine::ui::Button> _target;

  void OnFirstFrame() override;
  void OnFrame() override;
  // Applies the tint of the target's current state.
  void UpdateColor();

  engine::Color normalColor() const { return _normalColor; }
  void SetNormalColor(engine::Color c) { _normalColor = c; }
  engine::Color pressedColor() const { return _pressedColor; }
  void SetPressedColor(engine::Color c) { _pressedColor = c; }
  engine::Color disabledColor() const { return _disabledColor; }
  void SetDisabledColor(engine::Color c) { _disabledColor = c; }

 protected:
  virtual void OnPressed();
  virtual void OnDisabled();
  virtual void Normal();

  engine::Color _pressedColor = kPressed;
  engine::Color _disabledColor = kDisabled;
  State _state = State::Normal;
  engine::Color _normalColor = engine::Color::white();
};

class RVButtonLabel : public RVButtonInteraction {
 public:
  void OnFirstFrame() override;

  engine::Color effectColor() const { return _effectColor; }
  void SetEffectColor(engine::Color c) { _effectColor = c; }
  engine::Color gradientTop() const { return _gradientTop; }
  void SetGradientTop(engine::Color c) { _gradientTop = c; }
  engine::Color gradientBottom() const { return _gradientBottom; }
  void SetGradientBottom(engine::Color c) { _gradientBottom = c; }

 protected:
  void OnPressed() override;
  void OnDisabled() override;
  void Normal() override;
  // The label tinted by `m`, its effect colour `effect`.
  void Tint(engine::Color m, engine::Color effect);

  engine::Color _effectColor = engine::Color::black();
  engine::Color _gradientTop = engine::Color::white();
  engine::Color _gradientBottom = engine::Color::white();
};

class RVButtonLabelAdjust : public RVButtonLabel {
 public:
  // The offset applied while pressed; set in the template.
  engine::Vec3 _adjust;

  void OnFirstFrame() override;
  engine::Color startEffectColor() const { return _startEffectColor; }

 protected:
  void OnPressed() override;
  void Normal() override;

  engine::Color _startEffectColor = engine::Color::black();
  engine::Vec3 _basePos;
};

class RVButtonLabelFixEffectColor : public RVButtonLabel {
 public:
  bool _pressedFixEnabled = false;
  engine::Color _pressedFixEffectColor = kPressed;
  bool _disabledFixEnabled = false;
  engine::Color _disabledFixEffectColor{32 / 255.0f, 32 / 255.0f, 32 / 255.0f, 1};

 protected:
  void OnPressed() override;
  void OnDisabled() override;
};
