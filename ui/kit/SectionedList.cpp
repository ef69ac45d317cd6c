/*
 * Builds scrollable sectioned lists from callback data sources and supplies the kit's row widgets.
 * SectionedList asks its DataSource for sections, headers, rows and heights in reloadData and
 * stacks the widgets it gets in one vertical layout. It names each row "row_<s>_<r>" so that
 * rowWidget and rowCount can find it again by object name. The list's event filter catches presses
 * on a row, lights the row through its "pressed" property and, on a release inside the row, hands
 * the section and row to didSelect. ValuesList turns a simpler Values description into such a data
 * source that makes BulletRows, so the owner reloads to refresh the bullets.
 */
#include "ui/kit/SectionedList.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>

#include "ui/kit/Controls.h"
#include "ui/kit/Images.h"

namespace torvex {

namespace {

// Flips the dynamic "pressed" property that the style sheet's ListRow[pressed="true"] rule reads.
// Style sheets do not re-check a changed property on their own, so the widget is unpolished and
// polished again. Returning early when the state is unchanged avoids a repolish on every repeated
// event.
void setPressed(QWidget* row, bool pressed) {
  if (row->property("pressed").toBool() == pressed) return;
  row->setProperty("pressed", pressed);
  row->style()->unpolish(row);
  row->style()->polish(row);
  row->update();
}

}  // namespace

// widgetResizable lets the content follow the viewport's width, and the stretch keeps a short list
// at the top. reloadData removes this stretch with everything else and adds a new one after the
// rows.
SectionedList::SectionedList(QWidget* parent) : QScrollArea(parent) {
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  OverlayScrollBar::install(this);
  content_ = new QWidget;
  content_->setObjectName("listContent");
  layout_ = new QVBoxLayout(content_);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  layout_->addStretch();
  setWidget(content_);
}

void SectionedList::setDataSource(DataSource source) {
  source_ = std::move(source);
  reloadData();
}

void SectionedList::reloadData() {
  // Taking every item empties the layout, the old trailing stretch included. Old widgets are only
  // deleted later, so their names are cleared at once; otherwise rowWidget or headerWidget could
  // find a stale widget with the same name until the deferred deletion runs.
  while (QLayoutItem* item = layout_->takeAt(0)) {
    if (QWidget* w = item->widget()) {
      w->setObjectName(QString());
      w->hide();
      w->deleteLater();
    }
    delete item;
  }
  // An empty callback counts as zero sections, while the DataSource's default answers 1.
  const int sections = source_.numberOfSections ? source_.numberOfSections() : 0;
  for (int s = 0; s < sections; ++s) {
    if (source_.headerView) {
      if (QWidget* header = source_.headerView(s)) {
        header->setParent(content_);
        header->setObjectName(QString("header_%1").arg(s));
        layout_->addWidget(header);
      }
    }
    const int rows = source_.numberOfRows ? source_.numberOfRows(s) : 0;
    for (int r = 0; r < rows; ++r) {
      QWidget* row = source_.rowView ? source_.rowView(s, r) : nullptr;
      // A missing or null row view gets a blank widget, so every index still has a named, tappable
      // row.
      if (!row) row = new QWidget;
      row->setParent(content_);
      row->setObjectName(QString("row_%1_%2").arg(s).arg(r));
      row->setProperty("section", s);
      row->setProperty("row", r);
      // Rows get a fixed height, with 44 when no height callback is set.
      row->setFixedHeight(source_.rowHeight ? source_.rowHeight(s, r) : 44);
      // The list filters each row's mouse events itself; the section and row properties tell the
      // filter which index was hit.
      row->installEventFilter(this);
      layout_->addWidget(row);
    }
  }
  layout_->addStretch();
}

QWidget* SectionedList::rowWidget(int section, int row) const {
  return content_->findChild<QWidget*>(QString("row_%1_%2").arg(section).arg(row),
                                       Qt::FindDirectChildrenOnly);
}

QWidget* SectionedList::headerWidget(int section) const {
  return content_->findChild<QWidget*>(QString("header_%1").arg(section), Qt::FindDirectChildrenOnly);
}

// Counts direct children of the content whose name starts with "row_", skipping any that carry a
// true "deleted" property; rows cleared by reloadData have already lost their names and so drop
// out at once.
int SectionedList::rowCount() const {
  int n = 0;
  for (QObject* c : content_->children())
    if (c->objectName().startsWith("row_") && !c->property("deleted").toBool()) ++n;
  return n;
}

void SectionedList::tapRow(int section, int row) {
  if (source_.didSelect) source_.didSelect(section, row);
}

bool SectionedList::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  // A left press is swallowed, so the row never sees it, and it only lights the row; the tap waits
  // for the release.
  if (w && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    setPressed(w, true);
    return true;
  }
  // Any release unlights the row, but only a left release inside the row's rect taps it, so
  // dragging off before letting go cancels the tap. Other releases go on to the base class.
  if (w && event->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(event);
    setPressed(w, false);
    if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint())) {
      tapRow(w->property("section").toInt(), w->property("row").toInt());
      return true;
    }
  }
  return QScrollArea::eventFilter(watched, event);
}

