#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace torvex {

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

// A read-only text area (the phone's text view). Mail addresses and links can be tapped
// where data detection is on.
class TextView : public QTextBrowser {
  Q_OBJECT

 public:
  explicit TextView(QWidget* parent = nullptr);
  void setPlainTextDetectingLinks(const QString& text);
  // Keeps a short text vertically centred in the view; a long one starts at its top.
  void setCentredVertically(bool centred);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void centre();
  bool centred_ = false;
};

}  // namespace torvex
