/*
 * Checks when, in what order and with what the texture manager answers requests for pictures, and
 * how many references it holds on each atlas file. Requests name a row of a small table set up by
 * the fixture, and several rows can share one file. A file not yet loaded goes through a queue
 * that moves as the world steps; a held or common file answers inside the call. The callbacks
 * write into one list, so comparing that list checks order and content together. The last test
 * does the same with the built table instead of the small one.
 */
#include "framework/texture_manager.h"

#include <gtest/gtest.h>

#include "framework/resource_manager.h"
#include "support/headless.h"
#include "support/atlas_fixture.h"

namespace {

using engine::gfx::Atlas;

// Ids 1 and 2 share one file, as do 6 and 7; 3 has its own. Id 4 names an atlas that is not
// registered, 5 is a row of the plain texture type, and 99 has no row at all.
constexpr TEXTURE kA1 = static_cast<TEXTURE>(1), kA2 = static_cast<TEXTURE>(2), kB = static_cast<TEXTURE>(3),
                  kMissing = static_cast<TEXTURE>(4), kPlain = static_cast<TEXTURE>(5), kCommon = static_cast<TEXTURE>(6),
                  kCommon2 = static_cast<TEXTURE>(7), kUnknown = static_cast<TEXTURE>(99);

class TextureManagerTest : public ::testing::Test {
 protected:
  TextureManagerTest() {
    atlasA = rvtest::RegisterAtlas("Textures/TmCardArtA", {"a1", "a2"});
    atlasB = rvtest::RegisterAtlas("Textures/TmCardArtB", {"b"});
    atlasC = rvtest::RegisterAtlas("Textures/TmCommon", {"c", "c2"});
    RVResourceManager::instance().SetTextureTable({
        {1, TEXTURE_TYPE::Atlas, "", "TmCardArtA", "a1", 8, 8},
        {2, TEXTURE_TYPE::Atlas, "", "TmCardArtA", "a2", 8, 8},
        {3, TEXTURE_TYPE::Atlas, "", "TmCardArtB", "b", 8, 8},
        {4, TEXTURE_TYPE::Atlas, "", "TmNoSuchAtlas", "m", 8, 8},
        {5, TEXTURE_TYPE::Texture, "", "TmCardArtB", "b", 8, 8},
        {6, TEXTURE_TYPE::Atlas, "", "TmCommon", "c", 8, 8},
        {7, TEXTURE_TYPE::Atlas, "", "TmCommon", "c2", 8, 8},
    });
    // The static Load without arguments makes the instance available; the Load calls in the tests,
    // with an id and a callback, request pictures.
    RVTextureManager::Load();
    manager = RVTextureManager::instance();
  }
  // A callback that writes "<atlas name or none>:<sprite>" into the record.
  RVTextureManager::Callback Record(const std::string& tag = "") {
    // The tag is copied but the list is reached through this, so the callback may run only while
    // the fixture lives.
    return [this, tag](std::shared_ptr<Atlas> atlas, const std::string& sprite) {
      calls.push_back(tag + (atlas ? atlas->name() : std::string("none")) + ":" + sprite);
    };
  }
  // The container is keyed by the bare file name, while an atlas's own name, as seen in the
  // record, starts with "Textures/".
  int Count(const std::string& file) const { return manager->atlasContainer().count(file); }

