// Makes a test program fail when one of its tests changed the database that the tests of the
// process share: such a test must build a database of its own (test::privateDatabase()).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "support/TestDatabase.h"

namespace torvex::test {
namespace {

class SharedDatabaseGuard : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { before_ = sharedDatabaseDigests(); }
  void OnTestEnd(const ::testing::TestInfo& info) override {
    // A database built during the test is new, not changed: compare only what existed before.
    const auto after = sharedDatabaseDigests();
    for (const auto& [language, digest] : before_) {
      auto it = after.find(language);
      if (it == after.end() || it->second != digest) {
        changedBy_.push_back(std::string(info.test_suite_name()) + "." + info.name() + " (" +
                             language + ")");
        break;
      }
    }
  }
  void OnTestProgramEnd(const ::testing::UnitTest&) override {
    if (changedBy_.empty()) return;
    for (const std::string& name : changedBy_)
      std::fprintf(stderr, "The shared database was changed by %s\n", name.c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }

 private:
  std::map<std::string, uint64_t> before_;
  std::vector<std::string> changedBy_;
};

const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new SharedDatabaseGuard);
  return true;
}();

}  // namespace
}  // namespace torvex::test
