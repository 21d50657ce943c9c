/*
 * Builds one window that serves as either the tabbed credits or the link page, and fills it in
 * three stages. Build creates the widgets under fixed names, Attach finds them again by those
 * names and keeps weak handles, and OnFirstFrame writes the texts that do not depend on the mode.
 * Open then chooses the title and which objects are active, and a tab tap swaps pages without
 * touching any text. Tabs and pages are tied together only by their index, and lookups that found
 * nothing are skipped when texts and states are set.
 */
#include "menu/credit.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/touch_area.h"
#include "framework/message_manager.h"
#include "framework/url_interaction.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/hub_windows_art.h"
#include "menu/main_menu_art.h"

namespace {

using L = RVCreditLayout;
using Align = engine::ui::Label::Alignment;

engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
// Checked at compile time, so a change of size or close button position that leaves the band stops
// the build.
static_assert(RVHubLook::FitsBand(L::kSize, 0, RVHubLook::CloseTop(L::kClosePosition)), "the window lies between the header and the home bar");
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::CreditWindow,
                                      [](engine::Object& layer) -> RVMainMenuCallbacker* {
                                        return &RVCreditWindow::Create(layer);
                                      });

// Parallel to kPageNames, _tabs and _pages: index i means the same tab in all four, so a
// reordering must be made in both name tables, in the tab texts of OnFirstFrame and in the page
// indices Attach uses for its rows.
constexpr const char* kTabNames[] = {L::kStaff1Button, L::kStaff2Button, L::kCoopButton};
constexpr const char* kPageNames[] = {L::kStaff1Base, L::kStaff2Base, L::kCoopBase};

// Shared by Row, which creates the object, and RowOf, which looks it up, so both sides agree on
// names such as "Row0". The names repeat on each page, which is why a row is searched for from its
// page and not from the root.
std::string RowName(int i) { return "Row" + std::to_string(i); }

engine::Object& Page(engine::Object& root, const char* name) {
  engine::Object& page = root.AddChild(name);
  page.transform().localPosition = L::kPagePosition;
  return page;
}

// A row of the page: its title in the caption colour, its value (and unit) below or beside it.
engine::Object& Row(engine::Object& page, int i, engine::Vec3 position) {
  engine::Object& row = page.AddChild(RowName(i));
  row.transform().localPosition = position;
  return row;
}

void StaffPage(engine::Object& root, const char* name, int rows) {
  engine::Object& page = Page(root, name);
  for (int i = 0; i < rows; ++i) {
    // Rows run downwards from kStaffTop: with 76 for both top and step, rows 0, 1 and 2 sit at 76,
    // 0 and -76. A page with two rows leaves the lowest place empty.
    engine::Object& row = Row(page, i, {0, L::kStaffTop - L::kStaffStep * static_cast<float>(i), 0});
    RVHubLook::kCaptions.Text(row, L::kRowTitle, L::kStaffTitleOffset, L::kStaffLineSize, RVHubLook::kTextFontSize,
                              RVHubLook::kTextDepth, Align::Center);
    RVHubLook::kWindows.Text(row, L::kRowValue, L::kStaffValueOffset, L::kStaffLineSize, RVHubLook::kTextFontSize,
                             RVHubLook::kTextDepth, Align::Center);
  }
}

// Adds a new component on each call, so it is meant to run once per row. A missing row gives null,
// which leaves the weak handle empty, and OnFirstFrame then passes over it.
RVLabelPair* PairOn(engine::Object* row) {
  if (!row) return nullptr;
  auto& pair = row->AddComponent<RVLabelPair>();
  pair._titleLabel = RVLayout::FindLabel(*row, L::kRowTitle);
  pair._valueLabel = RVLayout::FindLabel(*row, L::kRowValue);
  return &pair;
}

engine::Object* RowOf(engine::Object* page, int i) { return page ? page->Find(RowName(i)) : nullptr; }

}  // namespace

