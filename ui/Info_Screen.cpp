#include "ui/Info_Screen.h"

namespace torvex {

Info_Screen::Info_Screen(QWidget* parent) : ActionBar_Base_Screen(parent) {
  setObjectName("Info_Screen");
  setTabItem("Info", "info2");
}

}  // namespace torvex
