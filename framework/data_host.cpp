// The framework's answers to what the data layer asks (data/data_host.h), installed when the
// program starts.
#include "data/data_host.h"

#include "common/utility.h"
#include "data/main_info.h"
#include "framework/fade_manager.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"

namespace {

class FrameworkHost final : public RVDataHost {
 public:
  FrameworkHost() { Install(this); }

  std::string GetMessage(MSG id) const override { return RVMessageManager::instance().GetMessage(id); }

  void SetIndicator(bool shown) override {
    RVFadeManager* fade = RVFadeManager::instance();
    if (!fade) return;
    if (shown) fade->ShowIndicator();
    else fade->HideIndicator();
  }

  const RVGameData* gameData() const override { return RVGameManager::instance().gameData(); }

  void SortDeckList(std::vector<DATA>& cards) const override { RVGameManager::instance().SortDeckList(cards); }

  void OnPresentReceived(PRESENT_TYPE item, std::int32_t num) override {
    RVGameManager& gm = RVGameManager::instance();
    switch (item) {
      case PRESENT_TYPE::Powder: gm.SetPowderCount(RVUtility::AddClamped(gm.powderCount(), num, "received powder")); break;
      case PRESENT_TYPE::Crumb: gm.SetCrumbCount(RVUtility::AddClamped(gm.crumbCount(), num, "received crumbs")); break;
      case PRESENT_TYPE::Diamond:
        gm.SetDiamondCount(RVUtility::AddClamped(gm.diamondCount(), num, "received diamonds"));
        break;
      case PRESENT_TYPE::None: break;
    }
  }
};

FrameworkHost s_host;

}  // namespace
