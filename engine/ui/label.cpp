/*
 * Lays out text in font pixels, paints it into one texture and answers questions about size, links
 * and caret from that same layout. Refresh compares a key of all settings with the last one and,
 * when it differs, turns the text into runs, tokens, wrapped lines and finally pieces, which it
 * renders and blends into picture_. The measuring methods call Refresh first, while Draw uses the
 * picture that the last Refresh left. Place turns content pixels into local units for drawing, hit
 * tests and the caret alike, so these agree.
 */
#include "engine/ui/label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/gfx/font.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/root.h"

namespace engine::ui {

namespace {

// link is an index into the links list filled by Parse, or -1 for text outside a link.
struct Run {
  std::string text;
  Color color;
  int link = -1;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes exactly 6 or 8 hex digits, with alpha 1 when only 6 are given: "FF8000" gives red 1, green
// 128/255, blue 0. For anything else it answers nothing, and Parse then keeps the bracket as text.
std::optional<Color> ParseColour(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  float v[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    v[i / 2] = (hi * 16 + lo) / 255.0f;
  }
  return Color{v[0], v[1], v[2], v[3]};
}

// Splits marked-up text into runs of one colour and link.
std::vector<Run> Parse(std::string_view text, bool encoding, std::vector<std::string>& links) {
  std::vector<Run> runs;
  // A stack of nested colours. The white at the bottom is not popped, so a surplus "[-]" is
  // harmless and back() has a value.
  std::vector<Color> colours{Color::white()};
  int link = -1;
  std::string current;
  // Must run before the colour or link changes, since it stamps the collected text with the
  // current ones. "[FF0000]Hi[-] you" gives "Hi" in red, then " you" in white. The clear() is
  // needed because a moved-from string has no guaranteed content.
  auto flush = [&] {
    if (!current.empty()) runs.push_back({std::move(current), colours.back(), link});
    current.clear();
  };
  for (size_t i = 0; i < text.size();) {
    if (encoding && text[i] == '[') {
      const size_t close = text.find(']', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view code = text.substr(i + 1, close - i - 1);
        if (code == "-") {
          flush();
          if (colours.size() > 1) colours.pop_back();
          i = close + 1;
          continue;
        }
        if (code == "/url") {
          flush();
          link = -1;
          i = close + 1;
          continue;
        }
        if (code.starts_with("url=")) {
          flush();
          links.emplace_back(code.substr(4));
          link = static_cast<int>(links.size()) - 1;
          i = close + 1;
          continue;
        }
        if (auto c = ParseColour(code)) {
          flush();
          colours.push_back(*c);
          i = close + 1;
          continue;
        }
      }
    }
    // Also reached by a '[' without a ']' or with an unknown code, so "[b]" is shown as typed.
    current += text[i++];
  }
  flush();
  return runs;
}

size_t Utf8Length(unsigned char c) { return c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1; }

char32_t DecodeAt(std::string_view s, size_t i, size_t n) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  if (n == 1) return c;
  char32_t cp = c & (0x7F >> n);
  // The bound on s.size() keeps a character cut off at the end of the text from being read past
  // it.
  for (size_t k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF);
}

// The byte offset after `chars` characters.
size_t ByteOffset(std::string_view s, int chars) {
  // For one 1-byte and one 2-byte character, chars = 2 gives offset 3. The min below covers a last
  // character whose bytes are incomplete.
  size_t i = 0;
  for (int k = 0; k < chars && i < s.size(); ++k) i += Utf8Length(static_cast<unsigned char>(s[i]));
  return std::min(i, s.size());
}

int TextWidth(TTF_Font* font, const std::string& s) {
  if (s.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, s.c_str(), &w, &h);
  return w;
}

// How far the text's highest glyph rises above the baseline, in pixels.
int GlyphTop(TTF_Font* font, std::string_view s) {
  // Starts at 0, so text wholly below the baseline gives 0; a glyph without metrics is passed
  // over.
  int top = 0;
  for (size_t i = 0; i < s.size();) {
    const size_t n = Utf8Length(static_cast<unsigned char>(s[i]));
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, DecodeAt(s, i, n), &minX, &maxX, &minY, &maxY, &advance) == 0) top = std::max(top, maxY);
    i += n;
  }
  return top;
}

