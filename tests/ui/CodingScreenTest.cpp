#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "CodingScreenFixture.h"
#include "LookCheck.h"
#include "platform/LocalizedStrings.h"
#include "ui/DialogSelectBackupForRestoreVC.h"
#include "ui/DisclaimerScreenVC.h"
#include "ui/kit/Alert.h"
#include "ui/kit/Toast.h"

namespace torvex::test {
namespace {

// The requests that wrote a coding line into a unit.
int writes(const FakeCodingUnitState& unit) {
  int n = 0;
  for (const std::string& r : unit.unitRequests()) n += r.rfind("2E ", 0) == 0;
  return n;
}

// The KOMBI line whose parameter "BC_DIGITAL_V" (data byte 1, mask 0x02) the tests change, and
// its check byte: the first data byte, the exclusive-or of the data bytes after it.
const Bytes kLine3000{0x30, 0x00};
uint8_t checkByteOver(const Bytes& line) {
  uint8_t x = 0;
  for (size_t i = 3; i < line.size(); ++i) x ^= line[i];
  return x;
}

std::string readText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(CodingScreenTest, CompatibilityCheckTwiceFindsTheSameUnits) {
  open();
  EXPECT_EQ(coding->statusTV->toPlainText(), "Please press the top button to test. Nothing is coded yet!");
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    coding->checkCodingCompatibilityBtn_tapped();
    auto* dialog = coding->progressDialogForCoding.data();
    ASSERT_NE(dialog, nullptr);
    // Three codable units of the R56: the vehicle-order read and three full fills.
    EXPECT_EQ(dialog->sink()->numberOfMsgInTotal(), 20);
    endOfOperation();
    EXPECT_EQ(dialog->sink()->numberOfCurrentMsg(), 20);
    EXPECT_EQ(dialog->explanationTV->toPlainText(), "The search for codable control units has ended");
    EXPECT_EQ(dialog->diagnoseDoneTV->toPlainText().toStdString(), "Number of compatible control units:  2");
    tapOK(dialog);

    EXPECT_EQ(coding->allFoundECUs, (std::vector<std::string>{"CAS", "KOMBI", "FRM"}));
    EXPECT_EQ(coding->allCompatibleECUs, (std::vector<std::string>{"CAS", "KOMBI"}));
    EXPECT_EQ(coding->statusTV->toPlainText(), "Number of codable control units found: 2");
    const auto found = ui->mdm().workableModell->codableECUs();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], &variant("CAS", 6));
    EXPECT_EQ(found[1], &variant("KOMBI", 5));
    for (const char* unit : {"CAS", "KOMBI"}) {
      auto* b = coding->findChild<QPushButton*>(QString("ecuBtn_") + unit);
      ASSERT_NE(b, nullptr);
      EXPECT_TRUE(b->isEnabled());
    }
    auto* frm = coding->findChild<QPushButton*>("ecuBtn_FRM");
    ASSERT_NE(frm, nullptr);
    EXPECT_FALSE(frm->isEnabled());
    EXPECT_EQ(coding->findChild<QLabel*>("ecuTV_FRM")->text(), "not compatible");
    EXPECT_EQ(coding->findChild<QLabel*>("ecuTV_KOMBI")->text(),
              "Kombiinstrument (Tacho) / dashboard (speedometer)");
  }
  // An incompatible unit cannot be chosen.
  coding->ecuBtn_tapped("FRM");
  EXPECT_EQ(coding->shownView(), 1);

  // Back to the home screen, which counts the codable units.
  coding->backBtn->click();
  ui->settle();
  EXPECT_EQ(ui->stack().depth(), 0);
  EXPECT_EQ(home->codingTF->text(), "2");
  home->coding_ScreenBtnTapped();
  EXPECT_NE(qobject_cast<Coding_Screen*>(ui->stack().topScreen()), nullptr);
}

