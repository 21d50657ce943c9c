/*
 * Builds the deck popup's layout, fills it from the hub record and answers its buttons. Create
 * instantiates the registered template and Attach ties its named children to the window. Open then
 * reads the current deck, adds one row per slot, resets the extra shown under the cards and sets
 * the title before the opening animation starts. Edit and Close leave through Close with an event,
 * while the share buttons start a routine that keeps touch locked as it runs.
 */
#include "menu/deck/deck_detail_window.h"

#include <memory>

#include "data/main_info.h"
#include "engine/core/world.h"
#include "engine/ui/panel.h"
#include "framework/list_view.h"
#include "framework/message_manager.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_art.h"
#include "menu/stage/stage_art.h"

namespace {

using L = RVDeckDetailLayout;
engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
static_assert(RVHubLook::FitsBand(L::kSize, 0, RVHubLook::CloseTop(L::kClosePosition)), "the window lies between the header and the home bar");
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::DeckDetailWindow,
                                      [](engine::Object& layer) -> RVMainMenuCallbacker* {
                                        return &RVDeckDetailWindow::Create(layer);
                                      });

}  // namespace

// Integer division picks the line and the remainder picks the column, centred on x 0. Slot 0
// stands at (-288, 62), slot 6 at (288, 62), slot 7 starts the second line at (-288, -62) and slot
// 13 ends it at (288, -62).
engine::Vec3 RVDeckDetailLayout::RowPosition(int i) {
  return {-288 + 96 * static_cast<float>(i % 7), 62 - 124 * static_cast<float>(i / 7), 0};
}

void RVDeckDetailLayout::Build(engine::Object& root) {
  RVHubLook::kMain.Frame(root, kSize);
  RVHubLook::kMain.Band(root, kTitlePosition);
  RVHubLook::kMain.Button(root, kCloseButton, kClosePosition, RVMainMenuArt::kDialogCloseButton, RVHubLook::kCloseSize,
                          {.caption = false});
  RVHubLook::kMain.Button(root, kInfoChangeButton, kInfoChangePosition, RVMainMenuArt::kDialogButton, kButtonSize);
  RVHubLook::kMain.Button(root, kDetailEditButton, kDetailEditPosition, RVMainMenuArt::kDialogOkButton, kButtonSize);
  for (int k = 0; k < 3; ++k)
    RVHubLook::kStage.Button(root, kShareButtons[k], {kShareLeft + kShareStep * static_cast<float>(k), kShareY, 0},
                             RVStageArt::kShare[k], kShareSize, {.caption = false, .sliced = false});
  // The 14 rows are placed by the window: no scroll view. They are made after the scene has given
  // the window its popup depths, so they draw in a panel of their own just above the popups'.
  auto& list = root.AddComponent<RVListViewController>();
  list.ItemTemplate = RVDeckEditItemLayout::kTemplate;
  engine::Object& rows = root.AddChild(kRows);
  rows.AddComponent<engine::ui::Panel>().depth = kRowsPanelDepth;
  // With no scroll view to supply one, the container that holds the rows is attached by hand.
  list._container = &rows.AddComponent<RVListItemContainer>();
}

RVDeckDetailWindow& RVDeckDetailWindow::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

RVDeckDetailWindow& RVDeckDetailWindow::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVDeckDetailWindow>();
  w._listViewController = root.GetComponent<RVListViewController>();
  w._titleLabel = RVLayout::FindLabel(root, RVLayout::kTitle);
  w._closeButton = RVLayout::FindButton(root, L::kCloseButton);
  w._infoChangeButton = RVLayout::FindButton(root, L::kInfoChangeButton);
  w._detailEditButton = RVLayout::FindButton(root, L::kDetailEditButton);
  RVLayout::OnClick(w._closeButton.get(), w, &RVDeckDetailWindow::OnClickCloseButton);
  RVLayout::OnClick(w._infoChangeButton.get(), w, &RVDeckDetailWindow::OnClickInfoChangeButton);
  RVLayout::OnClick(w._detailEditButton.get(), w, &RVDeckDetailWindow::OnClickDetailEditButton);
  RVLayout::OnClick(RVLayout::FindButton(root, L::kShareButtons[0]), w, &RVDeckDetailWindow::OnClickTwitterButton);
  RVLayout::OnClick(RVLayout::FindButton(root, L::kShareButtons[1]), w, &RVDeckDetailWindow::OnClickFacebookButton);
  RVLayout::OnClick(RVLayout::FindButton(root, L::kShareButtons[2]), w, &RVDeckDetailWindow::OnClickInstagramButton);
  return w;
}

