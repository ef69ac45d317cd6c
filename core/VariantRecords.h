#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Bytes.h"

namespace torvex {

class ECU;

// One live-value definition of the parameter table.
class ECUParameter {
 public:
  ECUParameter() = default;

  // The row initializer (initECUParameter:language:typex:...). The name is the German one when
  // the language is exactly "de", the English one otherwise; adrAlt takes adr, and
  // messwerteTabid the row's index (their own arguments are not used); integer fields that
  // are 8 bits wide keep the low 8 bits.
  static ECUParameter initECUParameter(int32_t index, const std::string& language, int typex,
                                       const char* myNameD, const char* myNameE,
                                       const char* msg, int adrPos, int adrLen, int32_t adr,
                                       int32_t adrAlt, int pos, int dType, float fa, float fb,
                                       const char* einh, const char* jn, const char* ln,
                                       float min, float max, const char* arg,
                                       int32_t messwerteTabid, const char* rn, const char* k,
                                       int lh, float fc);

  // Ordering of the display names, plain byte comparison: -1, 0 or 1.
  int compareParameter(const ECUParameter& other) const;
  // A 6-character request (an identifier such as "0x5896") needs a multi-frame capable link.
  bool isMWBParameterOnlyForMultiframe() const { return msg.size() == 6; }
  // A request in DS2 format begins with "B".
  bool msgIsInDS2Format() const { return !msg.empty() && msg[0] == 'B'; }

  int32_t indexID = 0;
  uint8_t type = 0;
  std::string name;
  std::string msg;
  int32_t adr = 0;
  int32_t adrAlt = 0;
  uint8_t adrLen = 0;
  uint8_t pos = 0;
  uint8_t adrPos = 0;
  uint8_t dType = 0;
  float fa = 0;
  float fb = 0;
  float fc = 0;
  float min = 0;
  float max = 0;
  std::string pn;
  std::string ln;
  std::string einh;
  std::string arg;
  int32_t messwerteTabid = 0;
  std::string rn;
  std::string k;
  uint8_t lh = 0;
};

// One engine reference: the length code and 1, 2 or 4 reference bytes.
class DMERef {
 public:
  // initWithLen:b1:b2:b3:b4: code 2 keeps b1, code 4 keeps b1 b2, any other code all four.
  DMERef(int len, int b1, int b2, int b3, int b4);

  Bytes value;
};

// One software variant of a control unit.
class ECUVariant {
 public:
  // initWithName:ecuID: the second value is the variant id.
  ECUVariant(std::string name, int32_t id) : id(id), name(std::move(name)) {}

  // The last index given for a code wins.
  void addFehler(int32_t code, int32_t fIndex) { fehlerEintraege.insert_or_assign(code, fIndex); }
  void addParameter(ECUParameter* parameter);
  void addNamedParameter(ECUParameter* parameter) { namedParameterList.push_back(parameter); }
  void addDMERef(int len, int b1, int b2, int b3, int b4) {
    DMERefList.emplace_back(len, b1, b2, b3, b4);
  }
  // The address of the ECU that added this variant last, -1 when none did.
  int getGroupID() const;

  void setIdMsgIndex(int v) { idMsgIndex = static_cast<uint8_t>(v); }
  void setFRMsgIndex(int v) { fRMsgIndex = static_cast<uint8_t>(v); }
  void setFCMsgIndex(int v) { fCMsgIndex = static_cast<uint8_t>(v); }
  void setEcu(ECU* owner) { ecu = owner; }
  void setIsOld(bool v) { isOld = v; }
  void setIsNew(bool v) { isNew = v; }

  std::map<int32_t, int32_t> fehlerEintraege;  // fault code -> fault-text number
  std::vector<ECUParameter*> parameterList;
  std::vector<ECUParameter*> parameterListOnlyForMultiframeCapableConnection;
  std::vector<ECUParameter*> namedParameterList;
  std::vector<DMERef> DMERefList;
  int32_t id;
  uint8_t idMsgIndex = 0;
  uint8_t fRMsgIndex = 0;
  uint8_t fCMsgIndex = 0;
  bool isOld = false;
  bool isNew = false;
  std::string name;
  ECU* ecu = nullptr;
};

// Sorts a parameter list ascending by display name, stable for equal names.
void sortParametersByName(std::vector<ECUParameter*>& list);

}  // namespace torvex
