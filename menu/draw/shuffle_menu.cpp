/*
 * Runs the draw screen around the board: the buy buttons, the texts, the taps, and the saving and
 * ending of a draw. Build lays the objects out under fixed names and Attach finds them again by
 * those names. Open shows the buy buttons, a click on one asks for payment, and ShuffleBegin deals
 * the cards; the start button then leads on to the shell game, the ad event or the end.
 * CShuffleEnd moves the drawn cards into the player's record, saves and puts the board away. _mode
 * decides what a tap on a card does, and touch-lock holds are counted, so each one needs its
 * release.
 */
#include "menu/draw/shuffle_menu.h"

#include <memory>

#include "data/card_table.h"
#include "data/game_data.h"
#include "data/main_info.h"
#include "engine/core/world.h"
#include "engine/ui/panel.h"
#include "framework/filter.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/sound_manager.h"
#include "framework/layout.h"
#include "menu/draw/draw_art.h"
#include "menu/draw/shuffle_wait.h"
#include "menu/guide/guide_api.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_scene.h"
#include "menu/save_retry.h"
#include "menu/stage/stage_art.h"
#include "title/tutorial/tutorial_api.h"

namespace {

using L = RVShuffleLayout;
using Align = engine::ui::Label::Alignment;
// Both registrations are made during static initialisation. The first ties Build to the template
// name that Create instantiates; the second hands the menu roster a function that makes this
// screen on a given layer.
engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::ShuffleMenu, [](engine::Object& layer) -> RVMainMenuCallbacker* {
  return &RVShuffleMenu::Create(layer);
});

constexpr engine::Color kDim{0, 0, 0, 0.5f};

// The title sits at the object's own origin and the value valueY away from it; a negative valueY
// puts the value below. Attach finds the object again by its name.
RVLabelPair& Pair(engine::Object& parent, const char* name, engine::Vec3 at, engine::Vec2 titleSize, engine::Vec2 valueSize,
                  float valueY, int titleFont, int valueFont) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = at;
  auto& pair = o.AddComponent<RVLabelPair>();
  pair._titleLabel = &RVHubLook::kMain.Text(o, "Title", {0, 0, 0}, titleSize, titleFont, L::kFieldDepth + 2);
  pair._valueLabel = &RVHubLook::kMain.Text(o, "Value", {0, valueY, 0}, valueSize, valueFont, L::kFieldDepth + 2);
  return pair;
}

// The button, its RVCardGetButton and the name and grade labels share one object, while the price
// has a child of its own because its three labels form a trio. The texts stay unset here:
// RVCardGetButton::Setup writes those that depend on the style, and its OnFirstFrame writes the
// unit.
void BuildBuyButton(engine::Object& parent, const char* name, engine::Vec3 at, const char* sprite) {
  engine::ui::Button& button =
      RVHubLook::kDraw.Button(parent, name, at, sprite, L::kBuySize, {.caption = false, .sliced = false});
  engine::Object& o = button.object();
  auto& buy = o.AddComponent<RVCardGetButton>();
  auto& text = o.AddComponent<RVLabelPair>();
  text._titleLabel = &RVHubLook::kMain.Text(o, "Name", {0, 60, 0}, {270, 30}, 26, 3);
  text._valueLabel = &RVHubLook::kMain.Text(o, "Grade", {0, 33, 0}, {270, 24}, 20, 3);
  engine::Object& price = o.AddChild("Price");
  price.transform().localPosition = {0, 0, 0};
  auto& trio = price.AddComponent<RVLabelTrio>();
  // The currency's name starts where the price band painted across the button is flat.
  trio._titleLabel = &RVHubLook::kMain.Text(price, "Currency", {-36, 0, 0}, {140, 30}, 20, 3, Align::Left);
  trio._valueLabel = &RVHubLook::kMain.Text(price, "Value", {58, 0, 0}, {90, 34}, 28, 3, Align::Right);
  trio._unitLabel = &RVHubLook::kMain.Text(price, "Unit", {116, 0, 0}, {24, 30}, 20, 3, Align::Left);
  engine::Object& icon = o.AddChild("Icon");
  buy._icon = &RVHubLook::kDraw.Sprite(icon, RVDrawArt::kShuffleIcon, {52, 52}, 2);
  buy._textLabel = &text;
  buy._diamondLabel = &trio;
}

