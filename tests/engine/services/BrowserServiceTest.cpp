/*
 * Checks which links the browser service agrees to open, what it logs when it refuses, and how it
 * is installed. A fake stands in for the platform and records the links that reach it, so a test
 * can tell a link refused beforehand from one that the platform failed to open. LogCapture
 * collects the warnings. The last test reaches the service through Services, as game code would,
 * and needs a running engine for that.
 */
#include "engine/services/BrowserService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/services/Services.h"
#include "fakes/FakeBrowserService.h"

namespace {

struct LinkCase {
  const char* name;
  // A std::string rather than a C string, because the NUL case needs its explicit length: 20 bytes
  // of address, the NUL and an "x" make 22.
  std::string link;
  bool opens;
};

TEST(BrowserService, OpensOnlyWebLinksWithAHostAndWarnsAboutTheRest) {
  // Some literals are split in two after a hex escape. Without the split, the escape would swallow
  // following hex digits: \xA0 followed by "b" would be read as one longer escape.
  const std::vector<LinkCase> cases = {
      {"https", "https://example.org", true},
      {"scheme in capitals", "HTTP://x.org", true},
      {"mixed-case scheme", "hTtPs://x.org", true},
      {"path, query and fragment", "https://example.org/a/b?q=1&r=%20#top", true},
      {"user and port", "https://user@example.org:8080/", true},
      {"bracketed IPv6 host", "http://[::1]:8080/", true},
      {"host in Cyrillic", "https://пример.рф/", true},
      {"a file", "file:///etc/passwd", false},
      {"a script", "javascript:alert(1)", false},
      {"a space", "https://a b", false},
      {"a trailing newline", "https://example.org\n", false},
      {"no host", "http://", false},
      {"no host before a path", "https:///etc/passwd", false},
      {"only a port", "https://:443/", false},
      {"only a user", "https://user@/", false},
      {"empty brackets", "http://[]/", false},
      {"unclosed bracket", "http://[::1/", false},
      {"one slash", "http:/example.org", false},
      {"another scheme that starts alike", "httpx://example.org", false},
      {"a leading space", " https://example.org", false},
      {"a tab", "https://example.org/\tx", false},
      {"a NUL byte", std::string("https://example.org/\0x", 22), false},
      {"DEL", "https://example.org/\x7F", false},
      {"a no-break space", "https://a\xC2\xA0" "b.org", false},
      {"a C1 control", "https://a.org/\xC2\x9B" "31m", false},
      {"a line separator", "https://a.org/\xE2\x80\xA8", false},
      {"malformed UTF-8", "https://a.org/\xFF", false},
      {"a truncated sequence", "https://a.org/\xD0", false},
      {"an overlong slash", "https://a.org\xC0\xAF", false},
      {"empty", "", false},
  };
  for (const LinkCase& c : cases) {
    // A new fake and a new capture for each case keep the counts below to a single link.
    testsupport::FakeBrowserService browser;
    engine::LogCapture log;
    EXPECT_EQ(browser.Open(c.link), c.opens) << c.name;
    // Asking IsWebLink gives the same answer as Open but logs nothing: a refused link passes
    // through both calls and still leaves exactly one warning.
    EXPECT_EQ(browser.IsWebLink(c.link), c.opens) << c.name;
    if (c.opens) {
      // The platform gets the link once and byte for byte, with the capitals of its scheme kept.
      EXPECT_EQ(browser.opened, std::vector<std::string>{c.link}) << c.name;
      EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << c.name;
    } else {
      EXPECT_TRUE(browser.opened.empty()) << c.name;
      EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.name;
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a web link")) << c.name;
    }
  }
}

// The refused link is quoted in the log with every byte outside printable ASCII escaped, so a
// hostile link cannot add a line of its own or send terminal commands.
TEST(BrowserService, TheWarningShowsTheRefusedLinkEscaped) {
  testsupport::FakeBrowserService browser;
  engine::LogCapture log;
  browser.Open("javascript:x\n[error] forged\x1B[31m\\");
  ASSERT_EQ(log.Lines().size(), 1u);
  // The newline becomes \x0A, which keeps the forged "[error]" inside the one line. The backslash
  // is printable but is escaped too, as \x5C, so a link containing the text "\x0A" cannot pass for
  // an escaped newline.
  EXPECT_EQ(log.Lines()[0].text,
            "Browser: not a web link, nothing opened: \"javascript:x\\x0A[error] forged\\x1B[31m\\x5C\"");
}

TEST(BrowserService, APlatformFailureIsReportedAsNotOpened) {
  testsupport::FakeBrowserService browser;
  browser.platformSucceeds = false;
  EXPECT_FALSE(browser.Open("https://example.org"));
  // The link did reach the platform, so false here means a failed attempt and not a refusal.
  EXPECT_EQ(browser.opened.size(), 1u);
}

TEST(BrowserService, InstalledForAScopeThenUninstalled) {
  engine::Engine e;  // services are installed on the running engine
  EXPECT_EQ(engine::Services::Browser(), nullptr);
  testsupport::FakeBrowserService browser;
  {
    // The fake is declared outside this scope, so it outlives its installation and its record can
    // still be read afterwards.
    engine::ScopedServices services{{.browser = &browser}};
    ASSERT_EQ(engine::Services::Browser(), &browser);
    engine::Services::Browser()->Open("https://example.org");
  }
  // Leaving the scope puts back what was there before, which here is no browser at all.
  EXPECT_EQ(engine::Services::Browser(), nullptr);
  EXPECT_EQ(browser.opened.size(), 1u);
}

}  // namespace
