#pragma once

#include "ui/ActionBar_Base_Screen.h"

namespace torvex {

class Info_Screen : public ActionBar_Base_Screen {
  Q_OBJECT

 public:
  explicit Info_Screen(QWidget* parent = nullptr);
};

}  // namespace torvex
