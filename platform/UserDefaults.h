#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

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

// The store kept in one small text file ("key=value" lines). A missing or unreadable file
// starts with no values and notes the problem; the file itself is only replaced, whole and
// atomically, by the next synchronize().
class FileUserDefaults : public MemoryUserDefaults {
 public:
  explicit FileUserDefaults(std::filesystem::path file);

  bool synchronize() override;

  const std::filesystem::path& file() const { return file_; }
  // Empty when the file was read cleanly (or simply did not exist yet).
  const std::string& loadProblem() const { return loadProblem_; }

  // The usual place: $XDG_CONFIG_HOME/Torvex/settings, else ~/.config/Torvex/settings.
  static std::filesystem::path defaultFile();

  // Parsing and writing of the file format, exposed for tests.
  static std::optional<std::map<std::string, std::string>> parse(const std::string& content,
                                                                 std::string* problem);
  static std::string serialize(const std::map<std::string, std::string>& values);

 private:
  std::filesystem::path file_;
  std::string loadProblem_;
};

}  // namespace torvex
