#pragma once
// The battle's HUD: a header pinned to the screen's top edge (the mana gauges, the auto button, and
// room at its left for the battle scene's pause, boost and option buttons) and a footer pinned to
// the bottom edge (the hand with the card manager, the hand-change control, and the selected
// card's name and description). Two registered layouts:
//   Templates/BattleHud    header, footer and the card manager (RVGameHUD on the root)
//   Templates/BattleCard   one hand card (RVBattleCard), dealt by the card manager
// Every object name and fixed place is below; the tutorial scripts lift "CardManager",
// "ManaGauges", "ChangeButton" and "ChangeManaR" .. "ChangeManaY" by name.
//
// Places are UI units for the 960 x 540 play area: header places from the top edge's centre
// line, footer places from the bottom's; RVGameHUD moves the header and footer to the screen's
// edges (a 4:3 screen shows 90 units more above and below). The mana gauges stand where the mana
// orbs fly in, which follows the field's home on every screen (battle/field/mana_orb.h).
#include <array>

#include "battle/battle_api.h"
#include "battle/layout.h"
#include "common/base.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

struct RVHudLayout {
  RVHudLayout() = delete;

  static constexpr const char* kTemplate = "Templates/BattleHud";
  static constexpr const char* kCardTemplate = "Templates/BattleCard";
  static constexpr const char* kAtlas = RVBattleLayout::kAtlas;
  static constexpr const char* kUiAtlas = "Textures/UI";

  // --- object names --------------------------------------------------------------------------
  static constexpr const char* kHeader = "Header";
  static constexpr const char* kFooter = "Footer";
  static constexpr const char* kCardManager = RVBattleApi::kCardManager;
  static constexpr const char* kCardDeck = "CardDeck";
  static constexpr const char* kCardInfo = "CardInfo";
  static constexpr const char* kNameLabel = "NameLabel";
  static constexpr const char* kDescLabel = "DescLabel";
  static constexpr const char* kChangeBase = "ChangeBase";
  static constexpr const char* kChangeButton = RVBattleApi::kChangeButton;
  static constexpr std::array<const char*, 4> kChangeManas{RVBattleApi::kChangeManaR, RVBattleApi::kChangeManaB,
                                                           RVBattleApi::kChangeManaG, RVBattleApi::kChangeManaY};
  static constexpr const char* kManaGauges = RVBattleApi::kManaGauges;
  static constexpr std::array<const char*, 4> kManaLabels{"ManaR", "ManaB", "ManaG", "ManaY"};
  static constexpr const char* kAutoButton = "AutoButton";
  static constexpr const char* kFooterBase = "FooterBase";

  // --- draw order (panel depths: over the field's, which stop at RVBattleLayout::kManaMoveDepth,
  // and under the tutorial layer's dim at 499, so that a lifted group shows above the dim) --------
  static constexpr int kHudDepth = 420;
  static constexpr int kHandDepth = 430;
  static constexpr int kCardDeckDepth = 440;
  static constexpr int kGaugesDepth = 430;
  static constexpr int kChangeDepth = 430;

  // --- the footer --------------------------------------------------------------------------------
  // A dark band behind the hand along the bottom edge.
  static constexpr engine::Vec3 kFooterBasePosition{0, -206, 0};
  static constexpr engine::Vec2 kFooterBaseSize{1000, 140};
  // The hand panel: its five slots (RVCardManager::kBasePos) run from x 22 to 394 in it.
  static constexpr engine::Vec3 kHandPosition{-430, -198, 0};
  // The selected card's texts, right of the change control (in the hand's space, so a lifted hand
  // brings them along).
  static constexpr engine::Vec3 kCardInfoPosition{728, -8, 0};
  static constexpr engine::Vec2 kCardInfoSize{320, 118};
  static constexpr engine::Vec3 kNamePosition{0, 38, 0};
  static constexpr engine::Vec2 kNameSize{296, 30};
  static constexpr int kNameFontSize = 22;
  static constexpr engine::Vec3 kDescPosition{0, -14, 0};
  static constexpr engine::Vec2 kDescSize{296, 70};
  static constexpr int kDescFontSize = 16;
  // The hand change: the button with one icon a colour under it.
  static constexpr engine::Vec3 kChangeBasePosition{72, -198, 0};
  static constexpr engine::Vec3 kChangeButtonPosition{0, 12, 0};
  static constexpr engine::Vec2 kChangeButtonSize{84, 84};
  static constexpr std::array<engine::Vec3, 4> kChangeManaPositions{
      engine::Vec3{-30, -44, 0}, engine::Vec3{-10, -44, 0}, engine::Vec3{10, -44, 0}, engine::Vec3{30, -44, 0}};
  static constexpr engine::Vec2 kChangeManaSize{18, 18};

