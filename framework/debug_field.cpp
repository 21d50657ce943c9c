#include "framework/debug_field.h"

#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "framework/filter.h"
#include "framework/layout.h"
#include "framework/message_manager.h"

namespace {

void BuildMainGameDebugField(engine::Object& root) {
  auto& field = root.AddComponent<RVMainGameDebugField>();
  RVLayout::OnClick(&RVMakeDebugButton(root, "WinButton", "Win", {-400, -200, 0}, 9000), field,
                    &RVMainGameDebugField::OnClickWin);
  RVLayout::OnClick(&RVMakeDebugButton(root, "LoseButton", "Lose", {-280, -200, 0}, 9000), field,
                    &RVMainGameDebugField::OnClickLose);
}

engine::TemplateRegistration s_template(RVMainGameDebugField::kTemplate, BuildMainGameDebugField);

}  // namespace

engine::ui::Button& RVMakeDebugButton(engine::Object& parent, const char* name, const char* caption, engine::Vec3 at,
                                      int depth) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = at;
  auto& block = o.AddComponent<engine::ui::Sprite>();
  block.SetAtlas(RVFilter::PlainAtlas());
  block.spriteName = "Filter";
  block.size = {110, 40};
  block.depth = depth;
  block.color = {0.15f, 0.15f, 0.2f, 0.85f};
  o.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  auto& button = o.AddComponent<engine::ui::Button>();
  auto& label = o.AddChild("Label").AddComponent<engine::ui::Label>();
  label.depth = depth + 1;
  label.fontSize = 18;
  RVMessageManager::instance().SetMessage(label, std::string(caption));
  return button;
}

void RVMainGameDebugField::Load(engine::Object* parent) {
  engine::Object* o = engine::World::current().Instantiate(kTemplate, parent);
  if (!o) return;
  o->SetName("MainGameDebugField");
  if (parent) o->transform().localScale = engine::Vec3::one();
}

std::vector<engine::ui::Button*> RVMainGameDebugField::buttons() const {
  return object().GetComponentsInChildren<engine::ui::Button>(/*includeInactive=*/true);
}

RVCommonDebugField& RVCommonDebugField::Build(engine::Object& root) {
  auto& field = root.AddComponent<RVCommonDebugField>();
  auto& back = root.AddComponent<engine::ui::Sprite>();
  back.SetAtlas(RVFilter::PlainAtlas());
  back.spriteName = "Filter";
  back.size = {600, 420};
  back.depth = 8990;
  back.color = {0, 0, 0, 0.75f};
  root.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  struct Entry {
    const char* name;
    const char* caption;
    void (RVCommonDebugField::*handler)();
  };
  static constexpr Entry kEntries[] = {
      {"HitArea", "Hit areas", &RVCommonDebugField::OnToggleHitArea},
      {"Summon", "Summon", &RVCommonDebugField::OnToggleSummon},
      {"OpenStage", "Open stages", &RVCommonDebugField::OnToggleOpenStage},
      {"NetworkResult", "Network", &RVCommonDebugField::OnSelectNetworkResult},
      {"TutorialFlag", "Tutorial", &RVCommonDebugField::OnSelectTutorialFlag},
      {"CardOpen", "Cards", &RVCommonDebugField::OnSelectCardOpen},
      {"Diamond", "Diamonds", &RVCommonDebugField::OnSubmitDiamond},
      {"Crumb", "Crumbs", &RVCommonDebugField::OnSubmitCrumb},
      {"Powder", "Powder", &RVCommonDebugField::OnSubmitPowder},
  };
  int i = 0;
  for (const Entry& e : kEntries) {
    const engine::Vec3 at{-180.0f + 180.0f * static_cast<float>(i % 3), 140.0f - 70.0f * static_cast<float>(i / 3), 0};
    RVLayout::OnClick(&RVMakeDebugButton(root, e.name, e.caption, at, 9000), field, e.handler);
    ++i;
  }
  return field;
}
