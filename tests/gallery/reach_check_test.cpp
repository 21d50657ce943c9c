// The reach check's rules on small screens made for it: a sound window passes, and each kind of
// fault shows with the objects at fault, while what a player cannot miss (a modal window's dim,
// a scroll that brings a row into view, a declared part, an overlap where a picture is clear)
// does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/atlas.h"
#include "engine/gfx/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "support/headless.h"
#include "support/reach_check.h"
#include "support/test_art.h"

namespace {

using engine::Object;
using engine::Vec2;
using rvtest::reach::Finding;

// 64 x 16 pixels: "Plate" opaque, "Corner" opaque only in its upper left quarter, "Frame" a
// border of 4 round a clear middle (sliced, drawn without its middle), "Band" a light quarter at
// its left and a dark band painted over the rest.
std::shared_ptr<engine::gfx::Atlas> Pictures() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, 0);
  engine::testing::FillBox(s, 0, 0, 16, 16, 200, 200, 200);
  engine::testing::FillBox(s, 16, 0, 8, 8, 200, 0, 0);
  engine::testing::FillBox(s, 32, 0, 16, 16, 0, 0, 200);
  engine::testing::FillBox(s, 36, 4, 8, 8, 0, 0, 0, 0);
  engine::testing::FillBox(s, 48, 0, 4, 16, 200, 200, 200);
  engine::testing::FillBox(s, 52, 0, 12, 16, 30, 30, 40);
  std::string error;
  auto table = engine::gfx::Atlas::ParseTable(
      "Plate 0 0 16 16\nCorner 16 0 16 16\nFrame 32 0 16 16 4 4 4 4\nBand 48 0 16 16\n", &error);
  return engine::gfx::Atlas::Create("Reach", engine::gfx::Texture::FromSurface(s, "Reach"), *table, &error);
}

class ReachCheck : public ::testing::Test {
 protected:
  ReachCheck() {
    root = &game.world().CreateObject("UI Root");
    root->AddComponent<engine::ui::Root>();
    root->AddChild("Camera").AddComponent<engine::ui::Camera>();
  }

  Object& Window(const std::string& name, int depth) {
    Object& o = root->AddChild(name);
    o.AddComponent<engine::ui::Panel>().depth = depth;
    return o;
  }
  Object& Node(Object& parent, const std::string& name, Vec2 at) {
    Object& o = parent.AddChild(name);
    o.transform().localPosition = {at.x, at.y, 0};
    return o;
  }
  engine::ui::Sprite& Plate(Object& parent, const std::string& name, Vec2 at, Vec2 size, int depth = 0,
                            const char* picture = "Plate") {
    auto& s = Node(parent, name, at).AddComponent<engine::ui::Sprite>();
    s.SetAtlas(atlas);
    s.spriteName = picture;
    s.size = size;
    s.depth = depth;
    if (std::string(picture) == "Frame") {
      s.type = engine::ui::Sprite::Type::Sliced;
      s.fillCenter = false;
    }
    return s;
  }
  Object& Control(Object& parent, const std::string& name, Vec2 at, Vec2 size, int depth = 1,
                  const char* picture = "Plate") {
    Object& o = Plate(parent, name, at, size, depth, picture).object();
    o.AddComponent<engine::ui::TouchArea>().fitWidget = true;
    o.AddComponent<engine::ui::Button>();
    return o;
  }
  engine::ui::Label& Words(Object& parent, const std::string& name, const std::string& text, Vec2 at, int depth = 2) {
    auto& l = Node(parent, name, at).AddComponent<engine::ui::Label>();
    l.SetText(text);
    l.fontSize = 20;
    l.depth = depth;
    return l;
  }

  // A list scrolling sideways in a view of its own.
  Object& List(Object& parent, const std::string& name, Vec2 at, Vec2 view) {
    Object& o = Node(parent, name, at);
    auto& panel = o.AddComponent<engine::ui::Panel>();
    panel.depth = 2;
    panel.clipping = true;
    panel.clipSize = view;
    o.AddComponent<engine::ui::ScrollView>().movement = engine::ui::ScrollView::Movement::Horizontal;
    return o;
  }

