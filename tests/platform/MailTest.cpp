#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <future>

#include "platform/Mail.h"
#include "support/TestPlatform.h"

namespace torvex {
namespace {

std::string contentOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Mails with the fault report attached, sent through a mail program that is a small script in a
// folder of its own, searched as PATH would be; the script notes its arguments beside itself.
class MailSendingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(bin());
    std::filesystem::create_directories(platform.documents.root());
    std::ofstream(report()) << "FAULTS: 3\n";
    mail.to = "support@torvex.example";
    mail.subject = "iPhone FaultReport QJ";
    mail.attachmentPath = report();
    mail.attachmentName = "iPhone_FaultReport_Torvex.txt";
  }
  std::filesystem::path bin() const { return platform.root / "bin"; }
  std::filesystem::path report() const { return platform.documents.pathFor("iPhone_FaultReport_Torvex.txt"); }
  std::filesystem::path arguments() const { return bin() / "arguments"; }
  void mailProgram(const std::string& script) {
    const std::filesystem::path program = bin() / "xdg-email";
    std::ofstream(program) << script;
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  }
  // Sends and waits for the answer, however late it comes (a mail program answers when it ends).
  MailDelivery send(MailSender& sender) {
    std::promise<MailDelivery> answer;
    std::future<MailDelivery> answered = answer.get_future();
    sender.send(mail, [&answer](const MailDelivery& d) { answer.set_value(d); });
    EXPECT_EQ(answered.wait_for(std::chrono::minutes(2)), std::future_status::ready);
    return answered.get();
  }
  std::vector<std::filesystem::path> outbox() const {
    std::vector<std::filesystem::path> mails;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(platform.documents.root() / "Outbox", ec))
      mails.push_back(e.path());
    return mails;
  }

  test::TestPlatform platform;
  MailMessage mail;
};

