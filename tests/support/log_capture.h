#pragma once
// Collects what is logged while it lives (one capture at a time).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine::testing {

struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    SetLogSink([](LogLevel, std::string_view t, void* u) { static_cast<LogCapture*>(u)->lines.emplace_back(t); }, this);
  }
  ~LogCapture() { SetLogSink(nullptr, nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  bool Contains(std::string_view s) const {
    for (const std::string& l : lines)
      if (l.find(s) != std::string::npos) return true;
    return false;
  }
};

}  // namespace engine::testing
