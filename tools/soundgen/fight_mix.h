#pragma once
// A busy fight, as the player hears it: a battle piece looping at full volume with the battle's
// effects on top, four a second (one in each quarter second), through the mixer's own master limiter (engine/audio/limiter.h),
// at the default volumes (music and effects at 0 dB). The effect levels must leave the limiter
// idle: it may touch the mix at most kMostLimitedShare of the time and never pull it down more
// than kDeepestDucking decibels.
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

inline constexpr double kMostLimitedShare = 0.05;
inline constexpr double kDeepestDucking = 2.0;
inline constexpr double kFightEffectsPerSecond = 4;
inline constexpr double kFightSeconds = 60;

// The effects of a fight and how often each is heard against the others: blows land most, then
// knocks and falls, the summons and card picks, the rises and drops of status.
struct FightEffect {
  const char* name;
  double weight;
};
inline constexpr FightEffect kFightEffects[] = {
    {"SE_Battle_11_PlayAttackHit", 3}, {"SE_Battle_12_EnemyAttackHit", 3}, {"SE_Battle_01_Playknock", 1},
    {"SE_Battle_02_Enemyknock", 1},    {"SE_Battle_05_PlayDeath", 1},      {"SE_Battle_06_EnemyDeath", 1},
    {"SE_Battle_04_CardSummon", 1},    {"SE_Battle_03_CardSelect", 0.5},   {"SE_Battle_07_PlayUp", 0.25},
    {"SE_Battle_08_PlayDown", 0.25},   {"SE_Battle_09_EnemyUp", 0.25},     {"SE_Battle_10_EnemyDown", 0.25},
};

struct FightMix {
  double limitedShare = 0;  // of the time the limiter holds the mix under 1
  double deepestDb = 0;     // the most it pulls the mix down, in decibels (0 or more)
};

// `music` (a loop) and `effects` (one clip for each of kFightEffects, in its order), full scale at
// 1; the effects' moments and choices drawn from `seed`, so the same clips measure the same.
FightMix BusyFight(const std::vector<float>& music, const std::vector<const std::vector<float>*>& effects, int rate,
                   std::uint32_t seed);

}  // namespace soundgen
