/*
 * Reads the reply lines of coding requests as blank-separated tokens. It checks a reply's length
 * against its format byte and its last byte against the 8-bit sum of the bytes before it.
 * replyLine walks the raw buffer past the echo like AnswerText does, trims each line and skips
 * empty lines, the prompt and "response pending" lines.
 */
#include "procedures/CodingAnswers.h"

#include "core/AnswerText.h"

namespace torvex::coding_answers {

namespace {

bool isTrimmed(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isTrimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && isTrimmed(text.back())) text.remove_suffix(1);
  return text;
}

// "" gives one empty token and "A  B" gives "A", "" and "B". An empty token is no hex pair, so the
// checks below reject doubled blanks.
std::vector<std::string_view> splitAtBlanks(std::string_view text) {
  std::vector<std::string_view> tokens;
  for (;;) {
    size_t blank = text.find(' ');
    tokens.push_back(text.substr(0, blank));
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
  }
  return tokens;
}

bool isHexPair(std::string_view token) { return torvex::hexPairValue(token).has_value(); }

// Gives 0 for a token that is no pair, so callers test isHexPair first.
uint8_t hexPairValue(std::string_view token) { return torvex::hexPairValue(token).value_or(0); }

bool isResponsePending(const std::vector<std::string_view>& tokens) {
  return tokens.size() >= 6 && tokens[3] == "7F" && tokens[5] == "78";
}

// "83 F1 10 50 01 00 D5" has 7 tokens. That leaves 3 held bytes, which matches 0x83 − 0x80. Only
// the format token is checked for hex here.
bool holdsItsStatedBytes(const std::vector<std::string_view>& tokens) {
  constexpr size_t kHeaderTokens = 3;  // format byte, tester, unit
  if (tokens.size() < kHeaderTokens + 1 || !isHexPair(tokens[0])) return false;
  const size_t held = tokens.size() - kHeaderTokens - 1;  // without the check byte
  const uint8_t format = hexPairValue(tokens[0]);
  // 0x80 would state no bytes at all, and a format byte below it is no length byte.
  if (format <= 0x80) return false;
  if (format == 0xFF) return held >= 0x7F;  // the link's format byte for the longest replies
  return held == static_cast<size_t>(format - 0x80);
}

// The sum is masked only at the end. For the reply above, the bytes before the check byte sum to
// 0x1D5, so the check byte must be D5.
bool checkByteHolds(const std::vector<std::string_view>& tokens) {
  if (tokens.size() < 2) return false;
  unsigned sum = 0;
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (!isHexPair(tokens[i])) return false;
    sum += hexPairValue(tokens[i]);
  }
  return isHexPair(tokens.back()) && hexPairValue(tokens.back()) == (sum & 0xFF);
}

std::optional<std::string> replyLine(const CommAnswer& answer) {
  const Bytes& b = answer.buffer;
  size_t i = 0;
  while (i < b.size() && !isLineDelimiter(b[i])) ++i;  // the echo line
  // Each pass skips a run of delimiters and takes the characters up to the next one as a line.
  while (i < b.size()) {
    while (i < b.size() && isLineDelimiter(b[i])) ++i;
    size_t start = i;
    while (i < b.size() && !isLineDelimiter(b[i])) ++i;
    // The line is copied so that t can view it, and the reply is copied out again before it is
    // returned.
    std::string line(b.begin() + static_cast<long>(start), b.begin() + static_cast<long>(i));
    std::string_view t = trimmed(line);
    if (t.empty() || t == ">") continue;
    // Lines with fewer than six tokens are never counted as pending and are returned as the reply.
    if (isResponsePending(splitAtBlanks(t))) continue;
    return std::string(t);
  }
  return std::nullopt;
}

}  // namespace torvex::coding_answers
