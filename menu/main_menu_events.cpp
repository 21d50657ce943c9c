// The hub's one event handler and its back and top navigation.
#include "data/main_info.h"
#include "data/network_manager.h"
#include "framework/game_manager.h"
#include "framework/sound_manager.h"
#include "menu/hub_common.h"
#include "menu/ad_window.h"
#include "menu/confirm_window.h"
#include "menu/guide/guide_api.h"
#include "menu/header.h"
#include "menu/main_menu_args.h"
#include "menu/main_menu_scene.h"
#include "menu/top_menu.h"

namespace {

namespace Args = RVMainMenuArgs;
using EVENT = RVMainMenuScene::EVENT;
using MODE = RVMainMenuScene::MODE;
using SLOT = RVMainMenuScene::SLOT;




// The menu in front in a menu mode.
std::optional<SLOT> MenuOf(MODE mode) {
  switch (mode) {
    case MODE::WorldSelect: return SLOT::WorldSelectMenu;
    case MODE::StageSelect: return SLOT::StageSelectMenu;
    case MODE::Collection: return SLOT::CollectionMenu;
    case MODE::PowerUp: return SLOT::PowerUpMenu;
    case MODE::CardGet: return SLOT::CardGetMenu;
    case MODE::DeckEdit: return SLOT::DeckEditMenu;
    case MODE::CardEdit: return SLOT::CardEditMenu;
    case MODE::Custom: return SLOT::CustomMenu;
    case MODE::Enhance: return SLOT::EnhanceMenu;
    case MODE::Circle: return SLOT::CircleMenu;
    case MODE::Shuffle: return SLOT::ShuffleMenu;
    default: return std::nullopt;
  }
}

}  // namespace

void RVMainMenuScene::CloseMenu(SLOT slot, EVENT ev, RVArgs args) {
  if (slot == SLOT::DeckEditMenu) {
    if (auto* editor = Window<RVDeckEditMenuBase>(slot)) editor->Close(ev, std::move(args));
    return;
  }
  if (auto* w = Window<RVMainMenuWindow>(slot)) w->Close(ev, std::move(args));
}

