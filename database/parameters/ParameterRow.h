#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/RecordStore.h"
#include "core/VariantRecords.h"

namespace torvex {

// One row of the live-parameter table as it is compiled in. The row's index is its position
// in the block plus the block's first index; the columns that are the same in every row
// (messwerteTabid argument 0, k empty, fc 1) are supplied when the row is made.
struct ParameterRow {
  int type;
  const char* nameD;
  const char* nameE;
  const char* msg;
  int adrPos;
  int adrLen;
  int32_t adr;
  int pos;
  int dType;
  float fa;
  float fb;
  const char* einh;
  const char* pn;
  const char* ln;
  float min;
  float max;
  const char* arg;
  const char* rn;
  int lh;
};

// Makes one ECUParameter per row, in order, with indexes from firstIndex on, and appends
// each to the list.
void appendParameterRows(const ParameterRow* rows, std::size_t count, int firstIndex,
                         const std::string& language, RecordStore& store,
                         std::vector<ECUParameter*>& list);

template <std::size_t N>
void appendParameterRows(const ParameterRow (&rows)[N], int firstIndex, const std::string& language,
                         RecordStore& store, std::vector<ECUParameter*>& list) {
  appendParameterRows(rows, N, firstIndex, language, store, list);
}

}  // namespace torvex
