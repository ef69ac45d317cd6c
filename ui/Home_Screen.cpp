#include "ui/Home_Screen.h"

namespace torvex {

Home_Screen::Home_Screen(QWidget* parent) : ActionBar_Base_Screen(parent) {
  setObjectName("Home_Screen");
  setTabItem("Main", "input02");
}

}  // namespace torvex
