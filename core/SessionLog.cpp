// The session log, the engine log, the console echo and the scrambler of MainDataManager.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>

#include "core/AnswerText.h"
#include "core/MainDataManager.h"
#include "core/Scrambler.h"
#include "platform/LocalizedStrings.h"

namespace torvex {

namespace {

constexpr auto kNoticeDuration = std::chrono::milliseconds(3000);
// The session log is read in pieces of this size when a restart finds one.
constexpr size_t kSessionLogReadPiece = 64 * 1024;

// " mm-ss-SSS" of the local time.
std::string timeStamp(const Clock& clock) {
  LocalTime t = toLocalTime(clock.now());
  char buf[32];
  std::snprintf(buf, sizeof buf, " %02d-%02d-%03d", t.minute, t.second, t.millisecond);
  return buf;
}

// Writes the whole file in one step: a temporary file beside it, then renamed over it.
bool replaceFile(const std::filesystem::path& path, const std::string& content) {
  if (path.empty()) return false;
  std::filesystem::path tmp = path;
  tmp += ".tmp" + std::to_string(getpid());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) std::filesystem::remove(tmp, ec);
  return !ec;
}

std::string randomUniqueId() {
  static std::mutex mutex;
  static std::mt19937_64 gen{std::random_device{}()};
  std::lock_guard guard(mutex);
  unsigned long long a = gen(), b = gen();
  char buf[48];
  std::snprintf(buf, sizeof buf, "%08llX-%04llX-4%03llX-%04llX-%012llX", a >> 32, (a >> 16) & 0xFFFF,
                a & 0xFFF, ((b >> 48) & 0x3FFF) | 0x8000, b & 0xFFFFFFFFFFFFULL);
  return buf;
}

}  // namespace

std::filesystem::path MainDataManager::documentPath(const std::string& fileName) const {
  return platform_.documents.pathFor(fileName);
}

std::string MainDataManager::encodeTxtWithEcode(const std::string& text) {
  std::lock_guard guard(lock_);
  int position = ecodeCounter.load();
  std::string scrambled = scrambleText(text, dummyScreen, position, encryptionCounter);
  ecodeCounter = position;
  return scrambled;
}

std::string MainDataManager::decodeTxtWithEcode(const std::string& text, int ecode) const {
  int missing = 0;
  std::string plain = unscrambleText(text, ddummyScreen, ecode, &missing);
  for (int i = 0; i < missing; ++i) platform_.console->print("nil\n");
  return plain;
}

void MainDataManager::resumeSessionLogPosition() {
  std::filesystem::path path = documentPath(mLogFileName);
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  // The position is the log's length in UTF-16 code units: counted piece by piece, so that a
  // log of any size costs one buffer of memory. A sequence cut at the end of a piece is carried
  // to the front of the next.
  std::vector<char> buffer(kSessionLogReadPiece);
  size_t carried = 0;
  size_t length = 0;
  for (;;) {
    in.read(buffer.data() + carried, static_cast<std::streamsize>(buffer.size() - carried));
    const size_t held = carried + static_cast<size_t>(in.gcount());
    const bool atEnd = !in;
    size_t consumed = 0;
    length += countUtf16Units(std::string_view(buffer.data(), held), atEnd, &consumed);
    if (atEnd) break;
    carried = held - consumed;
    std::memmove(buffer.data(), buffer.data() + consumed, carried);
  }
  // Only the alternative number matters for what follows; keep it for a giant file.
  constexpr size_t kLimit = static_cast<size_t>(INT32_MAX / kScramblerAlternatives) * kScramblerAlternatives;
  ecodeCounter = static_cast<int>(length < kLimit ? length : length % kScramblerAlternatives);
}

