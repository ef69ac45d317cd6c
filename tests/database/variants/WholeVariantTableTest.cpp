/*
 * Builds the full MainDataManager over the shared test database and checks the variant table it
 * creates at start-up against fixed figures. These cover the variant count and id range, the order
 * in which fault texts are first used, and the engine variants attached to each engine ECU. They
 * also cover the total number of live-value attachments.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/MainDataManager.h"
#include "database/variants/ECUVariants.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"
#include "VariantTestSupport.h"

namespace torvex {
namespace {

// The whole table as the central object builds it at start-up.
class VariantTableAtStartUp : public ::testing::Test {
 protected:
  // Each test gets a fresh manager. platform is declared before mdm, so the manager is destroyed
  // before the services it was given.
  void SetUp() override { mdm = std::make_unique<MainDataManager>(platform.services(), test::sharedDatabase(), "127.0.0.1"); }
  test::TestPlatform platform;
  std::unique_ptr<MainDataManager> mdm;
};

TEST_F(VariantTableAtStartUp, HoldsEveryVariantOnce) {
  // This uses ASSERT because every figure below assumes exactly 370 builders.
  ASSERT_EQ(test::builtBuilders(), 370);
  EXPECT_EQ(mdm->allECUVariants.size(), 370u);
  EXPECT_EQ(mdm->allECUVariants.begin()->first, 1);
  // With 370 entries spread from 1 to 986, the ids leave gaps.
  EXPECT_EQ(mdm->allECUVariants.rbegin()->first, 986);
  for (const auto& [id, v] : mdm->allECUVariants) {
    EXPECT_EQ(v->id, id);
    // Each name is the decimal id, so id 96 has the name "96".
    EXPECT_EQ(v->name, std::to_string(id));
  }
}

TEST_F(VariantTableAtStartUp, FaultTextNumbersAreFirstUsedInOrder) {
  // Walking the builders in order, each fault-text number is first used right after the one
  // before it, and every number of the text tables is used.
  int next = 0;
  for (int b = 0; b < test::builtBuilders(); ++b) {
    const variants::VariantDef* def = test::builderDef(b);
    ASSERT_NE(def, nullptr) << b;
    for (const variants::FaultPair& pair : def->faults) {
      // Numbers already reached are skipped. Texts 0, 1, 0, 2 pass, while 0, 2 fails at 2 because
      // next is 1 at that point.
      if (pair.text < next) continue;
      ASSERT_EQ(pair.text, next) << "builder " << b << " code " << pair.code;
      ++next;
    }
  }
  // This means numbers 0 to 24771 were all used, and their count must match the fault-text table.
  EXPECT_EQ(next, 24772);
  EXPECT_EQ(static_cast<int>(mdm->allFehlerTexte.size()), next);
}

TEST_F(VariantTableAtStartUp, EngineVariantsHangOnTheirEngineECUs) {
  ASSERT_EQ(mdm->allECUs.size(), 2u);
  const auto& at12 = mdm->allECUs[0]->ECUVariants;
  const auto& at13 = mdm->allECUs[1]->ECUVariants;
  ASSERT_EQ(at12.size(), 82u);
  // The last two of the 82 entries.
  EXPECT_EQ(at12[80]->id, 809);
  EXPECT_EQ(at12[81]->id, 810);
  ASSERT_EQ(at13.size(), 2u);
  EXPECT_EQ(at13[0]->id, 96);
  EXPECT_EQ(at13[1]->id, 97);
}

TEST_F(VariantTableAtStartUp, LiveValueAttachments) {
  size_t attachments = 0;
  for (const auto& [id, v] : mdm->allECUVariants)
    attachments += v->parameterList.size() + v->parameterListOnlyForMultiframeCapableConnection.size();
  EXPECT_EQ(attachments, 5773u);
}

}  // namespace
}  // namespace torvex
