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

// Output of earlier requests before the own answer: the answers to the raw frames of a split
// write, a late answer, the rest of an answer whose beginning was dropped. In every split of the
// bytes into three reads, the answer is the one that begins with the request's own echo.
TEST(AnswerCollectorTest, EarlierOutputIsPassedOverInEverySplit) {
  const std::string frame0 = "10 26 2C F0 02 01 01 1", frame6 = "26 58 0C 01 FF FF FF 0";
  struct Case {
    const char* name;
    std::vector<std::string> written;  // request lines before the own one
    std::string dropped;               // earlier output dropped before the own write
    std::string stream;
    std::string own;
    bool multiFrame;
    int adapterClass;
    const char* answer;
  };
  const Case cases[] = {
      {"frames' answers before the last AT CAF1", {frame0, frame6, "AT CAF1"}, "",
       frame0 + "\r612 F1 30 00 00 FF FF FF FF \r\r>" + frame6 +
           "\r612 F1 02 6C F0 \r\r>AT CAF1\rOK\r\r>",
       "AT CAF1", true, kAdapterClassOther, "AT CAF1#OK##>"},
      {"the rest of a frame's answer whose echo was dropped", {frame0, "AT CAF1"}, frame0 + "\r",
       "612 F1 30 00 00 FF FF FF FF \r\r>AT CAF1\rOK\r\r>", "AT CAF1", true, kAdapterClassOther,
       "AT CAF1#OK##>"},
      {"a late answer before a plain request's own", {"ATI"}, "",
       "ATI\rELM327 v1.5\r\r>ATRV\r14.0V\r\r>", "ATRV", false, kAdapterClassOther, "ATRV#14.0V##>"},
      {"the rest of a late answer", {"ATI"}, "ATI\rELM3", "27 v1.5\r\r>ATRV\r14.0V\r\r>", "ATRV",
       false, kAdapterClassOther, "ATRV#14.0V##>"},
      {"an answer without an echo the link knows", {"ATI"}, "", "14.0V\r\r>", "ATRV", false,
       kAdapterClassOther, "14.0V##>"},
      {"own adapter: everything up to the prompt after CAF1", {frame0}, "",
       frame0 + "\r\r>AT CAF1\rOK\r\r>", "AT CAF1", true, kAdapterClassOwnNew,
       "10 26 2C F0 02 01 01 1##>AT CAF1#OK##>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (size_t a = 0; a <= c.stream.size(); ++a) {
      for (size_t b = a; b <= c.stream.size(); ++b) {
        AdapterStep step;
        for (const auto& w : c.written) step.written(w);
        step.dropped(Bytes(c.dropped.begin(), c.dropped.end()));
        step.written(c.own);
        AnswerCollector collector(c.multiFrame, 1000, [&] { return c.adapterClass; }, nullptr,
                                  c.own, &step);
        std::string chunks[3] = {c.stream.substr(0, a), c.stream.substr(a, b - a),
                                 c.stream.substr(b)};
        for (auto& chunk : chunks)
          if (collector.take(reinterpret_cast<uint8_t*>(chunk.data()), chunk.size())) break;
        ASSERT_TRUE(collector.complete()) << a << " " << b;
        ASSERT_EQ(std::string(collector.answer().begin(), collector.answer().end()), c.answer)
            << a << " " << b;
      }
    }
  }
}

// What was dropped before a write tells whether an answer was cut: something begun after the
// last prompt (or without any prompt) leaves its rest to come; a whole answer leaves nothing.
TEST(AnswerCollectorTest, DroppedOutputTellsWhetherTheRestOfAnAnswerIsToCome) {
  struct Case {
    std::vector<std::string> drops;
    bool restToCome;
  };
  const Case cases[] = {
      {{""}, false},
      {{"ATRV\r14.0V\r\r>"}, false},
      {{"ATRV\r14.0V\r\r>AT"}, true},
      {{"ATRV\r14"}, true},
      {{"ATRV\r14", "\r\n"}, true},
      {{"ATRV\r14", ".0V\r\r>"}, false},
      {{"\r\n"}, false},
  };
  for (const Case& c : cases) {
    AdapterStep step;
    for (const auto& d : c.drops) step.dropped(Bytes(d.begin(), d.end()));
    EXPECT_EQ(step.restOfAnAnswerToCome(), c.restToCome) << testing::PrintToString(c.drops);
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
