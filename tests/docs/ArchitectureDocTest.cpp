// docs/ARCHITECTURE.md names the code it describes in backticks. Every such name must exist in
// the source tree, so that the map is not left pointing at code that was renamed or removed:
// - a path (it holds a '/'): that file or folder, relative to the source root;
// - a file name (a known extension, no '/'): a file of that name in the scanned folders;
// - an identifier: a whole word of some source or build file (.h, .cpp, CMake, scripts), so a
//   name found only in prose does not count;
// - Scope::member (any number of parts): every part a word, and the member either written as
//   Scope::member in some file or a word inside the body of a class, struct, enum or namespace
//   of the scope's name.
// Anything else in backticks (a command, an option, a setting) is no name and is not checked,
// nor is anything in a fenced block.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

namespace torvex {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = TORVEX_SOURCE_DIR;

// The folders whose files the names are looked up in; the extensions of the files whose words
// count, and of the names taken for file names.
const char* const kScannedFolders[] = {"platform", "core",  "database", "simulator", "link",
                                       "procedures", "ui",  "app",      "tests",     "bench",
                                       "cmake",      "scripts", "resources"};
const char* const kWordExtensions[] = {".h", ".cpp", ".txt", ".cmake", ".sh"};
const char* const kFileExtensions[] = {".h", ".cpp", ".txt", ".cmake", ".sh", ".strings", ".md", ".in"};

bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool isIdentifier(const std::string& s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!isIdentifierChar(c)) return false;
  return true;
}

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The words of the scanned source files, the "A::b" written in them, the bodies of the types
// and namespaces they declare, and the names of every file in the scanned folders.
class SourceTree {
 public:
  SourceTree() {
    add(kRoot / "CMakeLists.txt");
    for (const char* folder : kScannedFolders)
      for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
        if (!entry.is_regular_file()) continue;
        const fs::path& path = entry.path();
        fileNames_.insert(path.filename().string());
        // This file names what it looks for; it does not count as where it is found.
        if (path.filename() == fs::path(__FILE__).filename()) continue;
        for (const char* ext : kWordExtensions)
          if (path.extension() == ext) add(path);
      }
  }

  size_t fileCount() const { return texts_.size(); }

  // Why the name is not there; empty when it is (or when it is no name at all).
  std::string problemWith(const std::string& name) const {
    if (name.find('/') != std::string::npos) {
      if (!isPathLike(name)) return {};
      return fs::exists(kRoot / name) ? std::string() : "no such file or folder";
    }
    if (isFileName(name)) return fileNames_.count(name) ? std::string() : "no file of that name";
    if (isIdentifier(name)) return words_.count(name) ? std::string() : "no such word in the sources";
    std::vector<std::string> parts;
    if (!splitQualified(name, &parts)) return {};
    for (const std::string& part : parts)
      if (!words_.count(part)) return "no word " + part + " in the sources";
    const std::string& scope = parts[parts.size() - 2];
    const std::string& member = parts.back();
    if (qualified_.count(scope + "::" + member)) return {};
    const auto bodies = bodiesOf_.find(scope);
    if (bodies == bodiesOf_.end()) return "no declaration of " + scope;
    for (const Body& body : bodies->second)
      if (holdsWord(texts_[body.file], body.begin, body.end, member)) return {};
    return member + " is not declared in " + scope;
  }

  // Whether the text in backticks is something this check looks up.
  bool isName(const std::string& name) const {
    if (name.find('/') != std::string::npos) return isPathLike(name);
    std::vector<std::string> parts;
    return isFileName(name) || isIdentifier(name) || splitQualified(name, &parts);
  }

 private:
  static bool isPathLike(const std::string& s) {
    for (char c : s)
      if (!(isIdentifierChar(c) || c == '/' || c == '.' || c == '-')) return false;
    return s.front() != '/' && s.front() != '-';
  }
  static bool isFileName(const std::string& s) {
    if (!isPathLike(s)) return false;
    const std::string ext = fs::path(s).extension().string();
    for (const char* known : kFileExtensions)
      if (ext == known) return true;
    return false;
  }
  // "A::b" or "A::B::c" into its parts; false for anything else.
  static bool splitQualified(const std::string& s, std::vector<std::string>* parts) {
    parts->clear();
    size_t at = 0;
    for (;;) {
      const size_t sep = s.find("::", at);
      parts->push_back(s.substr(at, sep == std::string::npos ? std::string::npos : sep - at));
      if (!isIdentifier(parts->back())) return false;
      if (sep == std::string::npos) break;
      at = sep + 2;
    }
    return parts->size() >= 2;
  }

  // The text between the braces of a declaration.
  struct Body {
    size_t file, begin, end;
  };

  static bool holdsWord(const std::string& text, size_t begin, size_t end, const std::string& word) {
    for (size_t at = text.find(word, begin); at != std::string::npos && at + word.size() <= end;
         at = text.find(word, at + 1)) {
      const bool startsWord = at == 0 || !isIdentifierChar(text[at - 1]);
      const bool endsWord = at + word.size() == text.size() || !isIdentifierChar(text[at + word.size()]);
      if (startsWord && endsWord) return true;
    }
    return false;
  }

  // The body of the declaration whose name ends at `after`: from the '{' that follows the name
  // (directly, or after a base list) to its matching '}'. Nothing for a mention in a text or a
  // forward declaration.
  static std::optional<std::pair<size_t, size_t>> bodyAfter(const std::string& text, size_t after) {
    auto skipBlanks = [&] {
      while (after < text.size() && std::isspace(static_cast<unsigned char>(text[after]))) ++after;
    };
    skipBlanks();
    if (text.compare(after, 5, "final") == 0) after += 5;
    skipBlanks();
    if (after >= text.size() || (text[after] != '{' && text[after] != ':')) return std::nullopt;
    const size_t open = text.find_first_of("{;", after);
    if (open == std::string::npos || text[open] == ';') return std::nullopt;
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
      if (text[i] == '{') ++depth;
      if (text[i] == '}' && --depth == 0) return std::pair(open, i);
    }
    return std::pair(open, text.size());
  }

  void add(const fs::path& path) {
    const size_t index = texts_.size();
    const std::string& text = texts_.emplace_back(readText(path));
    // The identifiers in order, each with where it begins and ends.
    struct Token {
      std::string word;
      size_t begin, end;
    };
    std::vector<Token> tokens;
    for (size_t i = 0; i < text.size();) {
      if (!isIdentifierChar(text[i])) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < text.size() && isIdentifierChar(text[end])) ++end;
      tokens.push_back({text.substr(i, end - i), i, end});
      i = end;
    }
    for (size_t t = 0; t < tokens.size(); ++t) {
      words_.insert(tokens[t].word);
      if (t > 0 && tokens[t - 1].end + 2 == tokens[t].begin && text.compare(tokens[t - 1].end, 2, "::") == 0)
        qualified_.insert(tokens[t - 1].word + "::" + tokens[t].word);
      const std::string& keyword = tokens[t].word;
      if (keyword != "class" && keyword != "struct" && keyword != "enum" && keyword != "namespace")
        continue;
      size_t n = t + 1;
      if (keyword == "enum" && n < tokens.size() && (tokens[n].word == "class" || tokens[n].word == "struct"))
        ++n;
      if (n >= tokens.size()) continue;
      if (auto body = bodyAfter(text, tokens[n].end))
        bodiesOf_[tokens[n].word].push_back({index, body->first, body->second});
    }
  }

  std::vector<std::string> texts_;
  std::unordered_set<std::string> words_;
  std::unordered_set<std::string> qualified_;  // "A::b" as written in some file
  std::set<std::string> fileNames_;
  std::map<std::string, std::vector<Body>> bodiesOf_;
};

