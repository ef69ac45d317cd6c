// Coding data of the E60 units CAS, IHKA, KOMBI, DWA and CSM (the LMA is kept apart for its size).
// Per unit its coding-index variants with the ids of their coding lines (in read-out order)
// and their parameters (in display order). Values are field values, not shifted into the
// mask's place; a two-byte value names the byte at the position first, the next byte second.
#include "database/coding/CodingTables2.h"

namespace torvex::coding {

namespace {

// Value lists.
constexpr CodingValueRow kAktiv1_NichtAktiv0[] = {one("aktiv", 1), one("nicht_aktiv", 0)};
constexpr CodingValueRow kAktiv0_NichtAktiv1[] = {one("aktiv", 0), one("nicht_aktiv", 1)};
// Five minute choices on a scale of 10 per minute: 15 min gives 150, which still fits the whole
// byte (mask 0xFF) of SLEEPTIMER_FH_KLRAUS.
constexpr CodingValueRow k1Min10_2Min20_5Min50_10Min100_15Min150[] = {
    one("1_min", 10), one("2_min", 20), one("5_min", 50), one("10_min", 100), one("15_min", 150),
};
// These are the same five minute choices on a scale of 12 per minute, used by ZEIT_AUTO_ZV_VR. The
// two lists are not interchangeable: 5 min is 50 in one and 60 in the other.
constexpr CodingValueRow k1Min12_2Min24_5Min60_10Min120_15Min180[] = {
    one("1_min", 12), one("2_min", 24), one("5_min", 60), one("10_min", 120), one("15_min", 180),
};
constexpr CodingValueRow k2KmH2_6KmH6_12KmH12_18KmH18_24KmH24_30KmH30[] = {
    one("2_km_h", 2),   one("6_km_h", 6),   one("12_km_h", 12),
    one("18_km_h", 18), one("24_km_h", 24), one("30_km_h", 30),
};
constexpr CodingValueRow kInnenlichtEin1_NichtAktiv0[] = {one("innenlicht_ein", 1),
                                                          one("nicht_aktiv", 0)};
constexpr CodingValueRow kPanikalarm1_NichtAktiv0[] = {one("panikalarm", 1), one("nicht_aktiv", 0)};
constexpr CodingValueRow kNurMitFernbedienung1_SchlossUndFernbedienung0[] = {
    one("nur_mit_fernbedienung", 1), one("schloss_und_fernbedienung", 0)};
constexpr CodingValueRow kNichtAktiv0_120KmH120[] = {one("nicht_aktiv", 0), one("120_km_h", 120)};
// The field values differ from the numbers in the names. TEMPOMAT_SETZ_ANZ_DAUER uses mask 0x0F,
// so any value added here must stay at 15 or below; 12 is the largest one used now.
constexpr CodingValueRow k0S0_4S9_6S12[] = {
    one("0_s", 0),
    one("4_s", 9),
    one("6_s", 12),
};

// ------------------------------------------------------------------------------------------------
// E60 CAS (car access system), address 0x40, coding indexes 0x05, 0x06, 0x07, 0x08, 0x09.

constexpr std::string_view kE60CasLines05[] = {
    "10 11", "10 12", "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06",
};

// All five CAS coding indexes share this one parameter set, so an edit here changes every CAS
// variant. Positions count data bytes within their line. Several parameters share a byte through
// distinct bits. For example, byte 12 of 30 01 carries ZV_SELEKTIV at 0x01 and the four senders at
// 0x02 to 0x10. Display order is this array's order, not grouped by line.
constexpr CodingPossibilityRow kE60CasV05[] = {
    {"KOMFORTSTART", "30 00", 1, 0x04, kAktiv1_NichtAktiv0},
    {"KOMFORT_EJECT", "30 00", 3, 0x04, kAktiv1_NichtAktiv0},
    {"KOMFORTOEFFNUNG_FB", "30 02", 2, 0x01, kAktiv0_NichtAktiv1},
    {"KOMFORTSCHLIESSUNG_FB", "30 02", 2, 0x02, kAktiv0_NichtAktiv1},
    {"KOMFORTOEFFNUNG", "30 02", 2, 0x04, kAktiv0_NichtAktiv1},
    {"KOMFORTSCHLIESSUNG", "30 02", 2, 0x08, kAktiv0_NichtAktiv1},
    {"FH_ABSCHALTKRITERIUM", "30 02", 1, 0x02, kAktiv0_NichtAktiv1},
    {"SLEEPTIMER_FH_KLRAUS", "30 02", 17, 0xFF, k1Min10_2Min20_5Min50_10Min100_15Min150},
    {"EINSTIEGSHILFE_OHNE_NR", "30 02", 4, 0x01, kAktiv1_NichtAktiv0},
    {"EINSTIEGSHILFE_SENDER_1", "30 02", 4, 0x02, kAktiv1_NichtAktiv0},
    {"EINSTIEGSHILFE_SENDER_2", "30 02", 4, 0x04, kAktiv1_NichtAktiv0},
    {"EINSTIEGSHILFE_SENDER_3", "30 02", 4, 0x08, kAktiv1_NichtAktiv0},
    {"EINSTIEGSHILFE_SENDER_4", "30 02", 4, 0x10, kAktiv1_NichtAktiv0},
    {"ZV_SELEKTIV", "30 01", 12, 0x01, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_1", "30 01", 12, 0x02, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_2", "30 01", 12, 0x04, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_3", "30 01", 12, 0x08, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_4", "30 01", 12, 0x10, kAktiv1_NichtAktiv0},
    {"ER_TANKKLAPPE_SER", "30 01", 1, 0x20, kAktiv1_NichtAktiv0},
    {"HK_GESPERRT_IN_GESICHERT", "30 01", 9, 0x01, kAktiv1_NichtAktiv0},
    {"ZEIT_AUTO_ZV_VR", "30 01", 8, 0xFF, k1Min12_2Min24_5Min60_10Min120_15Min180},
    {"VER_AUT_X_MIN_SENDER_1", "30 01", 10, 0x02, kAktiv1_NichtAktiv0},
    {"VER_AUT_X_MIN_SENDER_2", "30 01", 10, 0x04, kAktiv1_NichtAktiv0},
    {"VER_AUT_X_MIN_SENDER_3", "30 01", 10, 0x08, kAktiv1_NichtAktiv0},
    {"VER_AUT_X_MIN_SENDER_4", "30 01", 10, 0x10, kAktiv1_NichtAktiv0},
    {"VR_KLR", "30 01", 1, 0x02, kAktiv1_NichtAktiv0},
    {"ER_KEYOUT_AUTOVR", "30 01", 1, 0x80, kAktiv1_NichtAktiv0},
    {"VERRIEGELUNGSSCHWELLE", "30 01", 6, 0xFF, k2KmH2_6KmH6_12KmH12_18KmH18_24KmH24_30KmH30},
    {"VERRIEGELN_XKM_H_SENDER_1", "30 01", 11, 0x02, kAktiv1_NichtAktiv0},
    {"VERRIEGELN_XKM_H_SENDER_2", "30 01", 11, 0x04, kAktiv1_NichtAktiv0},
    {"VERRIEGELN_XKM_H_SENDER_3", "30 01", 11, 0x08, kAktiv1_NichtAktiv0},
    {"VERRIEGELN_XKM_H_SENDER_4", "30 01", 11, 0x10, kAktiv1_NichtAktiv0},
    {"SONDERTASTE_INNENLICHT", "30 03", 0, 0x04, kInnenlichtEin1_NichtAktiv0},
    {"SONDERTASTE_PANIKALARM", "30 03", 0, 0x02, kPanikalarm1_NichtAktiv0},
    {"HECKSCHEI_ENTR_OHNE_NR", "30 01", 13, 0x01, kAktiv1_NichtAktiv0},
    {"HECKSCHEIBE_ENTR_SENDER_1", "30 01", 13, 0x02, kAktiv1_NichtAktiv0},
    {"HECKSCHEIBE_ENTR_SENDER_2", "30 01", 13, 0x04, kAktiv1_NichtAktiv0},
    {"HECKSCHEIBE_ENTR_SENDER_3", "30 01", 13, 0x08, kAktiv1_NichtAktiv0},
    {"HECKSCHEIBE_ENTR_SENDER_4", "30 01", 13, 0x10, kAktiv1_NichtAktiv0},
    {"HKAT_EO_HS_OHNE_NR", "30 01", 15, 0x01, kAktiv1_NichtAktiv0},
    {"HKAT_EO_HS_SCHL_NR01", "30 01", 15, 0x02, kAktiv1_NichtAktiv0},
    {"HKAT_EO_HS_SCHL_NR02", "30 01", 15, 0x04, kAktiv1_NichtAktiv0},
    {"HKAT_EO_HS_SCHL_NR03", "30 01", 15, 0x08, kAktiv1_NichtAktiv0},
    {"HKAT_EO_HS_SCHL_NR04", "30 01", 15, 0x10, kAktiv1_NichtAktiv0},
    {"TOEHK_EO_HS_OHNE_NR", "30 01", 14, 0x01, kAktiv1_NichtAktiv0},
    {"TOEHK_EO_HS_SCHL_NR01", "30 01", 14, 0x02, kAktiv1_NichtAktiv0},
    {"TOEHK_EO_HS_SCHL_NR02", "30 01", 14, 0x04, kAktiv1_NichtAktiv0},
    {"TOEHK_EO_HS_SCHL_NR03", "30 01", 14, 0x08, kAktiv1_NichtAktiv0},
    {"TOEHK_EO_HS_SCHL_NR04", "30 01", 14, 0x10, kAktiv1_NichtAktiv0},
    {"ANLASSSPERRE_BLS", "30 00", 0, 0x20, kAktiv1_NichtAktiv0},
    {"SCHAERFEN_ENTSCHAERFEN", "30 01", 2, 0x02, kNurMitFernbedienung1_SchlossUndFernbedienung0},
};
// This is the index-0x05 list with "10 14" read third, after "10 12". No parameter of these CAS
// rows refers to a 10 xx line.
constexpr std::string_view kE60CasLines06[] = {
    "10 11", "10 12", "10 14", "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06",
};

// Five variants are built from two line lists and one parameter set. Only index 0x05 reads the
// shorter line list.
constexpr CodingVariantRow kE60CasVariants[] = {
    {0x05, kE60CasLines05, kE60CasV05}, {0x06, kE60CasLines06, kE60CasV05},
    {0x07, kE60CasLines06, kE60CasV05}, {0x08, kE60CasLines06, kE60CasV05},
    {0x09, kE60CasLines06, kE60CasV05},
};

// ------------------------------------------------------------------------------------------------
// E60 IHKA (climate control), address 0x78, coding indexes 0x0C, 0x0D, 0x06, 0x07, 0x08, 0x09.

constexpr std::string_view kE60IhkaLines0C[] = {
    "30 00",
};

constexpr CodingPossibilityRow kE60IhkaV0C[] = {
    {"UMLUFT_MEMORY", "30 00", 10, 0x20, kAktiv1_NichtAktiv0},
    {"LDA_B_KLIMABEREITSCHAFT", "30 00", 2, 0x08, kAktiv1_NichtAktiv0},
    {"GEBL_ANZEIGE_AUTO", "30 00", 5, 0x01, kAktiv1_NichtAktiv0},
    {"ABWAHL_AC", "30 00", 10, 0x40, kAktiv1_NichtAktiv0},
    {"GEBL_BEI_OFF", "30 00", 5, 0x20, kAktiv1_NichtAktiv0},
    {"OFF_MEMORY_KEY_1", "30 00", 10, 0x01, kAktiv1_NichtAktiv0},
    {"OFF_MEMORY_KEY_2", "30 00", 10, 0x02, kAktiv1_NichtAktiv0},
    {"OFF_MEMORY_KEY_3", "30 00", 10, 0x04, kAktiv1_NichtAktiv0},
    {"OFF_MEMORY_KEY_4", "30 00", 10, 0x08, kAktiv1_NichtAktiv0},
};

// This list differs from index 0x0C only in byte 10: recirculation memory moves to 0x40 and AC
// deselection to 0x80. The key-memory bits 0x01 to 0x08 stay as they are.
constexpr CodingPossibilityRow kE60IhkaV0D[] = {
    {"UMLUFT_MEMORY", "30 00", 10, 0x40, kAktiv1_NichtAktiv0},
    {"LDA_B_KLIMABEREITSCHAFT", "30 00", 2, 0x08, kAktiv1_NichtAktiv0},
    {"GEBL_ANZEIGE_AUTO", "30 00", 5, 0x01, kAktiv1_NichtAktiv0},
    {"ABWAHL_AC", "30 00", 10, 0x80, kAktiv1_NichtAktiv0},
    {"GEBL_BEI_OFF", "30 00", 5, 0x20, kAktiv1_NichtAktiv0},
    {"OFF_MEMORY_KEY_1", "30 00", 10, 0x01, kAktiv1_NichtAktiv0},
    {"OFF_MEMORY_KEY_2", "30 00", 10, 0x02, kAktiv1_NichtAktiv0},
    {"OFF_MEMORY_KEY_3", "30 00", 10, 0x04, kAktiv1_NichtAktiv0},
    {"OFF_MEMORY_KEY_4", "30 00", 10, 0x08, kAktiv1_NichtAktiv0},
};

// This is lookup order, so 0x0C and 0x0D come before 0x06 to 0x09. Only 0x0D uses its own
// parameter set; the other five share the 0x0C set.
constexpr CodingVariantRow kE60IhkaVariants[] = {
    {0x0C, kE60IhkaLines0C, kE60IhkaV0C}, {0x0D, kE60IhkaLines0C, kE60IhkaV0D},
    {0x06, kE60IhkaLines0C, kE60IhkaV0C}, {0x07, kE60IhkaLines0C, kE60IhkaV0C},
    {0x08, kE60IhkaLines0C, kE60IhkaV0C}, {0x09, kE60IhkaLines0C, kE60IhkaV0C},
};

// ------------------------------------------------------------------------------------------------
// E60 KOMBI (instrument cluster), address 0x60, coding indexes 0x04, 0x05, 0x06, 0x07.

constexpr std::string_view kE60KombiLines04[] = {
    "30 00", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07",
    "30 08", "30 09", "31 06", "3C 03", "3C 04", "3C 0F",
};

constexpr CodingPossibilityRow kE60KombiV04[] = {
    {"BC_DIGITAL_V", "30 00", 1, 0x02, kAktiv1_NichtAktiv0},
    {"BC_DIGITAL_V_KORREKTUR", "30 00", 1, 0x40, kAktiv1_NichtAktiv0},
    {"BC_V_KORREKTUR", "30 00", 1, 0x08, kAktiv1_NichtAktiv0},
    {"WARNUNG_GESCHW_LIMIT", "30 00", 6, 0xFF, kNichtAktiv0_120KmH120},
    {"GPS_UHR", "30 00", 1, 0x01, kAktiv1_NichtAktiv0},
    {"BC_LEERZEILE", "30 00", 1, 0x04, kAktiv1_NichtAktiv0},
    {"CC_ZUENDSCHLUESSEL", "30 00", 5, 0x10, kAktiv1_NichtAktiv0},
    {"CC_GURTWARNUNG", "30 00", 5, 0x40, kAktiv1_NichtAktiv0},
    {"SBR_FAHRER", "30 00", 4, 0x04, kAktiv1_NichtAktiv0},
    {"SBR_BEIFAHRER", "30 00", 4, 0x02, kAktiv1_NichtAktiv0},
    {"TEMPOMAT_SETZ_ANZ_DAUER", "30 07", 5, 0x0F, k0S0_4S9_6S12},
};

// This list is the index-0x04 set plus M_TAG_SKALENBELEUCHTUNG. That parameter takes the free 0x80
// bit of byte 5 on 30 00, next to the 0x10 and 0x40 bits already used there.
constexpr CodingPossibilityRow kE60KombiV05[] = {
    {"BC_DIGITAL_V", "30 00", 1, 0x02, kAktiv1_NichtAktiv0},
    {"BC_DIGITAL_V_KORREKTUR", "30 00", 1, 0x40, kAktiv1_NichtAktiv0},
    {"BC_V_KORREKTUR", "30 00", 1, 0x08, kAktiv1_NichtAktiv0},
    {"WARNUNG_GESCHW_LIMIT", "30 00", 6, 0xFF, kNichtAktiv0_120KmH120},
    {"GPS_UHR", "30 00", 1, 0x01, kAktiv1_NichtAktiv0},
    {"BC_LEERZEILE", "30 00", 1, 0x04, kAktiv1_NichtAktiv0},
    {"M_TAG_SKALENBELEUCHTUNG", "30 00", 5, 0x80, kAktiv1_NichtAktiv0},
    {"CC_ZUENDSCHLUESSEL", "30 00", 5, 0x10, kAktiv1_NichtAktiv0},
    {"CC_GURTWARNUNG", "30 00", 5, 0x40, kAktiv1_NichtAktiv0},
    {"SBR_FAHRER", "30 00", 4, 0x04, kAktiv1_NichtAktiv0},
    {"SBR_BEIFAHRER", "30 00", 4, 0x02, kAktiv1_NichtAktiv0},
    {"TEMPOMAT_SETZ_ANZ_DAUER", "30 07", 5, 0x0F, k0S0_4S9_6S12},
};
// This is the index-0x04 line list with "30 0A" read before "31 06".
constexpr std::string_view kE60KombiLines06[] = {
    "30 00", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07",
    "30 08", "30 09", "30 0A", "31 06", "3C 03", "3C 04", "3C 0F",
};
// This is the index-0x04 line list without "31 06". None of the KOMBI parameters refers to that
// line, so dropping it changes nothing that is displayed.
constexpr std::string_view kE60KombiLines07[] = {
    "30 00", "30 02", "30 03", "30 04", "30 05", "30 06",
    "30 07", "30 08", "30 09", "3C 03", "3C 04", "3C 0F",
};

// Index 0x04 alone uses the smaller parameter set. Indexes 0x05 to 0x07 share it but each reads
// its own line list.
constexpr CodingVariantRow kE60KombiVariants[] = {
    {0x04, kE60KombiLines04, kE60KombiV04},
    {0x05, kE60KombiLines04, kE60KombiV05},
    {0x06, kE60KombiLines06, kE60KombiV05},
    {0x07, kE60KombiLines07, kE60KombiV05},
};

// ------------------------------------------------------------------------------------------------
// E60 DWA (alarm system), address 0x41, coding indexes 0x01, 0x02, 0x03, 0x04, 0x05, 0x07.

constexpr std::string_view kE60DwaLines01[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04",
};

constexpr CodingPossibilityRow kE60DwaV01[] = {
    {"PANIK_ALARM", "30 00", 4, 0x02, kAktiv1_NichtAktiv0},
    {"QUIT_AKUST_SCHAERF", "30 00", 6, 0x08, kAktiv1_NichtAktiv0},
    {"QUIT_AKUST_ENTSCH", "30 00", 6, 0x20, kAktiv1_NichtAktiv0},
    {"QUIT_OPT_SCHAERF", "30 00", 6, 0x01, kAktiv1_NichtAktiv0},
    {"QUIT_OPT_ENTSCH", "30 00", 6, 0x04, kAktiv1_NichtAktiv0},
};
// This is the index-0x01 line list plus "30 05".
constexpr std::string_view kE60DwaLines02[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05",
};

// There is no row for index 0x06. A DWA reporting that index finds no variant in this list, while
// 0x07 does.
constexpr CodingVariantRow kE60DwaVariants[] = {
    {0x01, kE60DwaLines01, kE60DwaV01}, {0x02, kE60DwaLines02, kE60DwaV01},
    {0x03, kE60DwaLines02, kE60DwaV01}, {0x04, kE60DwaLines02, kE60DwaV01},
    {0x05, kE60DwaLines02, kE60DwaV01}, {0x07, kE60DwaLines02, kE60DwaV01},
};

// ------------------------------------------------------------------------------------------------
// E60 CSM (crash safety module), address 0x01, coding indexes 0x01, 0x04, 0x05, 0x06, 0x07, 0x08,
// 0x21, 0x22.

constexpr std::string_view kE60CsmLines01[] = {
    "30 00", "30 02", "30 10", "30 11", "30 20", "30 21", "30 22", "30 23", "30 24", "30 25",
    "30 26", "30 27", "30 28", "30 29", "30 2B", "30 2C", "30 2D", "30 2E", "30 2F",
};

// These three names also appear in KOMBI, but here they sit at bits 0x04, 0x08 and 0x10 of byte 6.
// Each unit's rows carry their own byte and mask.
constexpr CodingPossibilityRow kE60CsmV01[] = {
    {"CC_GURTWARNUNG", "30 00", 6, 0x04, kAktiv1_NichtAktiv0},
    {"SBR_FAHRER", "30 00", 6, 0x08, kAktiv1_NichtAktiv0},
    {"SBR_BEIFAHRER", "30 00", 6, 0x10, kAktiv1_NichtAktiv0},
};
// This is the index-0x01 line list with "30 2A" read between "30 29" and "30 2B".
constexpr std::string_view kE60CsmLines04[] = {
    "30 00", "30 02", "30 10", "30 11", "30 20", "30 21", "30 22", "30 23", "30 24", "30 25",
    "30 26", "30 27", "30 28", "30 29", "30 2A", "30 2B", "30 2C", "30 2D", "30 2E", "30 2F",
};
// This is the index-0x04 line list with "30 01" and "30 03" also read, each in its numeric place.
constexpr std::string_view kE60CsmLines08[] = {
    "30 00", "30 01", "30 02", "30 03", "30 10", "30 11", "30 20", "30 21",
    "30 22", "30 23", "30 24", "30 25", "30 26", "30 27", "30 28", "30 29",
    "30 2A", "30 2B", "30 2C", "30 2D", "30 2E", "30 2F",
};

// All eight coding indexes share one parameter set. Only the lines read out change, with three
// lists across eight indexes.
constexpr CodingVariantRow kE60CsmVariants[] = {
    {0x01, kE60CsmLines01, kE60CsmV01}, {0x04, kE60CsmLines04, kE60CsmV01},
    {0x05, kE60CsmLines04, kE60CsmV01}, {0x06, kE60CsmLines04, kE60CsmV01},
    {0x07, kE60CsmLines04, kE60CsmV01}, {0x08, kE60CsmLines08, kE60CsmV01},
    {0x21, kE60CsmLines08, kE60CsmV01}, {0x22, kE60CsmLines08, kE60CsmV01},
};

}  // namespace

// The array order CAS, IHKA, KOMBI, LMA, DWA, CSM is the order the E60 model holds its units.
std::span<const CodableECURow> e60Units() {
  // This is a function-local static rather than constexpr because the LMA entry takes the span
  // returned by e60LmaVariants. It is built once, on the first call, and C++ guarantees that
  // start-up runs once even with concurrent callers.
  static const CodableECURow units[] = {
      {"CAS", 0x40, kE60CasVariants},     {"IHKA", 0x78, kE60IhkaVariants},
      {"KOMBI", 0x60, kE60KombiVariants}, {"LMA", 0x70, e60LmaVariants()},
      {"DWA", 0x41, kE60DwaVariants},     {"CSM", 0x01, kE60CsmVariants},
  };
  // The span views the static array, so it stays valid after return and on every later call.
  return units;
}

}  // namespace torvex::coding