// charStart and chars count characters of the text without its codes, the same numbering that
// CaretLocalPosition takes.
struct Token {
  std::string text;
  Color color;
  int link = -1;
  enum Kind { Word, Space, Newline } kind = Word;
  int width = 0;
  int charStart = 0;
  int chars = 0;
};

Uint8 ToByte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }

// Straight-alpha "over" of `src` (tinted by `tint`, its colour replaced when `silhouette`) onto
// `dst` at (ox, oy). Both surfaces are RGBA32.
void Over(SDL_Surface* dst, SDL_Surface* src, int ox, int oy, Color tint, bool silhouette) {
  // Clips to the part of src that falls inside dst, so negative offsets and overhanging sources
  // are allowed.
  const int x0 = std::max(0, ox), y0 = std::max(0, oy);
  const int x1 = std::min(dst->w, ox + src->w), y1 = std::min(dst->h, oy + src->h);
  const int tr = ToByte(tint.r), tg = ToByte(tint.g), tb = ToByte(tint.b), ta = ToByte(tint.a);
  for (int y = y0; y < y1; ++y) {
    const Uint8* s = static_cast<const Uint8*>(src->pixels) + (y - oy) * src->pitch + (x0 - ox) * 4;
    Uint8* d = static_cast<Uint8*>(dst->pixels) + y * dst->pitch + x0 * 4;
    for (int x = x0; x < x1; ++x, s += 4, d += 4) {
      const int sa = s[3] * ta / 255;
      if (sa == 0) continue;
      int sr, sg, sb;
      if (silhouette) sr = tr, sg = tg, sb = tb;
      else sr = s[0] * tr / 255, sg = s[1] * tg / 255, sb = s[2] * tb / 255;
      const int da = d[3];
      if (da == 0 || sa == 255) {  // nothing below shows through: the sums below give the source
        d[0] = static_cast<Uint8>(sr), d[1] = static_cast<Uint8>(sg), d[2] = static_cast<Uint8>(sb), d[3] = static_cast<Uint8>(sa);
        continue;
      }
      // Alpha adds up as source plus what it lets through, and the colours are divided by the
      // result because they are stored unmultiplied. White at alpha 128 over opaque black: oa =
      // 128 + 127 = 255, and each colour is 255 * 128 / 255 = 128.
      const int oa = sa + da * (255 - sa) / 255;
      if (oa == 0) continue;
      d[0] = static_cast<Uint8>((sr * sa + d[0] * da * (255 - sa) / 255) / oa);
      d[1] = static_cast<Uint8>((sg * sa + d[1] * da * (255 - sa) / 255) / oa);
      d[2] = static_cast<Uint8>((sb * sa + d[2] * da * (255 - sa) / 255) / oa);
      d[3] = static_cast<Uint8>(oa);
    }
  }
}

SDL_Surface* NewSurface(int w, int h) {
  // At least 1 by 1, as an empty label has no width. The result may be null, so callers check it.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_RGBA32);
  if (s) SDL_FillRect(s, nullptr, 0);
  return s;
}

}  // namespace

// Everything that decides how the label looks; a change of any of it lays the text out again.
struct LabelKey {
  std::string text, font;
  int fontSize;
  Label::Alignment alignment;
  Label::Overflow overflow;
  float spacingY;
  int maxLines;
  bool encoding;
  Label::Effect effect;
  Color effectColor;
  Vec2 effectDistance;
  bool gradient;
  Color top, bottom;
  Color rgb;  // the label's colour without alpha (alpha is applied when drawing)
  Vec2 size;  // only while it bounds the layout
  Vec2 pivot;
  float ppu;
  friend bool operator==(const LabelKey&, const LabelKey&) = default;
};

struct Label::Layout {
  LabelKey key;
  bool valid = false;
  struct Piece {
    std::string text;
    Color color;
    int link;
    // x is measured from the content's left edge with the line's alignment already added; width is
    // in the same unscaled pixels.
    int x, line, width, charStart, chars;
  };
  std::vector<Piece> pieces;
  std::vector<int> lineWidths;
  std::vector<std::string> links;
  int lineHeight = 0, lineStep = 0;  // pixels
  int contentW = 0, contentH = 0;    // pixels, without effect padding
  int padLeft = 0, padTop = 0, padRight = 0, padBottom = 0;
  int inkTop = 0, inkBottom = 0;     // pixels of ink above and below the content's lines
  // One content pixel is scale / ppu local units; the pixel fields above are all before this
  // scaling.
  float ppu = 1, scale = 1;
  Alignment align = Alignment::Left;
  TTF_Font* face = nullptr;
};

