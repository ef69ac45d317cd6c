/*
 * Turns the kit's colour and text-role tables into one style sheet and palette for the window.
 * styleSheet builds the sheet once through buildStyleSheet, which writes rules for each control
 * kind and one property selector per kRoles entry. A widget therefore gets its look from its
 * class, its object name, or its textRole, buttonRole or pressed property. apply installs the
 * sheet and a matching palette on a window's root, and setTextRole sets textRole later and
 * repolishes widgets already drawn. css turns a Color and opacity into sheet text, and the
 * breaking helpers insert invisible marks that steer line wrapping.
 */
#include "ui/kit/Style.h"

#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace torvex {

namespace {

// One row of the role table. Its name is the value setTextRole stores in the textRole property and
// that the sheet's selectors match, so each name must be unique.
struct RoleLook {
  Style::TextRole role;
  const char* name;
  int size;
  bool bold;
  Style::Color color;
};

constexpr RoleLook kRoles[] = {
    {Style::TextRole::Title, "title", Style::kHeadlineSize, true, Style::Color::Text},
    {Style::TextRole::Headline, "headline", Style::kHeadlineSize, false, Style::Color::Text},
    {Style::TextRole::Body, "body", Style::kBodySize, false, Style::Color::Text},
    {Style::TextRole::Muted, "muted", Style::kBodySize, false, Style::Color::SecondaryText},
    {Style::TextRole::Secondary, "secondary", Style::kFootnoteSize, false, Style::Color::SecondaryText},
    {Style::TextRole::Caption, "caption", Style::kCaptionSize, false, Style::Color::SecondaryText},
    {Style::TextRole::SectionHeader, "sectionHeader", Style::kFootnoteSize, true, Style::Color::Text},
};

// Rules are appended in order. More specific selectors, such as a role property, a button role or
// a parent, win over the general QWidget and QPushButton rules before them.
QString buildStyleSheet() {
  auto c = [](Style::Color color, double opacity = 1.0) { return Style::css(color, opacity); };
  using C = Style::Color;
  QString s;
  // Every text: the body size in white, unless its role or control says otherwise.
  s += QString("QWidget { font-size: %1px; color: %2; }").arg(Style::kBodySize).arg(c(C::Text));
  // Qt style sheets write the namespaced class torvex::Screen as torvex--Screen.
  s += QString("torvex--Screen { background: %1; }").arg(c(C::Background));
  s += QString("QWidget:disabled { color: %1; }").arg(c(C::Text, 0.5));
  s += "QLabel { background: transparent; }";
  s += "QTabWidget::pane { border: none; }";
  // Each role gets two rules: its size, weight and colour, and the same colour at half opacity
  // when disabled. For Secondary this gives 14px, normal weight and the secondary grey.
  for (const RoleLook& r : kRoles) {
    s += QString("*[textRole=\"%1\"] { font-size: %2px; font-weight: %3; color: %4; }")
             .arg(r.name)
             .arg(r.size)
             .arg(r.bold ? "bold" : "normal")
             .arg(c(r.color));
    s += QString("*[textRole=\"%1\"]:disabled { color: %2; }").arg(r.name, c(r.color, 0.5));
  }

  // Buttons: one filled style; disabled at half opacity.
  s += QString(
           "QPushButton { background: %1; color: %2; border: none; border-radius: 8px;"
           " padding: 8px 8px; font-size: %3px; font-weight: bold; }"
           "QPushButton:pressed { background: %4; }"
           "QPushButton:disabled { background: %5; color: %6; }")
           .arg(c(C::Tint), c(C::Text))
           .arg(Style::kBodySize)
           .arg(c(C::TintPressed), c(C::Tint, 0.5), c(C::Text, 0.5));
  // The text of a WrapButton is drawn by a child QLabel, which the QPushButton rules do not reach,
  // so that label gets the bold body text and half-opacity disabled colour here.
  s += QString(
           "torvex--WrapButton > QLabel { color: %1; font-size: %2px; font-weight: bold; }"
           "torvex--WrapButton > QLabel:disabled { color: %3; }")
           .arg(c(C::Text))
           .arg(Style::kBodySize)
           .arg(c(C::Text, 0.5));
  // Text buttons of title bars and alerts.
  s += QString(
           "QPushButton[buttonRole=\"bar\"] { background: transparent; color: %1; border-radius: 0;"
           " padding: 0 8px; font-size: %2px; font-weight: normal; }"
           "QPushButton[buttonRole=\"bar\"]:pressed { color: %3; }"
           "QPushButton[buttonRole=\"bar\"]:disabled { color: %4; background: transparent; }")
           .arg(c(C::Tint))
           .arg(Style::kHeadlineSize)
           .arg(c(C::TintPressed), c(C::Tint, 0.5));

  // Segmented controls: grey bold titles, blue while pressed; the chosen segment filled blue
  // with its title in white, plain at a glance.
  s += QString(
           "torvex--SegmentedControl { background: %1; border-radius: 9px; }"
           "torvex--SegmentedControl > QPushButton { background: transparent; color: %2;"
           " border-radius: 7px; padding: 6px 2px; font-size: %3px; font-weight: bold; }"
           "torvex--SegmentedControl > QPushButton:pressed { color: %4; }"
           "torvex--SegmentedControl > QPushButton:checked { background: %4; color: %5; }"
           "torvex--SegmentedControl > QPushButton:checked:pressed { background: %6; }"
           "torvex--SegmentedControl > QPushButton:disabled { color: %7; background: transparent; }"
           "torvex--SegmentedControl > QPushButton:checked:disabled { background: %8; color: %9; }")
           .arg(c(C::Surface), c(C::SecondaryText))
           .arg(Style::kHeadlineSize)
           .arg(c(C::Tint), c(C::Text), c(C::TintPressed), c(C::SecondaryText, 0.5), c(C::Tint, 0.5))
           .arg(c(C::Text, 0.5));

  // Panels grouping a few controls.
  s += QString("torvex--Card { background: %1; border-radius: 10px; }").arg(c(C::Surface));

  // Title bars.
  s += QString(
           "torvex--NavigationBar { background: %1; border-bottom: 1px solid %2; color: %3;"
           " font-size: %4px; font-weight: bold; }")
           .arg(c(C::Surface), c(C::Separator), c(C::Text))
           .arg(Style::kHeadlineSize);

  // Texts, lists and scrolling.
  s += "torvex--TextView, QScrollArea, QAbstractScrollArea { background: transparent; border: none; }";
  // listContent is the object name SectionedList gives its content widget; it stays see-through
  // like the scroll area around it.
  s += "#listContent, #scrollContent { background: transparent; }";
  // ListRow[pressed="true"] is the state that SectionedList's setPressed flips.
  s += QString(
           "torvex--ListRow { background: %1; border-bottom: 1px solid %2; }"
           "torvex--ListRow[pressed=\"true\"] { background: %3; }"
           "torvex--SectionHeader { background: %4; }")
           .arg(c(C::Surface), c(C::Separator), c(C::RaisedSurface), c(C::SectionHeader));
  // Zeroing add-line and sub-line drops the arrow buttons, leaving a 6-pixel track with a 35%
  // white handle at least 32 pixels long.
  s += QString(
           "QScrollBar:vertical { background: transparent; width: 6px; margin: 2px 1px 2px 0; border: none; }"
           "QScrollBar:horizontal { background: transparent; height: 6px; margin: 0 2px 1px 2px; border: none; }"
           "QScrollBar::handle:vertical { background: %1; border-radius: 2px; min-height: 32px; }"
           "QScrollBar::handle:horizontal { background: %1; border-radius: 2px; min-width: 32px; }"
           "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }"
           "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
           .arg(c(C::Text, 0.35));

  // Progress bar: a thin blue bar on a dark track.
  s += QString(
           "QProgressBar { background: %1; border: none; border-radius: 3px; }"
           "QProgressBar::chunk { background: %2; border-radius: 3px; }")
           .arg(c(C::Fill), c(C::Tint));

  // Input fields (the mail composer).
  s += QString(
           "QLineEdit, QPlainTextEdit { background: %1; color: %2; border: none; border-radius: 8px;"
           " padding: 6px; selection-background-color: %3; }")
           .arg(c(C::Surface), c(C::Text), c(C::Tint));

  // Alerts over a dimmed window.
  s += QString(
           "#alert { background: rgba(0,0,0,150); }"
           "#alertBox { background: %1; border-radius: 14px; }"
           "#alertBox QPushButton { background: transparent; color: %2; border: none;"
           " border-top: 1px solid %3; border-radius: 0; padding: 11px; font-size: %4px; font-weight: normal; }"
           "#alertBox QPushButton:pressed { background: %5; }")
           .arg(c(C::RaisedSurface), c(C::Tint), c(C::Separator))
           .arg(Style::kHeadlineSize)
           .arg(c(C::Fill));

  // Toasts: a light pill that stands out on black.
  s += QString(
           "#toast { background: %1; border-radius: 12px; }"
           "#toast QLabel { color: %2; font-size: %3px; }")
           .arg(c(C::ToastBackground), c(C::ToastText))
           .arg(Style::kFootnoteSize);
  return s;
}

}  // namespace

QColor Style::color(Color c) {
  switch (c) {
    case Color::Background: return QColor(0x00, 0x00, 0x00);
    case Color::Surface: return QColor(0x1c, 0x1c, 0x1e);
    case Color::RaisedSurface: return QColor(0x2c, 0x2c, 0x2e);
    case Color::Fill: return QColor(0x48, 0x48, 0x4a);
    case Color::Separator: return QColor(0x38, 0x38, 0x3a);
    case Color::Text: return QColor(0xff, 0xff, 0xff);
    case Color::SecondaryText: return QColor(0xae, 0xae, 0xb2);
    case Color::Tint: return QColor(0x0a, 0x84, 0xff);
    case Color::TintPressed: return QColor(0x00, 0x5e, 0xc4);
    case Color::Link: return QColor(0x4d, 0xa3, 0xff);
    case Color::SectionHeader: return QColor(0x00, 0x00, 0x4d);
    case Color::Warning: return QColor(0xff, 0x9f, 0x0a);
    case Color::ToastBackground: return QColor(0xe5, 0xe5, 0xea);
    case Color::ToastText: return QColor(0x00, 0x00, 0x00);
  }
  // Reached only for a value outside the enum, and it gives an invalid QColor.
  return {};
}

// Full opacity gives QColor::name's "#rrggbb" form. Below it, the alpha is scaled to 0–255, so
// Text at 0.5 becomes rgba(255,255,255,128), since qRound(127.5) is 128.
QString Style::css(Color c, double opacity) {
  const QColor q = color(c);
  if (opacity >= 1.0) return q.name();
  return QString("rgba(%1,%2,%3,%4)").arg(q.red()).arg(q.green()).arg(q.blue()).arg(qRound(opacity * 255));
}

QFont Style::font(int pixelSize, bool bold) {
  QFont f;
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

const QString& Style::styleSheet() {
  // Built on the first call and reused after it; a function-local static is initialised only once,
  // even if two threads reach it first.
  static const QString sheet = buildStyleSheet();
  return sheet;
}

// The palette covers what the sheet does not reach, such as link colours in rich text and the
// selection highlight.
void Style::apply(QWidget* root) {
  QPalette pal = root->palette();
  pal.setColor(QPalette::Window, color(Color::Background));
  pal.setColor(QPalette::WindowText, color(Color::Text));
  pal.setColor(QPalette::Base, color(Color::Background));
  pal.setColor(QPalette::Text, color(Color::Text));
  pal.setColor(QPalette::Link, color(Color::Link));
  pal.setColor(QPalette::LinkVisited, color(Color::Link));
  pal.setColor(QPalette::Highlight, color(Color::Tint));
  root->setPalette(pal);
  root->setStyleSheet(styleSheet());
}

void Style::setTextRole(QWidget* widget, TextRole role) {
  for (const RoleLook& r : kRoles) {
    if (r.role != role) continue;
    widget->setProperty("textRole", r.name);
    // Already drawn once: let the style sheet look at the new role.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
      widget->style()->unpolish(widget);
      widget->style()->polish(widget);
    }
  }
}

namespace {
// The text with the mark after each of the given characters but the last character.
QString markedAfter(const QString& text, const QString& characters, QChar mark) {
  QString out;
  // Reserving twice the length covers the worst case, a mark after every character.
  out.reserve(text.size() * 2);
  for (int i = 0; i < text.size(); ++i) {
    out += text[i];
    // The final character never gets a mark: breakable("a/b/", "/") gives "a/", a zero-width
    // space, then "b/".
    if (characters.contains(text[i]) && i + 1 < text.size()) out += mark;
  }
  return out;
}
}  // namespace

// A word joiner after each of /, -, ?, & and = forbids the break a text layout would otherwise
// allow after that character.
QString Style::unbreakable(const QString& address) { return markedAfter(address, "/-?&=", QChar(0x2060)); }

QString Style::breakable(const QString& text, const QString& breakAfter) {
  return markedAfter(text, breakAfter, QChar(0x200B));
}

}  // namespace torvex
