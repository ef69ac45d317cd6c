#include <gtest/gtest.h>

#include "ui/Home_Screen.h"
#include "ui/ProgressDialogDuringConnectionTest_F.h"
#include "ui/ProgressDialogDuringDiagnosisOrClearing_F.h"
#include "ui/VehicleChoice.h"
#include "ui/kit/TabBarController.h"
#include "UiHarness.h"

namespace torvex {
namespace {

// Pictures of every screen in both languages, for a look at the layout.
TEST(ScreenTour, EveryScreenInGermanAndEnglish) {
  for (const char* lang : {"de", "en"}) {
    SCOPED_TRACE(lang);
    test::UiHarness ui({lang});
    const QString suffix = QString("_%1").arg(lang);
    auto* tabs = ui.delegate->tabBarController();
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      ASSERT_TRUE(ui.screenshot("tour_tab" + QString::number(i) + suffix));
    }
    tabs->setCurrentIndex(0);
    auto* home = ui.find<Home_Screen>("Home_Screen");
    auto* series = new Select_FahrzeugKategoryVC(home);
    home->presentViewController(series, true);
    ASSERT_TRUE(ui.screenshot("tour_series" + suffix));
    series->tableView->tapRow(0, 5);
    ASSERT_TRUE(ui.screenshot("tour_models" + suffix));
    home->dismissViewController(false);

    auto* connection = new ProgressDialogDuringConnectionTest_F(home);
    home->presentViewController(connection, true);
    ASSERT_TRUE(ui.screenshot("tour_connection_test" + suffix));
    home->dismissViewController(false);

    struct NoOwner : ProgressDialogDelegate {
      void set_canContinueWithDiagnosisOrClearing_To_False() override {}
      void showDiagnosisResult() override {}
    } owner;
    auto* progress = new ProgressDialogDuringDiagnosisOrClearing_F(&owner, tr_("Diagnose"));
    home->presentViewController(progress, true);
    progress->updateProgressDialogDuringDiagnosisOrClearing_F_Thread(
        ProgressDialogInfoForUpdate::initWithProgressBarValue(40, kMsgDiagnosisUnitAsked, 12));
    ASSERT_TRUE(ui.screenshot("tour_progress" + suffix));
    home->dismissViewController(false);
    ui.settle();
  }
}

}  // namespace
}  // namespace torvex
