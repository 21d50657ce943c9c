#pragma once
// Small holders that windows and list rows use to group widgets, set in the templates.
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "common/base.h"

// An icon with its number (the cost badges, currency counters).
class RVLabelIcon : public RVBase {
 public:
  engine::ui::Sprite* icon() const { return _icon.get(); }
  engine::ui::Label* label() const { return _label.get(); }
  engine::Weak<engine::ui::Sprite> _icon;
  engine::Weak<engine::ui::Label> _label;
};

// A title and its value.
class RVLabelPair : public RVBase {
 public:
  engine::ui::Label* titleLabel() const { return _titleLabel.get(); }
  engine::ui::Label* valueLabel() const { return _valueLabel.get(); }
  engine::Weak<engine::ui::Label> _titleLabel;
  engine::Weak<engine::ui::Label> _valueLabel;
};

// A title, its value and the value's unit.
class RVLabelTrio : public RVBase {
 public:
  engine::ui::Label* titleLabel() const { return _titleLabel.get(); }
  engine::ui::Label* valueLabel() const { return _valueLabel.get(); }
  engine::ui::Label* unitLabel() const { return _unitLabel.get(); }
  engine::Weak<engine::ui::Label> _titleLabel;
  engine::Weak<engine::ui::Label> _valueLabel;
  engine::Weak<engine::ui::Label> _unitLabel;
};
