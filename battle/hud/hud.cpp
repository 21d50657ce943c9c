// The battle HUD's layouts (Templates/BattleHud, Templates/BattleCard) and RVGameHUD. Every name
// and place comes from RVHudLayout (battle/hud/hud.h).
#include "battle/hud/hud.h"

#include <algorithm>

#include "battle/battle_look.h"
#include "battle/field/mana_orb.h"
#include "battle/hand/battle_card.h"
#include "battle/hand/card_manager.h"
#include "engine/core/world.h"
#include "engine/gfx/atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "framework/button_interaction.h"
#include "framework/card_base.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"

namespace {

using L = RVHudLayout;

// A button of the HUD's look with a caption (`caption` size 0: none).
engine::ui::Button& AddButton(engine::Object& o, const char* sprite, engine::Vec2 size, int captionSize, bool sliced) {
  // The button sits at depth 0 and its caption at 1, on a child object. The interaction is
  // therefore pointed at the button by hand, as the button is not on the caption's own object.
  auto& button = RVBattleLook::kHud.Button(o, sprite, size, {.caption = false, .sliced = sliced, .depth = 0});
  if (captionSize > 0) {
    engine::Object& caption = o.AddChild(RVLayout::kCaption);
    RVBattleLook::kHud.Text(caption, {}, captionSize, 1);
    caption.AddComponent<RVButtonInteraction>()._target = &button;
  }
  return button;
}

// Builds the tree from the top down and collects the widgets in `parts` on the way. The header and
// the footer both fill it, so the card manager can take it only once both are built.
void BuildHud(engine::Object& root) {
  RVLayout::Panel(root, L::kHudDepth);
  auto& hud = root.AddComponent<RVGameHUD>();
  RVCardManager::Parts parts;

  // --- the header: the mana gauges and the auto button.
  engine::Object& header = root.AddChild(L::kHeader);
  // This place holds until RVGameHUD::OnFirstFrame, which moves the gauges to where the orbs
  // arrive on the actual screen.
  engine::Object& gauges = RVLayout::Child(header, L::kManaGauges, L::kManaGaugesPosition);
  RVLayout::Panel(gauges, L::kGaugesDepth);
  RVBattleLook::kHud.Sprite(gauges, L::kPlateSprite, L::kManaPlateSize, 0, true);
  // One index runs through names, places, icons, colours and parts, so these arrays must keep the
  // same order: 1 is ManaB at x -24 with the icon ending in B.
  for (std::size_t c = 0; c < 4; ++c) {
    engine::Object& slot = RVLayout::Child(gauges, L::kManaLabels[c], L::kManaLabelPositions[c]);
    RVBattleLook::kHud.Sprite(slot, L::kManaIcons[c], L::kManaIconSize, 1);
    engine::Object& number = slot.AddChild("Num");
    engine::ui::Label& label = RVBattleLook::kHud.Text(number, {}, L::kManaFontSize, 2);
    label.effectColor = RVCardManager::kBaseColor[c];
    parts.manaGauges[c] = &label;
  }
  engine::Object& autoButton = RVLayout::Child(header, L::kAutoButton, L::kAutoButtonPosition);
  RVLayout::Panel(autoButton, L::kGaugesDepth);
  parts.autoButton = &AddButton(autoButton, L::kButtonSprite, L::kAutoButtonSize, L::kAutoFontSize, true);

  // --- the footer: the band, the hand with its texts, the change control.
  engine::Object& footer = root.AddChild(L::kFooter);
  RVBattleLook::kHud.Sprite(RVLayout::Child(footer, L::kFooterBase, L::kFooterBasePosition), L::kPlateSprite,
                            L::kFooterBaseSize, 0, true);
  engine::Object& hand = RVLayout::Child(footer, L::kCardManager, L::kHandPosition);
  RVLayout::Panel(hand, L::kHandDepth);
  auto& cards = hand.AddComponent<RVCardManager>();
  engine::Object& deck = hand.AddChild(L::kCardDeck);
  // The deck has a panel of its own at 440, above the hand's 430, so what it holds draws over the
  // info plate and its texts.
  parts.cardDeck = &RVLayout::Panel(deck, L::kCardDeckDepth);
  // A child of the hand, so its place adds to the hand's: -430 + 728 = 298 and -198 - 8 = -206,
  // level with the footer's band.
  engine::Object& info = RVLayout::Child(hand, L::kCardInfo, L::kCardInfoPosition);
  RVBattleLook::kHud.Sprite(info, L::kPlateSprite, L::kCardInfoSize, 0, true);
  parts.nameLabel = &RVBattleLook::kHud.Text(RVLayout::Child(info, L::kNameLabel, L::kNamePosition), L::kNameSize,
                                             L::kNameFontSize, 1);
  engine::ui::Label& desc = RVBattleLook::kHud.Text(RVLayout::Child(info, L::kDescLabel, L::kDescPosition),
                                                    L::kDescSize, L::kDescFontSize, 1);
  desc.effectStyle = engine::ui::Label::Effect::None;
  parts.descLabel = &desc;

  engine::Object& change = RVLayout::Child(footer, L::kChangeBase, L::kChangeBasePosition);
  RVLayout::Panel(change, L::kChangeDepth);
  parts.changeBase = &change;
  // A caption size of 0 leaves this button without a caption child.
  parts.changeButton = &AddButton(RVLayout::Child(change, L::kChangeButton, L::kChangeButtonPosition), L::kChangeSprite,
                                  L::kChangeButtonSize, 0, false);
  for (std::size_t c = 0; c < 4; ++c)
    parts.changeManas[c] =
        &RVBattleLook::kHud.Sprite(RVLayout::Child(change, L::kChangeManas[c], L::kChangeManaPositions[c]),
                                   L::kManaIcons[c], L::kChangeManaSize, 1);

  cards.SetParts(parts);
  hud.SetParts(&header, &footer, &gauges);
}

// Builds one hand card: the face and the touch area on the root, then the marks around it as
// children. Those marks start inactive, and the card gets pointers to their widgets through
// `parts`.
void BuildCard(engine::Object& root) {
  root.transform().localScale = {RVBattleCard::kHandScale, RVBattleCard::kHandScale, 1};
  RVCardBase& face = RVCardBase::Build(root);
  face.SetDepth(RVBattleCard::cDepthBase);
  auto& area = root.AddComponent<engine::ui::TouchArea>();
  area.size = RVCardLayout::kSize;
  auto& card = root.AddComponent<RVBattleCard>();
  RVBattleCard::Parts parts;
  parts.cardBase = &face;
  engine::Object& select = root.AddChild("Select");
  // One depth below the card's base, so the selection frame lies behind the face.
  parts.select =
      &RVBattleLook::kHud.Sprite(select, L::kSelectSprite, L::kCardSelectSize, RVBattleCard::cDepthBase - 1, true);
  select.SetActive(false);
  engine::Object& shadow = root.AddChild("Shadow");
  // Only the depth is set here; the sprite gets no atlas, name or size while the card is built.
  parts.shadow = &shadow.AddComponent<engine::ui::Sprite>();
  parts.shadow->depth = RVBattleCard::kShadowDepth;
  shadow.SetActive(false);
  // Each row holds the address of a field in `parts`, so one loop can build the four guides and
  // store every sprite in its own field. They are built with size 0 x 0.
  struct Guide {
    const char* name;
    const char* sprite;
    engine::ui::Sprite** part;
  };
  for (const Guide& g : {Guide{"HitArea", RVBattleLayout::kGroundShadow, &parts.hitArea},
                         Guide{"ActionRange", RVBattleLayout::kRangeEllipse, &parts.actionRange},
                         Guide{"ViewRange", RVBattleLayout::kRangeBand, &parts.viewRange},
                         Guide{"ActionableLine", RVBattleLayout::kRangeLine, &parts.actionableLine}}) {
    engine::Object& o = root.AddChild(g.name);
    *g.part = &RVBattleLook::kHud.Sprite(o, g.sprite, {0, 0}, RVBattleCard::kGuideDepth);
    o.SetActive(false);
  }
  engine::Object& over = RVLayout::Child(root, "Over", L::kOverPosition);
  parts.over = &RVBattleLook::kHud.Text(over, {}, L::kOverFontSize, RVBattleCard::kOverDepth);
  parts.over->color = {1, 0.35f, 0.3f, 1};
  over.SetActive(false);
  card.SetParts(parts);
}

// These register during static initialisation. The template names are compile-time constants, so
// they do not depend on the order in which other files are initialised.
engine::TemplateRegistration s_hud(L::kTemplate, BuildHud);
engine::TemplateRegistration s_card(L::kCardTemplate, BuildCard);

}  // namespace

