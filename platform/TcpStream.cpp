/*
 * Opens one TCP connection to an adapter over a non-blocking socket and moves bytes through it
 * under deadlines. create resolves the endpoint to an IPv4 address, makes the socket and keeps the
 * address in the private Address. open starts the connect once. waitConnected, which writeAll
 * calls first, finishes the connect, while read, drain and waitReadable look at the socket without
 * blocking. connectStarted_, connected_ and pendingError_ carry the connect state between these
 * calls, and a stored connect error makes every later open or waitConnected fail with the same
 * text.
 */
#include "platform/TcpStream.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace torvex {

struct TcpStream::Address {
  sockaddr_storage storage{};
  socklen_t length = 0;
};

namespace {

// Answers the milliseconds left before the deadline for poll, clamped to 0..60000. A deadline
// already passed gives 0, so poll returns at once. One 90 s away gives 60000, and the callers poll
// again when that runs out early.
int remainingMs(TcpStream::Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                    TcpStream::Clock::now());
  if (left.count() <= 0) return 0;
  // The clamp also keeps the count inside the int that poll takes.
  return left.count() > 60000 ? 60000 : static_cast<int>(left.count());
}

}  // namespace

TcpStream::TcpStream(int fd) : fd_(fd), address_(std::make_unique<Address>()) {}

TcpStream::~TcpStream() {
  if (fd_ >= 0) ::close(fd_);
}

// An empty host or port 0 is refused before any lookup. AI_NUMERICSERV holds because the port is
// passed as its decimal text, and only the first address found is used.
std::shared_ptr<TcpStream> TcpStream::create(const AdapterEndpoint& endpoint, std::string* error) {
  if (endpoint.host.empty() || endpoint.port == 0) {
    if (error) *error = "no adapter address";
    return nullptr;
  }
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  std::string port = std::to_string(endpoint.port);
  int rc = ::getaddrinfo(endpoint.host.c_str(), port.c_str(), &hints, &found);
  if (rc != 0 || !found) {
    if (error) *error = std::string("cannot resolve ") + endpoint.host + ": " + gai_strerror(rc);
    return nullptr;
  }
  int fd = ::socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                    found->ai_protocol);
  if (fd < 0) {
    if (error) *error = std::string("socket: ") + std::strerror(errno);
    ::freeaddrinfo(found);
    return nullptr;
  }
  int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  // The constructor is private, so the object is made with new rather than make_shared. The socket
  // is then owned by the stream and closed by its destructor.
  std::shared_ptr<TcpStream> stream(new TcpStream(fd));
  std::memcpy(&stream->address_->storage, found->ai_addr, found->ai_addrlen);
  stream->address_->length = found->ai_addrlen;
  ::freeaddrinfo(found);
  return stream;
}

bool TcpStream::open(std::string* error) {
  // A repeated call does not connect again: it only answers whether no connect error has been
  // stored.
  if (connectStarted_) return pendingError_.empty();
  connectStarted_ = true;
  int rc = ::connect(fd_, reinterpret_cast<sockaddr*>(&address_->storage), address_->length);
  if (rc == 0) {
    connected_ = true;
    return true;
  }
  // A non-blocking connect that is still under way counts as started. waitConnected learns its
  // outcome.
  if (errno == EINPROGRESS) return true;
  pendingError_ = std::string("connect: ") + std::strerror(errno);
  if (error) *error = pendingError_;
  return false;
}

bool TcpStream::waitConnected(Clock::time_point deadline, std::string* error) {
  if (connected_) return true;
  if (!connectStarted_ && !open(error)) return false;
  if (!pendingError_.empty()) {
    if (error) *error = pendingError_;
    return false;
  }
  if (connected_) return true;
  for (;;) {
    pollfd p{fd_, POLLOUT, 0};
    // POLLOUT on a connecting socket means that the connect has finished, either way, and SO_ERROR
    // below tells which.
    int rc = ::poll(&p, 1, remainingMs(deadline));
    if (rc < 0 && errno == EINTR) continue;
    if (rc < 0) {
      pendingError_ = std::string("poll: ") + std::strerror(errno);
      break;
    }
    if (rc == 0) {
      // A timeout is not stored in pendingError_, so a later call with a new deadline can wait
      // again.
      if (Clock::now() >= deadline) {
        if (error) *error = "connect: timed out";
        return false;
      }
      continue;
    }
    // A poll or connect failure breaks out to the shared exit below. Being stored there, it is
    // answered by every later call.
    int soError = 0;
    socklen_t len = sizeof soError;
    ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &soError, &len);
    if (soError != 0) {
      pendingError_ = std::string("connect: ") + std::strerror(soError);
      break;
    }
    connected_ = true;
    return true;
  }
  if (error) *error = pendingError_;
  return false;
}

bool TcpStream::writeAll(const uint8_t* data, size_t len, Clock::time_point deadline,
                         std::string* error) {
  if (!waitConnected(deadline, error)) return false;
  size_t done = 0;
  while (done < len) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of SIGPIPE. A
    // partial send advances done, and the loop sends the rest.
    ssize_t n = ::send(fd_, data + done, len - done, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // When the send buffer is full, the loop waits for room until the deadline and then tries send
    // again.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd_, POLLOUT, 0};
      int rc = ::poll(&p, 1, remainingMs(deadline));
      if (rc == 0 && Clock::now() >= deadline) {
        if (error) *error = "send: timed out";
        return false;
      }
      continue;
    }
    if (error) *error = std::string("send: ") + std::strerror(errno);
    return false;
  }
  return true;
}

bool TcpStream::waitReadable(std::chrono::milliseconds timeout) {
  pollfd p{fd_, POLLIN, 0};
  // A negative timeout becomes 0, because poll would wait without end on a negative one. Answers
  // false on timeout and on poll failure alike.
  int ms = static_cast<int>(timeout.count() < 0 ? 0 : timeout.count());
  int rc = ::poll(&p, 1, ms);
  return rc > 0;
}

TcpStream::ReadStatus TcpStream::read(uint8_t* into, size_t len, size_t* got,
                                      std::string* error) {
  *got = 0;
  for (;;) {
    ssize_t n = ::recv(fd_, into, len, MSG_DONTWAIT);
    if (n > 0) {
      *got = static_cast<size_t>(n);
      return ReadStatus::Data;
    }
    // 0 from recv means that the peer closed its side. NoData below means only that nothing is
    // queued yet.
    if (n == 0) return ReadStatus::AtEnd;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return ReadStatus::NoData;
    if (error) *error = std::strerror(errno);
    return ReadStatus::Error;
  }
}

std::vector<uint8_t> TcpStream::drain(size_t max, bool* atEnd) {
  *atEnd = false;
  std::vector<uint8_t> dropped;
  // Nothing is read before the connect has finished.
  if (!connected_) return dropped;
  uint8_t scratch[4096];
  while (dropped.size() < max) {
    // Each recv asks for at most what is left below max, so the result never exceeds max. For max
    // 5000 it reads 4096 and then 904.
    ssize_t n = ::recv(fd_, scratch, std::min(sizeof scratch, max - dropped.size()), MSG_DONTWAIT);
    if (n > 0) {
      dropped.insert(dropped.end(), scratch, scratch + n);
      continue;
    }
    // End of stream ends the loop as well, with atEnd set. Any error other than EINTR ends it
    // silently.
    if (n == 0) *atEnd = true;
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  return dropped;
}

// Ends both directions but leaves the descriptor open. It is closed only when the last holder
// releases the stream.
void TcpStream::shutdown() { ::shutdown(fd_, SHUT_RDWR); }

}  // namespace torvex
