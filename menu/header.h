#pragma once
// RVMainMenuHeader: the bar along the top of the hub: the title of the menu in front, the rank
// with its experience gauge ("Rank"), and the diamond, crumb and powder counters ("Params"). Rank
// and gauge are set once, when the header starts; the counters show the record's balances and,
// while RVGameManager::isUpdateGold is set, run towards them a fifth of the gap a frame (the flag
// is cleared in the frame all three arrive).
#include <cstdint>

#include "common/message_id.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "framework/label_holder.h"

struct RVHeaderLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuHeader";
  // The names the tutorial scripts lift: the rank block and the three counters.
  static constexpr const char* kRank = "Rank";
  static constexpr const char* kParams = "Params";
  static constexpr const char* kTitle = "Title";
  static constexpr const char* kRankGauge = "RankGauge";
  static constexpr const char* kRankCaption = "RankTitle";
  static constexpr const char* kRankValue = "RankValue";
  static constexpr const char* kDiamond = "Diamond";
  static constexpr const char* kCrumb = "Crumb";
  static constexpr const char* kPowder = "Powder";
  static constexpr const char* kCaption = "Caption";
  static constexpr const char* kValue = "Value";
  static constexpr const char* kIcon = "Icon";

  // The bar's middle on the 960 x 540 play area (the scene anchors it to the top edge).
  static constexpr engine::Vec3 kPosition{0, 238, 0};
  static constexpr engine::Vec2 kSize{960, 64};
  static constexpr engine::Vec3 kTitlePosition{-330, 0, 0};
  static constexpr engine::Vec2 kTitleSize{250, 44};
  static constexpr engine::Vec3 kRankPosition{-60, 0, 0};
  static constexpr engine::Vec3 kRankCaptionPosition{-50, 12, 0};
  static constexpr engine::Vec3 kRankValuePosition{-50, -11, 0};
  static constexpr engine::Vec3 kRankGaugePosition{50, -2, 0};
  static constexpr engine::Vec2 kRankGaugeSize{140, 14};
  static constexpr engine::Vec3 kParamsPosition{280, 0, 0};
  static constexpr float kCounterSpacing = 120;
  static constexpr engine::Vec3 kIconPosition{-42, 0, 0};
  static constexpr engine::Vec3 kCounterCaptionPosition{12, 12, 0};
  static constexpr engine::Vec3 kCounterValuePosition{12, -10, 0};
  static constexpr engine::Vec2 kCounterLabelSize{76, 22};

  static void Build(engine::Object& root);
};

class RVMainMenuHeader final : public engine::Component {
 public:
  // A copy of the layout under `parent`, with the header attached.
  static RVMainMenuHeader& Create(engine::Object& parent);
  static RVMainMenuHeader& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override;
  void SetTitle(MSG msgId);

  std::int32_t diamondNum() const { return _diamondNum; }
  std::int32_t crumbNum() const { return _crumbNum; }
  std::int32_t powderNum() const { return _powderNum; }
  engine::ui::Label* titleLabel() const { return _titleLabel.get(); }
  RVLabelPair* rankParam() const { return _rankParam.get(); }
  engine::ui::ProgressBar* rankGauge() const { return _rankGauge.get(); }
  RVLabelPair* diamondParam() const { return _diamondParam.get(); }
  RVLabelPair* crumbParam() const { return _crumbParam.get(); }
  RVLabelPair* powderParam() const { return _powderParam.get(); }

 private:
  engine::Weak<engine::ui::Label> _titleLabel;
  engine::Weak<RVLabelPair> _rankParam;
  engine::Weak<engine::ui::ProgressBar> _rankGauge;
  engine::Weak<RVLabelPair> _diamondParam, _crumbParam, _powderParam;
  std::int32_t _diamondNum = 0;
  std::int32_t _crumbNum = 0;
  std::int32_t _powderNum = 0;
};
