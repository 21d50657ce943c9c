/*
 * Drives the parts of a single-card screen: the animated preview, the count input and the card's
 * texts. Show writes the texts and passes the row to Regist; when that answers true the caller
 * starts LoadLoop, otherwise the running loop picks the row up. The count input locks touches
 * during each fade and unlocks them in the fade's callback, so every lock has its release. Build
 * and Attach are tied together by the child names they share.
 */
#include "menu/cards/card_screen.h"

#include <algorithm>
#include <string>

#include "data/game_data.h"
#include "data/master_tables.h"
#include "framework/animation_manager.h"
#include "framework/filter.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/utility.h"
#include "menu/cards/cards_art.h"
#include "menu/cards/item_manager.h"
#include "menu/hub_look.h"

bool RVCardPreview::Regist(const RVcardDBDataCommand& row) {
  // Keeps a pointer, not a copy, so the row must outlive the loop. _currentData is set only while
  // LoadLoop works on a card.
  _registData = &row;
  return _currentData == nullptr;
}

engine::Routine RVCardPreview::LoadLoop(const void* key) {
  // Hides the previous monster while the next one loads. A card without a walk animation leaves it
  // hidden.
  if (RVLabelIcon* lv = imageLv.get(); lv && lv->icon()) lv->icon()->object().SetActive(false);
  const RVGameData* data = RVGameManager::instance().gameData();
  // The state the loop carries across its waits lives in the members (see engine/core/routine.h).
  while (_registData) {
    _currentData = _registData;
    _registData = nullptr;
    const RVanimationDBDataCommand* walk = data ? data->GetData<RVanimationDBDataCommand>(_currentData->walkAnim()) : nullptr;
    if (walk) {
      if (RVAnimationManager* animations = RVAnimationManager::instance()) {
        animations->RegistLoad(key, walk->atlasName());
        co_await animations->ExecLoadAsync(key);
        if (RVItemManager* items = RVItemManager::instance()) {
          // A non-empty answer names the atlas to unload now. The push comes before the check for
          // a newer card, so an atlas loaded for a skipped card is still queued.
          const std::string release = items->PushAtlas(walk->atlasName());
          if (!release.empty()) animations->Unload(release);
        }
      }
    }
    // If card B was set up while A loaded, A is not played and the loop goes round for B.
    // _currentData stays set meanwhile, so Regist keeps answering false and no second loop starts.
    // Setting A up again just falls through and plays it once.
    if (_registData && _registData != _currentData) continue;
    _registData = nullptr;
    if (walk) {
      if (RVLabelIcon* lv = imageLv.get(); lv && lv->icon()) lv->icon()->object().SetActive(true);
      // The handles are read again after the wait, because the widgets may have gone during it.
      if (RVAnimationController* c = controller.get()) {
        c->SetBaseScale(_currentData->infoScale());
        c->Play(_currentData->walkAnim(), true);
      }
      if (engine::Object* foot = imageFoot.get()) foot->transform().localPosition = _currentData->infoAdjust();
    }
    _currentData = nullptr;
  }
}

void RVCountInput::Toggle(engine::Object& sender, RVFilter* filter, engine::Object* lifted, engine::Object* steps) {
  if (_isOpen) {
    Close(sender, filter, lifted, steps);
    return;
  }
  // Held until `opened` runs, so no touch can toggle the input halfway through the fade.
  RVGameManager::instance().retainDisableTouch();
  _isOpen = true;
  if (lifted) RVUtility::SetDepth(*lifted, _liftDepth);
  // The callbacks run later than this call, so they hold weak handles and look each object up
  // again.
  engine::Weak<engine::Object> self(&sender), lift(lifted), step(steps);
  engine::Weak<RVFilter> weakFilter(filter);
  auto opened = [this, self, lift, step, weakFilter] {
    RVGameManager::instance().releaseDisableTouch();
    engine::Object* s = self.get();
    if (RVFilter* f = weakFilter.get(); f && s)
      f->SetClickCallback(*s, [this, self, lift, step, weakFilter] {
        if (engine::Object* o = self.get(); o && _isOpen) Close(*o, weakFilter.get(), lift.get(), step.get());
      });
    if (engine::Object* st = step.get()) st->SetActive(true);
  };
  // Without a filter the callback runs at once, which also gives back the touch lock.
  if (filter) filter->FadeIn(sender, kDimDepth, _fade, kDim, opened);
  else opened();
}

void RVCountInput::Close(engine::Object& sender, RVFilter* filter, engine::Object* lifted, engine::Object* steps) {
  // Removed first, so another tap on the dim cannot start a second close.
  if (filter) filter->SetClickCallback(sender, nullptr);
  if (steps) steps->SetActive(false);
  RVGameManager::instance().retainDisableTouch();
  _isOpen = false;
  engine::Weak<engine::Object> lift(lifted);
  // The lifted object returns to its rest depth only after the dim has faded out, not while it is
  // still visible.
  auto closed = [this, lift] {
    RVGameManager::instance().releaseDisableTouch();
    if (engine::Object* o = lift.get()) RVUtility::SetDepth(*o, _restDepth);
  };
  if (filter && filter->FindFilter(sender)) filter->FadeOut(sender, _fade, closed);
  else closed();
}

