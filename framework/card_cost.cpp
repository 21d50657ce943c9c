#include "framework/card_cost.h"

#include <array>

#include "framework/message_manager.h"

namespace {
template <class F>
void EachHolder(RVCardCost& c, F&& f) {
  for (RVLabelIcon* h : {c._costR.get(), c._costB.get(), c._costG.get(), c._costY.get()})
    if (h) f(*h);
}
}  // namespace

void RVCardCost::Setup(const RVcardDBDataCommand& row) {
  const std::array<int, 4> costs{row.charCostR(), row.charCostB(), row.charCostG(), row.charCostY()};
  const std::array<RVLabelIcon*, 4> holders{_costR.get(), _costB.get(), _costG.get(), _costY.get()};
  int count = 0;
  for (int c : costs) count += c > 0 ? 1 : 0;
  float x = -10.5f * static_cast<float>(count - 1);
  for (std::size_t i = 0; i < costs.size(); ++i) {
    RVLabelIcon* holder = holders[i];
    if (!holder) continue;
    if (costs[i] > 0) {
      holder->object().SetActive(true);
      if (engine::ui::Label* label = holder->label()) RVMessageManager::instance().SetMessage(*label, costs[i]);
      holder->object().transform().localPosition = {x, kY, 0};
      x += kSpacing;
    } else {
      holder->object().SetActive(false);
    }
  }
}

void RVCardCost::SetDepth(int d) {
  EachHolder(*this, [d](RVLabelIcon& h) {
    if (auto* icon = h.icon()) icon->depth = d;
    if (auto* label = h.label()) label->depth = d + 1;
  });
}

void RVCardCost::SetColor(engine::Color color) {
  EachHolder(*this, [color](RVLabelIcon& h) {
    if (auto* icon = h.icon()) icon->color = color;
    if (auto* label = h.label()) label->color = color;
  });
}