std::string Text(MSG id) { return RVMessageManager::instance().GetMessage(id); }

// An empty text hides its label.
void SetText(RVLabelPair* pair, bool title, const std::string& text) {
  // The lookups in Attach can leave a handle empty, so a null pair is accepted and nothing is
  // written.
  if (!pair) return;
  if (engine::ui::Label* l = title ? pair->titleLabel() : pair->valueLabel()) {
    RVMessageManager::instance().SetMessage(*l, text);
    // Set in both directions, so a label that ClearInfo hid comes back as soon as it is given a
    // text.
    l->object().SetActive(!text.empty());
  }
}

}  // namespace

// ---- the layout ---------------------------------------------------------------------------------

void RVShuffleLayout::Build(engine::Object& root) {
  // Each field is placed where Open will put it back: the menu field shown, the board and the info
  // field at their hidden places and inactive. ShuffleBegin activates those two before they slide
  // in.
  root.transform().localPosition = kFrom;
  engine::Object& menu = root.AddChild(kMenuField);
  menu.transform().localPosition = kMenuFieldShown;
  RVHubLook::ColumnPlate(menu);
  BuildBuyButton(menu, kNormalButton, kNormalPosition, RVDrawArt::kBuyNormal);
  BuildBuyButton(menu, kSpecialButton, kSpecialPosition, RVDrawArt::kBuySpecial);

  engine::Object& board = root.AddChild(kShuffleField);
  board.transform().localPosition = kBoardHidden;
  board.AddComponent<engine::ui::Panel>().depth = kBoardPanelDepth;
  RVHubLook::kDraw.Sprite(board, RVDrawArt::kBoard, kBoardSize, kFieldDepth, /*sliced=*/true);
  for (int i = 0; i < RVShuffleMenu::kCardNum; ++i) {
    // Attach looks for the same names, Card0 to Card8, so the two loops must agree. The number
    // becomes the card's board index.
    engine::Object& card = board.AddChild("Card" + std::to_string(i));
    card.transform().localPosition = RVShuffleCardLayout::DealPosition(i);
    RVShuffleCardLayout::Build(card);
  }
  board.SetActive(false);

  engine::Object& info = root.AddChild(kInfoField);
  info.transform().localPosition = kInfoHidden;
  RVHubLook::kDraw.Sprite(info, RVDrawArt::kInfoPlate, kInfoSize, kFieldDepth, /*sliced=*/true);
  Pair(info, kNameParam, {0, 200, 0}, {360, 36}, {360, 66}, -52, 26, 18);
  Pair(info, kStatusParam, {0, 98, 0}, {340, 28}, {350, 84}, -56, 22, 18);
  engine::ui::Button& start =
      RVHubLook::kDraw.Button(info, kStartButton, kStartPosition, RVDrawArt::kStartButton, kStartSize,
                              {.depth = kFieldDepth + 1, .captionSize = {kStartSize.x - 30, kStartSize.y - 16}});
  (void)start;
  info.SetActive(false);

  engine::Object& rest = root.AddChild(kRestTime);
  rest.transform().localPosition = kRestPosition;
  RVHubLook::kDraw.Sprite(rest, RVDrawArt::kRestPlate, {200, 60}, kRestDepth);
  // Above the board's panel, with the cards.
  rest.AddComponent<engine::ui::Panel>().depth = kBoardPanelDepth;
  auto& trio = rest.AddComponent<RVLabelTrio>();
  trio._titleLabel = &RVHubLook::kMain.Text(rest, "Title", {10, 14, 0}, {130, 24}, 16, kRestDepth + 1);
  trio._valueLabel = &RVHubLook::kMain.Text(rest, "Value", {40, -10, 0}, {70, 34}, 30, kRestDepth + 1, Align::Right);
  trio._unitLabel = &RVHubLook::kMain.Text(rest, "Unit", {84, -12, 0}, {24, 26}, 18, kRestDepth + 1, Align::Left);
  rest.SetActive(false);
}

