#pragma once

#include "ui/ActionBar_Base_Screen.h"

namespace torvex {

class Setting_Screen : public ActionBar_Base_Screen {
  Q_OBJECT

 public:
  explicit Setting_Screen(QWidget* parent = nullptr);
};

}  // namespace torvex
