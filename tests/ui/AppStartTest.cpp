#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabBar>
#include <fstream>

#include "app/AppDelegate.h"
#include "support/TestPlatform.h"
#include "ui/kit/TabBarController.h"

namespace torvex {
namespace {

TEST(AppStart, ShowsThePhoneShapedWindowWithThreeTabs) {
  test::TestPlatform platform;
  StartupOptions options;
  options.simulation = true;
  AppDelegate delegate(platform.services(), options);
  ASSERT_TRUE(delegate.didFinishLaunchingWithOptions());

  ASSERT_NE(delegate.mainDataManager(), nullptr);
  EXPECT_EQ(delegate.mainDataManager(), MainDataManager::mainDataManager());
  EXPECT_EQ(delegate.mainDataManager()->appMode, kAppModeSimulation);
  EXPECT_EQ(delegate.window()->size(), QSize(AppDelegate::kScreenWidth, AppDelegate::kScreenHeight));
  TabBarController* tabs = delegate.tabBarController();
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->widget(0)->objectName(), "Home_Screen");
  EXPECT_EQ(tabs->widget(1)->objectName(), "Setting_Screen");
  EXPECT_EQ(tabs->widget(2)->objectName(), "Info_Screen");
  EXPECT_EQ(tabs->tabText(0), "Main");
  EXPECT_EQ(tabs->tabText(1), "Settings");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(tabs->tabIcon(i).isNull()) << i;

  QApplication::processEvents();
  QDir().mkpath(TORVEX_SCREENSHOT_DIR);
  const QString file = QString(TORVEX_SCREENSHOT_DIR) + "/tabbar.png";
  QPixmap shot = delegate.window()->grab();
  ASSERT_TRUE(shot.save(file));
  EXPECT_GT(QFileInfo(file).size(), 0);
}

TEST(AppStart, GermanUsersGetGermanTabTitlesAndTheLiveAdapter) {
  test::TestPlatform platform;
  platform.languages = FixedPreferredLanguages({"de"});
  AppDelegate delegate(platform.services(), StartupOptions{});
  delegate.didFinishLaunchingWithOptions();
  EXPECT_EQ(delegate.mainDataManager()->appMode, kAppModeLiveAdapter);
  EXPECT_EQ(delegate.mainDataManager()->currentLanguage, "de");
  // The product's own default adapter (never connected to here).
  EXPECT_EQ(delegate.adapterEndpoint().toString(), AppDelegate::defaultAdapterEndpoint().toString());
  EXPECT_EQ(delegate.adapterEndpoint().port, 35000);
  EXPECT_EQ(delegate.tabBarController()->tabText(0), "Start");
  EXPECT_EQ(delegate.tabBarController()->tabText(1), "Einstellungen");
}

TEST(AppStart, ResigningActiveStoresTheVehicleChoice) {
  test::TestPlatform platform;
  platform.userDefaults.setInteger(kKeyKategorieIndex, 3);
  platform.userDefaults.setInteger(kKeyModellIndex, 99);
  StartupOptions options;
  options.adapter = AdapterEndpoint{"127.0.0.1", 35001};
  AppDelegate delegate(platform.services(), options);
  delegate.didFinishLaunchingWithOptions();
  platform.userDefaults.removeKey(kKeyKategorieIndex);
  platform.userDefaults.removeKey(kKeyModellIndex);
  delegate.applicationWillResignActive();
  EXPECT_EQ(platform.userDefaults.integerForKey(kKeyKategorieIndex), 3);
  EXPECT_EQ(platform.userDefaults.integerForKey(kKeyModellIndex), 99);
  EXPECT_NE(platform.console.text().find("-[AppDelegate saveSettingsToSharedPreferences] -  ->"),
            std::string::npos);
}

}  // namespace
}  // namespace torvex

namespace torvex {
namespace {

TEST(AppStart, CorruptSettingsFileGivesDefaultsAndALogEntry) {
  test::TestPlatform platform;
  auto file = platform.root / "settings";
  {
    std::ofstream out(file);
    out << "garbage\n";
  }
  FileUserDefaults defaults(file);
  PlatformServices services = platform.services();
  services.userDefaults = &defaults;
  AppDelegate delegate(services, StartupOptions{});
  delegate.didFinishLaunchingWithOptions();
  EXPECT_EQ(delegate.mainDataManager()->ausgewahlteFahrzeugKategorieIndex, -1);
  EXPECT_NE(platform.console.text().find("is corrupt"), std::string::npos);
  // The file is only replaced by the next save.
  std::ifstream in(file);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "garbage");
  delegate.saveSettingsToSharedPreferences();
  EXPECT_EQ(FileUserDefaults(file).integerForKey(kKeyKategorieIndex), -1);
  // ... and the unreadable file is kept beside it.
  std::ifstream kept(platform.root / "settings.bad");
  std::getline(kept, first);
  EXPECT_EQ(first, "garbage");
}

}  // namespace
}  // namespace torvex
