#include "ui/kit/MailComposer.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/LocalizedStrings.h"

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
  setStyleSheet("#MailComposer { background: #f4f4f4; } QLabel { color: #333; }"
                "QLineEdit, QPlainTextEdit { background: white; color: black; border: 1px solid #ccc; }"
                "QPushButton { color: #0a60ff; background: transparent; border: 0; font-size: 16px; }");
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  auto* cancel = new QPushButton(L("Abbrechen"), this);
  cancel->setObjectName("mailCancel");
  auto* title = new QLabel(L("Neue E-Mail"), this);
  title->setAlignment(Qt::AlignCenter);
  auto* send = new QPushButton(L("Senden"), this);
  send->setObjectName("mailSend");
  bar->addWidget(cancel);
  bar->addWidget(title, 1);
  bar->addWidget(send);
  layout->addLayout(bar);

  auto row = [&](const QString& caption, QLineEdit*& edit, const std::string& text, const char* name) {
    auto* h = new QHBoxLayout;
    auto* l = new QLabel(caption, this);
    l->setFixedWidth(70);
    edit = new QLineEdit(QString::fromStdString(text), this);
    edit->setObjectName(name);
    h->addWidget(l);
    h->addWidget(edit, 1);
    layout->addLayout(h);
  };
  row(L("An:"), to_, mail_.to, "mailTo");
  row(L("Betreff:"), subject_, mail_.subject, "mailSubject");
  if (!mail_.attachmentPath.empty()) {
    auto* att = new QLabel(L("Anhang:") + " " + QString::fromStdString(mail_.attachmentName), this);
    att->setObjectName("mailAttachment");
    layout->addWidget(att);
  }
  body_ = new QPlainTextEdit(QString::fromStdString(mail_.body), this);
  body_->setObjectName("mailBody");
  layout->addWidget(body_, 1);

  connect(send, &QPushButton::clicked, this, [this] { tapSend(); });
  connect(cancel, &QPushButton::clicked, this, [this] { tapCancel(); });
}

void MailComposer::tapSend() {
  if (finished_) return;
  finished_ = true;
  mail_.to = to_->text().toStdString();
  mail_.subject = subject_->text().toStdString();
  mail_.body = body_->toPlainText().toStdString();
  std::optional<std::string> where = installedSender ? installedSender->send(mail_) : std::nullopt;
  if (where) sentTo_ = *where;
  if (didFinish) didFinish(this, where ? Result::Sent : Result::Failed);
}

void MailComposer::tapCancel() {
  if (finished_) return;
  finished_ = true;
  if (didFinish) didFinish(this, Result::Cancelled);
}

}  // namespace torvex
