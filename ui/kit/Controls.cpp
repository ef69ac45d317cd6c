/*
 * Small widgets and layout helpers that the screens build from. A title bar keeps its title
 * centred between optional side buttons, and a helper stacks that bar over a stretching content
 * layout. A button row places buttons in fixed slots measured from the screen's edges. An overlay
 * scroll bar mirrors the hidden native bar of a scroll area and writes its value back. A text view
 * turns plain text into HTML with links, opens those links itself, and can either centre its text
 * or size itself to it.
 */
#include "ui/kit/Controls.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOption>
#include <QTextDocument>
#include <QtMath>

#include "platform/LocalizedStrings.h"
#include "ui/kit/Images.h"
#include "ui/kit/MailComposer.h"
#include "ui/kit/Screen.h"
#include "ui/kit/Toast.h"

namespace torvex {

namespace {
// Looks up the localized text for a key and converts it to a QString.
QString L(const char* key) { return QString::fromStdString(localizedString(key)); }
// Right viewport margin of a scrolling TextView, which keeps its text clear of the 7-pixel overlay
// scroll bar.
constexpr int kScrollBarInset = 10;
}  // namespace

NavigationBar::NavigationBar(const QString& title, QWidget* parent) : QLabel(title, parent) {
  setAlignment(Qt::AlignCenter);
  setFixedHeight(Style::kNavigationBarHeight);
  setTextFormat(Qt::PlainText);
}

QSize NavigationBar::sizeHint() const { return {QLabel::sizeHint().width(), Style::kNavigationBarHeight}; }

QPushButton* NavigationBar::makeButton(const QString& title) {
  auto* b = new QPushButton(title, this);
  b->setProperty("buttonRole", "bar");
  // Buttons created after the bar is already visible would stay hidden without an explicit show().
  b->show();
  return b;
}

QPushButton* NavigationBar::addLeftButton(const QString& title) {
  left_ = makeButton(title);
  placeButtons();
  return left_;
}

QPushButton* NavigationBar::addRightButton(const QString& title) {
  right_ = makeButton(title);
  placeButtons();
  return right_;
}

void NavigationBar::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  placeButtons();
}

// Both side margins take the widest button, so the title stays centred; a 60-pixel left and an
// 80-pixel right button give margins of 84 on each side.
void NavigationBar::placeButtons() {
  int side = 0;
  for (QPushButton* b : {left_, right_}) {
    if (!b) continue;
    b->ensurePolished();
    b->adjustSize();
    side = qMax(side, b->width());
  }
  if (left_) left_->setGeometry(4, 0, left_->width(), height());
  if (right_) right_->setGeometry(width() - right_->width() - 4, 0, right_->width(), height());
  // The title stays centred and never runs under a button.
  setContentsMargins(side + 4, 0, side + 4, 0);
}

// Stacks the title bar over a content layout with stretch 1, which takes all spare height above
// the bottom inset; the caller fills the returned layout.
QVBoxLayout* layOutWithTitleBar(QWidget* screen, const QString& title, NavigationBar** bar,
                                const QMargins& contentMargins) {
  auto* outer = new QVBoxLayout(screen);
  outer->setContentsMargins(0, 0, 0, Style::kBottomInset);
  outer->setSpacing(0);
  auto* navigationBar = new NavigationBar(title, screen);
  navigationBar->setObjectName("navigationBar");
  outer->addWidget(navigationBar);
  if (bar) *bar = navigationBar;
  auto* content = new QVBoxLayout;
  content->setContentsMargins(contentMargins);
  outer->addLayout(content, 1);
  return content;
}

Card::Card(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_StyledBackground, true); }

SegmentedControl::SegmentedControl(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_StyledBackground, true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
}

void SegmentedControl::setTitles(const QStringList& titles) {
  titles_ = titles;
  rebuild();
}

