/*
 * Registers the hub's notice under its roster slot, with a factory that creates the window on the
 * given layer.
 */
#include "menu/notice_window.h"

#include "menu/main_menu_roster.h"

namespace {
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::NoticeWindow,
                                      [](engine::Object& layer) -> RVMainMenuCallbacker* {
                                        return &RVMainMenuNoticeWindow::Create(layer);
                                      });
}  // namespace