TEST_F(CodingScreenTest, ReadOutBacksUpThenAValueIsWrittenWithItsCheckByteAndRestored) {
  open();
  check();
  const Bytes original = kombi.line(0x30, 0x00);

  // The read-out: its dialog total is 8 until the unit's lines are known, then 8 more than the
  // reads its lines may take (each read until two reads agree, a bounded number of times).
  car.holdAt("1A 80");
  coding->ecuBtn_tapped("KOMBI");
  EXPECT_EQ(coding->shownView(), 2);
  EXPECT_FALSE(coding->backupBtn->isVisibleTo(coding));
  EXPECT_FALSE(coding->codingPossibilitiesBtn->isVisibleTo(coding));
  coding->ecuAuslesenBtn_tapped();
  auto* dialog = coding->progressDialogForCoding.data();
  ASSERT_TRUE(car.waitUntilHeld());
  EXPECT_EQ(dialog->sink()->numberOfMsgInTotal(), 8);
  car.release();
  endOfOperation();
  const int lines = static_cast<int>(variant("KOMBI", 5).lineNumbers.size());
  EXPECT_EQ(dialog->sink()->numberOfMsgInTotal(), CodingECUV::kReadsOfALineAtMost * lines + 8);
  EXPECT_EQ(dialog->sink()->numberOfCurrentMsg(), CodingECUV::kReadsOfALineAtMost * lines + 8);
  EXPECT_EQ(dialog->explanationTV->toPlainText(), "The backup was made.");
  // The backup holds every line as the unit holds it.
  ASSERT_EQ(backups().size(), 1u);
  EXPECT_EQ(backups()[0].rfind("R56_KOMBI_V5_2014-03-", 0), 0u);
  const std::string backup = readText(ui->platform.services().documents.pathFor(backups()[0]));
  EXPECT_NE(backup.find(ProtocolLogic::toHexString(original) + " \n"), std::string::npos);
  tapOK(dialog);

  // The values view; the bullets show what the unit holds.
  ASSERT_EQ(coding->shownView(), 3);
  EXPECT_TRUE(coding->theECUHasBeenReadOut);
  EXPECT_FALSE(coding->doCodingBtn_CodingsForECU->isVisibleTo(coding));
  EXPECT_TRUE(bulletFilled("BC_DIGITAL_V", 0));
  EXPECT_FALSE(bulletFilled("BC_DIGITAL_V", 1));
  EXPECT_EQ(coding->dataSourceCodingValues->titleForHeaderInSection(0).toStdString(),
            "1. " + localizedString("CodingStrings_PossibilityName_BC_DIGITAL_V"));
  // The unit holds a speed limit none of the values has: the session offers it as its own.
  const uint8_t limit = original[2 + 6];
  ASSERT_NE(limit, 0);
  ASSERT_NE(limit, 120);
  auto [section, row] = indexOf("WARNUNG_GESCHW_LIMIT", limit);
  auto* own = qobject_cast<BulletRow*>(coding->theCodingValuesTableView->rowWidget(section, row));
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->isFilled());
  EXPECT_EQ(own->titleLabel()->text().toStdString(), localizedString("CodingStrings_Value_currentValue"));
  // Choosing a value further down keeps the list where it was scrolled to.
  coding->theCodingValuesTableView->ensureWidgetVisible(own);
  const int scrolled = coding->theCodingValuesTableView->verticalScrollBar()->value();
  EXPECT_GT(scrolled, 0);
  coding->theCodingValuesTableView->tapRow(section, row);
  ui->settle();
  EXPECT_EQ(coding->theCodingValuesTableView->verticalScrollBar()->value(), scrolled);
  choose("BC_DIGITAL_V", 1);
  EXPECT_TRUE(bulletFilled("BC_DIGITAL_V", 1));
  EXPECT_FALSE(bulletFilled("BC_DIGITAL_V", 0));
  EXPECT_TRUE(coding->doCodingBtn_CodingsForECU->isVisibleTo(coding));
  EXPECT_EQ(coding->descriptionTV->toPlainText().toStdString(),
            localizedString("CodingStrings_PossibilityDesc_BC_DIGITAL_V"));

  // Written with the check byte put right, read back, and the unit reset.
  dialog = writeAgreeing();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->sink()->numberOfMsgInTotal(), 8);  // the coding index, one line, the reset
  EXPECT_EQ(dialog->sink()->numberOfCurrentMsg(), 8);
  EXPECT_EQ(dialog->explanationTV->toPlainText(),
            "Coding succeeded.\nPlease switch the ignition off and on again to apply the new settings.");
  Bytes expected = original;
  expected[3] |= 0x02;
  expected[2] = checkByteOver(expected);
  EXPECT_NE(expected[2], original[2]);
  EXPECT_EQ(kombi.line(0x30, 0x00), expected);
  EXPECT_EQ(writes(kombi), 1);
  const auto requests = kombi.unitRequests();
  EXPECT_EQ(requests.back(), "11 01");
  tapOK(dialog);
  ASSERT_EQ(coding->shownView(), 3);
  EXPECT_FALSE(coding->doCodingBtn_CodingsForECU->isVisibleTo(coding));
  EXPECT_TRUE(bulletFilled("BC_DIGITAL_V", 1));
  EXPECT_TRUE(coding->currentBaseSession->linesToWrite.empty());

  // Restored from the backup made before: only the line that differs is marked and written.
  coding->backBtn_CodingsForECU_tapped();
  coding->backupBtn_tapped();
  auto* choice = qobject_cast<DialogSelectBackupForRestoreVC*>(ui->stack().topScreen());
  ASSERT_NE(choice, nullptr);
  ASSERT_EQ(choice->allAvailableBackupsAsFiles, backups());
  choice->didSelectRow(0);
  choice->loadBtn_tapped();
  ui->settle();
  EXPECT_EQ(qobject_cast<Coding_Screen*>(ui->stack().topScreen()), coding);
  Toast* toast = ui->stack().findChild<Toast*>("toast");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->text(), "The backup is loaded");
  const int position = *coding->currentSession->positionOfLine(kLine3000);
  EXPECT_EQ(coding->currentSession->linesToWrite, (std::vector<int>{position}));
  coding->codingPossibilitiesBtn_tapped();
  ASSERT_EQ(coding->shownView(), 3);
  EXPECT_TRUE(bulletFilled("BC_DIGITAL_V", 0));
  EXPECT_TRUE(coding->doCodingBtn_CodingsForECU->isVisibleTo(coding));
  tapOK(writeAgreeing());
  EXPECT_EQ(kombi.line(0x30, 0x00), original);
  EXPECT_EQ(writes(kombi), 2);
  // Written: what the values view shows is the unit's coding, not a backup still to write.
  ASSERT_EQ(coding->shownView(), 3);
  EXPECT_EQ(coding->descriptionTV->toPlainText().toStdString(),
            localizedString("Nun bitte die Werte für die gewünschten Kodierungen festlegen - evtl auch weiter "
                            "nach unten scrollen."));
  // No backup was replaced or added by the writes.
  EXPECT_EQ(backups().size(), 1u);
}

