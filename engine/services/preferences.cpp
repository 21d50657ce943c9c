/*
 * Keeps the game's preferences as one JSON object in memory, read from disk when the store is
 * built and written back by Save. Reading tries the main file, then its copy, and turns down a
 * file in which a registered key holds the wrong kind of value. Setters change memory alone, so
 * values set since the last Save are lost if the store is dropped. A second store, for tests,
 * keeps its entries in a list and records each change and save as a line of text.
 */
#include "engine/services/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/services/durable_file.h"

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
  // An error here is not looked at: if the folder is still missing, the open below fails and
  // reports it.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // write may take fewer bytes than asked, so the loop goes on from what is done; a call
    // interrupted by a signal is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  // The contents must be on the disk before the rename. Otherwise a power cut could leave the new
  // name on a file whose bytes were never written.
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && !RenameDurably(temp, path)) ok = false;
  // Reached with the old file still in place, since a failed rename replaces nothing; only the
  // unfinished temporary goes.
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

// A store larger than this is no store the game wrote: it is read as damaged.
constexpr std::uintmax_t kMaxStoreBytes = 1u << 20;

std::vector<PreferenceKey>& CheckedKeys() {
  // Made on first use, so a PreferenceKeys object that is a static of another source file can
  // register keys before this file's own statics are set up.
  static std::vector<PreferenceKey> keys;
  return keys;
}

bool IsInt32(const nlohmann::json& v);

// Why the values cannot be the game's, or "": a registered key of another kind.
std::string WrongKind(const nlohmann::json& j) {
  for (const PreferenceKey& key : CheckedKeys()) {
    auto it = j.find(key.name);
    // A key the file lacks is fine; the check is on the kind of value, not on completeness.
    if (it == j.end()) continue;
    const bool ok = key.kind == PreferenceKind::Int ? IsInt32(*it)
                                                    : it->is_string() && (key.kind == PreferenceKind::Text ||
                                                                          !it->get_ref<const std::string&>().empty());
    if (!ok)
      return "\"" + key.name + "\" holds " + it->dump() + ", not " +
             (key.kind == PreferenceKind::Int ? "a 32-bit integer"
              : key.kind == PreferenceKind::Text ? "a text"
                                                 : "a text that is not empty");
  }
  return {};
}

// The store's values: an object, or nothing when the file is missing, too large, not one, or
// holds a key of the game of another kind.
std::optional<nlohmann::json> ReadStore(const std::string& path, bool* present) {
  std::error_code ec;
  *present = std::filesystem::exists(path, ec);
  if (!*present) return std::nullopt;
  // The size is checked before anything is read, so an oversized file is not loaded into memory.
  // Exactly 1048576 bytes still passes.
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxStoreBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // With exceptions turned off, broken JSON gives a discarded value, which is no object and so
  // fails the next test as well.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  if (const std::string why = WrongKind(j); !why.empty()) {
    LogWarning("preferences: " + path + " " + why);
    return std::nullopt;
  }
  return j;
}

bool IsInt32(const nlohmann::json& v) {
  // Unsigned values are compared before any conversion to a signed type: 18446744073709551615
  // would turn into -1 and pass as an int. 2147483647 is accepted, 2147483648 is not, and 3.0 is
  // refused below because it is stored as a float.
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::uint64_t(INT32_MAX);
  if (!v.is_number_integer()) return false;
  const std::int64_t n = v.get<std::int64_t>();
  return n >= INT32_MIN && n <= INT32_MAX;
}

class FilePreferences final : public Preferences {
 public:
  // The store is kept twice, as the save files are: a damaged or missing "prefs.json" is read from
  // its copy "prefs.json.bak", so one damaged write forgets nothing.
  explicit FilePreferences(std::string path) : path_(std::move(path)), backup_(path_ + ".bak") {
    bool present = false, backupPresent = false;
    std::optional<nlohmann::json> j = ReadStore(path_, &present);
    if (!j) {
      // The copy goes through the same checks as the main file. It is not opened when the main
      // file is good.
      std::optional<nlohmann::json> copy = ReadStore(backup_, &backupPresent);
      if (copy) {
        LogWarning("preferences: " + path_ + (present ? " cannot be read" : " is missing") + "; read its copy " + backup_);
        j = std::move(copy);
      } else if (present || backupPresent) {
        LogWarning("preferences: neither " + path_ + " nor its copy can be read; starting from an empty store");
      }
    }
    if (!j) return;  // no store yet
    // Every value is kept (and written back); one the game cannot read as a text or a 32-bit
    // integer is said once here, and reads as absent.
    data_ = std::move(*j);
    for (auto& [key, value] : data_.items())
      if (!value.is_string() && !IsInt32(value))
        LogWarning("preferences: \"" + key + "\" holds " + value.dump() + ", which is neither a text nor a 32-bit integer");
  }

