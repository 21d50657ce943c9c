#pragma once
// The bestiary: each monster drawn with code from a body plan, a palette, a glow hue, a size and a
// seed (content/art/bestiary.txt), facing left (the way the player's side advances), standing on
// the foot point near the frame's bottom.
//
//   <name> body=<plan> hue=<0..359> size=<0.5..1.2> seed=<n> [palette=<tones>] [line=<name> stage=<n>]
//
// Plans: blob, tentacled, humanoid, fishman, quadruped, flyer, serpent, orb, insect, crustacean,
// wisp, tree. Each plan has slots (torso, head, eye cluster, mouth, appendages, a back feature,
// the surface), and the seed picks a variant for each, with a little asymmetry.
//
// One style for all: bodies in the desaturated tones of the palette (flesh, stone, abyss, bone,
// moss, ash, bruise, rust; picked by the seed when not given), with the hue (the card's colour)
// only in what glows: unlit eyes, markings and a rim light. Each part has its own contour so
// limbs and wings read over the body, and a dark outline holds the whole figure.
//
// An evolution line (monsters of one `line`, stages 1, 2, ...) takes its parts and palette from
// the line's name, so it keeps its plan, head, eye cluster and palette; each stage grows more eyes
// and limbs, and the line's last stage a crown or wings. Its sizes should grow by about 15% a stage.
#include <optional>
#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

struct Monster {
  std::string name;
  std::string body;
  std::string palette;  // empty: picked by the seed
  float hue = 0;
  float size = 1;
  std::uint32_t seed = 1;
  std::string line;   // the evolution line; empty for a monster of its own
  int stage = 1;      // its stage in the line, from 1
  int lastStage = 1;  // the line's highest stage
  int row = 0;        // its line in the bestiary text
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

std::optional<std::vector<Monster>> ParseBestiary(const std::string& text, std::string* error);

// One frame of the monster: kFrameSize square, transparent around it. Every frame of a monster
// is drawn at one scale, the largest up to its size at which all its frames keep the margin.
Canvas DrawMonster(const Monster& m, const Pose& pose);

// The guide: a tall masked figure in robes under a crown of tendrils, larger than any monster.
Canvas DrawGuide();

}  // namespace artgen
