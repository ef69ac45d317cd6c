#pragma once

#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/DeviceInfo.h"
#include "platform/Documents.h"
#include "platform/Language.h"
#include "platform/MainQueue.h"
#include "platform/NetworkInterfaces.h"
#include "platform/Notices.h"
#include "platform/UserDefaults.h"
#include "platform/WifiInfo.h"

namespace torvex {

// The platform services the core is given, in place of the phone's own. The composition root
// hands in the real ones, tests their fakes. Every service outlives the objects given it.
struct PlatformServices {
  UserDefaults* userDefaults;
  PreferredLanguages* preferredLanguages;
  NetworkInterfaces* networkInterfaces;
  WifiInfo* wifiInfo;
  Console* console;
  Clock* clock;
  MainQueue* mainQueue;
  DocumentsFolder documents;
  DeviceInfo device;
  Notices* notices = nullptr;  // short on-screen notices; none shown without it
};

}  // namespace torvex
