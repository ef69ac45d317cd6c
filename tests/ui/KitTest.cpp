#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPushButton>

#include "ui/kit/Alert.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Images.h"
#include "ui/kit/ScreenStack.h"
#include "ui/kit/SectionedList.h"
#include "ui/kit/Toast.h"
#include "ui/kit/TabBarController.h"
#include "UiHarness.h"

namespace torvex {
namespace {

class Probe : public Screen {
 public:
  using Screen::Screen;
  void viewWillAppear() override { ++appeared; }
  void viewWillDisappear() override { ++disappeared; }
  int appeared = 0;
  int disappeared = 0;
};

TEST(ScreenKit, PresentedScreensCoverTheTabBarUntilDismissed) {
  test::UiHarness ui;
  auto* home = qobject_cast<Screen*>(ui.delegate->tabBarController()->widget(0));
  auto* first = new Probe;
  auto* second = new Probe;
  home->presentViewController(first, true);
  EXPECT_FALSE(ui.delegate->tabBarController()->isEnabled());
  first->presentViewControllerWithPushDirection(second, "fromRight");
  EXPECT_EQ(ui.stack().depth(), 2);
  EXPECT_EQ(first->presentedViewController(), second);
  EXPECT_EQ(first->appeared, 1);
  EXPECT_EQ(first->disappeared, 1);
  first->dismissViewControllerWithPushDirection("fromLeft");
  ui.settle();
  EXPECT_EQ(ui.stack().topScreen(), first);
  EXPECT_EQ(first->appeared, 2);
  // Dismissing from the tab screen closes everything it presented.
  home->dismissViewController(true);
  ui.settle();
  EXPECT_EQ(ui.stack().depth(), 0);
  EXPECT_TRUE(ui.delegate->tabBarController()->isEnabled());
}

TEST(ScreenKit, PushTransitionIgnoresTouchesUntilAfterItsEnd) {
  test::UiHarness ui;
  ScreenStack::setTransitionDuration(20);
  auto* home = qobject_cast<Screen*>(ui.delegate->tabBarController()->widget(0));
  home->presentViewControllerWithPushDirection(new Probe, "fromRight");
  EXPECT_TRUE(ui.stack().ignoringTouches());
  QElapsedTimer t;
  t.start();
  while (ui.stack().ignoringTouches() && t.elapsed() < 5000) QApplication::processEvents();
  EXPECT_FALSE(ui.stack().ignoringTouches());
  ScreenStack::setTransitionDuration(0);
}

TEST(ScreenKit, AlertsAnswerAfterClosingWithTheirTag) {
  test::UiHarness ui;
  int gotTag = -1, gotIndex = -1;
  AlertView::show(ui.delegate->window(), "Keine Verbindung", "Bitte zuerst verbinden", {"OK", "Nein"},
                  7, [&](int tag, int index) {
                    gotTag = tag;
                    gotIndex = index;
                  });
  AlertView* alert = AlertView::current(ui.delegate->window());
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title(), "Keine Verbindung");
  ASSERT_TRUE(ui.screenshot("alert"));
  alert->findChild<QPushButton*>("alertButton1")->click();
  EXPECT_EQ(gotIndex, -1);  // not yet: the answer comes from the event loop
  ui.settle();
  EXPECT_EQ(gotTag, 7);
  EXPECT_EQ(gotIndex, 1);
  EXPECT_EQ(AlertView::current(ui.delegate->window()), nullptr);

  Toast* toast = Toast::show(ui.delegate->window(), "Session-Debug Log-Datei wurde gelöscht.", 3000);
  ASSERT_NE(toast, nullptr);
  EXPECT_GT(toast->y(), ui.delegate->window()->height() / 2);  // near the bottom
}

TEST(ScreenKit, ListsAndSegments) {
  test::UiHarness ui;
  SectionedList list;
  std::vector<std::pair<int, int>> taps;
  SectionedList::DataSource ds;
  ds.numberOfSections = [] { return 2; };
  ds.numberOfRows = [](int s) { return s == 0 ? 2 : 3; };
  ds.rowView = [](int s, int r) { return new QLabel(QString("%1/%2").arg(s).arg(r)); };
  ds.didSelect = [&](int s, int r) { taps.emplace_back(s, r); };
  list.setDataSource(ds);
  EXPECT_EQ(list.rowCount(), 5);
  ASSERT_NE(list.rowWidget(1, 2), nullptr);
  list.tapRow(1, 2);
  EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{1, 2}}));
  list.reloadData();
  ui.settle();
  EXPECT_EQ(list.rowCount(), 5);

  SegmentedControl seg;
  seg.setTitles({"normal", "schnell"});
  seg.insertSegment(0, "langsam");
  int changed = -1;
  QObject::connect(&seg, &SegmentedControl::valueChanged, [&](int i) { changed = i; });
  seg.setSelectedSegmentIndex(1);
  EXPECT_EQ(changed, -1);  // setting from code tells no one
  seg.tapSegment(2);
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(seg.title(2), "schnell");
  seg.setSelectedSegmentIndex(9);
  EXPECT_EQ(seg.selectedSegmentIndex(), -1);
}

}  // namespace
}  // namespace torvex

namespace torvex {
namespace {

TEST(ScreenKit, EveryImageIsDrawn) {
  for (const char* name : {"input02", "pinion2", "info2", "GreyBullet.png", "EmptyBullet.png",
                           "CheckBoxChecked.png", "CheckBoxEmpty.png", "Disclosure.png"})
    EXPECT_FALSE(imageNamed(name).isNull()) << name;
  EXPECT_TRUE(imageNamed("nothing").isNull());
}

}  // namespace
}  // namespace torvex