  // Every button is a control.
  std::vector<Finding> Check(rvtest::reach::Rules rules = {}) {
    game.Step();
    for (auto* b : game.world().FindComponents<engine::ui::Button>()) rules.touchTargets.push_back(&b->object());
    return rvtest::reach::Check(rules);
  }

  static std::vector<std::string> Kinds(const std::vector<Finding>& found) {
    std::vector<std::string> kinds;
    for (const Finding& f : found) kinds.push_back(f.kind);
    return kinds;
  }
  static std::string Said(const std::vector<Finding>& found) {
    std::string s;
    for (const Finding& f : found) s += f.kind + ": " + f.text + "\n";
    return s;
  }

  engine::testing::Headless game{engine::testing::Headless::Options{960, 720}};
  std::shared_ptr<engine::gfx::Atlas> atlas = Pictures();
  Object* root = nullptr;
};

TEST_F(ReachCheck, ASoundWindowPasses) {
  Object& w = Window("Menu", 1);
  Object& plate = Plate(w, "Dialog", {0, 0}, {500, 360}).object();
  Plate(plate, "Border", {0, 0}, {520, 380}, -1, "Frame");
  Object& band = Plate(plate, "Band", {0, 120}, {300, 50}, 1).object();
  Words(band, "Title", "Options", {0, 0});
  Object& ok = Control(plate, "OkButton", {-100, -100}, {160, 60});
  Words(ok, "Caption", "OK", {0, 0});
  Control(plate, "CloseButton", {100, -100}, {160, 60});
  // A badge on its button, an icon on the plate, and a card drawn as layers side by side in the
  // tree, each lying wholly on the card's base.
  Plate(ok, "Badge", {60, 20}, {24, 24}, 3);
  Plate(plate, "Icon", {-200, 120}, {40, 40}, 1);
  Object& card = Node(plate, "Card", {-190, 10});
  Plate(card, "Base", {0, 0}, {100, 140}, 1);
  Plate(card, "Picture", {0, -5}, {80, 80}, 2);
  Plate(card, "CostBadge", {-35, 55}, {24, 24}, 3);
  Words(card, "Cost", "3", {-35, 55}, 4);
  const auto found = Check();
  EXPECT_TRUE(found.empty()) << Said(found);
}

TEST_F(ReachCheck, AControlUnderAnotherWindowIsNeitherReachedNorSeen) {
  Object& below = Window("Menu", 1);
  Control(below, "ExecButton", {0, -200}, {200, 60});
  Object& bar = Plate(Window("Header", 2), "HomeBar", {0, -250}, {960, 60}).object();
  bar.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  const auto found = Check();
  ASSERT_EQ(Kinds(found), (std::vector<std::string>{"reach", "sight"})) << Said(found);
  for (const Finding& f : found) {
    EXPECT_NE(f.text.find("Menu/ExecButton"), std::string::npos) << f.text;
    EXPECT_NE(f.text.find("Header/HomeBar"), std::string::npos) << f.text;
    EXPECT_NE(f.text.find("lower left, lower right"), std::string::npos) << f.text;
    EXPECT_EQ(f.text.find("centre"), std::string::npos) << f.text;
  }
}

TEST_F(ReachCheck, WhatAModalWindowDimsOrAWaitingTutorialCatchesIsOutOfPlay) {
  Object& below = Window("Menu", 1);
  Control(below, "ExecButton", {0, 0}, {200, 60});
  Object& popups = Window("Popups", 2);
  Object& dim = Plate(popups, "Dim", {0, 0}, {2000, 2000}).object();
  dim.GetComponent<engine::ui::Sprite>()->color = {0, 0, 0, 0.5f};
  dim.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  Object& dialog = Plate(popups, "Dialog", {0, 0}, {300, 200}, 5).object();
  rvtest::reach::Rules modal;
  modal.dimmedFor = [&](const Object& o) { return &o == &dim ? &dialog : nullptr; };
  auto found = Check(modal);
  EXPECT_TRUE(found.empty()) << Said(found);

  // Without the dim the same overlay is a plate over the button; a catcher allowed to take the
  // touch still leaves it drawn over.
  rvtest::reach::Rules catcher;
  catcher.mayTakeTouch = [&](const Object& o) { return &o == &dim; };
  dim.GetComponent<engine::ui::Sprite>()->color = {0, 0, 0, 1};
  dim.GetComponent<engine::ui::Sprite>()->size = {400, 300};
  found = Check(catcher);
  EXPECT_EQ(Kinds(found), (std::vector<std::string>{"sight"})) << Said(found);
  found = Check();
  EXPECT_EQ(Kinds(found), (std::vector<std::string>{"reach", "sight"})) << Said(found);
}

