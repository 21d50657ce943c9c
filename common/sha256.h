#pragma once
// SHA-256 (FIPS 180-4), for the integrity digest of the save files: any damage to a save, down to
// one changed bit, gives another digest.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace RVUtility {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::span<const std::uint8_t> bytes);
// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::span<const std::uint8_t> bytes);

}  // namespace RVUtility
