#pragma once
// RVTitleScene: the controller of the start scene "Title", where every run begins and where the
// hub and the battle return to. It shows the maker's logo, then the title screen with a pulsing
// tap prompt, the takeover button and the version; a tap continues the saved player, or leads a
// new player through the policy and the name; the takeover button leads to the account takeover.
// Once a record is loaded or made, the download step runs (it finds nothing to download), the
// screen fades out and the game goes to the first tutorial battle (stage_0001, while the tutorial
// flag GameStart is not set) or to the hub.
//
//   mode        per frame        left
//   None        -                the first frame: Load
//   Load        -                the common load, the volumes, the cloud check: Splash
//   Splash      ModeSplash       at once (the desktop shows no start-up splash): Logo
//   Logo        ModeLogo         fading in, 3 s or a tap, fading out: In
//   In          ModeIn           the title has faded in: Run
//   Run         ModeRun (pulse)  a tap: Policy, Initialize, or a load (the mode kept); the
//                                takeover button: Takeover
//   Policy      -                PolicyOk: Initialize; PolicyCancel: Run
//   Initialize  -                Back: Run; the name: Run while the player is made
//   Takeover    -                an account found: Confirm; Back: Run
//   Confirm     -                a confirmed takeover's load: Download; Back: Run
//   Download    -                nothing to download (or done): Out; a failure: Error
//   Error       -                the next tap: Run
//   Out         ModeOut          the fade-out has ended: the next scene is asked for: Wait
//   Wait        -                the scene ends
//
// The touch lock: the first frame's hold is given back once the logo has faded in; the logo's
// fade-out takes one that the title's fade-in gives back; the loads hold one while they run; the
// answer to a network notice (NetworkOk, NetworkCancel) takes one that the waiting routine gives
// back; a successful load takes one that stays through the download, the fade-out and the scene
// change (a failed download gives it back).
//
// Nothing the title does repeats by itself: a failed load shows its notice once, and each Retry
// tap tries once more.
#include <functional>
#include <memory>
#include <string>

#include "data/network_result.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "framework/label_holder.h"
#include "framework/resource_manager.h"
#include "framework/scene.h"
#include "title/title_types.h"

class RVDownload;
class RVInitializeWindow;
class RVTakeoverWindow;
class RVTitleConfirmWindow;
class RVTitleNoticeWindow;
class RVPolicyWindow;

// The scene's objects: its panels, the screen's pieces and their fixed places on the 960 x 540
// play area (the takeover button keeps to the screen's top edge and the version to its bottom).
struct RVTitleSceneLayout {
  static constexpr const char* kScene = "Title";
  static constexpr const char* kRoot = "UI Root";
  static constexpr const char* kCamera = "Camera";
  static constexpr const char* kBackPanel = "BackPanel";
  static constexpr const char* kLogoPanel = "LogoPanel";
  static constexpr const char* kPopupPanel = "PopupPanel";
  static constexpr const char* kPartitionPanel = "PartitionPanel";
  static constexpr const char* kFilter = "Filter";
  static constexpr int kBackPanelDepth = 0;
  static constexpr int kPopupPanelDepth = 20;
  static constexpr int kLogoPanelDepth = 30;
  // The touch lock's blocker lies above everything the scene shows.
  static constexpr int kPartitionPanelDepth = 1000;

  static constexpr const char* kBack = "Back";
  static constexpr const char* kBackground = "Background";
  static constexpr const char* kFrame = "Frame";
  static constexpr const char* kTapArea = "TapArea";
  static constexpr const char* kIcon = "TapIcon";
  static constexpr const char* kTakeoverButton = "TakeoverButton";
  static constexpr const char* kVersion = "Version";
  static constexpr const char* kLogo = "Logo";
  static constexpr const char* kLogoBack = "LogoBack";
  static constexpr const char* kLogoPicture = "LogoPicture";

  // The title picture and its frame are drawn for a height of 720 (and a 16:9 width at it); both
  // are scaled to the screen's height in client units. The frame is no wider than the screen
  // shows (at 4:3 the picture's sides are cut, the frame's are not).
  static constexpr engine::Vec2 kPictureSize{1280, 720};
  // Big enough to cover any screen the UI root shows.
  static constexpr engine::Vec2 kCoverSize{4000, 4000};
  // The tap prompt below the picture's subtitle at 4:3 (where the picture is drawn at its own
  // size) and above the frame's bottom at 16:9.
  static constexpr engine::Vec3 kIconPosition{0, -222, 0};
  static constexpr engine::Vec2 kIconSize{400, 64};
  // The button and the version at the top and the bottom of the 960 x 540 play area (moved by
  // gameAreaOverHeight): inside the frame's border and clear of its corner rivets at 16:9 and 4:3.
  static constexpr engine::Vec3 kTakeoverPosition{346, 226, 0};
  static constexpr engine::Vec2 kTakeoverSize{196, 52};
  static constexpr int kTakeoverFontSize = 20;
  static constexpr engine::Vec3 kVersionPosition{440, -238, 0};
  static constexpr engine::Vec2 kVersionSize{300, 28};
  static constexpr int kVersionFontSize = 18;
  static constexpr const char* kVersionPrefix = "Ver:";
  static constexpr engine::Vec2 kLogoSize{512, 256};
};