void RVMainMenuScene::EventCallback(EVENT ev, const RVArgs& args) {
  RVGameManager& gm = RVGameManager::instance();
  switch (ev) {
    case EVENT::None: return;
    case EVENT::Back: OnBack(args); return;
    case EVENT::Top: OnTop(); return;
    case EVENT::SetTitle:
      if (RVMainMenuHeader* h = header()) h->SetTitle(Args::Enum<MSG>(args, 0).value_or(MSG::Invalid));
      return;
    case EVENT::ShowBackButton: ShowHomeBase(true); return;
    case EVENT::HideBackButton: ShowHomeBase(false); return;
    case EVENT::HomeEnabled: {
      RVLabelPair* bar = homeBase();
      if (!bar) return;
      const bool back = Args::Bool(args, 0), top = Args::Bool(args, 1);
      for (engine::ui::Button* b : bar->object().GetComponentsInChildren<engine::ui::Button>(/*includeInactive=*/true)) {
        if (b->object().name() == RVMainMenuSceneLayout::kBackButton) b->SetIsEnabled(back);
        if (b->object().name() == RVMainMenuSceneLayout::kTopButton) b->SetIsEnabled(top);
      }
      return;
    }
    case EVENT::ToggleInfoButtons: ToggleInfoButtons(Args::Bool(args, 0)); return;
    case EVENT::OpenGuideMessage:
      if (RVGuide* guide = nyarlathotep()) guide->OpenMessage(Args::Enum<MSG>(args, 0).value_or(MSG::Invalid));
      return;
    case EVENT::CloseGuideMessage:
      if (RVGuide* guide = nyarlathotep()) guide->CloseMessage();
      return;
    case EVENT::OpenMain:
      if (OpenIn<RVMainMenu>(SLOT::MainMenu, [](RVMainMenu& w) { w.Open(); })) SetMode(MODE::Run);
      return;
    case EVENT::OpenWorldSelect:
      if (OpenIn<RVWorldSelectMenuBase>(SLOT::WorldSelectMenu, [](auto& w) { w.Open(); })) SetMode(MODE::WorldSelect);
      return;
    case EVENT::OpenStageSelect: {
      const RVworldDBDataSubset* world = Args::Pointer<RVworldDBDataSubset>(args, 0);
      if (OpenIn<RVStageSelectMenuBase>(SLOT::StageSelectMenu, [world](auto& w) { w.Open(world, UPDATE::All); }))
        SetMode(MODE::StageSelect);
      return;
    }
    case EVENT::OpenCollection:
      if (OpenIn<RVCollectionMenuBase>(SLOT::CollectionMenu, [](auto& w) { w.Open(); })) SetMode(MODE::Collection);
      return;
    case EVENT::OpenPowerUp:
      if (OpenIn<RVPowerUpMenuBase>(SLOT::PowerUpMenu, [](auto& w) { w.Open(); })) SetMode(MODE::PowerUp);
      return;
    case EVENT::OpenCardGet:
      if (OpenIn<RVCardGetMenuBase>(SLOT::CardGetMenu, [](auto& w) { w.Open(); })) SetMode(MODE::CardGet);
      return;
    case EVENT::ResumeCardGet: {
      auto* shuffle = Window<RVShuffleMenuBase>(SLOT::ShuffleMenu);
      if (!shuffle) return;
      if (RVMainMenu* menu = mainMenu()) menu->Close(EVENT::None, {});
      shuffle->Resume();
      SetMode(MODE::Shuffle);
      return;
    }
    case EVENT::OpenOption:
      if (OpenIn<RVOptionWindowBase>(SLOT::OptionWindow, [](auto& w) { w.Open(); })) SetMode(MODE::Option);
      return;
    case EVENT::OpenDeckEdit: {
      const bool isNewDeck = Args::Bool(args, 0);
      const std::string name = Args::String(args, 1);
      if (OpenIn<RVDeckEditMenuBase>(SLOT::DeckEditMenu, [&](auto& w) { w.Open(isNewDeck, name); }))
        SetMode(MODE::DeckEdit);
      return;
    }
    case EVENT::CloseDeckEdit:
      if (RVHubTutorialClear(TUTORIAL_ID::MainMenu2)) {
        EventCallback(_prevMode == MODE::DeckDetail ? EVENT::OpenDeckDetailWindow : EVENT::UpdateDeckSelectWindow, {});
      } else {
        // The deck edit tutorial goes back to the top menu.
        CloseMenu(SLOT::CollectionMenu, EVENT::OpenMain);
      }
      return;
    case EVENT::OpenCardEdit: {
      const auto style = Args::Enum<RVCardEditMenuBase::STYLE>(args, 0).value_or(RVCardEditMenuBase::STYLE::Duplicate);
      if (OpenIn<RVCardEditMenuBase>(SLOT::CardEditMenu, [style](auto& w) { w.Open(style, UPDATE::All); }))
        SetMode(MODE::CardEdit);
      return;
    }
    case EVENT::UpdateCardEdit:
      if (OpenIn<RVCardEditMenuBase>(SLOT::CardEditMenu, [](auto& w) { w.Open(w.style(), UPDATE::OnlyItem); }))
        SetMode(MODE::CardEdit);
      return;
    case EVENT::OpenCustom: {
      const auto style = Args::Enum<RVCustomMenuBase::STYLE>(args, 0).value_or(RVCustomMenuBase::STYLE::LookCard);
      const DATA card = Args::Enum<DATA>(args, 1).value_or(DATA::none);
      const std::vector<DATA> list = Args::Cards(args, 2);
      if (OpenIn<RVCustomMenuBase>(SLOT::CustomMenu, [&](auto& w) { w.Open(style, card, list); })) SetMode(MODE::Custom);
      return;
    }
    case EVENT::UpdateCustom:
      if (OpenIn<RVCustomMenuBase>(SLOT::CustomMenu, [](auto& w) { w.Setup(); })) SetMode(MODE::Custom);
      return;
    case EVENT::OpenEnhance: {
      const DATA card = Args::Enum<DATA>(args, 0).value_or(DATA::none);
      const std::vector<DATA> list = Args::Cards(args, 1);
      if (OpenIn<RVEnhanceMenuBase>(SLOT::EnhanceMenu, [&](auto& w) { w.Open(card, list); })) SetMode(MODE::Enhance);
      return;
    }
    case EVENT::UpdateEnhance:
      OpenIn<RVEnhanceMenuBase>(SLOT::EnhanceMenu, [](auto& w) { w.Setup(); });
      return;
    case EVENT::JumpEnhance: {
      auto* deckSelect = Window<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow);
      if (!deckSelect) return;
      if (deckSelect->style() == RVDeckSelectWindowBase::STYLE::Collection) CloseMenu(SLOT::CollectionMenu, EVENT::None);
      else if (deckSelect->style() == RVDeckSelectWindowBase::STYLE::StageSelect)
        CloseMenu(SLOT::StageSelectMenu, EVENT::None);
      deckSelect->Close(EVENT::OpenEnhance, args);
      return;
    }
    case EVENT::ReturnEnhance: {
      auto* deckSelect = Window<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow);
      if (!deckSelect) return;
      const auto style = deckSelect->style();
      if (style == RVDeckSelectWindowBase::STYLE::Collection) {
        if (auto* collection = Window<RVCollectionMenuBase>(SLOT::CollectionMenu)) collection->Open();
      } else if (style == RVDeckSelectWindowBase::STYLE::StageSelect) {
        if (auto* stage = Window<RVStageSelectMenuBase>(SLOT::StageSelectMenu)) stage->Open(nullptr, UPDATE::None);
      }
      deckSelect->Open(style, UPDATE::None);
      SetMode(MODE::DeckSelect);
      return;
    }
    case EVENT::OpenCircle:
      if (OpenIn<RVCircleMenuBase>(SLOT::CircleMenu, [](auto& w) { w.Open(); })) SetMode(MODE::Circle);
      return;
    case EVENT::UpdateCircle:
      if (OpenIn<RVCircleMenuBase>(SLOT::CircleMenu, [](auto& w) { w.Setup(); })) SetMode(MODE::Circle);
      return;
    case EVENT::OpenShuffle: {
      const auto style = Args::Enum<RVShuffleMenuBase::STYLE>(args, 0).value_or(RVShuffleMenuBase::STYLE::Shuffle);
      if (OpenIn<RVShuffleMenuBase>(SLOT::ShuffleMenu, [style](auto& w) { w.Open(style); })) SetMode(MODE::Shuffle);
      return;
    }
    case EVENT::BeginShuffle:
      OpenIn<RVShuffleMenuBase>(SLOT::ShuffleMenu, [](auto& w) { w.ShuffleBegin(); });
      return;
    case EVENT::MoreShuffle:
      OpenIn<RVShuffleMenuBase>(SLOT::ShuffleMenu, [](auto& w) { w.ShuffleMore(); });
      return;
    case EVENT::OpenStageInfoWindow:
      if (OpenIn<RVStageInfoWindowBase>(SLOT::StageInfoWindow, [](auto& w) { w.Open(); })) SetMode(MODE::StageInfo);
      return;
    case EVENT::OpenDeckSelectWindow: {
      const auto style =
          Args::Enum<RVDeckSelectWindowBase::STYLE>(args, 0).value_or(RVDeckSelectWindowBase::STYLE::StageSelect);
      if (OpenIn<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow, [style](auto& w) { w.Open(style, UPDATE::All); }))
        SetMode(MODE::DeckSelect);
      return;
    }
    case EVENT::UpdateDeckSelectWindow:
      if (OpenIn<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow, [](auto& w) { w.Open(w.style(), UPDATE::OnlyItem); }))
        SetMode(MODE::DeckSelect);
      return;
    case EVENT::OpenNameInputWindow: {
      const auto style =
          Args::Enum<RVNameInputWindowBase::STYLE>(args, 0).value_or(RVNameInputWindowBase::STYLE::NewDeck);
      if (OpenIn<RVNameInputWindowBase>(SLOT::NameInputWindow, [style](auto& w) { w.Open(style); }))
        SetMode(MODE::NameInput);
      return;
    }
    case EVENT::OpenDeckDetailWindow:
      if (OpenIn<RVDeckDetailWindowBase>(SLOT::DeckDetailWindow, [](auto& w) { w.Open(); })) SetMode(MODE::DeckDetail);
      return;
    case EVENT::OpenAreaWindow: {
      const DATA card = Args::Enum<DATA>(args, 0).value_or(DATA::none);
      OpenIn<RVAreaWindowBase>(SLOT::AreaWindow, [card](auto& w) { w.Open(card); });
      return;
    }
    case EVENT::OpenPasswordWindow:
      if (OpenIn<RVPasswordWindowBase>(SLOT::PasswordWindow, [](auto& w) { w.Open(); })) SetMode(MODE::Password);
      return;
    case EVENT::OpenSortWindow: {
      const auto style = Args::Enum<RVSortWindowBase::STYLE>(args, 0).value_or(RVSortWindowBase::STYLE::DeckEdit);
      OpenIn<RVSortWindowBase>(SLOT::SortWindow, [style](auto& w) { w.Open(style); });
      return;
    }
    case EVENT::CloseSortWindow:
      if (!Args::Bool(args, 0)) return;
      if (_mode == MODE::CardEdit) {
        if (auto* cardEdit = Window<RVCardEditMenuBase>(SLOT::CardEditMenu)) cardEdit->UpdateList();
      } else if (auto* deckEdit = Window<RVDeckEditMenuBase>(SLOT::DeckEditMenu)) {
        deckEdit->UpdateList();
      }
      return;
    case EVENT::OpenCreditWindow: {
      const bool isCredit = Args::Bool(args, 0);
      if (OpenIn<RVCreditWindowBase>(SLOT::CreditWindow, [isCredit](auto& w) { w.Open(isCredit); }))
        SetMode(MODE::Credit);
      return;
    }
    case EVENT::OpenInformation:
      OpenIn<RVInformationWindowBase>(SLOT::InformationWindow, [](auto& w) { w.Open(); });
      return;
    case EVENT::CloseInformation:
      if (const RVMainInfo* info = RVHubRecord(); info && info->IsExistCardGetData()) OnOpenNotice(NOTICE::ResumeCardGet);
      return;
    case EVENT::OpenAd:
      if (auto ad = Args::Enum<AD>(args, 0)) OnOpenAd(*ad);
      return;
    case EVENT::OpenPayment:
      if (auto payment = Args::Enum<PAYMENT>(args, 0)) OnOpenPayment(*payment);
      return;
    case EVENT::OpenConfirm:
      if (auto confirm = Args::Enum<CONFIRM>(args, 0)) OnOpenConfirm(*confirm);
      return;
    case EVENT::OpenNotice:
      if (auto notice = Args::Enum<NOTICE>(args, 0)) OnOpenNotice(*notice);
      return;
    case EVENT::AdClose:
      if (auto result = Args::Enum<RVMainMenuAdWindow::RESULT>(args, 0)) OnAdClose(static_cast<int>(*result));
      return;
    case EVENT::PostPresent: {
      if (const RVMainInfo* info = RVHubRecord())
        if (engine::ui::Sprite* badge = presentIcon()) badge->object().SetActive(info->GetPresentNum() > 0);
      OpenIn<RVPresentWindowBase>(SLOT::PresentWindow, [](auto& w) { w.Open(); });
      return;
    }
    case EVENT::NetworkOk:
      gm.retainDisableTouch();
      gm.SetConfirmResult(NETWORK_CONFIRM::Ok);
      return;
    case EVENT::NetworkCancel:
      gm.retainDisableTouch();
      gm.SetConfirmResult(NETWORK_CONFIRM::Cancel);
      return;
    case EVENT::ToTitle: Exit(SCENE::Title); return;
    case EVENT::ToMainGame:
      if (_mode == MODE::Out || _mode == MODE::Wait) return;
      gm.SetLoadType(1);
      Exit(SCENE::MainGame);
      return;
  }
}

