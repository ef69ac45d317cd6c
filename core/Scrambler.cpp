#include "core/Scrambler.h"

#include <cstdio>

namespace torvex {

namespace {

// Letters, digits, the punctuation of log entries and fault texts, the German letters, the
// degree and micro signs and the no-break space. The line feed is left out on purpose: a
// closing line feed passes through, so the session log keeps one entry per line.
constexpr std::array<char16_t, kScramblerPlainCount> kPlain = [] {
  std::array<char16_t, kScramblerPlainCount> a{};
  int n = 0;
  for (char16_t c = u'A'; c <= u'Z'; ++c) a[n++] = c;
  for (char16_t c = u'a'; c <= u'z'; ++c) a[n++] = c;
  for (char16_t c = u'0'; c <= u'9'; ++c) a[n++] = c;
  for (char16_t c : std::u16string_view(u" #-.,:_/()[]<>%")) a[n++] = c;
  for (char16_t c : std::u16string_view(u"\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF\u00B0\u00B5\u00A0"))
    a[n++] = c;
  return a;
}();

constexpr char16_t kFirstSubstitute = 0x0100;

// Plain character (8-bit) -> its index in kPlain, -1 when it has no entry.
constexpr std::array<int16_t, 256> kPlainIndex = [] {
  std::array<int16_t, 256> a{};
  for (auto& v : a) v = -1;
  for (int i = 0; i < kScramblerPlainCount; ++i) a[kPlain[static_cast<size_t>(i)]] = static_cast<int16_t>(i);
  return a;
}();

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The character looked up for the unit at index i of n.
char16_t lookedUp(char16_t unit, size_t i, size_t n) {
  auto c = static_cast<char16_t>(unit & 0xFF);
  if ((c == u'\r' || c == u'\n') && i + 1 < n) return u'#';
  return c;
}

int alternativeAt(int position) {
  int k = position % kScramblerAlternatives;
  return k < 0 ? k + kScramblerAlternatives : k;
}

}  // namespace

const std::array<char16_t, kScramblerPlainCount>& scramblerPlainCharacters() { return kPlain; }

char16_t scramblerSubstitute(int plainIndex, int alternative) {
  // Distinct per alternative (5 is prime to 186 and 87 < 186); all 186 substitutes are used.
  int slot = (plainIndex * 5 + alternative * 37) % kScramblerSubstituteCount;
  return static_cast<char16_t>(kFirstSubstitute + slot);
}

ScramblerEncodeTable makeScramblerEncodeTable() {
  ScramblerEncodeTable table;
  for (int p = 0; p < kScramblerPlainCount; ++p) {
    std::vector<char16_t> alternatives;
    for (int k = 0; k < kScramblerAlternatives; ++k) alternatives.push_back(scramblerSubstitute(p, k));
    table.emplace(kPlain[static_cast<size_t>(p)], std::move(alternatives));
  }
  return table;
}

ScramblerDecodeTable makeScramblerDecodeTable() {
  ScramblerDecodeTable table;
  for (int p = 0; p < kScramblerPlainCount; ++p)
    for (int k = 0; k < kScramblerAlternatives; ++k)
      table.try_emplace(scramblerSubstitute(p, k)).first->second.emplace(k, kPlain[static_cast<size_t>(p)]);
  return table;
}

namespace {

// One character of a UTF-8 text, decoded at byte i: the character (U+FFFD for a malformed
// byte, which is passed over alone) and the bytes it takes. `cut` says that a sequence
// runs past the end of the text, so that more bytes could still complete it.
struct Utf8Step {
  char32_t c;
  size_t length;
  bool cut;
};

Utf8Step decodeUtf8At(std::string_view s, size_t i) {
  constexpr Utf8Step kMalformed{0xFFFD, 1, false};
  auto b = static_cast<unsigned char>(s[i]);
  char32_t c;
  size_t len;
  if (b < 0x80) return {b, 1, false};
  if ((b & 0xE0) == 0xC0) { c = b & 0x1F; len = 2; }
  else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; len = 3; }
  else if ((b & 0xF8) == 0xF0) { c = b & 0x07; len = 4; }
  else return kMalformed;
  if (i + len > s.size()) return {0xFFFD, 1, true};
  for (size_t j = 1; j < len; ++j) {
    auto cb = static_cast<unsigned char>(s[i + j]);
    if ((cb & 0xC0) != 0x80) return kMalformed;
    c = (c << 6) | (cb & 0x3F);
  }
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kMalformed;
  return {c, len, false};
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const Utf8Step step = decodeUtf8At(s, i);
    char32_t c = step.c;
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
    i += step.length;
  }
  return out;
}

size_t countUtf16Units(std::string_view utf8, bool atEnd, size_t* consumed) {
  size_t units = 0;
  size_t i = 0;
  while (i < utf8.size()) {
    const Utf8Step step = decodeUtf8At(utf8, i);
    if (step.cut && !atEnd) break;  // the rest of the sequence is still to come
    units += step.c >= 0x10000 ? 2 : 1;
    i += step.length;
  }
  if (consumed) *consumed = i;
  return units;
}

std::string utf16ToUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    appendUtf8(out, c);
  }
  return out;
}

size_t utf16Length(std::string_view utf8) { return countUtf16Units(utf8, true, nullptr); }

std::string scrambleText(std::string_view utf8, const ScramblerEncodeTable& table, int& position,
                         int placeholderNumber) {
  std::u16string units = utf8ToUtf16(utf8);
  std::string out;
  out.reserve(units.size() * 2);
  int k = alternativeAt(position);
  for (size_t i = 0; i < units.size(); ++i) {
    char16_t c = lookedUp(units[i], i, units.size());
    auto it = table.find(c);
    if (it != table.end()) {
      if (it->second.size() > static_cast<size_t>(k)) {
        appendUtf8(out, it->second[static_cast<size_t>(k)]);
      } else {
        char buf[32];
        std::snprintf(buf, sizeof buf, "**2**%03d**", placeholderNumber);
        out += buf;
      }
    } else {
      appendUtf8(out, c);
    }
    ++position;
    k = k == kScramblerAlternatives - 1 ? 0 : k + 1;
  }
  return out;
}

std::string scrambleTextFast(std::string_view utf8, int position) {
  std::u16string units = utf8ToUtf16(utf8);
  std::string out;
  out.reserve(units.size() * 2);
  int k = alternativeAt(position);
  for (size_t i = 0; i < units.size(); ++i) {
    char16_t c = lookedUp(units[i], i, units.size());
    int p = kPlainIndex[c];
    appendUtf8(out, p >= 0 ? scramblerSubstitute(p, k) : c);
    k = k == kScramblerAlternatives - 1 ? 0 : k + 1;
  }
  return out;
}

std::string unscrambleText(std::string_view utf8, const ScramblerDecodeTable& table, int position,
                           int* missing) {
  std::u16string units = utf8ToUtf16(utf8);
  std::u16string plain;
  plain.reserve(units.size());
  int k = alternativeAt(position);
  for (char16_t s : units) {
    const char16_t* decoded = nullptr;
    if (auto it = table.find(s); it != table.end())
      if (auto alt = it->second.find(k); alt != it->second.end()) decoded = &alt->second;
    if (decoded) {
      plain += *decoded;
    } else if (s <= 0xFF) {
      plain += s;  // passed through unscrambled
    } else if (missing) {
      ++*missing;
    }
    k = k == kScramblerAlternatives - 1 ? 0 : k + 1;
  }
  return utf16ToUtf8(plain);
}

}  // namespace torvex
