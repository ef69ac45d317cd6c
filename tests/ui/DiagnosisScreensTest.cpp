#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <mutex>
#include <set>

#include "core/MainDataManager.h"
#include "procedures/LongOperation.h"
#include "ui/Diagnosis_Screen.h"
#include "ui/ECUClearingVC.h"
#include "ui/Home_Screen.h"
#include "ui/KategorySummary_Screen.h"
#include "ui/ProgressDialogDuringConnectionTest_F.h"
#include "ui/ProgressDialogDuringDiagnosisOrClearing_F.h"
#include "ui/kit/Alert.h"
#include "ui/kit/MailComposer.h"
#include "LookCheck.h"
#include "UiHarness.h"

namespace torvex {
namespace {

using test::FakeAdapter;
using test::FakeReply;

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The OBD-II code the engine reports with the extra OBD diagnosis: its text is one of the
// longest of the table and wraps over several lines.
constexpr int kLongTextObdCode = 0xC544;

// A car on the K-line as the fake adapter answers it: the units that answer the fault-memory
// request with the two-byte codes each holds (every other unit is silent), the functional
// request answered by all of them, a clear request that empties the unit's memory, and the
// engine's OBD-II mode 03 answer. A request can be held back until the test lets it go.
class FakeCar {
 public:
  explicit FakeCar(FakeAdapter& fake) : fake_(fake) {
    fake.onRequest([this](const std::string& r) { return answer(r); });
  }

  void answers(int address, std::vector<int> codes) {
    std::lock_guard g(m_);
    memories_[address] = std::move(codes);
  }
  std::vector<int> codesOf(int address) {
    std::lock_guard g(m_);
    return memories_.at(address);
  }
  // The clear requests each unit received.
  int clearsOf(int address) {
    std::lock_guard g(m_);
    return clears_[address];
  }
  // The addresses the fault memory was asked of, in order (functional requests left out).
  std::vector<int> asked() {
    std::lock_guard g(m_);
    return asked_;
  }
  void forgetAsked() {
    std::lock_guard g(m_);
    asked_.clear();
  }

  // The next request of this text (to this unit; to any unit with -1) waits until release().
  void hold(const std::string& request, int unit = -1) {
    fake_.holdNext([this, request, unit](const std::string& r) {
      std::lock_guard g(m_);
      return r == request && (unit < 0 || unit == target_);
    });
  }
  bool waitUntilHeld() { return fake_.waitUntilHeld(std::chrono::seconds(60)); }
  // Lets the held request go: answered as usual, or with the reply given.
  void release(std::optional<FakeReply> instead = std::nullopt) { fake_.releaseHeld(std::move(instead)); }

 private:
  Bytes faultAnswer(int address) const {
    const std::vector<int>& codes = memories_.at(address);
    Bytes data{0x58, static_cast<uint8_t>(codes.size())};
    for (int c : codes) {
      data.push_back(static_cast<uint8_t>(c >> 8));
      data.push_back(static_cast<uint8_t>(c));
      data.push_back(0x20);
    }
    return data;
  }

  std::optional<FakeReply> answer(const std::string& request) {
    std::lock_guard g(m_);
    return usualAnswer(request);
  }

  std::optional<FakeReply> usualAnswer(const std::string& request) {
    if (request.rfind("ATSH ", 0) == 0 && request.size() >= 10) {
      functional_ = request.substr(5, 5) == "C4 EF";
      target_ = std::stoi(request.substr(8, 2), nullptr, 16);
      return std::nullopt;
    }
    if (request == "18 02 FF FF") {
      if (functional_) {
        std::vector<std::string> lines;
        for (const auto& [address, codes] : memories_) lines.push_back(FakeAdapter::kLineLine(address, faultAnswer(address)));
        return FakeReply::text(lines);
      }
      asked_.push_back(target_);
      if (!memories_.count(target_)) return std::nullopt;  // silent: NO DATA
      return FakeReply::text({FakeAdapter::kLineLine(target_, faultAnswer(target_))});
    }
    if (request == "14 FF FF" && !functional_ && memories_.count(target_)) {
      ++clears_[target_];
      memories_[target_].clear();
      return FakeReply::text({FakeAdapter::kLineLine(target_, {0x54, 0xFF, 0xFF})});
    }
    if (request == "03") return FakeReply::text({"48 6B 12 43 C5 44 00 00 00 00 4C "});
    return std::nullopt;
  }