void RVMainMenuScene::OnBack(const RVArgs&) {
  switch (_mode) {
    case MODE::WorldSelect:
    case MODE::Collection:
    case MODE::PowerUp:
    case MODE::CardGet: CloseMenu(*MenuOf(_mode), EVENT::OpenMain); return;
    case MODE::StageSelect: CloseMenu(SLOT::StageSelectMenu, EVENT::OpenWorldSelect); return;
    case MODE::Option: SetMode(MODE::Run); return;
    case MODE::DeckEdit: {
      auto* editor = Window<RVDeckEditMenuBase>(SLOT::DeckEditMenu);
      if (!editor) return;
      if (editor->isChange()) OpenDiscardConfirm(EVENT::Back);
      else editor->Close(EVENT::CloseDeckEdit, {});
      return;
    }
    case MODE::CardEdit: {
      auto* cardEdit = Window<RVCardEditMenuBase>(SLOT::CardEditMenu);
      if (!cardEdit) return;
      switch (cardEdit->style()) {
        case RVCardEditMenuBase::STYLE::Duplicate:
        case RVCardEditMenuBase::STYLE::Crush:
        case RVCardEditMenuBase::STYLE::Look: cardEdit->Close(EVENT::OpenCollection, {}); return;
        case RVCardEditMenuBase::STYLE::PowerUp: cardEdit->Close(EVENT::OpenPowerUp, {}); return;
      }
      return;
    }
    case MODE::Custom: CloseMenu(SLOT::CustomMenu, EVENT::UpdateCardEdit); return;
    case MODE::Enhance:
      CloseMenu(SLOT::EnhanceMenu, _prevMode == MODE::DeckSelect ? EVENT::ReturnEnhance : EVENT::UpdateCardEdit);
      return;
    case MODE::Circle: CloseMenu(SLOT::CircleMenu, EVENT::OpenPowerUp); return;
    case MODE::Shuffle: CloseMenu(SLOT::ShuffleMenu, EVENT::OpenCardGet); return;
    case MODE::StageInfo: SetMode(MODE::StageSelect); return;
    case MODE::DeckSelect: {
      auto* deckSelect = Window<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow);
      if (!deckSelect) return;
      if (deckSelect->style() == RVDeckSelectWindowBase::STYLE::Collection) SetMode(MODE::Collection);
      else if (deckSelect->style() == RVDeckSelectWindowBase::STYLE::StageSelect) SetMode(MODE::StageSelect);
      return;
    }
    case MODE::NameInput:
    case MODE::DeckDetail:
      if (OpenIn<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow, [](auto& w) {
            w.Open(RVDeckSelectWindowBase::STYLE::Collection, UPDATE::None);
          }))
        SetMode(MODE::DeckSelect);
      return;
    case MODE::Password:
    case MODE::Credit:
      if (OpenIn<RVOptionWindowBase>(SLOT::OptionWindow, [](auto& w) { w.Open(); })) SetMode(MODE::Option);
      return;
    default: return;
  }
}

