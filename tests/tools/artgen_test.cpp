// The art generator: pictures the code relies on for their exact pixels or size, what every
// generated frame must be (inside its edge, walks that move), and the checks that keep the
// bestiary readable.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/artgen/bestiary.h"
#include "tools/artgen/check.h"

namespace {

using namespace artgen;

SDL_Surface* LoadRgba(const std::string& name) {
  SDL_Surface* raw = IMG_Load((std::string(RV_RESOURCE_DIR) + "/" + name).c_str());
  if (!raw) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

TEST(Artgen, TheFadePictureIsOpaqueWhiteSoATintMakesItSolid) {
  SDL_Surface* s = LoadRgba("Textures/Fade.png");
  ASSERT_NE(s, nullptr) << IMG_GetError();
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
      ASSERT_EQ(p[0] & p[1] & p[2] & p[3], 255) << "pixel " << x << "," << y;
    }
  SDL_FreeSurface(s);
}

TEST(Artgen, TheLoadingSheetHasTheFrameLayoutTheOverlayCutsFrom) {
  SDL_Surface* s = LoadRgba("Textures/Common.png");
  ASSERT_NE(s, nullptr) << IMG_GetError();
  EXPECT_EQ(s->w, 512);
  EXPECT_EQ(s->h, 512);
  SDL_FreeSurface(s);
}

struct AtlasSprite {
  std::string name;
  int x, y, w, h;
};
std::vector<AtlasSprite> ReadAtlas(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<AtlasSprite> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream w(line);
    AtlasSprite s;
    if (w >> s.name >> s.x >> s.y >> s.w >> s.h) out.push_back(s);
  }
  return out;
}
Uint8 Alpha(const SDL_Surface* s, int x, int y) { return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3]; }

// Every animation frame, every result logo and the guide, as the game loads them.
TEST(Artgen, NoGeneratedFrameOrLogoIsCutOffAtItsEdge) {
  namespace fs = std::filesystem;
  std::vector<std::string> atlases = {"Textures/ResultLogo", "Textures/Guide"};
  for (const auto& f : fs::directory_iterator(fs::path(RV_RESOURCE_DIR) / "Animations"))
    if (f.path().extension() == ".atlas") atlases.push_back("Animations/" + f.path().stem().string());
  ASSERT_GT(atlases.size(), 120u);
  int frames = 0;
  for (const std::string& a : atlases) {
    SDL_Surface* sheet = LoadRgba(a + ".png");
    ASSERT_NE(sheet, nullptr) << a;
    for (const AtlasSprite& s : ReadAtlas(fs::path(RV_RESOURCE_DIR) / (a + ".atlas"))) {
      int touching = 0;
      for (int i = 0; i < s.w; ++i) touching += Alpha(sheet, s.x + i, s.y) > 0 || Alpha(sheet, s.x + i, s.y + s.h - 1) > 0;
      for (int i = 0; i < s.h; ++i) touching += Alpha(sheet, s.x, s.y + i) > 0 || Alpha(sheet, s.x + s.w - 1, s.y + i) > 0;
      EXPECT_EQ(touching, 0) << a << " " << s.name;
      ++frames;
    }
    SDL_FreeSurface(sheet);
  }
  EXPECT_GT(frames, 118 * 19);
}

TEST(Artgen, TheGuideHasAFigureLargerThanAnyMonsterFrameAndABalloon) {
  const auto sprites = ReadAtlas(std::filesystem::path(RV_RESOURCE_DIR) / "Textures/Guide.atlas");
  ASSERT_EQ(sprites.size(), 2u);
  const auto figure = std::find_if(sprites.begin(), sprites.end(), [](const auto& s) { return s.name == "Nyarlathotep"; });
  ASSERT_NE(figure, sprites.end());
  EXPECT_GT(figure->h, kFrameSize);
  EXPECT_TRUE(std::any_of(sprites.begin(), sprites.end(), [](const auto& s) { return s.name == "GuideBalloon"; }));
}

Monster Parse(const std::string& text) {
  std::string error;
  auto b = ParseBestiary(text, &error);
  EXPECT_TRUE(b) << error;
  return b && !b->empty() ? b->front() : Monster{};
}

Canvas Idle(const Monster& m) { return DrawMonster(m, PoseFor("wait_", 0, 4)); }

float MaxDifference(const Canvas& a, const Canvas& b) {
  float d = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) d = std::max(d, std::abs(a.pixels()[i] - b.pixels()[i]));
  return d;
}

// Every walk frame differs from every other, for every plan; the wait is one whole cycle, so its
// loop joins up (the frame after the last is the first).
TEST(Artgen, WalksNeverRepeatAFrameAndTheWaitLoopsWhole) {
  for (const char* body : {"blob", "tentacled", "humanoid", "fishman", "quadruped", "flyer", "serpent", "orb", "insect", "crustacean",
                           "wisp", "tree"}) {
    const Monster m = Parse(std::string("m body=") + body + " hue=200 size=0.9 seed=5");
    std::vector<Canvas> walk;
    for (int i = 0; i < 6; ++i) walk.push_back(DrawMonster(m, PoseFor("walk_", i, 6)));
    for (int i = 0; i < 6; ++i)
      for (int j = i + 1; j < 6; ++j) EXPECT_NE(walk[i].pixels(), walk[j].pixels()) << body << " walk " << i << " = " << j;
    EXPECT_LT(MaxDifference(DrawMonster(m, PoseFor("wait_", 4, 4)), DrawMonster(m, PoseFor("wait_", 0, 4))), 0.05f) << body;
  }
}