// Null when the list is gone, when it has no item at i, or when that item is of another row type.
RVDeckEditItem* RVDeckDetailWindow::row(int i) const {
  RVListViewController* list = _listViewController.get();
  return list ? dynamic_cast<RVDeckEditItem*>(list->GetItemFromIndex(i)) : nullptr;
}

void RVDeckDetailWindow::OnFirstFrame() {
  RVMainMenuWindow::OnFirstFrame();
  RVLayout::OnRow(_listViewController.get(), *this, &RVDeckDetailWindow::Callback);
  if (auto* b = _detailEditButton.get()) RVMessageManager::instance().SetMessage(*b, MSG::MainMenu_DeckDetailEdit);
}

void RVDeckDetailWindow::Open() {
  const int slot = RVGameManager::instance().deckIndex();
  const RVMainInfo* info = RVHubRecord();
  if (RVListViewController* list = _listViewController.get()) {
    list->PreUpdate();
    // Every slot gets a row, even an empty one or when there is no record. Row i therefore stays
    // slot i, and a gap in the deck shows as a gap in the grid.
    for (int i = 0; i < kCardNum; ++i)
      if (RVIListItem* item = list->Add({i, info ? info->GetDeck(slot, i) : DATA::none, RVDeckEditItem::STYLE::Detail})) {
        // Nothing else lays these rows out, so each one gets its place and its reduced scale here
        // as it is added.
        item->object().transform().localPosition = L::RowPosition(i);
        item->object().transform().localScale = {L::kRowScale, L::kRowScale, 1};
      }
    list->PostUpdate(false);
    list->OnOpen();
  }
  // Each opening starts with no extra shown. This comes after the rows are added, so the list
  // handed to Show already holds them.
  SetInfo(INFO::None);
  if (auto* t = _titleLabel.get())
    RVMessageManager::instance().SetMessage(*t, RVMessageManager::EscapeMarkup(info ? info->GetDeckName(slot) : std::string()));
  OnOpen(RVWindowStyle::kDuration);
}

void RVDeckDetailWindow::SetInfo(INFO info) { _info.Show(info, _listViewController.get(), _infoChangeButton.get()); }

void RVDeckDetailWindow::OnClosed() {
  if (RVListViewController* list = _listViewController.get()) list->OnClosed();
}

void RVDeckDetailWindow::OnClickInfoChangeButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  SetInfo(_info.next());
}

// The two arguments match the parameters of RVDeckEditMenu::Open. False marks an existing deck,
// for which the editor's save leaves the stored name alone.
void RVDeckDetailWindow::OnClickDetailEditButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  const RVMainInfo* info = RVHubRecord();
  Close(RVMainMenuEvent::OpenDeckEdit,
        {false, info ? info->GetDeckName(RVGameManager::instance().deckIndex()) : std::string()});
}

void RVDeckDetailWindow::OnClickCloseButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  Close(RVMainMenuEvent::Back, {});
}

void RVDeckDetailWindow::OnClickTwitterButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  StartRoutine(Share(SNS::Twitter));
}
void RVDeckDetailWindow::OnClickFacebookButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  StartRoutine(Share(SNS::Facebook));
}
void RVDeckDetailWindow::OnClickInstagramButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  StartRoutine(Share(SNS::Instagram));
}

engine::Routine RVDeckDetailWindow::Share(SNS sns) {
  RVGameManager& gm = RVGameManager::instance();
  gm.retainDisableTouch();
  // One hold, given back once, when the service has answered.
  auto released = std::make_shared<bool>(false);
  // The flag is shared by every copy of this lambda, so the copy given to the service and the one
  // kept here count as one release. It captures no window and looks the manager up again when
  // called.
  auto release = [released] {
    if (*released) return;
    *released = true;
    RVGameManager::instance().releaseDisableTouch();
  };
  co_await gm.ScreenShot();
  co_await gm.Share(sns, RVMessageManager::instance().GetMessage(MSG::System_ShareDeck), "ss", release);
  // Covers a service that finishes without calling back. If it did call back, the flag is already
  // set and this call does nothing, so the hold count drops by one in both cases.
  release();
}
