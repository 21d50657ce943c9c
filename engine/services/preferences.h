#pragma once
// The preference store: a few small named values (texts and integers) that outlive the program,
// kept in one file of the persistent data folder and in a copy beside it. Changes stay in memory
// until Save(), which writes the whole store atomically (a temporary file, flushed, renamed over
// the old one, the folder flushed), first the file and then its copy, so a failed, interrupted or
// damaged write leaves one of the two readable; a damaged or missing file is read from its copy.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::services {

class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  // The value under the key, or the fallback when it is absent or of another kind (a text, a
  // 32-bit integer); a value of another kind is logged once.
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  // Writes the store; false when it could not be written (the old file then stays as it was).
  virtual bool Save() = 0;
};

// What the game keeps under its own keys. A store file holding one of these keys with a value of
// another kind, or an empty text where a text is needed, was damaged: it is read from its copy.
enum class PreferenceKind { Text, NonEmptyText, Int };
struct PreferenceKey {
  std::string name;
  PreferenceKind kind;
};
// A static of this type registers keys that every file store checks when it reads its file.
struct PreferenceKeys {
  explicit PreferenceKeys(std::vector<PreferenceKey> keys);
};

// The process's store, read on first use from the file "prefs.json" in the persistent data folder
// (or its copy "prefs.json.bak"; a file over 1 MiB is no store and reads as damaged);
// ResetStatics drops it.
Preferences& preferences();
// Tests put their own store in place; null goes back to the file store.
void SetPreferencesForTesting(std::unique_ptr<Preferences> store);

// A store on a file (the process's store uses persistentDataPath() + "/prefs.json").
std::unique_ptr<Preferences> MakeFilePreferences(std::string path);

// A store in memory that records every change and save, for tests.
class RecordingPreferences final : public Preferences {
 public:
  bool HasKey(std::string_view key) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  int GetInt(std::string_view key, int fallback = 0) const override;
  void SetString(std::string_view key, std::string_view value) override;
  void SetInt(std::string_view key, int value) override;
  void DeleteKey(std::string_view key) override;
  bool Save() override;

  // "set id=...", "set handoff=1", "delete handoff", "save", in order.
  std::vector<std::string> calls;
  bool failSave = false;

 private:
  struct Entry {
    std::string key;
    bool isInt;
    std::string text;
    int number;
  };
  const Entry* Find(std::string_view key) const;
  std::vector<Entry> entries_;
};

}  // namespace engine::services
