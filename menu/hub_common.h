#pragma once
// Small things every hub file reaches for: the player record and a one-shot effect.
#include "common/sound_id.h"
#include "data/tutorial_id.h"

class RVMainInfo;

// The player record of the network manager, or null before the game has started up.
RVMainInfo* RVHubRecord();
// Whether the record holds the tutorial flag (false without a record).
bool RVHubTutorialClear(TUTORIAL_ID id);