Label::Label() : layout_(std::make_unique<Layout>()) {}
Label::~Label() = default;

// Uses the same parser as the layout, so unknown codes stay in the result just as they would be
// shown. The links are collected and dropped.
std::string Label::StripCodes(std::string_view text) {
  std::vector<std::string> links;
  std::string out;
  for (const Run& r : Parse(text, true, links)) out += r.text;
  return out;
}

void Label::MakePixelPerfect() {
  Refresh();
  // In this mode Refresh has already written the printed size into size.
  if (overflow == Overflow::ResizeFreely) return;
  size = printedSize();
}

void Label::Refresh() {
  const Root* root = object().GetComponentInParent<Root>();
  const float ppu = root ? root->pixelsPerUnit() : Root::DefaultPixelsPerUnit();
  const bool bounded = overflow != Overflow::ResizeFreely;
  // Settings that have no effect at the moment go in as fixed defaults, so changing them does not
  // cause a new layout. The size that Refresh itself writes (both sides for ResizeFreely, the
  // height for ResizeHeight) is also left out; otherwise each layout would make its own key out of
  // date.
  LabelKey key{text_, font, fontSize, alignment, overflow, spacingY, maxLines, supportEncoding, effectStyle,
               effectStyle == Effect::None ? Color{} : effectColor, effectStyle == Effect::None ? Vec2{} : effectDistance,
               applyGradient, applyGradient ? gradientTop : Color{}, applyGradient ? gradientBottom : Color{},
               Color{color.r, color.g, color.b, 1}, bounded ? Vec2{size.x, overflow == Overflow::ResizeHeight ? 0 : size.y} : Vec2{},
               PivotFraction(pivot), ppu};
  Layout& L = *layout_;
  if (L.valid && L.key == key) return;
  L = Layout{};
  L.key = key;
  // Set before the font is looked up, so a missing font is not tried again until some part of the
  // key changes.
  L.valid = true;
  L.ppu = ppu;
  // The font is opened at its size in pixels: fontSize 20 at 1.5 pixels per unit gives 30, and
  // Place divides by ppu again.
  const int px = std::max(1, static_cast<int>(std::lround(fontSize * ppu)));
  L.face = gfx::Font::Get(font, px);
  Alignment align = alignment;
  if (align == Alignment::Automatic) {
    // Automatic follows the pivot: 0 gives Left, 0.5 Center and 1 Right.
    const float fx = PivotFraction(pivot).x;
    align = fx < 0.25f ? Alignment::Left : fx > 0.75f ? Alignment::Right : Alignment::Center;
  }
  L.align = align;
  if (!L.face) {
    // Drops the old picture, so Draw shows nothing instead of the previous text.
    if (picture_) picture_.reset();
    return;
  }
  TTF_Font* face = L.face;
  L.lineHeight = TTF_FontHeight(face);
  L.lineStep = L.lineHeight + static_cast<int>(std::lround(spacingY * ppu));

  // Words, spaces and line breaks, measured once.
  std::vector<Token> tokens;
  // Runs on across all runs and counts spaces and line breaks but not codes, so it matches the
  // positions callers use.
  int charIndex = 0;
  for (const Run& run : Parse(text_, supportEncoding, L.links)) {
    Token word{"", run.color, run.link, Token::Word};
    auto flush = [&] {
      if (!word.text.empty()) tokens.push_back(word);
      word.text.clear();
      word.chars = 0;
    };
    for (size_t i = 0; i < run.text.size();) {
      const size_t n = Utf8Length(static_cast<unsigned char>(run.text[i]));
      const char32_t cp = DecodeAt(run.text, i, n);
      const std::string ch = run.text.substr(i, n);
      i += n;
      if (cp == '\n') {
        flush();
        tokens.push_back({"", run.color, run.link, Token::Newline, 0, charIndex, 1});
      } else if (cp == ' ' || BreaksAnywhere(cp)) {
        flush();
        tokens.push_back({ch, run.color, run.link, cp == ' ' ? Token::Space : Token::Word, 0, charIndex, 1});
      } else {
        if (word.text.empty()) word.charStart = charIndex;
        word.text += ch;
        ++word.chars;
      }
      ++charIndex;
    }
    // The end of a run ends the word too, so a word that changes colour midway becomes two tokens,
    // each with its own colour and link.
    flush();
  }
  for (Token& t : tokens) t.width = TextWidth(face, t.text);

  struct Placed {
    // Points into tokens, which must not grow once wrapping has begun.
    const Token* token;
    std::string text;
    int x, width, charStart, chars;
  };
  std::vector<std::vector<Placed>> lines;
  std::vector<int> widths;
  // A line is measured as one text: its words measured one by one and added up come out a few
  // pixels short (each is rounded on its own), and the picture of the line would lose its end.
  std::vector<std::string> lineTexts;
  auto newLine = [&] {
    lines.emplace_back();
    widths.push_back(0);
    lineTexts.emplace_back();
  };
  auto place = [&](const Token& t, const std::string& text, int charStart, int chars) {
    // A piece's width is what it adds to the line measured as a whole: if the line grows from 50
    // to 83 pixels, the piece sits at 50 and is 33 wide.
    const int x = widths.back();
    lineTexts.back() += text;
    const int w = TextWidth(face, lineTexts.back());
    lines.back().push_back({&t, text, x, w - x, charStart, chars});
    widths.back() = w;
  };
  auto wrap = [&](float limit) {
    // Starts afresh on each call, since ShrinkContent wraps many times. The one empty line means
    // that back() and max_element have something to work on even for empty text.
    lines.assign(1, {});
    widths.assign(1, 0);
    lineTexts.assign(1, {});
    for (const Token& t : tokens) {
      if (t.kind == Token::Newline) {
        newLine();
        continue;
      }
      auto& line = lines.back();
      if (t.kind == Token::Space) {
        // When wrapping, spaces that would open a later line are dropped; those at the start of
        // the first line stay.
        if (!line.empty() || lines.size() == 1 || limit <= 0) place(t, t.text, t.charStart, 1);
        continue;
      }
      if (limit > 0 && !line.empty() && TextWidth(face, lineTexts.back() + t.text) > limit) {
        // Trailing spaces do not count towards the line's width.
        while (!line.empty() && line.back().token->kind == Token::Space) {
          lineTexts.back().resize(lineTexts.back().size() - line.back().text.size());
          line.pop_back();
        }
        // Measured again without the trailing spaces, so that centred and right-aligned lines are
        // not shifted by them.
        widths.back() = TextWidth(face, lineTexts.back());
        // This may move the lines in memory, so the reference line must not be used after it.
        newLine();
      }
      if (limit > 0 && t.width > limit) {
        // A word longer than the line is cut between characters.
        std::string rest = t.text;
        int start = t.charStart;
        while (!rest.empty()) {
          int extent = 0, count = 0;
          TTF_MeasureUTF8(face, rest.c_str(), static_cast<int>(limit) - widths.back(), &extent, &count);
          if (count <= 0) {
            // On an empty line one character is taken even if it is too wide; without this a limit
            // narrower than a glyph would loop for ever.
            if (lines.back().empty()) count = 1;
            else {
              newLine();
              continue;
            }
          }
          const size_t cut = ByteOffset(rest, count);
          place(t, rest.substr(0, cut), start, count);
          // Keeps each part's character position: an eight-character word starting at 4 and cut
          // after five gives parts at 4 and 9.
          start += count;
          rest = rest.substr(cut);
          if (!rest.empty()) newLine();
        }
        continue;
      }
      place(t, t.text, t.charStart, t.chars);
    }
  };
  // Extra spacing counts only between lines: three lines of height 20 and step 24 take 60 + 2 * 4
  // = 68 pixels.
  auto heightOf = [&](size_t n) { return n == 0 ? 0 : static_cast<int>(n) * L.lineHeight + static_cast<int>(n - 1) * (L.lineStep - L.lineHeight); };

  const float limitW = size.x * ppu, limitH = size.y * ppu;
  float scale = 1;
  if (overflow == Overflow::ResizeFreely) {
    wrap(0);
  } else if (overflow == Overflow::ShrinkContent) {
    auto fits = [&](float s) {
      // Text is wrapped at full font size against a widened limit and shrunk afterwards: at s =
      // 0.5 a 100-pixel box wraps at 200. The half pixel added below absorbs rounding.
      wrap(limitW / s);
      const int widest = *std::max_element(widths.begin(), widths.end());
      const bool lineLimit = maxLines <= 0 || static_cast<int>(lines.size()) <= maxLines;
      return lineLimit && heightOf(lines.size()) * s <= limitH + 0.5f && widest * s <= limitW + 0.5f;
    };
    if (!fits(1)) {
      // Halves the range 14 times, with lo moving only to scales that fit. If none fits, the scale
      // stays at the floor of 0.02.
      float lo = 0.02f, hi = 1;
      for (int i = 0; i < 14; ++i) {
        const float mid = (lo + hi) * 0.5f;
        (fits(mid) ? lo : hi) = mid;
      }
      scale = lo;
      // The last scale tried may have been one that did not fit, so the lines are built again for
      // the chosen one.
      wrap(limitW / scale);
    }
  } else {
    wrap(limitW);
  }
  // widths is cut together with lines, because the content width is the widest entry left in it.
  if (maxLines > 0 && static_cast<int>(lines.size()) > maxLines) lines.resize(maxLines), widths.resize(maxLines);
  if (overflow == Overflow::ClampContent)
    while (lines.size() > 1 && heightOf(lines.size()) > limitH + 0.5f) lines.pop_back(), widths.pop_back();
  L.scale = scale;
  L.contentW = *std::max_element(widths.begin(), widths.end());
  L.contentH = heightOf(lines.size());
  L.lineWidths = widths;
  for (size_t li = 0; li < lines.size(); ++li) {
    // Aligns within the widest line, not within the label's box, which Place deals with. For
    // content 100 wide, a 60-pixel line starts at 0, 20 or 40 for Left, Center or Right.
    const int offset = align == Alignment::Left ? 0 : align == Alignment::Right ? L.contentW - widths[li] : (L.contentW - widths[li]) / 2;
    // Neighbours of one colour and link are drawn as one piece (and keep their kerning).
    for (const Placed& p : lines[li]) {
      if (!L.pieces.empty()) {
        Layout::Piece& last = L.pieces.back();
        if (last.line == static_cast<int>(li) && last.color == p.token->color && last.link == p.token->link &&
            last.x + last.width == p.x + offset) {
          last.text += p.text;
          last.width += p.width;
          last.chars += p.chars;
          continue;
        }
      }
      L.pieces.push_back({p.text, p.token->color, p.token->link, p.x + offset, static_cast<int>(li), p.width, p.charStart, p.chars});
    }
  }
  // The scale is 1 in both modes, so dividing by ppu is enough.
  if (overflow == Overflow::ResizeFreely) size = {L.contentW / ppu, std::max(L.contentH, L.lineHeight) / ppu};
  else if (overflow == Overflow::ResizeHeight) size.y = std::max(L.contentH, L.lineHeight) / ppu;

  // The picture: effect below, text on top.
  if (effectStyle != Effect::None) {
    // The sign of the distance is dropped and at least one pixel is kept, so an effect does not
    // vanish at small sizes.
    const int dx = std::max(1, static_cast<int>(std::lround(std::fabs(effectDistance.x) * ppu)));
    const int dy = std::max(1, static_cast<int>(std::lround(std::fabs(effectDistance.y) * ppu)));
    if (effectStyle == Effect::Outline) L.padLeft = L.padRight = dx, L.padTop = L.padBottom = dy;
    else L.padRight = dx, L.padBottom = dy;
  }
  ++rasterCount_;
  // Glyphs reach past the line box the font's metrics give (descenders below its descent, accents
  // above its ascent, and SDL_ttf then lowers that piece's baseline by the rise; a last glyph's
  // ink past its advance): the picture grows to hold all of the ink while the layout keeps its
  // size.
  struct Inked {
    // Held from rendering until it has been blended below, where it is freed; the final size must
    // be known before the layer can be made.
    SDL_Surface* glyphs;
    const Layout::Piece* piece;
    int y;
  };
  std::vector<Inked> inked;
  // The bounds start as the content box and only grow, so inkTop is 0 or negative here and is
  // stored below as a positive distance.
  int inkTop = 0, inkBottom = L.contentH, inkRight = L.contentW;
  const int ascent = TTF_FontAscent(face);
  for (const Layout::Piece& p : L.pieces) {
    if (p.text.empty()) continue;
    // Rendered in white, so that multiplying by the run's and the label's colour in Over gives
    // exactly that colour.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, p.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) continue;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) continue;
    const int y = p.line * L.lineStep - std::max(0, GlyphTop(face, p.text) - ascent);
    inkTop = std::min(inkTop, y);
    inkBottom = std::max(inkBottom, y + rgba->h);
    inkRight = std::max(inkRight, p.x + rgba->w);
    inked.push_back({rgba, &p, y});
  }
  L.inkTop = -inkTop;
  L.inkBottom = inkBottom - L.contentH;
  SDL_Surface* textLayer = NewSurface(inkRight, L.inkTop + L.contentH + L.inkBottom);
  const Color rgb{color.r, color.g, color.b, 1};
  for (const Inked& i : inked) {
    if (textLayer) Over(textLayer, i.glyphs, i.piece->x, L.inkTop + i.y, i.piece->color * rgb, false);
    // Freed even when the layer could not be made.
    SDL_FreeSurface(i.glyphs);
  }
  if (!textLayer) return;
  if (applyGradient) {
    const int lastLine = std::max(0, L.lineStep > 0 ? (L.contentH - L.lineHeight) / L.lineStep : 0);
    for (int y = 0; y < textLayer->h; ++y) {
      const int inContent = std::max(0, y - L.inkTop);
      const int inLine = L.lineStep > 0 ? inContent - std::min(inContent / L.lineStep, lastLine) * L.lineStep : inContent;
      const float t = L.lineHeight > 1 ? std::min(1.0f, inLine / static_cast<float>(L.lineHeight - 1)) : 0.0f;
      const Color g{gradientTop.r + (gradientBottom.r - gradientTop.r) * t, gradientTop.g + (gradientBottom.g - gradientTop.g) * t,
                    gradientTop.b + (gradientBottom.b - gradientTop.b) * t, gradientTop.a + (gradientBottom.a - gradientTop.a) * t};
      Uint8* row = static_cast<Uint8*>(textLayer->pixels) + y * textLayer->pitch;
      for (int x = 0; x < textLayer->w; ++x) {
        row[x * 4 + 0] = static_cast<Uint8>(row[x * 4 + 0] * g.r);
        row[x * 4 + 1] = static_cast<Uint8>(row[x * 4 + 1] * g.g);
        row[x * 4 + 2] = static_cast<Uint8>(row[x * 4 + 2] * g.b);
        row[x * 4 + 3] = static_cast<Uint8>(row[x * 4 + 3] * g.a);
      }
    }
  }
  SDL_Surface* out = textLayer;
  if (effectStyle != Effect::None) {
    out = NewSurface(textLayer->w + L.padLeft + L.padRight, textLayer->h + L.padTop + L.padBottom);
    if (!out) {
      SDL_FreeSurface(textLayer);
      return;
    }
    if (effectStyle == Effect::Outline) {
      // Stamps the text's shape in the effect colour at the eight offsets around its final place;
      // the padding on each side equals the offset, so nothing is clipped.
      for (int oy = -1; oy <= 1; ++oy)
        for (int ox = -1; ox <= 1; ++ox)
          if (ox || oy) Over(out, textLayer, L.padLeft + ox * L.padLeft, L.padTop + oy * L.padTop, effectColor, true);
    } else {
      // padLeft and padTop are 0 in this case, so the shape lies right of and below the text.
      Over(out, textLayer, L.padRight, L.padBottom, effectColor, true);
    }
    Over(out, textLayer, L.padLeft, L.padTop, Color::white(), false);
    SDL_FreeSurface(textLayer);
  }
  if (picture_) picture_->Replace(out);
  else picture_ = gfx::Texture::FromSurface(out, "label");
}

