/*
 * Turns the compiled-in parameter rows into ECUParameters made in the store; list position and
 * index agree only while the five blocks run in order and each starts where the last ended.
 */
#include "database/parameters/ECUParameters.h"

#include "database/parameters/ParameterRow.h"

namespace torvex {

void appendParameterRows(const ParameterRow* rows, std::size_t count, int firstIndex,
                         const std::string& language, RecordStore& store,
                         std::vector<ECUParameter*>& list) {
  for (std::size_t k = 0; k < count; ++k) {
    const ParameterRow& r = rows[k];
    // Row 3 of a block beginning at 597 gets index 600.
    const int32_t index = firstIndex + static_cast<int32_t>(k);
    list.push_back(store.make<ECUParameter>(ECUParameter::initECUParameter(
        index, language, r.type, r.nameD, r.nameE, r.msg, r.adrPos, r.adrLen, r.adr, r.adr, r.pos,
        r.dType, r.fa, r.fb, r.einh, r.pn, r.ln, r.min, r.max, r.arg, 0, r.rn, "", r.lh, 1.0f)));
  }
}

MD_AllECUParameters MD_AllECUParameters::initAllECUParameters(const std::string& language,
                                                              RecordStore& store) {
  MD_AllECUParameters builder;
  // Room for all 2956 rows up front, so the five blocks append without reallocating.
  builder.allElements.reserve(kRowCount);
  builder.initAllParameters1(language, store);
  builder.initAllParameters2(language, store);
  builder.initAllParameters3(language, store);
  builder.initAllParameters4(language, store);
  builder.initAllParameters5(language, store);
  return builder;
}

}  // namespace torvex
