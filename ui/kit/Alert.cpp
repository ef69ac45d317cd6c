/*
 * Builds overlay alerts that do not wait for an answer. show() picks a host, creates an alert
 * covering it, and returns the alert while it is still open. Each button reports its index through
 * tapButton, which closes the alert once and calls the callback later from the event loop.
 * current() finds an alert that has not yet been answered by scanning the host's children.
 */
#include "ui/kit/Alert.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/kit/ScreenStack.h"
#include "ui/kit/Style.h"

namespace torvex {

AlertView* AlertView::show(QWidget* anywhere, const QString& title, const QString& message,
                           const QStringList& buttons, int tag,
                           std::function<void(int, int)> answered) {
  QWidget* host = ScreenStack::of(anywhere);
  // With no screen stack, the alert is parented to the window of `anywhere`, and with a null
  // `anywhere` it gets no parent.
  if (!host) host = anywhere ? anywhere->window() : nullptr;
  auto* alert = new AlertView(host, title, message, buttons, tag, std::move(answered));
  alert->QWidget::show();
  alert->raise();
  return alert;
}

AlertView* AlertView::current(QWidget* anywhere) {
  QWidget* host = ScreenStack::of(anywhere);
  if (!host) return nullptr;
  AlertView* found = nullptr;
  for (QObject* child : host->children())
    if (auto* a = qobject_cast<AlertView*>(child); a && !a->done_) found = a;
  return found;
}

AlertView::AlertView(QWidget* host, const QString& title, const QString& message,
                     const QStringList& buttons, int tag, std::function<void(int, int)> answered)
    : QWidget(host), title_(title), message_(message), tag_(tag), answered_(std::move(answered)) {
  setObjectName("alert");
  setProperty("overlay", true);
  setAttribute(Qt::WA_StyledBackground, true);
  if (host) setGeometry(host->rect());

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(36, 0, 36, 0);
  auto* box = new QWidget(this);
  box->setObjectName("alertBox");
  box->setAttribute(Qt::WA_StyledBackground, true);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 16, 0, 0);
  layout->setSpacing(8);
  auto* t = new QLabel(title, box);
  t->setObjectName("alertTitle");
  t->setWordWrap(true);
  t->setAlignment(Qt::AlignCenter);
  Style::setTextRole(t, Style::TextRole::Title);
  t->setContentsMargins(16, 0, 16, 0);
  layout->addWidget(t);
  // A long path or address in the message may break after its slashes.
  auto* m = new QLabel(Style::breakable(message, "/"), box);
  m->setObjectName("alertMessage");
  m->setWordWrap(true);
  m->setAlignment(Qt::AlignCenter);
  Style::setTextRole(m, Style::TextRole::Body);
  m->setContentsMargins(16, 0, 16, 8);
  if (message.isEmpty()) m->hide();
  layout->addWidget(m);
  for (int i = 0; i < buttons.size(); ++i) {
    auto* b = new QPushButton(buttons[i], box);
    b->setObjectName(QString("alertButton%1").arg(i));
    // Each button captures its own index, so buttons 0, 1 and 2 report 0, 1 and 2.
    connect(b, &QPushButton::clicked, this, [this, i] { tapButton(i); });
    layout->addWidget(b);
  }
  outer->addStretch();
  outer->addWidget(box);
  outer->addStretch();
}

void AlertView::tapButton(int index) {
  // A second tap, or a tap after closing, is ignored, so the callback runs at most once.
  if (done_) return;
  done_ = true;
  hide();
  // The callback is moved out because the alert deletes itself before the callback runs.
  auto answered = std::move(answered_);
  int tag = tag_;
  // Answer after the alert is gone, from the event loop, as the phone did.
  QTimer::singleShot(0, parentWidget(), [answered, tag, index] {
    if (answered) answered(tag, index);
  });
  deleteLater();
}

}  // namespace torvex