namespace {
// Where the content's top-left pixel lies in local units, and the units per content pixel.
struct Placement {
  float left, top, unit;
};
}  // namespace

// Vertically the content follows the pivot, with y growing upwards. In a box from 0 to 100 with
// content 40 high, top is 100 for a pivot at the top, 70 in the middle and 40 at the bottom.
static Placement Place(const Label::Layout& L, Rect r, Vec2 pivotFraction) {
  const float unit = L.scale / L.ppu;
  const float w = L.contentW * unit, h = L.contentH * unit;
  float left = r.x;
  if (L.align == Label::Alignment::Center) left = r.x + (r.width - w) * 0.5f;
  else if (L.align == Label::Alignment::Right) left = r.x + r.width - w;
  float top = r.y + r.height;
  if (pivotFraction.y < 0.25f) top = r.y + h;
  else if (pivotFraction.y <= 0.75f) top = r.y + (r.height + h) * 0.5f;
  return {left, top, unit};
}

void Label::Draw(const DrawContext& ctx) {
  if (!picture_ || layout_->contentW <= 0) return;
  const Layout& L = *layout_;
  const Placement p = Place(L, localRect(), PivotFraction(pivot));
  const float w = static_cast<float>(picture_->width()) * p.unit, h = static_cast<float>(picture_->height()) * p.unit;
  // Shifts the picture out by its padding and ink margin, so the content stays where Place put it
  // whatever the effect or accents add.
  const Rect r{p.left - L.padLeft * p.unit, p.top + (L.padTop + L.inkTop) * p.unit - h, w, h};
  Color c = Color::white();
  // Only alpha is applied here: the colour is already in the picture and would be multiplied in
  // twice. Fading therefore needs no new layout.
  c.a = color.a * ctx.alpha;
  const Rect uv{0, 0, 1, 1};
  DrawRects(ctx, *picture_, &r, &uv, 1, c);
}

