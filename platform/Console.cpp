/*
 * Prints text to standard output, flushed at once, or collects it in memory for tests; each
 * console's mutex keeps concurrent prints from interleaving.
 */
#include "platform/Console.h"

#include <cstdio>

namespace torvex {

void StdoutConsole::print(std::string_view text) {
  std::lock_guard lock(mutex_);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void MemoryConsole::print(std::string_view text) {
  std::lock_guard lock(mutex_);
  text_.append(text);
}

std::string MemoryConsole::text() const {
  std::lock_guard lock(mutex_);
  return text_;
}

void MemoryConsole::clear() {
  std::lock_guard lock(mutex_);
  text_.clear();
}

}  // namespace torvex
