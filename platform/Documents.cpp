/*
 * Keeps every file the program writes inside one root folder, and makes each change either whole
 * or absent. New content always goes first into an exclusively created, randomly named temporary
 * file that is written whole and fsynced (writeTemporary, writeExclusive, writeAll). Only then
 * does it get its real name: by hard link in createNewFile, or by rename over the old entry in
 * replaceFile. renameToNewName moves a file without replacing anything, and appendToFile cuts a
 * failed append back with ftruncate. A WriteFault set through injectWriteFault lives in one
 * mutex-guarded Faults block, shared by a folder, its copies and its subfolders, and each
 * operation reads it before changing anything.
 */
#include "platform/Documents.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <system_error>

namespace torvex {

namespace {

// Files of a taken name get a number: name_2, name_3, ... up to this.
constexpr int kMaxNameSuffix = 1000;
// Attempts at a temporary name that nobody else holds.
constexpr int kTemporaryNameAttempts = 100;

// Writes the first `limit` bytes of content, looping because write may take fewer bytes than asked
// or be interrupted. *written gets the count done, even on failure. A write of 0 bytes counts as
// EIO, so the loop cannot spin.
int writeAll(int fd, std::string_view content, size_t limit, size_t* written) {
  size_t done = 0;
  int error = 0;
  while (done < limit) {
    const ssize_t n = ::write(fd, content.data() + done, limit - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (written) *written = done;
  return error;
}

// Answers 0 on success and also on EINTR, otherwise close's error number.
int closeChecked(int fd) {
  // After EINTR the descriptor is gone on Linux: closing again could close another file.
  if (::close(fd) != 0 && errno != EINTR) return errno;
  return 0;
}

// ".new-" and sixteen hex digits from the system's random source: a name nobody can guess, and
// that holds no part of the file's own name (no listing by name ever shows it).
std::string temporaryName() {
  unsigned char bytes[8] = {};
  size_t got = 0;
  // Loops because getrandom may return fewer bytes or be interrupted; any other failure or a zero
  // result leaves got short.
  while (got < sizeof bytes) {
    const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  if (got < sizeof bytes) {
    // No random source: the clock and the process stand in, and O_EXCL still refuses a taken name.
    static std::atomic<unsigned> counter{0};
    // The counter makes names differ within one process in the same second; O_EXCL still catches
    // any clash.
    const unsigned long long mix = static_cast<unsigned long long>(std::time(nullptr)) * 1000003ULL ^
                                   (static_cast<unsigned long long>(::getpid()) << 20) ^ counter++;
    std::memcpy(bytes, &mix, sizeof bytes);
  }
  static const char* hex = "0123456789abcdef";
  std::string name = ".new-";
  // Each byte gives two hex digits, high half first, e.g. 0xA3 gives "a3"; the name ends with
  // ".tmp".
  for (unsigned char b : bytes) {
    name += hex[b >> 4];
    name += hex[b & 15];
  }
  return name + ".tmp";
}

// Creates a file exclusively (never through a link or over anything) and writes the whole
// content to the disk; answers 0 or the error number. A file it created but could not write
// whole is removed again.
int writeExclusive(const std::filesystem::path& path, std::string_view content,
                   const std::optional<DocumentsFolder::WriteFault>& fault) {
  // A fault that accepts no bytes fails before anything is created, as a read-only folder would.
  if (fault && !fault->bytesAccepted) return fault->error;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  // With a fault, only bytesAccepted bytes are written. For example, 10 of 100 bytes gives done 10
  // < 100, so fault->error is answered and the file is removed again.
  const size_t limit = fault ? std::min(*fault->bytesAccepted, content.size()) : content.size();
  size_t done = 0;
  int error = writeAll(fd, content, limit, &done);
  if (!error && done < content.size()) error = fault ? fault->error : EIO;
  // A full disk may show only when the data reaches it.
  if (!error && ::fsync(fd) != 0) error = errno;
  // A close error counts only when nothing failed before, so the first error is the one answered.
  if (const int closed = closeChecked(fd); closed && !error) error = closed;
  if (error) ::unlink(path.c_str());
  return error;
}

// Writes the content into a new temporary file of the folder; answers its path, or nothing with
// the error number.
std::optional<std::filesystem::path> writeTemporary(const std::filesystem::path& folder,
                                                    std::string_view content,
                                                    const std::optional<DocumentsFolder::WriteFault>& fault,
                                                    int* error) {
  // Each attempt takes a fresh random name; only EEXIST retries, and after all attempts find taken
  // names, EEXIST is answered.
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    const std::filesystem::path temp = folder / temporaryName();
    const int e = writeExclusive(temp, content, fault);
    if (e == 0) return temp;
    if (e != EEXIST) {
      *error = e;
      return std::nullopt;
    }
  }
  *error = EEXIST;
  return std::nullopt;
}

// Flushes the folder itself so a new or renamed entry reaches the disk; failures are ignored.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Renames without replacing anything under the new name; answers 0 or the error number (EEXIST:
// the new name is taken).
int renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // EINVAL or ENOSYS means this kind of rename is not available here; any other error, EEXIST
  // included, is answered as is.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without that kind of rename: a hard link fails on a taken name as well (it
  // follows no link), and then the old name goes.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  // When the old name cannot go, the new link is removed, so the file keeps only its old name.
  if (::unlink(from.c_str()) != 0) {
    const int e = errno;
    ::unlink(to.c_str());
    return e;
  }
  return 0;
}

// Always false, so callers can return it directly; the reason is stored only when a place was
// given.
bool failed(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------------- reading

std::optional<RegularFileReader> RegularFileReader::open(const std::filesystem::path& path, int* error) {
  auto refuse = [&](int e) -> std::optional<RegularFileReader> {
    if (error) *error = e;
    return std::nullopt;
  };
  // An empty path, as pathFor gives for a bad name, is answered as ENOENT without touching the
  // file system.
  if (path.empty()) return refuse(ENOENT);
  // O_NONBLOCK keeps the open from waiting on a FIFO without a writer; with O_NOFOLLOW a link
  // fails with ELOOP.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return refuse(errno);
  struct stat info {};
  // fstat checks the opened descriptor, so the file judged is the file read; anything but a
  // regular file gives EINVAL.
  const int e = ::fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EINVAL;
  if (e) {
    ::close(fd);
    return refuse(e);
  }
  // The size is taken at open time and does not follow later growth.
  return RegularFileReader(fd, static_cast<uint64_t>(info.st_size));
}

RegularFileReader::RegularFileReader(RegularFileReader&& other) noexcept
    : fd_(other.fd_), size_(other.size_) {
  // The moved-from reader holds -1, so its destructor closes nothing and each descriptor is closed
  // once.
  other.fd_ = -1;
}

RegularFileReader::~RegularFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

long RegularFileReader::read(char* buffer, size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, size);
    if (n < 0 && errno == EINTR) continue;
    return static_cast<long>(n);
  }
}

// Reads 16 KiB chunks up to the end. The limit is checked before each append, so a file of exactly
// maxBytes is accepted and one byte more gives EFBIG; maxBytes 0 accepts only an empty file.
std::optional<std::string> RegularFileReader::readAll(size_t maxBytes, int* error) {
  std::string content;
  char buffer[16384];
  for (;;) {
    const long n = read(buffer, sizeof buffer);
    if (n == 0) return content;
    if (n < 0 || content.size() + static_cast<size_t>(n) > maxBytes) {
      if (error) *error = n < 0 ? errno : EFBIG;
      return std::nullopt;
    }
    content.append(buffer, static_cast<size_t>(n));
  }
}

std::optional<std::string> readRegularFile(const std::filesystem::path& path, size_t maxBytes, int* error) {
  std::optional<RegularFileReader> file = RegularFileReader::open(path, error);
  if (!file) return std::nullopt;
  // Errors of opening and of reading both reach *error.
  return file->readAll(maxBytes, error);
}

std::string fileErrorText(int error) {
  switch (error) {
    case ENOENT: return "there is no such file";
    case ELOOP: return "is a symbolic link";
    case EINVAL:
    // ENXIO is what a nonblocking write open of a FIFO without a reader gives.
    case ENXIO: return "is no regular file";
    case EISDIR: return "is a folder";
    default: return std::strerror(error);
  }
}

// ---------------------------------------------------------------------------------- the folder

struct DocumentsFolder::Faults {
  // Guards fault, read and set from any copy of the folder.
  std::mutex mutex;
  std::optional<WriteFault> fault;
};

// A folder made from a root gets a Faults block of its own, not shared with other folders made the
// same way.
DocumentsFolder::DocumentsFolder(std::filesystem::path root)
    : DocumentsFolder(std::move(root), std::make_shared<Faults>()) {}

DocumentsFolder::DocumentsFolder(std::filesystem::path root, std::shared_ptr<Faults> faults)
    : root_(std::move(root)), faults_(std::move(faults)) {}

// Rejects empty, "." and "..", and any name holding '/' or NUL, so root_/name is always one entry
// directly in root_; names like ".hidden" or "..x" pass.
bool DocumentsFolder::isPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\0') return false;
  return true;
}

std::filesystem::path DocumentsFolder::pathFor(const std::string& name) const {
  if (!isPlainFileName(name)) return {};
  return root_ / name;
}

DocumentsFolder DocumentsFolder::subfolder(const std::string& name) const {
  // A bad name gives a folder at the same root; the fault block is shared either way.
  return DocumentsFolder(isPlainFileName(name) ? root_ / name : root_, faults_);
}

bool DocumentsFolder::hasEntry(const std::string& name) const {
  const std::filesystem::path path = pathFor(name);
  struct stat info {};
  // lstat, so a dangling link counts as an entry.
  return !path.empty() && ::lstat(path.c_str(), &info) == 0;
}

bool DocumentsFolder::ensureExists() const {
  std::error_code ec;
  // An existing folder is accepted even under a fault; a fault accepting no bytes stops a missing
  // one from being made.
  if (std::filesystem::is_directory(root_, ec)) return true;
  if (auto f = fault(); f && !f->bytesAccepted) return false;
  // The error code is not read: whether a folder is there afterwards decides.
  std::filesystem::create_directories(root_, ec);
  return std::filesystem::is_directory(root_, ec);
}

void DocumentsFolder::injectWriteFault(std::optional<WriteFault> fault) const {
  std::lock_guard lock(faults_->mutex);
  faults_->fault = fault;
}

std::optional<DocumentsFolder::WriteFault> DocumentsFolder::fault() const {
  std::lock_guard lock(faults_->mutex);
  return faults_->fault;
}

std::optional<std::string> DocumentsFolder::createNewFile(const std::string& name,
                                                          std::string_view content,
                                                          std::string* error) const {
  if (!isPlainFileName(name)) {
    failed(error, "\"" + name + "\" is no plain file name");
    return std::nullopt;
  }
  // 1 gives the name itself, n gives name_n; e.g. "log.txt" at 3 gives "log.txt_3", the number
  // after the whole name.
  return createNewFile([&](int n) { return n == 1 ? name : name + "_" + std::to_string(n); },
                       kMaxNameSuffix, content, error);
}

std::optional<std::string> DocumentsFolder::createNewFile(const std::function<std::string(int)>& nameFor,
                                                          int tries, std::string_view content,
                                                          std::string* error) const {
  if (!ensureExists()) {
    failed(error, "the folder " + root_.string() + " cannot be made");
    return std::nullopt;
  }
  // The fault is read once, so the temporary write and the in-place fallback meet the same one.
  const std::optional<WriteFault> injected = fault();
  int e = 0;
  const std::optional<std::filesystem::path> temp = writeTemporary(root_, content, injected, &e);
  if (!temp) {
    failed(error, std::strerror(e));
    return std::nullopt;
  }

  std::optional<std::string> placed;
  // Prepared first and kept as the answer when every candidate turns out taken.
  std::string why = "every name from " + nameFor(1) + " to " + nameFor(tries) + " is taken";
  for (int n = 1; n <= tries && !placed; ++n) {
    const std::string candidate = nameFor(n);
    if (!isPlainFileName(candidate)) {
      why = "\"" + candidate + "\" is no plain file name";
      break;
    }
    const std::filesystem::path path = root_ / candidate;
    // A hard link fails instead of replacing anything of that name, a dangling link included.
    if (::link(temp->c_str(), path.c_str()) == 0) {
      placed = candidate;
      break;
    }
    // Taken name: the next number is tried.
    if (errno == EEXIST) continue;
    // A folder without hard links: the file is created exclusively and written in place.
    const int written = writeExclusive(path, content, injected);
    if (written == 0) {
      placed = candidate;
    } else if (written != EEXIST) {
      why = std::strerror(written);
      break;
    }
  }
  ::unlink(temp->c_str());
  if (!placed) {
    failed(error, why);
    return std::nullopt;
  }
  syncFolder(root_);
  return placed;
}

bool DocumentsFolder::replaceFile(const std::string& name, std::string_view content, std::string* error) const {
  const std::filesystem::path path = pathFor(name);
  if (path.empty()) return failed(error, "\"" + name + "\" is no plain file name");
  if (!ensureExists()) return failed(error, "the folder " + root_.string() + " cannot be made");
  struct stat info {};
  // lstat judges a link itself; a missing name is fine and the file is then created.
  if (::lstat(path.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode))
      return failed(error, name + " " + fileErrorText(S_ISLNK(info.st_mode)  ? ELOOP
                                                      : S_ISDIR(info.st_mode) ? EISDIR
                                                                              : EINVAL));
  } else if (errno != ENOENT) {
    return failed(error, name + ": " + std::strerror(errno));
  }
  int e = 0;
  // Written and flushed whole before the rename, so the name shows either the old content or the
  // new.
  const std::optional<std::filesystem::path> temp = writeTemporary(root_, content, fault(), &e);
  if (!temp) return failed(error, name + ": " + std::strerror(e));
  // The rename replaces the name's entry itself: a link put there meanwhile is replaced, never
  // followed, and a folder put there makes it fail.
  if (::rename(temp->c_str(), path.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(temp->c_str());
    return failed(error, name + ": " + std::strerror(renameError));
  }
  syncFolder(root_);
  return true;
}

std::optional<std::string> DocumentsFolder::renameToNewName(const std::string& name,
                                                            const std::function<std::string(int)>& nameFor,
                                                            int tries, std::string* error) const {
  auto refuse = [&](const std::string& why) {
    failed(error, why);
    return std::optional<std::string>();
  };
  const std::filesystem::path path = pathFor(name);
  if (path.empty()) return refuse("\"" + name + "\" is no plain file name");
  struct stat info {};
  // A missing file reads "there is no such file".
  if (::lstat(path.c_str(), &info) != 0) return refuse(name + ": " + fileErrorText(errno));
  if (!S_ISREG(info.st_mode))
    return refuse(name + " " + fileErrorText(S_ISLNK(info.st_mode)  ? ELOOP
                                             : S_ISDIR(info.st_mode) ? EISDIR
                                                                     : EINVAL));
  // Renaming writes no data: only a folder that cannot change refuses it.
  if (auto injected = fault(); injected && !injected->bytesAccepted)
    return refuse(name + ": " + std::strerror(injected->error));
  for (int n = 1; n <= tries; ++n) {
    const std::string candidate = nameFor(n);
    if (!isPlainFileName(candidate)) return refuse("\"" + candidate + "\" is no plain file name");
    // Each candidate is tried with a rename that never replaces; EEXIST moves on to the next
    // number.
    const int e = renameWithoutReplacing(path, root_ / candidate);
    if (e == 0) {
      syncFolder(root_);
      return candidate;
    }
    if (e != EEXIST) return refuse(name + ": " + std::strerror(e));
  }
  return refuse("every name from " + nameFor(1) + " to " + nameFor(tries) + " is taken");
}

DocumentsFolder::Appended DocumentsFolder::appendToFile(const std::string& name, std::string_view text,
                                                        std::string* error) const {
  const std::filesystem::path path = pathFor(name);
  if (path.empty()) {
    failed(error, "\"" + name + "\" is no plain file name");
    return Appended::Failed;
  }
  auto refuse = [&](int e) {
    failed(error, name + " " + fileErrorText(e));
    return Appended::Failed;
  };
  const std::optional<WriteFault> injected = fault();
  // Under a fault where neither the folder nor its files accept bytes, a missing file still
  // answers NoFile and an existing one is refused; nothing is opened.
  if (injected && !injected->bytesAccepted && !injected->existingFilesWritable) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT) return Appended::NoFile;
    return refuse(injected->error);
  }
  // Never through a link, and never waiting for a reader of a FIFO.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // No O_CREAT, so a missing file is reported, never made.
    if (errno == ENOENT) return Appended::NoFile;
    return refuse(errno);
  }
  struct stat info {};
  // A FIFO with a reader opens but is refused here with EINVAL.
  if (const int e = ::fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EINVAL) {
    ::close(fd);
    return refuse(e);
  }
  // The size before writing is the length a failed append is cut back to.
  const off_t before = info.st_size;
  // A fault with bytesAccepted writes at most that many bytes; e.g. 5 of a 12-byte text leaves
  // done 5 < 12 and fault->error.
  const size_t limit =
      injected && injected->bytesAccepted ? std::min(*injected->bytesAccepted, text.size()) : text.size();
  size_t done = 0;
  int e = writeAll(fd, text, limit, &done);
  if (!e && done < text.size()) e = injected ? injected->error : EIO;
  if (e) {
    // Nothing of a text that could not be written whole stays in the file.
    if (::ftruncate(fd, before) != 0) {
      const int cut = errno;
      ::close(fd);
      // The message tells how many bytes may remain appended.
      failed(error, name + ": " + std::strerror(e) + "; the " + std::to_string(done) +
                        " bytes written could not be taken back: " + std::strerror(cut));
      return Appended::Failed;
    }
    ::close(fd);
    return refuse(e);
  }
  // A close error after a full write is reported, though the text stays in the file.
  if (const int closed = closeChecked(fd)) return refuse(closed);
  return Appended::Whole;
}