  FakeAdapter& fake_;
  std::mutex m_;
  std::map<int, std::vector<int>> memories_;
  std::map<int, int> clears_;
  std::vector<int> asked_;
  bool functional_ = false;
  int target_ = 0;
};

// The chosen model: a 1 series E87 with many categories.
WorkableModell& chooseModel(test::UiHarness& ui) {
  MainDataManager& mdm = ui.mdm();
  mdm.ausgewahltesFahrzeugModell = mdm.allFahrzeugKategorien.at(1)->fahrzeugModelle.at(1);
  mdm.workableModell = std::make_unique<WorkableModell>(*mdm.ausgewahltesFahrzeugModell, mdm);
  return *mdm.workableModell;
}

// The units asked, each once for the requests it got in a row (a silent unit is asked again).
std::vector<int> unitsInOrder(std::vector<int> asked) {
  asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
  return asked;
}

// A K-line car behind the fake adapter, and the application started against it.
struct CarBehindTheAdapter {
  explicit CarBehindTheAdapter(const char* language) : car(fake), ui({language}, fake) {
    fake.reply("0100", FakeReply::text({"86 F1 10 41 00 BE 1F B8 11 AA "}));
  }
  FakeAdapter fake;
  FakeCar car;
  test::UiHarness ui;
};

// Runs the connection test from the home screen over the fake adapter and answers its dialog.
ProgressDialogDuringConnectionTest_F* runConnectionTest(test::UiHarness& ui) {
  ui.platform.interfaces.addIPv4("lo", {127, 0, 0, 1}, {255, 0, 0, 0}, {127, 0, 0, 1});
  ui.find<Home_Screen>("Home_Screen")->verbindungBtnTapped();
  auto* dialog = qobject_cast<ProgressDialogDuringConnectionTest_F*>(ui.stack().topScreen());
  if (!dialog) return nullptr;
  if (!LongOperation::waitUntilIdle(std::chrono::seconds(120))) return nullptr;
  if (!ui.waitFor([&] { return dialog->theButtons->isVisibleTo(dialog); })) return nullptr;
  return dialog;
}

// Runs the connection test and opens the diagnosis screen from its dialog; nothing when either
// does not come.
Diagnosis_Screen* openDiagnosisAfterConnectionTest(test::UiHarness& ui) {
  ProgressDialogDuringConnectionTest_F* connection = runConnectionTest(ui);
  if (!connection) return nullptr;
  connection->theDiagnoseBtnTapped();
  return qobject_cast<Diagnosis_Screen*>(ui.stack().topScreen());
}

// Waits until the operation behind the dialog has ended and OK is offered.
ProgressDialogDuringDiagnosisOrClearing_F* waitForOK(test::UiHarness& ui) {
  auto* dialog = qobject_cast<ProgressDialogDuringDiagnosisOrClearing_F*>(ui.stack().topScreen());
  if (!dialog) return nullptr;
  if (!ui.waitFor([&] { return dialog->okBtn->isVisibleTo(dialog); }, 120000)) return nullptr;
  return dialog;
}

template <class T>
T* top(test::UiHarness& ui) {
  return qobject_cast<T*>(ui.stack().topScreen());
}

QString sectionTitle(SectionedList* list, int section) {
  auto* header = qobject_cast<QLabel*>(list->headerWidget(section));
  return header ? header->text() : QString();
}

// The section of the category that holds the unit.
int sectionWithUnit(const WorkableModell& car, int address) {
  for (size_t i = 0; i < car.workableECUKategorien.size(); ++i)
    if (car.workableECUKategorien[i]->getWorkableECUwithGroupID(static_cast<uint8_t>(address)))
      return static_cast<int>(i);
  return -1;
}

void expectLooksRight(test::UiHarness& ui, const QString& shot) { ASSERT_TRUE(ui.screenshot(shot)); }

// The summary of a diagnosis that did not reach its end says so above the list, in view
// wherever the report can be sent, so that its counts do not pass for the whole fault memory.
void expectTellsTheDiagnosisIncomplete(KategorySummary_Screen* summary) {
  EXPECT_TRUE(summary->sendReportBtn->isVisibleTo(summary));
  ASSERT_TRUE(summary->incompleteNoticeLbl->isVisibleTo(summary));
  EXPECT_EQ(summary->incompleteNoticeLbl->text(),
            "Diagnose unvollständig: Sie wurde nicht zu Ende geführt (Verbindung verloren oder abgebrochen), "
            "und nicht jedes Steuergerät wurde abgefragt. Die Zahlen zeigen nicht den ganzen Fehlerspeicher "
            "des Fahrzeugs.");
  const QRect shown = summary->incompleteNoticeLbl->geometry();
  EXPECT_GE(shown.top(), summary->navigationBar->geometry().bottom());
  EXPECT_LE(shown.bottom(), summary->rightSide_ShowKategorySummary_F->geometry().top());
  EXPECT_GE(shown.height(), summary->incompleteNoticeLbl->heightForWidth(shown.width()));
}

// A fault row's parts: the text as high as it measures, the code right under it, the row as
// high as both with their margins; nothing of the text cut.
void expectFaultRowLayout(ECUClearingVC* list, int section, int row) {
  SCOPED_TRACE(testing::Message() << "row " << section << "/" << row);
  auto* cell = qobject_cast<WECU_WithFault_TableViewCellForClearing*>(list->theTable->rowWidget(section, row));
  ASSERT_NE(cell, nullptr);
  const int h = list->dataSourceClearing.getHeightOfFehlerTextForIndexPath(section, row);
  EXPECT_GT(h, 0);
  EXPECT_EQ(cell->height(), h + 25);
  EXPECT_EQ(cell->fehlerText->geometry(), QRect(40, 4, list->dataSourceClearing.textWidth(), h));
  EXPECT_LE(cell->fehlerText->heightForWidth(cell->fehlerText->width()), h);
  EXPECT_EQ(cell->code->y(), 4 + h);
  EXPECT_EQ(cell->code->geometry().bottom() + 1 + 6, cell->height());
  EXPECT_LE(cell->fehlerText->x() + cell->fehlerText->width(), cell->width());
}

// A diagnosis from the connection-test dialog: all units chosen, a unit with three faults, one
// without, silent ones, an unlisted unit that answers the functional request and the engine's
// OBD-II fault with a long text; then the summary, the fault lists, selection for clearing,
// clearing that the car takes, the report mailed, and a second diagnosis that finds only what
// the car still reports. In German and in English, with pictures of the three screens.
TEST(DiagnosisScreens, DiagnoseSelectClearAndMailTheReport) {
  for (const char* lang : {"de", "en"}) {
    SCOPED_TRACE(lang);
    const QString suffix = QString("_%1").arg(lang);
    CarBehindTheAdapter app(lang);
    FakeAdapter& fake = app.fake;
    FakeCar& car = app.car;
    test::UiHarness& ui = app.ui;
    MainDataManager& mdm = ui.mdm();
    WorkableModell& model = chooseModel(ui);

    // The instrument cluster (0x60) reports three codes its database variant knows; CAS (0x40)
    // and the engine answer without faults; 0x5A is no unit of this model; the rest are silent.
    std::vector<int> clusterCodes;
    for (const auto& [code, text] : model.findFirstWorkableECUWithID(0x60)->theECUs.at(0)->ECUVariants.at(0)->fehlerEintraege)
      if (clusterCodes.size() < 3 && code > 0 && code <= 0xFFFF && (code & 0xFF00) != 0xFF00) clusterCodes.push_back(code);
    ASSERT_EQ(clusterCodes.size(), 3u);
    car.answers(0x12, {});
    car.answers(0x40, {});
    car.answers(0x60, clusterCodes);
    car.answers(0x5A, {0x4711});
    ASSERT_EQ(model.findFirstWorkableECUWithID(0x5A), nullptr);
    mdm.additionalOBDdiagnosis = true;

    ProgressDialogDuringConnectionTest_F* connection = runConnectionTest(ui);
    ASSERT_NE(connection, nullptr);
    ASSERT_EQ(mdm.connectionStatus.load(), kConnectionUp);
    ASSERT_EQ(model.communicationProtocolToUse.load(), kProtocolKLine);
    ASSERT_TRUE(connection->diagnose_btnBtn->isEnabled());
    connection->theDiagnoseBtnTapped();
    auto* diagnosis = top<Diagnosis_Screen>(ui);
    ASSERT_NE(diagnosis, nullptr);

    // The units by category, nothing selected, no results to show yet.
    SectionedList* units = diagnosis->rightSide_SelectForDiagnosis_ECU_F;
    const int categories = static_cast<int>(model.workableECUKategorien.size());
    ASSERT_EQ(diagnosis->dataSourceDiagnosis.numberOfSections(), categories);
    EXPECT_EQ(sectionTitle(units, 0), QString("1. ") + QString::fromStdString(model.workableECUKategorien[0]->getName()));
    EXPECT_EQ(units->rowCount(), model.getNumberOfAllWorkableECUs());
    EXPECT_FALSE(diagnosis->zeigeFehlerBtn->isVisibleTo(diagnosis));
    EXPECT_FALSE(diagnosis->continueBtn->isVisibleTo(diagnosis));
    EXPECT_EQ(diagnosis->all_noneBtn->title(), tr_("Alle"));
    const int cluster = sectionWithUnit(model, 0x60);
    units->tapRow(cluster, 0);
    EXPECT_EQ(qobject_cast<BulletRow*>(units->rowWidget(cluster, 0))->imageName(), "GreyBullet.png");
    EXPECT_TRUE(diagnosis->continueBtn->isVisibleTo(diagnosis));
    EXPECT_EQ(diagnosis->numberOfSelectedLbl->text(), tr_("Selektierte Steuergeräte für Diagnose: ") + " 1");
    diagnosis->all_noneBtnTapped();
    EXPECT_EQ(model.getNumberOfSelectedWorkableECUsForDiagnosis(), model.getNumberOfAllWorkableECUs());
    EXPECT_EQ(diagnosis->all_noneBtn->title(), tr_("Keine"));
    expectLooksRight(ui, "diagnosis_screen" + suffix);

    // Every unit selected: the functional request adds 0x5A; every address asked in order.
    std::set<int> addresses = {0x5A};
    for (const auto& k : model.workableECUKategorien)
      for (const auto& u : k->workableECUs) addresses.insert(u->getGroupID());
    car.forgetAsked();
    diagnosis->diagnoseBtnTapped();
    ProgressDialogDuringDiagnosisOrClearing_F* progress = waitForOK(ui);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->theTitleText, tr_("BMW Diagnose mit zusätzlicher OBD Diagnose läuft. \nBitte warten…"));
    EXPECT_EQ(progress->explanationTV->toPlainText(), tr_("Die Diagnose ist beendet"));
    EXPECT_EQ(progress->diagnoseDoneTV->toPlainText(),
              QString("%1 4/%2\n%3 5\n%4 1")
                  .arg(tr_("Anzahl von Steuergeräten mit Antwort: "))
                  .arg(addresses.size())
                  .arg(tr_("Anzahl gefundener Fehler: "), tr_("...davon OBD: ")));
    EXPECT_EQ(car.asked(), std::vector<int>(addresses.begin(), addresses.end()));
    progress->theOKBtnTapped();
    ui.settle();

    // The summary: per category the units that answered, the faults selected and found.
    auto* summary = top<KategorySummary_Screen>(ui);
    ASSERT_NE(summary, nullptr);
    ASSERT_EQ(summary->rightSide_ShowKategorySummary_F->rowCount(), categories);
    const int engine = sectionWithUnit(model, 0x12);
    const int cas = sectionWithUnit(model, 0x40);
    const int other = categories - 1;
    auto row = [&](int section) {
      return qobject_cast<KategorieTableViewCellForClearingCell*>(
          summary->rightSide_ShowKategorySummary_F->rowWidget(section, 0));
    };
    struct Expected {
      int section, answered;
      QString faults;
      const char* arrow;
    };
    for (const Expected& e : {Expected{cluster, 1, "0/3", "disclosure_right_orange.png"},
                              Expected{engine, 1, "0/1", "disclosure_right_orange.png"},
                              Expected{cas, 1, "0/0", "disclosure_right.png"},
                              Expected{other, 1, "0/1", "disclosure_right_orange.png"}}) {
      SCOPED_TRACE(e.section);
      ASSERT_NE(row(e.section), nullptr);
      EXPECT_EQ(row(e.section)->gefundenAnzahl->text(),
                tr_("Anzahl gefundener Steuergeräte: ") + " " + QString::number(e.answered));
      EXPECT_EQ(row(e.section)->fehlerSelektiert_und_Gefunden->text(), tr_("Fehler selektiert/gefunden:") + " " + e.faults);
      EXPECT_EQ(row(e.section)->arrowImageName(), e.arrow);
    }
    EXPECT_EQ(sectionTitle(summary->rightSide_ShowKategorySummary_F, other),
              QString("%1. %2").arg(categories).arg(lang == std::string("de") ? "Andere" : "Other"));
    EXPECT_EQ(summary->numberOfSelectedLbl->text(), tr_("Selektierte Fehler zum Löschen: ") + " 0/5");
    EXPECT_FALSE(summary->clearBtn->isVisibleTo(summary));
    // A finished diagnosis: no notice of an incomplete one.
    EXPECT_FALSE(summary->incompleteNoticeLbl->isVisibleTo(summary));
    EXPECT_TRUE(summary->sendReportBtn->isVisibleTo(summary));
    expectLooksRight(ui, "fault_summary" + suffix);

    // "Alle" takes every unit with faults and no other; "Keine" gives them up.
    summary->all_noneBtnTapped();
    EXPECT_EQ(summary->numberOfSelectedLbl->text(), tr_("Selektierte Fehler zum Löschen: ") + " 5/5");
    EXPECT_EQ(summary->all_noneBtn->title(), tr_("Keine"));
    EXPECT_EQ(model.getNumberOfSelectedWorkableECUsForClearing(), 3);
    EXPECT_TRUE(summary->clearBtn->isVisibleTo(summary));
    summary->all_noneBtnTapped();
    EXPECT_EQ(model.getNumberOfSelectedWorkableECUsForClearing(), 0);
    EXPECT_EQ(summary->all_noneBtn->title(), tr_("Alle"));

    // The engine's fault list: the OBD fault's long text wraps, its row grows with it.
    summary->rightSide_ShowKategorySummary_F->tapRow(engine, 0);
    auto* engineList = top<ECUClearingVC>(ui);
    ASSERT_NE(engineList, nullptr);
    const QFontMetrics fm(Style::font(Style::kBodySize));
    EXPECT_GE(engineList->dataSourceClearing.getHeightOfFehlerTextForIndexPath(0, 0), 2 * fm.lineSpacing());
    expectFaultRowLayout(engineList, 0, 0);
    EXPECT_EQ(qobject_cast<WECU_WithFault_TableViewCellForClearing*>(engineList->theTable->rowWidget(0, 0))->code->text(),
              QString("OBD03 %1").arg(kLongTextObdCode, 4, 16, QChar('0')).toUpper());
    expectLooksRight(ui, "fault_list_long_text" + suffix);
    engineList->doneBtnTapped();
    ui.settle();

    // A category without faults: its unit answered; nothing to select.
    summary->rightSide_ShowKategorySummary_F->tapRow(cas, 0);
    auto* casList = top<ECUClearingVC>(ui);
    ASSERT_NE(casList, nullptr);
    auto* ok = qobject_cast<WECU_NoFault_TableViewCellForClearing*>(casList->theTable->rowWidget(0, 0));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->textIfNoFault->text(), tr_("Steuergeraet OK, kein Fehler Code"));
    EXPECT_FALSE(casList->all_noneBtn->isVisibleTo(casList));
    EXPECT_EQ(casList->numberOfSelectedLbl->text(), tr_("Selektierte Fehler zum Löschen: ") + " 0/0");
    casList->theTable->tapRow(0, 0);
    EXPECT_FALSE(model.findFirstWorkableECUWithID(0x40)->selectedForClearing.load());
    casList->doneBtnTapped();
    ui.settle();

