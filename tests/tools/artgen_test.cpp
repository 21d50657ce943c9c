// The art generator: pictures the code relies on for their exact pixels or size, what every
// generated frame must be (inside its edge, walks that move), what a recipe's rarity, action and
// traits draw, and the checks that keep the bestiary readable.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "battle/layout.h"
#include "menu/main_menu_art.h"
#include "tools/artgen/bestiary.h"
#include "tools/artgen/check.h"
#include "tools/artgen/menu_art.h"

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
  for (const char* body : {"blob", "tentacled", "humanoid", "fishman", "quadruped", "flyer", "serpent", "orb", "insect", "spider",
                           "crustacean", "wisp", "tree"}) {
    const Monster m = Parse(std::string("m body=") + body + " hue=200 rarity=R action=near seed=5");
    std::vector<Canvas> walk;
    for (int i = 0; i < 6; ++i) walk.push_back(DrawMonster(m, PoseFor("walk_", i, 6)));
    for (int i = 0; i < 6; ++i)
      for (int j = i + 1; j < 6; ++j) EXPECT_NE(walk[i].pixels(), walk[j].pixels()) << body << " walk " << i << " = " << j;
    EXPECT_LT(MaxDifference(DrawMonster(m, PoseFor("wait_", 4, 4)), DrawMonster(m, PoseFor("wait_", 0, 4))), 0.05f) << body;
  }
}

// The hit adds white: the flashed frame is brighter everywhere and keeps its silhouette.
TEST(Artgen, TheDamageFrameFlashesWhiteOverTheSameSilhouette) {
  const Monster m = Parse("m body=humanoid hue=10 rarity=HN action=near seed=3");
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
      "a body=orb hue=10 rarity=HN action=near seed=7\n"
      "b body=orb hue=200 rarity=HN action=near seed=7\n"   // a's parts under another name: the same shape
      "c body=serpent hue=10 rarity=HN action=near seed=1\n"
      "d1 body=tree hue=90 rarity=HN action=near seed=4 line=d stage=1\n"
      "d2 body=tree hue=90 rarity=HN action=near line=d stage=2\n",
      &error);
  ASSERT_TRUE(b) << error;
  (*b)[1] = (*b)[0];  // the parts come from the name and seed
  (*b)[1].hue = 200;
  std::vector<Mask> masks;
  for (const Monster& m : *b) masks.push_back(SilhouetteMask(Idle(m)));
  const auto alike = LookAlikes(*b, masks, kLookAlike);
  ASSERT_EQ(alike.size(), 1u);
  EXPECT_EQ(alike[0].a, 0u);
  EXPECT_EQ(alike[0].b, 1u);
  EXPECT_FLOAT_EQ(alike[0].overlap, 1.0f);
  EXPECT_GT(Overlap(masks[3], masks[4]), 0.0f);
}

// A line keeps its parts and palette and grows: each stage's drawn box at least kLeastGrowth over
// the one before, however its rarities go, and the last grows a crown or wings the first has not.
TEST(Artgen, AnEvolutionLineGrowsStageByStage) {
  std::string error;
  auto b = ParseBestiary(
      "s1 body=humanoid hue=20 rarity=R action=near seed=1 palette=flesh line=s stage=1\n"
      "s2 body=humanoid hue=200 rarity=N action=far line=s stage=2\n"
      "s3 body=humanoid hue=120 rarity=N action=support line=s stage=3\n",
      &error);
  ASSERT_TRUE(b) << error;
  std::vector<Figure> figures;
  for (const Monster& m : *b) {
    EXPECT_EQ(m.seed, 1u);
    EXPECT_EQ(m.palette, "flesh");
    EXPECT_EQ(m.lastStage, 3);
    figures.push_back(MeasureFigure(Idle(m)));
  }
  EXPECT_GE(figures[1].presence / figures[0].presence, kLeastGrowth);
  EXPECT_GE(figures[2].presence / figures[1].presence, kLeastGrowth);
}

