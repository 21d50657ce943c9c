/*
 * Parent lookup starts at the object above, so a panel never finds itself, and alphas multiply up
 * that chain.
 */
#include "engine/ui/panel.h"

namespace engine::ui {

Panel* Panel::parentPanel() const {
  const Object* p = object().parent();
  return p ? p->GetComponentInParent<Panel>() : nullptr;
}

float Panel::finalAlpha() const {
  float a = alpha;
  for (const Panel* p = parentPanel(); p; p = p->parentPanel()) a *= p->alpha;
  return a;
}

}  // namespace engine::ui
