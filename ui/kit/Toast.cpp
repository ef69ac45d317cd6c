#include "ui/kit/Toast.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/kit/ScreenStack.h"
#include "ui/kit/Style.h"

namespace torvex {

namespace {
constexpr int kPaddingH = 16;
constexpr int kPaddingV = 7;
constexpr int kSideMargin = 12;
constexpr int kBottomMargin = 4;
}  // namespace

Toast* Toast::show(QWidget* anywhere, const QString& text, int durationMs) {
  ScreenStack* host = ScreenStack::of(anywhere);
  if (!host) return nullptr;
  auto* toast = new Toast(host, text);
  toast->QWidget::show();
  toast->raise();
  QTimer::singleShot(durationMs, toast, &QObject::deleteLater);
  return toast;
}

Toast::Toast(ScreenStack* host, const QString& text) : QWidget(host), text_(text) {
  setObjectName("toast");
  setProperty("overlay", true);
  setAttribute(Qt::WA_TransparentForMouseEvents, true);
  setAttribute(Qt::WA_StyledBackground, true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kPaddingH, kPaddingV, kPaddingH, kPaddingV);
  auto* label = new QLabel(text, this);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  ensurePolished();
  label->ensurePolished();

  // As narrow as the text allows, at most the window's width less a margin on either side.
  const int maxText = host->width() - 2 * kSideMargin - 2 * kPaddingH;
  const int textWidth = qMin(QFontMetrics(label->font()).horizontalAdvance(text) + 2, maxText);
  label->setFixedWidth(qMax(textWidth, 1));
  const int w = textWidth + 2 * kPaddingH;
  const int h = label->heightForWidth(textWidth) + 2 * kPaddingV;
  // In the band at the bottom that the screens keep free: centred in it when the toast fits,
  // else standing on its lower edge.
  const int bottom = host->contentBottom();
  const int lift = qMax(kBottomMargin, (Style::kBottomInset - h) / 2);
  setGeometry((host->width() - w) / 2, bottom - lift - h, w, h);
}

}  // namespace torvex
