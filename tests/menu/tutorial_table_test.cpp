// The tutorial table: every tutorial script played over its real scene, and at each line the
// guide shows, what the player sees at that moment: the line, the objects lifted above the dim,
// and the buttons shown (active) and enabled or shown and disabled, by object name. The battle
// scripts run over the battle scene on their tutorial stages; the hub's over the live hub with its
// real menus, on a new player's record that takes each tutorial battle's win as the battle pays
// it, the hub loaded again after each battle as the game does. The table is written to
// tutorial_table.md in the build folder, for a person to read against the lines; the test fails
// when a script does not reach its end or one of its lines never showed.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/rewards.h"
#include "common/message_id.h"
#include "menu/cards/card_edit_menu.h"
#include "menu/cards/enhance_menu.h"
#include "menu/confirm_window.h"
#include "menu/deck/deck_select_window.h"
#include "menu/guide/nyarlathotep.h"
#include "menu/hub_fixture.h"
#include "menu/name_input_window.h"
#include "menu/notice_window.h"
#include "menu/ad_window.h"
#include "menu/draw/shuffle_menu.h"
#include "menu/payment_window.h"
#include "support/battle_scene.h"
#include "support/tutorial_play.h"
#include "title/tutorial/tutorial_data.h"

namespace {

using T = TUTORIAL_ID;

struct Line {
  // A button shown at that moment: its object name, its label, whether it is enabled and whether it
  // stands in a lifted object (above the dim).
  struct Shown {
    std::string name, label;
    bool enabled = false, lifted = false;
  };
  std::string msg, text;
  std::vector<std::string> lifted, enabled, disabled;
  std::vector<Shown> buttons;
  bool brightUnpayable = false;  // the battle's hand shows a card the player cannot pay for bright
};

struct Section {
  std::string scene, record;
  std::vector<Line> lines;
  std::optional<Line> after;  // the hub's scripts: the buttons once the script has ended
  std::vector<std::string> notes;  // what the run found or did after the script
  bool ended = false;
};

// What a script's lines say that its screen does not show (the rules are below the table).
std::vector<std::string> Contradictions(TUTORIAL id, const Section& section);

// The table, filled by the tests below in the order the game runs the scripts, written once at
// the end of the program.
class Table {
 public:
  static Table& instance() {
    static Table t;
    return t;
  }
  Section& section(TUTORIAL id) { return _sections[id]; }
  const std::map<TUTORIAL, Section>& sections() const { return _sections; }

  // Names, each once with its count ("CardListItem x31").
  static std::string Join(const std::vector<std::string>& names) {
    std::map<std::string, int> counts;
    for (const std::string& n : names) ++counts[n];
    std::string r;
    for (const auto& [n, k] : counts) r += (r.empty() ? "" : ", ") + n + (k > 1 ? " x" + std::to_string(k) : "");
    return r.empty() ? "-" : r;
  }

  void Write() const {
    std::ofstream out(RV_BINARY_DIR "/tutorial_table.md");
    out << "# The tutorial table\n\nWritten by tests/menu/tutorial_table_test.cpp: every tutorial script played over its "
           "scene, one row per line the guide shows. Lifted: the objects above the dim. Enabled / Disabled: the "
           "buttons shown (active) at that moment, by object name (xN: N of that name); the tap catcher is left "
           "out.\n";
    for (const RVTutorialScriptInfo& s : RVTutorialData::Scripts()) {
      auto it = _sections.find(s.id);
      out << "\n## " << EnumName(s.id) << "\n\n";
      if (it == _sections.end()) {
        out << "Not played.\n";
        continue;
      }
      const Section& sec = it->second;
      out << "Scene: " << sec.scene << ". " << sec.record << (sec.ended ? "" : " **The script did not reach its end.**")
          << "\n\n| Line | Text | Lifted | Enabled | Disabled |\n|---|---|---|---|---|\n";
      std::vector<Line> rows = sec.lines;
      if (sec.after) rows.push_back(*sec.after);
      for (const Line& l : rows)
        out << "| " << l.msg << " | " << Cell(l.text) << " | " << Join(l.lifted) << " | " << Join(l.enabled) << " | "
            << Join(l.disabled) << " |\n";
      for (const std::string& n : sec.notes) out << "\n" << n << "\n";
      for (const std::string& c : Contradictions(it->first, sec)) out << "\n**Said against the screen:** " << c << "\n";
    }
  }

