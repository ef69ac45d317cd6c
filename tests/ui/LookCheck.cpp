/*
 * Collects readable complaints about how a shown screen looks, for UI tests to assert on: clipped
 * texts and controls, buttons placed outside the kit's button row, segmented controls whose chosen
 * segment hardly stands out, long alert titles, font sizes off the kit's scale, widgets with their
 * own style sheets, and toasts covering content. lookProblems runs the checks over the front
 * screen and every visible alert and joins their lists; an empty list means nothing was found. The
 * checks read widget geometry, fonts, palettes and grabbed pixels as they stand when called, so
 * layout must have settled first. Helpers map rectangles into a common widget's coordinates and
 * clip them by every holder up to the window.
 */
#include "LookCheck.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "ui/kit/Alert.h"
#include "ui/kit/Controls.h"
#include "ui/kit/SectionedList.h"
#include "ui/kit/TabBarController.h"
#include "ui/kit/Toast.h"

namespace torvex::test {

namespace {

// Class name and object name joined, to tell widgets apart in messages; an unnamed widget ends in
// a space.
std::string nameOf(const QWidget* w) {
  return w->metaObject()->className() + std::string(" ") + w->objectName().toStdString();
}

// A button counts when it has text, an icon or a child label; a label when it has text or a
// pixmap; a text edit when its document is not empty; any other widget never counts.
bool showsSomething(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return !b->text().isEmpty() || !b->icon().isNull() || b->findChild<QLabel*>();
  if (auto* l = qobject_cast<QLabel*>(w)) return !l->text().isEmpty() || !l->pixmap().isNull();
  if (auto* t = qobject_cast<QTextEdit*>(w)) return !t->document()->isEmpty();
  return false;
}

// The widget and every visible widget in it.
std::vector<QWidget*> shownWidgets(QWidget* root) {
  std::vector<QWidget*> out;
  // The root is included only when visible; findChildren searches every level below it.
  if (root->isVisible()) out.push_back(root);
  for (QWidget* w : root->findChildren<QWidget*>())
    if (w->isVisible()) out.push_back(w);
  return out;
}

template <class T>
T* enclosing(QWidget* w) {
  // The search starts at the parent, so w itself is never returned even when it is a T.
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (auto* t = qobject_cast<T*>(p)) return t;
  return nullptr;
}

// The part of the widget that what holds it leaves in view (each holder up to the window clips
// it), in the widget's own coordinates.
QRect shownPart(QWidget* w) {
  QWidget* window = w->window();
  // The widget's rectangle in window coordinates, to be cut down by each holder in turn.
  QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
  for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
  r &= window->rect();
  if (r.isEmpty()) return {};
  // Back to w's coordinates; e.g. a 50 px wide button at x 350 in a 375 px wide window keeps 25
  // px, and its shown part is (0, 0) to 25 wide.
  return r.translated(-w->mapTo(window, QPoint(0, 0)));
}

QRect rectIn(QWidget* w, QWidget* root) { return {w->mapTo(root, QPoint(0, 0)), w->size()}; }

// The widest line or word of a text that cannot be broken further, or nothing.
QString widestPiece(const QString& text, bool wraps, const QFontMetrics& fm, int room) {
  // Wrapping text can break at spaces and zero-width spaces, other text only at newlines; compiled
  // once and kept.
  static const QRegularExpression words("[\\s\\x{200B}]+");
  static const QRegularExpression lines("\\n");
  for (const QString& piece : text.split(wraps ? words : lines))
    if (fm.horizontalAdvance(piece) > room) return piece;
  return {};
}

}  // namespace

QWidget* front(UiHarness& ui) {
  // A presented screen is in front when there is one; otherwise the current tab screen is.
  if (Screen* top = ui.stack().topScreen()) return top;
  return ui.delegate->tabBarController()->currentWidget();
}

std::vector<std::string> cutTexts(QWidget* root) {
  std::vector<std::string> problems;
  for (QWidget* w : shownWidgets(root)) {
    // Check boxes are checked even though showsSomething has no case for them.
    if (!showsSomething(w) && !qobject_cast<CheckBox*>(w)) continue;
    const std::string name = nameOf(w);
    if (auto* b = qobject_cast<QPushButton*>(w); b && !b->text().isEmpty()) {
      QStyleOptionButton option;
      option.initFrom(b);
      // room is the area the style leaves for the button's contents, inside its frame and padding.
      const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
      if (b->fontMetrics().horizontalAdvance(b->text()) > room.width())
        problems.push_back(name + " cuts its title \"" + b->text().toStdString() + "\"");
    }
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
      // A wrapping label that needs more height at its width than it has loses its last lines.
      if (l->wordWrap() && l->heightForWidth(l->width()) > l->height())
        problems.push_back(name + " cuts its text \"" + l->text().toStdString() + "\" at its foot");
      // Nor too narrow for a line that cannot wrap, or for a word of a wrapping text.
      if (l->textFormat() != Qt::RichText) {
        // Margins count on both sides; the indent counts only when positive, e.g. contents 200,
        // margin 4, indent 10 leaves 200 − 8 − 10 = 182.
        const int room = l->contentsRect().width() - 2 * l->margin() - l->indent() * (l->indent() > 0);
        const QString piece = widestPiece(l->text(), l->wordWrap(), l->fontMetrics(), room);
        // isNull separates "no piece too wide" from a piece that is empty.
        if (!piece.isNull()) problems.push_back(name + " is too narrow for \"" + piece.toStdString() + "\"");
      }
    }
    if (auto* c = qobject_cast<CheckBox*>(w); c && !c->text().isEmpty()) {
      // The box's text stands beside the box and wraps within the rest of its width.
      const int room = c->width() - c->sizeHint().width() + c->fontMetrics().horizontalAdvance(c->text());
      // A height of 10000 stands for no limit, so the bounding rectangle gives the full wrapped
      // height.
      const QRect needed = c->fontMetrics().boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, c->text());
      const QString piece = widestPiece(c->text(), true, c->fontMetrics(), room);
      if (needed.height() > c->height() || !piece.isNull())
        problems.push_back(name + " cuts its text \"" + c->text().toStdString() + "\"");
    }
    // Nothing scrolls sideways: a text or a button is never cut at its side by what holds it (a
    // long word can push a label beyond its row).
    if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w)) {
      const QRect shown = shownPart(w);
      // Only a partly shown widget is reported here; one wholly out of view is left to
      // controlsOutOfView.
      if (!shown.isEmpty() && shown.width() < w->width())
        problems.push_back(name + " is cut at its side");
    }
    // A text edit under 150 px high that has something to scroll counts as cutting its text;
    // taller ones are taken as meant to scroll.
    if (auto* t = qobject_cast<QTextEdit*>(w); t && t->height() < 150 && t->verticalScrollBar()->maximum() > 0)
      problems.push_back(name + " cuts its text");
  }
  return problems;
}

