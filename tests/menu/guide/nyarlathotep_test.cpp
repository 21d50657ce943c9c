#include "menu/guide/nyarlathotep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/panel.h"
#include "framework/message_manager.h"
#include "support/screen_host.h"

namespace {

using MODE = RVNyarlathotep::MODE;

const char* Name(MODE m) {
  static const char* const names[] = {"None", "In", "Wait", "Open", "Run", "Close", "Out"};
  return names[static_cast<int>(m)];
}

constexpr MSG kA = MSG::Tutorial_MainMenuA000;
constexpr MSG kB = MSG::Tutorial_MainMenuA001;
constexpr MSG kC = MSG::Tutorial_MainMenuA002;

class Guide : public ::testing::Test {
 protected:
  void SetUp() override {
    guide = static_cast<RVNyarlathotep*>(RVGuide::Create(*host.panel));
    ASSERT_NE(guide, nullptr);
    host.game.Step();  // its first frame
  }
  engine::Vec3 position() const { return guide->object().transform().localPosition; }
  engine::Vec3 baloonPosition() const { return guide->baloon()->transform().localPosition; }
  float baloonScale() const { return guide->baloon()->transform().localScale.x; }

  // Steps until the mode is `m` (at most `frames`); answers the frames it took, -1 if never.
  int StepUntil(MODE m, int frames = 60) {
    for (int i = 1; i <= frames; ++i) {
      host.game.Step();
      if (guide->mode() == m) return i;
    }
    return -1;
  }
  // The modes of the next `frames` frames, each change once ("In Wait Open Run").
  std::string Trace(int frames) {
    std::string out = Name(guide->mode());
    MODE last = guide->mode();
    for (int i = 0; i < frames; ++i) {
      host.game.Step();
      if (guide->mode() != last) out += std::string(" ") + Name(last = guide->mode());
    }
    return out;
  }
  // The lines the balloon showed over the next `frames` frames.
  std::vector<MSG> Shown(int frames) {
    std::vector<MSG> out;
    for (int i = 0; i < frames; ++i) {
      host.game.Step();
      if (guide->mode() == MODE::Run && (out.empty() || out.back() != guide->currentId())) out.push_back(guide->currentId());
    }
    return out;
  }
  void BringTo(MODE m) {
    switch (m) {
      case MODE::None: return;
      case MODE::In: guide->Open(); host.game.Step(2); return;
      case MODE::Wait: guide->Open(); ASSERT_GT(StepUntil(MODE::Wait), 0); return;
      case MODE::Open: BringTo(MODE::Wait); guide->OpenMessage(kA); host.game.Step(2); return;
      case MODE::Run: BringTo(MODE::Open); ASSERT_GT(StepUntil(MODE::Run), 0); return;
      case MODE::Close: BringTo(MODE::Run); guide->CloseMessage(); host.game.Step(2); return;
      case MODE::Out: BringTo(MODE::Wait); guide->Close(); host.game.Step(2); return;
    }
  }

