#include <gtest/gtest.h>

#include <fstream>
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

TEST_F(FileUserDefaultsTest, CorruptFileGivesDefaultsAndStaysUntilTheNextSave) {
  std::filesystem::create_directories(file().parent_path());
  const std::string corrupt = "# Torvex settings 1\nc=1\nthis line is broken\n";
  writeFile(file(), corrupt);
  FileUserDefaults d(file());
  EXPECT_NE(d.loadProblem().find("corrupt"), std::string::npos);
  EXPECT_FALSE(d.stringForKey("c"));  // nothing of a corrupt file is trusted
  EXPECT_EQ(readFile(file()), corrupt);
  d.setInteger("c", 2);
  ASSERT_TRUE(d.synchronize());
  FileUserDefaults again(file());
  EXPECT_TRUE(again.loadProblem().empty());
  EXPECT_EQ(again.integerForKey("c"), 2);
}

TEST(FileUserDefaultsParse, RejectsMalformedContent) {
  struct Case {
    const char* content;
    bool ok;
  } cases[] = {
      {"# Torvex settings 1\n", true},
      {"# Torvex settings 1\na=1\n\nb=x=y\n", true},
      {"", false},
      {"a=1\n", false},                       // no header
      {"# Torvex settings 1\n=1\n", false},   // empty key
      {"# Torvex settings 1\na b=1\n", false},
      {"# Torvex settings 1\na=\\q\n", false},  // unknown escape
      {"# Torvex settings 1\na=\\\n", false},   // escape cut off
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_EQ(FileUserDefaults::parse(c.content, &problem).has_value(), c.ok) << c.content;
  }
  std::string withNul("# Torvex settings 1\na=1\0\n", 24);
  EXPECT_FALSE(FileUserDefaults::parse(withNul, nullptr));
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