// The mail program's exit status decides: only a program that ends without an error took the
// mail; one that ends with an error or cannot be started counts as failed, and the mail goes to
// the outbox as when there is no mail program at all.
TEST_F(MailSendingTest, AMailProgramThatFailsOrCannotStartLeavesTheMailInTheOutbox) {
  const std::string notes = "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments\"\n";
  struct Case {
    const char* what;
    const char* script;  // none: no mail program
    MailDelivery::Way way;
    bool failed;
    int status;
  };
  const Case cases[] = {
      {"a program that takes the mail", "exit 0\n", MailDelivery::Way::MailProgram, false, 0},
      {"a program that exits with 3 (no mail client set up)", "exit 3\n", MailDelivery::Way::Outbox, true, 3},
      {"a program that kills itself", "kill -9 $$\n", MailDelivery::Way::Outbox, true, 128 + 9},
      {"a program that cannot be started", nullptr, MailDelivery::Way::Outbox, true, -1},
      {"no mail program", nullptr, MailDelivery::Way::Outbox, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(bin());
    std::filesystem::create_directories(bin());
    std::filesystem::remove_all(platform.documents.root() / "Outbox");
    if (c.script)
      mailProgram("#!/bin/sh\n" + notes + c.script);
    else if (c.failed)
      mailProgram("#!/nonexistent/interpreter\n");
    DesktopMailSender sender(platform.documents, platform.clock, bin().string());
    const MailDelivery d = send(sender);
    EXPECT_EQ(d.way, c.way);
    EXPECT_EQ(d.mailProgramFailed, c.failed);
    EXPECT_EQ(d.mailProgramExitStatus, c.status);
    if (c.script) {
      // The program was handed the report by its path.
      EXPECT_NE(contentOf(arguments()).find("--attach\n" + report().string() + "\n"), std::string::npos)
          << contentOf(arguments());
    }
    if (c.way == MailDelivery::Way::Outbox) {
      ASSERT_EQ(outbox(), std::vector<std::filesystem::path>{d.outboxFile});
      // "FAULTS: 3\n" in base64.
      EXPECT_NE(contentOf(d.outboxFile).find("RkFVTFRTOiAzCg=="), std::string::npos);
    } else {
      EXPECT_TRUE(outbox().empty());
    }
  }
}

// An attachment that is not a regular file of its own stops the mail before any program or
// file sees it, and the answer says what is wrong with it.
TEST_F(MailSendingTest, AnAttachmentThatIsNoRegularFileStopsTheMail) {
  using Problem = MailDelivery::Problem;
  std::ofstream(platform.root / "elsewhere.txt") << "a file outside Documents\n";
  struct Case {
    const char* what;
    std::function<void()> place;  // puts it in the report's place
    Problem problem;
  };
  const Case cases[] = {
      {"missing", [] {}, Problem::AttachmentMissing},
      {"a folder", [&] { std::filesystem::create_directory(report()); }, Problem::AttachmentNotARegularFile},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(report().c_str(), 0644), 0); }, Problem::AttachmentNotARegularFile},
      {"a link to a file elsewhere",
       [&] { std::filesystem::create_symlink(platform.root / "elsewhere.txt", report()); },
       Problem::AttachmentIsALink},
      {"a dangling link", [&] { std::filesystem::create_symlink(platform.root / "none", report()); },
       Problem::AttachmentIsALink},
  };
  mailProgram("#!/bin/sh\ntouch \"$(dirname \"$0\")/arguments\"\n");
  OutboxMailSender outboxSender(platform.documents, platform.clock);
  DesktopMailSender desktopSender(platform.documents, platform.clock, bin().string());
  for (const Case& c : cases) {
    for (MailSender* sender : std::initializer_list<MailSender*>{&outboxSender, &desktopSender}) {
      SCOPED_TRACE(std::string(c.what) + (sender == &outboxSender ? " to the outbox" : " to the mail program"));
      std::filesystem::remove(report());
      c.place();
      const MailDelivery d = send(*sender);
      EXPECT_EQ(d.way, MailDelivery::Way::NotSent);
      EXPECT_EQ(d.problem, c.problem);
      EXPECT_FALSE(std::filesystem::exists(arguments()));
      EXPECT_TRUE(outbox().empty());
    }
  }
}

TEST(Mail, ComposesAMimeMailWithItsAttachment) {
  MailMessage m;
  m.to = "support@torvex.example";
  m.subject = "iPhone Torvex Log QJ 1.0 - 1.0.0 QJ\r\nBcc: someone@else.example";
  m.body = "iPhone Torvex Log";
  m.attachmentName = "Log_TorvexQJ.txt";
  std::string eml = composeEml(m, "Man", true, "B1", "2026-12-13 10:00:00");
  EXPECT_NE(eml.find("To: support@torvex.example\r\n"), std::string::npos);
  // A line break in a header value cannot start a header of its own.
  EXPECT_EQ(eml.find("\r\nBcc:"), std::string::npos);
  EXPECT_NE(eml.find("Content-Type: multipart/mixed; boundary=\"B1\""), std::string::npos);
  EXPECT_NE(eml.find("filename=\"Log_TorvexQJ.txt\""), std::string::npos);
  EXPECT_NE(eml.find("\r\n\r\nTWFu\r\n--B1--\r\n"), std::string::npos);  // base64 of "Man"
  std::string plain = composeEml(m, "", false, "B1", "d");
  EXPECT_EQ(plain.find("multipart"), std::string::npos);
}

TEST(Mail, OnlyPlainAddressesGoToTheMailProgram) {
  for (const char* ok : {"support@torvex.example", "a.b+c@x-y.example"})
    EXPECT_TRUE(isPlainMailAddress(ok)) << ok;
  for (const char* bad : {"", "@x", "x@", "-x@y.example", "a b@c.example", "a@b@c", "a@b;rm"})
    EXPECT_FALSE(isPlainMailAddress(bad)) << bad;
}

}  // namespace
}  // namespace torvex