    // The cluster's list: three fault rows under the unit, then the silent unit's status row.
    summary->rightSide_ShowKategorySummary_F->tapRow(cluster, 0);
    auto* faults = top<ECUClearingVC>(ui);
    ASSERT_NE(faults, nullptr);
    ASSERT_EQ(faults->dataSourceClearing.numberOfRows(0), 3);
    for (int r = 0; r < 3; ++r) expectFaultRowLayout(faults, 0, r);
    for (int s = 1; s < faults->dataSourceClearing.numberOfSections(); ++s) {
      auto* status = qobject_cast<WECU_NoFault_TableViewCellForClearing*>(faults->theTable->rowWidget(s, 0));
      ASSERT_NE(status, nullptr);
      EXPECT_EQ(status->height(), 44);
      EXPECT_EQ(status->textIfNoFault->text(), tr_("Steuergeraet nicht verbaut/keine Antwort"));
    }
    EXPECT_EQ(faults->numberOfSelectedLbl->text(), tr_("Selektierte Fehler zum Löschen: ") + " 0/3");
    // A tap on the middle fault selects the whole unit: all three bullets turn grey.
    faults->theTable->tapRow(0, 1);
    for (int r = 0; r < 3; ++r)
      EXPECT_EQ(qobject_cast<WECU_WithFault_TableViewCellForClearing*>(faults->theTable->rowWidget(0, r))->bulletImageName(),
                "GreyBullet.png");
    EXPECT_EQ(faults->numberOfSelectedLbl->text(), tr_("Selektierte Fehler zum Löschen: ") + " 3/3");
    EXPECT_EQ(faults->all_noneBtn->title(), tr_("Keine"));
    expectLooksRight(ui, "fault_list" + suffix);
    faults->theTable->tapRow(1, 0);  // a status row changes nothing
    EXPECT_TRUE(model.findFirstWorkableECUWithID(0x60)->selectedForClearing.load());
    faults->all_noneBtnTapped();
    EXPECT_FALSE(model.findFirstWorkableECUWithID(0x60)->selectedForClearing.load());
    faults->all_noneBtnTapped();
    EXPECT_TRUE(model.findFirstWorkableECUWithID(0x60)->selectedForClearing.load());
    faults->doneBtnTapped();
    ui.settle();
    ASSERT_EQ(top<KategorySummary_Screen>(ui), summary);
    EXPECT_EQ(row(cluster)->fehlerSelektiert_und_Gefunden->text(), tr_("Fehler selektiert/gefunden:") + " 3/3");
    EXPECT_EQ(summary->numberOfSelectedLbl->text(), tr_("Selektierte Fehler zum Löschen: ") + " 3/5");
    EXPECT_TRUE(summary->clearBtn->isVisibleTo(summary));

