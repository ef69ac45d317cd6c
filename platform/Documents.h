#pragma once

#include <filesystem>
#include <string>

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

  static bool isPlainFileName(const std::string& name);
  // $XDG_DATA_HOME/Torvex/Documents, else ~/.local/share/Torvex/Documents.
  static std::filesystem::path defaultRoot();

 private:
  std::filesystem::path root_;
};

}  // namespace torvex