// The largest scale, up to 1, at which a field of this height fits the band. The extra height
// counts once above and once below, hence the factor of 2. With a band of 540, a field 600 high
// gets 540 / 600 = 0.9, and one 500 high keeps 1 and is not enlarged.
float RVShuffleLayout::FitScale(float height, float gameAreaOverHeight) {
  const float band = 2 * (kBandHalf + gameAreaOverHeight - kBandMargin);
  return height > band ? band / height : 1.0f;
}

// ---- a buy button -------------------------------------------------------------------------------

int RVCardGetButton::Price(STYLE style) {
  switch (style) {
    case STYLE::ShuffleNormal: return RVMainMenuScene::kPriceShuffleNormal;
    case STYLE::ShuffleSpecial: return RVMainMenuScene::kPriceShuffleSpecial;
    case STYLE::RandomNormal: return RVMainMenuScene::kPriceRandomNormal;
    case STYLE::RandomSpecial: return RVMainMenuScene::kPriceRandomSpecial;
  }
  // Reached only by a value that is none of the four styles.
  return 0;
}

bool RVCardGetButton::IsDiamond(STYLE style) { return style == STYLE::ShuffleSpecial || style == STYLE::RandomSpecial; }

// The unit's text is the same for every style, so it is written once here and Setup leaves it
// alone.
void RVCardGetButton::OnFirstFrame() {
  if (RVLabelTrio* trio = _diamondLabel.get())
    if (trio->unitLabel()) RVMessageManager::instance().SetMessage(*trio->unitLabel(), MSG::System_Num);
}

// The style is kept because UpdateEnabled works out the price and the currency from it; Setup
// therefore has to come before UpdateEnabled. Calling it again with another style rewrites the
// name, grade, currency, price and icon, so one button serves both kinds of draw.
void RVCardGetButton::Setup(STYLE style) {
  _style = style;
  const bool shuffle = style == STYLE::ShuffleNormal || style == STYLE::ShuffleSpecial;
  const bool special = IsDiamond(style);
  RVMessageManager& messages = RVMessageManager::instance();
  // Indexed by the style's number, so the order here has to follow that of STYLE; a new style
  // needs its entry in the same place.
  const MSG names[] = {MSG::MainMenu_CardGetShuffleNormal, MSG::MainMenu_CardGetShuffleSpecial,
                       MSG::MainMenu_CardGetRandomNormal, MSG::MainMenu_CardGetRandomSpecial};
  if (RVLabelPair* text = _textLabel.get()) {
    if (text->titleLabel()) messages.SetMessage(*text->titleLabel(), names[static_cast<int>(style)]);
    if (text->valueLabel())
      messages.SetMessage(*text->valueLabel(), special ? MSG::MainMenu_CardGetSpecialText : MSG::MainMenu_CardGetNormalText);
  }
  if (RVLabelTrio* trio = _diamondLabel.get()) {
    if (trio->titleLabel()) messages.SetMessage(*trio->titleLabel(), special ? MSG::System_Diamond : MSG::System_Crumb);
    if (trio->valueLabel()) messages.SetMessage(*trio->valueLabel(), Price(style));
  }
  if (engine::ui::Sprite* icon = _icon.get()) {
    icon->spriteName = shuffle ? RVDrawArt::kShuffleIcon : RVDrawArt::kRandomIcon;
    icon->object().transform().localPosition = shuffle ? engine::Vec3{0, -58, 0} : engine::Vec3{0, -50, 0};
  }
}

// Compares the price with the balance as it stands at this call, so it has to be called again
// after a payment. An exact match is enough: with a price of 30, a balance of 30 enables the
// button and 29 does not. Without a player record the balance counts as 0.
void RVCardGetButton::UpdateEnabled() {
  const RVMainInfo* info = RVHubRecord();
  const int have = info ? (IsDiamond(_style) ? info->diamond() : info->crumb()) : 0;
  SetEnabled(have >= Price(_style));
}

