#pragma once
// A plain rectangle in its colour, without a picture: an input field's caret and selection mark,
// a popup list's rows.
#include "engine/ui/widget.h"

namespace engine::ui {

class Block : public Widget {
 public:
  void Draw(const DrawContext& context) override;
};

}  // namespace engine::ui
