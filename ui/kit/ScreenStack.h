#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

namespace torvex {

class Screen;

// The window's content: the root (the tab bar) with the presented screens stacked over it. Only
// the top screen takes input, so the tab bar cannot be reached while anything is presented.
// Overlays (alerts, toasts) lie over everything. The stack carries the window's one style.
class ScreenStack : public QWidget {
  Q_OBJECT

 public:
  enum class Transition { None, Modal, PushFromRight, PushFromLeft };

  explicit ScreenStack(QWidget* parent = nullptr);

  // The stack a widget lives in (walking up its parents), else the main one.
  static ScreenStack* of(const QWidget* widget);
  static ScreenStack* main();
  static void setMain(ScreenStack* stack);

  // Length of the push transition; touches are ignored during it and as long again after it.
  // Tests set 0 to have transitions finish at once.
  static void setTransitionDuration(int ms);
  static int transitionDuration();

  void setRoot(QWidget* root);
  QWidget* root() const { return root_; }

  // Shows the screen over the presenter (the top screen when presenter is not in the stack).
  void present(Screen* presenter, Screen* screen, Transition transition);
  // Removes the screen the presenter presented and everything above it.
  void dismissPresentedBy(const QWidget* presenter, Transition transition);
  Screen* presentedBy(const QWidget* presenter) const;
  Screen* topScreen() const;
  int depth() const { return static_cast<int>(screens_.size()); }
  bool ignoringTouches() const { return ignoringTouches_; }

  // The widget overlays are placed in (always over every screen).
  QWidget* overlayHost() { return this; }
  // The lower edge of what the front screen shows: the stack's bottom, or the top of the tab
  // bar while the tab screens are in front.
  int contentBottom() const;

 signals:
  // The root comes back into view (the last presented screen was dismissed).
  void rootWillAppear();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void layoutChildren();
  void runPush(QWidget* moving, bool in, bool fromLeft, QWidget* toRemove);
  void ignoreTouchesFor(int ms);

  QWidget* root_ = nullptr;
  std::vector<QPointer<Screen>> screens_;
  bool ignoringTouches_ = false;
  int touchBlockGeneration_ = 0;
};

}  // namespace torvex
