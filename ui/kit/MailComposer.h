#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

#include "platform/Mail.h"
#include "ui/kit/Screen.h"

namespace torvex {

class NavigationBar;

// The mail composer: recipient, subject, body and the one attachment, shown over the screen
// that opens it. Sending hands the mail to the installed sender; the user is then told where
// the mail went (to the mail program, or saved as a file in the outbox when there is none) or
// that it could not be sent.
class MailComposer : public Screen {
  Q_OBJECT

 public:
  enum class Result { Cancelled, Sent, Failed };

  explicit MailComposer(MailMessage mail, QWidget* parent = nullptr);

  // The sender all composers use (the composition root installs one; tests their own).
  static void setSender(MailSender* sender);
  static MailSender* sender();

  // Opens an empty mail to the address over the screen that `from` belongs to, and closes it
  // again when the user sends or cancels.
  static MailComposer* composeTo(QWidget* from, const QString& address);

  // Called once, with the result, when the user sends or cancels.
  std::function<void(MailComposer*, Result)> didFinish;

  const MailMessage& mail() const { return mail_; }
  const std::string& sentTo() const { return sentTo_; }
  void tapSend();
  void tapCancel();

  NavigationBar* navigationBar;

 private:
  // Tells the user where a sent mail went.
  void reportWhereTheMailWent(bool sent);

  MailMessage mail_;
  QLineEdit* to_;
  QLineEdit* subject_;
  QPlainTextEdit* body_;
  std::string sentTo_;
  bool finished_ = false;
};

}  // namespace torvex