// A backup that holds what the unit holds: loading it says so, and the values view says there
// is nothing to write where the write button would stand. A value chosen before the load is
// taken back by it: its line is written.
TEST_F(CodingScreenTest, LoadedBackupEqualToTheUnitSaysThereIsNothingToWrite) {
  const std::string matches = "The backup matches the control unit's coding: there is nothing to write.";
  struct Case {
    const char* name;
    bool valueChosenBefore;
    const char* toast;
    bool writeButton;
  } cases[] = {
      {"nothing chosen", false, "The backup is loaded\nThe backup matches the control unit's coding: there is nothing to write.",
       false},
      {"a value chosen before", true, "The backup is loaded", true},
  };
  open();
  check();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    readOut("KOMBI");
    ASSERT_EQ(coding->shownView(), 3);
    if (c.valueChosenBefore) choose("BC_DIGITAL_V", 1);
    coding->backBtn_CodingsForECU_tapped();
    coding->backupBtn_tapped();
    auto* choice = qobject_cast<DialogSelectBackupForRestoreVC*>(ui->stack().topScreen());
    ASSERT_NE(choice, nullptr);
    ASSERT_FALSE(choice->allAvailableBackupsAsFiles.empty());
    // The last in the list: made by a read-out, equal to the unit.
    choice->didSelectRow(static_cast<int>(choice->allAvailableBackupsAsFiles.size()) - 1);
    choice->loadBtn_tapped();
    ui->settle();
    ASSERT_EQ(ui->stack().topScreen(), coding);
    Toast* toast = ui->stack().findChild<Toast*>("toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text(), c.toast);
    qDeleteAll(ui->stack().findChildren<Toast*>());
    coding->codingPossibilitiesBtn_tapped();
    ASSERT_EQ(coding->shownView(), 3);
    EXPECT_EQ(coding->doCodingBtn_CodingsForECU->isVisibleTo(coding), c.writeButton);
    EXPECT_EQ(coding->descriptionTV->toPlainText().toStdString() == matches, !c.writeButton);
    EXPECT_TRUE(bulletFilled("BC_DIGITAL_V", 0));
    // Reset goes back to the loaded backup: still nothing to write.
    if (!c.writeButton) {
      coding->resetBtn_CodingsForECU_tapped();
      EXPECT_EQ(coding->descriptionTV->toPlainText().toStdString(), matches);
      // A value chosen now is to be written, and its description is shown.
      choose("BC_DIGITAL_V", 1);
      EXPECT_TRUE(coding->doCodingBtn_CodingsForECU->isVisibleTo(coding));
      EXPECT_NE(coding->descriptionTV->toPlainText().toStdString(), matches);
    }
  }
  EXPECT_EQ(writes(kombi), 0);
}

