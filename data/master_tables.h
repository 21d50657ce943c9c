#pragma once
// The other master-data tables: animation, attack, collection, deck, enum, parameter, powerUp,
// randomGetLottery, shuffleLottery, special, stateTime and support rows.
#include "data/command_records.h"
#include "data/data_id.h"
#include "data/master_types.h"
#include "data/table_row.h"

// One sprite animation: the frames are the atlas's sprites whose names start with prefixName.
#define RV_ANIMATION_COLUMNS(X) \
  X(DATA, id) X(std::string, atlasName) X(std::int32_t, framerate) X(std::string, prefixName) X(engine::Vec3, foot)
class RVanimationDBDataCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVanimationDBDataCommand, COMMAND::animationDBData, RV_ANIMATION_COLUMNS)
};

// What one hit does; death 1 kills a non-unique target outright, 2 any battler.
#define RV_ATTACK_COLUMNS(X) \
  X(DATA, id) X(DATA, damageId) X(STATE_TYPE, stateType) X(DATA, statePercentId) X(std::int32_t, death)
class RVattackDBDataCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVattackDBDataCommand, COMMAND::attackDBData, RV_ATTACK_COLUMNS)
};

// Amounts by rarity for duplicating and crushing cards.
#define RV_COLLECTION_COLUMNS(X)                                                            \
  X(DATA, id) X(std::int32_t, numN) X(std::int32_t, numHN) X(std::int32_t, numR) X(std::int32_t, numRU) \
  X(std::int32_t, numSRU) X(std::int32_t, numURU)
class RVcollectionDBDataCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVcollectionDBDataCommand, COMMAND::collectionDBData, RV_COLLECTION_COLUMNS)
};

// A prepared deck of 14 slots; none marks an empty slot.
#define RV_DECK_COLUMNS(X)                                                                  \
  X(DATA, id) X(std::string, name) X(DATA, cardId0) X(DATA, cardId1) X(DATA, cardId2)       \
  X(DATA, cardId3) X(DATA, cardId4) X(DATA, cardId5) X(DATA, cardId6) X(DATA, cardId7)      \
  X(DATA, cardId8) X(DATA, cardId9) X(DATA, cardId10) X(DATA, cardId11) X(DATA, cardId12)   \
  X(DATA, cardId13)
class RVdeckDBDataCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVdeckDBDataCommand, COMMAND::deckDBData, RV_DECK_COLUMNS)
  static constexpr int kSlots = 14;
  // Slot i (0 to 13); none outside.
  DATA cardId(int i) const;
};

#define RV_ENUM_COLUMNS(X) X(DATA, id)
class RVenumDBDataCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVenumDBDataCommand, COMMAND::enumDBData, RV_ENUM_COLUMNS)
};

// A value at 11 level points (levels 1, 10, 20, ... 100).
#define RV_PARAMETER_COLUMNS(X)                                                                   \
  X(DATA, id) X(std::int32_t, parameterLv1) X(std::int32_t, parameterLv10)                        \
  X(std::int32_t, parameterLv20) X(std::int32_t, parameterLv30) X(std::int32_t, parameterLv40)    \
  X(std::int32_t, parameterLv50) X(std::int32_t, parameterLv60) X(std::int32_t, parameterLv70)    \
  X(std::int32_t, parameterLv80) X(std::int32_t, parameterLv90) X(std::int32_t, parameterLv100)
class RVparameterDBDataCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVparameterDBDataCommand, COMMAND::parameterDBData, RV_PARAMETER_COLUMNS)
  static constexpr int kPoints = 11;
  // Point i: 0 is Lv1, 1 is Lv10, ... 10 is Lv100.
  std::int32_t point(int i) const;
  // The value at level lv (from 0), interpolated between the points (the game's level maths).
  std::int32_t ValueAt(int lv) const;
};

