#pragma once
// SOUND: the ids of the sound table (music and effects), listed once as X(name, value) so that
// the enum and its name table (data/enum_names.h) come from one list. SOUND_TYPE: where a row's
// clip lives.
#include <cstdint>

#define RV_SOUND_IDS(X) \
  X(None, 0) X(BGM_Battle01, 1) X(BGM_Battle02, 2) X(BGM_Battle03, 3) X(BGM_Battle04, 4) \
  X(BGM_Battle05, 5) X(BGM_Battle06, 6) X(BGM_Battle07, 7) X(BGM_Battle08, 8) X(BGM_Battle09, 9) \
  X(BGM_Battle10, 10) X(BGM_Battle11, 11) X(BGM_Battle12, 12) X(BGM_Battle13, 13) \
  X(BGM_Battle14, 14) X(BGM_Battle15, 15) X(BGM_Battle16, 16) X(BGM_Battle17, 17) \
  X(BGM_Battle18, 18) X(BGM_Battle19, 19) X(BGM_Battle20, 20) X(BGM_GAMECLEAR, 21) \
  X(BGM_MainMenu, 22) X(BGM_Shuffle, 23) X(SE_Battle_01_Playknock, 24) \
  X(SE_Battle_02_Enemyknock, 25) X(SE_Battle_03_CardSelect, 26) X(SE_Battle_04_CardSummon, 27) \
  X(SE_Battle_05_PlayDeath, 28) X(SE_Battle_06_EnemyDeath, 29) X(SE_Battle_07_PlayUp, 30) \
  X(SE_Battle_08_PlayDown, 31) X(SE_Battle_09_EnemyUp, 32) X(SE_Battle_10_EnemyDown, 33) \
  X(SE_Battle_11_PlayAttackHit, 34) X(SE_Battle_12_EnemyAttackHit, 35) \
  X(SE_Battle_13_GAMECLEAR, 36) X(SE_Battle_14_GAMEOVER, 37) X(SE_Battle_15_MVP, 38) \
  X(SE_Battle_16_RunkUp, 39) X(BGM_Tiltle, 40) X(SE_Common_01_Enter, 41) \
  X(SE_Common_02_Cancel, 42) X(SE_Common_03_ExUp, 43) X(SE_Common_04_ShuffleAndSabWindow, 44) \
  X(SE_Common_05_Rezioto, 45)

#define RV_ENUMERATOR(name, value) name = (value),
enum class SOUND : std::int32_t { RV_SOUND_IDS(RV_ENUMERATOR) };
#undef RV_ENUMERATOR

enum class SOUND_TYPE : std::int32_t { Bgm = 0, Se = 1 };
