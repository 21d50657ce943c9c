/*
 * Builds the download panel as a registered template, makes copies of it and drives a copy through
 * its states. RVDownloadLayout::Build creates the named children; Create copies them, attaches
 * RVDownload and finds the children again by the same names. Begin starts a run, OnFrame animates
 * only while `_running` is set, and Complete and Error both end the run through Finish. Progress
 * decides the guide's x and OnFrame its y, and each passes the other coordinate back unchanged, so
 * the walk and the bob don't disturb one another.
 */
#include "title/download_panel.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "engine/core/world.h"
#include "framework/message_manager.h"
#include "title/title_art.h"
#include "title/title_look.h"

namespace {

// Ties Build to the name that Create passes to Instantiate.
engine::TemplateRegistration s_layout(RVDownloadLayout::kTemplate, RVDownloadLayout::Build);

// Without a size: the label takes its text's, and the dots' step reads its printed width.
engine::ui::Label& PanelLabel(engine::Object& parent, const char* name, engine::Vec3 position, int fontSize) {
  return RVTitleLook::kUi.Text(parent, name, position, {}, fontSize, 4);
}

}  // namespace

void RVDownloadLayout::Build(engine::Object& root) {
  RVTitleLook::kUi.Sprite(root.AddChild(kPlate), RVTitleArt::kDownloadPlate, kPlateSize, 0, /*sliced=*/true);
  PanelLabel(root, kMainLabel, kMainPosition, kMainFontSize);
  auto& sub = PanelLabel(root, kSubLabel, kSubPosition, kSubFontSize);
  sub.color = {1, 0.86f, 0.55f, 1};

  engine::Object& bar = root.AddChild(kProgressBar);
  bar.transform().localPosition = kBarPosition;
  RVTitleLook::kUi.Sprite(bar, RVTitleArt::kDownloadBarBase, kBarSize, 1, /*sliced=*/true);
  engine::Object& fill = bar.AddChild(kProgressFill);
  // Eight units smaller than the base in both directions, 632 by 16 on 640 by 24, so a rim of the
  // base stays visible.
  auto& fillSprite = RVTitleLook::kUi.Sprite(fill, RVTitleArt::kDownloadBarFill, {kBarSize.x - 8, kBarSize.y - 8}, 2,
                                             /*sliced=*/false);
  fillSprite.type = engine::ui::Sprite::Type::Filled;
  auto& progress = bar.AddComponent<engine::ui::ProgressBar>();
  // The foreground is assigned before the first SetValue, so that the starting 0 has a sprite to
  // act on.
  progress.foreground = &fillSprite;
  progress.SetValue(0);

  PanelLabel(root, kProgressLabel, kProgressPosition, kProgressFontSize);

  engine::Object& guide = root.AddChild(kCharacter);
  guide.transform().localPosition = kCharacterStart;
  RVTitleLook::kUi.Sprite(guide, RVTitleArt::kDownloadChar00, kCharacterSize, 3, /*sliced=*/false);
  auto& walk = guide.AddComponent<engine::ui::SpriteAnimation>();
  // The prefix matches DownloadChar00 to DownloadChar03, four frames or half a second a cycle at 8
  // frames per second. DownloadComplete and DownloadError don't begin with it, so the walk never
  // shows them.
  walk.SetNamePrefix(RVTitleArt::kDownloadCharPrefix);
  walk.framesPerSecond = kCharacterFramesPerSecond;
  walk.loop = true;
  // Stays off until Begin, which enables and rewinds it.
  walk.SetEnabled(false);
}

RVDownload& RVDownload::Create(engine::Object& parent) {
  engine::Object& root = *parent.world().Instantiate(RVDownloadLayout::kTemplate, &parent);
  root.SetName(RVDownloadLayout::kObjectName);
  auto& panel = root.AddComponent<RVDownload>();
  // The look-ups fill weak handles, and the methods below test each handle before using it, so a
  // widget that is gone is skipped.
  panel._mainLabel = RVLayout::Find<engine::ui::Label>(root, RVDownloadLayout::kMainLabel);
  panel._subLabel = RVLayout::Find<engine::ui::Label>(root, RVDownloadLayout::kSubLabel);
  panel._progressLabel = RVLayout::Find<engine::ui::Label>(root, RVDownloadLayout::kProgressLabel);
  panel._progressBar = RVLayout::Find<engine::ui::ProgressBar>(root, RVDownloadLayout::kProgressBar);
  panel._nyarlathotep = RVLayout::Find<engine::ui::Sprite>(root, RVDownloadLayout::kCharacter);
  panel._animation = RVLayout::Find<engine::ui::SpriteAnimation>(root, RVDownloadLayout::kCharacter);
  return panel;
}

// Needs the object active once to run, and then hides it. Begin belongs after this frame, or the
// panel would be hidden again. The warning text is set only here; later calls just show or hide
// its label.
void RVDownload::OnFirstFrame() {
  object().SetActive(false);
  _running = false;
  if (auto* sub = _subLabel.get()) RVMessageManager::instance().SetMessage(*sub, MSG::Title_DownloadWarn);
}