void SegmentedControl::insertSegment(int index, const QString& title) {
  // An index below 0 inserts at the front, and one past the end appends.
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

// Every button is rebuilt from titles_, keeping the selected index, so title edits never leave
// stale buttons.
void SegmentedControl::rebuild() {
  for (QPushButton* b : buttons_) delete b;
  buttons_.clear();
  for (int i = 0; i < titles_.size(); ++i) {
    auto* b = new QPushButton(titles_[i], this);
    b->setObjectName(QString("segment%1").arg(i));
    b->setCheckable(true);
    b->setChecked(i == selected_);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(b, &QPushButton::clicked, this, [this, i] { tapSegment(i); });
    layout()->addWidget(b);
    buttons_.push_back(b);
  }
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
  // Any index outside the segments clears the selection, unchecking all buttons.
  selected_ = index >= 0 && index < count() ? index : -1;
  for (int i = 0; i < count(); ++i) buttons_[static_cast<size_t>(i)]->setChecked(i == selected_);
}

void SegmentedControl::tapSegment(int index) {
  if (index < 0 || index >= count()) return;
  // Re-checks the tapped button, which a click on a checked button would otherwise uncheck, and
  // signals even if the index did not change.
  setSelectedSegmentIndex(index);
  emit valueChanged(index);
}

WrapButton::WrapButton(const QString& title, QWidget* parent) : QPushButton(parent) {
  label_ = new QLabel(title, this);
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignCenter);
  // The label passes clicks through to the button underneath it.
  label_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void WrapButton::setTitle(const QString& title) {
  label_->setText(title);
  updateGeometry();
}

QString WrapButton::title() const { return label_->text(); }

QSize WrapButton::sizeHint() const {
  QSize s = label_->sizeHint();
  // At least 70 by 36; a 100 by 20 label gives 112 by 36.
  return {qMax(70, s.width() + 12), qMax(36, s.height() + 10)};
}

QSize WrapButton::minimumSizeHint() const { return {40, 30}; }

void WrapButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  label_->setGeometry(rect().adjusted(2, 2, -2, -2));
}

namespace {
// The screen a widget is shown on: its nearest screen, else its window.
QWidget* screenOf(QWidget* widget) {
  // The search starts at the parent, so only a window ever counts as its own screen.
  for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<Screen*>(p)) return p;
  return widget->window();
}
}  // namespace

ButtonRow::ButtonRow(QWidget* parent) : QWidget(parent) {
  setObjectName("buttonRow");
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setFixedHeight(kButtonHeight);
}

ButtonRow* ButtonRow::atFootOf(QWidget* screen) {
  auto* row = new ButtonRow(screen);
  // The row joins the layout only when the screen's layout is a box layout; otherwise it is just a
  // child widget that the caller must place.
  if (auto* outer = qobject_cast<QBoxLayout*>(screen->layout())) {
    outer->addSpacing(kSpacing);
    outer->addWidget(row);
  }
  return row;
}

QSize ButtonRow::sizeHint() const { return {0, kButtonHeight}; }

WrapButton* ButtonRow::addWrapButton(const QString& objectName) {
  auto* button = new WrapButton;
  button->setObjectName(objectName);
  return addButton(button);
}

void ButtonRow::adopt(QPushButton* button, int slot) {
  button->setParent(this);
  button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  buttons_.push_back({button, slot});
  if (!button->isHidden()) button->show();
  placeButtons();
}

int ButtonRow::slotOf(const QPushButton* button) {
  for (const Placed& p : buttons_)
    if (p.button == button) return p.slot;
  // A button not yet placed gets the next slot, so each call for an unknown button adds one slot.
  return slotCount_++;
}

void ButtonRow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeButtons();
}

void ButtonRow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // A move changes the row's offset from the screen's edge, and the slots depend on that offset.
  placeButtons();
}

void ButtonRow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  placeButtons();
}

void ButtonRow::placeButtons() {
  if (slotCount_ == 0) return;
  // The row's margins from the screen's edges, wherever the row lies on the screen.
  QWidget* screen = screenOf(this);
  const int offset = screen == this ? 0 : mapTo(screen, QPoint(0, 0)).x();
  // A row that already lies further in than the side margin gets no extra left inset, and both
  // edges are clamped inside the row.
  const int left = qBound(0, kSideMargin - offset, width());
  const int right = qBound(left, screen->width() - kSideMargin - offset, width());
  const int n = slotCount_;
  const int room = qMax(0, right - left - (n - 1) * kSpacing);
  // Every button in its slot, shown or not, so that showing one later moves nothing.
  for (const Placed& p : buttons_) {
    // Integer division spreads the leftover pixels; with left 0, right 300, three slots and
    // spacing 10, room is 280 and the slots span 0–93, 103–196 and 206–300.
    const int x = left + room * p.slot / n + p.slot * kSpacing;
    const int end = left + room * (p.slot + 1) / n + p.slot * kSpacing;
    p.button->setGeometry(x, 0, end - x, kButtonHeight);
  }
}

