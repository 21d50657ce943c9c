#pragma once
// The hub with its own windows (no recording stand-ins) on a player past every tutorial, for the
// tests of the option, name, password, present, notice, credit and monster preview windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/information.h"
#include "menu/hub_fixture.h"
#include "menu/notice_window.h"

namespace rvtest {

class WindowHub : public HubFixture {
 public:
  using SLOT = RVMainMenuRoster::SLOT;

  // Starts the hub; `setup` changes the player after the tutorials are set clear.
  void Begin(const Setup& setup = nullptr) {
    Start([setup](RVMainInfo& info) {
      AllTutorialsClear(info);
      if (setup) setup(info);
    }, /*recording=*/false);
  }
  template <class W>
  W& Window(SLOT slot) {
    W* w = scene->Window<W>(slot);
    EXPECT_NE(w, nullptr) << RVMainMenuRoster::slot(slot).name;
    return *w;
  }
  // Hands an event to the scene as a window would, then lets the tweens end.
  void Send(RVMainMenuEvent ev, RVArgs args = {}) {
    scene->EventCallback(ev, std::move(args));
    Settle();
  }
  // The effects played so far, by clip name.
  const std::vector<std::string>& effects() const {
    return RVSoundManager::instance()->commonSePlayer()->source()->oneShotLog();
  }
  int Played(const std::string& clip) const {
    int n = 0;
    for (const std::string& s : effects()) n += s.find(clip) != std::string::npos;
    return n;
  }
  bool Shown(const RVMainMenuCallbacker* w) const { return w && w->object().activeInHierarchy(); }
  // The player record as the last save wrote it (none without a readable save).
  std::optional<RVMainInfo> Saved() const {
    std::vector<nrbf::Value> records;
    if (!RVUtility::DecryptDeserialize(RVNetworkManager::GetSaveDataPath(), records) || records.empty()) return std::nullopt;
    std::optional<RVMainInfo> saved(std::in_place);
    saved->Load(records[0]);
    return saved;
  }
  // A folder in the way of the backup's temporary file makes every save fail, as a full disk would.
  void BlockSaves(bool on) const {
    const std::string blocker = RVNetworkManager::GetBackupDataPath() + ".tmp/in-the-way";
    if (on) std::filesystem::create_directories(blocker);
    else std::filesystem::remove_all(RVNetworkManager::GetBackupDataPath() + ".tmp");
  }
  // Stands in for the scene as a window's owner: the window's events are recorded, not acted on.
  template <class W>
  void Record(W& window) {
    window.SetCallback([this](RVMainMenuEvent ev, const RVArgs& args) { events.emplace_back(ev, args); });
  }
  std::vector<std::pair<RVMainMenuEvent, RVArgs>> events;
  RVMainMenuNoticeWindow& notice() { return *scene->noticeWindow(); }
};

// A notice of the information window.
inline RVInformation MakeNotice(const std::string& title, const std::string& text) {
  auto t = std::make_shared<nrbf::Hashtable>();
  t->Set("title", title);
  t->Set("text", text);
  return RVInformation(t);
}

}  // namespace rvtest
