/*
 * Tests the platform services against fixed inputs and throwaway folders: locale strings reduced
 * to language subtags and language lists, `DocumentsFolder` naming, creating and renaming files,
 * the manual main queue's run order, strings-table parsing and the embedded tables, and the
 * reading of `nmcli` output. The `DocumentsFolder` tests inject write faults to check that a
 * failed write or rename leaves the folder exactly as it was. A copy of a `DocumentsFolder` sees
 * faults injected on the original, so faults can be switched on one object while another one
 * writes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>

#include "platform/Documents.h"
#include "platform/Language.h"
#include "platform/LocalizedStrings.h"
#include "platform/MainQueue.h"
#include "platform/WifiInfo.h"
#include "support/TestPlatform.h"

namespace torvex {
namespace {

// The cases show that a region, codeset or modifier after the subtag is dropped, and that the
// subtag comes out lowercased ("DE_de" gives "de"). "C", "POSIX", "C.UTF-8" and the empty string
// all give no language.
TEST(PreferredLanguage, ReportsThePrimarySubtag) {
  struct Case {
    const char* locale;
    const char* tag;
  } cases[] = {{"de_DE.UTF-8", "de"}, {"de-AT", "de"}, {"de", "de"}, {"en_GB", "en"},
               {"fr_FR@euro", "fr"},  {"C", ""},       {"POSIX", ""}, {"C.UTF-8", ""},
               {"", ""},              {"DE_de", "de"}};
  for (const auto& c : cases) EXPECT_EQ(primaryLanguageSubtag(c.locale), c.tag) << c.locale;
}

TEST(PreferredLanguage, LanguageListCountsOnlyUnderARealLocale) {
  using V = std::vector<std::string>;
  // The colon-separated list in the first argument yields both entries in order, because the
  // locale in the last argument is a real one.
  EXPECT_EQ(languagesFromLocaleSettings("en:de", "", "", "de_DE.UTF-8"), (V{"en", "de"}));
  // The second argument wins over the third and fourth, and only its subtag counts.
  EXPECT_EQ(languagesFromLocaleSettings("", "fr_FR", "de_DE", "en_US"), (V{"fr"}));
  EXPECT_EQ(languagesFromLocaleSettings("", "", "de_AT.UTF-8", "en_US"), (V{"de"}));
  // The list "de" is ignored when the effective locale is "C", so the result is empty.
  EXPECT_EQ(languagesFromLocaleSettings("de", "", "", "C"), V{});
  EXPECT_EQ(languagesFromLocaleSettings("", "", "", ""), V{});
}

TEST(DocumentsFolder, AcceptsOnlyPlainFileNames) {
  DocumentsFolder docs("/tmp/docs");
  EXPECT_EQ(docs.pathFor("Log_TorvexQJ.txt"), std::filesystem::path("/tmp/docs/Log_TorvexQJ.txt"));
  // An empty result marks a refused name: empty, dot names, anything with a separator and absolute
  // paths.
  for (const char* bad : {"", ".", "..", "../x", "a/b", "/etc/passwd"})
    EXPECT_TRUE(docs.pathFor(bad).empty()) << bad;
}

TEST(DocumentsFolder, NewFilesNeverReplaceOneAndAFailedWriteLeavesNothing) {
  const auto root = test::makeTempFolder("torvex-docs");
  auto read = [&](const std::string& name) {
    std::ifstream in(root / "Documents" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  auto names = [&] {
    std::vector<std::string> all;
    for (const auto& e : std::filesystem::directory_iterator(root / "Documents"))
      all.push_back(e.path().filename().string());
    std::sort(all.begin(), all.end());
    return all;
  };
  DocumentsFolder docs(root / "Documents");
  EXPECT_EQ(docs.createNewFile("b", "one"), "b");  // the folder is made
  // The name "b" is taken, so the new file gets the suffix "_2" and the existing "b" keeps "one".
  EXPECT_EQ(docs.createNewFile("b", "two"), "b_2");
  EXPECT_EQ(read("b"), "one");
  EXPECT_EQ(read("b_2"), "two");
  std::string why;
  EXPECT_FALSE(docs.createNewFile("../b", "x", &why));
  // On refusal the result is falsy and the reason is written to the optional out-parameter.
  EXPECT_EQ(why, "\"../b\" is no plain file name");

  // The copy is made before the fault is injected on `docs`, yet the copy's writes below still
  // fail.
  const DocumentsFolder copy = docs;  // a copy meets the same faults
  docs.injectWriteFault(DocumentsFolder::WriteFault{ENOSPC, 2});
  EXPECT_FALSE(copy.createNewFile("c", "three", &why));
  EXPECT_EQ(why, std::strerror(ENOSPC));
  docs.injectWriteFault(DocumentsFolder::WriteFault{EROFS, std::nullopt});
  EXPECT_FALSE(copy.createNewFile("c", "three", &why));
  EXPECT_EQ(why, std::strerror(EROFS));
  // Neither failed write left a partial "c" or any other entry behind.
  EXPECT_EQ(names(), (std::vector<std::string>{"b", "b_2"}));
  docs.injectWriteFault(std::nullopt);
  // With the fault cleared, "c" is still free, which confirms the earlier attempts created
  // nothing.
  EXPECT_EQ(copy.createNewFile("c", "three"), "c");
  std::filesystem::remove_all(root);
}

// Reads the whole file as bytes; a missing file gives an empty string.
std::string contentOf(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A rename to a free name moves only a regular file, never over anything; a folder that cannot
// change refuses it, a full disk does not (a rename writes no data).
TEST(DocumentsFolder, RenamesOnlyARegularFileAndOnlyToAFreeName) {
  // `renameToNewName` tries `nameFor(1)` up to `nameFor(3)`, so "kept-1", "kept-2" and "kept-3"
  // are the only candidates.
  const auto root = test::makeTempFolder("torvex-rename");
  DocumentsFolder docs(root);
  auto nameFor = [](int n) { return "kept-" + std::to_string(n); };
  enum class Kind { File, Link, Fifo, Folder, Nothing };
  struct Case {
    const char* what;
    Kind kind;
    int namesTaken;
    std::optional<DocumentsFolder::WriteFault> fault;
    std::optional<std::string> renamedTo;
    std::string why;  // when not renamed
  } cases[] = {
      {"a file", Kind::File, 0, std::nullopt, "kept-1", ""},
      {"a file, two names taken", Kind::File, 2, std::nullopt, "kept-3", ""},
      {"a file, every name taken", Kind::File, 3, std::nullopt, std::nullopt, "every name from kept-1 to kept-3 is taken"},
      {"a file on a full disk", Kind::File, 0, DocumentsFolder::WriteFault{ENOSPC, 0}, "kept-1", ""},
      {"a file in a read-only folder", Kind::File, 0, DocumentsFolder::WriteFault{EROFS, std::nullopt}, std::nullopt,
       std::string("f: ") + std::strerror(EROFS)},
      {"a link", Kind::Link, 0, std::nullopt, std::nullopt, "f is a symbolic link"},
      {"a FIFO", Kind::Fifo, 0, std::nullopt, std::nullopt, "f is no regular file"},
      {"a folder", Kind::Folder, 0, std::nullopt, std::nullopt, "f is a folder"},
      {"nothing", Kind::Nothing, 0, std::nullopt, std::nullopt, "f: there is no such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    // Gives the symbolic-link case a real target, so refusing the link does not depend on the link
    // dangling.
    std::ofstream(root / "target") << "the link's target";
    const std::filesystem::path f = root / "f";
    switch (c.kind) {
      case Kind::File: std::ofstream(f) << "the file"; break;
      case Kind::Link: std::filesystem::create_symlink(root / "target", f); break;
      case Kind::Fifo: ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); break;
      case Kind::Folder: std::filesystem::create_directory(f); break;
      case Kind::Nothing: break;
    }
    // Taken names: a file, then a link that leads nowhere, alternately.
    for (int n = 1; n <= c.namesTaken; ++n) {
      // Odd numbers get a file and even numbers get a dangling link, which shows that a link
      // leading nowhere still counts as taken.
      if (n % 2) std::ofstream(root / nameFor(n)) << "taken";
      else std::filesystem::create_symlink(root / "nowhere", root / nameFor(n));
    }
    auto listing = [&] {
      std::map<std::string, std::string> all;
      for (const auto& e : std::filesystem::directory_iterator(root)) {
        // `symlink_status` does not follow links, so a dangling link is listed as a link instead
        // of being skipped.
        const auto type = e.symlink_status().type();
        all[e.path().filename().string()] =
            type == std::filesystem::file_type::symlink ? "link:" + std::filesystem::read_symlink(e.path()).string()
            : type == std::filesystem::file_type::regular ? "file:" + contentOf(e.path())
                                                           : "other";
      }
      return all;
    };
    // This snapshot is the expectation: after a rename only the entry "f" moves under its new
    // name, and on failure nothing changes at all.
    auto expected = listing();
    docs.injectWriteFault(c.fault);
    std::string why;
    const std::optional<std::string> renamed = docs.renameToNewName("f", nameFor, 3, &why);
    // Clears the fault so that the listing and the next case's setup run without it.
    docs.injectWriteFault(std::nullopt);
    EXPECT_EQ(renamed, c.renamedTo);
    if (renamed) {
      expected[*renamed] = expected.at("f");
      expected.erase("f");
    } else {
      EXPECT_EQ(why, c.why);
    }
    EXPECT_EQ(listing(), expected);
  }
  std::filesystem::remove_all(root);
}

TEST(ManualMainQueue, RunsBlocksInOrderOfDueTimeAndPosting) {
  ManualMainQueue q;
  std::string order;
  // Not due until 50 ms have passed, so the first pass leaves this block queued.
  q.postDelayed(std::chrono::milliseconds(50), [&] { order += 'c'; });
  q.post([&] { order += 'a'; });
  q.post([&] {
    order += 'b';
    q.post([&] { order += 'n'; });  // posted while running: runs in the same pass
  });
  // Three blocks run: "a", "b", and "n", which "b" posted during the pass.
  EXPECT_EQ(q.runPending(), 3);
  EXPECT_EQ(order, "abn");
  EXPECT_EQ(q.runPending(std::chrono::milliseconds(49)), 0);
  // 49 ms plus 1 ms reaches the 50 ms delay, so "c" runs now.
  EXPECT_EQ(q.runPending(std::chrono::milliseconds(1)), 1);
  EXPECT_EQ(order, "abnc");
  EXPECT_EQ(q.pendingCount(), 0u);
}

TEST(LocalizedStrings, ParsesTablesAndAnswersMissingKeysWithTheKey) {
  std::string problem;
  // The table skips comment and blank lines and accepts the escapes \", \n and \\. The bad cases
  // below reject a missing semicolon, a missing '=', an unclosed key, an unquoted key, trailing
  // text and the escape \t.
  auto table = LocalizedStrings::parse(
      "// comment\n\n\"Main\" = \"Start\";\n  \"a \\\"q\\\"\" = \"x\\ny\\\\\" ;\n", &problem);
  ASSERT_TRUE(table) << problem;
  EXPECT_EQ(table->text("Main"), "Start");
  EXPECT_EQ(table->text("a \"q\""), "x\ny\\");
  // A key that is absent comes back as the text itself.
  EXPECT_EQ(table->text("Nicht da"), "Nicht da");
  for (const char* bad : {"\"a\" = \"b\"\n", "\"a\" \"b\";\n", "\"a = \"b\";\n", "x = \"b\";\n",
                          "\"a\" = \"b\"; junk\n", "\"a\" = \"\\t\";\n"})
    EXPECT_FALSE(LocalizedStrings::parse(bad, &problem)) << bad;
}

TEST(LocalizedStrings, EmbeddedTablesParseAndShareTheirKeys) {
  for (const char* lang : {"de", "en"}) {
    std::string problem;
    auto table = LocalizedStrings::parse(embeddedStringsTable(lang), &problem);
    ASSERT_TRUE(table) << lang << ": " << problem;
    EXPECT_GT(table->size(), 0u);
  }
  auto de = LocalizedStrings::forLanguage("de");
  // "fr" has no table of its own, and the English text is returned.
  auto en = LocalizedStrings::forLanguage("fr");  // anything but German is English
  EXPECT_EQ(de.text("Settings"), "Einstellungen");
  EXPECT_EQ(en.text("Settings"), "Settings");
  // Both loops together require the two tables to hold exactly the same set of keys.
  for (const auto& [key, value] : de.entries()) EXPECT_TRUE(en.has(key)) << key;
  for (const auto& [key, value] : en.entries()) EXPECT_TRUE(de.has(key)) << key;
}

// A key defined twice would take the text of whichever file comes last.
TEST(LocalizedStrings, EmbeddedTablesDefineEveryKeyOnce) {
  for (const char* lang : {"de", "en"}) {
    std::map<std::string, int> definitions;
    const std::string_view table = embeddedStringsTable(lang);
    // Each line is parsed on its own, so a key repeated on a later line counts twice. Parsing the
    // whole table at once would keep only one of the two definitions.
    for (size_t at = 0; at < table.size();) {
      // The last line may have no newline: `find` then returns `npos`, and `min` clamps the end to
      // the table size.
      const size_t end = std::min(table.find('\n', at), table.size());
      auto line = LocalizedStrings::parse(table.substr(at, end - at), nullptr);
      // Every single line must parse by itself, so comment and blank lines must yield empty
      // tables.
      ASSERT_TRUE(line);
      for (const auto& [key, value] : line->entries()) ++definitions[key];
      // After the last line `at` passes the table size, which ends the loop.
      at = end + 1;
    }
    for (const auto& [key, count] : definitions) EXPECT_EQ(count, 1) << lang << ": " << key;
  }
}

TEST(NmcliWifiInfo, ReadsTheActiveNetwork) {
  // Fields are separated by ':', and colons inside the BSSID are escaped as "\:". Only the line
  // whose first field is "yes" is chosen, and its BSSID comes back unescaped.
  auto net = NmcliWifiInfo::parseNmcliOutput(
      "no:Other:11\\:22\\:33\\:44\\:55\\:66\nyes:WiFi_OBDII:AA\\:BB\\:CC\\:DD\\:EE\\:FF\n");
  ASSERT_TRUE(net);
  EXPECT_EQ(net->ssid, "WiFi_OBDII");
  EXPECT_EQ(net->bssid, "AA:BB:CC:DD:EE:FF");
  // Output with no active line, and empty output, both give no network.
  EXPECT_FALSE(NmcliWifiInfo::parseNmcliOutput("no:x:y\n"));
  EXPECT_FALSE(NmcliWifiInfo::parseNmcliOutput(""));
}

}  // namespace
}  // namespace torvex
