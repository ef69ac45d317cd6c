#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScrollBar>
#include <QTextEdit>
#include <set>

#include "core/MainDataManager.h"
#include "procedures/MonitoringRun.h"
#include "ui/Home_Screen.h"
#include "ui/Info_Screen.h"
#include "ui/KategorySummary_Screen.h"
#include "ui/ProgressDialogDuringConnectionTest_F.h"
#include "ui/ProgressDialogDuringDiagnosisOrClearing_F.h"
#include "ui/SelectParameter_Screen.h"
#include "ui/Select_ParameterVC.h"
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

// What the window shows where it must not show more than is so: a run stopping after Cancel
// and its cancelled end, the fault summary of a diagnosis that did not reach its end, the home
// screen after a lost connection, monitoring values with and without their units and after a
// lost link, and the parameter list with nothing to offer.
TEST(ScreenTour, StatesThatShowOnlyWhatIsSo) {
  for (const char* lang : {"de", "en"}) {
    SCOPED_TRACE(lang);
    test::UiHarness ui({lang});
    const QString suffix = QString("_%1").arg(lang);
    MainDataManager& mdm = ui.mdm();
    auto* home = ui.find<Home_Screen>("Home_Screen");
    home->select_FahrzeugKategoryVCDidFinishWithFahrzeugModell(mdm.allFahrzeugKategorien.at(1)->fahrzeugModelle.at(1));
    mdm.workableModell = std::make_unique<WorkableModell>(*mdm.allFahrzeugKategorien.at(1)->fahrzeugModelle.at(1), mdm);

    // A diagnosis and a clearing stopping after Cancel, and their ends once the worker has ended.
    struct NoOwner : ProgressDialogDelegate {
      void set_canContinueWithDiagnosisOrClearing_To_False() override {}
      void showDiagnosisResult() override {}
    } owner;
    for (auto run : {ProgressDialogDuringDiagnosisOrClearing_F::Run::Diagnosis,
                     ProgressDialogDuringDiagnosisOrClearing_F::Run::Clearing}) {
      const bool diagnosis = run == ProgressDialogDuringDiagnosisOrClearing_F::Run::Diagnosis;
      auto* progress = new ProgressDialogDuringDiagnosisOrClearing_F(
          mdm, &owner,
          diagnosis ? tr_("Verstärkte BMW Diagnose mit zusätzlicher OBD Diagnose läuft. \nBitte warten…")
                    : tr_("Ausgewählte Fehlercodes und OBD Fehler werden gelöscht…"));
      progress->setRun(run);
      home->presentViewController(progress, true);
      progress->updateProgressDialogDuringDiagnosisOrClearing_F_Thread(ProgressDialogInfoForUpdate::initWithProgressBarValue(
          40, diagnosis ? kMsgDiagnosisUnitAsked : kMsgClearingStep, 12));
      progress->theCancelBtnTapped();
      const QString name = diagnosis ? "tour_progress" : "tour_progress_clearing";
      TOUR_SHOT(name + "_stopping");
      progress->operationEnded();
      TOUR_SHOT(name + "_cancelled");
      home->dismissViewController(false);
      ui.settle();
    }

    // The fault summary of a diagnosis that did not reach its end: the notice above the list.
    mdm.workableModell->diagnosisIncomplete = true;
    auto* summary = new KategorySummary_Screen(mdm, nullptr, nullptr);
    home->presentViewController(summary, true);
    EXPECT_TRUE(summary->incompleteNoticeLbl->isVisibleTo(summary));
    EXPECT_TRUE(summary->sendReportBtn->isVisibleTo(summary));
    TOUR_SHOT(QString("tour_fault_summary_incomplete"));
    home->dismissViewController(false);
    ui.settle();
    mdm.workableModell->diagnosisIncomplete = false;

    // The connection lost after a test that read the battery voltage.
    mdm.setElmVoltage("13.2V");
    mdm.functionDiagnose = true;
    mdm.connectionStatus = kConnectionFailed;
    home->updateAllDependingDataOnScreen();
    EXPECT_EQ(home->verbindungTF->text(), tr_("nicht OK") + " / " + tr_("keine Info"));
    TOUR_SHOT(QString("tour_home_connection_lost"));

    // Monitoring: a number with its unit, a status text without one, empty slots by their names;
    // then the link lost.
    std::vector<ECUParameter*> withUnit;
    for (ECUParameter* p : mdm.allECUVariantParameters)
      if (withUnit.size() < 4 && !p->einh.empty() && p->einh != "-" && p->name.size() < 30) withUnit.push_back(p);
    ASSERT_EQ(withUnit.size(), 4u);
    ECUVariant* engine = mdm.records().make<ECUVariant>("tour", 4712);
    engine->parameterList = withUnit;
    mdm.workableModell->motor = engine;
    mdm.workableModell->communicationProtocolToUse = kProtocolKLine;
    mdm.connectionStatus = kConnectionUp;
    auto* monitoring = new SelectParameter_Screen(mdm, nullptr, home);
    home->presentViewController(monitoring, true);
    for (int slot : {0, 1, 3}) monitoring->parameterHasBeenDroppedInField(withUnit[static_cast<size_t>(slot)], slot);
    monitoring->showValue(QString::fromStdString(MonitoringRun::screenValueText(812.5f)), 0);
    monitoring->showValue(tr_("Kommunikationsproblem"), 1);
    EXPECT_TRUE(monitoring->parameterUnitLbl0->isVisibleTo(monitoring));
    EXPECT_FALSE(monitoring->parameterUnitLbl1->isVisibleTo(monitoring));
    EXPECT_FALSE(monitoring->parameterUnitLbl3->isVisibleTo(monitoring));
    TOUR_SHOT(QString("tour_monitoring_values"));
    monitoring->showNoCurrentValues();
    monitoring->showAlertWithText(tr_("Monitoring_ConnectionLost"));
    TOUR_SHOT(QString("tour_monitoring_connection_lost"));
    AlertView::current(ui.delegate->window())->tapButton(0);
    ui.settle();

    // The parameter list with nothing to offer: no engine identified, or one without parameters.
    for (ECUVariant* motor : {static_cast<ECUVariant*>(nullptr), mdm.records().make<ECUVariant>("bare", 4713)}) {
      mdm.workableModell->motor = motor;
      monitoring->parameterBtn2->click();
      auto* list = qobject_cast<Select_ParameterVC*>(ui.stack().topScreen());
      ASSERT_NE(list, nullptr);
      EXPECT_TRUE(list->reasonTV->isVisibleTo(list));
      TOUR_SHOT(QString(motor ? "tour_parameter_list_engine_without_parameters" : "tour_parameter_list_no_engine"));
      list->backBtnTapped();
      ui.settle();
      EXPECT_EQ(monitoring->parameterNameLbl2->text(), "P3");
    }
    home->dismissViewController(false);
    ui.settle();
  }
}

}  // namespace
}  // namespace torvex