// Depths stack upwards from `depth`: stage +1, monster +2, texts and rarity mark +3.
void RVCardDisplay::Build(engine::Object& root, engine::Vec3 namePosition, float nameWidth, engine::Vec3 monster,
                          engine::Vec3 rarityAt, engine::Vec3 numAt, int depth) {
  RVHubLook::kCards.Text(root, kName, namePosition, {nameWidth, 36}, 26, depth + 3,
                         engine::ui::Label::Alignment::Center);
  RVHubLook::kCards.Text(root, kNum, numAt, {150, 28}, 20, depth + 3, engine::ui::Label::Alignment::Right);
  RVHubLook::kCards.Sprite(root, kRarity, RVCardsArt::kRarity[0], rarityAt, {64, 24}, depth + 3);
  // The monster's foot point stands on the middle of its stage.
  auto& stage = RVHubLook::kCards.Sprite(root, "Stage", RVCardsArt::kMonsterStage, monster, {170, 60}, depth + 1);
  engine::Object& lvObject = root.AddChild(kImageLv);
  lvObject.transform().localPosition = monster;
  auto& lv = lvObject.AddComponent<RVLabelIcon>();
  lv._label = &RVHubLook::kCards.Text(lvObject, "Label", {0, -46, 0}, {120, 26}, 20, depth + 3,
                                      engine::ui::Label::Alignment::Center);
  // The foot object sits between the level holder and the monster, so LoadLoop can shift the
  // monster by the card's infoAdjust without moving the level label.
  engine::Object& foot = lvObject.AddChild(kFoot);
  engine::Object& m = foot.AddChild(kMonster);
  auto& sprite = m.AddComponent<engine::ui::Sprite>();
  sprite.depth = depth + 2;
  sprite.size = {0, 0};
  // It stands on the stage, its feet over the stage's picture.
  sprite.drawnOn = &stage;
  auto& animation = m.AddComponent<RVSpriteAnimation>();
  m.AddComponent<RVAnimationController>().SetParts(&sprite, &animation);
  // The holder's icon is the monster's own sprite, so LoadLoop's hiding and showing acts on the
  // monster and leaves the stage and level in place.
  lv._icon = &sprite;
}

// A widget that is not found leaves its handle empty, and Show then skips that part.
void RVCardDisplay::Attach(engine::Object& root) {
  name = RVLayout::FindLabel(root, kName);
  num = RVLayout::FindLabel(root, kNum);
  if (engine::Object* r = root.FindInDescendants(kRarity)) rarity = r->GetComponent<engine::ui::Sprite>();
  if (engine::Object* lv = root.FindInDescendants(kImageLv)) {
    preview.imageLv = lv->GetComponent<RVLabelIcon>();
    preview.imageFoot = lv->FindInDescendants(kFoot);
    if (engine::Object* m = lv->FindInDescendants(kMonster)) preview.controller = m->GetComponent<RVAnimationController>();
  }
}

bool RVCardDisplay::Show(const RVcardDBDataCommand& row, int spare, int level) {
  RVMessageManager& m = RVMessageManager::instance();
  if (auto* l = name.get()) m.SetMessage(*l, row.name());
  if (auto* l = num.get()) m.SetMessage(*l, std::to_string(spare) + " " + m.GetMessage(MSG::System_Sheet));
  // Levels count from 0, so level 0 reads "Lv.1".
  if (RVLabelIcon* lv = preview.imageLv.get(); lv && lv->label()) m.SetMessage(*lv->label(), "Lv." + std::to_string(level + 1));
  // A rarity outside the five marks keeps the mark already shown.
  if (auto* r = rarity.get(); r && row.rarity() >= 0 && row.rarity() <= 4) r->spriteName = RVCardsArt::kRarity[row.rarity()];
  return preview.Regist(row);
}

DATA RVStepCard(const std::vector<DATA>& list, DATA current, int step) {
  const auto it = std::find(list.begin(), list.end(), current);
  // An empty list also ends here, so the remainder below never divides by zero.
  if (it == list.end()) return DATA::none;
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(list.size());
  // The remainder of a negative step is negative in C++, hence the added n. With 5 cards, index 0
  // and step -1 give (0 - 1 + 5) % 5 = 4, the last card; step -12 gives (0 - 2 + 5) % 5 = 3.
  const std::ptrdiff_t i = ((it - list.begin()) + step % n + n) % n;
  return list[static_cast<std::size_t>(i)];
}
