#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "link/AdapterEndpoint.h"

namespace torvex {

// One TCP connection to the adapter over a non-blocking POSIX socket: the stream pair of the
// link. Made unconnected; open() starts connecting, writes wait for the connection to finish.
// Shared by the threads that use it, so that a socket closed by one thread is never reused
// under another: the descriptor is released when the last holder lets go.
class TcpStream {
 public:
  using Clock = std::chrono::steady_clock;

  // Resolves the endpoint and makes the socket; nothing on failure (error says why).
  static std::shared_ptr<TcpStream> create(const AdapterEndpoint& endpoint, std::string* error);
  ~TcpStream();
  TcpStream(const TcpStream&) = delete;
  TcpStream& operator=(const TcpStream&) = delete;

  // Starts connecting without waiting. False when the attempt failed at once.
  bool open(std::string* error);
  // Waits until the connection is up or has failed, or until the deadline. True when up.
  bool waitConnected(Clock::time_point deadline, std::string* error);
  // Writes all bytes (connecting first where needed) before the deadline. False on failure.
  bool writeAll(const uint8_t* data, size_t len, Clock::time_point deadline, std::string* error);

  // Waits at most the timeout for input (or the end of the stream). True when there is some.
  bool waitReadable(std::chrono::milliseconds timeout);
  enum class ReadStatus { Data, NoData, AtEnd, Error };
  // Takes what is available without waiting, at most len bytes.
  ReadStatus read(uint8_t* into, size_t len, size_t* got, std::string* error);
  // Drops input that is already waiting, at most max bytes; answers how many were dropped.
  // atEnd tells whether the adapter has closed its side.
  size_t drain(size_t max, bool* atEnd);

  // Ends both directions; a reader waiting on the stream wakes up and sees its end.
  void shutdown();

 private:
  explicit TcpStream(int fd);
  std::atomic<bool> connected_{false};
  std::atomic<bool> connectStarted_{false};
  int fd_;
  std::string pendingError_;
  struct Address;
  std::unique_ptr<Address> address_;
};

}  // namespace torvex
