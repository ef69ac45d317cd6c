/*
 * Two list screens that choose the vehicle: the series screen lists every series in
 * MainDataManager and, on a tap, pushes a model screen for that series with itself as the model
 * screen's delegate. A tapped model is stored at once in MainDataManager along with a fresh
 * WorkableModell. The choice then goes to the model screen's delegate, at once for a
 * DS3-compatible model, and only after the user confirms an alert for any other model. The series
 * screen passes the model on to its own delegate after popping the model list.
 */
#include "ui/VehicleChoice.h"

#include <QVBoxLayout>

#include "core/MainDataManager.h"
#include "ui/ActionBar_Base_Screen.h"
#include "ui/kit/Alert.h"
#include "ui/kit/Controls.h"

namespace torvex {

namespace {

constexpr int kRowHeight = 40;

// Series rows show a disclosure accessory because a tap opens a further list; model rows show
// none.
QWidget* listRow(const std::string& text, bool disclosure) {
  return new TextRow(QString::fromStdString(text), Style::TextRole::Muted,
                     disclosure ? TextRow::Accessory::Disclosure : TextRow::Accessory::None);
}

// The title bar naming what the list shows, the list under it, and the free band at the bottom.
SectionedList* makeList(QWidget* parent, const QString& title) {
  // A null bar pointer means the title bar is not handed back, and the empty margins let the list
  // fill the content area.
  QVBoxLayout* layout = layOutWithTitleBar(parent, title, nullptr, QMargins());
  auto* list = new SectionedList(parent);
  list->setObjectName("tableView");
  layout->addWidget(list);
  return list;
}

}  // namespace

Select_FahrzeugKategoryVC::Select_FahrzeugKategoryVC(MainDataManager& mainDataManager,
                                                     FahrzeugKategoryDelegate* delegate,
                                                     QWidget* parent)
    : Screen(parent), mainDataManager_(&mainDataManager), delegate_(delegate) {
  setObjectName("Select_FahrzeugKategoryVC");
  tableView = makeList(this, tr_("Baureihe"));
  SectionedList::DataSource ds;
  // Without a data manager the list has no rows, so rowView is never asked for a row.
  ds.numberOfRows = [this](int) {
    return mainDataManager_ ? static_cast<int>(mainDataManager_->allFahrzeugKategorien.size()) : 0;
  };
  ds.rowView = [this](int, int row) {
    // at() throws on a row past the end, rather than reading past the vector.
    return listRow(mainDataManager_->allFahrzeugKategorien.at(static_cast<size_t>(row))->name, true);
  };
  ds.rowHeight = [](int, int) { return kRowHeight; };
  ds.didSelect = [this](int, int row) { didSelectRow(row); };
  tableView->setDataSource(std::move(ds));
}

void Select_FahrzeugKategoryVC::didSelectRow(int row) {
  // Rejects taps outside the current series list, so an out-of-range row neither opens a screen
  // nor changes the stored index.
  if (!mainDataManager_ || row < 0 ||
      static_cast<size_t>(row) >= mainDataManager_->allFahrzeugKategorien.size())
    return;
  // This screen is the new screen's delegate, so a finished model choice comes back through the
  // method below.
  auto* models = new Select_FahrzeugModellVC(
      *mainDataManager_, this, mainDataManager_->allFahrzeugKategorien[static_cast<size_t>(row)]);
  presentViewControllerWithPushDirection(models, "fromRight");
  mainDataManager_->ausgewahlteFahrzeugKategorieIndex = row;
}

void Select_FahrzeugKategoryVC::select_FahrzeugModellVCDidFinishWithFahrzeugModell(
    FahrzeugModell* model) {
  // The model list is popped before the delegate hears of the model, so the delegate acts with
  // this screen on top.
  dismissViewControllerWithPushDirection("fromLeft");
  if (delegate_) delegate_->select_FahrzeugKategoryVCDidFinishWithFahrzeugModell(model);
}

Select_FahrzeugModellVC::Select_FahrzeugModellVC(MainDataManager& mainDataManager,
                                                 FahrzeugModellDelegate* delegate,
                                                 FahrzeugKategorie* selected, QWidget* parent)
    : Screen(parent),
      selectedFahrzeugKategorie(selected),
      xmainDataManager_(&mainDataManager),
      delegate_(delegate) {
  setObjectName("Select_FahrzeugModellVC");
  tableView = makeList(this, selected ? QString::fromStdString(selected->name) : QString());
  SectionedList::DataSource ds;
  ds.numberOfRows = [this](int) {
    return static_cast<int>(selectedFahrzeugKategorie->fahrzeugModelle.size());
  };
  ds.rowView = [this](int, int row) {
    return listRow(selectedFahrzeugKategorie->fahrzeugModelle.at(static_cast<size_t>(row))->name,
                   false);
  };
  ds.rowHeight = [](int, int) { return kRowHeight; };
  ds.didSelect = [this](int, int row) { didSelectRow(row); };
  tableView->setDataSource(std::move(ds));
}

void Select_FahrzeugModellVC::didSelectRow(int row) {
  const auto& models = selectedFahrzeugKategorie->fahrzeugModelle;
  // Same range guard as on the series screen; a bad row leaves the earlier choice untouched.
  if (!xmainDataManager_ || row < 0 || static_cast<size_t>(row) >= models.size()) return;
  FahrzeugModell* model = models[static_cast<size_t>(row)];
  MainDataManager& mdm = *xmainDataManager_;
  // The earlier vehicle choice and identified motor are reset first, then the new model, its
  // WorkableModell and its row are stored.
  mdm.resetFahrzeugAuswahlAndIdentifiedMotor();
  mdm.ausgewahltesFahrzeugModell = model;
  mdm.workableModell = std::make_unique<WorkableModell>(*model, mdm);
  mdm.ausgewahltesFahrzeugModellIndex = row;
  // A compatible model is reported at once; any other one is reported only after the alert's OK,
  // and additional OBD diagnosis is switched on.
  if (model->isDS3Compatible()) {
    if (delegate_) delegate_->select_FahrzeugModellVCDidFinishWithFahrzeugModell(model);
  } else {
    showCompatibilityScreen(row);
    // AlertView::show returns at once, so this flag is set while the alert is still open.
    mdm.additionalOBDdiagnosis = true;
  }
}

void Select_FahrzeugModellVC::showCompatibilityScreen(int row) {
  // The row is passed as the alert's tag, so the answer can find the model again without extra
  // state.
  AlertView::show(
      this, tr_("Kompatibilitäts Information zum Fahrzeug"),
      tr_("Die meisten Steuergeräte für dieses Fahrzeugmodell benötigen eine besondere "
          "Kommunikation, die von den BT-Adaptern nicht unterstützt wird. \n\nIn seltenen Fällen "
          "jedoch antworten vereinzelte Steuergeräte und können diagnostiziert werden."),
      {tr_("OK")}, row, [this](int tag, int index) { alertViewClickedButtonAtIndex(tag, index); });
}

// The button index is ignored because the alert has a single OK button; the tag is the row given
// to showCompatibilityScreen.
void Select_FahrzeugModellVC::alertViewClickedButtonAtIndex(int tag, int) {
  const auto& models = selectedFahrzeugKategorie->fahrzeugModelle;
  if (tag < 0 || static_cast<size_t>(tag) >= models.size()) return;
  if (delegate_) delegate_->select_FahrzeugModellVCDidFinishWithFahrzeugModell(models[static_cast<size_t>(tag)]);
}

}  // namespace torvex
