// The hub's dialog flows: what each NOTICE, CONFIRM, PAYMENT and AD kind shows and does, the
// rewarded-ad answer, and the information check behind the info button.
#include <memory>

#include "common/utility.h"
#include "data/card_table.h"
#include "data/game_data.h"
#include "data/main_info.h"
#include "data/network_manager.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/services/url_opener.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/sound_manager.h"
#include "framework/layout.h"
#include "menu/hub_common.h"
#include "menu/cards/card_costs.h"
#include "menu/ad_window.h"
#include "menu/confirm_window.h"
#include "menu/main_menu_scene.h"
#include "menu/notice_window.h"
#include "menu/payment_window.h"
#include "menu/save_retry.h"

namespace {

using EVENT = RVMainMenuScene::EVENT;
using NOTICE = RVMainMenuScene::NOTICE;
using CONFIRM = RVMainMenuScene::CONFIRM;
using PAYMENT = RVMainMenuScene::PAYMENT;
using AD = RVMainMenuScene::AD;
using SLOT = RVMainMenuScene::SLOT;


// Gives the finished string, for texts that are put together here or passed as an argument to
// another message.
std::string Text(MSG id, std::initializer_list<RVMessageArg> args = {}) {
  return RVMessageManager::instance().GetMessage(id, args);
}

// The name of the staged card, empty when it has no row.
std::string CardName() {
  // The staged card is the one whose id the game manager holds in useCardId. Missing game data
  // gives an empty name as well.
  const RVGameData* data = RVGameManager::instance().gameData();
  const RVcardDBDataCommand* row = data ? data->GetData<RVcardDBDataCommand>(RVGameManager::instance().useCardId()) : nullptr;
  return row ? Text(row->name()) : std::string();
}

// One notice: its body text, its button caption and the event handed to the window for that
// button.
struct NoticeRow {
  NOTICE notice;
  MSG text, ok;
  EVENT okEvent;
};
// The one-button notices with fixed texts.
constexpr NoticeRow kNotices[] = {
    {NOTICE::DeckRemoveFailed, MSG::MainMenu_DeckRemoveFailedText, MSG::MainMenu_DeckRemoveFailedOk, EVENT::UpdateDeckSelectWindow},
    {NOTICE::DuplicateCard, MSG::MainMenu_DuplicateCompleteText, MSG::MainMenu_DuplicateCompleteOk, EVENT::UpdateCustom},
    {NOTICE::CrushCard, MSG::MainMenu_CrushCompleteText, MSG::MainMenu_CrushCompleteOk, EVENT::UpdateCustom},
    {NOTICE::PowerUpCard, MSG::MainMenu_EnhanceCompleteText, MSG::MainMenu_EnhanceCompleteOk, EVENT::UpdateEnhance},
    {NOTICE::PowerUpCircle, MSG::MainMenu_CircleCompleteText, MSG::MainMenu_CircleCompleteOk, EVENT::UpdateCircle},
    {NOTICE::AdCompleteShuffle, MSG::MainMenu_ShuffleAdCompleteText, MSG::MainMenu_ShuffleAdCompleteOk, EVENT::MoreShuffle},
    {NOTICE::AdCompleteRandom, MSG::MainMenu_RandomAdCompleteText, MSG::MainMenu_RandomAdCompleteOk, EVENT::MoreShuffle},
    {NOTICE::NetworkVersionDifference, MSG::Network_VersionDifference, MSG::Network_VersionDifferenceOk, EVENT::NetworkOk},
    {NOTICE::NetworkServerMaintenance, MSG::Network_ServerMaintenance, MSG::Network_ServerMaintenanceOk, EVENT::NetworkOk},
    {NOTICE::NetworkSessionTokenError, MSG::Network_SessionTokenError, MSG::Network_SessionTokenErrorOK, EVENT::NetworkOk},
    {NOTICE::ResumeCardGet, MSG::MainMenu_ResumeText, MSG::MainMenu_ResumeOk, EVENT::ResumeCardGet},
};

// One kind of draw as the payment window shows it. The style and the price belong together: the
// price is counted in the currency the style names.
struct PaymentRow {
  PAYMENT payment;
  RVMainMenuPaymentWindow::STYLE style;
  MSG title, text, ok;
  int price;
};
// Normal draws are priced in crumbs and special ones in diamonds. A payment without a row here
// opens no window.
constexpr PaymentRow kPayments[] = {
    {PAYMENT::CardGetShuffleNormal, RVMainMenuPaymentWindow::STYLE::Crumb, MSG::MainMenu_CardGetShuffleNormalTitle,
     MSG::MainMenu_CardGetShuffleNormalText, MSG::MainMenu_CardGetShuffleStart, RVMainMenuScene::kPriceShuffleNormal},
    {PAYMENT::CardGetShuffleSpecial, RVMainMenuPaymentWindow::STYLE::Diamond, MSG::MainMenu_CardGetShuffleSpecialTitle,
     MSG::MainMenu_CardGetShuffleSpecialText, MSG::MainMenu_CardGetShuffleStart, RVMainMenuScene::kPriceShuffleSpecial},
    {PAYMENT::CardGetRandomNormal, RVMainMenuPaymentWindow::STYLE::Crumb, MSG::MainMenu_CardGetRandomNormalTitle,
     MSG::MainMenu_CardGetRandomNormalText, MSG::MainMenu_CardGetRandomStart, RVMainMenuScene::kPriceRandomNormal},
    {PAYMENT::CardGetRandomSpecial, RVMainMenuPaymentWindow::STYLE::Diamond, MSG::MainMenu_CardGetRandomSpecialTitle,
     MSG::MainMenu_CardGetRandomSpecialText, MSG::MainMenu_CardGetRandomStart, RVMainMenuScene::kPriceRandomSpecial},
};

// Captions of one ad offer: title, body, and the three captions for the window's ok, get and look
// choices.
struct AdRow {
  AD ad;
  MSG title, text, ok, get, look;
};
// Each draw kind has a first offer (More) and an offer shown after a failed video (Error). The two
// share their look caption.
constexpr AdRow kAds[] = {
    {AD::ShuffleMore, MSG::MainMenu_ShuffleAdTitle, MSG::MainMenu_ShuffleAdText, MSG::MainMenu_ShuffleAdOk,
     MSG::MainMenu_ShuffleAdGet, MSG::MainMenu_ShuffleAdLook},
    {AD::RandomMore, MSG::MainMenu_RandomAdTitle, MSG::MainMenu_RandomAdText, MSG::MainMenu_RandomAdOk,
     MSG::MainMenu_RandomAdGet, MSG::MainMenu_RandomAdLook},
    {AD::ShuffleError, MSG::MainMenu_ShuffleAdFailedTitle, MSG::MainMenu_ShuffleAdFailedText,
     MSG::MainMenu_ShuffleAdFailedOk, MSG::MainMenu_ShuffleAdFailedGet, MSG::MainMenu_ShuffleAdLook},
    {AD::RandomError, MSG::MainMenu_RandomAdFailedTitle, MSG::MainMenu_RandomAdFailedText,
     MSG::MainMenu_RandomAdFailedOk, MSG::MainMenu_RandomAdFailedGet, MSG::MainMenu_RandomAdLook},
};

// These two tests cover the first offer and the failed one alike, so a video started from the
// error window still leads to the notice of the same draw kind.
bool IsShuffleAd(AD ad) { return ad == AD::ShuffleMore || ad == AD::ShuffleError; }
bool IsRandomAd(AD ad) { return ad == AD::RandomMore || ad == AD::RandomError; }

}  // namespace

