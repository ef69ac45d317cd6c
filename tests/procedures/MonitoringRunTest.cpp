#include <gtest/gtest.h>

#include <clocale>
#include <ctime>
#include <fstream>

#include "procedures/MonitoringRun.h"
#include "procedures/ProcedureFixture.h"

namespace torvex {
namespace {

using test::FakeAdapter;
using test::FakeReply;

// What a run showed, in order.
class RecordingSink : public MonitoringSink {
 public:
  void showValue(const std::string& text, int inFieldNumber) override {
    std::lock_guard g(m_);
    values_.emplace_back(inFieldNumber, text);
    if (afterValue) afterValue(inFieldNumber);
  }
  void showAlertWithText(const std::string& text) override {
    std::lock_guard g(m_);
    alerts_.push_back(text);
  }
  void monitoringEnded(bool connectionLost) override {
    lost = connectionLost;
    ++ended;
  }
  std::vector<std::pair<int, std::string>> values() {
    std::lock_guard g(m_);
    return values_;
  }
  std::vector<std::string> alerts() {
    std::lock_guard g(m_);
    return alerts_;
  }
  void clear() {
    std::lock_guard g(m_);
    values_.clear();
    alerts_.clear();
  }
  std::function<void(int)> afterValue;
  std::atomic<int> ended{0};
  std::atomic<bool> lost{false};

