#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/AnswerText.h"
#include "procedures/ProtocolLogic.h"
#include "support/FakeAdapter.h"

namespace torvex::test {

// The ways a unit's answer can be framed. On the K-line: its length in the format byte
// (0x80 + the count), or a separate length byte after the addresses, behind a format byte 80 or
// (for live values, the form of the table's B8 requests) B8. Over CAN the adapter's frames,
// which the link puts into the K-line form with the length in the format byte, whatever that
// byte becomes.
enum class Framing { LengthInFormat, LengthAfter80, LengthAfterB8, Can };

inline const char* framingName(Framing f) {
  switch (f) {
    case Framing::LengthInFormat: return "length in the format byte";
    case Framing::LengthAfter80: return "80, separate length byte";
    case Framing::LengthAfterB8: return "B8, separate length byte";
    case Framing::Can: return "CAN";
  }
  return "?";
}

// The adapter's lines of a unit's answer: data is the answer from its service byte on. Cut
// short, the last data byte and all after it are missing (over CAN: the last frame, or the last
// byte of a single frame). Before the answer, that many "response pending" lines (7F, the
// request's service, 78) in the same framing. Nothing where the framing cannot hold the data: a
// format byte carries a length of at most 63, and where B8 announces a separate length byte,
// 0x80 + 56 is no length in the format byte.
inline std::optional<std::vector<std::string>> framedAnswer(Framing f, int source, const Bytes& data,
                                                           bool cutShort, int pending = 0,
                                                           uint8_t service = 0,
                                                           bool b8CarriesSeparateLength = true) {
  std::vector<std::string> lines;
  for (int i = 0; i < pending; ++i) {
    const auto pendingLines = framedAnswer(f, source, {0x7F, service, 0x78}, false);
    lines.insert(lines.end(), pendingLines->begin(), pendingLines->end());
  }
  if (f == Framing::Can) {
    std::vector<std::string> frames = FakeAdapter::canLines(source, data);
    if (cutShort && frames.size() > 1)
      frames.pop_back();
    else if (cutShort)
      frames.back().resize(frames.back().size() - 3);  // its last " XX"
    lines.insert(lines.end(), frames.begin(), frames.end());
    return lines;
  }
  const uint8_t unit = static_cast<uint8_t>(source);
  Bytes frame;
  if (f == Framing::LengthInFormat) {
    if (data.empty() || data.size() > 63 || (data.size() == 56 && b8CarriesSeparateLength))
      return std::nullopt;
    frame = {static_cast<uint8_t>(0x80 + data.size()), 0xF1, unit};
  } else {
    frame = {f == Framing::LengthAfter80 ? uint8_t{0x80} : uint8_t{0xB8}, 0xF1, unit,
             static_cast<uint8_t>(data.size())};
  }
  frame.insert(frame.end(), data.begin(), data.end());
  frame.push_back(ProtocolLogic::computeKWPCS(frame));
  if (cutShort) frame.resize(frame.size() - 2);
  lines.push_back(hexPairsText(frame));
  return lines;
}

}  // namespace torvex::test