TEST_F(CodingScreenTest, ReadBackThatDiffersIsReportedAsFailedAndAsksForANewReadOut) {
  open();
  check();
  readOut("KOMBI");
  ASSERT_EQ(coding->shownView(), 3);
  choose("BC_DIGITAL_V", 1);
  // The unit takes the write but reads back another line.
  Bytes other = kombi.line(0x30, 0x00);
  other[5] ^= 0x40;
  Bytes reply{0x62};
  reply.insert(reply.end(), other.begin(), other.end());
  kombi.readAnswers({reply});
  auto* dialog = writeAgreeing();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->explanationTV->toPlainText().toStdString(),
            localizedString("Kodierung(en) konnte nicht geschrieben werden.\nFahrzeugeinstellungen wurden nicht verändert."));
  EXPECT_EQ(writes(kombi), 3);  // three attempts
  EXPECT_LE(dialog->sink()->numberOfCurrentMsg(), dialog->sink()->numberOfMsgInTotal());
  tapOK(dialog);
  // What the unit holds is no longer known: nothing is chosen, restored or written before it
  // is read out again.
  EXPECT_EQ(coding->shownView(), 2);
  EXPECT_FALSE(coding->currentSession->isValid);
  EXPECT_FALSE(coding->backupBtn->isVisibleTo(coding));
  EXPECT_FALSE(coding->codingPossibilitiesBtn->isVisibleTo(coding));
  coding->codingPossibilitiesBtn_tapped();
  EXPECT_EQ(coding->shownView(), 2);
  coding->doCodingBtn_CodingsForECU_tapped();
  EXPECT_EQ(ui->stack().topScreen(), coding);
  EXPECT_EQ(writes(kombi), 3);
}