bool DocumentsFolder::removeFile(const std::string& name, std::string* error) const {
  const std::filesystem::path path = pathFor(name);
  if (path.empty()) return failed(error, "\"" + name + "\" is no plain file name");
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    // Nothing there already counts as removed.
    if (errno == ENOENT) return true;
    return failed(error, name + ": " + std::strerror(errno));
  }
  // Checked after lstat, so a missing file succeeds even under a fault.
  if (auto injected = fault(); injected && !injected->bytesAccepted)
    return failed(error, name + ": " + std::strerror(injected->error));
  // ENOENT between lstat and unlink still counts as removed; EPERM on a folder is reported as "is
  // a folder".
  if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    return failed(error, name + " " + fileErrorText(errno == EPERM && S_ISDIR(info.st_mode) ? EISDIR : errno));
  return true;
}

std::optional<std::string> DocumentsFolder::readFile(const std::string& name, size_t maxBytes, int* error) const {
  const std::filesystem::path path = pathFor(name);
  // A bad name is answered like a missing file.
  if (path.empty()) {
    if (error) *error = ENOENT;
    return std::nullopt;
  }
  return readRegularFile(path, maxBytes, error);
}

std::filesystem::path DocumentsFolder::defaultRoot() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base;
  // An unset or empty XDG_DATA_HOME falls back to HOME, and an unset or empty HOME to the working
  // folder.
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
  }
  return base / "Torvex" / "Documents";
}

}  // namespace torvex
