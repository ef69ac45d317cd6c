/*
 * Reads live engine values in a loop. A run asks the six slots of a selection in turn through
 * ParameterAbfragen, shows each slot's text through the sink, and builds one tab-separated
 * engine-log line per complete pass, led by the local time. startMonitoringWorker wraps a run in a
 * long operation whose stop clears the shared flag. performMonitoringThread calls askNextSlot
 * until that flag clears or the link is lost, then tells the sink how the run ended. Numbers are
 * formatted with to_chars, so the decimal point never depends on the locale.
 */
#include "procedures/MonitoringRun.h"

#include <charconv>
#include <cstdio>

#include "core/MainDataManager.h"
#include "link/InterBT.h"
#include "platform/LocalizedStrings.h"
#include "platform/Mail.h"
#include "procedures/LongOperation.h"

namespace torvex {

namespace {

const char* const kWorkerLog = "-[SelectParameter_Screen performMonitoringThread]";
const char* const kHeaderLog = "-[SelectParameter_Screen writeHeaderToParameterLog]";
constexpr char kSeparator = '\t';

// printf's "%<width>.<precision>f" in the "C" locale.
std::string fixed(float value, int precision, size_t width) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value),
                                 std::chars_format::fixed, precision);
  // A conversion that does not fit the buffer gives an empty text, which is then only padded. At
  // precision 2 the text is at least "0.00", so width 4 never pads; for example, 1.5 becomes
  // "1.50".
  std::string text = ec == std::errc() ? std::string(buf, end) : std::string();
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

MonitoringRun::MonitoringRun(const ProcedureContext& context, const MonitoringSelection& selection,
                             MonitoringSink& sink)
    : context_(context), selection_(selection), sink_(sink), protocol_(protocolToUse(context.mdm)) {}

int MonitoringRun::protocolToUse(const MainDataManager& mdm) {
  const WorkableModell* car = mdm.workableModell.get();
  // Without a car model the run uses K-line.
  return car ? car->getCommunicationProtocolIDToUse() : kProtocolKLine;
}

std::vector<ECUParameter*> MonitoringRun::parametersOfferedByEngine(const MainDataManager& mdm) {
  const WorkableModell* car = mdm.workableModell.get();
  // The engine the last connection test identified: the engine unit's variant found by an
  // earlier test (or diagnosis) is not this connection's engine.
  const ECUVariant* variant = car ? car->motor : nullptr;
  if (!variant) return {};
  // The multi-frame list is taken only over CAN and only when it is non-empty; otherwise the
  // single-request list is used.
  if (car->getCommunicationProtocolIDToUse() == kProtocolCAN &&
      !variant->parameterListOnlyForMultiframeCapableConnection.empty())
    return variant->parameterListOnlyForMultiframeCapableConnection;
  return variant->parameterList;
}

std::string MonitoringRun::timeText(std::chrono::system_clock::time_point t) {
  const LocalTime l = toLocalTime(t);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", l.day, l.month, l.year, l.hour,
                l.minute, l.second);
  return buf;
}

std::string MonitoringRun::screenValueText(float value) { return fixed(value, 2, 4); }
std::string MonitoringRun::logValueText(float value) { return fixed(value, 6, 0); }

bool MonitoringRun::writeHeaderToParameterLog(MainDataManager& mdm, const MonitoringSelection& selection) {
  MainDataManager::myLogI(kHeaderLog, " ->");
  const auto& table = mdm.allECUVariantParameters;
  std::string text = timeText(mdm.platform().clock->now()) + kSeparator;
  for (size_t i = 0; i < selection.size(); ++i) {
    const int k = selection[i];
    // A negative index, an index past the table or a null entry is written as
    // "noParameterSelected", so the header keeps one column per slot.
    const bool filled = k >= 0 && static_cast<size_t>(k) < table.size() && table[static_cast<size_t>(k)];
    text += filled ? table[static_cast<size_t>(k)]->name : std::string("noParameterSelected");
    text += i + 1 < selection.size() ? kSeparator : '\n';
    // Stops at the first hand-over that fails, so the later slots are not written.
    if (!mdm.logItToParameterLog(text)) return false;
  }
  return true;
}

const ECUParameter* MonitoringRun::parameterAt(int slot) const {
  // Precondition: slot is a valid index into the selection; it is not bounds-checked here.
  const int k = selection_[static_cast<size_t>(slot)];
  const auto& table = context_.mdm.allECUVariantParameters;
  if (k < 0 || static_cast<size_t>(k) >= table.size()) return nullptr;
  return table[static_cast<size_t>(k)];
}

bool MonitoringRun::connectionLost() const {
  const std::shared_ptr<InterBT>& link = context_.link;
  // Lost when there is no link, the link reports its lost state, or the central status is anything
  // but up.
  return !link || link->getState() == kInterfaceStateLost ||
         context_.mdm.connectionStatus.load() != kConnectionUp;
}

