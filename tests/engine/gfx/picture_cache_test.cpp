// The software renderer's shortcuts (finished copies of stretched, tinted and mirrored pictures;
// one-colour parts as fills) draw what SDL's own copies draw, and a finished copy follows every
// change of what it was made from.
#include "engine/gfx/picture_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/atlas.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/sprite.h"
#include "support/headless.h"

namespace engine::gfx {
namespace {

using engine::testing::Headless;
using engine::ui::Sprite;

// 80 x 32 pixels of drawn-looking art: "Art" 0,0 32x32, every pixel its own colour and alpha;
// "Window" 32,0 32x32, a shaded border 6 pixels wide around a translucent weave (sliced);
// "Plain" 64,0 16x16, one colour.
SDL_Surface* ArtPicture(int seed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 80, 32, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      const bool window = x >= 32, border = window && (x < 38 || x >= 58 || y < 6 || y >= 26);
      p[0] = static_cast<Uint8>(x * 7 + seed);
      p[1] = static_cast<Uint8>(y * 8);
      p[2] = static_cast<Uint8>((x + y) * 5);
      p[3] = static_cast<Uint8>(window ? (border ? 255 : 150 + (x * y) % 60) : 90 + (x * 3 + y * 5) % 166);
    }
  SDL_Rect plain{64, 0, 16, 16};
  SDL_FillRect(s, &plain, SDL_MapRGBA(s->format, 200, 120, 40, 255));
  return s;
}

std::shared_ptr<Atlas> ArtAtlas() {
  return Atlas::Create("Test/Art", Texture::FromSurface(ArtPicture(0), "Test/Art"),
                       {{"Art", 0, 0, 32, 32}, {"Window", 32, 0, 32, 32, 6, 6, 6, 6}, {"Plain", 64, 0, 16, 16}});
}

// A screen of what the UI draws: a backdrop, stretched, sliced, mirrored, tinted, part-filled
// sprites and a scaled label, some of them partly off the screen or cut by a clipping panel.
class Screens : public ::testing::Test {
 protected:
  Screens() : game_(Headless::Options{960, 720, true}) {
    root_ = &game_.world().CreateObject("UI Root");
    root_->AddComponent<ui::Root>();
    atlas_ = ArtAtlas();
    Add("Backdrop", "Art", {0, 0}, {1000, 760}).color = {0.6f, 0.6f, 0.7f, 1};
    Add("Stretched", "Art", {-380, 250}, {97, 61});
    Add("Shrunk", "Art", {-270, 250}, {21, 13});
    auto& sliced = Add("Sliced", "Window", {-100, 240}, {173, 95});
    sliced.type = Sprite::Type::Sliced;
    auto& hollow = Add("Hollow", "Window", {120, 240}, {140, 90});
    hollow.type = Sprite::Type::Sliced;
    hollow.fillCenter = false;
    Add("Mirrored", "Art", {300, 240}, {70, 70}).flip = Sprite::Flip::Horizontally;
    Add("Turned", "Art", {400, 240}, {50, 66}).flip = Sprite::Flip::Both;
    Add("Tinted", "Art", {-380, 80}, {80, 80}).color = {1, 0.5f, 0.25f, 0.6f};
    auto& filled = Add("Filled", "Art", {-250, 80}, {120, 40});
    filled.type = Sprite::Type::Filled;
    filled.fillAmount = 0.6f;
    Add("Plain", "Plain", {-100, 80}, {90, 50}).color = {0.5f, 1, 1, 0.5f};
    Add("OffTheEdge", "Art", {470, 60}, {90, 70});
    auto& under = Add("UnderTheTop", "Window", {0, 380}, {300, 120});
    under.type = Sprite::Type::Sliced;
    Object& scaled = root_->AddChild("Scaled");
    scaled.transform().localPosition = {100, 60, 0};
    scaled.transform().localScale = {1.37f, 1.37f, 1};
    Add("InScaled", "Window", {0, 0}, {80, 50}, &scaled).type = Sprite::Type::Sliced;
    auto& label = scaled.AddChild("Label").AddComponent<ui::Label>();
    label.SetText("gjpqy Again");
    label.fontSize = 22;
    label.depth = 5;
    label.color.a = 0.7f;
    label.transform().localPosition = {0, -50, 0};
    Object& clip = root_->AddChild("Clip");
    clip.transform().localPosition = {0, -200, 0};
    auto& panel = clip.AddComponent<ui::Panel>();
    panel.clipping = true;
    panel.clipSize = {300, 100};
    Add("Clipped", "Art", {120, 20}, {150, 130}, &clip);
    Add("ClippedSliced", "Window", {-130, -30}, {120, 110}, &clip).type = Sprite::Type::Sliced;
    Add("InsideTheClip", "Art", {-30, 0}, {40, 30}, &clip).color.a = 0.8f;
  }
  Sprite& Add(const std::string& name, const char* sprite, Vec2 at, Vec2 size, Object* parent = nullptr) {
    Object& o = (parent ? *parent : *root_).AddChild(name);
    o.transform().localPosition = {at.x, at.y, 0};
    auto& s = o.AddComponent<Sprite>();
    s.SetAtlas(atlas_);
    s.spriteName = sprite;
    s.size = size;
    s.depth = parent ? 2 : 1;
    return s;
  }
  // The screen as RGBA bytes.
  std::vector<Uint8> Shot() {
    SDL_Surface* shot = game_.renderer()->Capture();
    std::vector<Uint8> out;
    for (int y = 0; y < shot->h; ++y) {
      const Uint8* row = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
      out.insert(out.end(), row, row + shot->w * 4);
    }
    SDL_FreeSurface(shot);
    return out;
  }
  // The largest difference of a colour channel between two shots, with where it is.
  static int WorstDifference(const std::vector<Uint8>& a, const std::vector<Uint8>& b, std::string* where) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      if (i % 4 == 3) continue;
      const int d = std::abs(a[i] - b[i]);
      if (d > worst) {
        worst = d;
        *where = "pixel " + std::to_string(i / 4 % 960) + "," + std::to_string(i / 4 / 960);
      }
    }
    return worst;
  }
  Renderer& renderer() { return *game_.renderer(); }
  const PictureCache& cache() { return *renderer().pictureCache(); }

  Headless game_;
  Object* root_;
  std::shared_ptr<Atlas> atlas_;
};

