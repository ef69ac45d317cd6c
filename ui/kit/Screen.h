#pragma once

#include <QWidget>

namespace torvex {

class ScreenStack;

// Anything that is shown full-window: the tab screens, the presented screens and the dialogs.
// The stack calls the appear/disappear hooks as screens come and go.
class Screen : public QWidget {
  Q_OBJECT

 public:
  explicit Screen(QWidget* parent = nullptr);

  virtual void viewWillAppear() {}
  virtual void viewDidAppear() {}
  virtual void viewWillDisappear() {}

  // Presents the screen over this one (the stack owns it from then on).
  void presentViewController(Screen* screen, bool animated);
  // Presents with the push transition ("fromRight" or "fromLeft").
  void presentViewControllerWithPushDirection(Screen* screen, const QString& direction);
  // Closes the screen this one presented (and whatever that one presented).
  void dismissViewController(bool animated);
  void dismissViewControllerWithPushDirection(const QString& direction);

  // The screen this one presented, if any.
  Screen* presentedViewController() const;

 protected:
  ScreenStack* stack() const;
};

}  // namespace torvex