void MonitoringRun::begin() {
  if (context_.link) context_.link->resetLastECUIDUsedHere();
  ParameterAbfragen::startMonitoringRun();
  line_.clear();
  slot_ = 0;
  alertShown_ = false;
}

void MonitoringRun::askNextSlot() {
  MainDataManager& mdm = context_.mdm;
  const int i = slot_;
  // Slot 0 starts a fresh line, so a pass left unfinished by a stop never reaches the log.
  if (i == 0) line_ = timeText(mdm.platform().clock->now()) + kSeparator;
  // An unfilled slot, or a value that is not valid, puts "0" into the log line; the screen shows
  // "-" in the invalid case.
  std::string logValue = "0";
  if (const ECUParameter* p = parameterAt(i)) {
    // No pause of its own before the request: the values follow each other as fast as the
    // adapter answers.
    const ResultFromParameterAbfrage r =
        ParameterAbfragen::getResultFromParameterAbfrage(context_, selection_, *p, i, protocol_);
    // A stop abandoned the request: the slot keeps what it showed, and the pass writes no line.
    if (context_.link && context_.link->runStopped()) return;
    std::string text;
    if (!r.valueOK) {
      text = "-";
    } else if (const int f = mdm.functionParameter.load(); f == kFunctionParameterOwnAdapterOnly) {
      text = localizedString("Kommunikationsproblem");
      // alertShown_ is reset only by begin, so a run shows at most one alert of either kind.
      if (!alertShown_) {
        alertShown_ = true;
        sink_.showAlertWithText(localizedString(
            "Der verwendete WIFI Adapter verfügt nicht über die notwendigen technischen "
            "Zusatzfunktionen, um für diesen Motor die Parameterfunktion zu ermöglichen - der "
            "original Torvex WIFI Adapter wurde zusätzlich mit diesen benötigten Funktion "
            "ausgestattet und ermöglicht daher das Auslesen dieser Parameter!"));
      }
    } else if (f == kFunctionParameterNone) {
      text = localizedString("Motor noch nicht unterstützt");
      if (!alertShown_) {
        alertShown_ = true;
        sink_.showAlertWithText(
            localizedString("Der identifizierte Motor ist noch nicht im App. \n\nBitte sende dieses "
                            "session log mit einem kurzen Kommentar 'check engine' an ") +
            supportAddress(*mdm.platform().userDefaults) +
            localizedString(".\nWir werden unser bestes tun, auch diesen Motor in das App aufzunehmen!"));
      }
    } else {
      text = screenValueText(r.theValue);
    }
    sink_.showValue(text, i);
    // The log keeps six decimals where the screen shows two: 12.5 is logged as "12.500000" and
    // shown as "12.50".
    if (r.valueOK) logValue = logValueText(r.theValue);
  }
  line_ += logValue;
  if (i == 5) {
    line_ += '\n';
    // A failed write is only reported to the sink. slot_ still wraps to 0, so monitoring goes on.
    if (mdm.engineParameterLogFlag.load() && !mdm.logItToParameterLog(line_)) sink_.engineLogStopped();
    slot_ = 0;
  } else {
    line_ += kSeparator;
    slot_ = i + 1;
  }
}

void MonitoringRun::performMonitoringThread(const std::atomic<bool>& monitoringCanRun) {
  MainDataManager::myLogI(kWorkerLog, " ->");
  // A stop abandons the request in progress and sends nothing more.
  InterBT::StoppableRun stoppable(context_.link.get(),
                                  [&monitoringCanRun] { return monitoringCanRun.load(); });
  begin();
  bool lost = false;
  // The flag is read before every slot, so a stop takes effect after the current slot at the
  // latest.
  while (monitoringCanRun.load()) {
    if (connectionLost()) {
      lost = true;
      MainDataManager::myLogI(kWorkerLog, " -> connection lost, monitoring ends");
      break;
    }
    askNextSlot();
  }
  MainDataManager::myLogI(kWorkerLog, " <-");
  // lost is true only when the loop ended on a lost link, not on a cleared flag.
  sink_.monitoringEnded(lost);
}

bool MonitoringRun::startMonitoringWorker(const ProcedureContext& context,
                                          const MonitoringSelection& selection,
                                          std::shared_ptr<MonitoringSink> sink,
                                          std::shared_ptr<std::atomic<bool>> monitoringCanRun) {
  // Without a sink or a flag nothing is started.
  if (!sink || !monitoringCanRun) return false;
  // The worker holds the link, sink and flag by shared pointer and copies the selection, so they
  // outlive the caller's context. The central object is reached through a raw pointer.
  MainDataManager* mdm = &context.mdm;
  std::shared_ptr<InterBT> link = context.link;
  return LongOperation::start(
      "monitoring",
      [mdm, link, selection, sink, monitoringCanRun] {
        // The run and its context are built on the worker thread, inside the body.
        MonitoringRun run(ProcedureContext{*mdm, link}, selection, *sink);
        run.performMonitoringThread(*monitoringCanRun);
      },
      [monitoringCanRun] { monitoringCanRun->store(false); });
}

}  // namespace torvex