void RVDownload::OnFrame() {
  if (!_running) return;
  const float dt = world().deltaTime();
  _counter += dt;
  if (_counter >= kDotSeconds) {
    // Reset to zero instead of reduced by the step: a single frame of 0.5 s adds one dot, not
    // three.
    _counter = 0;
    _countNum = (_countNum + 1) % 4;
    if (auto* main = _mainLabel.get()) {
      RVMessageManager& messages = RVMessageManager::instance();
      // Composed from the message each time, so dots never pile up on those already shown.
      messages.SetMessage(*main, messages.GetMessage(MSG::Title_DownloadDesc) + std::string(static_cast<std::size_t>(_countNum), '.'));
      // The line grows to the right only: its left edge stays where Begin put it.
      main->object().transform().localPosition = {(main->printedSize().x - _printedSize.x) * 0.5f,
                                                  RVDownloadLayout::kMainPosition.y, 0};
    }
  }
  _counter2 += dt;
  if (auto* guide = _nyarlathotep.get()) {
    // The height is computed from the base, not added to the current y, so no error builds up: y
    // is 14 at 0.5 s, 10 at 1 s and 6 at 1.5 s.
    const engine::Vec3 at = guide->object().transform().localPosition;
    const float bob = std::sin(_counter2 * std::numbers::pi_v<float>) * RVDownloadLayout::kCharacterBob;
    SetCharacterPosition(at.x, bob + RVDownloadLayout::kCharacterBaseY);
  }
}

void RVDownload::Begin() {
  object().SetActive(true);
  RVMessageManager& messages = RVMessageManager::instance();
  if (auto* p = _progressLabel.get()) messages.SetMessage(*p, std::string("00.00%"));
  _counter = 0;
  _countNum = 0;
  if (auto* main = _mainLabel.get()) {
    messages.SetMessage(*main, MSG::Title_DownloadDesc);
    // Measured while the line has no dots. If it prints 200 wide and later 212 with dots, OnFrame
    // moves the centred label by 6, and its left edge stays at -100.
    const engine::Vec2 printed = main->printedSize();
    _printedSize = {printed.x, printed.y, 0};
    main->object().transform().localPosition = RVDownloadLayout::kMainPosition;
  }
  // From here on the changes Finish makes are undone: the warning is back, the walking picture
  // returns and the animation runs again.
  if (auto* sub = _subLabel.get()) sub->object().SetActive(true);
  if (auto* guide = _nyarlathotep.get()) guide->spriteName = RVTitleArt::kDownloadChar00;
  if (auto* walk = _animation.get()) {
    walk->SetEnabled(true);
    walk->ResetToBeginning();
    walk->Play();
  }
  SetCharacterPosition(RVDownloadLayout::kCharacterStart.x, RVDownloadLayout::kCharacterStart.y);
  _counter2 = 0;
  _preValue = 0;
  _running = true;
}

void RVDownload::Progress(float value) {
  char text[32];
  // The value is a fraction: 0.25 prints "25.00%" and puts the guide at 0.25 * 300 - 0.75 * 300 =
  // -150.
  std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(value) * 100.0);
  if (auto* p = _progressLabel.get()) RVMessageManager::instance().SetMessage(*p, std::string(text));
  if (auto* bar = _progressBar.get()) bar->SetValue(value);
  if (auto* guide = _nyarlathotep.get()) {
    const float travel = RVDownloadLayout::kCharacterTravel;
    SetCharacterPosition(value * travel - (1 - value) * travel, guide->object().transform().localPosition.y);
  }
  _preValue = value;
}

void RVDownload::Complete() { Finish(MSG::Title_DownloadComplete, RVDownloadLayout::kCompletePosition, RVTitleArt::kDownloadComplete); }

void RVDownload::Error() { Finish(MSG::Title_DownloadFailed, RVDownloadLayout::kErrorPosition, RVTitleArt::kDownloadError); }

void RVDownload::Finish(MSG text, engine::Vec3 position, const char* sprite) {
  if (auto* main = _mainLabel.get()) {
    RVMessageManager::instance().SetMessage(*main, text);
    main->object().transform().localPosition = position;
  }
  if (auto* sub = _subLabel.get()) sub->object().SetActive(false);
  // The animation goes off along with the change of picture, since a running one would put a
  // walking frame over the final sprite.
  if (auto* walk = _animation.get()) walk->SetEnabled(false);
  if (auto* guide = _nyarlathotep.get()) {
    guide->spriteName = sprite;
    guide->MakePixelPerfect();
  }
  // Stops the dots and the bob; the guide keeps the position it had at that moment.
  _running = false;
}

void RVDownload::End() {
  object().SetActive(false);
  _running = false;
}

void RVDownload::SetCharacterPosition(float x, float y) {
  if (auto* guide = _nyarlathotep.get()) {
    engine::Transform& t = guide->object().transform();
    // The z is carried over, so moving the guide leaves its place in depth alone.
    t.localPosition = {x, y, t.localPosition.z};
  }
}
