#include "platform/UserDefaults.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace torvex {

namespace {

constexpr const char* kHeader = "# Torvex settings 1";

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

std::optional<long long> UserDefaults::integerForKey(const std::string& key) const {
  auto text = stringForKey(key);
  if (!text || text->empty()) return std::nullopt;
  long long value = 0;
  const char* first = text->data();
  const char* last = first + text->size();
  auto [ptr, ec] = std::from_chars(first, last, value);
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

FileUserDefaults::FileUserDefaults(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;  // first start: no values yet
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    loadProblem_ = "settings file " + file_.string() + " cannot be read; using defaults";
    return;
  }
  std::ostringstream content;
  content << in.rdbuf();
  std::string problem;
  auto parsed = parse(content.str(), &problem);
  if (!parsed) {
    loadProblem_ = "settings file " + file_.string() + " is corrupt (" + problem + "); using defaults";
    return;
  }
  values_ = std::move(*parsed);
}

std::optional<std::map<std::string, std::string>> FileUserDefaults::parse(const std::string& content,
                                                                          std::string* problem) {
  auto fail = [&](std::string why) -> std::optional<std::map<std::string, std::string>> {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  if (content.find('\0') != std::string::npos) return fail("contains a NUL byte");
  std::map<std::string, std::string> values;
  std::istringstream in(content);
  std::string line;
  int number = 0;
  bool sawHeader = false;
  while (std::getline(in, line)) {
    ++number;
    if (number == 1) {
      if (line != kHeader) return fail("unknown header");
      sawHeader = true;
      continue;
    }
    if (line.empty()) continue;
    auto eq = line.find('=');
    if (eq == std::string::npos) return fail("line " + std::to_string(number) + " has no '='");
    std::string key = line.substr(0, eq);
    if (!validKey(key)) return fail("line " + std::to_string(number) + " has a bad key");
    auto value = unescapeValue(line.substr(eq + 1));
    if (!value) return fail("line " + std::to_string(number) + " has a bad escape");
    values.insert_or_assign(key, *value);
  }
  if (!sawHeader) return fail("empty file");
  return values;
}

std::string FileUserDefaults::serialize(const std::map<std::string, std::string>& values) {
  std::string out = kHeader;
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

bool FileUserDefaults::synchronize() {
  std::string content;
  {
    std::lock_guard lock(mutex_);
    ++synchronizeCount_;
    content = serialize(values_);
  }
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  auto temp = file_;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << content;
    out.flush();
    if (!out) return false;
  }
  std::filesystem::rename(temp, file_, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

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
