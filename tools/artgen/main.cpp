// rvartgen: draws every picture the game shows into the resource root, with our own code.
//
//   rvartgen BESTIARY ANIMATION_TABLE OUT_DIR
//
// Writes, under OUT_DIR:
//   Textures/Fade.png, Textures/Common.png (the loading sheet), Textures/Indicator.png,
//   Textures/NowLoading.png                      plain pictures of the fade overlay
//   Textures/UI.png + .atlas                      card faces, notice windows, icons, buttons
//   Textures/ResultLogo.png + .atlas              the game-clear and game-over logos
//   Textures/Card_<no>_<monster>.png + .atlas     one card picture (and its shadow), with the
//                                                 battler gauges and status icons
//   Textures/MainMenu.png + .atlas                the hub's backdrop, header, bars, top menu and dialogs
//   Textures/MainMenuWindows.png + .atlas         the hub's option, name, password, present, notice,
//                                                 credit and monster preview windows
//   Textures/Cards.png + .atlas                   the card menus' rows, badges, trays, buttons and frames
//   Textures/MenuStage, Textures/CardGet          the stage road's and the card draws' atlases
//   Textures/Title.png + .atlas, TitleLogo.png    the title screen, its windows, the download panel; the logo
//   Textures/Guide.png + .atlas                   the guide's figure "Nyarlathotep" and its balloon "GuideBalloon"
//   Animations/<monster>.png + .atlas             wait_, walk_, ready_, action_, damage_ frames
//   Animations/Projectile, Animations/Effect      the prefixes the animation table names
//   Textures/BattleField.png, Textures/MainGame   the battle field's ground and its atlas
//   Textures/MainGameUI                           the battle scene's buttons, windows and result
//                                                 pieces (tools/artgen/battle_art.h)
//   Data/texture                                  the texture table
// An atlas whose recipe is unchanged since the last run (its .hash file) is not drawn again.
//
// It fails, naming what to change, on a frame or logo that is cut off at its edge, on walk frames
// that repeat, and on a monster that falls short of what a player must read of it
// (tools/artgen/check.h: its height on the field, its contrast on the card, its growth along its
// line, its rarity's size, a silhouette like another's); it prints those figures each run.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include <SDL.h>

#include "framework/resource_tables.h"
#include "common/texture_id.h"
#include "tools/artgen/battle_art.h"
#include "tools/artgen/bestiary.h"
#include "tools/artgen/cards_art.h"
#include "tools/artgen/check.h"
#include "tools/artgen/hub_windows_art.h"
#include "tools/artgen/menu_art.h"
#include "tools/artgen/pictures.h"
#include "tools/artgen/stage_art.h"
#include "tools/artgen/title_art.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

// Bump when the drawing code changes, so that every cached atlas is drawn again.
constexpr const char* kArtVersion = "art-6";

std::string ReadText(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct TextureEntry {
  TEXTURE id;
  std::string name;
};
#define RV_TEXTURE_ENTRY(n, v) {TEXTURE::n, #n},
const TextureEntry kTextures[] = {RV_TEXTURE_IDS(RV_TEXTURE_ENTRY)};
#undef RV_TEXTURE_ENTRY

struct Packed {
  std::string name;
  int x, y, w, h;
  int l, r, t, b;
};

// Shelf packing: tallest first, rows of at most `maxWidth`, two pixels between sprites.
bool WriteAtlas(const fs::path& base, std::vector<Sprite> sprites, int maxWidth = 2048) {
  std::stable_sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) { return a.picture.height() > b.picture.height(); });
  std::vector<Packed> placed;
  int x = 0, y = 0, rowH = 0, width = 0;
  for (const Sprite& s : sprites) {
    const int w = s.picture.width(), h = s.picture.height();
    if (x > 0 && x + w > maxWidth) {
      x = 0;
      y += rowH + 2;
      rowH = 0;
    }
    placed.push_back({s.name, x, y, w, h, s.borderLeft, s.borderRight, s.borderTop, s.borderBottom});
    x += w + 2;
    rowH = std::max(rowH, h);
    width = std::max(width, x);
  }
  Canvas sheet(std::max(1, width), std::max(1, y + rowH));
  for (std::size_t i = 0; i < sprites.size(); ++i) sheet.Blit(sprites[i].picture, placed[i].x, placed[i].y);
  std::error_code ec;
  fs::create_directories(base.parent_path(), ec);
  std::ostringstream table;
  table << "# drawn by rvartgen: name x y width height [left right top bottom]\n";
  for (const Packed& p : placed) {
    table << p.name << ' ' << p.x << ' ' << p.y << ' ' << p.w << ' ' << p.h;
    if (p.l || p.r || p.t || p.b) table << ' ' << p.l << ' ' << p.r << ' ' << p.t << ' ' << p.b;
    table << '\n';
  }
  fs::path png = base, atlas = base;
  png += ".png";
  atlas += ".atlas";
  if (!sheet.SavePng(png.string())) return false;
  std::ofstream(atlas) << table.str();
  return true;
}