TEST_F(CodingScreenTest, DeclinedDisclaimerWritesNothing) {
  open();
  check();
  readOut("KOMBI");
  choose("BC_DIGITAL_V", 1);
  coding->doCodingBtn_CodingsForECU_tapped();
  auto* disclaimer = qobject_cast<DisclaimerScreenVC*>(ui->stack().topScreen());
  ASSERT_NE(disclaimer, nullptr);
  // The clock note of the instrument cluster stands first, an empty line before the warning.
  const QString text = disclaimer->scrollView->text();
  EXPECT_TRUE(text.startsWith(tr_("Nach dem Kodieren des KOMBI muss die Uhrzeit im Fahrzeug neu eingestellt "
                                  "werden. Evtl werden auch andere Werte wie zB Verbrauch gelöscht. Bei E92 "
                                  "scheint der digitale Tacho leider nicht kodierbar zu sein.") +
                              "\n\nPlease note that you code your vehicle at your own risk."));
  EXPECT_FALSE(disclaimer->agreed);
  EXPECT_EQ(disclaimer->agreeBtn->title(), "I do NOT agree - back");
  disclaimer->checkmarkBtn_tapped();
  EXPECT_EQ(disclaimer->agreeBtn->title(), "I agree - code now!");
  EXPECT_EQ(disclaimer->backBtn->imageName(), "checkBox_on.png");
  disclaimer->checkmarkBtn_tapped();  // ticked twice: not agreed
  EXPECT_EQ(disclaimer->backBtn->imageName(), "checkBox_off.png");
  disclaimer->agreeBtn_tapped();
  ui->settle();
  EXPECT_EQ(ui->stack().topScreen(), coding);
  EXPECT_EQ(coding->progressDialogForCoding.data(), nullptr);
  EXPECT_EQ(writes(kombi), 0);
  // The choice is kept; a new disclaimer starts unticked.
  EXPECT_TRUE(coding->doCodingBtn_CodingsForECU->isVisibleTo(coding));
  coding->doCodingBtn_CodingsForECU_tapped();
  disclaimer = qobject_cast<DisclaimerScreenVC*>(ui->stack().topScreen());
  ASSERT_NE(disclaimer, nullptr);
  EXPECT_FALSE(disclaimer->agreed);
  disclaimer->agreeBtn_tapped();
  ui->settle();
  EXPECT_EQ(writes(kombi), 0);
  // Reset: the values as read out, nothing to write.
  coding->resetBtn_CodingsForECU_tapped();
  EXPECT_TRUE(bulletFilled("BC_DIGITAL_V", 0));
  EXPECT_TRUE(coding->currentSession->linesToWrite.empty());
  EXPECT_FALSE(coding->doCodingBtn_CodingsForECU->isVisibleTo(coding));
}

TEST_F(CodingScreenTest, BackupOfAnotherVariantIsRefused) {
  open();
  check();
  readOut("CAS");
  readOut("KOMBI");
  const std::vector<std::string> made = backups();
  ASSERT_EQ(made.size(), 2u);
  // The CAS backup under a KOMBI name: well formed, its sum right, but not the KOMBI's lines.
  const std::string foreign = "R56_KOMBI_V5_2014-03-01_10+00_READ";
  {
    std::ofstream(ui->platform.services().documents.pathFor(foreign), std::ios::binary)
        << readText(ui->platform.services().documents.pathFor(made[0]));
  }
  coding->backBtn_CodingsForECU_tapped();
  coding->backupBtn_tapped();
  auto* choice = qobject_cast<DialogSelectBackupForRestoreVC*>(ui->stack().topScreen());
  ASSERT_NE(choice, nullptr);
  // Only the KOMBI's backups of this coding index are listed.
  ASSERT_EQ(choice->allAvailableBackupsAsFiles, (std::vector<std::string>{foreign, made[1]}));
  choice->didSelectRow(0);
  choice->loadBtn_tapped();
  ui->settle();
  Toast* toast = ui->stack().findChild<Toast*>("toast");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->text(), "The selected backup is not valid");
  EXPECT_EQ(ui->stack().topScreen(), coding);
  EXPECT_TRUE(coding->currentSession->isValid);
  EXPECT_TRUE(coding->currentSession->linesToWrite.empty());
  coding->codingPossibilitiesBtn_tapped();
  EXPECT_FALSE(coding->doCodingBtn_CodingsForECU->isVisibleTo(coding));
  EXPECT_EQ(writes(kombi), 0);
}