    // Clearing: the car empties the cluster's memory; the list keeps the codes until the next
    // diagnosis. The engine is not among the units: no OBD clearing.
    summary->clearBtnTapped();
    progress = waitForOK(ui);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->diagnoseDoneTV->toPlainText(),
              tr_("Anzahl der Fehler, die gelöscht werden sollten: ") + " 3");
    EXPECT_EQ(car.clearsOf(0x60), 4);
    EXPECT_TRUE(car.codesOf(0x60).empty());
    const std::vector<std::string> received = fake.received();
    EXPECT_EQ(std::count(received.begin(), received.end(), "04"), 0);
    progress->theOKBtnTapped();
    ui.settle();
    ASSERT_EQ(top<KategorySummary_Screen>(ui), summary);
    EXPECT_EQ(row(cluster)->fehlerSelektiert_und_Gefunden->text(), tr_("Fehler selektiert/gefunden:") + " 3/3");

    // The report: written to Documents and handed to the mail composer.
    summary->sendReportBtnTapped();
    auto* composer = top<MailComposer>(ui);
    ASSERT_NE(composer, nullptr);
    const MailMessage& mail = composer->mail();
    EXPECT_EQ(mail.to, kDefaultSupportAddress);
    EXPECT_EQ(mail.subject, "iPhone FaultReport QJ 1.0 - 1.0.0 QJ");
    EXPECT_EQ(mail.body, mail.subject);
    EXPECT_EQ(mail.attachmentName, "iPhone_FaultReport_Torvex.txt");
    EXPECT_EQ(mail.attachmentMimeType, "text/plain");
    EXPECT_EQ(mail.attachmentPath, ui.platform.services().documents.pathFor("iPhone_FaultReport_Torvex.txt"));
    const std::string report = readFile(mail.attachmentPath);
    for (const char* part : {"FAULTS: 5\n", "ECUs: 4\n", "- Code: OBD03 C544\n", "- Code: BMW 4711\n"})
      EXPECT_NE(report.find(part), std::string::npos) << part;
    composer->tapSend();
    ui.settle();
    AlertView* where = AlertView::current(ui.delegate->window());
    ASSERT_NE(where, nullptr);
    where->tapButton(0);
    ui.settle();
    EXPECT_TRUE(std::filesystem::exists(ui.platform.services().documents.pathFor("Outbox")));

