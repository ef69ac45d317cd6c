#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Codes.h"
#include "link/AnswerCollector.h"

namespace torvex {
namespace {

struct Collected {
  std::string answer;
  std::string display;
  bool complete;
  std::vector<std::string> notes;
};

Collected collect(const std::vector<std::string>& chunks, bool multiFrame, int adapterClass,
                  size_t limit = 1000) {
  Collected out{};
  AnswerCollector c(multiFrame, limit, [&] { return adapterClass; },
                    [&](const std::string& note) { out.notes.push_back(note); });
  for (std::string chunk : chunks) {
    if (c.take(reinterpret_cast<uint8_t*>(chunk.data()), chunk.size())) break;
  }
  out.answer.assign(c.answer().begin(), c.answer().end());
  out.display = c.display();
  out.complete = c.complete();
  return out;
}

// The prompt rules, chunk by chunk: a plain request ends at the first prompt; a multi-frame
// request of the own adapters only once "CAF1" has been seen, however the chunks fall.
TEST(AnswerCollectorTest, PromptCompletesTheAnswerAsTheAdapterClassSays) {
  struct Case {
    std::vector<std::string> chunks;
    bool multiFrame;
    int adapterClass;
    const char* answer;
    const char* display;
    bool complete;
  };
  const Case cases[] = {
      {{"18 02 FF FF\r58 00\r\r>"}, false, kAdapterClassOther, "18 02 FF FF#58 00##>",
       "18 02 FF FF#58 00##", true},
      {{"OK\r\r>XY"}, false, kAdapterClassOther, "OK##>XY", "OK##XY", true},
      {{">AT CAF1\rOK\r\r>"}, true, kAdapterClassOwnOld, ">AT CAF1#OK##>", ">AT CAF1#OK##", true},
      {{">AT CAF1\rOK\r\r>"}, true, kAdapterClassOther, ">AT CAF1#OK##>", "AT CAF1#OK##", true},
      {{">AT CA", "F1\r>"}, true, kAdapterClassOwnNew, ">AT CAF1#>", ">AT CAF1#", true},
      {{">OK\r"}, true, kAdapterClassOwnNew, ">OK#", ">OK#", false},
      {{std::string("A\x1F\x7E\x80}", 5)}, false, kAdapterClassOther, "A###}", "A###}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Collected got = collect(c.chunks, c.multiFrame, c.adapterClass);
    EXPECT_EQ(got.answer, c.answer);
    EXPECT_EQ(got.display, c.display);
    EXPECT_EQ(got.complete, c.complete);
  }
}

TEST(AnswerCollectorTest, AnswerPastItsLimitIsCompleteAndTooLong) {
  AnswerCollector c(false, 8, nullptr, nullptr);
  std::string chunk = "0123456789";
  EXPECT_TRUE(c.take(reinterpret_cast<uint8_t*>(chunk.data()), chunk.size()));
  EXPECT_TRUE(c.tooLong());
}

}  // namespace
}  // namespace torvex
