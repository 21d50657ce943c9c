#pragma once
// Reading the argument array of a hub event. Enum arguments are read by their numeric value, so a
// window may send the enum itself or a plain integer; an argument of another kind, or a missing
// one, reads as nothing.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/data_id.h"
#include "menu/main_menu_types.h"

namespace RVMainMenuArgs {

template <class E>
std::optional<E> Enum(const RVArgs& args, std::size_t i) {
  if (i >= args.size()) return std::nullopt;
  const std::any& a = args[i];
  if (const auto* e = std::any_cast<E>(&a)) return *e;
  if (const auto* n = std::any_cast<int>(&a)) return static_cast<E>(*n);
  if (const auto* n = std::any_cast<long>(&a)) return static_cast<E>(*n);
  if (const auto* n = std::any_cast<long long>(&a)) return static_cast<E>(*n);
  return std::nullopt;
}

inline bool Bool(const RVArgs& args, std::size_t i, bool fallback = false) {
  if (i >= args.size()) return fallback;
  if (const auto* b = std::any_cast<bool>(&args[i])) return *b;
  return fallback;
}

inline std::string String(const RVArgs& args, std::size_t i) {
  if (i >= args.size()) return {};
  if (const auto* s = std::any_cast<std::string>(&args[i])) return *s;
  if (const auto* c = std::any_cast<const char*>(&args[i])) return *c ? *c : "";
  return {};
}

// A pointer argument (a sheet of the master data), const or not.
template <class T>
const T* Pointer(const RVArgs& args, std::size_t i) {
  if (i >= args.size()) return nullptr;
  if (const auto* p = std::any_cast<const T*>(&args[i])) return *p;
  if (const auto* p = std::any_cast<T*>(&args[i])) return *p;
  return nullptr;
}

inline std::vector<DATA> Cards(const RVArgs& args, std::size_t i) {
  if (i >= args.size()) return {};
  if (const auto* v = std::any_cast<std::vector<DATA>>(&args[i])) return *v;
  return {};
}

}  // namespace RVMainMenuArgs
