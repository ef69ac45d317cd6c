#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

namespace torvex {

// A phone-style alert laid over the whole window. It returns at once; the answer (the index of
// the button tapped) arrives later through the callback, after the alert has closed.
class AlertView : public QWidget {
  Q_OBJECT

 public:
  // Shows the alert over the stack that `anywhere` belongs to. The tag is handed back with the
  // answer, as the phone's alerts carried one.
  static AlertView* show(QWidget* anywhere, const QString& title, const QString& message,
                         const QStringList& buttons, int tag,
                         std::function<void(int tag, int buttonIndex)> answered = {});

  // The alert currently shown in the stack of `anywhere`, if any (the top one).
  static AlertView* current(QWidget* anywhere);

  QString title() const { return title_; }
  QString message() const { return message_; }
  int tag() const { return tag_; }
  // Taps the button (as a user would).
  void tapButton(int index);

 private:
  AlertView(QWidget* host, const QString& title, const QString& message, const QStringList& buttons,
            int tag, std::function<void(int, int)> answered);

  QString title_;
  QString message_;
  int tag_;
  std::function<void(int, int)> answered_;
  bool done_ = false;
};

}  // namespace torvex
