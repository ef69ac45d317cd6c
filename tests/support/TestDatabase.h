#pragma once

#include "core/Database.h"

namespace torvex::test {

// The compiled-in database, built once per test process and language and shared by every
// central object of the process: for tests that only read it.
DatabaseBuilder sharedDatabase();
// The compiled-in database built anew for one central object: for tests that change records.
DatabaseBuilder privateDatabase();

}  // namespace torvex::test
