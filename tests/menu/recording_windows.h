/*
 * Swaps recorders into the roster's slots so that a scene under test talks to them as to its own
 * windows. RecordingWindows registers one factory per slot; when a scene is built, the factory
 * adds the recorder to the layer and binds it to the slot's name and the shared log. From then on
 * a call from the scene becomes a log line, and opening or closing goes on through the base class.
 * The log is held by pointer and must outlive the recorders.
 */
#pragma once
// Recording windows for the roster's later slots: each does what its slot's base asks (opens and
// closes at once, reporting the close event to the scene) and writes every call the scene makes
// into one log, as "<slot>.<call> <arguments>", so that a test compares what the hub did as a
// sequence. The styles and flags the scene reads are set by the test.
#include <memory>
#include <string>
#include <vector>

#include "data/enum_names.h"
#include "engine/core/object.h"
#include "menu/main_menu_roster.h"

namespace rvtest {

using Log = std::vector<std::string>;

// Gives a std::string so that the name can be joined with + to a literal.
inline std::string Name(RVMainMenuEvent ev) { return std::string(EnumName(ev)); }
inline std::string Name(UPDATE u) {
  // There is no default case, so a compiler that checks switches can point out a new value; a
  // number outside the enum falls through to the question mark.
  switch (u) {
    case UPDATE::None:
      return "None";
    case UPDATE::OnlyItem:
      return "OnlyItem";
    case UPDATE::All:
      return "All";
  }
  return "?";
}

// What every recorder shares: its name, the log, and an open and a close that take no time.
template <class Base>
class Recorder : public Base {
 public:
  // Called by the factory before the scene receives the window. Until then the log pointer is null
  // and Say writes nothing.
  void Bind(std::string name, Log* log) {
    _name = std::move(name);
    _log = log;
  }
  void Say(const std::string& what) {
    if (_log) _log->push_back(_name + "." + what);
  }
  // Logs before closing, because OnClose hands the event to the scene, which may call other
  // windows at once; their lines then follow this one in the log.
  void Close(RVMainMenuEvent ev, RVArgs args) override {
    Say("Close " + Name(ev));
    // The base is a template parameter, so its members are found only through this->.
    this->OnClose(0, ev, std::move(args));
  }
  // Recorders call it after Say, and after storing a style where they have one, so that whatever
  // the opening sets off finds the line written and the style current.
  void Shown() { this->OnOpen(0); }
  // The stand-ins dim nothing: a dim left up by a window that never closes would catch the taps.
  bool isFilter() const override { return false; }

 private:
  std::string _name;
  // Not owned; it points at the log given to RecordingWindows.
  Log* _log = nullptr;
};

class RecWorldSelect final : public Recorder<RVWorldSelectMenuBase> {
 public:
  void Open() override {
    Say("Open");
    Shown();
  }
};
class RecStageSelect final : public Recorder<RVStageSelectMenuBase> {
 public:
  void Open(const RVworldDBDataSubset* world, UPDATE u) override {
    // Records only whether a world was passed, not which one: a null pointer with UPDATE::All
    // gives "Open none All".
    Say(std::string("Open ") + (world ? "world " : "none ") + Name(u));
    Shown();
  }
  void OnTutorialEnd() override { Say("OnTutorialEnd"); }
};
class RecCollection final : public Recorder<RVCollectionMenuBase> {
 public:
  void Open() override {
    Say("Open");
    Shown();
  }
  void OnTutorialEnd() override { Say("OnTutorialEnd"); }
};
class RecPowerUp final : public Recorder<RVPowerUpMenuBase> {
 public:
  void Open() override {
    Say("Open");
    Shown();
  }
  void OnTutorialEnd() override { Say("OnTutorialEnd"); }
};
class RecCardGet final : public Recorder<RVCardGetMenuBase> {
 public:
  void Open() override {
    Say("Open");
    Shown();
  }
  void OnTutorialEnd() override { Say("OnTutorialEnd"); }
};
// Derives straight from its base and not from Recorder, so it brings its own Say and switches its
// object on and off itself. Bind keeps the same signature because Stand calls it on whatever type
// it is given.
class RecDeckEdit final : public RVDeckEditMenuBase {
 public:
  void Bind(std::string name, Log* log) {
    _name = std::move(name);
    _log = log;
  }
  // Hides the menu at the start, so that being active means that Open was called.
  void OnFirstFrame() override { object().SetActive(false); }
  void Open(bool isNewDeck, const std::string& deckName) override {
    Say(std::string("Open ") + (isNewDeck ? "new " : "old ") + deckName);
    object().SetActive(true);
  }
  void Close(RVMainMenuEvent ev, RVArgs args) override {
    Say("Close " + Name(ev));
    // The scene hears the event while the menu is still active; the object is switched off only
    // after the callback returns.
    ExecCallback(ev, args);
    object().SetActive(false);
  }
  void UpdateList() override { Say("UpdateList"); }
  bool isChange() const override { return changed; }
  void SetIsChange(bool v) override {
    Say(std::string("SetIsChange ") + (v ? "true" : "false"));
    changed = v;
  }
  // A test can set this directly to choose what isChange answers, without the log line that
  // SetIsChange writes.
  bool changed = false;

