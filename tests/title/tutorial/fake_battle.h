#pragma once
// A battle for the tutorial to drive: records every call as a line ("Mana Yellow",
// "SetEnabledAction false"), keeps the SpawnWait callbacks (one per actor name, as the actor
// manager does) and the mana orbs, and lets a test summon a battler or let an orb leave.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_api.h"
#include "data/enum_names.h"

namespace rvtest {

class FakeBattle final : public RVBattleApi {
 public:
  std::vector<std::string> calls;
  std::set<std::string> alive;  // actor names with a live battler: SpawnWait answers at once

  void Spawn(int id, const std::string& name, int level, DATA card, engine::Vec3 position) override {
    calls.push_back("Spawn " + std::to_string(id) + " \"" + name + "\" " + std::to_string(level) + " " +
                    std::string(EnumName(card)));
  }
  void SpawnWait(const std::string& name, RVCallback<> callback) override {
    calls.push_back("SpawnWait \"" + name + "\"");
    if (alive.count(name)) return callback();
    _waits[name] = std::move(callback);
  }
  void Mana(MANA_TYPE color, RVCallback<> callback) override {
    calls.push_back("Mana " + std::string(EnumName(color)));
    _orbs.push_back(std::move(callback));
  }
  void SetEnabledAction(bool v) override { calls.push_back(std::string("SetEnabledAction ") + (v ? "true" : "false")); }
  void CardBegin() override { calls.push_back("CardBegin"); }
  void SetEnabledCard(bool v) override { calls.push_back(std::string("SetEnabledCard ") + (v ? "true" : "false")); }
  void SetEnabledSequence(bool v) override {
    calls.push_back(std::string("SetEnabledSequence ") + (v ? "true" : "false"));
  }
  void SetEnabledChangeButton(bool v) override {
    calls.push_back(std::string("SetEnabledChangeButton ") + (v ? "true" : "false"));
  }

  // A battler of that actor name enters: its kept callback runs and is forgotten.
  void Summon(const std::string& name) {
    alive.insert(name);
    const auto it = _waits.find(name);
    if (it == _waits.end()) return;
    RVCallback<> callback = std::move(it->second);
    _waits.erase(it);
    callback();
  }
  // The oldest orb leaves the actor list.
  bool OrbLeaves() {
    if (_orbs.empty()) return false;
    RVCallback<> callback = std::move(_orbs.front());
    _orbs.erase(_orbs.begin());
    callback();
    return true;
  }
  std::size_t orbs() const { return _orbs.size(); }
  bool waitsFor(const std::string& name) const { return _waits.count(name) != 0; }

 private:
  std::map<std::string, RVCallback<>> _waits;
  std::vector<RVCallback<>> _orbs;
};

}  // namespace rvtest
