// A recorded adapter session (init_F20), entry by entry: position, request text, answer.
// Chassis numbers and values in it are made up.
#include "simulator/RecordedSessions.h"

namespace torvex::sessions {

namespace {

// The request text is part of each key, so a repeated request such as "ATZ" at 0, 1, 2 or "ATRV"
// at 8 and 10 needs one entry per position. Each answer begins with the echoed request, and every
// line end is written as '#'. A read at position 28 or beyond finds no entry.
constexpr SessionEntry kEntries[] = {
    /* 0000 */ {"ATZ", "ATZ###ELM327 v1.5##"},
    /* 0001 */ {"ATZ", "ATZ###ELM327 v1.5##"},
    /* 0002 */ {"ATZ", "ATZ###ELM327 v1.5##"},
    /* 0003 */ {"ATSP0", "ATSP0#OK##"},
    /* 0004 */ {"ATE1", "ATE1#OK##"},
    /* 0005 */ {"ATH1", "ATH1#OK##"},
    /* 0006 */ {"ATL0", "ATL0#OK##"},
    /* 0007 */ {"ATI", "ATI#ELM327 v1.5##"},
    /* 0008 */ {"ATRV", "ATRV#14.0V##"},
    /* 0009 */ {"AT CEA 12", "AT CEA 12#OK##"},
    /* 0010 */ {"ATRV", "ATRV#14.0V##"},
    /* 0011 */ {"ATZ", "ATZ###ELM327 v1.5##"},
    /* 0012 */ {"AT PB E1 01", "AT PB E1 01#OK##"},
    /* 0013 */ {"AT CRA 612", "AT CRA 612#OK##"},
    /* 0014 */ {"ATSH6F1", "ATSH6F1#OK##"},
    /* 0015 */ {"AT FC SH 6F1", "AT FC SH 6F1#OK##"},
    /* 0016 */ {"AT FC SD 12 30 0F 02", "AT FC SD 12 30 0F 02#OK##"},
    /* 0017 */ {"AT FC SM1", "AT FC SM1#OK##"},
    /* 0018 */ {"AT CEA 12", "AT CEA 12#OK##"},
    /* 0019 */ {"AT CM600", "AT CM600#OK##"},
    /* 0020 */ {"AT CF600", "AT CF600#OK##"},
    /* 0021 */ {"ATH1", "ATH1#OK##"},
    /* 0022 */ {"AT SP B", "AT SP B#OK##"},
    /* 0023 */ {"AT BI", "AT BI#OK##"},
    /* 0024 */ {"AT FC SD 12 30 0F 02", "AT FC SD 12 30 0F 02#OK##"},
    /* 0025 */ {"ATCRA6 12", "ATCRA6 12#OK##"},
    /* 0026 */ {"ATCEA 12", "ATCEA 12#OK##"},
    /* 0027 */ {"22 F1 50", "22 F1 50#612 F1 06 62 F1 50 0F 18 A0 ##"},
};

}  // namespace

// The span views the static array directly, so all 28 entries stay valid for the whole program.
std::span<const SessionEntry> f20() { return kEntries; }

}  // namespace torvex::sessions