// Runs `make` unless the outputs at `base` were made from the same recipe.
bool Cached(const fs::path& base, const std::string& recipe, const std::function<bool()>& make) {
  fs::path hashFile = base;
  hashFile += ".hash";
  const std::string key = std::string(kArtVersion) + "|" + recipe;
  const std::string stamp = std::to_string(HashString(key)) + "-" + std::to_string(HashString(key + "#"));
  fs::path png = base;
  png += ".png";
  std::error_code ec;
  if (fs::exists(png, ec) && ReadText(hashFile) == stamp) return true;
  if (!make()) return false;
  std::ofstream(hashFile) << stamp;
  return true;
}

// One complaint a line on stderr, whole lines even when the workers complain at once.
void Complain(const std::string& text) {
  static std::mutex lock;
  std::lock_guard<std::mutex> hold(lock);
  std::fprintf(stderr, "%s\n", text.c_str());
}

// False, saying which, when a sprite has anything drawn on its outermost pixels.
bool CheckEdges(const std::string& atlas, const std::vector<Sprite>& sprites) {
  bool ok = true;
  for (const Sprite& s : sprites)
    if (!EdgeClear(s.picture)) {
      Complain("rvartgen: " + atlas + " " + s.name + " is cut off at its edge");
      ok = false;
    }
  return ok;
}

bool SavePicture(const fs::path& base, const Canvas& c) {
  std::error_code ec;
  fs::create_directories(base.parent_path(), ec);
  fs::path png = base;
  png += ".png";
  return c.SavePng(png.string());
}

std::string MonsterKey(const Monster& m) {
  std::ostringstream s;
  s << m.name << ' ' << m.body << ' ' << m.palette << ' ' << m.hue << ' ' << m.rarity << ' ' << m.action << ' ' << m.seed << ' ' << m.line << ' '
    << m.stage << '/' << m.lastStage << ' ' << m.scale << ' ' << m.lift;
  for (const std::string& t : m.traits) s << ' ' << t;
  return s.str();
}

struct AnimationRow {
  std::string atlas, prefix;
  int line;
};

// The atlas name and prefix of every row of the animation table's text.
std::vector<AnimationRow> ReadAnimationRows(const std::string& text) {
  std::vector<AnimationRow> rows;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    std::istringstream w(line);
    std::string head, id, atlas, rate, prefix;
    if (!(w >> head) || head != "row") continue;
    if (w >> id >> atlas >> rate >> prefix) rows.push_back({atlas, prefix, n});
  }
  return rows;
}

// The card pictures grouped by monster: card number, monster, with or without a shadow.
struct CardArt {
  int number;
  std::string monster;
  const TextureEntry* card = nullptr;
  const TextureEntry* shadow = nullptr;
};

std::map<std::string, CardArt> CardPictures() {
  std::map<std::string, CardArt> out;
  static const std::regex kName(R"(_(\d+)_(\w+?)_(card|shadow))");
  for (const TextureEntry& e : kTextures) {
    std::smatch m;
    if (!std::regex_match(e.name, m, kName)) continue;
    CardArt& art = out[m[2]];
    art.number = std::stoi(m[1]);
    art.monster = m[2];
    (m[3] == "card" ? art.card : art.shadow) = &e;
  }
  return out;
}

