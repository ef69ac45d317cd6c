/*
 * Delivers a mail either by starting the desktop's mail program or by writing it as an .eml file
 * into an Outbox folder, and checks the attachment before anything else. DesktopMailSender::send
 * tests the attachment and the address, spawns the program found on the search path, and otherwise
 * falls back to the OutboxMailSender kept in its Shared block. OutboxMailSender::deliver reads the
 * attachment, builds the text with composeEml and stores it under a fresh name built from a
 * timestamp. Shared is held both by the sender and by each thread that waits for a program, so its
 * mutex and closed flag outlive the sender.
 */
#include "platform/Mail.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

extern char** environ;

namespace torvex {

namespace {

// Each three input bytes become four characters, with '=' padding when fewer remain: two bytes
// left give three characters and one '='. A CRLF follows every 76 characters (19 groups), and a
// partial last line gets one too, so the closing boundary starts on its own line. Empty input
// gives an empty string.
std::string base64(const std::string& in) {
  static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  int lineLength = 0;
  while (i < in.size()) {
    uint32_t n = static_cast<uint8_t>(in[i]) << 16;
    size_t left = in.size() - i;
    if (left > 1) n |= static_cast<uint8_t>(in[i + 1]) << 8;
    if (left > 2) n |= static_cast<uint8_t>(in[i + 2]);
    out += table[(n >> 18) & 63];
    out += table[(n >> 12) & 63];
    out += left > 1 ? table[(n >> 6) & 63] : '=';
    out += left > 2 ? table[n & 63] : '=';
    i += 3;
    lineLength += 4;
    if (lineLength >= 76) {
      out += "\r\n";
      lineLength = 0;
    }
  }
  if (lineLength) out += "\r\n";
  return out;
}

// A header value on one line: line breaks would start new headers.
std::string headerSafe(const std::string& value) {
  std::string out;
  for (char c : value) out += (c == '\r' || c == '\n') ? ' ' : c;
  return out;
}

// Far more than any log or report of the program: anything larger is not attached.
constexpr size_t kMaxAttachmentBytes = 64 * 1024 * 1024;
// Outbox files of one moment: Mail_<stamp>.eml, then Mail_<stamp>_1.eml, ...
constexpr int kMaxOutboxNamesPerStamp = 1000;

// Tries each directory of searchPath, else $PATH, else /usr/bin:/bin, and takes the first one
// where name is executable. The end > start test skips empty segments: for "/a::/b" only /a and /b
// are tried, and a trailing colon ends the loop once start passes the end.
bool programOnPath(const char* name, const std::string& searchPath, std::string& found) {
  const char* path = std::getenv("PATH");
  std::string dirs = !searchPath.empty() ? searchPath : path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (end > start && access(candidate.c_str(), X_OK) == 0) {
      found = candidate;
      return true;
    }
    start = end + 1;
  }
  return false;
}

}  // namespace

// Requires exactly one '@' with text on both sides, no leading '-', and only letters, digits and .
// _ % + -. So "a.b@c" passes, while "@c", "a@", "-a@c", "a@b@c" and "a b@c" fail. The '-' test
// keeps the address from being taken as an option by the program.
bool isPlainMailAddress(const std::string& address) {
  auto at = address.find('@');
  if (at == std::string::npos || at == 0 || at + 1 >= address.size() || address[0] == '-')
    return false;
  if (address.find('@', at + 1) != std::string::npos) return false;
  for (char c : address) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '_' || c == '%' || c == '+' || c == '-' || c == '@';
    if (!ok) return false;
  }
  return true;
}

