#pragma once

#include <QScrollArea>
#include <QVBoxLayout>
#include <functional>

namespace torvex {

// A list of sections, each with an optional header and rows; rows and headers are widgets the
// data source makes. Every row is tappable; its object name is "row_<section>_<row>".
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

}  // namespace torvex