// ---- notices ----------------------------------------------------------------------------------------

std::string RVMainMenuScene::ReceivePresentText() {
  RVGameManager& gm = RVGameManager::instance();
  struct Line {
    int count;
    MSG name, unit;
  };
  // The order here is the order on screen. Powder is counted in its own unit, the other two share
  // one.
  const Line lines[] = {{gm.diamondCount(), MSG::System_Diamond, MSG::System_Num},
                        {gm.crumbCount(), MSG::System_Crumb, MSG::System_Num},
                        {gm.powderCount(), MSG::System_Powder, MSG::System_Gram}};
  // Currencies with a count of zero or less get no line. With 5 diamonds, 0 crumbs and 20 powder
  // the text has two bulleted lines, a blank line and the closing sentence.
  std::string text;
  for (const Line& l : lines)
    if (l.count > 0) text += "・" + Text(l.name) + " " + std::to_string(l.count) + Text(l.unit) + "\n";
  // Each line already ends in a newline, so the one added here makes the blank line before the
  // closing sentence.
  return text + "\n" + Text(MSG::MainMenu_PresentReceive);
}

// NetworkError has two buttons and ReceivePresent a text built at run time, so both are handled
// before the table. A notice found in neither place opens nothing.
void RVMainMenuScene::OnOpenNotice(NOTICE notice) {
  RVMainMenuNoticeWindow* window = noticeWindow();
  if (!window) return;
  RVGameManager& gm = RVGameManager::instance();
  switch (notice) {
    case NOTICE::NetworkError:
      // Clears the previous answer before the window can give a new one; otherwise whoever waits
      // for the result could take the old one as the reply to this question.
      gm.SetConfirmResult(NETWORK_CONFIRM::None);
      window->Open(MSG::Network_Error, MSG::Network_ErrorRetry, MSG::Network_ErrorBack, EVENT::NetworkOk,
                   EVENT::NetworkCancel);
      return;
    // The text is built from the manager's present counts at this moment, so they have to be set
    // before the notice is opened.
    case NOTICE::ReceivePresent: window->Open(ReceivePresentText(), MSG::MainMenu_ResumeOk, EVENT::PostPresent); return;
    default: break;
  }
  for (const NoticeRow& row : kNotices) {
    if (row.notice != notice) continue;
    // The network notices' answer is awaited: an answer left from an earlier one must not count.
    if (row.okEvent == EVENT::NetworkOk) gm.SetConfirmResult(NETWORK_CONFIRM::None);
    window->Open(row.text, row.ok, row.okEvent);
    return;
  }
}

