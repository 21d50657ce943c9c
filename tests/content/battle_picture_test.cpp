// The battle as a player sees it at 1280 x 720: a stage of the shipped data fought by auto play
// until both sides stand on the field, drawn with the game's own art and written to
// build/screens/battle/field_1280x720.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/field/actor_manager.h"
#include "battle/hand/card_manager.h"
#include "battle/main_game_scene.h"
#include "engine/core/random.h"
#include "support/battle_scene.h"
#include "support/screen_host.h"

namespace {

TEST(BattlePictureContent, TheFieldAt1280x720) {
  rvtest::ScreenHost host({.width = 1280, .height = 720, .renderer = true, .drawEveryFrame = false});
  RVMainGameScene* scene = rvtest::LoadBattle(host.game, SHEET::stage_0105, 20);
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(rvtest::StepUntil(host.game, [scene] { return scene->mode() == RVMainGameMode::Run; }, 300));
  engine::random::InitState(7);
  RVCardManager::instance()->SetAutoMode(true);
  host.game.Step(24 * 60);
  const std::filesystem::path out = std::filesystem::path(RV_BINARY_DIR) / "screens" / "battle";
  std::filesystem::create_directories(out);
  EXPECT_TRUE(host.game.SaveScreen((out / "field_1280x720.png").string()));
}

}  // namespace