const SourceTree& sourceTree() {
  static const SourceTree tree;
  return tree;
}

// The texts in backticks outside fenced blocks, in order.
std::vector<std::string> backtickedTexts(const std::string& markdown) {
  std::vector<std::string> out;
  std::istringstream lines(markdown);
  std::string line;
  bool fenced = false;
  while (std::getline(lines, line)) {
    if (line.rfind("```", 0) == 0) {
      fenced = !fenced;
      continue;
    }
    if (fenced) continue;
    for (size_t open = line.find('`'); open != std::string::npos; open = line.find('`', open)) {
      const size_t close = line.find('`', open + 1);
      if (close == std::string::npos) break;
      out.push_back(line.substr(open + 1, close - open - 1));
      open = close + 1;
    }
  }
  return out;
}

// The check itself tells names that are there from names that are not.
TEST(ArchitectureDoc, TheCheckTellsNamesThatExistFromNamesThatDoNot) {
  struct Case {
    std::string text;
    bool isName;
    bool exists;
  };
  const Case cases[] = {
      {"platform/Documents.h", true, true},
      {"simulator/sessions/", true, true},
      {"platform/NoSuchHeader.h", true, false},
      {"Documents.h", true, true},
      {"NoSuchHeader.h", true, false},
      {"LongOperation", true, true},
      {"NoSuchClassInTorvex", true, false},
      {"LongOperation::requestStop", true, true},
      {"FakeFault::Close", true, true},
      {"DocumentsFolder::WriteFault", true, true},
      {"DocumentsFolder::requestStop", true, false},  // a member of another class
      {"AnswerCollector::isEchoOfARequest", true, false},  // of another class in the same file
      {"AdapterStep::isEchoOfARequest", true, true},
      {"LongOperation::noSuchMember", true, false},
      {"NoSuchClassInTorvex::requestStop", true, false},
      {"ctest --test-dir build-test", false, true},
      {"ASAN_OPTIONS=detect_leaks=0", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(sourceTree().isName(c.text), c.isName);
    EXPECT_EQ(sourceTree().problemWith(c.text).empty(), c.exists);
  }
}

TEST(ArchitectureDoc, EveryNameInBackticksExistsInTheSourceTree) {
  const fs::path doc = kRoot / "docs" / "ARCHITECTURE.md";
  ASSERT_TRUE(fs::is_regular_file(doc)) << doc;
  ASSERT_GT(sourceTree().fileCount(), 100u);
  size_t checked = 0;
  for (const std::string& text : backtickedTexts(readText(doc))) {
    if (!sourceTree().isName(text)) continue;
    ++checked;
    const std::string problem = sourceTree().problemWith(text);
    EXPECT_TRUE(problem.empty()) << "`" << text << "`: " << problem;
  }
  // The map names the code it describes; a parse that finds few names has gone wrong.
  EXPECT_GE(checked, 100u);
}

}  // namespace
}  // namespace torvex
