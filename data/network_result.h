#pragma once
// What a long operation of the network manager (a save, a load, the account look-up) reports.
// The persistence layer produces None, Error and NotFound; the screens handle every value.
#include <cstdint>

enum class NETWORK_RESULT : std::int32_t {
  None = 0,
  Error = 1,
  RequestTimedOut = 2,
  NotFound = 3,
  SessionTokenError = 4,
  VersionDifference = 5,
  ServerMaintenance = 6,
  LogInError = 7,
};
