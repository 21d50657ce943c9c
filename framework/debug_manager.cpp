/*
 * Runs a developer overlay that shows the frame rate and the latest log lines and opens the common
 * debug panel. A registered template builds the object tree and gives the manager weak references,
 * which its methods check before use, so a destroyed part is simply skipped. The parts under the
 * base stay hidden until the first frame has moved them and set their fonts. The shown state is
 * static and therefore outlives a single overlay.
 */
#include "framework/debug_manager.h"

#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "framework/game_manager.h"
#include "framework/layout.h"
#include "framework/message_manager.h"

namespace {

// Puts the static flags back to their starting values. If _isLoaded stayed true, Load would return
// at once and make no overlay.
engine::StaticReset s_reset([] {
  RVDebugManager::_isLoaded = false;
  RVDebugManager::_isShow = true;
});

engine::ui::Label& AddLabel(engine::Object& parent, const char* name, engine::Vec3 at, int size) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = at;
  auto& l = o.AddComponent<engine::ui::Label>();
  l.fontSize = size;
  l.depth = 9100;
  l.effectStyle = engine::ui::Label::Effect::Shadow;
  return l;
}

void BuildDebugManager(engine::Object& root) {
  auto& manager = root.AddComponent<RVDebugManager>();
  engine::Object& base = root.AddChild("DebugBase");
  manager._debugBase = &base;
  auto& fps = AddLabel(base, "FPS", {-400, 250, 0}, 18);
  fps.SetText("FPS:");
  manager._fpsLabel = &fps;
  engine::Object& console = base.AddChild("Console");
  console.transform().localPosition = {0, 190, 0};
  auto& consoleLabel = AddLabel(console, "Text", {0, 0, 0}, 14);
  consoleLabel.supportEncoding = false;  // lines are shown as they were logged
  manager._debugConsole = &consoleLabel;
  auto& toggle = RVMakeDebugButton(base, "DebugToggle", "Show", {400, 250, 0}, 9000);
  RVLayout::OnClick(&toggle, manager, &RVDebugManager::OnClickDebugToggle);
  manager._debugToggle = &toggle;
  // This button and the common panel hang from the root, not from the base, so hiding the base
  // leaves them alone.
  auto& button = RVMakeDebugButton(root, "DebugButton", "Debug", {400, -250, 0}, 9000);
  RVLayout::OnClick(&button, manager, &RVDebugManager::OnClickDebugButton);
  manager._debugButton = &button;
  engine::Object& field = root.AddChild("CommonDebugField");
  manager._commonDebugField = &RVCommonDebugField::Build(field);
  // Only the base is switched off, not the root that carries the manager; OnFirstFrame applies
  // _isShow to it.
  base.SetActive(false);
}

engine::TemplateRegistration s_template(RVDebugManager::kTemplate, BuildDebugManager);

void Shift(engine::Object* o, float dy) {
  if (o) o->transform().localPosition.y += dy;
}

}  // namespace

void RVDebugManager::Load(engine::Object* parent) {
  if (_isLoaded) return;
  engine::Object* o = engine::World::current().Instantiate(kTemplate, parent);
  if (!o) return;
  o->SetName("DebugManager");
  if (parent) o->transform().localScale = engine::Vec3::one();
  // Set only after success, so a failed instantiation can be tried again.
  _isLoaded = true;
}

void RVDebugManager::OnCreate() {
  if (!OnAwake(false)) return;
  // The panel has to be active for its own OnFirstFrame to run, and that method switches it off
  // again. It therefore starts closed, and the first press of the debug button opens it.
  if (auto* field = _commonDebugField.get()) field->object().SetActive(true);
}

void RVDebugManager::OnFirstFrame() {
  const float over = RVGameManager::instance().gameAreaOverHeight();
  if (auto* b = _debugButton.get()) Shift(&b->object(), -over);
  if (auto* l = _fpsLabel.get()) Shift(&l->object(), -over);
  if (auto* c = _debugConsole.get()) Shift(c->object().parent(), over);
  if (auto* t = _debugToggle.get()) Shift(&t->object(), over);
  // The base is still inactive at this point, so without the inactive ones its labels would miss
  // their font.
  for (engine::ui::Label* label : object().GetComponentsInChildren<engine::ui::Label>(/*includeInactive=*/true))
    RVMessageManager::instance().ApplyFont(*label);
  if (auto* base = _debugBase.get()) base->SetActive(_isShow);
}

void RVDebugManager::OnFrame() {
  int fps = 0;
  // The label is touched only in frames where CountFPS reports a value, and keeps its last text in
  // between.
  if (RVGameManager::instance().CountFPS(fps))
    if (auto* l = _fpsLabel.get()) l->SetText("FPS:" + std::to_string(fps));
}

void RVDebugManager::OnClickDebugButton() {
  if (auto* field = _commonDebugField.get()) field->object().SetActive(!field->object().activeSelf());
}

void RVDebugManager::OnClickDebugToggle() {
  _isShow = !_isShow;
  if (auto* base = _debugBase.get()) base->SetActive(_isShow);
  // The battle field may be absent, and then only the base changes. Its buttons are switched one
  // by one while the field itself keeps its state.
  if (auto* field = world().FindComponent<RVMainGameDebugField>(/*includeInactive=*/true))
    for (engine::ui::Button* b : field->buttons()) b->object().SetActive(_isShow);
}

void RVDebugManager::DebugLog(const std::string& text) {
  _consoleList.push_back(text);
  while (_consoleList.size() > kConsoleLines) _consoleList.pop_front();
  // The label holds a single string, so the text is joined anew from all the held lines on each
  // call. The lines are kept even when the label is gone.
  std::string joined;
  for (const std::string& line : _consoleList) {
    if (!joined.empty()) joined += "\n";
    joined += line;
  }
  if (auto* l = _debugConsole.get()) l->SetText(joined);
}
