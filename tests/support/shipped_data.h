#pragma once
// A test suite on the game's own master data as built: loaded once for the suite into the game
// manager (so its level maths and card texts read it), on a headless bed pointed at the build's
// resources.
#include <gtest/gtest.h>

#include <memory>

#include "data/game_data.h"
#include "framework/game_manager.h"
#include "support/headless.h"

namespace rvtest {

class ShippedData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    game_ = new engine::testing::Headless;
    auto data = std::make_unique<RVGameData>();
    ASSERT_TRUE(data->Initialize()) << data->error();
    RVGameManager::instance()._gameData = std::move(data);
  }
  static void TearDownTestSuite() {
    delete game_;
    game_ = nullptr;
  }
  static const RVGameData& data() { return *RVGameManager::instance().gameData(); }

 private:
  static inline engine::testing::Headless* game_ = nullptr;
};

}  // namespace rvtest