TEST_F(ReachCheck, WordsMustStayOnTheirPlateAndUncut) {
  Object& w = Window("Menu", 1);
  Object& plate = Plate(w, "Dialog", {0, 0}, {600, 400}).object();
  // A price plate drawn below its caption, the caption wider than it.
  Plate(plate, "PricePlate", {0, 0}, {120, 30}, 1);
  Words(plate, "Currency", "Diamonds and more", {0, 0}, 2);
  // A window whose edge runs through a line of text.
  Words(plate, "Value", "1200 crumbs", {0, 150}, 2);
  Plate(Window("Popup", 2), "Options", {0, -50}, {800, 400});
  auto found = Check();
  ASSERT_EQ(Kinds(found), (std::vector<std::string>{"plate", "cut"})) << Said(found);
  EXPECT_NE(found[0].text.find("Dialog/Currency \"Diamonds and more\" leaves its plate Menu/Dialog/PricePlate"), std::string::npos)
      << found[0].text;
  EXPECT_NE(found[1].text.find("Dialog/Value \"1200 crumbs\" is cut by Popup/Options"), std::string::npos) << found[1].text;
}

TEST_F(ReachCheck, AModalWindowsEdgeCutsDimmedWordsButNotWordsACurtainHides) {
  Words(Window("Header", 1), "Mode", "Manual", {0, 100});
  Object& front = Window("Front", 2);
  Object& dim = Plate(front, "Curtain", {0, 0}, {2000, 2000}).object();
  Object& dialog = Node(front, "GameOver", {0, 0});
  Plate(dialog, "AgainButton", {0, 120}, {300, 40}, 5);  // over the upper half of the words
  rvtest::reach::Rules rules;
  rules.dimmedFor = [&](const Object& o) { return &o == &dim ? &dialog : nullptr; };
  auto& curtain = *dim.GetComponent<engine::ui::Sprite>();
  curtain.color = {0, 0, 0, 0.5f};
  auto found = Check(rules);
  ASSERT_EQ(Kinds(found), (std::vector<std::string>{"cut"})) << Said(found);
  EXPECT_NE(found[0].text.find("(dimmed: a window is open over it)"), std::string::npos) << found[0].text;
  curtain.color = {0, 0, 0, 1};
  found = Check(rules);
  EXPECT_TRUE(found.empty()) << Said(found);
}

TEST_F(ReachCheck, WordsMustStayOnABandPaintedInTheirPlate) {
  // The button's picture is light at its left and dark over the rest: the price reads on the
  // dark band, the caption's start sticks out of it.
  Object& button = Control(Window("Menu", 1), "BuyButton", {0, 0}, {160, 40}, 1, "Band");
  Words(button, "Currency", "Crumb", {-30, 0});
  Words(button, "Price", "100", {40, 0});
  const auto found = Check();
  ASSERT_EQ(Kinds(found), (std::vector<std::string>{"plate"})) << Said(found);
  EXPECT_NE(found[0].text.find("BuyButton/Currency \"Crumb\" leaves the plate painted on Menu/BuyButton: its left end"),
            std::string::npos)
      << found[0].text;
}

