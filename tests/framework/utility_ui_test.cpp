/*
 * Checks the helpers that act on a whole object tree: setting depth, colour, enabled state and
 * button colours from a root downwards, and converting positions between an object and the UI.
 * Each test builds a small tree by hand, calls the helper on it and reads the components back.
 * Objects without a widget, and inactive ones, are included because the helpers must pass through
 * them.
 */
#include <gtest/gtest.h>

#include "engine/ui/root.h"
#include "engine/ui/widget.h"
#include "framework/button_interaction.h"
#include "framework/utility.h"
#include "support/headless.h"

namespace {

using engine::testing::Headless;

TEST(UtilityUi, SetDepthCountsDownTheTreeThroughObjectsWithoutWidgets) {
  Headless game;
  engine::Object& root = game.world().CreateObject("root");
  auto& w0 = root.AddComponent<engine::ui::Widget>();
  engine::Object& bare = root.AddChild("bare");  // no widget: passes the count on
  auto& w2 = bare.AddChild("leaf").AddComponent<engine::ui::Widget>();
  auto& w1 = root.AddChild("second").AddComponent<engine::ui::Widget>();
  RVUtility::SetDepth(root, 10);
  EXPECT_EQ(w0.depth, 10);
  // The depths follow the level in the tree: "bare" uses up 11 without showing it, so its leaf
  // gets 12, while "second", directly under the root, gets 11.
  EXPECT_EQ(w1.depth, 11);
  EXPECT_EQ(w2.depth, 12);
}

TEST(UtilityUi, ColourAndEnabledReachEveryWidgetBelow) {
  Headless game;
  engine::Object& root = game.world().CreateObject("root");
  engine::Object& hidden = root.AddChild("hidden");
  // An inactive object's widget must be reached too; a search for active components alone would
  // miss it.
  hidden.SetActive(false);
  auto& a = root.AddComponent<engine::ui::Widget>();
  auto& b = hidden.AddComponent<engine::ui::Widget>();
  RVUtility::SetColor(root, {1, 0, 0, 0.5f});
  RVUtility::SetEnabled(root, false);
  EXPECT_EQ(a.color, (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(b.color, (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_FALSE(a.enabled());
  EXPECT_FALSE(b.enabled());
}

TEST(UtilityUi, ButtonColoursAreStoredOnEveryButtonBelowWithoutRetinting) {
  Headless game;
  engine::Object& root = game.world().CreateObject("root");
  engine::Object& child = root.AddChild("child");
  child.SetActive(false);
  auto& a = root.AddComponent<RVButtonInteraction>();
  auto& b = child.AddComponent<RVButtonInteraction>();
  const engine::Color n{1, 0, 0, 1}, p{0, 1, 0, 1}, d{0, 0, 1, 1};
  RVUtility::SetButtonColor(root, n, p, d);
  for (RVButtonInteraction* x : {&a, &b}) {
    // The colours are read back from the buttons themselves, on the inactive child as well as on
    // the root.
    EXPECT_EQ(x->normalColor(), n);
    EXPECT_EQ(x->pressedColor(), p);
    EXPECT_EQ(x->disabledColor(), d);
  }
}

TEST(UtilityUi, WorldAndLocalPositionsSkipTheUiRootAndUndoEachOther) {
  Headless game;
  engine::Object& ui = game.world().CreateObject("UI Root");
  ui.AddComponent<engine::ui::Root>();
  ui.transform().localScale = {0.002f, 0.002f, 1};  // the root's pixels are not UI units
  engine::Object& field = ui.AddChild("field");
  field.transform().localPosition = {100, -50, 0};
  field.transform().localScale = {0.5f, 0.5f, 1};
  engine::Object& hand = field.AddChild("hand");
  hand.transform().localPosition = {40, 20, 0};
  hand.transform().localEulerAngles = {0, 0, 90};
  engine::Object& card = hand.AddChild("card");
  card.transform().localPosition = {10, 0, 0};

  const engine::Vec3 w = RVUtility::GetWorldPosition(card);
  // card (10, 0) turned 90 degrees -> (0, 10), plus (40, 20) -> (40, 30), halved -> (20, 15),
  // plus (100, -50) -> (120, -35); the UI root's own scale is not applied.
  EXPECT_NEAR(w.x, 120, 1e-4);
  EXPECT_NEAR(w.y, -35, 1e-4);
  // Takes the parent, not the card: the result is a local position under "hand", so it must equal
  // the card's own (10, 0).
  const engine::Vec3 back = RVUtility::GetLocalPosition(hand, w);
  EXPECT_NEAR(back.x, 10, 1e-4);
  EXPECT_NEAR(back.y, 0, 1e-4);

  // On the battle field the field view's own pan and zoom are left out.
  struct FieldView : engine::Component {};
  // The empty component only marks the object at which the conversion stops; its type is the
  // template argument below.
  field.AddComponent<FieldView>();
  const engine::Vec3 g = RVUtility::GetGameFieldPosition<FieldView>(card);
  EXPECT_NEAR(g.x, 40, 1e-4);  // (40, 30) without the field's halving and shift
  EXPECT_NEAR(g.y, 30, 1e-4);
}

}  // namespace