void RVCardGetButton::SetEnabled(bool value) {
  if (engine::ui::Button* b = button()) b->SetIsEnabled(value);
}

// ---- the screen ---------------------------------------------------------------------------------

RVShuffleMenu& RVShuffleMenu::Create(engine::Object& parent) {
  // The result is dereferenced at once, so the template must be registered before the first call;
  // s_layout does that at start-up.
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

// Finds the parts by the names Build gave them and keeps them as handles. A part that is not found
// leaves its handle empty, which is why the methods below ask for the pointer and test it each
// time. The clicks are bound here too, so the screen answers its buttons from the moment it is
// attached.
RVShuffleMenu& RVShuffleMenu::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVShuffleMenu>();
  w._menuField = root.FindInDescendants(L::kMenuField);
  w._shuffleField = root.FindInDescendants(L::kShuffleField);
  w._infoField = root.FindInDescendants(L::kInfoField);
  if (engine::Object* b = root.FindInDescendants(L::kNormalButton)) w._normalButton = b->GetComponent<RVCardGetButton>();
  if (engine::Object* b = root.FindInDescendants(L::kSpecialButton)) w._specialButton = b->GetComponent<RVCardGetButton>();
  if (engine::Object* board = w._shuffleField.get())
    for (int i = 0; i < kCardNum; ++i)
      if (engine::Object* c = board->Find("Card" + std::to_string(i)))
        w._shuffleCards[static_cast<std::size_t>(i)] = c->GetComponent<RVShuffleCard>();
  if (engine::Object* p = root.FindInDescendants(L::kNameParam)) w._nameParam = p->GetComponent<RVLabelPair>();
  if (engine::Object* p = root.FindInDescendants(L::kStatusParam)) w._statusParam = p->GetComponent<RVLabelPair>();
  if (engine::Object* r = root.FindInDescendants(L::kRestTime)) w._restTime = r->GetComponent<RVLabelTrio>();
  w._startButton = RVLayout::FindButton(root, L::kStartButton);
  RVLayout::OnClick(w._startButton.get(), w, &RVShuffleMenu::OnClickStartButton);
  if (RVCardGetButton* b = w._normalButton.get())
    RVLayout::OnClick(b->button(), w, &RVShuffleMenu::OnClickNormalButton);
  if (RVCardGetButton* b = w._specialButton.get())
    RVLayout::OnClick(b->button(), w, &RVShuffleMenu::OnClickSpecialButton);
  return w;
}

// Looked up at each call and not kept, so the routines ask again after a wait and hold no pointer
// across it.
RVGuide* RVShuffleMenu::guide() const { return RVGuide::Find(); }

// Searches by the slot a card stands in, unlike card(), which goes by board index. The two agree
// until a shuffle: if card 2 has moved to slot 7, cardAt(7) gives card 2. The answer is null when
// no card stands in the slot.
RVShuffleCard* RVShuffleMenu::cardAt(int slot) const {
  for (const auto& c : _shuffleCards)
    if (RVShuffleCard* card = c.get(); card && card->position() == slot) return card;
  return nullptr;
}

void RVShuffleMenu::OnFirstFrame() {
  RVMainMenuWindow::OnFirstFrame();
  // The screen dims itself while a draw is on the board, and blacks out the board's surround
  // during the shuffle.
  SetupFilter();
  const float over = RVGameManager::instance().gameAreaOverHeight();
  if (engine::Object* b = _shuffleField.get()) {
    // One scale serves both axes, so the cards keep their proportions on a screen too low for the
    // full board.
    const float s = L::FitScale(L::kBoardSize.y, over);
    b->transform().localScale = {s, s, 1};
    // The plate is widened by as much as the scale shrinks it, so it still covers
    // kBoardCoverWidth. At s = 0.8 it is made 1.25 times that width, and 1.25 * 0.8 = 1.
    if (auto* plate = b->GetComponent<engine::ui::Sprite>(); plate && s < 1) plate->size.x = L::kBoardCoverWidth / s;
  }
  if (engine::Object* i = _infoField.get()) {
    const float s = L::FitScale(L::kInfoSize.y, over);
    i->transform().localScale = {s, s, 1};
  }
  if (RVLabelPair* status = _statusParam.get())
    if (status->titleLabel()) RVMessageManager::instance().SetMessage(*status->titleLabel(), MSG::System_Ability);
  if (RVLabelTrio* rest = _restTime.get()) {
    RVMessageManager& messages = RVMessageManager::instance();
    if (rest->titleLabel()) messages.SetMessage(*rest->titleLabel(), MSG::MainMenu_ShuffleRestTime);
    if (rest->unitLabel()) messages.SetMessage(*rest->unitLabel(), MSG::MainMenu_ShuffleSecond);
  }
}

