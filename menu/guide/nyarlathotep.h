#pragma once
// RVNyarlathotep: the guide character, a figure that slides on and off the screen and speaks one
// line at a time in a speech balloon. A small mode machine with one pending line:
//
//   mode   state                                    at the tween's end
//   None   at rest, balloon closed                  -
//   In     sliding to the shown place               Wait, a pending line opens
//   Wait   in place, balloon closed                 -
//   Open   balloon growing with its line            Run
//   Run    balloon shown                            -
//   Close  balloon shrinking                        Wait, a pending line opens
//   Out    sliding to the hidden place, balloon shrinking   None
//
// Open, Close and CloseMessage work from every mode; OpenMessage only queues its line unless the
// guide stands in Wait (shows it) or shows a line (closes the balloon first).
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "menu/guide/guide_api.h"

// The guide's layout: its registered template, object names, atlas, sprites and fixed places.
struct RVNyarlathotepLayout {
  static constexpr const char* kTemplate = RVGuide::kTemplate;  // the object is named "Nyarlathotep"
  static constexpr const char* kBaloon = "Baloon";
  static constexpr const char* kText = "Text";
  static constexpr const char* kAtlas = "Textures/Guide";
  static constexpr const char* kFigureSprite = "Nyarlathotep";
  static constexpr const char* kBaloonSprite = "GuideBalloon";
  // Hidden below the lower right corner, shown standing in it.
  static constexpr engine::Vec3 kFrom{334, -450, 0};
  static constexpr engine::Vec3 kTo{334, -150, 0};
  static constexpr engine::Vec2 kFigureSize{240, 300};
  // The balloon stands up and to the left of the figure (to the right when mirrored).
  static constexpr engine::Vec3 kBaloonPosition{-250, 190, 0};
  static constexpr engine::Vec2 kBaloonSize{440, 170};
  static constexpr engine::Vec2 kTextSize{390, 130};
  static constexpr int kTextFontSize = 24;
  static constexpr engine::Color kTextColor{0.12f, 0.1f, 0.2f, 1};

  static void Build(engine::Object& root);
};

class RVNyarlathotep final : public RVGuide {
 public:
  enum class MODE { None = 0, In = 1, Wait = 2, Open = 3, Run = 4, Close = 5, Out = 6 };
  static constexpr float kDuration = 0.2f;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void OpenMessage(MSG msgId) override;
  void CloseMessage() override;
  void Open() override;
  void Close() override;
  bool isMoving() const override;
  void SetPosition(engine::Vec3 position) override;
  void ResetPosition() override;
  void SetFromAndTo(engine::Vec3 from, engine::Vec3 to) override;
  void ResetFromAndTo() override;
  void OpenAtBase() override;
  void SetFlip(bool value) override;
  void SetBaloonPos(engine::Vec3 position, bool isImmediately) override;
  void ResetBaloonPos() override;
  engine::Vec3 baloonBasePos() const override { return _baloonBasePos; }
  void SetDepth(int depth) override;
  void Stand(const RVGuidePlace& place) override;

  MODE mode() const { return _mode; }
  MSG currentId() const { return _currentId; }
  MSG nextId() const { return _nextId; }
  engine::Vec3 from() const { return _from; }
  engine::Vec3 to() const { return _to; }
  bool isFlip() const { return _isFlip; }
  // Stepped off the screen by an aside place (until the next place that is not).
  bool isAside() const { return _isAside; }
  engine::Object* baloon() const { return _baloonBase.get(); }
  engine::ui::Label* textLabel() const { return _textLabel.get(); }

  // Editor-set: the hidden and shown places (the layout's by default).
  engine::Vec3 _from = RVNyarlathotepLayout::kFrom;
  engine::Vec3 _to = RVNyarlathotepLayout::kTo;

 private:
  // Shows the line in the balloon (the guide stands in Wait).
  void ShowMessage(MSG msgId);
  void ScaleBaloon(float scale);
  void PlaceBaloon(engine::Vec3 unflipped);
  // The balloon's picture and its text's box, the text keeping the layout's margins.
  void SizeBaloon(engine::Vec2 size);

  engine::Weak<engine::Object> _baloonBase;
  engine::Weak<engine::ui::Label> _textLabel;
  engine::Weak<engine::ui::Sprite> _figure;
  MODE _mode = MODE::None;
  MSG _currentId = MSG::Invalid;
  MSG _nextId = MSG::Invalid;
  engine::Weak<engine::ui::Tween> _tweener;
  engine::Vec3 _baseFrom, _baseTo;
  engine::Vec3 _baloonBasePos, _baloonCurPos;
  bool _isBaloonNextPos = false;
  engine::Vec3 _baloonNextPos;
  bool _isFlip = false;
  bool _isAside = false;
  bool _baseAside = false;  // the base place the scene stood it at is off the screen
};
