// The vehicle series of the vehicle choice and their models. Each series lists its models after
// the automatic engine recognition entry, which the builder puts first. A model takes its series'
// base vehicle unless it names one of its own, and holds the engine ECU at 0x12, plus the one at
// 0x13 where it says so (for the recognition entry, where its series says so). Every blank of a
// name counts.

#include "database/catalogue/CatalogueTables.h"

namespace torvex::catalogue {
namespace {

// 1 (E81, E87)
constexpr ModellRow kSeries1[] = {
    {"116 i   N 45 B 16 A"},
    {"116 i   N 43 B 16 A"},
    {"118 d   M 47 N 20 4D 4"},
    {"118 d   N 47 D 20 A"},
    {"118 i   N 43 B 20 A"},
    {"118 i   N 42 B 20 B"},
    {"120 d   N 47 D 20 A"},
    {"120 d   M 47 N 20 4D 4"},
    {"120 i   N 42 B 20 A"},
    {"120 i   N 43 B 20 A"},
    {"123 d   N 47 D 20 B"},
    {"130 i   N 52 B 30 A"},
    {"2"},
};

// 1 Cabriolet (E88)
constexpr ModellRow kSeries2[] = {
    {"118 d   "},
    {"118 i   N 43 B 20 A"},
    {"120 d   N 47 D 20 A"},
    {"120 i   N 43 B 20 A"},
    {"123 d   N 47 D 20 B"},
    {"125 i   N 52 B 30 A"},
    {"135 i   N 54 B 30 A"},
};

// 1 Coupe (E82)
constexpr ModellRow kSeries3[] = {
    {"120 d   N 47 D 20 A"},
    {"123 d   N 47 D 20 B"},
    {"125i   N 47 D 20 B"},
    {"135 i   N 54 B 30 A"},
};

// 1 (F20, F21)
constexpr ModellRow kSeries4[] = {
    {" all    /alle"},
};

// 3 (E46)
constexpr ModellRow kSeries5[] = {
    {"316 i   N 45 B 16 A"},
    {"316 i   N 42 B 18"},
    {"316 i   M 43 B 16 (16 4 E3)"},
    {"316 i   M 43 16 4E 3"},
    {"318 d   M 47 N 20 4D 4"},
    {"318 d   M 47 20 4D 1"},
    {"318 i   N 42 B 20"},
    {"318 i   M 43 B 19"},
    {"320 d   M 47 20 4D 1"},
    {"320 d   M 47 D 20"},
    {"320 d   M 47 N 20 4D 4"},
    {"320 i   M 54 22 6S 1"},
    {"320 i   M 52 B (20 6 S3) Vanos"},
    {"323 i   M 52 B 25 (Vanos)"},
    {"325 i   M 54 25 6S 5"},
    {"325 xi   M 54 25 6S 5"},
    {"328 i   M 52 B 28"},
    {"330 d   M 57 N 30 6D 2"},
    {"330 d   M 57 D 30"},
    {"330 i   M 54 30 6S 3"},
    {"330 xd   M 57 N 30 6D 2"},
    {"330 xd   M 57 D 30"},
    {"330 xi   M 54 30 6S 3"},
};

// 3 (E90)
constexpr ModellRow kSeries6[] = {
    {"316 i   N 45 B 16 A"},
    {"316 i   N 45 B 16 TU2"},
    {"316 i   N 45 B 16"},
    {"318 d   N 47 D 20 A"},
    {"318 d   M 47 N 20 4 D4"},
    {"318 i   N 43 B 20 A"},
    {"318 i   N 46 B 20 B"},
    {"320 d   M 47 N 20 4D 4"},
    {"320 d   N 47 D 20 A"},
    {"320 d   M 47 N 20 4 D4"},
    {"320 i   N 43 B 20 A"},
    {"320 i   N 46 B 20 A"},
    {"320 i   N 46 B 20 C"},
    {"320 si   N 45 B 20 A"},
    {"320 xd   N 47 D 20 A"},
    {"325 d   M 57 3 06 D3"},
    {"325 i   N 53 B 30 A"},
    {"325 i   N 52 B 25 A"},
    {"325 i xDrive   "},
    {"325 xi   N 53 B 30 A"},
    {"325 xi   N 52 B 25 A"},
    {"330 d   "},
    {"330 d   M 57 3 06 D3"},
    {"330 d xDrive   "},
    {"330 i   N 52 B 30 A"},
    {"330 i   N 53 B 30 A"},
    {"330 i xDrive   "},
    {"330 xd   M 57 3 06 D3"},
    {"330 xi   N 52 B 30 A"},
    {"330 xi   N 53 B 30 A"},
    {"335 d   M 57 N 30 6 D5"},
    {"335 i   N 54 B 30 A"},
    {"335 i xDrive   "},
    {"335 xi   N 54 B 30 A"},
    {"M3   S 65 B 40"},
};

// 3 Cabriolet (E46)
constexpr ModellRow kSeries7[] = {
    {"318 Ci   N 46 B 20 B"},
    {"318 Ci   N 42 B 20"},
    {"320 Cd   M 47 N 20 4D 4"},
    {"320 Ci   M 54 B 22"},
    {"320 Ci   M 54 22 6S 1"},
    {"323 Ci   M 52 B 25 (Vanos)"},
    {"325 Ci   M 54 25 6S 5"},
    {"330 Cd   M 57 N 30 6D 2"},
    {"330 Ci   M 54 30 6S 3"},
    {"M3 3.2   S 54 32 6S 4"},
};

// 3 Cabriolet (E93)
constexpr ModellRow kSeries8[] = {
    {"320 d   "},
    {"320 d   N47D20A"},
    {"320 i   N 46 B 20 B"},
    {"325 d   N 57 N 30 6D 3"},
    {"325 i   N 52 B 25"},
    {"325 i   N 53 B 30 A"},
    {"325 i   N 53 B 30"},
    {"325 i   N 52 B 25 A"},
    {"330 d   "},
    {"330 d   N 57 N 30 6D 3"},
    {"330 i   N53B30"},
    {"330 i   N 53 B 30 A"},
    {"330 i   N 52 B 30 A"},
    {"335 i   N 54 B 30 B"},
    {"335 i   N 54 B 30 A"},
    {"M3   S 65 B 40"},
};

// 3 Coupe (E46)
constexpr ModellRow kSeries9[] = {
    {"316 Ci   M 43 B 16 (16 4 E3)"},
    {"316 Ci   N 45 B 16 A"},
    {"318 Ci   N 42 B 20"},
    {"318 Ci   N 46 B 20 A"},
    {"318 Ci   M 43 B 19"},
    {"320 Cd   M 47 N 20 4D 4"},
    {"320 Ci   M 52 B (20 6 S4)"},
    {"320 Ci   M 54 22 6S 1"},
    {"323 Ci   M 52 B 25 (Vanos)"},
    {"325 Ci   M 54 25 6S 5"},
    {"328 Ci   M 52 B 28"},
    {"330 Cd   M 57 N 30 6D 2"},
    {"330 Ci   M 54 30 6S 3"},
    {"330 xi   M 54 30 6S 3"},
    {"M3 3.2   S 54 32 6S 4"},
};

// 3 Coupe (E92)
constexpr ModellRow kSeries10[] = {
    {"320 d   N 47 D 20 A"},
    {"320 i   N 43 B 20 A"},
    {"320 xd   N 47 D 20 A"},
    {"325 d   N 57 N 30 6D 3"},
    {"325 i   N 52 B 25 A"},
    {"325 i   N 52 B 25 C"},
    {"325 i   N 53 B 30 A"},
    {"325 i xDrive   "},
    {"325 xi   N 52 B 25 C"},
    {"325 xi   N 52 B 25 A"},
    {"325 xi   N 53 B 30 A"},
    {"330 d   M 57 3 06 D3"},
    {"330 d   "},
    {"330 i   N 53 B 30 A"},
    {"330 i   N 52 B 30 A"},
    {"330 i xDrive   "},
    {"330 xd   "},
    {"330 xd   M 57 3 06 D3"},
    {"330 xi   N 52 B 30 A"},
    {"335 d   M 57 N 30 6 D5"},
    {"335 i   N 54 B 30 A"},
    {"335 i xDrive   "},
    {"335 xi   N 54 B 30 A"},
    {"M3   S 65 B 40"},
};

// 3 Touring (E46)
constexpr ModellRow kSeries11[] = {
    {"316 i   N 45 B 16 A"},
    {"316 i   N 42 B 18"},
    {"318 d   M 47 20 4D 1"},
    {"318 d   M 47 N 20 4D 4"},
    {"318 i   M 43 B 19"},
    {"318 i   N 42 B 20"},
    {"320 d   M 47 D 20"},
    {"320 d   M 47 20 4D 1"},
    {"320 d   M 47 N 20 4D 4"},
    {"320 i   M 52 B (20 6 S3) Vanos"},
    {"320 i   M 54 22 6S 1"},
    {"325 i   M 54 25 6S 5"},
    {"325 xi   M 54 25 6S 5"},
    {"328 i   M 52 B 28"},
    {"330 d   M 57 N 30 6D 2"},
    {"330 d   M 57 D 30"},
    {"330 i   M 54 30 6S 3"},
    {"330 xd   M 57 D 30"},
    {"330 xd   M 57 N 30 6D 2"},
    {"330 xi   M 54 30 6S 3"},
};

// 3 Touring (E91)
constexpr ModellRow kSeries12[] = {
    {"318 d   N 47 D 20 A"},
    {"318 d   M 47 N 20 4 D4"},
    {"318 i   N 43 B 20 A"},
    {"318 i   N 46 B 20 B"},
    {"320 d   M 47 N 20 4 D4"},
    {"320 d   N 47 D 20 A"},
    {"320 d   M 47 N 20 4D 5"},
    {"320 i   N 43 B 20 A"},
    {"320 i   N 46 B 20 A"},
    {"320 i   N 46 B 20 C"},
    {"320 xd   N 47 D 20 A"},
    {"325 d   M 57 3 06 D 3"},
    {"325 i   N 52 B 25 C"},
    {"325 i   N 53 B 30 A"},
    {"325 i xDrive   "},
    {"325 xi   N 52 B 25 C"},
    {"325 xi   N 53 B 30 A"},
    {"330 d   M 57 3 06 D 3"},
    {"330 d   "},
    {"330 i   N 52 B 30 A"},
    {"330 i   N 52 B 30"},
    {"330 i xDrive   "},
    {"330 xd   M 57 3 06 D 3"},
    {"330 xd   "},
    {"330 xi   N 53 B 30 A"},
    {"330 xi   N 52 B 30 A"},
    {"335 d   M 57 N 30 6 D5"},
    {"335 i   N 54 B 30 A"},
    {"335 i xDrive   "},
    {"335 xi   N 54 B 30 A"},
};

// 3 (F30)
constexpr ModellRow kSeries13[] = {
    {" all    /alle"},
};

// 5 (E60)
constexpr ModellRow kSeries14[] = {
    {"520 d   M 47 N 20 4 D4"},
    {"520 d   M 47 N 20 4 D5"},
    {"520 d   N 47 D 20 A"},
    {"520 i   N 43 B 20 A"},
    {"520 i   M 54 22 6S 1"},
    {"523 i   N 52 B 25 A"},
    {"525 d   M 57 N 25 6 D4"},
    {"525 d   M 57 3 06 D 3"},
    {"525 d   M 57 25 6D 1"},
    {"525 i   N 53 B 30 A"},
    {"525 i   M 54 25 6S 5"},
    {"525 i   N 52 B 25 A"},
    {"525 i xDrive   "},
    {"525 xd   M 57 3 06 D 3"},
    {"525 xi   "},
    {"535 xi   "},
    {"530 d   M 57 3 06 D 3"},
    {"530 d   N 57 3 06 D 2"},
    {"530 i   N 52 B 30 A"},
    {"530 i   M 54 30 6S 3"},
    {"530 i   N 53 B 30 A"},
    {"530 i xDrive   "},
    {"530 xd   M 57 3 06 D 3"},
    {"530 xi   N 53 B 30 A"},
    {"530 xi   N 52 B 30 A"},
    {"535 d   M 57 N 30 6 D5"},
    {"535 d   M 57 30 6D 4"},
    {"540 i   N 62 B 40 A"},
    {"545 i   N 62 B 44"},
    {"550 i   N 62 B 48 B"},
    {"M5   S 85 B 50 A", 12, false},
};

// 5 Touring (E61)
constexpr ModellRow kSeries15[] = {
    {"520 d   M 47 N 20 4 D4"},
    {"520 d   N 47 D 20 A"},
    {"520 d   M 47 N 20 4D 5"},
    {"520 i   M 54 22 6S 1"},
    {"520 i   N 43 B 20 A"},
    {"523 i   N 52 B 25 A"},
    {"525 d   M 57 N 25 6 D4"},
    {"525 d   N 57 3 06 D 3"},
    {"525 d   M 57 N 25 6D 4"},
    {"525 i   N 52 B 25 A"},
    {"525 i   M 54 25 6S 5"},
    {"525 i   N 53 B 30 A"},
    {"525 i xDrive   "},
    {"525 xd   N 57 3 06 D 3"},
    {"525 xi   N 52 B 25 A"},
    {"525 xi   N 53 B 30 A"},
    {"530 d   N 57 30 6D 2"},
    {"530 d   M 57 3 06 D 3"},
    {"530 i   N 52 B 30 A"},
    {"530 i   N 53 B 30 A"},
    {"530 i   M 54 30 6S 3"},
    {"530 i xDrive   "},
    {"530 xd   M 57 3 06 D 3"},
    {"530 xi   N 53 B 30 A"},
    {"530 xi   N 52 B 30 A"},
    {"535 d   M 57 N 30 6 D5"},
    {"535 d   M 57 30 6D 4"},
    {"545 i   N 62 B 44"},
    {"550 i   N 62 B 48 A"},
    {"550 i   N 62 B 48 B"},
    {"M5   S 85 B 50 A", 12, false},
};

// 5 (F10)
constexpr ModellRow kSeries16[] = {
    {" all    /alle"},
};

// 5GT (F07)
constexpr ModellRow kSeries17[] = {
    {" all    /alle"},
};

// 6 (E63)
constexpr ModellRow kSeries18[] = {
    {"630 i   N 52 B 30 A"},
    {"630i   N 52 B 30 A"},
    {"635 d   N 57 N 30 6D 5"},
    {"645Ci   N 62 B 44"},
    {"645Ci   N 62 B 44 A"},
    {"650 i   N 62 B 48 B"},
    {"M6   S 85 B 50 A", 16, false},
};

// 6 Cabriolet (E64)
constexpr ModellRow kSeries19[] = {
    {"630 i   N 52 B 30 A"},
    {"630i   N 52 B 30 A"},
    {"635 d   M 57 N 30 6 D5"},
    {"645Ci   M 62 B 44"},
    {"645Ci   N 62 B 44 A"},
    {"650 i   N 62 B 48 B"},
    {"M6   S 85 B 50 A", 16, false},
};

// 7 (E65, E66)
constexpr ModellRow kSeries20[] = {
    {"730 d   N 57 30 6D 2"},
    {"730 i,Li   M 54 30 6S 3"},
    {"730 i,Li   N 52 B 30 A"},
    {"730 Ld   N 57 N 30 6D 2"},
    {"730 Ld   M 57 3 06 D3"},
    {"735 i,Li   N 62 B 36"},
    {"740 d   N 67 39 8D 1"},
    {"740 i,Li   N 62 B 40 A"},
    {"745 i,Li   N 62 B 44"},
    {"750 i,Li   N 62 B 48 B"},
    {"760 i,Li   N 73 B 60", -1, true},
};

// F (F01)
constexpr ModellRow kSeries21[] = {
    {" all    /alle", -1, true},
};

// X1 (E84)
constexpr ModellRow kSeries22[] = {
    {" all    /alle"},
};

// X3 (E83)
constexpr ModellRow kSeries23[] = {
    {"X3 2.0 d   N 47 D 20 A"},
    {"X3 2.0 d   M 47 N 20 4D 4"},
    {"X3 2.0 i   N 46 B 20 A"},
    {"X3 2.5 i   M 54 25 6S 5"},
    {"X3 2.5 si   N 52 B 25 A"},
    {"X3 3.0 d   M 54 N 30 6D 2"},
    {"X3 3.0 d   M 57 N 23 06 D2"},
    {"X3 3.0 i   M 54 30 6S 3"},
    {"X3 3.0 si   N 52 B 30 A"},
};

// X3 (F25)
constexpr ModellRow kSeries24[] = {
    {" all    /alle"},
};

// X5 (E53)
constexpr ModellRow kSeries25[] = {
    {"X5 3.0 d   M 57 T UD 30"},
    {"X5 3.0 d   M 57 30 6D 1"},
    {"X5 3.0 d   M 57 N 30 6D 4"},
    {"X5 3.0 i   M 54 30 6S 3"},
    {"X5 4.4 i   N 62 B 44 A"},
    {"X5 4.4 i   M 62 B 44"},
    {"X5 4.6 is   M 67 46 8S 1"},
    {"X5 4.8 is   N 62 B 48 A"},
};

// X5 (E70)
constexpr ModellRow kSeries26[] = {
    {"X5 3.0 d   M 57 30 6D 3"},
    {"X5 3.0 d   M 57 T UD 30"},
    {"X5 3.0 i   N 54 B 30 A"},
    {"X5 3.0 sd   M 57 N 30 6D 5"},
    {"X5 3.0 si   N 52 B 30 A"},
    {"X5 4.8 i   N 62 B 48 A"},
};

// X6 (E71)
constexpr ModellRow kSeries27[] = {
    {"X6 3.0 d   M 57 30 6D 3"},
    {"X6 3.5 d   M 57 N 30 6D 5"},
    {"X6 3.5 i   N 54 B 30 A"},
};

// Z4 (E85)
constexpr ModellRow kSeries28[] = {
    {"M 3.2   S 54 32 6S 4"},
    {"Z4 2.0 i   N 46 B 20 A"},
    {"Z4 2.2 i   M 54 22 6S 1"},
    {"Z4 2.5 i   M 54 25 6S 5"},
    {"Z4 2.5 i   N 52 B 25 A"},
    {"Z4 2.5 si   N 52 B 25 A"},
    {"Z4 3.0 i   M 54 30 6S 3"},
    {"Z4 3.0 si   N 52 B 30 A"},
};

// Z4 (E89)
constexpr ModellRow kSeries29[] = {
    {" all    /alle"},
};

// MINI (R50/R53)
constexpr ModellRow kSeries30[] = {
    {"Cooper   W10B16A"},
    {"Cooper S   W11B16A"},
    {"One   W10B16A"},
    {"One D   1ND"},
    {"One D   "},
    {"Works   W11B16A"},
};

// MINI (R56)
constexpr ModellRow kSeries31[] = {
    {"Cooper   W10B16A"},
    {"Cooper D   "},
    {"Cooper S   "},
    {"John Cooper Works   "},
    {"One   "},
};

// MINI Cabrio (R52)
constexpr ModellRow kSeries32[] = {
    {"Cooper   W10B16A"},
    {"Cooper S   W11B16A"},
    {"John Cooper Works   W11B16A"},
    {"One   W10B16A"},
};

// MINI Cabrio (R57)
constexpr ModellRow kSeries33[] = {
    {"Cooper   "},
    {"Cooper S   "},
    {"John Cooper Works   "},
};

// MINI CLUBMAN (R55)
constexpr ModellRow kSeries34[] = {
    {"Cooper   N12B16A"},
    {"Cooper   "},
    {"Cooper D   9HZ"},
    {"Cooper S   "},
    {"John Cooper Works   "},
};

// Each row gives the series name, its base vehicle number and its model array, and the rows appear
// in this order. The E46 series (sedan, Cabriolet, Coupe, Touring) share 5, E60/E61 share 11,
// E63/E64 share 15, and E70/E71 share 23. MINI R50/R53 and R52 share 26, and R56, R57 and R55
// share 27. Numbers 12 and 16 belong to no series here and appear only in the M5 and M6 model
// rows. Universal passes an empty model array, so it holds only the recognition entry the builder
// puts first. It is also the only series row that sets the trailing flag. Among model rows, only
// the 760 i,Li and F01 entries set theirs, both with -1 as their number.
constexpr SeriesRow kSeries[] = {
    {"Universal", 0, {}, true},  // its one model holds both engine ECUs
    {"1 (E81, E87)", 1, kSeries1},
    {"1 Cabriolet (E88)", 2, kSeries2},
    {"1 Coupe (E82)", 3, kSeries3},
    {"1 (F20, F21)", 4, kSeries4},
    {"3 (E46)", 5, kSeries5},
    {"3 (E90)", 6, kSeries6},
    {"3 Cabriolet (E46)", 5, kSeries7},
    {"3 Cabriolet (E93)", 7, kSeries8},
    {"3 Coupe (E46)", 5, kSeries9},
    {"3 Coupe (E92)", 8, kSeries10},
    {"3 Touring (E46)", 5, kSeries11},
    {"3 Touring (E91)", 9, kSeries12},
    {"3 (F30)", 10, kSeries13},
    {"5 (E60)", 11, kSeries14},
    {"5 Touring (E61)", 11, kSeries15},
    {"5 (F10)", 13, kSeries16},
    {"5GT (F07)", 14, kSeries17},
    {"6 (E63)", 15, kSeries18},
    {"6 Cabriolet (E64)", 15, kSeries19},
    {"7 (E65, E66)", 17, kSeries20},
    {"F (F01)", 18, kSeries21},
    {"X1 (E84)", 19, kSeries22},
    {"X3 (E83)", 20, kSeries23},
    {"X3 (F25)", 21, kSeries24},
    {"X5 (E53)", 22, kSeries25},
    {"X5 (E70)", 23, kSeries26},
    {"X6 (E71)", 23, kSeries27},
    {"Z4 (E85)", 24, kSeries28},
    {"Z4 (E89)", 25, kSeries29},
    {"MINI (R50/R53)", 26, kSeries30},
    {"MINI (R56)", 27, kSeries31},
    {"MINI Cabrio (R52)", 26, kSeries32},
    {"MINI Cabrio (R57)", 27, kSeries33},
    {"MINI CLUBMAN (R55)", 27, kSeries34},
};

// rowsAreValid is evaluated at compile time, so any kSeries row it rejects stops the build instead
// of surfacing when the vehicle choice is built. Adding or editing a series or model row has to
// satisfy it before the program links.
static_assert(rowsAreValid(kSeries));

}  // namespace

// The span views the namespace-scope constexpr array, which has static storage, so the span stays
// valid for the whole run and callers never need to copy it. Callers see the series in exactly the
// order kSeries lists them. Model names reach them with every blank intact, so "645Ci" and "645
// Ci" would be different entries.
std::span<const SeriesRow> seriesRows() { return kSeries; }

}  // namespace torvex::catalogue
