#pragma once
// RVPowerUpFrame: the before-and-after value frame of the enhance and circle menus: a title, and
// the value now and at the level to reach, each under its own small title.
#include "common/message_id.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"

struct RVPowerUpFrameLayout {
  static constexpr engine::Vec2 kSize{300, 96};
  // Builds a frame on a new child of `parent` at widget depth `depth` and up.
  static engine::Object& Build(engine::Object& parent, const char* name, engine::Vec3 position, int depth);
};

class RVPowerUpFrame final : public engine::Component {
 public:
  void OnFirstFrame() override {}
  void OnFrame() override {}

  static RVPowerUpFrame& Attach(engine::Object& root);
  // The title and the two small titles; both values "0".
  void Initialize(MSG titleMsgId);
  void SetTitle(MSG titleMsgId);
  void SetValue(int prev, int next);

  engine::ui::Label* titleLabel() const { return _titleLabel.get(); }
  engine::ui::Label* prevValueLabel() const { return _prevValueLabel.get(); }
  engine::ui::Label* nextValueLabel() const { return _nextValueLabel.get(); }

  engine::Weak<engine::ui::Label> _titleLabel, _prevTitleLabel, _prevValueLabel, _nextTitleLabel, _nextValueLabel;
};