 private:
  std::mutex m_;
  std::vector<std::pair<int, std::string>> values_;
  std::vector<std::string> alerts_;
};

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MonitoringRunTest : public test::ProcedureFixture {
 protected:
  // A K-line car whose engine answers at once; the engine log exists and is switched on.
  void setUpKLine() {
    choose(eModel, kProtocolKLine);
    connectQuietly();
    ProtocolLogic::setCommunicationToMode(*link, kProtocolKLine);
    fake.clearReceived();
    mdm->functionParameter = kFunctionParameterAvailable;
    mdm->prepareEngineLog();
    mdm->engineParameterLogFlag = true;
  }
  // A parameter read with "2C 10 00 <adr>" whose value is answer byte 5 (a byte): value =
  // fa * byte + fb. The engine answers it with that byte.
  ECUParameter* parameter(const std::string& name, int adr, uint8_t answerByte, float fa, float fb) {
    ECUParameter* p = mdm->records().make<ECUParameter>();
    p->msg = "B812F1042C100000";
    p->adrLen = 2;
    p->adr = adr;
    p->pos = 6;
    p->dType = 2;
    p->fa = fa;
    p->fb = fb;
    p->name = name;
    p->pn = std::to_string(9000 + adr);
    p->indexID = static_cast<int32_t>(mdm->allECUVariantParameters.size());
    mdm->allECUVariantParameters.push_back(p);
    fake.unitAnswers(0x12, request(adr), {0x6C, 0x10, answerByte});
    return p;
  }
  static std::string request(int adr) { return "2C 10 00 " + hexByteText(adr); }
  std::string engineLog() { return readFile(mdm->documentPath(kEngineLogFileName)); }
  // The time stamp of every line: the test's clock stands still.
  std::string time() { return MonitoringRun::timeText(platform.clock.now()); }

  RecordingSink sink;
};

TEST(MonitoringTexts, ValuesAndTimeAsTheScreenAndTheEngineLogWriteThem) {
  EXPECT_EQ(MonitoringRun::screenValueText(12.3456f), "12.35");
  EXPECT_EQ(MonitoringRun::logValueText(12.3456f), "12.345600");
  EXPECT_EQ(MonitoringRun::screenValueText(0.5f), "0.50");
  EXPECT_EQ(MonitoringRun::screenValueText(-2500.06f), "-2500.06");
  EXPECT_EQ(MonitoringRun::logValueText(-1.0f), "-1.000000");
  // A decimal point whatever the locale says.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
    EXPECT_EQ(MonitoringRun::screenValueText(12.3456f), "12.35");
    EXPECT_EQ(MonitoringRun::logValueText(12.3456f), "12.345600");
    std::setlocale(LC_NUMERIC, "C");
  }
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 7;
  t.tm_min = 8;
  t.tm_sec = 9;
  t.tm_isdst = -1;
  EXPECT_EQ(MonitoringRun::timeText(std::chrono::system_clock::from_time_t(std::mktime(&t))),
            "05.03.2024 07:08:09");
}

// Slots 1 and 4 filled: only they cause requests, and the pass's line holds the time, "0" for
// the empty slots and the values as "%f"; the screen gets "%4.2f".
TEST_F(MonitoringRunTest, OnePassAsksTheFilledSlotsAndWritesOneLine) {
  setUpKLine();
  ECUParameter* a = parameter("Drehzahl", 0x21, 0x00, 1.0f, 12.3456f);
  ECUParameter* b = parameter("Spannung", 0x22, 0x64, 0.1f, 0.0f);
  MonitoringRun run(context(), {-1, a->indexID, -1, -1, b->indexID, -1}, sink);
  run.begin();
  for (int i = 0; i < 5; ++i) run.askNextSlot();
  EXPECT_EQ(engineLog(), "") << "nothing before the pass is complete";
  run.askNextSlot();
  EXPECT_EQ(run.slot(), 0);
  const std::vector<std::pair<int, std::string>> shown{{1, "12.35"}, {4, "10.00"}};
  EXPECT_EQ(sink.values(), shown);
  EXPECT_EQ(engineLog(), time() + "\t0\t12.345600\t0\t0\t10.000000\t0\n");
  EXPECT_EQ(countOf(request(0x21)), 1u);
  EXPECT_EQ(countOf(request(0x22)), 1u);
  // The run starts with the K-line header sent again.
  EXPECT_EQ(countOf("ATSH 84 12 F1"), 1u);

  // Without the engine log switched on, a pass writes nothing.
  mdm->engineParameterLogFlag = false;
  for (int i = 0; i < 6; ++i) run.askNextSlot();
  EXPECT_EQ(engineLog(), time() + "\t0\t12.345600\t0\t0\t10.000000\t0\n");
  EXPECT_TRUE(sink.alerts().empty());
}

TEST_F(MonitoringRunTest, ASlotWithoutAValidValueShowsADashAndLogsZero) {
  setUpKLine();
  ECUParameter* a = parameter("Drehzahl", 0x21, 0x10, 1.0f, 0.0f);
  ECUParameter* silent = parameter("Öltemperatur", 0x23, 0, 1.0f, 0.0f);
  fake.reply(request(0x23), FakeReply::text({"NO DATA"}));
  MonitoringRun run(context(), {a->indexID, silent->indexID, -1, -1, -1, -1}, sink);
  run.begin();
  for (int i = 0; i < 6; ++i) run.askNextSlot();
  const std::vector<std::pair<int, std::string>> shown{{0, "16.00"}, {1, "-"}};
  EXPECT_EQ(sink.values(), shown);
  EXPECT_EQ(engineLog(), time() + "\t16.000000\t0\t0\t0\t0\t0\n");
}

// While live values need the own adapter (103) or the engine has none (101), valid values show
// a fixed text with one alert per run (the two share it); the engine log keeps the numbers.
TEST_F(MonitoringRunTest, FixedTextsWithOneAlertPerRun) {
  setUpKLine();
  ECUParameter* a = parameter("Drehzahl", 0x21, 0x10, 1.0f, 0.0f);
  ECUParameter* b = parameter("Spannung", 0x22, 0x20, 1.0f, 0.0f);
  const MonitoringSelection selection{a->indexID, -1, b->indexID, -1, -1, -1};
  struct Case {
    int functionParameter;
    const char* text;
    const char* alertStart;
  } cases[] = {
      {kFunctionParameterOwnAdapterOnly, "Kommunikationsproblem", "Der verwendete WIFI Adapter"},
      {kFunctionParameterNone, "Motor noch nicht unterstützt", "Der identifizierte Motor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.functionParameter);
    mdm->prepareEngineLog();
    sink.clear();
    mdm->functionParameter = c.functionParameter;
    for (int runs = 0; runs < 2; ++runs) {
      MonitoringRun run(context(), selection, sink);
      run.begin();
      for (int i = 0; i < 12; ++i) {
        run.askNextSlot();
        // The other kind in the middle of the run: still no second alert.
        if (i == 6)
          mdm->functionParameter = c.functionParameter == kFunctionParameterNone
                                       ? kFunctionParameterOwnAdapterOnly
                                       : kFunctionParameterNone;
      }
      mdm->functionParameter = c.functionParameter;
      EXPECT_EQ(sink.alerts().size(), static_cast<size_t>(runs + 1)) << "one alert per run";
    }
    ASSERT_EQ(sink.values().size(), 8u);
    EXPECT_EQ(sink.values()[0].second, c.text);
    EXPECT_EQ(sink.values()[1].second, c.text);
    EXPECT_EQ(sink.alerts()[0].rfind(c.alertStart, 0), 0u) << sink.alerts()[0];
    const std::string line = time() + "\t16.000000\t0\t32.000000\t0\t0\t0\n";
    EXPECT_EQ(engineLog(), line + line + line + line);
  }
  // The engine that is not supported yet names where to write.
  EXPECT_NE(sink.alerts()[0].find("support@torvex.example.\n"), std::string::npos) << sink.alerts()[0];
}

TEST_F(MonitoringRunTest, StopInTheMiddleOfAPassWritesNoPartialLine) {
  setUpKLine();
  ECUParameter* a = parameter("Drehzahl", 0x21, 0x10, 1.0f, 0.0f);
  ECUParameter* b = parameter("Spannung", 0x22, 0x20, 1.0f, 0.0f);
  auto flag = std::make_shared<std::atomic<bool>>(true);
  int values = 0;
  // Stopped after the second pass's first value.
  sink.afterValue = [&](int) {
    if (++values == 3) flag->store(false);
  };
  auto shared = std::shared_ptr<MonitoringSink>(&sink, [](MonitoringSink*) {});
  ASSERT_TRUE(MonitoringRun::startMonitoringWorker(context(), {a->indexID, -1, -1, b->indexID, -1, -1},
                                                   shared, flag));
  // Only one long operation at a time.
  EXPECT_FALSE(MonitoringRun::startMonitoringWorker(context(), {a->indexID, -1, -1, -1, -1, -1},
                                                    shared, std::make_shared<std::atomic<bool>>(true)));
  ASSERT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(60)));
  EXPECT_EQ(sink.ended.load(), 1);
  EXPECT_FALSE(sink.lost.load());
  EXPECT_EQ(sink.values().size(), 3u) << "the worker ended after the slot it was working on";
  EXPECT_EQ(engineLog(), time() + "\t16.000000\t0\t0\t32.000000\t0\t0\n");
}

