/*
 * Checks that ForwardingNotices hands each notice to the sink installed at the time it is shown,
 * and drops notices shown while no sink is set.
 */
#include <gtest/gtest.h>

#include "platform/Notices.h"

namespace torvex {
namespace {

TEST(NoticesTest, ForwardingNoticesReachTheInstalledSinkOnly) {
  ForwardingNotices notices;
  // Shown before any sink is set, this notice is dropped, not kept for the sink set later.
  notices.showNotice("dropped", NoticePosition::Bottom, std::chrono::milliseconds(3000));
  std::vector<std::string> seen;
  notices.setSink([&](const std::string& text, NoticePosition position, std::chrono::milliseconds duration) {
    seen.push_back(text + (position == NoticePosition::Bottom ? " bottom " : " other ") +
                   std::to_string(duration.count()));
  });
  notices.showNotice("Engine Log-Datei wurde gel\u00F6scht.", NoticePosition::Bottom, std::chrono::milliseconds(3000));
  // A null sink removes the forwarding, so the next notice is dropped as well.
  notices.setSink(nullptr);
  notices.showNotice("dropped too", NoticePosition::Top, std::chrono::milliseconds(1));
  EXPECT_EQ(seen, std::vector<std::string>{"Engine Log-Datei wurde gel\u00F6scht. bottom 3000"});
}

}  // namespace
}  // namespace torvex