ListRow::ListRow(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_StyledBackground, true); }

SectionHeader::SectionHeader(const QString& title, QWidget* parent) : QLabel(title, parent) {
  setAttribute(Qt::WA_StyledBackground, true);
  setTextFormat(Qt::PlainText);
  // A title longer than the list is wide goes on over as many lines as it needs.
  setWordWrap(true);
  // Height-for-width lets the layout give a wrapped title the extra lines it needs, while kHeight
  // stays the least height.
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setMinimumHeight(kHeight);
  setContentsMargins(10, 4, 10, 4);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Style::setTextRole(this, Style::TextRole::SectionHeader);
}

TextRow::TextRow(const QString& text, Style::TextRole role, Accessory accessory, QWidget* parent)
    : ListRow(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(Style::kMargin, 0, 12, 0);
  label_ = new QLabel(text, this);
  label_->setObjectName("rowText");
  label_->setWordWrap(true);
  Style::setTextRole(label_, role);
  layout->addWidget(label_, 1);
  if (accessory == Accessory::Disclosure) {
    auto* mark = new QLabel(this);
    mark->setObjectName("disclosure");
    // The mark's pixmap is taken at 28 pixels and scaled down into the 14-pixel label.
    mark->setPixmap(imageNamed("Disclosure.png").pixmap(28, 28));
    mark->setFixedSize(14, 14);
    mark->setScaledContents(true);
    layout->addWidget(mark);
  }
}

BulletRow::BulletRow(const QString& title, bool filled, const QString& detail, QWidget* parent)
    : ListRow(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 4, 12, 4);
  layout->setSpacing(12);
  bullet_ = new QLabel(this);
  bullet_->setObjectName("bullet");
  // The bullet's pixmap, taken at 40 pixels in setFilled, is scaled down into this 20-pixel label.
  bullet_->setFixedSize(20, 20);
  bullet_->setScaledContents(true);
  layout->addWidget(bullet_, 0, Qt::AlignVCenter);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(0);
  title_ = new QLabel(title, this);
  title_->setObjectName("rowText");
  title_->setWordWrap(true);
  Style::setTextRole(title_, Style::TextRole::Body);
  texts->addWidget(title_);
  detail_ = new QLabel(detail, this);
  detail_->setObjectName("rowDetail");
  Style::setTextRole(detail_, Style::TextRole::Secondary);
  // An empty detail hides the second line, so the title has the row to itself.
  detail_->setVisible(!detail.isEmpty());
  texts->addWidget(detail_);
  layout->addLayout(texts, 1);
  setFilled(filled);
}

QString BulletRow::imageName() const { return filled_ ? "GreyBullet.png" : "EmptyBullet.png"; }

void BulletRow::setFilled(bool filled) {
  filled_ = filled;
  bullet_->setPixmap(imageNamed(imageName()).pixmap(40, 40));
}

ValuesList::ValuesList(QWidget* parent) : SectionedList(parent) {}

void ValuesList::setValues(Values values) {
  // The values are moved into one shared copy that every lambda captures, so they live as long as
  // the data source holds any of its callbacks.
  auto v = std::make_shared<Values>(std::move(values));
  DataSource ds;
  ds.numberOfSections = [v] { return v->numberOfSections ? v->numberOfSections() : 1; };
  ds.numberOfRows = [v](int s) { return v->numberOfRows ? v->numberOfRows(s) : 0; };
  ds.headerView = [v](int s) -> QWidget* {
    const QString title = v->sectionTitle ? v->sectionTitle(s) : QString();
    // An empty or missing title means the section has no header.
    return title.isEmpty() ? nullptr : new SectionHeader(title);
  };
  ds.rowView = [v](int s, int r) -> QWidget* {
    // With no isFilled callback every bullet is empty.
    return new BulletRow(v->title ? v->title(s, r) : QString(), v->isFilled && v->isFilled(s, r),
                         v->detail ? v->detail(s, r) : QString());
  };
  ds.rowHeight = [v](int s, int r) { return v->rowHeight ? v->rowHeight(s, r) : 55; };
  ds.didSelect = [v](int s, int r) {
    if (v->didSelect) v->didSelect(s, r);
  };
  setDataSource(std::move(ds));
}

bool ValuesList::isFilled(int section, int row) const {
  // Reads the built widget, not the model: a missing row, or one that is not a BulletRow, answers
  // false. Otherwise the answer is what the last reload made, unless setFilled was called on the
  // row since.
  auto* r = qobject_cast<BulletRow*>(rowWidget(section, row));
  return r && r->isFilled();
}

}  // namespace torvex