// ---- confirms ---------------------------------------------------------------------------------------

bool RVMainMenuScene::ApplyConfirm(CONFIRM confirm) {
  RVGameManager& gm = RVGameManager::instance();
  // Returns true when the record was changed and has to be saved, false when there is nothing to
  // save. The amounts, card, deck and level are read from the game manager, where they were staged
  // before the confirm opened.
  RVMainInfo* info = RVHubRecord();
  if (!info) return false;
  // A spend the record cannot cover (or a level past the caps) changes nothing and saves nothing.
  if (!RVCardCosts::CanApply(confirm, *info, gm)) {
    engine::LogWarning("hub: the staged spend of confirm " + std::to_string(static_cast<int>(confirm)) +
                       " does not fit the record; nothing is changed");
    return false;
  }
  switch (confirm) {
    // Resets the deck at the selected index; no currency or card is touched.
    case CONFIRM::DeckRemove: info->ResetDeck(gm.deckIndex()); return true;
    case CONFIRM::DuplicateCard:
      // The cost is widened to 64 bits before the minus is applied, so negating it cannot overflow
      // a narrower type. The crumbs are paid first, then one copy is added per pass.
      info->SetCrumb(RVUtility::AddClamped(info->crumb(), -static_cast<std::int64_t>(gm.useCrumb()), "duplicate: crumbs"));
      for (int i = 0; i < gm.useCardNum(); ++i) info->AddCard(gm.useCardId());
      return true;
    case CONFIRM::CrushCard:
      // The reverse of duplicating: the copies go, and both crumbs and powder come in. The amounts
      // are added as they stand, so no sign change is needed.
      for (int i = 0; i < gm.useCardNum(); ++i) info->RemoveCard(gm.useCardId());
      info->SetCrumb(RVUtility::AddClamped(info->crumb(), gm.useCrumb(), "crush: crumbs"));
      info->SetPowder(RVUtility::AddClamped(info->powder(), gm.usePowder(), "crush: powder"));
      return true;
    case CONFIRM::PowerUpCard:
      // lvUpNum is the level to store, not a number of steps to add. The copies removed next and
      // the powder are the price of the upgrade.
      info->SetCardLevel(gm.useCardId(), gm.lvUpNum());
      for (int i = 0; i < gm.useCardNum(); ++i) info->RemoveCard(gm.useCardId());
      info->SetPowder(RVUtility::AddClamped(info->powder(), -static_cast<std::int64_t>(gm.usePowder()), "enhance: powder"));
      return true;
    case CONFIRM::PowerUpCircle:
      // As with a card, the stored value is the target level itself, but the price is powder
      // alone.
      info->SetCircleLv(gm.lvUpNum());
      info->SetPowder(RVUtility::AddClamped(info->powder(), -static_cast<std::int64_t>(gm.usePowder()), "circle: powder"));
      return true;
    case CONFIRM::Review:
      // Opening the store page changes nothing in the record, so the result is false whether or
      // not the link opened. A failure is logged and goes no further.
      if (!engine::services::urlOpener().OpenLink(kStoreUrl)) engine::LogWarning(std::string("review: the store page did not open: ") + kStoreUrl);
      return false;
  }
  return false;
}