 private:
  void Say(const std::string& what) {
    if (_log) _log->push_back(_name + "." + what);
  }
  std::string _name;
  Log* _log = nullptr;
};
class RecCardEdit final : public Recorder<RVCardEditMenuBase> {
 public:
  void Open(STYLE s, UPDATE u) override {
    Say("Open " + std::to_string(static_cast<int>(s)) + " " + Name(u));
    // Kept because the scene asks for the style later; it has to be set before Shown.
    current = s;
    Shown();
  }
  STYLE style() const override { return current; }
  void UpdateList() override { Say("UpdateList"); }
  STYLE current = STYLE::Duplicate;
};
class RecCustom final : public Recorder<RVCustomMenuBase> {
 public:
  void Open(STYLE s, DATA card, const std::vector<DATA>& list) override {
    // The style is logged as its number, the card by name and the list by its length alone, so two
    // lists of the same size look alike in the log.
    Say("Open " + std::to_string(static_cast<int>(s)) + " " + std::string(EnumName(card)) + " " +
        std::to_string(list.size()));
    Shown();
  }
  void Setup() override { Say("Setup"); }
};
class RecEnhance final : public Recorder<RVEnhanceMenuBase> {
 public:
  void Open(DATA card, const std::vector<DATA>& list) override {
    Say("Open " + std::string(EnumName(card)) + " " + std::to_string(list.size()));
    Shown();
  }
  void Setup() override { Say("Setup"); }
  void OnTutorialEnd() override { Say("OnTutorialEnd"); }
};
class RecCircle final : public Recorder<RVCircleMenuBase> {
 public:
  void Open() override {
    Say("Open");
    Shown();
  }
  void Setup() override { Say("Setup"); }
};
class RecShuffle final : public Recorder<RVShuffleMenuBase> {
 public:
  void Open(STYLE s) override {
    Say("Open " + std::to_string(static_cast<int>(s)));
    Shown();
  }
  // Shows the menu again as Open does, but under its own word, so a test can tell a return from a
  // fresh opening.
  void Resume() override {
    Say("Resume");
    Shown();
  }
  // The three shuffle calls only leave a line: no draw runs and nothing is reported back to the
  // scene.
  void ShuffleBegin() override { Say("ShuffleBegin"); }
  void ShuffleMore() override { Say("ShuffleMore"); }
  void ShuffleEnd() override { Say("ShuffleEnd"); }
  void OnTutorialEnd() override { Say("OnTutorialEnd"); }
};
class RecStageInfo final : public Recorder<RVStageInfoWindowBase> {
 public:
  void Open() override {
    Say("Open");
    Shown();
  }
};
class RecDeckSelect final : public Recorder<RVDeckSelectWindowBase> {
 public:
  void Open(STYLE s, UPDATE u) override {
    // Any style other than Collection is written as StageSelect.
    Say(std::string("Open ") + (s == STYLE::Collection ? "Collection " : "StageSelect ") + Name(u));
    current = s;
    Shown();
  }
  STYLE style() const override { return current; }
  void OnTutorialEvent(TUTORIAL_EVENT_ARG arg) override {
    Say("OnTutorialEvent " + std::to_string(static_cast<int>(arg)));
  }
  void OnTutorialEnd() override { Say("OnTutorialEnd"); }
  STYLE current = STYLE::StageSelect;
};
class RecNameInput final : public Recorder<RVNameInputWindowBase> {
 public:
  void Open(STYLE s) override {
    Say("Open " + std::to_string(static_cast<int>(s)));
    Shown();
  }
};
class RecDeckDetail final : public Recorder<RVDeckDetailWindowBase> {
 public:
  void Open() override {
    Say("Open");
    Shown();
  }
};
class RecArea final : public Recorder<RVAreaWindowBase> {
 public:
  void Open(DATA card) override {
    Say("Open " + std::string(EnumName(card)));
    Shown();
  }
};
class RecOption final : public Recorder<RVOptionWindowBase> {
 public:
  void Open() override {
    Say("Open");
    Shown();
  }
};
class RecPassword final : public Recorder<RVPasswordWindowBase> {
 public:
  void Open() override {
    Say("Open");
    Shown();
  }
};
class RecSort final : public Recorder<RVSortWindowBase> {
 public:
  void Open(STYLE s) override {
    Say("Open " + std::to_string(static_cast<int>(s)));
    Shown();
  }
};
class RecCredit final : public Recorder<RVCreditWindowBase> {
 public:
  void Open(bool isCredit) override {
    Say(std::string("Open ") + (isCredit ? "credit" : "comment"));
    Shown();
  }
};
class RecInformation final : public Recorder<RVInformationWindowBase> {
 public:
  void Open() override {
    Say("Open");
    Shown();
  }
};
class RecPresent final : public Recorder<RVPresentWindowBase> {
 public:
  void Open() override {
    Say("Open");
    Shown();
  }
};

// Stands the recorders in the later slots for the scenes built while it lives.
class RecordingWindows {
 public:
  // Must be constructed before the scene, since a factory acts only while a scene is being built.
  // Slots not listed here, such as the payment, confirm and notice windows, keep their real
  // windows.
  explicit RecordingWindows(Log& log) {
    using S = RVMainMenuRoster::SLOT;
    Stand<RecWorldSelect>(S::WorldSelectMenu, log);
    Stand<RecStageSelect>(S::StageSelectMenu, log);
    Stand<RecCollection>(S::CollectionMenu, log);
    Stand<RecPowerUp>(S::PowerUpMenu, log);
    Stand<RecCardGet>(S::CardGetMenu, log);
    Stand<RecDeckEdit>(S::DeckEditMenu, log);
    Stand<RecCardEdit>(S::CardEditMenu, log);
    Stand<RecCustom>(S::CustomMenu, log);
    Stand<RecEnhance>(S::EnhanceMenu, log);
    Stand<RecCircle>(S::CircleMenu, log);
    Stand<RecShuffle>(S::ShuffleMenu, log);
    Stand<RecStageInfo>(S::StageInfoWindow, log);
    Stand<RecDeckSelect>(S::DeckSelectWindow, log);
    Stand<RecNameInput>(S::NameInputWindow, log);
    Stand<RecDeckDetail>(S::DeckDetailWindow, log);
    Stand<RecArea>(S::AreaWindow, log);
    Stand<RecOption>(S::OptionWindow, log);
    Stand<RecPassword>(S::PasswordWindow, log);
    Stand<RecSort>(S::SortWindow, log);
    Stand<RecCredit>(S::CreditWindow, log);
    Stand<RecInformation>(S::InformationWindow, log);
    Stand<RecPresent>(S::PresentWindow, log);
  }

 private:
  // Registers a factory that makes a W whenever a scene fills this slot. The name is captured as a
  // bare pointer and the log by reference, so both must still be valid when the factory runs,
  // which is later than this call.
  template <class W>
  void Stand(RVMainMenuRoster::SLOT slot, Log& log) {
    const char* name = RVMainMenuRoster::slot(slot).name;
    _overrides.push_back(std::make_unique<RVMainMenuRoster::Override>(
        slot, [name, &log](engine::Object& layer) -> RVMainMenuCallbacker* {
          auto& w = layer.AddChild(name).AddComponent<W>();
          w.Bind(name, &log);
          return &w;
        }));
  }
  // Destroying the overrides ends the replacement. Each sits behind a unique_ptr, so it keeps its
  // address while the vector grows.
  std::vector<std::unique_ptr<RVMainMenuRoster::Override>> _overrides;
};

}  // namespace rvtest
