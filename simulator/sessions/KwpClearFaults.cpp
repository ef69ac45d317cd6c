// A recorded adapter session (init_KWP_ClearFaults), entry by entry: position, request text, answer.
// Chassis numbers and values in it are made up.
#include "simulator/RecordedSessions.h"

namespace torvex::sessions {

namespace {

// The same request at different positions can carry different answers. For example, "18 02 FF FF"
// at 27 and 28 gets a longer answer than at 32, 36, 40 and 44. From 29 on, a header request
// alternates with a data request. The replay only matches if the sending side issues exactly this
// sequence of requests, because a different text at a position misses. Entries 9–17 and 19–25 are
// two runs of the same adapter set-up, with different header values.
constexpr SessionEntry kEntries[] = {
    /* 0000 */ {"ATZ", "ATZ###ELM327 v2.1##"},
    /* 0001 */ {"ATZ", "ATZ###ELM327 v2.1##"},
    /* 0002 */ {"ATZ", "ATZ###ELM327 v2.1##"},
    /* 0003 */ {"ATSP0", "ATSP0#OK##"},
    /* 0004 */ {"ATE1", "ATE1#OK##"},
    /* 0005 */ {"ATH1", "ATH1#OK##"},
    /* 0006 */ {"ATL0", "ATL0#OK##"},
    /* 0007 */ {"ATI", "ATI#ELM327 v2.1##"},
    /* 0008 */ {"ATRV", "ATRV#14.0V##"},
    /* 0009 */ {"ATRV", "ATRV#14.0V##"},
    /* 0010 */ {"ATZ", "ATZ###ELM327 v2.1##"},
    /* 0011 */ {"ATWS", "ATWS###ELM327 v2.1##"},
    /* 0012 */ {"ATH1", "ATH1#OK##"},
    /* 0013 */ {"ATE1", "ATE1#OK##"},
    /* 0014 */ {"ATKW0", "ATKW0#OK##"},
    /* 0015 */ {"ATSP0", "ATSP0#OK##"},
    /* 0016 */ {"ATSH 82 12 F1", "ATSH 82 12 F1#OK##"},
    /* 0017 */ {"1A 80", "1A 80#9F F1 12 5A 80 29 F8 85 12 00 4A F0 BF A3 0B 8B FA 65 D3 30 62 87 2D D9 AB 2F B9 D1 80 E3 30 64 95 31 D8 ##"},
    /* 0018 */ {"ATRV", "ATRV#14.0V##"},
    /* 0019 */ {"ATRV", "ATRV#14.0V##"},
    /* 0020 */ {"ATZ", "ATZ###ELM327 v2.1##"},
    /* 0021 */ {"ATWS", "ATWS###ELM327 v2.1##"},
    /* 0022 */ {"ATH1", "ATH1#OK##"},
    /* 0023 */ {"ATE1", "ATE1#OK##"},
    /* 0024 */ {"ATKW0", "ATKW0#OK##"},
    /* 0025 */ {"ATSP0", "ATSP0#OK##"},
    /* 0026 */ {"ATSH 84 50 F1", "ATSH 84 50 F1#OK##"},
    /* 0027 */ {"18 02 FF FF", "18 02 FF FF#85 F1 50 58 01 93 1C 24 F2 ##"},
    /* 0028 */ {"18 02 FF FF", "18 02 FF FF#85 F1 50 58 01 93 1C 24 F2 ##"},
    /* 0029 */ {"ATSH 83 50 F1", "ATSH 83 50 F1#OK##"},
    /* 0030 */ {"14 FF FF", "14 FF FF#83 F1 50 54 FF FF 16 ##"},
    /* 0031 */ {"ATSH 84 50 F1", "ATSH 84 50 F1#OK##"},
    /* 0032 */ {"18 02 FF FF", "18 02 FF FF#82 F1 50 58 00 1B ##"},
    /* 0033 */ {"ATSH 83 50 F1", "ATSH 83 50 F1#OK##"},
    /* 0034 */ {"14 FF FF", "14 FF FF#83 F1 50 54 FF FF 16 ##"},
    /* 0035 */ {"ATSH 84 50 F1", "ATSH 84 50 F1#OK##"},
    /* 0036 */ {"18 02 FF FF", "18 02 FF FF#82 F1 50 58 00 1B ##"},
    /* 0037 */ {"ATSH 83 50 F1", "ATSH 83 50 F1#OK##"},
    /* 0038 */ {"14 FF FF", "14 FF FF#83 F1 50 54 FF FF 16 ##"},
    /* 0039 */ {"ATSH 84 50 F1", "ATSH 84 50 F1#OK##"},
    /* 0040 */ {"18 02 FF FF", "18 02 FF FF#82 F1 50 58 00 1B ##"},
    /* 0041 */ {"ATSH 83 50 F1", "ATSH 83 50 F1#OK##"},
    /* 0042 */ {"14 FF FF", "14 FF FF#83 F1 50 54 FF FF 16 ##"},
    /* 0043 */ {"ATSH 84 50 F1", "ATSH 84 50 F1#OK##"},
    /* 0044 */ {"18 02 FF FF", "18 02 FF FF#82 F1 50 58 00 1B ##"},
};

}  // namespace

// The span covers 45 entries, positions 0 through 44.
std::span<const SessionEntry> kwpClearFaults() { return kEntries; }

}  // namespace torvex::sessions
