/*
 * Exercises the UI kit through a test harness: screens presented over the tab bar, push
 * transitions, alerts and toasts, sectioned and value lists, segmented controls, images, style
 * colours and fonts, link detection in text views, and the mail composer. Each test builds its own
 * harness and drives widgets through their tap methods or by clicking buttons. It then lets queued
 * work run with settle or waitFor before it checks the screen stack, the current alert and the
 * widgets' state. Tests that change kit-wide settings (transition duration, mail sender, mail
 * program wait) set them back at their end, so later tests do not inherit them.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextLayout>
#include <thread>

#include "ui/kit/Alert.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Images.h"
#include "ui/kit/MailComposer.h"
#include "ui/kit/ScreenStack.h"
#include "ui/kit/SectionedList.h"
#include "ui/kit/Toast.h"
#include "ui/kit/TabBarController.h"
#include "UiHarness.h"

namespace torvex {
namespace {

// A bare screen that counts its appear and disappear callbacks, so a test can see when presenting
// over it or dismissing back to it reaches it.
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
  // While a presented screen covers the tabs, the tab bar controller is disabled, so the tab bar
  // takes no taps.
  EXPECT_FALSE(ui.delegate->tabBarController()->isEnabled());
  first->presentViewControllerWithPushDirection(second, "fromRight");
  // Depth counts only presented screens, not the tab screen, so first and second make 2.
  EXPECT_EQ(ui.stack().depth(), 2);
  EXPECT_EQ(first->presentedViewController(), second);
  // first was told once that it appears (when it was presented) and once that it disappears (when
  // second covered it).
  EXPECT_EQ(first->appeared, 1);
  EXPECT_EQ(first->disappeared, 1);
  first->dismissViewControllerWithPushDirection("fromLeft");
  // Let the dismissal finish before the top of the stack is read.
  ui.settle();
  EXPECT_EQ(ui.stack().topScreen(), first);
  // Uncovering first calls viewWillAppear again, so the count goes from 1 to 2.
  EXPECT_EQ(first->appeared, 2);
  // Dismissing from the tab screen closes everything it presented.
  home->dismissViewController(true);
  ui.settle();
  // Both presented screens are gone and the tab bar is enabled again.
  EXPECT_EQ(ui.stack().depth(), 0);
  EXPECT_TRUE(ui.delegate->tabBarController()->isEnabled());
}

TEST(ScreenKit, PushTransitionIgnoresTouchesUntilAfterItsEnd) {
  test::UiHarness ui;
  // A short transition keeps the wait below brief; the 5 s limit only stops a transition that
  // never ends from hanging the test.
  ScreenStack::setTransitionDuration(20);
  auto* home = qobject_cast<Screen*>(ui.delegate->tabBarController()->widget(0));
  home->presentViewControllerWithPushDirection(new Probe, "fromRight");
  // Touches are ignored as soon as the push starts, before any event has run.
  EXPECT_TRUE(ui.stack().ignoringTouches());
  QElapsedTimer t;
  t.start();
  while (ui.stack().ignoringTouches() && t.elapsed() < 5000) QApplication::processEvents();
  EXPECT_FALSE(ui.stack().ignoringTouches());
  // Set back to 0 so later tests do not run with this duration.
  ScreenStack::setTransitionDuration(0);
}

TEST(ScreenKit, AlertsAnswerAfterClosingWithTheirTag) {
  test::UiHarness ui;
  int gotTag = -1, gotIndex = -1;
  // The tag 7 is handed back unchanged to the callback, and the index is the tapped button's
  // position in the list, so "Nein" gives 1.
  AlertView::show(ui.delegate->window(), "Keine Verbindung", "Bitte zuerst verbinden", {"OK", "Nein"},
                  7, [&](int tag, int index) {
                    gotTag = tag;
                    gotIndex = index;
                  });
  AlertView* alert = AlertView::current(ui.delegate->window());
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title(), "Keine Verbindung");
  ASSERT_TRUE(ui.screenshot("alert"));
  // The second button is found by its object name; its index in the list is 1.
  alert->findChild<QPushButton*>("alertButton1")->click();
  EXPECT_EQ(gotIndex, -1);  // not yet: the answer comes from the event loop
  ui.settle();
  EXPECT_EQ(gotTag, 7);
  EXPECT_EQ(gotIndex, 1);
  // A closed alert is no longer the window's current alert.
  EXPECT_EQ(AlertView::current(ui.delegate->window()), nullptr);

  Toast* toast = Toast::show(ui.delegate->window(), "Session-Debug Log-Datei wurde gelöscht.", 3000);
  ASSERT_NE(toast, nullptr);
  // The toast's top lies below the middle of the window.
  EXPECT_GT(toast->y(), ui.delegate->window()->height() / 2);  // near the bottom
}

TEST(ScreenKit, ListsAndSegments) {
  test::UiHarness ui;
  SectionedList list;
  std::vector<std::pair<int, int>> taps;
  SectionedList::DataSource ds;
  ds.numberOfSections = [] { return 2; };
  // Section 0 has 2 rows and section 1 has 3, so the list holds 5 rows in all.
  ds.numberOfRows = [](int s) { return s == 0 ? 2 : 3; };
  ds.rowView = [](int s, int r) { return new QLabel(QString("%1/%2").arg(s).arg(r)); };
  ds.didSelect = [&](int s, int r) { taps.emplace_back(s, r); };
  list.setDataSource(ds);
  EXPECT_EQ(list.rowCount(), 5);
  ASSERT_NE(list.rowWidget(1, 2), nullptr);
  // tapRow reports the section and row to didSelect, here (1, 2).
  list.tapRow(1, 2);
  EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{1, 2}}));
  // Reloading rebuilds the rows from the same data source, so the count stays 5.
  list.reloadData();
  ui.settle();
  EXPECT_EQ(list.rowCount(), 5);

  SegmentedControl seg;
  seg.setTitles({"normal", "schnell"});
  // Inserting at 0 moves "normal" to index 1 and "schnell" to 2.
  seg.insertSegment(0, "langsam");
  int changed = -1;
  QObject::connect(&seg, &SegmentedControl::valueChanged, [&](int i) { changed = i; });
  seg.setSelectedSegmentIndex(1);
  EXPECT_EQ(changed, -1);  // setting from code tells no one
  // A tap, unlike the call from code above, emits valueChanged with the tapped index.
  seg.tapSegment(2);
  EXPECT_EQ(changed, 2);
  // Index 2 is "schnell" because of the insertion at 0.
  EXPECT_EQ(seg.title(2), "schnell");
  // Index 9 is beyond the three segments; the selection becomes -1, with no segment chosen.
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
  // An unknown name gives a null image rather than a placeholder.
  EXPECT_TRUE(imageNamed("nothing").isNull());
}

}  // namespace
}  // namespace torvex

namespace torvex {
namespace {

// The colour the window shows near the left end of a widget's middle (inside rounded corners,
// off the text).
QColor sampleBackground(QWidget* screen, QWidget* w) {
  // The screen is grabbed as drawn, so the colour includes the disabled button's opacity over what
  // lies behind it.
  const QImage img = screen->grab().toImage();
  return img.pixelColor(w->mapTo(screen, QPoint(6, w->height() / 2)));
}

TEST(KitStyle, DisabledControlsAreDrawnAtHalfOpacityWithTheirTexts) {
  test::UiHarness ui;
  auto* screen = new Probe;
  auto* enabled = new QPushButton("Diagnose", screen);
  auto* disabled = new QPushButton("Kodieren", screen);
  auto* text = new TextView(screen);
  enabled->setGeometry(10, 10, 120, 44);
  disabled->setGeometry(10, 70, 120, 44);
  disabled->setEnabled(false);
  text->setPlainText("Es konnte keine Verbindung hergestellt werden");
  // Presented without animation so settle leaves the screen fully drawn before it is sampled.
  qobject_cast<Screen*>(ui.delegate->tabBarController()->widget(0))->presentViewController(screen, false);
  ui.settle();
  // Over the black screen, half opacity halves every channel of the button's colour.
  const QColor on = sampleBackground(screen, enabled), off = sampleBackground(screen, disabled);
  // The enabled button is filled with the tint colour itself.
  EXPECT_EQ(on, Style::color(Style::Color::Tint));
  // Each channel of the disabled button is half the enabled one, within 2 for rounding: a channel
  // of 255 may read 127 or 128.
  for (auto [a, b] : {std::pair{on.red(), off.red()}, std::pair{on.green(), off.green()},
                      std::pair{on.blue(), off.blue()}})
    EXPECT_NEAR(b, a / 2, 2);
  // Segment titles: bold 17 in grey (the chosen one too); a disabled control at half opacity.
  auto* segments = new SegmentedControl(screen);
  segments->setTitles({"normal", "verstaerkt"});
  segments->setSelectedSegmentIndex(0);
  segments->setGeometry(10, 130, 300, 36);
  segments->show();
  for (QPushButton* b : segments->findChildren<QPushButton*>()) {
    EXPECT_EQ(b->font().pixelSize(), Style::kHeadlineSize);
    EXPECT_TRUE(b->font().bold());
    // Every segment title is grey, the selected one too; the choice is shown by something other
    // than the title's colour.
    EXPECT_EQ(b->palette().color(QPalette::Active, QPalette::ButtonText), Style::color(Style::Color::SecondaryText));
  }
  segments->setEnabled(false);
  // Only the disabled palette group is dimmed to alpha 0.5; the active group keeps the plain
  // colour.
  EXPECT_NEAR(segments->findChild<QPushButton*>("segment0")->palette().color(QPalette::Disabled, QPalette::ButtonText).alphaF(),
              0.5, 0.01);
  // A disabled text is dimmed the same way.
  EXPECT_EQ(text->palette().color(QPalette::Active, QPalette::Text), Style::color(Style::Color::Text));
  text->setEnabled(false);
  EXPECT_NEAR(text->palette().color(QPalette::Disabled, QPalette::Text).alphaF(), 0.5, 0.01);
}

TEST(KitStyle, ToastsAppearInTheBandTheScreensKeepFree) {
  test::UiHarness ui;
  ScreenStack& stack = ui.stack();
  // The tab screens in front: just above the tab bar.
  Toast* onTabs = Toast::show(&stack, "Session-Debug Log-Datei wurde gelöscht.", 3000);
  // With the tab screens in front, the stack's content ends where the tab bar begins.
  const int tabBarTop = stack.height() - ui.delegate->tabBarController()->tabBar()->height();
  EXPECT_EQ(stack.contentBottom(), tabBarTop);
  EXPECT_LE(onTabs->geometry().bottom(), tabBarTop);
  // The toast lies in the band of height kBottomInset just above the tab bar.
  EXPECT_GE(onTabs->y(), tabBarTop - Style::kBottomInset);
  // A presented screen in front: at the window's foot, a one-line toast within the band.
  qobject_cast<Screen*>(ui.delegate->tabBarController()->widget(0))->presentViewController(new Probe, false);
  Toast* onScreen = Toast::show(&stack, "Backup ist geladen", 3000);
  // With a presented screen in front there is no tab bar, so the toast sits in the last
  // kBottomInset of the stack.
  EXPECT_GE(onScreen->y(), stack.height() - Style::kBottomInset);
  EXPECT_LE(onScreen->geometry().bottom(), stack.height());
  EXPECT_LT(onScreen->width(), stack.width() / 2);  // as narrow as its text
}

TEST(KitStyle, TabBarShowsEqualTabs) {
  test::UiHarness ui;
  QTabBar* bar = ui.delegate->tabBarController()->tabBar();
  ASSERT_EQ(bar->count(), 3);
  // Each tab is a third of the bar, within 1 px, since the width need not divide by 3.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(bar->tabRect(i).width(), bar->width() / 3, 1) << i;
  EXPECT_EQ(bar->tabRect(0).left(), 0);
  // The first tab starts at 0 and the last ends at the bar's last pixel, so the tabs fill the bar.
  EXPECT_EQ(bar->tabRect(2).right(), bar->width() - 1);
  ASSERT_TRUE(ui.screenshot("tabbar_kit"));
}

TEST(KitTextView, MailAddressesOpenTheComposerAndWebAddressesKeepToOneLine) {
  test::UiHarness ui;
  auto* screen = new Probe;
  auto* text = new TextView(screen);
  qobject_cast<Screen*>(ui.delegate->tabBarController()->widget(0))->presentViewController(screen, false);
  ui.settle();
  // Just wide enough for the words and "https://", not for the rest of the address.
  text->setGeometry(0, 0, text->fontMetrics().horizontalAdvance("Mehr Informationen finden Sie unter https://") + 6, 300);
  // The newline starts a second block; the checks below use only the first.
  text->setPlainTextDetectingLinks("Mehr Informationen finden Sie unter https://torvex.example.\n"
                                   "Fragen an hilfe@torvex.example oder https://torvex.example/hilfe.");
  ui.settle();
  EXPECT_TRUE(text->toHtml().contains("href=\"https://torvex.example/hilfe\""));  // without the full stop
  EXPECT_TRUE(text->toHtml().contains("href=\"mailto:hilfe@torvex.example\""));
  // The web address does not fit behind the words before it: it moves to the next line whole.
  QTextBlock block = text->document()->firstBlock();
  QTextLayout* layout = block.layout();
  // In the first block, "https" is where the address starts and "example" lies in its host name,
  // near its end.
  const int start = static_cast<int>(block.text().indexOf("https"));
  const int end = static_cast<int>(block.text().indexOf("example"));
  // A line number above 0 means the address did not stay on the first line with the words.
  EXPECT_GT(layout->lineForTextPosition(start).lineNumber(), 0);
  // Start and host name on the same line: the address was not broken inside.
  EXPECT_EQ(layout->lineForTextPosition(start).lineNumber(), layout->lineForTextPosition(end).lineNumber());

  // A mailto link presents a mail composer addressed to that mail address.
  text->openLink(QUrl("mailto:hilfe@torvex.example"));
  auto* composer = qobject_cast<MailComposer*>(ui.stack().topScreen());
  ASSERT_NE(composer, nullptr);
  EXPECT_EQ(composer->mail().to, "hilfe@torvex.example");
  // Cancelling closes the composer and leaves the screen that was under it in front.
  composer->tapCancel();
  ui.settle();
  EXPECT_EQ(ui.stack().topScreen(), screen);
}

// A sender that answers as the test says: at once, or only when the test releases the answer
// (from a thread of its own, as a mail program's answer comes).
struct ScriptedSender : MailSender {
  // When set, send answers with this delivery before it returns.
  std::optional<MailDelivery> atOnce;
  // The callback kept when atOnce is empty, until release is called.
  Done held;
  void send(const MailMessage&, Done done) override {
    if (atOnce)
      done(*atOnce);
    else
      held = std::move(done);
  }
  void release(const MailDelivery& delivery) {
    // The answer runs on a thread of its own, and join makes release return only after the
    // callback has run; the UI learns of it through the event loop.
    std::thread([done = held, delivery] { done(delivery); }).join();
  }
};

// Opens a composer with the mail over the screen, closed again when it finishes.
MailComposer* compose(Screen* over, const std::string& attachmentName = {}) {
  MailMessage mail;
  mail.to = "hilfe@torvex.example";
  // Without a name the mail has no attachment at all.
  if (!attachmentName.empty()) {
    mail.attachmentPath = "/somewhere/" + attachmentName;
    mail.attachmentName = attachmentName;
  }
  auto* composer = new MailComposer(mail);
  // The composer's result closes it by dismissing from the screen it was presented over.
  composer->didFinish = [over](MailComposer*, MailComposer::Result) { over->dismissViewController(true); };
  over->presentViewController(composer, true);
  return composer;
}

MailDelivery delivered(MailDelivery::Way way, MailDelivery::Problem problem = MailDelivery::Problem::None,
                       std::optional<int> mailProgramExitStatus = std::nullopt) {
  MailDelivery d;
  d.way = way;
  d.problem = problem;
  // Only an outbox delivery carries a file, and its path is fixed so the expected alert texts can
  // name its folder.
  if (way == MailDelivery::Way::Outbox) d.outboxFile = "/home/u/Documents/Outbox/Mail_1.eml";
  // Any given exit status marks the mail program as failed, -1 included; with none, it has not
  // failed and the status reads 0.
  d.mailProgramFailed = mailProgramExitStatus.has_value();
  d.mailProgramExitStatus = mailProgramExitStatus.value_or(0);
  return d;
}

TEST(KitMailComposer, TellsWhereTheMailWent) {
  test::UiHarness ui;
  auto* home = qobject_cast<Screen*>(ui.delegate->tabBarController()->widget(0));
  // No mail program: saved in the outbox, and the user is told the folder.
  MailComposer::composeTo(home, "hilfe@torvex.example")->tapSend();
  ui.settle();
  // The composer is closed first; the answer is told over the window.
  EXPECT_EQ(ui.stack().topScreen(), nullptr);
  AlertView* alert = AlertView::current(ui.delegate->window());
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(alert->message().contains("Documents/Outbox")) << alert->message().toStdString();
  // Besides the short folder name, the message holds the full path under the documents root.
  EXPECT_TRUE(alert->message().contains(QString::fromStdString(
      (ui.platform.services().documents.root() / "Outbox").string())));
  alert->tapButton(0);
  ui.settle();

  using Way = MailDelivery::Way;
  using Problem = MailDelivery::Problem;
  struct Case {
    const char* what;
    MailDelivery delivery;
    // A null title means the answer is shown as a toast, with no alert.
    const char* title;  // of the alert; nullptr: a notice only
    const char* text;   // the notice, or the alert's message
  };
  const Case cases[] = {
      {"the mail program took it", delivered(Way::MailProgram), nullptr,
       "The mail was handed to the mail program."},
      {"the mail program ended with status 3", delivered(Way::Outbox, Problem::None, 3), "Mail saved",
       "The mail program did not take the mail, exit status: 3.\nThe mail was saved in the folder "
       "Documents/Outbox:\n/home/u/Documents/Outbox"},
      {"the mail program could not be started", delivered(Way::Outbox, Problem::None, -1), "Mail saved",
       "The mail program could not be started.\nThe mail was saved in the folder Documents/Outbox:\n"
       "/home/u/Documents/Outbox"},
      {"the mail program failed and the outbox too", delivered(Way::NotSent, Problem::OutboxNotWritable, 3),
       "Mail not sent",
       "The mail program did not take the mail, exit status: 3.\nThe mail could neither be handed to a "
       "mail program nor be saved."},
      {"the attachment is missing", delivered(Way::NotSent, Problem::AttachmentMissing), "Mail not sent",
       "The mail was not sent, as its attachment cannot be sent:\nEngineLog_Torvex.txt: The file is missing."},
      {"a folder or a FIFO in the attachment's place", delivered(Way::NotSent, Problem::AttachmentNotARegularFile),
       "Mail not sent",
       "The mail was not sent, as its attachment cannot be sent:\nEngineLog_Torvex.txt: A folder or "
       "something else that is no plain file lies in its place."},
      {"a link in the attachment's place", delivered(Way::NotSent, Problem::AttachmentIsALink), "Mail not sent",
       "The mail was not sent, as its attachment cannot be sent:\nEngineLog_Torvex.txt: A symbolic link "
       "lies in its place."},
  };
  ScriptedSender sender;
  // Every case is answered by the scripted sender; the harness's outbox comes back after the loop.
  MailComposer::setSender(&sender);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Answered at once, so the outcome is there as soon as settle has run.
    sender.atOnce = c.delivery;
    compose(home, "EngineLog_Torvex.txt")->tapSend();
    ui.settle();
    EXPECT_EQ(ui.stack().topScreen(), nullptr);
    alert = AlertView::current(ui.delegate->window());
    if (!c.title) {
      EXPECT_EQ(alert, nullptr);
      Toast* toast = ui.stack().findChild<Toast*>();
      ASSERT_NE(toast, nullptr);
      EXPECT_EQ(toast->text(), c.text);
      // The toast is deleted so the next toast-only case does not find this one.
      delete toast;
      continue;
    }
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), c.title);
    EXPECT_EQ(alert->message(), c.text);
    // Closing the alert makes sure the next case's alert is a new one.
    alert->tapButton(0);
    ui.settle();
  }
  MailComposer::setSender(ui.outbox.get());
}

// A mail program answers when it ends. The composer waits for that, its buttons disabled, and
// tells the answer; when the program runs on past the wait, the composer says it was started,
// and its answer is told over the window when it comes.
TEST(KitMailComposer, WaitsForTheMailProgramAndTellsALateAnswerOverTheWindow) {
  test::UiHarness ui;
  auto* home = qobject_cast<Screen*>(ui.delegate->tabBarController()->widget(0));
  ScriptedSender sender;
  MailComposer::setSender(&sender);
  const MailDelivery failed = delivered(MailDelivery::Way::Outbox, MailDelivery::Problem::None, 3);

  // 24 × 3600 × 1000 ms is a full day, so the composer is still waiting when the answer is
  // released.
  MailComposer::setMailProgramWait(24 * 3600 * 1000);
  MailComposer* composer = compose(home);
  composer->tapSend();
  ui.settle();
  EXPECT_EQ(ui.stack().topScreen(), composer);
  EXPECT_TRUE(composer->isSending());
  // Both buttons are disabled and the sending label shown while the answer is awaited.
  EXPECT_FALSE(composer->findChild<QPushButton*>("mailSend")->isEnabled());
  EXPECT_FALSE(composer->findChild<QPushButton*>("mailCancel")->isEnabled());
  EXPECT_TRUE(composer->findChild<QLabel*>("mailSending")->isVisible());
  composer->tapCancel();  // no cancel while the mail is on its way
  EXPECT_EQ(ui.stack().topScreen(), composer);
  EXPECT_EQ(AlertView::current(ui.delegate->window()), nullptr);
  sender.release(failed);
  // The answer reaches the UI through the event loop, so the test polls until the alert appears.
  ASSERT_TRUE(ui.waitFor([&] { return AlertView::current(ui.delegate->window()) != nullptr; }));
  // The answer closed the composer before its alert was shown.
  EXPECT_EQ(ui.stack().topScreen(), nullptr);
  AlertView* alert = AlertView::current(ui.delegate->window());
  EXPECT_TRUE(alert->message().startsWith("The mail program did not take the mail, exit status: 3."));
  alert->tapButton(0);
  ui.settle();

  // A wait of 0 makes the composer close at once with a notice that the program was started.
  MailComposer::setMailProgramWait(0);
  compose(home)->tapSend();
  ASSERT_TRUE(ui.waitFor([&] { return ui.stack().topScreen() == nullptr; }));
  Toast* toast = ui.stack().findChild<Toast*>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->text(), "The mail program was started. Should it not take the mail, the mail is saved in "
                           "the folder Documents/Outbox.");
  EXPECT_EQ(AlertView::current(ui.delegate->window()), nullptr);
  // The late answer is told as an alert over the window, though the composer is long gone.
  sender.release(failed);
  ASSERT_TRUE(ui.waitFor([&] { return AlertView::current(ui.delegate->window()) != nullptr; }));
  EXPECT_EQ(AlertView::current(ui.delegate->window())->title(), "Mail saved");
  AlertView::current(ui.delegate->window())->tapButton(0);
  // Both kit-wide settings return to their defaults so later tests start clean.
  MailComposer::setMailProgramWait(MailComposer::kMailProgramWaitMs);
  MailComposer::setSender(ui.outbox.get());
}

TEST(KitLists, ValuesListBulletsFollowTheModelUnderSectionHeaders) {
  test::UiHarness ui;
  // Two parameters with their values; the current value of each is filled.
  std::vector<QStringList> values = {{"aus", "ein"}, {"kurz", "mittel", "lang"}};
  // Section 0 holds "aus" and section 1 holds "lang" as their current values.
  std::vector<int> current = {0, 2};
  ValuesList list;
  ValuesList::Values v;
  v.numberOfSections = [&] { return static_cast<int>(values.size()); };
  v.numberOfRows = [&](int s) { return static_cast<int>(values[static_cast<size_t>(s)].size()); };
  v.sectionTitle = [](int s) { return QString("%1. Parameter").arg(s + 1); };
  v.title = [&](int s, int r) { return values[static_cast<size_t>(s)][r]; };
  v.isFilled = [&](int s, int r) { return current[static_cast<size_t>(s)] == r; };
  // Selecting writes the model and reloads, so the bullets are drawn from the model again.
  v.didSelect = [&](int s, int r) {
    current[static_cast<size_t>(s)] = r;
    list.reloadData();
  };
  list.setValues(v);
  list.resize(375, 400);
  list.show();
  ui.settle();
  // 2 plus 3 rows; section headers do not count as rows.
  EXPECT_EQ(list.rowCount(), 5);
  auto* header = qobject_cast<SectionHeader*>(list.headerWidget(1));
  ASSERT_NE(header, nullptr);
  // sectionTitle(1) gives "2. Parameter", as titles count from 1.
  EXPECT_EQ(header->text(), "2. Parameter");
  EXPECT_EQ(header->height(), SectionHeader::kHeight);
  EXPECT_TRUE(list.isFilled(0, 0));
  EXPECT_TRUE(list.isFilled(1, 2));
  // current[1] becomes 0, so row 0 is filled and row 2 no longer is.
  list.tapRow(1, 0);
  EXPECT_TRUE(list.isFilled(1, 0));
  EXPECT_FALSE(list.isFilled(1, 2));
  EXPECT_TRUE(list.isFilled(0, 0));  // the other section keeps its value
  // The row widget is fetched after the reload, so it is the rebuilt one.
  auto* row = qobject_cast<BulletRow*>(list.rowWidget(1, 0));
  ASSERT_NE(row, nullptr);
  // A filled row shows the grey bullet; an unfilled one shows the empty bullet, as fault shows
  // below.
  EXPECT_EQ(row->imageName(), "GreyBullet.png");
  EXPECT_EQ(row->height(), 55);

  // The second row kind: a text row with its disclosure mark, and a bullet row with a detail line.
  TextRow text("Steuergeraet OK, kein Fehler Code");
  // Without an accessory, no disclosure label is made.
  EXPECT_EQ(text.findChild<QLabel*>("disclosure"), nullptr);
  TextRow series("3 (E90)", Style::TextRole::Muted, TextRow::Accessory::Disclosure);
  EXPECT_NE(series.findChild<QLabel*>("disclosure"), nullptr);
  // false leaves the bullet unfilled, and the third argument becomes the visible detail line.
  BulletRow fault("Kurbelwellensensor", false, "BMW 2A10");
  EXPECT_EQ(fault.imageName(), "EmptyBullet.png");
  EXPECT_EQ(fault.detailLabel()->text(), "BMW 2A10");
  EXPECT_FALSE(fault.detailLabel()->isHidden());
}

TEST(KitControls, CheckBoxFlipsOnTapAndShowsItsState) {
  test::UiHarness ui;
  CheckBox box("Ich stimme zu");
  int toggles = 0;
  QObject::connect(&box, &CheckBox::toggled, [&] { ++toggles; });
  EXPECT_FALSE(box.isChecked());
  EXPECT_EQ(box.imageName(), "checkBox_off.png");
  box.click();
  EXPECT_TRUE(box.isChecked());
  EXPECT_EQ(box.imageName(), "checkBox_on.png");
  box.click();
  EXPECT_FALSE(box.isChecked());
  // Each of the two clicks emitted toggled once.
  EXPECT_EQ(toggles, 2);
  box.setEnabled(false);
  // Clicks on a disabled box neither flip it nor emit toggled.
  box.click();  // a disabled box stays as it is
  EXPECT_FALSE(box.isChecked());
}

TEST(KitControls, ScrollingTextViewScrollsALongTextWithWhatStandsBelowIt) {
  test::UiHarness ui;
  auto* screen = new Probe;
  auto* view = new ScrollingTextView(screen);
  view->setGeometry(0, 0, 300, 200);
  auto* below = new CheckBox("Ich stimme zu");
  // The check box is laid out below the text, inside what scrolls.
  view->addBelowText(below);
  view->setTextRole(Style::TextRole::Headline);
  view->setText("Kurz.");
  qobject_cast<Screen*>(ui.delegate->tabBarController()->widget(0))->presentViewController(screen, false);
  ui.settle();
  // A short text with the box below fits, so there is nothing to scroll.
  EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
  const int shortHeight = view->textHeight();

  QString warning;
  // Thirty repeats of the sentence give a text far taller than the 200 px view.
  for (int i = 0; i < 30; ++i) warning += "Bitte beachten Sie, dass das Kodieren auf eigene Gefahr geschieht. ";
  view->setText(warning);
  ui.settle();
  // At least ten times the one-line height shows that the long text wrapped over many lines.
  EXPECT_GT(view->textHeight(), 10 * shortHeight);
  EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
  // The box stays under the label's bottom, so it moves with the text when scrolled.
  EXPECT_GE(below->y(), view->label()->geometry().bottom());  // under the text, scrolling with it
  EXPECT_EQ(view->label()->font().pixelSize(), Style::kHeadlineSize);
}

}  // namespace
}  // namespace torvex
