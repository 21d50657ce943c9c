#pragma once
// RVDebugScene ("Debug"): the developer's preview of a battler, its projectile and its hit effect
// on the real battle field, reached by no scene change of the game. The field, its summon circles
// and the battler, projectile and effect templates are instantiated and shown, not fought: the
// actor registry stays switched off, so no battle rule runs and nothing leaves the place it was
// begun at; only the pictures animate. A band of 18 text inputs along the screen's lower edge
// names what a developer tunes in a battler (its frame rate, foot and head points, hit-area
// radius, action range centre and radius, actionable range, view range, move speed, scale, card
// id, projectile position, speed and angle, damage timing and impact position) and in the MVP
// window's picture (position and scale); every input's change goes to one handler that does
// nothing.
#include <array>
#include <cstdint>

#include "data/data_id.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/input_field.h"
#include "framework/scene.h"

class RVActorManager;
class RVBattler;
class RVEffect;
class RVGameField;
class RVProjectile;

// The inputs in their order on the screen: id, caption, and the hint an empty input shows (the
// form of its value).
#define RV_DEBUG_INPUTS(X)                                                                               \
  X(FrameRate, "Frame rate", "fps") X(Foot, "Foot", "x, y") X(Head, "Head", "x, y")                      \
  X(HitAreaRadius, "Hit radius", "radius") X(ActionRangeCenter, "Action centre", "x, y, z")              \
  X(ActionRangeRadius, "Action radius", "radius") X(ActionableRange, "Actionable", "distance")           \
  X(ViewRange, "View range", "distance") X(MoveSpeed, "Move speed", "speed") X(Scale, "Scale", "factor") \
  X(CardId, "Card id", "id") X(ProjectilePosition, "Projectile pos", "x, y, z")                          \
  X(ProjectileSpeed, "Projectile speed", "speed") X(ProjectileAngle, "Projectile angle", "arc")          \
  X(DamageTiming, "Damage timing", "seconds") X(ImpactPosition, "Impact pos", "x, y, z")                 \
  X(MvpPosition, "MVP position", "x, y") X(MvpScale, "MVP scale", "factor")

class RVDebugScene : public RVScene {
 public:
#define RV_DEBUG_INPUT_ENUMERATOR(n, caption, hint) n,
  enum class INPUT : std::int32_t { RV_DEBUG_INPUTS(RV_DEBUG_INPUT_ENUMERATOR) };
#undef RV_DEBUG_INPUT_ENUMERATOR
#define RV_DEBUG_INPUT_COUNT(n, caption, hint) +1
  static constexpr int kInputCount = 0 RV_DEBUG_INPUTS(RV_DEBUG_INPUT_COUNT);
#undef RV_DEBUG_INPUT_COUNT
  struct InputEntry {
    INPUT id;
    const char* name;  // the input's object
    const char* caption;
    const char* hint;
  };
#define RV_DEBUG_INPUT_ENTRY(n, caption, hint) InputEntry{INPUT::n, #n, caption, hint},
  static constexpr std::array<InputEntry, kInputCount> kInputs{RV_DEBUG_INPUTS(RV_DEBUG_INPUT_ENTRY)};
#undef RV_DEBUG_INPUT_ENTRY

  // RVScene's, then the fade-in of 0.5 s and the preview's set-up.
  void OnFirstFrame() override;
  // Every input's change arrives here; it does nothing.
  virtual void OnChangeInput(INPUT input) {}

  // The scene's objects on `root`, which carries the UI root and `scene`.
  static void Build(engine::Object& root, RVDebugScene& scene);

  RVGameField* gameField() const { return _gameField.get(); }
  RVActorManager* actorManager() const { return _actorManager.get(); }
  RVBattler* battler() const { return _battler.get(); }
  RVProjectile* projectile() const { return _projectile.get(); }
  RVEffect* effect() const { return _effect.get(); }
  engine::ui::InputField* input(INPUT id) const { return _inputs[static_cast<std::size_t>(id)].get(); }
  // The preview is set up: the battler's animations and picture have arrived and the projectile
  // and the effect are begun.
  bool isShown() const { return _isShown; }

 private:
  engine::Routine CPreview();

  engine::Weak<RVGameField> _gameField;
  engine::Weak<RVActorManager> _actorManager;
  engine::Weak<RVBattler> _battler;
  engine::Weak<RVProjectile> _projectile;
  engine::Weak<RVEffect> _effect;
  std::array<engine::Weak<engine::ui::InputField>, kInputCount> _inputs;
  bool _isShown = false;
};

// The preview's layout: the field's places in field units (under the actor registry), the
// inputs' in UI units of the 960 x 540 game area (their band is pinned to the screen's lower
// edge).
struct RVDebugSceneLayout {
  RVDebugSceneLayout() = delete;

  static constexpr const char* kScene = "Debug";
  static constexpr const char* kRoot = "UI Root";
  static constexpr const char* kCamera = "Camera";

  // --- the preview on the field -----------------------------------------------------------------
  // A far attacker: its row names a picture, the seven animations, a projectile and a hit effect.
  static constexpr DATA kCard = DATA::sotonarujusyaB;
  static constexpr std::int32_t kLevel = 1;
  static constexpr std::int32_t kBattlerId = 2;  // the first player battler's id
  // On the player's side, in front of its circle.
  static constexpr engine::Vec3 kBattlerPosition{420, 80, 0};
  // The shot hangs between the battler and the enemy circle, on whose impact point the effect plays.
  static constexpr engine::Vec3 kProjectilePosition{-40, 150, 0};
  // The battler template's range aids, hidden in a battle and shown here.
  static constexpr const char* kRangeAids[] = {"ActionRange", "ViewRange", "ActionableLine"};

  // --- the inputs ---------------------------------------------------------------------------------
  static constexpr const char* kInputBand = "Inputs";
  // Over the field's panels (0 to 410), under the scene's partition (490).
  static constexpr int kInputBandDepth = 450;
  static constexpr float kInputBandHeight = 176;
  // The game area's lower edge.
  static constexpr float kBottom = -270;
  static constexpr int kInputsPerRow = 6;
  static constexpr engine::Vec2 kInputSize{144, 28};
  // From one input's centre to the next one's in its row (x) and the next row's (y).
  static constexpr engine::Vec2 kInputPitch{156, 56};
  // The first row's centres stand this far above the lower edge.
  static constexpr float kFirstRowHeight = 140;
  static constexpr int kInputDepth = 1;
  static constexpr int kInputCharacterLimit = 24;

  // Where an input of the band stands.
  static constexpr engine::Vec3 InputPosition(int index) {
    const int column = index % kInputsPerRow, row = index / kInputsPerRow;
    return {(static_cast<float>(column) - (kInputsPerRow - 1) * 0.5f) * kInputPitch.x,
            kBottom + kFirstRowHeight - static_cast<float>(row) * kInputPitch.y, 0};
  }
};