Vec2 Label::printedSize() {
  Refresh();
  const Layout& L = *layout_;
  return {L.contentW * L.scale / L.ppu, L.contentH * L.scale / L.ppu};
}

Rect Label::printedRect() {
  Refresh();
  const Layout& L = *layout_;
  // Refresh has to run before localRect(), since it may change size. The result leaves out effect
  // padding and overhanging ink.
  const Placement p = Place(L, localRect(), PivotFraction(pivot));
  const float w = L.contentW * p.unit, h = L.contentH * p.unit;
  return {p.left, p.top - h, w, h};
}

// Stays 1 except in ShrinkContent mode.
float Label::contentScale() {
  Refresh();
  return layout_->scale;
}

float Label::lineHeight() {
  Refresh();
  return layout_->lineHeight * layout_->scale / layout_->ppu;
}

std::string Label::GetUrlAtLocal(Vec2 local) {
  Refresh();
  const Layout& L = *layout_;
  const Placement p = Place(L, localRect(), PivotFraction(pivot));
  for (const auto& piece : L.pieces) {
    if (piece.link < 0) continue;
    const float x0 = p.left + piece.x * p.unit, x1 = x0 + piece.width * p.unit;
    const float y1 = p.top - piece.line * L.lineStep * p.unit, y0 = y1 - L.lineHeight * p.unit;
    // The right and top edges are excluded, so a point on the border of two touching pieces
    // belongs to one of them. Extra spacing between lines belongs to no link.
    if (local.x >= x0 && local.x < x1 && local.y >= y0 && local.y < y1) return L.links[piece.link];
  }
  return "";
}