void RVCreditLayout::Build(engine::Object& root) {
  RVHubLook::kMain.Frame(root, kSize);
  RVHubLook::kMain.Band(root, kTitlePosition);
  RVHubLook::kMain.Button(root, RVLayout::kCloseButton, kClosePosition, RVMainMenuArt::kDialogCloseButton,
                          RVHubLook::kCloseSize, {.caption = false});
  for (int i = 0; i < 3; ++i) {
    // Subtracting 1 centres the three tabs on the window: x is -250, 0 and 250. At a width of 236
    // that leaves 14 between neighbours.
    RVHubLook::kWindows.Button(root, kTabNames[i], {kTabSpacing * static_cast<float>(i - 1), kTabRow, 0},
                               RVHubWindowsArt::kTab, kTabSize);
  }
  engine::Object& plate = root.AddChild("PagePlate");
  plate.transform().localPosition = kPagePosition;
  // The plate is 16 larger than the page each way, 816 by 244, which leaves a margin of 8 on each
  // side. It belongs to the root and not to a page, so it stays behind whichever page is active.
  RVHubLook::kWindows.Sprite(plate, RVHubWindowsArt::kInset, {kPageSize.x + 16, kPageSize.y + 16}, 1, /*sliced=*/true);

  StaffPage(root, kStaff1Base, RVCreditWindow::kStaff1Rows);
  StaffPage(root, kStaff2Base, RVCreditWindow::kStaff2Rows);
  engine::Object& coop = Page(root, kCoopBase);
  engine::Object& libraries = Row(coop, 0, kCoop0Position);
  RVHubLook::kCaptions.Text(libraries, kRowTitle, kCoopTitleOffset, kStaffLineSize, RVHubLook::kTextFontSize,
                            RVHubLook::kTextDepth, Align::Center);
  RVHubLook::kWindows.Text(libraries, kRowValue, kCoopValueOffset, kCoopColumnSize, RVHubLook::kSmallFontSize,
                           RVHubLook::kTextDepth, Align::Left);
  // The second column uses the unit label of the row. The two columns stand 392 apart and are 380
  // wide, so 12 remains between them.
  RVHubLook::kWindows.Text(libraries, kRowUnit, kCoopUnitOffset, kCoopColumnSize, RVHubLook::kSmallFontSize,
                           RVHubLook::kTextDepth, Align::Left);
  engine::Object& font = Row(coop, 1, kCoop1Position);
  RVHubLook::kCaptions.Text(font, kRowTitle, kCoop1TitleOffset, kStaffLineSize, RVHubLook::kTextFontSize,
                            RVHubLook::kTextDepth, Align::Center);
  RVHubLook::kWindows.Text(font, kRowValue, kCoop1ValueOffset, kCoop1ValueSize, RVHubLook::kSmallFontSize,
                           RVHubLook::kTextDepth, Align::Center);

  // The link page: its text takes the taps, and its links open in the browser.
  engine::Object& comment = Page(root, kCommentBase);
  engine::ui::Label& link = RVHubLook::kWindows.Text(comment, kLinkText, {0, 0, 0}, kLinkSize, RVHubLook::kTextFontSize,
                                                     RVHubLook::kTextDepth, Align::Center);
  // The touch area follows the label's widget, so the taps cover the whole text box of kLinkSize.
  link.object().AddComponent<engine::ui::TouchArea>().fitWidget = true;
  link.object().AddComponent<RVURLInteraction>()._targetLabel = &link;
}

RVCreditWindow& RVCreditWindow::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

RVCreditWindow& RVCreditWindow::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVCreditWindow>();
  w._titleLabel = RVLayout::FindLabel(root, RVLayout::kTitle);
  w._textLabel = RVLayout::FindLabel(root, L::kLinkText);
  w._closeButton = RVLayout::FindButton(root, RVLayout::kCloseButton);
  w._commentBase = root.FindInDescendants(L::kCommentBase);
  for (std::size_t i = 0; i < 3; ++i) {
    engine::ui::Button* tab = RVLayout::FindButton(root, kTabNames[i]);
    w._tabs[i] = tab;
    w._pages[i] = root.FindInDescendants(kPageNames[i]);
    // The tab is bound as the handler's argument, so one handler serves all three and can tell
    // which was tapped.
    RVLayout::OnClick(tab, w, &RVCreditWindow::OnClickButton, tab);
  }
  // Reads _pages, so it has to follow the loop that fills them.
  for (int i = 0; i < kStaff1Rows; ++i) w._staff1Params[static_cast<std::size_t>(i)] = PairOn(RowOf(w._pages[0].get(), i));
  for (int i = 0; i < kStaff2Rows; ++i) w._staff2Params[static_cast<std::size_t>(i)] = PairOn(RowOf(w._pages[1].get(), i));
  // This row has three labels, its title and two text columns, so it gets a trio where the other
  // rows get a pair.
  if (engine::Object* row = RowOf(w._pages[2].get(), 0)) {
    auto& trio = row->AddComponent<RVLabelTrio>();
    trio._titleLabel = RVLayout::FindLabel(*row, L::kRowTitle);
    trio._valueLabel = RVLayout::FindLabel(*row, L::kRowValue);
    trio._unitLabel = RVLayout::FindLabel(*row, L::kRowUnit);
    w._coopParam0 = &trio;
  }
  w._coopParam1 = PairOn(RowOf(w._pages[2].get(), 1));
  RVLayout::OnClick(w._closeButton.get(), w, &RVCreditWindow::OnClickCloseButton);
  return w;
}

