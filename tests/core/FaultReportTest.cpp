/*
 * Checks the fault report that the car model writes, both to its report file and to the session
 * log. The fixture gives the manager two scrambled car-maker fault texts and one scrambled OBD
 * text. It gives the fixture's cas two variants that both list fault 0x10. It builds a car whose
 * units answer in different ways, and pins every header setting and both ID strings so the output
 * is fixed. One test compares the file with a stored golden copy and derives the expected log from
 * that copy. The other two check that header lines follow the settings and that log-only mode
 * leaves the file alone.
 */
#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "core/Scrambler.h"

namespace torvex {
namespace {

class FaultReportTest : public test::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    mdm = make();
    // Each car-maker text is scrambled with its position in the table (0 and 1) as key, while the
    // OBD text is keyed by its code 0x0300.
    mdm->allFehlerTexte = {scrambleTextFast("Z\u00FCndung A", 0), scrambleTextFast("Z\u00FCndung B", 1)};
    mdm->allOBDFehlerTexte = {{0x0300, scrambleTextFast("Fehlz\u00FCndungen", 0x0300)}};
    ECUVariant* v1 = mdm->records().make<ECUVariant>("V1", 1);
    ECUVariant* v2 = mdm->records().make<ECUVariant>("V2", 2);
    cas->addECUVariant(v1);
    cas->addECUVariant(v2);
    // v1 points fault 0x10 at text 0 and v2 points it at text 1, so the report can draw on the
    // identified variant and on the other one.
    v1->addFehler(0x10, 0);
    v2->addFehler(0x10, 1);
    mdm->allECUVariants = {{1, v1}, {2, v2}};

    mdm->ausgewahltesFahrzeugModell = modell;
    mdm->workableModell = std::make_unique<WorkableModell>(*modell, *mdm);
    mdm->communicationSpeed = 2;
    mdm->setElmVoltage("12.4V");
    mdm->setElmVersion("ELM327 v1.5");
    mdm->supportsEA = 2;
    int next = 0;
    // The lambda owns a mutable copy of the counter, so successive calls alternate: the first
    // gives ID-A, the second ID-B, then ID-A again.
    mdm->uniqueIdGenerator = [next]() mutable { return next++ % 2 == 0 ? "ID-A" : "ID-B"; };
    mdm->wifiSSIDText = [] { return std::string("OBDII"); };
    mdm->wifiBSSIDText = [] { return std::string("0A1B2C"); };

    WorkableModell& car = *mdm->workableModell;
    // The units cover three cases: 0x12 answers validly without faults, 0x40 answers with faults,
    // and 0x72 gives no valid answer.
    car.findFirstWorkableECUWithID(0x12)->responseType = kResponseValidAnswer;
    WorkableECU* casUnit = car.findFirstWorkableECUWithID(0x40);
    casUnit->responseType = kResponseValidAnswer;
    casUnit->identifiedVariant = v1;
    // One car-maker fault 0x10, whose texts come from v1 and v2, and one OBD fault 0x0301, which
    // has no entry in the OBD table.
    casUnit->addFehlerCode(ECUFehlerCode(0x00, 0x10, casUnit));
    casUnit->addFehlerCode(ECUFehlerCode::initOBDFaultWithCode(0x0301, 3, casUnit));
    car.findFirstWorkableECUWithID(0x72)->responseType = kResponseNoValidAnswer;
    // This extra unit in the other category carries OBD fault 0x0300, the one code the OBD table
    // has a text for.
    WorkableECU* other = car.createNewWECUinOtherKategorieWithECUID(0x5A);
    other->responseType = kResponseValidAnswer;
    other->addFehlerCode(ECUFehlerCode::initOBDFaultWithCode(0x0300, 7, other));
  }

  // LogOnlyModeLeavesTheFileAlone seeds this same file name through writeToFile.
  std::filesystem::path reportFile() const { return documents() / "iPhone_FaultReport_Torvex.txt"; }

  std::unique_ptr<MainDataManager> mdm;
};

