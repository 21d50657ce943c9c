#pragma once
// The base of the scene controllers: start-up, the common load, and the only way a scene is left.
#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "common/base.h"

enum class SCENE : std::int32_t { Title = 0, MainMenu = 1, MainGame = 2 };

// The name of the scene loaded for a value ("Title", "MainMenu", "MainGame"); empty otherwise.
const char* SceneName(SCENE scene);

class RVScene : public RVBase {
 public:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnRemove() override;

  // Stepped routine of every scene's load: the input and sound managers, then the share plugin.
  engine::Routine CommonLoad();
  // Stepped routine: fades in from black over `seconds`, then gives back the hold the scene took
  // in its first frame.
  engine::Routine CFadeInAndRelease(float seconds = 0.5f);
  static constexpr int kPartitionPanelDepth = 490;
  // Adds the full-screen "Partition" blocker under a scene's UI root (its touch area off).
  static engine::Object& AddPartition(engine::Object& root);
  // On a screen wider than 966:540, fixes the UI root on `root` at a height of 540 and turns on
  // the fade's black side bars.
  static void FitWideScreen(engine::Object& root);
  // Leaves this scene for `nextScene` (values other than 0, 1, 2 are only recorded).
  void ChangeScene(SCENE nextScene);

  static SCENE currentScene() { return _currentScene; }
  static SCENE preScene() { return _preScene; }

  static inline SCENE _currentScene = SCENE::Title;
  static inline SCENE _preScene = SCENE::Title;

 protected:
  SCENE _nextScene = SCENE::Title;

 private:
  static engine::Routine _ChangeScene(std::string name);
};
