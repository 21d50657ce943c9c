/*
 * Prints each line to stderr and then hands it to the sink, if one is set. One mutex guards the
 * sink and the keys LogOnce has seen, and it is held while the sink runs, so a sink must not call
 * back into these functions.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {
std::mutex g_mutex;
std::set<std::string, std::less<>> g_onceKeys;
LogSink g_sink = nullptr;
void* g_sinkUser = nullptr;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log(LogLevel level, std::string_view text) {
  std::lock_guard lock(g_mutex);
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  if (g_sink) g_sink(level, text, g_sinkUser);
}

bool LogOnce(std::string_view key, LogLevel level, std::string_view text) {
  {
    // Held for the key check only: Log below locks the same non-recursive mutex.
    std::lock_guard lock(g_mutex);
    if (g_onceKeys.find(key) != g_onceKeys.end()) return false;
    g_onceKeys.emplace(key);
  }
  Log(level, text);
  return true;
}

void SetLogSink(LogSink sink, void* user) {
  std::lock_guard lock(g_mutex);
  g_sink = sink;
  g_sinkUser = user;
}

void ResetLogOnce() {
  std::lock_guard lock(g_mutex);
  g_onceKeys.clear();
}

}  // namespace engine