// A cost per level step: the first and last value of each decade.
#define RV_POWER_UP_COLUMNS(X)                                                                   \
  X(DATA, id) X(std::int32_t, parameterLv1) X(std::int32_t, parameterLv9)                        \
  X(std::int32_t, parameterLv10) X(std::int32_t, parameterLv19) X(std::int32_t, parameterLv20)   \
  X(std::int32_t, parameterLv29) X(std::int32_t, parameterLv30) X(std::int32_t, parameterLv39)   \
  X(std::int32_t, parameterLv40) X(std::int32_t, parameterLv49) X(std::int32_t, parameterLv50)   \
  X(std::int32_t, parameterLv59) X(std::int32_t, parameterLv60) X(std::int32_t, parameterLv69)   \
  X(std::int32_t, parameterLv70) X(std::int32_t, parameterLv79) X(std::int32_t, parameterLv80)   \
  X(std::int32_t, parameterLv89) X(std::int32_t, parameterLv90) X(std::int32_t, parameterLv99)
class RVpowerUpDBDataCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVpowerUpDBDataCommand, COMMAND::powerUpDBData, RV_POWER_UP_COLUMNS)
  static constexpr int kValues = 20;
  // Value i in stream order: 2d is the first of decade d, 2d + 1 its last.
  std::int32_t value(int i) const;
};

// Rarity weights of a random draw.
#define RV_RANDOM_GET_LOTTERY_COLUMNS(X)                                                       \
  X(DATA, id) X(std::int32_t, percentN) X(std::int32_t, percentHN) X(std::int32_t, percentR)   \
  X(std::int32_t, percentSR) X(std::int32_t, percentUR)
class RVrandomGetLotteryDBDataCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVrandomGetLotteryDBDataCommand, COMMAND::randomGetLotteryDBData, RV_RANDOM_GET_LOTTERY_COLUMNS)
};

// One possible deal of a shuffle draw: its weight, the board's shuffle and nine rarities.
#define RV_SHUFFLE_LOTTERY_COLUMNS(X)                                                                 \
  X(std::int32_t, percent) X(std::int32_t, shuffleNum) X(float, startSpeed) X(float, lastSpeed)       \
  X(std::int32_t, rarity0) X(std::int32_t, rarity1) X(std::int32_t, rarity2) X(std::int32_t, rarity3) \
  X(std::int32_t, rarity4) X(std::int32_t, rarity5) X(std::int32_t, rarity6) X(std::int32_t, rarity7) \
  X(std::int32_t, rarity8)
class RVshuffleLotteryDBDataCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVshuffleLotteryDBDataCommand, COMMAND::shuffleLotteryDBData, RV_SHUFFLE_LOTTERY_COLUMNS)
  static constexpr int kCards = 9;
  // The rarity of dealt card i (0 to 8); 0 outside.
  std::int32_t rarity(int i) const;
};

// What a Summon card calls or a Mana card gives.
#define RV_SPECIAL_COLUMNS(X) X(DATA, id) X(DATA, summonId) X(MANA_TYPE, manaType)
class RVspecialDBDataCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVspecialDBDataCommand, COMMAND::specialDBData, RV_SPECIAL_COLUMNS)
};

// Status durations in seconds. The order is not STATE_TYPE's: look durations up by name.
#define RV_STATE_TIME_COLUMNS(X)                                                              \
  X(float, attackUp) X(float, defenceUp) X(float, moveUp) X(float, attackDown) X(float, defenceDown) \
  X(float, moveDown) X(float, freeze) X(float, blind) X(float, poison)
class RVstateTimeDBDataCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVstateTimeDBDataCommand, COMMAND::stateTimeDBData, RV_STATE_TIME_COLUMNS)
  // The duration of a status effect; 0 for None and any value outside 1 to 9.
  float Duration(STATE_TYPE type) const;
};

// What one support action does: healing and up to three status effects.
#define RV_SUPPORT_COLUMNS(X)                                                                          \
  X(DATA, id) X(LOTTERY_TYPE, lotteryType) X(DATA, healingId) X(std::int32_t, healingLottery)          \
  X(STATE_TYPE, stateType1) X(std::int32_t, stateLottery1) X(DATA, statePercent1Id)                    \
  X(STATE_TYPE, stateType2) X(std::int32_t, stateLottery2) X(DATA, statePercent2Id)                    \
  X(STATE_TYPE, stateType3) X(std::int32_t, stateLottery3) X(DATA, statePercent3Id)
class RVsupportDBDataCommand : public ICommand {
 public:
  RV_TABLE_ROW(RVsupportDBDataCommand, COMMAND::supportDBData, RV_SUPPORT_COLUMNS)
};
