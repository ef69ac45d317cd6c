#pragma once

// A connected MINI (R56) over the fake adapter, as a CAN car whose coding units keep their lines:
// the car access system CAS (0x40, coding index 6, no check byte) and the instrument cluster
// KOMBI (0x60, coding index 5, a check byte in the first data byte of each line); the third
// codable unit of the model, the FRM, does not answer. The coding screen is opened from the
// connection test's dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

#include "core/MainDataManager.h"
#include "platform/LocalizedStrings.h"
#include "procedures/CodingTestSupport.h"
#include "procedures/LongOperation.h"
#include "ui/Coding_Screen.h"
#include "ui/Home_Screen.h"
#include "ui/ProgressDialogDuringConnectionTest_F.h"
#include "UiHarness.h"

namespace torvex::test {

// Several coding units behind one fake adapter. A request can be held back until the test lets
// it go, to look at the screen while an operation is under way.
class FakeCodingCar {
 public:
  explicit FakeCodingCar(FakeAdapter& fake) : fake_(fake), state_(std::make_shared<State>()) {
    fake.onRequest([state = state_](const std::string& request) -> std::optional<FakeReply> {
      std::vector<std::shared_ptr<FakeCodingUnitState>> units;
      {
        std::lock_guard lock(state->m);
        units = state->units;
      }
      for (const auto& unit : units)
        if (auto reply = unit->handle(request)) return reply;
      return std::nullopt;
    });
  }
  ~FakeCodingCar() {
    release();
    fake_.onRequest(nullptr);
  }
  FakeCodingCar(const FakeCodingCar&) = delete;
  FakeCodingCar& operator=(const FakeCodingCar&) = delete;

  FakeCodingUnitState& addUnit(int address, int codingIndex) {
    auto unit = std::make_shared<FakeCodingUnitState>(address, codingIndex);
    std::lock_guard g(state_->m);
    state_->units.push_back(unit);
    return *unit;
  }

  // The next request of exactly this text waits until release().
  void holdAt(const std::string& request) {
    fake_.holdNext([request](const std::string& r) { return r == request; });
  }
  bool waitUntilHeld() { return fake_.waitUntilHeld(); }
  void release() { fake_.releaseHeld(); }

