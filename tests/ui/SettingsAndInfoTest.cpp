/*
 * Tests the settings and info tabs through a harness that starts the whole application. Each
 * settings segment shows its default, writes every tap into the central data manager at once, and
 * rereads the stored value when the tab reappears. The groups are spaced by screen height. The log
 * mails go through the composer into an outbox folder, and a helper reads those files back. The
 * info tab shows version, support address and help text in each language, and every screenshot
 * fails the test on any fault of its look.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <fstream>

#include "ui/Info_Screen.h"
#include "ui/Setting_Screen.h"
#include "ui/kit/TabBarController.h"
#include "UiHarness.h"

namespace torvex {
namespace {

// Reads each file of Outbox under the given folder whole, as bytes; the error code turns a missing
// Outbox into an empty list instead of an exception, so a test that sent nothing sees zero mails.
std::vector<std::string> outboxMails(const std::filesystem::path& documents) {
  std::vector<std::string> mails;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(documents / "Outbox", ec)) {
    std::ifstream in(e.path(), std::ios::binary);
    mails.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return mails;
}

TEST(SettingsScreen, ShowsDefaultsAndWritesChangesAtOnce) {
  test::UiHarness ui;
  auto* screen = ui.find<Setting_Screen>("Setting_Screen");
  ASSERT_NE(screen, nullptr);
  ui.delegate->tabBarController()->setCurrentWidget(screen);
  // Expected defaults: depth 0, speed 1 (the middle of three), method 0, extra OBD 0.
  EXPECT_EQ(screen->communicationDepthSC->selectedSegmentIndex(), 0);
  EXPECT_EQ(screen->communicationSpeedSC->selectedSegmentIndex(), 1);
  EXPECT_EQ(screen->connectionMethodSC->selectedSegmentIndex(), 0);
  EXPECT_EQ(screen->additionalOBDSC->selectedSegmentIndex(), 0);
  EXPECT_EQ(screen->communicationSpeedSC->count(), 3);
  EXPECT_EQ(screen->communicationSpeedSC->title(0), "slow");
  EXPECT_EQ(screen->communicationSpeedSC->title(2), "fast");
  ASSERT_TRUE(ui.screenshot("settings_en"));

  // No save step follows the taps: speed index 2 must be stored as 2, and the other three segments
  // at index 1 must set their flags true.
  screen->communicationSpeedSC->tapSegment(2);
  screen->communicationDepthSC->tapSegment(1);
  screen->connectionMethodSC->tapSegment(1);
  screen->additionalOBDSC->tapSegment(1);
  MainDataManager& mdm = ui.mdm();
  EXPECT_EQ(mdm.communicationSpeed, 2);
  EXPECT_TRUE(mdm.communicationEnhancedDepthFlag);
  EXPECT_TRUE(mdm.connectionMethodAlternativeOnly);
  EXPECT_TRUE(mdm.additionalOBDdiagnosis);

  // Changed elsewhere (the vehicle choice switches OBD on): the tab shows it when it reappears.
  mdm.additionalOBDdiagnosis = false;
  mdm.communicationSpeed = 0;
  // Leaving the tab and coming back is what makes the screen reread the data manager; both
  // segments at 0 show that it copies the stored values rather than keeping its own.
  ui.delegate->tabBarController()->setCurrentIndex(0);
  ui.delegate->tabBarController()->setCurrentWidget(screen);
  EXPECT_EQ(screen->additionalOBDSC->selectedSegmentIndex(), 0);
  EXPECT_EQ(screen->communicationSpeedSC->selectedSegmentIndex(), 0);
}

TEST(SettingsScreen, GroupsAreSpacedByScreenHeight) {
  test::UiHarness ui;
  auto* screen = ui.find<Setting_Screen>("Setting_Screen");
  // At height 667 the gap is 20, at 480 it is 5; group i sits i times (group 0's height plus gap)
  // below group 0, e.g. group 0 at y 100 and 80 high puts group 2 at 100 + 2 * 100 = 300 for
  // height 667.
  for (auto [height, gap] : {std::pair{667, 20}, std::pair{480, 5}}) {
    screen->adjustLayout(height);
    const QRect g0 = screen->settingsV0->geometry();
    for (int i = 1; i < 4; ++i)
      EXPECT_EQ(screen->theSettings.value(i)->y(), g0.y() + i * (g0.height() + gap)) << height;
    // bottom() is the last row inside the rectangle, so +1 gives the first row below group 3; both
    // buttons sit 20 and 70 below it whatever the height.
    const int bottom3 = screen->settingsV3->geometry().bottom() + 1;
    EXPECT_EQ(screen->sendLogBtn->y(), bottom3 + 20);
    EXPECT_EQ(screen->sendEngineLogBtn->y(), bottom3 + 70);
  }
}

TEST(SettingsScreen, MailsTheLogFilesWithoutRedirectingTheSessionLog) {
  test::UiHarness ui;
  auto docs = ui.platform.services().documents;
  docs.ensureExists();
  std::ofstream(docs.pathFor("EngineLog_Torvex.txt")) << "12.12.2026 10:00:00\tRPM\n";
  auto* screen = ui.find<Setting_Screen>("Setting_Screen");

  screen->sendEngineLogBtntapped();
  // Mailing the engine log must leave the session log file name in the data manager as it was.
  EXPECT_EQ(ui.mdm().mLogFileName, "Log_TorvexQJ.txt");  // never pointed elsewhere
  auto* composer = qobject_cast<MailComposer*>(ui.stack().topScreen());
  ASSERT_NE(composer, nullptr);
  EXPECT_EQ(composer->mail().subject, "iPhone Torvex Engine Log QJ 1.0 - 1.0.0 QJ");
  EXPECT_EQ(composer->mail().body, composer->mail().subject);
  EXPECT_EQ(composer->mail().to, kDefaultSupportAddress);
  EXPECT_EQ(composer->mail().attachmentName, "EngineLog_Torvex.txt");
  ASSERT_TRUE(ui.screenshot("mail_composer_en"));
  composer->tapSend();
  ui.settle();
  // After send the composer closes, whatever the sender reports.
  EXPECT_EQ(ui.stack().topScreen(), nullptr);  // closed whatever the result

  // No session log exists yet: the mail goes without attachment.
  screen->sendLogBtntapped();
  composer = qobject_cast<MailComposer*>(ui.stack().topScreen());
  ASSERT_NE(composer, nullptr);
  EXPECT_EQ(composer->mail().subject, "iPhone Torvex Log QJ 1.0 - 1.0.0 QJ");
  // No session log has been written yet, so the composer opens with an empty attachment path.
  EXPECT_TRUE(composer->mail().attachmentPath.empty());
  composer->tapCancel();
  ui.settle();
  EXPECT_EQ(ui.stack().topScreen(), nullptr);

  auto mails = outboxMails(docs.root());
  // Only the engine log mail reaches the outbox; the checks look for the subject header ending in
  // CRLF and the attachment's file name and text/plain type.
  ASSERT_EQ(mails.size(), 1u);  // the cancelled one was not sent
  EXPECT_NE(mails[0].find("Subject: iPhone Torvex Engine Log QJ 1.0 - 1.0.0 QJ\r\n"), std::string::npos);
  EXPECT_NE(mails[0].find("filename=\"EngineLog_Torvex.txt\""), std::string::npos);
  EXPECT_NE(mails[0].find("Content-Type: text/plain; name="), std::string::npos);

  // The engine log as a link to a file elsewhere: the link is attached as it stands, and the
  // send refuses it, naming it; nothing is mailed.
  std::ofstream(ui.platform.root / "elsewhere.txt") << "not for the mail\n";
  std::filesystem::remove(docs.pathFor("EngineLog_Torvex.txt"));
  // The log is replaced by a symbolic link to a file outside Documents; the composer takes the
  // link path unchanged, and the send ends in an alert naming the file, with the outbox still at
  // one mail.
  std::filesystem::create_symlink(ui.platform.root / "elsewhere.txt", docs.pathFor("EngineLog_Torvex.txt"));
  screen->sendEngineLogBtntapped();
  composer = qobject_cast<MailComposer*>(ui.stack().topScreen());
  ASSERT_NE(composer, nullptr);
  EXPECT_EQ(composer->mail().attachmentPath, docs.pathFor("EngineLog_Torvex.txt"));
  composer->tapSend();
  ui.settle();
  EXPECT_EQ(ui.stack().topScreen(), nullptr);
  AlertView* alert = AlertView::current(ui.delegate->window());
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title(), "Mail not sent");
  EXPECT_EQ(alert->message(), "The mail was not sent, as its attachment cannot be sent:\nEngineLog_Torvex.txt: "
                              "A symbolic link lies in its place.");
  alert->tapButton(0);
  EXPECT_EQ(outboxMails(docs.root()).size(), 1u);
}

TEST(InfoScreen, ShowsVersionSupportAddressAndHelpText) {
  for (const char* lang : {"en", "de"}) {
    test::UiHarness ui({lang});
    // The support address is set in user defaults before the screen is shown, and the email view
    // must show it both as text and as a mailto link.
    ui.platform.userDefaults.setString(kKeySupportAddress, "hilfe@torvex.example");
    auto* screen = ui.find<Info_Screen>("Info_Screen");
    ui.delegate->tabBarController()->setCurrentWidget(screen);
    EXPECT_EQ(screen->versionTV->toPlainText(), "Version 1.0 - 1.0.0");
    EXPECT_EQ(screen->emailTV->toPlainText(), "hilfe@torvex.example");
    EXPECT_TRUE(screen->emailTV->toHtml().contains("mailto:hilfe@torvex.example"));
    const QString help = screen->infoTV->toPlainText();
    // The help text must begin with the settings heading of the chosen language.
    EXPECT_TRUE(help.startsWith(std::string(lang) == "de" ? "EINSTELLUNGEN:" : "SETTINGS:")) << lang;
    ASSERT_TRUE(ui.screenshot(QString("info_%1").arg(lang)));
    auto* settings = ui.find<Setting_Screen>("Setting_Screen");
    ui.delegate->tabBarController()->setCurrentWidget(settings);
    ASSERT_TRUE(ui.screenshot(QString("settings_%1").arg(lang)));
  }
}

}  // namespace
}  // namespace torvex
