#pragma once

#include <QString>
#include <QWidget>

namespace torvex {

class ScreenStack;

// A short notice at the bottom of the window that goes away by itself. It appears in the band
// at the bottom that every screen keeps free (above the tab bar when the tab screens are in
// front), so it covers no text or button.
class Toast : public QWidget {
  Q_OBJECT

 public:
  static Toast* show(QWidget* anywhere, const QString& text, int durationMs);
  QString text() const { return text_; }

 private:
  Toast(ScreenStack* host, const QString& text);
  QString text_;
};

}  // namespace torvex