    // A new diagnosis finds only what the car still reports. The unit found at 0x5A is new
    // and not chosen, so not every unit is: no functional request, and the Other category
    // starts empty again.
    summary->backBtnTapped();
    ui.settle();
    ASSERT_EQ(top<Diagnosis_Screen>(ui), diagnosis);
    EXPECT_TRUE(diagnosis->zeigeFehlerBtn->isVisibleTo(diagnosis));
    EXPECT_EQ(diagnosis->all_noneBtn->title(), tr_("Alle"));
    EXPECT_FALSE(model.findFirstWorkableECUWithID(0x5A)->selectedForDiagnosis.load());
    diagnosis->diagnoseBtnTapped();
    progress = waitForOK(ui);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(model.getNumberOfSelectedWorkableECUsForClearing(), 0);
    progress->theOKBtnTapped();
    ui.settle();
    summary = top<KategorySummary_Screen>(ui);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(row(cluster)->fehlerSelektiert_und_Gefunden->text(), tr_("Fehler selektiert/gefunden:") + " 0/0");
    EXPECT_EQ(summary->numberOfSelectedLbl->text(), tr_("Selektierte Fehler zum Löschen: ") + " 0/1");
    EXPECT_EQ(model.findFirstWorkableECUWithID(0x5A), nullptr);
    EXPECT_EQ(summary->all_noneBtn->title(), tr_("Alle"));