void RVMainMenuScene::OnTop() {
  switch (_mode) {
    case MODE::WorldSelect:
    case MODE::StageSelect:
    case MODE::Collection:
    case MODE::PowerUp:
    case MODE::CardGet:
    case MODE::CardEdit:
    case MODE::Custom:
    case MODE::Enhance:
    case MODE::Circle:
    case MODE::Shuffle: CloseMenu(*MenuOf(_mode), EVENT::OpenMain); return;
    case MODE::DeckEdit: {
      auto* editor = Window<RVDeckEditMenuBase>(SLOT::DeckEditMenu);
      if (!editor) return;
      if (editor->isChange()) {
        OpenDiscardConfirm(EVENT::Top);
        return;
      }
      // The menu the deck list was opened over stays open under the editor: close it too.
      if (auto* deckSelect = Window<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow)) {
        if (deckSelect->style() == RVDeckSelectWindowBase::STYLE::Collection) CloseMenu(SLOT::CollectionMenu, EVENT::None);
        else if (deckSelect->style() == RVDeckSelectWindowBase::STYLE::StageSelect)
          CloseMenu(SLOT::StageSelectMenu, EVENT::None);
      }
      editor->Close(EVENT::OpenMain, {});
      return;
    }
    default: return;
  }
}

void RVMainMenuScene::OpenDiscardConfirm(EVENT again) {
  RVMainMenuConfirmWindow* confirm = confirmWindow();
  if (!confirm) return;
  engine::Weak<RVMainMenuScene> weak(this);
  confirm->Open(MSG::MainMenu_DeckEditBackTitle, MSG::MainMenu_DeckEditBackText, MSG::MainMenu_DeckEditBackOk, again,
                EVENT::None, SOUND::SE_Common_01_Enter, [weak] {
                  if (RVMainMenuScene* s = weak.get())
                    if (auto* editor = s->Window<RVDeckEditMenuBase>(SLOT::DeckEditMenu)) editor->SetIsChange(false);
                  return false;
                });
}