TEST_F(CodingScreenTest, DeletingBackupsAsksFirstAndDeletesOnlyThoseFiles) {
  open();
  check();
  readOut("KOMBI");
  readOut("KOMBI");
  readOut("CAS");
  const std::string unrelated = "Log_TorvexQJ.txt";
  { std::ofstream(ui->platform.services().documents.pathFor(unrelated)) << "log"; }
  coding->ecuBtn_tapped("KOMBI");
  readOut("KOMBI");
  coding->backBtn_CodingsForECU_tapped();
  coding->backupBtn_tapped();
  auto* choice = qobject_cast<DialogSelectBackupForRestoreVC*>(ui->stack().topScreen());
  ASSERT_NE(choice, nullptr);
  const std::vector<std::string> listed = choice->allAvailableBackupsAsFiles;
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_FALSE(choice->deleteBtn->isVisibleTo(choice));
  EXPECT_FALSE(choice->loadBtn->isVisibleTo(choice));
  choice->didSelectRow(0);
  choice->didSelectRow(2);
  EXPECT_TRUE(choice->deleteBtn->isVisibleTo(choice));
  EXPECT_FALSE(choice->loadBtn->isVisibleTo(choice));
  choice->didSelectRow(2);  // selected twice: not selected
  EXPECT_TRUE(choice->loadBtn->isVisibleTo(choice));
  choice->didSelectRow(1);

  // Asked first; cancelling deletes nothing.
  choice->deleteBtn_tapped();
  AlertView* alert = AlertView::current(ui->delegate->window());
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title(), "Delete backups?");
  EXPECT_EQ(alert->message().remove(QChar(0x200B)).toStdString(),
            "These backups will be deleted for good:\n" + listed[0] + "\n" + listed[1]);
  alert->tapButton(0);
  ui->settle();
  EXPECT_EQ(backups().size(), 4u);
  choice->deleteBtn_tapped();
  AlertView::current(ui->delegate->window())->tapButton(1);
  ui->settle();
  EXPECT_EQ(choice->allAvailableBackupsAsFiles, (std::vector<std::string>{listed[2]}));
  EXPECT_EQ(backups().size(), 2u);  // the last KOMBI backup and the CAS one
  EXPECT_TRUE(std::filesystem::exists(ui->platform.services().documents.pathFor(unrelated)));
  EXPECT_FALSE(choice->deleteBtn->isVisibleTo(choice));
  EXPECT_FALSE(choice->loadBtn->isVisibleTo(choice));
  choice->backBtn_tapped();
  ui->settle();
  EXPECT_EQ(ui->stack().topScreen(), coding);
}

TEST_F(CodingScreenTest, KLineCarIsWarnedAndItsValuesAreRecordedButNotWritten) {
  // The K-line car answers through the adapter's K-line frames.
  const CodableECUCodingIndexVariant* cas6 = nullptr;
  open("en", kProtocolKLine);
  cas6 = &variant("CAS", 6);
  fake.unitAnswers(kCAS, "1A 9B", {0x5A, 0x9B, 0x06});
  fake.unitAnswers(kCAS, "1A 80", {0x5A, 0x80, 1, 2, 3, 4, 5, 6, 7, 0x06, 0x11});
  const auto ids = cas6->getLineNumberArrays();
  for (size_t i = 0; i < ids[0].size(); ++i) {
    char request[16];
    std::snprintf(request, sizeof request, "22 %02X %02X", ids[0][i], ids[1][i]);
    Bytes reply{0x62, ids[0][i], ids[1][i]};
    reply.resize(3 + 16, 0x00);
    fake.unitAnswers(kCAS, request, reply);
  }

  coding->checkCodingCompatibilityBtn_tapped();
  AlertView* alert = AlertView::current(ui->delegate->window());
  ASSERT_NE(alert, nullptr);
  // A short title; the explanation is the message.
  EXPECT_EQ(alert->title(), "Coding with a WIFI adapter");
  EXPECT_TRUE(alert->message().startsWith("For models built after 03/2007"));
  // The check runs all the same.
  auto* dialog = endOfOperation();
  alert->tapButton(0);
  tapOK(dialog);
  EXPECT_EQ(coding->allCompatibleECUs, (std::vector<std::string>{"CAS"}));

  readOut("CAS");
  ASSERT_EQ(coding->shownView(), 3);
  choose("KOMFORTSTART", 1);
  Toast* toast = ui->stack().findChild<Toast*>("toast");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->text(), "Unfortunately coding is not possible over WIFI. More information: support@torvex.example");
  // Recorded and applied, but there is no way to write it.
  EXPECT_EQ(coding->currentSession->linesToWrite.size(), 1u);
  EXPECT_TRUE(bulletFilled("KOMFORTSTART", 1));
  EXPECT_FALSE(coding->doCodingBtn_CodingsForECU->isVisibleTo(coding));
  coding->doCodingBtn_CodingsForECU_tapped();
  EXPECT_EQ(ui->stack().topScreen(), coding);
  coding->disclaimerScreenVC_didFinishWithAgreement(true);
  EXPECT_EQ(coding->progressDialogForCoding.data(), nullptr);
  for (const std::string& request : fake.received()) EXPECT_NE(request.rfind("2E", 0), 0u) << request;
}

