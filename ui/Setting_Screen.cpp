#include "ui/Setting_Screen.h"

namespace torvex {

Setting_Screen::Setting_Screen(QWidget* parent) : ActionBar_Base_Screen(parent) {
  setObjectName("Setting_Screen");
  setTabItem("Settings", "pinion2");
}

}  // namespace torvex
