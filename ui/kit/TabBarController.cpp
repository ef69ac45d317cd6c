#include "ui/kit/TabBarController.h"

#include <QPainter>
#include <QTabBar>

#include "ui/ActionBar_Base_Screen.h"
#include "ui/kit/Screen.h"
#include "ui/kit/Style.h"

namespace torvex {

namespace {

constexpr int kBarHeight = 50;
constexpr int kIconSize = 26;

// The phone's tab bar: equal tabs along the bottom, each an icon over its title; the chosen
// tab's icon and title in the tint colour, the others in grey.
class PhoneTabBar : public QTabBar {
 public:
  explicit PhoneTabBar(QWidget* parent) : QTabBar(parent) {
    setExpanding(true);
    setDrawBase(false);
    setElideMode(Qt::ElideRight);
    setFixedHeight(kBarHeight);
  }

 protected:
  QSize tabSizeHint(int) const override { return {60, kBarHeight}; }
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Style::color(Style::Color::Surface));
    p.setPen(Style::color(Style::Color::Separator));
    p.drawLine(0, 0, width(), 0);
    p.setFont(Style::font(Style::kCaptionSize));
    const qreal dpr = devicePixelRatioF();
    for (int i = 0; i < count(); ++i) {
      const QRect r = tabRect(i);
      const QColor color = Style::color(i == currentIndex() ? Style::Color::Tint : Style::Color::SecondaryText);
      // The icon, tinted: its shape filled with the tab's colour.
      QPixmap icon = tabIcon(i).pixmap(QSize(kIconSize, kIconSize), dpr);
      {
        QPainter tint(&icon);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(icon.rect(), color);
      }
      const QRect iconRect(r.center().x() - kIconSize / 2, r.top() + 5, kIconSize, kIconSize);
      p.drawPixmap(iconRect, icon);
      p.setPen(color);
      const QRect textRect(r.left() + 2, iconRect.bottom() + 2, r.width() - 4, r.bottom() - iconRect.bottom() - 3);
      p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop,
                 p.fontMetrics().elidedText(tabText(i), Qt::ElideRight, textRect.width()));
    }
  }
};

}  // namespace

TabBarController::TabBarController(QWidget* parent) : QTabWidget(parent) {
  setTabBar(new PhoneTabBar(this));
  setTabPosition(QTabWidget::South);
  setDocumentMode(true);
  tabBar()->setExpanding(true);  // document mode turns it off
  setIconSize(QSize(kIconSize, kIconSize));
  // Only a switch the user can see makes a screen appear (not the tabs being added).
  connect(this, &QTabWidget::currentChanged, this, [this] {
    if (isVisible()) currentScreenWillAppear();
  });
}

void TabBarController::currentScreenWillAppear() {
  if (auto* screen = qobject_cast<Screen*>(currentWidget())) screen->viewWillAppear();
}

void TabBarController::addScreen(QWidget* screen) {
  auto* base = qobject_cast<ActionBar_Base_Screen*>(screen);
  if (base)
    addTab(screen, base->tabImage(), base->tabTitle());
  else
    addTab(screen, screen->windowTitle());
}

}  // namespace torvex
