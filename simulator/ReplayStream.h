#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "platform/AdapterStream.h"
#include "simulator/CarSimulator.h"

namespace torvex {

// The car simulator as the adapter's stream: each request line written to it is answered with
// what the recorded session holds at the current position, followed by the prompt. The stream
// lives as long as its connection: reopening it keeps the position in the recording.
class ReplayStream : public AdapterStream {
 public:
  // pass: how long one look at the recording takes, as a reader waiting for the answer sees it.
  ReplayStream(std::unique_ptr<CarSimulator> simulator, std::chrono::milliseconds pass);

  bool open(std::string* error) override { return true; }
  bool waitConnected(Clock::time_point deadline, std::string* error) override { return true; }
  // Hands the bytes to the simulator and keeps the request line (without its CR LF) as the key
  // of the next answer.
  bool writeAll(const uint8_t* data, size_t len, Clock::time_point deadline,
                std::string* error) override;
  // One pass: the answer is always ready after it.
  bool waitReadable(std::chrono::milliseconds timeout) override;
  // The recorded answer of the current position and the prompt; a position without an answer
  // gives the prompt alone and completes the answer.
  ReadStatus read(uint8_t* into, size_t len, size_t* got, std::string* error) override;
  std::vector<uint8_t> drain(size_t max, bool* atEnd) override;
  void shutdown() override {}
  bool takesRawFrames() const override { return false; }
  std::optional<std::vector<uint8_t>> answerWithoutConnection(const std::string& request) override;

  CarSimulator& simulator() { return *simulator_; }

 private:
  std::unique_ptr<CarSimulator> simulator_;
  std::chrono::milliseconds pass_;
  std::mutex mutex_;
  std::string request_;
  std::vector<uint8_t> pending_;  // what the last read could not take
  bool pendingCompletes_ = false;
};

}  // namespace torvex
