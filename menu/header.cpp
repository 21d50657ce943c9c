/*
 * Builds the hub's header bar and keeps its numbers in step with the player record. Build lays out
 * named children, Create makes a copy of that template, and Attach finds the children by the same
 * names and keeps weak handles to their labels and gauge. OnFirstFrame fills in everything at
 * once; after that OnFrame moves the three counters towards the record's balances while the game
 * manager's update flag is set, and clears the flag when they have arrived.
 */
#include "menu/header.h"

#include "data/main_info.h"
#include "data/network_manager.h"
#include "engine/core/world.h"
#include "engine/gfx/atlas.h"
#include "engine/ui/sprite.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "menu/count_step.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_art.h"

namespace {

engine::TemplateRegistration s_layout(RVHeaderLayout::kTemplate, RVHeaderLayout::Build);
// The bar's lower edge is 238 - 64 / 2 = 206; moving or resizing the bar means changing kBandTop
// with it.
static_assert(RVHubLook::kBandTop == RVHeaderLayout::kPosition.y - RVHeaderLayout::kSize.y / 2,
              "the hub's band ends where the header begins");

// The x is relative to the params block at 280, so a spacing of 120 puts the counters at 160, 280
// and 400 on the bar.
void BuildCounter(engine::Object& params, const char* name, const char* icon, float x) {
  using L = RVHeaderLayout;
  engine::Object& counter = params.AddChild(name);
  counter.transform().localPosition = {x, 0, 0};
  engine::Object& iconObject = counter.AddChild(L::kIcon);
  iconObject.transform().localPosition = L::kIconPosition;
  RVHubLook::kMain.Sprite(iconObject, icon, {30, 30}, 2);
  RVHubLook::kHeader.Text(counter, L::kCaption, L::kCounterCaptionPosition, L::kCounterLabelSize, 14, 3,
                          engine::ui::Label::Alignment::Left);
  RVHubLook::kHeader.Text(counter, L::kValue, L::kCounterValuePosition, L::kCounterLabelSize, 20, 3,
                          engine::ui::Label::Alignment::Left);
}

// A null object gives a null pair, and a missing child leaves that label unset; the code that
// writes to the pairs checks for both.
RVLabelPair* PairOn(engine::Object* o, const char* caption, const char* value) {
  if (!o) return nullptr;
  auto& pair = o->AddComponent<RVLabelPair>();
  if (engine::Object* c = o->Find(caption)) pair._titleLabel = c->GetComponent<engine::ui::Label>();
  if (engine::Object* v = o->Find(value)) pair._valueLabel = v->GetComponent<engine::ui::Label>();
  return &pair;
}


void ShowNumber(RVLabelPair* pair, std::int32_t n) {
  if (pair && pair->valueLabel()) RVMessageManager::instance().SetMessage(*pair->valueLabel(), n);
}

}  // namespace

void RVHeaderLayout::Build(engine::Object& root) {
  root.transform().localPosition = kPosition;
  RVHubLook::kMain.Sprite(root, RVMainMenuArt::kHeaderBar, kSize, 0, /*sliced=*/true);
  RVHubLook::kHeader.Text(root, kTitle, kTitlePosition, kTitleSize, 28, 3, engine::ui::Label::Alignment::Left);

  engine::Object& rank = root.AddChild(kRank);
  rank.transform().localPosition = kRankPosition;
  RVHubLook::kHeader.Text(rank, kRankCaption, kRankCaptionPosition, {70, 20}, 14, 3,
                          engine::ui::Label::Alignment::Center);
  RVHubLook::kHeader.Text(rank, kRankValue, kRankValuePosition, {70, 24}, 22, 3, engine::ui::Label::Alignment::Center);
  engine::Object& gauge = rank.AddChild(kRankGauge);
  gauge.transform().localPosition = kRankGaugePosition;
  RVHubLook::kMain.Sprite(gauge, RVMainMenuArt::kRankGaugeBase, kRankGaugeSize, 1, /*sliced=*/true);
  engine::Object& fill = gauge.AddChild("Fill");
  auto& fore = RVHubLook::kMain.Sprite(fill, RVMainMenuArt::kRankGaugeFill, kRankGaugeSize, 2);
  // The fill has the full size of its base; the progress bar, given it as foreground, shows the
  // rank's progress through it.
  fore.type = engine::ui::Sprite::Type::Filled;
  gauge.AddComponent<engine::ui::ProgressBar>().foreground = &fore;

  engine::Object& params = root.AddChild(kParams);
  params.transform().localPosition = kParamsPosition;
  BuildCounter(params, kDiamond, RVMainMenuArt::kIconDiamond, -kCounterSpacing);
  BuildCounter(params, kCrumb, RVMainMenuArt::kIconCrumb, 0);
  BuildCounter(params, kPowder, RVMainMenuArt::kIconPowder, kCounterSpacing);
}

