#pragma once
// RVMainMenuNoticeWindow: the hub's one- or two-button notice, the game's notice with the hub's
// events. Its layout is the game's notice layout ("Layout/NoticeWindow").
#include "framework/notice_window.h"
#include "menu/main_menu_types.h"

class RVMainMenuNoticeWindow final : public RVNoticeWindow<RVMainMenuEvent> {
 public:
  static RVMainMenuNoticeWindow& Create(engine::Object& parent) {
    return RVNoticeWindow<RVMainMenuEvent>::Create<RVMainMenuNoticeWindow>(parent, /*depth=*/0);
  }
};
