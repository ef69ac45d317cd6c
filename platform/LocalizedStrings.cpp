/*
 * Parses a table of "key" = "value"; lines into a map and keeps one process-wide table that
 * localizedString looks keys up in. forLanguage picks the embedded German table for "de" and the
 * English one for any other language; setMain installs a table as the main one. text falls back to
 * the key itself when the table has no entry.
 */
#include "platform/LocalizedStrings.h"

#include <cstdio>

namespace torvex {

namespace {

// Reads a quoted text starting at s[i] == '"'; leaves i after the closing quote.
std::optional<std::string> readQuoted(std::string_view s, size_t& i) {
  if (i >= s.size() || s[i] != '"') return std::nullopt;
  std::string out;
  for (++i; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') {
      ++i;
      return out;
    }
    if (c == '\\') {
      if (++i >= s.size()) return std::nullopt;
      switch (s[i]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        default: return std::nullopt;
      }
    } else if (c == '\n') {
      return std::nullopt;
    } else {
      out += c;
    }
  }
  return std::nullopt;
}

void skipBlanks(std::string_view s, size_t& i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
}

}  // namespace

std::optional<LocalizedStrings> LocalizedStrings::parse(std::string_view content,
                                                        std::string* problem) {
  LocalizedStrings result;
  size_t i = 0;
  int line = 0;
  while (i < content.size()) {
    ++line;
    size_t end = content.find('\n', i);
    if (end == std::string_view::npos) end = content.size();
    std::string_view text = content.substr(i, end - i);
    size_t j = 0;
    skipBlanks(text, j);
    // Blank lines and lines starting with // after blanks are skipped.
    if (j == text.size() || text.substr(j, 2) == "//") {
      i = end + 1;
      continue;
    }
    auto key = readQuoted(text, j);
    skipBlanks(text, j);
    bool ok = key.has_value() && j < text.size() && text[j] == '=';
    std::optional<std::string> value;
    if (ok) {
      ++j;
      skipBlanks(text, j);
      value = readQuoted(text, j);
      skipBlanks(text, j);
      ok = value.has_value() && j < text.size() && text[j] == ';';
      if (ok) {
        ++j;
        skipBlanks(text, j);
        // Only blanks may follow the ';', so a trailing comment fails the line.
        ok = j == text.size();
      }
    }
    if (!ok) {
      // One bad line rejects the whole table, naming its 1-based line number.
      if (problem) *problem = "line " + std::to_string(line) + " is not \"key\" = \"value\";";
      return std::nullopt;
    }
    // A repeated key keeps its last value.
    result.table_.insert_or_assign(*key, *value);
    i = end + 1;
  }
  return result;
}

LocalizedStrings LocalizedStrings::forLanguage(const std::string& language) {
  std::string problem;
  auto parsed = parse(embeddedStringsTable(language == "de" ? "de" : "en"), &problem);
  if (!parsed) {
    std::fprintf(stderr, "localized strings (%s): %s\n", language.c_str(), problem.c_str());
    // A table that fails to parse gives an empty table, under which every text is its own key.
    return {};
  }
  return std::move(*parsed);
}

namespace {
LocalizedStrings& mainTable() {
  // Made at first use; setMain assigns over it.
  static LocalizedStrings table;
  return table;
}
}  // namespace

const LocalizedStrings& LocalizedStrings::main() { return mainTable(); }

void LocalizedStrings::setMain(LocalizedStrings strings) { mainTable() = std::move(strings); }

std::string localizedString(const std::string& key) { return LocalizedStrings::main().text(key); }

std::string LocalizedStrings::text(const std::string& key) const {
  auto it = table_.find(key);
  return it == table_.end() ? key : it->second;
}

bool LocalizedStrings::has(const std::string& key) const { return table_.count(key) != 0; }

}  // namespace torvex
