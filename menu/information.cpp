#include "menu/information.h"

#include <algorithm>

#include "data/information.h"
#include "data/network_manager.h"
#include "engine/core/world.h"
#include "framework/message_manager.h"
#include "menu/dialog_layout.h"
#include "menu/hub_common.h"
#include "menu/hub_windows_art.h"
#include "menu/main_menu_art.h"
#include "menu/window_parts.h"

namespace {

using L = RVInformationLayout;
using P = RVWindowParts;

engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::InformationWindow,
                                      [](engine::Object& layer) -> RVMainMenuCallbacker* {
                                        return &RVInformationWindow::Create(layer);
                                      });

const std::vector<RVInformation>* Notices() {
  RVNetworkManager* net = RVNetworkManager::instance();
  return net ? &net->informations() : nullptr;
}

}  // namespace

void RVInformationLayout::Build(engine::Object& root) {
  RVDialogLayout::Frame(root, kSize);
  engine::ui::Label& title = RVDialogLayout::Title(root, kTitlePosition);
  title.supportEncoding = false;
  RVDialogLayout::Button(root, RVDialogLayout::kCloseButton, kClosePosition, RVMainMenuArt::kDialogCloseButton,
                         RVDialogLayout::kCloseSize, /*caption=*/false);
  engine::Object& plate = root.AddChild("BodyPlate");
  plate.transform().localPosition = kBodyPosition;
  P::Sprite(plate, RVHubWindowsArt::kInset, {kBodySize.x + 16, kBodySize.y + 16}, 1, /*sliced=*/true);

  engine::Object& view = P::ClipView(root, kBody, kBodyPosition, kBodySize);
  // The body hangs from the view's top left; it takes the width of its longest line.
  engine::Object& text = view.AddChild(kBodyText);
  text.transform().localPosition = {-kBodySize.x / 2 + kBodyMargin, kBodySize.y / 2 - kBodyMargin, 0};
  auto& body = text.AddComponent<engine::ui::Label>();
  body.fontSize = RVDialogLayout::kTextFontSize;
  body.depth = 2;
  body.color = RVDialogLayout::kTextColor;
  body.effectStyle = engine::ui::Label::Effect::Outline;
  body.effectColor = RVDialogLayout::kEdgeColor;
  body.overflow = engine::ui::Label::Overflow::ResizeFreely;
  body.alignment = engine::ui::Label::Alignment::Left;
  body.pivot = engine::ui::Pivot::TopLeft;
  body.supportEncoding = false;
  engine::Object& empty = view.AddChild(kEmpty);
  empty.transform().localPosition = {0, kBodySize.y / 2, 0};
  auto& spacer = empty.AddComponent<engine::ui::Widget>();
  spacer.pivot = engine::ui::Pivot::Top;
  spacer.size = {kBodySize.x, RVInformationWindow::kMinSpacer};

  P::Literal(root, kCounter, kCounterPosition, kCounterSize, engine::ui::Label::Alignment::Center,
             RVDialogLayout::kTextFontSize);
  P::Button(root, kLeftButton, kLeftPosition, RVHubWindowsArt::kPageLeft, kArrowSize, /*caption=*/false);
  P::Button(root, kRightButton, kRightPosition, RVHubWindowsArt::kPageRight, kArrowSize, /*caption=*/false);
}

RVInformationWindow::PageMetrics RVInformationWindow::Metrics(engine::Vec2 printed) {
  const float s = printed.x <= kBodyWidth || printed.x <= 0 ? 1.0f : kBodyWidth / printed.x;
  return {s, static_cast<int>(s * std::max(printed.y + kSpacerMargin, kMinSpacer))};
}

RVInformationWindow& RVInformationWindow::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

RVInformationWindow& RVInformationWindow::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVInformationWindow>();
  w._titleLabel = P::FindLabel(root, RVDialogLayout::kTitle);
  w._textLabel = P::FindLabel(root, L::kBodyText);
  w._numLabel = P::FindLabel(root, L::kCounter);
  w._empty = P::Find<engine::ui::Widget>(root, L::kEmpty);
  w._scrollView = P::Find<engine::ui::ScrollView>(root, L::kBody);
  w._leftButton = P::FindButton(root, L::kLeftButton);
  w._rightButton = P::FindButton(root, L::kRightButton);
  w._closeButton = P::FindButton(root, RVDialogLayout::kCloseButton);
  P::OnClick(w._leftButton.get(), w, &RVInformationWindow::OnClickLeftButton);
  P::OnClick(w._rightButton.get(), w, &RVInformationWindow::OnClickRightButton);
  P::OnClick(w._closeButton.get(), w, &RVInformationWindow::OnClickCloseButton);
  return w;
}

int RVInformationWindow::Count() const {
  const std::vector<RVInformation>* notices = Notices();
  return notices ? static_cast<int>(notices->size()) : 0;
}

void RVInformationWindow::Open() {
  OnOpen(RVWindowStyle::kDuration);
  if (Count() == 0) {
    RVMessageManager& m = RVMessageManager::instance();
    if (auto* l = _titleLabel.get()) m.SetMessage(*l, MSG::MainMenu_InfoTitle);
    if (auto* l = _textLabel.get()) m.SetMessage(*l, MSG::MainMenu_InfoNone);
    if (auto* l = _numLabel.get()) m.SetMessage(*l, std::string("0 / 0"));
    ShowBody(1, static_cast<int>(kMinSpacer));
    if (auto* b = _leftButton.get()) b->SetIsEnabled(false);
    if (auto* b = _rightButton.get()) b->SetIsEnabled(false);
    return;
  }
  _index = 0;
  ShowPage();
}

void RVInformationWindow::ShowPage() {
  const std::vector<RVInformation>* notices = Notices();
  const int count = Count();
  if (!notices || count == 0) return;
  _index = std::clamp(_index, 0, count - 1);
  const RVInformation& notice = (*notices)[static_cast<std::size_t>(_index)];
  RVMessageManager& m = RVMessageManager::instance();
  if (auto* l = _titleLabel.get()) m.SetMessage(*l, notice.title());
  if (auto* l = _textLabel.get()) m.SetMessage(*l, notice.text());
  if (auto* l = _numLabel.get()) m.SetMessage(*l, std::to_string(_index + 1) + " / " + std::to_string(count));
  engine::ui::Label* body = _textLabel.get();
  const PageMetrics metrics = Metrics(body ? body->printedSize() : engine::Vec2{});
  ShowBody(metrics.scale, metrics.spacerHeight);
  if (auto* b = _leftButton.get()) b->SetIsEnabled(_index > 0);
  if (auto* b = _rightButton.get()) b->SetIsEnabled(_index < count - 1);
}

void RVInformationWindow::ShowBody(float scale, int spacerHeight) {
  if (auto* l = _textLabel.get()) l->object().transform().localScale = {scale, scale, 1};
  if (auto* e = _empty.get()) e->size.y = static_cast<float>(spacerHeight);
  if (auto* sv = _scrollView.get()) sv->ResetPosition();
}

void RVInformationWindow::OnClickLeftButton() {
  if (_index <= 0) return;
  RVPlaySe(SOUND::SE_Common_01_Enter);
  --_index;
  ShowPage();
}

void RVInformationWindow::OnClickRightButton() {
  if (_index < 0 || _index >= Count() - 1) return;
  RVPlaySe(SOUND::SE_Common_01_Enter);
  ++_index;
  ShowPage();
}

void RVInformationWindow::OnClickCloseButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  Close(RVMainMenuEvent::CloseInformation, RVArgs{});
}
