#include "ui/kit/MailComposer.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/LocalizedStrings.h"
#include "ui/kit/Alert.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Toast.h"

namespace torvex {

namespace {
MailSender* installedSender = nullptr;
QString L(const char* key) { return QString::fromStdString(localizedString(key)); }
}  // namespace

void MailComposer::setSender(MailSender* sender) { installedSender = sender; }
MailSender* MailComposer::sender() { return installedSender; }

MailComposer::MailComposer(MailMessage mail, QWidget* parent)
    : Screen(parent), mail_(std::move(mail)) {
  setObjectName("MailComposer");
  QVBoxLayout* layout = layOutWithTitleBar(this, L("Neue E-Mail"), &navigationBar,
                                           QMargins(Style::kMargin, Style::kMargin, Style::kMargin, 0));
  layout->setSpacing(Style::kMargin);
  QPushButton* cancel = navigationBar->addLeftButton(L("Abbrechen"));
  cancel->setObjectName("mailCancel");
  QPushButton* send = navigationBar->addRightButton(L("Senden"));
  send->setObjectName("mailSend");

  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(10);
  fields->setVerticalSpacing(8);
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

  body_ = new QPlainTextEdit(QString::fromStdString(mail_.body), this);
  body_->setObjectName("mailBody");
  layout->addWidget(body_, 1);

  connect(send, &QPushButton::clicked, this, [this] { tapSend(); });
  connect(cancel, &QPushButton::clicked, this, [this] { tapCancel(); });
}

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
  if (finished_) return;
  finished_ = true;
  mail_.to = to_->text().toStdString();
  mail_.subject = subject_->text().toStdString();
  mail_.body = body_->toPlainText().toStdString();
  std::optional<std::string> where = installedSender ? installedSender->send(mail_) : std::nullopt;
  if (where) sentTo_ = *where;
  reportWhereTheMailWent(where.has_value());
  if (didFinish) didFinish(this, where ? Result::Sent : Result::Failed);
}

void MailComposer::reportWhereTheMailWent(bool sent) {
  if (!sent) {
    AlertView::show(this, L("E-Mail nicht gesendet"),
                    L("Die E-Mail konnte weder an ein Mail-Programm übergeben noch gespeichert werden."),
                    {L("OK")}, 0);
    return;
  }
  std::error_code ec;
  if (std::filesystem::is_regular_file(sentTo_, ec)) {
    // No mail program: the sender saved the mail as a file in the outbox.
    const QString folder = QFileInfo(QString::fromStdString(sentTo_)).absolutePath();
    AlertView::show(this, L("E-Mail gespeichert"),
                    L("Es wurde kein Mail-Programm gefunden. Die E-Mail liegt im Ordner Documents/Outbox:") +
                        "\n" + folder,
                    {L("OK")}, 0);
    return;
  }
  Toast::show(this, L("Die E-Mail wurde an das Mail-Programm übergeben."), 3000);
}

void MailComposer::tapCancel() {
  if (finished_) return;
  finished_ = true;
  if (didFinish) didFinish(this, Result::Cancelled);
}

}  // namespace torvex
