#pragma once

#include <string>
#include <vector>

#include "core/RecordStore.h"
#include "core/VariantRecords.h"

namespace torvex {

// The live-parameter table: row k has indexID k. Five blocks append the rows in index order:
// 0-596, 597-1194, 1195-1792, 1793-2390 and 2391-2955.
struct MD_AllECUParameters {
  static constexpr int kRowCount = 2956;

  static MD_AllECUParameters initAllECUParameters(const std::string& language, RecordStore& store);

  void initAllParameters1(const std::string& language, RecordStore& store);
  void initAllParameters2(const std::string& language, RecordStore& store);
  void initAllParameters3(const std::string& language, RecordStore& store);
  void initAllParameters4(const std::string& language, RecordStore& store);
  void initAllParameters5(const std::string& language, RecordStore& store);

  std::vector<ECUParameter*> allElements;
};

}  // namespace torvex
