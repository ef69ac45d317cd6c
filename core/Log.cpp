#include "core/Log.h"

#include <atomic>

namespace torvex {

namespace {

std::atomic<LogSink*> gSink{nullptr};

}  // namespace

void Log::install(LogSink* sink) { gSink.store(sink); }

void Log::uninstall(LogSink* sink) {
  LogSink* expected = sink;
  gSink.compare_exchange_strong(expected, nullptr);
}

void Log::myLogI(const std::string& name, const std::string& message) {
  logItToDebugProtocol(message.empty() ? name : name + " - " + message);
}

void Log::logItToDebugProtocol(const std::string& entry) {
  if (LogSink* sink = gSink.load()) sink->logItToDebugProtocol(entry);
}

void Log::logBufferDetail(const Bytes& bytes) {
  if (LogSink* sink = gSink.load()) sink->logBufferDetail(bytes);
}

}  // namespace torvex
