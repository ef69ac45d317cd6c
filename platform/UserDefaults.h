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
// is kept (as "settings.bad", "settings.bad-2", ...) before the next synchronize() replaces
// it, whole and atomically; when no copy can be kept, the file is not replaced. Only a regular
// file is read and replaced: a link, a FIFO or a folder in its place is left as it is, and the
// values are then not saved.
class FileUserDefaults : public MemoryUserDefaults {
 public:
  explicit FileUserDefaults(std::filesystem::path file);

  bool synchronize() override;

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
  bool keepCopyOfDamagedFile();

  std::filesystem::path file_;
  DocumentsFolder folder_;
  std::string loadProblem_;
  std::mutex fileMutex_;                  // one save at a time
  bool keepCopyBeforeReplacing_ = false;  // under fileMutex_ once constructed
};

}  // namespace torvex
