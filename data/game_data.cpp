#include "data/game_data.h"

void RVGameData::Initialize() {
  // The master-data stream reader fills the tables here.
}
