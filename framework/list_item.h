#pragma once
// RVIListItem: the base of every list row. A row is made from its list's row template, filled from
// its argument array by Initialize (subclasses fill their widgets and call the base) and hands its
// arguments to the list's callback when its button is tapped.
#include "engine/core/handle.h"
#include "engine/ui/scroll_view.h"
#include "common/base.h"
#include "common/callback.h"
#include "common/callbacker.h"

class RVIListItem : public RVBase {
 public:
  void OnFirstFrame() override {}
  // Points the row's scroll drag relay at the list's scroll view (drags on the row scroll the
  // list) and keeps the callback and the arguments.
  virtual void Initialize(engine::ui::ScrollView* scrollView, RVCallback<RVArgs> callback, RVArgs args);
  // Bound to the row's button: the confirming effect, then the row's arguments to the callback.
  virtual void OnClickButton();

  bool isEnabled() const { return _isEnabled; }
  void SetIsEnabled(bool v) { _isEnabled = v; }
  const RVArgs& args() const { return _args; }

 protected:
  RVCallback<RVArgs> _callback;
  RVArgs _args;
  bool _isEnabled = false;
};
