#pragma once

#include <filesystem>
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

// Hands a mail on. Answers a short description of where it went, or nothing when it failed.
class MailSender {
 public:
  virtual ~MailSender() = default;
  virtual std::optional<std::string> send(const MailMessage& mail) = 0;
};

// Writes the mail as an .eml file into Documents/Outbox.
class OutboxMailSender : public MailSender {
 public:
  OutboxMailSender(DocumentsFolder documents, const Clock& clock)
      : documents_(std::move(documents)), clock_(clock) {}
  std::optional<std::string> send(const MailMessage& mail) override;

 private:
  DocumentsFolder documents_;
  const Clock& clock_;
};

// Gives the mail to the desktop's mail program (xdg-email) when there is one, else to the
// outbox. The program is started with an argument list, never through a shell.
class DesktopMailSender : public MailSender {
 public:
  DesktopMailSender(DocumentsFolder documents, const Clock& clock)
      : outbox_(std::move(documents), clock) {}
  std::optional<std::string> send(const MailMessage& mail) override;

 private:
  OutboxMailSender outbox_;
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
