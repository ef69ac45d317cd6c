// Coding data of the R56 units CAS and KOMBI (the FRM is kept apart for its size).
// Per unit its coding-index variants with the ids of their coding lines (in read-out order)
// and their parameters (in display order). Values are field values, not shifted into the
// mask's place; a two-byte value names the byte at the position first, the next byte second.
#include "database/coding/CodingTables2.h"

namespace torvex::coding {

namespace {

// Value lists.
constexpr CodingValueRow kAktiv1_NichtAktiv0[] = {one("aktiv", 1), one("nicht_aktiv", 0)};
// Polarity reversed against the list above: here aktiv writes 0 and nicht_aktiv writes 1, so each
// row must pick the list that matches its bit, as KOMFORTOEFFNUNG_FB, KOMFORTSCHLIESSUNG_FB and
// FH_ABSCHALTKRITERIUM do.
constexpr CodingValueRow kAktiv0_NichtAktiv1[] = {one("aktiv", 0), one("nicht_aktiv", 1)};
// For whole-byte fields under mask 0xFF: each entry's value equals the number in its name, from 2
// up to 30.
constexpr CodingValueRow k2KmH2_6KmH6_12KmH12_18KmH18_24KmH24_30KmH30[] = {
    one("2_km_h", 2),   one("6_km_h", 6),   one("12_km_h", 12),
    one("18_km_h", 18), one("24_km_h", 24), one("30_km_h", 30),
};
// This list and the next two have the same 1/0 layout as kAktiv1_NichtAktiv0 under other display
// names, and each of them serves exactly one row of the CAS table.
constexpr CodingValueRow kInnenlichtEin1_NichtAktiv0[] = {one("innenlicht_ein", 1),
                                                          one("nicht_aktiv", 0)};
constexpr CodingValueRow kPanikalarm1_NichtAktiv0[] = {one("panikalarm", 1), one("nicht_aktiv", 0)};
constexpr CodingValueRow kNurMitFernbedienung1_SchlossUndFernbedienung0[] = {
    one("nur_mit_fernbedienung", 1), one("schloss_und_fernbedienung", 0)};
// Only two settings for a whole byte, 120 for aktiv and 0 for nicht_aktiv; WARNUNG_GESCHW_LIMIT
// uses it with mask 0xFF.
constexpr CodingValueRow kAktiv120_NichtAktiv0[] = {one("aktiv", 120), one("nicht_aktiv", 0)};
// The number in a name is not the value written here: 4_s stores 8 and 6_s stores 12; the list
// serves TEMPOMAT_SETZ_ANZ_DAUER under mask 0x0F, whose four bits hold values up to 15.
constexpr CodingValueRow k0S0_4S8_6S12[] = {
    one("0_s", 0),
    one("4_s", 8),
    one("6_s", 12),
};

// ------------------------------------------------------------------------------------------------
// R56 CAS (car access system), address 0x40, coding indexes 0x06, 0x08, 0x09.

constexpr std::string_view kR56CasLines06[] = {
    "10 11", "10 12", "10 14", "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06",
};

constexpr CodingPossibilityRow kR56CasV06[] = {
    {"KOMFORTSTART", "30 00", 1, 0x04, kAktiv1_NichtAktiv0},
    {"KOMFORT_EJECT", "30 00", 3, 0x04, kAktiv1_NichtAktiv0},
    {"KOMFORTOEFFNUNG_FB", "30 02", 2, 0x01, kAktiv0_NichtAktiv1},
    {"KOMFORTSCHLIESSUNG_FB", "30 02", 2, 0x02, kAktiv0_NichtAktiv1},
    {"FH_KOMFORTF_MIT_SUBST", "30 02", 3, 0x80, kAktiv1_NichtAktiv0},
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
    {"FH_ABSCHALTKRITERIUM", "30 02", 1, 0x02, kAktiv0_NichtAktiv1},
    {"SCHAERFEN_ENTSCHAERFEN", "30 01", 2, 0x02, kNurMitFernbedienung1_SchlossUndFernbedienung0},
};

// The three coding indexes share one line list and one parameter table, so any change to
// kR56CasLines06 or kR56CasV06 applies to all three.
constexpr CodingVariantRow kR56CasVariants[] = {
    {0x06, kR56CasLines06, kR56CasV06},
    {0x08, kR56CasLines06, kR56CasV06},
    {0x09, kR56CasLines06, kR56CasV06},
};

// ------------------------------------------------------------------------------------------------
// R56 KOMBI (instrument cluster), address 0x60, coding indexes 0x05.

constexpr std::string_view kR56KombiLines05[] = {
    "30 00", "30 01", "30 02", "30 04", "30 05", "30 06", "30 08",
    "30 09", "30 0A", "30 50", "3B 02", "3C 03", "3C 0F",
};

constexpr CodingPossibilityRow kR56KombiV05[] = {
    {"BC_DIGITAL_V", "30 00", 1, 0x02, kAktiv1_NichtAktiv0},
    {"DIG_SPEED_PERMANENT", "30 00", 1, 0x20, kAktiv1_NichtAktiv0},
    {"BC_DIGITAL_V_KORREKTUR", "30 00", 1, 0x40, kAktiv1_NichtAktiv0},
    {"BC_V_KORREKTUR", "30 00", 1, 0x08, kAktiv1_NichtAktiv0},
    {"WARNUNG_GESCHW_LIMIT", "30 00", 6, 0xFF, kAktiv120_NichtAktiv0},
    {"GPS_UHR", "30 00", 1, 0x01, kAktiv1_NichtAktiv0},
    {"CC_ZUENDSCHLUESSEL", "30 00", 5, 0x10, kAktiv1_NichtAktiv0},
    {"SCHALT_PKT_BC", "30 00", 5, 0x20, kAktiv1_NichtAktiv0},
    {"SCHALT_PKT_DAUERHAFT", "30 00", 5, 0x40, kAktiv1_NichtAktiv0},
    {"SP_ANZEIGE", "3B 02", 15, 0x01, kAktiv1_NichtAktiv0},
    {"SP_ANZEIGE_1", "3B 02", 3, 0x01, kAktiv1_NichtAktiv0},
    {"SP_ANZEIGE_2", "3B 02", 6, 0x01, kAktiv1_NichtAktiv0},
    {"SP_ANZEIGE_3", "3B 02", 9, 0x01, kAktiv1_NichtAktiv0},
    {"SP_ANZEIGE_4", "3B 02", 12, 0x01, kAktiv1_NichtAktiv0},
    {"TEMPOMAT_SETZ_ANZ_DAUER", "30 00", 15, 0x0F, k0S0_4S8_6S12},
};

// A single coding index; no other KOMBI index value has an entry in this table.
constexpr CodingVariantRow kR56KombiVariants[] = {
    {0x05, kR56KombiLines05, kR56KombiV05},
};

}  // namespace

// A function-local static: the array is built on the first call and lives for the rest of the
// program, so the returned span stays valid and later calls return the same three units.
std::span<const CodableECURow> r56Units() {
  static const CodableECURow units[] = {
      {"CAS", 0x40, kR56CasVariants},
      {"KOMBI", 0x60, kR56KombiVariants},
      {"FRM", 0x72, r56FrmVariants()},
  };
  return units;
}

}  // namespace torvex::coding