// The rarity sets how large a monster stands in its frame and how much it glows: the same recipe
// at UR covers more of the frame than at N, and only the SR and UR have an aura about them.
TEST(Artgen, ARarerCardsMonsterIsLargerAndGlows) {
  auto faint = [](const Canvas& c) {
    int n = 0;
    for (std::size_t i = 3; i < c.pixels().size(); i += 4) n += c.pixels()[i] > 0.02f && c.pixels()[i] < 0.3f;
    return n;
  };
  std::vector<Figure> figures;
  std::vector<int> glow;
  for (const char* rarity : {"N", "R", "UR"}) {
    const Monster m = Parse(std::string("m body=quadruped hue=280 action=near seed=9 rarity=") + rarity);
    const Canvas idle = Idle(m);
    figures.push_back(MeasureFigure(idle));
    glow.push_back(faint(idle));
  }
  EXPECT_GT(figures[1].presence, figures[0].presence * 1.1f);
  EXPECT_GT(figures[2].presence, figures[1].presence * 1.1f);
  EXPECT_GT(glow[2], glow[1] + 2000) << "an aura about the UR";
}

// What a card does shows where its monster strikes: a far attacker's charge glows there in the
// card's colour, a near attacker's claws are bone; a supporter stands in a faint ring of sigils.
TEST(Artgen, TheDrawingShowsWhatTheCardDoes) {
  // Opaque pixels of a strong green (the hue 120 of the card), lit or not.
  auto colourful = [](const Canvas& c, float) {
    int n = 0;
    for (std::size_t i = 0; i < c.pixels().size(); i += 4) {
      const float r = c.pixels()[i], g = c.pixels()[i + 1], b = c.pixels()[i + 2];
      n += c.pixels()[i + 3] > 0.9f && g > 0.45f && g - std::max(r, b) > 0.25f;
    }
    return n;
  };
  std::map<std::string, Canvas> drawn;
  for (const char* action : {"near", "far", "support"})
    drawn.emplace(action, Idle(Parse(std::string("m body=humanoid hue=120 rarity=R seed=4 palette=stone action=") + action)));
  EXPECT_GT(colourful(drawn.at("far"), 120), colourful(drawn.at("near"), 120) + 80) << "the charge";
  EXPECT_NE(drawn.at("near").pixels(), drawn.at("support").pixels());
  const Figure near = MeasureFigure(drawn.at("near")), support = MeasureFigure(drawn.at("support"));
  // The ring is faint: no part of the silhouette the checks measure.
  EXPECT_NEAR(support.presence, near.presence, near.presence * 0.1f);
}

// Every trait is drawn: on a plan of each kind, adding it changes the picture.
TEST(Artgen, EveryTraitChangesTheDrawing) {
  for (const char* body : {"humanoid", "quadruped", "blob"}) {
    const std::string base = std::string("m body=") + body + " hue=40 rarity=HN action=near seed=12 palette=bone";
    const Canvas plain = Idle(Parse(base));
    for (const char* trait : kTraits)
      EXPECT_NE(Idle(Parse(base + " traits=" + trait)).pixels(), plain.pixels()) << body << " with " << trait;
  }
}

