/*
 * Provides the compiled-in database to tests in two ways: one copy per language that every caller
 * shares, or a new copy on each call. It also computes a digest of each shared copy. The shared
 * copies live in one map guarded by one mutex, and the builder and the digest function both take
 * that lock.
 */
#include "support/TestDatabase.h"

#include <map>
#include <mutex>

#include "core/CodingModel.h"
#include "database/Database.h"

namespace torvex::test {

namespace {

std::mutex& sharedMutex() {
  static std::mutex m;
  return m;
}

std::map<std::string, std::shared_ptr<const Database>>& sharedBuilt() {
  static std::map<std::string, std::shared_ptr<const Database>> built;
  return built;
}

struct Digest {
  uint64_t value = 1469598103934665603ull;
  // Each value is folded in by an xor followed by a multiply, so a change in any value or in their
  // order changes the digest.
  void add(uint64_t v) { value = (value ^ v) * 1099511628211ull; }
  void add(const std::string& s) {
    // The length goes in first, so the adds "ab","c" and "a","bc" give different digests even
    // though their bytes run together the same way.
    add(s.size());
    for (unsigned char c : s) add(c);
  }
};

void digestVariant(Digest& d, const ECUVariant& v) {
  d.add(static_cast<uint64_t>(v.id));
  d.add(v.name);
  d.add(v.fehlerEintraege.size());
  for (const auto& [code, text] : v.fehlerEintraege) d.add(static_cast<uint64_t>(code) * 31 + text);
  d.add(v.parameterList.size());
  d.add(v.parameterListOnlyForMultiframeCapableConnection.size());
  d.add(v.namedParameterList.size());
  d.add(v.DMERefList.size());
  // Packs the three message indices and both flags into one value for a single add. For example,
  // idMsgIndex 2, fRMsgIndex 1 and isOld give 2 + 256 + 16777216.
  d.add(v.idMsgIndex + 256u * v.fRMsgIndex + 65536u * v.fCMsgIndex + (v.isOld ? 1u << 24 : 0) +
        (v.isNew ? 1u << 25 : 0));
  // The address of the owning unit is folded in, so re-pointing a variant to another unit object
  // shows. Digests are compared only within one process, where these addresses stay fixed.
  d.add(reinterpret_cast<uintptr_t>(v.ecu));
}

void digestDatabase(Digest& d, const Database& db) {
  d.add(db.allFehlerTexte.size());
  d.add(db.allOBDFehlerTexte.size());
  d.add(db.allECUKategorieNamen.size());
  for (const ECUKategorie* k : db.allECUKategorien) d.add(k->ecus.size());
  d.add(db.allECUVariantParameters.size());
  for (const ECU* e : db.allECUs) d.add(e->ECUVariants.size());
  for (const auto& [id, v] : db.allECUVariants) digestVariant(d, *v);
  for (const BaseFahrzeug* b : db.allBaseFahrzeuge) {
    d.add(b->name);
    for (const ECUKategorie* k : b->ecuKategorien) {
      d.add(k->ecus.size());
      for (const ECU* e : k->ecus) {
        d.add(e->name);
        d.add(e->groupID);
        d.add(e->ECUVariants.size());
      }
    }
  }
  for (const FahrzeugKategorie* k : db.allFahrzeugKategorien) {
    d.add(k->name);
    for (const FahrzeugModell* m : k->fahrzeugModelle) {
      d.add(m->name);
      d.add(m->ecuKategorien.size());
      for (const ECUKategorie* mk : m->ecuKategorien) d.add(mk->ecus.size());
    }
  }
  d.add(db.allDMERefsWithECUVariantNames.size());
  d.add(db.allDMERefsWithECUVariantObjects.size());
  for (const auto& [name, model] : db.allPossibleECUCodings) {
    d.add(name);
    d.add(model->codableECUsForFahrzeug.size());
    for (const CodableECU* u : model->codableECUsForFahrzeug) {
      d.add(u->name);
      d.add(static_cast<uint64_t>(u->ecuID));
      for (const CodableECUCodingIndexVariant* v : u->possibleCodingIndexVariants) {
        d.add(v->codingIndex);
        d.add(v->lineNumbers.size());
        d.add(v->possibleECUCodings.size());
        for (const CodingPossibilityForECU* p : v->possibleECUCodings) {
          d.add(p->possibleCodingValues.size());
          d.add(p->mask + 256u * static_cast<unsigned>(p->positionInLine));
        }
      }
    }
  }
}

}  // namespace

std::map<std::string, uint64_t> sharedDatabaseDigests() {
  // Holding the lock means no builder can add a language to the map while it is being walked.
  std::lock_guard guard(sharedMutex());
  std::map<std::string, uint64_t> digests;
  for (const auto& [language, db] : sharedBuilt()) {
    Digest d;
    digestDatabase(d, *db);
    digests.emplace(language, d.value);
  }
  return digests;
}

DatabaseBuilder sharedDatabase() {
  return [](const std::string& language) {
    // Only the German tables differ; every other language gets the English ones.
    const std::string key = language == "de" ? "de" : "en";
    // The lock is held through the build, so two callers asking for a missing language at once get
    // one database between them.
    std::lock_guard guard(sharedMutex());
    auto& built = sharedBuilt();
    auto it = built.find(key);
    if (it == built.end()) it = built.emplace(key, buildCompiledInDatabase(key)).first;
    return it->second;
  };
}

// Builds a fresh database on every call and never adds it to the shared map, so the digests never
// cover it.
DatabaseBuilder privateDatabase() { return &buildCompiledInDatabase; }

}  // namespace torvex::test
