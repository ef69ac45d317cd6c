#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/Database.h"

namespace torvex::test {

// The compiled-in database, built once per test process and language and shared by every
// central object of the process: for tests that only read it.
DatabaseBuilder sharedDatabase();
// The compiled-in database built anew for one central object: for tests that change records.
DatabaseBuilder privateDatabase();

// Per language, a digest of what the shared database built so far holds (list and map sizes,
// records' names and scalar fields): equal before and after a test that leaves it as it was.
std::map<std::string, uint64_t> sharedDatabaseDigests();

}  // namespace torvex::test
