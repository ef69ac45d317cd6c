#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "procedures/ParameterAbfragen.h"
#include "procedures/ProcedureContext.h"

namespace torvex {

class MainDataManager;

// Where a monitoring run shows what it reads (the monitoring screen). Called on the worker's
// thread; the screen hands each call on to the main queue.
class MonitoringSink {
 public:
  virtual ~MonitoringSink() = default;
  // The text of a slot's value: "-" without a valid value, a fixed text while live values are
  // not available for the engine, else the number.
  virtual void showValue(const std::string& text, int inFieldNumber) = 0;
  // The one information alert of a run.
  virtual void showAlertWithText(const std::string& text) = 0;
  // The worker has ended; connectionLost when the link was lost on the way.
  virtual void monitoringEnded(bool connectionLost) = 0;
  // The engine log could not take a line: logging is switched off (the run goes on), and the
  // log ends with its last whole line. Said once, as logging stays off until the user starts it.
  virtual void engineLogStopped() {}
};

// One monitoring run over the six slots of a selection: the slots are asked one after the
// other, a filled slot's value text goes to the sink, and every complete pass over the six
// slots makes one line of the engine log (when the engine log is switched on). A pass that is
// not complete writes nothing.
class MonitoringRun {
 public:
  MonitoringRun(const ProcedureContext& context, const MonitoringSelection& selection,
                MonitoringSink& sink);

  // The start of the run: the adapter's K-line header is sent again with the next telegram,
  // and no answer of an earlier run is taken over.
  void begin();
  // Asks the next slot: a filled one sends its request (or takes over the answer before it) and
  // shows its text; after the sixth slot the line is complete and goes to the engine log.
  void askNextSlot();
  // The slot asked next (0..5).
  int slot() const { return slot_; }
  // Whether the link to the adapter was lost: no request can be answered any more.
  bool connectionLost() const;

  // The worker's loop: slot after slot while the flag holds (it is looked at after every
  // slot) and the link is not lost; then the sink is told the run ended. Clearing the flag also
  // abandons the request in progress: its slot keeps what it showed.
  void performMonitoringThread(const std::atomic<bool>& monitoringCanRun);

  // Starts a run on a long-operation thread of its own; a stop of the long operation (quitting)
  // clears the flag. False (nothing started) while another long operation is alive.
  static bool startMonitoringWorker(const ProcedureContext& context,
                                    const MonitoringSelection& selection,
                                    std::shared_ptr<MonitoringSink> sink,
                                    std::shared_ptr<std::atomic<bool>> monitoringCanRun);

  // The parameters the engine identified by the last connection test offers over the protocol
  // the car uses: over CAN its multi-frame-only parameters when it has any, else (and over
  // K-line) its single-request ones; none when that test identified no engine.
  static std::vector<ECUParameter*> parametersOfferedByEngine(const MainDataManager& mdm);
  // The protocol the car uses (K-line while nothing is known).
  static int protocolToUse(const MainDataManager& mdm);

  // The engine log's header line, handed to the engine log piece by piece: after each slot's
  // name (or "noParameterSelected") and its separator the whole text so far, so that only the
  // sixth text, which ends the line, reaches the file. Answers false when the file could not
  // take the line.
  static bool writeHeaderToParameterLog(MainDataManager& mdm, const MonitoringSelection& selection);

  // "dd.MM.yyyy HH:mm:ss" in local time.
  static std::string timeText(std::chrono::system_clock::time_point t);
  // A value as the screen shows it ("%4.2f") and as the engine log keeps it ("%f"), with a
  // decimal point whatever the locale.
  static std::string screenValueText(float value);
  static std::string logValueText(float value);

 private:
  const ECUParameter* parameterAt(int slot) const;

  ProcedureContext context_;
  MonitoringSelection selection_;
  MonitoringSink& sink_;
  int protocol_ = 0;
  int slot_ = 0;
  std::string line_;
  bool alertShown_ = false;
};

}  // namespace torvex