class RVTitleScene final : public RVScene {
 public:
  using EVENT = RVTitleEvent;
  using MODE = RVTitleMode;
  using NOTICE = RVTitleNotice;

  // The logo shows this long unless a tap skips it.
  static constexpr float kLogoSeconds = 3.0f;
  static constexpr float kFadeSeconds = 0.5f;
  // The tap prompt's pulse: from 0 to 1 and back to 0 every 2 s.
  static constexpr float kPulseRate = 0.5f;

  // The long operations, the network manager's and the resource manager's unless a test puts
  // others in place.
  struct Operations {
    std::function<engine::Routine(std::string playerName, RVCallback<NETWORK_RESULT>)> initialize;
    std::function<engine::Routine(RVCallback<NETWORK_RESULT>)> loadData;
    std::function<engine::Routine(RVCallback<DOWNLOAD_RESULT>, RVCallback<float>)> downloadData;
  };
  Operations operations;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Routine Load();
  void ModeSplash();
  void ModeLogo();
  void ModeIn();
  void ModeRun();
  void ModeOut();

  // A tap on the screen.
  void OnClick();
  void OnClickTakeoverButton();
  // The one callback of the five windows.
  void EventCallback(EVENT ev, const RVArgs& args);
  void OnOpenNotice(NOTICE notice);

  engine::Routine CInitialize(std::string playerName);
  engine::Routine CLoadData();
  void Download();

  MODE mode() const { return _mode; }
  int logoState() const { return _logoState; }
  float counter() const { return _counter; }
  bool isPolicyOk() const { return _isPolicyOk; }
  engine::ui::Sprite* icon() const { return _icon.get(); }
  engine::ui::Button* takeoverButton() const { return _takeoverButton.get(); }
  RVLabelIcon* version() const { return _version.get(); }
  engine::ui::Picture* logo() const { return _logo.get(); }
  engine::ui::Sprite* background() const { return _background.get(); }
  engine::ui::Sprite* frame() const { return _frame.get(); }
  engine::ui::Sprite* back() const { return _back.get(); }
  RVDownload* download() const { return _download.get(); }
  RVInitializeWindow* initializeWindow() const { return _initializeWindow.get(); }
  RVTakeoverWindow* takeoverWindow() const { return _takeoverWindow.get(); }
  RVTitleConfirmWindow* confirmWindow() const { return _confirmWindow.get(); }
  RVTitleNoticeWindow* noticeWindow() const { return _noticeWindow.get(); }
  RVPolicyWindow* policyWindow() const { return _policyWindow.get(); }

  // Set by the scene's builder.
  engine::Weak<engine::ui::Sprite> _back;
  engine::Weak<engine::ui::Sprite> _background;
  engine::Weak<engine::ui::Sprite> _frame;
  engine::Weak<engine::ui::Sprite> _icon;
  engine::Weak<RVLabelIcon> _version;
  engine::Weak<engine::ui::Button> _takeoverButton;
  engine::Weak<RVDownload> _download;
  engine::Weak<RVInitializeWindow> _initializeWindow;
  engine::Weak<RVTakeoverWindow> _takeoverWindow;
  engine::Weak<RVTitleConfirmWindow> _confirmWindow;
  engine::Weak<RVTitleNoticeWindow> _noticeWindow;
  engine::Weak<RVPolicyWindow> _policyWindow;
  engine::Weak<engine::ui::Picture> _logo;

 private:
  // The two roads that load a player: a new one, or the saved one (also after a takeover).
  enum class ROAD { NewPlayer, SavedPlayer };
  // Loads under the title's form of save with retry (framework/save_retry.h): the notices of
  // Error, VersionDifference, ServerMaintenance and a saved player's LogInError; Retry after
  // Error loads again; every other way out goes back to the tap screen, but a new player's
  // LogInError, which opens the name input again.
  engine::Routine CLoad(ROAD road, std::string playerName);
  // One load: under one touch-lock hold, then the notice of an unreadable save pair on success.
  engine::Routine CLoadOnce(ROAD road, std::string playerName, RVCallback<NETWORK_RESULT> done);
  // Opens a notice and waits for its answer (the hold of the answer given back).
  engine::Routine CNotice(NOTICE notice);
  // Back to the tap screen: the prompt and the takeover button shown, mode Run.
  void BackToRun();
  void ShowIcon(bool shown);
  void ShowTakeoverButton(bool shown);
  void ShowLogo(bool shown);
  void OnDownloadResult(DOWNLOAD_RESULT result);

  MODE _mode = MODE::None;
  bool _isLoaded = false;  // the managers that Load makes are there
  int _logoState = 0;
  float _counter = 0;
  bool _isPolicyOk = false;
  ROAD _road = ROAD::SavedPlayer;
};

// Builds the title's scene objects into `world` (the "Title" scene's builder).
void RVBuildTitleScene(engine::World& world);
