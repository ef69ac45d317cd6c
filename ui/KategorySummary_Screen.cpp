/*
 * Shows the fault summary of the car under diagnosis, one section with one row per category. The
 * data source reads the categories from the data manager each time the list asks, and each row is
 * a fresh cell with counts and an arrow. Choosing a row opens that category's clearing screen. The
 * buttons select or deselect every unit with faults, write and mail the fault report, or clear the
 * selected faults through an OperationBehindDialog, whose progress dialog calls back
 * showDiagnosisResult. After each step that can change the counts, updateAllDependingDataOnScreen
 * reads the car again.
 */
#include "ui/KategorySummary_Screen.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/MainDataManager.h"
#include "platform/Mail.h"
#include "procedures/FaultMemoryRuns.h"
#include "ui/kit/Alert.h"
#include "ui/kit/Images.h"

namespace torvex {

// ---- KategorieClearingDataSource ----

int KategorieClearingDataSource::numberOfSections() const { return numberOfKategorien(mainDataManager_); }

// The section number is used directly as the category index. Callers here check the result for
// null before they use it.
WorkableECUKategorie* KategorieClearingDataSource::wECUKategorieForIndexPath(int section) const {
  return kategorieAt(mainDataManager_, section);
}

std::string KategorieClearingDataSource::titleForHeaderInSection(int section) const {
  const WorkableECUKategorie* k = wECUKategorieForIndexPath(section);
  // A missing category gives an empty header instead of a dereference.
  return k ? k->getName() : std::string();
}

// The row is ignored because every section has exactly one row. A new cell is built on each call.
QWidget* KategorieClearingDataSource::cellForRow(int section, int) const {
  auto* cell = new KategorieTableViewCellForClearingCell;
  cell->setTheLine(wECUKategorieForIndexPath(section));
  return cell;
}

// ---- KategorieTableViewCellForClearingCell ----

KategorieTableViewCellForClearingCell::KategorieTableViewCellForClearingCell(QWidget* parent)
    : ListRow(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(Style::kMargin, 3, 12, 3);
  layout->setSpacing(8);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  gefundenAnzahl = new QLabel(this);
  gefundenAnzahl->setObjectName("gefundenAnzahl");
  fehlerSelektiert_und_Gefunden = new QLabel(this);
  fehlerSelektiert_und_Gefunden->setObjectName("fehlerSelektiert_und_Gefunden");
  for (QLabel* l : {gefundenAnzahl, fehlerSelektiert_und_Gefunden}) {
    Style::setTextRole(l, Style::TextRole::Body);
    texts->addWidget(l);
  }
  layout->addLayout(texts, 1);
  imageView = new QLabel(this);
  imageView->setObjectName("imageView");
  // The arrow is drawn in a fixed 20x20 box with scaled contents, so the 40x40 pixmap set in
  // setTheLine is scaled down to fit.
  imageView->setFixedSize(20, 20);
  imageView->setScaledContents(true);
  layout->addWidget(imageView, 0, Qt::AlignVCenter);
}

void KategorieTableViewCellForClearingCell::setTheLine(WorkableECUKategorie* kategorie) {
  wECUKategorie = kategorie;
  // A null category shows zeros throughout, for example "Fehler selektiert/gefunden: 0/0", and the
  // plain arrow.
  const int responded = kategorie ? kategorie->getNumberOfECUsWithValidResponsesInThiskategory() : 0;
  const int selected = kategorie ? kategorie->getNumberOfSelectedECUFaultsForClearingInThisKategory() : 0;
  const int all = kategorie ? kategorie->getNumberOfAllFaultsInKategory() : 0;
  gefundenAnzahl->setText(QString("%1 %2").arg(tr_("Anzahl gefundener Steuergeräte: ")).arg(responded));
  fehlerSelektiert_und_Gefunden->setText(
      QString("%1 %2/%3").arg(tr_("Fehler selektiert/gefunden:")).arg(selected).arg(all));
  // The choice depends only on faults found, not on faults selected. A category with 0 of 3 faults
  // selected still gets the orange arrow.
  arrowImageName_ = all > 0 ? "disclosure_right_orange.png" : "disclosure_right.png";
  imageView->setPixmap(imageNamed(arrowImageName_).pixmap(40, 40));
}

// ---- KategorySummary_Screen ----

KategorySummary_Screen::KategorySummary_Screen(MainDataManager& mainDataManager,
                                               std::shared_ptr<InterBT> link,
                                               KategorySummaryDelegate* delegate, QWidget* parent)
    : ActionBar_Base_Screen(mainDataManager, std::move(link), parent),
      dataSource(mainDataManager),
      delegate_(delegate) {
  setObjectName("KategorySummary_Screen");
  ListScreenParts parts = layOutListScreen(this, tr_("Fehlerübersicht"),
                                           {"backBtn", "all_noneBtn", "sendReportBtn", "clearBtn"});
  navigationBar = parts.navigationBar;
  rightSide_ShowKategorySummary_F = parts.list;
  numberOfSelectedLbl = parts.label;
  backBtn = parts.buttons[0];
  all_noneBtn = parts.buttons[1];
  sendReportBtn = parts.buttons[2];
  clearBtn = parts.buttons[3];
  // Above the list, so that it stays in view beside the counts and the report button.
  incompleteNoticeLbl = new QLabel(tr_("FaultSummary_Incomplete"), this);
  incompleteNoticeLbl->setObjectName("incompleteNoticeLbl");
  incompleteNoticeLbl->setWordWrap(true);
  incompleteNoticeLbl->setContentsMargins(Style::kMargin, 6, Style::kMargin, 0);
  Style::setTextRole(incompleteNoticeLbl, Style::TextRole::Body);
  incompleteNoticeLbl->hide();
  // Inserting at the list's own index puts the notice directly above the list in the content
  // layout.
  parts.content->insertWidget(parts.content->indexOf(rightSide_ShowKategorySummary_F), incompleteNoticeLbl);
  connect(backBtn, &QPushButton::clicked, this, [this] { backBtnTapped(); });
  connect(all_noneBtn, &QPushButton::clicked, this, [this] { all_noneBtnTapped(); });
  connect(sendReportBtn, &QPushButton::clicked, this, [this] { sendReportBtnTapped(); });
  connect(clearBtn, &QPushButton::clicked, this, [this] { clearBtnTapped(); });

  // The adapter passes on only the section, because each section holds a single row.
  rightSide_ShowKategorySummary_F->setDataSource(
      sectionedDataSource(&dataSource, [this](int s, int) { didSelectRow(s); }));
}

void KategorySummary_Screen::viewWillAppear() {
  MainDataManager::myLogI("-[KategorySummary_Screen viewWillAppear:]", " ->");
  updateAllDependingDataOnScreen();
}

void KategorySummary_Screen::updateAllDependingDataOnScreen() {
  rightSide_ShowKategorySummary_F->reloadData();
  // No car exists before a vehicle is chosen. In that case the counts read 0/0, and the clear
  // button is hidden by the check at the end of this method.
  const WorkableModell* car = mainDataManager()->workableModell.get();
  const int selected = car ? car->getNumberOfSelectedECUFaultsForClearing() : 0;
  const int all = car ? car->getNumberOfAllIdentifiedFaults() : 0;
  // The report of such a diagnosis says so too; the screen must not pass for a finished one.
  incompleteNoticeLbl->setVisible(car && car->diagnosisIncomplete.load());
  clearBtn->setTitle(tr_("Starte Löschen"));
  numberOfSelectedLbl->setText(
      QString("%1 %2/%3").arg(tr_("Selektierte Fehler zum Löschen: ")).arg(selected).arg(all));
  // The equality also holds for 0 of 0. all_noneBtnTapped later reads the state back from this
  // title through showsAll.
  all_noneBtn->setTitle(allOrNoneTitle(selected == all));
  sendReportBtn->setTitle(tr_("Sende Report"));
  sendReportBtn->show();
  backBtn->setTitle(tr_("zurück"));
  // Clearing is offered only when at least one fault is selected. For example, 0/5 hides the
  // button and 1/5 shows it.
  clearBtn->setVisible(selected >= 1);
}

void KategorySummary_Screen::didSelectRow(int section) {
  WorkableECUKategorie* kategorie = dataSource.wECUKategorieForIndexPath(section);
  if (!kategorie) return;
  presentViewController(new ECUClearingVC(*mainDataManager(), link(), this, kategorie), true);
}

void KategorySummary_Screen::theECUClearingVCdidFinish() {
  dismissViewController(true);
  updateAllDependingDataOnScreen();
}

void KategorySummary_Screen::all_noneBtnTapped() {
  WorkableModell* car = mainDataManager()->workableModell.get();
  if (!car) return;
  // showsAll reads which action the button offers now. That value goes to every unit with at least
  // one fault, while units without faults stay unselected, so clearing never touches them.
  const bool select = showsAll(all_noneBtn);
  forEveryUnit(*car, [select](WorkableECU& u) {
    if (u.numberOfFaults() > 0) u.selectedForClearing = select;
  });
  // updateAllDependingDataOnScreen sets this title again from the new counts.
  all_noneBtn->setTitle(allOrNoneTitle(select));
  updateAllDependingDataOnScreen();
}

void KategorySummary_Screen::backBtnTapped() {
  if (delegate_) delegate_->theKategorySummary_ScreenDidFinish();
}

void KategorySummary_Screen::sendReportBtnTapped() {
  WorkableModell* car = mainDataManager()->workableModell.get();
  if (!car) return;
  // Only a report this tap wrote whole is mailed: when it could not be written, an earlier
  // report (left as it was) must not go out as this one's.
  if (!car->createReportFileWithAllIdentifiedFaults(kReportToFileAndLog)) {
    AlertView::show(this, tr_("Information"), tr_("Der Fehlerbericht konnte nicht geschrieben werden."),
                    {tr_("OK")}, 1);
    return;
  }
  showPicker();
}

void KategorySummary_Screen::showPicker() {
  // When no mail sender is available, nothing further happens, and the report file just written
  // stays where it is.
  if (MailComposer::sender()) displayComposerSheetForFaultReport();
}

void KategorySummary_Screen::displayComposerSheetForFaultReport() {
  MainDataManager& mdm = *mainDataManager();
  const PlatformServices& platform = mdm.platform();
  // The version and build are joined the same way as on the info tab, with a fixed suffix added.
  const std::string version = platform.device.shortVersion + " - " + platform.device.buildVersion + " QJ";
  MailMessage mail;
  mail.to = supportAddress(*platform.userDefaults);
  mail.subject = "iPhone FaultReport QJ " + version;
  // The body repeats the subject, so the mail carries the version even if the attachment is
  // dropped.
  mail.body = mail.subject;
  // The attachment is the document named kFaultReportFileName in the app's document path.
  mail.attachmentPath = mdm.documentPath(kFaultReportFileName);
  mail.attachmentName = kFaultReportFileName;
  mail.attachmentMimeType = "text/plain";
  auto* composer = new MailComposer(mail);
  // The composer reports back to this screen, which presented it and so also dismisses it.
  composer->didFinish = [this](MailComposer* c, MailComposer::Result r) {
    mailComposeControllerDidFinish(c, r);
  };
  presentViewController(composer, true);
}

void KategorySummary_Screen::mailComposeControllerDidFinish(MailComposer*, MailComposer::Result) {
  // The result is not checked: sent, saved or cancelled, the sheet is closed in the same way.
  dismissViewController(true);
}

QString KategorySummary_Screen::clearingDialogText(bool additionalOBD) {
  return tr_(additionalOBD ? "Ausgewählte Fehlercodes und OBD Fehler werden gelöscht…"
                           : "Ausgewählte Fehlercodes werden gelöscht…");
}

void KategorySummary_Screen::clearBtnTapped() {
  // A tap while another operation runs behind a dialog is refused here, before any clearing worker
  // is created.
  if (OperationBehindDialog::refuseWhileBusy(this)) return;
  startSchedulerForClearing();
}

void KategorySummary_Screen::startSchedulerForClearing() {
  MainDataManager& mdm = *mainDataManager();
  // The context is copied into the worker's lambda by value, so the worker works from that copy
  // and not from the screen.
  const ProcedureContext context = this->context();
  clearing_.start(this, mdm, this, ProgressDialogDuringDiagnosisOrClearing_F::Run::Clearing,
                  clearingDialogText(mdm.additionalOBDdiagnosis.load()),
                  [context](auto sink, auto canContinue) {
                    return FaultMemoryRuns::startClearingWorker(context, std::move(sink),
                                                                std::move(canContinue));
                  });
}

// The progress dialog calls this to stop the run, and the call goes to the clearing operation.
void KategorySummary_Screen::set_canContinueWithDiagnosisOrClearing_To_False() { clearing_.stop(); }

// When the clearing has finished, the progress dialog is closed and the counts are read again, so
// the list shows the faults that remain.
void KategorySummary_Screen::showDiagnosisResult() {
  dismissViewController(true);
  updateAllDependingDataOnScreen();
}

}  // namespace torvex
