#pragma once
// RVNoticeWindow<T>: the game's message box, a text and one or two buttons, each bound to an
// event of the owner's EVENT enum. A popup with every default of RVWindow<T>; the chosen button's
// event reaches the owner, with an empty argument array, when the window has closed. Each scene
// and battle result controller has its own, which adds nothing but its T.
//
// Texts are message ids (looked up without arguments) or anything with a text form (shown as it
// is): see RVMessageArg.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "framework/layout.h"
#include "framework/message_manager.h"
#include "framework/utility.h"
#include "framework/window.h"

// The notice window's look: its registered layout, object names, atlas, sprites and fixed
// positions. The layout holds the widgets only; the owner attaches its own RVNoticeWindow<T>.
struct RVNoticeLayout {
  static constexpr const char* kTemplate = "Layout/NoticeWindow";
  static constexpr const char* kText = "Text";
  static constexpr const char* kOkButton = "OkButton";
  static constexpr const char* kCancelButton = "CancelButton";
  static constexpr const char* kAtlas = "Textures/UI";
  static constexpr const char* kOneButtonSprite = "NoticeWindow";
  static constexpr const char* kTwoButtonSprite = "NoticeWindowEx";
  static constexpr const char* kButtonSprite = "Button";
  static constexpr engine::Vec3 kOkOneButton{2, -79, 0};
  static constexpr engine::Vec3 kOkTwoButtons{-212, -79, 0};
  static constexpr engine::Vec3 kCancel{212, -79, 0};
  static constexpr engine::Vec2 kSize{680, 300};
  static constexpr engine::Vec2 kButtonSize{200, 64};
  static constexpr engine::Vec3 kTextPosition{0, 40, 0};
  static constexpr engine::Vec2 kTextSize{kSize.x - 80, 140};
  static constexpr int kTextFontSize = 26;

  // Builds the widgets on `root` (registered as kTemplate): the box, the text and both buttons,
  // at depth 0 and 1 below it.
  static void Build(engine::Object& root);
};

// Writes a text argument into a label, giving a label without a font the game's font first.
void RVSetLabelText(engine::ui::Label& label, const RVMessageArg& text);
// The first label on a button's scene object or below it, active or not.
engine::ui::Label* RVButtonCaption(engine::ui::Button& button);
// A button of the window look with a caption label, under `parent` at `position`.
engine::ui::Button& RVMakeWindowButton(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                       int depth);

template <class T>
class RVNoticeWindow : public RVWindow<T> {
 public:
  void OnFirstFrame() override { RVWindow<T>::OnFirstFrame(); }
  void OnFrame() override {}

  // The one-button notice.
  void Open(const RVMessageArg& text, const RVMessageArg& okText, T okEvent) {
    if (_textLabel) RVSetLabelText(*_textLabel, text);
    SetCaption(_okButton.get(), okText);
    _okEvent = okEvent;
    if (auto* bg = this->object().template GetComponent<engine::ui::Sprite>()) bg->spriteName = RVNoticeLayout::kOneButtonSprite;
    if (auto* ok = _okButton.get()) ok->object().transform().localPosition = RVNoticeLayout::kOkOneButton;
    if (auto* cancel = _cancelButton.get()) cancel->object().SetActive(false);
    this->OnOpen(RVWindowStyle::kDuration);
  }
  // The two-button notice; without a cancel button only OK shows, at the two-button place.
  void Open(const RVMessageArg& text, const RVMessageArg& okText, const RVMessageArg& cancelText, T okEvent,
            T cancelEvent) {
    if (_textLabel) RVSetLabelText(*_textLabel, text);
    SetCaption(_okButton.get(), okText);
    SetCaption(_cancelButton.get(), cancelText);
    _okEvent = okEvent;
    _cancelEvent = cancelEvent;
    if (auto* bg = this->object().template GetComponent<engine::ui::Sprite>()) bg->spriteName = RVNoticeLayout::kTwoButtonSprite;
    if (auto* ok = _okButton.get()) ok->object().transform().localPosition = RVNoticeLayout::kOkTwoButtons;
    if (auto* cancel = _cancelButton.get()) cancel->object().SetActive(true);
    this->OnOpen(RVWindowStyle::kDuration);
  }

  void OnClickOkButton() {
    RVPlaySe(SOUND::SE_Common_01_Enter);
    this->Close(_okEvent, RVArgs{});
  }
  void OnClickCancelButton() {
    RVPlaySe(SOUND::SE_Common_02_Cancel);
    this->Close(_cancelEvent, RVArgs{});
  }

  engine::ui::Label* textLabel() const { return _textLabel.get(); }
  engine::ui::Button* okButton() const { return _okButton.get(); }
  engine::ui::Button* cancelButton() const { return _cancelButton.get(); }
  T okEvent() const { return _okEvent; }
  T cancelEvent() const { return _cancelEvent; }

  // A copy of the notice layout under `parent`, with the window component W (a subclass of this
  // notice) attached, its widgets at `depth` and up, its buttons wired; `withCancel` false makes a
  // notice without a cancel button.
  template <class W>
  static W& Create(engine::Object& parent, int depth = 10, bool withCancel = true) {
    engine::Object* root = parent.world().Instantiate(RVNoticeLayout::kTemplate, &parent);
    return Attach<W>(*root, depth, withCancel);
  }
  // The same on a layout copy already made.
  template <class W>
  static W& Attach(engine::Object& root, int depth = 10, bool withCancel = true) {
    RVUtility::SetDepth(root, depth);
    W& window = root.template AddComponent<W>();
    if (engine::Object* text = root.Find(RVNoticeLayout::kText))
      window._textLabel = text->template GetComponent<engine::ui::Label>();
    auto button = [&root](const char* name) -> engine::ui::Button* {
      engine::Object* o = root.Find(name);
      return o ? o->template GetComponent<engine::ui::Button>() : nullptr;
    };
    window._okButton = RVLayout::OnClick(button(RVNoticeLayout::kOkButton), window, &W::OnClickOkButton);
    if (withCancel) {
      window._cancelButton = RVLayout::OnClick(button(RVNoticeLayout::kCancelButton), window, &W::OnClickCancelButton);
    } else if (engine::Object* cancel = root.Find(RVNoticeLayout::kCancelButton)) {
      cancel->SetActive(false);
      root.world().Destroy(*cancel);
    }
    return window;
  }

 protected:
  engine::Weak<engine::ui::Label> _textLabel;
  engine::Weak<engine::ui::Button> _okButton;
  engine::Weak<engine::ui::Button> _cancelButton;
  T _okEvent{};
  T _cancelEvent{};

 private:
  static void SetCaption(engine::ui::Button* button, const RVMessageArg& text) {
    if (!button) return;
    if (engine::ui::Label* label = RVButtonCaption(*button)) RVSetLabelText(*label, text);
  }
};
