#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/QuitSignals.h"
#include "platform/Platform.h"
#include "ui/kit/QtMainQueue.h"

namespace {

bool displayAvailable(int argc, char** argv) {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(var);
    if (value && *value) return true;
  }
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "-platform") return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace torvex;
  if (!displayAvailable(argc, argv)) {
    std::fprintf(stderr,
                 "torvex: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                 "Start it from a desktop session, or under a virtual display:\n"
                 "  xvfb-run -a torvex --simulation\n");
    return 1;
  }
  QApplication app(argc, argv);  // takes Qt's own options out of argv
  // Values are printed with a decimal point whatever the user's locale says.
  std::setlocale(LC_NUMERIC, "C");

  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  std::string error;
  auto options = StartupOptions::parse(args, &error);
  if (!options) {
    std::fprintf(stderr, "torvex: %s\n%s", error.c_str(), StartupOptions::usage());
    return 2;
  }

  FileUserDefaults userDefaults(FileUserDefaults::defaultFile());
  SystemPreferredLanguages languages;
  SystemNetworkInterfaces interfaces;
  NmcliWifiInfo wifi;
  StdoutConsole console;
  SystemClock clock;
  QtMainQueue mainQueue(&app);
  ForwardingNotices notices;  // the screens install the toast view as its sink
  PlatformServices platform{&userDefaults, &languages, &interfaces, &wifi, &console, &clock,
                            &mainQueue, DocumentsFolder(DocumentsFolder::defaultRoot()),
                            DeviceInfo::current(), &notices};
  platform.documents.ensureExists();

  // Ended from outside, the program quits as when its window is closed, once no worker runs;
  // the signals stay caught until the delegate has let its last worker end.
  QuitSignals quitSignals;
  AppDelegate delegate(platform, *options);
  delegate.didFinishLaunchingWithOptions();
  QObject::connect(&quitSignals, &QuitSignals::quitRequested, &delegate, &AppDelegate::quitWhenIdle);
  return app.exec();
}
