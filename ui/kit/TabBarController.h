#pragma once

#include <QTabWidget>

namespace torvex {

// The phone's tab bar: the screens above, their tabs along the bottom edge.
class TabBarController : public QTabWidget {
  Q_OBJECT

 public:
  explicit TabBarController(QWidget* parent = nullptr);
  // Adds a screen with the tab title and image it set for itself.
  void addScreen(QWidget* screen);
  // Tells the screen of the current tab that it comes into view.
  void currentScreenWillAppear();
};

}  // namespace torvex
