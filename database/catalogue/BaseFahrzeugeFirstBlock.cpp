// Base vehicles 1 to 16. They share most of their control units, so the units are kept once in
// a catalogue of rows (address, category index, name), and each base vehicle lists the catalogue
// rows it holds, by row number counted from 1, each with the variant id it attaches and how many
// times. A row listed twice in one base vehicle makes two units, one after the other.

#include "database/catalogue/CatalogueTables.h"

namespace torvex::catalogue {
namespace {

// Rows are referenced by position, so a new row must be added at the end; inserting one shifts
// every later number in every vehicle list. The position comments show these numbers, so row 1 is
// kSharedRows[0] and row 141 is the last. Rows are not sorted by address: row 93 (0x0A) follows
// row 92 (0x98). One address can appear in several rows: 0x00 fills rows 1 to 4, and 0x60 appears
// in category 4 (row 63) and category 8 (row 64). A name is not a key either: rows 66 and 67 share
// one name at 0x62 and 0x63.
constexpr SharedECURow kSharedRows[] = {
    /*   1 */ {0x00, 13, "Junction Box Passenger / Beifahrer"},
    /*   2 */ {0x00, 13, "Gateway /ZKE"},
    /*   3 */ {0x00, 13, "Gateway"},
    /*   4 */ {0x00, 13, "Junction Box"},
    /*   5 */ {0x01,  2, "Airbag"},
    /*   6 */ {0x01,  2, "Advanced Crash and Safety Management (ACSM)"},
    /*   7 */ {0x01,  2, "Crash safety / Airbag"},
    /*   8 */ {0x02, 13, "Steering column switch / Lenkstockschalter"},
    /*   9 */ {0x02, 15, "Steering switch cluster / Schaltzentrum Lenksäule "},
    /*  10 */ {0x04, 11, "Interior camera/Innenkamera"},
    /*  11 */ {0x05,  2, "Satellite front left door / Tuer vorne links"},
    /*  12 */ {0x06,  2, "Satellite front right door / Tuer vorne rechts"},
    /*  13 */ {0x06, 11, "Top_Rear_Side_View_Kamera"},
    /*  14 */ {0x08, 10, "Sunroof / Schiebedach"},
    /*  15 */ {0x09,  2, "Satellite B-pillar left / B-Saeule links"},
    /*  16 */ {0x10,  0, "Central Gateway / zentrales Gateway"},
    /*  17 */ {0x16, 16, "Automatisches Front Steering"},
    /*  18 */ {0x16, 16, "Steering / Aktivlenkung "},
    /*  19 */ {0x17, 13, "Fuel pump / Kraftstoffpumpe"},
    /*  20 */ {0x18,  3, "Transmission / Getriebe GS 19"},
    /*  21 */ {0x18,  3, "Getriebesteuerung  /Transmission"},
    /*  22 */ {0x19,  3, "Transmission / Getriebesteuerung"},
    /*  23 */ {0x20, 13, "Tire pressure control / Reifendruck Kontrolle"},
    /*  24 */ {0x21,  9, "Active cruise control / Aktive Geschwindigkeitsregelung"},
    /*  25 */ {0x22,  5, "Light / Licht"},
    /*  26 */ {0x23,  1, "Active Roll Stabilization / Rollstabilisierung"},
    /*  27 */ {0x24, 10, "Roof / Verdeck"},
    /*  28 */ {0x26, 11, "Rear Entertainment  /Entertainment hinten"},
    /*  29 */ {0x27, 13, "Passive Go System"},
    /*  30 */ {0x29,  1, "Dynamische Stabilitaets Kontrolle / DSC"},
    /*  31 */ {0x29,  1, "Dynamische Stabilitäts Control / DSC"},
    /*  32 */ {0x30, 15, "Steering /Lenkung"},
    /*  33 */ {0x31, 11, "Multimedia-Changer / Wechsler"},
    /*  34 */ {0x32,  3, "Transmission / Getriebe GS20"},
    /*  35 */ {0x35, 11, "Speech recognition / Spracherkennungs-system"},
    /*  36 */ {0x36, 11, "Phone / Telefon"},
    /*  37 */ {0x36, 11, "Telephone"},
    /*  38 */ {0x37, 11, "Hifi Amplifier / Verstaerker"},
    /*  39 */ {0x38, 15, "Air suspension / Luftfederung"},
    /*  40 */ {0x39, 15, "Electronic damper / Elektronische Daempfer"},
    /*  41 */ {0x39, 15, "Dynamic vertical / vertikale Dynamik"},
    /*  42 */ {0x40,  7, "CAS"},
    /*  43 */ {0x40,  7, "Body Domain Controler "},
    /*  44 */ {0x40,  7, "Front Electronic Module / Elektronik Modul Vorne"},
    /*  45 */ {0x41, 14, "Interior protection / Innenraumschutz"},
    /*  46 */ {0x43, 13, "Power Module"},
    /*  47 */ {0x44, 10, "Sunroof / Schiebedach"},
    /*  48 */ {0x44, 16, "Elektronische Fahrzeug-Immobilisierung"},
    /*  49 */ {0x45,  5, "Rain/light sensor / Regen-Lichtsensor RLS"},
    /*  50 */ {0x47, 11, "Tuner Antenna / Antenne"},
    /*  51 */ {0x48, 14, "Video Switch"},
    /*  52 */ {0x50, 14, "Theft alarm / Diebstahl Warnanlage"},
    /*  53 */ {0x51, 16, "Passenger mirror / Beifahrerspiegel"},
    /*  54 */ {0x53, 11, "Hybrid Radio USA"},
    /*  55 */ {0x54, 11, "Digital Satellite-Tuner USA"},
    /*  56 */ {0x56, 10, "Roof / Dach"},
    /*  57 */ {0x56,  1, "ABS + DSC"},
    /*  58 */ {0x56, 10, "Roof / Dach Funktionen"},
    /*  59 */ {0x57, 16, "Steering wheel / Lenkrad"},
    /*  60 */ {0x57, 13, "Night Vision"},
    /*  61 */ {0x57, 13, "Nightvision"},
    /*  62 */ {0x59, 12, "Backrest width  / Lehnenbreiteverstellung"},
    /*  63 */ {0x60,  4, "Instrument cluster / Kombiinstrument"},
    /*  64 */ {0x60,  8, "Park Distance Control / PDC"},
    /*  65 */ {0x61, 13, "Flexible Bus-Interface / Schnittstelle"},
    /*  66 */ {0x62, 13, "Car Communication Computer CCC"},
    /*  67 */ {0x63, 13, "Car Communication Computer CCC"},
    /*  68 */ {0x63, 13, "Infotainment"},
    /*  69 */ {0x63, 13, "MASK"},
    /*  70 */ {0x64,  8, "Park Distance Control / PDC"},
    /*  71 */ {0x65, 13, "Kraftstoff Pumpe / Fuel Pump"},
    /*  72 */ {0x65, 13, "Center-Konsole"},
    /*  73 */ {0x66,  5, "Rain/light sensor / Regen-Lichtsensor RLS"},
    /*  74 */ {0x67, 15, "Central Control / Zentrale Bedieneinheit"},
    /*  75 */ {0x67, 13, "Central Control / Zentrale Bedieneinheit"},
    /*  76 */ {0x68, 11, "Radio"},
    /*  77 */ {0x68, 11, "Central control rear/ Zentrales Bedienelement hinten"},
    /*  78 */ {0x69, 12, "Driver seat rear /Sitz Fahrer Heck"},
    /*  79 */ {0x70, 13, "Tire pressure control / Reifendruck"},
    /*  80 */ {0x70,  5, "Light / Licht"},
    /*  81 */ {0x71, 16, "Trailer / Anhaenger"},
    /*  82 */ {0x72, 16, "Fussraummodul /FRM"},
    /*  83 */ {0x72, 16, "Rear Electronics Module / Elektronik Modul hinten"},
    /*  84 */ {0x72, 12, "Seat memory / Sitz-Memory"},
    /*  85 */ {0x72, 16, "Car Body Module"},
    /*  86 */ {0x73,  4, "Central info display / Zentrales Display"},
    /*  87 */ {0x75,  4, "Zentrales Info Display hinten rechts"},
    /*  88 */ {0x78,  6, "Air conditioning / Klimaanlage"},
    /*  89 */ {0x79,  6, "Air conditioning / Klimaanlage"},
    /*  90 */ {0x80,  4, "Instrument cluster / Kombiinstrument"},
    /*  91 */ {0x86,  5, "Xenon right / rechts"},
    /*  92 */ {0x98,  5, "Xenon left / links"},
    /*  93 */ {0x0A,  2, "Satellite B-pillar right / B-Saeule rechts"},
    /*  94 */ {0x0E,  2, "Satellite center / Mitte"},
    /*  95 */ {0x1C, 16, "Integrated Chassis Management Quer/Längsdynamik"},
    /*  96 */ {0x1C, 16, "Dynamic manager / Dynamik-Manager"},
    /*  97 */ {0x1C, 16, "Integrated Chassis Module / Längs+Querdynamik "},
    /*  98 */ {0x2A,  1, "Hand brake / Feststellbremse (EMF)"},
    /*  99 */ {0x2B, 16, "Axle rear / Hinterachse "},
    /* 100 */ {0x3A, 11, "Headphones / Kopfhoerer Schnittstelle"},
    /* 101 */ {0x3B, 11, "Navigation"},
    /* 102 */ {0x3C, 11, "CD-Changer / Wechsler"},
    /* 103 */ {0x3D,  4, "Head-Up Display"},
    /* 104 */ {0x3D,  4, "Head-Up-Display"},
    /* 105 */ {0x3F, 11, "Audio-System"},
    /* 106 */ {0x4B, 11, "Video"},
    /* 107 */ {0x4D, 16, "Roller left /Aufroller Links "},
    /* 108 */ {0x4E, 16, "Roller right /Aufroller Rechts "},
    /* 109 */ {0x5A, 12, "Backrest width  / Lehnenbreiteverstellung"},
    /* 110 */ {0x5B,  6, "Air Condition / Klimaanlage"},
    /* 111 */ {0x5B, 11, "DAB"},
    /* 112 */ {0x5D, 11, "Driver assitant / Fahrerassistent"},
    /* 113 */ {0x5E,  3, "Gear switch / Gangschalter"},
    /* 114 */ {0x5F,  5, "High-beam / Fernlichtassistent"},
    /* 115 */ {0x5F,  5, "High beam / Fernlicht"},
    /* 116 */ {0x6A, 12, "Rear seat passenger/ Beifahrer Sitz hinten"},
    /* 117 */ {0x6B, 16, "Tailgate / Hecktuer"},
    /* 118 */ {0x6D, 12, "Seats / Sitze"},
    /* 119 */ {0x6D, 12, "Driver seat /Sitz Fahrer Heck"},
    /* 120 */ {0x6E, 12, "Seats / Sitze"},
    /* 121 */ {0x6E, 12, "Seat passenger/ Beifahrer Sitz"},
    /* 122 */ {0x7A,  6, "Additional heater / Zusatzheizung"},
    /* 123 */ {0x7B,  6, "Aircon rear /Klima Heck"},
    /* 124 */ {0x7F, 11, "Navigation"},
    /* 125 */ {0x8B, 13, "Night Vision Camera"},
    /* 126 */ {0x9B, 16, "Driver mirror / Fahrerspiegel"},
    /* 127 */ {0x9C, 10, "Sunroof / Schiebedach"},
    /* 128 */ {0x9E, 16, "Roll-over protection / Ueberrollsensor"},
    /* 129 */ {0xA0, 13, "Car Communication"},
    /* 130 */ {0xA0, 13, "HDD des CIC"},
    /* 131 */ {0xA4,  2, "Airbag"},
    /* 132 */ {0xA5, 16, "Damper front left / Rad vorne links"},
    /* 133 */ {0xA6,  9, "Cruise Control / Tempomat"},
    /* 134 */ {0xA6, 16, "Damper front rechts / Rad vorne rechts"},
    /* 135 */ {0xA7, 16, "Damper rear left / Rad hinten links"},
    /* 136 */ {0xA8, 16, "Damper rear right / Rad hinten rechts"},
    /* 137 */ {0xD0,  5, "Light / Licht"},
    /* 138 */ {0xDA, 12, "Seat memory / Sitz-Memory Beifahrer"},
    /* 139 */ {0xE8,  5, "Light / Licht"},
    /* 140 */ {0xF0, 11, "Radio Navigation"},
    /* 141 */ {0xF5,  4, "Center-Console/ Schaltzentrum Mitte"},
};

// E87
constexpr SharedRowUse kE87[] = {
    {1, 2, 2}, {5, 8, 1}, {19, 101, 1}, {20, 102, 2}, {23, 105, 1}, {29, 113, 1}, {30, 116, 1},
    {36, 130, 1}, {38, 132, 1}, {42, 140, 1}, {45, 142, 1}, {47, 147, 1}, {50, 151, 1},
    {52, 154, 1}, {54, 156, 1}, {55, 157, 1}, {56, 161, 1}, {63, 166, 1}, {66, 170, 2},
    {67, 175, 2}, {70, 181, 1}, {81, 197, 1}, {82, 199, 2}, {86, 204, 1}, {88, 211, 1},
    {101, 225, 1}, {102, 227, 1}, {105, 230, 1}, {106, 233, 1}, {118, 250, 2}, {120, 253, 2},
    {129, 260, 1},
};

// E88
constexpr SharedRowUse kE88[] = {
    {1, 2, 2}, {5, 8, 1}, {19, 101, 1}, {20, 102, 2}, {23, 105, 1}, {29, 113, 1}, {30, 116, 1},
    {36, 130, 1}, {38, 132, 1}, {42, 140, 1}, {45, 142, 1}, {47, 147, 1}, {50, 151, 1},
    {52, 154, 1}, {54, 156, 1}, {55, 157, 1}, {56, 161, 1}, {63, 166, 1}, {66, 170, 2},
    {67, 175, 2}, {70, 181, 1}, {81, 197, 1}, {82, 199, 2}, {86, 204, 1}, {88, 211, 1},
    {101, 225, 1}, {102, 227, 1}, {105, 230, 1}, {106, 233, 1}, {118, 250, 2}, {120, 253, 2},
    {129, 260, 1},
};

// E82
constexpr SharedRowUse kE82[] = {
    {5, 8, 1}, {19, 101, 1}, {20, 102, 2}, {23, 105, 1}, {27, 112, 1}, {29, 113, 1}, {30, 116, 1},
    {36, 130, 1}, {38, 132, 1}, {42, 140, 1}, {45, 141, 1}, {45, 142, 1}, {47, 147, 1},
    {50, 151, 1}, {52, 154, 1}, {54, 156, 1}, {55, 157, 1}, {56, 161, 1}, {63, 166, 1},
    {66, 170, 2}, {67, 175, 2}, {70, 181, 1}, {81, 197, 1}, {86, 204, 1}, {88, 211, 1},
    {101, 225, 1}, {102, 227, 1}, {105, 230, 1}, {106, 233, 1}, {118, 250, 2}, {120, 253, 2},
    {129, 260, 1},
};

// F20
constexpr SharedRowUse kF20[] = {
    {68, 928, 1}, {83, 976, 1}, {89, 977, 1}, {95, 978, 1}, {96, 220, 1},
};

// E46
constexpr SharedRowUse kE46[] = {
    {2, 5, 1}, {14, 18, 1}, {30, 118, 1}, {34, 124, 2}, {48, 146, 1}, {53, 155, 1}, {57, 158, 2},
    {59, 162, 1}, {64, 168, 1}, {71, 183, 1}, {73, 186, 1}, {76, 290, 1}, {79, 196, 2},
    {84, 201, 1}, {90, 214, 1}, {91, 215, 1}, {92, 216, 1}, {110, 240, 1}, {124, 255, 1},
    {126, 257, 1}, {127, 258, 1}, {128, 259, 1}, {131, 261, 1}, {133, 266, 1}, {137, 272, 1},
    {138, 273, 1}, {139, 275, 2}, {140, 277, 2}, {141, 279, 1},
};

// E90
constexpr SharedRowUse kE90[] = {
    {1, 2, 2}, {5, 8, 1}, {17, 100, 1}, {19, 101, 1}, {20, 102, 2}, {22, 104, 1}, {23, 105, 1},
    {24, 107, 1}, {29, 113, 1}, {30, 116, 2}, {36, 130, 1}, {39, 137, 1}, {42, 140, 1},
    {45, 142, 1}, {47, 147, 1}, {50, 151, 1}, {52, 154, 1}, {54, 156, 1}, {55, 157, 1},
    {56, 161, 1}, {63, 166, 1}, {66, 170, 2}, {69, 177, 2}, {70, 181, 1}, {81, 197, 1},
    {82, 199, 2}, {86, 202, 1}, {88, 211, 1}, {96, 220, 1}, {101, 225, 2}, {102, 227, 1},
    {105, 230, 1}, {106, 233, 1}, {111, 239, 1}, {114, 242, 1}, {118, 250, 2}, {120, 253, 2},
    {129, 260, 1},
};

// E93
constexpr SharedRowUse kE93[] = {
    {1, 2, 2}, {6, 6, 1}, {17, 100, 1}, {19, 101, 1}, {20, 102, 2}, {22, 104, 1}, {23, 105, 1},
    {24, 107, 1}, {29, 113, 1}, {30, 116, 2}, {36, 130, 1}, {39, 137, 1}, {42, 140, 1},
    {45, 141, 1}, {47, 147, 1}, {50, 151, 1}, {52, 154, 1}, {54, 156, 1}, {55, 157, 1},
    {56, 161, 1}, {63, 166, 1}, {66, 170, 2}, {69, 177, 2}, {70, 181, 1}, {81, 197, 1},
    {82, 199, 2}, {86, 202, 1}, {88, 211, 1}, {96, 220, 1}, {101, 225, 2}, {102, 227, 1},
    {105, 230, 1}, {106, 233, 1}, {111, 239, 1}, {114, 242, 1}, {118, 250, 2}, {120, 253, 2},
    {129, 260, 1},
};

// E92
constexpr SharedRowUse kE92[] = {
    {1, 2, 2}, {6, 6, 1}, {17, 100, 1}, {19, 101, 1}, {20, 102, 2}, {22, 104, 1}, {23, 105, 1},
    {24, 107, 1}, {27, 112, 1}, {29, 113, 1}, {30, 116, 2}, {36, 130, 1}, {39, 137, 1},
    {42, 140, 1}, {45, 141, 1}, {47, 147, 1}, {50, 151, 1}, {52, 154, 1}, {54, 156, 1},
    {55, 157, 1}, {56, 161, 1}, {63, 166, 1}, {66, 170, 2}, {69, 177, 2}, {70, 181, 1},
    {82, 199, 2}, {86, 202, 1}, {88, 211, 1}, {96, 220, 1}, {101, 225, 2}, {102, 227, 1},
    {105, 230, 1}, {106, 233, 1}, {111, 239, 1}, {114, 242, 1}, {118, 250, 2}, {120, 253, 2},
    {129, 260, 1},
};

// E91
constexpr SharedRowUse kE91[] = {
    {1, 2, 2}, {6, 6, 1}, {17, 100, 1}, {19, 101, 1}, {20, 102, 2}, {22, 104, 1}, {23, 105, 1},
    {24, 107, 1}, {27, 112, 1}, {29, 113, 1}, {30, 116, 2}, {36, 130, 1}, {39, 137, 1},
    {42, 140, 1}, {45, 141, 1}, {47, 147, 1}, {50, 151, 1}, {52, 154, 1}, {54, 156, 1},
    {55, 157, 1}, {56, 161, 1}, {63, 166, 1}, {66, 170, 2}, {69, 177, 2}, {70, 181, 1},
    {82, 199, 2}, {86, 202, 1}, {88, 211, 1}, {96, 220, 1}, {101, 225, 2}, {102, 227, 1},
    {105, 230, 1}, {106, 233, 1}, {111, 239, 1}, {114, 242, 1}, {118, 250, 2}, {120, 253, 2},
    {129, 260, 1},
};

// F30
constexpr SharedRowUse kF30[] = {
    {17, 100, 1}, {24, 107, 1}, {31, 932, 1}, {32, 979, 1}, {40, 138, 1}, {43, 974, 1},
    {44, 975, 1}, {68, 928, 1}, {83, 976, 1}, {89, 977, 1}, {95, 978, 1}, {96, 220, 1},
};

// E60 E61
constexpr SharedRowUse kE60E61[] = {
    {3, 3, 2}, {6, 7, 2}, {8, 11, 1}, {11, 14, 1}, {12, 15, 1}, {15, 20, 1}, {17, 98, 1},
    {19, 101, 1}, {20, 102, 2}, {22, 104, 1}, {23, 105, 1}, {24, 106, 1}, {25, 108, 1},
    {26, 109, 1}, {29, 113, 1}, {30, 115, 2}, {33, 123, 1}, {35, 129, 1}, {36, 130, 2},
    {38, 132, 1}, {39, 137, 1}, {40, 138, 1}, {42, 140, 1}, {45, 142, 1}, {46, 144, 1},
    {47, 147, 1}, {49, 148, 1}, {50, 151, 1}, {52, 154, 1}, {54, 156, 1}, {55, 157, 1},
    {60, 163, 1}, {62, 164, 1}, {63, 165, 1}, {65, 169, 1}, {66, 170, 2}, {69, 177, 2},
    {70, 180, 1}, {72, 185, 2}, {74, 188, 1}, {80, 194, 2}, {81, 197, 1}, {85, 200, 1},
    {86, 202, 1}, {88, 208, 1}, {93, 217, 1}, {94, 219, 1}, {100, 223, 1}, {101, 225, 2},
    {102, 227, 1}, {103, 228, 1}, {105, 230, 1}, {106, 233, 1}, {109, 238, 1}, {111, 239, 1},
    {114, 242, 1}, {117, 246, 1}, {118, 250, 2}, {120, 253, 2}, {122, 254, 1}, {125, 256, 1},
    {129, 260, 1},
};

// E60 E61 M
constexpr SharedRowUse kE60E61M[] = {
    {3, 3, 2}, {6, 7, 2}, {8, 11, 1}, {11, 14, 1}, {12, 15, 1}, {15, 20, 1}, {17, 98, 1},
    {19, 101, 1}, {20, 102, 2}, {22, 104, 1}, {23, 105, 1}, {24, 106, 1}, {25, 108, 1},
    {26, 109, 1}, {29, 113, 1}, {30, 116, 1}, {33, 123, 1}, {35, 129, 1}, {36, 130, 2},
    {38, 132, 1}, {39, 137, 1}, {40, 138, 1}, {42, 140, 1}, {45, 142, 1}, {46, 144, 1},
    {47, 147, 1}, {49, 148, 1}, {50, 151, 1}, {52, 154, 1}, {54, 156, 1}, {55, 157, 1},
    {60, 163, 1}, {62, 164, 1}, {63, 165, 1}, {65, 169, 1}, {66, 170, 2}, {69, 177, 2},
    {70, 180, 1}, {72, 185, 2}, {74, 188, 1}, {80, 194, 2}, {81, 197, 1}, {85, 200, 1},
    {86, 202, 1}, {88, 208, 1}, {93, 217, 1}, {94, 219, 1}, {100, 223, 1}, {101, 225, 2},
    {102, 227, 1}, {103, 228, 1}, {105, 230, 1}, {106, 233, 1}, {109, 238, 1}, {111, 239, 1},
    {114, 242, 1}, {117, 246, 1}, {118, 250, 2}, {120, 253, 2}, {122, 254, 1}, {125, 256, 1},
    {129, 260, 1},
};

// F10
constexpr SharedRowUse kF10[] = {
    {68, 928, 1}, {70, 985, 1}, {75, 969, 1}, {77, 970, 1}, {78, 936, 1}, {81, 980, 1},
    {81, 197, 1}, {82, 942, 1}, {86, 931, 1}, {87, 986, 1}, {88, 951, 1}, {89, 941, 1},
    {97, 949, 1}, {98, 935, 1}, {99, 947, 1}, {102, 227, 1}, {104, 948, 1}, {107, 981, 1},
    {108, 982, 1}, {112, 953, 1}, {113, 944, 1}, {115, 984, 1}, {116, 924, 1}, {117, 946, 1},
    {119, 937, 1}, {121, 925, 1}, {123, 945, 1}, {130, 930, 1}, {132, 959, 1}, {134, 960, 1},
    {135, 957, 1}, {136, 958, 1},
};

// F07
constexpr SharedRowUse kF07[] = {
    {4, 952, 1}, {7, 919, 1}, {9, 963, 1}, {10, 967, 1}, {13, 983, 1}, {16, 971, 1}, {18, 922, 1},
    {19, 927, 1}, {21, 918, 1}, {24, 106, 1}, {28, 961, 1}, {31, 932, 1}, {33, 123, 1},
    {37, 964, 1}, {39, 933, 1}, {41, 950, 1}, {42, 926, 1}, {51, 968, 1}, {55, 157, 1},
    {58, 943, 1}, {61, 955, 1}, {63, 954, 1}, {68, 928, 1}, {70, 985, 1}, {75, 969, 1},
    {77, 970, 1}, {78, 936, 1}, {81, 980, 1}, {81, 197, 1}, {82, 942, 1}, {86, 931, 1},
    {87, 986, 1}, {88, 951, 1}, {89, 941, 1}, {97, 949, 1}, {98, 935, 1}, {99, 947, 1},
    {102, 227, 1}, {104, 948, 1}, {107, 981, 1}, {108, 982, 1}, {112, 953, 1}, {113, 944, 1},
    {115, 984, 1}, {116, 924, 1}, {117, 946, 1}, {119, 937, 1}, {121, 925, 1}, {123, 945, 1},
    {130, 930, 1}, {132, 959, 1}, {134, 960, 1}, {135, 957, 1}, {136, 958, 1},
};

// E63 E64
constexpr SharedRowUse kE63E64[] = {
    {3, 3, 2}, {6, 7, 2}, {8, 11, 1}, {11, 14, 1}, {12, 15, 1}, {15, 20, 1}, {17, 98, 1},
    {19, 101, 1}, {20, 102, 2}, {22, 104, 1}, {23, 105, 1}, {24, 106, 1}, {25, 108, 1},
    {26, 109, 1}, {27, 112, 1}, {29, 113, 1}, {30, 115, 2}, {33, 123, 1}, {35, 129, 1},
    {36, 130, 2}, {38, 132, 1}, {39, 137, 1}, {40, 138, 1}, {42, 140, 1}, {45, 141, 1},
    {46, 144, 1}, {47, 147, 1}, {49, 148, 1}, {50, 151, 1}, {52, 154, 1}, {54, 156, 1},
    {55, 157, 1}, {60, 163, 1}, {62, 164, 1}, {63, 165, 1}, {65, 169, 1}, {66, 170, 2},
    {69, 177, 2}, {70, 180, 1}, {72, 185, 2}, {74, 188, 1}, {80, 194, 2}, {81, 197, 1},
    {85, 200, 1}, {86, 202, 1}, {88, 208, 1}, {93, 217, 1}, {94, 219, 1}, {100, 223, 1},
    {101, 225, 2}, {102, 227, 1}, {103, 228, 1}, {105, 230, 1}, {106, 233, 1}, {109, 238, 1},
    {111, 239, 1}, {114, 242, 1}, {117, 246, 1}, {118, 250, 2}, {120, 253, 2}, {122, 254, 1},
    {125, 256, 1}, {129, 260, 1},
};

// E63 E64 M
constexpr SharedRowUse kE63E64M[] = {
    {3, 3, 2}, {6, 7, 2}, {8, 11, 1}, {11, 14, 1}, {12, 15, 1}, {15, 20, 1}, {17, 98, 1},
    {19, 101, 1}, {20, 102, 2}, {22, 104, 1}, {23, 105, 1}, {24, 106, 1}, {25, 108, 1},
    {26, 109, 1}, {27, 112, 1}, {29, 113, 1}, {30, 116, 1}, {33, 123, 1}, {35, 129, 1},
    {36, 130, 2}, {38, 132, 1}, {39, 137, 1}, {40, 138, 1}, {42, 140, 1}, {45, 141, 1},
    {46, 144, 1}, {47, 147, 1}, {49, 148, 1}, {50, 151, 1}, {52, 154, 1}, {54, 156, 1},
    {55, 157, 1}, {60, 163, 1}, {62, 164, 1}, {63, 165, 1}, {65, 169, 1}, {66, 170, 2},
    {69, 177, 2}, {70, 180, 1}, {72, 185, 2}, {74, 188, 1}, {80, 194, 2}, {81, 197, 1},
    {85, 200, 1}, {86, 202, 1}, {88, 208, 1}, {93, 217, 1}, {94, 219, 1}, {100, 223, 1},
    {101, 225, 2}, {102, 227, 1}, {103, 228, 1}, {105, 230, 1}, {106, 233, 1}, {109, 238, 1},
    {111, 239, 1}, {114, 242, 1}, {117, 246, 1}, {118, 250, 2}, {120, 253, 2}, {122, 254, 1},
    {125, 256, 1}, {129, 260, 1},
};

// Each entry pairs a name with its row list. For E87, {1, 2, 2} makes two units from row 1
// (address 0x00, category 13), each attaching variant id 2. {129, 260, 1} makes one unit from row
// 129 (0xA0) with variant id 260. A row can appear twice with different ids: F10 lists row 81
// (0x71) with 980 and with 197, giving two units at 0x71. Names can hold two chassis codes, such
// as "E60 E61", so a substring search matches either code. The lists of E87 and E88, and of E92
// and E91, are identical. The M lists differ from their plain lists at row 30: {30, 116, 1}
// against {30, 115, 2}.
constexpr SharedBaseFahrzeugTable kFirstBlock[] = {
    {"E87", kE87},
    {"E88", kE88},
    {"E82", kE82},
    {"F20", kF20},
    {"E46", kE46},
    {"E90", kE90},
    {"E93", kE93},
    {"E92", kE92},
    {"E91", kE91},
    {"F30", kF30},
    {"E60 E61", kE60E61},
    {"E60 E61 M", kE60E61M},
    {"F10", kF10},
    {"F07", kF07},
    {"E63 E64", kE63E64},
    {"E63 E64 M", kE63E64M},
};

// A failing check stops compilation, so a bad row never reaches run time.
static_assert(rowsAreValid(kSharedRows));
// The second argument passes the row count (141 here), so the vehicle lists are checked against
// the current size of kSharedRows. Appending rows raises this bound automatically.
static_assert(rowsAreValid(kFirstBlock, std::size(kSharedRows)));

}  // namespace

// The array has static storage duration, so the returned span stays valid for the whole program.
std::span<const SharedECURow> sharedRows() { return kSharedRows; }
// Entries come back in table order, from E87 first to E63 E64 M last, and each span entry points
// into static arrays that are never freed.
std::span<const SharedBaseFahrzeugTable> firstBlock() { return kFirstBlock; }

}  // namespace torvex::catalogue
