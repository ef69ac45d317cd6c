#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/AdapterEndpoint.h"
#include "platform/AdapterStream.h"

namespace torvex {

// One TCP connection to the adapter over a non-blocking POSIX socket: the stream pair of the
// link. Made unconnected; open() starts connecting, writes wait for the connection to finish.
// Shared by the threads that use it, so that a socket closed by one thread is never reused
// under another: the descriptor is released when the last holder lets go.
class TcpStream : public AdapterStream {
 public:
  // Resolves the endpoint and makes the socket; nothing on failure (error says why).
  static std::shared_ptr<TcpStream> create(const AdapterEndpoint& endpoint, std::string* error);
  ~TcpStream() override;
  TcpStream(const TcpStream&) = delete;
  TcpStream& operator=(const TcpStream&) = delete;

  bool open(std::string* error) override;
  bool waitConnected(Clock::time_point deadline, std::string* error) override;
  bool writeAll(const uint8_t* data, size_t len, Clock::time_point deadline,
                std::string* error) override;
  bool waitReadable(std::chrono::milliseconds timeout) override;
  ReadStatus read(uint8_t* into, size_t len, size_t* got, std::string* error) override;
  std::vector<uint8_t> drain(size_t max, bool* atEnd) override;
  void shutdown() override;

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
