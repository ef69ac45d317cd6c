#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace torvex {

// The screen and coding texts, looked up by key. A key without a text answers the key itself.
class LocalizedStrings {
 public:
  LocalizedStrings() = default;
  // The compiled-in table of the language: German for "de", English for anything else.
  static LocalizedStrings forLanguage(const std::string& language);
  // Reads a table in the ".strings" form: lines of "key" = "value"; with \" \\ \n escapes,
  // blank lines and lines starting with // ignored. Answers nothing on a malformed line.
  static std::optional<LocalizedStrings> parse(std::string_view content, std::string* problem);

  // The program's own table (like the main bundle's): empty, so every key answers itself,
  // until the composition root installs the table of the user's language at start-up.
  static const LocalizedStrings& main();
  static void setMain(LocalizedStrings strings);

  std::string text(const std::string& key) const;
  bool has(const std::string& key) const;
  size_t size() const { return table_.size(); }
  const std::map<std::string, std::string>& entries() const { return table_; }

 private:
  std::map<std::string, std::string> table_;
};

// The text of the key in the program's own table, or the key itself.
std::string localizedString(const std::string& key);

// The embedded tables (generated from resources/strings at build time).
std::string_view embeddedStringsTable(const std::string& language);

}  // namespace torvex
