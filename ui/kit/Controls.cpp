#include "ui/kit/Controls.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QtMath>

namespace torvex {

SegmentedControl::SegmentedControl(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  setStyleSheet(
      "QPushButton { color: gray; font-weight: bold; font-size: 15px; background: #1c1c1c;"
      " border: 1px solid #3a6ff7; padding: 6px 2px; }"
      "QPushButton:checked { color: white; background: #3a6ff7; }");
}

void SegmentedControl::setTitles(const QStringList& titles) {
  titles_ = titles;
  rebuild();
}

void SegmentedControl::insertSegment(int index, const QString& title) {
  titles_.insert(qBound(0, index, static_cast<int>(titles_.size())), title);
  rebuild();
}

void SegmentedControl::setTitle(int index, const QString& title) {
  while (titles_.size() <= index) titles_.append(QString());
  titles_[index] = title;
  rebuild();
}

QString SegmentedControl::title(int index) const {
  return index >= 0 && index < titles_.size() ? titles_[index] : QString();
}

void SegmentedControl::rebuild() {
  for (QPushButton* b : buttons_) delete b;
  buttons_.clear();
  for (int i = 0; i < titles_.size(); ++i) {
    auto* b = new QPushButton(titles_[i], this);
    b->setObjectName(QString("segment%1").arg(i));
    b->setCheckable(true);
    b->setChecked(i == selected_);
    connect(b, &QPushButton::clicked, this, [this, i] { tapSegment(i); });
    layout()->addWidget(b);
    buttons_.push_back(b);
  }
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
  selected_ = index >= 0 && index < count() ? index : -1;
  for (int i = 0; i < count(); ++i) buttons_[static_cast<size_t>(i)]->setChecked(i == selected_);
}

void SegmentedControl::tapSegment(int index) {
  if (index < 0 || index >= count()) return;
  setSelectedSegmentIndex(index);
  emit valueChanged(index);
}

WrapButton::WrapButton(const QString& title, QWidget* parent) : QPushButton(parent) {
  label_ = new QLabel(title, this);
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignCenter);
  label_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void WrapButton::setTitle(const QString& title) {
  label_->setText(title);
  updateGeometry();
}

QString WrapButton::title() const { return label_->text(); }

QSize WrapButton::sizeHint() const {
  QSize s = label_->sizeHint();
  return {qMax(70, s.width() + 12), qMax(36, s.height() + 10)};
}

QSize WrapButton::minimumSizeHint() const { return {40, 30}; }

void WrapButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  label_->setGeometry(rect().adjusted(4, 2, -4, -2));
}

ActivityIndicator::ActivityIndicator(QWidget* parent) : QWidget(parent) {
  timer_.setInterval(80);
  connect(&timer_, &QTimer::timeout, this, [this] {
    step_ = (step_ + 1) % 12;
    update();
  });
  hide();
}

void ActivityIndicator::startAnimating() {
  timer_.start();
  show();
}

void ActivityIndicator::stopAnimating() {
  timer_.stop();
  hide();
}

void ActivityIndicator::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(width() / 2.0, height() / 2.0);
  const double r = qMin(width(), height()) / 2.0 - 3;
  for (int i = 0; i < 12; ++i) {
    double a = (i * 30.0) * M_PI / 180.0;
    int alpha = 255 - ((i - step_ + 12) % 12) * 18;
    QPen pen(QColor(255, 255, 255, qMax(40, alpha)));
    pen.setWidthF(3);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(c + QPointF(r * 0.5 * qCos(a), r * 0.5 * qSin(a)),
               c + QPointF(r * qCos(a), r * qSin(a)));
  }
}

TextView::TextView(QWidget* parent) : QTextBrowser(parent) {
  setReadOnly(true);
  setOpenExternalLinks(true);
  setFrameShape(QFrame::NoFrame);
  setStyleSheet("QTextBrowser { background: transparent; color: white; }");
  connect(document(), &QTextDocument::contentsChanged, this, [this] { centre(); });
}

void TextView::setPlainTextDetectingLinks(const QString& text) {
  QString html = text.toHtmlEscaped();
  static const QRegularExpression mail(R"(([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}))");
  static const QRegularExpression web(R"((https?://[^\s<]+))");
  html.replace(web, R"(<a href="\1">\1</a>)");
  html.replace(mail, R"(<a href="mailto:\1">\1</a>)");
  html.replace("\n", "<br>");
  setHtml(html);
}

void TextView::setCentredVertically(bool centred) {
  centred_ = centred;
  centre();
}

void TextView::resizeEvent(QResizeEvent* event) {
  QTextBrowser::resizeEvent(event);
  centre();
}

void TextView::centre() {
  if (!centred_) {
    setViewportMargins(0, 0, 0, 0);
    return;
  }
  document()->setTextWidth(viewport()->width());
  const int free = (height() - static_cast<int>(document()->size().height())) / 2;
  setViewportMargins(0, free > 0 ? free : 0, 0, 0);
}

}  // namespace torvex
