#pragma once
// RVURLInteraction: makes the links inside a label tappable. A tap opens the link under the touch
// in the platform's browser; only http and https links are opened, and never through a shell.
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_area.h"

class RVURLInteraction : public engine::Component, public engine::ui::TouchReceiver {
 public:
  engine::Weak<engine::ui::Label> _targetLabel;

  void OnClick() override;
};
