// Card level maths and card text. Every figure is computed in single precision in the order
// written here, so the numbers on the card screens are the ones the battle uses.
#include <string>
#include <string_view>

#include "data/game_data.h"
#include "data/main_info.h"
#include "data/network_manager.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"

namespace {

// The search resumes behind the inserted text, so a replacement that contains the tag isn't
// expanded again and the loop ends. The tag must not be empty, as an empty one would match at
// every position.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The message naming a card's preferred target; Invalid where the card names none.
MSG PriorityMessage(EFFECT_TYPE effect, PRIORITY_TYPE priority) {
  // The effect is decided first because the same priority reads differently by effect: Near gives
  // one message for Attack and another for Support. Cthylla, Azathoth and Hastalyk have a fixed
  // message whatever the priority.
  switch (effect) {
    case EFFECT_TYPE::Attack:
      switch (priority) {
        case PRIORITY_TYPE::Near: return MSG::System_NearAttack;
        case PRIORITY_TYPE::Support: return MSG::System_Support;
        case PRIORITY_TYPE::Strong: return MSG::System_Strong;
        case PRIORITY_TYPE::Circle: return MSG::System_Circle;
        case PRIORITY_TYPE::Far: return MSG::System_FarAttack;
        case PRIORITY_TYPE::Zako: return MSG::System_Zako;
        default: return MSG::Invalid;
      }
    case EFFECT_TYPE::Support:
      switch (priority) {
        case PRIORITY_TYPE::Near: return MSG::System_NearSupport;
        case PRIORITY_TYPE::Front: return MSG::System_Front;
        default: return MSG::Invalid;
      }
    case EFFECT_TYPE::Cthylla: return MSG::System_Front;
    case EFFECT_TYPE::Azathoth: return MSG::System_Circle;
    case EFFECT_TYPE::Hastalyk: return MSG::System_NearAttack;
    default: return MSG::Invalid;
  }
}

// Tests run from the highest limit down and include the limit itself: 300 gives "A", 299 gives
// "B", and anything under 60 gives "F".
const char* AliveGrade(float aliveTime) {
  if (aliveTime >= 360.0f) return "S";
  if (aliveTime >= 300.0f) return "A";
  if (aliveTime >= 240.0f) return "B";
  if (aliveTime >= 180.0f) return "C";
  if (aliveTime >= 120.0f) return "D";
  if (aliveTime >= 60.0f) return "E";
  return "F";
}

}  // namespace

int RVGameManager::CalculateParameter(DATA id, int lv) const {
  const RVparameterDBDataCommand* row = _gameData ? _gameData->GetData<RVparameterDBDataCommand>(id) : nullptr;
  return row ? row->ValueAt(lv) : 0;
}

// Each decade of levels has two values in the row, its first and its last, and the steps between
// are blended. Level 0 reads value 0 and level 8 value 1; level 9 starts the next decade at value
// 2 and level 18 ends it at value 3. With values 100 and 200, level 4 has t = 0.5 and costs 150.
int RVGameManager::CalculatePowerUp(DATA id, int lv) const {
  const RVpowerUpDBDataCommand* row = _gameData ? _gameData->GetData<RVpowerUpDBDataCommand>(id) : nullptr;
  if (!row) return 0;
  const int n = lv + 1;
  int d;
  float t;
  if (lv <= 8) {
    // The first decade steps in eighths from Lv1 to Lv9.
    d = 0;
    t = static_cast<float>(n % 10 - 1) * 0.125f;
  } else if (n >= 100) {
    // Also keeps the index in range: the last step, from level 98, has d = 9 and reads values 18
    // and 19.
    return 0;
  } else {
    // The others in ninths from the decade's first value to its last.
    d = n / 10;
    t = static_cast<float>(n % 10) / 9.0f;
  }
  const float a = (1.0f - t) * static_cast<float>(row->value(2 * d));
  const float b = t * static_cast<float>(row->value(2 * d + 1));
  // The cast drops the fraction rather than rounding, so 150.9 becomes 150.
  return static_cast<int>(a + b);
}

float RVGameManager::GetStateEffectTime(STATE_TYPE type) const {
  const RVstateTimeDBDataCommand* row = _gameData ? _gameData->stateTimeData() : nullptr;
  return row ? row->Duration(type) : 0.0f;
}

void RVGameManager::SetCurrentCard(const RVcardDBDataCommand* card, int lv) {
  // Only the pointer is kept, so the card row must outlive its use as the current card.
  _currentCard = card;
  if (!card) {
    _currentCardLv = 0;
    return;
  }
  if (lv == -1) {
    RVNetworkManager* network = RVNetworkManager::instance();
    // A card the player does not own answers -1, and the level maths is defined there: an HP
    // row of 100, 190, ... reads 90.
    lv = network ? network->mainInfo().GetCardLevel(card->id()) : -1;
  }
  _currentCardLv = lv;
}

// Works on its own copy of the text. Without a current card the tags stay in it. Each tag is
// looked for first, so its figure is worked out only when needed.
std::string RVGameManager::ReflectCardParam(std::string text) const {
  const RVcardDBDataCommand* c = _currentCard;
  if (!c) return text;
  const int lv = _currentCardLv;
  if (text.find("<HP>") != std::string::npos)
    ReplaceAll(text, "<HP>", std::to_string(CalculateParameter(c->hpId(), lv)));
  // The figure is damage for the attacking effects and healing for the supporting ones, each
  // reached through the card's effect row. If that row is missing, or the effect type has no
  // figure, "<ACT>" stays in the text.
  if (text.find("<ACT>") != std::string::npos && _gameData) {
    switch (c->effectType()) {
      case EFFECT_TYPE::Attack:
      case EFFECT_TYPE::Azathoth:
      case EFFECT_TYPE::Hastalyk:
        if (const auto* attack = _gameData->GetData<RVattackDBDataCommand>(c->effectId()))
          ReplaceAll(text, "<ACT>", std::to_string(CalculateParameter(attack->damageId(), lv)));
        break;
      case EFFECT_TYPE::Support:
      case EFFECT_TYPE::Cthylla:
        if (const auto* support = _gameData->GetData<RVsupportDBDataCommand>(c->effectId());
            support && support->healingId() != DATA::none)
          ReplaceAll(text, "<ACT>", std::to_string(CalculateParameter(support->healingId(), lv)));
        break;
      default:
        break;
    }
  }
  if (text.find("<PRIT>") != std::string::npos) {
    const MSG msg = PriorityMessage(c->effectType(), c->priorityType());
    // Unlike "<ACT>", a tag with no message is removed, so the player doesn't see it.
    ReplaceAll(text, "<PRIT>", msg == MSG::Invalid ? std::string() : RVMessageManager::instance().GetMessage(msg));
  }
  if (text.find("<ALV>") != std::string::npos) ReplaceAll(text, "<ALV>", AliveGrade(c->aliveTime()));
  return text;
}
