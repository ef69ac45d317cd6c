#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "link/CommMessage.h"

namespace torvex::coding_answers {

// Reading the answers of the coding requests. An answer is the echo line followed by reply
// lines in the K-line form: format byte, F1, the unit's address, the response byte, its data,
// a check byte. Every reader is bounds-checked: any text gives a result or its absence.

// The text with blanks, tabs and line ends removed at both ends.
std::string_view trimmed(std::string_view text);

// The text split at every single blank (two blanks in a row give an empty token).
std::vector<std::string_view> splitAtBlanks(std::string_view text);

// Whether the token is exactly two hex digits.
bool isHexPair(std::string_view token);
// The value of a token for which isHexPair holds.
uint8_t hexPairValue(std::string_view token);

// Whether the reply tokens are "response pending" (7F, the service, 78).
bool isResponsePending(const std::vector<std::string_view>& tokens);

// Whether the reply tokens hold exactly the bytes their format byte states: the format byte
// (0x80 plus the number of bytes after the header), F1, the unit's address, that many bytes, and
// the check byte. A reply of 127 bytes or more carries the format byte FF. A reply that holds
// more or fewer bytes lost or gained some on the way and is no reply to read.
bool holdsItsStatedBytes(const std::vector<std::string_view>& tokens);

// Whether the reply's last token, its check byte, is the 8-bit sum of all bytes before it, as a
// unit sends it on the K-line (the link puts a placeholder there in a CAN reply).
bool checkByteHolds(const std::vector<std::string_view>& tokens);

// The reply line a coding request is answered with: the first non-empty line after the echo
// that is not a "response pending" line, trimmed. Nothing when there is none.
std::optional<std::string> replyLine(const CommAnswer& answer);

}  // namespace torvex::coding_answers