void RVCreditWindow::OnFirstFrame() {
  RVCreditWindowBase::OnFirstFrame();
  RVMessageManager& m = RVMessageManager::instance();
  const MSG tabTexts[] = {MSG::MainMenu_CreditStaff1, MSG::MainMenu_CreditStaff2, MSG::MainMenu_CreditCoop};
  for (std::size_t i = 0; i < 3; ++i)
    if (auto* b = _tabs[i].get()) m.SetMessage(*b, tabTexts[i]);
  // Tolerates a missing row as well as a missing label, so an incomplete layout shows less text
  // instead of failing.
  auto pair = [&m](const engine::Weak<RVLabelPair>& p, MSG title, MSG value) {
    RVLabelPair* row = p.get();
    if (!row) return;
    if (auto* l = row->titleLabel()) m.SetMessage(*l, title);
    if (auto* l = row->valueLabel()) m.SetMessage(*l, value);
  };
  pair(_staff1Params[0], MSG::Credit_Staff1Title0, MSG::Credit_Staff1Value0);
  pair(_staff1Params[1], MSG::Credit_Staff1Title1, MSG::Credit_Staff1Value1);
  pair(_staff1Params[2], MSG::Credit_Staff1Title2, MSG::Credit_Staff1Value2);
  pair(_staff2Params[0], MSG::Credit_Staff2Title0, MSG::Credit_Staff2Value0);
  pair(_staff2Params[1], MSG::Credit_Staff2Title1, MSG::Credit_Staff2Value1);
  if (RVLabelTrio* row = _coopParam0.get()) {
    if (auto* l = row->titleLabel()) m.SetMessage(*l, MSG::Credit_CoopTitle0);
    if (auto* l = row->valueLabel()) m.SetMessage(*l, MSG::Credit_CoopValue0_1);
    if (auto* l = row->unitLabel()) m.SetMessage(*l, MSG::Credit_CoopValue0_2);
  }
  pair(_coopParam1, MSG::Credit_CoopTitle1, MSG::Credit_CoopValue1);
}

// Sets the state of every tab and page afresh, so nothing remains of the tab chosen last time or
// of the other mode. Build leaves the choice of page to this method.
void RVCreditWindow::Open(bool isCredit) {
  RVMessageManager& m = RVMessageManager::instance();
  if (auto* l = _titleLabel.get()) m.SetMessage(*l, isCredit ? MSG::MainMenu_CreditTitle : MSG::MainMenu_LinkTitle);
  // The link text is written only for the link page; in credits mode its parent is inactive, so an
  // older text there is not seen.
  if (!isCredit)
    if (auto* l = _textLabel.get()) m.SetMessage(*l, MSG::Credit_Link);
  for (std::size_t i = 0; i < 3; ++i) {
    if (auto* b = _tabs[i].get()) {
      b->object().SetActive(isCredit);
      // Only tab 0 starts disabled, matching the page made active below. The two conditions must
      // name the same index, or the marked tab and the visible page would differ.
      b->SetIsEnabled(i != 0);
    }
    if (engine::Object* page = _pages[i].get()) page->SetActive(isCredit && i == 0);
  }
  if (engine::Object* o = _commentBase.get()) o->SetActive(!isCredit);
  OnOpen(RVWindowStyle::kDuration);
}

void RVCreditWindow::OnClickButton(engine::ui::Button* sender) {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  for (std::size_t i = 0; i < 3; ++i) {
    engine::ui::Button* b = _tabs[i].get();
    if (b) b->SetIsEnabled(b != sender);
    // The test of b matters when a tab is missing: without it a null sender would equal the null
    // tab and activate its page.
    if (engine::Object* page = _pages[i].get()) page->SetActive(b && b == sender);
  }
}

void RVCreditWindow::OnClickCloseButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  Close(RVMainMenuEvent::Back, RVArgs{});
}
