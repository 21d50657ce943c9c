/*
 * Checks which links may be opened, how text is encoded into a share link, and how the desktop
 * share service turns the opener's outcome into a result. A recording opener stands in for the
 * system's, so nothing is launched.
 */
#include "engine/services/url_opener.h"

#include <gtest/gtest.h>

#include "engine/services/share.h"
#include "support/headless.h"

namespace {

TEST(UrlOpener, OnlyHttpAndHttpsLinksWithoutSpacesOrControlsAreOpened) {
  struct Case {
    const char* url;
    bool ok;
  };
  // The scheme is matched in any letter case but has to be the very start of the link, and
  // something must follow the slashes.
  const Case cases[] = {
      {"https://example.org/page?a=1", true}, {"HTTP://example.org", true},   {"http://", false},
      {"file:///etc/passwd", false},          {"javascript:alert(1)", false}, {"mailto:a@b.c", false},
      {"https://a.b/x y", false},             {"https://a.b/\n--help", false}, {"-https://a.b", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::services::IsOpenableLink(c.url), c.ok) << c.url;
}

TEST(UrlOpener, TheRecordingOpenerRefusesWhatTheDesktopOneRefuses) {
  engine::services::RecordingUrlOpener opener;
  EXPECT_TRUE(opener.OpenLink("https://example.org"));
  EXPECT_FALSE(opener.OpenLink("file:///tmp/x"));
  // A refused link leaves no entry.
  EXPECT_EQ(opener.links, std::vector<std::string>{"https://example.org"});
}

TEST(Share, TheTextPageCarriesTheTextAndLinkEncoded) {
  // Encoding works on UTF-8 bytes, so "é" becomes two escapes, and "/" is escaped as well.
  EXPECT_EQ(engine::services::UrlEncode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
  const std::string url = engine::services::ShareTextUrl("MVP: 10 & more", "https://x.y/?q=1");
  EXPECT_NE(url.find("text=MVP%3A%2010%20%26%20more"), std::string::npos);
  EXPECT_NE(url.find("&url=https%3A%2F%2Fx.y%2F%3Fq%3D1"), std::string::npos);
  EXPECT_TRUE(engine::services::IsOpenableLink(url));
}

TEST(Share, TheDesktopServiceReportsAHandlerFailureAsAnError) {
  engine::testing::Headless game;
  auto opener = std::make_unique<engine::services::RecordingUrlOpener>();
  // SetUrlOpener takes ownership; this plain pointer keeps the recorder within reach afterwards.
  auto* rec = opener.get();
  rec->succeed = false;
  engine::services::SetUrlOpener(std::move(opener));
  engine::services::DesktopShareService service;
  std::vector<engine::services::ShareResult> got;
  service.PostText("t", "", "", [&](auto r) { got.push_back(r); });
  service.PostPicture(1, "", [&](auto r) { got.push_back(r); });
  rec->succeed = true;
  service.PostPicture(2, "/tmp/pic.jpg", [&](auto r) { got.push_back(r); });
  using R = engine::services::ShareResult;
  // In order: the opener failed, the picture had no path, the opener succeeded. The results are
  // there without running a frame.
  EXPECT_EQ(got, (std::vector<R>{R::Error, R::Error, R::Success}));
  EXPECT_EQ(rec->files, std::vector<std::string>{"/tmp/pic.jpg"});
}

}  // namespace
