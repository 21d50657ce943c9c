/*
 * Fills the stage info popup from the stage held by RVGameManager and swaps its enemy block
 * between a list and one card's page. Build creates the named objects, Attach finds them again by
 * name and wires the buttons, OnFirstFrame sets the texts that do not depend on the stage, and
 * Open fills in the rest. A tapped row reaches Callback, which stores the card and level in
 * _current and _currentLv; AbilityText and the text toggle work from these. The OK and close
 * buttons leave through Close with the event for what comes next.
 */
#include "menu/stage/stage_info_window.h"

#include "data/card_table.h"
#include "data/game_data.h"
#include "engine/core/world.h"
#include "framework/card_base.h"
#include "framework/game_manager.h"
#include "framework/list_view.h"
#include "framework/message_manager.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_args.h"
#include "menu/main_menu_art.h"
#include "menu/stage/stage_art.h"
#include "menu/stage/stage_info_item_api.h"
#include "menu/stage/stage_select_item.h"
#include "title/tutorial/tutorial_api.h"

namespace {

using L = RVStageInfoLayout;
engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
static_assert(RVHubLook::FitsBand(L::kSize, 0, RVHubLook::CloseTop(L::kClosePosition)), "the window lies between the header and the home bar");
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::StageInfoWindow,
                                      [](engine::Object& layer) -> RVMainMenuCallbacker* {
                                        return &RVStageInfoWindow::Create(layer);
                                      });

engine::Object& Block(engine::Object& parent, const char* name, engine::Vec3 at, engine::Vec2 size) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = at;
  RVHubLook::kStage.Sprite(o, RVStageArt::kInfoBlock, size, 1, /*sliced=*/true);
  return o;
}

RVLabelPair& Pair(engine::Object& o, engine::ui::Label& title, engine::ui::Label& value) {
  auto& pair = o.AddComponent<RVLabelPair>();
  pair._titleLabel = &title;
  pair._valueLabel = &value;
  return pair;
}

std::string Text(MSG id) { return RVMessageManager::instance().GetMessage(id); }

}  // namespace