    // Back from the summary and the diagnosis screen: home again, the dialog closed with it.
    summary->backBtnTapped();
    ui.settle();
    top<Diagnosis_Screen>(ui)->backBtnTapped();
    ui.settle();
    EXPECT_EQ(ui.stack().depth(), 0);
    EXPECT_EQ(ui.find<Home_Screen>("Home_Screen")->diagnoseTF->text(), QString("1") + tr_(" ...davon OBD: ") + "1");
  }
}

// The four buttons at the foot keep their places whether the start button and "show faults" are
// shown or not: choosing all or none, and the first diagnosis, move and resize none of them.
TEST(DiagnosisScreens, FootButtonsKeepTheirPlaces) {
  CarBehindTheAdapter app("en");
  test::UiHarness& ui = app.ui;
  WorkableModell& model = chooseModel(ui);
  Diagnosis_Screen* diagnosis = openDiagnosisAfterConnectionTest(ui);
  ASSERT_NE(diagnosis, nullptr);
  const WrapButton* const buttons[] = {diagnosis->backBtn, diagnosis->all_noneBtn, diagnosis->continueBtn,
                                       diagnosis->zeigeFehlerBtn};
  auto places = [&] {
    std::vector<QRect> r;
    for (const WrapButton* b : buttons) r.push_back(ui.placeInWindow(b));
    return r;
  };
  auto shown = [&] {
    std::vector<bool> v;
    for (const WrapButton* b : buttons) v.push_back(b->isVisibleTo(diagnosis));
    return v;
  };
  // Nothing chosen, no diagnosis yet: back and all/none alone.
  const std::vector<QRect> before = places();
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
  // Back, all/none, start and show faults, left to right, each in a place of its own.
  for (size_t i = 1; i < before.size(); ++i) EXPECT_GT(before[i].left(), before[i - 1].right());

  EXPECT_EQ(ui.tapAt(before[1].center()), diagnosis->all_noneBtn);
  EXPECT_EQ(model.getNumberOfSelectedWorkableECUsForDiagnosis(), model.getNumberOfAllWorkableECUs());
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(places(), before);

  EXPECT_EQ(ui.tapAt(before[2].center()), diagnosis->continueBtn);
  ProgressDialogDuringDiagnosisOrClearing_F* progress = waitForOK(ui);
  ASSERT_NE(progress, nullptr);
  progress->theOKBtnTapped();
  ui.settle();
  auto* summary = top<KategorySummary_Screen>(ui);
  ASSERT_NE(summary, nullptr);
  summary->backBtnTapped();
  ui.settle();
  ASSERT_EQ(top<Diagnosis_Screen>(ui), diagnosis);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(places(), before);

  EXPECT_EQ(ui.tapAt(before[1].center()), diagnosis->all_noneBtn);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, true}));
  EXPECT_EQ(places(), before);
  EXPECT_EQ(ui.tapAt(before[3].center()), diagnosis->zeigeFehlerBtn);
  EXPECT_NE(top<KategorySummary_Screen>(ui), nullptr);
}

