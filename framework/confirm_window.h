#pragma once
// RVConfirmWindow<T>: a scene's yes-or-no window on RVWindow<T>: a title, a text, an OK button
// with its caption, and a close button. OK closes with the OK event and its arguments, the close
// button with the close event and its; both argument arrays are set after Open, which clears
// them. Each text is a message id (its text is shown) or a text shown as it stands (an already
// composed message: its arguments were made literal when it was composed).
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/layout.h"
#include "framework/message_manager.h"
#include "framework/notice_window.h"
#include "framework/sound_manager.h"
#include "framework/window.h"

template <class T>
class RVConfirmWindow : public RVWindow<T> {
 public:
  void OnFrame() override {}

  void Open(const RVMessageArg& title, const RVMessageArg& text, const RVMessageArg& okText, T okEvent, T closeEvent) {
    if (auto* l = _titleLabel.get()) RVSetLabelText(*l, title);
    if (auto* l = _textLabel.get()) RVSetLabelText(*l, text);
    if (auto* ok = _okButton.get())
      if (auto* caption = RVButtonCaption(*ok)) RVSetLabelText(*caption, okText);
    _okArgs.clear();
    _closeArgs.clear();
    _okEvent = okEvent;
    _closeEvent = closeEvent;
    this->OnOpen(RVWindowStyle::kDuration);
  }
  void SetOkArgs(RVArgs args) { _okArgs = std::move(args); }
  void SetCloseArgs(RVArgs args) { _closeArgs = std::move(args); }

  virtual void OnClickOkButton() {
    RVPlaySe(SOUND::SE_Common_01_Enter);
    this->Close(_okEvent, _okArgs);
  }
  void OnClickCloseButton() {
    RVPlaySe(SOUND::SE_Common_02_Cancel);
    this->Close(_closeEvent, _closeArgs);
  }

  T okEvent() const { return _okEvent; }
  T closeEvent() const { return _closeEvent; }
  const RVArgs& okArgs() const { return _okArgs; }
  const RVArgs& closeArgs() const { return _closeArgs; }
  engine::ui::Label* titleLabel() const { return _titleLabel.get(); }
  engine::ui::Label* textLabel() const { return _textLabel.get(); }
  engine::ui::Button* okButton() const { return _okButton.get(); }
  engine::ui::Button* closeButton() const { return _closeButton.get(); }

 protected:
  // Finds the layout's title, text, OK and close widgets (the layout's standard names) under
  // `root` and binds the two buttons to `w`.
  template <class W>
  static void Wire(W& w, engine::Object& root) {
    w._titleLabel = RVLayout::FindLabel(root, RVLayout::kTitle);
    w._textLabel = RVLayout::FindLabel(root, RVLayout::kText);
    w._okButton = RVLayout::OnClick(RVLayout::FindButton(root, RVLayout::kOkButton), w, &W::OnClickOkButton);
    w._closeButton = RVLayout::OnClick(RVLayout::FindButton(root, RVLayout::kCloseButton), w, &W::OnClickCloseButton);
  }

  engine::Weak<engine::ui::Label> _titleLabel, _textLabel;
  engine::Weak<engine::ui::Button> _okButton, _closeButton;
  T _okEvent{};
  T _closeEvent{};
  RVArgs _okArgs, _closeArgs;
};
