#pragma once
// RVCollectionMenu: the hub's side menu for the player's cards, slid in from the left on the top
// menu's Collection. Edit opens the deck select window over it (the menu stays open under it);
// Duplicate, Crush and Look close it towards the card edit menu in their style. Before the deck
// edit tutorial is clear it shows no guide line and no back button and runs the Collection
// script, whose end leaves only Edit enabled for the rest of the hub's visit.
#include <array>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "menu/cards/card_menu_layout.h"
#include "menu/main_menu_roster.h"

struct RVCollectionMenuLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuCollection";
  // The names the Collection script lifts.
  static constexpr const char* kEditButton = "EditButton";
  static constexpr const char* kDuplicateButton = "DuplicateButton";
  static constexpr const char* kCrushButton = "CrushButton";
  static constexpr const char* kLookButton = "LookButton";
  static constexpr engine::Vec3 kFrom = RVCardMenuLayout::kMenuFrom;
  static constexpr engine::Vec3 kTo = RVCardMenuLayout::kMenuTo;

  static void Build(engine::Object& root);
};

class RVCollectionMenu final : public RVCollectionMenuBase {
 public:
  enum class BUTTON { Edit, Duplicate, Crush, Look };

  static RVCollectionMenu& Create(engine::Object& parent);
  static RVCollectionMenu& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void OnOpened() override;
  void Close(RVMainMenuEvent ev, RVArgs args) override;
  TYPE type() const override { return TYPE::Slide; }
  bool isFilter() const override { return false; }
  engine::Vec3 from() const override { return RVCollectionMenuLayout::kFrom; }
  engine::Vec3 to() const override { return RVCollectionMenuLayout::kTo; }

  void Open() override;
  void OnTutorialEnd() override;
  void OnClickEditButton();
  void OnClickDuplicateButton();
  void OnClickCrushButton();
  void OnClickLookButton();

  engine::ui::Button* button(BUTTON b) const { return _buttons[static_cast<int>(b)].get(); }

 private:
  std::array<engine::Weak<engine::ui::Button>, 4> _buttons;
};
