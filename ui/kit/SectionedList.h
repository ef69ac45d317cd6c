#pragma once

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <functional>

#include "ui/kit/Style.h"

namespace torvex {

// A list of sections, each with an optional header and rows; rows and headers are widgets the
// data source makes (the kit's row kinds below, or any widget). Every row is tappable and lights
// up while pressed; its object name is "row_<section>_<row>".
class SectionedList : public QScrollArea {
  Q_OBJECT

 public:
  struct DataSource {
    std::function<int()> numberOfSections = [] { return 1; };
    std::function<int(int section)> numberOfRows;
    std::function<QWidget*(int section)> headerView;  // may be empty or answer nullptr
    std::function<QWidget*(int section, int row)> rowView;
    std::function<int(int section, int row)> rowHeight = [](int, int) { return 44; };
    std::function<void(int section, int row)> didSelect;
  };

  explicit SectionedList(QWidget* parent = nullptr);

  void setDataSource(DataSource source);
  // Rebuilds every header and row from the data source.
  void reloadData();
  // The row widget, or nothing.
  QWidget* rowWidget(int section, int row) const;
  // The header widget of a section, or nothing.
  QWidget* headerWidget(int section) const;
  // Taps the row (as a user would).
  void tapRow(int section, int row);
  int rowCount() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DataSource source_;
  QWidget* content_;
  QVBoxLayout* layout_;
};

// The background of a list row: drawn by the window's style, lit while pressed.
class ListRow : public QWidget {
  Q_OBJECT

 public:
  explicit ListRow(QWidget* parent = nullptr);
};

// The header of a list section: a dark blue bar, 30 high, with its title in bold white; a title
// longer than the list is wide wraps, and the bar grows with it.
class SectionHeader : public QLabel {
  Q_OBJECT

 public:
  static constexpr int kHeight = 30;
  explicit SectionHeader(const QString& title, QWidget* parent = nullptr);
};

// A row of text, with a disclosure mark when it leads on to another list.
class TextRow : public ListRow {
  Q_OBJECT

 public:
  enum class Accessory { None, Disclosure };
  explicit TextRow(const QString& text, Style::TextRole role = Style::TextRole::Body,
                   Accessory accessory = Accessory::None, QWidget* parent = nullptr);
  QLabel* label() const { return label_; }

 private:
  QLabel* label_;
};

// A row with a bullet, filled when the row's value is the current one (or the row's item is
// selected), the text beside it and an optional second line under the text (a fault code).
class BulletRow : public ListRow {
  Q_OBJECT

 public:
  explicit BulletRow(const QString& title, bool filled = false, const QString& detail = {},
                     QWidget* parent = nullptr);
  bool isFilled() const { return filled_; }
  void setFilled(bool filled);
  // "GreyBullet.png" when filled, else "EmptyBullet.png".
  QString imageName() const;
  QLabel* titleLabel() const { return title_; }
  QLabel* detailLabel() const { return detail_; }

 private:
  QLabel* bullet_;
  QLabel* title_;
  QLabel* detail_;
  bool filled_ = false;
};

// A list of values in sections, one bullet row per value: the bullet shows whether the value
// is the current (or a selected) one, and each section's header names what its values
// belong to. After a tap the owner changes its model and reloads; the bullets follow the model.
class ValuesList : public SectionedList {
  Q_OBJECT

 public:
  struct Values {
    std::function<int()> numberOfSections = [] { return 1; };
    std::function<int(int section)> numberOfRows;
    std::function<QString(int section)> sectionTitle;  // may be empty: no headers
    std::function<QString(int section, int row)> title;
    std::function<QString(int section, int row)> detail;  // may be empty: one line
    std::function<bool(int section, int row)> isFilled;
    std::function<int(int section, int row)> rowHeight = [](int, int) { return 55; };
    std::function<void(int section, int row)> didSelect;
  };

  explicit ValuesList(QWidget* parent = nullptr);
  void setValues(Values values);
  // What the row's bullet shows now.
  bool isFilled(int section, int row) const;
};

}  // namespace torvex