  bool HasKey(std::string_view key) const override { return data_.contains(std::string(key)); }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    auto it = data_.find(std::string(key));
    if (it == data_.end()) return std::string(fallback);
    if (it->is_string()) return it->get<std::string>();
    // A value of the wrong kind is not converted: a stored 5 read as a text gives the fallback,
    // though HasKey still says true.
    WrongKind(key, "a text");
    return std::string(fallback);
  }
  int GetInt(std::string_view key, int fallback) const override {
    auto it = data_.find(std::string(key));
    if (it == data_.end()) return fallback;
    if (IsInt32(*it)) return static_cast<int>(it->get<std::int64_t>());
    WrongKind(key, "a 32-bit integer");
    return fallback;
  }
  void SetString(std::string_view key, std::string_view value) override { data_[std::string(key)] = value; }
  void SetInt(std::string_view key, int value) override { data_[std::string(key)] = value; }
  void DeleteKey(std::string_view key) override { data_.erase(std::string(key)); }
  bool Save() override {
    const std::string text = data_.dump(2) + "\n";
    // The copy is touched only after the main file is whole on the disk, so a failure here leaves
    // the copy with its earlier contents. If the copy's write fails instead, Save returns false
    // although the main file already holds the new values.
    if (!WriteAtomically(path_, text)) {
      LogWarning("preferences: cannot write " + path_ + ": " + std::strerror(errno));
      return false;
    }
    if (!WriteAtomically(backup_, text)) {
      LogWarning("preferences: cannot write the copy " + backup_ + ": " + std::strerror(errno));
      return false;
    }
    return true;
  }

 private:
  void WrongKind(std::string_view key, const char* wanted) const {
    // The log key includes the preference's name, so a value read every frame is reported once and
    // other keys still get their own warning.
    LogOnce("preferences-kind-" + std::string(key), LogLevel::Warning,
            "preferences: \"" + std::string(key) + "\" is not " + wanted + "; read as absent");
  }

  std::string path_, backup_;
  nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace

PreferenceKeys::PreferenceKeys(std::vector<PreferenceKey> keys) {
  // Keys are checked while a store is being read, so they must be registered before the first
  // preferences() call; later ones do not affect a store already loaded.
  for (PreferenceKey& k : keys) CheckedKeys().push_back(std::move(k));
}

std::unique_ptr<Preferences> MakeFilePreferences(std::string path) {
  return std::make_unique<FilePreferences>(std::move(path));
}

Preferences& preferences() {
  if (!g_store) g_store = MakeFilePreferences(app::persistentDataPath() + "/prefs.json");
  return *g_store;
}

// Null makes the next preferences() call read the file again; unsaved changes in the replaced
// store are gone.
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
  // As in the file store, an entry of the other kind gives the fallback.
  return e && !e->isInt ? e->text : std::string(fallback);
}

int RecordingPreferences::GetInt(std::string_view key, int fallback) const {
  const Entry* e = Find(key);
  return e && e->isInt ? e->number : fallback;
}

void RecordingPreferences::SetString(std::string_view key, std::string_view value) {
  calls.push_back("set " + std::string(key) + "=" + std::string(value));
  // Removing the old entry first keeps one entry per key, whatever its kind was, and moves the key
  // to the end of the list.
  std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
  entries_.push_back({std::string(key), false, std::string(value), 0});
}

void RecordingPreferences::SetInt(std::string_view key, int value) {
  calls.push_back("set " + std::string(key) + "=" + std::to_string(value));
  std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
  entries_.push_back({std::string(key), true, {}, value});
}

void RecordingPreferences::DeleteKey(std::string_view key) {
  // Recorded even when the key does not exist.
  calls.push_back("delete " + std::string(key));
  std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
}

bool RecordingPreferences::Save() {
  // A save told to fail is recorded too; only the returned value differs.
  calls.push_back("save");
  return !failSave;
}

}  // namespace engine::services
