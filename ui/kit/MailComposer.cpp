/*
 * Implements the mail composer screen. The constructor builds the title bar, the grid of editable
 * fields, a hidden "sending" notice and the body editor. tapSend copies the fields into mail_ and
 * hands the mail to the one sender installed for all composers. That sender answers either before
 * send returns or later from another thread. A timer limits how long the composer waits. Whichever
 * comes first, the answer or the timer, calls finish, and finish reports didFinish once. An answer
 * that comes after that is shown over the window by tellWhereTheMailWent.
 */
#include "ui/kit/MailComposer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <mutex>

#include "platform/LocalizedStrings.h"
#include "ui/kit/Alert.h"
#include "ui/kit/Controls.h"
#include "ui/kit/ScreenStack.h"
#include "ui/kit/Toast.h"

namespace torvex {

namespace {
// Shared by every composer. While it is null, tapSend reports a default-constructed delivery at
// once.
MailSender* installedSender = nullptr;
// Applies to sends started after setMailProgramWait changes it.
int mailProgramWaitMs = MailComposer::kMailProgramWaitMs;
constexpr int kNoticeMs = 3000;
constexpr int kLongNoticeMs = 6000;
// Localised text looked up by key; the keys are the German source texts.
QString L(const char* key) { return QString::fromStdString(localizedString(key)); }

// A negative exit status means the program never started. Any other status is quoted: status 1
// gives "…Exit-Status: 1.".
QString mailProgramFailure(const MailDelivery& delivery) {
  if (delivery.mailProgramExitStatus < 0) return L("Das Mail-Programm konnte nicht gestartet werden.");
  return L("Das Mail-Programm hat die E-Mail nicht angenommen, Exit-Status:") + " " +
         QString::number(delivery.mailProgramExitStatus) + ".";
}

// Kinds with no text here give an empty string, which tellWhereTheMailWent takes to mean that the
// attachment is not the problem.
QString attachmentProblem(MailDelivery::Problem problem) {
  switch (problem) {
    case MailDelivery::Problem::AttachmentMissing: return L("Die Datei fehlt.");
    case MailDelivery::Problem::AttachmentNotARegularFile:
      return L("An ihrer Stelle liegt ein Ordner oder etwas anderes, das keine normale Datei ist.");
    case MailDelivery::Problem::AttachmentIsALink: return L("An ihrer Stelle liegt ein symbolischer Link.");
    case MailDelivery::Problem::AttachmentUnreadable: return L("Die Datei kann nicht gelesen werden.");
    default: return {};
  }
}
}  // namespace

void MailComposer::setSender(MailSender* sender) { installedSender = sender; }
MailSender* MailComposer::sender() { return installedSender; }
void MailComposer::setMailProgramWait(int ms) { mailProgramWaitMs = ms; }

// Layout from top to bottom: title bar, field grid, the hidden sending notice, then the body,
// which takes all spare height through stretch 1.
MailComposer::MailComposer(MailMessage mail, QWidget* parent)
    : Screen(parent), mail_(std::move(mail)) {
  setObjectName("MailComposer");
  QVBoxLayout* layout = layOutWithTitleBar(this, L("Neue E-Mail"), &navigationBar,
                                           QMargins(Style::kMargin, Style::kMargin, Style::kMargin, 0));
  layout->setSpacing(Style::kMargin);
  cancel_ = navigationBar->addLeftButton(L("Abbrechen"));
  cancel_->setObjectName("mailCancel");
  send_ = navigationBar->addRightButton(L("Senden"));
  send_->setObjectName("mailSend");

  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(10);
  fields->setVerticalSpacing(8);
  // Creates a caption and an edit in grid row r and stores the edit through the pointer reference,
  // so the to_ and subject_ members are set by these calls.
  auto row = [&](int r, const QString& caption, QLineEdit*& edit, const std::string& text, const char* name) {
    auto* l = new QLabel(caption, this);
    Style::setTextRole(l, Style::TextRole::Secondary);
    edit = new QLineEdit(QString::fromStdString(text), this);
    edit->setObjectName(name);
    edit->setCursorPosition(0);  // show the start of a long subject
    fields->addWidget(l, r, 0);
    fields->addWidget(edit, r, 1);
  };
  row(0, L("An:"), to_, mail_.to, "mailTo");
  row(1, L("Betreff:"), subject_, mail_.subject, "mailSubject");
  // The attachment row exists only when there is a path. It shows attachmentName in a label, so
  // the user cannot edit it.
  if (!mail_.attachmentPath.empty()) {
    auto* caption = new QLabel(L("Anhang:"), this);
    Style::setTextRole(caption, Style::TextRole::Secondary);
    auto* att = new QLabel(QString::fromStdString(mail_.attachmentName), this);
    att->setObjectName("mailAttachment");
    fields->addWidget(caption, 2, 0);
    fields->addWidget(att, 2, 1);
  }
  fields->setColumnStretch(1, 1);
  layout->addLayout(fields);

  sendingLabel_ = new QLabel(L("Die E-Mail wird an das Mail-Programm \u00FCbergeben\u2026"), this);
  sendingLabel_->setObjectName("mailSending");
  sendingLabel_->setWordWrap(true);
  Style::setTextRole(sendingLabel_, Style::TextRole::Secondary);
  sendingLabel_->hide();
  layout->addWidget(sendingLabel_);

  body_ = new QPlainTextEdit(QString::fromStdString(mail_.body), this);
  body_->setObjectName("mailBody");
  layout->addWidget(body_, 1);

  connect(send_, &QPushButton::clicked, this, [this] { tapSend(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { tapCancel(); });
}

// Walks up from `from` to the nearest Screen, which will present the composer. When `from` lies in
// no Screen, nothing is shown and nullptr is returned. didFinish ignores the result and dismisses
// whatever that presenter shows, whether the user sent or cancelled.
MailComposer* MailComposer::composeTo(QWidget* from, const QString& address) {
  Screen* presenter = nullptr;
  for (QWidget* w = from; w && !presenter; w = w->parentWidget()) presenter = qobject_cast<Screen*>(w);
  if (!presenter) return nullptr;
  MailMessage mail;
  mail.to = address.toStdString();
  auto* composer = new MailComposer(mail);
  composer->didFinish = [presenter](MailComposer*, Result) { presenter->dismissViewController(true); };
  presenter->presentViewController(composer, true);
  return composer;
}

void MailComposer::tapSend() {
  // A second tap while waiting, or any tap after finish, does nothing.
  if (finished_ || sending_) return;
  sending_ = true;
  // The current contents of the edits are what gets sent and what mail() returns afterwards.
  mail_.to = to_->text().toStdString();
  mail_.subject = subject_->text().toStdString();
  mail_.body = body_->toPlainText().toStdString();
  if (!installedSender) {
    deliveryArrived(MailDelivery{});
    return;
  }
  // The sender answers at once (on this thread or, while send runs, on another), or later from
  // another thread: a late answer is handed to the main thread, to this composer while it
  // still waits, else to the window.
  struct Answer {
    std::mutex mutex;
    bool sendReturned = false;
    std::optional<MailDelivery> atOnce;
  };
  // The state is shared between this call and the callback. The callback may run after this
  // function has returned, so it owns a share of it.
  auto answer = std::make_shared<Answer>();
  // These QPointers become null if the composer or the stack is deleted before a late answer
  // arrives.
  QPointer<MailComposer> self(this);
  QPointer<ScreenStack> stack(ScreenStack::of(this));
  // The callback captures a copy of the mail, so a late report can still name the attachment after
  // the composer is gone.
  installedSender->send(mail_, [answer, self, stack, mail = mail_](const MailDelivery& delivery) {
    {
      std::lock_guard lock(answer->mutex);
      // An answer given before send returns is only stored here and handled below on this thread,
      // so the UI is never touched from the sender's thread.
      if (!answer->sendReturned) {
        answer->atOnce = delivery;
        return;
      }
    }
    // After send has returned, the answer is queued to the application object, so the handling
    // always runs on the main thread.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, stack, mail, delivery] {
          // isSending becomes false once the timer has ended the wait, so a late answer then goes
          // to the window instead of this composer.
          if (self && self->isSending())
            self->deliveryArrived(delivery);
          else if (stack)
            tellWhereTheMailWent(stack, mail, delivery);
        },
        Qt::QueuedConnection);
  });
  std::optional<MailDelivery> atOnce;
  {
    // Setting the flag under the same lock that the callback checks means each answer takes
    // exactly one path: stored before this point, or posted after it.
    std::lock_guard lock(answer->mutex);
    answer->sendReturned = true;
    atOnce = answer->atOnce;
  }
  if (atOnce) {
    deliveryArrived(*atOnce);
    return;
  }
  // While waiting, neither button can be used, and tapCancel also refuses because sending_ is set.
  send_->setEnabled(false);
  cancel_->setEnabled(false);
  sendingLabel_->show();
  // The timer uses this composer as its context, so it never fires after the composer is deleted.
  // If the answer came first, finished_ makes isSending false and the timer does nothing.
  QTimer::singleShot(mailProgramWaitMs, this, [this] {
    if (isSending()) stopWaiting();
  });
}

// sentTo_ records the outbox file or the words "mail program". It stays unchanged for NotSent, the
// only case reported as Failed.
void MailComposer::deliveryArrived(const MailDelivery& delivery) {
  if (delivery.way == MailDelivery::Way::Outbox) sentTo_ = delivery.outboxFile.string();
  if (delivery.way == MailDelivery::Way::MailProgram) sentTo_ = "mail program";
  tellWhereTheMailWent(this, mail_, delivery);
  finish(delivery.way == MailDelivery::Way::NotSent ? Result::Failed : Result::Sent);
}

// Reports Sent without knowing the program's verdict. Its later answer still arrives, and because
// finish makes isSending false, the posted handler reports it over the stack.
void MailComposer::stopWaiting() {
  Toast::show(this,
              L("Das Mail-Programm wurde gestartet. Nimmt es die E-Mail nicht an, wird sie im Ordner "
                "Documents/Outbox gespeichert."),
              kLongNoticeMs);
  finish(Result::Sent);
}

// Runs at most once. didFinish may be empty, and a later result is dropped.
void MailComposer::finish(Result result) {
  if (finished_) return;
  finished_ = true;
  if (didFinish) didFinish(this, result);
}

// Static, so a late answer can be reported after the composer is gone. `anywhere` only selects the
// window the notice appears over.
void MailComposer::tellWhereTheMailWent(QWidget* anywhere, const MailMessage& mail,
                                        const MailDelivery& delivery) {
  switch (delivery.way) {
    case MailDelivery::Way::MailProgram:
      Toast::show(anywhere, L("Die E-Mail wurde an das Mail-Programm übergeben."), kNoticeMs);
      return;
    case MailDelivery::Way::Outbox: {
      // The alert shows the folder that contains the saved file, not the file itself.
      const QString folder = QFileInfo(QString::fromStdString(delivery.outboxFile.string())).absolutePath();
      // mailProgramFailed separates a program that refused the mail or failed to start from the
      // case where no program was found.
      const QString why =
          delivery.mailProgramFailed
              ? mailProgramFailure(delivery) + "\n" + L("Die E-Mail liegt im Ordner Documents/Outbox:")
              : L("Es wurde kein Mail-Programm gefunden. Die E-Mail liegt im Ordner Documents/Outbox:");
      AlertView::show(anywhere, L("E-Mail gespeichert"), why + "\n" + folder, {L("OK")}, 0);
      return;
    }
    case MailDelivery::Way::NotSent: {
      const QString problem = attachmentProblem(delivery.problem);
      QString message;
      if (!problem.isEmpty()) {
        // The attachment is named by its display name, or by the file name from its path when that
        // name is empty.
        const std::string name =
            !mail.attachmentName.empty() ? mail.attachmentName : mail.attachmentPath.filename().string();
        message = L("Die E-Mail wurde nicht gesendet, weil ihr Anhang nicht gesendet werden kann:") + "\n" +
                  QString::fromStdString(name) + ": " + problem;
      } else {
        // Without an attachment problem, a mail program failure, if there was one, comes before
        // the general message.
        message = (delivery.mailProgramFailed ? mailProgramFailure(delivery) + "\n" : QString()) +
                  L("Die E-Mail konnte weder an ein Mail-Programm übergeben noch gespeichert werden.");
      }
      AlertView::show(anywhere, L("E-Mail nicht gesendet"), message, {L("OK")}, 0);
      return;
    }
  }
}

// Cancelling is refused while a send waits or once the composer has finished.
void MailComposer::tapCancel() {
  if (finished_ || sending_) return;
  finish(Result::Cancelled);
}

}  // namespace torvex