RVMainMenuHeader& RVMainMenuHeader::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(RVHeaderLayout::kTemplate, &parent));
}

// Expects a root with the child names Build uses. A part that is not found leaves its handle
// empty, and the later updates skip it.
RVMainMenuHeader& RVMainMenuHeader::Attach(engine::Object& root) {
  using L = RVHeaderLayout;
  auto& h = root.AddComponent<RVMainMenuHeader>();
  if (engine::Object* t = root.Find(L::kTitle)) h._titleLabel = t->GetComponent<engine::ui::Label>();
  engine::Object* rank = root.Find(L::kRank);
  h._rankParam = PairOn(rank, L::kRankCaption, L::kRankValue);
  if (rank)
    if (engine::Object* g = rank->Find(L::kRankGauge)) h._rankGauge = g->GetComponent<engine::ui::ProgressBar>();
  if (engine::Object* params = root.Find(L::kParams)) {
    h._diamondParam = PairOn(params->Find(L::kDiamond), L::kCaption, L::kValue);
    h._crumbParam = PairOn(params->Find(L::kCrumb), L::kCaption, L::kValue);
    h._powderParam = PairOn(params->Find(L::kPowder), L::kCaption, L::kValue);
  }
  return h;
}

void RVMainMenuHeader::OnFirstFrame() {
  RVMessageManager& messages = RVMessageManager::instance();
  SetTitle(MSG::MainMenu_MenuTitle);
  if (RVLabelPair* rank = _rankParam.get())
    if (rank->titleLabel()) messages.SetMessage(*rank->titleLabel(), MSG::MainMenu_RankTitle);
  const RVMainInfo* info = RVHubRecord();
  // The counters start at the record's balances, so nothing runs up when the hub opens; without a
  // record they start at zero.
  _diamondNum = info ? info->diamond() : 0;
  _crumbNum = info ? info->crumb() : 0;
  _powderNum = info ? info->powder() : 0;
  const std::pair<RVLabelPair*, MSG> captions[] = {{_diamondParam.get(), MSG::System_Diamond},
                                                   {_crumbParam.get(), MSG::System_Crumb},
                                                   {_powderParam.get(), MSG::System_Powder}};
  for (const auto& [pair, msg] : captions)
    if (pair && pair->titleLabel()) messages.SetMessage(*pair->titleLabel(), msg);
  ShowNumber(_diamondParam.get(), _diamondNum);
  ShowNumber(_crumbParam.get(), _crumbNum);
  ShowNumber(_powderParam.get(), _powderNum);
  const int lv = info ? info->lv() : 0;
  const int exp = info ? info->exp() : 0;
  const int need = RVGameManager::instance().CalculatePowerUp(DATA::playerLv, lv);
  // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0. When
  // no experience is needed the gauge stands full, which also avoids dividing by zero.
  if (auto* gauge = _rankGauge.get())
    gauge->SetValue(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f);
  // The record's level counts from zero, so level 0 is shown as rank 1.
  ShowNumber(_rankParam.get(), lv + 1);
}

void RVMainMenuHeader::OnFrame() {
  RVGameManager& gm = RVGameManager::instance();
  if (!gm.isUpdateGold()) return;
  const RVMainInfo* info = RVHubRecord();
  // Returns with the flag still set, so the counters run once a record is there.
  if (!info) return;
  // Stays true only if each counter was already at its target or arrives in this frame; one still
  // on its way keeps the flag set for the next.
  bool settled = true;
  // Takes the shown number by reference, so each step is kept in the member and the next frame
  // goes on from there. The target is read anew every frame, so a balance that changes during the
  // run is followed.
  auto run = [&settled](std::int32_t& shown, std::int32_t target, RVLabelPair* pair) {
    if (shown == target) return;
    const RVCountStep step = RVNextCount(shown, target);
    shown = step.value;
    settled = settled && step.settled;
    ShowNumber(pair, shown);
  };
  run(_diamondNum, info->diamond(), _diamondParam.get());
  run(_crumbNum, info->crumb(), _crumbParam.get());
  run(_powderNum, info->powder(), _powderParam.get());
  if (settled) gm.SetIsUpdateGold(false);
}

void RVMainMenuHeader::SetTitle(MSG msgId) {
  if (auto* label = _titleLabel.get()) RVMessageManager::instance().SetMessage(*label, msgId);
}