 private:
  static std::string Cell(const std::string& s) {
    std::string r;
    for (char c : s) {
      if (c == '\n') r += "<br>";
      else if (c == '|') r += "\\|";
      else r += c;
    }
    return r;
  }
  std::map<TUTORIAL, Section> _sections;
};

// The lines of a script, in its order.
std::vector<std::string> ScriptLines(TUTORIAL id) {
  std::vector<std::string> lines;
  for (const RVTutorialToken& t : RVTutorialData::Get(id))
    if (t.kind == RVTokenKind::Message)
      if (const RVMessageRow* row = FindMessageRow(static_cast<MSG>(t.value))) lines.emplace_back(row->name);
  return lines;
}

std::string RecordLine(const RVMainInfo& info) {
  return "Rank " + std::to_string(info.lv() + 1) + ", experience " + std::to_string(info.exp()) + ", crumbs " +
         std::to_string(info.crumb()) + ", powder " + std::to_string(info.powder()) + ", diamonds " +
         std::to_string(info.diamond()) + " when it starts.";
}

// Watches the tutorial layer frame by frame and writes a row whenever the guide shows a line the
// running script has not had yet. `Ready` answers whether a tap may go on (the line is on the
// balloon).
class Watcher {
 public:
  Watcher(engine::World& world, std::string scene) : _world(world), _scene(std::move(scene)) {}

  void Begin(TUTORIAL id, const RVMainInfo& info) {
    Section& s = Table::instance().section(id);
    if (s.scene.empty()) {
      s.scene = _scene;
      s.record = RecordLine(info);
    }
  }
  void End(TUTORIAL id) { Table::instance().section(id).ended = true; }
  // The row after the script's end: what the player can tap then.
  void AfterEnd(TUTORIAL id) {
    Line line;
    line.msg = "(after the end)";
    Buttons(nullptr, line);
    Table::instance().section(id).after = std::move(line);
  }

  // Records the line on show when the script waits for a tap; answers whether the tap may be
  // given (false while the next line is still on its way to the balloon).
  bool AtTapWait(RVTutorialManager& manager) {
    auto* guide = dynamic_cast<RVNyarlathotep*>(manager.guide());
    if (!guide || guide->nextId() != MSG::Invalid || guide->currentId() == MSG::Invalid) return false;
    Section& s = Table::instance().section(manager.id());
    const RVMessageRow* row = FindMessageRow(guide->currentId());
    const std::string msg = row ? std::string(row->name) : "?";
    if (!s.lines.empty() && s.lines.back().msg == msg) return true;
    Line line;
    line.msg = msg;
    if (engine::ui::Label* label = guide->textLabel()) line.text = label->text();
    std::vector<const engine::Object*> lifted;
    for (const RVTutorialManager::Lifted& l : manager.lifted())
      if (engine::Object* o = l.object.get(); o && o != &guide->object()) {
        line.lifted.push_back(o->name());
        lifted.push_back(o);
      }
    Buttons(manager.subFilter() ? &manager.subFilter()->object() : nullptr, line, lifted);
    if (const RVCardManager* cards = RVCardManager::instance())
      for (const RVBattleCard* card : cards->cards())
        if (card && !card->enable() && card->cardBase() && card->cardBase()->image() &&
            card->cardBase()->image()->color == RVBattleCard::kPlayable)
          line.brightUnpayable = true;
    s.lines.push_back(std::move(line));
    return true;
  }

