/*
 * Creates one registration object per master-table row type during static initialisation and
 * supplies the row methods that need more than a plain column read. Rows hold numbered columns as
 * separate fields, so the index methods gather those fields into a local array in column order and
 * read it through At, which answers a zero value outside the array. ValueAt builds on point to
 * interpolate between level points, while Duration picks its column by name. The methods are const
 * and keep no state between calls.
 */
#include "data/master_tables.h"

#include "data/card_table.h"
#include "data/stage_table.h"

namespace {
// These objects have internal linkage and exist for their constructors, which run when this
// translation unit's statics are initialised. Nothing here reads them by name, so a new row type
// needs its own line.
const RVCommandRegistration<RVanimationDBDataCommand> registerAnimation;
const RVCommandRegistration<RVattackDBDataCommand> registerAttack;
const RVCommandRegistration<RVcardDBDataCommand> registerCard;
const RVCommandRegistration<RVcollectionDBDataCommand> registerCollection;
const RVCommandRegistration<RVdeckDBDataCommand> registerDeck;
const RVCommandRegistration<RVenumDBDataCommand> registerEnum;
const RVCommandRegistration<RVparameterDBDataCommand> registerParameter;
const RVCommandRegistration<RVpowerUpDBDataCommand> registerPowerUp;
const RVCommandRegistration<RVrandomGetLotteryDBDataCommand> registerRandomGetLottery;
const RVCommandRegistration<RVshuffleLotteryDBDataCommand> registerShuffleLottery;
const RVCommandRegistration<RVspawnGroupDataCommand> registerSpawnGroup;
const RVCommandRegistration<RVspecialDBDataCommand> registerSpecial;
const RVCommandRegistration<RVstageBGMDBDataCommand> registerStageBGM;
const RVCommandRegistration<RVstageDBHeadCommand> registerStageHead;
const RVCommandRegistration<RVstageDBDataCommand> registerStage;
const RVCommandRegistration<RVstateTimeDBDataCommand> registerStateTime;
const RVCommandRegistration<RVsupportDBDataCommand> registerSupport;
const RVCommandRegistration<RVworldDBHeadCommand> registerWorldHead;
const RVCommandRegistration<RVworldDBDataCommand> registerWorld;
const RVCommandRegistration<RVworldListDBDataCommand> registerWorldList;

template <class T, std::size_t N>
T At(const T (&values)[N], int i) {
  // N comes from the caller's initialiser list, so the bound follows the number of listed columns.
  // The sign test comes first, and T{} is 0 for integers.
  return i >= 0 && i < static_cast<int>(N) ? values[i] : T{};
}
}  // namespace

// An empty slot and an index outside the deck give the same answer, so a caller that must tell
// them apart has to check i against kSlots.
DATA RVdeckDBDataCommand::cardId(int i) const {
  const DATA ids[] = {_cardId0, _cardId1, _cardId2,  _cardId3,  _cardId4,  _cardId5,  _cardId6,
                      _cardId7, _cardId8, _cardId9, _cardId10, _cardId11, _cardId12, _cardId13};
  return At(ids, i);
}

std::int32_t RVparameterDBDataCommand::point(int i) const {
  const std::int32_t p[] = {_parameterLv1,  _parameterLv10, _parameterLv20, _parameterLv30,
                            _parameterLv40, _parameterLv50, _parameterLv60, _parameterLv70,
                            _parameterLv80, _parameterLv90, _parameterLv100};
  return At(p, i);
}

// Blends the two points around lv and drops the fraction of the result. With 100 at Lv10 and 200
// at Lv20, level 14 gives i = 1 and t = 0.5, hence 150; level 19 gives t = 1 and hence 200.
std::int32_t RVparameterDBDataCommand::ValueAt(int lv) const {
  const int i = static_cast<int>(static_cast<float>(lv) / 10.0f);
  // From level 100 on the value stays at the last point. This return also keeps i + 1 within the
  // 11 points below, since At would answer 0 for a twelfth and pull the blend down.
  if (i >= 10) return point(10);
  // Level 0 is the first point and level 9 the second; above, each decade ends on its point.
  const float t = lv <= 9 ? static_cast<float>(lv) / 9.0f : static_cast<float>(lv % 10 + 1) / 10.0f;
  const float a = (1.0f - t) * static_cast<float>(point(i));
  const float b = t * static_cast<float>(point(i + 1));
  return static_cast<int>(a + b);
}

// The list must stay in decade pairs for the 2d and 2d + 1 indexing to hold: value(6) is Lv30 and
// value(7) is Lv39, the two ends of decade 3.
std::int32_t RVpowerUpDBDataCommand::value(int i) const {
  const std::int32_t v[] = {_parameterLv1,  _parameterLv9,  _parameterLv10, _parameterLv19, _parameterLv20,
                            _parameterLv29, _parameterLv30, _parameterLv39, _parameterLv40, _parameterLv49,
                            _parameterLv50, _parameterLv59, _parameterLv60, _parameterLv69, _parameterLv70,
                            _parameterLv79, _parameterLv80, _parameterLv89, _parameterLv90, _parameterLv99};
  return At(v, i);
}

std::int32_t RVshuffleLotteryDBDataCommand::rarity(int i) const {
  const std::int32_t r[] = {_rarity0, _rarity1, _rarity2, _rarity3, _rarity4, _rarity5, _rarity6, _rarity7, _rarity8};
  return At(r, i);
}

// Names each column because position would mislead: Freeze has the value 9, but the ninth duration
// column is poison and freeze is the seventh.
float RVstateTimeDBDataCommand::Duration(STATE_TYPE type) const {
  switch (type) {
    case STATE_TYPE::AttackUp: return _attackUp;
    case STATE_TYPE::DefenceUp: return _defenceUp;
    case STATE_TYPE::MoveUp: return _moveUp;
    case STATE_TYPE::AttackDown: return _attackDown;
    case STATE_TYPE::DefenceDown: return _defenceDown;
    case STATE_TYPE::MoveDown: return _moveDown;
    case STATE_TYPE::Blind: return _blind;
    case STATE_TYPE::Poison: return _poison;
    case STATE_TYPE::Freeze: return _freeze;
    default: return 0;
  }
}

DATA RVspawnGroupDataCommand::cardId(int i) const {
  const DATA ids[] = {_cardId00, _cardId01, _cardId02, _cardId03, _cardId04, _cardId05, _cardId06,
                      _cardId07, _cardId08, _cardId09, _cardId10, _cardId11, _cardId12, _cardId13,
                      _cardId14, _cardId15, _cardId16, _cardId17, _cardId18, _cardId19};
  return At(ids, i);
}

// Uses the same 20 positions as cardId, so percent(i) and cardId(i) read the columns of the same
// number. Both lists must keep the same order.
std::int32_t RVspawnGroupDataCommand::percent(int i) const {
  const std::int32_t p[] = {_percent00, _percent01, _percent02, _percent03, _percent04, _percent05, _percent06,
                            _percent07, _percent08, _percent09, _percent10, _percent11, _percent12, _percent13,
                            _percent14, _percent15, _percent16, _percent17, _percent18, _percent19};
  return At(p, i);
}