std::string CardFile(const CardArt& a) { return "Card_" + std::to_string(a.number) + "_" + a.monster; }

int Sheet(const fs::path& out, const std::vector<Monster>& bestiary) {
  auto cards = CardPictures();
  std::map<std::string, const Monster*> byName;
  for (const Monster& m : bestiary) byName[m.name] = &m;
  std::vector<const CardArt*> order;
  for (auto& [k, v] : cards) order.push_back(&v);
  std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->number < b->number; });
  const int cols = 10, cw = kFrameSize, ch = kFrameSize + 34;
  const int rows = (static_cast<int>(order.size()) + cols - 1) / cols;
  Canvas sheet(cols * cw, rows * ch);
  sheet.RoundRect(0, 0, static_cast<float>(cols * cw), static_cast<float>(rows * ch), 0, Paint{Col{0.16f, 0.14f, 0.2f, 1}, 0, 0, 1, true});
  for (std::size_t i = 0; i < order.size(); ++i) {
    const CardArt& a = *order[i];
    const int x = static_cast<int>(i % cols) * cw, y = static_cast<int>(i / cols) * ch;
    if (auto it = byName.find(a.monster); it != byName.end()) sheet.Blit(DrawMonster(*it->second, PoseFor("wait_", 0, 4)), x, y);
    sheet.Text(std::to_string(static_cast<int>(a.card ? a.card->id : TEXTURE::none)) + " " + a.monster.substr(0, 15), static_cast<float>(x + 4),
               static_cast<float>(y + kFrameSize + 6), 2, Col{1, 1, 1, 1});
  }
  return sheet.SavePng(out.string()) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "sheet") {
    std::string error;
    auto bestiary = ParseBestiary(ReadText(argv[3]), &error);
    if (!bestiary) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    return Sheet(argv[2], *bestiary);
  }
  if (argc != 4) {
    std::fprintf(stderr, "usage: rvartgen BESTIARY ANIMATION_TABLE OUT_DIR\n       rvartgen sheet OUT.png BESTIARY\n");
    return 2;
  }
  const fs::path outDir = argv[3];
  std::string error;
  auto bestiary = ParseBestiary(ReadText(argv[1]), &error);
  if (!bestiary) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::map<std::string, const Monster*> byName;
  for (const Monster& m : *bestiary) byName[m.name] = &m;

  // Every animation row names an atlas and prefix we draw; every card picture has a monster.
  const auto rows = ReadAnimationRows(ReadText(argv[2]));
  std::set<std::string> monsterPrefixes;
  for (const AnimationSpec& a : kMonsterAnimations) monsterPrefixes.insert(a.prefix);
  std::set<std::string> projectiles, effects;
  int bad = 0;
  for (const AnimationRow& r : rows) {
    if (r.atlas == "Projectile") projectiles.insert(r.prefix);
    else if (r.atlas == "Effect") effects.insert(r.prefix);
    else if (!byName.count(r.atlas)) {
      std::fprintf(stderr, "%s:%d: atlas %s has no monster in the bestiary\n", argv[2], r.line, r.atlas.c_str());
      ++bad;
    } else if (!monsterPrefixes.count(r.prefix)) {
      std::fprintf(stderr, "%s:%d: prefix %s is not one the monster atlases draw\n", argv[2], r.line, r.prefix.c_str());
      ++bad;
    }
  }
  const auto cards = CardPictures();
  for (const auto& [name, art] : cards)
    if (!byName.count(name)) {
      std::fprintf(stderr, "bestiary: no monster %s for its card picture\n", name.c_str());
      ++bad;
    }
  if (bad) return 1;

  std::vector<std::function<bool()>> tasks;
  tasks.push_back([&] {
    return SavePicture(outDir / "Textures/Fade", FadePicture()) && SavePicture(outDir / "Textures/Common", LoadingSheet()) &&
           SavePicture(outDir / "Textures/Indicator", IndicatorDot()) && SavePicture(outDir / "Textures/NowLoading", NowLoadingCaption());
  });
  tasks.push_back([&] { return Cached(outDir / "Textures/UI", "ui", [&] { return WriteAtlas(outDir / "Textures/UI", UiSprites()); }); });
  tasks.push_back([&] {
    return Cached(outDir / "Textures/MainMenu", HubArtRecipe(), [&] { return WriteAtlas(outDir / "Textures/MainMenu", HubSprites()); });
  });
  tasks.push_back([&] {
    return Cached(outDir / "Textures/MainMenuWindows", HubWindowArtRecipe(),
                  [&] { return WriteAtlas(outDir / "Textures/MainMenuWindows", HubWindowSprites()); });
  });
  tasks.push_back([&] {
    return Cached(outDir / "Textures/Cards", CardsArtRecipe(), [&] { return WriteAtlas(outDir / "Textures/Cards", CardsSprites()); });
  });
  tasks.push_back([&] {
    return Cached(outDir / "Textures/MenuStage", StageArtRecipe(), [&] { return WriteAtlas(outDir / "Textures/MenuStage", StageSprites()); }) &&
           Cached(outDir / "Textures/CardGet", StageArtRecipe(), [&] { return WriteAtlas(outDir / "Textures/CardGet", DrawSprites()); });
  });
  tasks.push_back([&] {
    return Cached(outDir / "Textures/Title", TitleArtRecipe(), [&] { return WriteAtlas(outDir / "Textures/Title", TitleSprites()); }) &&
           Cached(outDir / "Textures/TitleLogo", TitleArtRecipe(), [&] { return SavePicture(outDir / "Textures/TitleLogo", TitleLogo()); });
  });
  tasks.push_back([&] {
    return Cached(outDir / "Textures/ResultLogo", "logo", [&] {
      auto logos = ResultLogoSprites();
      return CheckEdges("ResultLogo", logos) && WriteAtlas(outDir / "Textures/ResultLogo", std::move(logos), 1040);
    });
  });
  tasks.push_back([&] {
    return Cached(outDir / "Textures/Guide", "guide balloon", [&] {
      std::vector<Sprite> guide{{"Nyarlathotep", DrawGuide()}, {"GuideBalloon", GuideBalloon(), 32, 32, 32, 32}};
      return CheckEdges("Guide", guide) && WriteAtlas(outDir / "Textures/Guide", std::move(guide));
    });
  });
  tasks.push_back([&] {
    return Cached(outDir / "Textures/MainGame", BattleArtRecipe(), [&] { return WriteAtlas(outDir / "Textures/MainGame", BattleFieldSprites()); }) &&
           Cached(outDir / "Textures/BattleField", BattleArtRecipe(), [&] { return SavePicture(outDir / "Textures/BattleField", BattleFieldPicture()); }) &&
           Cached(outDir / "Textures/MainGameUI", BattleArtRecipe(), [&] {
             auto sprites = BattleSceneSprites();
             // Sliced frames fill their edges by design; the pictures must not.
             std::vector<Sprite> pictures;
             for (const Sprite& p : sprites)
               if (!p.borderLeft && !p.borderRight && !p.borderTop && !p.borderBottom) pictures.push_back(p);
             return CheckEdges("MainGameUI", pictures) && WriteAtlas(outDir / "Textures/MainGameUI", std::move(sprites), 1024);
           });
  });
  std::string projectileKey, effectKey;
  for (const auto& p : projectiles) projectileKey += p + " ";
  for (const auto& p : effects) effectKey += p + " ";
  tasks.push_back([&] {
    return Cached(outDir / "Animations/Projectile", projectileKey, [&] {
      std::vector<Sprite> all;
      for (const auto& p : projectiles)
        for (auto& s : ProjectileFrames(p)) all.push_back(std::move(s));
      return CheckEdges("Projectile", all) && WriteAtlas(outDir / "Animations/Projectile", std::move(all), 1024);
    });
  });
  tasks.push_back([&] {
    return Cached(outDir / "Animations/Effect", effectKey, [&] {
      std::vector<Sprite> all;
      for (const auto& p : effects)
        for (auto& s : EffectFrames(p)) all.push_back(std::move(s));
      return CheckEdges("Effect", all) && WriteAtlas(outDir / "Animations/Effect", std::move(all), 1560);
    });
  });
  // Every monster's idle frame is measured each run (it draws in a moment), its atlas only when
  // its recipe changed.
  std::vector<Figure> figures(bestiary->size());
  for (std::size_t k = 0; k < bestiary->size(); ++k) {
    tasks.push_back([&outDir, &figures, &bestiary, k] {
      const Monster& m = (*bestiary)[k];
      const fs::path base = outDir / "Animations" / m.name;
      figures[k] = MeasureFigure(DrawMonster(m, PoseFor("wait_", 0, 4)));
      return Cached(base, MonsterKey(m), [&] {
        std::vector<Sprite> frames;
        for (const AnimationSpec& a : kMonsterAnimations) {
          const std::size_t first = frames.size();
          for (int i = 0; i < a.frames; ++i) {
            char n[64];
            std::snprintf(n, sizeof n, "%s%02d", a.prefix, i);
            frames.push_back({n, DrawMonster(m, PoseFor(a.prefix, i, a.frames))});
          }
          if (std::string(a.prefix) != "walk_") continue;
          for (std::size_t i = first; i < frames.size(); ++i)
            for (std::size_t j = i + 1; j < frames.size(); ++j)
              if (frames[i].picture.pixels() == frames[j].picture.pixels()) {
                Complain("rvartgen: " + m.name + " " + frames[i].name + " and " + frames[j].name + " are the same picture");
                return false;
              }
        }
        if (!CheckEdges(m.name, frames)) return false;
        return WriteAtlas(base, std::move(frames), 1010);
      });
    });
  }
  for (const auto& [name, art] : cards) {
    const Monster* m = byName.at(name);
    const CardArt* a = &art;
    tasks.push_back([&outDir, m, a] {
      return Cached(outDir / "Textures" / CardFile(*a), MonsterKey(*m) + (a->shadow ? " shadow" : ""), [&] {
        std::vector<Sprite> sprites;
        Canvas picture = DrawMonster(*m, PoseFor("wait_", 0, 4));
        if (a->card) sprites.push_back({a->card->name, picture});
        if (a->shadow) {
          Canvas shade = picture;
          shade.Silhouette(Col{0.12f, 0.05f, 0.2f, 0.8f});
          sprites.push_back({a->shadow->name, shade});
        }
        for (auto& s : GaugeSprites()) sprites.push_back(std::move(s));
        return WriteAtlas(outDir / "Textures" / CardFile(*a), std::move(sprites), 1024);
      });
    });
  }

  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  auto work = [&] {
    for (std::size_t i; (i = next++) < tasks.size();)
      if (!tasks[i]()) failed = true;
  };
  const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<std::thread> threads;
  for (unsigned k = 0; k < n; ++k) threads.emplace_back(work);
  for (auto& t : threads) t.join();
  if (failed) {
    std::fprintf(stderr, "rvartgen: a picture failed its check or could not be written (%s)\n", SDL_GetError());
    return 1;
  }

  // What a player must read of every monster.
  const Review review = ReviewBestiary(*bestiary, figures, CardArtWindows(), fs::path(argv[1]).filename().string());
  for (const std::string& f : review.figures) std::printf("rvartgen: %s\n", f.c_str());
  for (const std::string& f : review.failures) std::fprintf(stderr, "%s\n", f.c_str());
  if (!review.failures.empty()) return 1;

  // The texture table: every card picture, in its card's atlas file under its own name.
  std::vector<RVTextureData> table;
  for (const TextureEntry& e : kTextures) {
    if (e.id == TEXTURE::none) continue;
    for (const auto& [name, art] : cards)
      if (art.card == &e || art.shadow == &e)
        table.emplace_back(static_cast<std::int32_t>(e.id), TEXTURE_TYPE::Atlas, "", CardFile(art), e.name, kFrameSize, kFrameSize);
  }
  std::error_code ec;
  fs::create_directories(outDir / "Data", ec);
  if (!RVWriteTextureTable((outDir / "Data/texture").string(), table)) {
    std::fprintf(stderr, "rvartgen: cannot write %s\n", (outDir / "Data/texture").string().c_str());
    return 1;
  }
  return 0;
}
