// The coding backup files: name, content and check sum, writing without overwriting, the
// strict check, loading into a session, and listing.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

#include "core/MainDataManager.h"
#include "platform/Clock.h"
#include "procedures/CodingAnswers.h"
#include "procedures/CodingECUV.h"

namespace torvex {

namespace {

// A backup holds some dozen lines; anything far larger is no backup of ours.
constexpr size_t kMaxBackupFileBytes = 1024 * 1024;

void log(const char* operation, const std::string& message) {
  MainDataManager::myLogI(std::string("+[CodingECUV ") + operation + "]", message);
}

std::string lineIdText(const Bytes& line) {
  return line.size() >= 2 ? hexByteText(line[0]) + " " + hexByteText(line[1]) : ProtocolLogic::toHexString(line);
}

std::string lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

CodingBackupCheck refused(const std::string& reason) {
  CodingBackupCheck check;
  check.reason = reason;
  return check;
}

// The file's lines and check sum, read strictly: every byte two hex digits, every line at
// least its two id bytes and one data byte, the stored sum two hex digits and equal to the sum
// of all bytes modulo 256.
CodingBackupCheck parseBackupText(const std::string& text) {
  if (text.empty()) return refused("the file is empty or cannot be read");
  std::vector<std::string_view> pieces;
  std::string_view rest(text);
  for (;;) {
    size_t lf = rest.find('\n');
    pieces.push_back(rest.substr(0, lf));
    if (lf == std::string_view::npos) break;
    rest.remove_prefix(lf + 1);
  }
  const std::string_view stored = coding_answers::trimmed(pieces.back());
  if (!coding_answers::isHexPair(stored))
    return refused("the check sum at the end is missing or not two hex digits");

  CodingBackupCheck check;
  unsigned sum = 0;
  for (size_t i = 0; i + 1 < pieces.size(); ++i) {
    const std::string lineNo = std::to_string(i + 1);
    Bytes line;
    for (auto token : coding_answers::splitAtBlanks(coding_answers::trimmed(pieces[i]))) {
      if (!coding_answers::isHexPair(token))
        return refused("line " + lineNo + ": \"" + std::string(token) +
                       "\" is not a byte of two hex digits");
      line.push_back(coding_answers::hexPairValue(token));
      sum += line.back();
    }
    if (line.size() < 3) return refused("line " + lineNo + " is too short for a coding line");
    check.lines.push_back(std::move(line));
  }
  if ((sum & 0xFF) != coding_answers::hexPairValue(stored))
    return refused("the check sum " + std::string(stored) + " does not match the bytes (" +
                   hexByteText(static_cast<uint8_t>(sum)) + ")");
  check.valid = true;
  return check;
}

// Whether the lines are exactly the lines of the session's coding-index variant: each of its
// lines once and in its order, none left out and none added (a backup of another coding index
// renamed to this one's name does not pass); and each line the session already holds is as
// long as the file's.
std::string mismatchWithVariant(const std::vector<Bytes>& lines,
                                const CodingSessionInformation& session) {
  const CodableECUCodingIndexVariant& variant = *session.currentECUVariant;
  const auto ids = variant.getLineNumberArrays();
  const size_t count = ids[0].size();
  const std::string index = " of the unit's coding index " + std::to_string(variant.codingIndex);
  auto variantLine = [&](size_t k) { return Bytes{ids[0][k], ids[1][k]}; };
  auto sameId = [](const Bytes& a, const Bytes& b) { return a[0] == b[0] && a[1] == b[1]; };
  auto fileHolds = [&](const Bytes& id, size_t before) {
    for (size_t j = 0; j < before; ++j)
      if (sameId(lines[j], id)) return true;
    return false;
  };
  auto variantHolds = [&](const Bytes& line) {
    for (size_t k = 0; k < count; ++k)
      if (sameId(variantLine(k), line)) return true;
    return false;
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    const Bytes& line = lines[i];
    const std::string which = "line " + std::to_string(i + 1) + " (" + lineIdText(line) + ")";
    if (i >= count || !sameId(variantLine(i), line)) {
      if (!variantHolds(line)) return which + " is not a line" + index;
      if (fileHolds(line, i)) return which + " comes twice";
      if (!fileHolds(variantLine(i), lines.size()))
        return "the line " + lineIdText(variantLine(i)) + index + " is missing";
      return which + " is out of the order" + index;
    }
    if (auto held = session.positionOfLine(line)) {
      const Bytes& own = session.netData[static_cast<size_t>(*held)];
      if (own.size() != line.size())
        return which + " has " + std::to_string(line.size()) + " bytes, the unit's line " +
               std::to_string(own.size());
    }
  }
  if (lines.size() < count) return "the line " + lineIdText(variantLine(lines.size())) + index + " is missing";
  return {};
}

}  // namespace

std::string CodingECUV::backupFileContent(const std::vector<Bytes>& lines) {
  std::string text;
  unsigned sum = 0;
  for (const Bytes& line : lines) {
    for (uint8_t b : line) {
      text += hexByteText(b) + " ";
      sum += b;
    }
    text += "\n";
  }
  text += hexByteText(static_cast<uint8_t>(sum % 256)) + " ";
  return text;
}

std::string CodingECUV::backupFileName(const CodingSessionInformation& session, int backupMode,
                                       std::chrono::system_clock::time_point time) {
  const LocalTime t = toLocalTime(time);
  const char* mode = backupMode == kBackupModeRead ? "READ" : backupMode == kBackupModeWrite ? "WRITE" : "";
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d+%02d", t.year, t.month, t.day, t.hour,
                t.minute);
  return session.currentModellName + "_" + session.currentECUVariant->name + "_V" +
         std::to_string(session.currentECUVariant->codingIndex) + "_" + stamp + "_" + mode;
}