TEST(Artgen, TheBestiaryRejectsBrokenLines) {
  struct Case {
    const char* text;
    const char* says;
  };
  const std::string card = " rarity=N action=near";
  for (const Case& c : {Case{"a body=orb line=x\n", "line= and stage= go together"},
                        Case{"a body=orb stage=2\n", "line= and stage= go together"},
                        Case{"a body=orb line=x stage=1\nb body=orb line=x stage=3\n", "needs stages 1..2"},
                        Case{"a body=orb line=x stage=1\nb body=tree line=x stage=2\n", "one body plan"},
                        Case{"a body=orb seed=3 line=x stage=1\nb body=orb seed=4 line=x stage=2\n", "seed and palette of its first"},
                        Case{"a body=orb palette=neon\n", "unknown palette"},
                        Case{"a body=orb traits=wings,gills\n", "unknown trait gills"},
                        Case{"a body=orb size=0.8\n", "unknown setting size"}}) {
    std::string error;
    std::string text = c.text;
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += card.size() + 1) text.insert(at, card);
    EXPECT_FALSE(ParseBestiary(text, &error)) << text;
    EXPECT_NE(error.find(c.says), std::string::npos) << text << " -> " << error;
  }
  for (const Case& c : {Case{"a body=orb action=near\n", "needs rarity="}, Case{"a body=orb rarity=N\n", "needs action="},
                        Case{"a body=orb rarity=XR action=near\n", "rarity must be"},
                        Case{"a body=orb rarity=N action=dance\n", "action must be"}}) {
    std::string error;
    EXPECT_FALSE(ParseBestiary(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
  }
}

// The review of a whole bestiary fails each kind of shortfall, naming the line: too short on the
// field, too dark on its card, a stage no larger than the one before, a rarity no larger than the
// one below, two silhouettes alike. Figures are made up here, as the drawing would measure them.
TEST(Artgen, TheReviewFailsEveryShortfallNamingTheLine) {
  auto monster = [](std::string name, int rarity, int row, std::string line = "", int stage = 1) {
    Monster m;
    m.name = std::move(name), m.rarity = rarity, m.row = row, m.line = std::move(line), m.stage = stage;
    return m;
  };
  auto figure = [](int height, float presence, float grey, int maskCell) {
    Figure f;
    f.x0 = 0, f.y0 = 10, f.x1 = 100, f.y1 = 10 + height - 1;
    f.presence = presence;
    f.mean = {grey, grey, grey, 1};
    f.mask.cells[static_cast<std::size_t>(maskCell)] = f.boxMask.cells[static_cast<std::size_t>(maskCell)] = 1;
    return f;
  };
  const std::vector<Col> windows{{0.02f, 0.02f, 0.03f, 1}};
  const std::vector<Monster> good{monster("a", 0, 1, "l", 1), monster("b", 0, 2, "l", 2), monster("c", 2, 3)};
  const std::vector<Figure> goodFigures{figure(130, 90, 0.6f, 1), figure(130, 110, 0.6f, 2), figure(130, 120, 0.6f, 3)};
  const Review ok = ReviewBestiary(good, goodFigures, windows, "b.txt");
  EXPECT_TRUE(ok.failures.empty()) << ok.failures.front();
  EXPECT_FALSE(ok.figures.empty());
  struct Case {
    const char* says;
    std::function<void(std::vector<Figure>&)> spoil;
  };
  for (const Case& c : {Case{"b.txt:1: a stands", [](auto& f) { f[0].y1 = f[0].y0 + 40; }},
                        Case{"median height", [](auto& f) { for (auto& x : f) x.y1 = x.y0 + 90; }},
                        Case{"b.txt:3: c stands 1.", [](auto& f) { f[2].mean = {0.08f, 0.08f, 0.08f, 1}; }},
                        Case{"b.txt:2: b is only x1.05", [](auto& f) { f[1].presence = 94.5f; }},
                        Case{"the R cards' median presence", [](auto& f) { f[2].presence = 80; }},
                        Case{"b.txt:3: c looks like a (line 1)", [](auto& f) { f[2].mask = f[0].mask; }},
                        Case{"c looks like a (line 1): their silhouettes scaled to their boxes", [](auto& f) { f[2].boxMask = f[0].boxMask; }}}) {
    std::vector<Figure> spoilt = goodFigures;
    c.spoil(spoilt);
    const Review r = ReviewBestiary(good, spoilt, windows, "b.txt");
    EXPECT_TRUE(std::any_of(r.failures.begin(), r.failures.end(), [&](const std::string& f) { return f.find(c.says) != std::string::npos; }))
        << c.says << (r.failures.empty() ? " (no failure)" : " -> " + r.failures.front());
  }
  // One line may share a silhouette.
  std::vector<Figure> twins = goodFigures;
  twins[1].mask = twins[0].mask, twins[1].boxMask = twins[0].boxMask;
  EXPECT_TRUE(ReviewBestiary(good, twins, windows, "b.txt").failures.empty());
}

// The field's figure: a whole frame of a battler at 1280 x 720 and rate 1 is the card's battle
// scale, the field's half size and the battler's drawing scale of 200 pixels, at 4/3 screen
// pixels a UI unit; and the contrast ratio is the standard's.
TEST(Artgen, FieldPixelsAndContrastAreTheStandardFigures) {
  EXPECT_NEAR(FieldPixels(kFrameSize), 200 * 0.5f * 0.5f * RVBattleLayout::kBattlerDrawScale * 4 / 3, 1e-3);
  EXPECT_NEAR(Contrast({1, 1, 1, 1}, {0, 0, 0, 1}), 21, 1e-3);
  EXPECT_NEAR(Contrast({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}), 1, 1e-6);
  EXPECT_NEAR(RelativeLuminance({0.5f, 0.5f, 0.5f, 1}), 0.2140f, 1e-3);
}

// The hub's chrome is one palette: every top-menu button (past its icon), the dialog button and the
// back and top buttons are the menu plate's dusk-violet stone, matt and desaturated; none of them a
// candy colour of its own.
TEST(Artgen, TheHubsButtonsShareOneChrome) {
  struct Hsv {
    float hue, sat, value;
  };
  auto mean = [](const Canvas& c, int fromX) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
      for (int x = fromX; x < c.width(); ++x) {
        const float* p = &c.pixels()[(static_cast<std::size_t>(y) * c.width() + x) * 4];
        if (p[3] < 0.9f) continue;
        r += p[0], g += p[1], b += p[2], ++n;
      }
    const float R = static_cast<float>(r / n), G = static_cast<float>(g / n), B = static_cast<float>(b / n);
    const float hi = std::max({R, G, B}), lo = std::min({R, G, B}), d = hi - lo;
    float hue = 0;
    if (d > 0) hue = hi == R ? 60 * std::fmod((G - B) / d, 6.0f) : hi == G ? 60 * ((B - R) / d + 2) : 60 * ((R - G) / d + 4);
    return Hsv{hue < 0 ? hue + 360 : hue, hi > 0 ? d / hi : 0, hi};
  };
  std::map<std::string, const Canvas*> sprites;
  const auto hub = HubSprites();
  for (const Sprite& s : hub) sprites[s.name] = &s.picture;
  ASSERT_TRUE(sprites.count(RVMainMenuArt::kMenuPlate));
  const Hsv plate = mean(*sprites.at(RVMainMenuArt::kMenuPlate), 0);
  for (const char* name : {RVMainMenuArt::kMenuButtonWar, RVMainMenuArt::kMenuButtonCollection, RVMainMenuArt::kMenuButtonPowerUp,
                           RVMainMenuArt::kMenuButtonCardGet, RVMainMenuArt::kMenuButtonOption, RVMainMenuArt::kDialogButton,
                           RVMainMenuArt::kBackButton, RVMainMenuArt::kTopButton}) {
    ASSERT_TRUE(sprites.count(name)) << name;
    const Canvas& button = *sprites.at(name);
    const Hsv c = mean(button, button.width() / 4);
    const float apart = std::min(std::abs(c.hue - plate.hue), 360 - std::abs(c.hue - plate.hue));
    EXPECT_LT(apart, 20) << name << " hue " << c.hue << " against the plate's " << plate.hue;
    EXPECT_LT(c.sat, 0.35f) << name;
    EXPECT_LT(c.value, 0.5f) << name << " glares";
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
