/*
 * Keeps user settings as text, in memory and in one file of "key=value" lines under a header line.
 * integerForKey and setInteger store numbers as decimal text through the string calls.
 * FileUserDefaults loads the file through its DocumentsFolder in the constructor with parse. When
 * the file was not read whole, the constructor sets a flag so that synchronize renames the file
 * aside before it writes serialize's output in its place. mutex_ guards the values and fileMutex_
 * guards the saves, so setters are not held up by disk work.
 */
#include "platform/UserDefaults.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

namespace torvex {

namespace {

// Compared exactly with the first line by parse and always written first by serialize.
constexpr std::string_view kHeader = "# Torvex settings 1";
// Damaged settings files kept beside them: settings.bad, settings.bad-2, ...
constexpr int kMaxDamagedFilesKept = 100;

// Gives "settings.bad" for n = 1 and "settings.bad-3" for n = 3.
std::string damagedFileName(const std::string& name, int n) {
  return name + (n == 1 ? ".bad" : ".bad-" + std::to_string(n));
}

// Keys allow only letters, digits, '_', '-' and '.', so a key never holds '=', a line end or a
// leading '#', and parse can split each line at its first '='.
bool isKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.';
}

bool validKey(const std::string& key) {
  if (key.empty()) return false;
  for (char c : key)
    if (!isKeyChar(c)) return false;
  return true;
}

// The backslash is escaped too, so unescapeValue can undo the escapes without doubt. A value "a",
// LF, "b" becomes the single line text a\nb.
std::string escapeValue(const std::string& value) {
  std::string out;
  for (char c : value) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// A lone backslash at the end, or an escape other than \\, \n and \r, makes the whole value
// unreadable. parse then skips that line.
std::optional<std::string> unescapeValue(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i >= text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

}  // namespace

// from_chars must use up the whole text and does not skip blanks or take a '+', so "12x", " 12"
// and "+5" give nullopt. So does a number beyond the range of long long.
std::optional<long long> UserDefaults::integerForKey(const std::string& key) const {
  auto text = stringForKey(key);
  if (!text || text->empty()) return std::nullopt;
  long long value = 0;
  const char* first = text->data();
  const char* last = first + text->size();
  auto [ptr, ec] = std::from_chars(first, last, value);
  // ec is result_out_of_range for a number too large for long long.
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

void UserDefaults::setInteger(const std::string& key, long long value) {
  setString(key, std::to_string(value));
}

std::optional<std::string> MemoryUserDefaults::stringForKey(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryUserDefaults::setString(const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex_);
  values_.insert_or_assign(key, value);
}

void MemoryUserDefaults::removeKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  values_.erase(key);
}

// There is nothing to write in memory. The call is only counted, so tests can check how often a
// save was asked for.
bool MemoryUserDefaults::synchronize() {
  std::lock_guard lock(mutex_);
  ++synchronizeCount_;
  return true;
}

int MemoryUserDefaults::synchronizeCount() const {
  std::lock_guard lock(mutex_);
  return synchronizeCount_;
}

std::map<std::string, std::string> MemoryUserDefaults::snapshot() const {
  std::lock_guard lock(mutex_);
  return values_;
}

// folder_ is built from file_, which works only because file_ is declared before it.
FileUserDefaults::FileUserDefaults(std::filesystem::path file)
    : file_(std::move(file)), folder_(file_.parent_path()) {
  // A missing file leaves the flag false, so the first save simply creates the file.
  if (!folder_.hasEntry(file_.filename().string())) return;  // first start: no values yet
  // Whatever goes wrong from here, the file is kept beside the next save.
  keepDamagedFileBeforeSaving_ = true;
  const std::string name = file_.filename().string();
  const std::string keptAs = "the file is kept beside it as " + damagedFileName(name, 1) + " (or " +
                             damagedFileName(name, 2) + ", ... when that name is taken) at the next save";
  int error = 0;
  // readFile reports EFBIG when the file exceeds the size limit, and the message says so instead
  // of giving the error text.
  const std::optional<std::string> content = folder_.readFile(name, kMaxSettingsBytes, &error);
  if (!content) {
    loadProblem_ = "settings file " + file_.string() + " cannot be read (" +
                   (error == EFBIG ? "larger than " + std::to_string(kMaxSettingsBytes) + " bytes"
                                   : fileErrorText(error)) +
                   "); using defaults, " + keptAs;
    return;
  }
  std::vector<std::string> problems;
  values_ = parse(*content, &problems);
  // Only a file parsed without a single problem clears the flag again.
  if (problems.empty()) {
    keepDamagedFileBeforeSaving_ = false;
    return;
  }
  std::string list;
  for (const auto& p : problems) list += (list.empty() ? "" : "; ") + p;
  loadProblem_ = "settings file " + file_.string() + " is corrupt in part (" + list +
                 "); the rest is used, and " + keptAs;
}

// A missing header is noted but does not stop parsing: the lines after it are still read. A key
// given twice keeps its last value, so "a=1" then "a=2" gives a = 2.
std::map<std::string, std::string> FileUserDefaults::parse(const std::string& content,
                                                           std::vector<std::string>* problems) {
  auto note = [&](std::string problem) {
    if (problems) problems->push_back(std::move(problem));
  };
  std::map<std::string, std::string> values;
  std::string_view rest(content);
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (rest.substr(0, kByteOrderMark.size()) == kByteOrderMark) rest.remove_prefix(kByteOrderMark.size());
  int number = 0;
  while (!rest.empty()) {
    const size_t lf = rest.find('\n');
    std::string_view line = rest.substr(0, lf);
    // A last line without LF is taken whole, so the content "x=1" is one line.
    rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a CR LF line end
    // The CR is already stripped here, so a header with a CR LF line end is accepted.
    if (number == 1 && line == kHeader) continue;
    if (number == 1) note("no header");
    if (line.empty() || line.front() == '#') continue;  // blank lines and notes
    const std::string lineNo = "line " + std::to_string(number);
    if (line.find('\0') != std::string_view::npos) {
      note(lineNo + " holds a NUL byte");
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      note(lineNo + " has no '='");
      continue;
    }
    // Only the first '=' splits, so "k=a=b" stores "a=b" under k.
    std::string key(line.substr(0, eq));
    if (!validKey(key)) {
      note(lineNo + " has a bad key");
      continue;
    }
    auto value = unescapeValue(std::string(line.substr(eq + 1)));
    if (!value) {
      note(lineNo + " has a bad escape");
      continue;
    }
    values.insert_or_assign(std::move(key), std::move(*value));
  }
  // Empty content, or content holding only a byte-order mark, has no lines and so no header.
  if (number == 0) note("no header");
  return values;
}

// The map is ordered by key, so the same values always give the same text.
std::string FileUserDefaults::serialize(const std::map<std::string, std::string>& values) {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, value] : values) {
    if (!validKey(key)) continue;  // never written by this program; keep the file parseable
    out += key;
    out += '=';
    out += escapeValue(value);
    out += '\n';
  }
  return out;
}

