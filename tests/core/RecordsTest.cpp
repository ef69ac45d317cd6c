/*
 * Tests the catalogue's record types and the workable car built from a model. The record types are
 * parameter rows, variants with their fault entries, parameter lists and references, units, base
 * vehicles and models. MiniCatalogue makes every record in one RecordStore: three global
 * categories, base vehicles that each copy those categories, and units listed in a base vehicle's
 * copy. A model is built from a base index and the whole base list. WorkableModell then groups the
 * model's units by category and merges units at the same address within one category.
 */
#include <gtest/gtest.h>

#include "core/MainDataManager.h"
#include "core/RecordStore.h"
#include "core/VariantRecords.h"
#include "core/VehicleRecords.h"
#include "core/WorkableModell.h"
#include "support/TestPlatform.h"

namespace torvex {
namespace {

// A small catalogue: three global categories (0 engine, 1 body, 2 other).
struct MiniCatalogue {
  RecordStore store;
  std::vector<ECUKategorie*> kategorien;
  std::vector<BaseFahrzeug*> bases;

  MiniCatalogue() {
    for (int i = 0; i < 3; ++i) kategorien.push_back(store.make<ECUKategorie>(i));
  }
  // The base vehicle gets the global categories and makes its own copies, which the global ones
  // never see.
  BaseFahrzeug* base(const std::string& name) {
    bases.push_back(store.make<BaseFahrzeug>(name, kategorien, store));
    return bases.back();
  }
  // The unit refers to the global category but is listed only in the base vehicle's copy.
  ECU* ecu(BaseFahrzeug* b, int kategorie, const std::string& name, int address) {
    ECU* e = store.make<ECU>(name, address, kategorien[static_cast<size_t>(kategorie)]);
    b->ecuKategorien[static_cast<size_t>(kategorie)]->ecus.push_back(e);
    return e;
  }
  FahrzeugModell* model(const std::string& name, size_t baseIndex) {
    // The second constructor argument is always 0 here; only the base index varies between models.
    return store.make<FahrzeugModell>(name, 0, static_cast<int>(baseIndex), bases, store);
  }
};

TEST(ECUParameterRecord, InitializerFillsFieldsByLanguage) {
  struct Case {
    const char* language;
    const char* name;
  } cases[] = {{"de", "Drehzahl"}, {"de-DE", "Engine speed"}, {"", "Engine speed"},
               {"en", "Engine speed"}, {"DE", "Engine speed"}};
  for (const auto& c : cases) {
    auto p = ECUParameter::initECUParameter(7, c.language, 0x101, "Drehzahl", "Engine speed",
                                            "12050B03", 0x1FF, 2, 0x1234, 99, 3, 0x102, 0.25f,
                                            -40.0f, "1/min", "1012", "L1", 0, 8000, "arg", 555,
                                            "R1", "K", 0x1AB, 1.5f);
    EXPECT_EQ(p.name, c.name) << c.language;
    EXPECT_EQ(p.indexID, 7);
    // type, adrPos and lh keep only the low byte of their arguments: 0x101, 0x1FF and 0x1AB become
    // 0x01, 0xFF and 0xAB.
    EXPECT_EQ(p.type, 0x01);
    EXPECT_EQ(p.adrPos, 0xFF);
    EXPECT_EQ(p.adrLen, 2);
    EXPECT_EQ(p.adr, 0x1234);
    EXPECT_EQ(p.adrAlt, 0x1234);       // the adrAlt argument is not used
    EXPECT_EQ(p.messwerteTabid, 7);    // nor is the table id: it is the row's index
    EXPECT_EQ(p.pos, 3);
    EXPECT_EQ(p.dType, 2);
    EXPECT_EQ(p.fa, 0.25f);
    EXPECT_EQ(p.fb, -40.0f);
    EXPECT_EQ(p.einh, "1/min");
    EXPECT_EQ(p.pn, "1012");
    EXPECT_EQ(p.lh, 0xAB);
    EXPECT_EQ(p.fc, 1.5f);
    // With msg 12050B03 the row is neither multiframe-only nor in DS2 format.
    EXPECT_FALSE(p.isMWBParameterOnlyForMultiframe());
    EXPECT_FALSE(p.msgIsInDS2Format());
  }
}

TEST(ECUVariantRecord, FaultsParametersAndReferences) {
  ECUVariant v("21", 21);
  v.addFehler(0x2A10, 5);
  v.addFehler(0x2A10, 9);  // the last call wins
  EXPECT_EQ(v.fehlerEintraege.size(), 1u);
  EXPECT_EQ(v.fehlerEintraege.at(0x2A10), 9);

  ECUParameter multi, single, ds2;
  multi.msg = "0x5896";
  single.msg = "12050B03";
  ds2.msg = "B812F104";
  // The 0x-prefixed msg puts the row in the multiframe-only list, and the other msg puts it in
  // parameterList.
  v.addParameter(&multi);
  v.addParameter(&single);
  v.addParameter(&single);  // a row added twice stands twice
  EXPECT_EQ(v.parameterListOnlyForMultiframeCapableConnection, std::vector<ECUParameter*>{&multi});
  EXPECT_EQ(v.parameterList, (std::vector<ECUParameter*>{&single, &single}));
  // B812F104 counts as DS2 format, while 12050B03 does not.
  EXPECT_TRUE(ds2.msgIsInDS2Format());

  // The first argument decides how many of the four following bytes are kept: two for 4, one for
  // 2, and all four for 7 and for 8.
  v.addDMERef(4, 0x10, 0x12, 0, 0);
  v.addDMERef(2, 0x0A, 0x77, 0x77, 0x77);
  v.addDMERef(7, 0x44, 0x64, 0x71, 0x40);
  v.addDMERef(0x108, 1, 2, 3, 0x1FF);  // cut to 8 bits: code 8, all five bytes
  ASSERT_EQ(v.DMERefList.size(), 4u);
  EXPECT_EQ(v.DMERefList[0].value, (Bytes{0x04, 0x10, 0x12}));
  EXPECT_EQ(v.DMERefList[1].value, (Bytes{0x02, 0x0A}));
  EXPECT_EQ(v.DMERefList[2].value, (Bytes{0x07, 0x44, 0x64, 0x71, 0x40}));
  EXPECT_EQ(v.DMERefList[3].value, (Bytes{0x08, 1, 2, 3, 0xFF}));
}

TEST(ECUVariantRecord, OwnerIsTheLastECUThatAddedIt) {
  ECUVariant v("21", 21);
  // A variant that no unit has added yet reports -1.
  EXPECT_EQ(v.getGroupID(), -1);
  ECUKategorie k(0);
  ECU a("A", 0x112, &k), b("B", 0x40, &k);
  // The group ID keeps the low byte of the address, so 0x112 gives 0x12.
  EXPECT_EQ(a.groupID, 0x12);
  a.addECUVariant(&v);
  a.addECUVariant(&v);
  EXPECT_EQ(a.ECUVariants.size(), 2u);  // listed twice
  EXPECT_EQ(v.getGroupID(), 0x12);
  // The variant's group follows the unit that added it last, here moving from 0x12 to 0x40.
  b.addECUVariant(&v);
  EXPECT_EQ(v.getGroupID(), 0x40);
}

TEST(ECUParameterRecord, SortByNameIsStableAndCaseSensitive) {
  ECUParameter p[4];
  p[0].name = "b";
  p[1].name = "Z";
  p[2].name = "a";
  p[3].name = "Z";
  std::vector<ECUParameter*> list{&p[0], &p[1], &p[2], &p[3]};
  // The order is case-sensitive, so upper-case Z comes before a and b, and the two Z rows keep
  // their original order.
  sortParametersByName(list);
  EXPECT_EQ(list, (std::vector<ECUParameter*>{&p[1], &p[3], &p[2], &p[0]}));
  // compareParameter returns -1, 0 or 1, and equal names give 0.
  EXPECT_EQ(p[1].compareParameter(p[2]), -1);
  EXPECT_EQ(p[2].compareParameter(p[1]), 1);
  EXPECT_EQ(p[1].compareParameter(p[3]), 0);
}

TEST(VehicleRecords, BaseVehiclesOwnTheirCategoriesAndECUs) {
  MiniCatalogue c;
  BaseFahrzeug* e87 = c.base("E87");
  BaseFahrzeug* e88 = c.base("E88");
  ASSERT_EQ(e87->ecuKategorien.size(), 3u);
  // The base's category 1 is a separate object from the global one, and each copy keeps its
  // nameIndex.
  EXPECT_NE(e87->ecuKategorien[1], c.kategorien[1]);
  EXPECT_EQ(e87->ecuKategorien[2]->nameIndex, 2);
  ECU* a = c.ecu(e87, 1, "Airbag", 0x01);
  // The same name and address on two bases still gives two separate units.
  ECU* b = c.ecu(e88, 1, "Airbag", 0x01);
  EXPECT_NE(a, b);
  EXPECT_EQ(e88->ecuKategorien[1]->ecus.size(), 1u);
  EXPECT_TRUE(c.kategorien[1]->ecus.empty());  // the global categories stay empty
}

TEST(VehicleRecords, ModelOperations) {
  MiniCatalogue c;
  for (const char* name : {"Universal", "E60 E61 M", "E46", "R50", "F30", "F10"}) c.base(name);
  ECU* engine12 = c.store.make<ECU>("Engine ECU / Motorsteuerung", 0x12, c.kategorien[0]);
  ECU* engine13 = c.store.make<ECU>("Engine ECU / Motorsteuerung 13", 0x13, c.kategorien[0]);
  std::vector<ECU*> engines{engine12, engine13};
  c.ecu(c.bases[1], 1, "Junction Box", 0x00);

  struct Case {
    size_t base;
    bool ds3;
    bool f;
  } cases[] = {{1, true, false}, {2, false, false}, {3, false, false}, {4, true, true},
               {5, true, true}};
  for (const auto& cs : cases) {
    FahrzeugModell* m = c.model("m", cs.base);
    EXPECT_EQ(m->isDS3Compatible(), cs.ds3) << c.bases[cs.base]->name;
    EXPECT_EQ(m->isFModel(), cs.f) << c.bases[cs.base]->name;
  }

  FahrzeugModell* r50 = c.model("Cooper", 3);
  // Index 0 adds engine12, the first unit of the list, to the model's own engine category.
  r50->addECUToEngineKategory(0, engines);
  auto kats = r50->getAllPossibleECUKategories();
  // Base 3 lists no units, so only the model's own engine category is offered. Base 1's body unit
  // is why m5 gets a second category.
  ASSERT_EQ(kats.size(), 1u);  // only the model's own engine category
  EXPECT_EQ(kats[0], r50->ecuKategorien[0]);
  EXPECT_EQ(kats[0]->ecus, std::vector<ECU*>{engine12});

  FahrzeugModell* m5 = c.model("M5", 1);
  m5->addECUToEngineKategory(0, engines);
  // Adding index 0 and then index 1 puts both engine units, in that order, into one engine
  // category.
  m5->addECUToEngineKategory(1, engines);
  kats = m5->getAllPossibleECUKategories();
  ASSERT_EQ(kats.size(), 2u);
  EXPECT_EQ(kats[0]->ecus, (std::vector<ECU*>{engine12, engine13}));
  EXPECT_EQ(kats[1], c.bases[1]->ecuKategorien[1]);
}

TEST(WorkableModellBuild, MergesAddressesWithinOneCategoryOnly) {
  MiniCatalogue c;
  BaseFahrzeug* uni = c.base("Universal");
  ECU* engine12 = c.store.make<ECU>("Engine ECU / Motorsteuerung", 0x12, c.kategorien[0]);
  ECU* baseEngine = c.ecu(uni, 0, "DME", 0x12);
  ECU* cas1 = c.ecu(uni, 1, "CAS", 0x40);
  ECU* cas2 = c.ecu(uni, 1, "CAS 2", 0x40);
  ECU* kombi = c.ecu(uni, 1, "Kombi", 0x60);
  FahrzeugModell* m = c.model("Automatic", 0);
  // engine12 goes into the model's own engine category, while the base's DME at the same address
  // 0x12 sits in the base's engine category.
  m->addECUToEngineKategory(0, std::vector<ECU*>{engine12});

  WorkableModell car(*m, c.kategorien);
  EXPECT_EQ(car.name, "Automatic");
  EXPECT_EQ(car.communicationProtocolToUse, 8);
  // The stored protocol 8 is reported as protocol ID 7.
  EXPECT_EQ(car.getCommunicationProtocolIDToUse(), 7);
  ASSERT_EQ(car.workableECUKategorien.size(), 4u);  // model engine, base engine, body, Other
  auto& modelEngine = *car.workableECUKategorien[0];
  auto& baseEngineK = *car.workableECUKategorien[1];
  auto& body = *car.workableECUKategorien[2];
  auto& other = *car.workableECUKategorien[3];
  ASSERT_EQ(modelEngine.workableECUs.size(), 1u);
  ASSERT_EQ(baseEngineK.workableECUs.size(), 1u);
  EXPECT_EQ(modelEngine.workableECUs[0]->theECUs, std::vector<ECU*>{engine12});
  EXPECT_EQ(baseEngineK.workableECUs[0]->theECUs, std::vector<ECU*>{baseEngine});
  ASSERT_EQ(body.workableECUs.size(), 2u);
  // The two units at 0x40 in one category merge into a single workable unit named after the first.
  // DME and engine12 share 0x12 but stay apart, because they sit in different categories.
  EXPECT_EQ(body.workableECUs[0]->theECUs, (std::vector<ECU*>{cas1, cas2}));
  EXPECT_EQ(body.workableECUs[0]->getName(), "CAS");
  EXPECT_EQ(body.workableECUs[1]->theECUs, std::vector<ECU*>{kombi});
  EXPECT_EQ(other.nameIndex, 2);
  EXPECT_TRUE(other.workableECUs.empty());
  // There are two engine units and two body units, and Other stays empty.
  EXPECT_EQ(car.getNumberOfAllWorkableECUs(), 4);
  // Before any communication, each unit holds response type 22.
  EXPECT_EQ(body.workableECUs[0]->responseType, 22);

  ECU named13("Some unit", 0x13, c.kategorien[0]);
  // A unit at 0x13 in category 0 is named Engine / Motor whatever its own name is, and a unit
  // without an ECU is named N/A.
  EXPECT_EQ(WorkableECU(&named13).getName(), "Engine / Motor");
  EXPECT_EQ(WorkableECU(nullptr).getName(), "N/A");
}

}  // namespace
}  // namespace torvex
