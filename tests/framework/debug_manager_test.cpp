/*
 * Takes the debug manager through one session in a headless world: loading, logging, opening its
 * panel, hiding the debug controls and measuring the frame rate. The steps build on each other, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "framework/debug_console.h"
#include "framework/debug_manager.h"
#include "support/headless.h"

namespace {

TEST(DebugManager, LoadsOnceKeepsTenConsoleLinesAndTogglesItsPanels) {
  engine::testing::Headless game;
  engine::Object& parent = game.world().CreateObject("UI Root");
  RVDebugManager::Load(&parent);
  // A second Load must leave the first manager in place; the parent still has one child.
  RVDebugManager::Load(&parent);
  ASSERT_NE(RVDebugManager::instance(), nullptr);
  EXPECT_EQ(parent.children().size(), 1u);
  RVDebugManager& m = *RVDebugManager::instance();
  EXPECT_EQ(m.object().name(), "DebugManager");
  EXPECT_FALSE(m.object().isPersistent());
  game.Step();
  EXPECT_TRUE(m._debugBase->activeSelf());
  EXPECT_FALSE(m.common()->object().activeSelf());  // the panel hides itself at its first frame
  for (int i = 0; i < 12; ++i) m.DebugLog("line " + std::to_string(i));
  ASSERT_EQ(m.consoleList().size(), 10u);
  EXPECT_EQ(m.consoleList().front(), "line 2");
  EXPECT_EQ(m._debugConsole->text().substr(0, 13), "line 2\nline 3");
  m.OnClickDebugButton();
  EXPECT_TRUE(m.common()->object().activeSelf());
  RVMainGameDebugField::Load(&parent);
  // One toggle hides both the manager's base and the buttons of the separate main game field.
  m.OnClickDebugToggle();
  EXPECT_FALSE(m._debugBase->activeSelf());
  auto* field = game.world().FindComponent<RVMainGameDebugField>();
  ASSERT_NE(field, nullptr);
  for (auto* b : field->buttons()) EXPECT_FALSE(b->object().activeSelf());
  // At 60 frames a second this is a little over one second, enough for the label to have a number
  // after "FPS:".
  game.Step(70);
  EXPECT_EQ(m._fpsLabel->text().rfind("FPS:", 0), 0u);
  EXPECT_NE(m._fpsLabel->text(), "FPS:");
}

}  // namespace