TEST_F(ReachCheck, PartsOfOneWindowMayNotOverlapUnlessOneIsPartOfTheOther) {
  Object& w = Window("Menu", 1);
  Object& plate = Plate(w, "Dialog", {0, 0}, {600, 400}).object();
  Object& emblem = Plate(plate, "Emblem", {-150, 50}, {120, 120}, 1).object();
  auto& level = Words(plate, "Level", "Lv.5", {-150, -20}, 2);
  Control(plate, "StepButton", {-100, -20}, {100, 50}, 3);
  auto found = Check();
  ASSERT_EQ(Kinds(found), (std::vector<std::string>{"overlap"})) << Said(found);
  EXPECT_NE(found[0].text.find("Dialog/StepButton overlaps Menu/Dialog/Level \"Lv.5\", Menu/Dialog/Emblem"), std::string::npos)
      << found[0].text;

  // Apart, the level drawn just under its emblem; then a seal declared drawn on the emblem.
  plate.Find("StepButton")->transform().localPosition = {150, -100, 0};
  Plate(plate, "Seal", {-100, 100}, {60, 60}, 2).drawnOn = emblem.GetComponent<engine::ui::Sprite>();
  level.object().transform().localPosition = {-150, -22, 0};
  found = Check();
  EXPECT_TRUE(found.empty()) << Said(found);

  // Where one of the two is clear there is no overlap; a touch of a few units is none either.
  Plate(plate, "Corner", {100, 100}, {100, 100}, 4, "Corner");
  Plate(plate, "Clear", {140, 75}, {50, 50}, 4);
  Plate(plate, "Touching", {150 + 50 + 48, -100}, {100, 50}, 4);
  found = Check();
  EXPECT_TRUE(found.empty()) << Said(found);
}

TEST_F(ReachCheck, AWindowThatDimsPartOfItselfStillOverlapsItself) {
  Object& w = Window("Menu", 1);
  Object& circle = Plate(w, "Circle", {0, 0}, {600, 400}).object();
  Words(circle, "Level", "Lv.5", {0, 0}, 1);
  Object& dim = Plate(circle, "Dim", {0, 0}, {600, 400}, 2).object();
  dim.GetComponent<engine::ui::Sprite>()->color = {0, 0, 0, 0.5f};
  Control(circle, "PlusButton", {0, 0}, {100, 50}, 3);
  rvtest::reach::Rules rules;
  rules.dimmedFor = [&](const Object& o) { return &o == &dim ? &circle : nullptr; };
  const auto found = Check(rules);
  EXPECT_EQ(Kinds(found), (std::vector<std::string>{"overlap"})) << Said(found);
}

TEST_F(ReachCheck, AScrollBringsRowsIntoViewOnlyAlongIt) {
  Object& w = Window("Menu", 1);
  Object& view = List(w, "List", {0, 0}, {400, 100});
  Control(view, "PastTheSide", {220, 0}, {80, 80});
  Control(view, "PastTheTop", {0, 40}, {80, 80});
  // The screen's edge is no view: a control past it is cut off.
  Control(w, "PastTheScreen", {470, 320}, {80, 80});
  // A frame that runs past the screen loses its sides, and so does a list whose view does: what
  // scrolls to that end stays cut.
  Plate(w, "Border", {0, 0}, {1000, 500}, 0, "Frame");
  Control(List(w, "WideList", {300, -300}, {600, 100}), "Row", {0, 0}, {80, 80});
  const auto found = Check();
  ASSERT_EQ(Kinds(found), (std::vector<std::string>{"clipped", "off-screen", "off-screen", "off-screen"})) << Said(found);
  EXPECT_NE(found[0].text.find("List/PastTheTop is cut off by its panel's view at upper left, upper right"), std::string::npos)
      << found[0].text;
  EXPECT_NE(found[1].text.find("Menu/PastTheScreen lies off the screen at upper right, lower right"), std::string::npos)
      << found[1].text;
  EXPECT_NE(found[2].text.find("Menu/Border (a frame) runs past the screen's left, right edge"), std::string::npos)
      << found[2].text;
  EXPECT_NE(found[3].text.find("Menu/WideList (a list's view) runs past the screen's right edge"), std::string::npos)
      << found[3].text;
}

}  // namespace
