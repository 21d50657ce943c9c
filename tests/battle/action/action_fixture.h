#pragma once
// What the behaviour tests share: the battle's sound effects named in the sound table (so the
// one-shot log reads as names), a fixture atlas for the test monster whose frame counts the tests
// choose, and the modes a battler went through written as runs ("Move 12, Ready 30, ...").
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/action/action.h"
#include "battle/field/battler.h"
#include "data/enum_names.h"
#include "support/atlas_fixture.h"
#include "support/battle_fixture.h"

namespace rvtest {

// Sound effects 24 to 35 under their own names.
inline void NameBattleSounds(BattleFixture& f) {
  std::vector<RVSoundData> rows;
  for (SOUND id : {SOUND::SE_Battle_01_Playknock, SOUND::SE_Battle_02_Enemyknock, SOUND::SE_Battle_05_PlayDeath,
                   SOUND::SE_Battle_06_EnemyDeath, SOUND::SE_Battle_07_PlayUp, SOUND::SE_Battle_08_PlayDown,
                   SOUND::SE_Battle_09_EnemyUp, SOUND::SE_Battle_10_EnemyDown, SOUND::SE_Battle_11_PlayAttackHit,
                   SOUND::SE_Battle_12_EnemyAttackHit})
    rows.push_back({static_cast<int>(id), SOUND_TYPE::Se, std::string(EnumName(id)), false});
  f.host.sound->SetSoundTable(rows);
}

// The one-shots since `from`, joined by spaces.
inline std::string SoundsSince(BattleFixture& f, std::size_t from) {
  std::string out;
  const auto& log = f.host.oneShots();
  for (std::size_t i = from; i < log.size(); ++i) out += (out.empty() ? "" : " ") + log[i];
  return out;
}

// The test monster's atlas ("zonbi", whose rows the battle fixture plays: wait 6, walk 8, ready 8,
// action 10 and damage 8 frames a second) with `frames` frames of each prefix, in place of the
// built one. Register it before the first battler loads.
inline void MonsterFrames(const std::vector<std::pair<std::string, int>>& frames) {
  std::vector<std::string> names;
  for (const auto& [prefix, count] : frames)
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(10 + i));
  RegisterAtlas("Animations/zonbi", names);
}

inline const char* ModeName(RVIAction::MODE m) {
  switch (m) {
    case RVIAction::MODE::None: return "None";
    case RVIAction::MODE::Start: return "Start";
    case RVIAction::MODE::Stay: return "Stay";
    case RVIAction::MODE::Move: return "Move";
    case RVIAction::MODE::Ready: return "Ready";
    case RVIAction::MODE::Action: return "Action";
    case RVIAction::MODE::Wait: return "Wait";
    case RVIAction::MODE::Hitback: return "Hitback";
    case RVIAction::MODE::Dead: return "Dead";
  }
  return "?";
}

// The mode of one battler after each frame, as runs.
class ModeRuns {
 public:
  void Note(const std::string& mode) {
    if (!runs_.empty() && runs_.back().first == mode) ++runs_.back().second;
    else runs_.push_back({mode, 1});
  }
  void Note(RVBattler* b) {
    if (!b) Note("gone");
    else if (!b->action()) Note("waiting");
    else Note(ModeName(b->action()->mode()));
  }
  std::string str() const {
    std::ostringstream out;
    for (std::size_t i = 0; i < runs_.size(); ++i) out << (i ? ", " : "") << runs_[i].first << ' ' << runs_[i].second;
    return out.str();
  }
  // How many frames the n-th run of `mode` lasted (0: no such run).
  int Length(const std::string& mode, int n = 0) const {
    for (const auto& [m, count] : runs_)
      if (m == mode && n-- == 0) return count;
    return 0;
  }

 private:
  std::vector<std::pair<std::string, int>> runs_;
};

}  // namespace rvtest
