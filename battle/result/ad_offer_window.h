#pragma once
// RVAdOfferWindow<T>: the offer of a rewarded video in the two result sequences (after a win: the
// won currencies once more; after a loss: the stage's crumbs and powder). OK closes with PlayAd,
// the close button with Back; the check box "do not offer again" is stored in the settings and
// saved whichever button closes the window, so the next time the ad plays without the offer.
// RVGameClearAdWindow and RVGameOverAdWindow fill in their texts, events and setting.
#include "battle/battle_look.h"
#include "battle/main_game_types.h"
#include "data/network_manager.h"
#include "data/system_data.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "framework/message_manager.h"
#include "framework/sound_manager.h"
#include "framework/window.h"

struct RVAdOfferLayout {
  static constexpr const char* kTemplate = "Layout/BattleAdWindow";
  static constexpr engine::Vec2 kSize{680, 380};
  static constexpr const char* kText = "Text";
  static constexpr const char* kCheck = "Check";
  static constexpr const char* kCheckLabel = "CheckLabel";
  static constexpr const char* kOkButton = "OkButton";
  static constexpr engine::Vec3 kTitlePosition{0, 146, 0};
  static constexpr float kTitleWidth = 420;
  static constexpr engine::Vec3 kCloseButtonPosition{312, 160, 0};
  static constexpr engine::Vec3 kTextPosition{0, 50, 0};
  static constexpr engine::Vec2 kTextSize{600, 120};
  static constexpr engine::Vec3 kCheckPosition{-200, -54, 0};
  static constexpr engine::Vec2 kCheckSize{44, 44};
  static constexpr engine::Vec3 kCheckLabelPosition{60, -54, 0};
  static constexpr engine::Vec3 kOkPosition{0, -132, 0};

  static void Build(engine::Object& root);
};

template <class T>
class RVAdOfferWindow : public RVWindow<T> {
 public:
  void OnFirstFrame() override {
    RVWindow<T>::OnFirstFrame();
    RVMessageManager& m = RVMessageManager::instance();
    if (engine::ui::Label* l = _titleLabel.get()) m.SetMessage(*l, titleText());
    if (engine::ui::Label* l = _textLabel.get()) m.SetMessage(*l, bodyText());
    if (engine::ui::Label* l = _checkLabel.get()) m.SetMessage(*l, checkText());
    if (engine::ui::Button* b = _okButton.get()) m.SetMessage(*b, okText());
  }
  void OnFrame() override {}
  void Open() { this->OnOpen(RVWindowStyle::kDuration); }
  void Close(T ev, RVArgs args) override {
    RVWindow<T>::Close(ev, std::move(args));
    const engine::ui::Toggle* check = _checkToggle.get();
    RVNetworkManager* network = RVNetworkManager::instance();
    if (!check || !check->value() || !network) return;
    StoreSkip(network->systemData());
    network->SaveSystemData();
  }
  void OnClickOkButton() {
    RVPlaySe(SOUND::SE_Common_01_Enter);
    Close(playAdEvent(), RVArgs{});
  }
  void OnClickCloseButton() {
    RVPlaySe(SOUND::SE_Common_02_Cancel);
    Close(backEvent(), RVArgs{});
  }
  void OnCheckChanged() { RVPlaySe(SOUND::SE_Common_01_Enter); }

  engine::ui::Toggle* checkToggle() const { return _checkToggle.get(); }
  engine::ui::Button* okButton() const { return _okButton.get(); }
  engine::ui::Button* closeButton() const { return _closeButton.get(); }

  // A copy of the layout under `parent` with the window W attached and wired.
  template <class W>
  static W& Create(engine::Object& parent) {
    using L = RVAdOfferLayout;
    engine::Object& root = *parent.world().Instantiate(L::kTemplate, &parent);
    W& w = root.template AddComponent<W>();
    w._titleLabel = RVLayout::Find<engine::ui::Label>(root, RVLayout::kTitle);
    w._textLabel = RVLayout::Find<engine::ui::Label>(root, L::kText);
    w._checkLabel = RVLayout::Find<engine::ui::Label>(root, L::kCheckLabel);
    w._checkToggle = RVLayout::Find<engine::ui::Toggle>(root, L::kCheck);
    w._okButton = RVLayout::FindButton(root, L::kOkButton);
    w._closeButton = RVLayout::FindButton(root, RVLayout::kCloseButton);
    RVLayout::OnClick(w._okButton.get(), w, &W::OnClickOkButton);
    RVLayout::OnClick(w._closeButton.get(), w, &W::OnClickCloseButton);
    RVLayout::OnChange(w._checkToggle.get(), w, &W::OnCheckChanged);
    return w;
  }

 protected:
  virtual MSG titleText() const = 0;
  virtual MSG bodyText() const = 0;
  virtual MSG checkText() const = 0;
  virtual MSG okText() const = 0;
  virtual T playAdEvent() const = 0;
  virtual T backEvent() const = 0;
  // Marks the offer as not to be shown again.
  virtual void StoreSkip(RVSystemData& settings) const = 0;

 private:
  engine::Weak<engine::ui::Label> _titleLabel, _textLabel, _checkLabel;
  engine::Weak<engine::ui::Toggle> _checkToggle;
  engine::Weak<engine::ui::Button> _okButton, _closeButton;
};
