#pragma once

#include <QIcon>
#include <QString>
#include <memory>

#include "procedures/ProcedureContext.h"
#include "ui/kit/Screen.h"

namespace torvex {

class InterBT;
class MainDataManager;

// The localized text of a screen key.
QString tr_(const char* key);

// The base of the full screens: portrait, no status bar, the central object and the adapter
// link the screen is handed where it is made, and the screen that presented this one.
class ActionBar_Base_Screen : public Screen {
  Q_OBJECT

 public:
  ActionBar_Base_Screen(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                        QWidget* parent = nullptr);

  MainDataManager* mainDataManager() const { return mainDataManager_; }
  const std::shared_ptr<InterBT>& link() const { return link_; }
  // What the screen's workers are handed.
  ProcedureContext context() const { return ProcedureContext{*mainDataManager_, link_}; }
  QObject* delegate() const { return delegate_; }
  void setDelegate(QObject* delegate) { delegate_ = delegate; }

  const QString& tabTitle() const { return tabTitle_; }
  const QIcon& tabImage() const { return tabImage_; }

 protected:
  void setTabItem(const char* titleKey, const char* imageName);

 private:
  MainDataManager* mainDataManager_;
  std::shared_ptr<InterBT> link_;
  QObject* delegate_ = nullptr;
  QString tabTitle_;
  QIcon tabImage_;
};

}  // namespace torvex
