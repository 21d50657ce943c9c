/*
 * Builds the guide's figure, balloon and text, and runs the guide as a mode machine driven by
 * tweens. Open, Close and the message calls start a tween, keep it in _tweener and set the mode;
 * OnFrame waits for that tween to end, then moves the mode on and opens a queued line. A line goes
 * from OpenMessage through _nextId to ShowMessage, which fills the label and grows the balloon.
 * Stand replaces the working and the base places together, while SetFromAndTo changes the working
 * pair alone until ResetFromAndTo restores it.
 */
#include "menu/guide/nyarlathotep.h"

#include "engine/gfx/atlas.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/utility.h"

namespace {
engine::TemplateRegistration s_template(RVNyarlathotepLayout::kTemplate, RVNyarlathotepLayout::Build);

engine::Vec3 Mirrored(engine::Vec3 p, bool flip) { return flip ? engine::Vec3{-p.x, p.y, p.z} : p; }
engine::ui::Sprite::Flip FlipOf(bool flip) {
  return flip ? engine::ui::Sprite::Flip::Horizontally : engine::ui::Sprite::Flip::Nothing;
}
}  // namespace

void RVNyarlathotepLayout::Build(engine::Object& root) {
  const auto atlas = engine::gfx::Atlas::Load(kAtlas);
  auto& figure = root.AddComponent<engine::ui::Sprite>();
  figure.SetAtlas(atlas);
  figure.spriteName = kFigureSprite;
  figure.size = kFigureSize;

  engine::Object& baloon = root.AddChild(kBaloon);
  baloon.transform().localPosition = kBaloonPosition;
  auto& bubble = baloon.AddComponent<engine::ui::Sprite>();
  bubble.SetAtlas(atlas);
  bubble.spriteName = kBaloonSprite;
  bubble.type = engine::ui::Sprite::Type::Sliced;
  bubble.size = kBaloonSize;

  engine::Object& text = baloon.AddChild(kText);
  auto& label = text.AddComponent<engine::ui::Label>();
  label.size = kTextSize;
  label.fontSize = kTextFontSize;
  label.overflow = engine::ui::Label::Overflow::ShrinkContent;
  label.alignment = engine::ui::Label::Alignment::Center;
  label.color = kTextColor;
  // Shown with the first line: a closed balloon holds no text yet.
  text.SetActive(false);

  RVUtility::SetDepth(root, RVGuide::kSceneDepth);
  root.AddComponent<RVNyarlathotep>();
}

void RVNyarlathotep::OnCreate() {
  _figure = object().GetComponent<engine::ui::Sprite>();
  if (engine::Object* b = object().Find(RVNyarlathotepLayout::kBaloon)) {
    _baloonBase = b;
    _textLabel = b->GetComponentInChildren<engine::ui::Label>(true);
  }
}

void RVNyarlathotep::OnFirstFrame() {
  if (engine::Object* b = _baloonBase.get()) {
    b->transform().localScale = {0, 0, 0};
    _baloonBasePos = b->transform().localPosition;
  }
  _baseFrom = _from;
  _baseTo = _to;
  _baloonCurPos = _baloonBasePos;
  object().transform().localPosition = _from;
}

void RVNyarlathotep::OnFrame() {
  // A missing tween counts as ended, so a mode still moves on when there was nothing to animate.
  const bool ended = !_tweener || !_tweener->isPlaying();
  if (!ended) return;
  switch (_mode) {
    case MODE::In:
    case MODE::Close:
      // Set before OpenMessage is called: in Wait the line is shown at once, while in In or Close
      // it would only be queued again.
      _mode = MODE::Wait;
      if (_nextId != MSG::Invalid) OpenMessage(_nextId);
      break;
    case MODE::Open: _mode = MODE::Run; break;
    case MODE::Out: _mode = MODE::None; break;
    case MODE::None:
    case MODE::Wait:
    case MODE::Run: break;
  }
}

void RVNyarlathotep::ScaleBaloon(float scale) {
  if (engine::Object* b = _baloonBase.get()) {
    _tweener = &engine::ui::TweenScale::Begin(*b, kDuration, {scale, scale, scale});
  } else {
    // Dropping the old tween lets OnFrame finish the mode on its next pass when the balloon is
    // gone.
    _tweener.reset();
  }
}

void RVNyarlathotep::PlaceBaloon(engine::Vec3 unflipped) {
  if (engine::Object* b = _baloonBase.get()) b->transform().localPosition = Mirrored(unflipped, _isFlip);
}

void RVNyarlathotep::OpenMessage(MSG msgId) {
  // Queued in every mode, and a later call replaces a line still waiting. From None or Out it
  // stays pending until Open has brought the guide to Wait.
  _nextId = msgId;
  switch (_mode) {
    case MODE::Open:
    case MODE::Run:
      ScaleBaloon(0);
      _mode = MODE::Close;
      break;
    case MODE::Wait: ShowMessage(msgId); break;
    case MODE::None:
    case MODE::In:
    case MODE::Close:
    case MODE::Out: break;
  }
}

