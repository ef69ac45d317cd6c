#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace torvex {

// The one look of the window: colours, the font scale, and the style sheet that draws every
// control of the kit (buttons with their disabled state at half opacity, segmented controls,
// lists, thin scroll bars, title bars, alerts and toasts). The screen stack installs it on
// the window; screens never carry colours or style sheets of their own, they only say which
// text role a label plays.
class Style {
 public:
  enum class Color {
    Background,     // the screens' black
    Surface,        // title bars, list rows, the tab bar, input fields
    RaisedSurface,  // alert boxes, a pressed row
    Fill,           // the progress bar's track, a pressed alert button
    Separator,
    Text,
    SecondaryText,  // captions, explanations, the grey of list texts
    Tint,           // buttons, links, the selected tab, the chosen segment
    TintPressed,
    Link,           // links inside text, lighter than the tint so they read on black
    SectionHeader,  // the dark blue of list section headers
    Warning,        // an orange mark (a category with faults)
    ToastBackground,
    ToastText,
  };

  // The one font scale, in pixels. Every text of the window uses one of these sizes.
  static constexpr int kCaptionSize = 12;
  static constexpr int kFootnoteSize = 14;
  static constexpr int kBodySize = 15;
  static constexpr int kHeadlineSize = 17;

  // What a text stands for; the style sheet gives each role its size, weight and colour.
  enum class TextRole {
    Title,      // 17 bold white: title bars, alert titles
    Headline,   // 17 white: values that matter most
    Body,       // 15 white: running text
    Muted,      // 15 grey: list texts shown in grey
    Secondary,  // 14 grey: captions, explanations beside buttons
    Caption,    // 12 grey: small notes
    SectionHeader,  // 14 bold white: list section headers
  };

  // Height of a title bar.
  static constexpr int kNavigationBarHeight = 44;
  // The band at the bottom of every screen that content keeps free: toasts appear in it.
  static constexpr int kBottomInset = 52;
  // Side margin of screen content.
  static constexpr int kMargin = 16;

  static QColor color(Color c);
  // "#rrggbb" or "rgba(r,g,b,a)" for a style sheet, at the given opacity.
  static QString css(Color c, double opacity = 1.0);
  static QFont font(int pixelSize, bool bold = false);

  // The style sheet of the whole window.
  static const QString& styleSheet();
  // Installs the look on a window's content (its palette and style sheet).
  static void apply(QWidget* root);
  // Gives a label, text view or button the role of its text.
  static void setTextRole(QWidget* widget, TextRole role);

  // A web address for display: it keeps to one line instead of breaking after "https://"
  // or another slash (word joiners after the characters a line may break at).
  static QString unbreakable(const QString& address);
  // A long name or path for display: a line may break after any of the given characters
  // (zero-width spaces after them).
  static QString breakable(const QString& text, const QString& breakAfter);
};

}  // namespace torvex
