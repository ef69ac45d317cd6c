#include "ui/VehicleChoice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/MainDataManager.h"
#include "ui/ActionBar_Base_Screen.h"
#include "ui/kit/Alert.h"
#include "ui/kit/Images.h"

namespace torvex {

namespace {

constexpr int kRowHeight = 40;

QWidget* listRow(const std::string& text, bool disclosure) {
  auto* row = new QWidget;
  row->setAttribute(Qt::WA_StyledBackground, true);
  row->setStyleSheet("background: #ffffff; border-bottom: 1px solid #d8d8d8;");
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(14, 0, 12, 0);
  auto* label = new QLabel(QString::fromStdString(text), row);
  label->setStyleSheet("color: #707070; font-size: 16px; border: 0; background: transparent;");
  layout->addWidget(label, 1);
  if (disclosure) {
    auto* mark = new QLabel(row);
    mark->setPixmap(imageNamed("Disclosure.png").pixmap(14, 14));
    mark->setStyleSheet("border: 0; background: transparent;");
    layout->addWidget(mark);
  }
  return row;
}

SectionedList* makeList(QWidget* parent) {
  auto* layout = new QVBoxLayout(parent);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* list = new SectionedList(parent);
  list->setObjectName("tableView");
  list->setStyleSheet("QScrollArea, #listContent { background: #ffffff; }");
  layout->addWidget(list);
  return list;
}

}  // namespace

Select_FahrzeugKategoryVC::Select_FahrzeugKategoryVC(FahrzeugKategoryDelegate* delegate,
                                                     QWidget* parent)
    : Screen(parent), mainDataManager_(MainDataManager::mainDataManager()), delegate_(delegate) {
  setObjectName("Select_FahrzeugKategoryVC");
  tableView = makeList(this);
  SectionedList::DataSource ds;
  ds.numberOfRows = [this](int) {
    return mainDataManager_ ? static_cast<int>(mainDataManager_->allFahrzeugKategorien.size()) : 0;
  };
  ds.rowView = [this](int, int row) {
    return listRow(mainDataManager_->allFahrzeugKategorien.at(static_cast<size_t>(row))->name, true);
  };
  ds.rowHeight = [](int, int) { return kRowHeight; };
  ds.didSelect = [this](int, int row) { didSelectRow(row); };
  tableView->setDataSource(std::move(ds));
}

void Select_FahrzeugKategoryVC::didSelectRow(int row) {
  if (!mainDataManager_ || row < 0 ||
      static_cast<size_t>(row) >= mainDataManager_->allFahrzeugKategorien.size())
    return;
  auto* models = new Select_FahrzeugModellVC(
      this, mainDataManager_->allFahrzeugKategorien[static_cast<size_t>(row)]);
  presentViewControllerWithPushDirection(models, "fromRight");
  mainDataManager_->ausgewahlteFahrzeugKategorieIndex = row;
}

void Select_FahrzeugKategoryVC::select_FahrzeugModellVCDidFinishWithFahrzeugModell(
    FahrzeugModell* model) {
  dismissViewControllerWithPushDirection("fromLeft");
  if (delegate_) delegate_->select_FahrzeugKategoryVCDidFinishWithFahrzeugModell(model);
}

Select_FahrzeugModellVC::Select_FahrzeugModellVC(FahrzeugModellDelegate* delegate,
                                                 FahrzeugKategorie* selected, QWidget* parent)
    : Screen(parent),
      selectedFahrzeugKategorie(selected),
      xmainDataManager_(MainDataManager::mainDataManager()),
      delegate_(delegate) {
  setObjectName("Select_FahrzeugModellVC");
  tableView = makeList(this);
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
  if (!xmainDataManager_ || row < 0 || static_cast<size_t>(row) >= models.size()) return;
  FahrzeugModell* model = models[static_cast<size_t>(row)];
  MainDataManager& mdm = *xmainDataManager_;
  mdm.resetFahrzeugAuswahlAndIdentifiedMotor();
  mdm.ausgewahltesFahrzeugModell = model;
  mdm.workableModell = std::make_unique<WorkableModell>(*model, mdm);
  mdm.ausgewahltesFahrzeugModellIndex = row;
  if (model->isDS3Compatible()) {
    if (delegate_) delegate_->select_FahrzeugModellVCDidFinishWithFahrzeugModell(model);
  } else {
    showCompatibilityScreen(row);
    mdm.additionalOBDdiagnosis = true;
  }
}

void Select_FahrzeugModellVC::showCompatibilityScreen(int row) {
  AlertView::show(
      this, tr_("Kompatibilitäts Information zum Fahrzeug"),
      tr_("Die meisten Steuergeräte für dieses Fahrzeugmodell benötigen eine besondere "
          "Kommunikation, die von den BT-Adaptern nicht unterstützt wird. \n\nIn seltenen Fällen "
          "jedoch antworten vereinzelte Steuergeräte und können diagnostiziert werden."),
      {tr_("OK")}, row, [this](int tag, int index) { alertViewClickedButtonAtIndex(tag, index); });
}

void Select_FahrzeugModellVC::alertViewClickedButtonAtIndex(int tag, int) {
  const auto& models = selectedFahrzeugKategorie->fahrzeugModelle;
  if (tag < 0 || static_cast<size_t>(tag) >= models.size()) return;
  if (delegate_) delegate_->select_FahrzeugModellVCDidFinishWithFahrzeugModell(models[static_cast<size_t>(tag)]);
}

}  // namespace torvex