void RVNyarlathotep::ShowMessage(MSG msgId) {
  _currentId = msgId;
  // Taken off the queue, or the end of the next slide in would open the same line again.
  _nextId = MSG::Invalid;
  if (engine::ui::Label* label = _textLabel.get()) {
    label->object().SetActive(true);
    RVMessageManager& messages = RVMessageManager::instance();
    messages.SetMessage(*label, RVGameManager::instance().ReflectCardParam(messages.GetMessage(msgId)));
  }
  // A deferred position is applied here, while the balloon is still closed, so that it does not
  // jump in view.
  if (_isBaloonNextPos) {
    PlaceBaloon(_baloonNextPos);
    _baloonCurPos = _baloonNextPos;
    _isBaloonNextPos = false;
  }
  ScaleBaloon(1);
  _mode = MODE::Open;
}

void RVNyarlathotep::CloseMessage() {
  _nextId = MSG::Invalid;
  ScaleBaloon(0);
  _mode = MODE::Close;
}

void RVNyarlathotep::Open() {
  _tweener = &engine::ui::TweenPosition::Begin(object(), kDuration, _to);
  _mode = MODE::In;
}

void RVNyarlathotep::Close() {
  // This shrink is not kept in _tweener, which follows the slide; both last kDuration, so the
  // balloon closes along with the walk.
  if (engine::Object* b = _baloonBase.get()) engine::ui::TweenScale::Begin(*b, kDuration, {0, 0, 0});
  _tweener = &engine::ui::TweenPosition::Begin(object(), kDuration, _from);
  _mode = MODE::Out;
}

bool RVNyarlathotep::isMoving() const {
  return _mode == MODE::In || _mode == MODE::Open || _mode == MODE::Close || _mode == MODE::Out;
}

void RVNyarlathotep::SetPosition(engine::Vec3 position) {
  // Placed at once: a slide still under way would carry it off again.
  if (auto* slide = object().GetComponent<engine::ui::TweenPosition>()) slide->SetEnabled(false);
  object().transform().localPosition = position;
}

void RVNyarlathotep::ResetPosition() { SetPosition(_from); }

void RVNyarlathotep::SetFromAndTo(engine::Vec3 from, engine::Vec3 to) {
  _from = from;
  _to = to;
}

void RVNyarlathotep::ResetFromAndTo() {
  _from = _baseFrom;
  _to = _baseTo;
}

void RVNyarlathotep::OpenAtBase() {
  ResetFromAndTo();
  ResetPosition();
  // The guide stays hidden but is marked as aside, so that the next Stand at a place on the screen
  // opens it.
  if (_baseAside) {
    _isAside = true;
    return;
  }
  Open();
}

void RVNyarlathotep::SetFlip(bool value) {
  _isFlip = value;
  if (engine::ui::Sprite* figure = _figure.get()) figure->flip = FlipOf(value);
  if (engine::Object* b = _baloonBase.get())
    if (auto* bubble = b->GetComponentInChildren<engine::ui::Sprite>(true)) bubble->flip = FlipOf(value);
  // Mirrored afresh from the unflipped position, so repeated calls do not add up: x -250 becomes
  // 250 when flipped and -250 again after.
  PlaceBaloon(_baloonCurPos);
}

void RVNyarlathotep::SetBaloonPos(engine::Vec3 position, bool isImmediately) {
  if (isImmediately) {
    PlaceBaloon(position);
    _baloonCurPos = position;
  } else {
    _isBaloonNextPos = true;
    _baloonNextPos = position;
  }
}

void RVNyarlathotep::ResetBaloonPos() {
  if (engine::Object* b = _baloonBase.get()) b->transform().localPosition = _baloonBasePos;
}

void RVNyarlathotep::SetDepth(int depth) { RVUtility::SetDepth(object(), depth); }

void RVNyarlathotep::SizeBaloon(engine::Vec2 size) {
  using L = RVNyarlathotepLayout;
  if (engine::Object* b = _baloonBase.get())
    if (auto* bubble = b->GetComponent<engine::ui::Sprite>()) bubble->size = size;
  // The margins are 440 - 390 = 50 across and 170 - 130 = 40 down, so a 320 x 170 balloon gets a
  // 270 x 130 text box.
  if (engine::ui::Label* label = _textLabel.get()) label->size = size - (L::kBaloonSize - L::kTextSize);
}

void RVNyarlathotep::Stand(const RVGuidePlace& place) {
  // Compared before _to is overwritten below; afterwards the two would always be equal.
  const bool moves = place.to != _to;
  _from = _baseFrom = place.from;
  _to = _baseTo = place.to;
  _baloonBasePos = place.baloon;
  _baseAside = place.aside;
  SetBaloonPos(place.baloon, /*isImmediately=*/false);
  SizeBaloon(place.baloonSize.x > 0 ? place.baloonSize : RVNyarlathotepLayout::kBaloonSize);
  const bool hidden = _mode == MODE::None || _mode == MODE::Out;
  if (place.aside) {
    // A guide that is already hidden is not marked here, so one the scene has not opened stays
    // closed at the next place.
    if (!hidden) {
      Close();
      _isAside = true;
    }
    return;
  }
  // Not yet opened by the scene, or already standing there.
  if (!_isAside && (hidden || !moves)) return;
  _isAside = false;
  // A line on show closes for the walk and opens again at the new place.
  if (_mode == MODE::Open || _mode == MODE::Run) {
    // Queued again for the end of the slide, when ShowMessage also applies the balloon position
    // deferred above.
    _nextId = _currentId;
    if (engine::Object* b = _baloonBase.get()) engine::ui::TweenScale::Begin(*b, kDuration, {0, 0, 0});
  }
  Open();
}