// Opening a confirm changes nothing yet. It shows the staged spend and gives the window an action
// that applies it, together with the events for its buttons.
void RVMainMenuScene::OnOpenConfirm(CONFIRM confirm) {
  RVMainMenuConfirmWindow* window = confirmWindow();
  if (!window) return;
  RVGameManager& gm = RVGameManager::instance();
  // A refused spend closes without its notice: nothing was done.
  auto action = [confirm, window] {
    // The staged values are read again when the action runs, not captured when the window opens.
    // They must stay unchanged while the window is up, or the player would confirm one spend and
    // get another.
    const bool save = ApplyConfirm(confirm);
    // For the card and circle kinds the OK event is OpenNotice, and its argument names the notice.
    // Emptying the arguments leaves that event without a notice to show.
    if (!save) window->SetOkArgs({});
    return save;
  };
  // The two power-ups use the second sound, the other confirms the plain one.
  const SOUND enter = SOUND::SE_Common_01_Enter, exUp = SOUND::SE_Common_03_ExUp;
  switch (confirm) {
    case CONFIRM::DeckRemove: {
      const RVMainInfo* info = RVHubRecord();
      // Without a record the name is empty and the window still opens; the action then finds no
      // record either and changes nothing.
      const std::string deckName = info ? info->GetDeckName(gm.deckIndex()) : std::string();
      // Both events refresh the deck selection and no notice follows, so this case sets no OK
      // arguments.
      window->Open(MSG::MainMenu_DeckRemoveTitle, Text(MSG::MainMenu_DeckRemoveText, {deckName}), MSG::MainMenu_DeckRemoveOk,
                   EVENT::UpdateDeckSelectWindow, EVENT::UpdateDeckSelectWindow, enter, action);
      return;
    }
    case CONFIRM::DuplicateCard:
      // The values fill the message by position: crumb cost, card name, number of copies. The
      // crush text below takes name, copies, crumbs, powder, so the order cannot be carried over
      // from one to the other.
      window->Open(MSG::MainMenu_DuplicateConfirmTitle,
                   Text(MSG::MainMenu_DuplicateConfirmText, {gm.useCrumb(), CardName(), gm.useCardNum()}),
                   MSG::MainMenu_DuplicateConfirmOk, EVENT::OpenNotice, EVENT::None, enter, action);
      // Tells the OpenNotice event which completion notice to show after the spend.
      window->SetOkArgs({NOTICE::DuplicateCard});
      return;
    case CONFIRM::CrushCard:
      window->Open(MSG::MainMenu_CrushConfirmTitle,
                   Text(MSG::MainMenu_CrushConfirmText, {CardName(), gm.useCardNum(), gm.useCrumb(), gm.usePowder()}),
                   MSG::MainMenu_CrushConfirmOk, EVENT::OpenNotice, EVENT::None, enter, action);
      window->SetOkArgs({NOTICE::CrushCard});
      return;
    case CONFIRM::PowerUpCard:
      // Levels are stored from 0 and shown from 1: a staged lvUpNum of 4 is written to the record
      // as 4 and appears in the text as 5.
      window->Open(MSG::MainMenu_EnhanceConfirmTitle,
                   Text(MSG::MainMenu_EnhanceConfirmText, {CardName(), gm.useCardNum(), gm.usePowder(), gm.lvUpNum() + 1}),
                   MSG::MainMenu_EnhanceConfirmOk, EVENT::OpenNotice, EVENT::None, exUp, action);
      window->SetOkArgs({NOTICE::PowerUpCard});
      return;
    case CONFIRM::PowerUpCircle:
      // The same shift by one applies to the circle's level. No card is named, because the circle
      // costs powder alone.
      window->Open(MSG::MainMenu_CircleConfirmTitle, Text(MSG::MainMenu_CircleConfirmText, {gm.usePowder(), gm.lvUpNum() + 1}),
                   MSG::MainMenu_CircleConfirmOk, EVENT::OpenNotice, EVENT::None, exUp, action);
      window->SetOkArgs({NOTICE::PowerUpCircle});
      return;
    case CONFIRM::Review:
      // Neither button sends an event; the work is done by the action, which opens the store page.
      window->Open(MSG::MainMenu_ReviewTitle, MSG::MainMenu_ReviewText, MSG::MainMenu_ReviewOk, EVENT::None, EVENT::None,
                   enter, action);
      return;
  }
}

// ---- payments ---------------------------------------------------------------------------------------