TEST_F(Screens, TheShortcutsDrawWhatSdlDraws) {
  ASSERT_TRUE(renderer().shortcuts());
  renderer().SetShortcuts(false);
  game_.Step();
  const auto direct = Shot();
  renderer().SetShortcuts(true);
  game_.Step();  // pictures seen once are drawn directly
  EXPECT_EQ(cache().pictures(), 0);
  game_.Step();  // and from finished copies the second time
  // Every sprite and the label but the plain sprite (a fill) and the two that the clip cuts.
  EXPECT_EQ(cache().pictures(), 14);
  const auto shortcut = Shot();
  std::string where;
  // Up to the rounding of SDL's blend of a tinted copy against that of a finished one.
  EXPECT_LE(WorstDifference(direct, shortcut, &where), 3) << where;
  game_.Step(3);
  EXPECT_EQ(Shot(), shortcut) << "a finished copy draws the same every frame";
}

TEST_F(Screens, AFinishedCopyFollowsTheTintSizeAndPixelsItWasMadeFrom) {
  Sprite& art = *root_->Find("Stretched")->GetComponent<Sprite>();
  // Each change made to a finished picture, drawn through the shortcuts, matches the same change
  // drawn directly.
  auto sameAsDirect = [&](const char* what, const std::function<void()>& change) {
    game_.Step(2);
    ASSERT_GT(cache().pictures(), 0);
    change();
    game_.Step(2);
    const auto shortcut = Shot();
    renderer().SetShortcuts(false);
    game_.Step();
    const auto direct = Shot();
    renderer().SetShortcuts(true);
    std::string where;
    EXPECT_LE(WorstDifference(direct, shortcut, &where), 3) << what << " at " << where;
  };
  sameAsDirect("a new tint", [&] { art.color = {0.3f, 1, 0.5f, 0.8f}; });
  sameAsDirect("a new size", [&] { art.size = {140, 45}; });
  sameAsDirect("new pixels", [&] { atlas_->texture().Replace(ArtPicture(90)); });
}

