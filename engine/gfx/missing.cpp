/*
 * Builds one entry for each failed lookup, logs it and keeps it in a process-wide list without
 * duplicates, in order of first report, until the list is cleared.
 */
#include "engine/gfx/missing.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace engine::gfx {
namespace {
std::vector<std::string>& List() {
  static std::vector<std::string> list;
  return list;
}
StaticReset s_reset([] { List().clear(); });
}  // namespace

void ReportMissing(std::string_view kind, std::string_view name) {
  std::string entry = std::string(kind) + ": " + std::string(name);
  auto& list = List();
  if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
  LogOnce("missing " + entry, LogLevel::Warning, "missing " + entry);
}

// The reference is to the live list, so later reports and clears show through it.
const std::vector<std::string>& MissingResources() { return List(); }
void ClearMissingResources() { List().clear(); }

}  // namespace engine::gfx