void RVStageInfoLayout::Build(engine::Object& root) {
  using Align = engine::ui::Label::Alignment;
  RVHubLook::kMain.Frame(root, kSize);
  engine::Object& title = root.AddChild(kStageTitle);
  title.transform().localPosition = kTitlePosition;
  RVHubLook::kMain.Sprite(title, RVMainMenuArt::kDialogTitle, kTitleSize, 1, /*sliced=*/true);
  auto& name = RVHubLook::kMain.Text(title, "Name", {0, 0, 0}, {kTitleSize.x - 40, kTitleSize.y - 6}, 24, 3);
  engine::Object& number = Block(root, "Number", kNumberPosition, {120, 52});
  auto& no = RVHubLook::kMain.Text(number, "Label", {0, 0, 0}, {100, 40}, 26, 3);
  // The pair sits on the title bar but joins labels of two objects: the number from its own block
  // as the title, the stage name as the value. Open fills them in these roles.
  Pair(title, no, name);

  engine::Object& rank = Block(root, kRankBase, kRankPosition, kRankSize);
  Pair(rank, RVHubLook::kMain.Text(rank, "Title", {-50, 0, 0}, {150, 40}, 24, 3, Align::Left),
       RVHubLook::kMain.Text(rank, "Value", {90, 0, 0}, {80, 44}, 32, 3));

  engine::Object& mana = Block(root, kManaBase, kManaPosition, kManaSize);
  RVHubLook::kMain.Text(mana, "Caption", {0, kManaSize.y / 2 - 24, 0}, {kManaSize.x - 30, 34}, 22, 3);
  for (int i = 0; i < 4; ++i) {
    // Rows run down from the top one: with top 36 and spacing 36 they sit at 36, 0, -36 and -72,
    // above the block's lower edge at -100.
    const float y = kManaRowTop - kManaRowSpacing * static_cast<float>(i);
    engine::Object& gem = mana.AddChild("Gem" + std::to_string(i));
    gem.transform().localPosition = {-70, y, 0};
    RVHubLook::kCard.Sprite(gem, RVCardLayout::kCostIcons[i], {30, 30}, 2);
    RVHubLook::kMain.Text(mana, "Mana" + std::to_string(i), {30, y, 0}, {140, 34}, 24, 3, Align::Left);
  }

  RVHubLook::kMain.Button(root, kOkButton, kOkPosition, RVMainMenuArt::kDialogOkButton, kOkSize);
  RVHubLook::kMain.Button(root, kCloseButton, kClosePosition, RVMainMenuArt::kDialogCloseButton, RVHubLook::kCloseSize,
                          {.caption = false});

  engine::Object& main = Block(root, kMainBase, kMainPosition, kMainSize);
  RVHubLook::kMain.Text(main, "Caption", {0, kMainSize.y / 2 - 24, 0}, {kMainSize.x - 30, 34}, 22, 3);
  engine::Object& listBase = main.AddChild(kEnemyListBase);
  engine::Object& view =
      RVLayout::ScrollView(RVLayout::Child(listBase, RVHubLook::kList, kListPosition), RVLayout::kScrollView, {},
                           {.size = kListView, .panelDepth = kListPanelDepth});
  // The list goes on the root, where Attach looks for its controller. Four items of 96 with three
  // gaps of 16 take 432 of the view's 450 width, so a fifth on the line would not fit.
  RVLayout::List(root, view,
                 {.rowTemplate = RVStageInfoItem::kTemplate,
                  .itemSize = RVStageInfoItem::kSize,
                  .itemSpacing = kItemSpacing,
                  .lineNum = kItemsALine});

  engine::Object& info = main.AddChild(kEnemyInfoBase);
  engine::Object& frame = info.AddChild("Frame");
  frame.transform().localPosition = kEnemyFramePosition;
  RVHubLook::kStage.Sprite(frame, RVStageArt::kEnemyFrame, {150, 150}, 2);
  frame.AddChild("Image").AddComponent<engine::ui::Sprite>().depth = 3;
  RVHubLook::kMain.Text(info, "Name", kEnemyNamePosition, {260, 44}, 26, 3, Align::Left);
  RVHubLook::kMain.Text(info, "Lv", kEnemyLvPosition, {260, 36}, 22, 3, Align::Left);
  RVHubLook::kMain.Text(info, "Desc", kEnemyDescPosition, kEnemyDescSize, 20, 3);
  RVHubLook::kMain.Button(info, kEnemyBackButton, {-120, kEnemyButtonY, 0}, RVMainMenuArt::kDialogButton, {180, 52});
  RVHubLook::kStage.Button(info, kDescButton, {130, kEnemyButtonY, 0}, RVStageArt::kDescButton, {120, 52},
                           {.caption = false, .sliced = false});
  info.SetActive(false);
}

RVStageInfoWindow& RVStageInfoWindow::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

// Needs the names that Build gives. "Caption" and "Name" occur in more than one block, so they are
// looked up inside their block and not from the root. A block that is not found leaves its handles
// empty, which is why the later code tests them before use.
RVStageInfoWindow& RVStageInfoWindow::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVStageInfoWindow>();
  w._listViewController = root.GetComponent<RVListViewController>();
  if (engine::Object* t = root.FindInDescendants(L::kStageTitle)) w._stageTitleParam = t->GetComponent<RVLabelPair>();
  if (engine::Object* r = root.FindInDescendants(L::kRankBase)) w._rankTitleParam = r->GetComponent<RVLabelPair>();
  if (engine::Object* m = root.FindInDescendants(L::kManaBase)) {
    w._manaTileLabel = RVLayout::FindLabel(*m, "Caption");
    for (int i = 0; i < 4; ++i)
      w._manaParams[static_cast<std::size_t>(i)] = RVLayout::FindLabel(*m, ("Mana" + std::to_string(i)).c_str());
  }
  if (engine::Object* main = root.FindInDescendants(L::kMainBase))
    w._mainTitleLabel = RVLayout::FindLabel(*main, "Caption");
  w._enemyListBase = root.FindInDescendants(L::kEnemyListBase);
  if (engine::Object* info = root.FindInDescendants(L::kEnemyInfoBase)) {
    w._enemyInfoBase = info;
    w._enemyNameLabel = RVLayout::FindLabel(*info, "Name");
    w._enemyLvLabel = RVLayout::FindLabel(*info, "Lv");
    w._enemyDescLabel = RVLayout::FindLabel(*info, "Desc");
    if (engine::Object* image = info->FindInDescendants("Image")) w._enemyImage = image->GetComponent<engine::ui::Sprite>();
    w._enemyBackButton = RVLayout::FindButton(*info, L::kEnemyBackButton);
    w._descButton = RVLayout::FindButton(*info, L::kDescButton);
  }
  w._okButton = RVLayout::FindButton(root, L::kOkButton);
  w._closeButton = RVLayout::FindButton(root, L::kCloseButton);
  RVLayout::OnClick(w._okButton.get(), w, &RVStageInfoWindow::OnClickOkButton);
  RVLayout::OnClick(w._closeButton.get(), w, &RVStageInfoWindow::OnClickCloseButton);
  RVLayout::OnClick(w._enemyBackButton.get(), w, &RVStageInfoWindow::OnClickBackButton);
  RVLayout::OnClick(w._descButton.get(), w, &RVStageInfoWindow::OnClickDescButton);
  return w;
}

