#include "platform/Documents.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

namespace torvex {

namespace {

// Files of a taken name get a number: name_2, name_3, ... up to this.
constexpr int kMaxNameSuffix = 1000;

std::string errorText(int error) { return std::strerror(error); }

// Creates the file exclusively and writes the whole content to the disk; answers 0 or the
// error number. A file it created but could not write whole is removed again.
int writeExclusive(const std::filesystem::path& path, std::string_view content,
                   const std::optional<DocumentsFolder::WriteFault>& fault) {
  if (fault && !fault->bytesAccepted) return fault->error;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  const size_t limit = fault ? std::min(*fault->bytesAccepted, content.size()) : content.size();
  int error = 0;
  size_t done = 0;
  while (done < limit) {
    const ssize_t n = ::write(fd, content.data() + done, limit - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (!error && done < content.size()) error = fault ? fault->error : EIO;
  // A full disk may show only when the data reaches it.
  if (!error && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && !error && errno != EINTR) error = errno;
  if (error) ::unlink(path.c_str());
  return error;
}

void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

struct DocumentsFolder::Faults {
  std::mutex mutex;
  std::optional<WriteFault> fault;
};

DocumentsFolder::DocumentsFolder(std::filesystem::path root)
    : root_(std::move(root)), faults_(std::make_shared<Faults>()) {}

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

bool DocumentsFolder::ensureExists() const {
  std::error_code ec;
  std::filesystem::create_directories(root_, ec);
  return std::filesystem::is_directory(root_, ec);
}

void DocumentsFolder::injectWriteFault(std::optional<WriteFault> fault) const {
  std::lock_guard lock(faults_->mutex);
  faults_->fault = fault;
}

std::optional<std::string> DocumentsFolder::createNewFile(const std::string& name,
                                                          std::string_view content,
                                                          std::string* error) const {
  auto failed = [&](const std::string& why) -> std::optional<std::string> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!isPlainFileName(name)) return failed("\"" + name + "\" is no plain file name");
  if (!ensureExists()) return failed("the folder " + root_.string() + " cannot be made");
  std::optional<WriteFault> fault;
  {
    std::lock_guard lock(faults_->mutex);
    fault = faults_->fault;
  }

  static std::atomic<unsigned> counter{0};
  const std::filesystem::path temp =
      root_ / (".new-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp");
  if (const int e = writeExclusive(temp, content, fault)) return failed(errorText(e));

  std::optional<std::string> placed;
  std::string why = "every name from " + name + " to " + name + "_" + std::to_string(kMaxNameSuffix) + " is taken";
  for (int n = 1; n <= kMaxNameSuffix && !placed; ++n) {
    const std::string candidate = n == 1 ? name : name + "_" + std::to_string(n);
    const std::filesystem::path path = root_ / candidate;
    // A hard link fails instead of replacing a file of that name.
    if (::link(temp.c_str(), path.c_str()) == 0) {
      placed = candidate;
      break;
    }
    if (errno == EEXIST) continue;
    // A folder without hard links: the file is created exclusively and written in place.
    const int e = writeExclusive(path, content, fault);
    if (e == 0) {
      placed = candidate;
    } else if (e != EEXIST) {
      why = errorText(e);
      break;
    }
  }
  std::error_code ec;
  std::filesystem::remove(temp, ec);
  if (!placed) return failed(why);
  syncFolder(root_);
  return placed;
}

std::filesystem::path DocumentsFolder::defaultRoot() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
  }
  return base / "Torvex" / "Documents";
}

}  // namespace torvex
