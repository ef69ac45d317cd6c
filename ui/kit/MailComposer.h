#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <functional>

#include "platform/Mail.h"
#include "ui/kit/Screen.h"

namespace torvex {

class NavigationBar;

// The mail composer: recipient, subject, body and the one attachment, shown over the screen
// that opens it. Sending hands the mail to the installed sender; the user is then told where
// the mail went (to the mail program, or saved as a file in the outbox when there is none or it
// did not take the mail) or that it could not be sent, and why (an attachment that cannot be
// sent is named). A mail program answers only when it ends: the composer waits for that a
// short while, its buttons disabled; a program still running then is said to be started, and
// its answer is told over the window whenever it comes.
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

  // How long a send waits for the mail program's answer before the composer closes: a program
  // that fails does so at once, one that runs longer has opened the mail.
  static constexpr int kMailProgramWaitMs = 5000;
  static void setMailProgramWait(int ms);
  // Tells the user, over the window that `anywhere` belongs to, where a mail went.
  static void tellWhereTheMailWent(QWidget* anywhere, const MailMessage& mail, const MailDelivery& delivery);
  // Whether a send waits for the sender's answer.
  bool isSending() const { return sending_ && !finished_; }

  const MailMessage& mail() const { return mail_; }
  const std::string& sentTo() const { return sentTo_; }
  void tapSend();
  void tapCancel();

  NavigationBar* navigationBar;

 private:
  // The sender's answer has come while the composer waits for it.
  void deliveryArrived(const MailDelivery& delivery);
  // No answer in time: the mail program runs on; its answer is told when it comes.
  void stopWaiting();
  void finish(Result result);

  MailMessage mail_;
  QPushButton* send_;
  QPushButton* cancel_;
  QLabel* sendingLabel_;
  QLineEdit* to_;
  QLineEdit* subject_;
  QPlainTextEdit* body_;
  std::string sentTo_;
  bool sending_ = false;
  bool finished_ = false;
};

}  // namespace torvex
