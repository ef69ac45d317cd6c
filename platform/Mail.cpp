#include "platform/Mail.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace torvex {

namespace {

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

bool readFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

bool programOnPath(const char* name, std::string& found) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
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

std::optional<std::string> OutboxMailSender::send(const MailMessage& mail) {
  DocumentsFolder outbox(documents_.root() / "Outbox");
  if (!outbox.ensureExists()) return std::nullopt;
  std::string content;
  bool hasAttachment =
      !mail.attachmentPath.empty() && readFile(mail.attachmentPath, content);
  LocalTime t = toLocalTime(clock_.now());
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d-%03d", t.year, t.month, t.day,
                t.hour, t.minute, t.second, t.millisecond);
  char date[64];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  std::string eml = composeEml(mail, content, hasAttachment, std::string("torvex-") + stamp, date);
  // Never overwrite an earlier mail.
  std::filesystem::path file;
  for (int n = 0; n < 1000; ++n) {
    std::string name = std::string("Mail_") + stamp + (n ? "_" + std::to_string(n) : "") + ".eml";
    file = outbox.pathFor(name);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) break;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return std::nullopt;
  out << eml;
  out.flush();
  if (!out) return std::nullopt;
  return file.string();
}

std::optional<std::string> DesktopMailSender::send(const MailMessage& mail) {
  std::string program;
  if (!isPlainMailAddress(mail.to) || !programOnPath("xdg-email", program))
    return outbox_.send(mail);
  std::vector<std::string> args{program, "--utf8", "--subject", mail.subject, "--body", mail.body};
  std::error_code ec;
  if (!mail.attachmentPath.empty() && std::filesystem::exists(mail.attachmentPath, ec)) {
    args.push_back("--attach");
    args.push_back(mail.attachmentPath.string());
  }
  args.push_back(mail.to);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    return outbox_.send(mail);
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return std::string("mail program");
}

std::string supportAddress(const UserDefaults& defaults) {
  auto v = defaults.stringForKey(kKeySupportAddress);
  return v && !v->empty() ? *v : kDefaultSupportAddress;
}

}  // namespace torvex
