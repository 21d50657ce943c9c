#pragma once
// RVDownload: the title's progress panel of the download step: an animated "downloading" line
// whose dots count up, a warning line, the percentage, a progress bar and the little guide walking
// along the bar. The title calls Begin when a download is needed, Progress as it runs, Complete or
// Error at its end, and End on the tap that leaves the error. The download step of this game finds
// nothing to download, so in a run the panel stays hidden; it is kept working and tested.
//
//   Begin      shows the panel: "00.00%", the line without dots, the guide at the bar's left end
//   each frame (while running): a dot more every 1/6 s (0 to 3, then 0 again), the line's left
//              edge kept where it was; the guide bobs 4 units around its height every 2 s
//   Progress   the percentage with two decimals, the bar, the guide at -300 (0) to +300 (1)
//   Complete,  the final line and picture; the animation stops, the bar and percentage stay
//   Error
//   End        hides the panel
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_animation.h"
#include "common/base.h"
#include "common/message_id.h"

// The panel's layout: registered as kTemplate, with RVDownload on its root.
struct RVDownloadLayout {
  static constexpr const char* kTemplate = "Layout/TitleDownload";
  static constexpr const char* kObjectName = "Download";
  static constexpr const char* kPlate = "Plate";
  static constexpr const char* kMainLabel = "MainLabel";
  static constexpr const char* kSubLabel = "SubLabel";
  static constexpr const char* kProgressBar = "ProgressBar";
  static constexpr const char* kProgressFill = "Fill";
  static constexpr const char* kProgressLabel = "ProgressLabel";
  static constexpr const char* kCharacter = "Nyarlathotep";

  static constexpr engine::Vec2 kPlateSize{720, 320};
  static constexpr engine::Vec3 kMainPosition{0, 75, 0};
  static constexpr engine::Vec3 kCompletePosition{0, 50, 0};
  static constexpr engine::Vec3 kErrorPosition{0, 78, 0};
  static constexpr engine::Vec3 kSubPosition{0, -125, 0};
  static constexpr engine::Vec3 kBarPosition{0, -40, 0};
  static constexpr engine::Vec2 kBarSize{640, 24};
  static constexpr engine::Vec3 kProgressPosition{0, -80, 0};
  static constexpr engine::Vec3 kCharacterStart{-300, 10, 0};
  static constexpr engine::Vec2 kCharacterSize{64, 64};
  static constexpr float kCharacterBaseY = 10;
  static constexpr float kCharacterBob = 4;
  static constexpr float kCharacterTravel = 300;
  static constexpr int kCharacterFramesPerSecond = 8;
  static constexpr int kMainFontSize = 28;
  static constexpr int kSubFontSize = 18;
  static constexpr int kProgressFontSize = 22;

  static void Build(engine::Object& root);
};

class RVDownload final : public RVBase {
 public:
  // Seconds between two steps of the dots.
  static constexpr float kDotSeconds = 1.0f / 6.0f;

  // A copy of the layout under `parent` with the panel attached.
  static RVDownload& Create(engine::Object& parent);

  void OnFirstFrame() override;
  void OnFrame() override;

  void Begin();
  void Progress(float value);
  void Complete();
  void Error();
  void End();

  bool running() const { return _running; }
  int countNum() const { return _countNum; }
  float preValue() const { return _preValue; }
  engine::ui::Label* mainLabel() const { return _mainLabel.get(); }
  engine::ui::Label* subLabel() const { return _subLabel.get(); }
  engine::ui::Label* progressLabel() const { return _progressLabel.get(); }
  engine::ui::ProgressBar* progressBar() const { return _progressBar.get(); }
  engine::ui::Sprite* nyarlathotep() const { return _nyarlathotep.get(); }
  engine::ui::SpriteAnimation* animation() const { return _animation.get(); }

  // Set by Create.
  engine::Weak<engine::ui::Label> _mainLabel;
  engine::Weak<engine::ui::Label> _subLabel;
  engine::Weak<engine::ui::Sprite> _nyarlathotep;
  engine::Weak<engine::ui::SpriteAnimation> _animation;
  engine::Weak<engine::ui::ProgressBar> _progressBar;
  engine::Weak<engine::ui::Label> _progressLabel;

 private:
  // The final look of Complete and Error.
  void Finish(MSG text, engine::Vec3 position, const char* sprite);
  void SetCharacterPosition(float x, float y);

  bool _running = false;
  float _counter = 0;
  float _counter2 = 0;
  int _countNum = 0;
  engine::Vec3 _printedSize;
  float _preValue = 0;
};