// Reads _style, so Open sets that first.
void RVShuffleMenu::SetupButtons() {
  const bool shuffle = _style == STYLE::Shuffle;
  if (RVCardGetButton* b = _normalButton.get())
    b->Setup(shuffle ? RVCardGetButton::STYLE::ShuffleNormal : RVCardGetButton::STYLE::RandomNormal);
  if (RVCardGetButton* b = _specialButton.get())
    b->Setup(shuffle ? RVCardGetButton::STYLE::ShuffleSpecial : RVCardGetButton::STYLE::RandomSpecial);
}

void RVShuffleMenu::SetStartText(MSG text) {
  if (engine::ui::Button* b = _startButton.get()) RVMessageManager::instance().SetMessage(*b, text);
}

void RVShuffleMenu::ShowRestTime(bool shown) {
  if (RVLabelTrio* rest = _restTime.get()) rest->object().SetActive(shown);
}

// Covers the whole screen object with half-transparent black, while the shuffle's own fade uses
// the board as its object. With no filter the call does nothing.
void RVShuffleMenu::DimScreen(bool dim) {
  RVFilter* f = filter();
  if (!f) return;
  if (dim) f->FadeIn(object(), L::kFilterDepth, RVWindowStyle::kDuration, kDim, nullptr);
  else f->FadeOut(object(), RVWindowStyle::kDuration, nullptr);
}

// Puts the screen back to its start, whatever an earlier draw left behind, and opens the window
// last, when the buttons and fields are ready. The style chosen here holds for the draws that
// follow: it selects the prices, the payment event, the meaning of the start button and the kind
// written to the record.
void RVShuffleMenu::Open(STYLE style) {
  _style = style;
  SetupButtons();
  // Until the CardGet tutorial is cleared, a shuffle opens without the guide's line, and both buy
  // buttons are enabled whatever the balance is.
  const bool cardGet = RVHubTutorialClear(TUTORIAL_ID::CardGet);
  if (style == STYLE::Random) Send(RVMainMenuEvent::OpenGuideMessage, {MSG::Nyarlathotep_CardGetRandom});
  else if (cardGet) Send(RVMainMenuEvent::OpenGuideMessage, {MSG::Nyarlathotep_CardGetShuffle});
  for (RVCardGetButton* b : {_normalButton.get(), _specialButton.get()}) {
    if (!b) continue;
    if (cardGet) b->UpdateEnabled();
    else b->SetEnabled(true);
  }
  if (engine::Object* m = _menuField.get()) {
    m->transform().localPosition = L::kMenuFieldShown;
    m->SetActive(true);
  }
  if (engine::Object* b = _shuffleField.get()) {
    b->transform().localPosition = L::kBoardHidden;
    b->SetActive(false);
  }
  if (engine::Object* i = _infoField.get()) {
    i->transform().localPosition = L::kInfoHidden;
    i->SetActive(false);
  }
  ShowRestTime(false);
  OnOpen(RVWindowStyle::kDuration);
}

// The window is open by now. While CardGet is not cleared, the CardGetB tutorial starts and the
// back button is not asked for; after that the button still waits until DeckEdit is cleared.
void RVShuffleMenu::OnOpened() {
  if (!RVHubTutorialClear(TUTORIAL_ID::CardGet)) {
    RVTutorial::Begin(TUTORIAL::CardGetB, false);
    return;
  }
  if (RVHubTutorialClear(TUTORIAL_ID::DeckEdit)) Send(RVMainMenuEvent::ShowBackButton);
}

