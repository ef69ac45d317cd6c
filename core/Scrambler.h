#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/FaultTextTables.h"

namespace torvex {

// The text scrambler of the session log and the stored fault texts.
//
// Every plain character has seven substitutes, one per alternative number; the character at
// position p of a scrambled stream uses alternative p mod 7. Characters are cut to their low
// 8 bits (read as Latin-1) before they are looked up. The substitutes all lie above U+00FF, so
// a character that the table does not cover, which passes through as itself, can never be
// mistaken for a substitute: unscrambling keeps such characters as they stand, and every
// position of a scrambled text, covered or not, is exactly one UTF-16 code unit.

inline constexpr int kScramblerAlternatives = 7;
inline constexpr int kScramblerPlainCount = 87;
inline constexpr int kScramblerSubstituteCount = 186;

// The 87 plain characters (Latin-1 code points).
const std::array<char16_t, kScramblerPlainCount>& scramblerPlainCharacters();
// Substitute of the plain character at the index under the alternative number.
char16_t scramblerSubstitute(int plainIndex, int alternative);

ScramblerEncodeTable makeScramblerEncodeTable();
ScramblerDecodeTable makeScramblerDecodeTable();

// Scrambles a UTF-8 text with the table, starting at the position, which advances by one per
// UTF-16 code unit of the text. A line feed or carriage return before the last position is
// looked up as "#". placeholderNumber fills "**2**%03d**" for an alternative the table lacks.
std::string scrambleText(std::string_view utf8, const ScramblerEncodeTable& table, int& position,
                         int placeholderNumber);

// The same with the built-in substitutions, without map look-ups (for the compiled-in tables);
// gives exactly what scrambleText gives with makeScramblerEncodeTable().
std::string scrambleTextFast(std::string_view utf8, int position);

// Unscrambles a UTF-8 text that starts at the position. A substitute that the table does not
// know for its alternative (any unknown code unit above U+00FF) is left out and counted in
// *missing; the alternative number advances for it all the same.
std::string unscrambleText(std::string_view utf8, const ScramblerDecodeTable& table, int position,
                           int* missing);

// UTF-8 <-> UTF-16 for the scrambler (malformed UTF-8 reads as U+FFFD).
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);
// Number of UTF-16 code units of a UTF-8 text: the scrambler positions it takes.
size_t utf16Length(std::string_view utf8);
// The same for a text read piece by piece: counts the units of the piece up to a sequence that
// runs past its end, and says in *consumed how many bytes that took; the caller puts the rest
// (at most three bytes) in front of the next piece. With atEnd the piece is the text's last, and
// a cut sequence counts as utf8ToUtf16 reads it. The pieces' counts add up to utf16Length of
// the whole text.
size_t countUtf16Units(std::string_view utf8, bool atEnd, size_t* consumed);

}  // namespace torvex
