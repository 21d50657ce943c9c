#pragma once
// The bestiary: each monster drawn with code from a body plan, a hue, a size and a seed
// (content/art/bestiary.txt), in one style: shaded shapes with grain and a dark outline, facing
// left (the way the player's side advances), standing on the foot point near the frame's bottom.
//
//   <name> body=<plan> hue=<0..359> size=<0.5..1.2> seed=<n>
//
// Plans: blob, tentacled, humanoid, fishman, quadruped, flyer, serpent, orb, insect, crustacean,
// wisp, tree. The seed picks eyes, horns, spikes, limb counts and proportions.
#include <optional>
#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

struct Monster {
  std::string name;
  std::string body;
  float hue = 0;
  float size = 1;
  std::uint32_t seed = 1;
  int line = 0;
};

// What an animation frame does to the monster.
struct Pose {
  float bob = 0;       // up (negative) and down, pixels
  float shiftX = 0;    // forward is negative (the monster faces left)
  float lean = 0;      // radians, positive leans back
  float stretchX = 1, stretchY = 1;
  float phase = 0;     // 0..1: limbs, tentacles, wings
  float mouth = 0;     // 0 closed .. 1 wide open
  float flash = 0;     // 0..1: the hit flash
  float reach = 0;     // 0..1: arms and claws thrown forward
};

inline constexpr int kFrameSize = 200;

// The animations every monster atlas holds: prefix and frame count.
struct AnimationSpec {
  const char* prefix;
  int frames;
};
inline constexpr AnimationSpec kMonsterAnimations[] = {
    {"wait_", 4}, {"walk_", 6}, {"ready_", 3}, {"action_", 4}, {"damage_", 2}};

Pose PoseFor(const std::string& prefix, int frame, int frames);

std::optional<std::vector<Monster>> ParseBestiary(const std::string& text, std::string* error);

// One frame of the monster: kFrameSize square, transparent around it.
Canvas DrawMonster(const Monster& m, const Pose& pose);

}  // namespace artgen