void RVShuffleMenu::Close(RVMainMenuEvent ev, RVArgs args) {
  Send(RVMainMenuEvent::CloseGuideMessage);
  Send(RVMainMenuEvent::HideBackButton);
  // A tap that still reaches a card while the window closes is ignored, because Callback returns
  // at once in this mode.
  _mode = MODE::None;
  RVMainMenuWindow::Close(ev, std::move(args));
}

void RVShuffleMenu::OnClickNormalButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Send(RVMainMenuEvent::OpenPayment, {_style == STYLE::Shuffle ? RVMainMenuPayment::CardGetShuffleNormal
                                                               : RVMainMenuPayment::CardGetRandomNormal});
  // Kept for RecordDraw, which writes it as the normal or special kind of the draw.
  _isSpecial = false;
}

void RVShuffleMenu::OnClickSpecialButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  Send(RVMainMenuEvent::OpenPayment, {_style == STYLE::Shuffle ? RVMainMenuPayment::CardGetShuffleSpecial
                                                               : RVMainMenuPayment::CardGetRandomSpecial});
  _isSpecial = true;
}

// Starts a draw from the nine ids the game manager holds, which must be in place before this call.
// The touch lock is taken first and stays through the slide and the deal, so no tap lands on a
// card that is still moving.
void RVShuffleMenu::ShuffleBegin() {
  RVGameManager& gm = RVGameManager::instance();
  gm.retainDisableTouch();  // given back by the deal
  ClearInfo();
  const bool random = _style == STYLE::Random;
  SetStartText(random ? MSG::MainMenu_CardGetNext : MSG::MainMenu_CardGetShuffleStart);
  // A random draw has no shell game, so it counts as complete from the start and the start button
  // goes straight to the ad event. A shuffle draw becomes complete at the end of CShuffleOut.
  _isCompleted = random;
  // The buttons are checked again against the present balance, which may no longer cover another
  // draw.
  for (RVCardGetButton* b : {_normalButton.get(), _specialButton.get()})
    if (b) b->UpdateEnabled();
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->StopBgm(0.2f);
  DimScreen(true);
  // The guide's line about buying has served; its balloon would stand over the card's text.
  Send(RVMainMenuEvent::CloseGuideMessage);
  // The index i is both the card's lasting board index and its first slot. Initialize also puts
  // the card face down at its deal position, so this has to come before the board is shown.
  for (int i = 0; i < kCardNum; ++i)
    if (RVShuffleCard* c = card(i))
      c->Initialize(i, gm.shuffleCards()[static_cast<std::size_t>(i)], RVLayout::Bind(*this, &RVShuffleMenu::Callback));
  if (engine::Object* b = _shuffleField.get()) b->SetActive(true);
  if (engine::Object* i = _infoField.get()) i->SetActive(true);
  _isOneMore = false;
  StartRoutine(CBegin());
}

// Waits for the board and the info field to arrive before the cards are dealt, so the cards do not
// slide across a board that is itself moving. CCardIn at the end releases the hold taken in
// ShuffleBegin; leaving it out would keep the screen locked.
engine::Routine RVShuffleMenu::CBegin() {
  engine::WaitUntil wait = RVWaitTweens(RVTweensOf(RVSlide(_shuffleField.get(), L::kBoardShown, RVWindowStyle::kDuration),
                                                   RVSlide(_infoField.get(), L::kInfoShown, RVWindowStyle::kDuration)));
  co_await wait;
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->PlayBgm(SOUND::BGM_Shuffle, 0.2f);
  co_await CCardIn();
}