void RVMainMenuScene::ApplyDraw(PAYMENT payment) {
  RVGameManager& gm = RVGameManager::instance();
  // Without a record the draw still takes place and fills the manager, but it is not recorded.
  RVMainInfo* info = RVHubRecord();
  // The seed comes from the clock at the moment the draw runs, not when the payment window opened.
  const auto seed = static_cast<std::uint64_t>(engine::LocalTicks());
  // A reference, so the uses after the lottery call see the list as that call leaves it. A copy
  // made here would hold the cards from before the draw.
  auto& cards = gm.shuffleCards();
  // The payment kind decides two things: special or normal grade here, shuffle or random get in
  // the branch below.
  const bool special = payment == PAYMENT::CardGetShuffleSpecial || payment == PAYMENT::CardGetRandomSpecial;
  const DATA grade = special ? DATA::special : DATA::normal;
  if (payment == PAYMENT::CardGetShuffleNormal || payment == PAYMENT::CardGetShuffleSpecial) {
    gm.LotteryCardShuffle(special ? SHEET::shuffleLotterySpecial : SHEET::shuffleLotteryNormal, seed);
    // A provisional pick, so that the draw is recorded with one card marked before it is shown.
    const int selectIndex = engine::random::Range(0, static_cast<int>(cards.size()));
    // Recorded right after the draw, so the record holds the same cards the manager is about to
    // show.
    if (info) info->SetCardGet(DATA::shuffle, grade, false, selectIndex, cards);
  } else {
    gm.LotteryCardRandomGet(special ? DATA::specialRandomGet : DATA::normalRandomGet, seed);
    // A random get has no card to pick, which the index -1 expresses.
    if (info) info->SetCardGet(DATA::random, grade, false, -1, cards);
  }
}

// The price goes to the window; ApplyDraw itself takes no currency.
void RVMainMenuScene::OnOpenPayment(PAYMENT payment) {
  RVMainMenuPaymentWindow* window = paymentWindow();
  if (!window) return;
  for (const PaymentRow& row : kPayments)
    if (row.payment == payment) {
      // The callback carries the payment kind and no pointer to the scene, which works because
      // ApplyDraw is static. The draw is made when the window runs it, so opening the window draws
      // nothing.
      window->Open(row.style, row.title, row.text, row.ok, EVENT::BeginShuffle, EVENT::None, row.price,
                   [payment] { ApplyDraw(payment); });
      return;
    }
}

// ---- the rewarded ad --------------------------------------------------------------------------------

void RVMainMenuScene::OnOpenAd(AD ad) {
  // Remembered before the window is looked up, because OnAdClose and the video callbacks later use
  // it to tell a shuffle from a random draw.
  _ad = ad;
  RVMainMenuAdWindow* window = adWindow();
  if (!window) return;
  for (const AdRow& row : kAds)
    if (row.ad == ad) {
      window->Open(row.title, row.text, row.ok, row.get, row.look);
      return;
    }
}

void RVMainMenuScene::OnAdClose(int result) {
  switch (static_cast<RVMainMenuAdWindow::RESULT>(result)) {
    case RVMainMenuAdWindow::RESULT::Ok: {
      // This hold is given back in the Closed case of MovieRewardCallback. Each way out of this
      // branch has to lead to a Closed, or the hub stays locked to touch.
      RVGameManager::instance().retainDisableTouch();
      if (RVSoundManager* sound = RVSoundManager::instance()) sound->PauseBgm();
      // Only this ad's own Finished pays: what an earlier ad left counts for nothing.
      _adResult = false;
      RVAdManager* ads = RVAdManager::instance();
      if (!ads) {
        engine::LogWarning("hub: no ad manager; the video counts as not watched");
        // Plays the two answers of a failed video by hand. Failed leaves the reward unset; Closed
        // then releases the touch lock, resumes the music and opens the error offer, just as after
        // a real failure.
        MovieRewardCallback(EAdResult::Failed);
        MovieRewardCallback(EAdResult::Closed);
        return;
      }
      ads->PlayMovie(RVLayout::Bind(*this, &RVMainMenuScene::MovieRewardCallback));
      return;
    }
    case RVMainMenuAdWindow::RESULT::Get:
      // Ends the shuffle menu for the first offers; after a failed video the choice makes no such
      // call. The menu is also checked, since its slot may be empty.
      if (_ad == AD::ShuffleMore || _ad == AD::RandomMore)
        if (auto* shuffle = Window<RVShuffleMenuBase>(SLOT::ShuffleMenu)) shuffle->ShuffleEnd();
      return;
    case RVMainMenuAdWindow::RESULT::Look: return;
  }
}