  rvtest::ScreenHost host;
  RVNyarlathotep* guide = nullptr;
};

TEST_F(Guide, IsTheSceneObjectTheTutorialFindsWithoutAPanelOfItsOwn) {
  EXPECT_EQ(guide->object().name(), RVGuide::kObjectName);
  EXPECT_EQ(RVGuide::Find(), guide);
  // The tutorial moves the guide in front of its layer and lowers every panel it put back.
  EXPECT_TRUE(guide->object().GetComponentsInChildren<engine::ui::Panel>(true).empty());
  EXPECT_EQ(guide->object().GetComponent<engine::ui::Widget>()->depth, RVGuide::kSceneDepth);
  EXPECT_EQ(guide->textLabel()->depth, RVGuide::kSceneDepth + 2);
  // At rest, hidden, its balloon closed.
  EXPECT_EQ(guide->mode(), MODE::None);
  EXPECT_EQ(position(), RVNyarlathotepLayout::kFrom);
  EXPECT_EQ(baloonScale(), 0);
  EXPECT_FALSE(guide->textLabel()->isActiveAndEnabled()) << "no text before the first line";
  EXPECT_EQ(guide->baloonBasePos(), RVNyarlathotepLayout::kBaloonPosition);
}

TEST_F(Guide, AMessageAskedForWhileHiddenOpensAfterTheSlideIn) {
  guide->OpenMessage(kA);
  EXPECT_EQ(guide->mode(), MODE::None);
  guide->Open();
  EXPECT_TRUE(guide->isMoving());
  // 0.2 s of slide, then 0.2 s of the balloon growing with the line.
  const int slide = StepUntil(MODE::Open);
  EXPECT_EQ(slide, 13);
  EXPECT_EQ(position(), RVNyarlathotepLayout::kTo);
  EXPECT_EQ(guide->currentId(), kA);
  EXPECT_EQ(guide->nextId(), MSG::Invalid);
  EXPECT_EQ(guide->textLabel()->text(), RVMessageManager::instance().GetMessage(kA));
  EXPECT_FALSE(guide->textLabel()->text().empty());
  EXPECT_TRUE(guide->textLabel()->isActiveAndEnabled());
  const int grow = StepUntil(MODE::Run);
  EXPECT_EQ(grow, 13);
  EXPECT_EQ(baloonScale(), 1);
  EXPECT_FALSE(guide->isMoving());
}

TEST_F(Guide, ReplacingAShownLineClosesAndReopensTheBalloon) {
  BringTo(MODE::Run);
  guide->OpenMessage(kB);
  EXPECT_EQ(guide->mode(), MODE::Close);
  // Moving through both halves, 0.4 s in all.
  int frames = 0;
  while (guide->mode() != MODE::Run && frames < 60) {
    EXPECT_TRUE(guide->isMoving()) << "frame " << frames;
    host.game.Step();
    ++frames;
  }
  EXPECT_EQ(frames, 26);
  EXPECT_EQ(guide->currentId(), kB);
}

TEST_F(Guide, OnlyTheLastLineAskedForWhileTheBalloonClosesIsShown) {
  BringTo(MODE::Run);
  guide->OpenMessage(kB);
  host.game.Step(3);
  guide->OpenMessage(kC);
  EXPECT_EQ(Shown(60), std::vector<MSG>{kC});
}

TEST_F(Guide, CloseKeepsTheQueuedLineForTheNextOpen) {
  BringTo(MODE::Wait);
  guide->Close();
  guide->OpenMessage(kB);
  EXPECT_EQ(Trace(30), "Out None");
  EXPECT_EQ(position(), RVNyarlathotepLayout::kFrom);
  EXPECT_EQ(guide->nextId(), kB);
  guide->Open();
  EXPECT_EQ(Trace(40), "In Open Run");
  EXPECT_EQ(guide->currentId(), kB);
}

TEST_F(Guide, GameOverAsksForItsLineBeforeTheSlide) {
  // The battle's game over: OpenMessage, then Open, from rest.
  guide->OpenMessage(MSG::MainGame_GameOverText);
  guide->Open();
  EXPECT_EQ(Trace(40), "In Open Run");
  EXPECT_EQ(guide->currentId(), MSG::MainGame_GameOverText);
}

// The mode table: each operation from each mode.
struct Transition {
  MODE from;
  MODE open, close, openMessage, closeMessage;
};
class GuideModes : public Guide, public ::testing::WithParamInterface<Transition> {};

TEST_P(GuideModes, FollowTheTable) {
  const Transition t = GetParam();
  // Each operation on a fresh guide.
  const auto check = [&](const char* op, MODE want, auto call) {
    guide->object().world().Destroy(guide->object());
    host.game.Step();
    SetUp();
    BringTo(t.from);
    ASSERT_EQ(guide->mode(), t.from) << "could not reach " << Name(t.from);
    call();
    EXPECT_EQ(guide->mode(), want) << op << " from " << Name(t.from);
  };
  check("Open", t.open, [&] { guide->Open(); });
  check("Close", t.close, [&] { guide->Close(); });
  check("OpenMessage", t.openMessage, [&] { guide->OpenMessage(kC); });
  check("CloseMessage", t.closeMessage, [&] { guide->CloseMessage(); });
}

INSTANTIATE_TEST_SUITE_P(
    Table, GuideModes,
    ::testing::Values(Transition{MODE::None, MODE::In, MODE::Out, MODE::None, MODE::Close},
                      Transition{MODE::In, MODE::In, MODE::Out, MODE::In, MODE::Close},
                      Transition{MODE::Wait, MODE::In, MODE::Out, MODE::Open, MODE::Close},
                      Transition{MODE::Open, MODE::In, MODE::Out, MODE::Close, MODE::Close},
                      Transition{MODE::Run, MODE::In, MODE::Out, MODE::Close, MODE::Close},
                      Transition{MODE::Close, MODE::In, MODE::Out, MODE::Close, MODE::Close},
                      Transition{MODE::Out, MODE::In, MODE::Out, MODE::Out, MODE::Close}),
    [](const auto& info) { return std::string(Name(info.param.from)); });

// CloseMessage drops the queued line in every mode and always ends in Wait.
class GuideCloseMessage : public Guide, public ::testing::WithParamInterface<MODE> {};

TEST_P(GuideCloseMessage, DropsTheQueuedLineAndEndsInWait) {
  BringTo(GetParam());
  const engine::Vec3 where = position();
  guide->OpenMessage(kC);  // shown at once in Wait, queued in the other modes
  const MSG before = guide->currentId();
  guide->CloseMessage();
  EXPECT_EQ(guide->nextId(), MSG::Invalid);
  EXPECT_EQ(guide->mode(), MODE::Close);
  host.game.Step(40);
  EXPECT_EQ(guide->mode(), MODE::Wait);
  EXPECT_EQ(guide->currentId(), before) << "no queued line opens";
  EXPECT_EQ(baloonScale(), 0);
  // A slide under way goes on to its end; a guide at rest stays where it is.
  if (GetParam() == MODE::None) {
    EXPECT_EQ(position(), where);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, GuideCloseMessage,
                         ::testing::Values(MODE::None, MODE::In, MODE::Wait, MODE::Open, MODE::Run, MODE::Close,
                                           MODE::Out),
                         [](const auto& info) { return std::string(Name(info.param)); });

TEST_F(Guide, MirroringTakesTheBalloonAcrossTheGuide) {
  const engine::Vec3 base = RVNyarlathotepLayout::kBaloonPosition;
  guide->SetFlip(true);
  EXPECT_EQ(baloonPosition(), (engine::Vec3{-base.x, base.y, base.z}));
  EXPECT_EQ(guide->object().GetComponent<engine::ui::Sprite>()->flip, engine::ui::Sprite::Flip::Horizontally);
  EXPECT_EQ(guide->baloon()->GetComponent<engine::ui::Sprite>()->flip, engine::ui::Sprite::Flip::Horizontally);

  // A queued place is mirrored when the next line opens, not before.
  const engine::Vec3 next{-120, 220, 0};
  guide->SetBaloonPos(next, false);
  EXPECT_EQ(baloonPosition(), (engine::Vec3{-base.x, base.y, base.z}));
  BringTo(MODE::Run);
  EXPECT_EQ(baloonPosition(), (engine::Vec3{120, 220, 0}));

  guide->SetFlip(false);
  EXPECT_EQ(baloonPosition(), next);
  EXPECT_EQ(guide->object().GetComponent<engine::ui::Sprite>()->flip, engine::ui::Sprite::Flip::Nothing);

  guide->SetBaloonPos({10, 20, 0}, true);
  EXPECT_EQ(baloonPosition(), (engine::Vec3{10, 20, 0}));
}

TEST_F(Guide, ResetBaloonPosNeitherMirrorsNorForgetsTheLastPlace) {
  const engine::Vec3 set{-100, 150, 0};
  guide->SetBaloonPos(set, true);
  guide->SetFlip(true);
  guide->ResetBaloonPos();
  EXPECT_EQ(baloonPosition(), RVNyarlathotepLayout::kBaloonPosition);
  guide->SetFlip(false);
  EXPECT_EQ(baloonPosition(), set);
}

TEST_F(Guide, PlacesAreChangedAndPutBack) {
  const engine::Vec3 from{-334, -450, 0}, to{-334, -150, 0};
  guide->SetFromAndTo(from, to);
  EXPECT_EQ(position(), RVNyarlathotepLayout::kFrom) << "nothing moves";
  guide->ResetPosition();
  EXPECT_EQ(position(), from);
  guide->Open();
  StepUntil(MODE::Wait);
  EXPECT_EQ(position(), to);
  guide->SetPosition({5, 6, 0});
  EXPECT_EQ(position(), (engine::Vec3{5, 6, 0}));
  guide->ResetFromAndTo();
  EXPECT_EQ(guide->from(), RVNyarlathotepLayout::kFrom);
  EXPECT_EQ(guide->to(), RVNyarlathotepLayout::kTo);
}

TEST_F(Guide, PlacingItAtOnceStopsASlideUnderWay) {
  guide->Open();
  host.game.Step(3);
  guide->SetPosition({-334, -450, 0});
  host.game.Step(20);
  EXPECT_EQ(position(), (engine::Vec3{-334, -450, 0}));
  EXPECT_EQ(guide->mode(), MODE::Wait);
}

// A screen's place: where the guide stands, where its balloon opens, or off the screen.
const RVGuidePlace kHere{{100, -520, 0}, {100, -170, 0}, {-150, 210, 0}};
const RVGuidePlace kThere{{-200, -520, 0}, {-200, -160, 0}, {150, 200, 0}, false, {320, 180}};
const RVGuidePlace kOff{{334, -530, 0}, {334, -150, 0}, {-250, 190, 0}, /*aside=*/true};

TEST_F(Guide, APlaceTakenBeforeTheGuideIsOpenedMovesNothing) {
  guide->Stand(kHere);
  EXPECT_EQ(guide->mode(), MODE::None);
  EXPECT_EQ(position(), RVNyarlathotepLayout::kFrom);
  guide->Stand(kOff);
  EXPECT_FALSE(guide->isAside()) << "a guide not on the screen has nothing to step off";
  guide->Stand(kHere);
  // The scene's first Open brings it to the place, the line opening where the place says.
  guide->OpenMessage(kA);
  guide->Open();
  EXPECT_EQ(Trace(40), "In Open Run");
  EXPECT_EQ(position(), kHere.to);
  EXPECT_EQ(baloonPosition(), kHere.baloon);
}

TEST_F(Guide, AShownGuideWalksToTheNewPlaceAndSaysItsLineThere) {
  guide->Stand(kHere);
  BringTo(MODE::Run);
  guide->Stand(kThere);
  EXPECT_EQ(Trace(40), "In Open Run");
  EXPECT_EQ(position(), kThere.to);
  EXPECT_EQ(baloonPosition(), kThere.baloon);
  EXPECT_EQ(guide->currentId(), kA) << "the line on show opens again";
  EXPECT_EQ(baloonScale(), 1);
  // The place is the new base: a tutorial's reset goes back to it.
  guide->SetFromAndTo({0, 0, 0}, {1, 1, 0});
  guide->ResetFromAndTo();
  EXPECT_EQ(guide->from(), kThere.from);
  EXPECT_EQ(guide->to(), kThere.to);
  EXPECT_EQ(guide->baloonBasePos(), kThere.baloon);
  // Standing where it stands already changes nothing.
  guide->Stand(kThere);
  EXPECT_EQ(guide->mode(), MODE::Run);
}

TEST_F(Guide, APlaceSizesTheBalloonAndItsTextKeepsItsMargins) {
  using L = RVNyarlathotepLayout;
  const auto baloonSize = [&] { return guide->baloon()->GetComponent<engine::ui::Sprite>()->size; };
  EXPECT_EQ(baloonSize(), L::kBaloonSize);
  guide->Stand(kThere);
  EXPECT_EQ(baloonSize(), kThere.baloonSize);
  EXPECT_EQ(guide->textLabel()->size, kThere.baloonSize - (L::kBaloonSize - L::kTextSize));
  // A place that names no size gives the balloon the guide's own back.
  guide->Stand(kHere);
  EXPECT_EQ(baloonSize(), L::kBaloonSize);
  EXPECT_EQ(guide->textLabel()->size, L::kTextSize);
}

TEST_F(Guide, AnAsidePlaceTakesItOffTheScreenUntilTheNextPlace) {
  guide->Stand(kHere);
  BringTo(MODE::Run);
  guide->Stand(kOff);
  EXPECT_TRUE(guide->isAside());
  EXPECT_EQ(Trace(40), "Out None");
  EXPECT_EQ(position(), kOff.from);
  EXPECT_EQ(baloonScale(), 0);
  // Another aside screen keeps it off; its line waits for a place on the screen.
  guide->Stand(kOff);
  guide->OpenMessage(kB);
  EXPECT_EQ(Trace(30), "None");
  guide->Stand(kHere);
  EXPECT_FALSE(guide->isAside());
  EXPECT_EQ(Trace(40), "In Open Run");
  EXPECT_EQ(position(), kHere.to);
  EXPECT_EQ(guide->currentId(), kB);
}

TEST_F(Guide, AGuideTheSceneClosedStaysClosedAtANewPlace) {
  // The draw screen closes the guide at its end; the next screen's place does not open it again.
  guide->Stand(kHere);
  BringTo(MODE::Wait);
  guide->Close();
  ASSERT_GT(StepUntil(MODE::None), 0);
  guide->Stand(kThere);
  EXPECT_EQ(Trace(30), "None");
  EXPECT_EQ(position(), kHere.from);
  guide->Open();
  ASSERT_GT(StepUntil(MODE::Wait), 0);
  EXPECT_EQ(position(), kThere.to);
}

TEST(GuideBase, PlacesSetBeforeItsFirstFrameAreItsBase) {
  rvtest::ScreenHost host;
  auto* guide = static_cast<RVNyarlathotep*>(RVGuide::Create(*host.panel));
  const engine::Vec3 from{0, -500, 0}, to{0, -100, 0};
  guide->SetFromAndTo(from, to);
  host.game.Step();
  EXPECT_EQ(guide->object().transform().localPosition, from);
  guide->SetFromAndTo({1, 1, 0}, {2, 2, 0});
  guide->ResetFromAndTo();
  EXPECT_EQ(guide->from(), from);
  EXPECT_EQ(guide->to(), to);
}

}  // namespace
