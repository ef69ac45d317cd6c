#pragma once

#include <QString>
#include <QWidget>

namespace torvex {

// A short notice near the bottom of the window that goes away by itself.
class Toast : public QWidget {
  Q_OBJECT

 public:
  static Toast* show(QWidget* anywhere, const QString& text, int durationMs);
  QString text() const { return text_; }

 private:
  Toast(QWidget* host, const QString& text);
  QString text_;
};

}  // namespace torvex
