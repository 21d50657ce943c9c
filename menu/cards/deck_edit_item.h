#pragma once
// RVDeckEditItem: the one row of every card list of the hub (the deck editor's two lists, the card
// edit menu, the deck detail window). It shows a card face with its HP and its attack or healing
// value, one extra value chosen by the list (level, status, rarity or spare copies), a darker
// tint while selected; a short tap goes to the list, a press held for 0.3 s of real time to the
// explanation handler, and a drag of the list is neither. While explained the row is lifted out
// of its list above the explanation's dim.
//
// Row arguments: [0] the row's index in its list (int), [1] the card (DATA, none for an empty deck
// slot, which keeps what the pooled row showed), [2] the STYLE of the list.
#include <cstdint>
#include <string>

#include "common/callback.h"
#include "data/data_id.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "framework/card_base.h"
#include "framework/label_holder.h"
#include "framework/list_item.h"

// The row template: registered as kTemplate; the face at the middle, the info badge below it, the
// status badges over the face's lower edge. The row draws at depth d (face d .. d + 5, badges
// d + 6 and above).
struct RVDeckEditItemLayout {
  static constexpr const char* kTemplate = "Layout/CardListItem";
  static constexpr const char* kCard = "CardFace";
  static constexpr const char* kInfo = "Info";
  static constexpr const char* kRarity = "Rarity";
  static constexpr const char* kStatus = "Status";
  static constexpr const char* kHp = "Hp";
  static constexpr const char* kAction = "Action";
  static constexpr engine::Vec2 kSize{104, 160};
  static constexpr engine::Vec3 kCardPosition{0, 10, 0};
  static constexpr engine::Vec3 kInfoPosition{0, -66, 0};
  static constexpr engine::Vec2 kInfoSize{96, 26};
  static constexpr engine::Vec2 kRaritySize{64, 24};
  static constexpr engine::Vec3 kStatusPosition{0, -44, 0};
  static constexpr engine::Vec3 kHpPosition{-25, 0, 0};
  static constexpr engine::Vec3 kActionPosition{25, 0, 0};
  static constexpr engine::Vec2 kBadgeSize{50, 22};
  static constexpr engine::Vec2 kBadgeIconSize{18, 18};
  static constexpr int kBaseDepth = 2002;

  static void Build(engine::Object& root);
};

class RVDeckEditItem final : public RVIListItem, public engine::ui::TouchReceiver {
 public:
  enum class STYLE : std::int32_t { Detail = 0, EditDeck = 1, EditCard = 2 };
  enum class INFO : std::int32_t { None = 0, Lv = 1, Status = 2, Rarity = 3, Num = 4 };
  static constexpr float kLongPress = 0.3f;
  static constexpr int kExplainDepth = 3001;
  static constexpr engine::Color kSelected{0.4f, 0.4f, 0.4f, 1};
  static constexpr engine::Color kSelectedPressed{0.16f, 0.16f, 0.25f, 1};

  // The template's widgets and the row's handlers.
  static RVDeckEditItem& Attach(engine::Object& root);

  void OnFrame() override;
  void Initialize(engine::ui::ScrollView* scrollView, RVCallback<RVArgs> callback, RVArgs args) override;

  DATA id() const;
  RVCardBase* card() const { return _card.get(); }
  void SetInfo(INFO info);
  INFO info() const { return _info; }
  void SetSelected(bool value);
  bool isSelected() const { return _isSelected; }
  void SetExplainCallback(RVCallback<RVDeckEditItem*> callback) { _explainCallback = std::move(callback); }
  bool hasExplainCallback() const { return static_cast<bool>(_explainCallback); }

  void OnPress(bool isDown) override;
  void OnDragStart() override;

  void OnExplainStart(engine::Object& parent);
  void OnExplainEnd(engine::Object& parent);
  void SetDepth(int depth);

  RVLabelIcon* lvIcon() const { return _lvIcon.get(); }
  engine::ui::Sprite* rarity() const { return _rarity.get(); }
  engine::Object* statusBase() const { return _statusBase.get(); }
  RVLabelIcon* hpIcon() const { return _hpIcon.get(); }
  RVLabelIcon* actionIcon() const { return _actionIcon.get(); }
  engine::ui::Button* button() const { return _button.get(); }

  engine::Weak<RVCardBase> _card;
  engine::Weak<RVLabelIcon> _lvIcon;
  engine::Weak<engine::ui::Sprite> _rarity;
  engine::Weak<engine::Object> _statusBase;
  engine::Weak<RVLabelIcon> _hpIcon;
  engine::Weak<RVLabelIcon> _actionIcon;
  engine::Weak<engine::ui::Button> _button;
  engine::Weak<engine::ui::TouchArea> _touchArea;

 private:
  float Now() const;

  bool _isSelected = false;
  float _time = 0;
  bool _isDown = false;
  INFO _info = INFO::None;
  engine::Weak<engine::ui::ScrollView> _scrollView;
  RVCallback<RVDeckEditItem*> _explainCallback;
};

// The label of a list's info change button while the rows show `current`: it names what the next
// press shows.
MSG RVInfoChangeText(RVDeckEditItem::INFO current);

class RVListViewController;

// A card list's info mode: what its rows show below the card, cycled by its info button. A list
// kept in a card list word of the settings takes its mode from the word on opening (Init) and
// writes it back at closing when it changed (Term).
class RVRowInfo {
 public:
  using INFO = RVDeckEditItem::INFO;

  // The mode the word stores, when it stores one (else the current one stays); remembered.
  void Init(std::uint64_t word);
  // Shows `info` on every used row of `list` and names the next mode on `button`.
  void Show(INFO info, RVListViewController* list, engine::ui::Button* button);
  // The mode after the current one (None after Num).
  INFO next() const { return static_cast<INFO>((static_cast<int>(_current) + 1) % 5); }
  // When the mode changed since Init: written into card list word `style`, and the settings saved.
  void Term(int style);
  INFO current() const { return _current; }

 private:
  INFO _current = INFO::None;
  INFO _pre = INFO::None;
};