std::optional<std::string> FileUserDefaults::keepDamagedFile(std::string* why) {
  const std::string name = file_.filename().string();
  // An empty string means that there was nothing to keep, and synchronize goes on to write.
  // nullopt means that the file still stands under its name, and synchronize then writes nothing.
  if (!folder_.hasEntry(name)) return std::string();  // gone meanwhile: nothing to keep
  // Renamed, not copied: a file too large to be read is kept whole all the same.
  if (auto kept = folder_.renameToNewName(name, [&](int n) { return damagedFileName(name, n); },
                                          kMaxDamagedFilesKept, why))
    return kept;
  // A rename that failed because the file vanished meanwhile counts as nothing left to keep.
  if (!folder_.hasEntry(name)) return std::string();  // gone while it was being renamed
  return std::nullopt;
}

// The values are serialized under mutex_ and the lock is released before any file work. fileMutex_
// alone then lets one save run at a time.
bool FileUserDefaults::synchronize() {
  std::string content;
  {
    std::lock_guard lock(mutex_);
    ++synchronizeCount_;
    content = serialize(values_);
  }
  std::lock_guard fileLock(fileMutex_);
  const std::string name = file_.filename().string();
  std::string why;
  // A file that was not read whole is replaced only once it is kept beside.
  std::string kept;
  // The flag is cleared only after the file has been moved aside, so a failed keep is tried again
  // at the next save.
  if (keepDamagedFileBeforeSaving_) {
    const std::optional<std::string> keptAs = keepDamagedFile(&why);
    if (!keptAs) {
      saveProblem_ = "the settings file that was not read whole cannot be kept beside it (" + why +
                     "); it is left as it is and the settings are not saved";
      return false;
    }
    kept = *keptAs;
    keepDamagedFileBeforeSaving_ = false;
  }
  if (!folder_.replaceFile(name, content, &why)) {
    saveProblem_ = "the settings cannot be saved (" + why + ")";
    // The damaged file goes back under its name, to be kept again by the next save: until a
    // save succeeds, the folder stays as it was.
    std::string back;
    if (!kept.empty()) {
      // The generator returns the original name and the limit is 1, so only that name is tried
      // when moving the kept file back. The flag is set again only when that move succeeds.
      if (folder_.renameToNewName(kept, [&](int) { return name; }, 1, &back))
        keepDamagedFileBeforeSaving_ = true;
      else
        saveProblem_ += "; the file that was not read whole is kept as " + kept + " (" + back + ")";
    }
    return false;
  }
  // A successful save clears the message, so saveProblem is empty after it.
  saveProblem_.clear();
  return true;
}

std::string FileUserDefaults::saveProblem() const {
  std::lock_guard fileLock(fileMutex_);
  return saveProblem_;
}

// An empty XDG_CONFIG_HOME counts as unset. Without HOME the base is the relative "./.config".
// With XDG_CONFIG_HOME=/x the result is /x/Torvex/settings.
std::filesystem::path FileUserDefaults::defaultFile() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home && *home ? home : ".") / ".config";
  }
  return base / "Torvex" / "settings";
}

}  // namespace torvex