TEST_F(CodingScreenTest, VehicleWithoutCodingDataSaysSoWithoutADialog) {
  open();
  check();
  ASSERT_NE(coding->findChild<QPushButton*>("ecuBtn_CAS"), nullptr);
  coding->currentSession->currentModell = ui->mdm().allPossibleECUCodings.at("default");
  coding->checkCodingCompatibilityBtn_tapped();
  ui->settle();
  EXPECT_EQ(ui->stack().topScreen(), coding);
  EXPECT_FALSE(coding->currentSession->isValid);
  EXPECT_EQ(coding->statusTV->toPlainText(), "There are no codings for this vehicle model.");
  EXPECT_TRUE(ui->mdm().workableModell->codableECUs().empty());
  EXPECT_EQ(coding->findChild<QPushButton*>("ecuBtn_CAS"), nullptr);
}

}  // namespace
}  // namespace torvex::test

namespace torvex::test {
namespace {

// Pictures of every view and dialog of coding, each checked for its look.
class CodingScreenTour : public CodingScreenTest {
 protected:
  // Notices of earlier steps are gone; each picture shows only its own.
  void shot(const char* name) {
    screenshotLooksRight(*ui, QString("coding_%1_%2").arg(name, language));
    qDeleteAll(ui->stack().findChildren<Toast*>());
  }

  void run(const char* lang) {
    language = lang;
    open(lang);
    shot("start");

    // The check: running, at its end, and the units it found.
    car.holdAt("22 3F 00");
    coding->checkCodingCompatibilityBtn_tapped();
    ASSERT_TRUE(car.waitUntilHeld());
    shot("check_running");
    car.release();
    auto* dialog = endOfOperation();
    shot("check_done");
    tapOK(dialog);
    shot("units");

    // Another long operation still alive: nothing starts, the user is told.
    auto done = std::make_shared<std::atomic<bool>>(false);
    struct Release {
      std::shared_ptr<std::atomic<bool>> done;
      ~Release() { *done = true; }
    } release{done};
    ASSERT_TRUE(LongOperation::start("another", [done] {
      while (!*done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }));
    const auto unitsBefore = coding->allCompatibleECUs;
    coding->checkCodingCompatibilityBtn_tapped();
    EXPECT_EQ(ui->stack().topScreen(), coding);
    EXPECT_EQ(coding->allCompatibleECUs, unitsBefore);
    EXPECT_EQ(ui->mdm().workableModell->codableECUs().size(), 2u);
    shot("busy");
    *done = true;
    ASSERT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(10)));
    AlertView::current(ui->delegate->window())->tapButton(0);
    ui->settle();

    // A unit, its read-out running and done, its values.
    coding->ecuBtn_tapped("KOMBI");
    shot("unit");
    car.holdAt("22 30 00");
    coding->ecuAuslesenBtn_tapped();
    ASSERT_TRUE(car.waitUntilHeld());
    ui->waitFor([&] { return coding->progressDialogForCoding->explanationTV->toPlainText().contains("\n"); });
    shot("readout_running");
    car.release();
    dialog = endOfOperation();
    shot("readout_done");
    tapOK(dialog);
    shot("values");
    choose("BC_DIGITAL_V", 1);
    shot("value_chosen");
    // Further down: the unit's own value that none of the parameter's values has.
    auto [section, row] = indexOf("WARNUNG_GESCHW_LIMIT", 0);
    coding->theCodingValuesTableView->ensureWidgetVisible(
        coding->theCodingValuesTableView->rowWidget(section, row + 1));
    shot("values_current_value");

