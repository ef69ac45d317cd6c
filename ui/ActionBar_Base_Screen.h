#pragma once

#include <QIcon>
#include <QString>
#include "ui/kit/Screen.h"

namespace torvex {

class MainDataManager;

// The localized text of a screen key.
QString tr_(const char* key);

// The base of the full screens: portrait, no status bar, a reference to the central object
// and to the screen that presented this one.
class ActionBar_Base_Screen : public Screen {
  Q_OBJECT

 public:
  explicit ActionBar_Base_Screen(QWidget* parent = nullptr);

  MainDataManager* mainDataManager() const { return mainDataManager_; }
  QObject* delegate() const { return delegate_; }
  void setDelegate(QObject* delegate) { delegate_ = delegate; }

  const QString& tabTitle() const { return tabTitle_; }
  const QIcon& tabImage() const { return tabImage_; }

 protected:
  void setTabItem(const char* titleKey, const char* imageName);

 private:
  MainDataManager* mainDataManager_;
  QObject* delegate_ = nullptr;
  QString tabTitle_;
  QIcon tabImage_;
};

}  // namespace torvex