// Cancel in the adapter's set-up, from the home screen's diagnosis button: the request in
// progress is abandoned at once, nothing more goes to the adapter, and the dialog says the run is
// stopping until its worker has ended, then shows the cancelled end with nothing asked. The run
// ends saying so in the session log, without its done message and without a report. The
// summary says the diagnosis is incomplete; after a run to its end it no longer does.
TEST(DiagnosisScreens, CancelInTheSetUpAbandonsItsRequestAndSendsNothingMore) {
  CarBehindTheAdapter app("de");
  FakeCar& car = app.car;
  test::UiHarness& ui = app.ui;
  car.answers(0x60, {0x1234});
  WorkableModell& model = chooseModel(ui);
  ProgressDialogDuringConnectionTest_F* connection = runConnectionTest(ui);
  ASSERT_NE(connection, nullptr);
  connection->theHomeBtnTapped();
  ui.settle();
  auto* home = ui.find<Home_Screen>("Home_Screen");
  home->diagnose_ScreenBtnTapped();
  auto* diagnosis = top<Diagnosis_Screen>(ui);
  ASSERT_NE(diagnosis, nullptr);

  // Two units chosen (no functional request); the worker is held in the adapter's set-up.
  diagnosis->rightSide_SelectForDiagnosis_ECU_F->tapRow(sectionWithUnit(model, 0x60), 0);
  diagnosis->rightSide_SelectForDiagnosis_ECU_F->tapRow(sectionWithUnit(model, 0x40), 0);
  car.hold("ATSP0");
  car.forgetAsked();
  diagnosis->diagnoseBtnTapped();
  auto* progress = top<ProgressDialogDuringDiagnosisOrClearing_F>(ui);
  ASSERT_NE(progress, nullptr);
  ASSERT_TRUE(car.waitUntilHeld());
  // No second operation while this one runs.
  auto* again = new Diagnosis_Screen(ui.mdm(), home->link(), nullptr);
  progress->presentViewController(again, false);
  again->diagnoseBtnTapped();
  ui.settle();
  AlertView* busy = AlertView::current(ui.delegate->window());
  ASSERT_NE(busy, nullptr);
  EXPECT_EQ(busy->message(), "Es läuft noch ein anderer Vorgang. Bitte warten Sie, bis er beendet ist.");
  busy->tapButton(0);
  progress->dismissViewController(false);

  progress->theCancelBtnTapped();
  // Until the dialog hears of the worker's end (through the main queue), the run is stopping.
  EXPECT_EQ(progress->explanationTV->toPlainText(), "Die Diagnose wird beendet. Bitte warten…");
  EXPECT_FALSE(progress->okBtn->isVisibleTo(progress));
  EXPECT_FALSE(progress->cancelBtn->isVisibleTo(progress));
  EXPECT_FALSE(progress->diagnoseDoneTV->isVisibleTo(progress));

  // The run ends while the adapter still holds its request: nothing was sent after it.
  ASSERT_EQ(waitForOK(ui), progress);
  EXPECT_TRUE(app.fake.waitUntilHeld(std::chrono::milliseconds(0))) << "the request was not abandoned";
  EXPECT_EQ(app.fake.received().back(), "ATSP0");
  car.release();
  EXPECT_TRUE(car.asked().empty());
  EXPECT_EQ(model.getNumberOfAllIdentifiedFaults(), 0);
  // The cancelled end: no unit asked, none answered.
  EXPECT_EQ(progress->explanationTV->toPlainText(), "Die Diagnose wurde abgebrochen");
  EXPECT_EQ(progress->diagnoseDoneTV->toPlainText(),
            "Anzahl von Steuergeräten mit Antwort:  0/0\nAnzahl gefundener Fehler:  0\n...davon OBD:  0");
  const std::string log = ui.mdm().decodeTxtWithEcode(
      readFile(ui.platform.services().documents.pathFor("Log_TorvexQJ.txt")), 0);
  EXPECT_NE(log.find("-[Diagnosis_Screen performDiagnosisThread] -  -> Diagnosis INTERRUPTED"), std::string::npos);
  EXPECT_EQ(log.find("iPhone Fault Report"), std::string::npos);
  progress->theOKBtnTapped();
  ui.settle();
  auto* summary = top<KategorySummary_Screen>(ui);
  ASSERT_NE(summary, nullptr);
  expectTellsTheDiagnosisIncomplete(summary);

  // The same units again, to the end: the new summary shows no notice.
  car.answers(0x40, {});
  summary->backBtnTapped();
  ui.settle();
  ASSERT_EQ(top<Diagnosis_Screen>(ui), diagnosis);
  diagnosis->diagnoseBtnTapped();
  progress = waitForOK(ui);
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->explanationTV->toPlainText(), "Die Diagnose ist beendet");
  progress->theOKBtnTapped();
  ui.settle();
  summary = top<KategorySummary_Screen>(ui);
  ASSERT_NE(summary, nullptr);
  EXPECT_FALSE(summary->incompleteNoticeLbl->isVisibleTo(summary));
}

// Cancel while a unit's request waits for its answer (the adapter silent): the request is
// abandoned at once and the run shows its cancelled end with the units it asked. The answer the
// adapter sends for it later is passed over: the link stays up, and the next diagnosis reads
// every unit right. The cancelled run's summary says the diagnosis is incomplete.
TEST(DiagnosisScreens, CancelDuringAUnitsRequestAbandonsItAndTheLinkStaysInStep) {
  CarBehindTheAdapter app("de");
  FakeCar& car = app.car;
  test::UiHarness& ui = app.ui;
  car.answers(0x40, {});  // the engine (0x12) is silent, 0x60 holds a fault
  car.answers(0x60, {0x1234});
  WorkableModell& model = chooseModel(ui);
  Diagnosis_Screen* diagnosis = openDiagnosisAfterConnectionTest(ui);
  ASSERT_NE(diagnosis, nullptr);
  for (int address : {0x12, 0x40, 0x60})
    diagnosis->rightSide_SelectForDiagnosis_ECU_F->tapRow(sectionWithUnit(model, address), 0);
  ASSERT_EQ(model.getNumberOfSelectedWorkableECUsForDiagnosis(), 3);

  car.hold("18 02 FF FF", 0x40);
  car.forgetAsked();
  diagnosis->diagnoseBtnTapped();
  auto* progress = top<ProgressDialogDuringDiagnosisOrClearing_F>(ui);
  ASSERT_NE(progress, nullptr);
  ASSERT_TRUE(car.waitUntilHeld());
  progress->theCancelBtnTapped();
  EXPECT_EQ(progress->explanationTV->toPlainText(), "Die Diagnose wird beendet. Bitte warten…");
  EXPECT_FALSE(progress->okBtn->isVisibleTo(progress));

  ASSERT_EQ(waitForOK(ui), progress);
  EXPECT_TRUE(app.fake.waitUntilHeld(std::chrono::milliseconds(0))) << "the request was not abandoned";
  EXPECT_EQ(app.fake.received().back(), "18 02 FF FF");
  EXPECT_EQ(progress->explanationTV->toPlainText(), "Die Diagnose wurde abgebrochen");
  // The engine asked (silent), then the held unit: neither answered; nothing after it.
  EXPECT_EQ(progress->diagnoseDoneTV->toPlainText(),
            "Anzahl von Steuergeräten mit Antwort:  0/2\nAnzahl gefundener Fehler:  0\n...davon OBD:  0");
  // The car has answered the engine only: the held request waits, 0x60 was never asked.
  EXPECT_EQ(unitsInOrder(car.asked()), (std::vector<int>{0x12}));
  car.release();  // the late answer, sent once the car has taken the request
  ASSERT_TRUE(ui.waitFor([&] { return unitsInOrder(car.asked()) == std::vector<int>{0x12, 0x40}; }));
  EXPECT_FALSE(ui.find<Home_Screen>("Home_Screen")->link()->hasLostConnection());
  progress->theOKBtnTapped();
  ui.settle();
  auto* summary = top<KategorySummary_Screen>(ui);
  ASSERT_NE(summary, nullptr);
  expectTellsTheDiagnosisIncomplete(summary);
  summary->backBtnTapped();
  ui.settle();

  // The next diagnosis: the late answer is no answer to any of its requests.
  car.forgetAsked();
  diagnosis = top<Diagnosis_Screen>(ui);
  ASSERT_NE(diagnosis, nullptr);
  diagnosis->diagnoseBtnTapped();
  progress = top<ProgressDialogDuringDiagnosisOrClearing_F>(ui);
  ASSERT_EQ(waitForOK(ui), progress);
  EXPECT_EQ(progress->explanationTV->toPlainText(), "Die Diagnose ist beendet");
  EXPECT_EQ(progress->diagnoseDoneTV->toPlainText(),
            "Anzahl von Steuergeräten mit Antwort:  2/3\nAnzahl gefundener Fehler:  1\n...davon OBD:  0");
  EXPECT_EQ(unitsInOrder(car.asked()), (std::vector<int>{0x12, 0x40, 0x60}));
  EXPECT_EQ(model.getNumberOfAllIdentifiedFaults(), 1);
}

