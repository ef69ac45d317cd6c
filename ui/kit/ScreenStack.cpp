/*
 * Keeps a root widget at the bottom and a list of presented screens above it. Each screen is
 * presented by the one below it, and the root or anything inside it presents the first screen.
 * Presenting adopts a screen at full size, disables what it covers and calls the appear hooks.
 * Dismissing removes the presented screen and every screen above it, re-enables what is uncovered
 * and calls the hooks again. Push transitions slide a screen's position, and an application-wide
 * event filter swallows input for twice the transition time.
 */
#include "ui/kit/ScreenStack.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPropertyAnimation>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "ui/kit/Screen.h"
#include "ui/kit/Style.h"

namespace torvex {

namespace {
// The fallback for widgets that lie in no stack.
QPointer<ScreenStack> mainStack;
// Shared by all stacks. A value of 0 makes pushes instant and disables the input block.
int transitionMs = 250;
}  // namespace

ScreenStack::ScreenStack(QWidget* parent) : QWidget(parent) {
  setObjectName("ScreenStack");
  Style::apply(this);
  // Sees every event of the application, to swallow input during transitions.
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

// Returns the nearest stack among the widget and its ancestors, otherwise the main stack.
ScreenStack* ScreenStack::of(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (auto* s = qobject_cast<ScreenStack*>(const_cast<QWidget*>(w))) return s;
  return mainStack.data();
}

ScreenStack* ScreenStack::main() { return mainStack.data(); }
void ScreenStack::setMain(ScreenStack* stack) { mainStack = stack; }
void ScreenStack::setTransitionDuration(int ms) { transitionMs = ms < 0 ? 0 : ms; }
int ScreenStack::transitionDuration() { return transitionMs; }

// The root is lowered, so presented screens and overlays always stay above it.
void ScreenStack::setRoot(QWidget* root) {
  root_ = root;
  root_->setParent(this);
  root_->setGeometry(rect());
  root_->show();
  root_->lower();
}

// Example: with screens_ = [A, B], the root presents A, A presents B, and B or any widget not in
// the list presents nothing.
Screen* ScreenStack::presentedBy(const QWidget* presenter) const {
  if (presenter == root_ || (root_ && root_->isAncestorOf(presenter)))
    return screens_.empty() ? nullptr : screens_.front().data();
  for (size_t i = 0; i + 1 < screens_.size(); ++i)
    if (screens_[i] == presenter) return screens_[i + 1].data();
  return nullptr;
}

Screen* ScreenStack::topScreen() const {
  return screens_.empty() ? nullptr : screens_.back().data();
}

void ScreenStack::present(Screen* presenter, Screen* screen, Transition transition) {
  // A screen presents over itself only; anything it had presented goes first.
  if (presenter && presentedBy(presenter)) dismissPresentedBy(presenter, Transition::None);
  // The widget being covered is the current top screen, or the root when no screen is shown.
  QWidget* below = screens_.empty() ? root_ : screens_.back().data();
  if (auto* belowScreen = qobject_cast<Screen*>(below)) belowScreen->viewWillDisappear();
  screen->setParent(this);
  screen->setGeometry(rect());
  screens_.push_back(screen);
  screen->viewWillAppear();
  screen->show();
  screen->raise();
  // Widgets marked with the "overlay" property are raised again so they stay above the new screen.
  for (QObject* child : children())
    if (auto* w = qobject_cast<QWidget*>(child); w && w->property("overlay").toBool()) w->raise();
  // The covered widget is disabled so it cannot take input while it is hidden beneath.
  if (below) below->setEnabled(false);
  // Only push transitions move the screen. Modal and None show it in place at once, and
  // viewDidAppear follows immediately, even while a push is still sliding.
  if (transition == Transition::PushFromRight || transition == Transition::PushFromLeft)
    runPush(screen, true, transition == Transition::PushFromLeft, nullptr);
  screen->viewDidAppear();
}

void ScreenStack::dismissPresentedBy(const QWidget* presenter, Transition transition) {
  Screen* first = presentedBy(presenter);
  if (!first) return;
  // Finds the first screen to remove. It is always in the list, since presentedBy returned it from
  // there.
  size_t index = 0;
  while (index < screens_.size() && screens_[index] != first) ++index;
  std::vector<QPointer<Screen>> removed(screens_.begin() + static_cast<long>(index), screens_.end());
  screens_.erase(screens_.begin() + static_cast<long>(index), screens_.end());
  QWidget* uncovered = screens_.empty() ? root_ : screens_.back().data();
  // Disappear hooks run from the top screen downwards.
  for (auto it = removed.rbegin(); it != removed.rend(); ++it)
    if (*it) (*it)->viewWillDisappear();
  if (uncovered) {
    uncovered->setEnabled(true);
    // A root that is not a Screen gets the rootWillAppear signal instead of the hook.
    if (auto* s = qobject_cast<Screen*>(uncovered))
      s->viewWillAppear();
    else if (uncovered == root_)
      emit rootWillAppear();
  }
  bool push = transition == Transition::PushFromRight || transition == Transition::PushFromLeft;
  for (size_t i = 0; i < removed.size(); ++i) {
    Screen* s = removed[i].data();
    if (!s) continue;
    // Only the screen directly above the uncovered one slides out. Any screens above it vanish at
    // once.
    if (push && i == 0 && transitionMs > 0) {
      runPush(s, false, transition == Transition::PushFromLeft, s);
    } else {
      s->hide();
      s->deleteLater();
    }
  }
  // Blocks input after every push dismissal, even when no screen slid. With a duration of 0,
  // nothing is blocked.
  if (push) ignoreTouchesFor(transitionMs * 2);
  if (auto* s = qobject_cast<Screen*>(uncovered)) s->viewDidAppear();
}

// Slides `moving` in from a side or out toward one, then hides and deletes toRemove when done.
// Example with a width of 400: sliding in from the left goes from -400 to 0, and sliding out
// toward the left side goes from 0 to 400.
void ScreenStack::runPush(QWidget* moving, bool in, bool fromLeft, QWidget* toRemove) {
  ignoreTouchesFor(transitionMs * 2);
  // With no duration there is no animation, and the screen is removed at once.
  if (transitionMs == 0) {
    if (toRemove) {
      toRemove->hide();
      toRemove->deleteLater();
    }
    return;
  }
  const int w = width();
  auto* anim = new QPropertyAnimation(moving, "pos", this);
  anim->setDuration(transitionMs);
  if (in) {
    anim->setStartValue(QPoint(fromLeft ? -w : w, 0));
    anim->setEndValue(QPoint(0, 0));
  } else {
    anim->setStartValue(QPoint(0, 0));
    anim->setEndValue(QPoint(fromLeft ? w : -w, 0));
  }
  // The screen may be deleted before the animation finishes; the pointer then reads null and the
  // removal is skipped.
  QPointer<QWidget> remove = toRemove;
  connect(anim, &QPropertyAnimation::finished, this, [remove] {
    if (remove) {
      remove->hide();
      remove->deleteLater();
    }
  });
  anim->start(QAbstractAnimation::DeleteWhenStopped);
}

// Each call takes a new generation number, so an earlier timer cannot end a later block. Example:
// a 500 ms block at t = 0 and another at t = 300; the first timer fires at 500, sees generation 2,
// not 1, and input stays blocked until 800.
void ScreenStack::ignoreTouchesFor(int ms) {
  if (ms <= 0) return;
  ignoringTouches_ = true;
  int generation = ++touchBlockGeneration_;
  QTimer::singleShot(ms, this, [this, generation] {
    if (generation == touchBlockGeneration_) ignoringTouches_ = false;
  });
}

// During a block, presses, releases, double-clicks, touch begins and key presses aimed at the
// stack or its descendants are swallowed. Other events, and input to other windows, pass through.
bool ScreenStack::eventFilter(QObject* watched, QEvent* event) {
  if (ignoringTouches_) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::TouchBegin:
      case QEvent::KeyPress: {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && (w == this || isAncestorOf(w))) return true;
        break;
      }
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The bottom of the free content area. Only when no screen is presented and the root is a
// QTabWidget with a visible tab bar is the bar's height left out.
int ScreenStack::contentBottom() const {
  auto* tabs = qobject_cast<QTabWidget*>(root_);
  if (screens_.empty() && tabs && tabs->tabBar()->isVisible()) return height() - tabs->tabBar()->height();
  return height();
}

void ScreenStack::resizeEvent(QResizeEvent*) { layoutChildren(); }

// Keeps the root and every presented screen covering the whole stack; screens already deleted are
// skipped.
void ScreenStack::layoutChildren() {
  if (root_) root_->setGeometry(rect());
  for (auto& s : screens_)
    if (s) s->setGeometry(rect());
}

}  // namespace torvex
