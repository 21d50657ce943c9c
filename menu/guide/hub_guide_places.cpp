/*
 * Maps a hub menu mode to the place the guide takes on that screen, or to no place, and checks at
 * compile time that the balloon beside the menus fits the layouts around it. The lookup holds no
 * state and moves nothing itself.
 */
#include "menu/guide/hub_guide_places.h"

#include "framework/notice_window.h"
#include "menu/confirm_window.h"
#include "menu/top_menu.h"

namespace {
using P = RVHubGuidePlaces;
static_assert(P::kBesideBaloonRight <= RVConfirmLayout::kSize.x / 2 && P::kBesideBaloonRight <= RVNoticeLayout::kSize.x / 2,
              "the balloon beside the menus lies inside the hub's smallest windows");
// The bottom edge is negated because it is compared, as a distance below the centre, with half the
// height.
static_assert(P::kBesideBaloonTop <= RVNoticeLayout::kSize.y / 2 && -P::kBesideBaloonBottom <= RVNoticeLayout::kSize.y / 2 &&
                  P::kBesideBaloonTop <= RVConfirmLayout::kSize.y / 2,
              "the balloon beside the menus lies inside the hub's smallest windows");
static_assert(P::kBesideBaloonLeft > RVTopMenuLayout::kTo.x + RVTopMenuLayout::kPlateSize.x / 2,
              "the balloon beside the menus stands right of the top menu");
}  // namespace

std::optional<RVGuidePlace> RVHubGuidePlaces::Of(RVMainMenuMode mode) {
  using MODE = RVMainMenuMode;
  // With no default label, compilers that warn about unhandled enumerators can point out a newly
  // added mode.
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
    case MODE::DeckEdit: return kAside;
    case MODE::Enhance: return kEnhance;
    // RVShuffleLayout arranges its info field texts and start button around the guide, so moving
    // this shared place affects that layout too.
    case MODE::Shuffle:
    case MODE::DeckSelect: return kCorner;
    case MODE::StageInfo: return kStageInfo;
    // An empty result differs from an aside place: it holds nothing to pass to Stand, so test it
    // before use.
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
