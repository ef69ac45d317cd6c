/*
 * Feeds the coding screen's sectioned list from one shared coding session. possibilityForSection
 * maps a section to a parameter of the session's current ECU variant, and the session's values for
 * that parameter give the rows. Each row is a CodingValueTableViewCell whose bullet is filled when
 * holdsValue finds that the session's current byte matches the row's value. dataSource() wraps
 * these methods in lambdas that capture this, so the object must outlive the list it feeds. While
 * codingSessionInformation is null, every query answers with zero sections or a null pointer.
 */
#include "ui/CodingValues_DataSource.h"

#include "core/CodingModel.h"
#include "procedures/CodingECUV.h"
#include "procedures/CodingSessionInformation.h"

namespace torvex {

namespace {
// Every row has the same fixed height; dataSource ignores section and row when asking for it.
constexpr int kRowHeight = 44;
}  // namespace

CodingValueTableViewCell::CodingValueTableViewCell(const CodingValue& value,
                                                   const CodingPossibilityForECU& possibility,
                                                   const CodingSessionInformation& session,
                                                   QWidget* parent)
    : BulletRow(QString::fromStdString(value.key), false, {}, parent),
      theCodingValue_(&value),
      possibility_(&possibility) {
  // The bullet reflects the session at construction only; after the session changes, refreshBullet
  // must be called again.
  refreshBullet(session);
}

void CodingValueTableViewCell::refreshBullet(const CodingSessionInformation& session) {
  setFilled(holdsValue(session, *possibility_, *theCodingValue_));
}

bool CodingValueTableViewCell::holdsValue(const CodingSessionInformation& session,
                                          const CodingPossibilityForECU& possibility,
                                          const CodingValue& value) {
  // An empty result, such as when the session lacks the parameter's line, makes holdsValue false.
  auto current = CodingECUV::getCurrentByteFromSessionForCodingPossibility(session, possibility);
  // Both bytes are passed, so a two-byte value matches only when both agree.
  return current && value.matches(CodingFieldValue{current->theValue, current->theValue2});
}

CodingValues_DataSource::CodingValues_DataSource(MainDataManager& mainDataManager)
    : mainDataManager_(&mainDataManager) {}

const CodingPossibilityForECU* CodingValues_DataSource::possibilityForSection(int section) const {
  // A null session or a negative section yields nothing, before possibleECUCodings is touched.
  if (!codingSessionInformation || section < 0) return nullptr;
  const auto& possibilities = codingSessionInformation->currentECUVariant->possibleECUCodings;
  // Bounds check: with 3 parameters, section 3 gives nullptr instead of reading past the end.
  return static_cast<size_t>(section) < possibilities.size() ? possibilities[static_cast<size_t>(section)]
                                                              : nullptr;
}

int CodingValues_DataSource::numberOfSectionsInTableView() const {
  return codingSessionInformation
             ? static_cast<int>(codingSessionInformation->currentECUVariant->possibleECUCodings.size())
             : 0;
}

int CodingValues_DataSource::numberOfRowsInSection(int section) const {
  const CodingPossibilityForECU* p = possibilityForSection(section);
  // Returning 0 rows for an unknown section keeps the list from asking for rows that do not exist.
  return p ? static_cast<int>(codingSessionInformation->sessionCodingValues.valuesFor(*p).size()) : 0;
}

QString CodingValues_DataSource::titleForHeaderInSection(int section) const {
  const CodingPossibilityForECU* p = possibilityForSection(section);
  // Section 0 of a parameter named "Lights" gives "1. Lights"; an unknown section gives an empty
  // title.
  return p ? QString("%1. %2").arg(section + 1).arg(QString::fromStdString(p->name)) : QString();
}

const CodingValue* CodingValues_DataSource::codingValueForIndexPath(int section, int row) const {
  const CodingPossibilityForECU* p = possibilityForSection(section);
  // The same null and negative guards as for sections, so any (section, row) pair can be asked
  // for.
  if (!p || row < 0) return nullptr;
  const auto values = codingSessionInformation->sessionCodingValues.valuesFor(*p);
  return static_cast<size_t>(row) < values.size() ? values[static_cast<size_t>(row)] : nullptr;
}

QWidget* CodingValues_DataSource::cellForRowAtIndexPath(int section, int row) const {
  const CodingValue* value = codingValueForIndexPath(section, row);
  if (!value) return nullptr;
  // possibilityForSection cannot be null here, because codingValueForIndexPath just found a value
  // in the same section. The cell is created without a parent.
  return new CodingValueTableViewCell(*value, *possibilityForSection(section), *codingSessionInformation);
}

SectionedList::DataSource CodingValues_DataSource::dataSource(
    std::function<QWidget*(int section)> headerView,
    std::function<void(int section, int row)> didSelect) const {
  SectionedList::DataSource ds;
  // Each lambda captures this, so the list keeps calling this object for as long as the returned
  // DataSource is used.
  ds.numberOfSections = [this] { return numberOfSectionsInTableView(); };
  ds.numberOfRows = [this](int section) { return numberOfRowsInSection(section); };
  ds.headerView = std::move(headerView);
  ds.rowView = [this](int section, int row) { return cellForRowAtIndexPath(section, row); };
  ds.rowHeight = [](int, int) { return kRowHeight; };
  ds.didSelect = std::move(didSelect);
  return ds;
}

}  // namespace torvex