// Only the header values pass through headerSafe, and the body is written as it is. With an
// attachment the message becomes multipart/mixed, holding a text part and a base64 part.
std::string composeEml(const MailMessage& mail, const std::string& attachmentContent,
                       bool hasAttachment, const std::string& boundary, const std::string& date) {
  std::string eml;
  eml += "To: " + headerSafe(mail.to) + "\r\n";
  eml += "Subject: " + headerSafe(mail.subject) + "\r\n";
  eml += "Date: " + headerSafe(date) + "\r\n";
  eml += "MIME-Version: 1.0\r\n";
  eml += "X-Unsent: 1\r\n";
  if (!hasAttachment) {
    eml += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n";
    eml += mail.body + "\r\n";
    return eml;
  }
  eml += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
  eml += "--" + boundary + "\r\n";
  eml += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n";
  eml += mail.body + "\r\n";
  eml += "--" + boundary + "\r\n";
  // The name sits inside quoted parameters, so each quote becomes '_': a"b.txt is named a_b.txt.
  std::string name = headerSafe(mail.attachmentName);
  for (char& c : name)
    if (c == '"') c = '_';
  eml += "Content-Type: " + headerSafe(mail.attachmentMimeType) + "; name=\"" + name + "\"\r\n";
  eml += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n";
  eml += "Content-Transfer-Encoding: base64\r\n\r\n";
  eml += base64(attachmentContent);
  eml += "--" + boundary + "--\r\n";
  return eml;
}

std::optional<std::string> readAttachment(const MailMessage& mail, MailDelivery::Problem* problem,
                                          std::string* detail) {
  int error = 0;
  std::optional<std::string> content = readRegularFile(mail.attachmentPath, kMaxAttachmentBytes, &error);
  if (content) return content;
  using Problem = MailDelivery::Problem;
  // The error is mapped as follows: ENOENT and ENOTDIR give AttachmentMissing, ELOOP gives
  // AttachmentIsALink, EINVAL, ENXIO and EISDIR give AttachmentNotARegularFile, and anything else
  // gives AttachmentUnreadable.
  const Problem p = error == ENOENT || error == ENOTDIR ? Problem::AttachmentMissing
                    : error == ELOOP                    ? Problem::AttachmentIsALink
                    : error == EINVAL || error == ENXIO || error == EISDIR
                        ? Problem::AttachmentNotARegularFile
                        : Problem::AttachmentUnreadable;
  if (problem) *problem = p;
  if (detail) *detail = mail.attachmentPath.string() + " " + fileErrorText(error);
  return std::nullopt;
}

MailDelivery OutboxMailSender::deliver(const MailMessage& mail) const {
  MailDelivery delivery;
  const bool hasAttachment = !mail.attachmentPath.empty();
  std::string content;
  if (hasAttachment) {
    std::optional<std::string> read = readAttachment(mail, &delivery.problem, &delivery.detail);
    if (!read) return delivery;
    content = std::move(*read);
  }
  const DocumentsFolder outbox = documents_.subfolder("Outbox");
  std::error_code ec;
  // The outbox itself must be a folder of ours, not a link to somewhere else.
  if (!outbox.ensureExists() ||
      std::filesystem::symlink_status(outbox.root(), ec).type() != std::filesystem::file_type::directory) {
    delivery.problem = MailDelivery::Problem::OutboxNotWritable;
    delivery.detail = "the folder " + outbox.root().string() + " cannot be made";
    return delivery;
  }
  // The stamp goes down to milliseconds, so mails from different moments get different names. The
  // same stamp makes the boundary, and the Date header uses the same time to the second.
  LocalTime t = toLocalTime(clock_.now());
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d-%03d", t.year, t.month, t.day,
                t.hour, t.minute, t.second, t.millisecond);
  char date[64];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  const std::string eml = composeEml(mail, content, hasAttachment, std::string("torvex-") + stamp, date);
  // A new file under a name nothing else holds: an earlier mail, or anything put in its place,
  // is never written over or through.
  const std::optional<std::string> name = outbox.createNewFile(
      [&](int n) { return std::string("Mail_") + stamp + (n > 1 ? "_" + std::to_string(n - 1) : "") + ".eml"; },
      kMaxOutboxNamesPerStamp, eml, &delivery.detail);
  // Try n gives the name: n = 1 gives Mail_<stamp>.eml and n = 2 gives Mail_<stamp>_1.eml, for at
  // most kMaxOutboxNamesPerStamp tries.
  if (!name) {
    delivery.problem = MailDelivery::Problem::OutboxNotWritable;
    return delivery;
  }
  delivery.way = MailDelivery::Way::Outbox;
  delivery.outboxFile = outbox.root() / *name;
  // The detail was passed to createNewFile, so it is cleared here and a success carries no
  // leftover text.
  delivery.detail.clear();
  return delivery;
}

