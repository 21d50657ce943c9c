#pragma once
// The base of everything the UI draws. (The drawing toolkit grows around this.)
#include "engine/core/object.h"

namespace engine::ui {

class Widget : public Component {
 public:
  int depth = 0;
  Color color = Color::white();
  Vec2 size{100, 100};
};

}  // namespace engine::ui
