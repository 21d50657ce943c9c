/*
 * Keeps one program-wide host pointer and answers with a do-nothing host while it is null, so
 * instance() yields a usable reference before Install and after Install(nullptr).
 */
#include "data/data_host.h"

namespace {

class NoHost final : public RVDataHost {
 public:
  std::string GetMessage(MSG) const override { return {}; }
  void SetIndicator(bool) override {}
  const RVGameData* gameData() const override { return nullptr; }
  void SortDeckList(std::vector<DATA>&) const override {}
  void OnPresentReceived(PRESENT_TYPE, std::int32_t) override {}
};

NoHost& Fallback() {
  static NoHost host;
  return host;
}

// Returns the pointer by reference so that Install can assign through it.
RVDataHost*& Installed() {
  static RVDataHost* host = nullptr;
  return host;
}

}  // namespace

RVDataHost& RVDataHost::instance() {
  RVDataHost* h = Installed();
  return h ? *h : Fallback();
}

void RVDataHost::Install(RVDataHost* host) { Installed() = host; }