std::optional<std::string> CodingECUV::writeBackupFileFromCodingSessionInformation(
    const CodingSessionInformation& session, int backupMode) {
  const char* op = "writeBackupFileFromCodingSessionInformation:backupMode:";
  const auto context = session.context();
  if (!session.isValid || !context) return std::nullopt;
  MainDataManager* mdm = &context->mdm;
  const std::string base = backupFileName(session, backupMode, mdm->platform().clock->now());
  // A backup is never replaced: a name that is taken gets a number.
  std::string why;
  std::optional<std::string> written =
      mdm->platform().documents.createNewFile(base, backupFileContent(session.netData), &why);
  if (written)
    log(op, "CodingECUV.writeBackupFile: " + *written);
  else
    log(op, "CodingECUV.writeBackupFile: FAILED - " + base + ": " + why);
  return written;
}

std::string CodingECUV::readFile(const std::string& fileName) {
  MainDataManager* mdm = MainDataManager::mainDataManager();
  return mdm ? readFile(*mdm, fileName) : std::string();
}

std::string CodingECUV::readFile(const MainDataManager& mdm, const std::string& fileName) {
  // Only a regular file that lies in the folder itself: no symbolic link to a file elsewhere.
  const std::optional<std::string> content = mdm.platform().documents.readFile(fileName, kMaxBackupFileBytes);
  return content && isValidUtf8(*content) ? *content : std::string();
}

CodingBackupCheck CodingECUV::checkCodingBackupFile(const std::string& fileName,
                                                    const CodingSessionInformation& session) {
  const auto context = session.context();
  CodingBackupCheck check = parseBackupText(context ? readFile(context->mdm, fileName) : std::string());
  if (check.valid) {
    const std::string mismatch = mismatchWithVariant(check.lines, session);
    if (!mismatch.empty()) check = refused(mismatch);
  }
  if (!check.valid)
    log("isCodingBackupFileValidForCurrentECUVariant:session:",
        "<CODING-BACKUP-REFUSED> " + fileName + ": " + check.reason);
  return check;
}

bool CodingECUV::isCodingBackupFileValidForCurrentECUVariant(const std::string& fileName,
                                                             const CodingSessionInformation& session) {
  return checkCodingBackupFile(fileName, session).valid;
}

bool CodingECUV::fillCodingSessionInformationFromBackup(const std::string& fileName,
                                                        CodingSessionInformation& session) {
  CodingBackupCheck check = checkCodingBackupFile(fileName, session);
  if (!check.valid) {
    session.isValid = false;
    return false;
  }
  // What the session held: the unit's lines, and which of them were already to be written.
  const std::vector<Bytes> before = std::move(session.netData);
  std::set<std::pair<uint8_t, uint8_t>> pending;
  for (int p : session.linesToWrite)
    if (p >= 0 && static_cast<size_t>(p) < before.size() && before[p].size() >= 2)
      pending.insert({before[p][0], before[p][1]});

  session.netData = std::move(check.lines);
  session.isValid = true;
  session.hasBeenLoadedFromBackup = true;
  session.linesToWrite.clear();
  const CodableECUCodingIndexVariant& variant = *session.currentECUVariant;
  for (size_t i = 0; i < session.netData.size(); ++i) {
    const Bytes& line = session.netData[i];
    const std::pair<uint8_t, uint8_t> id{line[0], line[1]};
    if (!variant.lineIsEssentialForCoding(id.first, id.second)) continue;
    const Bytes* held = nullptr;
    for (const Bytes& old : before)
      if (old.size() >= 2 && old[0] == id.first && old[1] == id.second) held = &old;
    // Only lines that differ from the unit's are written.
    if (!held || *held != line || pending.count(id)) session.linesToWrite.push_back(static_cast<int>(i));
  }
  log("fillCodingSessionInformationFromBackup:session:",
      "<CODING-BACKUP-LOADED> " + fileName + ", lines to write: " +
          std::to_string(session.linesToWrite.size()));
  return true;
}

std::vector<std::string> CodingECUV::getAllBackupsForSession(const CodingSessionInformation& session) {
  std::vector<std::string> names;
  const auto context = session.context();
  if (!context) return names;
  MainDataManager* mdm = &context->mdm;
  // The coding index as a whole token: V5_ does not match the files of V50 to V59.
  const std::string pattern =
      lower(session.currentModellName + "_" + session.currentECUVariant->name + "_V" +
            std::to_string(session.currentECUVariant->codingIndex) + "_");
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(mdm->platform().documents.root(), ec)) {
    // Regular files only, as they stand: no folders, no symbolic links.
    std::error_code typeError;
    if (entry.symlink_status(typeError).type() != std::filesystem::file_type::regular) continue;
    const std::string name = entry.path().filename().string();
    if (lower(name).find(pattern) != std::string::npos) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace torvex