// The three objects are held through weak handles, which is why OnFirstFrame tests each one before
// use.
void RVGameHUD::SetParts(engine::Object* header, engine::Object* footer, engine::Object* manaGauges) {
  _header = header;
  _footer = footer;
  _manaGauges = manaGauges;
}

// Red's goal height serves for the whole row. With no hidden or extra height, a goal at y 494
// gives 494 * 0.5 = 247 below a header at 0, the place in RVHudLayout. A hidden height of 180
// raises the home by 60 and lowers the scaled goal by 30. The header's own y comes off last,
// because the gauges are its children.
engine::Vec3 RVGameHUD::ManaGaugesPosition(engine::Vec3 headerPosition) {
  // An orb's goal in field units, through the field at its home (rate 1), into the header's space.
  const RVGameManager& game = RVGameManager::instance();
  const float home = game.invisibleHeight() / 3;
  const float goal = RVMana::MovePos(MANA_TYPE::Red).y + game.gameAreaOverHeight() - game.invisibleHeight() / 3;
  return {0, home + goal * RVBattleLayout::kFieldScale - headerPosition.y, 0};
}

RVGameHUD::WindowFit RVGameHUD::FitWindow(float height) {
  // On a screen with no extra height and the gauges at 247, the plate's bottom is 247 - 25 = 222,
  // so the buttons' 216 decides: top 210, bottom -134, centre 38, room 344. A window 400 high is
  // then scaled to 0.86, and one of 344 or less keeps scale 1.
  const float over = RVGameManager::instance().gameAreaOverHeight();
  // The mana gauges follow the field's home and hang lower than the header's buttons on a tall screen.
  const engine::Vec3 header{0, over, 0};
  // ManaGaugesPosition takes the header's y off and it is added back here, so the plate's bottom
  // comes out in the same space as the other edges.
  const float gaugesBottom = header.y + ManaGaugesPosition(header).y - RVHudLayout::kManaPlateSize.y / 2;
  const float top = std::min(RVHudLayout::kHeaderBottom + over, gaugesBottom) - RVHudLayout::kBandMargin;
  const float bottom = RVHudLayout::kHandTop - over + RVHudLayout::kBandMargin;
  WindowFit fit;
  fit.position = {0, (top + bottom) / 2, 0};
  // A height of 0 or less skips the division and keeps scale 1; a window is never enlarged.
  if (height > 0) fit.scale = std::min(1.0f, (top - bottom) / height);
  return fit;
}

void RVGameHUD::OnFirstFrame() {
  const RVGameManager& game = RVGameManager::instance();
  if (engine::Object* header = _header.get()) {
    // The header moves first, since the gauges' place is worked out from its new position. Without
    // a header the gauges are left where they were built.
    header->transform().localPosition = game.AnchorPositionTop({0, 0, 0});
    if (engine::Object* gauges = _manaGauges.get())
      gauges->transform().localPosition = ManaGaugesPosition(header->transform().localPosition);
  }
  if (engine::Object* footer = _footer.get()) footer->transform().localPosition = game.AnchorPositionBottom({0, 0, 0});
}
