#pragma once
// The bestiary: each monster drawn with code from a body plan, a palette, a glow hue, its card's
// rarity and action, a few traits its lore names, and a seed (content/art/bestiary.txt), facing
// left (the way the player's side advances), standing on the foot point near the frame's bottom.
//
//   <name> body=<plan> hue=<0..359> rarity=<N|HN|R|SR|UR> action=<near|far|support|summon|mana>
//          seed=<n> [palette=<tones>] [traits=<t>,<t>...] [line=<name> stage=<n>]
//
// Plans: blob, tentacled, humanoid, fishman, quadruped, flyer, serpent, orb, insect, spider,
// crustacean, wisp, tree. Each plan has slots (torso, head, eye cluster, mouth, appendages, arms,
// wings, a back feature, the surface), and the seed picks a variant for each, with a little
// asymmetry.
//
// What the card says shows: a near attacker bares claws or fangs where it strikes, a far attacker
// holds a glowing charge before it, a supporter stands in a ring of sigils, a summoner over an open
// gate, a mana card beside a floating mana drop. The traits draw what the lore line names: wings,
// horns, antlers, tentacles, flame, crystal, eyeless, eyes (a mass of them), eye (one great eye),
// mouths, flute, robe, mask, spines, web, shell, book, crown.
//
// Rarer cards look rarer: a larger figure (the rarity sets how much of the frame it fills), more
// detail (marks, ornaments) and more glow (a stronger rim light, an aura from SR, motes at UR).
//
// One style for all: bodies in the desaturated tones of the palette (flesh, stone, abyss, bone,
// moss, ash, bruise, rust, ivory, verdigris; picked by the seed when not given), with the hue (the
// card's colour) only in what glows: unlit eyes, markings and a rim light. Each part has its own
// contour so limbs and wings read over the body, and a dark outline holds the whole figure.
//
// An evolution line (monsters of one `line`, stages 1, 2, ...) takes its parts and palette from
// the line's name, so it keeps its plan, head, eye cluster and palette; each stage grows more eyes
// and limbs, the line's last stage a crown or wings, and every stage stands at least
// kStageGrowth larger than the one before it.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

// The card rarities, N to UR, and the actions a card's monster takes.
inline constexpr const char* kRarities[] = {"N", "HN", "R", "SR", "UR"};
inline constexpr const char* kActions[] = {"near", "far", "support", "summon", "mana"};
inline constexpr const char* kTraits[] = {"wings", "horns", "antlers", "tentacles", "flame", "crystal", "eyeless", "eyes", "eye",
                                          "mouths", "flute", "robe", "mask", "spines", "web", "shell", "book", "crown"};

// How much of its frame a monster fills by rarity, as the square root of its idle bounding box's
// area in frame pixels, and the least growth from one stage of a line to the next.
inline constexpr float kRarityPresence[] = {94, 102, 111, 120, 130};
inline constexpr float kStageGrowth = 1.18f;
// A monster's drawn box holds the pixels of this alpha and more (a faint aura or sigil is not the
// monster).
inline constexpr float kDrawnAlpha = 0.4f;

struct Monster {
  std::string name;
  std::string body;
  std::string palette;  // empty: picked by the seed
  float hue = 0;
  std::uint32_t seed = 1;
  int rarity = 0;                // index into kRarities
  std::string action = "near";   // one of kActions
  std::set<std::string> traits;  // of kTraits
  std::string line;   // the evolution line; empty for a monster of its own
  int stage = 1;      // its stage in the line, from 1
  int lastStage = 1;  // the line's highest stage
  int row = 0;        // its line in the bestiary text
  // Set by ParseBestiary: the scale every frame is drawn at, and how far it is raised so that
  // nothing reaches below the frame's margin.
  float scale = 1;
  float lift = 0;
  bool Has(const std::string& trait) const { return traits.count(trait) > 0; }
};

// What an animation frame does to the monster.
struct Pose {
  float bob = 0;       // up (negative) and down, pixels
  float shiftX = 0;    // forward is negative (the monster faces left)
  float lean = 0;      // radians, positive leans back
  float stretchX = 1, stretchY = 1;
  float phase = 0;     // 0..1: one whole cycle of limbs, tentacles, wings
  float mouth = 0;     // 0 closed .. 1 wide open
  float flash = 0;     // 0..1: white added by the hit
  float reach = 0;     // -1 drawn back .. 1 thrown forward: arms, claws, heads
  float stride = 0.15f;  // how far legs swing with the phase: 1 walking, a sway standing
};

inline constexpr int kFrameSize = 200;
// Nothing drawn comes nearer the frame's edge than this, in any frame.
inline constexpr int kFrameMargin = 4;

// The animations every monster atlas holds: prefix and frame count.
struct AnimationSpec {
  const char* prefix;
  int frames;
};
inline constexpr AnimationSpec kMonsterAnimations[] = {
    {"wait_", 4}, {"walk_", 6}, {"ready_", 3}, {"action_", 4}, {"damage_", 2}};

// The wait is one whole breath, so its loop does not jump; the walk's frames are all different;
// the attack winds up, strikes stretched and holds the impact; the hit flashes white.
Pose PoseFor(const std::string& prefix, int frame, int frames);

// The monsters of a bestiary text, each sized: its scale gives it its rarity's presence, a line's
// stages grow by kStageGrowth at least, and no frame comes nearer the edge than the margin (a
// monster too large for its frame is drawn smaller, and so are the stages before it).
std::optional<std::vector<Monster>> ParseBestiary(const std::string& text, std::string* error);

// One frame of the monster at its scale: kFrameSize square, transparent around it.
Canvas DrawMonster(const Monster& m, const Pose& pose);

// The guide: a tall masked figure in robes under a crown of tendrils, larger than any monster.
Canvas DrawGuide();

}  // namespace artgen
