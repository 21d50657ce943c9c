#include "battle/action/action.h"

#include "battle/field/battler.h"

void RVIAction::Initialize(RVBattler* battler) { _battler = battler; }

RVBattler* RVIAction::battler() const { return _battler.get(); }
