#pragma once
// Where battles take place and what the enemy does: the stage sheets (a Head of stage parameters
// and the event-script rows), the world sheets, the world list, the spawn groups and the music
// of each stage.
#include "data/command_records.h"
#include "data/data_id.h"
#include "data/master_types.h"
#include "data/table_row.h"
#include "common/message_id.h"
#include "common/sound_id.h"

// The stage's parameters: 22 columns, 88 bytes.
#define RV_STAGE_HEAD_COLUMNS(X)                                                                \
  X(SHEET, id) X(std::int32_t, lv) X(MSG, name) X(std::int32_t, circleHp) X(std::int32_t, exp)  \
  X(std::int32_t, powder) X(std::int32_t, crumb) X(std::int32_t, diamond)                       \
  X(std::int32_t, manaRateR) X(std::int32_t, manaRateB) X(std::int32_t, manaRateG)              \
  X(std::int32_t, manaRateY) X(std::int32_t, mvpDamage) X(std::int32_t, mvpBeat)                \
  X(std::int32_t, mvpSupport) X(std::int32_t, mvpHealing) X(std::int32_t, mvpBlind)             \
  X(std::int32_t, mvpPoison) X(std::int32_t, mvpFreeze) X(std::int32_t, mvpBlock)               \
  X(std::int32_t, mvpKnockBack) X(std::int32_t, mvpCancel)

class RVstageDBHeadCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVstageDBHeadCommand, COMMAND::stageDBHead, RV_STAGE_HEAD_COLUMNS)
};

// One row of a stage's event script: 44 bytes of fixed columns and three texts.
#define RV_STAGE_COLUMNS(X)                                                                    \
  X(float, time) X(EVENT_TYPE, eventType) X(std::string, labelName) X(std::string, jumpLabel)  \
  X(FLAG_TYPE, flagType) X(RELATION_TYPE, relationType) X(float, elapsedTime) X(float, hpRate) \
  X(std::string, targetName) X(DATA, cardId) X(std::int32_t, level) X(engine::Vec3, position)

class RVstageDBDataCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVstageDBDataCommand, COMMAND::stageDBData, RV_STAGE_COLUMNS)
};

#define RV_WORLD_HEAD_COLUMNS(X) X(SHEET, id) X(std::int32_t, worldNo) X(MSG, name)
class RVworldDBHeadCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVworldDBHeadCommand, COMMAND::worldDBHead, RV_WORLD_HEAD_COLUMNS)
};

// One stage of a world; openFlag is the stage that must be cleared first (none: open at once).
#define RV_WORLD_COLUMNS(X) X(std::int32_t, stageNo) X(SHEET, stageData) X(SHEET, openFlag)
class RVworldDBDataCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVworldDBDataCommand, COMMAND::worldDBData, RV_WORLD_COLUMNS)
};

#define RV_WORLD_LIST_COLUMNS(X) X(SHEET, worldId)
class RVworldListDBDataCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVworldListDBDataCommand, COMMAND::worldListDBData, RV_WORLD_LIST_COLUMNS)
};

// A weighted group of up to 20 cards an event-script row may draw its enemy from.
#define RV_SPAWN_GROUP_PAIR(X, nn) X(DATA, cardId##nn) X(std::int32_t, percent##nn)
#define RV_SPAWN_GROUP_COLUMNS(X)                                                             \
  X(DATA, id) RV_SPAWN_GROUP_PAIR(X, 00) RV_SPAWN_GROUP_PAIR(X, 01) RV_SPAWN_GROUP_PAIR(X, 02) \
  RV_SPAWN_GROUP_PAIR(X, 03) RV_SPAWN_GROUP_PAIR(X, 04) RV_SPAWN_GROUP_PAIR(X, 05)             \
  RV_SPAWN_GROUP_PAIR(X, 06) RV_SPAWN_GROUP_PAIR(X, 07) RV_SPAWN_GROUP_PAIR(X, 08)             \
  RV_SPAWN_GROUP_PAIR(X, 09) RV_SPAWN_GROUP_PAIR(X, 10) RV_SPAWN_GROUP_PAIR(X, 11)             \
  RV_SPAWN_GROUP_PAIR(X, 12) RV_SPAWN_GROUP_PAIR(X, 13) RV_SPAWN_GROUP_PAIR(X, 14)             \
  RV_SPAWN_GROUP_PAIR(X, 15) RV_SPAWN_GROUP_PAIR(X, 16) RV_SPAWN_GROUP_PAIR(X, 17)             \
  RV_SPAWN_GROUP_PAIR(X, 18) RV_SPAWN_GROUP_PAIR(X, 19)

class RVspawnGroupDataCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVspawnGroupDataCommand, COMMAND::spawnGroupData, RV_SPAWN_GROUP_COLUMNS)
  static constexpr int kSlots = 20;
  // Slot i (0 to 19) of the group, as (card id, weight).
  DATA cardId(int i) const;
  std::int32_t percent(int i) const;
};

#define RV_STAGE_BGM_COLUMNS(X) X(SHEET, stageData) X(SOUND, soundId)
class RVstageBGMDBDataCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVstageBGMDBDataCommand, COMMAND::stageBGMDBData, RV_STAGE_BGM_COLUMNS)
};