// The hit adds white: the flashed frame is brighter everywhere and keeps its silhouette.
TEST(Artgen, TheDamageFrameFlashesWhiteOverTheSameSilhouette) {
  const Monster m = Parse("m body=humanoid hue=10 size=0.9 seed=3");
  Pose hit = PoseFor("damage_", 0, 2), still = hit;
  still.flash = 0;
  const Canvas a = DrawMonster(m, hit), b = DrawMonster(m, still);
  double brighter = 0;
  for (std::size_t i = 0; i < a.pixels().size(); i += 4) {
    ASSERT_EQ(a.pixels()[i + 3], b.pixels()[i + 3]);
    if (b.pixels()[i + 3] > 0.5f) brighter += (a.pixels()[i] - b.pixels()[i]) + (a.pixels()[i + 1] - b.pixels()[i + 1]);
  }
  EXPECT_GT(brighter, 0);
}

// Monsters outside one line with one silhouette are caught, naming both; one line may share it.
TEST(Artgen, TheDistinctnessCheckCatchesTwinsOutsideALine) {
  std::string error;
  auto b = ParseBestiary(
      "a body=orb hue=10 size=0.8 seed=7\n"
      "b body=orb hue=200 size=0.8 seed=7\n"   // a's parts under another name: the same shape
      "c body=serpent hue=10 size=0.8 seed=1\n"
      "d1 body=tree hue=90 size=0.8 seed=4 line=d stage=1\n"
      "d2 body=tree hue=90 size=0.8 line=d stage=2\n",
      &error);
  ASSERT_TRUE(b) << error;
  (*b)[1].name = (*b)[0].name;  // the parts come from the name and seed
  std::vector<Mask> masks;
  for (const Monster& m : *b) masks.push_back(SilhouetteMask(Idle(m)));
  const auto alike = LookAlikes(*b, masks, kLookAlike);
  ASSERT_EQ(alike.size(), 1u);
  EXPECT_EQ(alike[0].a, 0u);
  EXPECT_EQ(alike[0].b, 1u);
  EXPECT_FLOAT_EQ(alike[0].overlap, 1.0f);
  EXPECT_GT(Overlap(masks[3], masks[4]), 0.0f);
}

int Area(const Mask& m) {
  int n = 0;
  for (auto c : m.cells) n += c;
  return n;
}

// A line keeps its parts and palette and grows: each stage covers more of the frame, and the last
// grows a crown or wings the first has not.
TEST(Artgen, AnEvolutionLineGrowsStageByStage) {
  std::string error;
  auto b = ParseBestiary(
      "s1 body=humanoid hue=20 size=0.72 seed=1 palette=flesh line=s stage=1\n"
      "s2 body=humanoid hue=200 size=0.83 line=s stage=2\n"
      "s3 body=humanoid hue=120 size=0.95 line=s stage=3\n",
      &error);
  ASSERT_TRUE(b) << error;
  std::vector<int> areas;
  for (const Monster& m : *b) {
    EXPECT_EQ(m.seed, 1u);
    EXPECT_EQ(m.palette, "flesh");
    EXPECT_EQ(m.lastStage, 3);
    areas.push_back(Area(SilhouetteMask(Idle(m))));
  }
  EXPECT_LT(areas[0], areas[1]);
  EXPECT_LT(areas[1], areas[2]);
}

TEST(Artgen, TheBestiaryRejectsBrokenLines) {
  struct Case {
    const char* text;
    const char* says;
  };
  for (const Case& c : {Case{"a body=orb line=x\n", "line= and stage= go together"},
                        Case{"a body=orb stage=2\n", "line= and stage= go together"},
                        Case{"a body=orb line=x stage=1\nb body=orb line=x stage=3\n", "needs stages 1..2"},
                        Case{"a body=orb line=x stage=1\nb body=tree line=x stage=2\n", "one body plan"},
                        Case{"a body=orb seed=3 line=x stage=1\nb body=orb seed=4 line=x stage=2\n", "seed and palette of its first"},
                        Case{"a body=orb palette=neon\n", "unknown palette"}}) {
    std::string error;
    EXPECT_FALSE(ParseBestiary(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(Artgen, TheEdgeCheckSeesAnythingOnTheOutermostPixels) {
  Canvas inside(32, 32), touching(32, 32);
  inside.Circle({16, 16}, 10, Paint{Col{1, 1, 1, 1}, 0, 0, 1, true});
  touching.Circle({16, 16}, 10, Paint{Col{1, 1, 1, 1}, 0, 0, 1, true});
  touching.Circle({31, 2}, 1.5f, Paint{Col{1, 1, 1, 0.1f}, 0, 0, 1, true});
  EXPECT_TRUE(EdgeClear(inside));
  EXPECT_FALSE(EdgeClear(touching));
}

// The outline goes around a translucent shape, never through it: a wing or bubble keeps its colour.
TEST(Artgen, TheOutlineStaysOutOfTranslucentShapes) {
  Canvas c(40, 40);
  const Col blue{0.3f, 0.6f, 0.9f, 0.5f};
  c.Circle({20, 20}, 12, Paint{blue, 0, 0, 1, true});
  c.Outline(Col{0, 0, 0, 1}, 2);
  const float* centre = &c.pixels()[(20 * 40 + 20) * 4];
  EXPECT_NEAR(centre[0], blue.r, 1e-4);
  EXPECT_NEAR(centre[2], blue.b, 1e-4);
  EXPECT_NEAR(centre[3], blue.a, 1e-4);
  EXPECT_GT(c.pixels()[(20 * 40 + 33) * 4 + 3], 0.2f);  // just outside: the outline
}

}  // namespace
