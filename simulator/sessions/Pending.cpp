/*
 * Gives the sessions listed here empty entry lists. Loading one of them leaves the replay table
 * unchanged, so every read that expects one of its entries misses.
 */
#include "simulator/RecordedSessions.h"

namespace torvex::sessions {

// An empty span makes load's loop run zero times.
std::span<const SessionEntry> kwpFaultScan1() { return {}; }
std::span<const SessionEntry> kwpFaultScan2() { return {}; }
std::span<const SessionEntry> canLiveData1() { return {}; }
std::span<const SessionEntry> e65Param() { return {}; }
std::span<const SessionEntry> canLiveData2() { return {}; }
std::span<const SessionEntry> kwpClearFaults() { return {}; }
std::span<const SessionEntry> canLiveData3() { return {}; }
std::span<const SessionEntry> kwpFaultScan3() { return {}; }
std::span<const SessionEntry> canLiveData4() { return {}; }
std::span<const SessionEntry> canIdent() { return {}; }
std::span<const SessionEntry> kwpParams() { return {}; }
std::span<const SessionEntry> e60CanFaultScan() { return {}; }
std::span<const SessionEntry> f20() { return {}; }
std::span<const SessionEntry> canDiag() { return {}; }
std::span<const SessionEntry> kwpCoding() { return {}; }
std::span<const SessionEntry> kombiCoding() { return {}; }
std::span<const SessionEntry> e65Diagnosis() { return {}; }
std::span<const SessionEntry> e65Coding() { return {}; }

}  // namespace torvex::sessions
