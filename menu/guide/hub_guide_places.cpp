#include "menu/guide/hub_guide_places.h"

std::optional<RVGuidePlace> RVHubGuidePlaces::Of(RVMainMenuMode mode) {
  using MODE = RVMainMenuMode;
  switch (mode) {
    case MODE::Run:
    case MODE::WorldSelect:
    case MODE::StageSelect:
    case MODE::Collection:
    case MODE::PowerUp:
    case MODE::CardGet:
    case MODE::Custom:
    case MODE::Circle: return kBeside;
    case MODE::CardEdit:
    case MODE::DeckEdit:
    case MODE::Enhance: return kAside;
    case MODE::Shuffle:
    case MODE::DeckSelect: return kCorner;
    case MODE::StageInfo: return kStageInfo;
    case MODE::None:
    case MODE::Load:
    case MODE::In:
    case MODE::Option:
    case MODE::NameInput:
    case MODE::DeckDetail:
    case MODE::Password:
    case MODE::Credit:
    case MODE::Out:
    case MODE::Wait: return std::nullopt;
  }
  return std::nullopt;
}
