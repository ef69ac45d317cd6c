#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "platform/UserDefaults.h"
#include "support/TestPlatform.h"

namespace torvex {
namespace {

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::filesystem::path& p, const std::string& content) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << content;
}

class FileUserDefaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = test::makeTempFolder("torvex-defaults"); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path file() const { return dir / "Torvex" / "settings"; }
  std::filesystem::path dir;
};

TEST_F(FileUserDefaultsTest, RoundTripsValuesAcrossInstances) {
  {
    FileUserDefaults d(file());
    EXPECT_TRUE(d.loadProblem().empty());
    EXPECT_FALSE(d.integerForKey("ausgewahlteFahrzeugKategorieIndex"));
    d.setInteger("ausgewahlteFahrzeugKategorieIndex", 3);
    d.setInteger("ausgewahltesFahrzeugModellIndex", -1);
    d.setString("odd", "line\nbreak \\ and = sign");
    ASSERT_TRUE(d.synchronize());  // creates the folder
  }
  FileUserDefaults again(file());
  EXPECT_TRUE(again.loadProblem().empty());
  EXPECT_EQ(again.integerForKey("ausgewahlteFahrzeugKategorieIndex"), 3);
  EXPECT_EQ(again.integerForKey("ausgewahltesFahrzeugModellIndex"), -1);
  EXPECT_EQ(again.stringForKey("odd"), "line\nbreak \\ and = sign");
  EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
}

TEST_F(FileUserDefaultsTest, ABadLineIsSkippedAndTheFileKeptBesideTheNextSave) {
  std::filesystem::create_directories(file().parent_path());
  const std::string damaged = "# Torvex settings 1\nc=1\nthis line is broken\nd=x\\q\ne=5\n";
  writeFile(file(), damaged);
  FileUserDefaults d(file());
  EXPECT_NE(d.loadProblem().find("line 3 has no '='"), std::string::npos) << d.loadProblem();
  EXPECT_NE(d.loadProblem().find("line 4 has a bad escape"), std::string::npos) << d.loadProblem();
  EXPECT_EQ(d.integerForKey("c"), 1);  // what could be read is kept
  EXPECT_FALSE(d.stringForKey("d"));
  EXPECT_EQ(d.integerForKey("e"), 5);
  EXPECT_EQ(readFile(file()), damaged);  // nothing is written before the next save

  d.setInteger("c", 2);
  ASSERT_TRUE(d.synchronize());
  EXPECT_EQ(readFile(file().string() + ".bad"), damaged);
  FileUserDefaults again(file());
  EXPECT_TRUE(again.loadProblem().empty());
  EXPECT_EQ(again.integerForKey("c"), 2);
  EXPECT_EQ(again.integerForKey("e"), 5);

  // The copy is kept once; a later damaged file gets a copy of its own beside the first.
  ASSERT_TRUE(d.synchronize());
  writeFile(file(), "# Torvex settings 1\nbroken again\n");
  FileUserDefaults third(file());
  ASSERT_TRUE(third.synchronize());
  EXPECT_EQ(readFile(file().string() + ".bad"), damaged);
  EXPECT_EQ(readFile(file().string() + ".bad-2"), "# Torvex settings 1\nbroken again\n");
  EXPECT_FALSE(std::filesystem::exists(file().string() + ".bad-3"));
}

// A file too large to be a settings file is not read; the next save keeps it whole by renaming
// it, then saves the values, and later saves go on as usual.
TEST_F(FileUserDefaultsTest, AFileTooLargeToReadIsKeptWholeAndTheSettingsAreSaved) {
  std::filesystem::create_directories(file().parent_path());
  const std::string head = "# Torvex settings 1\nc=1\n";
  writeFile(file(), head);
  const uintmax_t size = FileUserDefaults::kMaxSettingsBytes + 1;
  std::filesystem::resize_file(file(), size);  // the rest a hole: no room taken on the disk
  const std::string bad = file().string() + ".bad";

  FileUserDefaults d(file());
  EXPECT_NE(d.loadProblem().find("cannot be read (larger than 1048576 bytes)"), std::string::npos) << d.loadProblem();
  EXPECT_NE(d.loadProblem().find("kept beside it as settings.bad"), std::string::npos) << d.loadProblem();
  EXPECT_FALSE(d.integerForKey("c"));  // nothing of it is used
  d.setInteger("c", 2);
  ASSERT_TRUE(d.synchronize()) << d.saveProblem();
  EXPECT_TRUE(d.saveProblem().empty());
  std::string whole = head;
  whole.resize(size, '\0');
  EXPECT_EQ(readFile(bad), whole);
  EXPECT_EQ(readFile(file()), "# Torvex settings 1\nc=2\n");

  d.setInteger("c", 3);
  ASSERT_TRUE(d.synchronize()) << d.saveProblem();
  FileUserDefaults again(file());
  EXPECT_TRUE(again.loadProblem().empty()) << again.loadProblem();
  EXPECT_EQ(again.integerForKey("c"), 3);
  EXPECT_EQ(std::filesystem::file_size(bad), size);
  EXPECT_FALSE(std::filesystem::exists(file().string() + ".bad-2"));
}

