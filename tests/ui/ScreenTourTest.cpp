#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScrollBar>
#include <QTextEdit>
#include <set>

#include "ui/Home_Screen.h"
#include "ui/Info_Screen.h"
#include "ui/ProgressDialogDuringConnectionTest_F.h"
#include "ui/ProgressDialogDuringDiagnosisOrClearing_F.h"
#include "ui/Setting_Screen.h"
#include "ui/VehicleChoice.h"
#include "ui/kit/Controls.h"
#include "ui/kit/TabBarController.h"
#include "ui/kit/Toast.h"
#include "LookCheck.h"
#include "UiHarness.h"

namespace torvex {
namespace {

// The screenshot checks its look.
#define TOUR_SHOT(name) ASSERT_TRUE(ui.screenshot(name + suffix))

// Pictures of every screen and dialog in both languages, each checked for its look.
TEST(ScreenTour, EveryScreenInGermanAndEnglish) {
  for (const char* lang : {"de", "en"}) {
    SCOPED_TRACE(lang);
    test::UiHarness ui({lang});
    const QString suffix = QString("_%1").arg(lang);
    auto* tabs = ui.delegate->tabBarController();
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      TOUR_SHOT("tour_tab" + QString::number(i));
    }
    tabs->setCurrentIndex(0);
    auto* home = ui.find<Home_Screen>("Home_Screen");
    // A model whose name takes two lines.
    home->select_FahrzeugKategoryVCDidFinishWithFahrzeugModell(ui.mdm().allFahrzeugKategorien.at(1)->fahrzeugModelle.at(0));
    TOUR_SHOT(QString("tour_home_model"));
    const QString deletedNotice = tr_("Session-Debug Log-Datei wurde gelöscht.");

    // The vehicle lists, as they open: the series list with the log's notice.
    auto* series = new Select_FahrzeugKategoryVC(ui.mdm(), home);
    home->presentViewController(series, true);
    Toast* toast = Toast::show(series, deletedNotice, 3000);
    TOUR_SHOT(QString("tour_series"));
    delete toast;
    series->tableView->tapRow(0, 5);
    TOUR_SHOT(QString("tour_models"));
    home->dismissViewController(false);
    ui.settle();

    // The connection test: running with the notice of the new session log, then its outcomes.
    auto* connection = new ProgressDialogDuringConnectionTest_F(ui.mdm(), home);
    home->presentViewController(connection, true);
    toast = Toast::show(connection, deletedNotice, 3000);
    TOUR_SHOT(QString("tour_connection_test"));
    connection->prepareProgressDialogDuringConnectionTest(kStageNoConnection);
    TOUR_SHOT(QString("tour_connection_failed"));
    delete toast;
    connection->refreshScreen();
    connection->prepareProgressDialogDuringConnectionTest(kStageEngineIdentified);
    TOUR_SHOT(QString("tour_connection_identified"));
    connection->refreshScreen();
    connection->prepareProgressDialogDuringConnectionTest(kStageCanWithoutExtendedAddressNoEngine);
    TOUR_SHOT(QString("tour_connection_can"));
    home->dismissViewController(false);

    // The progress dialog running and at its end.
    struct NoOwner : ProgressDialogDelegate {
      void set_canContinueWithDiagnosisOrClearing_To_False() override {}
      void showDiagnosisResult() override {}
    } owner;
    // With the longest title a diagnosis gives it.
    auto* progress = new ProgressDialogDuringDiagnosisOrClearing_F(
        ui.mdm(), &owner, tr_("Verstärkte BMW Diagnose mit zusätzlicher OBD Diagnose läuft. \nBitte warten…"));
    home->presentViewController(progress, true);
    progress->updateProgressDialogDuringDiagnosisOrClearing_F_Thread(
        ProgressDialogInfoForUpdate::initWithProgressBarValue(40, kMsgDiagnosisUnitAsked, 12));
    TOUR_SHOT(QString("tour_progress"));
    progress->updateProgressDialogDuringDiagnosisOrClearing_F_Thread(
        ProgressDialogInfoForUpdate::initWithProgressBarValue(100, kMsgDiagnosisDone, 12));
    progress->operationEnded();
    TOUR_SHOT(QString("tour_progress_done"));
    progress->updateProgressDialogDuringDiagnosisOrClearing_F_Thread(
        ProgressDialogInfoForUpdate::initWithMessageID(kMsgClearingDone));
    TOUR_SHOT(QString("tour_progress_cleared"));
    progress->updateProgressDialogDuringDiagnosisOrClearing_F_Thread(
        ProgressDialogInfoForUpdate::initWithMessageID(kMsgConnectionLost));
    TOUR_SHOT(QString("tour_progress_connection_lost"));
    progress->updateProgressDialogDuringDiagnosisOrClearing_F_Thread(
        ProgressDialogInfoForUpdate::initWithMessageID(kMsgBackupReadsDisagree));
    TOUR_SHOT(QString("tour_progress_backup_reads_disagree"));
    home->dismissViewController(false);
    ui.settle();

    // The mail composer, and where the mail went without a mail program.
    auto* settings = ui.find<Setting_Screen>("Setting_Screen");
    tabs->setCurrentWidget(settings);
    settings->sendEngineLogBtntapped();
    TOUR_SHOT(QString("tour_mail_composer"));
    qobject_cast<MailComposer*>(ui.stack().topScreen())->tapSend();
    ui.settle();
    TOUR_SHOT(QString("tour_mail_saved"));
    AlertView::current(ui.delegate->window())->tapButton(0);
    ui.settle();

    // The info screen's end with the web address, and its mail address tapped.
    auto* info = ui.find<Info_Screen>("Info_Screen");
    tabs->setCurrentWidget(info);
    info->infoTV->verticalScrollBar()->setValue(info->infoTV->verticalScrollBar()->maximum());
    TOUR_SHOT(QString("tour_info_end"));
    info->emailTV->openLink(QUrl("mailto:" + info->emailTV->toPlainText()));
    TOUR_SHOT(QString("tour_info_mail"));
    qobject_cast<MailComposer*>(ui.stack().topScreen())->tapCancel();
    ui.settle();

    // An alert over the home screen.
    tabs->setCurrentWidget(home);
    home->showConnectFirstScreen();
    TOUR_SHOT(QString("tour_alert"));
    AlertView::current(ui.delegate->window())->tapButton(0);
    ui.settle();
  }
}

}  // namespace
}  // namespace torvex