// Owned jointly by the sender and by every waiting thread, so a thread that ends after the sender
// still has a mutex, a flag and an outbox to use.
struct DesktopMailSender::Shared {
  Shared(DocumentsFolder documents, const Clock& clock) : outbox(std::move(documents), clock) {}
  std::mutex mutex;
  bool closed = false;  // under mutex
  OutboxMailSender outbox;
};

DesktopMailSender::DesktopMailSender(DocumentsFolder documents, const Clock& clock, std::string searchPath)
    : shared_(std::make_shared<Shared>(std::move(documents), clock)), searchPath_(std::move(searchPath)) {}

// Taking the mutex waits for any thread that is in the middle of its answer. Once closed is set,
// the threads return without calling done.
DesktopMailSender::~DesktopMailSender() {
  std::lock_guard lock(shared_->mutex);
  shared_->closed = true;
}

// done is called on the caller's thread when the attachment is refused, the address is not plain,
// no program is found or the spawn fails. Only a started program's answer arrives from another
// thread.
void DesktopMailSender::send(const MailMessage& mail, Done done) {
  // An attachment that cannot be sent stops the mail before any program sees it.
  if (!mail.attachmentPath.empty()) {
    MailDelivery refused;
    if (!readAttachment(mail, &refused.problem, &refused.detail)) {
      done(refused);
      return;
    }
  }
  std::string program;
  if (!isPlainMailAddress(mail.to) || !programOnPath("xdg-email", searchPath_, program)) {
    done(shared_->outbox.deliver(mail));
    return;
  }
  std::vector<std::string> args{program, "--utf8", "--subject", mail.subject, "--body", mail.body};
  if (!mail.attachmentPath.empty()) {
    args.push_back("--attach");
    args.push_back(mail.attachmentPath.string());
  }
  args.push_back(mail.to);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn gets the full path found above and this process's environment. It returns its
  // error number directly and does not set errno.
  if (const int error = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ)) {
    MailDelivery delivery = shared_->outbox.deliver(mail);
    delivery.mailProgramFailed = true;
    delivery.mailProgramExitStatus = -1;
    delivery.detail = program + " cannot be started: " + std::strerror(error) +
                      (delivery.detail.empty() ? "" : "; " + delivery.detail);
    done(delivery);
    return;
  }
  // The program's answer is its exit status, known when it ends: awaited here, off the caller's
  // thread, however long the program runs.
  std::thread([shared = shared_, pid, mail, program, done = std::move(done)] {
    int status = 0;
    pid_t ended;
    // waitpid is retried when a signal interrupts it. Any other failure leaves ended at -1, which
    // counts as a failure with exit status -1.
    do {
      ended = ::waitpid(pid, &status, 0);
    } while (ended < 0 && errno == EINTR);
    // The lock is held across deliver and done, so answers from programs that end at the same time
    // are handed out one at a time.
    std::lock_guard lock(shared->mutex);
    if (shared->closed) return;
    if (ended == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      MailDelivery delivery;
      delivery.way = MailDelivery::Way::MailProgram;
      done(delivery);
      return;
    }
    MailDelivery delivery = shared->outbox.deliver(mail);
    delivery.mailProgramFailed = true;
    // A program that exits with 1 gives 1, one killed by signal 9 gives 137, and a failed wait
    // gives -1.
    delivery.mailProgramExitStatus = ended != pid           ? -1
                                     : WIFEXITED(status)    ? WEXITSTATUS(status)
                                     : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                                            : -1;
    delivery.detail = program + " ended with status " + std::to_string(delivery.mailProgramExitStatus) +
                      (delivery.detail.empty() ? "" : "; " + delivery.detail);
    done(delivery);
  }).detach();
}

std::string supportAddress(const UserDefaults& defaults) {
  auto v = defaults.stringForKey(kKeySupportAddress);
  return v && !v->empty() ? *v : kDefaultSupportAddress;
}

}  // namespace torvex
