#pragma once
// The battle field's layout: its size, the two summon circles' places, the lanes the monsters walk,
// where mana orbs land and fly to, and the names of the field's art. One table: the field's code
// reads its places from here and nowhere else.
//
// Field units: an actor's position is its local position under the actor registry. The field is
// drawn at half size at zoom rate 1 (two field units to one UI unit) and at half height on the
// ground: a ground circle of radius r shows as an ellipse 2r wide and r tall, and every distance
// test of the rules works on (x, 2y, z).
//
// The picture at rate 1, in field units around the field's origin (the origin sits at the middle of
// the screen, raised by a third of the screen's hidden height):
//
//     -960                  -700          0          +700                  +960
//       |   enemy circle     (  )   <- enemy | player ->   (  )    player circle  |
//   enemy edge -900                      the lanes: y -250 .. +250
//
// The two circles stand symmetric about x = 0, so the battle meets in the middle of every screen:
// the UI is always 960 units wide (a 4:3 screen shows 720 units of height, a 16:9 one 540, a wider
// one gets side bars), and the lanes lie inside the 540 units of play area of both. The player's
// side stands at +x and advances toward smaller x; the enemy's stands at -x and advances toward
// larger x.
#include "engine/core/math.h"

struct RVBattleLayout {
  RVBattleLayout() = delete;

  // --- the field ---------------------------------------------------------------------------
  // Two field units to one UI unit at zoom rate 1.
  static constexpr float kFieldScale = 0.5f;
  // A battler's picture is drawn this much larger than its card's battle scale gives it, so that a
  // monster reads at a glance on a phone's screen; a view only: its hit circle, ranges and speed
  // are the card's, in field units.
  static constexpr float kBattlerDrawScale = 1.9f;
  // What the background covers: the whole 960 x 720 UI units of the tallest screen at rate 1, so no
  // pan or zoom of the field shows its edge.
  static constexpr engine::Vec2 kFieldSize{1920, 1440};

  // --- the summon circles ------------------------------------------------------------------
  static constexpr engine::Vec3 kPlayerCirclePosition{700, 0, 0};
  static constexpr engine::Vec3 kEnemyCirclePosition{-700, 0, 0};
  // The circles' ground radius: the hit circle, the summon area and the picture.
  static constexpr float kCircleRadius = 440;
  // Where projectiles and hit effects land on a circle: this far from its centre, toward the middle.
  static constexpr float kCircleImpactOffset = 110;
  // Each circle's HP bar stands above it, over the lanes.
  static constexpr engine::Vec3 kCircleGaugeOffset{0, 330, 0};
  static constexpr engine::Vec2 kCircleGaugeSize{400, 36};

  // --- the lanes ---------------------------------------------------------------------------
  // The band of ground the monsters walk: the stage script's random spawn heights lie inside it.
  static constexpr float kLaneTop = 250;
  static constexpr float kLaneBottom = -250;
  // Where the stage script's randomly placed enemies enter (inside the enemy circle's half).
  static constexpr float kEnemyEdgeX = -900;

  // --- mana orbs ---------------------------------------------------------------------------
  // An orb falls from this height onto a point of an ellipse kManaLandRadius wide either side of
  // (0, kManaLandCenterY), flattened kManaLandFlatten times, then flies to its colour's gauge.
  static constexpr float kManaDropHeight = 720;
  static constexpr float kManaLandRadius = 960;
  static constexpr float kManaLandCenterY = -200;
  static constexpr float kManaLandFlatten = 20;
  // The four gauges (red, blue, green, yellow) the orbs fly into, before the screen's shift.
  static constexpr engine::Vec3 kManaGaugeRed{-144, 464, 0};
  static constexpr engine::Vec3 kManaGaugeBlue{-48, 464, 0};
  static constexpr engine::Vec3 kManaGaugeGreen{48, 464, 0};
  static constexpr engine::Vec3 kManaGaugeYellow{144, 464, 0};

  // --- draw order (panel depths) ------------------------------------------------------------
  // Every panel of the battle scene stays below 499, the tutorial layer's dim: a lifted object's
  // panels go 500 higher. Above the field: the HUD (battle/hud/hud.h, 420 to 440) and the scene's
  // buttons, result sequences and windows (battle/main_game_scene.h, 445 to 470).
  static constexpr int kBackgroundDepth = 0;
  static constexpr int kCircleDepth = 10;
  // Battlers and projectiles take their rank in the depth sort + this.
  static constexpr int kActorDepth = 100;
  static constexpr int kCircleGaugeDepth = 380;
  // Every battler's gauge (its summon count, its HP) draws above the circles' HP bars and the other
  // battlers: a battler summoned at the top of its circle stands with its gauge at the bar's height.
  static constexpr int kBattlerGaugeDepth = 385;
  static constexpr int kEffectDepth = 390;
  static constexpr int kManaFallDepth = 400;
  // An orb flying to its gauge passes under the HUD.
  static constexpr int kManaMoveDepth = 410;

  // --- art -----------------------------------------------------------------------------------
  static constexpr const char* kAtlas = "Textures/MainGame";
  static constexpr const char* kBackground = "Textures/BattleField";
  static constexpr const char* kPlayerCircleSprite = "SummonCircleP";
  static constexpr const char* kEnemyCircleSprite = "SummonCircleE";
  static constexpr const char* kCircleGaugeFrame = "CircleGaugeF";
  static constexpr const char* kPlayerCircleGaugeFill = "CircleGaugeB";
  static constexpr const char* kEnemyCircleGaugeFill = "CircleGaugeR";
  static constexpr const char* kManaSprites[4] = {"MainGameManaR", "MainGameManaB", "MainGameManaG", "MainGameManaY"};
  // A battler's ground shadow (its hit circle), and the range aids of the battler template. On the
  // field each side's battlers stand on a ring of their own: ours a blue ring with a forward notch,
  // the foe's a red ring of thorns.
  static constexpr const char* kGroundShadow = "GroundShadow";
  static constexpr const char* kPlayerGroundRing = "GroundRingP";
  static constexpr const char* kEnemyGroundRing = "GroundRingE";
  static constexpr const char* kRangeEllipse = "RangeEllipse";
  static constexpr const char* kRangeBand = "RangeBand";
  static constexpr const char* kRangeLine = "RangeLine";
  // The height of the view-band sprite before the battler scales it to its action range.
  static constexpr float kViewBandHeight = 100;

  // --- object names (the tutorial scripts lift "PlayerCircle" by name) ------------------------
  static constexpr const char* kFieldTemplate = "Templates/BattleField";
  static constexpr const char* kBattlerTemplate = "Templates/Battler";
  static constexpr const char* kProjectileTemplate = "Templates/Projectile";
  static constexpr const char* kManaTemplate = "Templates/Mana";
  static constexpr const char* kEffectTemplate = "Templates/Effect";
  static constexpr const char* kPlayerCircleName = "PlayerCircle";
  static constexpr const char* kEnemyCircleName = "EnemyCircle";
  static constexpr const char* kActorManagerName = "ActorManager";
  static constexpr const char* kEffectPanelName = "EffectPanel";
};
