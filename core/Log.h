#pragma once

#include <string>

#include "core/Bytes.h"

namespace torvex {

// Where the program's log entries go. The central object installs itself once it is built
// (its session log and the console); before that, and after it is gone, entries are dropped.
class LogSink {
 public:
  virtual ~LogSink() = default;
  // One entry: stamped, scrambled into the session log, echoed on the console.
  virtual void logItToDebugProtocol(const std::string& entry) = 0;
  // A dump of every byte of the data as one entry, under the sink's lock.
  virtual void logBufferDetail(const Bytes& bytes) = 0;
};

// The log calls of every layer.
class Log {
 public:
  Log() = delete;

  // Installs the sink (nullptr: none); a sink being removed is only replaced if it is the one
  // installed.
  static void install(LogSink* sink);
  static void uninstall(LogSink* sink);

  // "name - message", or the name alone for an empty message.
  static void myLogI(const std::string& name, const std::string& message);
  static void logItToDebugProtocol(const std::string& entry);
  static void logBufferDetail(const Bytes& bytes);
};

}  // namespace torvex