// The damaged file takes the first free name: whatever lies under a taken one (a file, a link
// that leads nowhere, a folder) stays as it was.
TEST_F(FileUserDefaultsTest, TheDamagedFileTakesTheFirstFreeName) {
  enum class Taker { File, DanglingLink, Folder };
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, Taker>> taken;
    const char* keptAs;
  } cases[] = {
      {"a file", {{".bad", Taker::File}}, ".bad-2"},
      {"a dangling link", {{".bad", Taker::DanglingLink}}, ".bad-2"},
      {"a folder", {{".bad", Taker::Folder}}, ".bad-2"},
      {"two names", {{".bad", Taker::File}, {".bad-2", Taker::DanglingLink}}, ".bad-3"},
  };
  const std::string damaged = "# Torvex settings 1\nbroken\nc=1\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(file().parent_path());
    std::filesystem::create_directories(file().parent_path());
    writeFile(file(), damaged);
    // What lies under a name, links not followed.
    auto entry = [](const std::filesystem::path& p) -> std::string {
      switch (std::filesystem::symlink_status(p).type()) {
        case std::filesystem::file_type::symlink: return "link to " + std::filesystem::read_symlink(p).string();
        case std::filesystem::file_type::directory: return std::filesystem::is_empty(p) ? "empty folder" : "folder";
        case std::filesystem::file_type::regular: return "file: " + readFile(p);
        default: return "nothing";
      }
    };
    std::map<std::string, std::string> takers;
    for (const auto& [suffix, taker] : c.taken) {
      const std::filesystem::path p = file().string() + suffix;
      switch (taker) {
        case Taker::File: writeFile(p, "someone else's\n"); break;
        case Taker::DanglingLink: std::filesystem::create_symlink(dir / "nowhere", p); break;
        case Taker::Folder: std::filesystem::create_directory(p); break;
      }
      takers[suffix] = entry(p);
    }
    FileUserDefaults d(file());
    d.setInteger("c", 2);
    ASSERT_TRUE(d.synchronize()) << d.saveProblem();
    EXPECT_EQ(entry(file().string() + c.keptAs), "file: " + damaged);
    EXPECT_EQ(readFile(file()), "# Torvex settings 1\nc=2\n");
    for (const auto& [suffix, was] : takers) EXPECT_EQ(entry(file().string() + suffix), was) << suffix;
    EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
  }
}

// A folder that cannot change (read-only, or not writable for the user) or a full disk: the
// save fails and says why; the settings file stays as it was under its name (a damaged one
// renamed to be kept goes back when the new one cannot be written), and the values stay to be
// saved. Once the folder takes them, the next save keeps the damaged file and saves.
TEST_F(FileUserDefaultsTest, ASaveThatFailsSaysWhyAndLosesNothing) {
  using Fault = DocumentsFolder::WriteFault;
  struct Case {
    const char* what;
    Fault fault;
    std::string earlier;
    const char* problem;
  } cases[] = {
      {"a damaged file, a read-only folder", Fault{EROFS, std::nullopt}, "# Torvex settings 1\nbroken\nc=1\n",
       "cannot be kept beside it (settings: Read-only file system)"},
      {"a damaged file, a folder not writable for the user", Fault{EACCES, std::nullopt, true},
       "# Torvex settings 1\nbroken\nc=1\n", "cannot be kept beside it (settings: Permission denied)"},
      {"a damaged file, a full disk", Fault{ENOSPC, 0}, "# Torvex settings 1\nbroken\nc=1\n",
       "the settings cannot be saved (settings: No space left on device)"},
      {"a whole file, a read-only folder", Fault{EROFS, std::nullopt}, "# Torvex settings 1\nc=1\n",
       "the settings cannot be saved (settings: Read-only file system)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(file().parent_path());
    std::filesystem::create_directories(file().parent_path());
    writeFile(file(), c.earlier);
    const bool damaged = c.earlier.find("broken") != std::string::npos;
    FileUserDefaults d(file());
    d.setInteger("c", 2);
    d.folder().injectWriteFault(c.fault);
    EXPECT_FALSE(d.synchronize());
    EXPECT_NE(d.saveProblem().find(c.problem), std::string::npos) << d.saveProblem();
    EXPECT_EQ(readFile(file()), c.earlier);
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".bad"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file().parent_path()), {}), 1);

    d.folder().injectWriteFault(std::nullopt);
    ASSERT_TRUE(d.synchronize()) << d.saveProblem();
    EXPECT_TRUE(d.saveProblem().empty());
    EXPECT_EQ(readFile(file()), "# Torvex settings 1\nc=2\n");
    EXPECT_EQ(std::filesystem::exists(file().string() + ".bad"), damaged);
    if (damaged) {
      EXPECT_EQ(readFile(file().string() + ".bad"), c.earlier);
    }
  }
}

