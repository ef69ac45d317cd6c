// One fault table over every file the program writes: the fault report, the engine log (a new
// log, an appended header, the lines of a monitoring run), a mail in the outbox (its attachment
// and its own name), the settings (also in place of a damaged file, which a save keeps beside)
// and a coding backup, each under a read-only folder, a full disk, a folder not writable for
// the user, and a link, a FIFO or a folder in the file's place.
// In every cell the user is told, or the operation goes through without following the link or
// touching what lay there; nothing earlier is altered, nothing partial is kept, and no
// temporary file is left.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <map>

#include "core/CoreFixture.h"
#include "platform/Mail.h"
#include "platform/UserDefaults.h"
#include "procedures/CodingTestSupport.h"
#include "procedures/MonitoringRun.h"

namespace torvex {
namespace {

enum class Condition { ReadOnlyFolder, FullDisk, NotWritableForUser, Link, Fifo, FolderInPlace };

const char* nameOf(Condition c) {
  switch (c) {
    case Condition::ReadOnlyFolder: return "a read-only folder";
    case Condition::FullDisk: return "a full disk";
    case Condition::NotWritableForUser: return "a folder not writable for the user";
    case Condition::Link: return "a link in the file's place";
    case Condition::Fifo: return "a FIFO in the file's place";
    case Condition::FolderInPlace: return "a folder in the file's place";
  }
  return "";
}

// What the file system seam reports for the first three conditions.
std::optional<DocumentsFolder::WriteFault> faultOf(Condition c) {
  switch (c) {
    case Condition::ReadOnlyFolder: return DocumentsFolder::WriteFault{EROFS, std::nullopt, false};
    case Condition::FullDisk: return DocumentsFolder::WriteFault{ENOSPC, 5, false};
    case Condition::NotWritableForUser: return DocumentsFolder::WriteFault{EACCES, std::nullopt, true};
    default: return std::nullopt;
  }
}

// Everything under a folder, links not followed: relative path -> "file:<content>",
// "link:<target>", "fifo" or "dir".
using Snapshot = std::map<std::string, std::string>;

Snapshot snapshot(const std::filesystem::path& root) {
  Snapshot all;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    const std::string rel = std::filesystem::relative(e.path(), root).string();
    const auto type = e.symlink_status().type();
    if (type == std::filesystem::file_type::symlink)
      all[rel] = "link:" + std::filesystem::read_symlink(e.path()).string();
    else if (type == std::filesystem::file_type::fifo)
      all[rel] = "fifo";
    else if (type == std::filesystem::file_type::directory)
      all[rel] = "dir";
    else
      all[rel] = "file:" + test::readFile(e.path());
  }
  return all;
}

// Records what a monitoring run tells its screen about the engine log.
struct EngineLogSink : MonitoringSink {
  void showValue(const std::string&, int) override {}
  void showAlertWithText(const std::string&) override {}
  void monitoringEnded(bool) override {}
  void engineLogStopped() override { ++stopped; }
  int stopped = 0;
};

class FileFaultTable : public test::CodingFixture {
 protected:
  std::filesystem::path outside() const { return platform.root / "outside.txt"; }
  std::filesystem::path settingsFile() const { return platform.root / "config" / "settings"; }
  // The notices shown since the cell began.
  std::string noticesText() const {
    std::string all;
    const auto shown = platform.notices.shown();
    for (size_t i = noticesBefore; i < shown.size(); ++i) all += shown[i].text + "\n";
    return all;
  }
  size_t noticesBefore = 0;
  // The engine log's lines for a selection without parameters, at the fixed clock.
  std::string headerLine() const {
    std::string line = MonitoringRun::timeText(platform.clock.now());
    for (int i = 0; i < 6; ++i) line += "\tnoParameterSelected";
    return line + "\n";
  }
  std::string sampleLine() const {
    std::string line = MonitoringRun::timeText(platform.clock.now());
    for (int i = 0; i < 6; ++i) line += "\t0";
    return line + "\n";
  }
};

TEST_F(FileFaultTable, EveryWriterUnderEveryFault) {
  const auto unit = readyForAReadOutOfTheIHKA();
  const MonitoringSelection noParameters{-1, -1, -1, -1, -1, -1};
  const std::string engineLog = std::string("Documents/") + kEngineLogFileName;
  CodingSessionInformation named = sessionFor("E89", "IHKA", 1);
  named.currentModellName = "E89";
  const std::string backupName = CodingECUV::backupFileName(named, kBackupModeRead, platform.clock.now());
  std::string backupContent;  // of the last read-out
  const std::string mailStamp = [&] {
    const LocalTime t = toLocalTime(platform.clock.now());
    char b[64];
    std::snprintf(b, sizeof b, "Mail_%04d-%02d-%02d_%02d-%02d-%02d-%03d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, t.millisecond);
    return std::string(b);
  }();
  std::optional<DocumentsFolder::WriteFault> fault;  // of the cell, for the settings folder

  using Edit = std::function<void(Snapshot& expected, const Snapshot& after)>;
  // A cell that changes the folder: what it changes, and whether the user is told all the same.
  struct Change {
    Edit edit;
    bool told = false;
  };
  struct Row {
    const char* what;
    std::string target;                 // relative to the test's root
    std::string earlier;                // the earlier file there
    std::function<bool()> run;          // answers whether the user was told
    std::map<Condition, Change> changes;  // every other cell changes nothing and tells the user
  };
  auto replaced = [](const std::string& path, std::function<std::string()> content) -> Edit {
    return [path, content](Snapshot& expected, const Snapshot&) { expected[path] = "file:" + content(); };
  };
  const std::vector<Row> rows = {
      {"fault report", std::string("Documents/") + kFaultReportFileName,
       "iPhone Fault Report - Torvex - 0.9\nFAULTS: 0\n",
       [&] { return !mdm->workableModell->createReportFileWithAllIdentifiedFaults(kReportToFileAndLog); },
       {}},
      {"engine log, New", engineLog, "old line\n",
       [&] {
         if (!mdm->deleteEngineParameterLogFile())
           return noticesText() == "Engine Log-Datei konnte nicht gel\u00F6scht werden.\n";
         return !mdm->prepareEngineLog() || !MonitoringRun::writeHeaderToParameterLog(*mdm, noParameters);
       },
       // The old log goes as asked; on a full disk the new one keeps no torn header.
       {{Condition::FullDisk, {replaced(engineLog, [] { return ""; }), true}},
        {Condition::Link, {replaced(engineLog, [&] { return headerLine(); })}},
        {Condition::Fifo, {replaced(engineLog, [&] { return headerLine(); })}}}},
      {"engine log, Append", engineLog, "old line\n",
       [&] { return !MonitoringRun::writeHeaderToParameterLog(*mdm, noParameters); },
       {{Condition::NotWritableForUser, {replaced(engineLog, [&] { return "old line\n" + headerLine(); })}}}},
      {"engine log, lines of a monitoring run", engineLog, "old line\n",
       [&] {
         mdm->engineParameterLogFlag = true;
         EngineLogSink sink;
         MonitoringRun run(ProcedureContext{*mdm, nullptr}, noParameters, sink);
         run.begin();
         for (int slot = 0; slot < 12; ++slot) run.askNextSlot();  // two passes
         const bool logging = mdm->engineParameterLogFlag.exchange(false);
         EXPECT_EQ(sink.stopped, logging ? 0 : 1);  // told once
         return !logging;
       },
       {{Condition::NotWritableForUser,
         {replaced(engineLog, [&] { return "old line\n" + sampleLine() + sampleLine(); })}}}},
      {"outbox mail, its attachment", engineLog, "old line\n",
       [&] {
         MailMessage mail;
         mail.to = "support@torvex.example";
         mail.attachmentPath = documents() / kEngineLogFileName;
         mail.attachmentName = kEngineLogFileName;
         const MailDelivery d = OutboxMailSender(platform.documents, platform.clock).deliver(mail);
         EXPECT_EQ(d.way == MailDelivery::Way::NotSent, d.problem != MailDelivery::Problem::None);
         return d.way == MailDelivery::Way::NotSent;
       },
       {}},
      {"outbox mail, its own name", "Documents/Outbox/" + mailStamp + ".eml", "an earlier mail",
       [&] {
         MailMessage mail;
         mail.to = "support@torvex.example";
         return OutboxMailSender(platform.documents, platform.clock).deliver(mail).way ==
                MailDelivery::Way::NotSent;
       },
       [&] {
         // Anything in the name's place is left alone: the mail takes the next name.
         std::map<Condition, Change> next;
         for (Condition c : {Condition::Link, Condition::Fifo, Condition::FolderInPlace})
           next[c].edit = [&](Snapshot& expected, const Snapshot& after) {
             const std::string path = "Documents/Outbox/" + mailStamp + "_1.eml";
             ASSERT_EQ(after.count(path), 1u);
             EXPECT_EQ(after.at(path).rfind("file:To: support@torvex.example\r\n", 0), 0u);
             expected[path] = after.at(path);
           };
         return next;
       }()},
      {"settings", "config/settings", "# Torvex settings 1\nc=7\n",
       [&] {
         FileUserDefaults defaults(settingsFile());
         defaults.folder().injectWriteFault(fault);
         defaults.setInteger("c", 38);
         return !defaults.synchronize();
       },
       {}},
      {"settings, a damaged file kept beside", "config/settings", "# Torvex settings 1\nbroken\nc=7\n",
       [&] {
         FileUserDefaults defaults(settingsFile());
         defaults.folder().injectWriteFault(fault);
         defaults.setInteger("c", 38);
         return !defaults.synchronize();
       },
       {}},
      {"coding backup", "Documents/" + backupName, "30 00 01 \n31 ",
       [&] {
         CodingSessionInformation s = sessionFor("E89", "IHKA", 255);
         test::RecordingSink sink;
         CodingECUV::backupDataBeforeCodingAndUpdateProgress(s, sink);
         backupContent = CodingECUV::backupFileContent(s.netData);
         EXPECT_EQ(s.isValid, sink.outcomes() == std::vector<int>{kMsgBackupWritten});
         return sink.outcomes() == std::vector<int>{kMsgBackupNotWritten};
       },
       [&] {
         // A backup is never written over or through anything: it takes the next name.
         std::map<Condition, Change> next;
         for (Condition c : {Condition::Link, Condition::Fifo, Condition::FolderInPlace})
           next[c].edit = replaced("Documents/" + backupName + "_2", [&] { return backupContent; });
         return next;
       }()},
  };

  const Condition conditions[] = {Condition::ReadOnlyFolder, Condition::FullDisk,
                                  Condition::NotWritableForUser, Condition::Link,
                                  Condition::Fifo, Condition::FolderInPlace};
  for (const Row& row : rows) {
    for (Condition condition : conditions) {
      SCOPED_TRACE(std::string(row.what) + " under " + nameOf(condition));
      std::filesystem::remove_all(documents());
      std::filesystem::remove_all(platform.root / "config");
      std::filesystem::create_directories(documents() / "Outbox");
      std::filesystem::create_directories(platform.root / "config");
      std::ofstream(documents() / "Outbox" / "Mail_earlier.eml") << "an earlier mail of its own";
      std::ofstream(outside()) << "a file outside the folder\n";
      const std::filesystem::path target = platform.root / row.target;
      fault = faultOf(condition);
      if (fault) {
        std::ofstream(target, std::ios::binary) << row.earlier;
      } else if (condition == Condition::Link) {
        std::filesystem::create_symlink(outside(), target);
      } else if (condition == Condition::Fifo) {
        ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
      } else {
        std::filesystem::create_directory(target);
      }
      noticesBefore = platform.notices.shown().size();
      const Snapshot before = snapshot(platform.root);
      platform.documents.injectWriteFault(fault);
      const bool told = row.run();
      platform.documents.injectWriteFault(std::nullopt);
      const Snapshot after = snapshot(platform.root);

      Snapshot expected = before;
      const auto change = row.changes.find(condition);
      if (change != row.changes.end()) change->second.edit(expected, after);
      EXPECT_EQ(told, change == row.changes.end() || change->second.told);
      EXPECT_EQ(after, expected);
    }
  }
}

}  // namespace
}  // namespace torvex
