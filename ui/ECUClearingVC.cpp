/*
 * Lists the faults of one category, grouped by unit, and lets the user mark whole units for
 * clearing. ECUClearingDataSource turns the category into a table of rows once, under the car's
 * lock, and answers the list's questions about sections, heights and row widgets. The two cell
 * types draw either a fault row or the single row of a fault-free unit. ECUClearingVC flips a
 * unit's selectedForClearing flag on a tap, or the flags of all units at once through the
 * all-or-none button, then reloads the list and recounts. Row heights and cell text widths share
 * one text width, which resizeEvent keeps in step with the screen's width.
 */
#include "ui/ECUClearingVC.h"

#include <QFontMetrics>
#include <QResizeEvent>

#include "core/MainDataManager.h"
#include "ui/kit/Images.h"

namespace torvex {

namespace {

// Room right of a fault text.
constexpr int kTextRight = 12;
// The phone-shaped window's width.
constexpr int kDefaultListWidth = 375;

// For the default 375 this is 375 - 40 - 12 = 323; very narrow lists give zero or less, which
// textHeight treats as no text.
int textWidthFor(int listWidth) {
  return listWidth - WECU_WithFault_TableViewCellForClearing::kTextLeft - kTextRight;
}

// The font textHeight measures in; row heights fit only while it matches the font the fault labels
// draw with.
QFont fehlerTextFont() { return Style::font(Style::kBodySize); }

}  // namespace

// ---- ECUClearingDataSource ----

ECUClearingDataSource::ECUClearingDataSource() : textWidth_(textWidthFor(kDefaultListWidth)) {}

// Starts over on every call: the old rows are cleared first, so a null category leaves zero
// sections. Each unit becomes one section, with one row per fault (each fault copied into the row)
// or a single row without a fault.
void ECUClearingDataSource::buildTheStructureFor_rightSide_ShowAndSelectForClearing_ECUFehler_F_TableView(
    WorkableECUKategorie* kategorie) {
  theSelectedWECUKategorie = kategorie;
  allEntriesOnRightSideForOneKategorie_.clear();
  if (!kategorie) return;
  for (const auto& unit : kategorie->workableECUs) {
    std::vector<RightSide_DiagnosisResultLineEntry> rows;
    for (const ECUFehlerCode& fault : unit->faults()) rows.push_back({unit.get(), fault});
    if (rows.empty()) rows.push_back({unit.get(), std::nullopt});
    allEntriesOnRightSideForOneKategorie_.push_back(std::move(rows));
  }
}

// Any section or row out of range gives null instead of failing; headers, heights, cells and taps
// all rely on this.
const RightSide_DiagnosisResultLineEntry* ECUClearingDataSource::ecuForIndexPath(int section,
                                                                                 int row) const {
  if (section < 0 || section >= numberOfSections()) return nullptr;
  const auto& rows = allEntriesOnRightSideForOneKategorie_[static_cast<size_t>(section)];
  return row >= 0 && static_cast<size_t>(row) < rows.size() ? &rows[static_cast<size_t>(row)] : nullptr;
}

int ECUClearingDataSource::numberOfRows(int section) const {
  if (section < 0 || section >= numberOfSections()) return 0;
  return static_cast<int>(allEntriesOnRightSideForOneKategorie_[static_cast<size_t>(section)].size());
}

// Every section has at least one row and all its rows share one unit, so only an invalid section
// gives an empty title.
std::string ECUClearingDataSource::titleForHeaderInSection(int section) const {
  const RightSide_DiagnosisResultLineEntry* line = ecuForIndexPath(section, 0);
  return line && line->wECU ? line->wECU->getName() : std::string();
}

QString ECUClearingDataSource::fehlerText(const RightSide_DiagnosisResultLineEntry& line) {
  if (!line.ecuFehlerEntry) return {};
  const ECUFehlerCode& fault = *line.ecuFehlerEntry;
  // The unit recorded in the fault comes first, then the row's unit; with neither, the text is
  // empty.
  const WorkableECU* owner = fault.theWECU ? fault.theWECU : line.wECU;
  return owner ? QString::fromStdString(owner->getFehlerTextForFehlerCode(fault)) : QString();
}

int ECUClearingDataSource::textHeight(const QString& text, int width) {
  // Only the width limits the wrap, because the 9999-high rectangle leaves the height free; empty
  // text or a width of zero or less counts as height 0.
  if (text.isEmpty() || width <= 0) return 0;
  return QFontMetrics(fehlerTextFont())
      .boundingRect(QRect(0, 0, width, 9999), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text)
      .height();
}

int ECUClearingDataSource::getHeightOfFehlerTextForIndexPath(int section, int row) const {
  const RightSide_DiagnosisResultLineEntry* line = ecuForIndexPath(section, row);
  return line ? textHeight(fehlerText(*line), textWidth_) : 0;
}

int ECUClearingDataSource::heightForRow(int section, int row) const {
  const int h = getHeightOfFehlerTextForIndexPath(section, row);
  // Example: a fault text wrapping to two lines of 17 gives 34 + 25 = 59. A fault-free row, or a
  // fault whose text is empty, measures 0 and gets 44.
  return h != 0 ? h + 25 : 44;
}

QWidget* ECUClearingDataSource::cellForRow(int section, int row) const {
  const RightSide_DiagnosisResultLineEntry* line = ecuForIndexPath(section, row);
  if (!line) return nullptr;
  if (line->ecuFehlerEntry) {
    // The cell gets the current text width, so the height it measures for itself equals the one
    // heightForRow reserved.
    auto* cell = new WECU_WithFault_TableViewCellForClearing(textWidth_);
    cell->setTheLine(*line);
    // setSelected ignores its argument and reads the unit's flag; this call only sets the bullet
    // image.
    cell->setSelected(false);
    return cell;
  }
  auto* cell = new WECU_NoFault_TableViewCellForClearing;
  cell->setTheLine(*line);
  return cell;
}

// ---- WECU_WithFault_TableViewCellForClearing ----

WECU_WithFault_TableViewCellForClearing::WECU_WithFault_TableViewCellForClearing(int textWidth,
                                                                                 QWidget* parent)
    : ListRow(parent), textWidth_(textWidth) {
  // The children get no layout. layoutSubviews places them by hand, using the heightOfFehlerText
  // that setTheLine measures.
  imageView = new QLabel(this);
  imageView->setObjectName("bullet");
  imageView->setScaledContents(true);
  fehlerText = new QLabel(this);
  fehlerText->setObjectName("fehlerText");
  fehlerText->setTextFormat(Qt::PlainText);
  fehlerText->setWordWrap(true);
  fehlerText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Style::setTextRole(fehlerText, Style::TextRole::Body);
  code = new QLabel(this);
  code->setObjectName("code");
  code->setTextFormat(Qt::PlainText);
  code->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Style::setTextRole(code, Style::TextRole::Secondary);
}

void WECU_WithFault_TableViewCellForClearing::setTheLine(const RightSide_DiagnosisResultLineEntry& line) {
  aLine = line;
  const QString text = ECUClearingDataSource::fehlerText(line);
  fehlerText->setText(text);
  code->setText(line.ecuFehlerEntry ? QString::fromStdString(line.ecuFehlerEntry->toFehlerString()) : QString());
  // Measured with the same width and function as the data source, so the label gets exactly the
  // part of the row height kept for the text.
  heightOfFehlerText = ECUClearingDataSource::textHeight(text, textWidth_);
  layoutSubviews();
}

void WECU_WithFault_TableViewCellForClearing::setSelected(bool) {
  // The bullet follows the unit's flag, so every row of one unit looks the same; after a tap, the
  // reload brings that unit's other rows up to date.
  bulletFilled_ = aLine.wECU && aLine.wECU->selectedForClearing.load();
  imageView->setPixmap(imageNamed(bulletImageName()).pixmap(40, 40));
}

QString WECU_WithFault_TableViewCellForClearing::bulletImageName() const {
  return bulletFilled_ ? "GreyBullet.png" : "EmptyBullet.png";
}

void WECU_WithFault_TableViewCellForClearing::resizeEvent(QResizeEvent* event) {
  ListRow::resizeEvent(event);
  layoutSubviews();
}

void WECU_WithFault_TableViewCellForClearing::layoutSubviews() {
  imageView->setGeometry(8, 10, 20, 20);
  // Example: with a text height of 34 the text spans y 4 to 38, and the code line spans 38 to 53,
  // leaving 6 of the 59-high row.
  fehlerText->setGeometry(kTextLeft, kTextTop, textWidth_, heightOfFehlerText);
  // The code right under the text.
  code->setGeometry(kTextLeft, kTextTop + heightOfFehlerText, textWidth_, kCodeHeight);
}

// ---- WECU_NoFault_TableViewCellForClearing ----

WECU_NoFault_TableViewCellForClearing::WECU_NoFault_TableViewCellForClearing(QWidget* parent)
    : TextRow(QString(), Style::TextRole::Body, TextRow::Accessory::None, parent) {
  textIfNoFault = label();
  textIfNoFault->setObjectName("textIfNoFault");
}

void WECU_NoFault_TableViewCellForClearing::setTheLine(const RightSide_DiagnosisResultLineEntry& line) {
  aLine = line;
  // Only a unit whose response type is a valid answer reads as OK; a missing unit or any other
  // response type reads as not fitted or not answering.
  const bool answered = line.wECU && line.wECU->responseType.load() == kResponseValidAnswer;
  textIfNoFault->setText(tr_(answered ? "Steuergeraet OK, kein Fehler Code"
                                      : "Steuergeraet nicht verbaut/keine Antwort"));
}

// ---- ECUClearingVC ----

ECUClearingVC::ECUClearingVC(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                             ECUClearingDelegate* delegate, WorkableECUKategorie* kategorie,
                             QWidget* parent)
    : ActionBar_Base_Screen(mainDataManager, std::move(link), parent),
      selectedWECUKategorie(kategorie),
      delegate_(delegate) {
  setObjectName("ECUClearingVC");
  ListScreenParts parts = layOutListScreen(
      this, kategorie ? QString::fromStdString(kategorie->getName()) : QString(), {"doneBtn", "all_noneBtn"});
  navigationBar = parts.navigationBar;
  theTable = parts.list;
  numberOfSelectedLbl = parts.label;
  doneBtn = parts.buttons[0];
  all_noneBtn = parts.buttons[1];
  connect(doneBtn, &QPushButton::clicked, this, [this] { doneBtnTapped(); });
  connect(all_noneBtn, &QPushButton::clicked, this, [this] { all_noneBtnTapped(); });

  // The rows are built once: nothing changes the category's faults while the list is open.
  {
    const WorkableModell* car = mainDataManager.workableModell.get();
    // A default unique_lock owns nothing, so the rows are built under the car's mutex only when a
    // car exists; the mutex is recursive, so calls made while building may lock it again.
    std::unique_lock<std::recursive_mutex> guard;
    if (car) guard = std::unique_lock(car->mutex());
    dataSourceClearing.buildTheStructureFor_rightSide_ShowAndSelectForClearing_ECUFehler_F_TableView(kategorie);
  }
  // The closures keep a raw pointer to the member dataSourceClearing, so the list must not use
  // them after this screen is gone.
  theTable->setDataSource(sectionedDataSource(&dataSourceClearing, [this](int s, int r) { didSelectRow(s, r); }));
  updateAllDependingDataOnScreen();
}

void ECUClearingVC::viewWillAppear() { updateAllDependingDataOnScreen(); }

void ECUClearingVC::resizeEvent(QResizeEvent* event) {
  ActionBar_Base_Screen::resizeEvent(event);
  // Fault texts wrap to the list's width (the screen's): a new width measures and lays them out
  // again.
  const int width = textWidthFor(event->size().width());
  // Example: a 414-wide screen gives 362, which differs from the default 323, so the rows are
  // measured and rebuilt once; a repeat of the same width or a width of zero or less changes
  // nothing.
  if (width > 0 && width != dataSourceClearing.textWidth()) {
    dataSourceClearing.setTextWidth(width);
    reloadList();
  }
}

void ECUClearingVC::reloadList() { theTable->reloadData(); }

void ECUClearingVC::updateAllDependingDataOnScreen() {
  // The counts come from the category, not from the rows, so the label shows the units' flags as
  // they are now.
  const int selected =
      selectedWECUKategorie ? selectedWECUKategorie->getNumberOfSelectedECUFaultsForClearingInThisKategory() : 0;
  const int all = selectedWECUKategorie ? selectedWECUKategorie->getNumberOfAllFaultsInKategory() : 0;
  numberOfSelectedLbl->setText(
      QString("%1 %2/%3").arg(tr_("Selektierte Fehler zum Löschen: ")).arg(selected).arg(all));
  // With no faults the button is hidden; otherwise it reads Keine only when selected equals all
  // (3/3), and Alle for 0/3 or 2/3.
  all_noneBtn->setVisible(all > 0);
  all_noneBtn->setTitle(allOrNoneTitle(selected == all));
  doneBtn->setTitle(tr_("zurück"));
}

void ECUClearingVC::didSelectRow(int section, int) {
  // A tap on any row of a unit with faults selects or deselects the whole unit.
  const RightSide_DiagnosisResultLineEntry* first = dataSourceClearing.ecuForIndexPath(section, 0);
  // Taps on fault-free units or outside the list are ignored. The flag is flipped by a load
  // followed by a store, not in one atomic step.
  if (!first || !first->ecuFehlerEntry || !first->wECU) return;
  first->wECU->selectedForClearing = !first->wECU->selectedForClearing.load();
  reloadList();
  updateAllDependingDataOnScreen();
}

void ECUClearingVC::all_noneBtnTapped() {
  if (!selectedWECUKategorie) return;
  // The current title decides the direction: Alle selects every unit that has faults, Keine
  // deselects them all.
  const bool select = showsAll(all_noneBtn);
  for (const auto& units : dataSourceClearing.getAllEntriesOnRightSideForOneKategorie())
    if (!units.empty() && units.front().ecuFehlerEntry && units.front().wECU)
      units.front().wECU->selectedForClearing = select;
  all_noneBtn->setTitle(allOrNoneTitle(select));
  reloadList();
  // The recount also sets the button's title again from the counts, so the title ends up matching
  // the flags.
  updateAllDependingDataOnScreen();
}

void ECUClearingVC::doneBtnTapped() {
  if (delegate_) delegate_->theECUClearingVCdidFinish();
}

}  // namespace torvex