// What the button does depends on how far the draw has come. In a first shuffle draw, one press
// starts the shell game; once that has set _isCompleted, the next press sends OpenAd with
// ShuffleMore. When _isOneMore is set, the press ends the draw, whatever the style.
void RVShuffleMenu::OnClickStartButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  if (_isOneMore) {
    StartRoutine(CShuffleEnd());
  } else if (_style == STYLE::Shuffle && !_isCompleted) {
    // The selection and the card's text go before the cards turn over, so no frame or description
    // from the deal stays on show during the shuffle.
    ClearInfo();
    StartRoutine(CShuffle());
  } else {
    Send(RVMainMenuEvent::OpenAd, {_style == STYLE::Shuffle ? RVMainMenuAd::ShuffleMore : RVMainMenuAd::RandomMore});
  }
}

void RVShuffleMenu::ShowCardInfo(int index) {
  RVShuffleCard* c = card(index);
  const RVGameData* data = RVGameManager::instance().gameData();
  const RVcardDBDataCommand* row = c && data ? data->GetData<RVcardDBDataCommand>(c->cardId()) : nullptr;
  // Without a card, game data or a row, the texts already on the screen stay as they are.
  if (!row) return;
  RVGameManager& gm = RVGameManager::instance();
  SetText(_nameParam.get(), true, Text(row->name()));
  SetText(_nameParam.get(), false, Text(row->book()));
  // ReflectCardParam is given only the text, so the card it belongs to is passed through the
  // manager's current card. That is set just before the call and cleared right after, so it does
  // not remain set for later work.
  gm.SetCurrentCard(row, -1);
  SetText(_statusParam.get(), false, gm.ReflectCardParam(Text(row->desc())));
  gm.SetCurrentCard(nullptr, -1);
}

// The index is the board index that the card was initialized with, not its slot, so it stays right
// after a shuffle.
void RVShuffleMenu::Callback(int index) {
  if (index < 0 || index >= kCardNum) return;
  switch (_mode) {
    case MODE::None: return;
    case MODE::Select:
      // Only the first tap is kept. CPick waits for this value to leave -1 and then ends the
      // choice, so a second tap in the same frame cannot change it.
      if (_selectIndex == -1) _selectIndex = index;
      return;
    case MODE::Info:
      // A tap on the card already selected opens its window; a tap on another one selects it and
      // shows its text. After ClearInfo, tapping card 4 selects it and tapping it again opens the
      // window. After a shuffle the pick is already selected, so one tap is enough.
      if (index == _selectIndex) {
        if (RVShuffleCard* c = card(index)) Send(RVMainMenuEvent::OpenAreaWindow, {c->cardId()});
        return;
      }
      _selectIndex = index;
      ShowCardInfo(index);
      for (int i = 0; i < kCardNum; ++i)
        if (RVShuffleCard* c = card(i)) c->SetSelect(i == index);
      return;
  }
}

// The value -1 stands for no selection, which both CPick and the first tap in Info mode rely on.
// The empty texts hide the card's name and description, and the hint takes the line below the
// name.
void RVShuffleMenu::ClearInfo() {
  _selectIndex = -1;
  for (const auto& c : _shuffleCards)
    if (RVShuffleCard* card = c.get()) card->SetSelect(false);
  SetText(_nameParam.get(), true, "");
  SetText(_nameParam.get(), false, Text(MSG::MainMenu_CardGetInfo));
  SetText(_statusParam.get(), false, "");
}

// Writes the draw into the player's record in memory; saving it is left to CCommit. The ids are
// stored by slot, not by board index: if card 0 stands in slot 3, its id goes to slots[3]. The
// marked value is a slot as well, or -1 for none, and a slot without a card keeps the default id.
void RVShuffleMenu::RecordDraw(int marked) {
  RVMainInfo* info = RVHubRecord();
  if (!info) return;
  std::array<DATA, kCardNum> slots{};
  for (int s = 0; s < kCardNum; ++s)
    if (RVShuffleCard* c = cardAt(s)) slots[static_cast<std::size_t>(s)] = c->cardId();
  info->SetCardGet(_style == STYLE::Shuffle ? DATA::shuffle : DATA::random, _isSpecial ? DATA::special : DATA::normal,
                   _isOneMore, marked, slots);
}

// ---- the commit ---------------------------------------------------------------------------------

