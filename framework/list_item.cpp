/*
 * Wires a reused row on each fill and reports its tap.
 */
#include "framework/list_item.h"

#include "framework/sound_manager.h"

void RVIListItem::Initialize(engine::ui::ScrollView* scrollView, RVCallback<RVArgs> callback, RVArgs args) {
  if (scrollView)
    if (auto* relay = object().GetComponent<engine::ui::ScrollDragRelay>()) relay->scrollView = scrollView;
  _callback = std::move(callback);
  _args = std::move(args);
}

void RVIListItem::OnClickButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  if (_callback) {
    // The copy stays alive if the callback refills the list and Initialize replaces _callback.
    auto callback = _callback;
    callback(_args);
  }
}
