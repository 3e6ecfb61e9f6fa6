/*
 * Checks that a click on a link button passes its address to the browser service, and that a bad
 * address or an absent service gives a warning instead. The fixture registers a fake browser that
 * records what it was asked to open.
 */
#include "CodeBase/Menu/URL_Button.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "fakes/FakeBrowserService.h"

namespace {

class URL_ButtonTest : public ::testing::Test {
 protected:
  // The link binds its click on its first frame, so a test has to step the engine between Make and
  // a click that should count.
  CodeBase::URL_Button& Make(std::string url) {
    auto& obj = engine::GameObject::Create("Link");
    auto& button = obj.AddComponent<engine::ui::Button>();
    auto& link = obj.AddComponent<CodeBase::URL_Button>();
    link._button = &button;
    link._url = std::move(url);
    return link;
  }
  void Click(CodeBase::URL_Button& link) { link._button->onClick.Invoke(); }

  engine::Engine e;
  testsupport::FakeBrowserService browser;
  // Refers to the fake by pointer, so it is declared after it and goes first.
  engine::ScopedServices services{{.browser = &browser}};
};

// The click is bound on the button's first frame and hands the link over once per click.
TEST_F(URL_ButtonTest, ClickHandsTheSceneLinkToTheBrowserOnce) {
  CodeBase::URL_Button& link = Make("https://example.org/blogger");
  Click(link);
  EXPECT_TRUE(browser.opened.empty());  // not bound before its first frame
  e.Step(1.0 / 60);
  Click(link);
  EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://example.org/blogger"}));
}

TEST_F(URL_ButtonTest, LinksThatAreNotWebLinksOpenNothingWithAWarning) {
  // An empty link, a scheme that is not a web one, and a host with a space in it.
  for (const char* url : {"", "file:///etc/passwd", "https://a b"}) {
    CodeBase::URL_Button& link = Make(url);
    e.Step(1.0 / 60);
    // A new capture for each link, so the count of 1 covers this click alone.
    engine::LogCapture log;
    Click(link);
    EXPECT_TRUE(browser.opened.empty()) << url;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << url;
  }
}

TEST_F(URL_ButtonTest, WithoutABrowserServiceNothingOpensAndItSaysSo) {
  // Replaces the fixture's services with an empty set until the test ends.
  engine::ScopedServices none{{}};
  CodeBase::URL_Button& link = Make("https://example.org");
  e.Step(1.0 / 60);
  engine::LogCapture log;
  Click(link);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no browser service"));
}

}  // namespace
