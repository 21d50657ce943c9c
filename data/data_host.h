#pragma once
// What the player record and the network manager ask of the game that stands on them: message
// texts, the busy indicator around long operations, the loaded master data, the deck order, and
// the counts of received presents that the hub's header shows. The data layer never includes the
// framework; the framework installs the one host when the program starts (framework/data_host.cpp).
// Without a host, texts are empty, the indicator does nothing and there is no master data.
#include <cstdint>
#include <string>
#include <vector>

#include "common/message_id.h"
#include "data/data_id.h"

class RVGameData;
enum class PRESENT_TYPE : std::int32_t;

class RVDataHost {
 public:
  virtual ~RVDataHost() = default;

  virtual std::string GetMessage(MSG id) const = 0;
  virtual void SetIndicator(bool shown) = 0;
  virtual const RVGameData* gameData() const = 0;
  // Cards of a deck in the game's deck order.
  virtual void SortDeckList(std::vector<DATA>& cards) const = 0;
  // A present was received into the record.
  virtual void OnPresentReceived(PRESENT_TYPE item, std::int32_t num) = 0;

  // The installed host, or one that answers the defaults above.
  static RVDataHost& instance();
  // Installs `host` (not owned; null returns to the defaults).
  static void Install(RVDataHost* host);
};