TEST_F(MonitoringRunTest, ALostLinkEndsTheRun) {
  setUpKLine();
  ECUParameter* a = parameter("Drehzahl", 0x21, 0x10, 1.0f, 0.0f);
  ECUParameter* b = parameter("Spannung", 0x22, 0x20, 1.0f, 0.0f);
  auto shared = std::shared_ptr<MonitoringSink>(&sink, [](MonitoringSink*) {});
  auto run = [&](const MonitoringSelection& selection) {
    sink.ended = 0;
    sink.clear();
    auto flag = std::make_shared<std::atomic<bool>>(true);
    EXPECT_TRUE(MonitoringRun::startMonitoringWorker(context(), selection, shared, flag));
    EXPECT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(60)));
    EXPECT_EQ(sink.ended.load(), 1);
    EXPECT_TRUE(sink.lost.load());
    EXPECT_TRUE(flag->load()) << "the run ended by itself";
  };

  // A deadline of the link fired in the middle of a pass: the run ends there, without a line.
  sink.afterValue = [&](int slot) {
    if (slot == 3) mdm->connectionStatus = kConnectionFailed;
  };
  run({a->indexID, -1, -1, b->indexID, -1, -1});
  EXPECT_EQ(sink.values().size(), 2u);
  EXPECT_EQ(engineLog(), "");
  // Without a working connection a run ends before it asks anything.
  fake.clearReceived();
  run({a->indexID, -1, -1, b->indexID, -1, -1});
  EXPECT_TRUE(fake.received().empty());
  EXPECT_TRUE(sink.values().empty());

  // The adapter drops the connection: no value after it, and the run ends.
  sink.afterValue = nullptr;
  mdm->connectionStatus = kConnectionUp;
  fake.reply(request(0x21), FakeReply::text({FakeAdapter::kLineLine(0x12, {0x6C, 0x10, 0x10})}));
  fake.reply(request(0x21), FakeReply::closeConnection());
  run({a->indexID, -1, -1, -1, -1, -1});
  const auto values = sink.values();
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values[0].second, "16.00");
  for (size_t i = 1; i < values.size(); ++i) EXPECT_EQ(values[i].second, "-");
}

