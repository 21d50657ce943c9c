// The hub subsystem's screens in the gallery: the guide character speaking, as it stands in the
// hub and mirrored as the tutorials show it at the lower left.
#include "gallery/gallery.h"
#include "menu/guide/nyarlathotep.h"

namespace rvgallery {
namespace {

void ShowGuide(rvtest::ScreenHost& host, bool flipped) {
  host.AddBackdrop("Guide");
  RVGuide* guide = RVGuide::Create(*host.panel);
  ASSERT_NE(guide, nullptr);
  if (flipped) guide->SetFromAndTo({-334, -450, 0}, {-334, -150, 0});
  host.game.Step();
  if (flipped) guide->SetFlip(true);
  guide->OpenMessage(MSG::Nyarlathotep_MainMenu);
  guide->Open();
  host.game.Step(30);  // the slide in, then the balloon opening with its line
  Settle(host.game);
}

Add guide({"menu", RVGuide::kTemplate,
           {{"", [](rvtest::ScreenHost& host) { ShowGuide(host, false); }},
            {"Flipped", [](rvtest::ScreenHost& host) { ShowGuide(host, true); }}}});

}  // namespace

RV_GALLERY_SHOTS(Menu, "menu");

}  // namespace rvgallery
