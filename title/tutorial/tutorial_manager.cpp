/*
 * Runs tutorial scripts as a token interpreter over a layer of panels laid above the scene. Begin
 * resets the run state and calls Interpret, which executes tokens until a step has to wait; a tap,
 * a battle callback or a finished routine then calls Interpret again, and it goes on from _index.
 * Steps that lift scene objects record them in _revertParents, and CEnd puts them back once the
 * dim overlay has faded out. _run changes with every start, so a callback that would resume an
 * earlier run can tell that it is stale.
 */
#include "title/tutorial/tutorial_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "battle/battle_api.h"
#include "data/main_info.h"
#include "data/network_manager.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/ui/camera.h"
#include "engine/ui/touch_area.h"
#include "framework/game_manager.h"
#include "framework/sound_manager.h"
#include "title/tutorial/tutorial_data.h"

namespace {

// Both templates share one layout. CLoad composes the path from the scene name, so these names
// must keep the pattern "Templates/" + scene + "TutorialManager".
engine::TemplateRegistration s_mainGame(RVTutorialLayout::kMainGameTemplate, RVTutorialLayout::Build);
engine::TemplateRegistration s_mainMenu(RVTutorialLayout::kMainMenuTemplate, RVTutorialLayout::Build);
engine::StaticReset s_reset([] { RVTutorialManager::Unload(); });

std::string ScriptName(TUTORIAL id) {
  const std::string_view name = EnumName(id);
  return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

// Frames a wait on the guide may take: far longer than any of its 0.2 s movements, so a guide
// that never comes to rest cannot hold the script for ever.
constexpr int kGuideWaitFrames = 600;

}  // namespace

// ---- the layout -------------------------------------------------------------------------------

void RVTutorialLayout::Build(engine::Object& root) {
  // Lifted objects without a panel of their own draw in this one, above the dim overlay.
  root.AddComponent<engine::ui::Panel>().depth = kLiftPanelDepth;
  auto& manager = root.AddComponent<RVTutorialManager>();
  engine::Object& filter = root.AddChild(kFilter);
  filter.AddComponent<engine::ui::Panel>().depth = kDimPanelDepth;
  manager._filter = &filter.AddComponent<RVFilter>();
  engine::Object& front = root.AddChild(kFrontPanel);
  auto& frontPanel = front.AddComponent<engine::ui::Panel>();
  frontPanel.depth = kFrontPanelDepth;
  manager._frontPanel = &frontPanel;
  engine::Object& sub = root.AddChild(kSubFilter);
  // The catcher lies one above the front panel. OrderLayer keeps that order when lifted panels
  // push both of them up.
  sub.AddComponent<engine::ui::Panel>().depth = kFrontPanelDepth + 1;
  manager._subFilter = &sub.AddComponent<RVFilter>();
}

// ---- loading ----------------------------------------------------------------------------------

engine::Routine RVTutorialManager::Load(std::string sceneName, engine::Object& parent) {
  return CLoad(std::move(sceneName), engine::Weak<engine::Object>(&parent));
}

// The parent is held weakly because loading spans frames and the scene may end meanwhile; the name
// is taken by value for the same reason.
engine::Routine RVTutorialManager::CLoad(std::string sceneName, engine::Weak<engine::Object> parent) {
  if (isLoaded()) co_return;
  engine::World& world = engine::World::current();
  const std::string path = "Templates/" + sceneName + "TutorialManager";
  const auto op = world.LoadTemplateAsync(path);
  while (!op->isDone) co_await engine::WaitFrame{};
  if (!op->succeeded) {
    engine::LogError("tutorial: no tutorial layer " + path + "; this scene runs no tutorial");
    co_return;
  }
  engine::Object* owner = parent.get();
  // Checked again after the wait: two overlapping loads both pass the first check, and the one
  // that finishes second must not make a second manager.
  if (!owner || isLoaded()) co_return;
  engine::Object* made = world.Instantiate(path, owner);
  if (!made) co_return;
  made->SetName(RVTutorialLayout::kObjectName);
  made->transform().localScale = engine::Vec3::one();
  _loaded = made;
}

// Only lets go of the handle: the object is not destroyed here, and a running script is not
// stopped.
void RVTutorialManager::Unload() { _loaded.reset(); }

bool RVTutorialManager::isLoaded() {
  const engine::Object* o = _loaded.get();
  return o && !o->isDestroyed();
}

void RVTutorialManager::OnCreate() {
  if (!OnAwake(false)) return;
}

void RVTutorialManager::OnFirstFrame() { FindScene(); }

// Runs on the first frame and again in every Begin, so a script started earlier than that frame
// still has its guide. The guide is searched for only while the handle is empty; the parent is
// read afresh each time.
void RVTutorialManager::FindScene() {
  if (!_nyarlathotep) _nyarlathotep = RVGuide::Find();
  _parent = object().parent();
}

// ---- starting a script ------------------------------------------------------------------------

void RVTutorialManager::Begin(TUTORIAL id, bool reset) {
  const std::span<const RVTutorialToken> script = RVTutorialData::Get(id);
  // Refused before any state is touched, so a script that is already running carries on.
  if (script.empty()) {
    engine::LogError("tutorial: there is no script " + ScriptName(id));
    return;
  }
  Begin(id, script, reset);
}

void RVTutorialManager::Begin(TUTORIAL id, std::span<const RVTutorialToken> script, bool reset) {
  // _beginDepth counts the Begin calls now on the stack: a SpawnWait that fires at once starts its
  // target inside the Interpret of the script before. The limit turns scripts that start each
  // other in a circle into a logged error instead of a stack overflow. A refusal leaves _id and
  // _run alone, so the script that asked goes on with its next step.
  if (_beginDepth >= kMaxNestedBegins) {
    engine::LogError("tutorial: " + ScriptName(id) + " is not started: scripts started each other " +
                     std::to_string(kMaxNestedBegins) + " times within one step");
    return;
  }
  ++_beginDepth;
  FindScene();
  // The earlier script's routines and waits end here; its layer is the new script's.
  StopAllRoutines();
  // Makes the resuming callbacks of earlier runs stale, and ends the loop of an Interpret that is
  // still on the stack below this call.
  ++_run;
  _battleWait = false;
  _tapThrough.reset();
  _id = id;

  // The filters are keyed by this object, so every later FadeColor, FadeOut or FindFilter has to
  // pass the same one.
  engine::Object& sender = object();
  if (RVFilter* dim = _filter.get()) {
    // A dim overlay that is still fading out for an ending script fades back in instead (the
    // colour tween replaces the fade-out and its putting back).
    if (dim->FindFilter(sender)) dim->FadeColor(sender, kFadeSeconds, kDim);
    else dim->FadeIn(sender, 0, kFadeSeconds, kDim, nullptr);
  }
  if (RVFilter* catcher = _subFilter.get()) {
    if (catcher->FindFilter(sender)) catcher->FadeColor(sender, 0, kCatcher);
    else catcher->FadeIn(sender, kCatcherDepth, 0, kCatcher, nullptr);
    engine::Weak<RVTutorialManager> self(this);
    catcher->SetClickCallback(sender, [self] {
      if (RVTutorialManager* m = self.get()) m->OnTap();
    });
  }
  // _revertParents is not cleared by a new script: what an interrupted script lifted stays up
  // until a Deactive or an End, so its panels still count for the order here.
  OrderLayer();

  _current = script;
  _index = 0;
  _tapWait = false;
  // Returns at the first step that waits. With `reset`, a SetPosition, SetFromAndTo or SetFlip in
  // that first stretch is therefore overridden by the lines below.
  Interpret();
  if (reset)
    if (RVGuide* guide = _nyarlathotep.get()) {
      guide->SetFlip(false);
      guide->ResetFromAndTo();
      guide->ResetPosition();
    }
  --_beginDepth;
}

// Taps outside a Tap step are swallowed without a sound. _tapWait is cleared before Interpret,
// which may reach the next Tap and set it again. KeepTapThrough also has to come first: it looks
// at what is lifted now, and the following steps may put that back.
void RVTutorialManager::OnTap() {
  if (!_tapWait) return;
  RVPlaySe(SOUND::SE_Common_01_Enter);
  _tapWait = false;
  KeepTapThrough();
  Interpret();
}

// Remembers the object under the tap if it belongs to something the script lifted, so that the end
// of the script can hand the tap on to it. The guide is lifted as well, but a tap on it is meant
// for the script alone and is not kept.
void RVTutorialManager::KeepTapThrough() {
  _tapThrough.reset();
  const engine::ui::Camera::TouchState* touch = engine::ui::Camera::current();
  RVFilter* pool = _subFilter.get();
  engine::Object* catcher = pool ? pool->FindFilter(object()) : nullptr;
  auto* area = catcher ? catcher->GetComponent<engine::ui::TouchArea>() : nullptr;
  if (!touch || !area) return;
  // What the tap would have reached without the catcher.
  area->SetEnabled(false);
  engine::Object* hit = engine::ui::Camera::HitTest(touch->position);
  area->SetEnabled(true);
  if (!hit) return;
  const engine::Object* guide = _nyarlathotep ? &_nyarlathotep->object() : nullptr;
  for (const Lifted& r : _revertParents) {
    const engine::Object* lifted = r.object.get();
    if (!lifted || lifted == guide) continue;
    // The hit is often a child of what was lifted: a tap on a label inside a lifted button climbs
    // from the label to the button and counts.
    for (const engine::Object* o = hit; o; o = o->parent())
      if (o == lifted) {
        _tapThrough = hit;
        _tapThroughAt = touch->position;
        return;
      }
  }
}

// Called last in CEnd, when the objects are back in their places. The second hit test drops the
// tap if the target has moved away from the spot or something now covers it.
void RVTutorialManager::DeliverTapThrough() {
  engine::Object* target = _tapThrough.get();
  _tapThrough.reset();
  if (!target || !target->activeInHierarchy() || engine::ui::Camera::HitTest(_tapThroughAt) != target) return;
  // A press, its release and the click, as the camera hands out a tap.
  std::vector<engine::Weak<engine::Component>> receivers;
  // Collected as weak handles first, since a handler may destroy components or the object itself;
  // each one is looked up and checked again before every call.
  for (const auto& c : target->components()) receivers.emplace_back(c.get());
  auto each = [&receivers](const auto& tell) {
    for (auto& w : receivers)
      if (engine::Component* c = w.get(); c && c->isActiveAndEnabled())
        if (auto* r = dynamic_cast<engine::ui::TouchReceiver*>(c)) tell(*r);
  };
  each([](engine::ui::TouchReceiver& r) { r.OnPress(true); });
  each([](engine::ui::TouchReceiver& r) { r.OnPress(false); });
  each([](engine::ui::TouchReceiver& r) { r.OnClick(); });
}

// ---- the run ----------------------------------------------------------------------------------

void RVTutorialManager::Stop(const std::string& why) {
  // _index is already past the token just read, so the number logged counts from one: an unknown
  // opcode at the very start of a script is reported as token 1.
  engine::LogError("tutorial " + ScriptName(_id) + ", token " + std::to_string(_index) + ": " + why +
                   "; the script stops here");
}

void RVTutorialManager::Interpret() {
  const std::uint64_t run = _run;
  // A step can start another script before it returns. _current and _index then belong to that
  // script, and going on here would eat its tokens.
  while (run == _run) {
    if (_index >= _current.size()) return;
    const RVTutorialToken& token = _current[_index++];
    if (token.kind == RVTokenKind::Message) {
      _tapThrough.reset();  // the tap was for the line before this one
      if (RVGuide* guide = _nyarlathotep.get()) guide->OpenMessage(token.as<MSG>());
      continue;
    }
    if (token.kind != RVTokenKind::Event) continue;
    const RVTutorialOpcode* op = RVFindOpcode(token.value);
    if (!op) return Stop("no opcode has the value " + std::to_string(token.value));
    // The operands point into the script's own tokens. SetFromAndTo at index 4 takes its two
    // vectors from 5 and 6 and leaves _index at 7. Kinds are checked here because Execute reads
    // the values without checking.
    const RVTutorialToken* operands[3] = {};
    for (int i = 0; i < op->operandCount; ++i) {
      const RVTokenKind want = op->operands[static_cast<std::size_t>(i)];
      if (_index >= _current.size())
        return Stop(std::string(op->name) + " is cut off: the script ends before its operand " + std::to_string(i + 1));
      const RVTutorialToken& operand = _current[_index++];
      if (operand.kind != want)
        return Stop(std::string(op->name) + ": operand " + std::to_string(i + 1) + " should be " +
                    std::string(RVTokenKindName(want)) + ", not " + std::string(RVTokenKindName(operand.kind)));
      operands[i] = &operand;
    }
    // _index already points at the next step, so a callback that fires inside Execute can call
    // Interpret and continue correctly.
    if (!Execute(*op, operands)) return;
  }
}

// Callers take null as a step already done, so SpawnWait and Mana do not wait in a scene without a
// battle.
RVBattleApi* RVTutorialManager::Battle(std::string_view opcode) {
  RVBattleApi* battle = RVBattleApi::current();
  if (!battle)
    engine::LogError("tutorial " + ScriptName(_id) + ": " + std::string(opcode) +
                     " needs the battle, and this scene has none; the step is skipped");
  return battle;
}

// Returns true when the script goes on at once, false when the step waits or another Interpret has
// taken over. A missing guide or filter skips the action but not the script.
bool RVTutorialManager::Execute(const RVTutorialOpcode& op, const RVTutorialToken* const* a) {
  RVGuide* guide = _nyarlathotep.get();
  engine::Weak<RVTutorialManager> self(this);
  const std::uint64_t run = _run;
  switch (op.event) {
    case TUTORIAL_EVENT::Start: StartRoutine(CStart(a[0]->asBool())); return false;
    case TUTORIAL_EVENT::Tap:
      _tapWait = true;
      // Only the last tap before End can be handed on: messages, Tap and the battle waits drop it,
      // while a timed Wait keeps it.
      _tapThrough.reset();
      return false;
    case TUTORIAL_EVENT::In:
    case TUTORIAL_EVENT::Out: return false;
    case TUTORIAL_EVENT::Open:
      if (guide) guide->Open();
      return true;
    case TUTORIAL_EVENT::Close:
      if (guide) guide->Close();
      return true;
    case TUTORIAL_EVENT::SetPosition:
      if (guide) guide->SetPosition(a[0]->vector);
      return true;
    case TUTORIAL_EVENT::ResetPosition:
      if (guide) guide->ResetPosition();
      return true;
    case TUTORIAL_EVENT::SetFromAndTo:
      if (guide) guide->SetFromAndTo(a[0]->vector, a[1]->vector);
      return true;
    case TUTORIAL_EVENT::ResetFromAndTo:
      if (guide) guide->ResetFromAndTo();
      return true;
    case TUTORIAL_EVENT::SetFlip:
      if (guide) guide->SetFlip(a[0]->asBool());
      return true;
    case TUTORIAL_EVENT::SetBaloonPos:
      if (guide) guide->SetBaloonPos(a[0]->vector, false);
      return true;
    case TUTORIAL_EVENT::ResetBaloonPos:
      if (guide) guide->SetBaloonPos(guide->baloonBasePos(), false);
      return true;
    case TUTORIAL_EVENT::CloseMessage:
      if (guide) guide->CloseMessage();
      return true;
    case TUTORIAL_EVENT::Active: Active(std::string(a[0]->text)); return true;
    case TUTORIAL_EVENT::Deactive: Deactive(std::string(a[0]->text)); return true;
    case TUTORIAL_EVENT::Spawn:
      if (RVBattleApi* battle = Battle(op.name)) battle->Spawn(0, std::string(a[0]->text), 0, a[1]->as<DATA>(), a[2]->vector);
      return true;
    case TUTORIAL_EVENT::SpawnWait: {
      RVBattleApi* battle = Battle(op.name);
      if (!battle) return true;
      const TUTORIAL target = a[1]->as<TUTORIAL>();
      // The target decides the meaning. In BattleA, a SpawnWait for BattleA pauses the script
      // until the battle calls back; one for BattleB lets BattleA go on and starts BattleB at the
      // callback. The flag is set before the call because the callback may run inside it.
      _battleWait = target == _id;
      if (_battleWait) _tapThrough.reset();
      battle->SpawnWait(std::string(a[0]->text), [self, target, run] {
        RVTutorialManager* m = self.get();
        if (!m) return;
        // Tested before the run number: a wait that starts another script stays valid even if the
        // script that asked for it has ended or been replaced.
        if (m->_id != target) return m->Begin(target, false);
        if (m->_run != run || !m->_battleWait) return;  // a wait of an earlier run
        m->_battleWait = false;
        m->Interpret();
      });
      // A continuation that ran at once has run the rest, or started its own script.
      return _id != target;
    }
    case TUTORIAL_EVENT::Mana: {
      RVBattleApi* battle = Battle(op.name);
      if (!battle) return true;
      _battleWait = true;
      _tapThrough.reset();
      battle->Mana(a[0]->as<MANA_TYPE>(), [self, run] {
        RVTutorialManager* m = self.get();
        // _battleWait is cleared by the first callback, so a second one for the same wait cannot
        // advance the script twice.
        if (!m || m->_run != run || !m->_battleWait) return;
        m->_battleWait = false;
        m->Interpret();
      });
      return false;
    }
    case TUTORIAL_EVENT::CardBegin:
      if (RVBattleApi* battle = Battle(op.name)) battle->CardBegin();
      return true;
    case TUTORIAL_EVENT::CardEnabled:
      if (RVBattleApi* battle = Battle(op.name)) battle->SetEnabledCard(a[0]->asBool());
      return true;
    case TUTORIAL_EVENT::CardChange:
      if (RVBattleApi* battle = Battle(op.name)) battle->SetEnabledChangeButton(a[0]->asBool());
      return true;
    case TUTORIAL_EVENT::SetEnabledAction:
      if (RVBattleApi* battle = Battle(op.name)) battle->SetEnabledAction(a[0]->asBool());
      return true;
    case TUTORIAL_EVENT::SetEnabledSequence:
      if (RVBattleApi* battle = Battle(op.name)) battle->SetEnabledSequence(a[0]->asBool());
      return true;
    case TUTORIAL_EVENT::FadeIn:
      if (RVFilter* dim = _filter.get()) dim->FadeColor(object(), kFadeSeconds, kClear);
      return true;
    case TUTORIAL_EVENT::FadeOut:
      if (RVFilter* dim = _filter.get()) dim->FadeColor(object(), kFadeSeconds, kDim);
      return true;
    case TUTORIAL_EVENT::Event:
      if (engine::Object* parent = _parent.get())
        world().SendMessage(*parent, RVTutorial::kOnTutorialEvent, {a[0]->as<TUTORIAL_EVENT_ARG>()});
      return true;
    case TUTORIAL_EVENT::GetDiamond:
    case TUTORIAL_EVENT::SetClear: {
      RVNetworkManager* net = RVNetworkManager::instance();
      if (!net) {
        engine::LogError("tutorial " + ScriptName(_id) + ": " + std::string(op.name) +
                         " finds no player record; the step is skipped");
        return true;
      }
      RVMainInfo& info = net->mainInfo();
      if (op.event == TUTORIAL_EVENT::SetClear) {
        info.SetTutorialClear(a[0]->as<TUTORIAL_ID>());
        return true;
      }
      // Added in 64 bits and clamped, so 2147483647 plus 5 stays 2147483647 instead of wrapping to
      // a negative amount.
      const std::int64_t sum = static_cast<std::int64_t>(info.diamond()) + a[0]->value;
      info.SetDiamond(static_cast<std::int32_t>(std::clamp<std::int64_t>(
          sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
      RVGameManager::instance().SetIsUpdateGold(true);
      return true;
    }
    // Start, Wait and End run as routines of this manager. Begin stops those, so unlike the battle
    // callbacks they need no run number.
    case TUTORIAL_EVENT::Wait: StartRoutine(CWait(a[0]->asFloat())); return false;
    case TUTORIAL_EVENT::End: StartRoutine(CEnd(a[0]->asBool(), a[1]->asBool())); return false;
  }
  return false;
}

// ---- the routines -----------------------------------------------------------------------------

namespace {
// Waits frame by frame while the guide moves (and it is there).
engine::Routine CWhileMoving(engine::Weak<RVGuide> guide) {
  // At 60 frames a second the limit is 10 seconds. The handle is tested every frame, so a guide
  // that is destroyed ends the wait too.
  for (int i = 0; i < kGuideWaitFrames && guide && guide->isMoving(); ++i) co_await engine::WaitFrame{};
}
}  // namespace

// Unless immediate, the guide closes first, changes its parent and depth while closed, and opens
// again in front, so the switch is not seen.
engine::Routine RVTutorialManager::CStart(bool isImmediately) {
  const engine::Weak<RVGuide> guide = _nyarlathotep;
  if (!isImmediately && guide) {
    guide->Close();
    co_await CWhileMoving(guide);
  }
  if (RVGuide* g = guide.get()) {
    g->SetDepth(kGuideDepth);
    // Not raised, because SetDepth has just given the guide its depth. The record Lift makes is
    // what brings the guide back at the end; in a follow-up script the guide is already recorded
    // and Lift leaves it alone.
    if (engine::ui::Panel* front = _frontPanel.get()) Lift(g->object(), front->object(), /*raise=*/false);
  }
  if (!isImmediately && guide) {
    guide->Open();
    co_await CWhileMoving(guide);
  }
  Interpret();
}

engine::Routine RVTutorialManager::CWait(float time) {
  co_await engine::WaitSeconds{time};
  Interpret();
}

engine::Routine RVTutorialManager::CEnd(bool isImmediately, bool isCallback) {
  const engine::Weak<RVGuide> guide = _nyarlathotep;
  if (!isImmediately && guide) {
    guide->Close();
    co_await CWhileMoving(guide);
  }
  if (RVGuide* g = guide.get()) g->SetDepth(RVGuide::kSceneDepth);
  RVFilter* dim = _filter.get();
  if (dim && dim->FindFilter(object())) {
    // Shared with the callback, which may outlive this routine when a new Begin stops it.
    const auto done = std::make_shared<bool>(false);
    const engine::Weak<RVTutorialManager> self(this);
    // Objects go back only after the fade: their own depths lie below the overlay, so earlier they
    // would suddenly turn dark.
    dim->FadeOut(object(), kFadeSeconds, [self, done] {
      if (RVTutorialManager* m = self.get()) m->PutBackAll();
      *done = true;
    });
    while (!*done) co_await engine::WaitFrame{};
  } else {
    // Without an overlay no fade callback comes, so the objects are put back directly.
    PutBackAll();
  }
  if (!isImmediately && guide) {
    guide->SetFlip(false);
    guide->OpenAtBase();
    co_await CWhileMoving(guide);
  }
  // Kept up until now so that taps during the closing do not reach the scene, and taken down
  // before DeliverTapThrough, whose hit test would otherwise meet the catcher.
  if (RVFilter* catcher = _subFilter.get()) catcher->FadeOut(object(), 0, nullptr);
  // Sent before the kept tap. If the handler starts a script at once, Begin drops the tap and
  // nothing is delivered.
  if (isCallback)
    if (engine::Object* parent = _parent.get()) world().SendMessage(*parent, RVTutorial::kOnTutorialEnd);
  DeliverTapThrough();
}

// ---- lifting ----------------------------------------------------------------------------------

namespace {
// How much the chain of `o` and its parents stretches each of the screen's axes.
engine::Vec2 ScaleOf(const engine::Object* o) {
  if (!o) return {1, 1};
  const engine::Affine m = o->WorldMatrix();
  // The lengths of the matrix's two axis vectors, so rotation does not matter: a parent at half
  // size gives 0.5 and 0.5 even when turned by 90 degrees.
  return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

// Moves `o` under `parent` at its place on the screen, and at its size there: a piece of the field
// (drawn at half size) is as large over the layer as it was on the field.
void MoveKeepingLook(engine::Object& o, engine::Object* parent) {
  // Has to be measured before SetParent changes the chain. From a field at 0.5 to a layer at 1, a
  // local scale of 1 becomes 0.5; on the way back it is multiplied by 1 / 0.5 and is 1 again. An
  // axis the new parent flattens to 0 is left as it is, to avoid dividing by zero.
  const engine::Vec2 before = ScaleOf(o.parent());
  o.SetParent(parent, /*keepWorldPosition=*/true);
  const engine::Vec2 after = ScaleOf(parent);
  engine::Vec3& scale = o.transform().localScale;
  if (after.x > 0) scale.x *= before.x / after.x;
  if (after.y > 0) scale.y *= before.y / after.y;
}
}  // namespace

void RVTutorialManager::Active(const std::string& name) {
  // Only an active object is found: one that is hidden when its step runs stays where it is.
  if (engine::Object* target = world().Find(name)) Lift(*target, object(), /*raise=*/true);
}

// Searches the lifted objects only, so a name that was not lifted is ignored; of two with the same
// name, the one lifted first goes back.
void RVTutorialManager::Deactive(const std::string& name) {
  for (std::size_t i = 0; i < _revertParents.size(); ++i) {
    const engine::Object* o = _revertParents[i].object.get();
    if (!o || o->name() != name) continue;
    PutBack(i);
    _revertParents.erase(_revertParents.begin() + static_cast<std::ptrdiff_t>(i));
    OrderLayer();
    return;
  }
}

void RVTutorialManager::Lift(engine::Object& target, engine::Object& under, bool raise) {
  for (const Lifted& r : _revertParents)
    if (r.object.get() == &target) return;  // lifted already: it keeps its first record
  // An object above the layer cannot move under it, as the hierarchy would become a loop.
  for (const engine::Object* o = &under; o; o = o->parent())
    if (o == &target) {
      engine::LogError("tutorial " + ScriptName(_id) + ": \"" + target.name() +
                       "\" holds the tutorial layer and cannot be lifted above it");
      return;
    }
  Lifted record;
  record.object = &target;
  record.parent = target.parent();
  // The weak parent is null both for an object that had none and for one whose parent has ended;
  // this flag tells PutBack which it is.
  record.hadParent = target.parent() != nullptr;
  record.scale = target.transform().localScale;
  MoveKeepingLook(target, &under);
  record.liftedScale = target.transform().localScale;
  if (raise) {
    record.raisedBy = _basePanelDepth;
    // Hidden panels are raised too, since they may be shown while the object is lifted.
    for (engine::ui::Panel* p : target.GetComponentsInChildren<engine::ui::Panel>(/*includeInactive=*/true)) {
      p->depth += record.raisedBy;
      record.raisedPanels.emplace_back(p);
    }
  }
  _revertParents.push_back(std::move(record));
  OrderLayer();
}

// Leaves the record in the list for the caller to remove, because PutBackAll walks the list by
// index.
void RVTutorialManager::PutBack(std::size_t index) {
  Lifted& r = _revertParents[index];
  engine::Object* o = r.object.get();
  if (!o) return;
  // Subtracts the recorded amount rather than restoring a saved depth, so changes made meanwhile
  // survive: 12 raised to 512 and then set to 515 comes back as 15.
  for (const auto& p : r.raisedPanels)
    if (engine::ui::Panel* panel = p.get()) panel->depth -= r.raisedBy;
  engine::Object* parent = r.parent.get();
  if (r.hadParent && !parent) {
    // Its old parent ended while it was lifted: it ends with it.
    engine::LogWarning("tutorial: the parent of the lifted \"" + o->name() + "\" is gone; it is removed too");
    world().Destroy(*o);
    return;
  }
  // Untouched while lifted, it gets its own scale back exactly; scaled meanwhile, it keeps its look.
  const bool rescaled = o->transform().localScale != r.liftedScale;
  MoveKeepingLook(*o, parent);
  if (!rescaled) o->transform().localScale = r.scale;
}

void RVTutorialManager::PutBackAll() {
  for (std::size_t i = 0; i < _revertParents.size(); ++i) PutBack(i);
  _revertParents.clear();
  OrderLayer();
}

// Must follow every change to the lifted objects. If the highest raised panel is at 700 and above
// the base, the front panel gets 701 and the catcher 702; with nothing raised, both return to the
// depths Build gave them.
void RVTutorialManager::OrderLayer() {
  int highest = RVTutorialLayout::kFrontPanelDepth - 1;
  for (const Lifted& r : _revertParents)
    for (const auto& p : r.raisedPanels)
      if (const engine::ui::Panel* panel = p.get()) highest = std::max(highest, panel->depth);
  engine::ui::Panel* front = _frontPanel.get();
  if (front) front->depth = highest + 1;
  if (RVFilter* catcher = _subFilter.get())
    if (auto* panel = catcher->object().GetComponent<engine::ui::Panel>()) panel->depth = highest + 2;
}

// ---- what the scenes call ---------------------------------------------------------------------

engine::Routine RVTutorial::Load(std::string sceneName, engine::Object& parent) {
  return RVTutorialManager::Load(std::move(sceneName), parent);
}

void RVTutorial::Unload() { RVTutorialManager::Unload(); }

bool RVTutorial::isLoaded() { return RVTutorialManager::isLoaded(); }

void RVTutorial::Begin(TUTORIAL id, bool reset) {
  // The request is not kept for later, so one made while Load is still waiting for the template is
  // lost.
  if (RVTutorialManager* m = RVTutorialManager::instance()) m->Begin(id, reset);
}

std::optional<TUTORIAL> RVTutorial::id() {
  if (RVTutorialManager* m = RVTutorialManager::instance()) return m->id();
  return std::nullopt;
}