void RVMainMenuScene::OnClickBackButton() {
  RVPlaySe(SOUND::SE_Common_02_Cancel);
  EventCallback(EVENT::Back, {});
}

void RVMainMenuScene::OnClickTopButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  EventCallback(EVENT::Top, {});
}

void RVMainMenuScene::OnClickInfoButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  StartRoutine(CCheckInformation());
}

void RVMainMenuScene::OnClickPresentButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  OpenIn<RVPresentWindowBase>(SLOT::PresentWindow, [](auto& w) { w.Open(); });
}

void RVMainMenuScene::OnTutorialEnd() {
  if (RVMainMenu* menu = mainMenu()) menu->OnTutorialEnd();
  if (auto* w = Window<RVStageSelectMenuBase>(SLOT::StageSelectMenu)) w->OnTutorialEnd();
  if (auto* w = Window<RVCardGetMenuBase>(SLOT::CardGetMenu)) w->OnTutorialEnd();
  if (auto* w = Window<RVShuffleMenuBase>(SLOT::ShuffleMenu)) w->OnTutorialEnd();
  if (auto* w = Window<RVCollectionMenuBase>(SLOT::CollectionMenu)) w->OnTutorialEnd();
  if (auto* w = Window<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow)) w->OnTutorialEnd();
  if (auto* w = Window<RVPowerUpMenuBase>(SLOT::PowerUpMenu)) w->OnTutorialEnd();
  if (auto* w = Window<RVEnhanceMenuBase>(SLOT::EnhanceMenu)) w->OnTutorialEnd();
}

void RVMainMenuScene::OnTutorialEvent(TUTORIAL_EVENT_ARG arg) {
  switch (arg) {
    case TUTORIAL_EVENT_ARG::DeckSelectA:
    case TUTORIAL_EVENT_ARG::DeckSelectB:
      if (auto* w = Window<RVDeckSelectWindowBase>(SLOT::DeckSelectWindow)) w->OnTutorialEvent(arg);
      return;
    case TUTORIAL_EVENT_ARG::CardGetD: ShowHomeBase(true); return;
    case TUTORIAL_EVENT_ARG::DeckSelectC: return;
  }
}
