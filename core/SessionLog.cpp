// The session log, the engine log, the console echo and the scrambler of MainDataManager.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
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
  // Only a regular file: a FIFO in the log's place must not hold up the start.
  std::optional<RegularFileReader> in = RegularFileReader::open(documentPath(mLogFileName));
  if (!in) return;
  // The position is the log's length in UTF-16 code units: counted piece by piece, so that a
  // log of any size costs one buffer of memory. A sequence cut at the end of a piece is carried
  // to the front of the next.
  std::vector<char> buffer(kSessionLogReadPiece);
  size_t carried = 0;
  size_t length = 0;
  for (;;) {
    const long n = in->read(buffer.data() + carried, buffer.size() - carried);
    const size_t held = carried + static_cast<size_t>(n > 0 ? n : 0);
    const bool atEnd = n <= 0;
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

DocumentsFolder::Appended MainDataManager::appendToExistingFile(const std::string& fileName,
                                                                const std::string& text,
                                                                bool& reportedFailure) {
  std::string why;
  const DocumentsFolder::Appended appended = platform_.documents.appendToFile(fileName, text, &why);
  if (appended == DocumentsFolder::Appended::Whole) reportedFailure = false;
  if (appended == DocumentsFolder::Appended::Failed && !reportedFailure) {
    reportedFailure = true;
    platform_.console->print("Log file " + fileName + " cannot be written: " + why + "\n");
  }
  return appended;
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
    // An entry that could not be written reached the file not at all: its positions are taken
    // back, so that the file stays decodable.
    if (appendToExistingFile(mLogFileName, scrambled, sessionLogWriteFailureReported_) ==
        DocumentsFolder::Appended::Failed)
      ecodeCounter = before;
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
  std::string why;
  if (!platform_.documents.replaceFile(mLogFileName, header, &why))
    platform_.console->print("Log file " + mLogFileName + " cannot be written: " + why + "\n");
  sessionLogWriteFailureReported_ = false;
}

void MainDataManager::deleteSessionLogFile() {
  bool deleted = false;
  {
    std::lock_guard guard(lock_);
    std::string why;
    deleted = platform_.documents.removeFile(mLogFileName, &why);
    // A log that is still there goes on from where it ends, or it could not be read whole.
    if (deleted)
      ecodeCounter = 0;
    else
      platform_.console->print("Error: " + why + "\n");
  }
  if (platform_.notices)
    platform_.notices->showNotice(localizedString(deleted ? "Session-Debug Log-Datei wurde gel\u00F6scht."
                                                          : "Session-Debug Log-Datei konnte nicht gel\u00F6scht werden."),
                                  NoticePosition::Bottom, kNoticeDuration);
}

bool MainDataManager::prepareEngineLog() {
  std::string why;
  if (platform_.documents.replaceFile(kEngineLogFileName, "", &why)) return true;
  platform_.console->print("Log file " + std::string(kEngineLogFileName) + " cannot be written: " + why + "\n");
  return false;
}

bool MainDataManager::logItToParameterLog(const std::string& line) {
  myLogI("logItToParameterLog->", line);
  if (line.empty() || line.back() != '\n') return true;
  if (appendToExistingFile(kEngineLogFileName, line, engineLogWriteFailureReported_) !=
      DocumentsFolder::Appended::Failed)
    return true;
  // The log ends with its last whole line, and logging stops until the user starts it again.
  engineParameterLogFlag = false;
  return false;
}

bool MainDataManager::deleteEngineParameterLogFile() {
  std::string why;
  const bool deleted = platform_.documents.removeFile(kEngineLogFileName, &why);
  if (!deleted) platform_.console->print("Error: " + why + "\n");
  if (platform_.notices)
    platform_.notices->showNotice(localizedString(deleted ? "Engine Log-Datei wurde gel\u00F6scht."
                                                          : "Engine Log-Datei konnte nicht gel\u00F6scht werden."),
                                  NoticePosition::Bottom, kNoticeDuration);
  return deleted;
}

void MainDataManager::writeToFile(const std::string& fileName, const std::string& content) {
  if (MainDataManager* mdm = mainDataManager()) mdm->writeDocument(fileName, content);
}

bool MainDataManager::writeDocument(const std::string& fileName, const std::string& content) {
  return platform_.documents.replaceFile(fileName, content);
}

std::string MainDataManager::newUniqueId() const {
  return uniqueIdGenerator ? uniqueIdGenerator() : randomUniqueId();
}

}  // namespace torvex
