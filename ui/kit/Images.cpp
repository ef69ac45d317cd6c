/*
 * Draws each of the program's small images in code. Every drawing starts from a fresh transparent
 * 60 by 60 pixmap, paints on it with antialiasing, and reads its colours from Style at the moment
 * it draws. imageNamed is the only entry point: it picks the drawing for a name, and several names
 * lead to the same drawing. Nothing is cached, so every call paints a new pixmap in the colours
 * current at that time.
 */
#include "ui/kit/Images.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include "ui/kit/Style.h"

namespace torvex {

namespace {

// The side length of every canvas. All coordinates below are in this 60 by 60 space, so the centre
// is (30, 30).
constexpr int kSize = 60;

QPixmap canvas() {
  QPixmap pm(kSize, kSize);
  pm.fill(Qt::transparent);
  return pm;
}

// Read again on each call, so a colour change in Style reaches images drawn afterwards.
QColor ink() { return Style::color(Style::Color::Text); }

// Round caps and joins keep line ends and path corners soft at this 5-pixel width.
QPen strokePen() {
  QPen pen(ink());
  pen.setWidthF(5);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// The home tab: a house.
QPixmap drawInput() {
  QPixmap pm = canvas();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(strokePen());
  QPainterPath roof;
  roof.moveTo(8, 29);
  roof.lineTo(30, 9);
  roof.lineTo(52, 29);
  p.drawPath(roof);
  QPainterPath walls;
  walls.moveTo(15, 24);
  walls.lineTo(15, 51);
  walls.lineTo(45, 51);
  walls.lineTo(45, 24);
  p.drawPath(walls);
  p.drawRoundedRect(QRectF(25.5, 36, 9, 15), 1.5, 1.5);
  return pm;
}

// The gear outline is 16 arcs-free segments, each π/8 wide, alternating between radius 25 (tooth
// tops) and 19 (gaps). The lineTo from one segment's end to the next segment's start forms the
// radial tooth flank. For example, i = 0 spans -π/16 to π/16 at radius 25, centred on (55, 30), so
// one tooth points straight right.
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
  // With the odd-even fill rule, the inner circle of radius 8 is left unfilled and becomes the
  // hole in the gear's middle.
  gear.addEllipse(c, 8, 8);
  gear.setFillRule(Qt::OddEvenFill);
  p.fillPath(gear, ink());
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
  // A point drawn with a round-capped pen appears as a dot the size of the pen's width, 6 here.
  // The stem below it uses the same pen.
  p.drawPoint(QPointF(30, 18));
  p.drawLine(QPointF(30, 28), QPointF(30, 44));
  return pm;
}

// Both variants use the same grey circle outline; filled adds a grey fill inside it.
QPixmap drawBullet(bool filled) {
  QPixmap pm = canvas();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor grey = Style::color(Style::Color::SecondaryText);
  QPen pen(grey);
  pen.setWidthF(4);
  p.setPen(pen);
  p.setBrush(filled ? QBrush(grey) : QBrush(Qt::NoBrush));
  p.drawEllipse(QPointF(30, 30), 20, 20);
  return pm;
}

// The two states cover the same area. The empty square spans 10 to 50, and its 4-wide pen reaches
// from 8 to 52, which matches the filled square from 8 to 52. The checked state puts a tick in the
// text colour over that tint fill.
QPixmap drawCheckBox(bool checked) {
  QPixmap pm = canvas();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  if (checked) {
    p.setPen(Qt::NoPen);
    p.setBrush(Style::color(Style::Color::Tint));
    p.drawRoundedRect(QRectF(8, 8, 44, 44), 9, 9);
    QPen pen(Style::color(Style::Color::Text));
    pen.setWidthF(6);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.drawLine(QPointF(18, 31), QPointF(27, 41));
    p.drawLine(QPointF(27, 41), QPointF(43, 19));
  } else {
    QPen pen(Style::color(Style::Color::SecondaryText));
    pen.setWidthF(4);
    p.setPen(pen);
    p.drawRoundedRect(QRectF(10, 10, 40, 40), 8, 8);
  }
  return pm;
}

// A right-pointing chevron: two strokes meeting at (38, 30). The caller chooses its colour.
QPixmap drawDisclosure(const QColor& color) {
  QPixmap pm = canvas();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(color);
  pen.setWidthF(5);
  pen.setCapStyle(Qt::RoundCap);
  p.setPen(pen);
  p.drawLine(QPointF(24, 14), QPointF(38, 30));
  p.drawLine(QPointF(38, 30), QPointF(24, 46));
  return pm;
}

// The coding tab: an abacus.
QPixmap drawAbacus() {
  QPixmap pm = canvas();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen = strokePen();
  pen.setWidthF(4);
  p.setPen(pen);
  p.drawRoundedRect(QRectF(8, 8, 44, 44), 4, 4);
  // Three rods at y = 19, 30 and 41, each with two filled beads 8 apart. The bead pair shifts 6 to
  // the right per row, giving x = 17/25, 23/31 and 29/37.
  for (int row = 0; row < 3; ++row) {
    const double y = 19 + row * 11;
    p.drawLine(QPointF(8, y), QPointF(52, y));
    p.setBrush(ink());
    for (int bead = 0; bead < 2; ++bead) p.drawEllipse(QPointF(17 + bead * 8 + row * 6, y), 3.5, 3.5);
    p.setBrush(Qt::NoBrush);
  }
  return pm;
}

}  // namespace

// Lookup by exact, case-sensitive name. A name that matches nothing returns a null QIcon.
QIcon imageNamed(const QString& name) {
  if (name == "GreyBullet.png") return QIcon(drawBullet(true));
  if (name == "EmptyBullet.png") return QIcon(drawBullet(false));
  if (name == "CheckBoxChecked.png" || name == "checkBox_on.png") return QIcon(drawCheckBox(true));
  if (name == "CheckBoxEmpty.png" || name == "checkBox_off.png") return QIcon(drawCheckBox(false));
  if (name == "Disclosure.png" || name == "disclosure_right.png")
    return QIcon(drawDisclosure(Style::color(Style::Color::SecondaryText)));
  if (name == "disclosure_right_orange.png") return QIcon(drawDisclosure(Style::color(Style::Color::Warning)));
  if (name == "abacus") return QIcon(drawAbacus());
  if (name == "input02") return QIcon(drawInput());
  if (name == "pinion2") return QIcon(drawPinion());
  if (name == "info2") return QIcon(drawInfo());
  return {};
}

}  // namespace torvex