TEST_F(FileUserDefaultsTest, LineEndsAndAByteOrderMarkDoNotMakeAFileBad) {
  std::filesystem::create_directories(file().parent_path());
  writeFile(file(), "\xEF\xBB\xBF# Torvex settings 1\r\na=1\r\n\r\nb=two\r\n");
  FileUserDefaults d(file());
  EXPECT_TRUE(d.loadProblem().empty()) << d.loadProblem();
  EXPECT_EQ(d.integerForKey("a"), 1);
  EXPECT_EQ(d.stringForKey("b"), "two");
  ASSERT_TRUE(d.synchronize());
  EXPECT_FALSE(std::filesystem::exists(file().string() + ".bad"));
  EXPECT_EQ(readFile(file()), "# Torvex settings 1\na=1\nb=two\n");
}

// A save goes through a temporary file of a name nobody can guess: links planted at the names
// a save once used (settings.tmp, ...) are never written through, and no temporary is left.
TEST_F(FileUserDefaultsTest, ASaveWritesThroughNoPlantedName) {
  std::filesystem::create_directories(file().parent_path());
  writeFile(dir / "victim", "not to be touched\n");
  for (const char* planted : {".tmp", ".tmp1", ".new"})
    std::filesystem::create_symlink(dir / "victim", file().string() + planted);
  FileUserDefaults d(file());
  d.setInteger("c", 38);
  ASSERT_TRUE(d.synchronize());
  EXPECT_EQ(readFile(file()), "# Torvex settings 1\nc=38\n");
  EXPECT_EQ(readFile(dir / "victim"), "not to be touched\n");
  size_t entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(file().parent_path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 4u);  // the settings and the three planted links
}

TEST(FileUserDefaultsParse, SkipsOnlyWhatCannotBeRead) {
  using Values = std::map<std::string, std::string>;
  struct Case {
    std::string content;
    Values values;
    const char* problem;  // nullptr: read cleanly
  };
  const Case cases[] = {
      {"# Torvex settings 1\n", {}, nullptr},
      {"# Torvex settings 1\na=1\n\nb=x=y\n# a note\n", {{"a", "1"}, {"b", "x=y"}}, nullptr},
      {"# Torvex settings 1\na=1\na=2\n", {{"a", "2"}}, nullptr},
      {"# Torvex settings 1\r\na=1\rb\r\n", {{"a", "1\rb"}}, nullptr},  // only the line end goes
      {"\xEF\xBB\xBF# Torvex settings 1\na=1", {{"a", "1"}}, nullptr},
      {"", {}, "no header"},
      {"a=1\n", {{"a", "1"}}, "no header"},
      {"# Torvex settings 9\na=1\n", {{"a", "1"}}, "no header"},
      {"# Torvex settings 1\n=1\nb=2\n", {{"b", "2"}}, "line 2 has a bad key"},
      {"# Torvex settings 1\na b=1\nb=2\n", {{"b", "2"}}, "line 2 has a bad key"},
      {"# Torvex settings 1\na=\\q\nb=2\n", {{"b", "2"}}, "line 2 has a bad escape"},
      {"# Torvex settings 1\nb=2\na=\\", {{"b", "2"}}, "line 3 has a bad escape"},
      {std::string("# Torvex settings 1\na=1\0\nb=2\n", 29), {{"b", "2"}}, "line 2 holds a NUL byte"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    std::vector<std::string> problems;
    EXPECT_EQ(FileUserDefaults::parse(c.content, &problems), c.values);
    if (c.problem) {
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_EQ(problems[0], c.problem);
    } else {
      EXPECT_TRUE(problems.empty()) << problems.front();
    }
  }
}

TEST(UserDefaultsInteger, OnlyWholeDecimalNumbersAreIntegers) {
  MemoryUserDefaults d;
  struct Case {
    const char* text;
    std::optional<long long> value;
  } cases[] = {{"12", 12}, {"-1", -1}, {"0", 0}, {"", std::nullopt}, {"1x", std::nullopt},
               {" 1", std::nullopt}, {"99999999999999999999", std::nullopt}};
  for (const auto& c : cases) {
    d.setString("k", c.text);
    EXPECT_EQ(d.integerForKey("k"), c.value) << c.text;
  }
}

}  // namespace
}  // namespace torvex