std::vector<std::string> controlsOutOfView(QWidget* root) {
  std::vector<std::string> problems;
  for (QWidget* w : shownWidgets(root)) {
    // Only buttons and line edits count as controls here.
    if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w)) continue;
    const QRect shown = shownPart(w);
    if (shown.size() == w->size()) continue;
    // A list shows its scroll bar while it has more rows, and scrolling brings them in.
    if (auto* list = enclosing<SectionedList>(w); list && list->verticalScrollBar()->maximum() > 0) continue;
    // The message says whether the control sits in a scroll area that gives no sign of it.
    const bool scrolls = enclosing<QAbstractScrollArea>(w) != nullptr;
    problems.push_back(nameOf(w) + (shown.isEmpty() ? " lies outside the visible area" : " is cut by the edge of the visible area") +
                       (scrolls ? ": it follows a scrolling text, and nothing shows it is there"
                                : ", with nothing to scroll to it"));
  }
  return problems;
}

std::vector<std::string> buttonRowFaults(QWidget* root) {
  std::vector<std::string> problems;
  // The row spans the root's width less kSideMargin on each side.
  const int left = ButtonRow::kSideMargin;
  const int right = root->width() - ButtonRow::kSideMargin;
  for (ButtonRow* row : root->findChildren<ButtonRow*>()) {
    if (!row->isVisible()) continue;
    std::vector<QRect> buttons;
    for (QPushButton* b : row->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
      if (b->isVisible()) buttons.push_back(rectIn(b, root));
    if (buttons.empty()) continue;
    const std::string name = nameOf(row);
    // The row between its margins is cut into equal slots, one gap apart; a shown button fills
    // one of them, and a hidden one leaves its slot empty.
    const int n = std::max(1, row->slotCount());
    // n slots and n − 1 gaps exactly fill the span; e.g. a 343 px span, 8 px spacing and 2 slots
    // give pitch 175.5 and slots of 167.5 px.
    const double pitch = (right - left + ButtonRow::kSpacing) / static_cast<double>(n);
    const double slotWidth = pitch - ButtonRow::kSpacing;
    // 1 px of slack, as slot edges fall on fractions while widget edges are whole pixels.
    auto within = [](double a, double b) { return std::abs(a - b) <= 1.0; };
    std::vector<int> taken;
    for (const QRect& b : buttons) {
      const std::string where = std::to_string(b.left()) + " to " + std::to_string(b.right() + 1);
      if (b.height() != ButtonRow::kButtonHeight)
        problems.push_back(name + ": a button " + std::to_string(b.height()) + " px high");
      if (!within(b.width(), slotWidth))
        problems.push_back(name + ": a button " + std::to_string(b.width()) + " px wide in one row of " +
                           std::to_string(n) + " slots of " + std::to_string(std::lround(slotWidth)) + " px");
      // The nearest slot to the button's left edge; both its edges must then match that slot.
      const int slot = static_cast<int>(std::lround((b.left() - left) / pitch));
      if (slot < 0 || slot >= n || !within(b.left(), left + slot * pitch) ||
          !within(b.right() + 1, left + slot * pitch + slotWidth))
        problems.push_back(name + ": a button spans " + where + ", in none of the " + std::to_string(n) +
                           " slots of the row from " + std::to_string(left) + " to " + std::to_string(right));
      else if (std::find(taken.begin(), taken.end(), slot) != taken.end())
        problems.push_back(name + ": two buttons shown in slot " + std::to_string(slot));
      else
        taken.push_back(slot);
    }
  }

  // Buttons that stand side by side, or at the screen's foot, are the kit's row.
  std::vector<QPushButton*> free;
  for (QPushButton* b : root->findChildren<QPushButton*>()) {
    // Buttons whose buttonRole property is "bar" are left out.
    if (!b->isVisible() || b->property("buttonRole").toString() == "bar") continue;
    // Buttons inside the kit's row, segments, scroll areas, navigation bars and alerts are placed
    // by those and are not checked.
    if (enclosing<ButtonRow>(b) || enclosing<SegmentedControl>(b) || enclosing<QAbstractScrollArea>(b) ||
        enclosing<NavigationBar>(b) || enclosing<AlertView>(b))
      continue;
    free.push_back(b);
  }
  // A button with its explanation beside it is one of a list of actions, not a row.
  auto explained = [root](QPushButton* b) {
    const QRect r = rectIn(b, root);
    for (QWidget* w : shownWidgets(root)) {
      if (!showsSomething(w) || qobject_cast<QAbstractButton*>(w) || enclosing<QAbstractButton>(w)) continue;
      const QRect t = rectIn(w, root);
      // True for a shown, content-bearing non-button that overlaps the button's rows and lies
      // wholly to its left or right.
      if (t.top() <= r.bottom() && r.top() <= t.bottom() && (t.left() > r.right() || t.right() < r.left())) return true;
    }
    return false;
  };
  // The screen's foot is kBottomInset above the root's bottom edge.
  const int foot = root->height() - Style::kBottomInset;
  for (size_t i = 0; i < free.size(); ++i) {
    const QRect a = rectIn(free[i], root);
    // A bottom edge within 2 px of the foot counts as standing there.
    if (std::abs(a.bottom() + 1 - foot) <= 2 && !explained(free[i]))
      problems.push_back(nameOf(free[i]) + " stands at the screen's foot outside the kit's button row");
    for (size_t j = i + 1; j < free.size(); ++j) {
      const QRect b = rectIn(free[j], root);
      // Overlapping rows mean side by side; j starts after i, so each pair is reported once.
      if (a.top() <= b.bottom() && b.top() <= a.bottom())
        problems.push_back(nameOf(free[i]) + " and " + nameOf(free[j]) +
                           " stand side by side outside the kit's button row");
    }
  }
  return problems;
}

std::vector<std::string> unclearChoices(QWidget* root) {
  std::vector<std::string> problems;
  for (QWidget* w : shownWidgets(root)) {
    auto* control = qobject_cast<SegmentedControl*>(w);
    // With fewer than two segments, or none chosen, there is nothing to compare.
    if (!control || control->count() < 2 || control->selectedSegmentIndex() < 0) continue;
    const QImage picture = control->grab().toImage();
    // Segment geometry is in logical pixels; multiplying by the ratio gives the image's pixels.
    const double ratio = picture.devicePixelRatio();
    // The mean colour of each segment as drawn.
    auto meanColour = [&](int i) {
      const QRect r = control->findChild<QPushButton*>(QString("segment%1").arg(i))->geometry();
      double sum[3] = {0, 0, 0};
      int n = 0;
      // The loops stop at the image's edges, and max(n, 1) below keeps an empty rectangle from
      // dividing by zero.
      for (int y = int(r.top() * ratio); y < int((r.bottom() + 1) * ratio) && y < picture.height(); ++y)
        for (int x = int(r.left() * ratio); x < int((r.right() + 1) * ratio) && x < picture.width(); ++x) {
          const QColor c = picture.pixelColor(x, y);
          sum[0] += c.red();
          sum[1] += c.green();
          sum[2] += c.blue();
          ++n;
        }
      return std::array<double, 3>{sum[0] / std::max(n, 1), sum[1] / std::max(n, 1), sum[2] / std::max(n, 1)};
    };
    const int chosen = control->selectedSegmentIndex();
    const auto c = meanColour(chosen);
    for (int i = 0; i < control->count(); ++i) {
      if (i == chosen) continue;
      const auto o = meanColour(i);
      // Euclidean distance between the mean colours in RGB.
      const double distance = std::sqrt((c[0] - o[0]) * (c[0] - o[0]) + (c[1] - o[1]) * (c[1] - o[1]) +
                                        (c[2] - o[2]) * (c[2] - o[2]));
      // Black to white is 442; a slightly lighter grey is some 70.
      if (distance < 120) {
        problems.push_back(nameOf(control) + ": the chosen segment \"" + control->title(chosen).toStdString() +
                           "\" hardly differs from \"" + control->title(i).toStdString() + "\"");
        // One complaint per control is enough; the other segments are not compared.
        break;
      }
    }
  }
  return problems;
}

std::vector<std::string> longAlertTitles(QWidget* window) {
  std::vector<std::string> problems;
  for (AlertView* alert : window->findChildren<AlertView*>()) {
    auto* title = alert->findChild<QLabel*>("alertTitle");
    if (!alert->isVisible() || !title || !title->isVisible()) continue;
    const QMargins m = title->contentsMargins();
    // The height needed at the current width, less margins, divided by line spacing gives whole
    // lines; e.g. 60 px at a 20 px spacing is 3 lines and is reported.
    const int lines = (title->heightForWidth(title->width()) - m.top() - m.bottom()) / title->fontMetrics().lineSpacing();
    if (lines > 2)
      problems.push_back("the alert's title runs over " + std::to_string(lines) + " lines: \"" +
                         title->text().toStdString() + "\"");
  }
  return problems;
}

std::vector<std::string> lookProblems(QWidget* window, QWidget* screen) {
  std::vector<std::string> problems;
  auto add = [&](std::vector<std::string> more) { problems.insert(problems.end(), more.begin(), more.end()); };
  auto* bar = screen ? screen->findChild<NavigationBar*>() : nullptr;
  // A screen needs a visible navigation bar with text; a null screen is reported as "nothing".
  if (!bar || !bar->isVisibleTo(screen) || bar->text().isEmpty())
    problems.push_back("no title on " + (screen ? screen->objectName() : QString("nothing")).toStdString());

  static const std::set<int> scale = {Style::kCaptionSize, Style::kFootnoteSize, Style::kBodySize,
                                      Style::kHeadlineSize};
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible() || !showsSomething(w)) continue;
    // Only the kit's four sizes are allowed, for every visible widget that shows something in the
    // window.
    if (!scale.count(w->font().pixelSize()))
      problems.push_back(nameOf(w) + " uses a font of " + std::to_string(w->font().pixelSize()) + " px");
  }

  if (screen) {
    add(cutTexts(screen));
    add(controlsOutOfView(screen));
    add(buttonRowFaults(screen));
    add(unclearChoices(screen));
  }
  // Alerts are checked on their own, as they lie over the window and not in the screen.
  for (AlertView* alert : window->findChildren<AlertView*>()) {
    if (!alert->isVisible()) continue;
    add(cutTexts(alert));
    add(controlsOutOfView(alert));
  }
  add(longAlertTitles(window));

  // The look comes from the window's one style sheet only.
  for (QWidget* w : window->findChildren<QWidget*>())
    if (!w->styleSheet().isEmpty()) problems.push_back(nameOf(w) + " carries a style sheet of its own");

  for (Toast* toast : window->findChildren<Toast*>()) {
    // Without a screen there is nothing a toast could cover.
    if (!toast->isVisible() || !screen) continue;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
      if (!w->isVisible() || !showsSomething(w)) continue;
      // The part of it not scrolled or clipped away.
      const QRect shown = shownPart(w);
      // The shown part is mapped into the window's coordinates to compare with the toast's
      // rectangle.
      const QRect r(w->mapTo(window, shown.topLeft()), shown.size());
      if (!shown.isEmpty() && r.intersects(toast->geometry()))
        problems.push_back("the toast covers " + w->objectName().toStdString());
    }
  }
  return problems;
}

// The stack serves as the window, and the front screen is the one checked.
std::vector<std::string> lookProblems(UiHarness& ui) { return lookProblems(&ui.stack(), front(ui)); }

}  // namespace torvex::test
