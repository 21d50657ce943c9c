// The master-data store on arbitrary (unscrambled) command streams: the walk into sheets and the
// look-ups must stay inside what was read, whatever order the commands come in.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/game_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RVGameData store;
  if (!store.LoadPlain(std::span<const std::uint8_t>(data, size))) return 0;
  // A loaded store answers every look-up, found or not.
  for (int id = 0; id < 1300; id += 7) {
    (void)store.GetData<RVcardDBDataCommand>(static_cast<DATA>(id));
    (void)store.GetData<RVparameterDBDataCommand>(static_cast<DATA>(id));
    (void)store.GetData<RVpowerUpDBDataCommand>(static_cast<DATA>(id));
  }
  for (int sheet = 0; sheet < 160; ++sheet) {
    (void)store.stageDBContainer().Get(static_cast<SHEET>(sheet));
    (void)store.shuffleLotteryDBContainer().Get(static_cast<SHEET>(sheet));
  }
  if (!store.stateTimeData()) __builtin_trap();  // a successful load always has the durations
  return 0;
}