    // The disclaimer, at its top and agreed at its end; the write done.
    coding->doCodingBtn_CodingsForECU_tapped();
    auto* disclaimer = qobject_cast<DisclaimerScreenVC*>(ui->stack().topScreen());
    ASSERT_NE(disclaimer, nullptr);
    shot("disclaimer");
    disclaimer->checkmarkBtn_tapped();
    disclaimer->scrollView->verticalScrollBar()->setValue(disclaimer->scrollView->verticalScrollBar()->maximum());
    shot("disclaimer_agreed");
    disclaimer->agreeBtn_tapped();
    ui->settle();
    dialog = endOfOperation();
    shot("write_done");
    tapOK(dialog);
    shot("values_written");

    // The backups: one selected, two selected, the question before deleting, a refused one.
    readOut("KOMBI");
    coding->backBtn_CodingsForECU_tapped();
    coding->backupBtn_tapped();
    auto* choice = qobject_cast<DialogSelectBackupForRestoreVC*>(ui->stack().topScreen());
    ASSERT_NE(choice, nullptr);
    choice->didSelectRow(0);
    shot("backups");
    choice->didSelectRow(1);
    shot("backups_two");
    choice->deleteBtn_tapped();
    shot("backups_delete");
    AlertView::current(ui->delegate->window())->tapButton(1);
    ui->settle();
    shot("backups_none");
    choice->backBtn_tapped();
    ui->settle();
    readOut("KOMBI");
    {
      std::ofstream(ui->platform.services().documents.pathFor("R56_KOMBI_V5_2014-03-01_10+00_READ"))
          << "30 00 01 \n31 ";
    }
    coding->backBtn_CodingsForECU_tapped();
    coding->backupBtn_tapped();
    choice = qobject_cast<DialogSelectBackupForRestoreVC*>(ui->stack().topScreen());
    ASSERT_NE(choice, nullptr);
    choice->didSelectRow(0);
    choice->loadBtn_tapped();
    ui->settle();
    shot("backup_refused");

    // A backup equal to the unit: the notice when it is loaded, the values with nothing to write.
    coding->backupBtn_tapped();
    choice = qobject_cast<DialogSelectBackupForRestoreVC*>(ui->stack().topScreen());
    ASSERT_NE(choice, nullptr);
    choice->didSelectRow(static_cast<int>(choice->allAvailableBackupsAsFiles.size()) - 1);
    choice->loadBtn_tapped();
    ui->settle();
    shot("backup_equal");
    coding->codingPossibilitiesBtn_tapped();
    shot("values_nothing_to_write");

    // A write whose read-back differs.
    coding->codingPossibilitiesBtn_tapped();
    choose("BC_DIGITAL_V", 0);
    kombi.readAnswers({{0x62, 0x30, 0x00, 0x01}});
    dialog = writeAgreeing();
    shot("write_failed");
    tapOK(dialog);
    shot("unit_after_failed_write");

    // Over the K-line: the notice when a value is chosen, and the alert of the check.
    kombi.readAnswers({});
    readOut("KOMBI");
    ui->mdm().workableModell->communicationProtocolToUse = kProtocolKLine;
    choose("BC_DIGITAL_V", 1);
    shot("values_kline");
    coding->backBtn_CodingsForECU_tapped();
    coding->backBtn_ManageCodableECU_tapped();
    coding->checkCodingCompatibilityBtn_tapped();
    shot("kline_alert");
    AlertView::current(ui->delegate->window())->tapButton(0);
    tapOK(endOfOperation());

    ui->mdm().workableModell->communicationProtocolToUse = kProtocolCAN;
    // A vehicle without coding data.
    coding->currentSession->currentModell = ui->mdm().allPossibleECUCodings.at("default");
    coding->checkCodingCompatibilityBtn_tapped();
    shot("no_codings");
  }

  QString language;
};

TEST_F(CodingScreenTour, German) { run("de"); }
TEST_F(CodingScreenTour, English) { run("en"); }

}  // namespace
}  // namespace torvex::test
