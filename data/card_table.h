/*
 * Defines the layout of one card record from a single column list, which RV_TABLE_ROW takes whole.
 * The stream holds neither column names nor column types, so the list's order and types are the
 * format itself: data/command_list.cpp gives each column the next bytes in turn. With the 0xFF
 * marker and the four-byte id in front, one card takes 329 bytes. Moving or resizing a column
 * shifts those after it, and the data has to be written again to match.
 */
#pragma once
// The card table: one row per monster card (ids strictly between DATA cardHead and cardFoot).
#include "data/command_records.h"
#include "data/data_id.h"
#include "data/master_types.h"
#include "data/table_row.h"
#include "common/message_id.h"
#include "common/texture_id.h"

// Columns in stream order: 54 four-byte values and 9 vectors, 324 bytes a row.
#define RV_CARD_COLUMNS(X)                                                                       \
  X(DATA, id) X(std::int32_t, no) X(MSG, name) X(MSG, desc) X(MSG, descN) X(MSG, descI)          \
  X(MSG, book) X(std::int32_t, rarity) X(std::int32_t, levelLimit) X(DATA, hpId)                 \
  X(std::int32_t, hitbackResist) X(std::int32_t, moveSpeed) X(ACTION_TYPE, actionType)           \
  X(TARGET_TYPE, targetType) X(PRIORITY_TYPE, priorityType) X(EFFECT_TYPE, effectType)           \
  X(DATA, effectId) X(std::int32_t, hitbackValue) X(float, aliveTime) X(float, hitAreaRadius)    \
  X(engine::Vec3, actionRangeCenter) X(float, actionRangeRadius) X(float, actionableRange)       \
  X(float, viewRange) X(float, damageTiming) X(engine::Vec3, projectilePosition)                 \
  X(float, projectileSpeed) X(engine::Vec3, impactPosition) X(float, actionReady)                \
  X(float, actionFrequency) X(float, summonTime) X(BOARD_TYPE, boardType) X(DATA, boardId)       \
  X(DATA, boardId2) X(DATA, boardId3) X(std::int32_t, charCostR) X(std::int32_t, charCostB)      \
  X(std::int32_t, charCostG) X(std::int32_t, charCostY) X(std::int32_t, uniqueness)              \
  X(DATA, powerUpCardId) X(DATA, powerUpCrumbId) X(TEXTURE, image) X(TEXTURE, shadow)            \
  X(engine::Vec3, adjust) X(float, scale) X(float, battleScale) X(engine::Vec3, infoAdjust)      \
  X(float, infoScale) X(engine::Vec3, mvpAdjust) X(float, mvpScale) X(engine::Vec3, areaAdjust)  \
  X(engine::Vec3, foot) X(engine::Vec3, head) X(DATA, waitAnim) X(DATA, walkAnim)                \
  X(DATA, readyAnim) X(DATA, actionAnim) X(DATA, damageAnim) X(DATA, projectileAnim)             \
  X(PROJECTILE_TYPE, projectileType) X(float, projectileAngle) X(DATA, actionEffect)

class RVcardDBDataCommand : public ICommand {
 public:
  // The costs stand in the order R, B, G, Y. All four are 32-bit integers, so swapping two would
  // still load without an error, with their values exchanged.
  RV_TABLE_ROW(RVcardDBDataCommand, COMMAND::cardDBData, RV_CARD_COLUMNS)
};
