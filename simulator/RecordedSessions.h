#pragma once

#include <span>

namespace torvex {

// One recorded exchange: the request text and the adapter's answer ('#' for its line ends,
// without the prompt). A session's entries stand at positions 0, 1, 2, ... in order.
struct SessionEntry {
  const char* request;
  const char* answer;
};

namespace sessions {

std::span<const SessionEntry> kwpFaultScan1();
std::span<const SessionEntry> kwpDME();
std::span<const SessionEntry> kwpFaultScan2();
std::span<const SessionEntry> canLiveData1();
std::span<const SessionEntry> e65Param();
std::span<const SessionEntry> canLiveData2();
std::span<const SessionEntry> kwpClearFaults();
std::span<const SessionEntry> canLiveData3();
std::span<const SessionEntry> kwpFaultScan3();
std::span<const SessionEntry> canLiveData4();
std::span<const SessionEntry> canIdent();
std::span<const SessionEntry> kwpParams();
std::span<const SessionEntry> e60CanFaultScan();
std::span<const SessionEntry> f20();
std::span<const SessionEntry> canDiag();
std::span<const SessionEntry> kwpCoding();
std::span<const SessionEntry> kombiCoding();
std::span<const SessionEntry> e65Diagnosis();
std::span<const SessionEntry> e65Coding();

}  // namespace sessions
}  // namespace torvex
