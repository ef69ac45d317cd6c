#include "platform/Documents.h"

#include <cstdlib>
#include <system_error>

namespace torvex {

DocumentsFolder::DocumentsFolder(std::filesystem::path root) : root_(std::move(root)) {}

bool DocumentsFolder::isPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\0') return false;
  return true;
}

std::filesystem::path DocumentsFolder::pathFor(const std::string& name) const {
  if (!isPlainFileName(name)) return {};
  return root_ / name;
}

bool DocumentsFolder::ensureExists() const {
  std::error_code ec;
  std::filesystem::create_directories(root_, ec);
  return std::filesystem::is_directory(root_, ec);
}

std::filesystem::path DocumentsFolder::defaultRoot() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
  }
  return base / "Torvex" / "Documents";
}

}  // namespace torvex