// The dialogs' texts follow the settings. A report that cannot be written whole (no Documents
// folder, a read-only folder, one not writable for the user, a full disk) is not mailed, nor is
// the earlier report in its place, which stays as it was; the user is told.
TEST(DiagnosisScreens, DialogTextsAndAReportThatCannotBeWritten) {
  test::UiHarness ui({"de"});
  EXPECT_EQ(Diagnosis_Screen::diagnosisDialogText(true, true),
            "Verstärkte BMW Diagnose mit zusätzlicher OBD Diagnose läuft. \nBitte warten…");
  EXPECT_EQ(Diagnosis_Screen::diagnosisDialogText(true, false), "Verstärkte BMW Diagnose läuft. \nBitte warten…");
  EXPECT_EQ(Diagnosis_Screen::diagnosisDialogText(false, true),
            "BMW Diagnose mit zusätzlicher OBD Diagnose läuft. \nBitte warten…");
  EXPECT_EQ(Diagnosis_Screen::diagnosisDialogText(false, false), "BMW Diagnose läuft. \nBitte warten…");
  EXPECT_EQ(KategorySummary_Screen::clearingDialogText(true), "Ausgewählte Fehlercodes und OBD Fehler werden gelöscht…");
  EXPECT_EQ(KategorySummary_Screen::clearingDialogText(false), "Ausgewählte Fehlercodes werden gelöscht…");

  chooseModel(ui);
  auto* home = ui.find<Home_Screen>("Home_Screen");
  auto* summary = new KategorySummary_Screen(ui.mdm(), home->link(), nullptr);
  home->presentViewController(summary, false);
  const DocumentsFolder& documents = ui.platform.documents;
  const std::filesystem::path report = documents.pathFor("iPhone_FaultReport_Torvex.txt");
  const std::string earlier = "iPhone Fault Report - Torvex - 0.9\nSELECTED-MODEL: another car\nFAULTS: 0\n";
  using Fault = DocumentsFolder::WriteFault;
  struct Case {
    const char* what;
    std::optional<Fault> fault;
    bool documentsIsAFile;
  };
  const Case cases[] = {
      {"Documents is a file", std::nullopt, true},
      {"a read-only folder", Fault{EROFS, std::nullopt}, false},
      {"a folder not writable for the user, the earlier report writable", Fault{EACCES, std::nullopt, true}, false},
      {"a full disk", Fault{ENOSPC, 100}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(documents.root());
    if (c.documentsIsAFile) {
      std::ofstream(documents.root()) << "not a folder";
    } else {
      std::filesystem::create_directories(documents.root());
      std::ofstream(report, std::ios::binary) << earlier;
    }
    documents.injectWriteFault(c.fault);
    summary->sendReportBtnTapped();
    ui.settle();
    documents.injectWriteFault(std::nullopt);
    // No mail composer, and the earlier report neither mailed nor changed.
    EXPECT_EQ(ui.stack().topScreen(), summary);
    AlertView* alert = AlertView::current(ui.delegate->window());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), "Der Fehlerbericht konnte nicht geschrieben werden.");
    alert->tapButton(0);
    ui.settle();
    if (!c.documentsIsAFile) {
      EXPECT_EQ(readFile(report), earlier);
    }
  }
  std::filesystem::remove_all(documents.root());
}

}  // namespace
}  // namespace torvex
