#pragma once

#include "ui/ActionBar_Base_Screen.h"

namespace torvex {

class Home_Screen : public ActionBar_Base_Screen {
  Q_OBJECT

 public:
  explicit Home_Screen(QWidget* parent = nullptr);
};

}  // namespace torvex
