#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Documents.h"

namespace torvex {

// The small key/value store that survives a restart ("user defaults").
// Values are kept as text; integers are written in decimal.
class UserDefaults {
 public:
  virtual ~UserDefaults() = default;

  virtual std::optional<std::string> stringForKey(const std::string& key) const = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;
  virtual void removeKey(const std::string& key) = 0;
  // Writes the values through to their storage. Answers false when that failed.
  virtual bool synchronize() = 0;
  // Why the last synchronize() failed, in a few words; empty after one that succeeded.
  virtual std::string saveProblem() const { return {}; }

  // An absent key, or a value that is not a whole decimal number in range, is nullopt.
  std::optional<long long> integerForKey(const std::string& key) const;
  void setInteger(const std::string& key, long long value);
};

// In-memory store: the fake for tests and the base of the file store.
class MemoryUserDefaults : public UserDefaults {
 public:
  std::optional<std::string> stringForKey(const std::string& key) const override;
  void setString(const std::string& key, const std::string& value) override;
  void removeKey(const std::string& key) override;
  bool synchronize() override;

  int synchronizeCount() const;
  std::map<std::string, std::string> snapshot() const;

 protected:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> values_;
  int synchronizeCount_ = 0;
};

// The store kept in one small text file ("key=value" lines under a header line). Reading skips
// only what cannot be read (a line without '=', a bad key or escape, a NUL byte) and keeps the
// rest; a byte-order mark and CR LF line ends are read as well. A file that was not read whole
// (corrupt in part, or too large to be a settings file) is kept beside it by renaming it to the
// first free name of "settings.bad", "settings.bad-2", ... before the next synchronize() writes
// the values, whole and atomically; when it cannot be kept, nothing is written, and when the
// values cannot be written, it goes back under its own name. Only a regular file is read,
// renamed and replaced: a link, a FIFO or a folder in its place is left as it is, and the values
// are then not saved.
class FileUserDefaults : public MemoryUserDefaults {
 public:
  // A settings file is a few hundred bytes; one larger than this is not read.
  static constexpr size_t kMaxSettingsBytes = 1024 * 1024;

  explicit FileUserDefaults(std::filesystem::path file);

  bool synchronize() override;
  std::string saveProblem() const override;

  const std::filesystem::path& file() const { return file_; }
  // The folder that holds the file, through which it is read and written.
  const DocumentsFolder& folder() const { return folder_; }
  // Empty when the file was read whole (or simply did not exist yet); else what was skipped.
  const std::string& loadProblem() const { return loadProblem_; }

  // The usual place: $XDG_CONFIG_HOME/Torvex/settings, else ~/.config/Torvex/settings.
  static std::filesystem::path defaultFile();

  // Reading and writing of the file format, exposed for tests. parse answers every value it
  // could read; each line it skipped (and a missing header) adds a problem.
  static std::map<std::string, std::string> parse(const std::string& content,
                                                  std::vector<std::string>* problems);
  static std::string serialize(const std::map<std::string, std::string>& values);

 private:
  // Renames the file that was not read whole to a free name beside it. Answers that name (empty
  // when there is no file left to keep); nothing, with the reason, when it is still there under
  // its own name.
  std::optional<std::string> keepDamagedFile(std::string* why);

  std::filesystem::path file_;
  DocumentsFolder folder_;
  std::string loadProblem_;
  mutable std::mutex fileMutex_;            // one save at a time
  bool keepDamagedFileBeforeSaving_ = false;  // under fileMutex_ once constructed
  std::string saveProblem_;                 // under fileMutex_
};

}  // namespace torvex