 private:
  void Buttons(const engine::Object* catcher, Line& line, const std::vector<const engine::Object*>& lifted = {}) {
    for (engine::ui::Button* b : _world.FindComponents<engine::ui::Button>()) {
      const engine::Object& o = b->object();
      if (&o == catcher || !o.activeInHierarchy()) continue;
      (b->isEnabled() ? line.enabled : line.disabled).push_back(o.name());
      Line::Shown shown{o.name(), "", b->isEnabled(), false};
      if (const auto* label = o.GetComponentInChildren<engine::ui::Label>()) shown.label = engine::ui::Label::StripCodes(label->text());
      for (const engine::Object* a = &o; a && !shown.lifted; a = a->parent())
        shown.lifted = std::find(lifted.begin(), lifted.end(), a) != lifted.end();
      line.buttons.push_back(std::move(shown));
    }
  }

  engine::World& _world;
  std::string _scene;
};

// ---- the lines against the screen ---------------------------------------------------------------
//
// What a line says, read against what the player sees while it shows:
//   - a sentence that asks for a drag now (not "when ...", "once ..."): none; the layer takes every
//     touch while a script runs, so a drag can only come after it
//   - a sentence that asks for a tap now (not "when ...", "once ...", "then ..."): the line is its
//     script's last and something is lifted, so that the one tap reaches it (a tap on a lifted
//     object that ends the script goes on to it); a button it names by its label is a lifted one
//   - while something is lifted, the buttons the line names by their labels are lifted ones (but
//     for what it says comes "then", after the script)
//   - it says cards are dim or grey only while the hand does not show cards the player cannot pay
//     for bright
//   - it speaks of the pause (not of later) only while the pause button can be pressed
//   - what it promises "at any time" of a lifted button stays enabled after the script
//   - it does not tie the third clear bonus to a circle without damage: the battle draws it by the
//     circle's HP rate, so a damaged circle can earn it and an undamaged one can miss it

namespace words {

const std::set<std::string> kConditional = {"when", "once", "then", "if", "after", "later", "before", "until", "from", "soon"};

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::vector<std::string> Sentences(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (std::size_t i = 0; i < text.size(); ++i) {
    cur += text[i];
    const bool stop = text[i] == '.' || text[i] == '!' || text[i] == '?';
    if (stop && (i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\n')) {
      out.push_back(cur);
      cur.clear();
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : Lower(text)) {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'') {
      cur += c;
    } else if (!cur.empty()) {
      out.push_back(cur);
      cur.clear();
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

bool StartsConditional(const std::string& sentence) {
  const auto w = Words(sentence);
  return !w.empty() && kConditional.contains(w[0]);
}

// "Tap it.", "Choose a deck and tap Fight.", "Now drag a card": the player is told to tap (or drag)
// something now.
bool AsksNow(const std::string& sentence, const std::string& verb) {
  if (StartsConditional(sentence)) return false;
  static const std::set<std::string> notAsking = {"a", "the", "can", "to", "will", "you", "one", "each", "your"};
  const auto w = Words(sentence);
  for (std::size_t i = 0; i < w.size(); ++i)
    if (w[i] == verb && (i == 0 || !notAsking.contains(w[i - 1]))) return true;
  return false;
}

// Where the text names `label` as a whole phrase (any case), npos when it does not.
std::size_t Names(const std::string& text, const std::string& label) {
  const std::string t = Lower(text), l = Lower(label);
  if (l.size() < 3) return std::string::npos;
  for (std::size_t at = t.find(l); at != std::string::npos; at = t.find(l, at + 1)) {
    const bool before = at == 0 || !std::isalnum(static_cast<unsigned char>(t[at - 1]));
    const std::size_t end = at + l.size();
    const bool after = end >= t.size() || !std::isalnum(static_cast<unsigned char>(t[end]));
    if (before && after) return at;
  }
  return std::string::npos;
}

bool HasWord(const std::string& text, const std::set<std::string>& words) {
  for (const std::string& w : Words(text))
    if (words.contains(w)) return true;
  return false;
}

}  // namespace words

// The third clear bonus as the battle pays it, over many wins: paid with a damaged circle, and
// missed with an undamaged one (found while the game's data is loaded, by the hub's run).
bool g_thirdBonusIsALottery = false;
bool ThirdBonusIsALottery() {
  const auto* sheet = RVGameManager::instance().gameData()->stageDBContainer().Get(SHEET::stage_0003);
  if (!sheet || !sheet->head()) return false;
  bool paidDamaged = false, missedWhole = false;
  for (int i = 0; i < 200; ++i) {
    RVMainInfo info;
    info.OnInit();
    RVResultInfo damaged, whole;
    RVBattleRewards::ApplyWin(info, *sheet->head(), 0.6f, damaged);
    RVBattleRewards::ApplyWin(info, *sheet->head(), 1.0f, whole);
    paidDamaged = paidDamaged || damaged.clearBonus[2];
    missedWhole = missedWhole || !whole.clearBonus[2];
  }
  return paidDamaged && missedWhole;
}

std::vector<std::string> Contradictions(TUTORIAL id, const Section& section) {
  std::vector<std::string> found;
  const std::string last = section.lines.empty() ? "" : section.lines.back().msg;
  for (const Line& line : section.lines) {
    auto say = [&](const std::string& why) { found.push_back(line.msg + " (\"" + line.text + "\"): " + why); };
    const bool anyLifted = !line.lifted.empty();
    auto named = [&](const std::string& text, bool liftedOnly) {
      std::vector<const Line::Shown*> out;
      for (const Line::Shown& b : line.buttons)
        if (b.lifted == liftedOnly && words::Names(text, b.label) != std::string::npos) out.push_back(&b);
      return out;
    };
    for (const std::string& sentence : words::Sentences(line.text)) {
      if (words::AsksNow(sentence, "drag"))
        say("asks for a drag while the line shows: the layer takes every touch until the script ends");
      if (words::AsksNow(sentence, "tap")) {
        if (line.msg != last) say("asks for a tap while the script has more to say: that tap only shows the next line");
        else if (!anyLifted) say("asks for a tap while nothing is lifted: the first tap only closes the line");
        for (const Line::Shown* b : named(sentence, false)) say("asks to tap " + b->label + ", which is under the dim");
      }
      if (anyLifted) {
        const std::size_t then = words::Names(sentence, "then");
        for (const Line::Shown* b : named(sentence, false))
          if (then == std::string::npos || words::Names(sentence, b->label) < then)
            say("names " + b->label + " while only " + Table::Join(line.lifted) + " is lifted");
      }
      if (!words::StartsConditional(sentence) && words::HasWord(sentence, {"pause"}))
        for (const Line::Shown& b : line.buttons)
          if (b.name == "PauseButton" && !b.enabled) say("speaks of the pause while the pause button is held");
    }
    if (line.brightUnpayable && words::HasWord(line.text, {"dim", "dimmed", "grey", "greyed", "gray", "grayed"}))
      say("says cards are dim or grey while the hand shows cards the player cannot pay for bright");
    if (section.after && (words::Names(line.text, "any time") != std::string::npos || words::HasWord(line.text, {"whenever"})))
      for (const Line::Shown& b : line.buttons)
        if (b.lifted)
          for (const Line::Shown& a : section.after->buttons)
            if (a.name == b.name && !a.enabled) say("promises " + b.name + " at any time, and the script's end disables it");
    if (words::HasWord(line.text, {"damage"}) && (words::HasWord(line.text, {"bonus"}) || words::Names(line.text, "one more") != std::string::npos) &&
        g_thirdBonusIsALottery)
      say("ties a clear bonus to the circle's damage, while the battle draws it by the circle's HP rate");
  }
  (void)id;
  return found;
}

// Every line of the script showed, in the script's order.
void ExpectEveryLine(TUTORIAL id) {
  const Section& s = Table::instance().section(id);
  std::vector<std::string> shown;
  for (const Line& l : s.lines) shown.push_back(l.msg);
  EXPECT_EQ(shown, ScriptLines(id)) << EnumName(id);
  EXPECT_TRUE(s.ended) << EnumName(id) << " did not reach its end";
}

// ---- the battles --------------------------------------------------------------------------------

struct Battle {
  SHEET stage;
  std::vector<TUTORIAL> scripts;
};

// Plays the stage's scripts over the battle scene: taps through, and summons where the script
// waits for it, until the last script's end; the battle itself is not fought on.
void PlayBattle(const Battle& b) {
  rvtest::BattleSceneFixture f;
  f.Start(b.stage, 0, [](RVMainInfo& info) {
    info.ClearTutorial();
    info.ClearStage();
  });
  RVTutorialManager* manager = RVTutorialManager::instance();
  ASSERT_NE(manager, nullptr);
  Watcher watch(f.game.world(), std::string("MainGame, ") + std::string(EnumName(b.stage)));
  int ends = 0;
  f.scene->OnMessage(RVTutorial::kOnTutorialEnd, [&](const engine::Args&) { ++ends; });
  TUTORIAL current = manager->id();
  watch.Begin(current, f.record());
  int stillFor = 0;
  std::size_t lastIndex = 0;
  for (int frame = 0; frame < 20000 && ends == 0; ++frame) {
    if (manager->id() != current) {
      watch.End(current);
      current = manager->id();
      watch.Begin(current, f.record());
    }
    if (manager->isTapWait() && watch.AtTapWait(*manager)) {
      f.game.Tap({0, 120});
      continue;
    }
    stillFor = manager->index() == lastIndex ? stillFor + 1 : 0;
    lastIndex = manager->index();
    if (stillFor > 120 && !rvtest::ManaOnTheField(f) && rvtest::SummonFromTheHand(f)) {
      stillFor = 0;
      continue;
    }
    f.game.Step();
  }
  if (ends > 0) {
    watch.End(current);
    f.game.Step(5);
    watch.AfterEnd(current);
  }
  for (TUTORIAL id : b.scripts) ExpectEveryLine(id);
}

// ---- the hub ------------------------------------------------------------------------------------

// A new player's record: the three starter decks in slots 0 to 2, their cards and the fourth
// starter's owned, nothing else.
void NewPlayer(RVMainInfo& info) {
  info.ClearTutorial();
  info.ClearStage();
  info.SetLv(0);
  info.SetExp(0);
  info.SetCrumb(0);
  info.SetPowder(0);
  info.SetDiamond(0);
  const RVGameData* data = RVGameManager::instance().gameData();
  ASSERT_NE(data, nullptr);
  std::set<DATA> owned;
  int slot = 0;
  for (DATA deck : {DATA::deckStart0, DATA::deckStart1, DATA::deckStart2, DATA::deckStart3}) {
    const auto* row = data->GetData<RVdeckDBDataCommand>(deck);
    ASSERT_NE(row, nullptr);
    std::vector<DATA> cards;
    for (int k = 0; k < RVdeckDBDataCommand::kSlots; ++k)
      if (row->cardId(k) != DATA::none) cards.push_back(row->cardId(k));
    if (slot < 3) {
      info.SetDeckName(slot, row->name());
      for (int k = 0; k < static_cast<int>(cards.size()); ++k) info.SetDeck(slot, k, cards[k]);
    }
    ++slot;
    for (DATA c : cards)
      if (owned.insert(c).second && !info.ContainsCard(c)) info.AddCard(c);
  }
}

// The win of a tutorial stage, as the battle pays it (the player's circle untouched).
void Win(RVMainInfo& info, SHEET stage, TUTORIAL_ID flag) {
  const auto* sheet = RVGameManager::instance().gameData()->stageDBContainer().Get(stage);
  ASSERT_TRUE(sheet && sheet->head());
  RVResultInfo result;
  RVBattleRewards::ApplyWin(info, *sheet->head(), 1.0f, result);
  info.SetTutorialClear(flag);
}

class HubRun {
 public:
  // Loads the hub (again) and runs it until its top menu is in front.
  void LoadHub() {
    if (!hub.scene) {
      hub.Start(
          [](RVMainInfo& info) {
            NewPlayer(info);
            Win(info, SHEET::stage_0001, T::GameStart);
          },
          /*recording=*/false);
    } else {
      hub.game.LoadScene(RVMainMenuSceneLayout::kScene);
      hub.scene = hub.game.world().FindComponent<RVMainMenuScene>();
      ASSERT_NE(hub.scene, nullptr);
      hub.RunUntilRun();
    }
    hub.scene->OnMessage(RVTutorial::kOnTutorialEnd, [this](const engine::Args&) { ++ends; });
  }
  // Lets the menus come to rest.
  void Rest() {
    hub.Settle();
    for (int i = 0; i < 600 && hub.lock() > 0; ++i) hub.game.Step();
    hub.game.Step(4);
    hub.Settle();
  }
  // Plays the script in front to its end.
  void Play(TUTORIAL id) {
    Rest();
    ASSERT_EQ(RVTutorial::id(), id) << "expected " << EnumName(id);
    RVTutorialManager* manager = RVTutorialManager::instance();
    ASSERT_NE(manager, nullptr);
    Watcher watch(hub.game.world(), "MainMenu");
    watch.Begin(id, hub.record());
    const int before = ends;
    bool done = false;
    for (int i = 0; i < 6000 && !done; ++i) {
      done = ends > before;
      if (done) break;
      if (manager->isTapWait() && watch.AtTapWait(*manager)) hub.game.Tap({0, 0});
      else hub.game.Step();
    }
    if (done) watch.End(id);
    ExpectEveryLine(id);
    Rest();
    watch.AfterEnd(id);
  }
  // Taps the shown, enabled button of that name.
  void TapButton(const std::string& name) {
    engine::ui::Button* found = nullptr;
    for (engine::ui::Button* b : hub.game.world().FindComponents<engine::ui::Button>())
      if (b->object().name() == name && b->object().activeInHierarchy() && b->isEnabled()) found = b;
    if (!found) {
      std::string shown;
      for (engine::ui::Button* b : hub.game.world().FindComponents<engine::ui::Button>())
        if (b->object().activeInHierarchy() && b->isEnabled()) shown += " " + b->object().name();
      FAIL() << "no shown, enabled " << name << "; there are:" << shown;
    }
    hub.Tap(*found);
    Rest();
  }

  // After a script that gates the way on: of the shown buttons named `prefix` + N, only `keep`
  // is enabled.
  void ExpectOnlyEnabled(const std::string& prefix, const std::string& keep) {
    int shown = 0;
    for (engine::ui::Button* b : hub.game.world().FindComponents<engine::ui::Button>()) {
      const std::string& name = b->object().name();
      if (name.rfind(prefix, 0) != 0 || !b->object().activeInHierarchy()) continue;
      ++shown;
      EXPECT_EQ(b->isEnabled(), name == keep) << name;
    }
    EXPECT_GT(shown, 1) << "more than one " << prefix << " is shown";
  }

  void PlayAll();

  rvtest::HubFixture hub;
  int ends = 0;
};

// The hub's scripts in the game's order over one record: each script's end is followed by a tap
// on the way on it leaves open, and after each tutorial battle's win the hub is loaded again.
// A step of the run; the run stops at a step that failed.
#define STEP(...)                                    \
  do {                                               \
    __VA_ARGS__;                                     \
    if (::testing::Test::HasFatalFailure()) return; \
  } while (0)

void HubRun::PlayAll() {
  STEP(LoadHub());
  g_thirdBonusIsALottery = ThirdBonusIsALottery();
  STEP(Play(TUTORIAL::MainMenuA));
  STEP(TapButton("WarButton"));
  STEP(Play(TUTORIAL::WorldSelect));
  STEP(TapButton("WorldSelectItem"));
  STEP(Play(TUTORIAL::StageSelect));
  ExpectOnlyEnabled("StageSelectItem", "StageSelectItem1");
  STEP(TapButton("StageSelectItem1"));
  STEP(Play(TUTORIAL::StageInfoA));
  STEP(TapButton("StageInfoOkButton"));
  STEP(Play(TUTORIAL::DeckSelect));

  // The battle on stage_0002 (BattleA) is won.
  STEP(Win(hub.record(), SHEET::stage_0002, T::BattleA));
  STEP(LoadHub());
  STEP(Play(TUTORIAL::MainMenuB));
  STEP(TapButton("WarButton"));
  STEP(TapButton("WorldSelectItem"));
  STEP(TapButton("StageSelectItem2"));
  STEP(Play(TUTORIAL::StageInfoB));
  STEP(TapButton("StageInfoOkButton"));
  STEP(Play(TUTORIAL::DeckSelectB));

  STEP(Win(hub.record(), SHEET::stage_0003, T::BattleB));
  STEP(LoadHub());
  STEP(Play(TUTORIAL::MainMenuC));
  STEP(TapButton("CardGetButton"));
  STEP(Play(TUTORIAL::CardGetA));
  STEP(TapButton("ShuffleButton"));
  STEP(Play(TUTORIAL::CardGetB));
  // The special draw the lines ask for, with the gift's diamonds: paid, shuffled, the first card
  // picked, taken without the one more; the draw goes back to the top menu.
  auto* draw = hub.scene->Window<RVShuffleMenu>(RVMainMenuRoster::SLOT::ShuffleMenu);
  ASSERT_NE(draw, nullptr);
  ASSERT_TRUE(draw->specialButton()->button()->isEnabled());
  hub.Tap(*draw->specialButton()->button());
  STEP(Rest());
  hub.Tap(*hub.scene->paymentWindow()->okButton());
  auto runUntil = [this](const std::function<bool()>& done) {
    for (int i = 0; i < 1500 && !done(); ++i) hub.game.Step();
    return done();
  };
  using DrawMode = RVShuffleMenu::MODE;
  ASSERT_TRUE(runUntil([&] { return draw->mode() == DrawMode::Info && hub.lock() == 0; }));
  hub.Tap(*draw->startButton());
  ASSERT_TRUE(runUntil([&] { return draw->mode() == DrawMode::Select; }));
  const engine::Vec3 at = RVUtility::GetWorldPosition(draw->card(0)->object());
  hub.game.Tap({at.x, at.y});
  ASSERT_TRUE(runUntil([&] { return draw->isCompleted() && draw->mode() == DrawMode::Info && hub.lock() == 0; }));
  hub.Tap(*draw->startButton());
  STEP(Rest());
  if (hub.scene->adWindow()->object().activeSelf()) hub.scene->adWindow()->OnClickGetButton();
  ASSERT_TRUE(runUntil([&] { return !draw->shuffleField()->activeSelf() && hub.lock() == 0; }));
  STEP(Rest());

  STEP(Play(TUTORIAL::MainMenuD));
  STEP(TapButton("CollectionButton"));
  STEP(Play(TUTORIAL::Collection));
  STEP(TapButton("EditButton"));
  STEP(Play(TUTORIAL::DeckSelectC));
  ExpectOnlyEnabled("DeckSelectItem", "DeckSelectItem3");
  if (auto* decks = hub.scene->Window<RVDeckSelectWindow>(RVMainMenuRoster::SLOT::DeckSelectWindow)) {
    for (engine::ui::Button* b : {decks->rightButton(), decks->removeButton(), decks->nameChangeButton(),
                                  decks->detailButton(), decks->editButton()})
      EXPECT_FALSE(b->isEnabled()) << b->object().name() << ": only the new deck's slot leads on";
  } else {
    ADD_FAILURE() << "no deck list";
  }
  STEP(TapButton("DeckSelectItem3"));
  // The new deck's name window, on its default name.
  auto* name = hub.scene->Window<RVNameInputWindow>(RVMainMenuRoster::SLOT::NameInputWindow);
  ASSERT_NE(name, nullptr);
  ASSERT_TRUE(name->okButton()->isEnabled());
  hub.Tap(*name->okButton());
  STEP(Rest());
  STEP(Play(TUTORIAL::DeckEdit));

  STEP(LoadHub());
  STEP(Play(TUTORIAL::MainMenuE));

  STEP(Win(hub.record(), SHEET::stage_0004, T::BattleC));
  STEP(LoadHub());
  STEP(Play(TUTORIAL::MainMenuF));
  STEP(TapButton("PowerUpButton"));
  STEP(Play(TUTORIAL::PowerUp));
  STEP(TapButton("CardButton"));
  STEP(Play(TUTORIAL::CardEdit));
  auto* cards = hub.scene->Window<RVCardEditMenu>(RVMainMenuRoster::SLOT::CardEditMenu);
  ASSERT_NE(cards, nullptr);
  ASSERT_EQ(cards->cardList(), std::vector<DATA>{RVCardEditMenu::kTutorialCard});
  cards->Callback({0, RVCardEditMenu::kTutorialCard, RVDeckEditItem::STYLE::EditCard});
  STEP(Rest());
  STEP(Play(TUTORIAL::EnhanceA));
  // The enhance step as the lines leave it: can the player enhance with what the tutorial gave?
  auto* enhance = hub.scene->Window<RVEnhanceMenu>(RVMainMenuRoster::SLOT::EnhanceMenu);
  ASSERT_NE(enhance, nullptr);
  const DATA card = RVCardEditMenu::kTutorialCard;
  const int level = hub.record().GetCardLevel(card);
  auto state = [&] {
    return "rank " + std::to_string(hub.record().lv() + 1) + ", the card at level " + std::to_string(level + 1) +
           ", " + std::to_string(hub.record().GetCardNum(card)) + " spare copies, " +
           std::to_string(hub.record().powder()) + " powder";
  };
  Section& step = Table::instance().section(TUTORIAL::EnhanceA);
  // The lines ask for Enhance: a new player can press it with what the tutorial road gave.
  EXPECT_TRUE(enhance->execButton()->isEnabled()) << "at the enhance step: " << state();
  if (enhance->execButton()->isEnabled()) {
    step.notes.push_back("At the enhance step (" + state() + ") Enhance is enabled.");
  } else {
    step.notes.push_back("**At the enhance step (" + state() +
                         ") Enhance is disabled; the way on is an arrow, which sets the screen up again and "
                         "starts EnhanceB.** To try the Enhance button too, the run gives one spare copy of " +
                         std::string(EnumName(card)) + " here.");
    hub.record().AddCard(card);
    enhance->Setup();
    STEP(Rest());
  }
  ASSERT_TRUE(enhance->execButton()->isEnabled()) << state();
  enhance->OnClickExecButton();
  STEP(Rest());
  ASSERT_TRUE(hub.scene->confirmWindow()->object().activeSelf()) << "Enhance asks first";
  hub.scene->confirmWindow()->OnClickOkButton();
  hub.Settle(120);
  hub.scene->noticeWindow()->OnClickOkButton();
  STEP(Play(TUTORIAL::EnhanceB));
  EXPECT_EQ(hub.record().GetCardLevel(RVCardEditMenu::kTutorialCard), level + 1);
  STEP(Rest());
  STEP(Play(TUTORIAL::MainMenuG));
  EXPECT_TRUE(hub.record().IsTutorialClear(T::Last));
}

// One test, so that one run fills the whole table: every script reaches its end over its scene,
// every line shows, and no line says what its screen does not show.
TEST(TutorialTable, EveryScriptReachesItsEndOverItsSceneAndEveryLineShows) {
  for (const Battle& b : {Battle{SHEET::stage_0001, {TUTORIAL::GameStartA, TUTORIAL::GameStartB}},
                          Battle{SHEET::stage_0002, {TUTORIAL::BattleA}}, Battle{SHEET::stage_0003, {TUTORIAL::BattleB}},
                          Battle{SHEET::stage_0004, {TUTORIAL::BattleC}}})
    PlayBattle(b);
  {
    HubRun run;
    run.PlayAll();
  }
  Table::instance().Write();
  for (const RVTutorialScriptInfo& s : RVTutorialData::Scripts())
    EXPECT_TRUE(Table::instance().sections().contains(s.id)) << EnumName(s.id) << " was not played";
  EXPECT_TRUE(g_thirdBonusIsALottery) << "the battle's third clear bonus is drawn by the circle's HP rate";
  for (const auto& [id, section] : Table::instance().sections())
    for (const std::string& c : Contradictions(id, section)) ADD_FAILURE() << EnumName(id) << ": " << c;
}

}  // namespace
