#pragma once
// The card menus in the live hub on the built master data: a collector's record (past the
// tutorials, 20 cards with two spare copies each, deck 0 of the first 14) and the hub started on
// it with its real windows, the top menu out of the way.
#include <gtest/gtest.h>

#include "menu/hub_fixture.h"

namespace rvtest {

inline DATA CollectedCard(int k) { return static_cast<DATA>(721 + k); }

inline void Collector(RVMainInfo& info) {
  AllTutorialsClear(info);
  info.SetLv(20);
  info.SetCrumb(100000);
  info.SetPowder(100000);
  for (int k = 0; k < 20; ++k)
    for (int c = 0; c < 3; ++c) info.AddCard(CollectedCard(k));
  info.SetDeckName(0, "Mine");
  for (int i = 0; i < 14; ++i) info.SetDeck(0, i, CollectedCard(i));
}

// A count input's step button by its name.
inline engine::ui::Button& StepButton(engine::Object& steps, const char* name) {
  return *steps.FindInDescendants(name)->GetComponent<engine::ui::Button>();
}

class CardHub : public ::testing::Test {
 protected:
  void Start(const HubFixture::Setup& setup = Collector) {
    hub.Start(setup, /*recording=*/false);
    hub.scene->OnMessage(RVTutorial::kOnTutorialEnd, [this](const engine::Args&) { ++ends; });
    hub.scene->mainMenu()->Close(RVMainMenuEvent::None, {});
    hub.Settle();
  }
  // Lets a list-filling menu build its rows (a frame or two before it slides) and come to rest.
  void Rest() {
    hub.Settle();
    for (int i = 0; i < 600 && hub.lock() > 0; ++i) hub.game.Step();
    hub.game.Step(4);
    hub.Settle();
  }
  template <class W>
  W& Window(RVMainMenuRoster::SLOT slot) {
    W* w = hub.scene->Window<W>(slot);
    EXPECT_NE(w, nullptr);
    return *w;
  }
  static engine::ui::Button& StepButton(engine::Object& steps, const char* name) { return rvtest::StepButton(steps, name); }

  HubFixture hub;
  int ends = 0;  // tutorial scripts ended since the start
};

}  // namespace rvtest
