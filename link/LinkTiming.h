#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <thread>

namespace torvex {

// Every deadline and pause of the adapter link. The defaults are the product's; tests shorten
// them. Deadlines are measured on the monotonic clock by the thread that waits for them.
struct LinkTiming {
  using ms = std::chrono::milliseconds;

  ms writeDeadline{7000};        // the connection check's write (connecting included)
  ms answerStartDeadline{10000};  // first byte of an answer
  ms receptionDeadline{15000};    // the whole answer
  ms checkSettle{1000};           // between the check's write and its read
  ms notConnectedPause{100};      // a read while the link is not connected
  ms slowSpeedPause{250};         // before every read at communication speed 0 (slow)
  ms simulationPass{10};          // one pass of a read from the car simulator
  ms canFramePause{150};          // before each raw CAN frame of a split write
  ms afterFramesPause{500};       // after the last raw CAN frame
  ms caf1Pause{750};              // between each "AT CAF1" and its read
  ms pollSlice{20};               // a waiting reader looks at the connection status this often
};

// Sleeps for the length, looking every slice whether to give the sleep up: a pause of the link
// gives way to a stop of the run within a poll slice.
inline void pauseUnless(std::chrono::milliseconds length, std::chrono::milliseconds slice,
                        const std::function<bool()>& giveUp) {
  using clock = std::chrono::steady_clock;
  const auto end = clock::now() + length;
  for (auto now = clock::now(); now < end && !giveUp(); now = clock::now())
    std::this_thread::sleep_for(std::min<clock::duration>(end - now, slice));
}

// The reader's chunk buffer: the most bytes one read call takes.
inline constexpr size_t kResponseBufferLen = 17000;
// An answer that grows past this is a failed read.
inline constexpr size_t kMaxAnswerBytes = 64 * 1024;
// A request with its CR LF must fit this area.
inline constexpr size_t kWriteAreaLen = 1000;
// Earlier output dropped before a request is written, at most this much per request.
inline constexpr size_t kMaxDrainBytes = 1024 * 1024;

}  // namespace torvex
