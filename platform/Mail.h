#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Documents.h"
#include "platform/UserDefaults.h"

namespace torvex {

// One mail with at most one attachment, as the program composes them.
struct MailMessage {
  std::string to;
  std::string subject;
  std::string body;  // plain text
  // The attachment's file; empty for none. Its name in the mail and its MIME type.
  std::filesystem::path attachmentPath;
  std::string attachmentName;
  std::string attachmentMimeType = "text/plain";
};

// Where a mail went.
struct MailDelivery {
  enum class Way {
    MailProgram,  // the desktop's mail program took it (it ended without an error)
    Outbox,       // saved as a file in Documents/Outbox
    NotSent,      // nowhere
  };
  enum class Problem {
    None,
    AttachmentMissing,         // the attachment's file is not there
    AttachmentNotARegularFile, // a folder, a FIFO or a device lies in its place
    AttachmentIsALink,         // a symbolic link lies in its place
    AttachmentUnreadable,      // it cannot be read
    OutboxNotWritable,         // the outbox did not take the mail's file
  };
  Way way = Way::NotSent;
  Problem problem = Problem::None;
  // Outbox: the mail's file.
  std::filesystem::path outboxFile;
  // The mail program was tried and did not take the mail (the mail then went to the outbox or
  // nowhere): it could not be started (exit status -1), or ended with this exit status (128 +
  // the signal's number when a signal ended it).
  bool mailProgramFailed = false;
  int mailProgramExitStatus = 0;
  // The system's words on what failed, for the log.
  std::string detail;
};

// Hands a mail on.
class MailSender {
 public:
  using Done = std::function<void(const MailDelivery&)>;
  virtual ~MailSender() = default;
  // Sends the mail; `done` is called exactly once with where it went: before send returns, or
  // later on another thread when that is known only later (a mail program's answer).
  virtual void send(const MailMessage& mail, Done done) = 0;
};

// The attachment's file as it may be sent: a regular file, not a link, read without waiting.
// Its content, or nothing with the problem (and the system's words in *detail).
std::optional<std::string> readAttachment(const MailMessage& mail, MailDelivery::Problem* problem,
                                          std::string* detail = nullptr);

// Writes the mail as an .eml file into Documents/Outbox.
class OutboxMailSender : public MailSender {
 public:
  OutboxMailSender(DocumentsFolder documents, const Clock& clock)
      : documents_(std::move(documents)), clock_(clock) {}
  void send(const MailMessage& mail, Done done) override { done(deliver(mail)); }
  // The same, answered at once.
  MailDelivery deliver(const MailMessage& mail) const;

 private:
  DocumentsFolder documents_;
  const Clock& clock_;
};

// Gives the mail to the desktop's mail program (xdg-email) when there is one, else to the
// outbox. The program is started with an argument list, never through a shell. Whether it took
// the mail is known only when it ends: its exit status is awaited on a thread of its own, and a
// program that cannot be started or ends with an error counts as failed; the mail then goes to
// the outbox. The program is looked up in searchPath (the PATH variable's form; empty: $PATH).
class DesktopMailSender : public MailSender {
 public:
  DesktopMailSender(DocumentsFolder documents, const Clock& clock, std::string searchPath = {});
  // An answer of a mail program that ends after this is dropped.
  ~DesktopMailSender() override;
  void send(const MailMessage& mail, Done done) override;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  std::string searchPath_;
};

// The whole mail in Internet message form (MIME, the attachment in base64).
std::string composeEml(const MailMessage& mail, const std::string& attachmentContent,
                       bool hasAttachment, const std::string& boundary, const std::string& date);

// local@domain with no blanks, quotes or leading '-' (what may go on a mail program's command line).
bool isPlainMailAddress(const std::string& address);

// The support address: a setting, with the product's own address as default.
inline constexpr const char* kKeySupportAddress = "supportAddress";
inline constexpr const char* kDefaultSupportAddress = "support@torvex.example";
std::string supportAddress(const UserDefaults& defaults);

}  // namespace torvex
