#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace torvex {

// The application's Documents folder, where the logs, the fault report and the coding backups
// live. Only bare file names are accepted: a name with a path separator or "." / ".." has no
// place here and yields an empty path.
class DocumentsFolder {
 public:
  explicit DocumentsFolder(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  // root/name, or an empty path when the name is not a plain file name.
  std::filesystem::path pathFor(const std::string& name) const;
  // Creates the folder when it is missing. Answers false when it could not.
  bool ensureExists() const;

  // Writes a new file under the name, or under name_2, name_3, ... when that name is taken; an
  // existing file is never replaced. Whole or not at all: the content goes to a temporary file
  // in the folder, is flushed to the disk, and is then linked under the name. Answers the name
  // used; nothing when the file system did not take the file, with its reason in *error.
  std::optional<std::string> createNewFile(const std::string& name, std::string_view content,
                                           std::string* error = nullptr) const;

  // A failure that the file system reports to every later createNewFile of this folder and
  // of its copies, as a read-only folder or a full disk would: the error number, and how many
  // bytes of each file are written before it (none: creating the file fails). For tests.
  struct WriteFault {
    int error = 0;
    std::optional<size_t> bytesAccepted;
  };
  void injectWriteFault(std::optional<WriteFault> fault) const;

  static bool isPlainFileName(const std::string& name);
  // $XDG_DATA_HOME/Torvex/Documents, else ~/.local/share/Torvex/Documents.
  static std::filesystem::path defaultRoot();

 private:
  struct Faults;

  std::filesystem::path root_;
  std::shared_ptr<Faults> faults_;
};

}  // namespace torvex
