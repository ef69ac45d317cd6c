#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace torvex {

// A regular file opened for reading: never through a symbolic link, and never waiting for a
// writer (a FIFO, a device or a folder in the file's place is refused at once). Closed when it
// goes.
class RegularFileReader {
 public:
  // Opens the file; nothing, with the error number in *error, when there is none of that name
  // (ENOENT), it is a symbolic link (ELOOP) or no regular file (EINVAL), or it cannot be read.
  static std::optional<RegularFileReader> open(const std::filesystem::path& path, int* error = nullptr);
  RegularFileReader(RegularFileReader&& other) noexcept;
  RegularFileReader& operator=(RegularFileReader&&) = delete;
  RegularFileReader(const RegularFileReader&) = delete;
  ~RegularFileReader();

  uint64_t size() const { return size_; }
  // Reads up to `size` bytes: how many were read, 0 at the end, -1 on an error.
  long read(char* buffer, size_t size);
  // The rest of the file; nothing when it cannot be read or holds more than maxBytes.
  std::optional<std::string> readAll(size_t maxBytes, int* error = nullptr);

 private:
  RegularFileReader(int fd, uint64_t size) : fd_(fd), size_(size) {}
  int fd_;
  uint64_t size_;
};

// The whole content of a regular file (as RegularFileReader opens it), or nothing.
std::optional<std::string> readRegularFile(const std::filesystem::path& path, size_t maxBytes,
                                           int* error = nullptr);

// What a file operation's error number means to the user of this program, in a few words:
// "there is no such file", "is a symbolic link", "is no regular file", or the system's text.
std::string fileErrorText(int error);

// A folder of the program's own files: the Documents folder, where the logs, the fault report
// and the coding backups live, its Outbox, and the settings folder. Every file of the program is
// opened, created and written through it:
// - only bare file names are accepted: a name with a path separator or "." / ".." has no place
//   here and yields an empty path;
// - a new file is created exclusively, never through an existing name or link, under a
//   temporary name nobody can guess, written whole and flushed to the disk, and only then given
//   its name;
// - a file is replaced only by a whole new one (written as a new file, then renamed over it),
//   and only when it is a regular file: a link, a FIFO or a folder under its name is left alone;
// - a file is renamed only to a free name, never over anything;
// - appending writes the whole text or nothing: after a failed write the file is cut back to
//   its size before;
// - every write, flush and close is checked, and a failure is answered with its reason.
class DocumentsFolder {
 public:
  explicit DocumentsFolder(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  // root/name, or an empty path when the name is not a plain file name.
  std::filesystem::path pathFor(const std::string& name) const;
  // Creates the folder when it is missing. Answers false when it could not.
  bool ensureExists() const;
  // A folder inside this one (created by ensureExists), meeting the same injected faults.
  DocumentsFolder subfolder(const std::string& name) const;
  // Whether anything at all lies under the name (a link is not followed).
  bool hasEntry(const std::string& name) const;

  // Writes a new file under the name, or under name_2, name_3, ... when that name is taken; an
  // existing file is never replaced. Whole or not at all: the content goes to a temporary file
  // in the folder, is flushed to the disk, and is then linked under the name. Answers the name
  // used; nothing when the file system did not take the file, with its reason in *error.
  std::optional<std::string> createNewFile(const std::string& name, std::string_view content,
                                           std::string* error = nullptr) const;
  // The same with the names to try given by the caller: nameFor(1), nameFor(2), ... nameFor(tries).
  std::optional<std::string> createNewFile(const std::function<std::string(int)>& nameFor, int tries,
                                           std::string_view content, std::string* error = nullptr) const;

  // Replaces the file of that name (or creates it) by one that holds exactly the content, in one
  // step: the file is whole under its name, or the earlier file stays as it was. Refused when
  // something other than a regular file lies under the name.
  bool replaceFile(const std::string& name, std::string_view content, std::string* error = nullptr) const;

  // Gives the regular file of that name the first free name of nameFor(1), nameFor(2), ...
  // nameFor(tries), in one step and without copying it, so a file of any size is kept whole.
  // Nothing under a taken name is replaced (a dangling link included), and a link, a FIFO or a
  // folder under the name is not moved. Answers the new name; nothing when the file was not
  // renamed, with the reason in *error.
  std::optional<std::string> renameToNewName(const std::string& name,
                                             const std::function<std::string(int)>& nameFor, int tries,
                                             std::string* error = nullptr) const;

  enum class Appended { Whole, NoFile, Failed };
  // Appends the text to the existing regular file of that name, whole or not at all. NoFile
  // when there is none (nothing is created); Failed, with the reason, when it could not be
  // written whole: the file then ends where it ended before.
  Appended appendToFile(const std::string& name, std::string_view text, std::string* error = nullptr) const;

  // Removes what lies under the name (a link itself, never its target). Answers true when
  // nothing is left under the name, also when nothing was there; false, with the reason,
  // when it could not be removed (a folder is not removed).
  bool removeFile(const std::string& name, std::string* error = nullptr) const;

  // The content of the regular file of that name; nothing when there is none or it cannot be
  // read, with the error number in *error (ENOENT: there is none).
  std::optional<std::string> readFile(const std::string& name, size_t maxBytes, int* error = nullptr) const;

  // A failure that the file system reports to every later change of this folder and of its
  // copies and subfolders, as a read-only folder, a full disk or a folder not writable for the
  // user would: the error number, and how many bytes of each new file or of each appended text
  // are written before it (none: nothing can be created, replaced or removed in the folder).
  // existingFilesWritable: the folder itself cannot change, but its files can still be
  // appended to (a folder not writable for the user that holds files that are). For tests.
  struct WriteFault {
    int error = 0;
    std::optional<size_t> bytesAccepted;
    bool existingFilesWritable = false;
  };
  void injectWriteFault(std::optional<WriteFault> fault) const;

  static bool isPlainFileName(const std::string& name);
  // $XDG_DATA_HOME/Torvex/Documents, else ~/.local/share/Torvex/Documents.
  static std::filesystem::path defaultRoot();

 private:
  struct Faults;
  DocumentsFolder(std::filesystem::path root, std::shared_ptr<Faults> faults);
  std::optional<WriteFault> fault() const;

  std::filesystem::path root_;
  std::shared_ptr<Faults> faults_;
};

}  // namespace torvex
