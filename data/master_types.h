/*
 * Defines each enum's names and numbers as a macro list that takes another macro X, then expands
 * the lists into scoped 32-bit enums. The lists stay defined after the enums are made, so an
 * includer can expand them again with its own X. The numbers are written out, so inserting an
 * entry does not shift the others.
 */
#pragma once
// The small enums that master-data columns hold. Each is listed once as X(name, value); the enum
// and its name table (data/enum_names.h) are made from the list, so the master-data compiler, the
// tools and the game read the same names.
#include <cstdint>

#include "common/const.h"  // STATE_TYPE

// No enum is made from this list here, because STATE_TYPE comes from common/const.h; the two must
// agree.
#define RV_STATE_TYPE_IDS(X) \
  X(None, 0) X(AttackUp, 1) X(DefenceUp, 2) X(MoveUp, 3) X(AttackDown, 4) X(DefenceDown, 5) X(MoveDown, 6) \
  X(Blind, 7) X(Poison, 8) X(Freeze, 9)
#define RV_MANA_TYPE_IDS(X) X(None, 0) X(Red, 1) X(Blue, 2) X(Green, 3) X(Yellow, 4) X(Random, 5)
#define RV_ACTION_TYPE_IDS(X) \
  X(None, 0) X(NearAttack, 1) X(FarAttack, 2) X(Support, 3) X(Summon, 4) X(Mana, 5)
#define RV_TARGET_TYPE_IDS(X) X(None, 0) X(Single, 1) X(Multi, 2) X(All, 3)
#define RV_PRIORITY_TYPE_IDS(X) \
  X(None, 0) X(Near, 1) X(Support, 2) X(Strong, 3) X(Front, 4) X(Circle, 5) X(Far, 6) X(Zako, 7)
// The numbering differs from ACTION_TYPE: Support is 3 there and 2 here, so a cast between the two
// changes the meaning.
#define RV_EFFECT_TYPE_IDS(X) \
  X(None, 0) X(Attack, 1) X(Support, 2) X(Summon, 3) X(Mana, 4) X(Cthylla, 5) X(Azathoth, 6) X(Hastalyk, 7)
#define RV_BOARD_TYPE_IDS(X) X(None, 0) X(StateUp, 1) X(Invincible, 2) X(StateUpAll, 3)
#define RV_PROJECTILE_TYPE_IDS(X) \
  X(None, 0) X(Straight, 1) X(StraightAngle, 2) X(Parabola, 3) X(ParabolaAngle, 4)
// This list has no None: a value-initialised LOTTERY_TYPE is One. Likewise EVENT_TYPE starts at
// Label and RELATION_TYPE at Less.
#define RV_LOTTERY_TYPE_IDS(X) X(One, 0) X(All, 1)
#define RV_EVENT_TYPE_IDS(X) X(Label, 0) X(Jump, 1) X(Escape, 2) X(Spawn, 3) X(Pause, 4)
#define RV_FLAG_TYPE_IDS(X) X(None, 0) X(Time, 1) X(Hp, 2) X(Target, 3) X(Remove, 4)
#define RV_RELATION_TYPE_IDS(X) X(Less, 0) X(Greater, 1)

#define RV_ENUMERATOR(name, value) name = (value),
enum class MANA_TYPE : std::int32_t { RV_MANA_TYPE_IDS(RV_ENUMERATOR) };
enum class ACTION_TYPE : std::int32_t { RV_ACTION_TYPE_IDS(RV_ENUMERATOR) };
enum class TARGET_TYPE : std::int32_t { RV_TARGET_TYPE_IDS(RV_ENUMERATOR) };
enum class PRIORITY_TYPE : std::int32_t { RV_PRIORITY_TYPE_IDS(RV_ENUMERATOR) };
enum class EFFECT_TYPE : std::int32_t { RV_EFFECT_TYPE_IDS(RV_ENUMERATOR) };
enum class BOARD_TYPE : std::int32_t { RV_BOARD_TYPE_IDS(RV_ENUMERATOR) };
enum class PROJECTILE_TYPE : std::int32_t { RV_PROJECTILE_TYPE_IDS(RV_ENUMERATOR) };
enum class LOTTERY_TYPE : std::int32_t { RV_LOTTERY_TYPE_IDS(RV_ENUMERATOR) };
enum class EVENT_TYPE : std::int32_t { RV_EVENT_TYPE_IDS(RV_ENUMERATOR) };
enum class FLAG_TYPE : std::int32_t { RV_FLAG_TYPE_IDS(RV_ENUMERATOR) };
enum class RELATION_TYPE : std::int32_t { RV_RELATION_TYPE_IDS(RV_ENUMERATOR) };
#undef RV_ENUMERATOR
