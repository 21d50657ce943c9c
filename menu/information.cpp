/*
 * Builds the notice window's layout and drives its paging. The static registrations tie the
 * template name to Build and the hub's InformationWindow slot to Create, which instantiates the
 * template and lets Attach find the children by the names Build gave them. Open and the two arrow
 * handlers settle the page index, then ShowPage fills the labels, measures the printed body and
 * passes the fitted scale and spacer height to ShowBody. The notices stay in the network manager
 * and are looked up again for each use.
 */
#include "menu/information.h"

#include <algorithm>

#include "data/information.h"
#include "data/network_manager.h"
#include "engine/core/world.h"
#include "framework/message_manager.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/hub_windows_art.h"
#include "menu/main_menu_art.h"

namespace {

using L = RVInformationLayout;

engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
// The close button's top edge is part of the check because it can reach higher than the frame;
// moving the button or resizing the window can stop the build here.
static_assert(RVHubLook::FitsBand(L::kSize, 0, RVHubLook::CloseTop(L::kClosePosition)), "the window lies between the header and the home bar");
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::InformationWindow,
                                      [](engine::Object& layer) -> RVMainMenuCallbacker* {
                                        return &RVInformationWindow::Create(layer);
                                      });

// The pointer leads into the manager's own vector, so callers use it at once and do not keep it.
// Null means there is no manager.
const std::vector<RVInformation>* Notices() {
  RVNetworkManager* net = RVNetworkManager::instance();
  return net ? &net->informations() : nullptr;
}

}  // namespace

void RVInformationLayout::Build(engine::Object& root) {
  RVHubLook::kMain.Frame(root, kSize);
  engine::ui::Label& title = RVHubLook::kMain.Band(root, kTitlePosition);
  title.supportEncoding = false;
  RVHubLook::kMain.Button(root, RVLayout::kCloseButton, kClosePosition, RVMainMenuArt::kDialogCloseButton,
                          RVHubLook::kCloseSize, {.caption = false});
  engine::Object& plate = root.AddChild("BodyPlate");
  plate.transform().localPosition = kBodyPosition;
  // The plate is 16 larger than the view each way, 816 x 236 around 800 x 220, so a rim shows
  // around the text.
  RVHubLook::kWindows.Sprite(plate, RVHubWindowsArt::kInset, {kBodySize.x + 16, kBodySize.y + 16}, 1, /*sliced=*/true);

  engine::Object& view =
      RVLayout::ScrollView(root, kBody, kBodyPosition, {.size = kBodySize, .followPanel = true, .dragsBetween = true});
  // The body hangs from the view's top left; it takes the width of its longest line.
  engine::ui::Label& body = RVHubLook::kWindows.Literal(
      view, kBodyText, {-kBodySize.x / 2 + kBodyMargin, kBodySize.y / 2 - kBodyMargin, 0}, {}, RVHubLook::kTextFontSize,
      RVHubLook::kTextDepth, engine::ui::Label::Alignment::Left);
  // With the pivot at the top left, the label starts at (-390, 100) in the view and grows right
  // and down. Scaling a wide body then keeps that corner in place.
  body.pivot = engine::ui::Pivot::TopLeft;
  engine::Object& empty = view.AddChild(kEmpty);
  empty.transform().localPosition = {0, kBodySize.y / 2, 0};
  auto& spacer = empty.AddComponent<engine::ui::Widget>();
  // The spacer hangs from the view's top edge, y 110, so a change of its height moves its lower
  // end alone.
  spacer.pivot = engine::ui::Pivot::Top;
  spacer.size = {kBodySize.x, RVInformationWindow::kMinSpacer};

  RVHubLook::kWindows.Literal(root, kCounter, kCounterPosition, kCounterSize, RVHubLook::kTextFontSize,
                              RVHubLook::kTextDepth, engine::ui::Label::Alignment::Center);
  RVHubLook::kWindows.Button(root, kLeftButton, kLeftPosition, RVHubWindowsArt::kPageLeft, kArrowSize,
                             {.caption = false, .sliced = false});
  RVHubLook::kWindows.Button(root, kRightButton, kRightPosition, RVHubWindowsArt::kPageRight, kArrowSize,
                             {.caption = false, .sliced = false});
}

