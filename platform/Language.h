#pragma once

#include <string>
#include <vector>

namespace torvex {

// The user's preferred languages, most preferred first, each as its bare primary subtag
// ("de", "en"), as the phone platform reported them.
class PreferredLanguages {
 public:
  virtual ~PreferredLanguages() = default;
  virtual std::vector<std::string> languages() const = 0;
};

// Reads the locale of the session (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG).
class SystemPreferredLanguages : public PreferredLanguages {
 public:
  std::vector<std::string> languages() const override;
};

class FixedPreferredLanguages : public PreferredLanguages {
 public:
  explicit FixedPreferredLanguages(std::vector<std::string> languages)
      : languages_(std::move(languages)) {}
  std::vector<std::string> languages() const override { return languages_; }

 private:
  std::vector<std::string> languages_;
};

// "de_DE.UTF-8" -> "de", "de-AT" -> "de", "en" -> "en"; "C", "POSIX" and "" -> "" (no language).
std::string primaryLanguageSubtag(const std::string& locale);

// The locale variables' values in order of precedence -> preferred languages, duplicates and
// entries without a language dropped.
std::vector<std::string> languagesFromLocaleSettings(const std::string& languageList,
                                                     const std::string& lcAll,
                                                     const std::string& lcMessages,
                                                     const std::string& lang);

}  // namespace torvex
