#include <gtest/gtest.h>

#include <fstream>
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
