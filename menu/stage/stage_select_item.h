#pragma once
// The rows of the world and stage lists. A row is a stone tablet (its look by n % 4: the world's
// worldNo, the stage's stageNo) with its name, and for a stage the number "world-stage"; a cleared
// stage, and a world whose every stage is cleared, carry the clear mark; a row the tutorial holds
// shut shows the locked look. A stage row's object is named "StageSelectItem" + its stage number,
// by which the tutorial scripts lift it.
//
//   row arguments   world row: [world sheet, position]
//                   stage row: [worldNo, stageNo, stage sheet, position]
#include <optional>
#include <string>
#include <string_view>

#include "common/message_id.h"

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/list_item.h"

class RVworldDBDataSubset;
class RVstageDBDataSubset;

struct RVStageRowLayout {
  static constexpr const char* kWorldTemplate = "Layout/WorldSelectItem";
  static constexpr const char* kStageTemplate = "Layout/StageSelectItem";
  static constexpr const char* kStageRowName = "StageSelectItem";
  static constexpr const char* kLabel = "Label";
  static constexpr const char* kNo = "No";
  static constexpr const char* kClearMark = "ClearMark";
  // The tablet's art is drawn at this size, its number socket 42 from its left edge.
  static constexpr engine::Vec2 kSize{300, 72};
  static constexpr engine::Vec3 kWorldLabelPosition{-4, 0, 0};
  static constexpr engine::Vec2 kWorldLabelSize{200, 56};
  static constexpr engine::Vec3 kStageLabelPosition{8, 0, 0};
  static constexpr engine::Vec2 kStageLabelSize{168, 56};
  static constexpr engine::Vec3 kNoPosition{-108, 0, 0};
  static constexpr engine::Vec2 kNoSize{44, 32};
  static constexpr engine::Vec3 kClearMarkPosition{120, 0, 0};
  static constexpr engine::Vec2 kClearMarkSize{46, 46};

  static void BuildWorld(engine::Object& root);
  static void BuildStage(engine::Object& root);
};

// A row's look by n % 4; none for a negative remainder (the row keeps the look it has).
struct RVStageButtonLook {
  const char* normal;
  const char* pressed;
  engine::Color effectColor;
  static std::optional<RVStageButtonLook> For(int n);
};

// A stage name's text with every "<N>" line-break marker replaced by `with` (the lists drop them,
// the stage info window breaks the line there).
std::string RVStageNameText(MSG name, std::string_view with);

class RVWorldSelectItem final : public RVIListItem {
 public:
  void Initialize(engine::ui::ScrollView* scrollView, RVCallback<RVArgs> callback, RVArgs args) override;

  engine::ui::Button* button() const { return _target.get(); }
  engine::ui::Label* label() const { return _label.get(); }
  engine::Object* clearMark() const { return _clearMark.get(); }

  // Set in the template.
  engine::Weak<engine::ui::Button> _target;
  engine::Weak<engine::ui::Label> _label;
  engine::Weak<engine::Object> _clearMark;
};

class RVStageSelectItem final : public RVIListItem {
 public:
  void Initialize(engine::ui::ScrollView* scrollView, RVCallback<RVArgs> callback, RVArgs args) override;
  void SetEnabled(bool value);

  engine::ui::Button* button() const { return _target.get(); }
  engine::ui::Label* label() const { return _label.get(); }
  engine::ui::Label* no() const { return _no.get(); }
  engine::Object* clearMark() const { return _clearMark.get(); }
  const RVstageDBDataSubset* stage() const { return _stage; }

  // Set in the template.
  engine::Weak<engine::ui::Button> _target;
  engine::Weak<engine::ui::Label> _label, _no;
  engine::Weak<engine::Object> _clearMark;

 private:
  const RVstageDBDataSubset* _stage = nullptr;
};