  // --- the header ----------------------------------------------------------------------------------
  // The four mana gauges (red, blue, green, yellow) over one plate; the place is where the orbs
  // fly in on a 16:9 screen, and RVGameHUD keeps them there on every other.
  static constexpr engine::Vec3 kManaGaugesPosition{0, 247, 0};
  static constexpr std::array<engine::Vec3, 4> kManaLabelPositions{
      engine::Vec3{-72, 0, 0}, engine::Vec3{-24, 0, 0}, engine::Vec3{24, 0, 0}, engine::Vec3{72, 0, 0}};
  static constexpr engine::Vec2 kManaPlateSize{212, 50};
  static constexpr engine::Vec2 kManaIconSize{42, 42};
  static constexpr int kManaFontSize = 24;
  static constexpr engine::Vec3 kAutoButtonPosition{404, 244, 0};
  static constexpr engine::Vec2 kAutoButtonSize{120, 46};
  static constexpr int kAutoFontSize = 22;

  // --- the windows' band -----------------------------------------------------------------------------
  // The battle's windows (the pause window, the result sequence) keep to the field between the
  // header and the hand, so that no window edge runs through the header's or the hand's words: the
  // lower of the header's buttons' bottom edge (from the top edge's line) and the mana gauges' plate,
  // the top of a raised hand card (from the bottom's), and a margin inside both.
  static constexpr float kHeaderBottom = 216;
  static constexpr float kHandTop = -140;
  static constexpr float kBandMargin = 6;

  // --- art -------------------------------------------------------------------------------------------
  static constexpr const char* kPlateSprite = "HudPlate";
  static constexpr const char* kButtonSprite = "HudButton";
  static constexpr const char* kChangeSprite = "HandChangeButton";
  static constexpr const char* kSelectSprite = "CardSelect";
  static constexpr std::array<const char*, 4> kManaIcons{"MainGameManaIconR", "MainGameManaIconB", "MainGameManaIconG",
                                                         "MainGameManaIconY"};

  // --- the hand card ---------------------------------------------------------------------------------
  static constexpr engine::Vec2 kCardSelectSize{112, 146};
  static constexpr engine::Vec3 kOverPosition{0, 20, 0};
  static constexpr int kOverFontSize = 20;

  // --- the battler's gauge (on the battler template, battle/field) ---------------------------------
  static constexpr engine::Vec2 kGaugeFrameSize{68, 10};
  static constexpr engine::Vec2 kGaugeFillSize{64, 6};
  static constexpr engine::Vec3 kGaugeLabelPosition{0, 16, 0};
  static constexpr int kGaugeFontSize = 20;
  static constexpr engine::Vec3 kGaugeIconPosition{0, 22, 0};
  static constexpr engine::Vec2 kGaugeIconSize{28, 28};
};

// Pins the header and the footer to the screen's edges.
class RVGameHUD final : public RVBase {
 public:
  void SetParts(engine::Object* header, engine::Object* footer, engine::Object* manaGauges);
  void OnFirstFrame() override;

  engine::Object* header() const { return _header.get(); }
  engine::Object* footer() const { return _footer.get(); }
  // Where the mana orbs fly in, in the header's space: the mana gauges' place.
  static engine::Vec3 ManaGaugesPosition(engine::Vec3 headerPosition);
  // Where a window `height` units high stands in the band between the header and the hand on this
  // screen, and the scale that fits it there (1 where the band is tall enough, as on a 4:3 screen).
  struct WindowFit {
    engine::Vec3 position;
    float scale = 1;
  };
  static WindowFit FitWindow(float height);

 private:
  engine::Weak<engine::Object> _header;
  engine::Weak<engine::Object> _footer;
  engine::Weak<engine::Object> _manaGauges;
};
