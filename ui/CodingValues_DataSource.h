#pragma once

#include <QString>
#include <memory>

#include "ui/kit/SectionedList.h"

namespace torvex {

class CodingPossibilityForECU;
class CodingSessionInformation;
class CodingValue;
class MainDataManager;

// One row of the coding values list: the value's text and a bullet that is filled when the
// session's line holds this value of the row's parameter.
class CodingValueTableViewCell : public BulletRow {
  Q_OBJECT

 public:
  CodingValueTableViewCell(const CodingValue& value, const CodingPossibilityForECU& possibility,
                           const CodingSessionInformation& session, QWidget* parent = nullptr);

  // The bullet as the session's line holds the parameter now.
  void refreshBullet(const CodingSessionInformation& session);

  // Whether the session's line holds the value: its field equal to the value and, for a
  // two-byte value, the next byte's field equal to the second value. No current value (the
  // session lacks the line): not filled.
  static bool holdsValue(const CodingSessionInformation& session,
                         const CodingPossibilityForECU& possibility, const CodingValue& value);

  const CodingValue& theCodingValue() const { return *theCodingValue_; }

 private:
  const CodingValue* theCodingValue_;
  const CodingPossibilityForECU* possibility_;
};

// The values list of the coding screen: one section per parameter of the session's coding-index
// variant, one row per value the parameter offers (with the unit's current value the session
// added where none of the parameter's values matched it).
class CodingValues_DataSource {
 public:
  explicit CodingValues_DataSource(MainDataManager& mainDataManager);

  std::shared_ptr<CodingSessionInformation> codingSessionInformation;

  int tableViewStyle() const { return 0; }
  bool showDisclosureIcon() const { return false; }
  int numberOfSectionsInTableView() const;
  int numberOfRowsInSection(int section) const;
  // "1. <name>": the section counted from 1 and the parameter's name.
  QString titleForHeaderInSection(int section) const;
  // The parameter of a section, or nothing.
  const CodingPossibilityForECU* possibilityForSection(int section) const;
  // Value number row of parameter number section, or nothing.
  const CodingValue* codingValueForIndexPath(int section, int row) const;
  // A configured row.
  QWidget* cellForRowAtIndexPath(int section, int row) const;

  // The list's data source; the header views and the reaction to a tap are the screen's.
  SectionedList::DataSource dataSource(std::function<QWidget*(int section)> headerView,
                                       std::function<void(int section, int row)> didSelect) const;

 private:
  MainDataManager* mainDataManager_;
};

}  // namespace torvex
