#pragma once
// The monster preview: RVAreaWindow, a popup holding a small field (scaled to 0.426) with one
// RVModel, a card's monster in its walk animation at its battle scale. The action button
// switches between standing at the card's areaAdjust and walking right to left at the card's
// move speed, wrapping from x -900 back to 900 (field units, on the frame time). A tap on the
// window closes it with None once the open has ended and the model has loaded; a tap before
// only plays the cancel sound.
//
// The model's load registers the walk atlas with the animation manager, hands its name to the
// hub's queue of monster atlases (atlasCache; the queue answers an atlas to release) and sizes
// the four range overlays from the card row, which it keeps hidden.
#include <functional>
#include <string>

#include "data/card_table.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "framework/sprite_animation.h"
#include "common/base.h"
#include "menu/main_menu_roster.h"

struct RVAreaLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuAreaWindow";
  static constexpr const char* kView = "View";
  static constexpr const char* kGameField = "GameField";
  static constexpr const char* kGround = "Ground";
  static constexpr const char* kModel = "Model";
  static constexpr const char* kImage = "Image";
  static constexpr const char* kHitArea = "HitArea";
  static constexpr const char* kActionRange = "ActionRange";
  static constexpr const char* kViewRange = "ViewRange";
  static constexpr const char* kActionableLine = "ActionableLine";
  static constexpr const char* kActionButton = "ActionButton";

  static constexpr engine::Vec2 kSize{820, 360};
  static constexpr engine::Vec3 kViewPosition{0, 20, 0};
  static constexpr engine::Vec2 kViewSize{780, 260};
  // The field's origin (the monster's feet) in the view, and its ground in field units.
  static constexpr engine::Vec3 kFieldPosition{0, -30, 0};
  static constexpr engine::Vec3 kGroundPosition{0, 40, 0};
  static constexpr engine::Vec2 kGroundSize{1880, 420};
  static constexpr engine::Vec3 kActionPosition{340, -128, 0};
  static constexpr engine::Vec2 kActionSize{92, 92};
  // The view range overlay's height as drawn: the scale that gives it the action radius.
  static constexpr float kViewRangeHeight = 64;

  static void Build(engine::Object& root);
};

class RVModel final : public RVBase {
 public:
  static constexpr float kWrapLeft = -900;
  static constexpr float kWrapRight = 900;

  void OnFirstFrame() override;
  void OnFrame() override;

  // Resets to standing at the origin and loads the card's monster (nothing more for a card id
  // without a row).
  void Begin(DATA cardId);
  void Move();
  void Wait();
  bool isLoaded() const { return _isLoaded; }
  bool isMoving() const { return _isMoving; }
  const RVcardDBDataCommand* data() const { return _data; }

  // The hub's queue of loaded monster atlases: told each atlas loaded, answers the one to
  // release or "". Unset, every atlas stays until the scene's exit clears them.
  std::function<std::string(const std::string& atlasName)> atlasCache;

  engine::Weak<engine::ui::Sprite> _image;
  engine::Weak<RVAnimationController> _animationController;
  engine::Weak<engine::ui::Sprite> _hitArea, _actionRange, _viewRange, _actionableLine;

 private:
  engine::Routine Load();
  void PlaceOverlays();
  void ShowParts(bool image);

  const RVcardDBDataCommand* _data = nullptr;
  bool _isLoaded = true;
  bool _isMoving = false;
  int _load = 0;  // the running load routine, 0 when none
};

class RVAreaWindow final : public RVAreaWindowBase, public engine::ui::TouchReceiver {
 public:
  static constexpr float kFieldScale = 0.426f;

  static RVAreaWindow& Create(engine::Object& parent);
  static RVAreaWindow& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void OnOpened() override;

  void Open(DATA cardId) override;
  // A tap anywhere on the window.
  void OnClick() override;
  void OnClickActionButton();

  bool isRunning() const { return _isRunning; }
  bool isMoving() const { return _isMoving; }
  RVModel* model() const { return _model.get(); }
  engine::Object* gameField() const { return _gameField.get(); }
  engine::ui::Button* actionButton() const { return _actionButton.get(); }

 private:
  void ShowLook(bool walking);

  engine::Weak<engine::Object> _gameField;
  engine::Weak<RVModel> _model;
  engine::Weak<engine::ui::Button> _actionButton;
  bool _isRunning = false;
  bool _isMoving = false;
};
