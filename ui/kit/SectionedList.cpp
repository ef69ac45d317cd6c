#include "ui/kit/SectionedList.h"

#include <QEvent>
#include <QMouseEvent>

namespace torvex {

SectionedList::SectionedList(QWidget* parent) : QScrollArea(parent) {
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  content_ = new QWidget;
  content_->setObjectName("listContent");
  layout_ = new QVBoxLayout(content_);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(1);
  layout_->addStretch();
  setWidget(content_);
}

void SectionedList::setDataSource(DataSource source) {
  source_ = std::move(source);
  reloadData();
}

void SectionedList::reloadData() {
  while (QLayoutItem* item = layout_->takeAt(0)) {
    if (QWidget* w = item->widget()) {
      w->setObjectName(QString());
      w->hide();
      w->deleteLater();
    }
    delete item;
  }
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
      if (!row) row = new QWidget;
      row->setParent(content_);
      row->setObjectName(QString("row_%1_%2").arg(s).arg(r));
      row->setProperty("section", s);
      row->setProperty("row", r);
      row->setFixedHeight(source_.rowHeight ? source_.rowHeight(s, r) : 44);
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
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(event);
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint())) {
      tapRow(w->property("section").toInt(), w->property("row").toInt());
      return true;
    }
  }
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace torvex