ActivityIndicator::ActivityIndicator(QWidget* parent) : QWidget(parent) {
  timer_.setInterval(80);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // Twelve steps of 80 ms turn the spinner once in about a second.
    step_ = (step_ + 1) % 12;
    update();
  });
  setFixedSize(36, 36);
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
    QColor color = Style::color(Style::Color::SecondaryText);
    // A spoke d steps after the current one gets alpha 255 minus 18·d, with a floor of 40: 255 for
    // d = 0, 237 for d = 1, 57 for d = 11.
    color.setAlpha(qMax(40, 255 - ((i - step_ + 12) % 12) * 18));
    QPen pen(color);
    pen.setWidthF(3);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    // Each spoke runs from half the radius to the full radius, 30 degrees apart.
    p.drawLine(c + QPointF(r * 0.5 * qCos(a), r * 0.5 * qSin(a)),
               c + QPointF(r * qCos(a), r * qSin(a)));
  }
}

OverlayScrollBar* OverlayScrollBar::install(QAbstractScrollArea* area) { return new OverlayScrollBar(area); }

OverlayScrollBar::OverlayScrollBar(QAbstractScrollArea* area) : QScrollBar(Qt::Vertical, area), area_(area) {
  setObjectName("overlayScrollBar");
  // The area's own bar is hidden but still holds the range and value, which this bar copies.
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QScrollBar* own = area->verticalScrollBar();
  connect(own, &QScrollBar::rangeChanged, this, [this] { follow(); });
  connect(own, &QScrollBar::valueChanged, this, [this] { follow(); });
  // valueChanged fires only on a real change, so the copy back through follow() ends the loop
  // after one round.
  connect(this, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
  area->installEventFilter(this);
  follow();
}

void OverlayScrollBar::follow() {
  QScrollBar* own = area_->verticalScrollBar();
  setRange(own->minimum(), own->maximum());
  setPageStep(own->pageStep());
  setSingleStep(own->singleStep());
  setValue(own->value());
  // Shown only when the content can scroll.
  setVisible(own->maximum() > own->minimum());
  place();
}

void OverlayScrollBar::place() {
  const QRect v = area_->viewport()->geometry();
  // A 7-pixel strip inside the frame's right edge, as high as the viewport, raised above the
  // viewport.
  setGeometry(area_->width() - area_->frameWidth() - 7, v.top(), 7, v.height());
  raise();
}

bool OverlayScrollBar::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed, never consumed.
  if (watched == area_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) place();
  return QScrollBar::eventFilter(watched, event);
}

TextView::TextView(QWidget* parent) : QTextBrowser(parent) {
  setReadOnly(true);
  // The browser follows no links itself; anchorClicked hands each one to openLink.
  setOpenExternalLinks(false);
  setOpenLinks(false);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  OverlayScrollBar::install(this);
  document()->setDocumentMargin(0);
  document()->setDefaultStyleSheet(QString("a { color: %1; }").arg(Style::css(Style::Color::Link)));
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { openLink(url); });
  connect(document(), &QTextDocument::contentsChanged, this, [this] {
    centre();
    if (fits_) updateGeometry();
  });
  centre();
}

void TextView::setPlainTextDetectingLinks(const QString& text) {
  static const QRegularExpression links(
      R"((https?://[^\s<]*[^\s<.,;:!?)])|([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}))");
  QString html;
  qsizetype at = 0;
  for (auto it = links.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // Text between matches is escaped, so any markup in it shows as plain characters.
    html += text.mid(at, m.capturedStart() - at).toHtmlEscaped();
    const QString found = m.captured(0);
    if (!m.captured(1).isEmpty())
      html += QString("<a href=\"%1\">%2</a>").arg(found.toHtmlEscaped(), Style::unbreakable(found).toHtmlEscaped());
    else
      html += QString("<a href=\"mailto:%1\">%1</a>").arg(found.toHtmlEscaped());
    at = m.capturedEnd();
  }
  html += text.mid(at).toHtmlEscaped();
  // Line breaks are turned into <br> only after escaping, which leaves "\n" untouched.
  html.replace("\n", "<br>");
  setHtml(html);
}

void TextView::openLink(const QUrl& url) {
  if (url.scheme() == "mailto") {
    MailComposer::composeTo(this, url.path());
    return;
  }
  // When no program opens the link, a three-second toast names it.
  if (!QDesktopServices::openUrl(url))
    Toast::show(this, L("Kein Programm zum Öffnen gefunden: ") + url.toString(), 3000);
}

void TextView::setCentredVertically(bool centred) {
  centred_ = centred;
  centre();
}

void TextView::setFitsContent(bool fits) {
  fits_ = fits;
  // The Maximum vertical policy lets a fitting view shrink below its text height but never grow
  // past it.
  setSizePolicy(QSizePolicy::Preferred, fits ? QSizePolicy::Maximum : QSizePolicy::Expanding);
  centre();
  updateGeometry();
}

int TextView::contentHeight() const {
  // An empty document reports 0 rather than the height of an empty line.
  if (document()->isEmpty()) return 0;
  return qCeil(document()->size().height()) + 2 * frameWidth();
}

