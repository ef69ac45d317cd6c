#pragma once

// The look every screenshot is checked for: a title, texts of the one font scale, nothing cut
// off, no style sheet of a screen's own, and no toast over a text or a control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <set>
#include <string>
#include <vector>

#include "ui/kit/Controls.h"
#include "ui/kit/TabBarController.h"
#include "ui/kit/Toast.h"
#include "UiHarness.h"

namespace torvex::test {

// What the window shows in front: the top presented screen, else the current tab's screen.
inline QWidget* front(test::UiHarness& ui) {
  if (Screen* top = ui.stack().topScreen()) return top;
  return ui.delegate->tabBarController()->currentWidget();
}

inline bool showsSomething(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return !b->text().isEmpty() || !b->icon().isNull() || b->findChild<QLabel*>();
  if (auto* l = qobject_cast<QLabel*>(w)) return !l->text().isEmpty() || !l->pixmap().isNull();
  if (auto* t = qobject_cast<QTextEdit*>(w)) return !t->document()->isEmpty();
  return false;
}

// The look every screen must have: a title, texts of the one font scale, and no toast over a
// text or a control of the screen in front.
inline std::vector<std::string> lookProblems(test::UiHarness& ui) {
  std::vector<std::string> problems;
  QWidget* screen = front(ui);
  auto* bar = screen ? screen->findChild<NavigationBar*>() : nullptr;
  if (!bar || !bar->isVisibleTo(screen) || bar->text().isEmpty())
    problems.push_back("no title on " + (screen ? screen->objectName() : QString("nothing")).toStdString());

  static const std::set<int> scale = {Style::kCaptionSize, Style::kFootnoteSize, Style::kBodySize,
                                      Style::kHeadlineSize};
  for (QWidget* w : ui.stack().findChildren<QWidget*>()) {
    if (!w->isVisible() || !showsSomething(w)) continue;
    if (!scale.count(w->font().pixelSize()))
      problems.push_back(w->metaObject()->className() + std::string(" ") + w->objectName().toStdString() +
                         " uses a font of " + std::to_string(w->font().pixelSize()) + " px");
  }

  // Nothing cut off: buttons wide enough for their titles, labels and short texts high enough
  // for their lines (long texts scroll by design).
  for (QWidget* w : screen->findChildren<QWidget*>()) {
    if (!w->isVisible() || !showsSomething(w)) continue;
    const std::string name = w->metaObject()->className() + std::string(" ") + w->objectName().toStdString();
    if (auto* b = qobject_cast<QPushButton*>(w); b && !b->text().isEmpty()) {
      QStyleOptionButton option;
      option.initFrom(b);
      const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
      if (b->fontMetrics().horizontalAdvance(b->text()) > room.width())
        problems.push_back(name + " cuts its title \"" + b->text().toStdString() + "\"");
    }
    if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap() && l->heightForWidth(l->width()) > l->height())
      problems.push_back(name + " cuts its text");
    // Nor too narrow for a line that cannot wrap, or for a word of a wrapping text.
    if (auto* l = qobject_cast<QLabel*>(w); l && l->textFormat() != Qt::RichText && !l->text().isEmpty()) {
      const int room = l->contentsRect().width() - 2 * l->margin() - l->indent() * (l->indent() > 0);
      const QStringList pieces =
          l->text().split(l->wordWrap() ? QRegularExpression("[\\s\\x{200B}]+") : QRegularExpression("\\n"));
      for (const QString& piece : pieces)
        if (l->fontMetrics().horizontalAdvance(piece) > room) {
          problems.push_back(name + " is too narrow for \"" + piece.toStdString() + "\"");
          break;
        }
    }
    // Nothing scrolls sideways: a text or a button is never cut at its side by what holds it (a
    // long word can push a label beyond its row).
    if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w)) {
      const QRect shown = w->visibleRegion().boundingRect();
      if (!shown.isEmpty() && shown.width() < w->width())
        problems.push_back(name + " is cut at its side");
    }
    if (auto* t = qobject_cast<QTextEdit*>(w); t && t->height() < 150 && t->verticalScrollBar()->maximum() > 0)
      problems.push_back(name + " cuts its text");
  }

  // The look comes from the window's one style sheet only.
  for (QWidget* w : ui.stack().findChildren<QWidget*>())
    if (!w->styleSheet().isEmpty())
      problems.push_back(w->metaObject()->className() + std::string(" ") + w->objectName().toStdString() +
                         " carries a style sheet of its own");

  for (Toast* toast : ui.stack().findChildren<Toast*>()) {
    if (!toast->isVisible()) continue;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
      if (!w->isVisible() || !showsSomething(w)) continue;
      // The part of it not scrolled or clipped away.
      const QRect shown = w->visibleRegion().boundingRect();
      const QRect r(w->mapTo(&ui.stack(), shown.topLeft()), shown.size());
      if (!shown.isEmpty() && r.intersects(toast->geometry()))
        problems.push_back("the toast covers " + w->objectName().toStdString());
    }
  }
  return problems;
}

// Saves the picture of the window under the name and fails the test for every problem of its
// look.
inline void screenshotLooksRight(UiHarness& ui, const QString& name) {
  ASSERT_TRUE(ui.screenshot(name));
  for (const std::string& p : lookProblems(ui)) ADD_FAILURE() << name.toStdString() << ": " << p;
}

}  // namespace torvex::test