TEST_F(MonitoringRunTest, HeaderLineReachesTheFileOnceAndTheSessionLogSixTimes) {
  choose(eModel, kProtocolKLine);
  ECUParameter* a = parameter("Drehzahl", 0x21, 0, 1.0f, 0.0f);
  ECUParameter* b = parameter("Spannung", 0x22, 0, 1.0f, 0.0f);
  mdm->prepareEngineLog();
  platform.console.clear();
  MonitoringRun::writeHeaderToParameterLog(*mdm, {-1, a->indexID, -1, -1, b->indexID, -1});
  const std::string header = time() + "\tnoParameterSelected\tDrehzahl\tnoParameterSelected\t"
                             "noParameterSelected\tSpannung\tnoParameterSelected\n";
  EXPECT_EQ(engineLog(), header);
  const std::string console = platform.console.text();
  size_t pieces = 0;
  for (size_t at = console.find("logItToParameterLog->"); at != std::string::npos;
       at = console.find("logItToParameterLog->", at + 1))
    ++pieces;
  EXPECT_EQ(pieces, 6u);
  EXPECT_NE(console.find(time() + "\tnoParameterSelected\tDrehzahl\t"), std::string::npos);
}

TEST_F(MonitoringRunTest, ParametersTheEngineOffersOverEachProtocol) {
  RecordStore& store = mdm->records();
  ECUParameter* single = store.make<ECUParameter>();
  single->msg = "B812F1042C100000";
  ECUParameter* record = store.make<ECUParameter>();
  record->msg = "0x5896";
  ECUVariant* both = store.make<ECUVariant>("91", 91);
  both->addParameter(single);
  both->addParameter(record);
  ECUVariant* singleOnly = store.make<ECUVariant>("58", 58);
  singleOnly->addParameter(single);
  using List = std::vector<ECUParameter*>;
  struct Case {
    ECUVariant* variant;
    int protocol;
    List expected;
  } cases[] = {
      {both, kProtocolCAN, {record}},
      {both, kProtocolKLine, {single}},
      {both, kProtocolUnknown, {single}},
      {singleOnly, kProtocolCAN, {single}},
      {nullptr, kProtocolCAN, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.protocol);
    choose(eModel, c.protocol);
    unit(0x12).identifiedVariant = c.variant;
    mdm->workableModell->motor = c.variant;
    EXPECT_EQ(MonitoringRun::parametersOfferedByEngine(*mdm), c.expected);
  }
  // A later test in which no engine answered: the engine unit keeps the variant found before,
  // but this connection has no engine to offer parameters.
  unit(0x12).identifiedVariant = both;
  mdm->workableModell->motor = nullptr;
  EXPECT_TRUE(MonitoringRun::parametersOfferedByEngine(*mdm).empty());
  mdm->workableModell.reset();
  EXPECT_TRUE(MonitoringRun::parametersOfferedByEngine(*mdm).empty());
  EXPECT_EQ(MonitoringRun::protocolToUse(*mdm), kProtocolKLine);
}

}  // namespace
}  // namespace torvex