TEST_F(Screens, OnlyWhatStaysTheSameIsKept) {
  game_.Step(2);
  const int still = cache().pictures();
  ASSERT_GT(still, 0);
  EXPECT_GT(cache().bytes(), 0u);
  // A sprite that changes every frame (a tween) is never made into a picture.
  Sprite& tinted = *root_->Find("Tinted")->GetComponent<Sprite>();
  for (int i = 0; i < 10; ++i) {
    tinted.color.a = 0.2f + 0.05f * static_cast<float>(i);
    game_.Step();
  }
  EXPECT_EQ(cache().pictures(), still - 1);
  // What is no longer drawn is forgotten when the next frame starts.
  root_->SetActive(false);
  game_.Step(2);
  EXPECT_EQ(cache().pictures(), 0);
  EXPECT_EQ(cache().bytes(), 0u);
}

// A fill of the headless screen blends as SDL blends a tinted copy of a plain white picture,
// within the clip: every alpha, over art of every shade, in widths that end anywhere in a run of
// pixels.
TEST(Fills, BlendAsATintedPlainPictureAndKeepToTheClip) {
  Headless game(Headless::Options{320, 200, true});
  Renderer& r = *game.renderer();
  r.SetShortcuts(false);  // the same backdrop below both; fills do not depend on the shortcuts
  auto art = Texture::FromSurface(ArtPicture(7), "art");
  auto backdrop = [&] {
    r.Clear(Color::black());
    r.SetTint(Color::white());
    r.DrawTexture(*art, {0, 0, 320, 200});
  };
  std::vector<Color> tints{Color{0.2f, 0.4f, 0.6f, 0.5f}, Color{1, 0, 0.5f, 1}, Color{0, 0, 0, 0.01f}};
  for (int a = 1; a < 255; a += 7) tints.push_back(Color{0.9f, 0.3f, 0.05f, static_cast<float>(a) / 255});
  int width = 290;
  for (const Color tint : tints) {
    // 290, then widths of 1 to 80 pixels, each a different remainder of a run of 16.
    const float right = 10.0f + static_cast<float>(width);
    backdrop();
    const Vertex quad[4] = {{{10, 190}, {0, 1}, tint}, {{10, 20}, {0, 0}, tint}, {{right, 20}, {1, 0}, tint}, {{right, 190}, {1, 1}, tint}};
    r.DrawQuad(r.white(), quad);
    SDL_Surface* copied = r.Capture();
    backdrop();
    r.SetTint(tint);
    r.FillRect({10, 20, static_cast<float>(width), 170});
    SDL_Surface* filled = r.Capture();
    EXPECT_EQ(std::memcmp(copied->pixels, filled->pixels, static_cast<size_t>(filled->pitch) * filled->h), 0)
        << "tint " << tint.r << " " << tint.g << " " << tint.b << " " << tint.a << ", " << width << " wide";
    SDL_FreeSurface(copied);
    SDL_FreeSurface(filled);
    width = width % 80 + 3;
  }
  r.Clear(Color::black());
  r.SetClip(Rect{100, 50, 20, 10});
  r.SetTint(Color::white());
  r.FillRect({0, 0, 320, 200});
  SDL_Surface* shot = r.Capture();
  auto lit = [&](int x, int y) { return static_cast<const Uint8*>(shot->pixels)[y * shot->pitch + x * 4] > 0; };
  EXPECT_TRUE(lit(100, 50));
  EXPECT_TRUE(lit(119, 59));
  EXPECT_FALSE(lit(99, 55));
  EXPECT_FALSE(lit(110, 60));
  SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace engine::gfx
