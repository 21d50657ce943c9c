#pragma once
// The stage's event script: the stage sheet's rows, run in order on the battle clock by the card
// manager (battle/hand/card_manager.h, which holds the script's position and clocks). Rows spawn
// enemies now, later or never by a condition, mark labels, jump to them, pause the script, and
// register escape watchers that jump to a label once their condition holds.
//
// Timing: each row's `time` counts from the due time of the row before it, so due times add up
// along the script and several rows can come due in one frame. A jump restarts the count from now.
//
// Two watchers live beside the script, both examined once a frame after it:
//   RVEscapeChecker  the escape watchers by name (Time: seconds since registered; Hp: the enemy
//                    circle at or below a rate; Target: a named battler that appeared and went)
//   RVSpawnChecker   Spawn rows whose condition deferred them, retried every frame
// The checkers hold the master data's rows; the master data outlives every battle.
#include <string>
#include <vector>

#include "data/master_types.h"

class RVCardManager;
class RVstageDBDataCommand;

class RVEscapeChecker {
 public:
  class Info {
   public:
    Info(std::string name, FLAG_TYPE type, float value, std::string target, std::string label)
        : _name(std::move(name)), _type(type), _value(value), _target(std::move(target)), _label(std::move(label)) {}
    // Whether the watcher's condition is met this frame.
    bool Update();

    const std::string& name() const { return _name; }
    FLAG_TYPE type() const { return _type; }
    float value() const { return _value; }
    const std::string& target() const { return _target; }
    const std::string& label() const { return _label; }
    float counter() const { return _counter; }

   private:
    std::string _name;
    FLAG_TYPE _type;
    float _value;
    std::string _target;
    std::string _label;
    float _counter = 0;
    bool _targetAlive = false;
  };

  // An Escape row: a watcher under the row's labelName, replacing one of that name (a Remove or
  // None row deletes it). Rows registered during a check round wait for its end.
  void Regist(const RVstageDBDataCommand& row);
  void Clear();
  // The check round: every watcher whose condition holds jumps the script to its label and goes.
  void Update(RVCardManager& cards);

  const std::vector<Info>& container() const { return _container; }

 private:
  void Apply(const RVstageDBDataCommand& row);

  std::vector<Info> _container;
  std::vector<const RVstageDBDataCommand*> _regists;
  bool _isUpdate = false;
};

class RVSpawnChecker {
 public:
  void Regist(const RVstageDBDataCommand& row) { _list.push_back(&row); }
  void Clear() { _list.clear(); }
  // Every deferred row whose wait is over is tried again; one that spawns leaves the list.
  void Update(RVCardManager& cards);

  const std::vector<const RVstageDBDataCommand*>& list() const { return _list; }

 private:
  std::vector<const RVstageDBDataCommand*> _list;
};
