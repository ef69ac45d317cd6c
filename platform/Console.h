#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace torvex {

// Standard output of the program: every log entry is echoed here.
class Console {
 public:
  virtual ~Console() = default;
  // Prints the text as it stands (callers add their own line feed).
  virtual void print(std::string_view text) = 0;
};

class StdoutConsole : public Console {
 public:
  void print(std::string_view text) override;

 private:
  std::mutex mutex_;
};

// Keeps what was printed, for tests.
class MemoryConsole : public Console {
 public:
  void print(std::string_view text) override;
  std::string text() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::string text_;
};

}  // namespace torvex