QSize TextView::sizeHint() const {
  QSize s = QTextBrowser::sizeHint();
  if (fits_) s.setHeight(contentHeight());
  return s;
}

QSize TextView::minimumSizeHint() const {
  QSize s = QTextBrowser::minimumSizeHint();
  // A fitting view can be squeezed down to two lines, or to its full text if that is shorter; with
  // 18-pixel lines and 200 pixels of text, the minimum is 36.
  if (fits_) s.setHeight(qMin(contentHeight(), fontMetrics().lineSpacing() * 2));
  return s;
}

void TextView::resizeEvent(QResizeEvent* event) {
  // The margin first: the scroll range the base class works out depends on it.
  centre();
  QTextBrowser::resizeEvent(event);
  if (fits_) updateGeometry();
}

void TextView::centre() {
  // A text that may scroll keeps clear of the scroll bar laid over the view's right edge.
  const int right = fits_ ? 0 : kScrollBarInset;
  // A view as high as its text needs no centring.
  if (!centred_ || fits_) {
    setViewportMargins(0, 0, right, 0);
    return;
  }
  // Wrapping at the current viewport width first makes the document height match what will be
  // shown.
  document()->setTextWidth(viewport()->width());
  // A 300-pixel view with 100 pixels of text gets a top margin of 100, and text taller than the
  // view gets 0.
  const int free = (height() - static_cast<int>(document()->size().height())) / 2;
  setViewportMargins(0, free > 0 ? free : 0, right, 0);
}

namespace {
constexpr int kBoxSize = 28;
constexpr int kBoxGap = 10;
}  // namespace

CheckBox::CheckBox(const QString& text, QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  setText(text);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString CheckBox::imageName() const { return isChecked() ? "checkBox_on.png" : "checkBox_off.png"; }

QSize CheckBox::sizeHint() const {
  ensurePolished();
  const QFontMetrics fm(font());
  const int textWidth = text().isEmpty() ? 0 : kBoxGap + fm.horizontalAdvance(text());
  // Text 90 pixels wide with a 16-pixel font gives 28 + 10 + 90 + 4 = 132 by 36.
  return {kBoxSize + textWidth + 4, qMax(kBoxSize, fm.height()) + 8};
}

void CheckBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // A disabled box and its label are drawn at half opacity.
  if (!isEnabled()) p.setOpacity(0.5);
  const QRect box(0, (height() - kBoxSize) / 2, kBoxSize, kBoxSize);
  // The image is requested at twice the box size and drawn scaled into the 28-pixel box.
  p.drawPixmap(box, imageNamed(imageName()).pixmap(kBoxSize * 2, kBoxSize * 2));
  if (text().isEmpty()) return;
  p.setPen(Style::color(Style::Color::Text));
  p.setFont(font());
  const QRect textRect(kBoxSize + kBoxGap, 0, width() - kBoxSize - kBoxGap, height());
  p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, text());
}

ScrollingTextView::ScrollingTextView(QWidget* parent) : QScrollArea(parent) {
  // The content widget follows the viewport's width, so the label wraps to the visible width.
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  OverlayScrollBar::install(this);
  content_ = new QWidget;
  content_->setObjectName("scrollContent");
  layout_ = new QVBoxLayout(content_);
  layout_->setContentsMargins(Style::kMargin, Style::kMargin, Style::kMargin, Style::kMargin);
  layout_->setSpacing(Style::kMargin);
  label_ = new QLabel(content_);
  label_->setObjectName("scrollingText");
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setTextFormat(Qt::PlainText);
  Style::setTextRole(label_, Style::TextRole::Body);
  layout_->addWidget(label_);
  // The trailing stretch keeps the text at the top when it is shorter than the view.
  layout_->addStretch();
  setWidget(content_);
}

void ScrollingTextView::setText(const QString& text) { label_->setText(text); }
QString ScrollingTextView::text() const { return label_->text(); }
void ScrollingTextView::setTextRole(Style::TextRole role) { Style::setTextRole(label_, role); }

void ScrollingTextView::addBelowText(QWidget* widget) {
  widget->setParent(content_);
  // Inserting before the last item keeps added widgets above the stretch, in the order they are
  // added.
  layout_->insertWidget(layout_->count() - 1, widget);
}

int ScrollingTextView::textHeight() const {
  label_->ensurePolished();
  const QMargins m = layout_->contentsMargins();
  // Height of the wrapped label at the viewport width, less the layout's side margins.
  return label_->heightForWidth(viewport()->width() - m.left() - m.right());
}

}  // namespace torvex
