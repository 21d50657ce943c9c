#include "framework/url_interaction.h"

#include "engine/core/log.h"
#include "engine/services/url_opener.h"
#include "engine/ui/camera.h"

void RVURLInteraction::OnClick() {
  engine::ui::Label* label = _targetLabel.get();
  if (!label) return;
  const std::string link = label->GetUrlAtPosition(engine::ui::Camera::lastTouchPosition());
  if (link.empty()) return;
  // The opener refuses anything but an http or https address and starts no shell.
  if (!engine::services::urlOpener().OpenLink(link)) engine::LogWarning("link not opened: " + link);
}
