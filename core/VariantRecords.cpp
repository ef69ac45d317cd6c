/*
 * Builds the in-memory records of a control unit's software variants: parameter rows from the
 * table initializer, engine references, and the variant's parameter lists. addParameter sends each
 * parameter to one of two lists, depending on whether its request needs a multi-frame capable
 * link. sortParametersByName orders a list by the names that compareParameter compares.
 */
#include "core/VariantRecords.h"

#include <algorithm>
#include <cstring>

#include "core/VehicleRecords.h"

namespace torvex {

ECUParameter ECUParameter::initECUParameter(
    int32_t index, const std::string& language, int typex, const char* myNameD,
    const char* myNameE, const char* msg, int adrPos, int adrLen, int32_t adr, int32_t /*adrAlt*/,
    int pos, int dType, float fa, float fb, const char* einh, const char* jn, const char* ln,
    float min, float max, const char* arg, int32_t /*messwerteTabid*/, const char* rn,
    const char* k, int lh, float fc) {
  ECUParameter p;
  p.indexID = index;
  p.type = static_cast<uint8_t>(typex);
  p.name = language == "de" ? myNameD : myNameE;
  p.msg = msg;
  p.adrPos = static_cast<uint8_t>(adrPos);
  p.adrLen = static_cast<uint8_t>(adrLen);
  p.adr = adr;
  p.adrAlt = adr;
  p.pos = static_cast<uint8_t>(pos);
  p.dType = static_cast<uint8_t>(dType);
  p.fa = fa;
  p.fb = fb;
  p.einh = einh;
  p.pn = jn;
  p.ln = ln;
  p.min = min;
  p.max = max;
  p.arg = arg;
  p.messwerteTabid = index;
  p.rn = rn;
  p.k = k;
  p.lh = static_cast<uint8_t>(lh);
  p.fc = fc;
  return p;
}

int ECUParameter::compareParameter(const ECUParameter& other) const {
  int c = name.compare(other.name);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

DMERef::DMERef(int len, int b1, int b2, int b3, int b4) {
  value.push_back(static_cast<uint8_t>(len));
  value.push_back(static_cast<uint8_t>(b1));
  // The check reads the stored length byte, so the length code alone decides how many bytes
  // follow. For example, DMERef(4, 0x11, 0x22, 0x33, 0x44) stores 04 11 22.
  if (value[0] == 2) return;
  value.push_back(static_cast<uint8_t>(b2));
  if (value[0] == 4) return;
  value.push_back(static_cast<uint8_t>(b3));
  value.push_back(static_cast<uint8_t>(b4));
}

void ECUVariant::addParameter(ECUParameter* parameter) {
  if (parameter->isMWBParameterOnlyForMultiframe())
    parameterListOnlyForMultiframeCapableConnection.push_back(parameter);
  else
    parameterList.push_back(parameter);
}

int ECUVariant::getGroupID() const { return ecu ? ecu->groupID : -1; }

void sortParametersByName(std::vector<ECUParameter*>& list) {
  // stable_sort keeps parameters with equal names in the order the list already had. The
  // comparator is a valid ordering because compareParameter compares plain bytes.
  std::stable_sort(list.begin(), list.end(), [](const ECUParameter* a, const ECUParameter* b) {
    return a->compareParameter(*b) < 0;
  });
}

}  // namespace torvex
