#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace torvex {

// The byte stream between the link and whatever answers in the adapter's place: a TCP
// connection to a real adapter, or a replay of a recorded session. Shared by the threads that
// use it; shut down by one of them, it wakes up a reader waiting on it.
class AdapterStream {
 public:
  using Clock = std::chrono::steady_clock;
  enum class ReadStatus {
    Data,         // bytes were taken
    NoData,       // nothing is waiting
    AtEnd,        // the other side has closed
    Error,        // the stream failed
    DataAndDone,  // bytes were taken and they complete the answer (a replay knows this)
  };

  virtual ~AdapterStream() = default;

  // Starts connecting without waiting. False when the attempt failed at once.
  virtual bool open(std::string* error) = 0;
  // Waits until the connection is up or has failed, or until the deadline. True when up.
  virtual bool waitConnected(Clock::time_point deadline, std::string* error) = 0;
  // Writes all bytes (connecting first where needed) before the deadline. False on failure.
  virtual bool writeAll(const uint8_t* data, size_t len, Clock::time_point deadline,
                        std::string* error) = 0;
  // Waits at most the timeout for input (or the end of the stream). True when there is some.
  virtual bool waitReadable(std::chrono::milliseconds timeout) = 0;
  // Takes what is available without waiting, at most len bytes.
  virtual ReadStatus read(uint8_t* into, size_t len, size_t* got, std::string* error) = 0;
  // Drops input that is already waiting, at most max bytes; answers the bytes dropped.
  // atEnd tells whether the other side has closed.
  virtual std::vector<uint8_t> drain(size_t max, bool* atEnd) = 0;
  // Ends both directions.
  virtual void shutdown() = 0;

  // Whether raw CAN frames of a split write go out on this stream (a replay only logs them).
  virtual bool takesRawFrames() const { return true; }
  // The answer to the request text when the link counts as not connected: nothing from a real
  // adapter; a replay still answers from its recording.
  virtual std::optional<std::vector<uint8_t>> answerWithoutConnection(const std::string& request) {
    return std::nullopt;
  }
};

}  // namespace torvex
