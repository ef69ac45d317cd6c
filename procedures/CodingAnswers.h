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

// The number of leading reply tokens that are header and data: the format byte's length (0x80
// plus the number of data bytes) when it gives one, else every token but the last (the check
// byte), never more than there are.
size_t headerAndDataTokens(const std::vector<std::string_view>& tokens);

// The reply line a coding request is answered with: the first non-empty line after the echo
// that is not a "response pending" line, trimmed. Nothing when there is none.
std::optional<std::string> replyLine(const CommAnswer& answer);

}  // namespace torvex::coding_answers