std::string Label::GetUrlAtPosition(Vec2 screenPoint) {
  Affine inv;
  // A matrix that cannot be inverted, as with a zero scale, hits no link.
  if (!ScreenMatrix(object()).Invert(inv)) return "";
  return GetUrlAtLocal(inv.Apply(FlipScreenY(screenPoint)));
}

Vec2 Label::CaretLocalPosition(int index) {
  Refresh();
  const Layout& L = *layout_;
  const Placement p = Place(L, localRect(), PivotFraction(pivot));
  int line = 0, x = 0;
  // The start for text without pieces: the aligned beginning of the first line.
  if (!L.lineWidths.empty()) {
    const int w0 = L.lineWidths[0];
    x = L.align == Alignment::Left ? 0 : L.align == Alignment::Right ? L.contentW - w0 : (L.contentW - w0) / 2;
  }
  for (const auto& piece : L.pieces) {
    // An index among characters that were not placed, such as spaces dropped at a wrap, keeps the
    // end of the piece before it.
    if (index < piece.charStart) break;
    line = piece.line;
    // The end of a piece counts as part of it: in "ab", line break, "cd", index 2 is after "b" and
    // index 3 is before "c". An index past the text ends up after the last piece.
    if (index <= piece.charStart + piece.chars) {
      const size_t cut = ByteOffset(piece.text, index - piece.charStart);
      x = piece.x + (L.face ? TextWidth(L.face, piece.text.substr(0, cut)) : 0);
      break;
    }
    x = piece.x + piece.width;
  }
  // The y is the middle of the line, not its baseline or top.
  return {p.left + x * p.unit, p.top - (line * L.lineStep + L.lineHeight * 0.5f) * p.unit};
}

}  // namespace engine::ui