  engine::testing::Headless game;
  std::shared_ptr<Atlas> atlasA, atlasB, atlasC;
  RVTextureManager* manager = nullptr;
  std::vector<std::string> calls;
};

TEST_F(TextureManagerTest, RequestsForOneFileAreAnsweredTogetherGroupedByRow) {
  ASSERT_NE(manager, nullptr);
  manager->Load(kA1, Record());
  manager->Load(kA2, Record());
  manager->Load(kA1, Record());
  EXPECT_TRUE(calls.empty());
  // The queue counts files, not requests: three requests, one entry.
  EXPECT_EQ(manager->queueLength(), 1u);
  game.Step(2);
  // Asked for as a1, a2, a1 but answered as a1, a1, a2: requests are grouped by row, in the order
  // the rows first came up. Each of the three still adds its own reference.
  EXPECT_EQ(calls, (std::vector<std::string>{"Textures/TmCardArtA:a1", "Textures/TmCardArtA:a1", "Textures/TmCardArtA:a2"}));
  EXPECT_EQ(Count("TmCardArtA"), 3);
  EXPECT_FALSE(manager->loadLooping());
}

TEST_F(TextureManagerTest, FilesLoadOneAtATimeInTheOrderFirstAskedFor) {
  manager->Load(kB, Record());
  manager->Load(kA1, Record());
  // The second request for B joins the entry already waiting, so it is answered ahead of A
  // although it was made later.
  manager->Load(kB, Record());
  std::vector<std::size_t> answeredBy;
  for (int f = 0; f < 6; ++f) {
    game.Step();
    // The running total after each step shows in which frame an answer came, which the list alone
    // cannot.
    answeredBy.push_back(calls.size());
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"Textures/TmCardArtB:b", "Textures/TmCardArtB:b", "Textures/TmCardArtA:a1"}));
  EXPECT_EQ(answeredBy[0], 2u);  // B first, both of its requests at once
  EXPECT_EQ(answeredBy[1], 3u);  // then A, a frame later
}

TEST_F(TextureManagerTest, ALoadedFileAnswersAtOnceAndIsCountedPerLoad) {
  manager->Load(kA1, Record());
  game.Step(2);
  calls.clear();
  manager->Load(kA2, Record());
  EXPECT_EQ(calls, (std::vector<std::string>{"Textures/TmCardArtA:a2"}));
  EXPECT_EQ(Count("TmCardArtA"), 2);
  // The count belongs to the file, so unloading either id lowers the same number: 2, then 1, then
  // no longer held.
  manager->Unload(kA1);
  EXPECT_EQ(Count("TmCardArtA"), 1);
  manager->Unload(kA2);
  EXPECT_FALSE(manager->atlasContainer().isHeld("TmCardArtA"));
  manager->Unload(kA2);  // not held: nothing
  manager->Unload(kUnknown);
  EXPECT_FALSE(manager->atlasContainer().isHeld("TmCardArtA"));
}

TEST_F(TextureManagerTest, CommonAtlasesAnswerDuringTheCallAndAreNeverCounted) {
  int id = manager->StartRoutine(manager->CommonLoad(kCommon));
  game.Step(2);
  EXPECT_FALSE(game.world().isRoutineRunning(id));
  EXPECT_TRUE(manager->isCommon("TmCommon"));
  manager->Load(kCommon2, Record());
  EXPECT_EQ(calls, (std::vector<std::string>{"Textures/TmCommon:c2"}));
  EXPECT_FALSE(manager->atlasContainer().isHeld("TmCommon"));
  // Clear leaves common atlases in place: the next request is answered with no step between.
  manager->Clear();
  manager->Load(kCommon, Record());
  EXPECT_EQ(calls.back(), "Textures/TmCommon:c");
}

TEST_F(TextureManagerTest, ARequestDuringAPreloadIsAnsweredWhenThePreloadEnds) {
  manager->StartRoutine(manager->Preload(kA1));
  // The preload already has the file under way, so this request waits on it instead of adding a
  // queue entry. The count of 2 below is one for the preload and one for this request.
  manager->Load(kA2, Record());
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(manager->queueLength(), 0u);
  game.Step(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"Textures/TmCardArtA:a2"}));
  EXPECT_EQ(Count("TmCardArtA"), 2);
  manager->StartRoutine(manager->Preload(kA2));  // already held: only the count grows
  EXPECT_EQ(Count("TmCardArtA"), 3);
}

TEST_F(TextureManagerTest, UnloadWhileLoadingDropsTheAtlasButStillAnswers) {
  manager->Load(kA1, Record());
  // Gives back the only reference before the file has arrived. The waiting callback still gets the
  // atlas, but its arrival must not make the file held again.
  manager->Unload(kA1);
  EXPECT_FALSE(manager->atlasContainer().isHeld("TmCardArtA"));
  game.Step(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"Textures/TmCardArtA:a1"}));
  EXPECT_FALSE(manager->atlasContainer().isHeld("TmCardArtA"));
}

