/*
 * Puts CarSimulator behind the AdapterStream interface. writeAll stores the request line, and read
 * hands out the recorded answer plus a '>' prompt in pieces as large as the caller's buffer. One
 * mutex guards the simulator, the request and the pending bytes.
 */
#include "simulator/ReplayStream.h"

#include <algorithm>
#include <thread>

namespace torvex {

ReplayStream::ReplayStream(std::unique_ptr<CarSimulator> simulator, std::chrono::milliseconds pass)
    : simulator_(std::move(simulator)), pass_(pass) {}

bool ReplayStream::writeAll(const uint8_t* data, size_t len, Clock::time_point, std::string*) {
  std::lock_guard guard(mutex_);
  Bytes bytes(data, data + len);
  simulator_->write(bytes);
  std::string line(bytes.begin(), bytes.end());
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  request_ = line;
  // Leftovers of an earlier answer that were never read are dropped here.
  pending_.clear();
  return true;
}

bool ReplayStream::waitReadable(std::chrono::milliseconds) {
  std::this_thread::sleep_for(pass_);
  return true;
}

AdapterStream::ReadStatus ReplayStream::read(uint8_t* into, size_t len, size_t* got, std::string*) {
  std::lock_guard guard(mutex_);
  if (pending_.empty()) {
    // The recording is looked up twice per pass, the second time moving on.
    simulator_->read(nullptr, 0, request_, false);
    auto answer = simulator_->read(nullptr, 0, request_, true);
    pending_ = answer ? *answer : Bytes();
    pending_.push_back('>');
    pendingCompletes_ = !answer;
  }
  // Reading the 13 bytes of "ATRV#14.0V##>" with len 8 gives 8 bytes now and 5 on the next call.
  const size_t n = std::min(len, pending_.size());
  std::copy(pending_.begin(), pending_.begin() + static_cast<long>(n), into);
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(n));
  *got = n;
  if (pending_.empty() && pendingCompletes_) return ReadStatus::DataAndDone;
  return ReadStatus::Data;
}

std::vector<uint8_t> ReplayStream::drain(size_t, bool* atEnd) {
  *atEnd = false;
  return {};
}

std::optional<std::vector<uint8_t>> ReplayStream::answerWithoutConnection(const std::string& request) {
  std::lock_guard guard(mutex_);
  // This lookup also advances the position but adds no prompt.
  return simulator_->read(nullptr, 0, request, true);
}

}  // namespace torvex