// Finished and Failed merely note the outcome; the hub reacts on Closed. Finished then Closed
// leads to the completion notice, whose OK sends MoreShuffle. Closed with no Finished before it
// counts as a failure, because OnAdClose cleared the flag.
void RVMainMenuScene::MovieRewardCallback(EAdResult state) {
  switch (state) {
    case EAdResult::None: return;
    case EAdResult::Finished: _adResult = true; return;
    case EAdResult::Failed: _adResult = false; return;
    case EAdResult::Closed:
      // Released before any window opens, so that the notice or the new offer can be touched.
      RVGameManager::instance().releaseDisableTouch();
      if (_adResult) {
        IntersCallback(state);
        return;
      }
      if (RVSoundManager* sound = RVSoundManager::instance()) sound->ResumeBgm();
      // OnOpenAd replaces the remembered kind with the error kind. A second failure comes back
      // here and, as the error kinds pass the same tests, opens the same offer again.
      if (IsShuffleAd(_ad)) OnOpenAd(AD::ShuffleError);
      else if (IsRandomAd(_ad)) OnOpenAd(AD::RandomError);
      return;
  }
}

// Reached after a watched video has closed. The music resumes here because the caller returns
// before its own resume.
void RVMainMenuScene::IntersCallback(EAdResult) {
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->ResumeBgm();
  if (IsShuffleAd(_ad)) OnOpenNotice(NOTICE::AdCompleteShuffle);
  else if (IsRandomAd(_ad)) OnOpenNotice(NOTICE::AdCompleteRandom);
}

// ---- the information check --------------------------------------------------------------------------

namespace {
// One attempt of the check: the operation under a touch-lock hold of its own.
engine::Routine CHeld(std::function<engine::Routine(RVCallback<NETWORK_RESULT>)> operation,
                      RVCallback<NETWORK_RESULT> done) {
  // Both parameters are taken by value, so the coroutine keeps its own copies while it is
  // suspended. The hold spans one attempt, and a retry takes a new one.
  RVGameManager::instance().retainDisableTouch();
  co_await operation(std::move(done));
  // Runs once the awaited operation has ended, so no hold of this attempt remains while the player
  // answers a retry notice after it.
  RVGameManager::instance().releaseDisableTouch();
}
}  // namespace

engine::Routine RVMainMenuScene::CCheckInformation() {
  // The lambda is not a coroutine itself: it passes on the manager's routine, which CHeld then
  // awaits.
  return CCheckInformationWith([](RVCallback<NETWORK_RESULT> done) -> engine::Routine {
    if (RVNetworkManager* net = RVNetworkManager::instance()) return net->CheckInformation(std::move(done));
    return engine::Routine{};
  });
}

engine::Routine RVMainMenuScene::CCheckInformationWith(
    std::function<engine::Routine(RVCallback<NETWORK_RESULT>)> operation) {
  // The retry flow is shared; these steps supply what is particular to the information check.
  // Several capture the scene, so it must outlive the returned routine.
  RVHubSaveRetry steps;
  // The operation is copied for each attempt. Moving it would leave nothing to call on a retry.
  steps.attempt = [operation](RVCallback<NETWORK_RESULT> done) { return CHeld(operation, std::move(done)); };
  steps.notice = [this](NOTICE n) { EventCallback(EVENT::OpenNotice, {n}); };
  // Opened directly instead of through NOTICE::NetworkError, because the second button carries the
  // cancel caption here and the back caption there. The old answer is cleared first, as in
  // OnOpenNotice.
  steps.errorNotice = [this] {
    RVGameManager::instance().SetConfirmResult(NETWORK_CONFIRM::None);
    if (RVMainMenuNoticeWindow* window = noticeWindow())
      window->Open(MSG::Network_Error, MSG::Network_ErrorRetry, MSG::Network_ErrorCancel, EVENT::NetworkOk,
                   EVENT::NetworkCancel);
  };
  // The window opens after a successful check, so its first page is built from the notices the
  // manager holds by then.
  steps.success = [this] { OpenIn<RVInformationWindowBase>(SLOT::InformationWindow, [](auto& w) { w.Open(); }); };
  steps.toTitle = [this] { EventCallback(EVENT::ToTitle, {}); };
  steps.cancelled = [] {};  // the player stays in the hub
  return CHubSaveWithRetry(std::move(steps));
}
