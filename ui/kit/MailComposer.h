#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

#include "platform/Mail.h"
#include "ui/kit/Screen.h"

namespace torvex {

// The mail composer: recipient, subject, body and the one attachment, shown over the screen
// that opens it. Sending hands the mail to the installed sender.
class MailComposer : public Screen {
  Q_OBJECT

 public:
  enum class Result { Cancelled, Sent, Failed };

  explicit MailComposer(MailMessage mail, QWidget* parent = nullptr);

  // The sender all composers use (the composition root installs one; tests their own).
  static void setSender(MailSender* sender);
  static MailSender* sender();

  // Called once, with the result, when the user sends or cancels.
  std::function<void(MailComposer*, Result)> didFinish;

  const MailMessage& mail() const { return mail_; }
  const std::string& sentTo() const { return sentTo_; }
  void tapSend();
  void tapCancel();

 private:
  MailMessage mail_;
  QLineEdit* to_;
  QLineEdit* subject_;
  QPlainTextEdit* body_;
  std::string sentTo_;
  bool finished_ = false;
};

}  // namespace torvex
