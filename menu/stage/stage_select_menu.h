#pragma once
// RVStageSelectMenu: the world's open stages (a stage with no open flag, or whose flag stage is
// cleared, that names a stage sheet), the highest first, cleared or not. A tap on a stage stages
// the choice on RVGameManager (worldNo, stageNo, stageData) and asks for the stage info window
// without closing: the menu stays open under the popup.
//
// Tutorial gates, while MainMenu is clear: before DeckSelect is clear only stage_0003 can be
// chosen, then before BattleC only stage_0004; on the first visit the StageSelect script runs
// over the menu and, when it ends, leaves only the row "StageSelectItem1" enabled.
#include <optional>
#include <vector>

#include "menu/stage/world_select_menu.h"

class RVworldDBDataSubset;
class RVstageDBDataSubset;

struct RVStageSelectLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuStageSelect";
  static void Build(engine::Object& root);
};

class RVStageSelectMenu final : public RVRoadListMenu<RVStageSelectMenuBase> {
 public:
  // One listed stage.
  struct Entry {
    int worldNo;
    int stageNo;
    const RVstageDBDataSubset* stage;
  };

  static RVStageSelectMenu& Create(engine::Object& parent);
  static RVStageSelectMenu& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnOpened() override;

  void Open(const RVworldDBDataSubset* world, UPDATE updateFlag) override;
  void OnTutorialEnd() override;
  void Callback(const RVArgs& args);

  // The world's stages the list shows, in list order (the world's rows from the last).
  static std::vector<Entry> OpenStages(const RVworldDBDataSubset& world, const RVGameData& data, const RVMainInfo& info);
  // Whether the tutorial holds a stage's button enabled (true) or shut (false); none while it
  // leaves the button alone.
  static std::optional<bool> TutorialGate(const RVMainInfo& info, SHEET stage);

  const RVworldDBDataSubset* subset() const { return _subset; }

 private:
  const RVworldDBDataSubset* _subset = nullptr;
};
