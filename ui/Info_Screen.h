#pragma once

#include "ui/ActionBar_Base_Screen.h"
#include "ui/kit/Controls.h"

namespace torvex {

// The third tab: version, support address and the help text.
class Info_Screen : public ActionBar_Base_Screen {
  Q_OBJECT

 public:
  Info_Screen(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                    QWidget* parent = nullptr);
  void viewWillAppear() override;

  // The key of the help text (it is itself the German text).
  static const char* helpTextKey();

  NavigationBar* navigationBar;
  TextView* versionTV;
  TextView* emailTV;
  TextView* infoTV;
};

}  // namespace torvex
