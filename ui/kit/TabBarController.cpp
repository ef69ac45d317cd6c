#include "ui/kit/TabBarController.h"

#include <QTabBar>

#include "ui/ActionBar_Base_Screen.h"
#include "ui/kit/Screen.h"

namespace torvex {

TabBarController::TabBarController(QWidget* parent) : QTabWidget(parent) {
  setTabPosition(QTabWidget::South);
  setDocumentMode(true);
  setIconSize(QSize(30, 30));
  tabBar()->setExpanding(true);
  setStyleSheet(
      "QTabWidget::pane { border: 0; }"
      "QTabBar { background: #101010; }"
      "QTabBar::tab { background: #101010; color: #9a9a9a; padding: 6px 0; min-height: 40px; }"
      "QTabBar::tab:selected { color: #ffffff; background: #262626; }");
  // Only a switch the user can see makes a screen appear (not the tabs being added).
  connect(this, &QTabWidget::currentChanged, this, [this] {
    if (isVisible()) currentScreenWillAppear();
  });
}

void TabBarController::currentScreenWillAppear() {
  if (auto* screen = qobject_cast<Screen*>(currentWidget())) screen->viewWillAppear();
}

void TabBarController::addScreen(QWidget* screen) {
  auto* base = qobject_cast<ActionBar_Base_Screen*>(screen);
  if (base)
    addTab(screen, base->tabImage(), base->tabTitle());
  else
    addTab(screen, screen->windowTitle());
}

}  // namespace torvex