void RVStageInfoWindow::OnFirstFrame() {
  RVMainMenuWindow::OnFirstFrame();
  RVLayout::OnRow(_listViewController.get(), *this, &RVStageInfoWindow::Callback);
  RVMessageManager& messages = RVMessageManager::instance();
  if (auto* l = _manaTileLabel.get()) messages.SetMessage(*l, MSG::MainMenu_StageInfoMana);
  if (auto* l = _mainTitleLabel.get()) messages.SetMessage(*l, MSG::MainMenu_StageInfoEnemy);
  if (auto* b = _okButton.get()) messages.SetMessage(*b, MSG::MainMenu_StageInfoOk);
  if (auto* b = _enemyBackButton.get()) messages.SetMessage(*b, MSG::MainMenu_Back);
  ShowList(true);
}

// Shows one half of the enemy block and hides the other; they share the same space, so both at
// once would overlap.
void RVStageInfoWindow::ShowList(bool list) {
  if (engine::Object* o = _enemyListBase.get()) o->SetActive(list);
  if (engine::Object* o = _enemyInfoBase.get()) o->SetActive(!list);
}

// Reads the stage from RVGameManager, so it has to be set there before this call. Without a stage
// or its head the name is empty and the rank and rates are 0. The list half is shown first, since
// the window can be closed while an enemy's page is up.
void RVStageInfoWindow::Open() {
  ShowList(true);
  RVGameManager& gm = RVGameManager::instance();
  RVMessageManager& messages = RVMessageManager::instance();
  const RVstageDBDataSubset* stage = gm.stageData();
  const RVstageDBHeadCommand* head = stage ? stage->head() : nullptr;
  if (RVLabelPair* title = _stageTitleParam.get()) {
    // The world number is shown as it is, the stage number counts from 0: world 2, stage 0 reads
    // "2-1".
    if (auto* l = title->titleLabel()) messages.SetMessage(*l, std::to_string(gm.worldNo()) + "-" + std::to_string(gm.stageNo() + 1));
    if (auto* l = title->valueLabel()) messages.SetMessage(*l, head ? RVStageNameText(head->name(), "\n") : std::string());
  }
  if (RVLabelPair* rank = _rankTitleParam.get()) {
    if (auto* l = rank->titleLabel()) messages.SetMessage(*l, MSG::System_StageRank);
    if (auto* l = rank->valueLabel()) messages.SetMessage(*l, head ? head->lv() + 1 : 0);
  }
  // The order R, B, G, Y has to match the icons that Build puts beside Mana0 to Mana3, as label
  // and rate are paired by index alone.
  const int rates[4] = {head ? head->manaRateR() : 0, head ? head->manaRateB() : 0, head ? head->manaRateG() : 0,
                        head ? head->manaRateY() : 0};
  for (int i = 0; i < 4; ++i)
    if (auto* l = manaParam(i)) messages.SetMessage(*l, std::to_string(rates[i]) + Text(MSG::System_PercentL));
  if (RVListViewController* list = _listViewController.get()) {
    list->PreUpdate();
    if (const RVGameData* data = gm.gameData(); data && stage)
      for (const RVStageEnemy& e : RVStageEnemies(*stage, *data)) list->Add({e.cardId, e.level});
    list->PostUpdate(true);
    list->OnOpen();
  }
  // One unfinished tutorial of the three is enough to shut the close button. With only BattleC
  // left it is still shut, though OnOpened then starts no script.
  if (!RVHubTutorialClear(TUTORIAL_ID::MainMenu) || !RVHubTutorialClear(TUTORIAL_ID::DeckSelect) ||
      !RVHubTutorialClear(TUTORIAL_ID::BattleC)) {
    Send(RVMainMenuEvent::CloseGuideMessage);
    if (auto* b = _closeButton.get()) b->SetIsEnabled(false);
  }
  // Comes last, so the texts and rows are in place when the opening begins.
  OnOpen(RVWindowStyle::kDuration);
}