TEST_F(TextureManagerTest, ClearLeavesTheQueueRunningAndItsRequestsAnswered) {
  manager->Load(kA1, Record());
  manager->Load(kB, Record());
  // Drops the references of both requests at once, the one in progress and the one still queued;
  // neither may lose its answer.
  manager->Clear();
  game.Step(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"Textures/TmCardArtA:a1", "Textures/TmCardArtB:b"}));
  EXPECT_EQ(manager->atlasContainer().size(), 0u);
  // A later request loads the file again.
  manager->Load(kA1, Record());
  game.Step(2);
  EXPECT_EQ(Count("TmCardArtA"), 1);
  EXPECT_EQ(manager->atlasContainer().Get("TmCardArtA"), atlasA);
}

// The failure answers: no one waits forever for a picture that cannot come.
TEST_F(TextureManagerTest, FailedAndUnknownPicturesAreAnsweredWithoutAnAtlas) {
  manager->Load(kUnknown, Record("unknown "));
  manager->Load(kMissing, Record("missing "));
  manager->Load(kPlain, Record("plain "));
  // An id without a row is answered inside the call, with an empty sprite name because there is no
  // row to take one from. The other two wait for the queue and get their row's sprite name,
  // without an atlas.
  EXPECT_EQ(calls, (std::vector<std::string>{"unknown none:"}));
  game.Step(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"unknown none:", "missing none:m", "plain none:b"}));
  // The failed file stays held: a later request adds a reference and is answered at once.
  manager->Load(kMissing, Record("again "));
  EXPECT_EQ(calls.back(), "again none:m");
  EXPECT_EQ(Count("TmNoSuchAtlas"), 2);
}

TEST_F(TextureManagerTest, ACallbackOfADestroyedReceiverIsSkippedAndTheQueueGoesOn) {
  engine::Object& card = game.world().CreateObject("Card");
  auto& receiver = card.AddComponent<RVBase>();
  // Goes first so that the card's own picture is still waiting when the card is destroyed. The
  // request after it shows that a skipped callback does not stop the queue.
  manager->Load(kB, Record("other "));
  manager->Load(kA1, receiver, Record("card "));
  manager->Load(kMissing, Record("after "));
  game.world().Destroy(card);  // gone at the end of the first frame, before its picture arrives
  game.Step(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"other Textures/TmCardArtB:b", "after none:m"}));
  EXPECT_EQ(Count("TmCardArtA"), 1);  // the reference stays until Unload or Clear
}

TEST(TextureTable, ALaterRowWithTheSameIdWins) {
  engine::testing::Headless game;
  RVResourceManager& rm = RVResourceManager::instance();
  rm.SetTextureTable({{1, TEXTURE_TYPE::Atlas, "", "First", "x", 1, 1}, {1, TEXTURE_TYPE::Atlas, "", "Second", "y", 1, 1}});
  ASSERT_NE(rm.GetTextureData(kA1), nullptr);
  EXPECT_EQ(rm.GetTextureData(kA1)->fileName(), "Second");
  // An id without a row gives null from both the lookup and the asynchronous load, so callers have
  // to check.
  EXPECT_EQ(rm.GetTextureData(kA2), nullptr);
  EXPECT_EQ(rm.LoadAsync(kA2), nullptr);
}

}  // namespace

namespace {

// The built texture table: every card picture, and a card face's art arriving through the queue.
TEST(TextureContent, TheBuiltTableDeliversEveryCardPicture) {
  engine::testing::Headless game;
  RVResourceManager::Initialize();
  RVTextureManager::Load();
  RVTextureManager* manager = RVTextureManager::instance();
  int answered = 0, withAtlas = 0;
  for (int id = 1; id <= 165; ++id) {
    ASSERT_NE(RVResourceManager::instance().GetTextureData(static_cast<TEXTURE>(id)), nullptr) << id;
    manager->Load(static_cast<TEXTURE>(id), [&](std::shared_ptr<engine::gfx::Atlas> atlas, const std::string& sprite) {
      ++answered;
      // An atlas alone is not enough: the sprite named by the row has to be in it.
      if (atlas && atlas->Find(sprite)) ++withAtlas;
    });
  }
  // Stops once all have answered; the limit of 200 steps turns a lost answer into a failed check
  // instead of an endless loop.
  for (int f = 0; f < 200 && answered < 165; ++f) game.Step();
  EXPECT_EQ(answered, 165);
  EXPECT_EQ(withAtlas, 165);
}

}  // namespace
