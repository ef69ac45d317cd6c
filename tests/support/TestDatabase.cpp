#include "support/TestDatabase.h"

#include <map>
#include <mutex>

#include "database/Database.h"

namespace torvex::test {

DatabaseBuilder sharedDatabase() {
  return [](const std::string& language) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Database>> built;
    // Only the German tables differ; every other language gets the English ones.
    const std::string key = language == "de" ? "de" : "en";
    std::lock_guard guard(mutex);
    auto it = built.find(key);
    if (it == built.end()) it = built.emplace(key, buildCompiledInDatabase(key)).first;
    return it->second;
  };
}

DatabaseBuilder privateDatabase() { return &buildCompiledInDatabase; }

}  // namespace torvex::test