// DeckSelect is looked at only once MainMenu is clear, so one opening starts at most one script.
void RVStageInfoWindow::OnOpened() {
  if (!RVHubTutorialClear(TUTORIAL_ID::MainMenu)) RVTutorial::Begin(TUTORIAL::StageInfoA, false);
  else if (!RVHubTutorialClear(TUTORIAL_ID::DeckSelect)) RVTutorial::Begin(TUTORIAL::StageInfoB, false);
}

void RVStageInfoWindow::OnClosed() {
  if (RVListViewController* list = _listViewController.get()) list->OnClosed();
}

void RVStageInfoWindow::OnClickOkButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Close(RVMainMenuEvent::OpenDeckSelectWindow, {RVDeckSelectWindowBase::STYLE::StageSelect});
}

void RVStageInfoWindow::OnClickCloseButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  Close(RVMainMenuEvent::Back, {});
}

// ReflectCardParam gets just the text; the card and level whose numbers it fills in are set on
// RVGameManager first. They are reset to null and -1 afterwards, so this enemy does not stay the
// manager's current card; a caller cannot count on a card it set there before.
std::string RVStageInfoWindow::AbilityText() const {
  RVGameManager& gm = RVGameManager::instance();
  gm.SetCurrentCard(_current, _currentLv);
  std::string text = _current ? gm.ReflectCardParam(Text(_current->descI())) : std::string();
  gm.SetCurrentCard(nullptr, -1);
  return text;
}

// _current and _currentLv are set before AbilityText runs, as it reads both. An id with no card
// row leaves _current null and returns without leaving the list; a missing level counts as 0.
void RVStageInfoWindow::Callback(const RVArgs& args) {
  _currentLv = RVMainMenuArgs::Enum<int>(args, 1).value_or(0);
  const RVGameData* data = RVGameManager::instance().gameData();
  const DATA id = RVMainMenuArgs::Enum<DATA>(args, 0).value_or(DATA::none);
  _current = data ? data->GetData<RVcardDBDataCommand>(id) : nullptr;
  if (!_current) return;
  ShowList(false);
  // False means the battle text is on show, which is what a new page starts with; the toggle
  // relies on this.
  _isDesc = false;
  RVMessageManager& messages = RVMessageManager::instance();
  if (auto* l = _enemyNameLabel.get()) messages.SetMessage(*l, _current->name());
  if (auto* l = _enemyDescLabel.get()) messages.SetMessage(*l, AbilityText());
  if (auto* l = _enemyLvLabel.get()) messages.SetMessage(*l, "Lv." + std::to_string(_currentLv + 1));
  if (engine::ui::Sprite* image = _enemyImage.get()) _art.Show(*image, *_current, L::kEnemyArtScale, *this);
}

// _isDesc tells which text is on show, so a tap sets the other one and then flips it: after
// Callback the first tap shows the book text and makes it true, the second brings the battle text
// back.
void RVStageInfoWindow::OnClickDescButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  if (!_current) return;
  if (auto* l = _enemyDescLabel.get())
    RVMessageManager::instance().SetMessage(*l, _isDesc ? AbilityText() : Text(_current->book()));
  _isDesc = !_isDesc;
}

// Only the view changes: _current and _currentLv keep the last card until the next row is tapped.
void RVStageInfoWindow::OnClickBackButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  ShowList(true);
}
