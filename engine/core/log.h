#pragma once
// Developer log lines. Everything goes to stderr through SDL's log so that a test can capture it.
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) { Log(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { Log(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { Log(LogLevel::Error, text); }

// Logs `text` the first time `key` is seen in this process (a missing atlas, no audio device).
// Answers true when it logged.
bool LogOnce(std::string_view key, LogLevel level, std::string_view text);

// Tests can watch the log: every line is also handed to the sink while one is set.
using LogSink = void (*)(LogLevel, std::string_view, void* user);
void SetLogSink(LogSink sink, void* user);
// Forgets the keys of LogOnce (between tests).
void ResetLogOnce();

}  // namespace engine