void MainDataManager::appendToExistingFile(const std::string& fileName, const std::string& text,
                                           bool& reportedFailure) {
  std::filesystem::path path = documentPath(fileName);
  if (path.empty()) return;
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return;  // no log file: the entry reaches the console only
    if (!reportedFailure) {
      reportedFailure = true;
      platform_.console->print("Log file " + fileName + " cannot be written: " + std::strerror(errno) + "\n");
    }
    throw std::system_error(errno, std::generic_category());
  }
  size_t done = 0;
  int error = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  if (error == 0) {
    reportedFailure = false;
    return;
  }
  if (!reportedFailure) {
    reportedFailure = true;
    platform_.console->print("Log file " + fileName + " cannot be written: " + std::strerror(error) + "\n");
  }
  if (done == 0) throw std::system_error(error, std::generic_category());
}

void MainDataManager::logItToDebugProtocol(const std::string& entry) {
  const std::string stamp = timeStamp(*platform_.clock);
  std::string stamped;
  if (!entry.empty() && entry.back() == '\n') {
    for (char c : entry) {
      if (c == '\n') stamped += stamp;
      else stamped += c;
    }
    stamped += '\n';
  } else {
    stamped = entry + stamp + "\n";
  }
  {
    std::lock_guard guard(lock_);
    const int before = ecodeCounter.load();
    std::string scrambled = encodeTxtWithEcode(stamped);
    try {
      appendToExistingFile(mLogFileName, scrambled, sessionLogWriteFailureReported_);
    } catch (const std::system_error&) {
      // Nothing reached the file: take the positions back so that the file stays decodable.
      ecodeCounter = before;
    }
  }
  platform_.console->print(entry + "\n");
}

void MainDataManager::myLogI(const std::string& name, const std::string& string2) {
  Log::myLogI(name, string2);
}

void MainDataManager::logBufferDetail(const Bytes& bytes) {
  std::lock_guard guard(lock_);
  myLogI("BufferDetail:", byteDump(bytes));
}

void MainDataManager::prepareLogFile() {
  std::lock_guard guard(lock_);
  std::string header = encodeTxtWithEcode(processUniqueText() + "\n");
  replaceFile(documentPath(mLogFileName), header);
  sessionLogWriteFailureReported_ = false;
}

void MainDataManager::deleteSessionLogFile() {
  {
    std::lock_guard guard(lock_);
    ecodeCounter = 0;
    std::filesystem::path path = documentPath(mLogFileName);
    std::error_code ec;
    if (!path.empty() && std::filesystem::exists(path, ec) && !std::filesystem::remove(path, ec) && ec)
      platform_.console->print("Error: " + ec.message() + "\n");
  }
  if (platform_.notices)
    platform_.notices->showNotice(localizedString("Session-Debug Log-Datei wurde gel\u00F6scht."),
                                  NoticePosition::Bottom, kNoticeDuration);
}

void MainDataManager::prepareEngineLog() { replaceFile(documentPath(kEngineLogFileName), ""); }

void MainDataManager::logItToParameterLog(const std::string& line) {
  myLogI("logItToParameterLog->", line);
  if (line.empty() || line.back() != '\n') return;
  try {
    appendToExistingFile(kEngineLogFileName, line, engineLogWriteFailureReported_);
  } catch (const std::system_error&) {
    // already said on the console
  }
}

void MainDataManager::deleteEngineParameterLogFile() {
  std::filesystem::path path = documentPath(kEngineLogFileName);
  std::error_code ec;
  if (!path.empty() && std::filesystem::exists(path, ec) && !std::filesystem::remove(path, ec) && ec)
    platform_.console->print("Error: " + ec.message() + "\n");
  if (platform_.notices)
    platform_.notices->showNotice(localizedString("Engine Log-Datei wurde gel\u00F6scht."),
                                  NoticePosition::Bottom, kNoticeDuration);
}

void MainDataManager::writeToFile(const std::string& fileName, const std::string& content) {
  if (MainDataManager* mdm = mainDataManager()) mdm->writeDocument(fileName, content);
}

bool MainDataManager::writeDocument(const std::string& fileName, const std::string& content) {
  return replaceFile(documentPath(fileName), content);
}

std::string MainDataManager::newUniqueId() const {
  return uniqueIdGenerator ? uniqueIdGenerator() : randomUniqueId();
}

}  // namespace torvex
