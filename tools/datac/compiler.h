#pragma once
// The master-data compiler: designer tables in, the plain command stream out.
#include <cstdint>
#include <string>
#include <vector>

struct DatacResult {
  std::vector<std::uint8_t> stream;  // unscrambled
  std::vector<std::string> errors;   // "file:line:column: message"
  int sheets = 0, rows = 0;
};

// Reads the table files in the order given, checks them and builds the stream.
DatacResult CompileMasterData(const std::vector<std::string>& files);
