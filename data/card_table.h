#pragma once
// A row of the card table.
#include "data/data_id.h"

class RVcardDBDataCommand {
 public:
  DATA id() const { return _id; }
  int charCostR() const { return _charCostR; }
  int charCostB() const { return _charCostB; }
  int charCostG() const { return _charCostG; }
  int charCostY() const { return _charCostY; }

  DATA _id = DATA::None;
  int _charCostR = 0, _charCostB = 0, _charCostG = 0, _charCostY = 0;
};
