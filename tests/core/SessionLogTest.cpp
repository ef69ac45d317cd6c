/*
 * Tests the session log and the engine log that MainDataManager keeps in the documents folder.
 * Each session entry gets a stamp from the test clock, is scrambled starting from ecodeCounter, is
 * appended to the file and is echoed to the console. Because ecodeCounter tracks the UTF-16 length
 * of what the file holds, decoding the whole file from position 0 must return every entry. The
 * tests cover deletion resetting the counter, a restart recovering it from the existing file,
 * concurrent writers, and logs that cannot be written or deleted. The engine log stays unscrambled
 * and takes only complete lines.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <thread>

#include "core/Scrambler.h"
#include "core/CoreFixture.h"

namespace torvex {
namespace {

class SessionLogTest : public test::CoreFixture {
 protected:
  std::filesystem::path sessionLog() const { return documents() / "Log_TorvexQJ.txt"; }
  std::filesystem::path engineLog() const { return documents() / "EngineLog_Torvex.txt"; }

  // The whole session log, unscrambled from position 0.
  std::string decodedLog(MainDataManager& mdm) { return mdm.decodeTxtWithEcode(test::readFile(sessionLog()), 0); }

  // A fresh session log as a connection test starts it; answers the header line.
  std::string startSessionLog(MainDataManager& mdm) {
    // Deleting first resets ecodeCounter to 0, so the new file decodes from position 0 starting
    // with the header line.
    mdm.deleteSessionLogFile();
    mdm.prepareLogFile();
    return processUniqueText() + "\n";
  }
};

TEST_F(SessionLogTest, EntriesAreStampedScrambledAndEchoed) {
  // Each entry is stored with a clock stamp and echoed with a line feed. The rows show how inner
  // and closing line feeds change the stored form.
  struct Case {
    std::string entry, stored, console;
  } cases[] = {
      {"X", "X 07-05-042\n", "X\n"},
      {"A\nB\n", "A 07-05-042B 07-05-042\n", "A\nB\n\n"},
      {"A\nB", "A#B 07-05-042\n", "A\nB\n"},  // an inner line feed is kept as '#'
      {"", " 07-05-042\n", "\n"},
      {"100% \u00D6l 90\u00B0C 5\u00B5s a\u00A0b +?!", "100% \u00D6l 90\u00B0C 5\u00B5s a\u00A0b +?! 07-05-042\n",
       "100% \u00D6l 90\u00B0C 5\u00B5s a\u00A0b +?!\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    auto mdm = make();
    std::string header = startSessionLog(*mdm);
    platform.console.clear();
    const int before = mdm->ecodeCounter;
    mdm->logItToDebugProtocol(c.entry);
    EXPECT_EQ(decodedLog(*mdm), header + c.stored);
    // The counter must grow by the UTF-16 length of the stored text, including the stamp;
    // otherwise later entries would decode at the wrong alternative.
    EXPECT_EQ(mdm->ecodeCounter - before, static_cast<int>(utf16Length(c.stored)));
    EXPECT_EQ(platform.console.text(), c.console);
  }
}

TEST_F(SessionLogTest, SessionLogDecodesWholeFromTheStart) {
  auto mdm = make();
  std::string expected = startSessionLog(*mdm);
  // The static myLogI writes to the same session log, joining name and message with " - "; an
  // empty message leaves only the name.
  MainDataManager::myLogI("-[Setting_Screen viewWillAppear:]", " ->");
  expected += "-[Setting_Screen viewWillAppear:] -  -> 07-05-042\n";
  MainDataManager::myLogI("-[Home_Screen connect:]", "");
  expected += "-[Home_Screen connect:] 07-05-042\n";
  // Moving the clock on by just over a minute changes the stamp of the following entries.
  platform.clock.advance(std::chrono::milliseconds(61001));
  // Each carriage return is stored as '#', the same way an inner line feed is.
  mdm->logItToDebugProtocol("ATRV\r12.4V\r\r>");
  expected += "ATRV#12.4V##> 08-06-043\n";
  // Each byte is logged as a signed value next to its character, so 0xF1 appears as -15.
  mdm->logBufferDetail({0x41, 0x42, 0xF1});
  expected += "BufferDetail: -  0: 65>A< 1: 66>B< 2: -15>\u00F1< 08-06-043\n";
  std::string file = test::readFile(sessionLog());
  // After a mixed run of entries the counter still equals the file's UTF-16 length.
  EXPECT_EQ(mdm->ecodeCounter, static_cast<int>(utf16Length(file)));
  EXPECT_EQ(decodedLog(*mdm), expected);
  EXPECT_EQ(platform.console.text().find("nil"), std::string::npos);
}

TEST_F(SessionLogTest, WithoutAFileEntriesReachOnlyTheConsole) {
  auto mdm = make();
  mdm->deleteSessionLogFile();
  platform.console.clear();
  // With no log file, nothing creates one; the entry only reaches the console as "name - message".
  MainDataManager::myLogI("name", "message");
  EXPECT_FALSE(std::filesystem::exists(sessionLog()));
  EXPECT_EQ(platform.console.text(), "name - message\n");
}

TEST_F(SessionLogTest, DeletionsResetThePositionAndShowTheirNotices) {
  auto mdm = make();
  startSessionLog(*mdm);
  mdm->logItToDebugProtocol("entry");
  mdm->prepareEngineLog();
  const int position = mdm->ecodeCounter;
  ASSERT_GT(position, 0);
  // Deleting the engine log leaves the session position untouched.
  mdm->deleteEngineParameterLogFile();
  EXPECT_FALSE(std::filesystem::exists(engineLog()));
  EXPECT_EQ(mdm->ecodeCounter, position);
  mdm->deleteSessionLogFile();
  EXPECT_FALSE(std::filesystem::exists(sessionLog()));
  EXPECT_EQ(mdm->ecodeCounter, 0);
  mdm->logItToDebugProtocol("counted");  // no file, but the position runs on
  // Deleting when no file exists still resets the counter and shows the notice again.
  mdm->deleteSessionLogFile();           // nothing to delete: still resets and tells
  EXPECT_EQ(mdm->ecodeCounter, 0);
  auto notices = platform.notices.shown();
  // Notice 0 comes from the deletion inside startSessionLog.
  ASSERT_EQ(notices.size(), 4u);  // one from startSessionLog
  EXPECT_EQ(notices[1].text, "Engine Log-Datei wurde gel\u00F6scht.");
  EXPECT_EQ(notices[2].text, "Session-Debug Log-Datei wurde gel\u00F6scht.");
  EXPECT_EQ(notices[3].text, "Session-Debug Log-Datei wurde gel\u00F6scht.");
  // The last notice is checked for its placement at the bottom and its 3000 ms duration.
  EXPECT_EQ(notices[3].position, NoticePosition::Bottom);
  EXPECT_EQ(notices[3].duration, std::chrono::milliseconds(3000));
}

TEST_F(SessionLogTest, EngineLogTakesOnlyClosedLines) {
  auto mdm = make();
  // Before prepareEngineLog, parameter entries create no file.
  mdm->logItToParameterLog("before\n");  // no engine log yet: nothing is created
  EXPECT_FALSE(std::filesystem::exists(engineLog()));
  mdm->prepareEngineLog();
  EXPECT_EQ(test::readFile(engineLog()), "");
  platform.console.clear();
  // Only texts ending in a line feed reach the engine log. Every call, even an empty one, is still
  // echoed to the console with the logItToParameterLog-> prefix.
  mdm->logItToParameterLog("14.03.2026 12:07:05\tMotordrehzahl\t100%\n");
  mdm->logItToParameterLog("no line feed");
  mdm->logItToParameterLog("");
  mdm->logItToParameterLog("1.000000\t0\n");
  EXPECT_EQ(test::readFile(engineLog()), "14.03.2026 12:07:05\tMotordrehzahl\t100%\n1.000000\t0\n");
  EXPECT_EQ(platform.console.text(),
            "logItToParameterLog-> - 14.03.2026 12:07:05\tMotordrehzahl\t100%\n\n"
            "logItToParameterLog-> - no line feed\nlogItToParameterLog->\n"
            "logItToParameterLog-> - 1.000000\t0\n\n");
  mdm->prepareEngineLog();  // a new log empties the file
  EXPECT_EQ(test::readFile(engineLog()), "");
}

TEST_F(SessionLogTest, WriteToFileReplacesTheWholeFile) {
  auto mdm = make();
  // The second write replaces the whole content instead of appending to it.
  MainDataManager::writeToFile("E89_CAS_V3_backup", "first content\n");
  MainDataManager::writeToFile("E89_CAS_V3_backup", "30 02 AA \n");
  EXPECT_EQ(test::readFile(documents() / "E89_CAS_V3_backup"), "30 02 AA \n");
  MainDataManager::writeToFile("../escape", "x");  // not a plain file name: ignored
  EXPECT_FALSE(std::filesystem::exists(platform.root / "escape"));
  // documentPath joins a file name onto the documents folder.
  EXPECT_EQ(mdm->documentPath("Log_TorvexQJ.txt"), sessionLog());
}

// The first manager is destroyed at the end of the block. The second one must take its counter
// from the existing file so that the new entry continues the scramble sequence.
TEST_F(SessionLogTest, ARestartContinuesThePositionOfTheExistingLog) {
  std::string expected;
  {
    auto mdm = make();
    expected = startSessionLog(*mdm);
    mdm->logItToDebugProtocol("first run");
    expected += "first run 07-05-042\n";
  }
  auto mdm = make();
  EXPECT_EQ(mdm->ecodeCounter, static_cast<int>(utf16Length(test::readFile(sessionLog()))));
  mdm->logItToDebugProtocol("second run \u00E4");
  expected += "second run \u00E4 07-05-042\n";
  EXPECT_EQ(decodedLog(*mdm), expected);
}

TEST_F(SessionLogTest, ARestartAfterALargeLogKeepsItsPosition) {
  // Some 24 MB, mostly a hole of zero bytes, with scrambled text, four-byte characters and
  // malformed bytes spread over the file, many of them across a multiple of 64 KiB.
  {
    // Seeking past the end leaves zero bytes in between, and each zero byte counts as one UTF-16
    // unit. Block 1 writes the four-byte emoji at 65535, across the 64 KiB boundary; block 2
    // writes the cut "\xE2\x82" at 131070, ending exactly on the boundary.
    std::ofstream out(sessionLog(), std::ios::binary);
    const std::string pieces[] = {"\u0101\u01B9\u0142", "\U0001F600", std::string("\xE2\x82"),
                                  std::string("\xFF\x80"), "\u00E4\n"};
    for (long block = 1; block <= 360; ++block) {
      out.seekp(block * 65536 - static_cast<long>(block % 5));
      out << pieces[block % 5];
    }
    out.seekp(24L * 1024 * 1024);
    out << "last entry \U0001F600";
  }
  const std::string content = test::readFile(sessionLog());
  ASSERT_GT(content.size(), 24u * 1024 * 1024);
  const size_t expected = utf8ToUtf16(content).size();
  // ecodeCounter is an int, so the expected count must fit in 32 bits.
  ASSERT_LT(expected, static_cast<size_t>(INT32_MAX));
  auto mdm = make();
  // The counter read at start must equal the whole file's UTF-16 count, wherever the reading
  // splits the file.
  EXPECT_EQ(mdm->ecodeCounter, static_cast<int>(expected));
}

TEST_F(SessionLogTest, ConcurrentEntriesLandWhole) {
  auto mdm = make();
  std::string header = startSessionLog(*mdm);
  constexpr int kPerThread = 50;
  // Two threads log 50 entries each through the static myLogI.
  auto writer = [&](char tag) {
    for (int i = 0; i < kPerThread; ++i)
      MainDataManager::myLogI(std::string(1, tag) + "-entry", std::to_string(i) + " \u00FCber 20\u00B0");
  };
  std::thread a(writer, 'a'), b(writer, 'b');
  a.join();
  b.join();
  std::string log = decodedLog(*mdm);
  // rfind with position 0 checks that the decoded log starts with the header.
  ASSERT_EQ(log.rfind(header, 0), 0u);
  std::istringstream lines(log.substr(header.size()));
  std::string line;
  int seen = 0;
  std::set<std::string> expected;
  for (char tag : {'a', 'b'})
    for (int i = 0; i < kPerThread; ++i)
      expected.insert(std::string(1, tag) + "-entry - " + std::to_string(i) + " \u00FCber 20\u00B0 07-05-042");
  while (std::getline(lines, line)) {
    // Each line must be exactly one whole entry, with no interleaving from the other thread.
    EXPECT_EQ(expected.count(line), 1u) << line;
    ++seen;
  }
  EXPECT_EQ(seen, 2 * kPerThread);
}

// A session log that cannot be deleted (a folder whose files can still be written, but not
// removed) says so, and goes on from where it ends: the whole file still decodes from the start.
TEST_F(SessionLogTest, ALogThatCannotBeDeletedSaysSoAndStaysDecodable) {
  auto mdm = make();
  const std::string header = startSessionLog(*mdm);
  mdm->logItToDebugProtocol("before");
  const int position = mdm->ecodeCounter;
  // The injected fault makes deletion fail with EACCES while writes still go through.
  mdm->platform().documents.injectWriteFault(DocumentsFolder::WriteFault{EACCES, std::nullopt, true});
  mdm->deleteSessionLogFile();
  // The file stays, so the counter must not reset; otherwise later entries would not decode from
  // the start.
  EXPECT_EQ(mdm->ecodeCounter, position);
  EXPECT_EQ(platform.notices.shown().back().text, "Session-Debug Log-Datei konnte nicht gel\u00F6scht werden.");
  mdm->logItToDebugProtocol("after");
  // The fault is cleared before the log is read back.
  mdm->platform().documents.injectWriteFault(std::nullopt);
  const std::string log = decodedLog(*mdm);
  EXPECT_EQ(log.rfind(header, 0), 0u) << log;
  EXPECT_NE(log.find("before"), std::string::npos);
  EXPECT_NE(log.find("after"), std::string::npos);
}

// A folder, a FIFO or a link in the session log's place holds up neither the start nor an
// entry: the log says once that it cannot be written, the position stays where the file ends,
// and a link's target is not touched.
TEST_F(SessionLogTest, AnUnwritableLogSaysSoOnceAndKeepsTheFileDecodable) {
  // This file lies outside the documents folder; the link case must leave it unchanged.
  std::ofstream(platform.root / "outside.txt") << "not a log\n";
  const std::pair<const char*, std::function<void()>> places[] = {
      {"a folder", [&] { std::filesystem::create_directory(sessionLog()); }},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(sessionLog().c_str(), 0644), 0); }},
      {"a link", [&] { std::filesystem::create_symlink(platform.root / "outside.txt", sessionLog()); }},
  };
  for (const auto& [what, place] : places) {
    SCOPED_TRACE(what);
    std::filesystem::remove_all(sessionLog());
    place();
    auto mdm = make();  // reads where the log ends: nothing to read here
    EXPECT_EQ(mdm->ecodeCounter, 0);
    platform.console.clear();
    mdm->logItToDebugProtocol("one");
    mdm->logItToDebugProtocol("two");
    // Nothing reaches the file, so the counter stays at 0 across both entries.
    EXPECT_EQ(mdm->ecodeCounter, 0);
    std::string console = platform.console.text();
    EXPECT_NE(console.find("Log_TorvexQJ.txt cannot be written"), std::string::npos);
    // find and rfind agree, so the "cannot be written" notice appears only once while both entries
    // are still echoed.
    EXPECT_EQ(console.find("cannot be written"), console.rfind("cannot be written"));
    EXPECT_NE(console.find("one\n"), std::string::npos);
    EXPECT_NE(console.find("two\n"), std::string::npos);
    EXPECT_EQ(test::readFile(platform.root / "outside.txt"), "not a log\n");
  }
}

}  // namespace
}  // namespace torvex
