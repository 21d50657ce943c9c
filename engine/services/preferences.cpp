#include "engine/services/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace engine::services {
namespace {

std::unique_ptr<Preferences> g_store;
StaticReset s_reset([] { g_store.reset(); });

// Writes `bytes` to `path` through a temporary file beside it: written, flushed to the disk,
// renamed over the old file, and the folder flushed, so the path always holds a whole file.
bool WriteAtomically(const std::string& path, const std::string& bytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

class FilePreferences final : public Preferences {
 public:
  explicit FilePreferences(std::string path) : path_(std::move(path)) {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;  // no store yet
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
      LogWarning("preferences: " + path_ + " cannot be read; starting from an empty store");
      return;
    }
    for (auto& [key, value] : j.items())
      if (value.is_string() || value.is_number_integer()) data_[key] = value;
  }

  bool HasKey(std::string_view key) const override { return data_.contains(std::string(key)); }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    auto it = data_.find(std::string(key));
    return it != data_.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
  }
  int GetInt(std::string_view key, int fallback) const override {
    auto it = data_.find(std::string(key));
    if (it == data_.end() || !it->is_number_integer()) return fallback;
    return static_cast<int>(it->get<std::int64_t>());
  }
  void SetString(std::string_view key, std::string_view value) override { data_[std::string(key)] = value; }
  void SetInt(std::string_view key, int value) override { data_[std::string(key)] = value; }
  void DeleteKey(std::string_view key) override { data_.erase(std::string(key)); }
  bool Save() override {
    if (WriteAtomically(path_, data_.dump(2) + "\n")) return true;
    LogWarning("preferences: cannot write " + path_ + ": " + std::strerror(errno));
    return false;
  }

 private:
  std::string path_;
  nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace

std::unique_ptr<Preferences> MakeFilePreferences(std::string path) {
  return std::make_unique<FilePreferences>(std::move(path));
}

Preferences& preferences() {
  if (!g_store) g_store = MakeFilePreferences(app::persistentDataPath() + "/prefs.json");
  return *g_store;
}

void SetPreferencesForTesting(std::unique_ptr<Preferences> store) { g_store = std::move(store); }

// ---- RecordingPreferences ---------------------------------------------------------------------

const RecordingPreferences::Entry* RecordingPreferences::Find(std::string_view key) const {
  for (const Entry& e : entries_)
    if (e.key == key) return &e;
  return nullptr;
}

bool RecordingPreferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::string RecordingPreferences::GetString(std::string_view key, std::string_view fallback) const {
  const Entry* e = Find(key);
  return e && !e->isInt ? e->text : std::string(fallback);
}

int RecordingPreferences::GetInt(std::string_view key, int fallback) const {
  const Entry* e = Find(key);
  return e && e->isInt ? e->number : fallback;
}

void RecordingPreferences::SetString(std::string_view key, std::string_view value) {
  calls.push_back("set " + std::string(key) + "=" + std::string(value));
  std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
  entries_.push_back({std::string(key), false, std::string(value), 0});
}

void RecordingPreferences::SetInt(std::string_view key, int value) {
  calls.push_back("set " + std::string(key) + "=" + std::to_string(value));
  std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
  entries_.push_back({std::string(key), true, {}, value});
}

void RecordingPreferences::DeleteKey(std::string_view key) {
  calls.push_back("delete " + std::string(key));
  std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
}

bool RecordingPreferences::Save() {
  calls.push_back("save");
  return !failSave;
}

}  // namespace engine::services