engine::Routine RVShuffleMenu::CCommit() {
  // Cleared before each commit, since callers read _isNetworkOk afterwards to decide whether to go
  // on; a success left from an earlier save would let a failed one pass.
  _isNetworkOk = false;
  _isNetworkRetry = false;
  RVHubSaveRetry steps;
  // Each attempt writes the same record under its own touch-lock hold.
  steps.attempt = [this](RVCallback<NETWORK_RESULT> done) -> engine::Routine {
    RVGameManager::instance().retainDisableTouch();
    // Shared with the save's callback, so the value lives as long as either side needs it. It
    // stays None if the save ends without reporting.
    auto result = std::make_shared<NETWORK_RESULT>(NETWORK_RESULT::None);
    engine::Routine save = SaveData([result](NETWORK_RESULT r) { *result = r; });
    co_await save;
    // Released before the result is reported, so a notice that follows a failure is not opened
    // under this hold. A success takes a new hold of its own below.
    RVGameManager::instance().releaseDisableTouch();
    done(*result);
  };
  steps.notice = [this](RVMainMenuNotice n) { ExecCallback(RVMainMenuEvent::OpenNotice, {n}); };
  steps.success = [this] {
    RVGameManager::instance().retainDisableTouch();  // given back at the end of what the commit's caller goes on with
    _isNetworkOk = true;
  };
  steps.retry = [this] { _isNetworkRetry = true; };
  steps.toTitle = [this] { ExecCallback(RVMainMenuEvent::ToTitle, {}); };
  // The steps keep a pointer to this screen, so it has to outlive the routine. When this returns
  // without a success, _isNetworkOk is still false and no hold from the commit remains.
  co_await CHubSaveWithRetry(std::move(steps));
}

// ---- the end of a draw --------------------------------------------------------------------------

void RVShuffleMenu::ShuffleEnd() { StartRoutine(CShuffleEnd()); }

// Ends a draw in a fixed order: the record is changed, then saved, and only after a successful
// save is the board put away. If the save does not succeed, the routine stops with the board still
// in place.
engine::Routine RVShuffleMenu::CShuffleEnd() {
  RVMainInfo* info = RVHubRecord();
  if (!info) co_return;
  // The cards come from the saved record, and only here: a retry of the save adds nothing again.
  for (int s = 0; s < kCardNum; ++s)
    if (info->IsGetCardGetFromIndex(s)) info->AddCard(info->GetCardIdCardGetFromIndex(s));
  // Cleared after the loop, which reads the cards from it, and before the commit, so the added
  // cards and the closed draw go out in the same save.
  info->ClearCardGet();
  co_await CCommit();
  if (!_isNetworkOk) co_return;
  _mode = MODE::None;
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->StopBgm(0.2f);
  DimScreen(false);
  engine::WaitUntil wait = RVWaitTweens(RVTweensOf(RVSlide(_shuffleField.get(), L::kBoardHidden, RVWindowStyle::kDuration),
                                                   RVSlide(_infoField.get(), L::kInfoHidden, RVWindowStyle::kDuration)));
  co_await wait;
  // Deactivated only after the slide; done earlier, the fields would vanish instead of moving out.
  if (engine::Object* b = _shuffleField.get()) b->SetActive(false);
  if (engine::Object* i = _infoField.get()) i->SetActive(false);
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->PlayBgm(SOUND::BGM_MainMenu, 0.2f);
  // Gives back the hold that the commit took on success, now that the fields are away.
  RVGameManager::instance().releaseDisableTouch();
  // The guided first draw goes back to the top menu.
  if (!RVHubTutorialClear(TUTORIAL_ID::DeckEdit)) Close(RVMainMenuEvent::OpenMain, {});
}

// When CardGetB ends, the normal button is turned off, which leaves the special one as the draw to
// buy. Open enabled both without looking at the balance, so this is what takes the normal one
// away.
void RVShuffleMenu::OnTutorialEnd() {
  if (RVTutorial::id() == TUTORIAL::CardGetB)
    if (RVCardGetButton* b = _normalButton.get()) b->SetEnabled(false);
}
