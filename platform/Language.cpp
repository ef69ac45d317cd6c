/*
 * Turns the locale environment variables into an ordered list of bare language subtags without
 * duplicates, which the system implementation of the preferred-languages interface answers.
 */
#include "platform/Language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace torvex {

std::string primaryLanguageSubtag(const std::string& locale) {
  std::string tag;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    tag += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // C and POSIX name no language, and a tag with any character outside a to z is dropped too; e.g.
  // "C.UTF-8" and "zh2" both give "".
  if (tag == "c" || tag == "posix") return {};
  for (char c : tag)
    if (c < 'a' || c > 'z') return {};
  return tag;
}

std::vector<std::string> languagesFromLocaleSettings(const std::string& languageList,
                                                     const std::string& lcAll,
                                                     const std::string& lcMessages,
                                                     const std::string& lang) {
  std::vector<std::string> out;
  auto add = [&](const std::string& locale) {
    auto tag = primaryLanguageSubtag(locale);
    if (!tag.empty() && std::find(out.begin(), out.end(), tag) == out.end()) out.push_back(tag);
  };
  // The first of LC_ALL, LC_MESSAGES and LANG that is set is the locale in force. LANGUAGE
  // lists preferences, but only counts when that locale is not "C".
  std::string inForce = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
  // For example, LANGUAGE "de:en" with only LANG "fr_FR.UTF-8" set gives de, en, fr; with LANG "C"
  // it gives nothing at all.
  if (!primaryLanguageSubtag(inForce).empty()) {
    size_t start = 0;
    // The <= lets an empty list or a trailing ':' yield one empty piece, which add drops.
    while (start <= languageList.size()) {
      size_t end = languageList.find(':', start);
      if (end == std::string::npos) end = languageList.size();
      add(languageList.substr(start, end - start));
      start = end + 1;
    }
  }
  add(inForce);
  return out;
}

std::vector<std::string> SystemPreferredLanguages::languages() const {
  // An unset variable and an empty one count the same.
  auto env = [](const char* name) {
    const char* v = std::getenv(name);
    return std::string(v ? v : "");
  };
  return languagesFromLocaleSettings(env("LANGUAGE"), env("LC_ALL"), env("LC_MESSAGES"),
                                     env("LANG"));
}

}  // namespace torvex