TEST_F(FaultReportTest, FileMatchesTheGoldenReportAndTheLogHoldsAllButTheAddress) {
  // With the old log deleted, the new log holds only the header that prepareLogFile writes; it is
  // rebuilt below as processUniqueText plus a line feed.
  mdm->deleteSessionLogFile();
  mdm->prepareLogFile();
  const std::string logHeader = processUniqueText() + "\n";
  mdm->workableModell->createReportFileWithAllIdentifiedFaults(kReportToFileAndLog);
  const std::string golden = test::readFile(std::filesystem::path(TORVEX_CORE_TEST_DATA) / "fault_report_golden.txt");
  EXPECT_EQ(test::readFile(reportFile()), golden);

  // Every line of the file is its own log entry, the INFO line excepted; the two ID lines are
  // one entry, both of their line feeds replaced by the time stamp.
  std::string expectedLog = logHeader;
  std::istringstream lines(golden);
  std::string line;
  while (std::getline(lines, line)) {
    // rfind with start position 0 only matches at the beginning, so this is a prefix test.
    if (line.rfind("INFO:", 0) == 0) continue;
    if (line.rfind(" ID1:", 0) == 0) {
      expectedLog += line + " 07-05-042";
      continue;
    }
    expectedLog += line + " 07-05-042\n";
  }
  // The log file is stored encoded, so it is decoded with ecode 0 before the comparison.
  EXPECT_EQ(mdm->decodeTxtWithEcode(test::readFile(documents() / "Log_TorvexQJ.txt"), 0), expectedLog);
}

TEST_F(FaultReportTest, HeaderValuesFollowTheSettings) {
  struct Case {
    int speed;
    bool depth, alternative;
    int supportsEA;
    std::string voltage;
    std::vector<std::string> lines;
  } cases[] = {
      {0, true, true, 1, "", {"SPEED: langsam", "DEPTH: Verstaerkte Kommunikation", "CONNECT: Alternative Verbindung", "COM+: >YES<", "BATTERY: keine Batterie Info"}},
      {1, false, false, 3, "11.9V", {"SPEED: normal", "DEPTH: Normale Kommunikation", "CONNECT: Normale Verbindung", "COM+: >UNKNOWN<", "BATTERY: 11.9V"}},
  };
  // Each case sets every header setting again, because the same manager and report file carry over
  // from the previous case.
  for (const auto& c : cases) {
    mdm->communicationSpeed = c.speed;
    mdm->communicationEnhancedDepthFlag = c.depth;
    mdm->connectionMethodAlternativeOnly = c.alternative;
    mdm->supportsEA = c.supportsEA;
    mdm->setElmVoltage(c.voltage);
    mdm->workableModell->createReportFileWithAllIdentifiedFaults(kReportToFileAndLog);
    std::string report = test::readFile(reportFile());
    // Framing each line with line feeds demands the whole line. For example, supportsEA 1 must
    // give exactly COM+: >YES<, and an empty voltage must give the no-info text.
    for (const auto& l : c.lines) EXPECT_NE(report.find("\n" + l + "\n"), std::string::npos) << l;
  }
}

TEST_F(FaultReportTest, LogOnlyModeLeavesTheFileAlone) {
  // Seeding the file lets an untouched file be told apart from a rewritten one.
  MainDataManager::writeToFile("iPhone_FaultReport_Torvex.txt", "earlier report\n");
  // With the console cleared, the checks below see only what the log-only call printed.
  platform.console.clear();
  mdm->workableModell->createReportFileWithAllIdentifiedFaults(kReportToLogOnly);
  EXPECT_EQ(test::readFile(reportFile()), "earlier report\n");
  const std::string console = platform.console.text();
  EXPECT_NE(console.find("iPhone Fault Report - Torvex - 1.0 - 1.0.0\n"), std::string::npos);
  EXPECT_NE(console.find("- Code: OBD07 0300\n"), std::string::npos);
  EXPECT_EQ(console.find("INFO:"), std::string::npos);
}

}  // namespace
}  // namespace torvex
