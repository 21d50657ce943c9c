// The HUD: the header and the footer pinned to the screen's edges, the mana gauges where the orbs
// fly in on every screen, and each object the battle tutorials lift standing once in the battle.
#include "battle/hud/hud.h"

#include <gtest/gtest.h>

#include <ostream>

#include "battle/field/mana_orb.h"
#include "support/hand_fixture.h"

namespace {

using rvtest::BattleData;
using rvtest::Fighter;
using rvtest::HandFixture;
using rvtest::HandOptions;

// Plays a one-card battle at several screen sizes and measures where HUD parts stand. The sized
// test compares the header and footer with the game manager's anchors, then sends one orb of each
// colour and compares its last seen place with that colour's gauge. The last test searches the
// whole object tree for the names the tutorials use.
struct Screen {
  int width, height;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class HudOnScreens : public testing::TestWithParam<Screen> {};

// The fixture is returned as a temporary and so built directly in the caller's variable, without a
// copy or move.
HandFixture Battle(Screen s) {
  BattleData d;
  d.cards = {Fighter(DATA::zonbi)};
  HandOptions o;
  o.deck = {DATA::zonbi};
  o.screen.width = s.width;
  o.screen.height = s.height;
  return HandFixture(d, o);
}

TEST_P(HudOnScreens, PinsItsEdgesAndTheOrbsFlyIntoTheirGauges) {
  // Comes before the game manager is fetched, since the fixture sets up the game at this screen
  // size.
  HandFixture f = Battle(GetParam());
  const RVGameManager& game = RVGameManager::instance();
  RVGameHUD* hud = f.hud->GetComponent<RVGameHUD>();
  EXPECT_EQ(hud->header()->transform().localPosition, game.AnchorPositionTop({0, 0, 0}));
  EXPECT_EQ(hud->footer()->transform().localPosition, game.AnchorPositionBottom({0, 0, 0}));
  f.registry().SetEnabledAction(false);
  f.cards->SetEnabledSequence(false);  // only the orbs sent here
  f.field.clock().SetTimeScale(0.05f);  // slow, so the last place seen is where the orb arrived
  const MANA_TYPE colours[4] = {MANA_TYPE::Red, MANA_TYPE::Blue, MANA_TYPE::Green, MANA_TYPE::Yellow};
  for (int c = 0; c < 4; ++c) {
    // A weak handle, which turns false once the orb is destroyed; that ends the loop below.
    engine::Weak<RVMana> orb = f.registry().Mana(colours[c]);
    engine::Vec2 last;
    // The cap keeps a stuck orb from hanging the test; the assertion after the loop tells the two
    // endings apart.
    for (int i = 0; i < 4000 && orb; ++i) {
      // Read before the step, because the orb may be gone after it.
      last = HandFixture::UiOf(orb->object());
      f.Step();
    }
    ASSERT_FALSE(orb) << "the orb arrived";
    // Relies on the gauges being stored in the order of the colours array.
    const engine::Vec2 gauge = HandFixture::UiOf(f.cards->parts().manaGauges[static_cast<std::size_t>(c)]->object());
    EXPECT_NEAR(last.x, gauge.x, 3) << "colour " << c;
    EXPECT_NEAR(last.y, gauge.y, 3) << "colour " << c;
  }
  EXPECT_EQ(f.cards->manas(), (std::array<std::int32_t, 4>{2, 2, 2, 2}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudOnScreens, testing::Values(Screen{960, 720}, Screen{2048, 1536}, Screen{2400, 1080}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// When several objects match, active holds the state of the last one visited; when none does, it
// is left untouched, so callers set it first.
int Named(const engine::World& world, const std::string& name, bool& active) {
  int n = 0;
  for (engine::Object* root : world.roots())
    root->Walk(true, [&](const engine::Object& o) {
      if (o.name() == name) {
        ++n;
        active = o.activeInHierarchy();
      }
      return true;
    });
  return n;
}

TEST(Hud, EveryObjectTheBattleTutorialsLiftStandsOnceAndActive) {
  HandFixture f = Battle({960, 720});
  for (const char* name : {RVBattleApi::kCardManager, RVBattleApi::kManaGauges, RVBattleApi::kPlayerCircle, RVBattleApi::kChangeButton,
                           RVBattleApi::kChangeManaR, RVBattleApi::kChangeManaB, RVBattleApi::kChangeManaG,
                           RVBattleApi::kChangeManaY}) {
    bool active = false;
    EXPECT_EQ(Named(f.host().game.world(), name, active), 1) << name;
    EXPECT_TRUE(active) << name;
  }
  EXPECT_EQ(f.host().game.world().Find(RVBattleApi::kCardManager)->GetComponent<RVCardManager>(), f.cards);
}

}  // namespace
