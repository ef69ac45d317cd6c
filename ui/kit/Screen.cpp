/*
 * Gives every screen a styled background and hands presenting and dismissing to the ScreenStack
 * that contains it, or to the main stack. The animated flag and the direction strings are mapped
 * onto stack transitions. Without any stack, each call does nothing and presentedViewController
 * returns null.
 */
#include "ui/kit/Screen.h"

#include "ui/kit/ScreenStack.h"

namespace torvex {

Screen::Screen(QWidget* parent) : QWidget(parent) {
  // Without this attribute, a plain QWidget subclass would not have its background painted by the
  // style sheet.
  setAttribute(Qt::WA_StyledBackground, true);
  setObjectName("Screen");
}

ScreenStack* Screen::stack() const { return ScreenStack::of(this); }

void Screen::presentViewController(Screen* screen, bool animated) {
  if (ScreenStack* s = stack()) s->present(this, screen, animated ? ScreenStack::Transition::Modal
                                                                   : ScreenStack::Transition::None);
}

// Any direction other than "fromLeft" pushes from the right.
void Screen::presentViewControllerWithPushDirection(Screen* screen, const QString& direction) {
  if (ScreenStack* s = stack())
    s->present(this, screen, direction == "fromLeft" ? ScreenStack::Transition::PushFromLeft
                                                     : ScreenStack::Transition::PushFromRight);
}

void Screen::dismissViewController(bool animated) {
  if (ScreenStack* s = stack())
    s->dismissPresentedBy(this, animated ? ScreenStack::Transition::Modal
                                         : ScreenStack::Transition::None);
}

// The default differs from presenting: any direction other than "fromRight" is treated as from the
// left.
void Screen::dismissViewControllerWithPushDirection(const QString& direction) {
  if (ScreenStack* s = stack())
    s->dismissPresentedBy(this, direction == "fromRight" ? ScreenStack::Transition::PushFromRight
                                                         : ScreenStack::Transition::PushFromLeft);
}

Screen* Screen::presentedViewController() const {
  ScreenStack* s = stack();
  return s ? s->presentedBy(this) : nullptr;
}

}  // namespace torvex
