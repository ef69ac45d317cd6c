#include "ui/kit/Images.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace torvex {

namespace {

constexpr int kSize = 60;

QPixmap canvas() {
  QPixmap pm(kSize, kSize);
  pm.fill(Qt::transparent);
  return pm;
}

QPen strokePen() {
  QPen pen(QColor(230, 230, 230));
  pen.setWidthF(5);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

QPixmap drawInput() {
  QPixmap pm = canvas();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(strokePen());
  p.drawRoundedRect(QRectF(22, 10, 28, 40), 4, 4);
  p.drawLine(QPointF(6, 30), QPointF(34, 30));
  p.drawLine(QPointF(26, 22), QPointF(34, 30));
  p.drawLine(QPointF(26, 38), QPointF(34, 30));
  return pm;
}

QPixmap drawPinion() {
  QPixmap pm = canvas();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath gear;
  const QPointF c(kSize / 2.0, kSize / 2.0);
  const int teeth = 8;
  for (int i = 0; i < teeth * 2; ++i) {
    double a0 = (i - 0.5) * M_PI / teeth, a1 = (i + 0.5) * M_PI / teeth;
    double r = (i % 2 == 0) ? 25 : 19;
    QPointF p0 = c + QPointF(r * qCos(a0), r * qSin(a0));
    QPointF p1 = c + QPointF(r * qCos(a1), r * qSin(a1));
    if (i == 0) gear.moveTo(p0); else gear.lineTo(p0);
    gear.lineTo(p1);
  }
  gear.closeSubpath();
  gear.addEllipse(c, 8, 8);
  gear.setFillRule(Qt::OddEvenFill);
  p.fillPath(gear, QColor(230, 230, 230));
  return pm;
}

QPixmap drawInfo() {
  QPixmap pm = canvas();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen = strokePen();
  pen.setWidthF(4);
  p.setPen(pen);
  p.drawEllipse(QPointF(30, 30), 24, 24);
  pen.setWidthF(6);
  p.setPen(pen);
  p.drawPoint(QPointF(30, 18));
  p.drawLine(QPointF(30, 28), QPointF(30, 44));
  return pm;
}

QPixmap drawBullet(bool filled) {
  QPixmap pm = canvas();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor(170, 170, 170));
  pen.setWidthF(4);
  p.setPen(pen);
  p.setBrush(filled ? QBrush(QColor(170, 170, 170)) : QBrush(Qt::NoBrush));
  p.drawEllipse(QPointF(30, 30), 20, 20);
  return pm;
}

QPixmap drawCheckBox(bool checked) {
  QPixmap pm = canvas();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor(200, 200, 200));
  pen.setWidthF(4);
  p.setPen(pen);
  p.drawRoundedRect(QRectF(10, 10, 40, 40), 6, 6);
  if (checked) {
    pen.setColor(QColor(58, 111, 247));
    pen.setWidthF(6);
    p.setPen(pen);
    p.drawLine(QPointF(18, 31), QPointF(27, 41));
    p.drawLine(QPointF(27, 41), QPointF(43, 19));
  }
  return pm;
}

QPixmap drawDisclosure() {
  QPixmap pm = canvas();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor(176, 176, 176));
  pen.setWidthF(5);
  pen.setCapStyle(Qt::RoundCap);
  p.setPen(pen);
  p.drawLine(QPointF(24, 14), QPointF(38, 30));
  p.drawLine(QPointF(38, 30), QPointF(24, 46));
  return pm;
}

}  // namespace

QIcon imageNamed(const QString& name) {
  if (name == "GreyBullet.png") return QIcon(drawBullet(true));
  if (name == "EmptyBullet.png") return QIcon(drawBullet(false));
  if (name == "CheckBoxChecked.png") return QIcon(drawCheckBox(true));
  if (name == "CheckBoxEmpty.png") return QIcon(drawCheckBox(false));
  if (name == "Disclosure.png") return QIcon(drawDisclosure());
  if (name == "input02") return QIcon(drawInput());
  if (name == "pinion2") return QIcon(drawPinion());
  if (name == "info2") return QIcon(drawInfo());
  return {};
}

}  // namespace torvex
