/*
 * Paints the title screen's pictures: the backdrop and its large scene, the windows and buttons,
 * the download panel and the maker's logo. TitleSprites gathers the atlas, pairing each painter's
 * Canvas with its name and slice borders, while TitleLogo returns its one picture by itself.
 * Windows and buttons share the helpers WindowPlate and Bar, and the palette constants keep the
 * stone, violet and gold alike across the set. Layers go down from back to front; lettering is
 * first drawn and outlined on a clear canvas, then laid over the picture.
 */
#include "tools/artgen/title_art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "title/title_art.h"

#ifndef RV_TITLE_ART_HASH
// Stands in when the build gives no hash, and then the key does not follow changes in the drawing
// code. It must be a string literal, as TitleArtRecipe joins it to "title ".
#define RV_TITLE_ART_HASH "unhashed"
#endif

namespace artgen {
namespace {

namespace Art = RVTitleArt;
constexpr float kPi = std::numbers::pi_v<float>;

float F(int v) { return static_cast<float>(v); }

Paint Flat(Col c) { return Paint{c, 0, 0, 1, true}; }
// The stage pictures have a helper of the same name with a default grain of 0.07. Both sit in
// unnamed namespaces and so don't clash, but merging them would change one set of pictures.
Paint Stone(Col c, std::uint32_t seed, float grain = 0.05f) { return Paint{c, 0.45f, grain, seed, false}; }

// The title's palette: grey-violet stone, the abyss below it, a violet glow and old gold.
const Col kInk{0.03f, 0.02f, 0.05f, 1};
const Col kAbyss = Hsl(258, 0.28f, 0.05f);
const Col kGold = Hsl(43, 0.72f, 0.56f);
const Col kPale{0.93f, 0.9f, 0.98f, 1};
constexpr float kStoneHue = 262;
constexpr float kVioletHue = 272;

void Studs(Canvas& c, int w, int h, float inset, float r) {
  for (P2 g : {P2{inset, inset}, P2{F(w) - inset, inset}, P2{inset, F(h) - inset}, P2{F(w) - inset, F(h) - inset}}) {
    // The ink is only 0.6 opaque here, so the rim around a stud is a soft shadow on the stone.
    c.Circle(g, r + 1, Flat(kInk.WithAlpha(0.6f)));
    c.Circle(g, r, Stone(kGold, 17, 0.02f));
  }
}

// A window of the title: a carved stone rim around a violet plate, gold studs in the corners.
Canvas WindowPlate(int w, int h, float radius, bool studs, float alpha = 0.95f) {
  // Three rectangles, each 4 pixels further in, with the radius falling by 3 each time: 20, 17 and
  // 14 for the title's windows. The radius must therefore be above 6. The studs end 19 pixels from
  // the edge, inside the slice borders of 36.
  Canvas c(w, h);
  c.RoundRect(0, 0, F(w), F(h), radius, Stone(Hsl(kStoneHue, 0.12f, 0.42f), 201));
  c.RoundRect(4, 4, F(w - 8), F(h - 8), radius - 3, Stone(Hsl(kStoneHue, 0.1f, 0.26f), 202));
  c.RoundRect(8, 8, F(w - 16), F(h - 16), radius - 6, Paint{Hsl(kVioletHue, 0.38f, 0.13f, alpha), 0.22f, 0.04f, 203, false});
  c.RoundRect(12, 10, F(w - 24), 3, 1, Flat(Col{1, 1, 1, 0.07f}));
  if (studs) Studs(c, w, h, 14, 4);
  return c;
}

// A button: a bevelled bar of `hue` with a gold hairline along its top.
Canvas Bar(int w, int h, float hue, float sat, float lum, std::uint32_t seed) {
  Canvas c(w, h);
  // The corners follow the height: 64 gives a radius of about 18 and 52 about 15. Both fit the
  // borders that TitleSprites sets, 24 and 20 at the least.
  const float r = F(h) * 0.28f;
  c.RoundRect(0, 0, F(w), F(h), r, Stone(Hsl(hue, sat * 0.6f, lum * 0.45f), seed, 0.02f));
  c.RoundRect(3, 3, F(w - 6), F(h - 6), r - 2, Stone(Hsl(hue, sat, lum), seed + 1, 0.03f));
  c.RoundRect(10, 5, F(w - 20), 2, 1, Flat(kGold.WithAlpha(0.75f)));
  // A faint shade over the lower part, from 35 to 54 pixels down on a bar of 64, makes the face
  // look rounded.
  c.RoundRect(8, F(h) * 0.55f, F(w - 16), F(h) * 0.3f, r * 0.5f, Flat(Col{0, 0, 0, 0.12f}));
  return c;
}

// The far depths: banded dark stone falling into a violet-black abyss.
void Depths(Canvas& c, int w, int h, std::uint32_t seed) {
  for (int y = 0; y < h; ++y) {
    const float t = F(y) / F(h);
    // One strip per row of pixels. t runs from 0 at the top to just under 1 at the bottom, so the
    // stone tone gives way evenly to the abyss.
    c.RoundRect(0, F(y), F(w), 1, 0, Flat(Hsl(kStoneHue, 0.16f, 0.17f).Mix(kAbyss, t)));
  }
  Rand rnd(seed);
  for (int i = 0; i < 90; ++i) {
    const P2 p{rnd.Range(0, F(w)), rnd.Range(0, F(h))};
    c.Circle(p, rnd.Range(0.5f, 1.4f), Flat(Hsl(rnd.Range(250, 290), 0.35f, 0.7f, rnd.Range(0.15f, 0.5f))));
  }
}

// ---- the screen ---------------------------------------------------------------------------------

// Stretched over the whole screen behind the picture and the logo: one flat abyss tone.
Canvas Backdrop() {
  Canvas c(16, 16);
  // The abyss tone is also the one Depths fades to, so the scene's lower end and the area around
  // it meet in nearly the same colour. Being one flat colour, it can be stretched to any size.
  c.RoundRect(0, 0, 16, 16, 0, Flat(kAbyss));
  return c;
}

// Drawn for a height of 720 and the width of a 16:9 screen; what matters sits in the middle 960.
Canvas Background() {
  const int w = Art::kBackgroundWidth, h = Art::kBackgroundHeight;
  Canvas c(w, h);
  Depths(c, w, h, 31);
  // Shared by the cliffs and the mist at the end, so one more random number taken in between would
  // move what follows it.
  Rand rnd(3301);
  // Two cliffs of stone leaning over the abyss, their faces broken into ledges.
  for (int side = 0; side < 2; ++side) {
    const float d = side ? -1.0f : 1.0f, edge = side ? F(w) : 0;
    for (int k = 0; k < 9; ++k) {
      // Ledges start every 82 pixels, from -20 to 636, and are 96 tall, so each overlaps the next
      // by 14 and no gap opens. The last ends at 732, below a height of 720. The depth lies
      // between 132 and 300.
      const float top = F(k) * 82 - 20, depth = 230 + rnd.Range(-50, 70) - F(k % 3) * 24;
      // The factor d turns the same shape inward from either side. The lower corner is pulled back
      // by 20 to 60 pixels, which makes the upper edge jut out.
      c.Polygon({{edge, top}, {edge + d * depth, top + rnd.Range(10, 30)}, {edge + d * (depth - rnd.Range(20, 60)), top + 92},
                 {edge, top + 96}},
                Stone(Hsl(kStoneHue, 0.1f, 0.2f + F(k % 2) * 0.04f), 3310 + static_cast<std::uint32_t>(k)));
    }
  }
  // Stairs of pale stone descending toward the pit, narrowing with the distance.
  const float cx = F(w) / 2;
  for (int k = 0; k < 11; ++k) {
    // From the nearest step to the farthest, y goes from 700 to 400, the half width from 330 to 70
    // and the height from 22 to 12. The steps are 30 apart, so dark gaps stay between them.
    const float y = 700 - F(k) * 30, half = 330 - F(k) * 26, step = 22 - F(k);
    c.RoundRect(cx - half, y - step, half * 2, step, 2, Stone(Hsl(kStoneHue, 0.08f, 0.36f - F(k) * 0.018f), 3400 + static_cast<std::uint32_t>(k)));
    c.RoundRect(cx - half, y - step, half * 2, 2, 0, Flat(Col{1, 1, 1, 0.06f}));
  }
  // The pit's glow, and the rings of the summoning seal hanging above it.
  const P2 seal{cx, 300};
  // Two faint ellipses, the smaller on top, add up to a glow that is stronger toward the middle.
  c.Ellipse(seal, 250, 170, 0, Flat(Hsl(kVioletHue, 0.7f, 0.45f, 0.1f)));
  c.Ellipse(seal, 180, 120, 0, Flat(Hsl(kVioletHue, 0.75f, 0.5f, 0.12f)));
  Canvas rings(w, h);
  for (float r : {150.0f, 128.0f}) {
    for (int k = 0; k < 120; ++k) {
      const float a = 2 * kPi * F(k) / 120;
      // On the outer ring the dots are almost 8 pixels apart and 4.4 wide, so the ring reads as a
      // string of beads.
      rings.Circle({seal.x + std::cos(a) * r, seal.y + std::sin(a) * r}, 2.2f, Flat(kGold.WithAlpha(0.8f)));
    }
  }
  for (int k = 0; k < 7; ++k) {
    // Each point is joined to the third after it, which closes into one seven-pointed star on the
    // inner ring. The remainder by 7 brings the last points back to the first ones.
    const float a = -kPi / 2 + 2 * kPi * F(k) / 7, b = -kPi / 2 + 2 * kPi * F((k + 3) % 7) / 7;
    rings.Capsule({seal.x + std::cos(a) * 128, seal.y + std::sin(a) * 128}, {seal.x + std::cos(b) * 128, seal.y + std::sin(b) * 128},
                  1.6f, 1.6f, Flat(Hsl(kVioletHue, 0.6f, 0.72f, 0.7f)));
  }
  c.Blit(rings, 0, 0);
  // An eye opening in the middle of the seal.
  c.Ellipse(seal, 46, 22, 0, Stone(Hsl(45, 0.55f, 0.72f), 3501, 0.03f));
  c.Ellipse(seal, 9, 20, 0, Flat(Hsl(350, 0.7f, 0.2f)));
  // The game's name over the seal, in gold with a dark edge.
  Canvas name(w, h);
  const std::string title = "RVGAME";
  const float scale = 13, tw = Canvas::TextWidth(title, scale);
  // At a scale of 13 the letters are about 91 pixels tall and end near 495, leaving some 17 before
  // the line at 512. They cross the lower part of the rings, so the rings must already be on the
  // picture.
  name.Text(title, cx - tw / 2, 404, scale, kGold);
  const std::string sub = "SUMMONERS OF THE DEEP";
  const float sw = Canvas::TextWidth(sub, 3.5f);
  name.Text(sub, cx - sw / 2, 512, 3.5f, kPale);
  // Done before the blit, while the canvas holds letters only; on the finished scene the edge
  // could not follow them.
  name.Outline(kInk, 3);
  c.Blit(name, 0, 0);
  // Mist along the bottom.
  for (int k = 0; k < 14; ++k)
    c.Ellipse({rnd.Range(0, F(w)), rnd.Range(640, 720)}, rnd.Range(120, 260), rnd.Range(14, 26), 0, Flat(Hsl(kVioletHue, 0.2f, 0.5f, 0.08f)));
  return c;
}

// The frame laid over the picture (sliced, its middle left empty).
Canvas Frame() {
  const int s = 192;
  Canvas c(s, s);
  c.RoundRect(0, 0, F(s), F(s), 0, Stone(Hsl(kStoneHue, 0.12f, 0.3f), 601));
  c.RoundRect(6, 6, F(s - 12), F(s - 12), 8, Stone(Hsl(kStoneHue, 0.12f, 0.2f), 602));
  c.RoundRect(12, 12, F(s - 24), F(s - 24), 10, Flat(kGold.WithAlpha(0.85f)));
  Canvas hole(s, s);
  // The hole starts 3 pixels inside the gold rectangle, which leaves a thin gold line along the
  // rim.
  hole.RoundRect(15, 15, F(s - 30), F(s - 30), 10, Flat(Col{1, 1, 1, 1}));
  c.EraseWhere(hole);
  // Comes after the erase because the studs stand inside the hole, 21 to 35 pixels from the edge,
  // and would vanish with it. The slice borders of 56 keep them whole.
  Studs(c, s, s, 28, 6);
  return c;
}

Canvas TapIcon() {
  const int w = 400, h = 64;
  Canvas c(w, h);
  c.RoundRect(20, 8, F(w - 40), F(h - 16), 22, Flat(Hsl(kVioletHue, 0.4f, 0.1f, 0.55f)));
  Canvas t(w, h);
  const std::string text = "TAP TO START";
  const float tw = Canvas::TextWidth(text, 4);
  // The 14 is half of a letter's height at this scale, 3.5 * 4, so the text sits in the middle of
  // the plate.
  t.Text(text, (F(w) - tw) / 2, F(h) / 2 - 14, 4, kPale);
  t.Outline(Hsl(kVioletHue, 0.6f, 0.25f), 2);
  c.Blit(t, 0, 0);
  // Two diamonds centred at x = 44 and 356, the same distance from either end.
  for (float x : {44.0f, F(w) - 44}) c.Polygon({{x, 24}, {x + 8, 32}, {x, 40}, {x - 8, 32}}, Stone(kGold, 701, 0.02f));
  return c;
}

Canvas CloseButton() {
  Canvas c(56, 56);
  c.Circle({28, 28}, 27, Stone(Hsl(kStoneHue, 0.12f, 0.42f), 801, 0.02f));
  c.Circle({28, 28}, 22, Stone(Hsl(kVioletHue, 0.45f, 0.3f), 802, 0.03f));
  c.Capsule({19, 19}, {37, 37}, 3.5f, 3.5f, Stone(kGold, 803, 0.02f));
  c.Capsule({37, 19}, {19, 37}, 3.5f, 3.5f, Stone(kGold, 804, 0.02f));
  c.Outline(kInk, 1);
  return c;
}

Canvas Band() {
  Canvas c(200, 52);
  c.RoundRect(0, 4, 200, 44, 12, Stone(Hsl(kStoneHue, 0.14f, 0.4f), 901, 0.03f));
  c.RoundRect(4, 8, 192, 36, 10, Stone(Hsl(kVioletHue, 0.45f, 0.24f), 902, 0.03f));
  // The gold lines lie just outside the body, which fills y = 4 to 48. The band has side borders
  // only and is meant to grow in width.
  c.RoundRect(10, 1, 180, 3, 1, Flat(kGold));
  c.RoundRect(10, 48, 180, 3, 1, Flat(kGold));
  return c;
}

Canvas InputBox() {
  Canvas c(120, 56);
  c.RoundRect(0, 0, 120, 56, 10, Stone(Hsl(kStoneHue, 0.12f, 0.38f), 1001, 0.02f));
  c.RoundRect(4, 4, 112, 48, 8, Paint{Hsl(42, 0.2f, 0.88f), 0.15f, 0.03f, 1002, false});
  // A shadow under the upper rim makes the pale field look sunk. It ends at 11 pixels, within the
  // top border of 16.
  c.RoundRect(8, 7, 104, 4, 2, Flat(Col{0, 0, 0, 0.12f}));
  return c;
}

Canvas TextPlate() {
  Canvas c(120, 120);
  c.RoundRect(0, 0, 120, 120, 12, Flat(Hsl(kStoneHue, 0.12f, 0.35f, 0.8f)));
  c.RoundRect(3, 3, 114, 114, 10, Paint{Hsl(kVioletHue, 0.35f, 0.08f, 0.92f), 0.15f, 0.03f, 1101, false});
  return c;
}

// ---- the download panel -------------------------------------------------------------------------

Canvas BarBase() {
  Canvas c(64, 24);
  c.RoundRect(0, 0, 64, 24, 10, Stone(Hsl(kStoneHue, 0.12f, 0.4f), 1201, 0.02f));
  // The trough is 18 pixels high, so the fill of 16 leaves one pixel above and below when centred.
  c.RoundRect(3, 3, 58, 18, 8, Flat(kAbyss));
  return c;
}

Canvas BarFill() {
  Canvas c(632, 16);
  c.RoundRect(0, 0, 632, 16, 7, Stone(Hsl(kVioletHue, 0.65f, 0.55f), 1301, 0.02f));
  c.RoundRect(4, 2, 624, 4, 2, Flat(Col{1, 1, 1, 0.3f}));
  return c;
}

// The little hooded guide walking: frame k of four, its legs and robe swinging.
Canvas Walker(int frame) {
  const int s = 64;
  Canvas c(s, s);
  // The frames give a swing of 0, 7, 0 and -7 and a bob of 2, 0, 2 and 0: the body rises as the
  // legs pass each other and sinks when they are apart. A fifth frame would equal the first, so
  // the walk loops without a jump.
  const float swing = std::sin(F(frame) * kPi / 2) * 7, bob = std::abs(std::cos(F(frame) * kPi / 2)) * 2;
  const Col robe = Hsl(kVioletHue, 0.45f, 0.32f), skin = Hsl(kStoneHue, 0.1f, 0.12f);
  // The feet stay at y = 58 while the hips move with the bob. The legs come before the robe, whose
  // hem covers their upper ends.
  c.Capsule({28, 44 - bob}, {28 - swing, 58}, 3.5f, 3, Stone(skin, 1401));
  c.Capsule({36, 44 - bob}, {36 + swing, 58}, 3.5f, 3, Stone(skin, 1402));
  c.Polygon({{32, 10 - bob}, {46, 48 - bob}, {18, 48 - bob}}, Stone(robe, 1403));
  c.Circle({32, 20 - bob}, 10, Stone(robe, 1404));
  c.Ellipse({32, 22 - bob}, 6, 5, 0, Flat(kAbyss));
  c.Circle({30, 22 - bob}, 1.6f, Flat(Hsl(50, 0.95f, 0.65f)));
  c.Circle({35, 22 - bob}, 1.6f, Flat(Hsl(50, 0.95f, 0.65f)));
  c.RoundRect(20, 40 - bob, 24, 3, 1, Flat(kGold));
  c.Outline(kInk, 1);
  return c;
}

// The final looks: a gold seal with a tick, or a cracked red one.
Canvas Seal(bool ok) {
  const int s = 64;
  Canvas c(s, s);
  const float hue = ok ? 43 : 356;
  c.Circle({32, 32}, 28, Stone(Hsl(hue, 0.7f, ok ? 0.5f : 0.4f), 1501, 0.02f));
  c.Circle({32, 32}, 22, Stone(Hsl(kVioletHue, 0.4f, 0.16f), 1502, 0.02f));
  if (ok) {
    c.Capsule({20, 33}, {29, 42}, 3.5f, 3.5f, Flat(kGold));
    // Starts where the short stroke ends, at (29, 42), so the two make one tick.
    c.Capsule({29, 42}, {45, 22}, 3.5f, 3.5f, Flat(kGold));
  } else {
    c.Capsule({22, 22}, {42, 42}, 3.5f, 3.5f, Flat(Hsl(356, 0.8f, 0.6f)));
    c.Capsule({42, 22}, {22, 42}, 3.5f, 3.5f, Flat(Hsl(356, 0.8f, 0.6f)));
  }
  c.Outline(kInk, 1);
  return c;
}

}  // namespace

const char* TitleArtRecipe() { return "title " RV_TITLE_ART_HASH; }

std::vector<Sprite> TitleSprites() {
  std::vector<Sprite> out;
  out.push_back({Art::kBack, Backdrop()});
  out.push_back({Art::kBackground, Background()});
  out.push_back({Art::kFrame, Frame(), 56, 56, 56, 56});
  out.push_back({Art::kTapIcon, TapIcon()});
  // This bar and the two buttons below come from one helper and differ in size, colour and seed;
  // their borders are chosen to hold the corners.
  out.push_back({Art::kTakeoverButton, Bar(160, 52, kStoneHue, 0.14f, 0.36f, 1601), 22, 22, 20, 20});
  out.push_back({Art::kWindow, WindowPlate(200, 200, 20, true), 36, 36, 36, 36});
  out.push_back({Art::kWindowBand, Band(), 26, 26, 0, 0});
  out.push_back({Art::kOkButton, Bar(200, 64, kVioletHue, 0.55f, 0.42f, 1701), 26, 26, 24, 24});
  out.push_back({Art::kButton, Bar(200, 64, kStoneHue, 0.12f, 0.34f, 1801), 26, 26, 24, 24});
  out.push_back({Art::kCloseButton, CloseButton()});
  out.push_back({Art::kInputBox, InputBox(), 16, 16, 16, 16});
  out.push_back({Art::kTextPlate, TextPlate(), 20, 20, 20, 20});
  out.push_back({Art::kDownloadPlate, WindowPlate(200, 200, 20, true, 0.98f), 36, 36, 36, 36});
  out.push_back({Art::kDownloadBarBase, BarBase(), 12, 12, 0, 0});
  out.push_back({Art::kDownloadBarFill, BarFill()});
  // The order must be that of the walk, since the index is also the frame given to Walker.
  const char* frames[] = {Art::kDownloadChar00, Art::kDownloadChar01, Art::kDownloadChar02, Art::kDownloadChar03};
  for (int k = 0; k < 4; ++k) out.push_back({frames[k], Walker(k)});
  out.push_back({Art::kDownloadComplete, Seal(true)});
  out.push_back({Art::kDownloadError, Seal(false)});
  return out;
}

// The maker's logo: a stone tablet with a violet seal and the studio's letters.
Canvas TitleLogo() {
  const int w = Art::kLogoWidth, h = Art::kLogoHeight;
  Canvas c(w, h);
  c.RoundRect(16, 16, F(w - 32), F(h - 32), 26, Stone(Hsl(kStoneHue, 0.1f, 0.3f), 1901));
  c.RoundRect(24, 24, F(w - 48), F(h - 48), 20, Stone(Hsl(kVioletHue, 0.35f, 0.14f), 1902));
  Studs(c, w, h, 40, 6);
  // The seal follows the logo's height, but the letters stand at fixed places, so a change of
  // kLogoHeight would part them. Its halo of 58 ends at x = 176, 20 pixels before the letters.
  const P2 m{118, F(h) / 2};
  c.Circle(m, 58, Flat(Hsl(kVioletHue, 0.7f, 0.5f, 0.25f)));
  c.Circle(m, 48, Stone(kGold, 1903, 0.02f));
  // Leaves the gold disc below as a ring 8 pixels wide.
  c.Circle(m, 40, Stone(Hsl(kVioletHue, 0.45f, 0.2f), 1904, 0.02f));
  c.Ellipse(m, 24, 12, 0, Stone(Hsl(45, 0.55f, 0.75f), 1905, 0.02f));
  c.Ellipse(m, 5, 11, 0, Flat(Hsl(350, 0.7f, 0.2f)));
  Canvas t(w, h);
  t.Text("RV", 196, 70, 12, kGold);
  t.Text("STUDIO", 200, 168, 5, kPale);
  t.Outline(kInk, 2);
  c.Blit(t, 0, 0);
  return c;
}

}  // namespace artgen