 private:
  struct State {
    std::mutex m;
    std::vector<std::shared_ptr<FakeCodingUnitState>> units;
  };
  FakeAdapter& fake_;
  std::shared_ptr<State> state_;
};

inline constexpr int kCAS = 0x40;
inline constexpr int kKOMBI = 0x60;

class CodingScreenTest : public ::testing::Test {
 protected:
  // Connects to the car, chooses the R56 and opens the coding screen from the dialog.
  void open(const char* language = "en", int protocol = kProtocolCAN) {
    fake.reply("0100", FakeReply::text({"7E8 06 41 00 BE 1F B8 11 "}));
    fake.unitAnswers(0x12, "1A 80",
                     {0x5A, 0x80, 0x00, 0x00, 0x07, 0x55, 0x78, 0x09, 0x10, 0x0E, 0x00, 0x0F, 0x32,
                      0x57, 0x20, 0x05, 0x02, 0x01, 0x08, 0x00, 0x10, 0x59, 0xFF, 0xFF, 0xFF, 0xFF});
    ui = std::make_unique<UiHarness>(std::vector<std::string>{language}, fake);
    ui->platform.interfaces.addIPv4("lo", {127, 0, 0, 1}, {255, 0, 0, 0}, {127, 0, 0, 1});
    ui->platform.clock.setNow(std::chrono::system_clock::from_time_t(1394381100));  // 2014-03-09
    fill(cas, "CAS", 6);
    fill(kombi, "KOMBI", 5);
    chooseR56();

    home = ui->find<Home_Screen>("Home_Screen");
    home->verbindungBtnTapped();
    connection = qobject_cast<ProgressDialogDuringConnectionTest_F*>(ui->stack().topScreen());
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(120)));
    ASSERT_TRUE(ui->waitFor([&] { return connection->theButtons->isVisibleTo(connection); }));
    ASSERT_EQ(ui->mdm().connectionStatus.load(), kConnectionUp);
    ASSERT_TRUE(connection->coding_btn->isEnabled());
    ui->mdm().workableModell->communicationProtocolToUse = protocol;
    connection->theCodingBtnTapped();
    coding = qobject_cast<Coding_Screen*>(ui->stack().topScreen());
    ASSERT_NE(coding, nullptr);
  }

  // The unit's lines as the car holds them: every line of the variant with 16 data bytes, the
  // KOMBI's first data byte the check byte over the others.
  void fill(FakeCodingUnitState& unit, const char* name, int codingIndex) {
    const CodableECUCodingIndexVariant& v = variant(name, codingIndex);
    const auto ids = v.getLineNumberArrays();
    for (size_t i = 0; i < ids[0].size(); ++i) {
      Bytes line{ids[0][i], ids[1][i]};
      for (int k = 0; k < 16; ++k) line.push_back(static_cast<uint8_t>((0x11 * (i + 1) + 3 * k) & 0xFC));
      if (std::string(name) == "KOMBI") {
        uint8_t check = 0;
        for (size_t k = 3; k < line.size(); ++k) check ^= line[k];
        line[2] = check;
      }
      unit.setLine(line);
    }
  }

  const CodableECUCodingIndexVariant& variant(const char* unit, int codingIndex) const {
    return *ui->mdm().allPossibleECUCodings.at("R56")->getCodableECU(unit)->getCodableECUVariantForECU(
        static_cast<uint8_t>(codingIndex));
  }

  void chooseR56() {
    MainDataManager& mdm = ui->mdm();
    for (FahrzeugKategorie* series : mdm.allFahrzeugKategorien)
      for (FahrzeugModell* model : series->fahrzeugModelle)
        if (model->baseFahrzeug && model->baseFahrzeug->name == "R56") {
          mdm.resetFahrzeugAuswahlAndIdentifiedMotor();
          mdm.ausgewahltesFahrzeugModell = model;
          mdm.workableModell = std::make_unique<WorkableModell>(*model, mdm);
          return;
        }
    FAIL() << "no R56 in the catalogue";
  }

  // The dialog of the operation just started, once its worker has ended.
  ProgressDialogDuringDiagnosisOrClearing_F* endOfOperation() {
    ProgressDialogDuringDiagnosisOrClearing_F* dialog = coding->progressDialogForCoding.data();
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return nullptr;
    EXPECT_EQ(ui->stack().topScreen(), dialog);
    EXPECT_FALSE(dialog->cancelBtn->isVisibleTo(dialog));  // coding has no Cancel
    EXPECT_TRUE(ui->waitFor([&] { return dialog->okBtn->isVisibleTo(dialog); }));
    EXPECT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(60)));
    return dialog;
  }
  void tapOK(ProgressDialogDuringDiagnosisOrClearing_F* dialog) {
    ASSERT_NE(dialog, nullptr);
    dialog->theOKBtnTapped();
    ui->settle();
  }

  void check() {
    coding->checkCodingCompatibilityBtn_tapped();
    tapOK(endOfOperation());
  }
  // Chooses the unit and reads it out; the values view opens when the read-out was right.
  void readOut(const char* unit) {
    coding->ecuBtn_tapped(unit);
    coding->ecuAuslesenBtn_tapped();
    tapOK(endOfOperation());
  }

  // The section of the parameter and the row of its value.
  std::pair<int, int> indexOf(const std::string& parameter, uint8_t value) const {
    const auto& ps = coding->currentSession->currentECUVariant->possibleECUCodings;
    for (size_t s = 0; s < ps.size(); ++s) {
      if (ps[s]->name != localizedString("CodingStrings_PossibilityName_" + parameter)) continue;
      const auto values = coding->currentSession->sessionCodingValues.valuesFor(*ps[s]);
      for (size_t r = 0; r < values.size(); ++r)
        if (values[r]->value == value) return {static_cast<int>(s), static_cast<int>(r)};
    }
    ADD_FAILURE() << "no value " << int(value) << " of " << parameter;
    return {0, 0};
  }
  void choose(const std::string& parameter, uint8_t value) {
    auto [section, row] = indexOf(parameter, value);
    coding->theCodingValuesTableView->tapRow(section, row);
    ui->settle();
  }
  bool bulletFilled(const std::string& parameter, uint8_t value) const {
    auto [section, row] = indexOf(parameter, value);
    auto* r = qobject_cast<BulletRow*>(coding->theCodingValuesTableView->rowWidget(section, row));
    return r && r->isFilled();
  }

  // Agrees to the disclaimer (ticking its box) and runs the write to its end.
  ProgressDialogDuringDiagnosisOrClearing_F* writeAgreeing() {
    coding->doCodingBtn_CodingsForECU_tapped();
    auto* disclaimer = qobject_cast<DisclaimerScreenVC*>(ui->stack().topScreen());
    EXPECT_NE(disclaimer, nullptr);
    if (!disclaimer) return nullptr;
    disclaimer->checkmarkBtn_tapped();
    disclaimer->agreeBtn_tapped();
    ui->settle();
    return endOfOperation();
  }

  std::vector<std::string> backups() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(ui->platform.services().documents.root()))
      if (e.path().filename().string().find("_READ") != std::string::npos)
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  FakeAdapter fake;
  FakeCodingCar car{fake};
  FakeCodingUnitState& cas = car.addUnit(kCAS, 6);
  FakeCodingUnitState& kombi = car.addUnit(kKOMBI, 5);
  std::unique_ptr<UiHarness> ui;
  Home_Screen* home = nullptr;
  ProgressDialogDuringConnectionTest_F* connection = nullptr;
  Coding_Screen* coding = nullptr;
};

}  // namespace torvex::test