// A body printed 1560 x 500 gets scale 780 / 1560 = 0.5 and a spacer of 0.5 x (500 + 40) = 270.
// One of 600 x 100 keeps scale 1 and gets 260, since 140 is below the minimum.
RVInformationWindow::PageMetrics RVInformationWindow::Metrics(engine::Vec2 printed) {
  const float s = printed.x <= kBodyWidth || printed.x <= 0 ? 1.0f : kBodyWidth / printed.x;
  return {s, static_cast<int>(s * std::max(printed.y + kSpacerMargin, kMinSpacer))};
}

RVInformationWindow& RVInformationWindow::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

// Needs a root that Build has already filled, because the children are looked up by name. The
// handles are weak, so each use below tests for null first.
RVInformationWindow& RVInformationWindow::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVInformationWindow>();
  w._titleLabel = RVLayout::FindLabel(root, RVLayout::kTitle);
  w._textLabel = RVLayout::FindLabel(root, L::kBodyText);
  w._numLabel = RVLayout::FindLabel(root, L::kCounter);
  w._empty = RVLayout::Find<engine::ui::Widget>(root, L::kEmpty);
  w._scrollView = RVLayout::Find<engine::ui::ScrollView>(root, L::kBody);
  w._leftButton = RVLayout::FindButton(root, L::kLeftButton);
  w._rightButton = RVLayout::FindButton(root, L::kRightButton);
  w._closeButton = RVLayout::FindButton(root, RVLayout::kCloseButton);
  RVLayout::OnClick(w._leftButton.get(), w, &RVInformationWindow::OnClickLeftButton);
  RVLayout::OnClick(w._rightButton.get(), w, &RVInformationWindow::OnClickRightButton);
  RVLayout::OnClick(w._closeButton.get(), w, &RVInformationWindow::OnClickCloseButton);
  return w;
}

// A missing manager counts as zero notices, so Open shows the same empty page for both.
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
    // Undoes the scale and spacer height an earlier, wider page may have left.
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
  // The list may have shrunk since the last page: index 4 with 3 notices becomes 2. The return
  // above matters here, as clamp needs a count of at least 1.
  _index = std::clamp(_index, 0, count - 1);
  const RVInformation& notice = (*notices)[static_cast<std::size_t>(_index)];
  RVMessageManager& m = RVMessageManager::instance();
  if (auto* l = _titleLabel.get()) m.SetMessage(*l, notice.title());
  if (auto* l = _textLabel.get()) m.SetMessage(*l, notice.text());
  if (auto* l = _numLabel.get()) m.SetMessage(*l, std::to_string(_index + 1) + " / " + std::to_string(count));
  engine::ui::Label* body = _textLabel.get();
  // The size is read after the new text is set; earlier it would belong to the previous page.
  // Without a label, the zero size gives scale 1 and height 260.
  const PageMetrics metrics = Metrics(body ? body->printedSize() : engine::Vec2{});
  ShowBody(metrics.scale, metrics.spacerHeight);
  if (auto* b = _leftButton.get()) b->SetIsEnabled(_index > 0);
  if (auto* b = _rightButton.get()) b->SetIsEnabled(_index < count - 1);
}

void RVInformationWindow::ShowBody(float scale, int spacerHeight) {
  if (auto* l = _textLabel.get()) l->object().transform().localScale = {scale, scale, 1};
  if (auto* e = _empty.get()) e->size.y = static_cast<float>(spacerHeight);
  // Reset last, once the scale and spacer height of the new page are in place.
  if (auto* sv = _scrollView.get()) sv->ResetPosition();
}

void RVInformationWindow::OnClickLeftButton() {
  if (_index <= 0) return;
  RVPlaySe(SOUND::SE_Common_01_Enter);
  --_index;
  ShowPage();
}

void RVInformationWindow::OnClickRightButton() {
  // With no notices Count() - 1 is -1, so this returns whatever the index is, before any sound
  // plays.
  if (_index < 0 || _index >= Count() - 1) return;
  RVPlaySe(SOUND::SE_Common_01_Enter);
  ++_index;
  ShowPage();
}

void RVInformationWindow::OnClickCloseButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  Close(RVMainMenuEvent::CloseInformation, RVArgs{});
}
