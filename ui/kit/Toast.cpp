#include "ui/kit/Toast.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/kit/ScreenStack.h"

namespace torvex {

Toast* Toast::show(QWidget* anywhere, const QString& text, int durationMs) {
  QWidget* host = ScreenStack::of(anywhere);
  if (!host) return nullptr;
  auto* toast = new Toast(host, text);
  toast->QWidget::show();
  toast->raise();
  QTimer::singleShot(durationMs, toast, &QObject::deleteLater);
  return toast;
}

Toast::Toast(QWidget* host, const QString& text) : QWidget(host), text_(text) {
  setObjectName("toast");
  setProperty("overlay", true);
  setAttribute(Qt::WA_TransparentForMouseEvents, true);
  setAttribute(Qt::WA_StyledBackground, true);
  setStyleSheet("#toast { background: rgba(40,40,40,220); border-radius: 8px; }"
                "#toast QLabel { color: #fff; }");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 10, 14, 10);
  auto* label = new QLabel(text, this);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  const int w = host->width() - 60;
  label->setFixedWidth(w - 28);
  adjustSize();
  setGeometry((host->width() - w) / 2, host->height() - height() - 90, w, height());
}

}  // namespace torvex
