#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "ui/kit/Style.h"

namespace torvex {

// The title bar at the top of a screen: the title in the middle, optional text buttons at
// either end.
class NavigationBar : public QLabel {
  Q_OBJECT

 public:
  explicit NavigationBar(const QString& title = {}, QWidget* parent = nullptr);
  // A text button at the left or the right end.
  QPushButton* addLeftButton(const QString& title);
  QPushButton* addRightButton(const QString& title);
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPushButton* makeButton(const QString& title);
  void placeButtons();
  QPushButton* left_ = nullptr;
  QPushButton* right_ = nullptr;
};

// Lays a screen out the kit's way: the title bar at the top (named "navigationBar"), the
// content under it within the given margins, and the band at the bottom kept free for notices.
// Answers the content's layout.
QVBoxLayout* layOutWithTitleBar(QWidget* screen, const QString& title, NavigationBar** bar,
                                const QMargins& contentMargins);

// A rounded panel that groups a few controls (a row of the home screen).
class Card : public QWidget {
  Q_OBJECT

 public:
  explicit Card(QWidget* parent = nullptr);
};

// A row of segments of which exactly one is selected.
class SegmentedControl : public QWidget {
  Q_OBJECT

 public:
  explicit SegmentedControl(QWidget* parent = nullptr);

  void setTitles(const QStringList& titles);
  void insertSegment(int index, const QString& title);
  void setTitle(int index, const QString& title);
  QString title(int index) const;
  int count() const { return static_cast<int>(buttons_.size()); }
  int selectedSegmentIndex() const { return selected_; }
  // Selects without telling anyone (as the phone's control did when set from code).
  void setSelectedSegmentIndex(int index);
  // Selects as a user's tap does.
  void tapSegment(int index);

 signals:
  void valueChanged(int index);

 private:
  void rebuild();
  std::vector<QPushButton*> buttons_;
  QStringList titles_;
  int selected_ = -1;
};

// A button whose title wraps onto several lines.
class WrapButton : public QPushButton {
  Q_OBJECT

 public:
  explicit WrapButton(const QString& title = {}, QWidget* parent = nullptr);
  void setTitle(const QString& title);
  QString title() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* label_;
};

// The row of buttons at a screen's foot, the same on every screen: the row from kSideMargin off
// the screen's edges (wherever the row itself lies) is cut into equally wide slots kSpacing
// apart, one for each button in the order they were added, kButtonHeight high. A button keeps
// its slot whether it is shown or not: showing, hiding or retitling one moves and resizes no
// other, so a second tap on one spot reaches the same button. Two buttons that are never shown
// together and take turns in one place share a slot. The row keeps its height when all are
// hidden. Narrow margins leave four buttons room for a long word of a title.
class ButtonRow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kButtonHeight = 44;
  static constexpr int kSideMargin = 4;
  static constexpr int kSpacing = 4;

  explicit ButtonRow(QWidget* parent = nullptr);
  // A new row at the foot of a screen laid out with layOutWithTitleBar: under its content,
  // across the screen's width, above the band kept free for notices.
  static ButtonRow* atFootOf(QWidget* screen);
  // Puts the button into a slot of its own at the row's end; the row takes it over and places it.
  template <class Button>
  Button* addButton(Button* button) {
    adopt(button, slotCount_++);
    return button;
  }
  // Puts the button into the slot of one the row holds already: the two take turns there and
  // are never shown together.
  template <class Button>
  Button* addButtonInSlotOf(const QPushButton* other, Button* button) {
    adopt(button, slotOf(other));
    return button;
  }
  // A new button, in a slot of its own, whose title wraps onto two lines where it must.
  WrapButton* addWrapButton(const QString& objectName);
  // The number of slots the row is cut into.
  int slotCount() const { return slotCount_; }
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Placed {
    QPushButton* button;
    int slot;
  };
  void adopt(QPushButton* button, int slot);
  // The slot of a button the row holds; a new slot for any other.
  int slotOf(const QPushButton* button);
  void placeButtons();
  std::vector<Placed> buttons_;
  int slotCount_ = 0;
};

// The turning wheel shown while something runs.
class ActivityIndicator : public QWidget {
  Q_OBJECT

 public:
  explicit ActivityIndicator(QWidget* parent = nullptr);
  void startAnimating();
  void stopAnimating();
  bool isAnimating() const { return timer_.isActive(); }
  QSize sizeHint() const override { return {36, 36}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer timer_;
  int step_ = 0;
};

// A thin scroll bar laid over the right edge of a scrolling view, as on a phone: the view's
// content keeps its full width, and the bar shows only while there is something to scroll.
// It can still be dragged; the view's own bar stays hidden and drives it.
class OverlayScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  static OverlayScrollBar* install(QAbstractScrollArea* area);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit OverlayScrollBar(QAbstractScrollArea* area);
  void place();
  void follow();
  QAbstractScrollArea* area_;
};

// A read-only text area (the phone's text view). Where links are detected, a tapped mail
// address opens the mail composer and a tapped web address the desktop's browser; the user is
// told when there is none.
class TextView : public QTextBrowser {
  Q_OBJECT

 public:
  explicit TextView(QWidget* parent = nullptr);
  void setPlainTextDetectingLinks(const QString& text);
  // Keeps a short text vertically centred in the view; a long one starts at its top.
  void setCentredVertically(bool centred);
  // The view asks the layout for the height of its text (and scrolls beyond what it gets).
  void setFitsContent(bool fits);
  // What a tap on a link does (also called by the view itself).
  void openLink(const QUrl& url);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void centre();
  int contentHeight() const;
  bool centred_ = false;
  bool fits_ = false;
};

// A tappable check box with its text beside it. Checking is the button's checked state; a tap
// flips it (and emits toggled and clicked, as any button).
class CheckBox : public QAbstractButton {
  Q_OBJECT

 public:
  explicit CheckBox(const QString& text = {}, QWidget* parent = nullptr);
  // The name of the image the box shows now.
  QString imageName() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A long text that scrolls, word-wrapped to the view's width, with room for controls below the
// text that scroll with it (a check box, a button).
class ScrollingTextView : public QScrollArea {
  Q_OBJECT

 public:
  explicit ScrollingTextView(QWidget* parent = nullptr);
  void setText(const QString& text);
  QString text() const;
  void setTextRole(Style::TextRole role);
  // Puts the widget under the text and anything added before it.
  void addBelowText(QWidget* widget);
  // The height of the text at the view's current width.
  int textHeight() const;
  QLabel* label() const { return label_; }

 private:
  QWidget* content_;
  QVBoxLayout* layout_;
  QLabel* label_;
};

}  // namespace torvex
