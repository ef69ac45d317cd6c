// The generic OBD-II fault texts, German and English, keyed by the 16-bit code.
// Families with one text per cylinder, bank, sensor or unit are written out row by row.
#include "core/FaultTextTables.h"

namespace torvex {

namespace {

// clang-format off
constexpr ObdTextRow kRows[] = {
    {0x0001, "Kraftstoffmengenregler Ansteuerung Stromkreis/offen",
             "Fuel volume regulator control circuit/open"},  // P0001
    {0x0002, "Kraftstoffmengenregler Ansteuerung Bereich/Funktion",
             "Fuel volume regulator control circuit range/performance"},  // P0002
    {0x0003, "Kraftstoffmengenregler Ansteuerung Signal zu niedrig",
             "Fuel volume regulator control circuit low"},  // P0003
    {0x0004, "Kraftstoffmengenregler Ansteuerung Signal zu hoch",
             "Fuel volume regulator control circuit high"},  // P0004
    {0x0005, "Kraftstoffabsperrventil A Ansteuerung Stromkreis/offen",
             "Fuel shutoff valve A control circuit/open"},  // P0005
    {0x0006, "Kraftstoffabsperrventil A Ansteuerung Signal zu niedrig",
             "Fuel shutoff valve A control circuit low"},  // P0006
    {0x0007, "Kraftstoffabsperrventil A Ansteuerung Signal zu hoch",
             "Fuel shutoff valve A control circuit high"},  // P0007
    {0x0008, "Motorpositionssystem Funktion (Bank 1)",
             "Engine position system performance (bank 1)"},  // P0008
    {0x0009, "Motorpositionssystem Funktion (Bank 2)",
             "Engine position system performance (bank 2)"},  // P0009
    {0x0010, "Nockenwellenversteller A Stromkreis (Bank 1)",
             "Camshaft position actuator A circuit (bank 1)"},  // P0010
    {0x0011, "Nockenwelle A Steuerzeit zu früh oder Systemfunktion (Bank 1)",
             "Camshaft A timing over-advanced or system performance (bank 1)"},  // P0011
    {0x0012, "Nockenwelle A Steuerzeit zu spät (Bank 1)",
             "Camshaft A timing over-retarded (bank 1)"},  // P0012
    {0x0013, "Nockenwellenversteller B Stromkreis (Bank 1)",
             "Camshaft position actuator B circuit (bank 1)"},  // P0013
    {0x0014, "Nockenwelle B Steuerzeit zu früh oder Systemfunktion (Bank 1)",
             "Camshaft B timing over-advanced or system performance (bank 1)"},  // P0014
    {0x0015, "Nockenwelle B Steuerzeit zu spät (Bank 1)",
             "Camshaft B timing over-retarded (bank 1)"},  // P0015
    {0x0016, "Kurbelwelle/Nockenwelle Positionsabgleich (Bank 1, Geber A)",
             "Crankshaft/camshaft position correlation (bank 1, sensor A)"},  // P0016
    {0x0017, "Kurbelwelle/Nockenwelle Positionsabgleich (Bank 1, Geber B)",
             "Crankshaft/camshaft position correlation (bank 1, sensor B)"},  // P0017
    {0x0018, "Kurbelwelle/Nockenwelle Positionsabgleich (Bank 2, Geber A)",
             "Crankshaft/camshaft position correlation (bank 2, sensor A)"},  // P0018
    {0x0019, "Kurbelwelle/Nockenwelle Positionsabgleich (Bank 2, Geber B)",
             "Crankshaft/camshaft position correlation (bank 2, sensor B)"},  // P0019
    {0x0020, "Nockenwellenversteller A Stromkreis (Bank 2)",
             "Camshaft position actuator A circuit (bank 2)"},  // P0020
    {0x0021, "Nockenwelle A Steuerzeit zu früh oder Systemfunktion (Bank 2)",
             "Camshaft A timing over-advanced or system performance (bank 2)"},  // P0021
    {0x0022, "Nockenwelle A Steuerzeit zu spät (Bank 2)",
             "Camshaft A timing over-retarded (bank 2)"},  // P0022
    {0x0023, "Nockenwellenversteller B Stromkreis (Bank 2)",
             "Camshaft position actuator B circuit (bank 2)"},  // P0023
    {0x0024, "Nockenwelle B Steuerzeit zu früh oder Systemfunktion (Bank 2)",
             "Camshaft B timing over-advanced or system performance (bank 2)"},  // P0024
    {0x0025, "Nockenwelle B Steuerzeit zu spät (Bank 2)",
             "Camshaft B timing over-retarded (bank 2)"},  // P0025
    {0x0026, "Einlassventil Steuermagnet Stromkreis Bereich/Funktion (Bank 1)",
             "Intake valve control solenoid circuit range/performance (bank 1)"},  // P0026
    {0x0027, "Auslassventil Steuermagnet Stromkreis Bereich/Funktion (Bank 1)",
             "Exhaust valve control solenoid circuit range/performance (bank 1)"},  // P0027
    {0x0028, "Einlassventil Steuermagnet Stromkreis Bereich/Funktion (Bank 2)",
             "Intake valve control solenoid circuit range/performance (bank 2)"},  // P0028
    {0x0029, "Auslassventil Steuermagnet Stromkreis Bereich/Funktion (Bank 2)",
             "Exhaust valve control solenoid circuit range/performance (bank 2)"},  // P0029
    {0x0030, "Lambdasonde Heizung Ansteuerung Stromkreis/offen (Bank 1, Sonde 1)",
             "O2 sensor heater control circuit/open (bank 1, sensor 1)"},  // P0030
    {0x0031, "Lambdasonde Heizung Ansteuerung Signal zu niedrig (Bank 1, Sonde 1)",
             "O2 sensor heater control circuit low (bank 1, sensor 1)"},  // P0031
    {0x0032, "Lambdasonde Heizung Ansteuerung Signal zu hoch (Bank 1, Sonde 1)",
             "O2 sensor heater control circuit high (bank 1, sensor 1)"},  // P0032
    {0x0033, "Turbolader Umluftventil Ansteuerung Stromkreis/offen",
             "Turbocharger bypass valve control circuit/open"},  // P0033
    {0x0034, "Turbolader Umluftventil Ansteuerung Signal zu niedrig",
             "Turbocharger bypass valve control circuit low"},  // P0034
    {0x0035, "Turbolader Umluftventil Ansteuerung Signal zu hoch",
             "Turbocharger bypass valve control circuit high"},  // P0035
    {0x0036, "Lambdasonde Heizung Ansteuerung Stromkreis/offen (Bank 1, Sonde 2)",
             "O2 sensor heater control circuit/open (bank 1, sensor 2)"},  // P0036
    {0x0037, "Lambdasonde Heizung Ansteuerung Signal zu niedrig (Bank 1, Sonde 2)",
             "O2 sensor heater control circuit low (bank 1, sensor 2)"},  // P0037
    {0x0038, "Lambdasonde Heizung Ansteuerung Signal zu hoch (Bank 1, Sonde 2)",
             "O2 sensor heater control circuit high (bank 1, sensor 2)"},  // P0038
    {0x0039, "Turbolader Umluftventil Ansteuerung Bereich/Funktion",
             "Turbocharger bypass valve control circuit range/performance"},  // P0039
    {0x0040, "Lambdasonden Signale vertauscht (Bank 1 Sonde 1 / Bank 2 Sonde 1)",
             "O2 sensor signals swapped (bank 1 sensor 1 / bank 2 sensor 1)"},  // P0040
    {0x0041, "Lambdasonden Signale vertauscht (Bank 1 Sonde 2 / Bank 2 Sonde 2)",
             "O2 sensor signals swapped (bank 1 sensor 2 / bank 2 sensor 2)"},  // P0041
    {0x0042, "Lambdasonde Heizung Ansteuerung Stromkreis/offen (Bank 1, Sonde 3)",
             "O2 sensor heater control circuit/open (bank 1, sensor 3)"},  // P0042
    {0x0043, "Lambdasonde Heizung Ansteuerung Signal zu niedrig (Bank 1, Sonde 3)",
             "O2 sensor heater control circuit low (bank 1, sensor 3)"},  // P0043
    {0x0044, "Lambdasonde Heizung Ansteuerung Signal zu hoch (Bank 1, Sonde 3)",
             "O2 sensor heater control circuit high (bank 1, sensor 3)"},  // P0044
    {0x0050, "Lambdasonde Heizung Ansteuerung Stromkreis/offen (Bank 2, Sonde 1)",
             "O2 sensor heater control circuit/open (bank 2, sensor 1)"},  // P0050
    {0x0051, "Lambdasonde Heizung Ansteuerung Signal zu niedrig (Bank 2, Sonde 1)",
             "O2 sensor heater control circuit low (bank 2, sensor 1)"},  // P0051
    {0x0052, "Lambdasonde Heizung Ansteuerung Signal zu hoch (Bank 2, Sonde 1)",
             "O2 sensor heater control circuit high (bank 2, sensor 1)"},  // P0052
    {0x0053, "Lambdasonde Heizwiderstand (Bank 1, Sonde 1)",
             "O2 sensor heater resistance (bank 1, sensor 1)"},  // P0053
    {0x0054, "Lambdasonde Heizwiderstand (Bank 1, Sonde 2)",
             "O2 sensor heater resistance (bank 1, sensor 2)"},  // P0054
    {0x0055, "Lambdasonde Heizwiderstand (Bank 1, Sonde 3)",
             "O2 sensor heater resistance (bank 1, sensor 3)"},  // P0055
    {0x0056, "Lambdasonde Heizung Ansteuerung Stromkreis/offen (Bank 2, Sonde 2)",
             "O2 sensor heater control circuit/open (bank 2, sensor 2)"},  // P0056
    {0x0057, "Lambdasonde Heizung Ansteuerung Signal zu niedrig (Bank 2, Sonde 2)",
             "O2 sensor heater control circuit low (bank 2, sensor 2)"},  // P0057
    {0x0058, "Lambdasonde Heizung Ansteuerung Signal zu hoch (Bank 2, Sonde 2)",
             "O2 sensor heater control circuit high (bank 2, sensor 2)"},  // P0058
    {0x0059, "Lambdasonde Heizwiderstand (Bank 2, Sonde 1)",
             "O2 sensor heater resistance (bank 2, sensor 1)"},  // P0059
    {0x005A, "Lambdasonde Heizwiderstand (Bank 2, Sonde 2)",
             "O2 sensor heater resistance (bank 2, sensor 2)"},  // P005A
    {0x005B, "Lambdasonde Heizwiderstand (Bank 2, Sonde 3)",
             "O2 sensor heater resistance (bank 2, sensor 3)"},  // P005B
    {0x0062, "Lambdasonde Heizung Ansteuerung Stromkreis/offen (Bank 2, Sonde 3)",
             "O2 sensor heater control circuit/open (bank 2, sensor 3)"},  // P0062
    {0x0063, "Lambdasonde Heizung Ansteuerung Signal zu niedrig (Bank 2, Sonde 3)",
             "O2 sensor heater control circuit low (bank 2, sensor 3)"},  // P0063
    {0x0064, "Lambdasonde Heizung Ansteuerung Signal zu hoch (Bank 2, Sonde 3)",
             "O2 sensor heater control circuit high (bank 2, sensor 3)"},  // P0064
    {0x0065, "Luftunterstütztes Einspritzventil Ansteuerung Bereich/Funktion",
             "Air assisted injector control range/performance"},  // P0065
    {0x0066, "Luftunterstütztes Einspritzventil Ansteuerung Stromkreis oder Signal zu niedrig",
             "Air assisted injector control circuit or circuit low"},  // P0066
    {0x0067, "Luftunterstütztes Einspritzventil Ansteuerung Signal zu hoch",
             "Air assisted injector control circuit high"},  // P0067
    {0x0068, "Saugrohrdruck oder Luftmasse / Drosselklappenstellung Plausibilität",
             "Manifold pressure or air mass / throttle position correlation"},  // P0068
    {0x0069, "Saugrohrdruck / Umgebungsdruck Plausibilität",
             "Manifold pressure / barometric pressure correlation"},  // P0069
    {0x0070, "Außentemperaturfühler Stromkreis",
             "Ambient air temperature sensor circuit"},  // P0070
    {0x0071, "Außentemperaturfühler Stromkreis Bereich/Funktion",
             "Ambient air temperature sensor circuit range/performance"},  // P0071
    {0x0072, "Außentemperaturfühler Stromkreis Signal zu niedrig",
             "Ambient air temperature sensor circuit low"},  // P0072
    {0x0073, "Außentemperaturfühler Stromkreis Signal zu hoch",
             "Ambient air temperature sensor circuit high"},  // P0073
    {0x0074, "Außentemperaturfühler Stromkreis sporadisch",
             "Ambient air temperature sensor circuit intermittent"},  // P0074
    {0x0075, "Einlassventil Steuermagnet Stromkreis (Bank 1)",
             "Intake valve control solenoid circuit (bank 1)"},  // P0075
    {0x0076, "Einlassventil Steuermagnet Stromkreis Signal zu niedrig (Bank 1)",
             "Intake valve control solenoid circuit low (bank 1)"},  // P0076
    {0x0077, "Einlassventil Steuermagnet Stromkreis Signal zu hoch (Bank 1)",
             "Intake valve control solenoid circuit high (bank 1)"},  // P0077
    {0x0078, "Auslassventil Steuermagnet Stromkreis (Bank 1)",
             "Exhaust valve control solenoid circuit (bank 1)"},  // P0078
    {0x0079, "Auslassventil Steuermagnet Stromkreis Signal zu niedrig (Bank 1)",
             "Exhaust valve control solenoid circuit low (bank 1)"},  // P0079
    {0x007A, "Auslassventil Steuermagnet Stromkreis Signal zu hoch (Bank 1)",
             "Exhaust valve control solenoid circuit high (bank 1)"},  // P007A
    {0x0081, "Einlassventil Steuermagnet Stromkreis (Bank 2)",
             "Intake valve control solenoid circuit (bank 2)"},  // P0081
    {0x0082, "Einlassventil Steuermagnet Stromkreis Signal zu niedrig (Bank 2)",
             "Intake valve control solenoid circuit low (bank 2)"},  // P0082
    {0x0083, "Einlassventil Steuermagnet Stromkreis Signal zu hoch (Bank 2)",
             "Intake valve control solenoid circuit high (bank 2)"},  // P0083
    {0x0084, "Auslassventil Steuermagnet Stromkreis (Bank 2)",
             "Exhaust valve control solenoid circuit (bank 2)"},  // P0084
    {0x0085, "Auslassventil Steuermagnet Stromkreis Signal zu niedrig (Bank 2)",
             "Exhaust valve control solenoid circuit low (bank 2)"},  // P0085
    {0x0086, "Auslassventil Steuermagnet Stromkreis Signal zu hoch (Bank 2)",
             "Exhaust valve control solenoid circuit high (bank 2)"},  // P0086
    {0x0087, "Kraftstoffverteiler/Systemdruck zu niedrig",
             "Fuel rail/system pressure too low"},  // P0087
    {0x0088, "Kraftstoffverteiler/Systemdruck zu hoch",
             "Fuel rail/system pressure too high"},  // P0088
    {0x0089, "Kraftstoffdruckregler 1 Funktion",
             "Fuel pressure regulator 1 performance"},  // P0089
    {0x0090, "Kraftstoffdruckregler 1 Ansteuerung Stromkreis/offen",
             "Fuel pressure regulator 1 control circuit/open"},  // P0090
    {0x0091, "Kraftstoffdruckregler 1 Ansteuerung Signal zu niedrig",
             "Fuel pressure regulator 1 control circuit low"},  // P0091
    {0x0092, "Kraftstoffdruckregler 1 Ansteuerung Signal zu hoch",
             "Fuel pressure regulator 1 control circuit high"},  // P0092
    {0x0093, "Kraftstoffsystem Leck erkannt, großes Leck",
             "Fuel system leak detected, large leak"},  // P0093
    {0x0094, "Kraftstoffsystem Leck erkannt, kleines Leck",
             "Fuel system leak detected, small leak"},  // P0094
    {0x0095, "Ansauglufttemperaturfühler 2 Stromkreis",
             "Intake air temperature sensor 2 circuit"},  // P0095
    {0x0096, "Ansauglufttemperaturfühler 2 Stromkreis Bereich/Funktion",
             "Intake air temperature sensor 2 circuit range/performance"},  // P0096
    {0x0097, "Ansauglufttemperaturfühler 2 Stromkreis Signal zu niedrig",
             "Intake air temperature sensor 2 circuit low"},  // P0097
    {0x0098, "Ansauglufttemperaturfühler 2 Stromkreis Signal zu hoch",
             "Intake air temperature sensor 2 circuit high"},  // P0098
    {0x0099, "Ansauglufttemperaturfühler 2 Stromkreis sporadisch",
             "Intake air temperature sensor 2 circuit intermittent"},  // P0099
    {0x0100, "Luftmassenmesser A Stromkreis",
             "Mass air flow sensor A circuit"},  // P0100
    {0x0101, "Luftmassenmesser A Stromkreis Bereich/Funktion",
             "Mass air flow sensor A circuit range/performance"},  // P0101
    {0x0102, "Luftmassenmesser A Stromkreis Signal zu niedrig",
             "Mass air flow sensor A circuit low"},  // P0102
    {0x0103, "Luftmassenmesser A Stromkreis Signal zu hoch",
             "Mass air flow sensor A circuit high"},  // P0103
    {0x0104, "Luftmassenmesser A Stromkreis sporadisch",
             "Mass air flow sensor A circuit intermittent"},  // P0104
    {0x0105, "Saugrohrdruck/Umgebungsdruckfühler Stromkreis",
             "Manifold absolute pressure/barometric pressure sensor circuit"},  // P0105
    {0x0106, "Saugrohrdruck/Umgebungsdruckfühler Stromkreis Bereich/Funktion",
             "Manifold absolute pressure/barometric pressure sensor circuit range/performance"},  // P0106
    {0x0107, "Saugrohrdruck/Umgebungsdruckfühler Stromkreis Signal zu niedrig",
             "Manifold absolute pressure/barometric pressure sensor circuit low"},  // P0107
    {0x0108, "Saugrohrdruck/Umgebungsdruckfühler Stromkreis Signal zu hoch",
             "Manifold absolute pressure/barometric pressure sensor circuit high"},  // P0108
    {0x0109, "Saugrohrdruck/Umgebungsdruckfühler Stromkreis sporadisch",
             "Manifold absolute pressure/barometric pressure sensor circuit intermittent"},  // P0109
    {0x0110, "Ansauglufttemperaturfühler 1 Stromkreis",
             "Intake air temperature sensor 1 circuit"},  // P0110
    {0x0111, "Ansauglufttemperaturfühler 1 Stromkreis Bereich/Funktion",
             "Intake air temperature sensor 1 circuit range/performance"},  // P0111
    {0x0112, "Ansauglufttemperaturfühler 1 Stromkreis Signal zu niedrig",
             "Intake air temperature sensor 1 circuit low"},  // P0112
    {0x0113, "Ansauglufttemperaturfühler 1 Stromkreis Signal zu hoch",
             "Intake air temperature sensor 1 circuit high"},  // P0113
    {0x0114, "Ansauglufttemperaturfühler 1 Stromkreis sporadisch",
             "Intake air temperature sensor 1 circuit intermittent"},  // P0114
    {0x0115, "Kühlmitteltemperaturfühler 1 Stromkreis",
             "Engine coolant temperature sensor 1 circuit"},  // P0115
    {0x0116, "Kühlmitteltemperaturfühler 1 Stromkreis Bereich/Funktion",
             "Engine coolant temperature sensor 1 circuit range/performance"},  // P0116
    {0x0117, "Kühlmitteltemperaturfühler 1 Stromkreis Signal zu niedrig",
             "Engine coolant temperature sensor 1 circuit low"},  // P0117
    {0x0118, "Kühlmitteltemperaturfühler 1 Stromkreis Signal zu hoch",
             "Engine coolant temperature sensor 1 circuit high"},  // P0118
    {0x0119, "Kühlmitteltemperaturfühler 1 Stromkreis sporadisch",
             "Engine coolant temperature sensor 1 circuit intermittent"},  // P0119
    {0x0120, "Drosselklappen/Pedalwertgeber A Stromkreis",
             "Throttle/pedal position sensor A circuit"},  // P0120
    {0x0121, "Drosselklappen/Pedalwertgeber A Stromkreis Bereich/Funktion",
             "Throttle/pedal position sensor A circuit range/performance"},  // P0121
    {0x0122, "Drosselklappen/Pedalwertgeber A Stromkreis Signal zu niedrig",
             "Throttle/pedal position sensor A circuit low"},  // P0122
    {0x0123, "Drosselklappen/Pedalwertgeber A Stromkreis Signal zu hoch",
             "Throttle/pedal position sensor A circuit high"},  // P0123
    {0x0124, "Drosselklappen/Pedalwertgeber A Stromkreis sporadisch",
             "Throttle/pedal position sensor A circuit intermittent"},  // P0124
    {0x0125, "Kühlmitteltemperatur zu niedrig für Lambdaregelung",
             "Insufficient coolant temperature for closed loop fuel control"},  // P0125
    {0x0126, "Kühlmitteltemperatur zu niedrig für stabilen Betrieb",
             "Insufficient coolant temperature for stable operation"},  // P0126
    {0x0127, "Ansauglufttemperatur zu hoch",
             "Intake air temperature too high"},  // P0127
    {0x0128, "Kühlmitteltemperatur unter Thermostat Regeltemperatur",
             "Coolant temperature below thermostat regulating temperature"},  // P0128
    {0x0129, "Umgebungsdruck zu niedrig",
             "Barometric pressure too low"},  // P0129
    {0x0130, "Lambdasonde Stromkreis (Bank 1, Sonde 1)",
             "O2 sensor circuit (bank 1, sensor 1)"},  // P0130
    {0x0131, "Lambdasonde Stromkreis Spannung zu niedrig (Bank 1, Sonde 1)",
             "O2 sensor circuit low voltage (bank 1, sensor 1)"},  // P0131
    {0x0132, "Lambdasonde Stromkreis Spannung zu hoch (Bank 1, Sonde 1)",
             "O2 sensor circuit high voltage (bank 1, sensor 1)"},  // P0132
    {0x0133, "Lambdasonde Stromkreis langsame Reaktion (Bank 1, Sonde 1)",
             "O2 sensor circuit slow response (bank 1, sensor 1)"},  // P0133
    {0x0134, "Lambdasonde Stromkreis keine Aktivität (Bank 1, Sonde 1)",
             "O2 sensor circuit no activity detected (bank 1, sensor 1)"},  // P0134
    {0x0135, "Lambdasonde Heizung Stromkreis (Bank 1, Sonde 1)",
             "O2 sensor heater circuit (bank 1, sensor 1)"},  // P0135
    {0x0136, "Lambdasonde Stromkreis (Bank 1, Sonde 2)",
             "O2 sensor circuit (bank 1, sensor 2)"},  // P0136
    {0x0137, "Lambdasonde Stromkreis Spannung zu niedrig (Bank 1, Sonde 2)",
             "O2 sensor circuit low voltage (bank 1, sensor 2)"},  // P0137
    {0x0138, "Lambdasonde Stromkreis Spannung zu hoch (Bank 1, Sonde 2)",
             "O2 sensor circuit high voltage (bank 1, sensor 2)"},  // P0138
    {0x0139, "Lambdasonde Stromkreis langsame Reaktion (Bank 1, Sonde 2)",
             "O2 sensor circuit slow response (bank 1, sensor 2)"},  // P0139
    {0x013A, "Lambdasonde Stromkreis keine Aktivität (Bank 1, Sonde 2)",
             "O2 sensor circuit no activity detected (bank 1, sensor 2)"},  // P013A
    {0x013B, "Lambdasonde Heizung Stromkreis (Bank 1, Sonde 2)",
             "O2 sensor heater circuit (bank 1, sensor 2)"},  // P013B
    {0x0142, "Lambdasonde Stromkreis (Bank 1, Sonde 3)",
             "O2 sensor circuit (bank 1, sensor 3)"},  // P0142
    {0x0143, "Lambdasonde Stromkreis Spannung zu niedrig (Bank 1, Sonde 3)",
             "O2 sensor circuit low voltage (bank 1, sensor 3)"},  // P0143
    {0x0144, "Lambdasonde Stromkreis Spannung zu hoch (Bank 1, Sonde 3)",
             "O2 sensor circuit high voltage (bank 1, sensor 3)"},  // P0144
    {0x0145, "Lambdasonde Stromkreis langsame Reaktion (Bank 1, Sonde 3)",
             "O2 sensor circuit slow response (bank 1, sensor 3)"},  // P0145
    {0x0146, "Lambdasonde Stromkreis keine Aktivität (Bank 1, Sonde 3)",
             "O2 sensor circuit no activity detected (bank 1, sensor 3)"},  // P0146
    {0x0147, "Lambdasonde Heizung Stromkreis (Bank 1, Sonde 3)",
             "O2 sensor heater circuit (bank 1, sensor 3)"},  // P0147
    {0x0148, "Kraftstoffförderung fehlerhaft",
             "Fuel delivery error"},  // P0148
    {0x0149, "Einspritzzeitpunkt fehlerhaft",
             "Fuel timing error"},  // P0149
    {0x0150, "Lambdasonde Stromkreis (Bank 2, Sonde 1)",
             "O2 sensor circuit (bank 2, sensor 1)"},  // P0150
    {0x0151, "Lambdasonde Stromkreis Spannung zu niedrig (Bank 2, Sonde 1)",
             "O2 sensor circuit low voltage (bank 2, sensor 1)"},  // P0151
    {0x0152, "Lambdasonde Stromkreis Spannung zu hoch (Bank 2, Sonde 1)",
             "O2 sensor circuit high voltage (bank 2, sensor 1)"},  // P0152
    {0x0153, "Lambdasonde Stromkreis langsame Reaktion (Bank 2, Sonde 1)",
             "O2 sensor circuit slow response (bank 2, sensor 1)"},  // P0153
    {0x0154, "Lambdasonde Stromkreis keine Aktivität (Bank 2, Sonde 1)",
             "O2 sensor circuit no activity detected (bank 2, sensor 1)"},  // P0154
    {0x0155, "Lambdasonde Heizung Stromkreis (Bank 2, Sonde 1)",
             "O2 sensor heater circuit (bank 2, sensor 1)"},  // P0155
    {0x0156, "Lambdasonde Stromkreis (Bank 2, Sonde 2)",
             "O2 sensor circuit (bank 2, sensor 2)"},  // P0156
    {0x0157, "Lambdasonde Stromkreis Spannung zu niedrig (Bank 2, Sonde 2)",
             "O2 sensor circuit low voltage (bank 2, sensor 2)"},  // P0157
    {0x0158, "Lambdasonde Stromkreis Spannung zu hoch (Bank 2, Sonde 2)",
             "O2 sensor circuit high voltage (bank 2, sensor 2)"},  // P0158
    {0x0159, "Lambdasonde Stromkreis langsame Reaktion (Bank 2, Sonde 2)",
             "O2 sensor circuit slow response (bank 2, sensor 2)"},  // P0159
    {0x015A, "Lambdasonde Stromkreis keine Aktivität (Bank 2, Sonde 2)",
             "O2 sensor circuit no activity detected (bank 2, sensor 2)"},  // P015A
    {0x015B, "Lambdasonde Heizung Stromkreis (Bank 2, Sonde 2)",
             "O2 sensor heater circuit (bank 2, sensor 2)"},  // P015B
    {0x0162, "Lambdasonde Stromkreis (Bank 2, Sonde 3)",
             "O2 sensor circuit (bank 2, sensor 3)"},  // P0162
    {0x0163, "Lambdasonde Stromkreis Spannung zu niedrig (Bank 2, Sonde 3)",
             "O2 sensor circuit low voltage (bank 2, sensor 3)"},  // P0163
    {0x0164, "Lambdasonde Stromkreis Spannung zu hoch (Bank 2, Sonde 3)",
             "O2 sensor circuit high voltage (bank 2, sensor 3)"},  // P0164
    {0x0165, "Lambdasonde Stromkreis langsame Reaktion (Bank 2, Sonde 3)",
             "O2 sensor circuit slow response (bank 2, sensor 3)"},  // P0165
    {0x0166, "Lambdasonde Stromkreis keine Aktivität (Bank 2, Sonde 3)",
             "O2 sensor circuit no activity detected (bank 2, sensor 3)"},  // P0166
    {0x0167, "Lambdasonde Heizung Stromkreis (Bank 2, Sonde 3)",
             "O2 sensor heater circuit (bank 2, sensor 3)"},  // P0167
    {0x0168, "Kraftstofftemperatur zu hoch",
             "Fuel temperature too high"},  // P0168
    {0x0169, "Kraftstoffzusammensetzung falsch",
             "Incorrect fuel composition"},  // P0169
    {0x0170, "Gemischadaption (Bank 1)",
             "Fuel trim (bank 1)"},  // P0170
    {0x0171, "Gemisch zu mager (Bank 1)",
             "System too lean (bank 1)"},  // P0171
    {0x0172, "Gemisch zu fett (Bank 1)",
             "System too rich (bank 1)"},  // P0172
    {0x0173, "Gemischadaption (Bank 2)",
             "Fuel trim (bank 2)"},  // P0173
    {0x0174, "Gemisch zu mager (Bank 2)",
             "System too lean (bank 2)"},  // P0174
    {0x0175, "Gemisch zu fett (Bank 2)",
             "System too rich (bank 2)"},  // P0175
    {0x0176, "Kraftstoffzusammensetzungssensor Stromkreis",
             "Fuel composition sensor circuit"},  // P0176
    {0x0177, "Kraftstoffzusammensetzungssensor Stromkreis Bereich/Funktion",
             "Fuel composition sensor circuit range/performance"},  // P0177
    {0x0178, "Kraftstoffzusammensetzungssensor Stromkreis Signal zu niedrig",
             "Fuel composition sensor circuit low"},  // P0178
    {0x0179, "Kraftstoffzusammensetzungssensor Stromkreis Signal zu hoch",
             "Fuel composition sensor circuit high"},  // P0179
    {0x0180, "Kraftstofftemperaturfühler A Stromkreis",
             "Fuel temperature sensor A circuit"},  // P0180
    {0x0181, "Kraftstofftemperaturfühler A Stromkreis Bereich/Funktion",
             "Fuel temperature sensor A circuit range/performance"},  // P0181
    {0x0182, "Kraftstofftemperaturfühler A Stromkreis Signal zu niedrig",
             "Fuel temperature sensor A circuit low"},  // P0182
    {0x0183, "Kraftstofftemperaturfühler A Stromkreis Signal zu hoch",
             "Fuel temperature sensor A circuit high"},  // P0183
    {0x0184, "Kraftstofftemperaturfühler A Stromkreis sporadisch",
             "Fuel temperature sensor A circuit intermittent"},  // P0184
    {0x0185, "Kraftstofftemperaturfühler B Stromkreis",
             "Fuel temperature sensor B circuit"},  // P0185
    {0x0186, "Kraftstofftemperaturfühler B Stromkreis Bereich/Funktion",
             "Fuel temperature sensor B circuit range/performance"},  // P0186
    {0x0187, "Kraftstofftemperaturfühler B Stromkreis Signal zu niedrig",
             "Fuel temperature sensor B circuit low"},  // P0187
    {0x0188, "Kraftstofftemperaturfühler B Stromkreis Signal zu hoch",
             "Fuel temperature sensor B circuit high"},  // P0188
    {0x0189, "Kraftstofftemperaturfühler B Stromkreis sporadisch",
             "Fuel temperature sensor B circuit intermittent"},  // P0189
    {0x0190, "Kraftstoffverteiler Drucksensor Stromkreis",
             "Fuel rail pressure sensor circuit"},  // P0190
    {0x0191, "Kraftstoffverteiler Drucksensor Stromkreis Bereich/Funktion",
             "Fuel rail pressure sensor circuit range/performance"},  // P0191
    {0x0192, "Kraftstoffverteiler Drucksensor Stromkreis Signal zu niedrig",
             "Fuel rail pressure sensor circuit low"},  // P0192
    {0x0193, "Kraftstoffverteiler Drucksensor Stromkreis Signal zu hoch",
             "Fuel rail pressure sensor circuit high"},  // P0193
    {0x0194, "Kraftstoffverteiler Drucksensor Stromkreis sporadisch",
             "Fuel rail pressure sensor circuit intermittent"},  // P0194
    {0x0195, "Motoröltemperaturfühler Stromkreis",
             "Engine oil temperature sensor circuit"},  // P0195
    {0x0196, "Motoröltemperaturfühler Stromkreis Bereich/Funktion",
             "Engine oil temperature sensor circuit range/performance"},  // P0196
    {0x0197, "Motoröltemperaturfühler Stromkreis Signal zu niedrig",
             "Engine oil temperature sensor circuit low"},  // P0197
    {0x0198, "Motoröltemperaturfühler Stromkreis Signal zu hoch",
             "Engine oil temperature sensor circuit high"},  // P0198
    {0x0199, "Motoröltemperaturfühler Stromkreis sporadisch",
             "Engine oil temperature sensor circuit intermittent"},  // P0199
    {0x0200, "Einspritzventil Stromkreis/offen",
             "Injector circuit/open"},  // P0200
    {0x0201, "Zylinder 1 Einspritzventil Stromkreis/offen",
             "Cylinder 1 injector circuit/open"},  // P0201
    {0x0202, "Zylinder 2 Einspritzventil Stromkreis/offen",
             "Cylinder 2 injector circuit/open"},  // P0202
    {0x0203, "Zylinder 3 Einspritzventil Stromkreis/offen",
             "Cylinder 3 injector circuit/open"},  // P0203
    {0x0204, "Zylinder 4 Einspritzventil Stromkreis/offen",
             "Cylinder 4 injector circuit/open"},  // P0204
    {0x0205, "Zylinder 5 Einspritzventil Stromkreis/offen",
             "Cylinder 5 injector circuit/open"},  // P0205
    {0x0206, "Zylinder 6 Einspritzventil Stromkreis/offen",
             "Cylinder 6 injector circuit/open"},  // P0206
    {0x0207, "Zylinder 7 Einspritzventil Stromkreis/offen",
             "Cylinder 7 injector circuit/open"},  // P0207
    {0x0208, "Zylinder 8 Einspritzventil Stromkreis/offen",
             "Cylinder 8 injector circuit/open"},  // P0208
    {0x0209, "Zylinder 9 Einspritzventil Stromkreis/offen",
             "Cylinder 9 injector circuit/open"},  // P0209
    {0x020A, "Zylinder 10 Einspritzventil Stromkreis/offen",
             "Cylinder 10 injector circuit/open"},  // P020A
    {0x020B, "Zylinder 11 Einspritzventil Stromkreis/offen",
             "Cylinder 11 injector circuit/open"},  // P020B
    {0x020C, "Zylinder 12 Einspritzventil Stromkreis/offen",
             "Cylinder 12 injector circuit/open"},  // P020C
    {0x0213, "Kaltstartventil 1",
             "Cold start injector 1"},  // P0213
    {0x0214, "Kaltstartventil 2",
             "Cold start injector 2"},  // P0214
    {0x0215, "Motorabstellmagnet",
             "Engine shutoff solenoid"},  // P0215
    {0x0216, "Einspritzzeitpunkt Steuerung Stromkreis",
             "Injector/injection timing control circuit"},  // P0216
    {0x0217, "Kühlmittel Übertemperatur",
             "Engine coolant over temperature condition"},  // P0217
    {0x0218, "Getriebeöl Übertemperatur",
             "Transmission fluid over temperature condition"},  // P0218
    {0x0219, "Motor Überdrehzahl",
             "Engine overspeed condition"},  // P0219
    {0x0220, "Drosselklappen/Pedalwertgeber B Stromkreis",
             "Throttle/pedal position sensor B circuit"},  // P0220
    {0x0221, "Drosselklappen/Pedalwertgeber B Stromkreis Bereich/Funktion",
             "Throttle/pedal position sensor B circuit range/performance"},  // P0221
    {0x0222, "Drosselklappen/Pedalwertgeber B Stromkreis Signal zu niedrig",
             "Throttle/pedal position sensor B circuit low"},  // P0222
    {0x0223, "Drosselklappen/Pedalwertgeber B Stromkreis Signal zu hoch",
             "Throttle/pedal position sensor B circuit high"},  // P0223
    {0x0224, "Drosselklappen/Pedalwertgeber B Stromkreis sporadisch",
             "Throttle/pedal position sensor B circuit intermittent"},  // P0224
    {0x0225, "Drosselklappen/Pedalwertgeber C Stromkreis",
             "Throttle/pedal position sensor C circuit"},  // P0225
    {0x0226, "Drosselklappen/Pedalwertgeber C Stromkreis Bereich/Funktion",
             "Throttle/pedal position sensor C circuit range/performance"},  // P0226
    {0x0227, "Drosselklappen/Pedalwertgeber C Stromkreis Signal zu niedrig",
             "Throttle/pedal position sensor C circuit low"},  // P0227
    {0x0228, "Drosselklappen/Pedalwertgeber C Stromkreis Signal zu hoch",
             "Throttle/pedal position sensor C circuit high"},  // P0228
    {0x0229, "Drosselklappen/Pedalwertgeber C Stromkreis sporadisch",
             "Throttle/pedal position sensor C circuit intermittent"},  // P0229
    {0x0230, "Kraftstoffpumpe Primärstromkreis",
             "Fuel pump primary circuit"},  // P0230
    {0x0231, "Kraftstoffpumpe Sekundärstromkreis Signal zu niedrig",
             "Fuel pump secondary circuit low"},  // P0231
    {0x0232, "Kraftstoffpumpe Sekundärstromkreis Signal zu hoch",
             "Fuel pump secondary circuit high"},  // P0232
    {0x0233, "Kraftstoffpumpe Sekundärstromkreis sporadisch",
             "Fuel pump secondary circuit intermittent"},  // P0233
    {0x0234, "Turbolader/Kompressor A Ladedruck zu hoch",
             "Turbocharger/supercharger A overboost condition"},  // P0234
    {0x0235, "Turbolader/Kompressor Ladedrucksensor A Stromkreis",
             "Turbocharger/supercharger boost sensor A circuit"},  // P0235
    {0x0236, "Turbolader/Kompressor Ladedrucksensor A Stromkreis Bereich/Funktion",
             "Turbocharger/supercharger boost sensor A circuit range/performance"},  // P0236
    {0x0237, "Turbolader/Kompressor Ladedrucksensor A Stromkreis Signal zu niedrig",
             "Turbocharger/supercharger boost sensor A circuit low"},  // P0237
    {0x0238, "Turbolader/Kompressor Ladedrucksensor A Stromkreis Signal zu hoch",
             "Turbocharger/supercharger boost sensor A circuit high"},  // P0238
    {0x0239, "Turbolader/Kompressor Ladedrucksensor A Stromkreis sporadisch",
             "Turbocharger/supercharger boost sensor A circuit intermittent"},  // P0239
    {0x0240, "Turbolader/Kompressor Ladedrucksensor B Stromkreis Bereich/Funktion",
             "Turbocharger/supercharger boost sensor B circuit range/performance"},  // P0240
    {0x0241, "Turbolader/Kompressor Ladedrucksensor B Stromkreis Signal zu niedrig",
             "Turbocharger/supercharger boost sensor B circuit low"},  // P0241
    {0x0242, "Turbolader/Kompressor Ladedrucksensor B Stromkreis Signal zu hoch",
             "Turbocharger/supercharger boost sensor B circuit high"},  // P0242
    {0x0243, "Turbolader/Kompressor Wastegate Magnetventil A Stromkreis",
             "Turbocharger/supercharger wastegate solenoid A circuit"},  // P0243
    {0x0244, "Turbolader/Kompressor Wastegate Magnetventil A Stromkreis Bereich/Funktion",
             "Turbocharger/supercharger wastegate solenoid A circuit range/performance"},  // P0244
    {0x0245, "Turbolader/Kompressor Wastegate Magnetventil A Stromkreis Signal zu niedrig",
             "Turbocharger/supercharger wastegate solenoid A circuit low"},  // P0245
    {0x0246, "Turbolader/Kompressor Wastegate Magnetventil A Stromkreis Signal zu hoch",
             "Turbocharger/supercharger wastegate solenoid A circuit high"},  // P0246
    {0x0247, "Turbolader/Kompressor Wastegate Magnetventil B Stromkreis",
             "Turbocharger/supercharger wastegate solenoid B circuit"},  // P0247
    {0x0248, "Turbolader/Kompressor Wastegate Magnetventil B Stromkreis Bereich/Funktion",
             "Turbocharger/supercharger wastegate solenoid B circuit range/performance"},  // P0248
    {0x0249, "Turbolader/Kompressor Wastegate Magnetventil B Stromkreis Signal zu niedrig",
             "Turbocharger/supercharger wastegate solenoid B circuit low"},  // P0249
    {0x024A, "Turbolader/Kompressor Wastegate Magnetventil B Stromkreis Signal zu hoch",
             "Turbocharger/supercharger wastegate solenoid B circuit high"},  // P024A
    {0x0251, "Einspritzpumpe Mengenregelung A Stromkreis",
             "Injection pump fuel metering control A circuit"},  // P0251
    {0x0252, "Einspritzpumpe Mengenregelung A Stromkreis Bereich/Funktion",
             "Injection pump fuel metering control A circuit range/performance"},  // P0252
    {0x0253, "Einspritzpumpe Mengenregelung A Stromkreis Signal zu niedrig",
             "Injection pump fuel metering control A circuit low"},  // P0253
    {0x0254, "Einspritzpumpe Mengenregelung A Stromkreis Signal zu hoch",
             "Injection pump fuel metering control A circuit high"},  // P0254
    {0x0255, "Einspritzpumpe Mengenregelung A Stromkreis sporadisch",
             "Injection pump fuel metering control A circuit intermittent"},  // P0255
    {0x0256, "Einspritzpumpe Mengenregelung B Stromkreis",
             "Injection pump fuel metering control B circuit"},  // P0256
    {0x0257, "Einspritzpumpe Mengenregelung B Stromkreis Bereich/Funktion",
             "Injection pump fuel metering control B circuit range/performance"},  // P0257
    {0x0258, "Einspritzpumpe Mengenregelung B Stromkreis Signal zu niedrig",
             "Injection pump fuel metering control B circuit low"},  // P0258
    {0x0259, "Einspritzpumpe Mengenregelung B Stromkreis Signal zu hoch",
             "Injection pump fuel metering control B circuit high"},  // P0259
    {0x025A, "Einspritzpumpe Mengenregelung B Stromkreis sporadisch",
             "Injection pump fuel metering control B circuit intermittent"},  // P025A
    {0x0261, "Zylinder 1 Einspritzventil Signal zu niedrig",
             "Cylinder 1 injector circuit low"},  // P0261
    {0x0262, "Zylinder 1 Einspritzventil Signal zu hoch",
             "Cylinder 1 injector circuit high"},  // P0262
    {0x0263, "Zylinder 1 Laufruhe/Mengenausgleich",
             "Cylinder 1 contribution/balance"},  // P0263
    {0x0264, "Zylinder 2 Einspritzventil Signal zu niedrig",
             "Cylinder 2 injector circuit low"},  // P0264
    {0x0265, "Zylinder 2 Einspritzventil Signal zu hoch",
             "Cylinder 2 injector circuit high"},  // P0265
    {0x0266, "Zylinder 2 Laufruhe/Mengenausgleich",
             "Cylinder 2 contribution/balance"},  // P0266
    {0x0267, "Zylinder 3 Einspritzventil Signal zu niedrig",
             "Cylinder 3 injector circuit low"},  // P0267
    {0x0268, "Zylinder 3 Einspritzventil Signal zu hoch",
             "Cylinder 3 injector circuit high"},  // P0268
    {0x0269, "Zylinder 3 Laufruhe/Mengenausgleich",
             "Cylinder 3 contribution/balance"},  // P0269
    {0x026A, "Zylinder 4 Einspritzventil Signal zu niedrig",
             "Cylinder 4 injector circuit low"},  // P026A
    {0x026B, "Zylinder 4 Einspritzventil Signal zu hoch",
             "Cylinder 4 injector circuit high"},  // P026B
    {0x026C, "Zylinder 4 Laufruhe/Mengenausgleich",
             "Cylinder 4 contribution/balance"},  // P026C
    {0x026D, "Zylinder 5 Einspritzventil Signal zu niedrig",
             "Cylinder 5 injector circuit low"},  // P026D
    {0x026E, "Zylinder 5 Einspritzventil Signal zu hoch",
             "Cylinder 5 injector circuit high"},  // P026E
    {0x026F, "Zylinder 5 Laufruhe/Mengenausgleich",
             "Cylinder 5 contribution/balance"},  // P026F
    {0x0270, "Zylinder 6 Einspritzventil Signal zu niedrig",
             "Cylinder 6 injector circuit low"},  // P0270
    {0x0271, "Zylinder 6 Einspritzventil Signal zu hoch",
             "Cylinder 6 injector circuit high"},  // P0271
    {0x0272, "Zylinder 6 Laufruhe/Mengenausgleich",
             "Cylinder 6 contribution/balance"},  // P0272
    {0x0273, "Zylinder 7 Einspritzventil Signal zu niedrig",
             "Cylinder 7 injector circuit low"},  // P0273
    {0x0274, "Zylinder 7 Einspritzventil Signal zu hoch",
             "Cylinder 7 injector circuit high"},  // P0274
    {0x0275, "Zylinder 7 Laufruhe/Mengenausgleich",
             "Cylinder 7 contribution/balance"},  // P0275
    {0x0276, "Zylinder 8 Einspritzventil Signal zu niedrig",
             "Cylinder 8 injector circuit low"},  // P0276
    {0x0277, "Zylinder 8 Einspritzventil Signal zu hoch",
             "Cylinder 8 injector circuit high"},  // P0277
    {0x0278, "Zylinder 8 Laufruhe/Mengenausgleich",
             "Cylinder 8 contribution/balance"},  // P0278
    {0x0279, "Zylinder 9 Einspritzventil Signal zu niedrig",
             "Cylinder 9 injector circuit low"},  // P0279
    {0x027A, "Zylinder 9 Einspritzventil Signal zu hoch",
             "Cylinder 9 injector circuit high"},  // P027A
    {0x027B, "Zylinder 9 Laufruhe/Mengenausgleich",
             "Cylinder 9 contribution/balance"},  // P027B
    {0x027C, "Zylinder 10 Einspritzventil Signal zu niedrig",
             "Cylinder 10 injector circuit low"},  // P027C
    {0x027D, "Zylinder 10 Einspritzventil Signal zu hoch",
             "Cylinder 10 injector circuit high"},  // P027D
    {0x027E, "Zylinder 10 Laufruhe/Mengenausgleich",
             "Cylinder 10 contribution/balance"},  // P027E
    {0x027F, "Zylinder 11 Einspritzventil Signal zu niedrig",
             "Cylinder 11 injector circuit low"},  // P027F
    {0x0280, "Zylinder 11 Einspritzventil Signal zu hoch",
             "Cylinder 11 injector circuit high"},  // P0280
    {0x0281, "Zylinder 11 Laufruhe/Mengenausgleich",
             "Cylinder 11 contribution/balance"},  // P0281
    {0x0282, "Zylinder 12 Einspritzventil Signal zu niedrig",
             "Cylinder 12 injector circuit low"},  // P0282
    {0x0283, "Zylinder 12 Einspritzventil Signal zu hoch",
             "Cylinder 12 injector circuit high"},  // P0283
    {0x0284, "Zylinder 12 Laufruhe/Mengenausgleich",
             "Cylinder 12 contribution/balance"},  // P0284
    {0x0297, "Fahrzeug Überdrehzahl",
             "Vehicle overspeed condition"},  // P0297
    {0x0298, "Motoröl Übertemperatur",
             "Engine oil over temperature condition"},  // P0298
    {0x0299, "Turbolader/Kompressor A Ladedruck zu niedrig",
             "Turbocharger/supercharger A underboost condition"},  // P0299
    {0x0300, "Zufällige oder mehrfache Fehlzündungen erkannt",
             "Random or multiple cylinder misfire detected"},  // P0300
    {0x0301, "Zylinder 1 Fehlzündung erkannt",
             "Cylinder 1 misfire detected"},  // P0301
    {0x0302, "Zylinder 2 Fehlzündung erkannt",
             "Cylinder 2 misfire detected"},  // P0302
    {0x0303, "Zylinder 3 Fehlzündung erkannt",
             "Cylinder 3 misfire detected"},  // P0303
    {0x0304, "Zylinder 4 Fehlzündung erkannt",
             "Cylinder 4 misfire detected"},  // P0304
    {0x0305, "Zylinder 5 Fehlzündung erkannt",
             "Cylinder 5 misfire detected"},  // P0305
    {0x0306, "Zylinder 6 Fehlzündung erkannt",
             "Cylinder 6 misfire detected"},  // P0306
    {0x0307, "Zylinder 7 Fehlzündung erkannt",
             "Cylinder 7 misfire detected"},  // P0307
    {0x0308, "Zylinder 8 Fehlzündung erkannt",
             "Cylinder 8 misfire detected"},  // P0308
    {0x0309, "Zylinder 9 Fehlzündung erkannt",
             "Cylinder 9 misfire detected"},  // P0309
    {0x030A, "Zylinder 10 Fehlzündung erkannt",
             "Cylinder 10 misfire detected"},  // P030A
    {0x030B, "Zylinder 11 Fehlzündung erkannt",
             "Cylinder 11 misfire detected"},  // P030B
    {0x030C, "Zylinder 12 Fehlzündung erkannt",
             "Cylinder 12 misfire detected"},  // P030C
    {0x0313, "Fehlzündung bei niedrigem Kraftstoffstand erkannt",
             "Misfire detected with low fuel"},  // P0313
    {0x0314, "Fehlzündung eines Zylinders (Zylinder nicht bestimmt)",
             "Single cylinder misfire (cylinder not specified)"},  // P0314
    {0x0315, "Kurbelwellengeber Toleranz nicht gelernt",
             "Crankshaft position system variation not learned"},  // P0315
    {0x0316, "Fehlzündung beim Start erkannt (erste 1000 Umdrehungen)",
             "Misfire detected on startup (first 1000 revolutions)"},  // P0316
    {0x0317, "Schlechtwegerkennung nicht vorhanden",
             "Rough road hardware not present"},  // P0317
    {0x0318, "Schlechtwegsensor A Signal Stromkreis",
             "Rough road sensor A signal circuit"},  // P0318
    {0x0319, "Schlechtwegsensor B Signal Stromkreis",
             "Rough road sensor B signal circuit"},  // P0319
    {0x0320, "Zündung/Verteiler Drehzahlsignal Stromkreis",
             "Ignition/distributor engine speed input circuit"},  // P0320
    {0x0321, "Zündung/Verteiler Drehzahlsignal Stromkreis Bereich/Funktion",
             "Ignition/distributor engine speed input circuit range/performance"},  // P0321
    {0x0322, "Zündung/Verteiler Drehzahlsignal kein Signal",
             "Ignition/distributor engine speed input no signal"},  // P0322
    {0x0323, "Zündung/Verteiler Drehzahlsignal Stromkreis sporadisch",
             "Ignition/distributor engine speed input circuit intermittent"},  // P0323
    {0x0324, "Klopfregelung Systemfehler",
             "Knock control system error"},  // P0324
    {0x0325, "Klopfsensor 1 Stromkreis (Bank 1)",
             "Knock sensor 1 circuit (bank 1)"},  // P0325
    {0x0326, "Klopfsensor 1 Stromkreis Bereich/Funktion (Bank 1)",
             "Knock sensor 1 circuit range/performance (bank 1)"},  // P0326
    {0x0327, "Klopfsensor 1 Stromkreis Signal zu niedrig (Bank 1)",
             "Knock sensor 1 circuit low (bank 1)"},  // P0327
    {0x0328, "Klopfsensor 1 Stromkreis Signal zu hoch (Bank 1)",
             "Knock sensor 1 circuit high (bank 1)"},  // P0328
    {0x0329, "Klopfsensor 1 Stromkreis sporadisch (Bank 1)",
             "Knock sensor 1 circuit intermittent (bank 1)"},  // P0329
    {0x0330, "Klopfsensor 2 Stromkreis (Bank 2)",
             "Knock sensor 2 circuit (bank 2)"},  // P0330
    {0x0331, "Klopfsensor 2 Stromkreis Bereich/Funktion (Bank 2)",
             "Knock sensor 2 circuit range/performance (bank 2)"},  // P0331
    {0x0332, "Klopfsensor 2 Stromkreis Signal zu niedrig (Bank 2)",
             "Knock sensor 2 circuit low (bank 2)"},  // P0332
    {0x0333, "Klopfsensor 2 Stromkreis Signal zu hoch (Bank 2)",
             "Knock sensor 2 circuit high (bank 2)"},  // P0333
    {0x0334, "Klopfsensor 2 Stromkreis sporadisch (Bank 2)",
             "Knock sensor 2 circuit intermittent (bank 2)"},  // P0334
    {0x0335, "Kurbelwellengeber A Stromkreis",
             "Crankshaft position sensor A circuit"},  // P0335
    {0x0336, "Kurbelwellengeber A Stromkreis Bereich/Funktion",
             "Crankshaft position sensor A circuit range/performance"},  // P0336
    {0x0337, "Kurbelwellengeber A Stromkreis Signal zu niedrig",
             "Crankshaft position sensor A circuit low"},  // P0337
    {0x0338, "Kurbelwellengeber A Stromkreis Signal zu hoch",
             "Crankshaft position sensor A circuit high"},  // P0338
    {0x0339, "Kurbelwellengeber A Stromkreis sporadisch",
             "Crankshaft position sensor A circuit intermittent"},  // P0339
    {0x0340, "Nockenwellengeber A Stromkreis (Bank 1)",
             "Camshaft position sensor A circuit (bank 1)"},  // P0340
    {0x0341, "Nockenwellengeber A Stromkreis Bereich/Funktion (Bank 1)",
             "Camshaft position sensor A circuit range/performance (bank 1)"},  // P0341
    {0x0342, "Nockenwellengeber A Stromkreis Signal zu niedrig (Bank 1)",
             "Camshaft position sensor A circuit low (bank 1)"},  // P0342
    {0x0343, "Nockenwellengeber A Stromkreis Signal zu hoch (Bank 1)",
             "Camshaft position sensor A circuit high (bank 1)"},  // P0343
    {0x0344, "Nockenwellengeber A Stromkreis sporadisch (Bank 1)",
             "Camshaft position sensor A circuit intermittent (bank 1)"},  // P0344
    {0x0345, "Nockenwellengeber A Stromkreis (Bank 2)",
             "Camshaft position sensor A circuit (bank 2)"},  // P0345
    {0x0346, "Nockenwellengeber A Stromkreis Bereich/Funktion (Bank 2)",
             "Camshaft position sensor A circuit range/performance (bank 2)"},  // P0346
    {0x0347, "Nockenwellengeber A Stromkreis Signal zu niedrig (Bank 2)",
             "Camshaft position sensor A circuit low (bank 2)"},  // P0347
    {0x0348, "Nockenwellengeber A Stromkreis Signal zu hoch (Bank 2)",
             "Camshaft position sensor A circuit high (bank 2)"},  // P0348
    {0x0349, "Nockenwellengeber A Stromkreis sporadisch (Bank 2)",
             "Camshaft position sensor A circuit intermittent (bank 2)"},  // P0349
    {0x0350, "Zündspule Primär/Sekundärstromkreis",
             "Ignition coil primary/secondary circuit"},  // P0350
    {0x0351, "Zündspule A Primär/Sekundärstromkreis (Zylinder 1)",
             "Ignition coil A primary/secondary circuit (cylinder 1)"},  // P0351
    {0x0352, "Zündspule B Primär/Sekundärstromkreis (Zylinder 2)",
             "Ignition coil B primary/secondary circuit (cylinder 2)"},  // P0352
    {0x0353, "Zündspule C Primär/Sekundärstromkreis (Zylinder 3)",
             "Ignition coil C primary/secondary circuit (cylinder 3)"},  // P0353
    {0x0354, "Zündspule D Primär/Sekundärstromkreis (Zylinder 4)",
             "Ignition coil D primary/secondary circuit (cylinder 4)"},  // P0354
    {0x0355, "Zündspule E Primär/Sekundärstromkreis (Zylinder 5)",
             "Ignition coil E primary/secondary circuit (cylinder 5)"},  // P0355
    {0x0356, "Zündspule F Primär/Sekundärstromkreis (Zylinder 6)",
             "Ignition coil F primary/secondary circuit (cylinder 6)"},  // P0356
    {0x0357, "Zündspule G Primär/Sekundärstromkreis (Zylinder 7)",
             "Ignition coil G primary/secondary circuit (cylinder 7)"},  // P0357
    {0x0358, "Zündspule H Primär/Sekundärstromkreis (Zylinder 8)",
             "Ignition coil H primary/secondary circuit (cylinder 8)"},  // P0358
    {0x0359, "Zündspule I Primär/Sekundärstromkreis (Zylinder 9)",
             "Ignition coil I primary/secondary circuit (cylinder 9)"},  // P0359
    {0x035A, "Zündspule J Primär/Sekundärstromkreis (Zylinder 10)",
             "Ignition coil J primary/secondary circuit (cylinder 10)"},  // P035A
    {0x035B, "Zündspule K Primär/Sekundärstromkreis (Zylinder 11)",
             "Ignition coil K primary/secondary circuit (cylinder 11)"},  // P035B
    {0x035C, "Zündspule L Primär/Sekundärstromkreis (Zylinder 12)",
             "Ignition coil L primary/secondary circuit (cylinder 12)"},  // P035C
    {0x0365, "Nockenwellengeber B Stromkreis (Bank 1)",
             "Camshaft position sensor B circuit (bank 1)"},  // P0365
    {0x0366, "Nockenwellengeber B Stromkreis Bereich/Funktion (Bank 1)",
             "Camshaft position sensor B circuit range/performance (bank 1)"},  // P0366
    {0x0367, "Nockenwellengeber B Stromkreis Signal zu niedrig (Bank 1)",
             "Camshaft position sensor B circuit low (bank 1)"},  // P0367
    {0x0368, "Nockenwellengeber B Stromkreis Signal zu hoch (Bank 1)",
             "Camshaft position sensor B circuit high (bank 1)"},  // P0368
    {0x0369, "Nockenwellengeber B Stromkreis sporadisch (Bank 1)",
             "Camshaft position sensor B circuit intermittent (bank 1)"},  // P0369
    {0x0370, "Bezugsmarke hochauflösendes Signal A",
             "Timing reference high resolution signal A"},  // P0370
    {0x0371, "Bezugsmarke hochauflösendes Signal A zu viele Impulse",
             "Timing reference high resolution signal A too many pulses"},  // P0371
    {0x0372, "Bezugsmarke hochauflösendes Signal A zu wenige Impulse",
             "Timing reference high resolution signal A too few pulses"},  // P0372
    {0x0373, "Bezugsmarke hochauflösendes Signal A sporadische/unregelmäßige Impulse",
             "Timing reference high resolution signal A intermittent/erratic pulses"},  // P0373
    {0x0374, "Bezugsmarke hochauflösendes Signal A keine Impulse",
             "Timing reference high resolution signal A no pulses"},  // P0374
    {0x0375, "Bezugsmarke hochauflösendes Signal B",
             "Timing reference high resolution signal B"},  // P0375
    {0x0376, "Bezugsmarke hochauflösendes Signal B zu viele Impulse",
             "Timing reference high resolution signal B too many pulses"},  // P0376
    {0x0377, "Bezugsmarke hochauflösendes Signal B zu wenige Impulse",
             "Timing reference high resolution signal B too few pulses"},  // P0377
    {0x0378, "Bezugsmarke hochauflösendes Signal B sporadische/unregelmäßige Impulse",
             "Timing reference high resolution signal B intermittent/erratic pulses"},  // P0378
    {0x0379, "Bezugsmarke hochauflösendes Signal B keine Impulse",
             "Timing reference high resolution signal B no pulses"},  // P0379
    {0x0380, "Glühkerze/Heizung Stromkreis A",
             "Glow plug/heater circuit A"},  // P0380
    {0x0381, "Glühkontrollleuchte Stromkreis",
             "Glow plug/heater indicator circuit"},  // P0381
    {0x0382, "Glühkerze/Heizung Stromkreis B",
             "Glow plug/heater circuit B"},  // P0382
    {0x0383, "Glühzeitsteuergerät Ansteuerung Signal zu niedrig",
             "Glow plug control module control circuit low"},  // P0383
    {0x0384, "Glühzeitsteuergerät Ansteuerung Signal zu hoch",
             "Glow plug control module control circuit high"},  // P0384
    {0x0385, "Kurbelwellengeber B Stromkreis",
             "Crankshaft position sensor B circuit"},  // P0385
    {0x0386, "Kurbelwellengeber B Stromkreis Bereich/Funktion",
             "Crankshaft position sensor B circuit range/performance"},  // P0386
    {0x0387, "Kurbelwellengeber B Stromkreis Signal zu niedrig",
             "Crankshaft position sensor B circuit low"},  // P0387
    {0x0388, "Kurbelwellengeber B Stromkreis Signal zu hoch",
             "Crankshaft position sensor B circuit high"},  // P0388
    {0x0389, "Kurbelwellengeber B Stromkreis sporadisch",
             "Crankshaft position sensor B circuit intermittent"},  // P0389
    {0x0390, "Nockenwellengeber B Stromkreis (Bank 2)",
             "Camshaft position sensor B circuit (bank 2)"},  // P0390
    {0x0391, "Nockenwellengeber B Stromkreis Bereich/Funktion (Bank 2)",
             "Camshaft position sensor B circuit range/performance (bank 2)"},  // P0391
    {0x0392, "Nockenwellengeber B Stromkreis Signal zu niedrig (Bank 2)",
             "Camshaft position sensor B circuit low (bank 2)"},  // P0392
    {0x0393, "Nockenwellengeber B Stromkreis Signal zu hoch (Bank 2)",
             "Camshaft position sensor B circuit high (bank 2)"},  // P0393
    {0x0394, "Nockenwellengeber B Stromkreis sporadisch (Bank 2)",
             "Camshaft position sensor B circuit intermittent (bank 2)"},  // P0394
    {0x0400, "Abgasrückführung Durchfluss",
             "Exhaust gas recirculation flow"},  // P0400
    {0x0401, "Abgasrückführung Durchfluss zu gering",
             "Exhaust gas recirculation flow insufficient"},  // P0401
    {0x0402, "Abgasrückführung Durchfluss zu hoch",
             "Exhaust gas recirculation flow excessive"},  // P0402
    {0x0403, "Abgasrückführung Ansteuerung Stromkreis",
             "Exhaust gas recirculation control circuit"},  // P0403
    {0x0404, "Abgasrückführung Ansteuerung Bereich/Funktion",
             "Exhaust gas recirculation control circuit range/performance"},  // P0404
    {0x0405, "Abgasrückführung Sensor A Signal zu niedrig",
             "Exhaust gas recirculation sensor A circuit low"},  // P0405
    {0x0406, "Abgasrückführung Sensor A Signal zu hoch",
             "Exhaust gas recirculation sensor A circuit high"},  // P0406
    {0x0407, "Abgasrückführung Sensor B Signal zu niedrig",
             "Exhaust gas recirculation sensor B circuit low"},  // P0407
    {0x0408, "Abgasrückführung Sensor B Signal zu hoch",
             "Exhaust gas recirculation sensor B circuit high"},  // P0408
    {0x0409, "Abgasrückführung Sensor A Stromkreis",
             "Exhaust gas recirculation sensor A circuit"},  // P0409
    {0x0410, "Sekundärluftsystem",
             "Secondary air injection system"},  // P0410
    {0x0411, "Sekundärluftsystem falscher Durchfluss erkannt",
             "Secondary air injection system incorrect flow detected"},  // P0411
    {0x0412, "Sekundärluft Umschaltventil A Stromkreis",
             "Secondary air injection switching valve A circuit"},  // P0412
    {0x0413, "Sekundärluft Umschaltventil A Stromkreis offen",
             "Secondary air injection switching valve A circuit open"},  // P0413
    {0x0414, "Sekundärluft Umschaltventil A Kurzschluss",
             "Secondary air injection switching valve A circuit shorted"},  // P0414
    {0x0415, "Sekundärluft Umschaltventil B Stromkreis",
             "Secondary air injection switching valve B circuit"},  // P0415
    {0x0416, "Sekundärluft Umschaltventil B Stromkreis offen",
             "Secondary air injection switching valve B circuit open"},  // P0416
    {0x0417, "Sekundärluft Umschaltventil B Kurzschluss",
             "Secondary air injection switching valve B circuit shorted"},  // P0417
    {0x0418, "Sekundärluftpumpe Relais A Stromkreis",
             "Secondary air injection pump relay A circuit"},  // P0418
    {0x0419, "Sekundärluftpumpe Relais B Stromkreis",
             "Secondary air injection pump relay B circuit"},  // P0419
    {0x0420, "Katalysator Wirkungsgrad unter Schwellwert (Bank 1)",
             "Catalyst system efficiency below threshold (bank 1)"},  // P0420
    {0x0421, "Vorkatalysator Wirkungsgrad unter Schwellwert (Bank 1)",
             "Warm up catalyst efficiency below threshold (bank 1)"},  // P0421
    {0x0422, "Hauptkatalysator Wirkungsgrad unter Schwellwert (Bank 1)",
             "Main catalyst efficiency below threshold (bank 1)"},  // P0422
    {0x0423, "Beheizter Katalysator Wirkungsgrad unter Schwellwert (Bank 1)",
             "Heated catalyst efficiency below threshold (bank 1)"},  // P0423
    {0x0424, "Beheizter Katalysator Temperatur unter Schwellwert (Bank 1)",
             "Heated catalyst temperature below threshold (bank 1)"},  // P0424
    {0x0425, "Katalysator Temperaturfühler Stromkreis (Bank 1)",
             "Catalyst temperature sensor circuit (bank 1)"},  // P0425
    {0x0426, "Katalysator Temperaturfühler Stromkreis Bereich/Funktion (Bank 1)",
             "Catalyst temperature sensor circuit range/performance (bank 1)"},  // P0426
    {0x0427, "Katalysator Temperaturfühler Stromkreis Signal zu niedrig (Bank 1)",
             "Catalyst temperature sensor circuit low (bank 1)"},  // P0427
    {0x0428, "Katalysator Temperaturfühler Stromkreis Signal zu hoch (Bank 1)",
             "Catalyst temperature sensor circuit high (bank 1)"},  // P0428
    {0x0429, "Katalysatorheizung Ansteuerung Stromkreis (Bank 1)",
             "Catalyst heater control circuit (bank 1)"},  // P0429
    {0x0430, "Katalysator Wirkungsgrad unter Schwellwert (Bank 2)",
             "Catalyst system efficiency below threshold (bank 2)"},  // P0430
    {0x0431, "Vorkatalysator Wirkungsgrad unter Schwellwert (Bank 2)",
             "Warm up catalyst efficiency below threshold (bank 2)"},  // P0431
    {0x0432, "Hauptkatalysator Wirkungsgrad unter Schwellwert (Bank 2)",
             "Main catalyst efficiency below threshold (bank 2)"},  // P0432
    {0x0433, "Beheizter Katalysator Wirkungsgrad unter Schwellwert (Bank 2)",
             "Heated catalyst efficiency below threshold (bank 2)"},  // P0433
    {0x0434, "Beheizter Katalysator Temperatur unter Schwellwert (Bank 2)",
             "Heated catalyst temperature below threshold (bank 2)"},  // P0434
    {0x0435, "Katalysator Temperaturfühler Stromkreis (Bank 2)",
             "Catalyst temperature sensor circuit (bank 2)"},  // P0435
    {0x0436, "Katalysator Temperaturfühler Stromkreis Bereich/Funktion (Bank 2)",
             "Catalyst temperature sensor circuit range/performance (bank 2)"},  // P0436
    {0x0437, "Katalysator Temperaturfühler Stromkreis Signal zu niedrig (Bank 2)",
             "Catalyst temperature sensor circuit low (bank 2)"},  // P0437
    {0x0438, "Katalysator Temperaturfühler Stromkreis Signal zu hoch (Bank 2)",
             "Catalyst temperature sensor circuit high (bank 2)"},  // P0438
    {0x0439, "Katalysatorheizung Ansteuerung Stromkreis (Bank 2)",
             "Catalyst heater control circuit (bank 2)"},  // P0439
    {0x0440, "Tankentlüftungssystem",
             "Evaporative emission system"},  // P0440
    {0x0441, "Tankentlüftungssystem falscher Spüldurchfluss",
             "Evaporative emission system incorrect purge flow"},  // P0441
    {0x0442, "Tankentlüftungssystem kleines Leck erkannt",
             "Evaporative emission system small leak detected"},  // P0442
    {0x0443, "Tankentlüftungssystem Spülventil Stromkreis",
             "Evaporative emission system purge control valve circuit"},  // P0443
    {0x0444, "Tankentlüftungssystem Spülventil Stromkreis offen",
             "Evaporative emission system purge control valve circuit open"},  // P0444
    {0x0445, "Tankentlüftungssystem Spülventil Kurzschluss",
             "Evaporative emission system purge control valve circuit shorted"},  // P0445
    {0x0446, "Tankentlüftungssystem Belüftungsventil Ansteuerung Stromkreis",
             "Evaporative emission system vent control circuit"},  // P0446
    {0x0447, "Tankentlüftungssystem Belüftungsventil Stromkreis offen",
             "Evaporative emission system vent control circuit open"},  // P0447
    {0x0448, "Tankentlüftungssystem Belüftungsventil Kurzschluss",
             "Evaporative emission system vent control circuit shorted"},  // P0448
    {0x0449, "Tankentlüftungssystem Belüftungsventil/Magnet Stromkreis",
             "Evaporative emission system vent valve/solenoid circuit"},  // P0449
    {0x0450, "Tankentlüftungssystem Drucksensor Stromkreis",
             "Evaporative emission system pressure sensor circuit"},  // P0450
    {0x0451, "Tankentlüftungssystem Drucksensor Stromkreis Bereich/Funktion",
             "Evaporative emission system pressure sensor circuit range/performance"},  // P0451
    {0x0452, "Tankentlüftungssystem Drucksensor Stromkreis Signal zu niedrig",
             "Evaporative emission system pressure sensor circuit low"},  // P0452
    {0x0453, "Tankentlüftungssystem Drucksensor Stromkreis Signal zu hoch",
             "Evaporative emission system pressure sensor circuit high"},  // P0453
    {0x0454, "Tankentlüftungssystem Drucksensor Stromkreis sporadisch",
             "Evaporative emission system pressure sensor circuit intermittent"},  // P0454
    {0x0455, "Tankentlüftungssystem großes Leck erkannt",
             "Evaporative emission system large leak detected"},  // P0455
    {0x0456, "Tankentlüftungssystem sehr kleines Leck erkannt",
             "Evaporative emission system very small leak detected"},  // P0456
    {0x0457, "Tankentlüftungssystem Leck erkannt (Tankdeckel lose/fehlt)",
             "Evaporative emission system leak detected (fuel cap loose/off)"},  // P0457
    {0x0458, "Tankentlüftungssystem Spülventil Signal zu niedrig",
             "Evaporative emission system purge control valve circuit low"},  // P0458
    {0x0459, "Tankentlüftungssystem Spülventil Signal zu hoch",
             "Evaporative emission system purge control valve circuit high"},  // P0459
    {0x0460, "Tankfüllstandsgeber A Stromkreis",
             "Fuel level sensor A circuit"},  // P0460
    {0x0461, "Tankfüllstandsgeber A Stromkreis Bereich/Funktion",
             "Fuel level sensor A circuit range/performance"},  // P0461
    {0x0462, "Tankfüllstandsgeber A Stromkreis Signal zu niedrig",
             "Fuel level sensor A circuit low"},  // P0462
    {0x0463, "Tankfüllstandsgeber A Stromkreis Signal zu hoch",
             "Fuel level sensor A circuit high"},  // P0463
    {0x0464, "Tankfüllstandsgeber A Stromkreis sporadisch",
             "Fuel level sensor A circuit intermittent"},  // P0464
    {0x0465, "Tankentlüftung Durchflusssensor Stromkreis",
             "Evaporative emission purge flow sensor circuit"},  // P0465
    {0x0466, "Tankentlüftung Durchflusssensor Stromkreis Bereich/Funktion",
             "Evaporative emission purge flow sensor circuit range/performance"},  // P0466
    {0x0467, "Tankentlüftung Durchflusssensor Stromkreis Signal zu niedrig",
             "Evaporative emission purge flow sensor circuit low"},  // P0467
    {0x0468, "Tankentlüftung Durchflusssensor Stromkreis Signal zu hoch",
             "Evaporative emission purge flow sensor circuit high"},  // P0468
    {0x0469, "Tankentlüftung Durchflusssensor Stromkreis sporadisch",
             "Evaporative emission purge flow sensor circuit intermittent"},  // P0469
    {0x0470, "Abgasdrucksensor Stromkreis",
             "Exhaust pressure sensor circuit"},  // P0470
    {0x0471, "Abgasdrucksensor Stromkreis Bereich/Funktion",
             "Exhaust pressure sensor circuit range/performance"},  // P0471
    {0x0472, "Abgasdrucksensor Stromkreis Signal zu niedrig",
             "Exhaust pressure sensor circuit low"},  // P0472
    {0x0473, "Abgasdrucksensor Stromkreis Signal zu hoch",
             "Exhaust pressure sensor circuit high"},  // P0473
    {0x0474, "Abgasdrucksensor Stromkreis sporadisch",
             "Exhaust pressure sensor circuit intermittent"},  // P0474
    {0x0475, "Abgasdruckregelventil Stromkreis",
             "Exhaust pressure control valve circuit"},  // P0475
    {0x0476, "Abgasdruckregelventil Stromkreis Bereich/Funktion",
             "Exhaust pressure control valve circuit range/performance"},  // P0476
    {0x0477, "Abgasdruckregelventil Stromkreis Signal zu niedrig",
             "Exhaust pressure control valve circuit low"},  // P0477
    {0x0478, "Abgasdruckregelventil Stromkreis Signal zu hoch",
             "Exhaust pressure control valve circuit high"},  // P0478
    {0x0479, "Abgasdruckregelventil Stromkreis sporadisch",
             "Exhaust pressure control valve circuit intermittent"},  // P0479
    {0x0480, "Lüfter 1 Ansteuerung Stromkreis",
             "Fan 1 control circuit"},  // P0480
    {0x0481, "Lüfter 2 Ansteuerung Stromkreis",
             "Fan 2 control circuit"},  // P0481
    {0x0482, "Lüfter 3 Ansteuerung Stromkreis",
             "Fan 3 control circuit"},  // P0482
    {0x0483, "Lüfter Plausibilitätsprüfung",
             "Fan rationality check"},  // P0483
    {0x0484, "Lüfter Stromkreis Überstrom",
             "Fan circuit over current"},  // P0484
    {0x0485, "Lüfter Versorgung/Masse Stromkreis",
             "Fan power/ground circuit"},  // P0485
    {0x0486, "Abgasrückführung Sensor B Stromkreis",
             "Exhaust gas recirculation sensor B circuit"},  // P0486
    {0x0487, "Abgasrückführung Drosselklappe Ansteuerung Stromkreis",
             "Exhaust gas recirculation throttle position control circuit"},  // P0487
    {0x0488, "Abgasrückführung Drosselklappe Ansteuerung Bereich/Funktion",
             "Exhaust gas recirculation throttle position control range/performance"},  // P0488
    {0x0489, "Abgasrückführung Ansteuerung Signal zu niedrig",
             "Exhaust gas recirculation control circuit low"},  // P0489
    {0x048A, "Abgasrückführung Ansteuerung Signal zu hoch",
             "Exhaust gas recirculation control circuit high"},  // P048A
    {0x048B, "Sekundärluftsystem Durchfluss zu gering (Bank 1)",
             "Secondary air injection system insufficient flow (bank 1)"},  // P048B
    {0x048C, "Sekundärluftsystem Durchfluss zu gering (Bank 2)",
             "Secondary air injection system insufficient flow (bank 2)"},  // P048C
    {0x048D, "Lüfterdrehzahl zu hoch",
             "Fan speed too high"},  // P048D
    {0x048E, "Lüfterdrehzahl zu niedrig",
             "Fan speed too low"},  // P048E
    {0x048F, "Lüfterdrehzahl hoch",
             "Fan speed high"},  // P048F
    {0x0490, "Tankentlüftungssystem Spüldurchfluss zu hoch",
             "Evaporative emission system high purge flow"},  // P0490
    {0x0491, "Tankentlüftungssystem Spüldurchfluss zu gering",
             "Evaporative emission system low purge flow"},  // P0491
    {0x0492, "Tankentlüftungssystem Belüftungsventil Signal zu niedrig",
             "Evaporative emission system vent control circuit low"},  // P0492
    {0x0493, "Tankentlüftungssystem Belüftungsventil Signal zu hoch",
             "Evaporative emission system vent control circuit high"},  // P0493
    {0x0500, "Geschwindigkeitssensor A Stromkreis",
             "Vehicle speed sensor A circuit"},  // P0500
    {0x0501, "Geschwindigkeitssensor A Stromkreis Bereich/Funktion",
             "Vehicle speed sensor A circuit range/performance"},  // P0501
    {0x0502, "Geschwindigkeitssensor A Stromkreis Signal zu niedrig",
             "Vehicle speed sensor A circuit low"},  // P0502
    {0x0503, "Geschwindigkeitssensor A Stromkreis sporadisch/unplausibel/zu hoch",
             "Vehicle speed sensor A circuit intermittent/erratic/high"},  // P0503
    {0x0504, "Bremslichtschalter A/B Plausibilität",
             "Brake switch A/B correlation"},  // P0504
    {0x0505, "Leerlaufregelung",
             "Idle air control system"},  // P0505
    {0x0506, "Leerlaufregelung Drehzahl niedriger als erwartet",
             "Idle air control system RPM lower than expected"},  // P0506
    {0x0507, "Leerlaufregelung Drehzahl höher als erwartet",
             "Idle air control system RPM higher than expected"},  // P0507
    {0x0508, "Leerlaufregelung Stromkreis Signal zu niedrig",
             "Idle air control system circuit low"},  // P0508
    {0x0509, "Leerlaufregelung Stromkreis Signal zu hoch",
             "Idle air control system circuit high"},  // P0509
    {0x0510, "Leerlaufschalter",
             "Closed throttle position switch"},  // P0510
    {0x0511, "Leerlaufsteller Stromkreis",
             "Idle air control circuit"},  // P0511
    {0x0512, "Startanforderung Stromkreis",
             "Starter request circuit"},  // P0512
    {0x0513, "Ungültiger Wegfahrsperrenschlüssel",
             "Invalid immobilizer key"},  // P0513
    {0x0514, "Batterietemperaturfühler Stromkreis Bereich/Funktion",
             "Battery temperature sensor circuit range/performance"},  // P0514
    {0x0515, "Batterietemperaturfühler Stromkreis",
             "Battery temperature sensor circuit"},  // P0515
    {0x0516, "Batterietemperaturfühler Signal zu niedrig",
             "Battery temperature sensor circuit low"},  // P0516
    {0x0517, "Batterietemperaturfühler Signal zu hoch",
             "Battery temperature sensor circuit high"},  // P0517
    {0x0518, "Leerlaufsteller Stromkreis sporadisch",
             "Idle air control circuit intermittent"},  // P0518
    {0x0519, "Leerlaufregelung Funktion",
             "Idle air control system performance"},  // P0519
    {0x0520, "Motoröldrucksensor/schalter Stromkreis",
             "Engine oil pressure sensor/switch circuit"},  // P0520
    {0x0521, "Motoröldrucksensor/schalter Stromkreis Bereich/Funktion",
             "Engine oil pressure sensor/switch circuit range/performance"},  // P0521
    {0x0522, "Motoröldrucksensor/schalter Stromkreis Signal zu niedrig",
             "Engine oil pressure sensor/switch circuit low"},  // P0522
    {0x0523, "Motoröldrucksensor/schalter Stromkreis Signal zu hoch",
             "Engine oil pressure sensor/switch circuit high"},  // P0523
    {0x0524, "Motoröldruck zu niedrig",
             "Engine oil pressure too low"},  // P0524
    {0x0525, "Geschwindigkeitsregelung Stellmotor Ansteuerung Bereich/Funktion",
             "Cruise control servo control circuit range/performance"},  // P0525
    {0x0526, "Lüfterdrehzahlsensor Stromkreis",
             "Fan speed sensor circuit"},  // P0526
    {0x0527, "Lüfterdrehzahlsensor Stromkreis Bereich/Funktion",
             "Fan speed sensor circuit range/performance"},  // P0527
    {0x0528, "Lüfterdrehzahlsensor Stromkreis kein Signal",
             "Fan speed sensor circuit no signal"},  // P0528
    {0x0529, "Lüfterdrehzahlsensor Stromkreis sporadisch",
             "Fan speed sensor circuit intermittent"},  // P0529
    {0x0530, "Klimaanlage Kältemitteldrucksensor A Stromkreis",
             "Air conditioner refrigerant pressure sensor A circuit"},  // P0530
    {0x0531, "Klimaanlage Kältemitteldrucksensor A Stromkreis Bereich/Funktion",
             "Air conditioner refrigerant pressure sensor A circuit range/performance"},  // P0531
    {0x0532, "Klimaanlage Kältemitteldrucksensor A Stromkreis Signal zu niedrig",
             "Air conditioner refrigerant pressure sensor A circuit low"},  // P0532
    {0x0533, "Klimaanlage Kältemitteldrucksensor A Stromkreis Signal zu hoch",
             "Air conditioner refrigerant pressure sensor A circuit high"},  // P0533
    {0x0534, "Klimaanlage Kältemittelverlust",
             "Air conditioner refrigerant charge loss"},  // P0534
    {0x0535, "Klimaanlage Verdampfertemperaturfühler Stromkreis",
             "Air conditioner evaporator temperature sensor circuit"},  // P0535
    {0x0536, "Klimaanlage Verdampfertemperaturfühler Stromkreis Bereich/Funktion",
             "Air conditioner evaporator temperature sensor circuit range/performance"},  // P0536
    {0x0537, "Klimaanlage Verdampfertemperaturfühler Stromkreis Signal zu niedrig",
             "Air conditioner evaporator temperature sensor circuit low"},  // P0537
    {0x0538, "Klimaanlage Verdampfertemperaturfühler Stromkreis Signal zu hoch",
             "Air conditioner evaporator temperature sensor circuit high"},  // P0538
    {0x0539, "Klimaanlage Verdampfertemperaturfühler Stromkreis sporadisch",
             "Air conditioner evaporator temperature sensor circuit intermittent"},  // P0539
    {0x0540, "Ansaugluftheizung A Stromkreis",
             "Intake air heater A circuit"},  // P0540
    {0x0541, "Ansaugluftheizung A Stromkreis Signal zu niedrig",
             "Intake air heater A circuit low"},  // P0541
    {0x0542, "Ansaugluftheizung A Stromkreis Signal zu hoch",
             "Intake air heater A circuit high"},  // P0542
    {0x0543, "Ansaugluftheizung A Stromkreis offen",
             "Intake air heater A circuit open"},  // P0543
    {0x0544, "Abgastemperaturfühler Stromkreis (Bank 1, Sonde 1)",
             "Exhaust gas temperature sensor circuit (bank 1, sensor 1)"},  // P0544
    {0x0545, "Abgastemperaturfühler Stromkreis Signal zu niedrig (Bank 1, Sonde 1)",
             "Exhaust gas temperature sensor circuit low (bank 1, sensor 1)"},  // P0545
    {0x0546, "Abgastemperaturfühler Stromkreis Signal zu hoch (Bank 1, Sonde 1)",
             "Exhaust gas temperature sensor circuit high (bank 1, sensor 1)"},  // P0546
    {0x0547, "Abgastemperaturfühler Stromkreis (Bank 2, Sonde 1)",
             "Exhaust gas temperature sensor circuit (bank 2, sensor 1)"},  // P0547
    {0x0548, "Abgastemperaturfühler Stromkreis Signal zu niedrig (Bank 2, Sonde 1)",
             "Exhaust gas temperature sensor circuit low (bank 2, sensor 1)"},  // P0548
    {0x0549, "Abgastemperaturfühler Stromkreis Signal zu hoch (Bank 2, Sonde 1)",
             "Exhaust gas temperature sensor circuit high (bank 2, sensor 1)"},  // P0549
    {0x0550, "Servolenkung Drucksensor Stromkreis",
             "Power steering pressure sensor circuit"},  // P0550
    {0x0551, "Servolenkung Drucksensor Stromkreis Bereich/Funktion",
             "Power steering pressure sensor circuit range/performance"},  // P0551
    {0x0552, "Servolenkung Drucksensor Stromkreis Signal zu niedrig",
             "Power steering pressure sensor circuit low"},  // P0552
    {0x0553, "Servolenkung Drucksensor Stromkreis Signal zu hoch",
             "Power steering pressure sensor circuit high"},  // P0553
    {0x0554, "Servolenkung Drucksensor Stromkreis sporadisch",
             "Power steering pressure sensor circuit intermittent"},  // P0554
    {0x0555, "Bremskraftverstärker Drucksensor Stromkreis",
             "Brake booster pressure sensor circuit"},  // P0555
    {0x0556, "Bremskraftverstärker Drucksensor Stromkreis Bereich/Funktion",
             "Brake booster pressure sensor circuit range/performance"},  // P0556
    {0x0557, "Bremskraftverstärker Drucksensor Stromkreis Signal zu niedrig",
             "Brake booster pressure sensor circuit low"},  // P0557
    {0x0558, "Bremskraftverstärker Drucksensor Stromkreis Signal zu hoch",
             "Brake booster pressure sensor circuit high"},  // P0558
    {0x0559, "Bremskraftverstärker Drucksensor Stromkreis sporadisch",
             "Brake booster pressure sensor circuit intermittent"},  // P0559
    {0x0560, "Bordnetzspannung",
             "System voltage"},  // P0560
    {0x0561, "Bordnetzspannung instabil",
             "System voltage unstable"},  // P0561
    {0x0562, "Bordnetzspannung zu niedrig",
             "System voltage low"},  // P0562
    {0x0563, "Bordnetzspannung zu hoch",
             "System voltage high"},  // P0563
    {0x0564, "Geschwindigkeitsregelung Multifunktionseingang A Stromkreis",
             "Cruise control multifunction input A circuit"},  // P0564
    {0x0565, "Geschwindigkeitsregelung Signal Ein",
             "Cruise control on signal"},  // P0565
    {0x0566, "Geschwindigkeitsregelung Signal Aus",
             "Cruise control off signal"},  // P0566
    {0x0567, "Geschwindigkeitsregelung Signal Wiederaufnahme",
             "Cruise control resume signal"},  // P0567
    {0x0568, "Geschwindigkeitsregelung Signal Setzen",
             "Cruise control set signal"},  // P0568
    {0x0569, "Geschwindigkeitsregelung Signal Verzögern",
             "Cruise control coast signal"},  // P0569
    {0x056A, "Geschwindigkeitsregelung Signal Beschleunigen",
             "Cruise control accelerate signal"},  // P056A
    {0x0571, "Bremslichtschalter A Stromkreis",
             "Brake switch A circuit"},  // P0571
    {0x0572, "Bremslichtschalter A Stromkreis Signal zu niedrig",
             "Brake switch A circuit low"},  // P0572
    {0x0573, "Bremslichtschalter A Stromkreis Signal zu hoch",
             "Brake switch A circuit high"},  // P0573
    {0x0574, "Geschwindigkeitsregelung System, Fahrzeuggeschwindigkeit zu hoch",
             "Cruise control system, vehicle speed too high"},  // P0574
    {0x0575, "Geschwindigkeitsregelung Eingang Stromkreis",
             "Cruise control input circuit"},  // P0575
    {0x0576, "Geschwindigkeitsregelung Eingang Stromkreis Signal zu niedrig",
             "Cruise control input circuit low"},  // P0576
    {0x0577, "Geschwindigkeitsregelung Eingang Stromkreis Signal zu hoch",
             "Cruise control input circuit high"},  // P0577
    {0x0578, "Geschwindigkeitsregelung Multifunktionseingang A Stromkreis klemmt",
             "Cruise control multifunction input A circuit stuck"},  // P0578
    {0x0579, "Geschwindigkeitsregelung Multifunktionseingang A Bereich/Funktion",
             "Cruise control multifunction input A circuit range/performance"},  // P0579
    {0x057A, "Geschwindigkeitsregelung Multifunktionseingang A Signal zu niedrig",
             "Cruise control multifunction input A circuit low"},  // P057A
    {0x057B, "Geschwindigkeitsregelung Multifunktionseingang A Signal zu hoch",
             "Cruise control multifunction input A circuit high"},  // P057B
    {0x0582, "Geschwindigkeitsregelung Unterdruck Ansteuerung Stromkreis/offen",
             "Cruise control vacuum control circuit/open"},  // P0582
    {0x0583, "Geschwindigkeitsregelung Unterdruck Ansteuerung Signal zu niedrig",
             "Cruise control vacuum control circuit low"},  // P0583
    {0x0584, "Geschwindigkeitsregelung Unterdruck Ansteuerung Signal zu hoch",
             "Cruise control vacuum control circuit high"},  // P0584
    {0x0585, "Geschwindigkeitsregelung Multifunktionseingang A/B Plausibilität",
             "Cruise control multifunction input A/B correlation"},  // P0585
    {0x0586, "Geschwindigkeitsregelung Belüftung Ansteuerung Stromkreis/offen",
             "Cruise control vent control circuit/open"},  // P0586
    {0x0587, "Geschwindigkeitsregelung Belüftung Ansteuerung Signal zu niedrig",
             "Cruise control vent control circuit low"},  // P0587
    {0x0588, "Geschwindigkeitsregelung Belüftung Ansteuerung Signal zu hoch",
             "Cruise control vent control circuit high"},  // P0588
    {0x0589, "Geschwindigkeitsregelung Multifunktionseingang B Stromkreis",
             "Cruise control multifunction input B circuit"},  // P0589
    {0x058A, "Geschwindigkeitsregelung Multifunktionseingang B Stromkreis klemmt",
             "Cruise control multifunction input B circuit stuck"},  // P058A
    {0x058B, "Geschwindigkeitsregelung Multifunktionseingang B Stromkreis Bereich/Funktion",
             "Cruise control multifunction input B circuit range/performance"},  // P058B
    {0x058C, "Geschwindigkeitsregelung Multifunktionseingang B Stromkreis Signal zu niedrig",
             "Cruise control multifunction input B circuit low"},  // P058C
    {0x058D, "Geschwindigkeitsregelung Multifunktionseingang B Stromkreis Signal zu hoch",
             "Cruise control multifunction input B circuit high"},  // P058D
    {0x0594, "Geschwindigkeitsregelung Stellmotor Ansteuerung Stromkreis/offen",
             "Cruise control servo control circuit/open"},  // P0594
    {0x0595, "Geschwindigkeitsregelung Stellmotor Ansteuerung Signal zu niedrig",
             "Cruise control servo control circuit low"},  // P0595
    {0x0596, "Geschwindigkeitsregelung Stellmotor Ansteuerung Signal zu hoch",
             "Cruise control servo control circuit high"},  // P0596
    {0x0597, "Thermostatheizung Ansteuerung Stromkreis/offen",
             "Thermostat heater control circuit/open"},  // P0597
    {0x0598, "Thermostatheizung Ansteuerung Signal zu niedrig",
             "Thermostat heater control circuit low"},  // P0598
    {0x0599, "Thermostatheizung Ansteuerung Signal zu hoch",
             "Thermostat heater control circuit high"},  // P0599
    {0x0600, "Serielle Kommunikationsverbindung",
             "Serial communication link"},  // P0600
    {0x0601, "Steuergerät interner Speicher Prüfsummenfehler",
             "Internal control module memory checksum error"},  // P0601
    {0x0602, "Steuergerät Programmierfehler",
             "Control module programming error"},  // P0602
    {0x0603, "Steuergerät interner Dauerspeicher Fehler",
             "Internal control module keep alive memory error"},  // P0603
    {0x0604, "Steuergerät interner Arbeitsspeicher Fehler",
             "Internal control module random access memory error"},  // P0604
    {0x0605, "Steuergerät interner Festwertspeicher Fehler",
             "Internal control module read only memory error"},  // P0605
    {0x0606, "Steuergerät Prozessor",
             "Control module processor"},  // P0606
    {0x0607, "Steuergerät Funktion",
             "Control module performance"},  // P0607
    {0x0608, "Steuergerät Geschwindigkeitsausgang A",
             "Control module vehicle speed output A"},  // P0608
    {0x0609, "Steuergerät Geschwindigkeitsausgang B",
             "Control module vehicle speed output B"},  // P0609
    {0x060A, "Steuergerät Fahrzeugausstattung Fehler",
             "Control module vehicle options error"},  // P060A
    {0x060B, "Einspritzsteuergerät Funktion",
             "Fuel injector control module performance"},  // P060B
    {0x060C, "Einspritzsteuergerät Relaisansteuerung",
             "Fuel injector control module relay control"},  // P060C
    {0x060D, "Getriebesteuergerät Prozessor",
             "Transmission control module processor"},  // P060D
    {0x060E, "Motor und Getriebesteuergerät nicht kompatibel",
             "Engine and transmission control modules incompatible"},  // P060E
    {0x060F, "Anlasserrelais Stromkreis",
             "Starter relay circuit"},  // P060F
    {0x0610, "Anlasserrelais Signal zu niedrig",
             "Starter relay circuit low"},  // P0610
    {0x0611, "Anlasserrelais Signal zu hoch",
             "Starter relay circuit high"},  // P0611
    {0x0612, "Steuergerät alternativer Kraftstoff Dauerspeicher Fehler",
             "Alternative fuel control module keep alive memory error"},  // P0612
    {0x0613, "Steuergerät alternativer Kraftstoff Speicherfehler",
             "Alternative fuel control module memory error"},  // P0613
    {0x0614, "Generator Ansteuerung Stromkreis",
             "Generator control circuit"},  // P0614
    {0x0615, "Generator Kontrollleuchte L Ansteuerung Stromkreis",
             "Generator lamp L control circuit"},  // P0615
    {0x0616, "Generator Erregerfeld F Ansteuerung Stromkreis",
             "Generator field F control circuit"},  // P0616
    {0x0617, "Generator Kontrollleuchte Ansteuerung Stromkreis",
             "Generator lamp control circuit"},  // P0617
    {0x0618, "Tankdeckel Kontrollleuchte Ansteuerung Stromkreis",
             "Fuel cap lamp control circuit"},  // P0618
    {0x0619, "Generator Erregerfeld Anschluss Signal zu niedrig",
             "Generator field terminal circuit low"},  // P0619
    {0x061A, "Generator Erregerfeld Anschluss Signal zu hoch",
             "Generator field terminal circuit high"},  // P061A
    {0x061B, "Kraftstoffpumpe A Ansteuerung Stromkreis/offen",
             "Fuel pump A control circuit/open"},  // P061B
    {0x061C, "Kraftstoffpumpe A Ansteuerung Signal zu niedrig",
             "Fuel pump A control circuit low"},  // P061C
    {0x061D, "Kraftstoffpumpe A Ansteuerung Signal zu hoch",
             "Fuel pump A control circuit high"},  // P061D
    {0x061E, "Fahrgestellnummer nicht programmiert oder unpassend (Motorsteuergerät)",
             "VIN not programmed or incompatible (engine control module)"},  // P061E
    {0x061F, "Fahrgestellnummer nicht programmiert oder unpassend (Getriebesteuergerät)",
             "VIN not programmed or incompatible (transmission control module)"},  // P061F
    {0x0620, "Kilometerstand nicht programmiert (Motorsteuergerät)",
             "Odometer not programmed (engine control module)"},  // P0620
    {0x0621, "Wegfahrsperre Schlüssel nicht programmiert (Motorsteuergerät)",
             "Immobilizer key not programmed (engine control module)"},  // P0621
    {0x0622, "Steuergerät Innentemperatur zu hoch",
             "Control module internal temperature too high"},  // P0622
    {0x0623, "Servolenkung Ansteuerung Stromkreis",
             "Power steering control circuit"},  // P0623
    {0x0624, "Servolenkung Ansteuerung Signal zu niedrig",
             "Power steering control circuit low"},  // P0624
    {0x0625, "Servolenkung Ansteuerung Signal zu hoch",
             "Power steering control circuit high"},  // P0625
    {0x0626, "Drosselklappensteller Bereich/Funktion (Bank 1)",
             "Throttle actuator control range/performance (bank 1)"},  // P0626
    {0x0627, "Drosselklappensteller Bereich/Funktion (Bank 2)",
             "Throttle actuator control range/performance (bank 2)"},  // P0627
    {0x0628, "Ansaugluftheizung Ansteuerung Stromkreis",
             "Intake air heater control circuit"},  // P0628
    {0x0629, "Sensor Referenzspannung A Stromkreis/offen",
             "Sensor reference voltage A circuit/open"},  // P0629
    {0x062A, "Sensor Referenzspannung A Signal zu niedrig",
             "Sensor reference voltage A circuit low"},  // P062A
    {0x062B, "Sensor Referenzspannung A Signal zu hoch",
             "Sensor reference voltage A circuit high"},  // P062B
    {0x062C, "Fahreranzeige serielle Kommunikation Stromkreis",
             "Driver display serial communication circuit"},  // P062C
    {0x062D, "Klimakompressor Kupplungsrelais Ansteuerung Stromkreis",
             "Air conditioner clutch relay control circuit"},  // P062D
    {0x062E, "Klimakompressor Kupplungsrelais Signal zu niedrig",
             "Air conditioner clutch relay control circuit low"},  // P062E
    {0x062F, "Klimakompressor Kupplungsrelais Signal zu hoch",
             "Air conditioner clutch relay control circuit high"},  // P062F
    {0x0630, "Wegfahrsperre Kontrollleuchte Ansteuerung Stromkreis",
             "Immobilizer lamp control circuit"},  // P0630
    {0x0631, "Geschwindigkeitsregelung Kontrollleuchte Ansteuerung Stromkreis",
             "Speed control lamp control circuit"},  // P0631
    {0x0632, "Motorkontrollleuchte Ansteuerung Stromkreis",
             "Malfunction indicator lamp control circuit"},  // P0632
    {0x0633, "Sensor Referenzspannung B Stromkreis/offen",
             "Sensor reference voltage B circuit/open"},  // P0633
    {0x0634, "Sensor Referenzspannung B Signal zu niedrig",
             "Sensor reference voltage B circuit low"},  // P0634
    {0x0635, "Sensor Referenzspannung B Signal zu hoch",
             "Sensor reference voltage B circuit high"},  // P0635
    {0x0636, "Drehzahlausgang Stromkreis",
             "Engine speed output circuit"},  // P0636
    {0x0637, "Motortemperatur Warnleuchte Ansteuerung Stromkreis",
             "Engine hot lamp output control circuit"},  // P0637
    {0x0638, "Tankfüllstand Ausgang Stromkreis",
             "Fuel level output circuit"},  // P0638
    {0x0639, "Stellglied Versorgungsspannung A Stromkreis/offen",
             "Actuator supply voltage A circuit/open"},  // P0639
    {0x063A, "Stellglied Versorgungsspannung A Signal zu niedrig",
             "Actuator supply voltage A circuit low"},  // P063A
    {0x063B, "Stellglied Versorgungsspannung A Signal zu hoch",
             "Actuator supply voltage A circuit high"},  // P063B
    {0x063C, "Saugrohrumschaltventil Ansteuerung Stromkreis/offen (Bank 1)",
             "Intake manifold tuning valve control circuit/open (bank 1)"},  // P063C
    {0x063D, "Saugrohrumschaltventil Ansteuerung Signal zu niedrig (Bank 1)",
             "Intake manifold tuning valve control circuit low (bank 1)"},  // P063D
    {0x063E, "Saugrohrumschaltventil Ansteuerung Signal zu hoch (Bank 1)",
             "Intake manifold tuning valve control circuit high (bank 1)"},  // P063E
    {0x063F, "Saugrohrumschaltventil Ansteuerung Stromkreis/offen (Bank 2)",
             "Intake manifold tuning valve control circuit/open (bank 2)"},  // P063F
    {0x0640, "Saugrohrumschaltventil Ansteuerung Signal zu niedrig (Bank 2)",
             "Intake manifold tuning valve control circuit low (bank 2)"},  // P0640
    {0x0641, "Saugrohrumschaltventil Ansteuerung Signal zu hoch (Bank 2)",
             "Intake manifold tuning valve control circuit high (bank 2)"},  // P0641
    {0x0666, "Steuergerät Innentemperaturfühler A Stromkreis",
             "Control module internal temperature sensor A circuit"},  // P0666
    {0x0667, "Steuergerät Innentemperaturfühler A Stromkreis Bereich/Funktion",
             "Control module internal temperature sensor A circuit range/performance"},  // P0667
    {0x0668, "Steuergerät Innentemperaturfühler A Stromkreis Signal zu niedrig",
             "Control module internal temperature sensor A circuit low"},  // P0668
    {0x0669, "Steuergerät Innentemperaturfühler A Stromkreis Signal zu hoch",
             "Control module internal temperature sensor A circuit high"},  // P0669
    {0x0670, "Glühzeitsteuergerät Stromkreis",
             "Glow plug control module circuit"},  // P0670
    {0x0671, "Zylinder 1 Glühkerze Stromkreis",
             "Cylinder 1 glow plug circuit"},  // P0671
    {0x0672, "Zylinder 2 Glühkerze Stromkreis",
             "Cylinder 2 glow plug circuit"},  // P0672
    {0x0673, "Zylinder 3 Glühkerze Stromkreis",
             "Cylinder 3 glow plug circuit"},  // P0673
    {0x0674, "Zylinder 4 Glühkerze Stromkreis",
             "Cylinder 4 glow plug circuit"},  // P0674
    {0x0675, "Zylinder 5 Glühkerze Stromkreis",
             "Cylinder 5 glow plug circuit"},  // P0675
    {0x0676, "Zylinder 6 Glühkerze Stromkreis",
             "Cylinder 6 glow plug circuit"},  // P0676
    {0x0677, "Zylinder 7 Glühkerze Stromkreis",
             "Cylinder 7 glow plug circuit"},  // P0677
    {0x0678, "Zylinder 8 Glühkerze Stromkreis",
             "Cylinder 8 glow plug circuit"},  // P0678
    {0x0679, "Zylinder 9 Glühkerze Stromkreis",
             "Cylinder 9 glow plug circuit"},  // P0679
    {0x067A, "Zylinder 10 Glühkerze Stromkreis",
             "Cylinder 10 glow plug circuit"},  // P067A
    {0x067B, "Zylinder 11 Glühkerze Stromkreis",
             "Cylinder 11 glow plug circuit"},  // P067B
    {0x067C, "Zylinder 12 Glühkerze Stromkreis",
             "Cylinder 12 glow plug circuit"},  // P067C
    {0x0683, "Glühzeitsteuergerät Kommunikation mit Motorsteuergerät Stromkreis",
             "Glow plug control module to engine control module communication circuit"},  // P0683
    {0x0684, "Glühzeitsteuergerät Kommunikation mit Motorsteuergerät Bereich/Funktion",
             "Glow plug control module to engine control module communication circuit range/performance"},  // P0684
    {0x0685, "Motorsteuergerät Hauptrelais Ansteuerung Stromkreis/offen",
             "Engine control module power relay control circuit/open"},  // P0685
    {0x0686, "Motorsteuergerät Hauptrelais Ansteuerung Signal zu niedrig",
             "Engine control module power relay control circuit low"},  // P0686
    {0x0687, "Motorsteuergerät Hauptrelais Ansteuerung Signal zu hoch",
             "Engine control module power relay control circuit high"},  // P0687
    {0x0688, "Motorsteuergerät Hauptrelais Rückmeldung Stromkreis/offen",
             "Engine control module power relay sense circuit/open"},  // P0688
    {0x0689, "Motorsteuergerät Hauptrelais Rückmeldung Stromkreis Signal zu niedrig",
             "Engine control module power relay sense circuit low"},  // P0689
    {0x068A, "Motorsteuergerät Hauptrelais Rückmeldung Stromkreis Signal zu hoch",
             "Engine control module power relay sense circuit high"},  // P068A
    {0x0691, "Lüfter 1 Ansteuerung Signal zu niedrig",
             "Fan 1 control circuit low"},  // P0691
    {0x0692, "Lüfter 1 Ansteuerung Signal zu hoch",
             "Fan 1 control circuit high"},  // P0692
    {0x0693, "Lüfter 2 Ansteuerung Signal zu niedrig",
             "Fan 2 control circuit low"},  // P0693
    {0x0694, "Lüfter 2 Ansteuerung Signal zu hoch",
             "Fan 2 control circuit high"},  // P0694
    {0x0695, "Lüfter 3 Ansteuerung Signal zu niedrig",
             "Fan 3 control circuit low"},  // P0695
    {0x0696, "Lüfter 3 Ansteuerung Signal zu hoch",
             "Fan 3 control circuit high"},  // P0696
    {0x0697, "Sensor Referenzspannung C Stromkreis/offen",
             "Sensor reference voltage C circuit/open"},  // P0697
    {0x0698, "Sensor Referenzspannung C Stromkreis Signal zu niedrig",
             "Sensor reference voltage C circuit low"},  // P0698
    {0x0699, "Sensor Referenzspannung C Stromkreis Signal zu hoch",
             "Sensor reference voltage C circuit high"},  // P0699
    {0x0700, "Getriebesteuerung (Anforderung Warnleuchte)",
             "Transmission control system (warning lamp request)"},  // P0700
    {0x0701, "Getriebesteuerung Bereich/Funktion",
             "Transmission control system range/performance"},  // P0701
    {0x0702, "Getriebesteuerung elektrischer Fehler",
             "Transmission control system electrical"},  // P0702
    {0x0703, "Bremslichtschalter B Stromkreis",
             "Brake switch B circuit"},  // P0703
    {0x0704, "Kupplungsschalter Eingang Stromkreis",
             "Clutch switch input circuit"},  // P0704
    {0x0705, "Getriebestellungssensor A Stromkreis",
             "Transmission range sensor A circuit"},  // P0705
    {0x0706, "Getriebestellungssensor A Stromkreis Bereich/Funktion",
             "Transmission range sensor A circuit range/performance"},  // P0706
    {0x0707, "Getriebestellungssensor A Stromkreis Signal zu niedrig",
             "Transmission range sensor A circuit low"},  // P0707
    {0x0708, "Getriebestellungssensor A Stromkreis Signal zu hoch",
             "Transmission range sensor A circuit high"},  // P0708
    {0x0709, "Getriebestellungssensor A Stromkreis sporadisch",
             "Transmission range sensor A circuit intermittent"},  // P0709
    {0x0710, "Getriebeöltemperaturfühler A Stromkreis",
             "Transmission fluid temperature sensor A circuit"},  // P0710
    {0x0711, "Getriebeöltemperaturfühler A Stromkreis Bereich/Funktion",
             "Transmission fluid temperature sensor A circuit range/performance"},  // P0711
    {0x0712, "Getriebeöltemperaturfühler A Stromkreis Signal zu niedrig",
             "Transmission fluid temperature sensor A circuit low"},  // P0712
    {0x0713, "Getriebeöltemperaturfühler A Stromkreis Signal zu hoch",
             "Transmission fluid temperature sensor A circuit high"},  // P0713
    {0x0714, "Getriebeöltemperaturfühler A Stromkreis sporadisch",
             "Transmission fluid temperature sensor A circuit intermittent"},  // P0714
    {0x0715, "Eingangs/Turbinendrehzahlsensor A Stromkreis",
             "Input/turbine speed sensor A circuit"},  // P0715
    {0x0716, "Eingangs/Turbinendrehzahlsensor A Stromkreis Bereich/Funktion",
             "Input/turbine speed sensor A circuit range/performance"},  // P0716
    {0x0717, "Eingangs/Turbinendrehzahlsensor A Stromkreis kein Signal",
             "Input/turbine speed sensor A circuit no signal"},  // P0717
    {0x0718, "Eingangs/Turbinendrehzahlsensor A Stromkreis sporadisch",
             "Input/turbine speed sensor A circuit intermittent"},  // P0718
    {0x0719, "Eingangs/Turbinendrehzahlsensor A Stromkreis unplausibel",
             "Input/turbine speed sensor A circuit erratic"},  // P0719
    {0x0720, "Abtriebsdrehzahlsensor Stromkreis",
             "Output speed sensor circuit"},  // P0720
    {0x0721, "Abtriebsdrehzahlsensor Stromkreis Bereich/Funktion",
             "Output speed sensor circuit range/performance"},  // P0721
    {0x0722, "Abtriebsdrehzahlsensor Stromkreis kein Signal",
             "Output speed sensor circuit no signal"},  // P0722
    {0x0723, "Abtriebsdrehzahlsensor Stromkreis sporadisch",
             "Output speed sensor circuit intermittent"},  // P0723
    {0x0724, "Abtriebsdrehzahlsensor Stromkreis unplausibel",
             "Output speed sensor circuit erratic"},  // P0724
    {0x0725, "Motordrehzahl Eingang Stromkreis",
             "Engine speed input circuit"},  // P0725
    {0x0726, "Motordrehzahl Eingang Stromkreis Bereich/Funktion",
             "Engine speed input circuit range/performance"},  // P0726
    {0x0727, "Motordrehzahl Eingang Stromkreis kein Signal",
             "Engine speed input circuit no signal"},  // P0727
    {0x0728, "Motordrehzahl Eingang Stromkreis sporadisch",
             "Engine speed input circuit intermittent"},  // P0728
    {0x0729, "Motordrehzahl Eingang Stromkreis unplausibel",
             "Engine speed input circuit erratic"},  // P0729
    {0x0730, "Falsche Übersetzung",
             "Incorrect gear ratio"},  // P0730
    {0x0731, "Gang 1 falsche Übersetzung",
             "Gear 1 incorrect ratio"},  // P0731
    {0x0732, "Gang 2 falsche Übersetzung",
             "Gear 2 incorrect ratio"},  // P0732
    {0x0733, "Gang 3 falsche Übersetzung",
             "Gear 3 incorrect ratio"},  // P0733
    {0x0734, "Gang 4 falsche Übersetzung",
             "Gear 4 incorrect ratio"},  // P0734
    {0x0735, "Gang 5 falsche Übersetzung",
             "Gear 5 incorrect ratio"},  // P0735
    {0x0736, "Rückwärtsgang falsche Übersetzung",
             "Reverse incorrect ratio"},  // P0736
    {0x0737, "Getriebesteuergerät Drehzahlausgang Stromkreis",
             "Transmission control module engine speed output circuit"},  // P0737
    {0x0738, "Getriebesteuergerät Drehzahlausgang Stromkreis Signal zu niedrig",
             "Transmission control module engine speed output circuit low"},  // P0738
    {0x0739, "Getriebesteuergerät Drehzahlausgang Stromkreis Signal zu hoch",
             "Transmission control module engine speed output circuit high"},  // P0739
    {0x0740, "Wandlerüberbrückungskupplung Magnetventil Stromkreis",
             "Torque converter clutch solenoid circuit"},  // P0740
    {0x0741, "Wandlerüberbrückungskupplung Magnetventil Stromkreis Funktion oder klemmt aus",
             "Torque converter clutch solenoid circuit performance or stuck off"},  // P0741
    {0x0742, "Wandlerüberbrückungskupplung Magnetventil Stromkreis klemmt ein",
             "Torque converter clutch solenoid circuit stuck on"},  // P0742
    {0x0743, "Wandlerüberbrückungskupplung Magnetventil Stromkreis elektrischer Fehler",
             "Torque converter clutch solenoid circuit electrical"},  // P0743
    {0x0744, "Wandlerüberbrückungskupplung Magnetventil Stromkreis sporadisch",
             "Torque converter clutch solenoid circuit intermittent"},  // P0744
    {0x0745, "Druckregelmagnetventil A",
             "Pressure control solenoid A"},  // P0745
    {0x0746, "Druckregelmagnetventil A Funktion oder klemmt aus",
             "Pressure control solenoid A performance or stuck off"},  // P0746
    {0x0747, "Druckregelmagnetventil A klemmt ein",
             "Pressure control solenoid A stuck on"},  // P0747
    {0x0748, "Druckregelmagnetventil A elektrischer Fehler",
             "Pressure control solenoid A electrical"},  // P0748
    {0x0749, "Druckregelmagnetventil A sporadisch",
             "Pressure control solenoid A intermittent"},  // P0749
    {0x0750, "Schaltmagnetventil A",
             "Shift solenoid A"},  // P0750
    {0x0751, "Schaltmagnetventil A Funktion oder klemmt aus",
             "Shift solenoid A performance or stuck off"},  // P0751
    {0x0752, "Schaltmagnetventil A klemmt ein",
             "Shift solenoid A stuck on"},  // P0752
    {0x0753, "Schaltmagnetventil A elektrischer Fehler",
             "Shift solenoid A electrical"},  // P0753
    {0x0754, "Schaltmagnetventil A sporadisch",
             "Shift solenoid A intermittent"},  // P0754
    {0x0755, "Schaltmagnetventil B",
             "Shift solenoid B"},  // P0755
    {0x0756, "Schaltmagnetventil B Funktion oder klemmt aus",
             "Shift solenoid B performance or stuck off"},  // P0756
    {0x0757, "Schaltmagnetventil B klemmt ein",
             "Shift solenoid B stuck on"},  // P0757
    {0x0758, "Schaltmagnetventil B elektrischer Fehler",
             "Shift solenoid B electrical"},  // P0758
    {0x0759, "Schaltmagnetventil B sporadisch",
             "Shift solenoid B intermittent"},  // P0759
    {0x075A, "Schaltmagnetventil C",
             "Shift solenoid C"},  // P075A
    {0x075B, "Schaltmagnetventil C Funktion oder klemmt aus",
             "Shift solenoid C performance or stuck off"},  // P075B
    {0x075C, "Schaltmagnetventil C klemmt ein",
             "Shift solenoid C stuck on"},  // P075C
    {0x075D, "Schaltmagnetventil C elektrischer Fehler",
             "Shift solenoid C electrical"},  // P075D
    {0x075E, "Schaltmagnetventil C sporadisch",
             "Shift solenoid C intermittent"},  // P075E
    {0x075F, "Schaltmagnetventil D",
             "Shift solenoid D"},  // P075F
    {0x0760, "Schaltmagnetventil D Funktion oder klemmt aus",
             "Shift solenoid D performance or stuck off"},  // P0760
    {0x0761, "Schaltmagnetventil D klemmt ein",
             "Shift solenoid D stuck on"},  // P0761
    {0x0762, "Schaltmagnetventil D elektrischer Fehler",
             "Shift solenoid D electrical"},  // P0762
    {0x0763, "Schaltmagnetventil D sporadisch",
             "Shift solenoid D intermittent"},  // P0763
    {0x0764, "Schaltmagnetventil E",
             "Shift solenoid E"},  // P0764
    {0x0765, "Schaltmagnetventil E Funktion oder klemmt aus",
             "Shift solenoid E performance or stuck off"},  // P0765
    {0x0766, "Schaltmagnetventil E klemmt ein",
             "Shift solenoid E stuck on"},  // P0766
    {0x0767, "Schaltmagnetventil E elektrischer Fehler",
             "Shift solenoid E electrical"},  // P0767
    {0x0768, "Schaltmagnetventil E sporadisch",
             "Shift solenoid E intermittent"},  // P0768
    {0x0775, "Druckregelmagnetventil B",
             "Pressure control solenoid B"},  // P0775
    {0x0776, "Druckregelmagnetventil B Funktion oder klemmt aus",
             "Pressure control solenoid B performance or stuck off"},  // P0776
    {0x0777, "Druckregelmagnetventil B klemmt ein",
             "Pressure control solenoid B stuck on"},  // P0777
    {0x0778, "Druckregelmagnetventil B elektrischer Fehler",
             "Pressure control solenoid B electrical"},  // P0778
    {0x0779, "Druckregelmagnetventil B sporadisch",
             "Pressure control solenoid B intermittent"},  // P0779
    {0x0780, "Schaltfehler",
             "Shift error"},  // P0780
    {0x0781, "Schaltung 1-2",
             "Shift 1-2"},  // P0781
    {0x0782, "Schaltung 2-3",
             "Shift 2-3"},  // P0782
    {0x0783, "Schaltung 3-4",
             "Shift 3-4"},  // P0783
    {0x0784, "Schaltung 4-5",
             "Shift 4-5"},  // P0784
    {0x0785, "Schalt/Zeitsteuerungsmagnetventil A Stromkreis",
             "Shift/timing solenoid A circuit"},  // P0785
    {0x0786, "Schalt/Zeitsteuerungsmagnetventil A Stromkreis Bereich/Funktion",
             "Shift/timing solenoid A circuit range/performance"},  // P0786
    {0x0787, "Schalt/Zeitsteuerungsmagnetventil A Stromkreis Signal zu niedrig",
             "Shift/timing solenoid A circuit low"},  // P0787
    {0x0788, "Schalt/Zeitsteuerungsmagnetventil A Stromkreis Signal zu hoch",
             "Shift/timing solenoid A circuit high"},  // P0788
    {0x0789, "Schalt/Zeitsteuerungsmagnetventil A Stromkreis sporadisch",
             "Shift/timing solenoid A circuit intermittent"},  // P0789
    {0x0790, "Normal/Sportschalter Stromkreis",
             "Normal/performance switch circuit"},  // P0790
    {0x0791, "Zwischenwellendrehzahlsensor A Stromkreis",
             "Intermediate shaft speed sensor A circuit"},  // P0791
    {0x0792, "Zwischenwellendrehzahlsensor A Stromkreis Bereich/Funktion",
             "Intermediate shaft speed sensor A circuit range/performance"},  // P0792
    {0x0793, "Zwischenwellendrehzahlsensor A Stromkreis kein Signal",
             "Intermediate shaft speed sensor A circuit no signal"},  // P0793
    {0x0794, "Zwischenwellendrehzahlsensor A Stromkreis sporadisch",
             "Intermediate shaft speed sensor A circuit intermittent"},  // P0794
    {0x0795, "Druckregelmagnetventil C",
             "Pressure control solenoid C"},  // P0795
    {0x0796, "Druckregelmagnetventil C Funktion oder klemmt aus",
             "Pressure control solenoid C performance or stuck off"},  // P0796
    {0x0797, "Druckregelmagnetventil C klemmt ein",
             "Pressure control solenoid C stuck on"},  // P0797
    {0x0798, "Druckregelmagnetventil C elektrischer Fehler",
             "Pressure control solenoid C electrical"},  // P0798
    {0x0799, "Druckregelmagnetventil C sporadisch",
             "Pressure control solenoid C intermittent"},  // P0799
    {0x0800, "Verteilergetriebe Steuerung (Anforderung Warnleuchte)",
             "Transfer case control system (warning lamp request)"},  // P0800
    {0x0801, "Rückwärtsgangsperre Ansteuerung Stromkreis",
             "Reverse inhibit control circuit"},  // P0801
    {0x0802, "Getriebesteuerung Anforderung Warnleuchte Stromkreis/offen",
             "Transmission control system warning lamp request circuit/open"},  // P0802
    {0x0803, "1-4 Hochschaltung Magnetventil Ansteuerung Stromkreis",
             "1-4 upshift (skip shift) solenoid control circuit"},  // P0803
    {0x0804, "1-4 Hochschaltung Kontrollleuchte Ansteuerung Stromkreis",
             "1-4 upshift (skip shift) lamp control circuit"},  // P0804
    {0x0805, "Kupplungspositionssensor Stromkreis",
             "Clutch position sensor circuit"},  // P0805
    {0x0806, "Kupplungspositionssensor Stromkreis Bereich/Funktion",
             "Clutch position sensor circuit range/performance"},  // P0806
    {0x0807, "Kupplungspositionssensor Stromkreis Signal zu niedrig",
             "Clutch position sensor circuit low"},  // P0807
    {0x0808, "Kupplungspositionssensor Stromkreis Signal zu hoch",
             "Clutch position sensor circuit high"},  // P0808
    {0x0809, "Kupplungspositionssensor Stromkreis sporadisch",
             "Clutch position sensor circuit intermittent"},  // P0809
    {0x0810, "Kupplungspositionsregelung Fehler",
             "Clutch position control error"},  // P0810
    {0x0811, "Kupplungsschlupf zu hoch",
             "Excessive clutch slippage"},  // P0811
    {0x0812, "Rückwärtsgang Eingang Stromkreis",
             "Reverse input circuit"},  // P0812
    {0x0813, "Rückwärtsgang Ausgang Stromkreis",
             "Reverse output circuit"},  // P0813
    {0x0814, "Ganganzeige Stromkreis",
             "Transmission range display circuit"},  // P0814
    {0x0815, "Hochschaltschalter Stromkreis",
             "Upshift switch circuit"},  // P0815
    {0x0816, "Herunterschaltschalter Stromkreis",
             "Downshift switch circuit"},  // P0816
    {0x0817, "Anlassersperre Stromkreis",
             "Starter disable circuit"},  // P0817
    {0x0818, "Antriebsstrang Trennschalter Eingang Stromkreis",
             "Driveline disconnect switch input circuit"},  // P0818
    {0x0819, "Schaltwippen zu Getriebestellung Plausibilität",
             "Up and down shift switch to transmission range correlation"},  // P0819
    {0x0820, "Wählhebel X-Y Positionssensor Stromkreis",
             "Gear lever X-Y position sensor circuit"},  // P0820
    {0x0821, "Wählhebel X Position Stromkreis",
             "Gear lever X position circuit"},  // P0821
    {0x0822, "Wählhebel Y Position Stromkreis",
             "Gear lever Y position circuit"},  // P0822
    {0x0823, "Wählhebel X Position sporadisch",
             "Gear lever X position circuit intermittent"},  // P0823
    {0x0824, "Wählhebel Y Position sporadisch",
             "Gear lever Y position circuit intermittent"},  // P0824
    {0x0825, "Wählhebel Tippschalter (Schaltvorwahl)",
             "Gear lever push-pull switch (shift anticipate)"},  // P0825
    {0x0826, "Schaltwippen Stromkreis",
             "Up and down shift switch circuit"},  // P0826
    {0x0827, "Schaltwippen Stromkreis Signal zu niedrig",
             "Up and down shift switch circuit low"},  // P0827
    {0x0828, "Schaltwippen Stromkreis Signal zu hoch",
             "Up and down shift switch circuit high"},  // P0828
    {0x0829, "Schaltung 5-6",
             "5-6 shift"},  // P0829
    {0x0830, "Kupplungspedalschalter A Stromkreis",
             "Clutch pedal switch A circuit"},  // P0830
    {0x0831, "Kupplungspedalschalter A Stromkreis Signal zu niedrig",
             "Clutch pedal switch A circuit low"},  // P0831
    {0x0832, "Kupplungspedalschalter A Stromkreis Signal zu hoch",
             "Clutch pedal switch A circuit high"},  // P0832
    {0x0833, "Kupplungspedalschalter B Stromkreis",
             "Clutch pedal switch B circuit"},  // P0833
    {0x0834, "Kupplungspedalschalter B Stromkreis Signal zu niedrig",
             "Clutch pedal switch B circuit low"},  // P0834
    {0x0835, "Kupplungspedalschalter B Stromkreis Signal zu hoch",
             "Clutch pedal switch B circuit high"},  // P0835
    {0x0836, "Allradschalter Stromkreis",
             "Four wheel drive switch circuit"},  // P0836
    {0x0837, "Allradschalter Stromkreis Bereich/Funktion",
             "Four wheel drive switch circuit range/performance"},  // P0837
    {0x0838, "Allradschalter Stromkreis Signal zu niedrig",
             "Four wheel drive switch circuit low"},  // P0838
    {0x0839, "Allradschalter Stromkreis Signal zu hoch",
             "Four wheel drive switch circuit high"},  // P0839
    {0x0840, "Getriebeöldrucksensor/schalter A Stromkreis",
             "Transmission fluid pressure sensor/switch A circuit"},  // P0840
    {0x0841, "Getriebeöldrucksensor/schalter A Stromkreis Bereich/Funktion",
             "Transmission fluid pressure sensor/switch A circuit range/performance"},  // P0841
    {0x0842, "Getriebeöldrucksensor/schalter A Stromkreis Signal zu niedrig",
             "Transmission fluid pressure sensor/switch A circuit low"},  // P0842
    {0x0843, "Getriebeöldrucksensor/schalter A Stromkreis Signal zu hoch",
             "Transmission fluid pressure sensor/switch A circuit high"},  // P0843
    {0x0844, "Getriebeöldrucksensor/schalter A Stromkreis sporadisch",
             "Transmission fluid pressure sensor/switch A circuit intermittent"},  // P0844
    {0x0845, "Getriebeöldrucksensor/schalter B Stromkreis",
             "Transmission fluid pressure sensor/switch B circuit"},  // P0845
    {0x0846, "Getriebeöldrucksensor/schalter B Stromkreis Bereich/Funktion",
             "Transmission fluid pressure sensor/switch B circuit range/performance"},  // P0846
    {0x0847, "Getriebeöldrucksensor/schalter B Stromkreis Signal zu niedrig",
             "Transmission fluid pressure sensor/switch B circuit low"},  // P0847
    {0x0848, "Getriebeöldrucksensor/schalter B Stromkreis Signal zu hoch",
             "Transmission fluid pressure sensor/switch B circuit high"},  // P0848
    {0x0849, "Getriebeöldrucksensor/schalter B Stromkreis sporadisch",
             "Transmission fluid pressure sensor/switch B circuit intermittent"},  // P0849
    {0x0850, "Park/Neutralschalter Eingang Stromkreis",
             "Park/neutral switch input circuit"},  // P0850
    {0x0851, "Park/Neutralschalter Eingang Stromkreis Signal zu niedrig",
             "Park/neutral switch input circuit low"},  // P0851
    {0x0852, "Park/Neutralschalter Eingang Stromkreis Signal zu hoch",
             "Park/neutral switch input circuit high"},  // P0852
    {0x0853, "Fahrstufenschalter Eingang Stromkreis",
             "Drive switch input circuit"},  // P0853
    {0x0854, "Fahrstufenschalter Eingang Stromkreis Signal zu niedrig",
             "Drive switch input circuit low"},  // P0854
    {0x0855, "Fahrstufenschalter Eingang Stromkreis Signal zu hoch",
             "Drive switch input circuit high"},  // P0855
    {0x0856, "Antriebsschlupfregelung Eingangssignal",
             "Traction control input signal"},  // P0856
    {0x0857, "Antriebsschlupfregelung Eingangssignal Bereich/Funktion",
             "Traction control input signal range/performance"},  // P0857
    {0x0858, "Antriebsschlupfregelung Eingangssignal zu niedrig",
             "Traction control input signal low"},  // P0858
    {0x0859, "Antriebsschlupfregelung Eingangssignal zu hoch",
             "Traction control input signal high"},  // P0859
    {0x0860, "Schaltmodul Kommunikation Stromkreis",
             "Gear shift module communication circuit"},  // P0860
    {0x0861, "Schaltmodul Kommunikation Stromkreis Signal zu niedrig",
             "Gear shift module communication circuit low"},  // P0861
    {0x0862, "Schaltmodul Kommunikation Stromkreis Signal zu hoch",
             "Gear shift module communication circuit high"},  // P0862
    {0x0863, "Getriebesteuergerät Kommunikation Stromkreis",
             "Transmission control module communication circuit"},  // P0863
    {0x0864, "Getriebesteuergerät Kommunikation Stromkreis Bereich/Funktion",
             "Transmission control module communication circuit range/performance"},  // P0864
    {0x0865, "Getriebesteuergerät Kommunikation Stromkreis Signal zu niedrig",
             "Transmission control module communication circuit low"},  // P0865
    {0x0866, "Getriebesteuergerät Kommunikation Stromkreis Signal zu hoch",
             "Transmission control module communication circuit high"},  // P0866
    {0x0867, "Getriebeöldruck",
             "Transmission fluid pressure"},  // P0867
    {0x0868, "Getriebeöldruck zu niedrig",
             "Transmission fluid pressure low"},  // P0868
    {0x0869, "Getriebeöldruck zu hoch",
             "Transmission fluid pressure high"},  // P0869
    {0x0870, "Getriebeöldrucksensor/schalter C Stromkreis",
             "Transmission fluid pressure sensor/switch C circuit"},  // P0870
    {0x0871, "Getriebeöldrucksensor/schalter C Stromkreis Bereich/Funktion",
             "Transmission fluid pressure sensor/switch C circuit range/performance"},  // P0871
    {0x0872, "Getriebeöldrucksensor/schalter C Stromkreis Signal zu niedrig",
             "Transmission fluid pressure sensor/switch C circuit low"},  // P0872
    {0x0873, "Getriebeöldrucksensor/schalter C Stromkreis Signal zu hoch",
             "Transmission fluid pressure sensor/switch C circuit high"},  // P0873
    {0x0874, "Getriebeöldrucksensor/schalter C Stromkreis sporadisch",
             "Transmission fluid pressure sensor/switch C circuit intermittent"},  // P0874
    {0x0875, "Getriebeöldrucksensor/schalter D Stromkreis",
             "Transmission fluid pressure sensor/switch D circuit"},  // P0875
    {0x0876, "Getriebeöldrucksensor/schalter D Stromkreis Bereich/Funktion",
             "Transmission fluid pressure sensor/switch D circuit range/performance"},  // P0876
    {0x0877, "Getriebeöldrucksensor/schalter D Stromkreis Signal zu niedrig",
             "Transmission fluid pressure sensor/switch D circuit low"},  // P0877
    {0x0878, "Getriebeöldrucksensor/schalter D Stromkreis Signal zu hoch",
             "Transmission fluid pressure sensor/switch D circuit high"},  // P0878
    {0x0879, "Getriebeöldrucksensor/schalter D Stromkreis sporadisch",
             "Transmission fluid pressure sensor/switch D circuit intermittent"},  // P0879
    {0x0880, "Getriebesteuergerät Spannungsversorgung Signal",
             "Transmission control module power input signal"},  // P0880
    {0x0881, "Getriebesteuergerät Spannungsversorgung Signal Bereich/Funktion",
             "Transmission control module power input signal range/performance"},  // P0881
    {0x0882, "Getriebesteuergerät Spannungsversorgung Signal zu niedrig",
             "Transmission control module power input signal low"},  // P0882
    {0x0883, "Getriebesteuergerät Spannungsversorgung Signal zu hoch",
             "Transmission control module power input signal high"},  // P0883
    {0x0884, "Getriebesteuergerät Spannungsversorgung Signal sporadisch",
             "Transmission control module power input signal intermittent"},  // P0884
    {0x0885, "Getriebesteuergerät Hauptrelais Ansteuerung Stromkreis/offen",
             "Transmission control module power relay control circuit/open"},  // P0885
    {0x0886, "Getriebesteuergerät Hauptrelais Ansteuerung Signal zu niedrig",
             "Transmission control module power relay control circuit low"},  // P0886
    {0x0887, "Getriebesteuergerät Hauptrelais Ansteuerung Signal zu hoch",
             "Transmission control module power relay control circuit high"},  // P0887
    {0x0888, "Getriebesteuergerät Hauptrelais Rückmeldung Stromkreis",
             "Transmission control module power relay sense circuit"},  // P0888
    {0x0889, "Getriebesteuergerät Hauptrelais Rückmeldung Stromkreis Bereich/Funktion",
             "Transmission control module power relay sense circuit range/performance"},  // P0889
    {0x088A, "Getriebesteuergerät Hauptrelais Rückmeldung Stromkreis Signal zu niedrig",
             "Transmission control module power relay sense circuit low"},  // P088A
    {0x088B, "Getriebesteuergerät Hauptrelais Rückmeldung Stromkreis Signal zu hoch",
             "Transmission control module power relay sense circuit high"},  // P088B
    {0x088C, "Getriebesteuergerät Hauptrelais Rückmeldung Stromkreis sporadisch",
             "Transmission control module power relay sense circuit intermittent"},  // P088C
    {0x0893, "Mehrere Gänge eingelegt",
             "Multiple gears engaged"},  // P0893
    {0x0894, "Getriebebauteil rutscht",
             "Transmission component slipping"},  // P0894
    {0x0895, "Schaltzeit zu kurz",
             "Shift time too short"},  // P0895
    {0x0896, "Schaltzeit zu lang",
             "Shift time too long"},  // P0896
    {0x0897, "Getriebeöl gealtert",
             "Transmission fluid deteriorated"},  // P0897
    {0x0898, "Getriebesteuerung Anforderung Warnleuchte Signal zu niedrig",
             "Transmission control system warning lamp request circuit low"},  // P0898
    {0x0899, "Getriebesteuerung Anforderung Warnleuchte Signal zu hoch",
             "Transmission control system warning lamp request circuit high"},  // P0899
    {0x0900, "Kupplungssteller Stromkreis/offen",
             "Clutch actuator circuit/open"},  // P0900
    {0x0901, "Kupplungssteller Stromkreis Bereich/Funktion",
             "Clutch actuator circuit range/performance"},  // P0901
    {0x0902, "Kupplungssteller Stromkreis Signal zu niedrig",
             "Clutch actuator circuit low"},  // P0902
    {0x0903, "Kupplungssteller Stromkreis Signal zu hoch",
             "Clutch actuator circuit high"},  // P0903
    {0x0904, "Gassenwahl Position Stromkreis",
             "Gate select position circuit"},  // P0904
    {0x0905, "Gassenwahl Position Stromkreis Bereich/Funktion",
             "Gate select position circuit range/performance"},  // P0905
    {0x0906, "Gassenwahl Position Stromkreis Signal zu niedrig",
             "Gate select position circuit low"},  // P0906
    {0x0907, "Gassenwahl Position Stromkreis Signal zu hoch",
             "Gate select position circuit high"},  // P0907
    {0x0908, "Gassenwahl Position Stromkreis sporadisch",
             "Gate select position circuit intermittent"},  // P0908
    {0x0909, "Gassenwahl Regelfehler",
             "Gate select control error"},  // P0909
    {0x0910, "Gassenwahl Steller Stromkreis/offen",
             "Gate select actuator circuit/open"},  // P0910
    {0x0911, "Gassenwahl Steller Stromkreis Bereich/Funktion",
             "Gate select actuator circuit range/performance"},  // P0911
    {0x0912, "Gassenwahl Steller Stromkreis Signal zu niedrig",
             "Gate select actuator circuit low"},  // P0912
    {0x0913, "Gassenwahl Steller Stromkreis Signal zu hoch",
             "Gate select actuator circuit high"},  // P0913
    {0x0914, "Schaltposition Stromkreis",
             "Gear shift position circuit"},  // P0914
    {0x0915, "Schaltposition Stromkreis Bereich/Funktion",
             "Gear shift position circuit range/performance"},  // P0915
    {0x0916, "Schaltposition Stromkreis Signal zu niedrig",
             "Gear shift position circuit low"},  // P0916
    {0x0917, "Schaltposition Stromkreis Signal zu hoch",
             "Gear shift position circuit high"},  // P0917
    {0x0918, "Schaltposition Stromkreis sporadisch",
             "Gear shift position circuit intermittent"},  // P0918
    {0x0919, "Schaltposition Regelfehler",
             "Gear shift position control error"},  // P0919
    {0x0920, "Schaltsteller vorwärts Stromkreis/offen",
             "Gear shift forward actuator circuit/open"},  // P0920
    {0x0921, "Schaltsteller vorwärts Stromkreis Bereich/Funktion",
             "Gear shift forward actuator circuit range/performance"},  // P0921
    {0x0922, "Schaltsteller vorwärts Stromkreis Signal zu niedrig",
             "Gear shift forward actuator circuit low"},  // P0922
    {0x0923, "Schaltsteller vorwärts Stromkreis Signal zu hoch",
             "Gear shift forward actuator circuit high"},  // P0923
    {0x0924, "Schaltsteller rückwärts Stromkreis/offen",
             "Gear shift reverse actuator circuit/open"},  // P0924
    {0x0925, "Schaltsteller rückwärts Stromkreis Bereich/Funktion",
             "Gear shift reverse actuator circuit range/performance"},  // P0925
    {0x0926, "Schaltsteller rückwärts Stromkreis Signal zu niedrig",
             "Gear shift reverse actuator circuit low"},  // P0926
    {0x0927, "Schaltsteller rückwärts Stromkreis Signal zu hoch",
             "Gear shift reverse actuator circuit high"},  // P0927
    {0x0928, "Schaltsperre Magnet Ansteuerung Stromkreis/offen",
             "Gear shift lock solenoid control circuit/open"},  // P0928
    {0x0929, "Schaltsperre Magnet Ansteuerung Stromkreis Bereich/Funktion",
             "Gear shift lock solenoid control circuit range/performance"},  // P0929
    {0x092A, "Schaltsperre Magnet Ansteuerung Stromkreis Signal zu niedrig",
             "Gear shift lock solenoid control circuit low"},  // P092A
    {0x092B, "Schaltsperre Magnet Ansteuerung Stromkreis Signal zu hoch",
             "Gear shift lock solenoid control circuit high"},  // P092B
    {0x0932, "Hydraulikdrucksensor Stromkreis",
             "Hydraulic pressure sensor circuit"},  // P0932
    {0x0933, "Hydraulikdrucksensor Stromkreis Bereich/Funktion",
             "Hydraulic pressure sensor circuit range/performance"},  // P0933
    {0x0934, "Hydraulikdrucksensor Stromkreis Signal zu niedrig",
             "Hydraulic pressure sensor circuit low"},  // P0934
    {0x0935, "Hydraulikdrucksensor Stromkreis Signal zu hoch",
             "Hydraulic pressure sensor circuit high"},  // P0935
    {0x0936, "Hydraulikdrucksensor Stromkreis sporadisch",
             "Hydraulic pressure sensor circuit intermittent"},  // P0936
    {0x0937, "Hydrauliköltemperaturfühler Stromkreis",
             "Hydraulic oil temperature sensor circuit"},  // P0937
    {0x0938, "Hydrauliköltemperaturfühler Stromkreis Bereich/Funktion",
             "Hydraulic oil temperature sensor circuit range/performance"},  // P0938
    {0x0939, "Hydrauliköltemperaturfühler Stromkreis Signal zu niedrig",
             "Hydraulic oil temperature sensor circuit low"},  // P0939
    {0x093A, "Hydrauliköltemperaturfühler Stromkreis Signal zu hoch",
             "Hydraulic oil temperature sensor circuit high"},  // P093A
    {0x093B, "Hydrauliköltemperaturfühler Stromkreis sporadisch",
             "Hydraulic oil temperature sensor circuit intermittent"},  // P093B
    {0x0942, "Hydraulikeinheit",
             "Hydraulic pressure unit"},  // P0942
    {0x0943, "Hydraulikeinheit Taktzeit zu kurz",
             "Hydraulic pressure unit cycling period too short"},  // P0943
    {0x0944, "Hydraulikeinheit Druckverlust",
             "Hydraulic pressure unit loss of pressure"},  // P0944
    {0x0945, "Hydraulikpumpe Relais Stromkreis/offen",
             "Hydraulic pump relay circuit/open"},  // P0945
    {0x0946, "Hydraulikpumpe Relais Stromkreis Bereich/Funktion",
             "Hydraulic pump relay circuit range/performance"},  // P0946
    {0x0947, "Hydraulikpumpe Relais Stromkreis Signal zu niedrig",
             "Hydraulic pump relay circuit low"},  // P0947
    {0x0948, "Hydraulikpumpe Relais Stromkreis Signal zu hoch",
             "Hydraulic pump relay circuit high"},  // P0948
    {0x0949, "Automatisiertes Schaltgetriebe Adaption nicht abgeschlossen",
             "Automated manual shift adaptive learning not complete"},  // P0949
    {0x0950, "Automatisiertes Schaltgetriebe Steuerung Stromkreis",
             "Automated manual shift control circuit"},  // P0950
    {0x0951, "Automatisiertes Schaltgetriebe Steuerung Stromkreis Bereich/Funktion",
             "Automated manual shift control circuit range/performance"},  // P0951
    {0x0952, "Automatisiertes Schaltgetriebe Steuerung Stromkreis Signal zu niedrig",
             "Automated manual shift control circuit low"},  // P0952
    {0x0953, "Automatisiertes Schaltgetriebe Steuerung Stromkreis Signal zu hoch",
             "Automated manual shift control circuit high"},  // P0953
    {0x0954, "Automatisiertes Schaltgetriebe Steuerung Stromkreis sporadisch",
             "Automated manual shift control circuit intermittent"},  // P0954
    {0x0955, "Automatisiertes Schaltgetriebe Modus Stromkreis",
             "Automated manual shift mode circuit"},  // P0955
    {0x0956, "Automatisiertes Schaltgetriebe Modus Stromkreis Bereich/Funktion",
             "Automated manual shift mode circuit range/performance"},  // P0956
    {0x0957, "Automatisiertes Schaltgetriebe Modus Stromkreis Signal zu niedrig",
             "Automated manual shift mode circuit low"},  // P0957
    {0x0958, "Automatisiertes Schaltgetriebe Modus Stromkreis Signal zu hoch",
             "Automated manual shift mode circuit high"},  // P0958
    {0x0959, "Automatisiertes Schaltgetriebe Modus Stromkreis sporadisch",
             "Automated manual shift mode circuit intermittent"},  // P0959
    {0x0960, "Druckregelmagnetventil A Ansteuerung Stromkreis/offen",
             "Pressure control solenoid A control circuit/open"},  // P0960
    {0x0961, "Druckregelmagnetventil A Ansteuerung Stromkreis Bereich/Funktion",
             "Pressure control solenoid A control circuit range/performance"},  // P0961
    {0x0962, "Druckregelmagnetventil A Ansteuerung Stromkreis Signal zu niedrig",
             "Pressure control solenoid A control circuit low"},  // P0962
    {0x0963, "Druckregelmagnetventil A Ansteuerung Stromkreis Signal zu hoch",
             "Pressure control solenoid A control circuit high"},  // P0963
    {0x0964, "Druckregelmagnetventil B Ansteuerung Stromkreis/offen",
             "Pressure control solenoid B control circuit/open"},  // P0964
    {0x0965, "Druckregelmagnetventil B Ansteuerung Stromkreis Bereich/Funktion",
             "Pressure control solenoid B control circuit range/performance"},  // P0965
    {0x0966, "Druckregelmagnetventil B Ansteuerung Stromkreis Signal zu niedrig",
             "Pressure control solenoid B control circuit low"},  // P0966
    {0x0967, "Druckregelmagnetventil B Ansteuerung Stromkreis Signal zu hoch",
             "Pressure control solenoid B control circuit high"},  // P0967
    {0x0968, "Druckregelmagnetventil C Ansteuerung Stromkreis/offen",
             "Pressure control solenoid C control circuit/open"},  // P0968
    {0x0969, "Druckregelmagnetventil C Ansteuerung Stromkreis Bereich/Funktion",
             "Pressure control solenoid C control circuit range/performance"},  // P0969
    {0x096A, "Druckregelmagnetventil C Ansteuerung Stromkreis Signal zu niedrig",
             "Pressure control solenoid C control circuit low"},  // P096A
    {0x096B, "Druckregelmagnetventil C Ansteuerung Stromkreis Signal zu hoch",
             "Pressure control solenoid C control circuit high"},  // P096B
    {0x0972, "Schaltmagnetventil A Ansteuerung Stromkreis Bereich/Funktion",
             "Shift solenoid A control circuit range/performance"},  // P0972
    {0x0973, "Schaltmagnetventil A Ansteuerung Stromkreis Signal zu niedrig",
             "Shift solenoid A control circuit low"},  // P0973
    {0x0974, "Schaltmagnetventil A Ansteuerung Stromkreis Signal zu hoch",
             "Shift solenoid A control circuit high"},  // P0974
    {0x0975, "Schaltmagnetventil B Ansteuerung Stromkreis Bereich/Funktion",
             "Shift solenoid B control circuit range/performance"},  // P0975
    {0x0976, "Schaltmagnetventil B Ansteuerung Stromkreis Signal zu niedrig",
             "Shift solenoid B control circuit low"},  // P0976
    {0x0977, "Schaltmagnetventil B Ansteuerung Stromkreis Signal zu hoch",
             "Shift solenoid B control circuit high"},  // P0977
    {0x0978, "Schaltmagnetventil C Ansteuerung Stromkreis Bereich/Funktion",
             "Shift solenoid C control circuit range/performance"},  // P0978
    {0x0979, "Schaltmagnetventil C Ansteuerung Stromkreis Signal zu niedrig",
             "Shift solenoid C control circuit low"},  // P0979
    {0x097A, "Schaltmagnetventil C Ansteuerung Stromkreis Signal zu hoch",
             "Shift solenoid C control circuit high"},  // P097A
    {0x097B, "Schaltmagnetventil D Ansteuerung Stromkreis Bereich/Funktion",
             "Shift solenoid D control circuit range/performance"},  // P097B
    {0x097C, "Schaltmagnetventil D Ansteuerung Stromkreis Signal zu niedrig",
             "Shift solenoid D control circuit low"},  // P097C
    {0x097D, "Schaltmagnetventil D Ansteuerung Stromkreis Signal zu hoch",
             "Shift solenoid D control circuit high"},  // P097D
    {0x097E, "Schaltmagnetventil E Ansteuerung Stromkreis Bereich/Funktion",
             "Shift solenoid E control circuit range/performance"},  // P097E
    {0x097F, "Schaltmagnetventil E Ansteuerung Stromkreis Signal zu niedrig",
             "Shift solenoid E control circuit low"},  // P097F
    {0x0980, "Schaltmagnetventil E Ansteuerung Stromkreis Signal zu hoch",
             "Shift solenoid E control circuit high"},  // P0980
    {0x0987, "Getriebeöldrucksensor/schalter E Stromkreis",
             "Transmission fluid pressure sensor/switch E circuit"},  // P0987
    {0x0988, "Getriebeöldrucksensor/schalter E Stromkreis Bereich/Funktion",
             "Transmission fluid pressure sensor/switch E circuit range/performance"},  // P0988
    {0x0989, "Getriebeöldrucksensor/schalter E Stromkreis Signal zu niedrig",
             "Transmission fluid pressure sensor/switch E circuit low"},  // P0989
    {0x098A, "Getriebeöldrucksensor/schalter E Stromkreis Signal zu hoch",
             "Transmission fluid pressure sensor/switch E circuit high"},  // P098A
    {0x098B, "Getriebeöldrucksensor/schalter E Stromkreis sporadisch",
             "Transmission fluid pressure sensor/switch E circuit intermittent"},  // P098B
    {0x0992, "Getriebeöldrucksensor/schalter F Stromkreis",
             "Transmission fluid pressure sensor/switch F circuit"},  // P0992
    {0x0993, "Getriebeöldrucksensor/schalter F Stromkreis Bereich/Funktion",
             "Transmission fluid pressure sensor/switch F circuit range/performance"},  // P0993
    {0x0994, "Getriebeöldrucksensor/schalter F Stromkreis Signal zu niedrig",
             "Transmission fluid pressure sensor/switch F circuit low"},  // P0994
    {0x0995, "Getriebeöldrucksensor/schalter F Stromkreis Signal zu hoch",
             "Transmission fluid pressure sensor/switch F circuit high"},  // P0995
    {0x0996, "Getriebeöldrucksensor/schalter F Stromkreis sporadisch",
             "Transmission fluid pressure sensor/switch F circuit intermittent"},  // P0996
    {0x0997, "Schaltmagnetventil F Ansteuerung Stromkreis Bereich/Funktion",
             "Shift solenoid F control circuit range/performance"},  // P0997
    {0x0998, "Schaltmagnetventil F Ansteuerung Stromkreis Signal zu niedrig",
             "Shift solenoid F control circuit low"},  // P0998
    {0x0999, "Schaltmagnetventil F Ansteuerung Stromkreis Signal zu hoch",
             "Shift solenoid F control circuit high"},  // P0999
    {0x0A00, "Antriebselektronik Kühlmitteltemperaturfühler Stromkreis",
             "Motor electronics coolant temperature sensor circuit"},  // P0A00
    {0x0A01, "Antriebselektronik Kühlmitteltemperaturfühler Stromkreis Bereich/Funktion",
             "Motor electronics coolant temperature sensor circuit range/performance"},  // P0A01
    {0x0A02, "Antriebselektronik Kühlmitteltemperaturfühler Stromkreis Signal zu niedrig",
             "Motor electronics coolant temperature sensor circuit low"},  // P0A02
    {0x0A03, "Antriebselektronik Kühlmitteltemperaturfühler Stromkreis Signal zu hoch",
             "Motor electronics coolant temperature sensor circuit high"},  // P0A03
    {0x0A04, "Antriebselektronik Kühlmitteltemperaturfühler Stromkreis sporadisch",
             "Motor electronics coolant temperature sensor circuit intermittent"},  // P0A04
    {0x0A05, "Antriebselektronik Kühlmittelpumpe Ansteuerung Stromkreis/offen",
             "Motor electronics coolant pump control circuit/open"},  // P0A05
    {0x0A06, "Antriebselektronik Kühlmittelpumpe Ansteuerung Signal zu niedrig",
             "Motor electronics coolant pump control circuit low"},  // P0A06
    {0x0A07, "Antriebselektronik Kühlmittelpumpe Ansteuerung Signal zu hoch",
             "Motor electronics coolant pump control circuit high"},  // P0A07
    {0x0A08, "Gleichspannungswandler Status Stromkreis",
             "DC/DC converter status circuit"},  // P0A08
    {0x0A09, "Gleichspannungswandler Status Signal zu niedrig",
             "DC/DC converter status circuit low"},  // P0A09
    {0x0A0A, "Gleichspannungswandler Status Signal zu hoch",
             "DC/DC converter status circuit high"},  // P0A0A
    {0x0A0B, "Hochvoltbatterie Modul 1 Spannung außerhalb Bereich",
             "Hybrid battery pack module 1 voltage out of range"},  // P0A0B
    {0x0A0C, "Hochvoltbatterie Modul 2 Spannung außerhalb Bereich",
             "Hybrid battery pack module 2 voltage out of range"},  // P0A0C
    {0x0A0D, "Hochvoltbatterie Modul 3 Spannung außerhalb Bereich",
             "Hybrid battery pack module 3 voltage out of range"},  // P0A0D
    {0x0A0E, "Hochvoltbatterie Modul 4 Spannung außerhalb Bereich",
             "Hybrid battery pack module 4 voltage out of range"},  // P0A0E
    {0x0A0F, "Hochvoltbatterie Modul 5 Spannung außerhalb Bereich",
             "Hybrid battery pack module 5 voltage out of range"},  // P0A0F
    {0x0A10, "Hochvoltbatterie Modul 6 Spannung außerhalb Bereich",
             "Hybrid battery pack module 6 voltage out of range"},  // P0A10
    {0x0A11, "Hochvoltbatterie Modul 7 Spannung außerhalb Bereich",
             "Hybrid battery pack module 7 voltage out of range"},  // P0A11
    {0x0A12, "Hochvoltbatterie Modul 8 Spannung außerhalb Bereich",
             "Hybrid battery pack module 8 voltage out of range"},  // P0A12
    {0x0A13, "Hochvoltbatterie Modul 9 Spannung außerhalb Bereich",
             "Hybrid battery pack module 9 voltage out of range"},  // P0A13
    {0x0A14, "Hochvoltbatterie Modul 10 Spannung außerhalb Bereich",
             "Hybrid battery pack module 10 voltage out of range"},  // P0A14
    {0x0A15, "Hochvoltbatterie Modul 11 Spannung außerhalb Bereich",
             "Hybrid battery pack module 11 voltage out of range"},  // P0A15
    {0x0A16, "Hochvoltbatterie Modul 12 Spannung außerhalb Bereich",
             "Hybrid battery pack module 12 voltage out of range"},  // P0A16
    {0x0A17, "Hochvoltbatterie Modul 13 Spannung außerhalb Bereich",
             "Hybrid battery pack module 13 voltage out of range"},  // P0A17
    {0x0A18, "Hochvoltbatterie Modul 14 Spannung außerhalb Bereich",
             "Hybrid battery pack module 14 voltage out of range"},  // P0A18
    {0x0A19, "Hochvoltbatterie Modul 15 Spannung außerhalb Bereich",
             "Hybrid battery pack module 15 voltage out of range"},  // P0A19
    {0x0A1A, "Hochvoltbatterie Modul 16 Spannung außerhalb Bereich",
             "Hybrid battery pack module 16 voltage out of range"},  // P0A1A
    {0x0A1B, "Hochvoltbatterie Modul 17 Spannung außerhalb Bereich",
             "Hybrid battery pack module 17 voltage out of range"},  // P0A1B
    {0x0A1C, "Hochvoltbatterie Modul 18 Spannung außerhalb Bereich",
             "Hybrid battery pack module 18 voltage out of range"},  // P0A1C
    {0x0A1D, "Hochvoltbatterie Modul 19 Spannung außerhalb Bereich",
             "Hybrid battery pack module 19 voltage out of range"},  // P0A1D
    {0x0A1E, "Hochvoltbatterie Modul 20 Spannung außerhalb Bereich",
             "Hybrid battery pack module 20 voltage out of range"},  // P0A1E
    {0x0A20, "Hochvoltbatterie Modul 1 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 1 temperature out of range"},  // P0A20
    {0x0A21, "Hochvoltbatterie Modul 2 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 2 temperature out of range"},  // P0A21
    {0x0A22, "Hochvoltbatterie Modul 3 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 3 temperature out of range"},  // P0A22
    {0x0A23, "Hochvoltbatterie Modul 4 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 4 temperature out of range"},  // P0A23
    {0x0A24, "Hochvoltbatterie Modul 5 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 5 temperature out of range"},  // P0A24
    {0x0A25, "Hochvoltbatterie Modul 6 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 6 temperature out of range"},  // P0A25
    {0x0A26, "Hochvoltbatterie Modul 7 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 7 temperature out of range"},  // P0A26
    {0x0A27, "Hochvoltbatterie Modul 8 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 8 temperature out of range"},  // P0A27
    {0x0A28, "Hochvoltbatterie Modul 9 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 9 temperature out of range"},  // P0A28
    {0x0A29, "Hochvoltbatterie Modul 10 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 10 temperature out of range"},  // P0A29
    {0x0A2A, "Hochvoltbatterie Modul 11 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 11 temperature out of range"},  // P0A2A
    {0x0A2B, "Hochvoltbatterie Modul 12 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 12 temperature out of range"},  // P0A2B
    {0x0A2C, "Hochvoltbatterie Modul 13 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 13 temperature out of range"},  // P0A2C
    {0x0A2D, "Hochvoltbatterie Modul 14 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 14 temperature out of range"},  // P0A2D
    {0x0A2E, "Hochvoltbatterie Modul 15 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 15 temperature out of range"},  // P0A2E
    {0x0A2F, "Hochvoltbatterie Modul 16 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 16 temperature out of range"},  // P0A2F
    {0x0A30, "Hochvoltbatterie Modul 17 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 17 temperature out of range"},  // P0A30
    {0x0A31, "Hochvoltbatterie Modul 18 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 18 temperature out of range"},  // P0A31
    {0x0A32, "Hochvoltbatterie Modul 19 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 19 temperature out of range"},  // P0A32
    {0x0A33, "Hochvoltbatterie Modul 20 Temperatur außerhalb Bereich",
             "Hybrid battery pack module 20 temperature out of range"},  // P0A33
    {0x0B00, "Hochvoltbatterie Zelle 1 Spannung zu niedrig",
             "Hybrid battery pack cell 1 voltage too low"},  // P0B00
    {0x0B01, "Hochvoltbatterie Zelle 1 Spannung zu hoch",
             "Hybrid battery pack cell 1 voltage too high"},  // P0B01
    {0x0B02, "Hochvoltbatterie Zelle 2 Spannung zu niedrig",
             "Hybrid battery pack cell 2 voltage too low"},  // P0B02
    {0x0B03, "Hochvoltbatterie Zelle 2 Spannung zu hoch",
             "Hybrid battery pack cell 2 voltage too high"},  // P0B03
    {0x0B04, "Hochvoltbatterie Zelle 3 Spannung zu niedrig",
             "Hybrid battery pack cell 3 voltage too low"},  // P0B04
    {0x0B05, "Hochvoltbatterie Zelle 3 Spannung zu hoch",
             "Hybrid battery pack cell 3 voltage too high"},  // P0B05
    {0x0B06, "Hochvoltbatterie Zelle 4 Spannung zu niedrig",
             "Hybrid battery pack cell 4 voltage too low"},  // P0B06
    {0x0B07, "Hochvoltbatterie Zelle 4 Spannung zu hoch",
             "Hybrid battery pack cell 4 voltage too high"},  // P0B07
    {0x0B08, "Hochvoltbatterie Zelle 5 Spannung zu niedrig",
             "Hybrid battery pack cell 5 voltage too low"},  // P0B08
    {0x0B09, "Hochvoltbatterie Zelle 5 Spannung zu hoch",
             "Hybrid battery pack cell 5 voltage too high"},  // P0B09
    {0x0B0A, "Hochvoltbatterie Zelle 6 Spannung zu niedrig",
             "Hybrid battery pack cell 6 voltage too low"},  // P0B0A
    {0x0B0B, "Hochvoltbatterie Zelle 6 Spannung zu hoch",
             "Hybrid battery pack cell 6 voltage too high"},  // P0B0B
    {0x0B0C, "Hochvoltbatterie Zelle 7 Spannung zu niedrig",
             "Hybrid battery pack cell 7 voltage too low"},  // P0B0C
    {0x0B0D, "Hochvoltbatterie Zelle 7 Spannung zu hoch",
             "Hybrid battery pack cell 7 voltage too high"},  // P0B0D
    {0x0B0E, "Hochvoltbatterie Zelle 8 Spannung zu niedrig",
             "Hybrid battery pack cell 8 voltage too low"},  // P0B0E
    {0x0B0F, "Hochvoltbatterie Zelle 8 Spannung zu hoch",
             "Hybrid battery pack cell 8 voltage too high"},  // P0B0F
    {0x0B10, "Hochvoltbatterie Zelle 9 Spannung zu niedrig",
             "Hybrid battery pack cell 9 voltage too low"},  // P0B10
    {0x0B11, "Hochvoltbatterie Zelle 9 Spannung zu hoch",
             "Hybrid battery pack cell 9 voltage too high"},  // P0B11
    {0x0B12, "Hochvoltbatterie Zelle 10 Spannung zu niedrig",
             "Hybrid battery pack cell 10 voltage too low"},  // P0B12
    {0x0B13, "Hochvoltbatterie Zelle 10 Spannung zu hoch",
             "Hybrid battery pack cell 10 voltage too high"},  // P0B13
    {0x0B14, "Hochvoltbatterie Zelle 11 Spannung zu niedrig",
             "Hybrid battery pack cell 11 voltage too low"},  // P0B14
    {0x0B15, "Hochvoltbatterie Zelle 11 Spannung zu hoch",
             "Hybrid battery pack cell 11 voltage too high"},  // P0B15
    {0x0B16, "Hochvoltbatterie Zelle 12 Spannung zu niedrig",
             "Hybrid battery pack cell 12 voltage too low"},  // P0B16
    {0x0B17, "Hochvoltbatterie Zelle 12 Spannung zu hoch",
             "Hybrid battery pack cell 12 voltage too high"},  // P0B17
    {0x0B18, "Hochvoltbatterie Zelle 13 Spannung zu niedrig",
             "Hybrid battery pack cell 13 voltage too low"},  // P0B18
    {0x0B19, "Hochvoltbatterie Zelle 13 Spannung zu hoch",
             "Hybrid battery pack cell 13 voltage too high"},  // P0B19
    {0x0B1A, "Hochvoltbatterie Zelle 14 Spannung zu niedrig",
             "Hybrid battery pack cell 14 voltage too low"},  // P0B1A
    {0x0B1B, "Hochvoltbatterie Zelle 14 Spannung zu hoch",
             "Hybrid battery pack cell 14 voltage too high"},  // P0B1B
    {0x0B1C, "Hochvoltbatterie Zelle 15 Spannung zu niedrig",
             "Hybrid battery pack cell 15 voltage too low"},  // P0B1C
    {0x0B1D, "Hochvoltbatterie Zelle 15 Spannung zu hoch",
             "Hybrid battery pack cell 15 voltage too high"},  // P0B1D
    {0x0B1E, "Hochvoltbatterie Zelle 16 Spannung zu niedrig",
             "Hybrid battery pack cell 16 voltage too low"},  // P0B1E
    {0x0B1F, "Hochvoltbatterie Zelle 16 Spannung zu hoch",
             "Hybrid battery pack cell 16 voltage too high"},  // P0B1F
    {0x0B20, "Hochvoltbatterie Zelle 17 Spannung zu niedrig",
             "Hybrid battery pack cell 17 voltage too low"},  // P0B20
    {0x0B21, "Hochvoltbatterie Zelle 17 Spannung zu hoch",
             "Hybrid battery pack cell 17 voltage too high"},  // P0B21
    {0x0B22, "Hochvoltbatterie Zelle 18 Spannung zu niedrig",
             "Hybrid battery pack cell 18 voltage too low"},  // P0B22
    {0x0B23, "Hochvoltbatterie Zelle 18 Spannung zu hoch",
             "Hybrid battery pack cell 18 voltage too high"},  // P0B23
    {0x0B24, "Hochvoltbatterie Zelle 19 Spannung zu niedrig",
             "Hybrid battery pack cell 19 voltage too low"},  // P0B24
    {0x0B25, "Hochvoltbatterie Zelle 19 Spannung zu hoch",
             "Hybrid battery pack cell 19 voltage too high"},  // P0B25
    {0x0B26, "Hochvoltbatterie Zelle 20 Spannung zu niedrig",
             "Hybrid battery pack cell 20 voltage too low"},  // P0B26
    {0x0B27, "Hochvoltbatterie Zelle 20 Spannung zu hoch",
             "Hybrid battery pack cell 20 voltage too high"},  // P0B27
    {0x0B28, "Hochvoltbatterie Zelle 21 Spannung zu niedrig",
             "Hybrid battery pack cell 21 voltage too low"},  // P0B28
    {0x0B29, "Hochvoltbatterie Zelle 21 Spannung zu hoch",
             "Hybrid battery pack cell 21 voltage too high"},  // P0B29
    {0x0B2A, "Hochvoltbatterie Zelle 22 Spannung zu niedrig",
             "Hybrid battery pack cell 22 voltage too low"},  // P0B2A
    {0x0B2B, "Hochvoltbatterie Zelle 22 Spannung zu hoch",
             "Hybrid battery pack cell 22 voltage too high"},  // P0B2B
    {0x0B2C, "Hochvoltbatterie Zelle 23 Spannung zu niedrig",
             "Hybrid battery pack cell 23 voltage too low"},  // P0B2C
    {0x0B2D, "Hochvoltbatterie Zelle 23 Spannung zu hoch",
             "Hybrid battery pack cell 23 voltage too high"},  // P0B2D
    {0x0B2E, "Hochvoltbatterie Zelle 24 Spannung zu niedrig",
             "Hybrid battery pack cell 24 voltage too low"},  // P0B2E
    {0x0B2F, "Hochvoltbatterie Zelle 24 Spannung zu hoch",
             "Hybrid battery pack cell 24 voltage too high"},  // P0B2F
    {0x0B30, "Hochvoltbatterie Zelle 25 Spannung zu niedrig",
             "Hybrid battery pack cell 25 voltage too low"},  // P0B30
    {0x0B31, "Hochvoltbatterie Zelle 25 Spannung zu hoch",
             "Hybrid battery pack cell 25 voltage too high"},  // P0B31
    {0x0B32, "Hochvoltbatterie Zelle 26 Spannung zu niedrig",
             "Hybrid battery pack cell 26 voltage too low"},  // P0B32
    {0x0B33, "Hochvoltbatterie Zelle 26 Spannung zu hoch",
             "Hybrid battery pack cell 26 voltage too high"},  // P0B33
    {0x0B34, "Hochvoltbatterie Zelle 27 Spannung zu niedrig",
             "Hybrid battery pack cell 27 voltage too low"},  // P0B34
    {0x0B35, "Hochvoltbatterie Zelle 27 Spannung zu hoch",
             "Hybrid battery pack cell 27 voltage too high"},  // P0B35
    {0x0B36, "Hochvoltbatterie Zelle 28 Spannung zu niedrig",
             "Hybrid battery pack cell 28 voltage too low"},  // P0B36
    {0x0B37, "Hochvoltbatterie Zelle 28 Spannung zu hoch",
             "Hybrid battery pack cell 28 voltage too high"},  // P0B37
    {0x0B38, "Hochvoltbatterie Zelle 29 Spannung zu niedrig",
             "Hybrid battery pack cell 29 voltage too low"},  // P0B38
    {0x0B39, "Hochvoltbatterie Zelle 29 Spannung zu hoch",
             "Hybrid battery pack cell 29 voltage too high"},  // P0B39
    {0x0B3A, "Hochvoltbatterie Zelle 30 Spannung zu niedrig",
             "Hybrid battery pack cell 30 voltage too low"},  // P0B3A
    {0x0B3B, "Hochvoltbatterie Zelle 30 Spannung zu hoch",
             "Hybrid battery pack cell 30 voltage too high"},  // P0B3B
    {0x0B3C, "Hochvoltbatterie Zelle 31 Spannung zu niedrig",
             "Hybrid battery pack cell 31 voltage too low"},  // P0B3C
    {0x0B3D, "Hochvoltbatterie Zelle 31 Spannung zu hoch",
             "Hybrid battery pack cell 31 voltage too high"},  // P0B3D
    {0x0B3E, "Hochvoltbatterie Zelle 32 Spannung zu niedrig",
             "Hybrid battery pack cell 32 voltage too low"},  // P0B3E
    {0x0B3F, "Hochvoltbatterie Zelle 32 Spannung zu hoch",
             "Hybrid battery pack cell 32 voltage too high"},  // P0B3F
    {0x0B40, "Hochvoltbatterie Zelle 33 Spannung zu niedrig",
             "Hybrid battery pack cell 33 voltage too low"},  // P0B40
    {0x0B41, "Hochvoltbatterie Zelle 33 Spannung zu hoch",
             "Hybrid battery pack cell 33 voltage too high"},  // P0B41
    {0x0B42, "Hochvoltbatterie Zelle 34 Spannung zu niedrig",
             "Hybrid battery pack cell 34 voltage too low"},  // P0B42
    {0x0B43, "Hochvoltbatterie Zelle 34 Spannung zu hoch",
             "Hybrid battery pack cell 34 voltage too high"},  // P0B43
    {0x0B44, "Hochvoltbatterie Zelle 35 Spannung zu niedrig",
             "Hybrid battery pack cell 35 voltage too low"},  // P0B44
    {0x0B45, "Hochvoltbatterie Zelle 35 Spannung zu hoch",
             "Hybrid battery pack cell 35 voltage too high"},  // P0B45
    {0x0B46, "Hochvoltbatterie Zelle 36 Spannung zu niedrig",
             "Hybrid battery pack cell 36 voltage too low"},  // P0B46
    {0x0B47, "Hochvoltbatterie Zelle 36 Spannung zu hoch",
             "Hybrid battery pack cell 36 voltage too high"},  // P0B47
    {0x0B48, "Hochvoltbatterie Zelle 37 Spannung zu niedrig",
             "Hybrid battery pack cell 37 voltage too low"},  // P0B48
    {0x0B49, "Hochvoltbatterie Zelle 37 Spannung zu hoch",
             "Hybrid battery pack cell 37 voltage too high"},  // P0B49
    {0x0B4A, "Hochvoltbatterie Zelle 38 Spannung zu niedrig",
             "Hybrid battery pack cell 38 voltage too low"},  // P0B4A
    {0x0B4B, "Hochvoltbatterie Zelle 38 Spannung zu hoch",
             "Hybrid battery pack cell 38 voltage too high"},  // P0B4B
    {0x0B4C, "Hochvoltbatterie Zelle 39 Spannung zu niedrig",
             "Hybrid battery pack cell 39 voltage too low"},  // P0B4C
    {0x0B4D, "Hochvoltbatterie Zelle 39 Spannung zu hoch",
             "Hybrid battery pack cell 39 voltage too high"},  // P0B4D
    {0x0B4E, "Hochvoltbatterie Zelle 40 Spannung zu niedrig",
             "Hybrid battery pack cell 40 voltage too low"},  // P0B4E
    {0x0B4F, "Hochvoltbatterie Zelle 40 Spannung zu hoch",
             "Hybrid battery pack cell 40 voltage too high"},  // P0B4F
    {0x0B50, "Hochvoltbatterie Zelle 41 Spannung zu niedrig",
             "Hybrid battery pack cell 41 voltage too low"},  // P0B50
    {0x0B51, "Hochvoltbatterie Zelle 41 Spannung zu hoch",
             "Hybrid battery pack cell 41 voltage too high"},  // P0B51
    {0x0B52, "Hochvoltbatterie Zelle 42 Spannung zu niedrig",
             "Hybrid battery pack cell 42 voltage too low"},  // P0B52
    {0x0B53, "Hochvoltbatterie Zelle 42 Spannung zu hoch",
             "Hybrid battery pack cell 42 voltage too high"},  // P0B53
    {0x0B54, "Hochvoltbatterie Zelle 43 Spannung zu niedrig",
             "Hybrid battery pack cell 43 voltage too low"},  // P0B54
    {0x0B55, "Hochvoltbatterie Zelle 43 Spannung zu hoch",
             "Hybrid battery pack cell 43 voltage too high"},  // P0B55
    {0x0B56, "Hochvoltbatterie Zelle 44 Spannung zu niedrig",
             "Hybrid battery pack cell 44 voltage too low"},  // P0B56
    {0x0B57, "Hochvoltbatterie Zelle 44 Spannung zu hoch",
             "Hybrid battery pack cell 44 voltage too high"},  // P0B57
    {0x0B58, "Hochvoltbatterie Zelle 45 Spannung zu niedrig",
             "Hybrid battery pack cell 45 voltage too low"},  // P0B58
    {0x0B59, "Hochvoltbatterie Zelle 45 Spannung zu hoch",
             "Hybrid battery pack cell 45 voltage too high"},  // P0B59
    {0x0B5A, "Hochvoltbatterie Zelle 46 Spannung zu niedrig",
             "Hybrid battery pack cell 46 voltage too low"},  // P0B5A
    {0x0B5B, "Hochvoltbatterie Zelle 46 Spannung zu hoch",
             "Hybrid battery pack cell 46 voltage too high"},  // P0B5B
    {0x0B5C, "Hochvoltbatterie Zelle 47 Spannung zu niedrig",
             "Hybrid battery pack cell 47 voltage too low"},  // P0B5C
    {0x0B5D, "Hochvoltbatterie Zelle 47 Spannung zu hoch",
             "Hybrid battery pack cell 47 voltage too high"},  // P0B5D
    {0x0B5E, "Hochvoltbatterie Zelle 48 Spannung zu niedrig",
             "Hybrid battery pack cell 48 voltage too low"},  // P0B5E
    {0x0B5F, "Hochvoltbatterie Zelle 48 Spannung zu hoch",
             "Hybrid battery pack cell 48 voltage too high"},  // P0B5F
    {0x0B60, "Hochvoltbatterie Zelle 49 Spannung zu niedrig",
             "Hybrid battery pack cell 49 voltage too low"},  // P0B60
    {0x0B61, "Hochvoltbatterie Zelle 49 Spannung zu hoch",
             "Hybrid battery pack cell 49 voltage too high"},  // P0B61
    {0x0B62, "Hochvoltbatterie Zelle 50 Spannung zu niedrig",
             "Hybrid battery pack cell 50 voltage too low"},  // P0B62
    {0x0B63, "Hochvoltbatterie Zelle 50 Spannung zu hoch",
             "Hybrid battery pack cell 50 voltage too high"},  // P0B63
    {0x0B64, "Hochvoltbatterie Zelle 51 Spannung zu niedrig",
             "Hybrid battery pack cell 51 voltage too low"},  // P0B64
    {0x0B65, "Hochvoltbatterie Zelle 51 Spannung zu hoch",
             "Hybrid battery pack cell 51 voltage too high"},  // P0B65
    {0x0B66, "Hochvoltbatterie Zelle 52 Spannung zu niedrig",
             "Hybrid battery pack cell 52 voltage too low"},  // P0B66
    {0x0B67, "Hochvoltbatterie Zelle 52 Spannung zu hoch",
             "Hybrid battery pack cell 52 voltage too high"},  // P0B67
    {0x0B68, "Hochvoltbatterie Zelle 53 Spannung zu niedrig",
             "Hybrid battery pack cell 53 voltage too low"},  // P0B68
    {0x0B69, "Hochvoltbatterie Zelle 53 Spannung zu hoch",
             "Hybrid battery pack cell 53 voltage too high"},  // P0B69
    {0x0B6A, "Hochvoltbatterie Zelle 54 Spannung zu niedrig",
             "Hybrid battery pack cell 54 voltage too low"},  // P0B6A
    {0x0B6B, "Hochvoltbatterie Zelle 54 Spannung zu hoch",
             "Hybrid battery pack cell 54 voltage too high"},  // P0B6B
    {0x0B6C, "Hochvoltbatterie Zelle 55 Spannung zu niedrig",
             "Hybrid battery pack cell 55 voltage too low"},  // P0B6C
    {0x0B6D, "Hochvoltbatterie Zelle 55 Spannung zu hoch",
             "Hybrid battery pack cell 55 voltage too high"},  // P0B6D
    {0x0B6E, "Hochvoltbatterie Zelle 56 Spannung zu niedrig",
             "Hybrid battery pack cell 56 voltage too low"},  // P0B6E
    {0x0B6F, "Hochvoltbatterie Zelle 56 Spannung zu hoch",
             "Hybrid battery pack cell 56 voltage too high"},  // P0B6F
    {0x0B70, "Hochvoltbatterie Zelle 57 Spannung zu niedrig",
             "Hybrid battery pack cell 57 voltage too low"},  // P0B70
    {0x0B71, "Hochvoltbatterie Zelle 57 Spannung zu hoch",
             "Hybrid battery pack cell 57 voltage too high"},  // P0B71
    {0x0B72, "Hochvoltbatterie Zelle 58 Spannung zu niedrig",
             "Hybrid battery pack cell 58 voltage too low"},  // P0B72
    {0x0B73, "Hochvoltbatterie Zelle 58 Spannung zu hoch",
             "Hybrid battery pack cell 58 voltage too high"},  // P0B73
    {0x0B74, "Hochvoltbatterie Zelle 59 Spannung zu niedrig",
             "Hybrid battery pack cell 59 voltage too low"},  // P0B74
    {0x0B75, "Hochvoltbatterie Zelle 59 Spannung zu hoch",
             "Hybrid battery pack cell 59 voltage too high"},  // P0B75
    {0x0B76, "Hochvoltbatterie Zelle 60 Spannung zu niedrig",
             "Hybrid battery pack cell 60 voltage too low"},  // P0B76
    {0x0B77, "Hochvoltbatterie Zelle 60 Spannung zu hoch",
             "Hybrid battery pack cell 60 voltage too high"},  // P0B77
    {0x0B78, "Hochvoltbatterie Zelle 61 Spannung zu niedrig",
             "Hybrid battery pack cell 61 voltage too low"},  // P0B78
    {0x0B79, "Hochvoltbatterie Zelle 61 Spannung zu hoch",
             "Hybrid battery pack cell 61 voltage too high"},  // P0B79
    {0x0B7A, "Hochvoltbatterie Zelle 62 Spannung zu niedrig",
             "Hybrid battery pack cell 62 voltage too low"},  // P0B7A
    {0x0B7B, "Hochvoltbatterie Zelle 62 Spannung zu hoch",
             "Hybrid battery pack cell 62 voltage too high"},  // P0B7B
    {0x0B7C, "Hochvoltbatterie Zelle 63 Spannung zu niedrig",
             "Hybrid battery pack cell 63 voltage too low"},  // P0B7C
    {0x0B7D, "Hochvoltbatterie Zelle 63 Spannung zu hoch",
             "Hybrid battery pack cell 63 voltage too high"},  // P0B7D
    {0x0B7E, "Hochvoltbatterie Zelle 64 Spannung zu niedrig",
             "Hybrid battery pack cell 64 voltage too low"},  // P0B7E
    {0x0B7F, "Hochvoltbatterie Zelle 64 Spannung zu hoch",
             "Hybrid battery pack cell 64 voltage too high"},  // P0B7F
    {0x0B80, "Hochvoltbatterie Zelle 65 Spannung zu niedrig",
             "Hybrid battery pack cell 65 voltage too low"},  // P0B80
    {0x0B81, "Hochvoltbatterie Zelle 65 Spannung zu hoch",
             "Hybrid battery pack cell 65 voltage too high"},  // P0B81
    {0x0B82, "Hochvoltbatterie Zelle 66 Spannung zu niedrig",
             "Hybrid battery pack cell 66 voltage too low"},  // P0B82
    {0x0B83, "Hochvoltbatterie Zelle 66 Spannung zu hoch",
             "Hybrid battery pack cell 66 voltage too high"},  // P0B83
    {0x0B84, "Hochvoltbatterie Zelle 67 Spannung zu niedrig",
             "Hybrid battery pack cell 67 voltage too low"},  // P0B84
    {0x0B85, "Hochvoltbatterie Zelle 67 Spannung zu hoch",
             "Hybrid battery pack cell 67 voltage too high"},  // P0B85
    {0x0B86, "Hochvoltbatterie Zelle 68 Spannung zu niedrig",
             "Hybrid battery pack cell 68 voltage too low"},  // P0B86
    {0x0B87, "Hochvoltbatterie Zelle 68 Spannung zu hoch",
             "Hybrid battery pack cell 68 voltage too high"},  // P0B87
    {0x0B88, "Hochvoltbatterie Zelle 69 Spannung zu niedrig",
             "Hybrid battery pack cell 69 voltage too low"},  // P0B88
    {0x0B89, "Hochvoltbatterie Zelle 69 Spannung zu hoch",
             "Hybrid battery pack cell 69 voltage too high"},  // P0B89
    {0x0B8A, "Hochvoltbatterie Zelle 70 Spannung zu niedrig",
             "Hybrid battery pack cell 70 voltage too low"},  // P0B8A
    {0x0B8B, "Hochvoltbatterie Zelle 70 Spannung zu hoch",
             "Hybrid battery pack cell 70 voltage too high"},  // P0B8B
    {0x0B8C, "Hochvoltbatterie Zelle 71 Spannung zu niedrig",
             "Hybrid battery pack cell 71 voltage too low"},  // P0B8C
    {0x0B8D, "Hochvoltbatterie Zelle 71 Spannung zu hoch",
             "Hybrid battery pack cell 71 voltage too high"},  // P0B8D
    {0x0B8E, "Hochvoltbatterie Zelle 72 Spannung zu niedrig",
             "Hybrid battery pack cell 72 voltage too low"},  // P0B8E
    {0x0B8F, "Hochvoltbatterie Zelle 72 Spannung zu hoch",
             "Hybrid battery pack cell 72 voltage too high"},  // P0B8F
    {0x0B90, "Hochvoltbatterie Zelle 73 Spannung zu niedrig",
             "Hybrid battery pack cell 73 voltage too low"},  // P0B90
    {0x0B91, "Hochvoltbatterie Zelle 73 Spannung zu hoch",
             "Hybrid battery pack cell 73 voltage too high"},  // P0B91
    {0x0B92, "Hochvoltbatterie Zelle 74 Spannung zu niedrig",
             "Hybrid battery pack cell 74 voltage too low"},  // P0B92
    {0x0B93, "Hochvoltbatterie Zelle 74 Spannung zu hoch",
             "Hybrid battery pack cell 74 voltage too high"},  // P0B93
    {0x0B94, "Hochvoltbatterie Zelle 75 Spannung zu niedrig",
             "Hybrid battery pack cell 75 voltage too low"},  // P0B94
    {0x0B95, "Hochvoltbatterie Zelle 75 Spannung zu hoch",
             "Hybrid battery pack cell 75 voltage too high"},  // P0B95
    {0x0B96, "Hochvoltbatterie Zelle 76 Spannung zu niedrig",
             "Hybrid battery pack cell 76 voltage too low"},  // P0B96
    {0x0B97, "Hochvoltbatterie Zelle 76 Spannung zu hoch",
             "Hybrid battery pack cell 76 voltage too high"},  // P0B97
    {0x0B98, "Hochvoltbatterie Zelle 77 Spannung zu niedrig",
             "Hybrid battery pack cell 77 voltage too low"},  // P0B98
    {0x0B99, "Hochvoltbatterie Zelle 77 Spannung zu hoch",
             "Hybrid battery pack cell 77 voltage too high"},  // P0B99
    {0x0B9A, "Hochvoltbatterie Zelle 78 Spannung zu niedrig",
             "Hybrid battery pack cell 78 voltage too low"},  // P0B9A
    {0x0B9B, "Hochvoltbatterie Zelle 78 Spannung zu hoch",
             "Hybrid battery pack cell 78 voltage too high"},  // P0B9B
    {0x0B9C, "Hochvoltbatterie Zelle 79 Spannung zu niedrig",
             "Hybrid battery pack cell 79 voltage too low"},  // P0B9C
    {0x0B9D, "Hochvoltbatterie Zelle 79 Spannung zu hoch",
             "Hybrid battery pack cell 79 voltage too high"},  // P0B9D
    {0x0B9E, "Hochvoltbatterie Zelle 80 Spannung zu niedrig",
             "Hybrid battery pack cell 80 voltage too low"},  // P0B9E
    {0x0B9F, "Hochvoltbatterie Zelle 80 Spannung zu hoch",
             "Hybrid battery pack cell 80 voltage too high"},  // P0B9F
    {0x0BA0, "Hochvoltbatterie Zelle 81 Spannung zu niedrig",
             "Hybrid battery pack cell 81 voltage too low"},  // P0BA0
    {0x0BA1, "Hochvoltbatterie Zelle 81 Spannung zu hoch",
             "Hybrid battery pack cell 81 voltage too high"},  // P0BA1
    {0x0BA2, "Hochvoltbatterie Zelle 82 Spannung zu niedrig",
             "Hybrid battery pack cell 82 voltage too low"},  // P0BA2
    {0x0BA3, "Hochvoltbatterie Zelle 82 Spannung zu hoch",
             "Hybrid battery pack cell 82 voltage too high"},  // P0BA3
    {0x0BA4, "Hochvoltbatterie Zelle 83 Spannung zu niedrig",
             "Hybrid battery pack cell 83 voltage too low"},  // P0BA4
    {0x0BA5, "Hochvoltbatterie Zelle 83 Spannung zu hoch",
             "Hybrid battery pack cell 83 voltage too high"},  // P0BA5
    {0x0BA6, "Hochvoltbatterie Zelle 84 Spannung zu niedrig",
             "Hybrid battery pack cell 84 voltage too low"},  // P0BA6
    {0x0BA7, "Hochvoltbatterie Zelle 84 Spannung zu hoch",
             "Hybrid battery pack cell 84 voltage too high"},  // P0BA7
    {0x0BA8, "Hochvoltbatterie Zelle 85 Spannung zu niedrig",
             "Hybrid battery pack cell 85 voltage too low"},  // P0BA8
    {0x0BA9, "Hochvoltbatterie Zelle 85 Spannung zu hoch",
             "Hybrid battery pack cell 85 voltage too high"},  // P0BA9
    {0x0BAA, "Hochvoltbatterie Zelle 86 Spannung zu niedrig",
             "Hybrid battery pack cell 86 voltage too low"},  // P0BAA
    {0x0BAB, "Hochvoltbatterie Zelle 86 Spannung zu hoch",
             "Hybrid battery pack cell 86 voltage too high"},  // P0BAB
    {0x0BAC, "Hochvoltbatterie Zelle 87 Spannung zu niedrig",
             "Hybrid battery pack cell 87 voltage too low"},  // P0BAC
    {0x0BAD, "Hochvoltbatterie Zelle 87 Spannung zu hoch",
             "Hybrid battery pack cell 87 voltage too high"},  // P0BAD
    {0x0BAE, "Hochvoltbatterie Zelle 88 Spannung zu niedrig",
             "Hybrid battery pack cell 88 voltage too low"},  // P0BAE
    {0x0BAF, "Hochvoltbatterie Zelle 88 Spannung zu hoch",
             "Hybrid battery pack cell 88 voltage too high"},  // P0BAF
    {0x0BB0, "Hochvoltbatterie Zelle 89 Spannung zu niedrig",
             "Hybrid battery pack cell 89 voltage too low"},  // P0BB0
    {0x0BB1, "Hochvoltbatterie Zelle 89 Spannung zu hoch",
             "Hybrid battery pack cell 89 voltage too high"},  // P0BB1
    {0x0BB2, "Hochvoltbatterie Zelle 90 Spannung zu niedrig",
             "Hybrid battery pack cell 90 voltage too low"},  // P0BB2
    {0x0BB3, "Hochvoltbatterie Zelle 90 Spannung zu hoch",
             "Hybrid battery pack cell 90 voltage too high"},  // P0BB3
    {0x0BB4, "Hochvoltbatterie Zelle 91 Spannung zu niedrig",
             "Hybrid battery pack cell 91 voltage too low"},  // P0BB4
    {0x0BB5, "Hochvoltbatterie Zelle 91 Spannung zu hoch",
             "Hybrid battery pack cell 91 voltage too high"},  // P0BB5
    {0x0BB6, "Hochvoltbatterie Zelle 92 Spannung zu niedrig",
             "Hybrid battery pack cell 92 voltage too low"},  // P0BB6
    {0x0BB7, "Hochvoltbatterie Zelle 92 Spannung zu hoch",
             "Hybrid battery pack cell 92 voltage too high"},  // P0BB7
    {0x0BB8, "Hochvoltbatterie Zelle 93 Spannung zu niedrig",
             "Hybrid battery pack cell 93 voltage too low"},  // P0BB8
    {0x0BB9, "Hochvoltbatterie Zelle 93 Spannung zu hoch",
             "Hybrid battery pack cell 93 voltage too high"},  // P0BB9
    {0x0BBA, "Hochvoltbatterie Zelle 94 Spannung zu niedrig",
             "Hybrid battery pack cell 94 voltage too low"},  // P0BBA
    {0x0BBB, "Hochvoltbatterie Zelle 94 Spannung zu hoch",
             "Hybrid battery pack cell 94 voltage too high"},  // P0BBB
    {0x0BBC, "Hochvoltbatterie Zelle 95 Spannung zu niedrig",
             "Hybrid battery pack cell 95 voltage too low"},  // P0BBC
    {0x0BBD, "Hochvoltbatterie Zelle 95 Spannung zu hoch",
             "Hybrid battery pack cell 95 voltage too high"},  // P0BBD
    {0x0BBE, "Hochvoltbatterie Zelle 96 Spannung zu niedrig",
             "Hybrid battery pack cell 96 voltage too low"},  // P0BBE
    {0x0BBF, "Hochvoltbatterie Zelle 96 Spannung zu hoch",
             "Hybrid battery pack cell 96 voltage too high"},  // P0BBF
    {0x0BC0, "Hochvoltbatterie Zelle 97 Spannung zu niedrig",
             "Hybrid battery pack cell 97 voltage too low"},  // P0BC0
    {0x0BC1, "Hochvoltbatterie Zelle 97 Spannung zu hoch",
             "Hybrid battery pack cell 97 voltage too high"},  // P0BC1
    {0x0BC2, "Hochvoltbatterie Zelle 98 Spannung zu niedrig",
             "Hybrid battery pack cell 98 voltage too low"},  // P0BC2
    {0x0BC3, "Hochvoltbatterie Zelle 98 Spannung zu hoch",
             "Hybrid battery pack cell 98 voltage too high"},  // P0BC3
    {0x0BC4, "Hochvoltbatterie Zelle 99 Spannung zu niedrig",
             "Hybrid battery pack cell 99 voltage too low"},  // P0BC4
    {0x0BC5, "Hochvoltbatterie Zelle 99 Spannung zu hoch",
             "Hybrid battery pack cell 99 voltage too high"},  // P0BC5
    {0x0BC6, "Hochvoltbatterie Zelle 100 Spannung zu niedrig",
             "Hybrid battery pack cell 100 voltage too low"},  // P0BC6
    {0x0BC7, "Hochvoltbatterie Zelle 100 Spannung zu hoch",
             "Hybrid battery pack cell 100 voltage too high"},  // P0BC7
    {0x0BC8, "Hochvoltbatterie Zelle 101 Spannung zu niedrig",
             "Hybrid battery pack cell 101 voltage too low"},  // P0BC8
    {0x0BC9, "Hochvoltbatterie Zelle 101 Spannung zu hoch",
             "Hybrid battery pack cell 101 voltage too high"},  // P0BC9
    {0x0BCA, "Hochvoltbatterie Zelle 102 Spannung zu niedrig",
             "Hybrid battery pack cell 102 voltage too low"},  // P0BCA
    {0x0BCB, "Hochvoltbatterie Zelle 102 Spannung zu hoch",
             "Hybrid battery pack cell 102 voltage too high"},  // P0BCB
    {0x0BCC, "Hochvoltbatterie Zelle 103 Spannung zu niedrig",
             "Hybrid battery pack cell 103 voltage too low"},  // P0BCC
    {0x0BCD, "Hochvoltbatterie Zelle 103 Spannung zu hoch",
             "Hybrid battery pack cell 103 voltage too high"},  // P0BCD
    {0x0BCE, "Hochvoltbatterie Zelle 104 Spannung zu niedrig",
             "Hybrid battery pack cell 104 voltage too low"},  // P0BCE
    {0x0BCF, "Hochvoltbatterie Zelle 104 Spannung zu hoch",
             "Hybrid battery pack cell 104 voltage too high"},  // P0BCF
    {0x0BD0, "Hochvoltbatterie Zelle 105 Spannung zu niedrig",
             "Hybrid battery pack cell 105 voltage too low"},  // P0BD0
    {0x0BD1, "Hochvoltbatterie Zelle 105 Spannung zu hoch",
             "Hybrid battery pack cell 105 voltage too high"},  // P0BD1
    {0x0BD2, "Hochvoltbatterie Zelle 106 Spannung zu niedrig",
             "Hybrid battery pack cell 106 voltage too low"},  // P0BD2
    {0x0BD3, "Hochvoltbatterie Zelle 106 Spannung zu hoch",
             "Hybrid battery pack cell 106 voltage too high"},  // P0BD3
    {0x0BD4, "Hochvoltbatterie Zelle 107 Spannung zu niedrig",
             "Hybrid battery pack cell 107 voltage too low"},  // P0BD4
    {0x0BD5, "Hochvoltbatterie Zelle 107 Spannung zu hoch",
             "Hybrid battery pack cell 107 voltage too high"},  // P0BD5
    {0x0BD6, "Hochvoltbatterie Zelle 108 Spannung zu niedrig",
             "Hybrid battery pack cell 108 voltage too low"},  // P0BD6
    {0x0BD7, "Hochvoltbatterie Zelle 108 Spannung zu hoch",
             "Hybrid battery pack cell 108 voltage too high"},  // P0BD7
    {0x0BD8, "Hochvoltbatterie Zelle 109 Spannung zu niedrig",
             "Hybrid battery pack cell 109 voltage too low"},  // P0BD8
    {0x0BD9, "Hochvoltbatterie Zelle 109 Spannung zu hoch",
             "Hybrid battery pack cell 109 voltage too high"},  // P0BD9
    {0x0BDA, "Hochvoltbatterie Zelle 110 Spannung zu niedrig",
             "Hybrid battery pack cell 110 voltage too low"},  // P0BDA
    {0x0BDB, "Hochvoltbatterie Zelle 110 Spannung zu hoch",
             "Hybrid battery pack cell 110 voltage too high"},  // P0BDB
    {0x0BDC, "Hochvoltbatterie Zelle 111 Spannung zu niedrig",
             "Hybrid battery pack cell 111 voltage too low"},  // P0BDC
    {0x0C00, "Antriebsmotor A Phase U Stromsensor Stromkreis",
             "Drive motor A phase U current sensor circuit"},  // P0C00
    {0x0C01, "Antriebsmotor A Phase U Stromsensor Stromkreis Bereich/Funktion",
             "Drive motor A phase U current sensor circuit range/performance"},  // P0C01
    {0x0C02, "Antriebsmotor A Phase U Stromsensor Stromkreis Signal zu niedrig",
             "Drive motor A phase U current sensor circuit low"},  // P0C02
    {0x0C03, "Antriebsmotor A Phase U Stromsensor Stromkreis Signal zu hoch",
             "Drive motor A phase U current sensor circuit high"},  // P0C03
    {0x0C04, "Antriebsmotor A Phase U Stromsensor Stromkreis sporadisch",
             "Drive motor A phase U current sensor circuit intermittent"},  // P0C04
    {0x0C05, "Antriebsmotor A Phase V Stromsensor Stromkreis",
             "Drive motor A phase V current sensor circuit"},  // P0C05
    {0x0C06, "Antriebsmotor A Phase V Stromsensor Stromkreis Bereich/Funktion",
             "Drive motor A phase V current sensor circuit range/performance"},  // P0C06
    {0x0C07, "Antriebsmotor A Phase V Stromsensor Stromkreis Signal zu niedrig",
             "Drive motor A phase V current sensor circuit low"},  // P0C07
    {0x0C08, "Antriebsmotor A Phase V Stromsensor Stromkreis Signal zu hoch",
             "Drive motor A phase V current sensor circuit high"},  // P0C08
    {0x0C09, "Antriebsmotor A Phase V Stromsensor Stromkreis sporadisch",
             "Drive motor A phase V current sensor circuit intermittent"},  // P0C09
    {0x0C0A, "Antriebsmotor A Phase W Stromsensor Stromkreis",
             "Drive motor A phase W current sensor circuit"},  // P0C0A
    {0x0C0B, "Antriebsmotor A Phase W Stromsensor Stromkreis Bereich/Funktion",
             "Drive motor A phase W current sensor circuit range/performance"},  // P0C0B
    {0x0C0C, "Antriebsmotor A Phase W Stromsensor Stromkreis Signal zu niedrig",
             "Drive motor A phase W current sensor circuit low"},  // P0C0C
    {0x0C0D, "Antriebsmotor A Phase W Stromsensor Stromkreis Signal zu hoch",
             "Drive motor A phase W current sensor circuit high"},  // P0C0D
    {0x0C0E, "Antriebsmotor A Phase W Stromsensor Stromkreis sporadisch",
             "Drive motor A phase W current sensor circuit intermittent"},  // P0C0E
    {0x0C0F, "Antriebsmotor A Wechselrichter Temperaturfühler Stromkreis",
             "Drive motor A inverter temperature sensor circuit"},  // P0C0F
    {0x0C10, "Antriebsmotor A Wechselrichter Temperaturfühler Stromkreis Bereich/Funktion",
             "Drive motor A inverter temperature sensor circuit range/performance"},  // P0C10
    {0x0C11, "Antriebsmotor A Wechselrichter Temperaturfühler Stromkreis Signal zu niedrig",
             "Drive motor A inverter temperature sensor circuit low"},  // P0C11
    {0x0C12, "Antriebsmotor A Wechselrichter Temperaturfühler Stromkreis Signal zu hoch",
             "Drive motor A inverter temperature sensor circuit high"},  // P0C12
    {0x0C13, "Antriebsmotor A Wechselrichter Temperaturfühler Stromkreis sporadisch",
             "Drive motor A inverter temperature sensor circuit intermittent"},  // P0C13
    {0x0C14, "Antriebsmotor A Positionssensor Stromkreis",
             "Drive motor A position sensor circuit"},  // P0C14
    {0x0C15, "Antriebsmotor A Positionssensor Stromkreis Bereich/Funktion",
             "Drive motor A position sensor circuit range/performance"},  // P0C15
    {0x0C16, "Antriebsmotor A Positionssensor Stromkreis Signal zu niedrig",
             "Drive motor A position sensor circuit low"},  // P0C16
    {0x0C17, "Antriebsmotor A Positionssensor Stromkreis Signal zu hoch",
             "Drive motor A position sensor circuit high"},  // P0C17
    {0x0C18, "Antriebsmotor A Positionssensor Stromkreis sporadisch",
             "Drive motor A position sensor circuit intermittent"},  // P0C18
    {0x0C19, "Antriebsmotor A Positionssensor nicht gelernt",
             "Drive motor A position sensor not learned"},  // P0C19
    {0x0C1A, "Antriebsmotor B Phase U Stromsensor Stromkreis",
             "Drive motor B phase U current sensor circuit"},  // P0C1A
    {0x0C1B, "Antriebsmotor B Phase U Stromsensor Stromkreis Bereich/Funktion",
             "Drive motor B phase U current sensor circuit range/performance"},  // P0C1B
    {0x0C1C, "Antriebsmotor B Phase U Stromsensor Stromkreis Signal zu niedrig",
             "Drive motor B phase U current sensor circuit low"},  // P0C1C
    {0x0C1D, "Antriebsmotor B Phase U Stromsensor Stromkreis Signal zu hoch",
             "Drive motor B phase U current sensor circuit high"},  // P0C1D
    {0x0C1E, "Antriebsmotor B Phase U Stromsensor Stromkreis sporadisch",
             "Drive motor B phase U current sensor circuit intermittent"},  // P0C1E
    {0x0C1F, "Antriebsmotor B Phase V Stromsensor Stromkreis",
             "Drive motor B phase V current sensor circuit"},  // P0C1F
    {0x0C20, "Antriebsmotor B Phase V Stromsensor Stromkreis Bereich/Funktion",
             "Drive motor B phase V current sensor circuit range/performance"},  // P0C20
    {0x0C21, "Antriebsmotor B Phase V Stromsensor Stromkreis Signal zu niedrig",
             "Drive motor B phase V current sensor circuit low"},  // P0C21
    {0x0C22, "Antriebsmotor B Phase V Stromsensor Stromkreis Signal zu hoch",
             "Drive motor B phase V current sensor circuit high"},  // P0C22
    {0x0C23, "Antriebsmotor B Phase V Stromsensor Stromkreis sporadisch",
             "Drive motor B phase V current sensor circuit intermittent"},  // P0C23
    {0x0C24, "Antriebsmotor B Phase W Stromsensor Stromkreis",
             "Drive motor B phase W current sensor circuit"},  // P0C24
    {0x0C25, "Antriebsmotor B Phase W Stromsensor Stromkreis Bereich/Funktion",
             "Drive motor B phase W current sensor circuit range/performance"},  // P0C25
    {0x0C26, "Antriebsmotor B Phase W Stromsensor Stromkreis Signal zu niedrig",
             "Drive motor B phase W current sensor circuit low"},  // P0C26
    {0x0C27, "Antriebsmotor B Phase W Stromsensor Stromkreis Signal zu hoch",
             "Drive motor B phase W current sensor circuit high"},  // P0C27
    {0x0C28, "Antriebsmotor B Phase W Stromsensor Stromkreis sporadisch",
             "Drive motor B phase W current sensor circuit intermittent"},  // P0C28
    {0x0C29, "Antriebsmotor B Wechselrichter Temperaturfühler Stromkreis",
             "Drive motor B inverter temperature sensor circuit"},  // P0C29
    {0x0C2A, "Antriebsmotor B Wechselrichter Temperaturfühler Stromkreis Bereich/Funktion",
             "Drive motor B inverter temperature sensor circuit range/performance"},  // P0C2A
    {0x0C2B, "Antriebsmotor B Wechselrichter Temperaturfühler Stromkreis Signal zu niedrig",
             "Drive motor B inverter temperature sensor circuit low"},  // P0C2B
    {0x0C2C, "Antriebsmotor B Wechselrichter Temperaturfühler Stromkreis Signal zu hoch",
             "Drive motor B inverter temperature sensor circuit high"},  // P0C2C
    {0x0C2D, "Antriebsmotor B Wechselrichter Temperaturfühler Stromkreis sporadisch",
             "Drive motor B inverter temperature sensor circuit intermittent"},  // P0C2D
    {0x0C2E, "Antriebsmotor B Positionssensor Stromkreis",
             "Drive motor B position sensor circuit"},  // P0C2E
    {0x0C2F, "Antriebsmotor B Positionssensor Stromkreis Bereich/Funktion",
             "Drive motor B position sensor circuit range/performance"},  // P0C2F
    {0x0C30, "Antriebsmotor B Positionssensor Stromkreis Signal zu niedrig",
             "Drive motor B position sensor circuit low"},  // P0C30
    {0x0C31, "Antriebsmotor B Positionssensor Stromkreis Signal zu hoch",
             "Drive motor B position sensor circuit high"},  // P0C31
    {0x0C32, "Antriebsmotor B Positionssensor Stromkreis sporadisch",
             "Drive motor B position sensor circuit intermittent"},  // P0C32
    {0x0C33, "Antriebsmotor B Positionssensor nicht gelernt",
             "Drive motor B position sensor not learned"},  // P0C33
    {0x2000, "NOx Speicherkatalysator Wirkungsgrad unter Schwellwert (Bank 1)",
             "NOx trap efficiency below threshold (bank 1)"},  // P2000
    {0x2001, "NOx Speicherkatalysator Wirkungsgrad unter Schwellwert (Bank 2)",
             "NOx trap efficiency below threshold (bank 2)"},  // P2001
    {0x2002, "Dieselpartikelfilter Wirkungsgrad unter Schwellwert (Bank 1)",
             "Diesel particulate filter efficiency below threshold (bank 1)"},  // P2002
    {0x2003, "Dieselpartikelfilter Wirkungsgrad unter Schwellwert (Bank 2)",
             "Diesel particulate filter efficiency below threshold (bank 2)"},  // P2003
    {0x2004, "Saugrohrklappen klemmen offen (Bank 1)",
             "Intake manifold runner control stuck open (bank 1)"},  // P2004
    {0x2005, "Saugrohrklappen klemmen offen (Bank 2)",
             "Intake manifold runner control stuck open (bank 2)"},  // P2005
    {0x2006, "Saugrohrklappen klemmen geschlossen (Bank 1)",
             "Intake manifold runner control stuck closed (bank 1)"},  // P2006
    {0x2007, "Saugrohrklappen klemmen geschlossen (Bank 2)",
             "Intake manifold runner control stuck closed (bank 2)"},  // P2007
    {0x2008, "Saugrohrklappen Ansteuerung Stromkreis/offen (Bank 1)",
             "Intake manifold runner control control circuit/open (bank 1)"},  // P2008
    {0x2009, "Saugrohrklappen Ansteuerung Signal zu niedrig (Bank 1)",
             "Intake manifold runner control control circuit low (bank 1)"},  // P2009
    {0x200A, "Saugrohrklappen Ansteuerung Signal zu hoch (Bank 1)",
             "Intake manifold runner control control circuit high (bank 1)"},  // P200A
    {0x2011, "Saugrohrklappen Ansteuerung Stromkreis/offen (Bank 2)",
             "Intake manifold runner control control circuit/open (bank 2)"},  // P2011
    {0x2012, "Saugrohrklappen Ansteuerung Signal zu niedrig (Bank 2)",
             "Intake manifold runner control control circuit low (bank 2)"},  // P2012
    {0x2013, "Saugrohrklappen Ansteuerung Signal zu hoch (Bank 2)",
             "Intake manifold runner control control circuit high (bank 2)"},  // P2013
    {0x2014, "Saugrohrklappen Positionssensor/schalter Stromkreis (Bank 1)",
             "Intake manifold runner position sensor/switch circuit (bank 1)"},  // P2014
    {0x2015, "Saugrohrklappen Positionssensor/schalter Stromkreis Bereich/Funktion (Bank 1)",
             "Intake manifold runner position sensor/switch circuit range/performance (bank 1)"},  // P2015
    {0x2016, "Saugrohrklappen Positionssensor/schalter Stromkreis Signal zu niedrig (Bank 1)",
             "Intake manifold runner position sensor/switch circuit low (bank 1)"},  // P2016
    {0x2017, "Saugrohrklappen Positionssensor/schalter Stromkreis Signal zu hoch (Bank 1)",
             "Intake manifold runner position sensor/switch circuit high (bank 1)"},  // P2017
    {0x2018, "Saugrohrklappen Positionssensor/schalter Stromkreis sporadisch (Bank 1)",
             "Intake manifold runner position sensor/switch circuit intermittent (bank 1)"},  // P2018
    {0x2019, "Saugrohrklappen Positionssensor/schalter Stromkreis (Bank 2)",
             "Intake manifold runner position sensor/switch circuit (bank 2)"},  // P2019
    {0x201A, "Saugrohrklappen Positionssensor/schalter Stromkreis Bereich/Funktion (Bank 2)",
             "Intake manifold runner position sensor/switch circuit range/performance (bank 2)"},  // P201A
    {0x201B, "Saugrohrklappen Positionssensor/schalter Stromkreis Signal zu niedrig (Bank 2)",
             "Intake manifold runner position sensor/switch circuit low (bank 2)"},  // P201B
    {0x201C, "Saugrohrklappen Positionssensor/schalter Stromkreis Signal zu hoch (Bank 2)",
             "Intake manifold runner position sensor/switch circuit high (bank 2)"},  // P201C
    {0x201D, "Saugrohrklappen Positionssensor/schalter Stromkreis sporadisch (Bank 2)",
             "Intake manifold runner position sensor/switch circuit intermittent (bank 2)"},  // P201D
    {0x2024, "Tankentlüftung Kraftstoffdampf Temperaturfühler Stromkreis",
             "Evaporative emission fuel vapor temperature sensor circuit"},  // P2024
    {0x2025, "Tankentlüftung Kraftstoffdampf Temperaturfühler Stromkreis Bereich/Funktion",
             "Evaporative emission fuel vapor temperature sensor circuit range/performance"},  // P2025
    {0x2026, "Tankentlüftung Kraftstoffdampf Temperaturfühler Stromkreis Signal zu niedrig",
             "Evaporative emission fuel vapor temperature sensor circuit low"},  // P2026
    {0x2027, "Tankentlüftung Kraftstoffdampf Temperaturfühler Stromkreis Signal zu hoch",
             "Evaporative emission fuel vapor temperature sensor circuit high"},  // P2027
    {0x2028, "Tankentlüftung Kraftstoffdampf Temperaturfühler Stromkreis sporadisch",
             "Evaporative emission fuel vapor temperature sensor circuit intermittent"},  // P2028
    {0x2029, "Kraftstoffzuheizer deaktiviert",
             "Fuel fired heater disabled"},  // P2029
    {0x2030, "Kraftstoffzuheizer Funktion",
             "Fuel fired heater performance"},  // P2030
    {0x2031, "Abgastemperaturfühler Stromkreis (Bank 1, Sonde 2)",
             "Exhaust gas temperature sensor circuit (bank 1, sensor 2)"},  // P2031
    {0x2032, "Abgastemperaturfühler Stromkreis Signal zu niedrig (Bank 1, Sonde 2)",
             "Exhaust gas temperature sensor circuit low (bank 1, sensor 2)"},  // P2032
    {0x2033, "Abgastemperaturfühler Stromkreis Signal zu hoch (Bank 1, Sonde 2)",
             "Exhaust gas temperature sensor circuit high (bank 1, sensor 2)"},  // P2033
    {0x2034, "Abgastemperaturfühler Stromkreis (Bank 2, Sonde 2)",
             "Exhaust gas temperature sensor circuit (bank 2, sensor 2)"},  // P2034
    {0x2035, "Abgastemperaturfühler Stromkreis Signal zu niedrig (Bank 2, Sonde 2)",
             "Exhaust gas temperature sensor circuit low (bank 2, sensor 2)"},  // P2035
    {0x2036, "Abgastemperaturfühler Stromkreis Signal zu hoch (Bank 2, Sonde 2)",
             "Exhaust gas temperature sensor circuit high (bank 2, sensor 2)"},  // P2036
    {0x2037, "Reduktionsmittel Einblasluft Drucksensor Stromkreis",
             "Reductant injection air pressure sensor circuit"},  // P2037
    {0x2038, "Reduktionsmittel Einblasluft Drucksensor Stromkreis Bereich/Funktion",
             "Reductant injection air pressure sensor circuit range/performance"},  // P2038
    {0x2039, "Reduktionsmittel Einblasluft Drucksensor Stromkreis Signal zu niedrig",
             "Reductant injection air pressure sensor circuit low"},  // P2039
    {0x203A, "Reduktionsmittel Einblasluft Drucksensor Stromkreis Signal zu hoch",
             "Reductant injection air pressure sensor circuit high"},  // P203A
    {0x203B, "Reduktionsmittel Einblasluft Drucksensor Stromkreis sporadisch",
             "Reductant injection air pressure sensor circuit intermittent"},  // P203B
    {0x2042, "Reduktionsmittel Temperaturfühler Stromkreis",
             "Reductant temperature sensor circuit"},  // P2042
    {0x2043, "Reduktionsmittel Temperaturfühler Stromkreis Bereich/Funktion",
             "Reductant temperature sensor circuit range/performance"},  // P2043
    {0x2044, "Reduktionsmittel Temperaturfühler Stromkreis Signal zu niedrig",
             "Reductant temperature sensor circuit low"},  // P2044
    {0x2045, "Reduktionsmittel Temperaturfühler Stromkreis Signal zu hoch",
             "Reductant temperature sensor circuit high"},  // P2045
    {0x2046, "Reduktionsmittel Temperaturfühler Stromkreis sporadisch",
             "Reductant temperature sensor circuit intermittent"},  // P2046
    {0x2047, "Reduktionsmittel Dosierventil Ansteuerung Stromkreis/offen (Bank 1, Einheit 1)",
             "Reductant injector control circuit/open (bank 1, unit 1)"},  // P2047
    {0x2048, "Reduktionsmittel Dosierventil Ansteuerung Signal zu niedrig (Bank 1, Einheit 1)",
             "Reductant injector control circuit low (bank 1, unit 1)"},  // P2048
    {0x2049, "Reduktionsmittel Dosierventil Ansteuerung Signal zu hoch (Bank 1, Einheit 1)",
             "Reductant injector control circuit high (bank 1, unit 1)"},  // P2049
    {0x204A, "Reduktionsmittel Dosierventil Ansteuerung Stromkreis/offen (Bank 2, Einheit 1)",
             "Reductant injector control circuit/open (bank 2, unit 1)"},  // P204A
    {0x204B, "Reduktionsmittel Dosierventil Ansteuerung Signal zu niedrig (Bank 2, Einheit 1)",
             "Reductant injector control circuit low (bank 2, unit 1)"},  // P204B
    {0x204C, "Reduktionsmittel Dosierventil Ansteuerung Signal zu hoch (Bank 2, Einheit 1)",
             "Reductant injector control circuit high (bank 2, unit 1)"},  // P204C
    {0x204D, "Reduktionsmittel Dosierventil Ansteuerung Stromkreis/offen (Bank 1, Einheit 2)",
             "Reductant injector control circuit/open (bank 1, unit 2)"},  // P204D
    {0x204E, "Reduktionsmittel Dosierventil Ansteuerung Signal zu niedrig (Bank 1, Einheit 2)",
             "Reductant injector control circuit low (bank 1, unit 2)"},  // P204E
    {0x204F, "Reduktionsmittel Dosierventil Ansteuerung Signal zu hoch (Bank 1, Einheit 2)",
             "Reductant injector control circuit high (bank 1, unit 2)"},  // P204F
    {0x2050, "Reduktionsmittel Dosierventil Ansteuerung Stromkreis/offen (Bank 2, Einheit 2)",
             "Reductant injector control circuit/open (bank 2, unit 2)"},  // P2050
    {0x2051, "Reduktionsmittel Dosierventil Ansteuerung Signal zu niedrig (Bank 2, Einheit 2)",
             "Reductant injector control circuit low (bank 2, unit 2)"},  // P2051
    {0x2052, "Reduktionsmittel Dosierventil Ansteuerung Signal zu hoch (Bank 2, Einheit 2)",
             "Reductant injector control circuit high (bank 2, unit 2)"},  // P2052
    {0x2059, "Reduktionsmittel Einblasluftpumpe Ansteuerung Stromkreis/offen",
             "Reductant injection air pump control circuit/open"},  // P2059
    {0x205A, "Reduktionsmittel Einblasluftpumpe Ansteuerung Signal zu niedrig",
             "Reductant injection air pump control circuit low"},  // P205A
    {0x205B, "Reduktionsmittel Einblasluftpumpe Ansteuerung Signal zu hoch",
             "Reductant injection air pump control circuit high"},  // P205B
    {0x2062, "Reduktionsmittel Versorgung Ansteuerung Stromkreis/offen",
             "Reductant supply control circuit/open"},  // P2062
    {0x2063, "Reduktionsmittel Versorgung Ansteuerung Signal zu niedrig",
             "Reductant supply control circuit low"},  // P2063
    {0x2064, "Reduktionsmittel Versorgung Ansteuerung Signal zu hoch",
             "Reductant supply control circuit high"},  // P2064
    {0x2065, "Tankfüllstandsgeber B Stromkreis",
             "Fuel level sensor B circuit"},  // P2065
    {0x2066, "Tankfüllstandsgeber B Stromkreis Bereich/Funktion",
             "Fuel level sensor B circuit range/performance"},  // P2066
    {0x2067, "Tankfüllstandsgeber B Stromkreis Signal zu niedrig",
             "Fuel level sensor B circuit low"},  // P2067
    {0x2068, "Tankfüllstandsgeber B Stromkreis Signal zu hoch",
             "Fuel level sensor B circuit high"},  // P2068
    {0x2069, "Tankfüllstandsgeber B Stromkreis sporadisch",
             "Fuel level sensor B circuit intermittent"},  // P2069
    {0x2070, "Saugrohrumschaltventil klemmt offen (Bank 1)",
             "Intake manifold tuning valve stuck open (bank 1)"},  // P2070
    {0x2071, "Saugrohrumschaltventil klemmt geschlossen (Bank 1)",
             "Intake manifold tuning valve stuck closed (bank 1)"},  // P2071
    {0x2075, "Saugrohrumschaltventil Positionssensor/schalter Stromkreis (Bank 1)",
             "Intake manifold tuning valve position sensor/switch circuit (bank 1)"},  // P2075
    {0x2076, "Saugrohrumschaltventil Positionssensor/schalter Stromkreis Bereich/Funktion (Bank 1)",
             "Intake manifold tuning valve position sensor/switch circuit range/performance (bank 1)"},  // P2076
    {0x2077, "Saugrohrumschaltventil Positionssensor/schalter Stromkreis Signal zu niedrig (Bank 1)",
             "Intake manifold tuning valve position sensor/switch circuit low (bank 1)"},  // P2077
    {0x2078, "Saugrohrumschaltventil Positionssensor/schalter Stromkreis Signal zu hoch (Bank 1)",
             "Intake manifold tuning valve position sensor/switch circuit high (bank 1)"},  // P2078
    {0x2079, "Saugrohrumschaltventil Positionssensor/schalter Stromkreis sporadisch (Bank 1)",
             "Intake manifold tuning valve position sensor/switch circuit intermittent (bank 1)"},  // P2079
    {0x2080, "Abgastemperaturfühler Stromkreis Bereich/Funktion (Bank 1, Sonde 1)",
             "Exhaust gas temperature sensor circuit range/performance (bank 1, sensor 1)"},  // P2080
    {0x2081, "Abgastemperaturfühler Stromkreis sporadisch (Bank 1, Sonde 1)",
             "Exhaust gas temperature sensor circuit intermittent (bank 1, sensor 1)"},  // P2081
    {0x2082, "Abgastemperaturfühler Stromkreis Bereich/Funktion (Bank 2, Sonde 1)",
             "Exhaust gas temperature sensor circuit range/performance (bank 2, sensor 1)"},  // P2082
    {0x2083, "Abgastemperaturfühler Stromkreis sporadisch (Bank 2, Sonde 1)",
             "Exhaust gas temperature sensor circuit intermittent (bank 2, sensor 1)"},  // P2083
    {0x2084, "Abgastemperaturfühler Stromkreis Bereich/Funktion (Bank 1, Sonde 2)",
             "Exhaust gas temperature sensor circuit range/performance (bank 1, sensor 2)"},  // P2084
    {0x2085, "Abgastemperaturfühler Stromkreis sporadisch (Bank 1, Sonde 2)",
             "Exhaust gas temperature sensor circuit intermittent (bank 1, sensor 2)"},  // P2085
    {0x2086, "Abgastemperaturfühler Stromkreis Bereich/Funktion (Bank 2, Sonde 2)",
             "Exhaust gas temperature sensor circuit range/performance (bank 2, sensor 2)"},  // P2086
    {0x2087, "Abgastemperaturfühler Stromkreis sporadisch (Bank 2, Sonde 2)",
             "Exhaust gas temperature sensor circuit intermittent (bank 2, sensor 2)"},  // P2087
    {0x2088, "Nockenwellenversteller A Ansteuerung Signal zu niedrig (Bank 1)",
             "Camshaft position actuator A control circuit low (bank 1)"},  // P2088
    {0x2089, "Nockenwellenversteller A Ansteuerung Signal zu hoch (Bank 1)",
             "Camshaft position actuator A control circuit high (bank 1)"},  // P2089
    {0x208A, "Nockenwellenversteller B Ansteuerung Signal zu niedrig (Bank 1)",
             "Camshaft position actuator B control circuit low (bank 1)"},  // P208A
    {0x208B, "Nockenwellenversteller B Ansteuerung Signal zu hoch (Bank 1)",
             "Camshaft position actuator B control circuit high (bank 1)"},  // P208B
    {0x208C, "Nockenwellenversteller A Ansteuerung Signal zu niedrig (Bank 2)",
             "Camshaft position actuator A control circuit low (bank 2)"},  // P208C
    {0x208D, "Nockenwellenversteller A Ansteuerung Signal zu hoch (Bank 2)",
             "Camshaft position actuator A control circuit high (bank 2)"},  // P208D
    {0x208E, "Nockenwellenversteller B Ansteuerung Signal zu niedrig (Bank 2)",
             "Camshaft position actuator B control circuit low (bank 2)"},  // P208E
    {0x208F, "Nockenwellenversteller B Ansteuerung Signal zu hoch (Bank 2)",
             "Camshaft position actuator B control circuit high (bank 2)"},  // P208F
    {0x2096, "Gemischadaption nach Katalysator zu mager (Bank 1)",
             "Post catalyst fuel trim system too lean (bank 1)"},  // P2096
    {0x2097, "Gemischadaption nach Katalysator zu fett (Bank 1)",
             "Post catalyst fuel trim system too rich (bank 1)"},  // P2097
    {0x2098, "Gemischadaption nach Katalysator zu mager (Bank 2)",
             "Post catalyst fuel trim system too lean (bank 2)"},  // P2098
    {0x2099, "Gemischadaption nach Katalysator zu fett (Bank 2)",
             "Post catalyst fuel trim system too rich (bank 2)"},  // P2099
    {0x2100, "Drosselklappensteller Motor Stromkreis/offen",
             "Throttle actuator control motor circuit/open"},  // P2100
    {0x2101, "Drosselklappensteller Motor Stromkreis Bereich/Funktion",
             "Throttle actuator control motor circuit range/performance"},  // P2101
    {0x2102, "Drosselklappensteller Motor Signal zu niedrig",
             "Throttle actuator control motor circuit low"},  // P2102
    {0x2103, "Drosselklappensteller Motor Signal zu hoch",
             "Throttle actuator control motor circuit high"},  // P2103
    {0x2104, "Drosselklappensteller System, Notlauf Leerlauf",
             "Throttle actuator control system, forced idle"},  // P2104
    {0x2105, "Drosselklappensteller System, Motor zwangsabgeschaltet",
             "Throttle actuator control system, forced engine shutdown"},  // P2105
    {0x2106, "Drosselklappensteller System, Leistung begrenzt",
             "Throttle actuator control system, forced limited power"},  // P2106
    {0x2107, "Drosselklappensteller Steuergerät Prozessor",
             "Throttle actuator control module processor"},  // P2107
    {0x2108, "Drosselklappensteller Steuergerät Funktion",
             "Throttle actuator control module performance"},  // P2108
    {0x2109, "Drosselklappen/Pedalwertgeber A unterer Anschlag Funktion",
             "Throttle/pedal position sensor A minimum stop performance"},  // P2109
    {0x2110, "Drosselklappensteller System, Drehzahl begrenzt",
             "Throttle actuator control system, forced limited engine speed"},  // P2110
    {0x2111, "Drosselklappensteller System klemmt offen",
             "Throttle actuator control system stuck open"},  // P2111
    {0x2112, "Drosselklappensteller System klemmt geschlossen",
             "Throttle actuator control system stuck closed"},  // P2112
    {0x2113, "Drosselklappen/Pedalwertgeber B unterer Anschlag Funktion",
             "Throttle/pedal position sensor B minimum stop performance"},  // P2113
    {0x2114, "Drosselklappen/Pedalwertgeber C unterer Anschlag Funktion",
             "Throttle/pedal position sensor C minimum stop performance"},  // P2114
    {0x2115, "Drosselklappen/Pedalwertgeber D unterer Anschlag Funktion",
             "Throttle/pedal position sensor D minimum stop performance"},  // P2115
    {0x2116, "Drosselklappen/Pedalwertgeber E unterer Anschlag Funktion",
             "Throttle/pedal position sensor E minimum stop performance"},  // P2116
    {0x2117, "Drosselklappen/Pedalwertgeber F unterer Anschlag Funktion",
             "Throttle/pedal position sensor F minimum stop performance"},  // P2117
    {0x2118, "Drosselklappensteller Motorstrom Bereich/Funktion",
             "Throttle actuator control motor current range/performance"},  // P2118
    {0x2119, "Drosselklappensteller Drosselklappengehäuse Bereich/Funktion",
             "Throttle actuator control throttle body range/performance"},  // P2119
    {0x2120, "Drosselklappen/Pedalwertgeber D Stromkreis",
             "Throttle/pedal position sensor D circuit"},  // P2120
    {0x2121, "Drosselklappen/Pedalwertgeber D Stromkreis Bereich/Funktion",
             "Throttle/pedal position sensor D circuit range/performance"},  // P2121
    {0x2122, "Drosselklappen/Pedalwertgeber D Stromkreis Signal zu niedrig",
             "Throttle/pedal position sensor D circuit low"},  // P2122
    {0x2123, "Drosselklappen/Pedalwertgeber D Stromkreis Signal zu hoch",
             "Throttle/pedal position sensor D circuit high"},  // P2123
    {0x2124, "Drosselklappen/Pedalwertgeber D Stromkreis sporadisch",
             "Throttle/pedal position sensor D circuit intermittent"},  // P2124
    {0x2125, "Drosselklappen/Pedalwertgeber E Stromkreis",
             "Throttle/pedal position sensor E circuit"},  // P2125
    {0x2126, "Drosselklappen/Pedalwertgeber E Stromkreis Bereich/Funktion",
             "Throttle/pedal position sensor E circuit range/performance"},  // P2126
    {0x2127, "Drosselklappen/Pedalwertgeber E Stromkreis Signal zu niedrig",
             "Throttle/pedal position sensor E circuit low"},  // P2127
    {0x2128, "Drosselklappen/Pedalwertgeber E Stromkreis Signal zu hoch",
             "Throttle/pedal position sensor E circuit high"},  // P2128
    {0x2129, "Drosselklappen/Pedalwertgeber E Stromkreis sporadisch",
             "Throttle/pedal position sensor E circuit intermittent"},  // P2129
    {0x212A, "Drosselklappen/Pedalwertgeber F Stromkreis",
             "Throttle/pedal position sensor F circuit"},  // P212A
    {0x212B, "Drosselklappen/Pedalwertgeber F Stromkreis Bereich/Funktion",
             "Throttle/pedal position sensor F circuit range/performance"},  // P212B
    {0x212C, "Drosselklappen/Pedalwertgeber F Stromkreis Signal zu niedrig",
             "Throttle/pedal position sensor F circuit low"},  // P212C
    {0x212D, "Drosselklappen/Pedalwertgeber F Stromkreis Signal zu hoch",
             "Throttle/pedal position sensor F circuit high"},  // P212D
    {0x212E, "Drosselklappen/Pedalwertgeber F Stromkreis sporadisch",
             "Throttle/pedal position sensor F circuit intermittent"},  // P212E
    {0x2135, "Drosselklappen/Pedalwertgeber A/B Spannung Plausibilität",
             "Throttle/pedal position sensor A/B voltage correlation"},  // P2135
    {0x2136, "Drosselklappen/Pedalwertgeber A/C Spannung Plausibilität",
             "Throttle/pedal position sensor A/C voltage correlation"},  // P2136
    {0x2137, "Drosselklappen/Pedalwertgeber B/C Spannung Plausibilität",
             "Throttle/pedal position sensor B/C voltage correlation"},  // P2137
    {0x2138, "Drosselklappen/Pedalwertgeber D/E Spannung Plausibilität",
             "Throttle/pedal position sensor D/E voltage correlation"},  // P2138
    {0x2139, "Drosselklappen/Pedalwertgeber D/F Spannung Plausibilität",
             "Throttle/pedal position sensor D/F voltage correlation"},  // P2139
    {0x213A, "Drosselklappen/Pedalwertgeber E/F Spannung Plausibilität",
             "Throttle/pedal position sensor E/F voltage correlation"},  // P213A
    {0x2141, "Abgasrückführung Drosselklappe Ansteuerung Signal zu niedrig",
             "Exhaust gas recirculation throttle control circuit low"},  // P2141
    {0x2142, "Abgasrückführung Drosselklappe Ansteuerung Signal zu hoch",
             "Exhaust gas recirculation throttle control circuit high"},  // P2142
    {0x2143, "Abgasrückführung Belüftung Ansteuerung Stromkreis/offen",
             "Exhaust gas recirculation vent control circuit/open"},  // P2143
    {0x2144, "Abgasrückführung Belüftung Ansteuerung Signal zu niedrig",
             "Exhaust gas recirculation vent control circuit low"},  // P2144
    {0x2145, "Abgasrückführung Belüftung Ansteuerung Signal zu hoch",
             "Exhaust gas recirculation vent control circuit high"},  // P2145
    {0x2146, "Einspritzventile Gruppe A Versorgungsspannung Stromkreis/offen",
             "Fuel injector group A supply voltage circuit/open"},  // P2146
    {0x2147, "Einspritzventile Gruppe A Versorgungsspannung Stromkreis Signal zu niedrig",
             "Fuel injector group A supply voltage circuit low"},  // P2147
    {0x2148, "Einspritzventile Gruppe A Versorgungsspannung Stromkreis Signal zu hoch",
             "Fuel injector group A supply voltage circuit high"},  // P2148
    {0x2149, "Einspritzventile Gruppe B Versorgungsspannung Stromkreis/offen",
             "Fuel injector group B supply voltage circuit/open"},  // P2149
    {0x214A, "Einspritzventile Gruppe B Versorgungsspannung Stromkreis Signal zu niedrig",
             "Fuel injector group B supply voltage circuit low"},  // P214A
    {0x214B, "Einspritzventile Gruppe B Versorgungsspannung Stromkreis Signal zu hoch",
             "Fuel injector group B supply voltage circuit high"},  // P214B
    {0x214C, "Einspritzventile Gruppe C Versorgungsspannung Stromkreis/offen",
             "Fuel injector group C supply voltage circuit/open"},  // P214C
    {0x214D, "Einspritzventile Gruppe C Versorgungsspannung Stromkreis Signal zu niedrig",
             "Fuel injector group C supply voltage circuit low"},  // P214D
    {0x214E, "Einspritzventile Gruppe C Versorgungsspannung Stromkreis Signal zu hoch",
             "Fuel injector group C supply voltage circuit high"},  // P214E
    {0x214F, "Einspritzventile Gruppe D Versorgungsspannung Stromkreis/offen",
             "Fuel injector group D supply voltage circuit/open"},  // P214F
    {0x2150, "Einspritzventile Gruppe D Versorgungsspannung Stromkreis Signal zu niedrig",
             "Fuel injector group D supply voltage circuit low"},  // P2150
    {0x2151, "Einspritzventile Gruppe D Versorgungsspannung Stromkreis Signal zu hoch",
             "Fuel injector group D supply voltage circuit high"},  // P2151
    {0x2158, "Geschwindigkeitssensor B Stromkreis",
             "Vehicle speed sensor B circuit"},  // P2158
    {0x2159, "Geschwindigkeitssensor B Stromkreis Bereich/Funktion",
             "Vehicle speed sensor B circuit range/performance"},  // P2159
    {0x215A, "Geschwindigkeitssensor B Stromkreis Signal zu niedrig",
             "Vehicle speed sensor B circuit low"},  // P215A
    {0x215B, "Geschwindigkeitssensor B Stromkreis sporadisch/unplausibel",
             "Vehicle speed sensor B circuit intermittent/erratic"},  // P215B
    {0x2162, "Geschwindigkeitssensor A/B Plausibilität",
             "Vehicle speed sensor A/B correlation"},  // P2162
    {0x2163, "Drosselklappen/Pedalwertgeber A oberer Anschlag Funktion",
             "Throttle/pedal position sensor A maximum stop performance"},  // P2163
    {0x2164, "Drosselklappen/Pedalwertgeber B oberer Anschlag Funktion",
             "Throttle/pedal position sensor B maximum stop performance"},  // P2164
    {0x2165, "Drosselklappen/Pedalwertgeber C oberer Anschlag Funktion",
             "Throttle/pedal position sensor C maximum stop performance"},  // P2165
    {0x2166, "Drosselklappen/Pedalwertgeber D oberer Anschlag Funktion",
             "Throttle/pedal position sensor D maximum stop performance"},  // P2166
    {0x2167, "Drosselklappen/Pedalwertgeber E oberer Anschlag Funktion",
             "Throttle/pedal position sensor E maximum stop performance"},  // P2167
    {0x2168, "Drosselklappen/Pedalwertgeber F oberer Anschlag Funktion",
             "Throttle/pedal position sensor F maximum stop performance"},  // P2168
    {0x2169, "Abgasdruckregler Belüftungsventil Ansteuerung Stromkreis/offen",
             "Exhaust pressure regulator vent solenoid control circuit/open"},  // P2169
    {0x216A, "Abgasdruckregler Belüftungsventil Ansteuerung Signal zu niedrig",
             "Exhaust pressure regulator vent solenoid control circuit low"},  // P216A
    {0x216B, "Abgasdruckregler Belüftungsventil Ansteuerung Signal zu hoch",
             "Exhaust pressure regulator vent solenoid control circuit high"},  // P216B
    {0x2172, "Hoher Luftdurchsatz/Falschluft erkannt (plötzlich)",
             "High airflow/vacuum leak detected (sudden)"},  // P2172
    {0x2173, "Hoher Luftdurchsatz/Falschluft erkannt (langsam)",
             "High airflow/vacuum leak detected (slow accumulation)"},  // P2173
    {0x2174, "Geringer Luftdurchsatz/Verengung erkannt (plötzlich)",
             "Low airflow/restriction detected (sudden)"},  // P2174
    {0x2175, "Geringer Luftdurchsatz/Verengung erkannt (langsam)",
             "Low airflow/restriction detected (slow accumulation)"},  // P2175
    {0x2176, "Drosselklappensteller System, Leerlaufposition nicht gelernt",
             "Throttle actuator control system, idle position not learned"},  // P2176
    {0x2177, "Gemisch zu mager außerhalb Leerlauf (Bank 1)",
             "System too lean off idle (bank 1)"},  // P2177
    {0x2178, "Gemisch zu fett außerhalb Leerlauf (Bank 1)",
             "System too rich off idle (bank 1)"},  // P2178
    {0x2179, "Gemisch zu mager außerhalb Leerlauf (Bank 2)",
             "System too lean off idle (bank 2)"},  // P2179
    {0x217A, "Gemisch zu fett außerhalb Leerlauf (Bank 2)",
             "System too rich off idle (bank 2)"},  // P217A
    {0x2181, "Kühlsystem Funktion",
             "Cooling system performance"},  // P2181
    {0x2182, "Kühlmitteltemperaturfühler 2 Stromkreis",
             "Engine coolant temperature sensor 2 circuit"},  // P2182
    {0x2183, "Kühlmitteltemperaturfühler 2 Stromkreis Bereich/Funktion",
             "Engine coolant temperature sensor 2 circuit range/performance"},  // P2183
    {0x2184, "Kühlmitteltemperaturfühler 2 Stromkreis Signal zu niedrig",
             "Engine coolant temperature sensor 2 circuit low"},  // P2184
    {0x2185, "Kühlmitteltemperaturfühler 2 Stromkreis Signal zu hoch",
             "Engine coolant temperature sensor 2 circuit high"},  // P2185
    {0x2186, "Kühlmitteltemperaturfühler 2 Stromkreis sporadisch",
             "Engine coolant temperature sensor 2 circuit intermittent"},  // P2186
    {0x2187, "Gemisch zu mager im Leerlauf (Bank 1)",
             "System too lean at idle (bank 1)"},  // P2187
    {0x2188, "Gemisch zu fett im Leerlauf (Bank 1)",
             "System too rich at idle (bank 1)"},  // P2188
    {0x2189, "Gemisch zu mager im Leerlauf (Bank 2)",
             "System too lean at idle (bank 2)"},  // P2189
    {0x218A, "Gemisch zu fett im Leerlauf (Bank 2)",
             "System too rich at idle (bank 2)"},  // P218A
    {0x2191, "Gemisch zu mager bei höherer Last (Bank 1)",
             "System too lean at higher load (bank 1)"},  // P2191
    {0x2192, "Gemisch zu fett bei höherer Last (Bank 1)",
             "System too rich at higher load (bank 1)"},  // P2192
    {0x2193, "Gemisch zu mager bei höherer Last (Bank 2)",
             "System too lean at higher load (bank 2)"},  // P2193
    {0x2194, "Gemisch zu fett bei höherer Last (Bank 2)",
             "System too rich at higher load (bank 2)"},  // P2194
    {0x2195, "Lambdasonde Signal verschoben/klemmt mager (Bank 1, Sonde 1)",
             "O2 sensor signal biased/stuck lean (bank 1, sensor 1)"},  // P2195
    {0x2196, "Lambdasonde Signal verschoben/klemmt fett (Bank 1, Sonde 1)",
             "O2 sensor signal biased/stuck rich (bank 1, sensor 1)"},  // P2196
    {0x2197, "Lambdasonde Signal verschoben/klemmt mager (Bank 2, Sonde 1)",
             "O2 sensor signal biased/stuck lean (bank 2, sensor 1)"},  // P2197
    {0x2198, "Lambdasonde Signal verschoben/klemmt fett (Bank 2, Sonde 1)",
             "O2 sensor signal biased/stuck rich (bank 2, sensor 1)"},  // P2198
    {0x2199, "Ansauglufttemperaturfühler 1/2 Plausibilität",
             "Intake air temperature sensor 1/2 correlation"},  // P2199
    {0x2200, "NOx Sensor Stromkreis (Bank 1)",
             "NOx sensor circuit (bank 1)"},  // P2200
    {0x2201, "NOx Sensor Stromkreis Bereich/Funktion (Bank 1)",
             "NOx sensor circuit range/performance (bank 1)"},  // P2201
    {0x2202, "NOx Sensor Stromkreis Signal zu niedrig (Bank 1)",
             "NOx sensor circuit low (bank 1)"},  // P2202
    {0x2203, "NOx Sensor Stromkreis Signal zu hoch (Bank 1)",
             "NOx sensor circuit high (bank 1)"},  // P2203
    {0x2204, "NOx Sensor Stromkreis sporadisch (Bank 1)",
             "NOx sensor circuit intermittent (bank 1)"},  // P2204
    {0x2205, "NOx Sensor Heizung Ansteuerung Stromkreis/offen (Bank 1)",
             "NOx sensor heater control circuit/open (bank 1)"},  // P2205
    {0x2206, "NOx Sensor Heizung Ansteuerung Signal zu niedrig (Bank 1)",
             "NOx sensor heater control circuit low (bank 1)"},  // P2206
    {0x2207, "NOx Sensor Heizung Ansteuerung Signal zu hoch (Bank 1)",
             "NOx sensor heater control circuit high (bank 1)"},  // P2207
    {0x2208, "NOx Sensor Heizung Rückmeldung Stromkreis (Bank 1)",
             "NOx sensor heater sense circuit (bank 1)"},  // P2208
    {0x2209, "NOx Sensor Heizung Rückmeldung Bereich/Funktion (Bank 1)",
             "NOx sensor heater sense circuit range/performance (bank 1)"},  // P2209
    {0x220A, "NOx Sensor Heizung Rückmeldung Signal zu niedrig (Bank 1)",
             "NOx sensor heater sense circuit low (bank 1)"},  // P220A
    {0x220B, "NOx Sensor Heizung Rückmeldung Signal zu hoch (Bank 1)",
             "NOx sensor heater sense circuit high (bank 1)"},  // P220B
    {0x220C, "NOx Sensor Heizung Rückmeldung sporadisch (Bank 1)",
             "NOx sensor heater sense circuit intermittent (bank 1)"},  // P220C
    {0x2213, "NOx Sensor Stromkreis (Bank 2)",
             "NOx sensor circuit (bank 2)"},  // P2213
    {0x2214, "NOx Sensor Stromkreis Bereich/Funktion (Bank 2)",
             "NOx sensor circuit range/performance (bank 2)"},  // P2214
    {0x2215, "NOx Sensor Stromkreis Signal zu niedrig (Bank 2)",
             "NOx sensor circuit low (bank 2)"},  // P2215
    {0x2216, "NOx Sensor Stromkreis Signal zu hoch (Bank 2)",
             "NOx sensor circuit high (bank 2)"},  // P2216
    {0x2217, "NOx Sensor Stromkreis sporadisch (Bank 2)",
             "NOx sensor circuit intermittent (bank 2)"},  // P2217
    {0x2218, "NOx Sensor Heizung Ansteuerung Stromkreis/offen (Bank 2)",
             "NOx sensor heater control circuit/open (bank 2)"},  // P2218
    {0x2219, "NOx Sensor Heizung Ansteuerung Signal zu niedrig (Bank 2)",
             "NOx sensor heater control circuit low (bank 2)"},  // P2219
    {0x221A, "NOx Sensor Heizung Ansteuerung Signal zu hoch (Bank 2)",
             "NOx sensor heater control circuit high (bank 2)"},  // P221A
    {0x221B, "NOx Sensor Heizung Rückmeldung Stromkreis (Bank 2)",
             "NOx sensor heater sense circuit (bank 2)"},  // P221B
    {0x221C, "NOx Sensor Heizung Rückmeldung Bereich/Funktion (Bank 2)",
             "NOx sensor heater sense circuit range/performance (bank 2)"},  // P221C
    {0x221D, "NOx Sensor Heizung Rückmeldung Signal zu niedrig (Bank 2)",
             "NOx sensor heater sense circuit low (bank 2)"},  // P221D
    {0x221E, "NOx Sensor Heizung Rückmeldung Signal zu hoch (Bank 2)",
             "NOx sensor heater sense circuit high (bank 2)"},  // P221E
    {0x221F, "NOx Sensor Heizung Rückmeldung sporadisch (Bank 2)",
             "NOx sensor heater sense circuit intermittent (bank 2)"},  // P221F
    {0x2226, "Umgebungsdruck Stromkreis",
             "Barometric pressure circuit"},  // P2226
    {0x2227, "Umgebungsdruck Stromkreis Bereich/Funktion",
             "Barometric pressure circuit range/performance"},  // P2227
    {0x2228, "Umgebungsdruck Stromkreis Signal zu niedrig",
             "Barometric pressure circuit low"},  // P2228
    {0x2229, "Umgebungsdruck Stromkreis Signal zu hoch",
             "Barometric pressure circuit high"},  // P2229
    {0x222A, "Umgebungsdruck Stromkreis sporadisch",
             "Barometric pressure circuit intermittent"},  // P222A
    {0x2231, "Lambdasonde Signal Kurzschluss zur Heizung (Bank 1, Sonde 1)",
             "O2 sensor signal circuit shorted to heater circuit (bank 1, sensor 1)"},  // P2231
    {0x2232, "Lambdasonde Signal Kurzschluss zur Heizung (Bank 1, Sonde 2)",
             "O2 sensor signal circuit shorted to heater circuit (bank 1, sensor 2)"},  // P2232
    {0x2233, "Lambdasonde Signal Kurzschluss zur Heizung (Bank 1, Sonde 3)",
             "O2 sensor signal circuit shorted to heater circuit (bank 1, sensor 3)"},  // P2233
    {0x2234, "Lambdasonde Signal Kurzschluss zur Heizung (Bank 2, Sonde 1)",
             "O2 sensor signal circuit shorted to heater circuit (bank 2, sensor 1)"},  // P2234
    {0x2235, "Lambdasonde Signal Kurzschluss zur Heizung (Bank 2, Sonde 2)",
             "O2 sensor signal circuit shorted to heater circuit (bank 2, sensor 2)"},  // P2235
    {0x2236, "Lambdasonde Signal Kurzschluss zur Heizung (Bank 2, Sonde 3)",
             "O2 sensor signal circuit shorted to heater circuit (bank 2, sensor 3)"},  // P2236
    {0x2237, "Lambdasonde Pumpstrom positiv Ansteuerung Stromkreis/offen (Bank 1, Sonde 1)",
             "O2 sensor positive current control circuit/open (bank 1, sensor 1)"},  // P2237
    {0x2238, "Lambdasonde Pumpstrom positiv Ansteuerung Stromkreis Signal zu niedrig (Bank 1, Sonde 1)",
             "O2 sensor positive current control circuit low (bank 1, sensor 1)"},  // P2238
    {0x2239, "Lambdasonde Pumpstrom positiv Ansteuerung Stromkreis Signal zu hoch (Bank 1, Sonde 1)",
             "O2 sensor positive current control circuit high (bank 1, sensor 1)"},  // P2239
    {0x2240, "Lambdasonde Pumpstrom positiv Ansteuerung Stromkreis/offen (Bank 2, Sonde 1)",
             "O2 sensor positive current control circuit/open (bank 2, sensor 1)"},  // P2240
    {0x2241, "Lambdasonde Pumpstrom positiv Ansteuerung Stromkreis Signal zu niedrig (Bank 2, Sonde 1)",
             "O2 sensor positive current control circuit low (bank 2, sensor 1)"},  // P2241
    {0x2242, "Lambdasonde Pumpstrom positiv Ansteuerung Stromkreis Signal zu hoch (Bank 2, Sonde 1)",
             "O2 sensor positive current control circuit high (bank 2, sensor 1)"},  // P2242
    {0x2243, "Lambdasonde Referenzspannung Stromkreis/offen (Bank 1, Sonde 1)",
             "O2 sensor reference voltage circuit/open (bank 1, sensor 1)"},  // P2243
    {0x2244, "Lambdasonde Referenzspannung Funktion (Bank 1, Sonde 1)",
             "O2 sensor reference voltage performance (bank 1, sensor 1)"},  // P2244
    {0x2245, "Lambdasonde Referenzspannung Stromkreis Signal zu niedrig (Bank 1, Sonde 1)",
             "O2 sensor reference voltage circuit low (bank 1, sensor 1)"},  // P2245
    {0x2246, "Lambdasonde Referenzspannung Stromkreis Signal zu hoch (Bank 1, Sonde 1)",
             "O2 sensor reference voltage circuit high (bank 1, sensor 1)"},  // P2246
    {0x2247, "Lambdasonde Referenzspannung Stromkreis/offen (Bank 2, Sonde 1)",
             "O2 sensor reference voltage circuit/open (bank 2, sensor 1)"},  // P2247
    {0x2248, "Lambdasonde Referenzspannung Funktion (Bank 2, Sonde 1)",
             "O2 sensor reference voltage performance (bank 2, sensor 1)"},  // P2248
    {0x2249, "Lambdasonde Referenzspannung Stromkreis Signal zu niedrig (Bank 2, Sonde 1)",
             "O2 sensor reference voltage circuit low (bank 2, sensor 1)"},  // P2249
    {0x224A, "Lambdasonde Referenzspannung Stromkreis Signal zu hoch (Bank 2, Sonde 1)",
             "O2 sensor reference voltage circuit high (bank 2, sensor 1)"},  // P224A
    {0x2251, "Lambdasonde Pumpstrom negativ Ansteuerung Stromkreis/offen (Bank 1, Sonde 1)",
             "O2 sensor negative current control circuit/open (bank 1, sensor 1)"},  // P2251
    {0x2252, "Lambdasonde Pumpstrom negativ Ansteuerung Stromkreis Signal zu niedrig (Bank 1, Sonde 1)",
             "O2 sensor negative current control circuit low (bank 1, sensor 1)"},  // P2252
    {0x2253, "Lambdasonde Pumpstrom negativ Ansteuerung Stromkreis Signal zu hoch (Bank 1, Sonde 1)",
             "O2 sensor negative current control circuit high (bank 1, sensor 1)"},  // P2253
    {0x2254, "Lambdasonde Pumpstrom negativ Ansteuerung Stromkreis/offen (Bank 2, Sonde 1)",
             "O2 sensor negative current control circuit/open (bank 2, sensor 1)"},  // P2254
    {0x2255, "Lambdasonde Pumpstrom negativ Ansteuerung Stromkreis Signal zu niedrig (Bank 2, Sonde 1)",
             "O2 sensor negative current control circuit low (bank 2, sensor 1)"},  // P2255
    {0x2256, "Lambdasonde Pumpstrom negativ Ansteuerung Stromkreis Signal zu hoch (Bank 2, Sonde 1)",
             "O2 sensor negative current control circuit high (bank 2, sensor 1)"},  // P2256
    {0x2257, "Sekundärluftsystem Ansteuerung A Signal zu niedrig",
             "Secondary air injection system control A circuit low"},  // P2257
    {0x2258, "Sekundärluftsystem Ansteuerung A Signal zu hoch",
             "Secondary air injection system control A circuit high"},  // P2258
    {0x2259, "Sekundärluftsystem Ansteuerung B Signal zu niedrig",
             "Secondary air injection system control B circuit low"},  // P2259
    {0x225A, "Sekundärluftsystem Ansteuerung B Signal zu hoch",
             "Secondary air injection system control B circuit high"},  // P225A
    {0x2261, "Turbolader/Kompressor Umluftventil, mechanisch",
             "Turbocharger/supercharger bypass valve, mechanical"},  // P2261
    {0x2262, "Turbolader/Kompressor kein Ladedruck erkannt, mechanisch",
             "Turbocharger/supercharger boost pressure not detected, mechanical"},  // P2262
    {0x2263, "Turbolader/Kompressor Ladedrucksystem Funktion",
             "Turbocharger/supercharger boost system performance"},  // P2263
    {0x2264, "Wasser im Kraftstoff Sensor Stromkreis",
             "Water in fuel sensor circuit"},  // P2264
    {0x2265, "Wasser im Kraftstoff Sensor Stromkreis Bereich/Funktion",
             "Water in fuel sensor circuit range/performance"},  // P2265
    {0x2266, "Wasser im Kraftstoff Sensor Stromkreis Signal zu niedrig",
             "Water in fuel sensor circuit low"},  // P2266
    {0x2267, "Wasser im Kraftstoff Sensor Stromkreis Signal zu hoch",
             "Water in fuel sensor circuit high"},  // P2267
    {0x2268, "Wasser im Kraftstoff Sensor Stromkreis sporadisch",
             "Water in fuel sensor circuit intermittent"},  // P2268
    {0x2269, "Wasser im Kraftstoff",
             "Water in fuel condition"},  // P2269
    {0x2270, "Lambdasonde Signal verschoben/klemmt mager (Bank 1, Sonde 2)",
             "O2 sensor signal biased/stuck lean (bank 1, sensor 2)"},  // P2270
    {0x2271, "Lambdasonde Signal verschoben/klemmt fett (Bank 1, Sonde 2)",
             "O2 sensor signal biased/stuck rich (bank 1, sensor 2)"},  // P2271
    {0x2272, "Lambdasonde Signal verschoben/klemmt mager (Bank 2, Sonde 2)",
             "O2 sensor signal biased/stuck lean (bank 2, sensor 2)"},  // P2272
    {0x2273, "Lambdasonde Signal verschoben/klemmt fett (Bank 2, Sonde 2)",
             "O2 sensor signal biased/stuck rich (bank 2, sensor 2)"},  // P2273
    {0x2274, "Lambdasonde Signal verschoben/klemmt mager (Bank 1, Sonde 3)",
             "O2 sensor signal biased/stuck lean (bank 1, sensor 3)"},  // P2274
    {0x2275, "Lambdasonde Signal verschoben/klemmt fett (Bank 1, Sonde 3)",
             "O2 sensor signal biased/stuck rich (bank 1, sensor 3)"},  // P2275
    {0x2276, "Lambdasonde Signal verschoben/klemmt mager (Bank 2, Sonde 3)",
             "O2 sensor signal biased/stuck lean (bank 2, sensor 3)"},  // P2276
    {0x2277, "Lambdasonde Signal verschoben/klemmt fett (Bank 2, Sonde 3)",
             "O2 sensor signal biased/stuck rich (bank 2, sensor 3)"},  // P2277
    {0x2278, "Lambdasonden Signale vertauscht (Bank 1 Sonde 3 / Bank 2 Sonde 3)",
             "O2 sensor signals swapped (bank 1 sensor 3 / bank 2 sensor 3)"},  // P2278
    {0x2279, "Ansaugsystem Undichtigkeit",
             "Intake air system leak"},  // P2279
    {0x2280, "Luftverengung oder Undichtigkeit zwischen Luftfilter und Luftmassenmesser",
             "Air flow restriction or air leak between air filter and air mass sensor"},  // P2280
    {0x2281, "Undichtigkeit zwischen Luftmassenmesser und Drosselklappe",
             "Air leak between air mass sensor and throttle body"},  // P2281
    {0x2282, "Undichtigkeit zwischen Drosselklappe und Einlassventilen",
             "Air leak between throttle body and intake valves"},  // P2282
    {0x2283, "Einspritzsteuerdrucksensor Stromkreis",
             "Injector control pressure sensor circuit"},  // P2283
    {0x2284, "Einspritzsteuerdrucksensor Stromkreis Bereich/Funktion",
             "Injector control pressure sensor circuit range/performance"},  // P2284
    {0x2285, "Einspritzsteuerdrucksensor Stromkreis Signal zu niedrig",
             "Injector control pressure sensor circuit low"},  // P2285
    {0x2286, "Einspritzsteuerdrucksensor Stromkreis Signal zu hoch",
             "Injector control pressure sensor circuit high"},  // P2286
    {0x2287, "Einspritzsteuerdrucksensor Stromkreis sporadisch",
             "Injector control pressure sensor circuit intermittent"},  // P2287
    {0x2288, "Einspritzsteuerdruck zu hoch",
             "Injector control pressure too high"},  // P2288
    {0x2289, "Einspritzsteuerdruck zu hoch, Motor aus",
             "Injector control pressure too high, engine off"},  // P2289
    {0x2290, "Einspritzsteuerdruck zu niedrig",
             "Injector control pressure too low"},  // P2290
    {0x2291, "Einspritzsteuerdruck zu niedrig beim Starten",
             "Injector control pressure too low, engine cranking"},  // P2291
    {0x2292, "Einspritzsteuerdruck unplausibel",
             "Injector control pressure erratic"},  // P2292
    {0x2293, "Kraftstoffdruckregler 2 Funktion",
             "Fuel pressure regulator 2 performance"},  // P2293
    {0x2294, "Kraftstoffdruckregler 2 Ansteuerung Stromkreis/offen",
             "Fuel pressure regulator 2 control circuit/open"},  // P2294
    {0x2295, "Kraftstoffdruckregler 2 Ansteuerung Signal zu niedrig",
             "Fuel pressure regulator 2 control circuit low"},  // P2295
    {0x2296, "Kraftstoffdruckregler 2 Ansteuerung Signal zu hoch",
             "Fuel pressure regulator 2 control circuit high"},  // P2296
    {0x2297, "Lambdasonde außerhalb Bereich im Schubbetrieb (Bank 1, Sonde 1)",
             "O2 sensor out of range during deceleration (bank 1, sensor 1)"},  // P2297
    {0x2298, "Lambdasonde außerhalb Bereich im Schubbetrieb (Bank 2, Sonde 1)",
             "O2 sensor out of range during deceleration (bank 2, sensor 1)"},  // P2298
    {0x2299, "Bremspedalstellung / Fahrpedalstellung unplausibel",
             "Brake pedal position / accelerator pedal position incompatible"},  // P2299
    {0x2300, "Zündspule A Primäransteuerung Signal zu niedrig (Zylinder 1)",
             "Ignition coil A primary control circuit low (cylinder 1)"},  // P2300
    {0x2301, "Zündspule A Primäransteuerung Signal zu hoch (Zylinder 1)",
             "Ignition coil A primary control circuit high (cylinder 1)"},  // P2301
    {0x2302, "Zündspule B Primäransteuerung Signal zu niedrig (Zylinder 2)",
             "Ignition coil B primary control circuit low (cylinder 2)"},  // P2302
    {0x2303, "Zündspule B Primäransteuerung Signal zu hoch (Zylinder 2)",
             "Ignition coil B primary control circuit high (cylinder 2)"},  // P2303
    {0x2304, "Zündspule C Primäransteuerung Signal zu niedrig (Zylinder 3)",
             "Ignition coil C primary control circuit low (cylinder 3)"},  // P2304
    {0x2305, "Zündspule C Primäransteuerung Signal zu hoch (Zylinder 3)",
             "Ignition coil C primary control circuit high (cylinder 3)"},  // P2305
    {0x2306, "Zündspule D Primäransteuerung Signal zu niedrig (Zylinder 4)",
             "Ignition coil D primary control circuit low (cylinder 4)"},  // P2306
    {0x2307, "Zündspule D Primäransteuerung Signal zu hoch (Zylinder 4)",
             "Ignition coil D primary control circuit high (cylinder 4)"},  // P2307
    {0x2308, "Zündspule E Primäransteuerung Signal zu niedrig (Zylinder 5)",
             "Ignition coil E primary control circuit low (cylinder 5)"},  // P2308
    {0x2309, "Zündspule E Primäransteuerung Signal zu hoch (Zylinder 5)",
             "Ignition coil E primary control circuit high (cylinder 5)"},  // P2309
    {0x230A, "Zündspule F Primäransteuerung Signal zu niedrig (Zylinder 6)",
             "Ignition coil F primary control circuit low (cylinder 6)"},  // P230A
    {0x230B, "Zündspule F Primäransteuerung Signal zu hoch (Zylinder 6)",
             "Ignition coil F primary control circuit high (cylinder 6)"},  // P230B
    {0x230C, "Zündspule G Primäransteuerung Signal zu niedrig (Zylinder 7)",
             "Ignition coil G primary control circuit low (cylinder 7)"},  // P230C
    {0x230D, "Zündspule G Primäransteuerung Signal zu hoch (Zylinder 7)",
             "Ignition coil G primary control circuit high (cylinder 7)"},  // P230D
    {0x230E, "Zündspule H Primäransteuerung Signal zu niedrig (Zylinder 8)",
             "Ignition coil H primary control circuit low (cylinder 8)"},  // P230E
    {0x230F, "Zündspule H Primäransteuerung Signal zu hoch (Zylinder 8)",
             "Ignition coil H primary control circuit high (cylinder 8)"},  // P230F
    {0x2310, "Zündspule I Primäransteuerung Signal zu niedrig (Zylinder 9)",
             "Ignition coil I primary control circuit low (cylinder 9)"},  // P2310
    {0x2311, "Zündspule I Primäransteuerung Signal zu hoch (Zylinder 9)",
             "Ignition coil I primary control circuit high (cylinder 9)"},  // P2311
    {0x2312, "Zündspule J Primäransteuerung Signal zu niedrig (Zylinder 10)",
             "Ignition coil J primary control circuit low (cylinder 10)"},  // P2312
    {0x2313, "Zündspule J Primäransteuerung Signal zu hoch (Zylinder 10)",
             "Ignition coil J primary control circuit high (cylinder 10)"},  // P2313
    {0x2314, "Zündspule K Primäransteuerung Signal zu niedrig (Zylinder 11)",
             "Ignition coil K primary control circuit low (cylinder 11)"},  // P2314
    {0x2315, "Zündspule K Primäransteuerung Signal zu hoch (Zylinder 11)",
             "Ignition coil K primary control circuit high (cylinder 11)"},  // P2315
    {0x2316, "Zündspule L Primäransteuerung Signal zu niedrig (Zylinder 12)",
             "Ignition coil L primary control circuit low (cylinder 12)"},  // P2316
    {0x2317, "Zündspule L Primäransteuerung Signal zu hoch (Zylinder 12)",
             "Ignition coil L primary control circuit high (cylinder 12)"},  // P2317
    {0x2324, "Zylinder 1 über Klopfgrenze",
             "Cylinder 1 above knock threshold"},  // P2324
    {0x2325, "Zylinder 2 über Klopfgrenze",
             "Cylinder 2 above knock threshold"},  // P2325
    {0x2326, "Zylinder 3 über Klopfgrenze",
             "Cylinder 3 above knock threshold"},  // P2326
    {0x2327, "Zylinder 4 über Klopfgrenze",
             "Cylinder 4 above knock threshold"},  // P2327
    {0x2328, "Zylinder 5 über Klopfgrenze",
             "Cylinder 5 above knock threshold"},  // P2328
    {0x2329, "Zylinder 6 über Klopfgrenze",
             "Cylinder 6 above knock threshold"},  // P2329
    {0x232A, "Zylinder 7 über Klopfgrenze",
             "Cylinder 7 above knock threshold"},  // P232A
    {0x232B, "Zylinder 8 über Klopfgrenze",
             "Cylinder 8 above knock threshold"},  // P232B
    {0x232C, "Zylinder 9 über Klopfgrenze",
             "Cylinder 9 above knock threshold"},  // P232C
    {0x232D, "Zylinder 10 über Klopfgrenze",
             "Cylinder 10 above knock threshold"},  // P232D
    {0x232E, "Zylinder 11 über Klopfgrenze",
             "Cylinder 11 above knock threshold"},  // P232E
    {0x232F, "Zylinder 12 über Klopfgrenze",
             "Cylinder 12 above knock threshold"},  // P232F
    {0x2400, "Tankentlüftung Leckdiagnosepumpe Ansteuerung Stromkreis/offen",
             "Evaporative emission leak detection pump control circuit/open"},  // P2400
    {0x2401, "Tankentlüftung Leckdiagnosepumpe Ansteuerung Signal zu niedrig",
             "Evaporative emission leak detection pump control circuit low"},  // P2401
    {0x2402, "Tankentlüftung Leckdiagnosepumpe Ansteuerung Signal zu hoch",
             "Evaporative emission leak detection pump control circuit high"},  // P2402
    {0x2403, "Tankentlüftung Leckdiagnosepumpe Rückmeldung Stromkreis/offen",
             "Evaporative emission leak detection pump sense circuit/open"},  // P2403
    {0x2404, "Tankentlüftung Leckdiagnosepumpe Rückmeldung Stromkreis Bereich/Funktion",
             "Evaporative emission leak detection pump sense circuit range/performance"},  // P2404
    {0x2405, "Tankentlüftung Leckdiagnosepumpe Rückmeldung Stromkreis Signal zu niedrig",
             "Evaporative emission leak detection pump sense circuit low"},  // P2405
    {0x2406, "Tankentlüftung Leckdiagnosepumpe Rückmeldung Stromkreis Signal zu hoch",
             "Evaporative emission leak detection pump sense circuit high"},  // P2406
    {0x2407, "Tankentlüftung Leckdiagnosepumpe Rückmeldung Stromkreis sporadisch/unplausibel",
             "Evaporative emission leak detection pump sense circuit intermittent/erratic"},  // P2407
    {0x2408, "Tankdeckel Sensor/Schalter Stromkreis",
             "Fuel cap sensor/switch circuit"},  // P2408
    {0x2409, "Tankdeckel Sensor/Schalter Stromkreis Bereich/Funktion",
             "Fuel cap sensor/switch circuit range/performance"},  // P2409
    {0x240A, "Tankdeckel Sensor/Schalter Stromkreis Signal zu niedrig",
             "Fuel cap sensor/switch circuit low"},  // P240A
    {0x240B, "Tankdeckel Sensor/Schalter Stromkreis Signal zu hoch",
             "Fuel cap sensor/switch circuit high"},  // P240B
    {0x240C, "Tankdeckel Sensor/Schalter Stromkreis sporadisch",
             "Fuel cap sensor/switch circuit intermittent"},  // P240C
    {0x2413, "Abgasrückführung Funktion",
             "Exhaust gas recirculation system performance"},  // P2413
    {0x2414, "Lambdasonde Abgasprobe fehlerhaft (Bank 1, Sonde 1)",
             "O2 sensor exhaust sample error (bank 1, sensor 1)"},  // P2414
    {0x2415, "Lambdasonde Abgasprobe fehlerhaft (Bank 2, Sonde 1)",
             "O2 sensor exhaust sample error (bank 2, sensor 1)"},  // P2415
    {0x2416, "Lambdasonden Signale vertauscht (Bank 1 Sonde 2 / Bank 1 Sonde 3)",
             "O2 sensor signals swapped (bank 1 sensor 2 / bank 1 sensor 3)"},  // P2416
    {0x2417, "Lambdasonden Signale vertauscht (Bank 2 Sonde 2 / Bank 2 Sonde 3)",
             "O2 sensor signals swapped (bank 2 sensor 2 / bank 2 sensor 3)"},  // P2417
    {0x2418, "Tankentlüftungssystem Umschaltventil Ansteuerung Stromkreis/offen",
             "Evaporative emission system switching valve control circuit/open"},  // P2418
    {0x2419, "Tankentlüftungssystem Umschaltventil Ansteuerung Signal zu niedrig",
             "Evaporative emission system switching valve control circuit low"},  // P2419
    {0x241A, "Tankentlüftungssystem Umschaltventil Ansteuerung Signal zu hoch",
             "Evaporative emission system switching valve control circuit high"},  // P241A
    {0x2421, "Tankentlüftungssystem Belüftungsventil klemmt offen",
             "Evaporative emission system vent valve stuck open"},  // P2421
    {0x2422, "Tankentlüftungssystem Belüftungsventil klemmt geschlossen",
             "Evaporative emission system vent valve stuck closed"},  // P2422
    {0x2423, "Kohlenwasserstoff Adsorptionskatalysator Wirkungsgrad unter Schwellwert (Bank 1)",
             "Hydrocarbon adsorption catalyst efficiency below threshold (bank 1)"},  // P2423
    {0x2424, "Kohlenwasserstoff Adsorptionskatalysator Wirkungsgrad unter Schwellwert (Bank 2)",
             "Hydrocarbon adsorption catalyst efficiency below threshold (bank 2)"},  // P2424
    {0x2425, "Abgasrückführung Kühlerumschaltventil Ansteuerung Stromkreis/offen",
             "Exhaust gas recirculation cooling valve control circuit/open"},  // P2425
    {0x2426, "Abgasrückführung Kühlerumschaltventil Ansteuerung Signal zu niedrig",
             "Exhaust gas recirculation cooling valve control circuit low"},  // P2426
    {0x2427, "Abgasrückführung Kühlerumschaltventil Ansteuerung Signal zu hoch",
             "Exhaust gas recirculation cooling valve control circuit high"},  // P2427
    {0x2428, "Abgastemperatur zu hoch (Bank 1)",
             "Exhaust gas temperature too high (bank 1)"},  // P2428
    {0x2429, "Abgastemperatur zu hoch (Bank 2)",
             "Exhaust gas temperature too high (bank 2)"},  // P2429
    {0x2430, "Sekundärluftsystem Luftmassen/Drucksensor Stromkreis (Bank 1)",
             "Secondary air injection system air flow/pressure sensor circuit (bank 1)"},  // P2430
    {0x2431, "Sekundärluftsystem Luftmassen/Drucksensor Stromkreis Bereich/Funktion (Bank 1)",
             "Secondary air injection system air flow/pressure sensor circuit range/performance (bank 1)"},  // P2431
    {0x2432, "Sekundärluftsystem Luftmassen/Drucksensor Stromkreis Signal zu niedrig (Bank 1)",
             "Secondary air injection system air flow/pressure sensor circuit low (bank 1)"},  // P2432
    {0x2433, "Sekundärluftsystem Luftmassen/Drucksensor Stromkreis Signal zu hoch (Bank 1)",
             "Secondary air injection system air flow/pressure sensor circuit high (bank 1)"},  // P2433
    {0x2434, "Sekundärluftsystem Luftmassen/Drucksensor Stromkreis sporadisch (Bank 1)",
             "Secondary air injection system air flow/pressure sensor circuit intermittent (bank 1)"},  // P2434
    {0x2435, "Sekundärluftsystem Luftmassen/Drucksensor Stromkreis (Bank 2)",
             "Secondary air injection system air flow/pressure sensor circuit (bank 2)"},  // P2435
    {0x2436, "Sekundärluftsystem Luftmassen/Drucksensor Stromkreis Bereich/Funktion (Bank 2)",
             "Secondary air injection system air flow/pressure sensor circuit range/performance (bank 2)"},  // P2436
    {0x2437, "Sekundärluftsystem Luftmassen/Drucksensor Stromkreis Signal zu niedrig (Bank 2)",
             "Secondary air injection system air flow/pressure sensor circuit low (bank 2)"},  // P2437
    {0x2438, "Sekundärluftsystem Luftmassen/Drucksensor Stromkreis Signal zu hoch (Bank 2)",
             "Secondary air injection system air flow/pressure sensor circuit high (bank 2)"},  // P2438
    {0x2439, "Sekundärluftsystem Luftmassen/Drucksensor Stromkreis sporadisch (Bank 2)",
             "Secondary air injection system air flow/pressure sensor circuit intermittent (bank 2)"},  // P2439
    {0x2440, "Sekundärluftsystem Umschaltventil klemmt offen (Bank 1)",
             "Secondary air injection system switching valve stuck open (bank 1)"},  // P2440
    {0x2441, "Sekundärluftsystem Umschaltventil klemmt geschlossen (Bank 1)",
             "Secondary air injection system switching valve stuck closed (bank 1)"},  // P2441
    {0x2442, "Sekundärluftsystem Umschaltventil klemmt offen (Bank 2)",
             "Secondary air injection system switching valve stuck open (bank 2)"},  // P2442
    {0x2443, "Sekundärluftsystem Umschaltventil klemmt geschlossen (Bank 2)",
             "Secondary air injection system switching valve stuck closed (bank 2)"},  // P2443
    {0x2444, "Sekundärluftsystem Pumpe klemmt ein (Bank 1)",
             "Secondary air injection system pump stuck on (bank 1)"},  // P2444
    {0x2445, "Sekundärluftsystem Pumpe klemmt aus (Bank 1)",
             "Secondary air injection system pump stuck off (bank 1)"},  // P2445
    {0x2446, "Sekundärluftsystem Pumpe klemmt ein (Bank 2)",
             "Secondary air injection system pump stuck on (bank 2)"},  // P2446
    {0x2447, "Sekundärluftsystem Pumpe klemmt aus (Bank 2)",
             "Secondary air injection system pump stuck off (bank 2)"},  // P2447
    {0x2448, "Sekundärluftsystem Luftdurchsatz zu hoch (Bank 1)",
             "Secondary air injection system high airflow (bank 1)"},  // P2448
    {0x2449, "Sekundärluftsystem Luftdurchsatz zu hoch (Bank 2)",
             "Secondary air injection system high airflow (bank 2)"},  // P2449
    {0x2450, "Tankentlüftungssystem Umschaltventil Funktion/klemmt offen",
             "Evaporative emission system switching valve performance/stuck open"},  // P2450
    {0x2451, "Tankentlüftungssystem Umschaltventil klemmt geschlossen",
             "Evaporative emission system switching valve stuck closed"},  // P2451
    {0x2452, "Dieselpartikelfilter Drucksensor A Stromkreis",
             "Diesel particulate filter pressure sensor A circuit"},  // P2452
    {0x2453, "Dieselpartikelfilter Drucksensor A Stromkreis Bereich/Funktion",
             "Diesel particulate filter pressure sensor A circuit range/performance"},  // P2453
    {0x2454, "Dieselpartikelfilter Drucksensor A Stromkreis Signal zu niedrig",
             "Diesel particulate filter pressure sensor A circuit low"},  // P2454
    {0x2455, "Dieselpartikelfilter Drucksensor A Stromkreis Signal zu hoch",
             "Diesel particulate filter pressure sensor A circuit high"},  // P2455
    {0x2456, "Dieselpartikelfilter Drucksensor A Stromkreis sporadisch",
             "Diesel particulate filter pressure sensor A circuit intermittent"},  // P2456
    {0x2457, "Abgasrückführung Kühlung Funktion",
             "Exhaust gas recirculation cooling system performance"},  // P2457
    {0x2458, "Dieselpartikelfilter Regenerationsdauer",
             "Diesel particulate filter regeneration duration"},  // P2458
    {0x2459, "Dieselpartikelfilter Regenerationshäufigkeit",
             "Diesel particulate filter regeneration frequency"},  // P2459
    {0x2463, "Dieselpartikelfilter Rußbeladung zu hoch",
             "Diesel particulate filter soot accumulation"},  // P2463
    {0x2500, "Generator Kontrollleuchte/Klemme L Signal zu niedrig",
             "Generator lamp/L terminal circuit low"},  // P2500
    {0x2501, "Generator Kontrollleuchte/Klemme L Signal zu hoch",
             "Generator lamp/L terminal circuit high"},  // P2501
    {0x2502, "Ladespannung",
             "Charging system voltage"},  // P2502
    {0x2503, "Ladespannung zu niedrig",
             "Charging system voltage low"},  // P2503
    {0x2504, "Ladespannung zu hoch",
             "Charging system voltage high"},  // P2504
    {0x2505, "Motorsteuergerät Spannungsversorgung Signal",
             "Engine control module power input signal"},  // P2505
    {0x2506, "Motorsteuergerät Spannungsversorgung Signal Bereich/Funktion",
             "Engine control module power input signal range/performance"},  // P2506
    {0x2507, "Motorsteuergerät Spannungsversorgung Signal zu niedrig",
             "Engine control module power input signal low"},  // P2507
    {0x2508, "Motorsteuergerät Spannungsversorgung Signal zu hoch",
             "Engine control module power input signal high"},  // P2508
    {0x2509, "Motorsteuergerät Spannungsversorgung Signal sporadisch",
             "Engine control module power input signal intermittent"},  // P2509
    {0x2510, "Motorsteuergerät Hauptrelais Rückmeldung Bereich/Funktion",
             "Engine control module power relay sense circuit range/performance"},  // P2510
    {0x2511, "Motorsteuergerät Hauptrelais Rückmeldung sporadisch",
             "Engine control module power relay sense circuit intermittent"},  // P2511
    {0x2512, "Unfalldatenspeicher Anforderung Stromkreis/offen",
             "Event data recorder request circuit/open"},  // P2512
    {0x2513, "Unfalldatenspeicher Anforderung Stromkreis Signal zu niedrig",
             "Event data recorder request circuit low"},  // P2513
    {0x2514, "Unfalldatenspeicher Anforderung Stromkreis Signal zu hoch",
             "Event data recorder request circuit high"},  // P2514
    {0x2515, "Klimaanlage Kältemitteldrucksensor B Stromkreis",
             "Air conditioner refrigerant pressure sensor B circuit"},  // P2515
    {0x2516, "Klimaanlage Kältemitteldrucksensor B Stromkreis Bereich/Funktion",
             "Air conditioner refrigerant pressure sensor B circuit range/performance"},  // P2516
    {0x2517, "Klimaanlage Kältemitteldrucksensor B Stromkreis Signal zu niedrig",
             "Air conditioner refrigerant pressure sensor B circuit low"},  // P2517
    {0x2518, "Klimaanlage Kältemitteldrucksensor B Stromkreis Signal zu hoch",
             "Air conditioner refrigerant pressure sensor B circuit high"},  // P2518
    {0x2519, "Klimaanlage Anforderung A Stromkreis",
             "Air conditioner request A circuit"},  // P2519
    {0x251A, "Klimaanlage Anforderung A Stromkreis Signal zu niedrig",
             "Air conditioner request A circuit low"},  // P251A
    {0x251B, "Klimaanlage Anforderung A Stromkreis Signal zu hoch",
             "Air conditioner request A circuit high"},  // P251B
    {0x2522, "Klimaanlage Anforderung B Stromkreis",
             "Air conditioner request B circuit"},  // P2522
    {0x2523, "Klimaanlage Anforderung B Stromkreis Signal zu niedrig",
             "Air conditioner request B circuit low"},  // P2523
    {0x2524, "Klimaanlage Anforderung B Stromkreis Signal zu hoch",
             "Air conditioner request B circuit high"},  // P2524
    {0x2525, "Unterdruckspeicher Drucksensor Stromkreis",
             "Vacuum reservoir pressure sensor circuit"},  // P2525
    {0x2526, "Unterdruckspeicher Drucksensor Stromkreis Bereich/Funktion",
             "Vacuum reservoir pressure sensor circuit range/performance"},  // P2526
    {0x2527, "Unterdruckspeicher Drucksensor Stromkreis Signal zu niedrig",
             "Vacuum reservoir pressure sensor circuit low"},  // P2527
    {0x2528, "Unterdruckspeicher Drucksensor Stromkreis Signal zu hoch",
             "Vacuum reservoir pressure sensor circuit high"},  // P2528
    {0x2529, "Unterdruckspeicher Drucksensor Stromkreis sporadisch",
             "Vacuum reservoir pressure sensor circuit intermittent"},  // P2529
    {0x2530, "Zündschloss Stellung Fahrt Stromkreis",
             "Ignition switch run position circuit"},  // P2530
    {0x2531, "Zündschloss Stellung Fahrt Stromkreis Signal zu niedrig",
             "Ignition switch run position circuit low"},  // P2531
    {0x2532, "Zündschloss Stellung Fahrt Stromkreis Signal zu hoch",
             "Ignition switch run position circuit high"},  // P2532
    {0x2533, "Zündschloss Stellung Fahrt/Start Stromkreis",
             "Ignition switch run/start position circuit"},  // P2533
    {0x2534, "Zündschloss Stellung Fahrt/Start Stromkreis Signal zu niedrig",
             "Ignition switch run/start position circuit low"},  // P2534
    {0x2535, "Zündschloss Stellung Fahrt/Start Stromkreis Signal zu hoch",
             "Ignition switch run/start position circuit high"},  // P2535
    {0x2536, "Zündschloss Stellung Radio Stromkreis",
             "Ignition switch accessory position circuit"},  // P2536
    {0x2537, "Zündschloss Stellung Radio Stromkreis Signal zu niedrig",
             "Ignition switch accessory position circuit low"},  // P2537
    {0x2538, "Zündschloss Stellung Radio Stromkreis Signal zu hoch",
             "Ignition switch accessory position circuit high"},  // P2538
    {0x2539, "Kraftstoff Niederdrucksensor Stromkreis",
             "Low pressure fuel system sensor circuit"},  // P2539
    {0x253A, "Kraftstoff Niederdrucksensor Stromkreis Bereich/Funktion",
             "Low pressure fuel system sensor circuit range/performance"},  // P253A
    {0x253B, "Kraftstoff Niederdrucksensor Stromkreis Signal zu niedrig",
             "Low pressure fuel system sensor circuit low"},  // P253B
    {0x253C, "Kraftstoff Niederdrucksensor Stromkreis Signal zu hoch",
             "Low pressure fuel system sensor circuit high"},  // P253C
    {0x253D, "Kraftstoff Niederdrucksensor Stromkreis sporadisch",
             "Low pressure fuel system sensor circuit intermittent"},  // P253D
    {0x2544, "Momentenanforderung Eingangssignal A",
             "Torque management request input signal A"},  // P2544
    {0x2545, "Momentenanforderung Eingangssignal A Bereich/Funktion",
             "Torque management request input signal A range/performance"},  // P2545
    {0x2546, "Momentenanforderung Eingangssignal A zu niedrig",
             "Torque management request input signal A low"},  // P2546
    {0x2547, "Momentenanforderung Eingangssignal A zu hoch",
             "Torque management request input signal A high"},  // P2547
    {0x2548, "Momentenanforderung Eingangssignal B",
             "Torque management request input signal B"},  // P2548
    {0x2549, "Momentenanforderung Eingangssignal B Bereich/Funktion",
             "Torque management request input signal B range/performance"},  // P2549
    {0x254A, "Momentenanforderung Eingangssignal B zu niedrig",
             "Torque management request input signal B low"},  // P254A
    {0x254B, "Momentenanforderung Eingangssignal B zu hoch",
             "Torque management request input signal B high"},  // P254B
    {0x2552, "Drosselklappen/Kraftstoffsperre Stromkreis",
             "Throttle/fuel inhibit circuit"},  // P2552
    {0x2553, "Drosselklappen/Kraftstoffsperre Stromkreis Bereich/Funktion",
             "Throttle/fuel inhibit circuit range/performance"},  // P2553
    {0x2554, "Drosselklappen/Kraftstoffsperre Stromkreis Signal zu niedrig",
             "Throttle/fuel inhibit circuit low"},  // P2554
    {0x2555, "Drosselklappen/Kraftstoffsperre Stromkreis Signal zu hoch",
             "Throttle/fuel inhibit circuit high"},  // P2555
    {0x2556, "Kühlmittelstandsgeber/schalter Stromkreis",
             "Engine coolant level sensor/switch circuit"},  // P2556
    {0x2557, "Kühlmittelstandsgeber/schalter Stromkreis Bereich/Funktion",
             "Engine coolant level sensor/switch circuit range/performance"},  // P2557
    {0x2558, "Kühlmittelstandsgeber/schalter Stromkreis Signal zu niedrig",
             "Engine coolant level sensor/switch circuit low"},  // P2558
    {0x2559, "Kühlmittelstandsgeber/schalter Stromkreis Signal zu hoch",
             "Engine coolant level sensor/switch circuit high"},  // P2559
    {0x2560, "Kühlmittelstand zu niedrig",
             "Engine coolant level low"},  // P2560
    {0x2561, "Klimasteuergerät fordert Warnleuchte an",
             "Air conditioner control module requested warning lamp"},  // P2561
    {0x2562, "Ladedruckregelung Positionssensor Stromkreis",
             "Turbocharger boost control position sensor circuit"},  // P2562
    {0x2563, "Ladedruckregelung Positionssensor Stromkreis Bereich/Funktion",
             "Turbocharger boost control position sensor circuit range/performance"},  // P2563
    {0x2564, "Ladedruckregelung Positionssensor Stromkreis Signal zu niedrig",
             "Turbocharger boost control position sensor circuit low"},  // P2564
    {0x2565, "Ladedruckregelung Positionssensor Stromkreis Signal zu hoch",
             "Turbocharger boost control position sensor circuit high"},  // P2565
    {0x2566, "Ladedruckregelung Positionssensor Stromkreis sporadisch",
             "Turbocharger boost control position sensor circuit intermittent"},  // P2566
    {0x2600, "Kühlmittelpumpe Ansteuerung Stromkreis/offen",
             "Coolant pump control circuit/open"},  // P2600
    {0x2601, "Kühlmittelpumpe Ansteuerung Bereich/Funktion",
             "Coolant pump control circuit range/performance"},  // P2601
    {0x2602, "Kühlmittelpumpe Ansteuerung Signal zu niedrig",
             "Coolant pump control circuit low"},  // P2602
    {0x2603, "Kühlmittelpumpe Ansteuerung Signal zu hoch",
             "Coolant pump control circuit high"},  // P2603
    {0x2604, "Ansaugluftheizung A Stromkreis Bereich/Funktion",
             "Intake air heater A circuit range/performance"},  // P2604
    {0x2605, "Ansaugluftheizung A Stromkreis/offen",
             "Intake air heater A circuit/open"},  // P2605
    {0x2606, "Ansaugluftheizung B Stromkreis Bereich/Funktion",
             "Intake air heater B circuit range/performance"},  // P2606
    {0x2607, "Ansaugluftheizung B Signal zu niedrig",
             "Intake air heater B circuit low"},  // P2607
    {0x2608, "Ansaugluftheizung B Signal zu hoch",
             "Intake air heater B circuit high"},  // P2608
    {0x2609, "Ansaugluftheizung Systemfunktion",
             "Intake air heater system performance"},  // P2609
    {0x2610, "Motorsteuergerät interner Abstellzeitgeber Funktion",
             "Engine control module internal engine off timer performance"},  // P2610
    {0x2611, "Klimaanlage Kältemittel Verteilventil Stromkreis/offen",
             "Air conditioner refrigerant distribution valve circuit/open"},  // P2611
    {0x2612, "Klimaanlage Kältemittel Verteilventil Stromkreis Signal zu niedrig",
             "Air conditioner refrigerant distribution valve circuit low"},  // P2612
    {0x2613, "Klimaanlage Kältemittel Verteilventil Stromkreis Signal zu hoch",
             "Air conditioner refrigerant distribution valve circuit high"},  // P2613
    {0x2614, "Nockenwellensignal Ausgang Stromkreis/offen",
             "Camshaft position signal output circuit/open"},  // P2614
    {0x2615, "Nockenwellensignal Ausgang Stromkreis Signal zu niedrig",
             "Camshaft position signal output circuit low"},  // P2615
    {0x2616, "Nockenwellensignal Ausgang Stromkreis Signal zu hoch",
             "Camshaft position signal output circuit high"},  // P2616
    {0x2617, "Kurbelwellensignal Ausgang Stromkreis/offen",
             "Crankshaft position signal output circuit/open"},  // P2617
    {0x2618, "Kurbelwellensignal Ausgang Stromkreis Signal zu niedrig",
             "Crankshaft position signal output circuit low"},  // P2618
    {0x2619, "Kurbelwellensignal Ausgang Stromkreis Signal zu hoch",
             "Crankshaft position signal output circuit high"},  // P2619
    {0x2620, "Drosselklappenstellung Ausgang Stromkreis/offen",
             "Throttle position output circuit/open"},  // P2620
    {0x2621, "Drosselklappenstellung Ausgang Stromkreis Signal zu niedrig",
             "Throttle position output circuit low"},  // P2621
    {0x2622, "Drosselklappenstellung Ausgang Stromkreis Signal zu hoch",
             "Throttle position output circuit high"},  // P2622
    {0x2623, "Einspritzsteuerdruckregler Stromkreis/offen",
             "Injector control pressure regulator circuit/open"},  // P2623
    {0x2624, "Einspritzsteuerdruckregler Stromkreis Signal zu niedrig",
             "Injector control pressure regulator circuit low"},  // P2624
    {0x2625, "Einspritzsteuerdruckregler Stromkreis Signal zu hoch",
             "Injector control pressure regulator circuit high"},  // P2625
    {0x2626, "Lambdasonde Pumpstromabgleich Stromkreis/offen (Bank 1, Sonde 1)",
             "O2 sensor pumping current trim circuit/open (bank 1, sensor 1)"},  // P2626
    {0x2627, "Lambdasonde Pumpstromabgleich Stromkreis Signal zu niedrig (Bank 1, Sonde 1)",
             "O2 sensor pumping current trim circuit low (bank 1, sensor 1)"},  // P2627
    {0x2628, "Lambdasonde Pumpstromabgleich Stromkreis Signal zu hoch (Bank 1, Sonde 1)",
             "O2 sensor pumping current trim circuit high (bank 1, sensor 1)"},  // P2628
    {0x2629, "Lambdasonde Pumpstromabgleich Stromkreis/offen (Bank 2, Sonde 1)",
             "O2 sensor pumping current trim circuit/open (bank 2, sensor 1)"},  // P2629
    {0x262A, "Lambdasonde Pumpstromabgleich Stromkreis Signal zu niedrig (Bank 2, Sonde 1)",
             "O2 sensor pumping current trim circuit low (bank 2, sensor 1)"},  // P262A
    {0x262B, "Lambdasonde Pumpstromabgleich Stromkreis Signal zu hoch (Bank 2, Sonde 1)",
             "O2 sensor pumping current trim circuit high (bank 2, sensor 1)"},  // P262B
    {0x2632, "Kraftstoffpumpe B Stromkreis/offen",
             "Fuel pump B circuit/open"},  // P2632
    {0x2633, "Kraftstoffpumpe B Stromkreis Signal zu niedrig",
             "Fuel pump B circuit low"},  // P2633
    {0x2634, "Kraftstoffpumpe B Stromkreis Signal zu hoch",
             "Fuel pump B circuit high"},  // P2634
    {0x2635, "Kraftstoffpumpe A Fördermenge zu gering/Funktion",
             "Fuel pump A low flow/performance"},  // P2635
    {0x2636, "Kraftstoffpumpe B Fördermenge zu gering/Funktion",
             "Fuel pump B low flow/performance"},  // P2636
    {0x2637, "Momentenrückmeldung Signal A",
             "Torque management feedback signal A"},  // P2637
    {0x2638, "Momentenrückmeldung Signal A Bereich/Funktion",
             "Torque management feedback signal A range/performance"},  // P2638
    {0x2639, "Momentenrückmeldung Signal A zu niedrig",
             "Torque management feedback signal A low"},  // P2639
    {0x263A, "Momentenrückmeldung Signal A zu hoch",
             "Torque management feedback signal A high"},  // P263A
    {0x2641, "Momentenrückmeldung Signal B",
             "Torque management feedback signal B"},  // P2641
    {0x2642, "Momentenrückmeldung Signal B Bereich/Funktion",
             "Torque management feedback signal B range/performance"},  // P2642
    {0x2643, "Momentenrückmeldung Signal B zu niedrig",
             "Torque management feedback signal B low"},  // P2643
    {0x2644, "Momentenrückmeldung Signal B zu hoch",
             "Torque management feedback signal B high"},  // P2644
    {0x2645, "Kipphebelsteller A Ansteuerung Stromkreis/offen (Bank 1)",
             "Rocker arm actuator A control circuit/open (bank 1)"},  // P2645
    {0x2646, "Kipphebelsteller A Systemfunktion oder klemmt aus (Bank 1)",
             "Rocker arm actuator A system performance or stuck off (bank 1)"},  // P2646
    {0x2647, "Kipphebelsteller A System klemmt ein (Bank 1)",
             "Rocker arm actuator A system stuck on (bank 1)"},  // P2647
    {0x2648, "Kipphebelsteller A Ansteuerung Signal zu niedrig (Bank 1)",
             "Rocker arm actuator A control circuit low (bank 1)"},  // P2648
    {0x2649, "Kipphebelsteller A Ansteuerung Signal zu hoch (Bank 1)",
             "Rocker arm actuator A control circuit high (bank 1)"},  // P2649
    {0x264A, "Kipphebelsteller B Ansteuerung Stromkreis/offen (Bank 1)",
             "Rocker arm actuator B control circuit/open (bank 1)"},  // P264A
    {0x264B, "Kipphebelsteller B Systemfunktion oder klemmt aus (Bank 1)",
             "Rocker arm actuator B system performance or stuck off (bank 1)"},  // P264B
    {0x264C, "Kipphebelsteller B System klemmt ein (Bank 1)",
             "Rocker arm actuator B system stuck on (bank 1)"},  // P264C
    {0x264D, "Kipphebelsteller B Ansteuerung Signal zu niedrig (Bank 1)",
             "Rocker arm actuator B control circuit low (bank 1)"},  // P264D
    {0x264E, "Kipphebelsteller B Ansteuerung Signal zu hoch (Bank 1)",
             "Rocker arm actuator B control circuit high (bank 1)"},  // P264E
    {0x264F, "Kipphebelsteller A Ansteuerung Stromkreis/offen (Bank 2)",
             "Rocker arm actuator A control circuit/open (bank 2)"},  // P264F
    {0x2650, "Kipphebelsteller A Systemfunktion oder klemmt aus (Bank 2)",
             "Rocker arm actuator A system performance or stuck off (bank 2)"},  // P2650
    {0x2651, "Kipphebelsteller A System klemmt ein (Bank 2)",
             "Rocker arm actuator A system stuck on (bank 2)"},  // P2651
    {0x2652, "Kipphebelsteller A Ansteuerung Signal zu niedrig (Bank 2)",
             "Rocker arm actuator A control circuit low (bank 2)"},  // P2652
    {0x2653, "Kipphebelsteller A Ansteuerung Signal zu hoch (Bank 2)",
             "Rocker arm actuator A control circuit high (bank 2)"},  // P2653
    {0x2654, "Kipphebelsteller B Ansteuerung Stromkreis/offen (Bank 2)",
             "Rocker arm actuator B control circuit/open (bank 2)"},  // P2654
    {0x2655, "Kipphebelsteller B Systemfunktion oder klemmt aus (Bank 2)",
             "Rocker arm actuator B system performance or stuck off (bank 2)"},  // P2655
    {0x2656, "Kipphebelsteller B System klemmt ein (Bank 2)",
             "Rocker arm actuator B system stuck on (bank 2)"},  // P2656
    {0x2657, "Kipphebelsteller B Ansteuerung Signal zu niedrig (Bank 2)",
             "Rocker arm actuator B control circuit low (bank 2)"},  // P2657
    {0x2658, "Kipphebelsteller B Ansteuerung Signal zu hoch (Bank 2)",
             "Rocker arm actuator B control circuit high (bank 2)"},  // P2658
    {0x2665, "Kraftstoffabsperrventil B Ansteuerung Stromkreis/offen",
             "Fuel shutoff valve B control circuit/open"},  // P2665
    {0x2666, "Kraftstoffabsperrventil B Ansteuerung Signal zu niedrig",
             "Fuel shutoff valve B control circuit low"},  // P2666
    {0x2667, "Kraftstoffabsperrventil B Ansteuerung Signal zu hoch",
             "Fuel shutoff valve B control circuit high"},  // P2667
    {0x2668, "Kraftstoffmodus Kontrollleuchte Ansteuerung Stromkreis",
             "Fuel mode indicator lamp control circuit"},  // P2668
    {0x2669, "Stellglied Versorgungsspannung B Stromkreis/offen",
             "Actuator supply voltage B circuit/open"},  // P2669
    {0x266A, "Stellglied Versorgungsspannung B Stromkreis Signal zu niedrig",
             "Actuator supply voltage B circuit low"},  // P266A
    {0x266B, "Stellglied Versorgungsspannung B Stromkreis Signal zu hoch",
             "Actuator supply voltage B circuit high"},  // P266B
    {0x2672, "Einspritzpumpe Förderbeginn Versatz",
             "Injection pump timing offset"},  // P2672
    {0x2673, "Einspritzpumpe Förderbeginn Kalibrierfehler",
             "Injection pump timing calibration error"},  // P2673
    {0x2674, "Einspritzpumpe Mengenkalibrierung Fehler",
             "Injection pump fuel calibration error"},  // P2674
    {0x2675, "Luftfiltereinlass Ansteuerung Stromkreis/offen",
             "Air cleaner inlet control circuit/open"},  // P2675
    {0x2676, "Luftfiltereinlass Ansteuerung Signal zu niedrig",
             "Air cleaner inlet control circuit low"},  // P2676
    {0x2677, "Luftfiltereinlass Ansteuerung Signal zu hoch",
             "Air cleaner inlet control circuit high"},  // P2677
    {0x2700, "Getriebe Schaltelement A Schaltzeit Bereich/Funktion",
             "Transmission friction element A apply time range/performance"},  // P2700
    {0x2701, "Getriebe Schaltelement B Schaltzeit Bereich/Funktion",
             "Transmission friction element B apply time range/performance"},  // P2701
    {0x2702, "Getriebe Schaltelement C Schaltzeit Bereich/Funktion",
             "Transmission friction element C apply time range/performance"},  // P2702
    {0x2703, "Getriebe Schaltelement D Schaltzeit Bereich/Funktion",
             "Transmission friction element D apply time range/performance"},  // P2703
    {0x2704, "Getriebe Schaltelement E Schaltzeit Bereich/Funktion",
             "Transmission friction element E apply time range/performance"},  // P2704
    {0x2705, "Getriebe Schaltelement F Schaltzeit Bereich/Funktion",
             "Transmission friction element F apply time range/performance"},  // P2705
    {0x2706, "Schaltmagnetventil F",
             "Shift solenoid F"},  // P2706
    {0x2707, "Schaltmagnetventil F Funktion oder klemmt aus",
             "Shift solenoid F performance or stuck off"},  // P2707
    {0x2708, "Schaltmagnetventil F klemmt ein",
             "Shift solenoid F stuck on"},  // P2708
    {0x2709, "Schaltmagnetventil F elektrischer Fehler",
             "Shift solenoid F electrical"},  // P2709
    {0x270A, "Schaltmagnetventil F sporadisch",
             "Shift solenoid F intermittent"},  // P270A
    {0x2711, "Unerwartetes mechanisches Auslegen eines Gangs",
             "Unexpected mechanical gear disengagement"},  // P2711
    {0x2712, "Hydraulikeinheit Undichtigkeit",
             "Hydraulic power unit leakage"},  // P2712
    {0x2713, "Druckregelmagnetventil D",
             "Pressure control solenoid D"},  // P2713
    {0x2714, "Druckregelmagnetventil D Funktion oder klemmt aus",
             "Pressure control solenoid D performance or stuck off"},  // P2714
    {0x2715, "Druckregelmagnetventil D klemmt ein",
             "Pressure control solenoid D stuck on"},  // P2715
    {0x2716, "Druckregelmagnetventil D elektrischer Fehler",
             "Pressure control solenoid D electrical"},  // P2716
    {0x2717, "Druckregelmagnetventil D sporadisch",
             "Pressure control solenoid D intermittent"},  // P2717
    {0x2718, "Druckregelmagnetventil D Ansteuerung Stromkreis/offen",
             "Pressure control solenoid D control circuit/open"},  // P2718
    {0x2719, "Druckregelmagnetventil D Ansteuerung Stromkreis Bereich/Funktion",
             "Pressure control solenoid D control circuit range/performance"},  // P2719
    {0x271A, "Druckregelmagnetventil D Ansteuerung Stromkreis Signal zu niedrig",
             "Pressure control solenoid D control circuit low"},  // P271A
    {0x271B, "Druckregelmagnetventil D Ansteuerung Stromkreis Signal zu hoch",
             "Pressure control solenoid D control circuit high"},  // P271B
    {0x271C, "Druckregelmagnetventil E",
             "Pressure control solenoid E"},  // P271C
    {0x271D, "Druckregelmagnetventil E Funktion oder klemmt aus",
             "Pressure control solenoid E performance or stuck off"},  // P271D
    {0x271E, "Druckregelmagnetventil E klemmt ein",
             "Pressure control solenoid E stuck on"},  // P271E
    {0x271F, "Druckregelmagnetventil E elektrischer Fehler",
             "Pressure control solenoid E electrical"},  // P271F
    {0x2720, "Druckregelmagnetventil E sporadisch",
             "Pressure control solenoid E intermittent"},  // P2720
    {0x2721, "Druckregelmagnetventil E Ansteuerung Stromkreis/offen",
             "Pressure control solenoid E control circuit/open"},  // P2721
    {0x2722, "Druckregelmagnetventil E Ansteuerung Stromkreis Bereich/Funktion",
             "Pressure control solenoid E control circuit range/performance"},  // P2722
    {0x2723, "Druckregelmagnetventil E Ansteuerung Stromkreis Signal zu niedrig",
             "Pressure control solenoid E control circuit low"},  // P2723
    {0x2724, "Druckregelmagnetventil E Ansteuerung Stromkreis Signal zu hoch",
             "Pressure control solenoid E control circuit high"},  // P2724
    {0x2725, "Druckregelmagnetventil F",
             "Pressure control solenoid F"},  // P2725
    {0x2726, "Druckregelmagnetventil F Funktion oder klemmt aus",
             "Pressure control solenoid F performance or stuck off"},  // P2726
    {0x2727, "Druckregelmagnetventil F klemmt ein",
             "Pressure control solenoid F stuck on"},  // P2727
    {0x2728, "Druckregelmagnetventil F elektrischer Fehler",
             "Pressure control solenoid F electrical"},  // P2728
    {0x2729, "Druckregelmagnetventil F sporadisch",
             "Pressure control solenoid F intermittent"},  // P2729
    {0x272A, "Druckregelmagnetventil F Ansteuerung Stromkreis/offen",
             "Pressure control solenoid F control circuit/open"},  // P272A
    {0x272B, "Druckregelmagnetventil F Ansteuerung Stromkreis Bereich/Funktion",
             "Pressure control solenoid F control circuit range/performance"},  // P272B
    {0x272C, "Druckregelmagnetventil F Ansteuerung Stromkreis Signal zu niedrig",
             "Pressure control solenoid F control circuit low"},  // P272C
    {0x272D, "Druckregelmagnetventil F Ansteuerung Stromkreis Signal zu hoch",
             "Pressure control solenoid F control circuit high"},  // P272D
    {0x2740, "Getriebeöltemperaturfühler B Stromkreis",
             "Transmission fluid temperature sensor B circuit"},  // P2740
    {0x2741, "Getriebeöltemperaturfühler B Stromkreis Bereich/Funktion",
             "Transmission fluid temperature sensor B circuit range/performance"},  // P2741
    {0x2742, "Getriebeöltemperaturfühler B Stromkreis Signal zu niedrig",
             "Transmission fluid temperature sensor B circuit low"},  // P2742
    {0x2743, "Getriebeöltemperaturfühler B Stromkreis Signal zu hoch",
             "Transmission fluid temperature sensor B circuit high"},  // P2743
    {0x2744, "Getriebeöltemperaturfühler B Stromkreis sporadisch",
             "Transmission fluid temperature sensor B circuit intermittent"},  // P2744
    {0x2745, "Zwischenwellendrehzahlsensor B Stromkreis",
             "Intermediate shaft speed sensor B circuit"},  // P2745
    {0x2746, "Zwischenwellendrehzahlsensor B Stromkreis Bereich/Funktion",
             "Intermediate shaft speed sensor B circuit range/performance"},  // P2746
    {0x2747, "Zwischenwellendrehzahlsensor B Stromkreis kein Signal",
             "Intermediate shaft speed sensor B circuit no signal"},  // P2747
    {0x2748, "Zwischenwellendrehzahlsensor B Stromkreis sporadisch",
             "Intermediate shaft speed sensor B circuit intermittent"},  // P2748
    {0x2749, "Zwischenwellendrehzahlsensor B Stromkreis unplausibel",
             "Intermediate shaft speed sensor B circuit erratic"},  // P2749
    {0x2800, "Getriebestellungssensor B Stromkreis",
             "Transmission range sensor B circuit"},  // P2800
    {0x2801, "Getriebestellungssensor B Stromkreis Bereich/Funktion",
             "Transmission range sensor B circuit range/performance"},  // P2801
    {0x2802, "Getriebestellungssensor B Stromkreis Signal zu niedrig",
             "Transmission range sensor B circuit low"},  // P2802
    {0x2803, "Getriebestellungssensor B Stromkreis Signal zu hoch",
             "Transmission range sensor B circuit high"},  // P2803
    {0x2804, "Getriebestellungssensor B Stromkreis sporadisch",
             "Transmission range sensor B circuit intermittent"},  // P2804
    {0x2A00, "Lambdasonde Stromkreis Bereich/Funktion (Bank 1, Sonde 1)",
             "O2 sensor circuit range/performance (bank 1, sensor 1)"},  // P2A00
    {0x2A01, "Lambdasonde Stromkreis Bereich/Funktion (Bank 1, Sonde 2)",
             "O2 sensor circuit range/performance (bank 1, sensor 2)"},  // P2A01
    {0x2A02, "Lambdasonde Stromkreis Bereich/Funktion (Bank 1, Sonde 3)",
             "O2 sensor circuit range/performance (bank 1, sensor 3)"},  // P2A02
    {0x2A03, "Lambdasonde Stromkreis Bereich/Funktion (Bank 2, Sonde 1)",
             "O2 sensor circuit range/performance (bank 2, sensor 1)"},  // P2A03
    {0x2A04, "Lambdasonde Stromkreis Bereich/Funktion (Bank 2, Sonde 2)",
             "O2 sensor circuit range/performance (bank 2, sensor 2)"},  // P2A04
    {0x2A05, "Lambdasonde Stromkreis Bereich/Funktion (Bank 2, Sonde 3)",
             "O2 sensor circuit range/performance (bank 2, sensor 3)"},  // P2A05
    {0x3400, "Zylinderabschaltung System (Bank 1)",
             "Cylinder deactivation system (bank 1)"},  // P3400
    {0x3401, "Zylinder 1 Abschaltung/Einlassventil Ansteuerung Stromkreis/offen",
             "Cylinder 1 deactivation/intake valve control circuit/open"},  // P3401
    {0x3402, "Zylinder 1 Abschaltung/Einlassventil Funktion",
             "Cylinder 1 deactivation/intake valve performance"},  // P3402
    {0x3403, "Zylinder 1 Abschaltung/Einlassventil Ansteuerung Signal zu niedrig",
             "Cylinder 1 deactivation/intake valve control circuit low"},  // P3403
    {0x3404, "Zylinder 1 Abschaltung/Einlassventil Ansteuerung Signal zu hoch",
             "Cylinder 1 deactivation/intake valve control circuit high"},  // P3404
    {0x3405, "Zylinder 1 Auslassventil Ansteuerung Stromkreis/offen",
             "Cylinder 1 exhaust valve control circuit/open"},  // P3405
    {0x3406, "Zylinder 1 Auslassventil Funktion",
             "Cylinder 1 exhaust valve performance"},  // P3406
    {0x3407, "Zylinder 1 Auslassventil Ansteuerung Signal zu niedrig",
             "Cylinder 1 exhaust valve control circuit low"},  // P3407
    {0x3408, "Zylinder 1 Auslassventil Ansteuerung Signal zu hoch",
             "Cylinder 1 exhaust valve control circuit high"},  // P3408
    {0x3409, "Zylinder 2 Abschaltung/Einlassventil Ansteuerung Stromkreis/offen",
             "Cylinder 2 deactivation/intake valve control circuit/open"},  // P3409
    {0x340A, "Zylinder 2 Abschaltung/Einlassventil Funktion",
             "Cylinder 2 deactivation/intake valve performance"},  // P340A
    {0x340B, "Zylinder 2 Abschaltung/Einlassventil Ansteuerung Signal zu niedrig",
             "Cylinder 2 deactivation/intake valve control circuit low"},  // P340B
    {0x340C, "Zylinder 2 Abschaltung/Einlassventil Ansteuerung Signal zu hoch",
             "Cylinder 2 deactivation/intake valve control circuit high"},  // P340C
    {0x340D, "Zylinder 2 Auslassventil Ansteuerung Stromkreis/offen",
             "Cylinder 2 exhaust valve control circuit/open"},  // P340D
    {0x340E, "Zylinder 2 Auslassventil Funktion",
             "Cylinder 2 exhaust valve performance"},  // P340E
    {0x340F, "Zylinder 2 Auslassventil Ansteuerung Signal zu niedrig",
             "Cylinder 2 exhaust valve control circuit low"},  // P340F
    {0x3410, "Zylinder 2 Auslassventil Ansteuerung Signal zu hoch",
             "Cylinder 2 exhaust valve control circuit high"},  // P3410
    {0x3411, "Zylinder 3 Abschaltung/Einlassventil Ansteuerung Stromkreis/offen",
             "Cylinder 3 deactivation/intake valve control circuit/open"},  // P3411
    {0x3412, "Zylinder 3 Abschaltung/Einlassventil Funktion",
             "Cylinder 3 deactivation/intake valve performance"},  // P3412
    {0x3413, "Zylinder 3 Abschaltung/Einlassventil Ansteuerung Signal zu niedrig",
             "Cylinder 3 deactivation/intake valve control circuit low"},  // P3413
    {0x3414, "Zylinder 3 Abschaltung/Einlassventil Ansteuerung Signal zu hoch",
             "Cylinder 3 deactivation/intake valve control circuit high"},  // P3414
    {0x3415, "Zylinder 3 Auslassventil Ansteuerung Stromkreis/offen",
             "Cylinder 3 exhaust valve control circuit/open"},  // P3415
    {0x3416, "Zylinder 3 Auslassventil Funktion",
             "Cylinder 3 exhaust valve performance"},  // P3416
    {0x3417, "Zylinder 3 Auslassventil Ansteuerung Signal zu niedrig",
             "Cylinder 3 exhaust valve control circuit low"},  // P3417
    {0x3418, "Zylinder 3 Auslassventil Ansteuerung Signal zu hoch",
             "Cylinder 3 exhaust valve control circuit high"},  // P3418
    {0x3419, "Zylinder 4 Abschaltung/Einlassventil Ansteuerung Stromkreis/offen",
             "Cylinder 4 deactivation/intake valve control circuit/open"},  // P3419
    {0x341A, "Zylinder 4 Abschaltung/Einlassventil Funktion",
             "Cylinder 4 deactivation/intake valve performance"},  // P341A
    {0x341B, "Zylinder 4 Abschaltung/Einlassventil Ansteuerung Signal zu niedrig",
             "Cylinder 4 deactivation/intake valve control circuit low"},  // P341B
    {0x341C, "Zylinder 4 Abschaltung/Einlassventil Ansteuerung Signal zu hoch",
             "Cylinder 4 deactivation/intake valve control circuit high"},  // P341C
    {0x341D, "Zylinder 4 Auslassventil Ansteuerung Stromkreis/offen",
             "Cylinder 4 exhaust valve control circuit/open"},  // P341D
    {0x341E, "Zylinder 4 Auslassventil Funktion",
             "Cylinder 4 exhaust valve performance"},  // P341E
    {0x341F, "Zylinder 4 Auslassventil Ansteuerung Signal zu niedrig",
             "Cylinder 4 exhaust valve control circuit low"},  // P341F
    {0x3420, "Zylinder 4 Auslassventil Ansteuerung Signal zu hoch",
             "Cylinder 4 exhaust valve control circuit high"},  // P3420
    {0x3421, "Zylinder 5 Abschaltung/Einlassventil Ansteuerung Stromkreis/offen",
             "Cylinder 5 deactivation/intake valve control circuit/open"},  // P3421
    {0x3422, "Zylinder 5 Abschaltung/Einlassventil Funktion",
             "Cylinder 5 deactivation/intake valve performance"},  // P3422
    {0x3423, "Zylinder 5 Abschaltung/Einlassventil Ansteuerung Signal zu niedrig",
             "Cylinder 5 deactivation/intake valve control circuit low"},  // P3423
    {0x3424, "Zylinder 5 Abschaltung/Einlassventil Ansteuerung Signal zu hoch",
             "Cylinder 5 deactivation/intake valve control circuit high"},  // P3424
    {0x3425, "Zylinder 5 Auslassventil Ansteuerung Stromkreis/offen",
             "Cylinder 5 exhaust valve control circuit/open"},  // P3425
    {0x3426, "Zylinder 5 Auslassventil Funktion",
             "Cylinder 5 exhaust valve performance"},  // P3426
    {0x3427, "Zylinder 5 Auslassventil Ansteuerung Signal zu niedrig",
             "Cylinder 5 exhaust valve control circuit low"},  // P3427
    {0x3428, "Zylinder 5 Auslassventil Ansteuerung Signal zu hoch",
             "Cylinder 5 exhaust valve control circuit high"},  // P3428
    {0x3429, "Zylinder 6 Abschaltung/Einlassventil Ansteuerung Stromkreis/offen",
             "Cylinder 6 deactivation/intake valve control circuit/open"},  // P3429
    {0x342A, "Zylinder 6 Abschaltung/Einlassventil Funktion",
             "Cylinder 6 deactivation/intake valve performance"},  // P342A
    {0x342B, "Zylinder 6 Abschaltung/Einlassventil Ansteuerung Signal zu niedrig",
             "Cylinder 6 deactivation/intake valve control circuit low"},  // P342B
    {0x342C, "Zylinder 6 Abschaltung/Einlassventil Ansteuerung Signal zu hoch",
             "Cylinder 6 deactivation/intake valve control circuit high"},  // P342C
    {0x342D, "Zylinder 6 Auslassventil Ansteuerung Stromkreis/offen",
             "Cylinder 6 exhaust valve control circuit/open"},  // P342D
    {0x342E, "Zylinder 6 Auslassventil Funktion",
             "Cylinder 6 exhaust valve performance"},  // P342E
    {0x342F, "Zylinder 6 Auslassventil Ansteuerung Signal zu niedrig",
             "Cylinder 6 exhaust valve control circuit low"},  // P342F
    {0x3430, "Zylinder 6 Auslassventil Ansteuerung Signal zu hoch",
             "Cylinder 6 exhaust valve control circuit high"},  // P3430
    {0x3431, "Zylinder 7 Abschaltung/Einlassventil Ansteuerung Stromkreis/offen",
             "Cylinder 7 deactivation/intake valve control circuit/open"},  // P3431
    {0x3432, "Zylinder 7 Abschaltung/Einlassventil Funktion",
             "Cylinder 7 deactivation/intake valve performance"},  // P3432
    {0x3433, "Zylinder 7 Abschaltung/Einlassventil Ansteuerung Signal zu niedrig",
             "Cylinder 7 deactivation/intake valve control circuit low"},  // P3433
    {0x3434, "Zylinder 7 Abschaltung/Einlassventil Ansteuerung Signal zu hoch",
             "Cylinder 7 deactivation/intake valve control circuit high"},  // P3434
    {0x3435, "Zylinder 7 Auslassventil Ansteuerung Stromkreis/offen",
             "Cylinder 7 exhaust valve control circuit/open"},  // P3435
    {0x3436, "Zylinder 7 Auslassventil Funktion",
             "Cylinder 7 exhaust valve performance"},  // P3436
    {0x3437, "Zylinder 7 Auslassventil Ansteuerung Signal zu niedrig",
             "Cylinder 7 exhaust valve control circuit low"},  // P3437
    {0x3438, "Zylinder 7 Auslassventil Ansteuerung Signal zu hoch",
             "Cylinder 7 exhaust valve control circuit high"},  // P3438
    {0x3439, "Zylinder 8 Abschaltung/Einlassventil Ansteuerung Stromkreis/offen",
             "Cylinder 8 deactivation/intake valve control circuit/open"},  // P3439
    {0x343A, "Zylinder 8 Abschaltung/Einlassventil Funktion",
             "Cylinder 8 deactivation/intake valve performance"},  // P343A
    {0x343B, "Zylinder 8 Abschaltung/Einlassventil Ansteuerung Signal zu niedrig",
             "Cylinder 8 deactivation/intake valve control circuit low"},  // P343B
    {0x343C, "Zylinder 8 Abschaltung/Einlassventil Ansteuerung Signal zu hoch",
             "Cylinder 8 deactivation/intake valve control circuit high"},  // P343C
    {0x343D, "Zylinder 8 Auslassventil Ansteuerung Stromkreis/offen",
             "Cylinder 8 exhaust valve control circuit/open"},  // P343D
    {0x343E, "Zylinder 8 Auslassventil Funktion",
             "Cylinder 8 exhaust valve performance"},  // P343E
    {0x343F, "Zylinder 8 Auslassventil Ansteuerung Signal zu niedrig",
             "Cylinder 8 exhaust valve control circuit low"},  // P343F
    {0x3440, "Zylinder 8 Auslassventil Ansteuerung Signal zu hoch",
             "Cylinder 8 exhaust valve control circuit high"},  // P3440
    {0x3441, "Zylinder 9 Abschaltung/Einlassventil Ansteuerung Stromkreis/offen",
             "Cylinder 9 deactivation/intake valve control circuit/open"},  // P3441
    {0x3442, "Zylinder 9 Abschaltung/Einlassventil Funktion",
             "Cylinder 9 deactivation/intake valve performance"},  // P3442
    {0x3443, "Zylinder 9 Abschaltung/Einlassventil Ansteuerung Signal zu niedrig",
             "Cylinder 9 deactivation/intake valve control circuit low"},  // P3443
    {0x3444, "Zylinder 9 Abschaltung/Einlassventil Ansteuerung Signal zu hoch",
             "Cylinder 9 deactivation/intake valve control circuit high"},  // P3444
    {0x3445, "Zylinder 9 Auslassventil Ansteuerung Stromkreis/offen",
             "Cylinder 9 exhaust valve control circuit/open"},  // P3445
    {0x3446, "Zylinder 9 Auslassventil Funktion",
             "Cylinder 9 exhaust valve performance"},  // P3446
    {0x3447, "Zylinder 9 Auslassventil Ansteuerung Signal zu niedrig",
             "Cylinder 9 exhaust valve control circuit low"},  // P3447
    {0x3448, "Zylinder 9 Auslassventil Ansteuerung Signal zu hoch",
             "Cylinder 9 exhaust valve control circuit high"},  // P3448
    {0x3449, "Zylinder 10 Abschaltung/Einlassventil Ansteuerung Stromkreis/offen",
             "Cylinder 10 deactivation/intake valve control circuit/open"},  // P3449
    {0x344A, "Zylinder 10 Abschaltung/Einlassventil Funktion",
             "Cylinder 10 deactivation/intake valve performance"},  // P344A
    {0x344B, "Zylinder 10 Abschaltung/Einlassventil Ansteuerung Signal zu niedrig",
             "Cylinder 10 deactivation/intake valve control circuit low"},  // P344B
    {0x344C, "Zylinder 10 Abschaltung/Einlassventil Ansteuerung Signal zu hoch",
             "Cylinder 10 deactivation/intake valve control circuit high"},  // P344C
    {0x344D, "Zylinder 10 Auslassventil Ansteuerung Stromkreis/offen",
             "Cylinder 10 exhaust valve control circuit/open"},  // P344D
    {0x344E, "Zylinder 10 Auslassventil Funktion",
             "Cylinder 10 exhaust valve performance"},  // P344E
    {0x344F, "Zylinder 10 Auslassventil Ansteuerung Signal zu niedrig",
             "Cylinder 10 exhaust valve control circuit low"},  // P344F
    {0x3450, "Zylinder 10 Auslassventil Ansteuerung Signal zu hoch",
             "Cylinder 10 exhaust valve control circuit high"},  // P3450
    {0x3451, "Zylinder 11 Abschaltung/Einlassventil Ansteuerung Stromkreis/offen",
             "Cylinder 11 deactivation/intake valve control circuit/open"},  // P3451
    {0x3452, "Zylinder 11 Abschaltung/Einlassventil Funktion",
             "Cylinder 11 deactivation/intake valve performance"},  // P3452
    {0x3453, "Zylinder 11 Abschaltung/Einlassventil Ansteuerung Signal zu niedrig",
             "Cylinder 11 deactivation/intake valve control circuit low"},  // P3453
    {0x3454, "Zylinder 11 Abschaltung/Einlassventil Ansteuerung Signal zu hoch",
             "Cylinder 11 deactivation/intake valve control circuit high"},  // P3454
    {0x3455, "Zylinder 11 Auslassventil Ansteuerung Stromkreis/offen",
             "Cylinder 11 exhaust valve control circuit/open"},  // P3455
    {0x3456, "Zylinder 11 Auslassventil Funktion",
             "Cylinder 11 exhaust valve performance"},  // P3456
    {0x3457, "Zylinder 11 Auslassventil Ansteuerung Signal zu niedrig",
             "Cylinder 11 exhaust valve control circuit low"},  // P3457
    {0x3458, "Zylinder 11 Auslassventil Ansteuerung Signal zu hoch",
             "Cylinder 11 exhaust valve control circuit high"},  // P3458
    {0x3459, "Zylinder 12 Abschaltung/Einlassventil Ansteuerung Stromkreis/offen",
             "Cylinder 12 deactivation/intake valve control circuit/open"},  // P3459
    {0x345A, "Zylinder 12 Abschaltung/Einlassventil Funktion",
             "Cylinder 12 deactivation/intake valve performance"},  // P345A
    {0x345B, "Zylinder 12 Abschaltung/Einlassventil Ansteuerung Signal zu niedrig",
             "Cylinder 12 deactivation/intake valve control circuit low"},  // P345B
    {0x345C, "Zylinder 12 Abschaltung/Einlassventil Ansteuerung Signal zu hoch",
             "Cylinder 12 deactivation/intake valve control circuit high"},  // P345C
    {0x345D, "Zylinder 12 Auslassventil Ansteuerung Stromkreis/offen",
             "Cylinder 12 exhaust valve control circuit/open"},  // P345D
    {0x345E, "Zylinder 12 Auslassventil Funktion",
             "Cylinder 12 exhaust valve performance"},  // P345E
    {0x345F, "Zylinder 12 Auslassventil Ansteuerung Signal zu niedrig",
             "Cylinder 12 exhaust valve control circuit low"},  // P345F
    {0x3460, "Zylinder 12 Auslassventil Ansteuerung Signal zu hoch",
             "Cylinder 12 exhaust valve control circuit high"},  // P3460
    {0x3497, "Zylinderabschaltung System (Bank 2)",
             "Cylinder deactivation system (bank 2)"},  // P3497
    {0x4000, "Fahrzeuggeschwindigkeit Information Stromkreis",
             "Vehicle speed information circuit"},  // C0000
    {0x4001, "Raddrehzahlsensor vorn links Stromkreis",
             "Wheel speed sensor left front circuit"},  // C0001
    {0x4002, "Raddrehzahlsensor vorn links Stromkreis Bereich/Funktion",
             "Wheel speed sensor left front circuit range/performance"},  // C0002
    {0x4003, "Raddrehzahlsensor vorn links Stromkreis Signal zu niedrig",
             "Wheel speed sensor left front circuit low"},  // C0003
    {0x4004, "Raddrehzahlsensor vorn links Stromkreis Signal zu hoch",
             "Wheel speed sensor left front circuit high"},  // C0004
    {0x4005, "Raddrehzahlsensor vorn links Stromkreis sporadisch",
             "Wheel speed sensor left front circuit intermittent"},  // C0005
    {0x4006, "Raddrehzahlsensor vorn links Signal unplausibel",
             "Wheel speed sensor left front signal erratic"},  // C0006
    {0x4007, "Raddrehzahlsensor vorn links fehlende Impulse",
             "Wheel speed sensor left front missing pulses"},  // C0007
    {0x4008, "Raddrehzahlsensor vorn rechts Stromkreis",
             "Wheel speed sensor right front circuit"},  // C0008
    {0x4009, "Raddrehzahlsensor vorn rechts Stromkreis Bereich/Funktion",
             "Wheel speed sensor right front circuit range/performance"},  // C0009
    {0x400A, "Raddrehzahlsensor vorn rechts Stromkreis Signal zu niedrig",
             "Wheel speed sensor right front circuit low"},  // C000A
    {0x400B, "Raddrehzahlsensor vorn rechts Stromkreis Signal zu hoch",
             "Wheel speed sensor right front circuit high"},  // C000B
    {0x400C, "Raddrehzahlsensor vorn rechts Stromkreis sporadisch",
             "Wheel speed sensor right front circuit intermittent"},  // C000C
    {0x400D, "Raddrehzahlsensor vorn rechts Signal unplausibel",
             "Wheel speed sensor right front signal erratic"},  // C000D
    {0x400E, "Raddrehzahlsensor vorn rechts fehlende Impulse",
             "Wheel speed sensor right front missing pulses"},  // C000E
    {0x400F, "Raddrehzahlsensor hinten links Stromkreis",
             "Wheel speed sensor left rear circuit"},  // C000F
    {0x4010, "Raddrehzahlsensor hinten links Stromkreis Bereich/Funktion",
             "Wheel speed sensor left rear circuit range/performance"},  // C0010
    {0x4011, "Raddrehzahlsensor hinten links Stromkreis Signal zu niedrig",
             "Wheel speed sensor left rear circuit low"},  // C0011
    {0x4012, "Raddrehzahlsensor hinten links Stromkreis Signal zu hoch",
             "Wheel speed sensor left rear circuit high"},  // C0012
    {0x4013, "Raddrehzahlsensor hinten links Stromkreis sporadisch",
             "Wheel speed sensor left rear circuit intermittent"},  // C0013
    {0x4014, "Raddrehzahlsensor hinten links Signal unplausibel",
             "Wheel speed sensor left rear signal erratic"},  // C0014
    {0x4015, "Raddrehzahlsensor hinten links fehlende Impulse",
             "Wheel speed sensor left rear missing pulses"},  // C0015
    {0x4016, "Raddrehzahlsensor hinten rechts Stromkreis",
             "Wheel speed sensor right rear circuit"},  // C0016
    {0x4017, "Raddrehzahlsensor hinten rechts Stromkreis Bereich/Funktion",
             "Wheel speed sensor right rear circuit range/performance"},  // C0017
    {0x4018, "Raddrehzahlsensor hinten rechts Stromkreis Signal zu niedrig",
             "Wheel speed sensor right rear circuit low"},  // C0018
    {0x4019, "Raddrehzahlsensor hinten rechts Stromkreis Signal zu hoch",
             "Wheel speed sensor right rear circuit high"},  // C0019
    {0x401A, "Raddrehzahlsensor hinten rechts Stromkreis sporadisch",
             "Wheel speed sensor right rear circuit intermittent"},  // C001A
    {0x401B, "Raddrehzahlsensor hinten rechts Signal unplausibel",
             "Wheel speed sensor right rear signal erratic"},  // C001B
    {0x401C, "Raddrehzahlsensor hinten rechts fehlende Impulse",
             "Wheel speed sensor right rear missing pulses"},  // C001C
    {0x401D, "ABS Einlassventil vorn links Ansteuerung Stromkreis/offen",
             "ABS inlet valve left front control circuit/open"},  // C001D
    {0x401E, "ABS Einlassventil vorn links Ansteuerung Signal zu niedrig",
             "ABS inlet valve left front control circuit low"},  // C001E
    {0x401F, "ABS Einlassventil vorn links Ansteuerung Signal zu hoch",
             "ABS inlet valve left front control circuit high"},  // C001F
    {0x4020, "ABS Einlassventil vorn links Funktion",
             "ABS inlet valve left front performance"},  // C0020
    {0x4021, "ABS Einlassventil vorn rechts Ansteuerung Stromkreis/offen",
             "ABS inlet valve right front control circuit/open"},  // C0021
    {0x4022, "ABS Einlassventil vorn rechts Ansteuerung Signal zu niedrig",
             "ABS inlet valve right front control circuit low"},  // C0022
    {0x4023, "ABS Einlassventil vorn rechts Ansteuerung Signal zu hoch",
             "ABS inlet valve right front control circuit high"},  // C0023
    {0x4024, "ABS Einlassventil vorn rechts Funktion",
             "ABS inlet valve right front performance"},  // C0024
    {0x4025, "ABS Einlassventil hinten links Ansteuerung Stromkreis/offen",
             "ABS inlet valve left rear control circuit/open"},  // C0025
    {0x4026, "ABS Einlassventil hinten links Ansteuerung Signal zu niedrig",
             "ABS inlet valve left rear control circuit low"},  // C0026
    {0x4027, "ABS Einlassventil hinten links Ansteuerung Signal zu hoch",
             "ABS inlet valve left rear control circuit high"},  // C0027
    {0x4028, "ABS Einlassventil hinten links Funktion",
             "ABS inlet valve left rear performance"},  // C0028
    {0x4029, "ABS Einlassventil hinten rechts Ansteuerung Stromkreis/offen",
             "ABS inlet valve right rear control circuit/open"},  // C0029
    {0x402A, "ABS Einlassventil hinten rechts Ansteuerung Signal zu niedrig",
             "ABS inlet valve right rear control circuit low"},  // C002A
    {0x402B, "ABS Einlassventil hinten rechts Ansteuerung Signal zu hoch",
             "ABS inlet valve right rear control circuit high"},  // C002B
    {0x402C, "ABS Einlassventil hinten rechts Funktion",
             "ABS inlet valve right rear performance"},  // C002C
    {0x402D, "ABS Auslassventil vorn links Ansteuerung Stromkreis/offen",
             "ABS outlet valve left front control circuit/open"},  // C002D
    {0x402E, "ABS Auslassventil vorn links Ansteuerung Signal zu niedrig",
             "ABS outlet valve left front control circuit low"},  // C002E
    {0x402F, "ABS Auslassventil vorn links Ansteuerung Signal zu hoch",
             "ABS outlet valve left front control circuit high"},  // C002F
    {0x4030, "ABS Auslassventil vorn links Funktion",
             "ABS outlet valve left front performance"},  // C0030
    {0x4031, "ABS Auslassventil vorn rechts Ansteuerung Stromkreis/offen",
             "ABS outlet valve right front control circuit/open"},  // C0031
    {0x4032, "ABS Auslassventil vorn rechts Ansteuerung Signal zu niedrig",
             "ABS outlet valve right front control circuit low"},  // C0032
    {0x4033, "ABS Auslassventil vorn rechts Ansteuerung Signal zu hoch",
             "ABS outlet valve right front control circuit high"},  // C0033
    {0x4034, "ABS Auslassventil vorn rechts Funktion",
             "ABS outlet valve right front performance"},  // C0034
    {0x4035, "ABS Auslassventil hinten links Ansteuerung Stromkreis/offen",
             "ABS outlet valve left rear control circuit/open"},  // C0035
    {0x4036, "ABS Auslassventil hinten links Ansteuerung Signal zu niedrig",
             "ABS outlet valve left rear control circuit low"},  // C0036
    {0x4037, "ABS Auslassventil hinten links Ansteuerung Signal zu hoch",
             "ABS outlet valve left rear control circuit high"},  // C0037
    {0x4038, "ABS Auslassventil hinten links Funktion",
             "ABS outlet valve left rear performance"},  // C0038
    {0x4039, "ABS Auslassventil hinten rechts Ansteuerung Stromkreis/offen",
             "ABS outlet valve right rear control circuit/open"},  // C0039
    {0x403A, "ABS Auslassventil hinten rechts Ansteuerung Signal zu niedrig",
             "ABS outlet valve right rear control circuit low"},  // C003A
    {0x403B, "ABS Auslassventil hinten rechts Ansteuerung Signal zu hoch",
             "ABS outlet valve right rear control circuit high"},  // C003B
    {0x403C, "ABS Auslassventil hinten rechts Funktion",
             "ABS outlet valve right rear performance"},  // C003C
    {0x403D, "Bremsdrucksensor vorn links Stromkreis",
             "Brake pressure sensor left front circuit"},  // C003D
    {0x403E, "Bremsdrucksensor vorn links Stromkreis Bereich/Funktion",
             "Brake pressure sensor left front circuit range/performance"},  // C003E
    {0x403F, "Bremsdrucksensor vorn links Stromkreis Signal zu niedrig",
             "Brake pressure sensor left front circuit low"},  // C003F
    {0x4040, "Bremsdrucksensor vorn links Stromkreis Signal zu hoch",
             "Brake pressure sensor left front circuit high"},  // C0040
    {0x4041, "Bremsdrucksensor vorn links Stromkreis sporadisch",
             "Brake pressure sensor left front circuit intermittent"},  // C0041
    {0x4042, "Bremsdrucksensor vorn rechts Stromkreis",
             "Brake pressure sensor right front circuit"},  // C0042
    {0x4043, "Bremsdrucksensor vorn rechts Stromkreis Bereich/Funktion",
             "Brake pressure sensor right front circuit range/performance"},  // C0043
    {0x4044, "Bremsdrucksensor vorn rechts Stromkreis Signal zu niedrig",
             "Brake pressure sensor right front circuit low"},  // C0044
    {0x4045, "Bremsdrucksensor vorn rechts Stromkreis Signal zu hoch",
             "Brake pressure sensor right front circuit high"},  // C0045
    {0x4046, "Bremsdrucksensor vorn rechts Stromkreis sporadisch",
             "Brake pressure sensor right front circuit intermittent"},  // C0046
    {0x4047, "Bremsdrucksensor hinten links Stromkreis",
             "Brake pressure sensor left rear circuit"},  // C0047
    {0x4048, "Bremsdrucksensor hinten links Stromkreis Bereich/Funktion",
             "Brake pressure sensor left rear circuit range/performance"},  // C0048
    {0x4049, "Bremsdrucksensor hinten links Stromkreis Signal zu niedrig",
             "Brake pressure sensor left rear circuit low"},  // C0049
    {0x404A, "Bremsdrucksensor hinten links Stromkreis Signal zu hoch",
             "Brake pressure sensor left rear circuit high"},  // C004A
    {0x404B, "Bremsdrucksensor hinten links Stromkreis sporadisch",
             "Brake pressure sensor left rear circuit intermittent"},  // C004B
    {0x404C, "Bremsdrucksensor hinten rechts Stromkreis",
             "Brake pressure sensor right rear circuit"},  // C004C
    {0x404D, "Bremsdrucksensor hinten rechts Stromkreis Bereich/Funktion",
             "Brake pressure sensor right rear circuit range/performance"},  // C004D
    {0x404E, "Bremsdrucksensor hinten rechts Stromkreis Signal zu niedrig",
             "Brake pressure sensor right rear circuit low"},  // C004E
    {0x404F, "Bremsdrucksensor hinten rechts Stromkreis Signal zu hoch",
             "Brake pressure sensor right rear circuit high"},  // C004F
    {0x4050, "Bremsdrucksensor hinten rechts Stromkreis sporadisch",
             "Brake pressure sensor right rear circuit intermittent"},  // C0050
    {0x4051, "Reifendrucksensor vorn links",
             "Tire pressure sensor left front"},  // C0051
    {0x4052, "Reifendrucksensor vorn links Batterie schwach",
             "Tire pressure sensor left front battery low"},  // C0052
    {0x4053, "Reifendrucksensor vorn links kein Signal",
             "Tire pressure sensor left front no signal"},  // C0053
    {0x4054, "Reifendrucksensor vorn links Druck zu niedrig",
             "Tire pressure sensor left front pressure low"},  // C0054
    {0x4055, "Reifendrucksensor vorn links Temperatur zu hoch",
             "Tire pressure sensor left front temperature too high"},  // C0055
    {0x4056, "Reifendrucksensor vorn rechts",
             "Tire pressure sensor right front"},  // C0056
    {0x4057, "Reifendrucksensor vorn rechts Batterie schwach",
             "Tire pressure sensor right front battery low"},  // C0057
    {0x4058, "Reifendrucksensor vorn rechts kein Signal",
             "Tire pressure sensor right front no signal"},  // C0058
    {0x4059, "Reifendrucksensor vorn rechts Druck zu niedrig",
             "Tire pressure sensor right front pressure low"},  // C0059
    {0x405A, "Reifendrucksensor vorn rechts Temperatur zu hoch",
             "Tire pressure sensor right front temperature too high"},  // C005A
    {0x405B, "Reifendrucksensor hinten links",
             "Tire pressure sensor left rear"},  // C005B
    {0x405C, "Reifendrucksensor hinten links Batterie schwach",
             "Tire pressure sensor left rear battery low"},  // C005C
    {0x405D, "Reifendrucksensor hinten links kein Signal",
             "Tire pressure sensor left rear no signal"},  // C005D
    {0x405E, "Reifendrucksensor hinten links Druck zu niedrig",
             "Tire pressure sensor left rear pressure low"},  // C005E
    {0x405F, "Reifendrucksensor hinten links Temperatur zu hoch",
             "Tire pressure sensor left rear temperature too high"},  // C005F
    {0x4060, "Reifendrucksensor hinten rechts",
             "Tire pressure sensor right rear"},  // C0060
    {0x4061, "Reifendrucksensor hinten rechts Batterie schwach",
             "Tire pressure sensor right rear battery low"},  // C0061
    {0x4062, "Reifendrucksensor hinten rechts kein Signal",
             "Tire pressure sensor right rear no signal"},  // C0062
    {0x4063, "Reifendrucksensor hinten rechts Druck zu niedrig",
             "Tire pressure sensor right rear pressure low"},  // C0063
    {0x4064, "Reifendrucksensor hinten rechts Temperatur zu hoch",
             "Tire pressure sensor right rear temperature too high"},  // C0064
    {0x4065, "Höhenstandsensor vorn links Stromkreis",
             "Ride height sensor left front circuit"},  // C0065
    {0x4066, "Höhenstandsensor vorn links Stromkreis Bereich/Funktion",
             "Ride height sensor left front circuit range/performance"},  // C0066
    {0x4067, "Höhenstandsensor vorn links Stromkreis Signal zu niedrig",
             "Ride height sensor left front circuit low"},  // C0067
    {0x4068, "Höhenstandsensor vorn links Stromkreis Signal zu hoch",
             "Ride height sensor left front circuit high"},  // C0068
    {0x4069, "Höhenstandsensor vorn links Stromkreis sporadisch",
             "Ride height sensor left front circuit intermittent"},  // C0069
    {0x406A, "Höhenstandsensor vorn rechts Stromkreis",
             "Ride height sensor right front circuit"},  // C006A
    {0x406B, "Höhenstandsensor vorn rechts Stromkreis Bereich/Funktion",
             "Ride height sensor right front circuit range/performance"},  // C006B
    {0x406C, "Höhenstandsensor vorn rechts Stromkreis Signal zu niedrig",
             "Ride height sensor right front circuit low"},  // C006C
    {0x406D, "Höhenstandsensor vorn rechts Stromkreis Signal zu hoch",
             "Ride height sensor right front circuit high"},  // C006D
    {0x406E, "Höhenstandsensor vorn rechts Stromkreis sporadisch",
             "Ride height sensor right front circuit intermittent"},  // C006E
    {0x406F, "Höhenstandsensor hinten links Stromkreis",
             "Ride height sensor left rear circuit"},  // C006F
    {0x4070, "Höhenstandsensor hinten links Stromkreis Bereich/Funktion",
             "Ride height sensor left rear circuit range/performance"},  // C0070
    {0x4071, "Höhenstandsensor hinten links Stromkreis Signal zu niedrig",
             "Ride height sensor left rear circuit low"},  // C0071
    {0x4072, "Höhenstandsensor hinten links Stromkreis Signal zu hoch",
             "Ride height sensor left rear circuit high"},  // C0072
    {0x4073, "Höhenstandsensor hinten links Stromkreis sporadisch",
             "Ride height sensor left rear circuit intermittent"},  // C0073
    {0x4074, "Höhenstandsensor hinten rechts Stromkreis",
             "Ride height sensor right rear circuit"},  // C0074
    {0x4075, "Höhenstandsensor hinten rechts Stromkreis Bereich/Funktion",
             "Ride height sensor right rear circuit range/performance"},  // C0075
    {0x4076, "Höhenstandsensor hinten rechts Stromkreis Signal zu niedrig",
             "Ride height sensor right rear circuit low"},  // C0076
    {0x4077, "Höhenstandsensor hinten rechts Stromkreis Signal zu hoch",
             "Ride height sensor right rear circuit high"},  // C0077
    {0x4078, "Höhenstandsensor hinten rechts Stromkreis sporadisch",
             "Ride height sensor right rear circuit intermittent"},  // C0078
    {0x4079, "Dämpfersteller vorn links Ansteuerung Stromkreis/offen",
             "Damper actuator left front control circuit/open"},  // C0079
    {0x407A, "Dämpfersteller vorn links Ansteuerung Bereich/Funktion",
             "Damper actuator left front control circuit range/performance"},  // C007A
    {0x407B, "Dämpfersteller vorn links Ansteuerung Signal zu niedrig",
             "Damper actuator left front control circuit low"},  // C007B
    {0x407C, "Dämpfersteller vorn links Ansteuerung Signal zu hoch",
             "Damper actuator left front control circuit high"},  // C007C
    {0x407D, "Dämpfersteller vorn rechts Ansteuerung Stromkreis/offen",
             "Damper actuator right front control circuit/open"},  // C007D
    {0x407E, "Dämpfersteller vorn rechts Ansteuerung Bereich/Funktion",
             "Damper actuator right front control circuit range/performance"},  // C007E
    {0x407F, "Dämpfersteller vorn rechts Ansteuerung Signal zu niedrig",
             "Damper actuator right front control circuit low"},  // C007F
    {0x4080, "Dämpfersteller vorn rechts Ansteuerung Signal zu hoch",
             "Damper actuator right front control circuit high"},  // C0080
    {0x4081, "Dämpfersteller hinten links Ansteuerung Stromkreis/offen",
             "Damper actuator left rear control circuit/open"},  // C0081
    {0x4082, "Dämpfersteller hinten links Ansteuerung Bereich/Funktion",
             "Damper actuator left rear control circuit range/performance"},  // C0082
    {0x4083, "Dämpfersteller hinten links Ansteuerung Signal zu niedrig",
             "Damper actuator left rear control circuit low"},  // C0083
    {0x4084, "Dämpfersteller hinten links Ansteuerung Signal zu hoch",
             "Damper actuator left rear control circuit high"},  // C0084
    {0x4085, "Dämpfersteller hinten rechts Ansteuerung Stromkreis/offen",
             "Damper actuator right rear control circuit/open"},  // C0085
    {0x4086, "Dämpfersteller hinten rechts Ansteuerung Bereich/Funktion",
             "Damper actuator right rear control circuit range/performance"},  // C0086
    {0x4087, "Dämpfersteller hinten rechts Ansteuerung Signal zu niedrig",
             "Damper actuator right rear control circuit low"},  // C0087
    {0x4088, "Dämpfersteller hinten rechts Ansteuerung Signal zu hoch",
             "Damper actuator right rear control circuit high"},  // C0088
    {0x4089, "Bremsbelagverschleißsensor vorn links Stromkreis",
             "Brake pad wear sensor left front circuit"},  // C0089
    {0x408A, "Bremsbelagverschleißsensor vorn links Stromkreis offen",
             "Brake pad wear sensor left front circuit open"},  // C008A
    {0x408B, "Bremsbelagverschleißsensor vorn links Verschleißgrenze erreicht",
             "Brake pad wear sensor left front wear limit reached"},  // C008B
    {0x408C, "Bremsbelagverschleißsensor vorn rechts Stromkreis",
             "Brake pad wear sensor right front circuit"},  // C008C
    {0x408D, "Bremsbelagverschleißsensor vorn rechts Stromkreis offen",
             "Brake pad wear sensor right front circuit open"},  // C008D
    {0x408E, "Bremsbelagverschleißsensor vorn rechts Verschleißgrenze erreicht",
             "Brake pad wear sensor right front wear limit reached"},  // C008E
    {0x408F, "Bremsbelagverschleißsensor hinten links Stromkreis",
             "Brake pad wear sensor left rear circuit"},  // C008F
    {0x4090, "Bremsbelagverschleißsensor hinten links Stromkreis offen",
             "Brake pad wear sensor left rear circuit open"},  // C0090
    {0x4091, "Bremsbelagverschleißsensor hinten links Verschleißgrenze erreicht",
             "Brake pad wear sensor left rear wear limit reached"},  // C0091
    {0x4092, "Bremsbelagverschleißsensor hinten rechts Stromkreis",
             "Brake pad wear sensor right rear circuit"},  // C0092
    {0x4093, "Bremsbelagverschleißsensor hinten rechts Stromkreis offen",
             "Brake pad wear sensor right rear circuit open"},  // C0093
    {0x4094, "Bremsbelagverschleißsensor hinten rechts Verschleißgrenze erreicht",
             "Brake pad wear sensor right rear wear limit reached"},  // C0094
    {0x4095, "Feststellbremse Steller hinten links Ansteuerung Stromkreis/offen",
             "Parking brake actuator left rear control circuit/open"},  // C0095
    {0x4096, "Feststellbremse Steller hinten links Ansteuerung Signal zu niedrig",
             "Parking brake actuator left rear control circuit low"},  // C0096
    {0x4097, "Feststellbremse Steller hinten links Ansteuerung Signal zu hoch",
             "Parking brake actuator left rear control circuit high"},  // C0097
    {0x4098, "Feststellbremse Steller hinten links Funktion",
             "Parking brake actuator left rear performance"},  // C0098
    {0x4099, "Feststellbremse Steller hinten links Strom zu hoch",
             "Parking brake actuator left rear current too high"},  // C0099
    {0x409A, "Feststellbremse Steller hinten rechts Ansteuerung Stromkreis/offen",
             "Parking brake actuator right rear control circuit/open"},  // C009A
    {0x409B, "Feststellbremse Steller hinten rechts Ansteuerung Signal zu niedrig",
             "Parking brake actuator right rear control circuit low"},  // C009B
    {0x409C, "Feststellbremse Steller hinten rechts Ansteuerung Signal zu hoch",
             "Parking brake actuator right rear control circuit high"},  // C009C
    {0x409D, "Feststellbremse Steller hinten rechts Funktion",
             "Parking brake actuator right rear performance"},  // C009D
    {0x409E, "Feststellbremse Steller hinten rechts Strom zu hoch",
             "Parking brake actuator right rear current too high"},  // C009E
    {0x4400, "Lenkwinkelsensor Stromkreis",
             "Steering angle sensor circuit"},  // C0400
    {0x4401, "Lenkwinkelsensor Stromkreis Bereich/Funktion",
             "Steering angle sensor circuit range/performance"},  // C0401
    {0x4402, "Lenkwinkelsensor Stromkreis Signal zu niedrig",
             "Steering angle sensor circuit low"},  // C0402
    {0x4403, "Lenkwinkelsensor Stromkreis Signal zu hoch",
             "Steering angle sensor circuit high"},  // C0403
    {0x4404, "Lenkwinkelsensor Stromkreis sporadisch",
             "Steering angle sensor circuit intermittent"},  // C0404
    {0x4405, "Lenkwinkelsensor nicht kalibriert",
             "Steering angle sensor not calibrated"},  // C0405
    {0x4406, "Drehratensensor Stromkreis",
             "Yaw rate sensor circuit"},  // C0406
    {0x4407, "Drehratensensor Stromkreis Bereich/Funktion",
             "Yaw rate sensor circuit range/performance"},  // C0407
    {0x4408, "Drehratensensor Stromkreis Signal zu niedrig",
             "Yaw rate sensor circuit low"},  // C0408
    {0x4409, "Drehratensensor Stromkreis Signal zu hoch",
             "Yaw rate sensor circuit high"},  // C0409
    {0x440A, "Drehratensensor Stromkreis sporadisch",
             "Yaw rate sensor circuit intermittent"},  // C040A
    {0x440B, "Drehratensensor nicht kalibriert",
             "Yaw rate sensor not calibrated"},  // C040B
    {0x440C, "Querbeschleunigungssensor Stromkreis",
             "Lateral acceleration sensor circuit"},  // C040C
    {0x440D, "Querbeschleunigungssensor Stromkreis Bereich/Funktion",
             "Lateral acceleration sensor circuit range/performance"},  // C040D
    {0x440E, "Querbeschleunigungssensor Stromkreis Signal zu niedrig",
             "Lateral acceleration sensor circuit low"},  // C040E
    {0x440F, "Querbeschleunigungssensor Stromkreis Signal zu hoch",
             "Lateral acceleration sensor circuit high"},  // C040F
    {0x4410, "Querbeschleunigungssensor Stromkreis sporadisch",
             "Lateral acceleration sensor circuit intermittent"},  // C0410
    {0x4411, "Längsbeschleunigungssensor Stromkreis",
             "Longitudinal acceleration sensor circuit"},  // C0411
    {0x4412, "Längsbeschleunigungssensor Stromkreis Bereich/Funktion",
             "Longitudinal acceleration sensor circuit range/performance"},  // C0412
    {0x4413, "Längsbeschleunigungssensor Stromkreis Signal zu niedrig",
             "Longitudinal acceleration sensor circuit low"},  // C0413
    {0x4414, "Längsbeschleunigungssensor Stromkreis Signal zu hoch",
             "Longitudinal acceleration sensor circuit high"},  // C0414
    {0x4415, "Längsbeschleunigungssensor Stromkreis sporadisch",
             "Longitudinal acceleration sensor circuit intermittent"},  // C0415
    {0x4416, "Bremsflüssigkeit Drucksensor Stromkreis",
             "Brake fluid pressure sensor circuit"},  // C0416
    {0x4417, "Bremsflüssigkeit Drucksensor Stromkreis Bereich/Funktion",
             "Brake fluid pressure sensor circuit range/performance"},  // C0417
    {0x4418, "Bremsflüssigkeit Drucksensor Stromkreis Signal zu niedrig",
             "Brake fluid pressure sensor circuit low"},  // C0418
    {0x4419, "Bremsflüssigkeit Drucksensor Stromkreis Signal zu hoch",
             "Brake fluid pressure sensor circuit high"},  // C0419
    {0x441A, "Bremsflüssigkeit Drucksensor Stromkreis sporadisch",
             "Brake fluid pressure sensor circuit intermittent"},  // C041A
    {0x441B, "Bremsflüssigkeit Niveauschalter Stromkreis",
             "Brake fluid level switch circuit"},  // C041B
    {0x441C, "Bremsflüssigkeit Niveauschalter Stromkreis Signal zu niedrig",
             "Brake fluid level switch circuit low"},  // C041C
    {0x441D, "Bremsflüssigkeit Niveauschalter Stromkreis Signal zu hoch",
             "Brake fluid level switch circuit high"},  // C041D
    {0x441E, "Bremspedalschalter Stromkreis",
             "Brake pedal switch circuit"},  // C041E
    {0x441F, "Bremspedalschalter Stromkreis Bereich/Funktion",
             "Brake pedal switch circuit range/performance"},  // C041F
    {0x4420, "Bremspedalschalter Stromkreis Signal zu niedrig",
             "Brake pedal switch circuit low"},  // C0420
    {0x4421, "Bremspedalschalter Stromkreis Signal zu hoch",
             "Brake pedal switch circuit high"},  // C0421
    {0x4422, "Bremspedalschalter Stromkreis sporadisch",
             "Brake pedal switch circuit intermittent"},  // C0422
    {0x4423, "Bremspedalweggeber Stromkreis",
             "Brake pedal travel sensor circuit"},  // C0423
    {0x4424, "Bremspedalweggeber Stromkreis Bereich/Funktion",
             "Brake pedal travel sensor circuit range/performance"},  // C0424
    {0x4425, "Bremspedalweggeber Stromkreis Signal zu niedrig",
             "Brake pedal travel sensor circuit low"},  // C0425
    {0x4426, "Bremspedalweggeber Stromkreis Signal zu hoch",
             "Brake pedal travel sensor circuit high"},  // C0426
    {0x4427, "Bremspedalweggeber Stromkreis sporadisch",
             "Brake pedal travel sensor circuit intermittent"},  // C0427
    {0x4428, "ABS Pumpenmotor Ansteuerung Stromkreis/offen",
             "ABS pump motor control circuit/open"},  // C0428
    {0x4429, "ABS Pumpenmotor Ansteuerung Signal zu niedrig",
             "ABS pump motor control circuit low"},  // C0429
    {0x442A, "ABS Pumpenmotor Ansteuerung Signal zu hoch",
             "ABS pump motor control circuit high"},  // C042A
    {0x442B, "ABS Pumpenmotor Funktion",
             "ABS pump motor performance"},  // C042B
    {0x442C, "ABS Pumpenmotor klemmt ein",
             "ABS pump motor stuck on"},  // C042C
    {0x442D, "ABS Ventilrelais Ansteuerung Stromkreis/offen",
             "ABS valve relay control circuit/open"},  // C042D
    {0x442E, "ABS Ventilrelais Ansteuerung Signal zu niedrig",
             "ABS valve relay control circuit low"},  // C042E
    {0x442F, "ABS Ventilrelais Ansteuerung Signal zu hoch",
             "ABS valve relay control circuit high"},  // C042F
    {0x4430, "ABS Ventilrelais klemmt ein",
             "ABS valve relay stuck on"},  // C0430
    {0x4431, "Antriebsschlupfregelung Umschaltventil 1 Ansteuerung Stromkreis/offen",
             "Traction control switching valve 1 control circuit/open"},  // C0431
    {0x4432, "Antriebsschlupfregelung Umschaltventil 1 Ansteuerung Signal zu niedrig",
             "Traction control switching valve 1 control circuit low"},  // C0432
    {0x4433, "Antriebsschlupfregelung Umschaltventil 1 Ansteuerung Signal zu hoch",
             "Traction control switching valve 1 control circuit high"},  // C0433
    {0x4434, "Antriebsschlupfregelung Umschaltventil 2 Ansteuerung Stromkreis/offen",
             "Traction control switching valve 2 control circuit/open"},  // C0434
    {0x4435, "Antriebsschlupfregelung Umschaltventil 2 Ansteuerung Signal zu niedrig",
             "Traction control switching valve 2 control circuit low"},  // C0435
    {0x4436, "Antriebsschlupfregelung Umschaltventil 2 Ansteuerung Signal zu hoch",
             "Traction control switching valve 2 control circuit high"},  // C0436
    {0x4437, "Antriebsschlupfregelung Ansaugventil 1 Ansteuerung Stromkreis/offen",
             "Traction control priming valve 1 control circuit/open"},  // C0437
    {0x4438, "Antriebsschlupfregelung Ansaugventil 1 Ansteuerung Signal zu niedrig",
             "Traction control priming valve 1 control circuit low"},  // C0438
    {0x4439, "Antriebsschlupfregelung Ansaugventil 1 Ansteuerung Signal zu hoch",
             "Traction control priming valve 1 control circuit high"},  // C0439
    {0x443A, "Antriebsschlupfregelung Ansaugventil 2 Ansteuerung Stromkreis/offen",
             "Traction control priming valve 2 control circuit/open"},  // C043A
    {0x443B, "Antriebsschlupfregelung Ansaugventil 2 Ansteuerung Signal zu niedrig",
             "Traction control priming valve 2 control circuit low"},  // C043B
    {0x443C, "Antriebsschlupfregelung Ansaugventil 2 Ansteuerung Signal zu hoch",
             "Traction control priming valve 2 control circuit high"},  // C043C
    {0x443D, "Lenkhilfemotor Ansteuerung Stromkreis/offen",
             "Power steering motor control circuit/open"},  // C043D
    {0x443E, "Lenkhilfemotor Ansteuerung Bereich/Funktion",
             "Power steering motor control circuit range/performance"},  // C043E
    {0x443F, "Lenkhilfemotor Ansteuerung Signal zu niedrig",
             "Power steering motor control circuit low"},  // C043F
    {0x4440, "Lenkhilfemotor Ansteuerung Signal zu hoch",
             "Power steering motor control circuit high"},  // C0440
    {0x4441, "Lenkhilfemotor Strom zu hoch",
             "Power steering motor current too high"},  // C0441
    {0x4442, "Lenkhilfemotor Temperatur zu hoch",
             "Power steering motor temperature too high"},  // C0442
    {0x4443, "Lenkmomentsensor Stromkreis",
             "Steering torque sensor circuit"},  // C0443
    {0x4444, "Lenkmomentsensor Stromkreis Bereich/Funktion",
             "Steering torque sensor circuit range/performance"},  // C0444
    {0x4445, "Lenkmomentsensor Stromkreis Signal zu niedrig",
             "Steering torque sensor circuit low"},  // C0445
    {0x4446, "Lenkmomentsensor Stromkreis Signal zu hoch",
             "Steering torque sensor circuit high"},  // C0446
    {0x4447, "Lenkmomentsensor Stromkreis sporadisch",
             "Steering torque sensor circuit intermittent"},  // C0447
    {0x4448, "Lenkmomentsensor nicht kalibriert",
             "Steering torque sensor not calibrated"},  // C0448
    {0x4449, "Lenksäulenverriegelung Ansteuerung Stromkreis/offen",
             "Steering column lock control circuit/open"},  // C0449
    {0x444A, "Lenksäulenverriegelung Ansteuerung Signal zu niedrig",
             "Steering column lock control circuit low"},  // C044A
    {0x444B, "Lenksäulenverriegelung Ansteuerung Signal zu hoch",
             "Steering column lock control circuit high"},  // C044B
    {0x444C, "Lenksäulenverriegelung Funktion",
             "Steering column lock performance"},  // C044C
    {0x444D, "Aktivlenkung Steller Ansteuerung Stromkreis/offen",
             "Active steering actuator control circuit/open"},  // C044D
    {0x444E, "Aktivlenkung Steller Ansteuerung Bereich/Funktion",
             "Active steering actuator control circuit range/performance"},  // C044E
    {0x444F, "Aktivlenkung Steller Ansteuerung Signal zu niedrig",
             "Active steering actuator control circuit low"},  // C044F
    {0x4450, "Aktivlenkung Steller Ansteuerung Signal zu hoch",
             "Active steering actuator control circuit high"},  // C0450
    {0x4451, "Hinterachslenkung Steller Ansteuerung Stromkreis/offen",
             "Rear axle steering actuator control circuit/open"},  // C0451
    {0x4452, "Hinterachslenkung Steller Ansteuerung Bereich/Funktion",
             "Rear axle steering actuator control circuit range/performance"},  // C0452
    {0x4453, "Hinterachslenkung Steller Ansteuerung Signal zu niedrig",
             "Rear axle steering actuator control circuit low"},  // C0453
    {0x4454, "Hinterachslenkung Steller Ansteuerung Signal zu hoch",
             "Rear axle steering actuator control circuit high"},  // C0454
    {0x4455, "Luftfederung Kompressor Ansteuerung Stromkreis/offen",
             "Air suspension compressor control circuit/open"},  // C0455
    {0x4456, "Luftfederung Kompressor Ansteuerung Signal zu niedrig",
             "Air suspension compressor control circuit low"},  // C0456
    {0x4457, "Luftfederung Kompressor Ansteuerung Signal zu hoch",
             "Air suspension compressor control circuit high"},  // C0457
    {0x4458, "Luftfederung Kompressor Temperatur zu hoch",
             "Air suspension compressor temperature too high"},  // C0458
    {0x4459, "Luftfederung Kompressor Laufzeit zu lang",
             "Air suspension compressor run time too long"},  // C0459
    {0x445A, "Luftfederung Ablassventil Ansteuerung Stromkreis/offen",
             "Air suspension exhaust valve control circuit/open"},  // C045A
    {0x445B, "Luftfederung Ablassventil Ansteuerung Signal zu niedrig",
             "Air suspension exhaust valve control circuit low"},  // C045B
    {0x445C, "Luftfederung Ablassventil Ansteuerung Signal zu hoch",
             "Air suspension exhaust valve control circuit high"},  // C045C
    {0x445D, "Luftfederung Drucksensor Stromkreis",
             "Air suspension pressure sensor circuit"},  // C045D
    {0x445E, "Luftfederung Drucksensor Stromkreis Bereich/Funktion",
             "Air suspension pressure sensor circuit range/performance"},  // C045E
    {0x445F, "Luftfederung Drucksensor Stromkreis Signal zu niedrig",
             "Air suspension pressure sensor circuit low"},  // C045F
    {0x4460, "Luftfederung Drucksensor Stromkreis Signal zu hoch",
             "Air suspension pressure sensor circuit high"},  // C0460
    {0x4461, "Luftfederung Drucksensor Stromkreis sporadisch",
             "Air suspension pressure sensor circuit intermittent"},  // C0461
    {0x4462, "Stabilisator Steller vorn Ansteuerung Stromkreis/offen",
             "Anti-roll bar actuator front control circuit/open"},  // C0462
    {0x4463, "Stabilisator Steller vorn Ansteuerung Bereich/Funktion",
             "Anti-roll bar actuator front control circuit range/performance"},  // C0463
    {0x4464, "Stabilisator Steller vorn Ansteuerung Signal zu niedrig",
             "Anti-roll bar actuator front control circuit low"},  // C0464
    {0x4465, "Stabilisator Steller vorn Ansteuerung Signal zu hoch",
             "Anti-roll bar actuator front control circuit high"},  // C0465
    {0x4466, "Stabilisator Steller hinten Ansteuerung Stromkreis/offen",
             "Anti-roll bar actuator rear control circuit/open"},  // C0466
    {0x4467, "Stabilisator Steller hinten Ansteuerung Bereich/Funktion",
             "Anti-roll bar actuator rear control circuit range/performance"},  // C0467
    {0x4468, "Stabilisator Steller hinten Ansteuerung Signal zu niedrig",
             "Anti-roll bar actuator rear control circuit low"},  // C0468
    {0x4469, "Stabilisator Steller hinten Ansteuerung Signal zu hoch",
             "Anti-roll bar actuator rear control circuit high"},  // C0469
    {0x446A, "Stabilisator Drucksensor Stromkreis",
             "Anti-roll bar pressure sensor circuit"},  // C046A
    {0x446B, "Stabilisator Drucksensor Stromkreis Bereich/Funktion",
             "Anti-roll bar pressure sensor circuit range/performance"},  // C046B
    {0x446C, "Stabilisator Drucksensor Stromkreis Signal zu niedrig",
             "Anti-roll bar pressure sensor circuit low"},  // C046C
    {0x446D, "Stabilisator Drucksensor Stromkreis Signal zu hoch",
             "Anti-roll bar pressure sensor circuit high"},  // C046D
    {0x446E, "Stabilisator Drucksensor Stromkreis sporadisch",
             "Anti-roll bar pressure sensor circuit intermittent"},  // C046E
    {0x446F, "Elektronische Bremskraftverteilung",
             "Electronic brake force distribution"},  // C046F
    {0x4470, "Elektronische Bremskraftverteilung Funktion",
             "Electronic brake force distribution performance"},  // C0470
    {0x4471, "Fahrdynamikregelung",
             "Stability control system"},  // C0471
    {0x4472, "Fahrdynamikregelung Schalter Stromkreis",
             "Stability control system switch circuit"},  // C0472
    {0x4473, "Fahrdynamikregelung Kontrollleuchte Stromkreis",
             "Stability control system lamp circuit"},  // C0473
    {0x4474, "Fahrdynamikregelung deaktiviert",
             "Stability control system deactivated"},  // C0474
    {0x4475, "Bergabfahrhilfe Schalter Stromkreis",
             "Hill descent control switch circuit"},  // C0475
    {0x4476, "Bergabfahrhilfe Schalter Stromkreis Signal zu niedrig",
             "Hill descent control switch circuit low"},  // C0476
    {0x4477, "Bergabfahrhilfe Schalter Stromkreis Signal zu hoch",
             "Hill descent control switch circuit high"},  // C0477
    {0x4478, "Feststellbremse Schalter Stromkreis",
             "Parking brake switch circuit"},  // C0478
    {0x4479, "Feststellbremse Schalter Stromkreis Bereich/Funktion",
             "Parking brake switch circuit range/performance"},  // C0479
    {0x447A, "Feststellbremse Schalter Stromkreis Signal zu niedrig",
             "Parking brake switch circuit low"},  // C047A
    {0x447B, "Feststellbremse Schalter Stromkreis Signal zu hoch",
             "Parking brake switch circuit high"},  // C047B
    {0x447C, "Feststellbremse Schalter Stromkreis sporadisch",
             "Parking brake switch circuit intermittent"},  // C047C
    {0x447D, "Bremswarnleuchte Ansteuerung Stromkreis/offen",
             "Brake warning lamp control circuit/open"},  // C047D
    {0x447E, "Bremswarnleuchte Ansteuerung Signal zu niedrig",
             "Brake warning lamp control circuit low"},  // C047E
    {0x447F, "Bremswarnleuchte Ansteuerung Signal zu hoch",
             "Brake warning lamp control circuit high"},  // C047F
    {0x4480, "ABS Warnleuchte Ansteuerung Stromkreis/offen",
             "ABS warning lamp control circuit/open"},  // C0480
    {0x4481, "ABS Warnleuchte Ansteuerung Signal zu niedrig",
             "ABS warning lamp control circuit low"},  // C0481
    {0x4482, "ABS Warnleuchte Ansteuerung Signal zu hoch",
             "ABS warning lamp control circuit high"},  // C0482
    {0x4483, "Reifendruckkontrolle",
             "Tire pressure monitoring system"},  // C0483
    {0x4484, "Reifendruckkontrolle Empfänger Stromkreis",
             "Tire pressure monitoring system receiver circuit"},  // C0484
    {0x4485, "Reifendruckkontrolle nicht initialisiert",
             "Tire pressure monitoring system not initialised"},  // C0485
    {0x4486, "Reifendruckkontrolle Rücksetzschalter Stromkreis",
             "Tire pressure monitoring system reset switch circuit"},  // C0486
    {0x4487, "Verteilergetriebe Lamellenkupplung Steller Ansteuerung Stromkreis/offen",
             "Transfer case clutch actuator control circuit/open"},  // C0487
    {0x4488, "Verteilergetriebe Lamellenkupplung Steller Ansteuerung Bereich/Funktion",
             "Transfer case clutch actuator control circuit range/performance"},  // C0488
    {0x4489, "Verteilergetriebe Lamellenkupplung Steller Ansteuerung Signal zu niedrig",
             "Transfer case clutch actuator control circuit low"},  // C0489
    {0x448A, "Verteilergetriebe Lamellenkupplung Steller Ansteuerung Signal zu hoch",
             "Transfer case clutch actuator control circuit high"},  // C048A
    {0x448B, "Verteilergetriebe Positionssensor Stromkreis",
             "Transfer case position sensor circuit"},  // C048B
    {0x448C, "Verteilergetriebe Positionssensor Stromkreis Bereich/Funktion",
             "Transfer case position sensor circuit range/performance"},  // C048C
    {0x448D, "Verteilergetriebe Positionssensor Stromkreis Signal zu niedrig",
             "Transfer case position sensor circuit low"},  // C048D
    {0x448E, "Verteilergetriebe Positionssensor Stromkreis Signal zu hoch",
             "Transfer case position sensor circuit high"},  // C048E
    {0x448F, "Verteilergetriebe Positionssensor Stromkreis sporadisch",
             "Transfer case position sensor circuit intermittent"},  // C048F
    {0x4490, "Hinterachsdifferentialsperre Steller Ansteuerung Stromkreis/offen",
             "Rear differential lock actuator control circuit/open"},  // C0490
    {0x4491, "Hinterachsdifferentialsperre Steller Ansteuerung Bereich/Funktion",
             "Rear differential lock actuator control circuit range/performance"},  // C0491
    {0x4492, "Hinterachsdifferentialsperre Steller Ansteuerung Signal zu niedrig",
             "Rear differential lock actuator control circuit low"},  // C0492
    {0x4493, "Hinterachsdifferentialsperre Steller Ansteuerung Signal zu hoch",
             "Rear differential lock actuator control circuit high"},  // C0493
    {0x4494, "Geschwindigkeitsregelung Bremsanforderung",
             "Cruise control brake request"},  // C0494
    {0x4495, "Geschwindigkeitsregelung Bremsanforderung Funktion",
             "Cruise control brake request performance"},  // C0495
    {0x4496, "Geschwindigkeitsregelung Bremsanforderung Signal ungültig",
             "Cruise control brake request signal invalid"},  // C0496
    {0x4600, "Raddrehzahlsensor vorn links Versorgungsspannung Stromkreis",
             "Wheel speed sensor left front supply voltage circuit"},  // C0600
    {0x4601, "Raddrehzahlsensor vorn links Versorgungsspannung zu niedrig",
             "Wheel speed sensor left front supply voltage low"},  // C0601
    {0x4602, "Raddrehzahlsensor vorn links Versorgungsspannung zu hoch",
             "Wheel speed sensor left front supply voltage high"},  // C0602
    {0x4603, "Bremsentemperatur vorn links zu hoch",
             "Brake temperature left front too high"},  // C0603
    {0x4604, "Raddrehzahlsensor vorn rechts Versorgungsspannung Stromkreis",
             "Wheel speed sensor right front supply voltage circuit"},  // C0604
    {0x4605, "Raddrehzahlsensor vorn rechts Versorgungsspannung zu niedrig",
             "Wheel speed sensor right front supply voltage low"},  // C0605
    {0x4606, "Raddrehzahlsensor vorn rechts Versorgungsspannung zu hoch",
             "Wheel speed sensor right front supply voltage high"},  // C0606
    {0x4607, "Bremsentemperatur vorn rechts zu hoch",
             "Brake temperature right front too high"},  // C0607
    {0x4608, "Raddrehzahlsensor hinten links Versorgungsspannung Stromkreis",
             "Wheel speed sensor left rear supply voltage circuit"},  // C0608
    {0x4609, "Raddrehzahlsensor hinten links Versorgungsspannung zu niedrig",
             "Wheel speed sensor left rear supply voltage low"},  // C0609
    {0x460A, "Raddrehzahlsensor hinten links Versorgungsspannung zu hoch",
             "Wheel speed sensor left rear supply voltage high"},  // C060A
    {0x460B, "Bremsentemperatur hinten links zu hoch",
             "Brake temperature left rear too high"},  // C060B
    {0x460C, "Raddrehzahlsensor hinten rechts Versorgungsspannung Stromkreis",
             "Wheel speed sensor right rear supply voltage circuit"},  // C060C
    {0x460D, "Raddrehzahlsensor hinten rechts Versorgungsspannung zu niedrig",
             "Wheel speed sensor right rear supply voltage low"},  // C060D
    {0x460E, "Raddrehzahlsensor hinten rechts Versorgungsspannung zu hoch",
             "Wheel speed sensor right rear supply voltage high"},  // C060E
    {0x460F, "Bremsentemperatur hinten rechts zu hoch",
             "Brake temperature right rear too high"},  // C060F
    {0x8001, "Fahrer Frontairbag Stufe 1 Zündkreis",
             "Driver frontal stage 1 deployment control"},  // B0001
    {0x8002, "Fahrer Frontairbag Stufe 1 Zündkreis Widerstand zu hoch",
             "Driver frontal stage 1 deployment control resistance too high"},  // B0002
    {0x8003, "Fahrer Frontairbag Stufe 1 Zündkreis Widerstand zu niedrig",
             "Driver frontal stage 1 deployment control resistance too low"},  // B0003
    {0x8004, "Fahrer Frontairbag Stufe 1 Zündkreis Kurzschluss nach Masse",
             "Driver frontal stage 1 deployment control short to ground"},  // B0004
    {0x8005, "Fahrer Frontairbag Stufe 1 Zündkreis Kurzschluss nach Plus",
             "Driver frontal stage 1 deployment control short to battery"},  // B0005
    {0x8006, "Fahrer Frontairbag Stufe 2 Zündkreis",
             "Driver frontal stage 2 deployment control"},  // B0006
    {0x8007, "Fahrer Frontairbag Stufe 2 Zündkreis Widerstand zu hoch",
             "Driver frontal stage 2 deployment control resistance too high"},  // B0007
    {0x8008, "Fahrer Frontairbag Stufe 2 Zündkreis Widerstand zu niedrig",
             "Driver frontal stage 2 deployment control resistance too low"},  // B0008
    {0x8009, "Fahrer Frontairbag Stufe 2 Zündkreis Kurzschluss nach Masse",
             "Driver frontal stage 2 deployment control short to ground"},  // B0009
    {0x800A, "Fahrer Frontairbag Stufe 2 Zündkreis Kurzschluss nach Plus",
             "Driver frontal stage 2 deployment control short to battery"},  // B000A
    {0x800B, "Beifahrer Frontairbag Stufe 1 Zündkreis",
             "Passenger frontal stage 1 deployment control"},  // B000B
    {0x800C, "Beifahrer Frontairbag Stufe 1 Zündkreis Widerstand zu hoch",
             "Passenger frontal stage 1 deployment control resistance too high"},  // B000C
    {0x800D, "Beifahrer Frontairbag Stufe 1 Zündkreis Widerstand zu niedrig",
             "Passenger frontal stage 1 deployment control resistance too low"},  // B000D
    {0x800E, "Beifahrer Frontairbag Stufe 1 Zündkreis Kurzschluss nach Masse",
             "Passenger frontal stage 1 deployment control short to ground"},  // B000E
    {0x800F, "Beifahrer Frontairbag Stufe 1 Zündkreis Kurzschluss nach Plus",
             "Passenger frontal stage 1 deployment control short to battery"},  // B000F
    {0x8010, "Beifahrer Frontairbag Stufe 2 Zündkreis",
             "Passenger frontal stage 2 deployment control"},  // B0010
    {0x8011, "Beifahrer Frontairbag Stufe 2 Zündkreis Widerstand zu hoch",
             "Passenger frontal stage 2 deployment control resistance too high"},  // B0011
    {0x8012, "Beifahrer Frontairbag Stufe 2 Zündkreis Widerstand zu niedrig",
             "Passenger frontal stage 2 deployment control resistance too low"},  // B0012
    {0x8013, "Beifahrer Frontairbag Stufe 2 Zündkreis Kurzschluss nach Masse",
             "Passenger frontal stage 2 deployment control short to ground"},  // B0013
    {0x8014, "Beifahrer Frontairbag Stufe 2 Zündkreis Kurzschluss nach Plus",
             "Passenger frontal stage 2 deployment control short to battery"},  // B0014
    {0x8015, "Fahrer Seitenairbag Zündkreis",
             "Driver side deployment control"},  // B0015
    {0x8016, "Fahrer Seitenairbag Zündkreis Widerstand zu hoch",
             "Driver side deployment control resistance too high"},  // B0016
    {0x8017, "Fahrer Seitenairbag Zündkreis Widerstand zu niedrig",
             "Driver side deployment control resistance too low"},  // B0017
    {0x8018, "Fahrer Seitenairbag Zündkreis Kurzschluss nach Masse",
             "Driver side deployment control short to ground"},  // B0018
    {0x8019, "Fahrer Seitenairbag Zündkreis Kurzschluss nach Plus",
             "Driver side deployment control short to battery"},  // B0019
    {0x801A, "Beifahrer Seitenairbag Zündkreis",
             "Passenger side deployment control"},  // B001A
    {0x801B, "Beifahrer Seitenairbag Zündkreis Widerstand zu hoch",
             "Passenger side deployment control resistance too high"},  // B001B
    {0x801C, "Beifahrer Seitenairbag Zündkreis Widerstand zu niedrig",
             "Passenger side deployment control resistance too low"},  // B001C
    {0x801D, "Beifahrer Seitenairbag Zündkreis Kurzschluss nach Masse",
             "Passenger side deployment control short to ground"},  // B001D
    {0x801E, "Beifahrer Seitenairbag Zündkreis Kurzschluss nach Plus",
             "Passenger side deployment control short to battery"},  // B001E
    {0x801F, "Seitenairbag hinten links Zündkreis",
             "Left rear side deployment control"},  // B001F
    {0x8020, "Seitenairbag hinten links Zündkreis Widerstand zu hoch",
             "Left rear side deployment control resistance too high"},  // B0020
    {0x8021, "Seitenairbag hinten links Zündkreis Widerstand zu niedrig",
             "Left rear side deployment control resistance too low"},  // B0021
    {0x8022, "Seitenairbag hinten links Zündkreis Kurzschluss nach Masse",
             "Left rear side deployment control short to ground"},  // B0022
    {0x8023, "Seitenairbag hinten links Zündkreis Kurzschluss nach Plus",
             "Left rear side deployment control short to battery"},  // B0023
    {0x8024, "Seitenairbag hinten rechts Zündkreis",
             "Right rear side deployment control"},  // B0024
    {0x8025, "Seitenairbag hinten rechts Zündkreis Widerstand zu hoch",
             "Right rear side deployment control resistance too high"},  // B0025
    {0x8026, "Seitenairbag hinten rechts Zündkreis Widerstand zu niedrig",
             "Right rear side deployment control resistance too low"},  // B0026
    {0x8027, "Seitenairbag hinten rechts Zündkreis Kurzschluss nach Masse",
             "Right rear side deployment control short to ground"},  // B0027
    {0x8028, "Seitenairbag hinten rechts Zündkreis Kurzschluss nach Plus",
             "Right rear side deployment control short to battery"},  // B0028
    {0x8029, "Kopfairbag links Zündkreis",
             "Left curtain deployment control"},  // B0029
    {0x802A, "Kopfairbag links Zündkreis Widerstand zu hoch",
             "Left curtain deployment control resistance too high"},  // B002A
    {0x802B, "Kopfairbag links Zündkreis Widerstand zu niedrig",
             "Left curtain deployment control resistance too low"},  // B002B
    {0x802C, "Kopfairbag links Zündkreis Kurzschluss nach Masse",
             "Left curtain deployment control short to ground"},  // B002C
    {0x802D, "Kopfairbag links Zündkreis Kurzschluss nach Plus",
             "Left curtain deployment control short to battery"},  // B002D
    {0x802E, "Kopfairbag rechts Zündkreis",
             "Right curtain deployment control"},  // B002E
    {0x802F, "Kopfairbag rechts Zündkreis Widerstand zu hoch",
             "Right curtain deployment control resistance too high"},  // B002F
    {0x8030, "Kopfairbag rechts Zündkreis Widerstand zu niedrig",
             "Right curtain deployment control resistance too low"},  // B0030
    {0x8031, "Kopfairbag rechts Zündkreis Kurzschluss nach Masse",
             "Right curtain deployment control short to ground"},  // B0031
    {0x8032, "Kopfairbag rechts Zündkreis Kurzschluss nach Plus",
             "Right curtain deployment control short to battery"},  // B0032
    {0x8033, "Fahrer Knieairbag Zündkreis",
             "Driver knee deployment control"},  // B0033
    {0x8034, "Fahrer Knieairbag Zündkreis Widerstand zu hoch",
             "Driver knee deployment control resistance too high"},  // B0034
    {0x8035, "Fahrer Knieairbag Zündkreis Widerstand zu niedrig",
             "Driver knee deployment control resistance too low"},  // B0035
    {0x8036, "Fahrer Knieairbag Zündkreis Kurzschluss nach Masse",
             "Driver knee deployment control short to ground"},  // B0036
    {0x8037, "Fahrer Knieairbag Zündkreis Kurzschluss nach Plus",
             "Driver knee deployment control short to battery"},  // B0037
    {0x8038, "Beifahrer Knieairbag Zündkreis",
             "Passenger knee deployment control"},  // B0038
    {0x8039, "Beifahrer Knieairbag Zündkreis Widerstand zu hoch",
             "Passenger knee deployment control resistance too high"},  // B0039
    {0x803A, "Beifahrer Knieairbag Zündkreis Widerstand zu niedrig",
             "Passenger knee deployment control resistance too low"},  // B003A
    {0x803B, "Beifahrer Knieairbag Zündkreis Kurzschluss nach Masse",
             "Passenger knee deployment control short to ground"},  // B003B
    {0x803C, "Beifahrer Knieairbag Zündkreis Kurzschluss nach Plus",
             "Passenger knee deployment control short to battery"},  // B003C
    {0x803D, "Fahrer Gurtstraffer Zündkreis",
             "Driver seat belt pretensioner deployment control"},  // B003D
    {0x803E, "Fahrer Gurtstraffer Zündkreis Widerstand zu hoch",
             "Driver seat belt pretensioner deployment control resistance too high"},  // B003E
    {0x803F, "Fahrer Gurtstraffer Zündkreis Widerstand zu niedrig",
             "Driver seat belt pretensioner deployment control resistance too low"},  // B003F
    {0x8040, "Fahrer Gurtstraffer Zündkreis Kurzschluss nach Masse",
             "Driver seat belt pretensioner deployment control short to ground"},  // B0040
    {0x8041, "Fahrer Gurtstraffer Zündkreis Kurzschluss nach Plus",
             "Driver seat belt pretensioner deployment control short to battery"},  // B0041
    {0x8042, "Beifahrer Gurtstraffer Zündkreis",
             "Passenger seat belt pretensioner deployment control"},  // B0042
    {0x8043, "Beifahrer Gurtstraffer Zündkreis Widerstand zu hoch",
             "Passenger seat belt pretensioner deployment control resistance too high"},  // B0043
    {0x8044, "Beifahrer Gurtstraffer Zündkreis Widerstand zu niedrig",
             "Passenger seat belt pretensioner deployment control resistance too low"},  // B0044
    {0x8045, "Beifahrer Gurtstraffer Zündkreis Kurzschluss nach Masse",
             "Passenger seat belt pretensioner deployment control short to ground"},  // B0045
    {0x8046, "Beifahrer Gurtstraffer Zündkreis Kurzschluss nach Plus",
             "Passenger seat belt pretensioner deployment control short to battery"},  // B0046
    {0x8047, "Gurtstraffer hinten links Zündkreis",
             "Left rear seat belt pretensioner deployment control"},  // B0047
    {0x8048, "Gurtstraffer hinten links Zündkreis Widerstand zu hoch",
             "Left rear seat belt pretensioner deployment control resistance too high"},  // B0048
    {0x8049, "Gurtstraffer hinten links Zündkreis Widerstand zu niedrig",
             "Left rear seat belt pretensioner deployment control resistance too low"},  // B0049
    {0x804A, "Gurtstraffer hinten links Zündkreis Kurzschluss nach Masse",
             "Left rear seat belt pretensioner deployment control short to ground"},  // B004A
    {0x804B, "Gurtstraffer hinten links Zündkreis Kurzschluss nach Plus",
             "Left rear seat belt pretensioner deployment control short to battery"},  // B004B
    {0x804C, "Gurtstraffer hinten rechts Zündkreis",
             "Right rear seat belt pretensioner deployment control"},  // B004C
    {0x804D, "Gurtstraffer hinten rechts Zündkreis Widerstand zu hoch",
             "Right rear seat belt pretensioner deployment control resistance too high"},  // B004D
    {0x804E, "Gurtstraffer hinten rechts Zündkreis Widerstand zu niedrig",
             "Right rear seat belt pretensioner deployment control resistance too low"},  // B004E
    {0x804F, "Gurtstraffer hinten rechts Zündkreis Kurzschluss nach Masse",
             "Right rear seat belt pretensioner deployment control short to ground"},  // B004F
    {0x8050, "Gurtstraffer hinten rechts Zündkreis Kurzschluss nach Plus",
             "Right rear seat belt pretensioner deployment control short to battery"},  // B0050
    {0x8051, "Gurtstraffer hinten Mitte Zündkreis",
             "Center rear seat belt pretensioner deployment control"},  // B0051
    {0x8052, "Gurtstraffer hinten Mitte Zündkreis Widerstand zu hoch",
             "Center rear seat belt pretensioner deployment control resistance too high"},  // B0052
    {0x8053, "Gurtstraffer hinten Mitte Zündkreis Widerstand zu niedrig",
             "Center rear seat belt pretensioner deployment control resistance too low"},  // B0053
    {0x8054, "Gurtstraffer hinten Mitte Zündkreis Kurzschluss nach Masse",
             "Center rear seat belt pretensioner deployment control short to ground"},  // B0054
    {0x8055, "Gurtstraffer hinten Mitte Zündkreis Kurzschluss nach Plus",
             "Center rear seat belt pretensioner deployment control short to battery"},  // B0055
    {0x8056, "Fahrer Gurtkraftbegrenzer Zündkreis",
             "Driver seat belt load limiter deployment control"},  // B0056
    {0x8057, "Fahrer Gurtkraftbegrenzer Zündkreis Widerstand zu hoch",
             "Driver seat belt load limiter deployment control resistance too high"},  // B0057
    {0x8058, "Fahrer Gurtkraftbegrenzer Zündkreis Widerstand zu niedrig",
             "Driver seat belt load limiter deployment control resistance too low"},  // B0058
    {0x8059, "Fahrer Gurtkraftbegrenzer Zündkreis Kurzschluss nach Masse",
             "Driver seat belt load limiter deployment control short to ground"},  // B0059
    {0x805A, "Fahrer Gurtkraftbegrenzer Zündkreis Kurzschluss nach Plus",
             "Driver seat belt load limiter deployment control short to battery"},  // B005A
    {0x805B, "Beifahrer Gurtkraftbegrenzer Zündkreis",
             "Passenger seat belt load limiter deployment control"},  // B005B
    {0x805C, "Beifahrer Gurtkraftbegrenzer Zündkreis Widerstand zu hoch",
             "Passenger seat belt load limiter deployment control resistance too high"},  // B005C
    {0x805D, "Beifahrer Gurtkraftbegrenzer Zündkreis Widerstand zu niedrig",
             "Passenger seat belt load limiter deployment control resistance too low"},  // B005D
    {0x805E, "Beifahrer Gurtkraftbegrenzer Zündkreis Kurzschluss nach Masse",
             "Passenger seat belt load limiter deployment control short to ground"},  // B005E
    {0x805F, "Beifahrer Gurtkraftbegrenzer Zündkreis Kurzschluss nach Plus",
             "Passenger seat belt load limiter deployment control short to battery"},  // B005F
    {0x8060, "Batterietrennung Zündkreis",
             "Battery cable disconnect deployment control"},  // B0060
    {0x8061, "Batterietrennung Zündkreis Widerstand zu hoch",
             "Battery cable disconnect deployment control resistance too high"},  // B0061
    {0x8062, "Batterietrennung Zündkreis Widerstand zu niedrig",
             "Battery cable disconnect deployment control resistance too low"},  // B0062
    {0x8063, "Batterietrennung Zündkreis Kurzschluss nach Masse",
             "Battery cable disconnect deployment control short to ground"},  // B0063
    {0x8064, "Batterietrennung Zündkreis Kurzschluss nach Plus",
             "Battery cable disconnect deployment control short to battery"},  // B0064
    {0x8065, "Aktive Kopfstütze Fahrer Zündkreis",
             "Active head restraint driver deployment control"},  // B0065
    {0x8066, "Aktive Kopfstütze Fahrer Zündkreis Widerstand zu hoch",
             "Active head restraint driver deployment control resistance too high"},  // B0066
    {0x8067, "Aktive Kopfstütze Fahrer Zündkreis Widerstand zu niedrig",
             "Active head restraint driver deployment control resistance too low"},  // B0067
    {0x8068, "Aktive Kopfstütze Fahrer Zündkreis Kurzschluss nach Masse",
             "Active head restraint driver deployment control short to ground"},  // B0068
    {0x8069, "Aktive Kopfstütze Fahrer Zündkreis Kurzschluss nach Plus",
             "Active head restraint driver deployment control short to battery"},  // B0069
    {0x806A, "Aktive Kopfstütze Beifahrer Zündkreis",
             "Active head restraint passenger deployment control"},  // B006A
    {0x806B, "Aktive Kopfstütze Beifahrer Zündkreis Widerstand zu hoch",
             "Active head restraint passenger deployment control resistance too high"},  // B006B
    {0x806C, "Aktive Kopfstütze Beifahrer Zündkreis Widerstand zu niedrig",
             "Active head restraint passenger deployment control resistance too low"},  // B006C
    {0x806D, "Aktive Kopfstütze Beifahrer Zündkreis Kurzschluss nach Masse",
             "Active head restraint passenger deployment control short to ground"},  // B006D
    {0x806E, "Aktive Kopfstütze Beifahrer Zündkreis Kurzschluss nach Plus",
             "Active head restraint passenger deployment control short to battery"},  // B006E
    {0x806F, "Überrollschutz links Zündkreis",
             "Rollover protection left deployment control"},  // B006F
    {0x8070, "Überrollschutz links Zündkreis Widerstand zu hoch",
             "Rollover protection left deployment control resistance too high"},  // B0070
    {0x8071, "Überrollschutz links Zündkreis Widerstand zu niedrig",
             "Rollover protection left deployment control resistance too low"},  // B0071
    {0x8072, "Überrollschutz links Zündkreis Kurzschluss nach Masse",
             "Rollover protection left deployment control short to ground"},  // B0072
    {0x8073, "Überrollschutz links Zündkreis Kurzschluss nach Plus",
             "Rollover protection left deployment control short to battery"},  // B0073
    {0x8074, "Überrollschutz rechts Zündkreis",
             "Rollover protection right deployment control"},  // B0074
    {0x8075, "Überrollschutz rechts Zündkreis Widerstand zu hoch",
             "Rollover protection right deployment control resistance too high"},  // B0075
    {0x8076, "Überrollschutz rechts Zündkreis Widerstand zu niedrig",
             "Rollover protection right deployment control resistance too low"},  // B0076
    {0x8077, "Überrollschutz rechts Zündkreis Kurzschluss nach Masse",
             "Rollover protection right deployment control short to ground"},  // B0077
    {0x8078, "Überrollschutz rechts Zündkreis Kurzschluss nach Plus",
             "Rollover protection right deployment control short to battery"},  // B0078
    {0x8079, "Fußgängerschutz Motorhaube links Zündkreis",
             "Pedestrian protection hood left deployment control"},  // B0079
    {0x807A, "Fußgängerschutz Motorhaube links Zündkreis Widerstand zu hoch",
             "Pedestrian protection hood left deployment control resistance too high"},  // B007A
    {0x807B, "Fußgängerschutz Motorhaube links Zündkreis Widerstand zu niedrig",
             "Pedestrian protection hood left deployment control resistance too low"},  // B007B
    {0x807C, "Fußgängerschutz Motorhaube links Zündkreis Kurzschluss nach Masse",
             "Pedestrian protection hood left deployment control short to ground"},  // B007C
    {0x807D, "Fußgängerschutz Motorhaube links Zündkreis Kurzschluss nach Plus",
             "Pedestrian protection hood left deployment control short to battery"},  // B007D
    {0x807E, "Fußgängerschutz Motorhaube rechts Zündkreis",
             "Pedestrian protection hood right deployment control"},  // B007E
    {0x807F, "Fußgängerschutz Motorhaube rechts Zündkreis Widerstand zu hoch",
             "Pedestrian protection hood right deployment control resistance too high"},  // B007F
    {0x8080, "Fußgängerschutz Motorhaube rechts Zündkreis Widerstand zu niedrig",
             "Pedestrian protection hood right deployment control resistance too low"},  // B0080
    {0x8081, "Fußgängerschutz Motorhaube rechts Zündkreis Kurzschluss nach Masse",
             "Pedestrian protection hood right deployment control short to ground"},  // B0081
    {0x8082, "Fußgängerschutz Motorhaube rechts Zündkreis Kurzschluss nach Plus",
             "Pedestrian protection hood right deployment control short to battery"},  // B0082
    {0x8200, "Crashsensor vorn links Stromkreis",
             "Left front impact sensor circuit"},  // B0200
    {0x8201, "Crashsensor vorn links Stromkreis Bereich/Funktion",
             "Left front impact sensor circuit range/performance"},  // B0201
    {0x8202, "Crashsensor vorn links Stromkreis Signal zu niedrig",
             "Left front impact sensor circuit low"},  // B0202
    {0x8203, "Crashsensor vorn links Stromkreis Signal zu hoch",
             "Left front impact sensor circuit high"},  // B0203
    {0x8204, "Crashsensor vorn links Stromkreis sporadisch",
             "Left front impact sensor circuit intermittent"},  // B0204
    {0x8205, "Crashsensor vorn rechts Stromkreis",
             "Right front impact sensor circuit"},  // B0205
    {0x8206, "Crashsensor vorn rechts Stromkreis Bereich/Funktion",
             "Right front impact sensor circuit range/performance"},  // B0206
    {0x8207, "Crashsensor vorn rechts Stromkreis Signal zu niedrig",
             "Right front impact sensor circuit low"},  // B0207
    {0x8208, "Crashsensor vorn rechts Stromkreis Signal zu hoch",
             "Right front impact sensor circuit high"},  // B0208
    {0x8209, "Crashsensor vorn rechts Stromkreis sporadisch",
             "Right front impact sensor circuit intermittent"},  // B0209
    {0x820A, "Crashsensor Seite links Stromkreis",
             "Left side impact sensor circuit"},  // B020A
    {0x820B, "Crashsensor Seite links Stromkreis Bereich/Funktion",
             "Left side impact sensor circuit range/performance"},  // B020B
    {0x820C, "Crashsensor Seite links Stromkreis Signal zu niedrig",
             "Left side impact sensor circuit low"},  // B020C
    {0x820D, "Crashsensor Seite links Stromkreis Signal zu hoch",
             "Left side impact sensor circuit high"},  // B020D
    {0x820E, "Crashsensor Seite links Stromkreis sporadisch",
             "Left side impact sensor circuit intermittent"},  // B020E
    {0x820F, "Crashsensor Seite rechts Stromkreis",
             "Right side impact sensor circuit"},  // B020F
    {0x8210, "Crashsensor Seite rechts Stromkreis Bereich/Funktion",
             "Right side impact sensor circuit range/performance"},  // B0210
    {0x8211, "Crashsensor Seite rechts Stromkreis Signal zu niedrig",
             "Right side impact sensor circuit low"},  // B0211
    {0x8212, "Crashsensor Seite rechts Stromkreis Signal zu hoch",
             "Right side impact sensor circuit high"},  // B0212
    {0x8213, "Crashsensor Seite rechts Stromkreis sporadisch",
             "Right side impact sensor circuit intermittent"},  // B0213
    {0x8214, "Crashsensor B-Säule links Stromkreis",
             "Left B-pillar impact sensor circuit"},  // B0214
    {0x8215, "Crashsensor B-Säule links Stromkreis Bereich/Funktion",
             "Left B-pillar impact sensor circuit range/performance"},  // B0215
    {0x8216, "Crashsensor B-Säule links Stromkreis Signal zu niedrig",
             "Left B-pillar impact sensor circuit low"},  // B0216
    {0x8217, "Crashsensor B-Säule links Stromkreis Signal zu hoch",
             "Left B-pillar impact sensor circuit high"},  // B0217
    {0x8218, "Crashsensor B-Säule links Stromkreis sporadisch",
             "Left B-pillar impact sensor circuit intermittent"},  // B0218
    {0x8219, "Crashsensor B-Säule rechts Stromkreis",
             "Right B-pillar impact sensor circuit"},  // B0219
    {0x821A, "Crashsensor B-Säule rechts Stromkreis Bereich/Funktion",
             "Right B-pillar impact sensor circuit range/performance"},  // B021A
    {0x821B, "Crashsensor B-Säule rechts Stromkreis Signal zu niedrig",
             "Right B-pillar impact sensor circuit low"},  // B021B
    {0x821C, "Crashsensor B-Säule rechts Stromkreis Signal zu hoch",
             "Right B-pillar impact sensor circuit high"},  // B021C
    {0x821D, "Crashsensor B-Säule rechts Stromkreis sporadisch",
             "Right B-pillar impact sensor circuit intermittent"},  // B021D
    {0x821E, "Crashsensor C-Säule links Stromkreis",
             "Left C-pillar impact sensor circuit"},  // B021E
    {0x821F, "Crashsensor C-Säule links Stromkreis Bereich/Funktion",
             "Left C-pillar impact sensor circuit range/performance"},  // B021F
    {0x8220, "Crashsensor C-Säule links Stromkreis Signal zu niedrig",
             "Left C-pillar impact sensor circuit low"},  // B0220
    {0x8221, "Crashsensor C-Säule links Stromkreis Signal zu hoch",
             "Left C-pillar impact sensor circuit high"},  // B0221
    {0x8222, "Crashsensor C-Säule links Stromkreis sporadisch",
             "Left C-pillar impact sensor circuit intermittent"},  // B0222
    {0x8223, "Crashsensor C-Säule rechts Stromkreis",
             "Right C-pillar impact sensor circuit"},  // B0223
    {0x8224, "Crashsensor C-Säule rechts Stromkreis Bereich/Funktion",
             "Right C-pillar impact sensor circuit range/performance"},  // B0224
    {0x8225, "Crashsensor C-Säule rechts Stromkreis Signal zu niedrig",
             "Right C-pillar impact sensor circuit low"},  // B0225
    {0x8226, "Crashsensor C-Säule rechts Stromkreis Signal zu hoch",
             "Right C-pillar impact sensor circuit high"},  // B0226
    {0x8227, "Crashsensor C-Säule rechts Stromkreis sporadisch",
             "Right C-pillar impact sensor circuit intermittent"},  // B0227
    {0x8228, "Türdrucksensor links Stromkreis",
             "Left door pressure sensor circuit"},  // B0228
    {0x8229, "Türdrucksensor links Stromkreis Bereich/Funktion",
             "Left door pressure sensor circuit range/performance"},  // B0229
    {0x822A, "Türdrucksensor links Stromkreis Signal zu niedrig",
             "Left door pressure sensor circuit low"},  // B022A
    {0x822B, "Türdrucksensor links Stromkreis Signal zu hoch",
             "Left door pressure sensor circuit high"},  // B022B
    {0x822C, "Türdrucksensor links Stromkreis sporadisch",
             "Left door pressure sensor circuit intermittent"},  // B022C
    {0x822D, "Türdrucksensor rechts Stromkreis",
             "Right door pressure sensor circuit"},  // B022D
    {0x822E, "Türdrucksensor rechts Stromkreis Bereich/Funktion",
             "Right door pressure sensor circuit range/performance"},  // B022E
    {0x822F, "Türdrucksensor rechts Stromkreis Signal zu niedrig",
             "Right door pressure sensor circuit low"},  // B022F
    {0x8230, "Türdrucksensor rechts Stromkreis Signal zu hoch",
             "Right door pressure sensor circuit high"},  // B0230
    {0x8231, "Türdrucksensor rechts Stromkreis sporadisch",
             "Right door pressure sensor circuit intermittent"},  // B0231
    {0x8232, "Sitzbelegungserkennung Sensor Stromkreis",
             "Occupant classification sensor circuit"},  // B0232
    {0x8233, "Sitzbelegungserkennung Sensor Stromkreis Bereich/Funktion",
             "Occupant classification sensor circuit range/performance"},  // B0233
    {0x8234, "Sitzbelegungserkennung Sensor Stromkreis Signal zu niedrig",
             "Occupant classification sensor circuit low"},  // B0234
    {0x8235, "Sitzbelegungserkennung Sensor Stromkreis Signal zu hoch",
             "Occupant classification sensor circuit high"},  // B0235
    {0x8236, "Sitzbelegungserkennung Sensor Stromkreis sporadisch",
             "Occupant classification sensor circuit intermittent"},  // B0236
    {0x8237, "Sitzbelegungserkennung Sensor nicht kalibriert",
             "Occupant classification sensor not calibrated"},  // B0237
    {0x8238, "Fahrersitz Positionssensor Stromkreis",
             "Driver seat position sensor circuit"},  // B0238
    {0x8239, "Fahrersitz Positionssensor Stromkreis Bereich/Funktion",
             "Driver seat position sensor circuit range/performance"},  // B0239
    {0x823A, "Fahrersitz Positionssensor Stromkreis Signal zu niedrig",
             "Driver seat position sensor circuit low"},  // B023A
    {0x823B, "Fahrersitz Positionssensor Stromkreis Signal zu hoch",
             "Driver seat position sensor circuit high"},  // B023B
    {0x823C, "Fahrersitz Positionssensor Stromkreis sporadisch",
             "Driver seat position sensor circuit intermittent"},  // B023C
    {0x823D, "Beifahrersitz Positionssensor Stromkreis",
             "Passenger seat position sensor circuit"},  // B023D
    {0x823E, "Beifahrersitz Positionssensor Stromkreis Bereich/Funktion",
             "Passenger seat position sensor circuit range/performance"},  // B023E
    {0x823F, "Beifahrersitz Positionssensor Stromkreis Signal zu niedrig",
             "Passenger seat position sensor circuit low"},  // B023F
    {0x8240, "Beifahrersitz Positionssensor Stromkreis Signal zu hoch",
             "Passenger seat position sensor circuit high"},  // B0240
    {0x8241, "Beifahrersitz Positionssensor Stromkreis sporadisch",
             "Passenger seat position sensor circuit intermittent"},  // B0241
    {0x8242, "Fahrer Gurtschloss Schalter Stromkreis",
             "Driver seat belt buckle switch circuit"},  // B0242
    {0x8243, "Fahrer Gurtschloss Schalter Stromkreis Bereich/Funktion",
             "Driver seat belt buckle switch circuit range/performance"},  // B0243
    {0x8244, "Fahrer Gurtschloss Schalter Stromkreis Signal zu niedrig",
             "Driver seat belt buckle switch circuit low"},  // B0244
    {0x8245, "Fahrer Gurtschloss Schalter Stromkreis Signal zu hoch",
             "Driver seat belt buckle switch circuit high"},  // B0245
    {0x8246, "Fahrer Gurtschloss Schalter Stromkreis sporadisch",
             "Driver seat belt buckle switch circuit intermittent"},  // B0246
    {0x8247, "Beifahrer Gurtschloss Schalter Stromkreis",
             "Passenger seat belt buckle switch circuit"},  // B0247
    {0x8248, "Beifahrer Gurtschloss Schalter Stromkreis Bereich/Funktion",
             "Passenger seat belt buckle switch circuit range/performance"},  // B0248
    {0x8249, "Beifahrer Gurtschloss Schalter Stromkreis Signal zu niedrig",
             "Passenger seat belt buckle switch circuit low"},  // B0249
    {0x824A, "Beifahrer Gurtschloss Schalter Stromkreis Signal zu hoch",
             "Passenger seat belt buckle switch circuit high"},  // B024A
    {0x824B, "Beifahrer Gurtschloss Schalter Stromkreis sporadisch",
             "Passenger seat belt buckle switch circuit intermittent"},  // B024B
    {0x824C, "Beifahrerairbag Abschaltung Schalter Stromkreis",
             "Passenger airbag deactivation switch circuit"},  // B024C
    {0x824D, "Beifahrerairbag Abschaltung Schalter Stromkreis Bereich/Funktion",
             "Passenger airbag deactivation switch circuit range/performance"},  // B024D
    {0x824E, "Beifahrerairbag Abschaltung Schalter Stromkreis Signal zu niedrig",
             "Passenger airbag deactivation switch circuit low"},  // B024E
    {0x824F, "Beifahrerairbag Abschaltung Schalter Stromkreis Signal zu hoch",
             "Passenger airbag deactivation switch circuit high"},  // B024F
    {0x8250, "Beifahrerairbag Abschaltung Schalter Stromkreis sporadisch",
             "Passenger airbag deactivation switch circuit intermittent"},  // B0250
    {0x8251, "Airbag Warnleuchte Ansteuerung Stromkreis/offen",
             "Airbag warning lamp control circuit/open"},  // B0251
    {0x8252, "Airbag Warnleuchte Ansteuerung Signal zu niedrig",
             "Airbag warning lamp control circuit low"},  // B0252
    {0x8253, "Airbag Warnleuchte Ansteuerung Signal zu hoch",
             "Airbag warning lamp control circuit high"},  // B0253
    {0x8254, "Beifahrerairbag Anzeige Ansteuerung Stromkreis/offen",
             "Passenger airbag indicator control circuit/open"},  // B0254
    {0x8255, "Beifahrerairbag Anzeige Ansteuerung Signal zu niedrig",
             "Passenger airbag indicator control circuit low"},  // B0255
    {0x8256, "Beifahrerairbag Anzeige Ansteuerung Signal zu hoch",
             "Passenger airbag indicator control circuit high"},  // B0256
    {0x8257, "Rückhaltesystem Crash gespeichert",
             "Restraint system crash recorded"},  // B0257
    {0x8258, "Rückhaltesystem Crash gespeichert Auslösung befohlen",
             "Restraint system crash recorded deployment commanded"},  // B0258
    {0x8259, "Temperaturmischklappe links Stellmotor Ansteuerung Stromkreis/offen",
             "Left temperature blend door actuator control circuit/open"},  // B0259
    {0x825A, "Temperaturmischklappe links Stellmotor Ansteuerung Bereich/Funktion",
             "Left temperature blend door actuator control circuit range/performance"},  // B025A
    {0x825B, "Temperaturmischklappe links Stellmotor Ansteuerung Signal zu niedrig",
             "Left temperature blend door actuator control circuit low"},  // B025B
    {0x825C, "Temperaturmischklappe links Stellmotor Ansteuerung Signal zu hoch",
             "Left temperature blend door actuator control circuit high"},  // B025C
    {0x825D, "Temperaturmischklappe links Stellmotor Positionssensor Stromkreis",
             "Left temperature blend door actuator position sensor circuit"},  // B025D
    {0x825E, "Temperaturmischklappe links Stellmotor blockiert",
             "Left temperature blend door actuator stalled"},  // B025E
    {0x825F, "Temperaturmischklappe rechts Stellmotor Ansteuerung Stromkreis/offen",
             "Right temperature blend door actuator control circuit/open"},  // B025F
    {0x8260, "Temperaturmischklappe rechts Stellmotor Ansteuerung Bereich/Funktion",
             "Right temperature blend door actuator control circuit range/performance"},  // B0260
    {0x8261, "Temperaturmischklappe rechts Stellmotor Ansteuerung Signal zu niedrig",
             "Right temperature blend door actuator control circuit low"},  // B0261
    {0x8262, "Temperaturmischklappe rechts Stellmotor Ansteuerung Signal zu hoch",
             "Right temperature blend door actuator control circuit high"},  // B0262
    {0x8263, "Temperaturmischklappe rechts Stellmotor Positionssensor Stromkreis",
             "Right temperature blend door actuator position sensor circuit"},  // B0263
    {0x8264, "Temperaturmischklappe rechts Stellmotor blockiert",
             "Right temperature blend door actuator stalled"},  // B0264
    {0x8265, "Luftverteilungsklappe links Stellmotor Ansteuerung Stromkreis/offen",
             "Left mode door actuator control circuit/open"},  // B0265
    {0x8266, "Luftverteilungsklappe links Stellmotor Ansteuerung Bereich/Funktion",
             "Left mode door actuator control circuit range/performance"},  // B0266
    {0x8267, "Luftverteilungsklappe links Stellmotor Ansteuerung Signal zu niedrig",
             "Left mode door actuator control circuit low"},  // B0267
    {0x8268, "Luftverteilungsklappe links Stellmotor Ansteuerung Signal zu hoch",
             "Left mode door actuator control circuit high"},  // B0268
    {0x8269, "Luftverteilungsklappe links Stellmotor Positionssensor Stromkreis",
             "Left mode door actuator position sensor circuit"},  // B0269
    {0x826A, "Luftverteilungsklappe links Stellmotor blockiert",
             "Left mode door actuator stalled"},  // B026A
    {0x826B, "Luftverteilungsklappe rechts Stellmotor Ansteuerung Stromkreis/offen",
             "Right mode door actuator control circuit/open"},  // B026B
    {0x826C, "Luftverteilungsklappe rechts Stellmotor Ansteuerung Bereich/Funktion",
             "Right mode door actuator control circuit range/performance"},  // B026C
    {0x826D, "Luftverteilungsklappe rechts Stellmotor Ansteuerung Signal zu niedrig",
             "Right mode door actuator control circuit low"},  // B026D
    {0x826E, "Luftverteilungsklappe rechts Stellmotor Ansteuerung Signal zu hoch",
             "Right mode door actuator control circuit high"},  // B026E
    {0x826F, "Luftverteilungsklappe rechts Stellmotor Positionssensor Stromkreis",
             "Right mode door actuator position sensor circuit"},  // B026F
    {0x8270, "Luftverteilungsklappe rechts Stellmotor blockiert",
             "Right mode door actuator stalled"},  // B0270
    {0x8271, "Defrostklappe Stellmotor Ansteuerung Stromkreis/offen",
             "Defrost door actuator control circuit/open"},  // B0271
    {0x8272, "Defrostklappe Stellmotor Ansteuerung Bereich/Funktion",
             "Defrost door actuator control circuit range/performance"},  // B0272
    {0x8273, "Defrostklappe Stellmotor Ansteuerung Signal zu niedrig",
             "Defrost door actuator control circuit low"},  // B0273
    {0x8274, "Defrostklappe Stellmotor Ansteuerung Signal zu hoch",
             "Defrost door actuator control circuit high"},  // B0274
    {0x8275, "Defrostklappe Stellmotor Positionssensor Stromkreis",
             "Defrost door actuator position sensor circuit"},  // B0275
    {0x8276, "Defrostklappe Stellmotor blockiert",
             "Defrost door actuator stalled"},  // B0276
    {0x8277, "Umluftklappe Stellmotor Ansteuerung Stromkreis/offen",
             "Recirculation door actuator control circuit/open"},  // B0277
    {0x8278, "Umluftklappe Stellmotor Ansteuerung Bereich/Funktion",
             "Recirculation door actuator control circuit range/performance"},  // B0278
    {0x8279, "Umluftklappe Stellmotor Ansteuerung Signal zu niedrig",
             "Recirculation door actuator control circuit low"},  // B0279
    {0x827A, "Umluftklappe Stellmotor Ansteuerung Signal zu hoch",
             "Recirculation door actuator control circuit high"},  // B027A
    {0x827B, "Umluftklappe Stellmotor Positionssensor Stromkreis",
             "Recirculation door actuator position sensor circuit"},  // B027B
    {0x827C, "Umluftklappe Stellmotor blockiert",
             "Recirculation door actuator stalled"},  // B027C
    {0x827D, "Frischluftklappe Stellmotor Ansteuerung Stromkreis/offen",
             "Fresh air door actuator control circuit/open"},  // B027D
    {0x827E, "Frischluftklappe Stellmotor Ansteuerung Bereich/Funktion",
             "Fresh air door actuator control circuit range/performance"},  // B027E
    {0x827F, "Frischluftklappe Stellmotor Ansteuerung Signal zu niedrig",
             "Fresh air door actuator control circuit low"},  // B027F
    {0x8280, "Frischluftklappe Stellmotor Ansteuerung Signal zu hoch",
             "Fresh air door actuator control circuit high"},  // B0280
    {0x8281, "Frischluftklappe Stellmotor Positionssensor Stromkreis",
             "Fresh air door actuator position sensor circuit"},  // B0281
    {0x8282, "Frischluftklappe Stellmotor blockiert",
             "Fresh air door actuator stalled"},  // B0282
    {0x8283, "Luftverteilungsklappe hinten Stellmotor Ansteuerung Stromkreis/offen",
             "Rear mode door actuator control circuit/open"},  // B0283
    {0x8284, "Luftverteilungsklappe hinten Stellmotor Ansteuerung Bereich/Funktion",
             "Rear mode door actuator control circuit range/performance"},  // B0284
    {0x8285, "Luftverteilungsklappe hinten Stellmotor Ansteuerung Signal zu niedrig",
             "Rear mode door actuator control circuit low"},  // B0285
    {0x8286, "Luftverteilungsklappe hinten Stellmotor Ansteuerung Signal zu hoch",
             "Rear mode door actuator control circuit high"},  // B0286
    {0x8287, "Luftverteilungsklappe hinten Stellmotor Positionssensor Stromkreis",
             "Rear mode door actuator position sensor circuit"},  // B0287
    {0x8288, "Luftverteilungsklappe hinten Stellmotor blockiert",
             "Rear mode door actuator stalled"},  // B0288
    {0x8289, "Gebläsemotor Ansteuerung Stromkreis/offen",
             "Blower motor control circuit/open"},  // B0289
    {0x828A, "Gebläsemotor Ansteuerung Bereich/Funktion",
             "Blower motor control circuit range/performance"},  // B028A
    {0x828B, "Gebläsemotor Ansteuerung Signal zu niedrig",
             "Blower motor control circuit low"},  // B028B
    {0x828C, "Gebläsemotor Ansteuerung Signal zu hoch",
             "Blower motor control circuit high"},  // B028C
    {0x828D, "Gebläsemotor Positionssensor Stromkreis",
             "Blower motor position sensor circuit"},  // B028D
    {0x828E, "Gebläsemotor blockiert",
             "Blower motor stalled"},  // B028E
    {0x828F, "Gebläsemotor hinten Ansteuerung Stromkreis/offen",
             "Rear blower motor control circuit/open"},  // B028F
    {0x8290, "Gebläsemotor hinten Ansteuerung Bereich/Funktion",
             "Rear blower motor control circuit range/performance"},  // B0290
    {0x8291, "Gebläsemotor hinten Ansteuerung Signal zu niedrig",
             "Rear blower motor control circuit low"},  // B0291
    {0x8292, "Gebläsemotor hinten Ansteuerung Signal zu hoch",
             "Rear blower motor control circuit high"},  // B0292
    {0x8293, "Gebläsemotor hinten Positionssensor Stromkreis",
             "Rear blower motor position sensor circuit"},  // B0293
    {0x8294, "Gebläsemotor hinten blockiert",
             "Rear blower motor stalled"},  // B0294
    {0x8295, "Innenraumtemperaturfühler Stromkreis",
             "Cabin temperature sensor circuit"},  // B0295
    {0x8296, "Innenraumtemperaturfühler Stromkreis Bereich/Funktion",
             "Cabin temperature sensor circuit range/performance"},  // B0296
    {0x8297, "Innenraumtemperaturfühler Stromkreis Signal zu niedrig",
             "Cabin temperature sensor circuit low"},  // B0297
    {0x8298, "Innenraumtemperaturfühler Stromkreis Signal zu hoch",
             "Cabin temperature sensor circuit high"},  // B0298
    {0x8299, "Innenraumtemperaturfühler Stromkreis sporadisch",
             "Cabin temperature sensor circuit intermittent"},  // B0299
    {0x829A, "Verdampfertemperaturfühler Stromkreis",
             "Evaporator temperature sensor circuit"},  // B029A
    {0x829B, "Verdampfertemperaturfühler Stromkreis Bereich/Funktion",
             "Evaporator temperature sensor circuit range/performance"},  // B029B
    {0x829C, "Verdampfertemperaturfühler Stromkreis Signal zu niedrig",
             "Evaporator temperature sensor circuit low"},  // B029C
    {0x829D, "Verdampfertemperaturfühler Stromkreis Signal zu hoch",
             "Evaporator temperature sensor circuit high"},  // B029D
    {0x829E, "Verdampfertemperaturfühler Stromkreis sporadisch",
             "Evaporator temperature sensor circuit intermittent"},  // B029E
    {0x829F, "Ausströmertemperaturfühler links Stromkreis",
             "Left duct temperature sensor circuit"},  // B029F
    {0x82A0, "Ausströmertemperaturfühler links Stromkreis Bereich/Funktion",
             "Left duct temperature sensor circuit range/performance"},  // B02A0
    {0x82A1, "Ausströmertemperaturfühler links Stromkreis Signal zu niedrig",
             "Left duct temperature sensor circuit low"},  // B02A1
    {0x82A2, "Ausströmertemperaturfühler links Stromkreis Signal zu hoch",
             "Left duct temperature sensor circuit high"},  // B02A2
    {0x82A3, "Ausströmertemperaturfühler links Stromkreis sporadisch",
             "Left duct temperature sensor circuit intermittent"},  // B02A3
    {0x82A4, "Ausströmertemperaturfühler rechts Stromkreis",
             "Right duct temperature sensor circuit"},  // B02A4
    {0x82A5, "Ausströmertemperaturfühler rechts Stromkreis Bereich/Funktion",
             "Right duct temperature sensor circuit range/performance"},  // B02A5
    {0x82A6, "Ausströmertemperaturfühler rechts Stromkreis Signal zu niedrig",
             "Right duct temperature sensor circuit low"},  // B02A6
    {0x82A7, "Ausströmertemperaturfühler rechts Stromkreis Signal zu hoch",
             "Right duct temperature sensor circuit high"},  // B02A7
    {0x82A8, "Ausströmertemperaturfühler rechts Stromkreis sporadisch",
             "Right duct temperature sensor circuit intermittent"},  // B02A8
    {0x82A9, "Sonnensensor Stromkreis",
             "Sun load sensor circuit"},  // B02A9
    {0x82AA, "Sonnensensor Stromkreis Bereich/Funktion",
             "Sun load sensor circuit range/performance"},  // B02AA
    {0x82AB, "Sonnensensor Stromkreis Signal zu niedrig",
             "Sun load sensor circuit low"},  // B02AB
    {0x82AC, "Sonnensensor Stromkreis Signal zu hoch",
             "Sun load sensor circuit high"},  // B02AC
    {0x82AD, "Sonnensensor Stromkreis sporadisch",
             "Sun load sensor circuit intermittent"},  // B02AD
    {0x82AE, "Feuchtesensor Stromkreis",
             "Humidity sensor circuit"},  // B02AE
    {0x82AF, "Feuchtesensor Stromkreis Bereich/Funktion",
             "Humidity sensor circuit range/performance"},  // B02AF
    {0x82B0, "Feuchtesensor Stromkreis Signal zu niedrig",
             "Humidity sensor circuit low"},  // B02B0
    {0x82B1, "Feuchtesensor Stromkreis Signal zu hoch",
             "Humidity sensor circuit high"},  // B02B1
    {0x82B2, "Feuchtesensor Stromkreis sporadisch",
             "Humidity sensor circuit intermittent"},  // B02B2
    {0x82B3, "Luftgütesensor Stromkreis",
             "Air quality sensor circuit"},  // B02B3
    {0x82B4, "Luftgütesensor Stromkreis Bereich/Funktion",
             "Air quality sensor circuit range/performance"},  // B02B4
    {0x82B5, "Luftgütesensor Stromkreis Signal zu niedrig",
             "Air quality sensor circuit low"},  // B02B5
    {0x82B6, "Luftgütesensor Stromkreis Signal zu hoch",
             "Air quality sensor circuit high"},  // B02B6
    {0x82B7, "Luftgütesensor Stromkreis sporadisch",
             "Air quality sensor circuit intermittent"},  // B02B7
    {0x82B8, "Außentemperaturfühler Stromkreis",
             "Outside temperature sensor circuit"},  // B02B8
    {0x82B9, "Außentemperaturfühler Stromkreis Bereich/Funktion",
             "Outside temperature sensor circuit range/performance"},  // B02B9
    {0x82BA, "Außentemperaturfühler Stromkreis Signal zu niedrig",
             "Outside temperature sensor circuit low"},  // B02BA
    {0x82BB, "Außentemperaturfühler Stromkreis Signal zu hoch",
             "Outside temperature sensor circuit high"},  // B02BB
    {0x82BC, "Außentemperaturfühler Stromkreis sporadisch",
             "Outside temperature sensor circuit intermittent"},  // B02BC
    {0x82BD, "Fensterheber Fahrer Motor Ansteuerung Stromkreis/offen",
             "Driver window motor control circuit/open"},  // B02BD
    {0x82BE, "Fensterheber Fahrer Motor Ansteuerung Signal zu niedrig",
             "Driver window motor control circuit low"},  // B02BE
    {0x82BF, "Fensterheber Fahrer Motor Ansteuerung Signal zu hoch",
             "Driver window motor control circuit high"},  // B02BF
    {0x82C0, "Fensterheber Fahrer Motor blockiert",
             "Driver window motor stalled"},  // B02C0
    {0x82C1, "Fensterheber Beifahrer Motor Ansteuerung Stromkreis/offen",
             "Passenger window motor control circuit/open"},  // B02C1
    {0x82C2, "Fensterheber Beifahrer Motor Ansteuerung Signal zu niedrig",
             "Passenger window motor control circuit low"},  // B02C2
    {0x82C3, "Fensterheber Beifahrer Motor Ansteuerung Signal zu hoch",
             "Passenger window motor control circuit high"},  // B02C3
    {0x82C4, "Fensterheber Beifahrer Motor blockiert",
             "Passenger window motor stalled"},  // B02C4
    {0x82C5, "Fensterheber hinten links Motor Ansteuerung Stromkreis/offen",
             "Left rear window motor control circuit/open"},  // B02C5
    {0x82C6, "Fensterheber hinten links Motor Ansteuerung Signal zu niedrig",
             "Left rear window motor control circuit low"},  // B02C6
    {0x82C7, "Fensterheber hinten links Motor Ansteuerung Signal zu hoch",
             "Left rear window motor control circuit high"},  // B02C7
    {0x82C8, "Fensterheber hinten links Motor blockiert",
             "Left rear window motor stalled"},  // B02C8
    {0x82C9, "Fensterheber hinten rechts Motor Ansteuerung Stromkreis/offen",
             "Right rear window motor control circuit/open"},  // B02C9
    {0x82CA, "Fensterheber hinten rechts Motor Ansteuerung Signal zu niedrig",
             "Right rear window motor control circuit low"},  // B02CA
    {0x82CB, "Fensterheber hinten rechts Motor Ansteuerung Signal zu hoch",
             "Right rear window motor control circuit high"},  // B02CB
    {0x82CC, "Fensterheber hinten rechts Motor blockiert",
             "Right rear window motor stalled"},  // B02CC
    {0x82CD, "Schiebedach Motor Ansteuerung Stromkreis/offen",
             "Sunroof motor control circuit/open"},  // B02CD
    {0x82CE, "Schiebedach Motor Ansteuerung Signal zu niedrig",
             "Sunroof motor control circuit low"},  // B02CE
    {0x82CF, "Schiebedach Motor Ansteuerung Signal zu hoch",
             "Sunroof motor control circuit high"},  // B02CF
    {0x82D0, "Schiebedach Motor blockiert",
             "Sunroof motor stalled"},  // B02D0
    {0x82D1, "Außenspiegel Fahrer Motor Ansteuerung Stromkreis/offen",
             "Driver mirror motor control circuit/open"},  // B02D1
    {0x82D2, "Außenspiegel Fahrer Motor Ansteuerung Signal zu niedrig",
             "Driver mirror motor control circuit low"},  // B02D2
    {0x82D3, "Außenspiegel Fahrer Motor Ansteuerung Signal zu hoch",
             "Driver mirror motor control circuit high"},  // B02D3
    {0x82D4, "Außenspiegel Fahrer Motor blockiert",
             "Driver mirror motor stalled"},  // B02D4
    {0x82D5, "Außenspiegel Beifahrer Motor Ansteuerung Stromkreis/offen",
             "Passenger mirror motor control circuit/open"},  // B02D5
    {0x82D6, "Außenspiegel Beifahrer Motor Ansteuerung Signal zu niedrig",
             "Passenger mirror motor control circuit low"},  // B02D6
    {0x82D7, "Außenspiegel Beifahrer Motor Ansteuerung Signal zu hoch",
             "Passenger mirror motor control circuit high"},  // B02D7
    {0x82D8, "Außenspiegel Beifahrer Motor blockiert",
             "Passenger mirror motor stalled"},  // B02D8
    {0x82D9, "Fahrersitz Motor Ansteuerung Stromkreis/offen",
             "Driver seat motor control circuit/open"},  // B02D9
    {0x82DA, "Fahrersitz Motor Ansteuerung Signal zu niedrig",
             "Driver seat motor control circuit low"},  // B02DA
    {0x82DB, "Fahrersitz Motor Ansteuerung Signal zu hoch",
             "Driver seat motor control circuit high"},  // B02DB
    {0x82DC, "Fahrersitz Motor blockiert",
             "Driver seat motor stalled"},  // B02DC
    {0x82DD, "Beifahrersitz Motor Ansteuerung Stromkreis/offen",
             "Passenger seat motor control circuit/open"},  // B02DD
    {0x82DE, "Beifahrersitz Motor Ansteuerung Signal zu niedrig",
             "Passenger seat motor control circuit low"},  // B02DE
    {0x82DF, "Beifahrersitz Motor Ansteuerung Signal zu hoch",
             "Passenger seat motor control circuit high"},  // B02DF
    {0x82E0, "Beifahrersitz Motor blockiert",
             "Passenger seat motor stalled"},  // B02E0
    {0x82E1, "Heckklappe Motor Ansteuerung Stromkreis/offen",
             "Tailgate motor control circuit/open"},  // B02E1
    {0x82E2, "Heckklappe Motor Ansteuerung Signal zu niedrig",
             "Tailgate motor control circuit low"},  // B02E2
    {0x82E3, "Heckklappe Motor Ansteuerung Signal zu hoch",
             "Tailgate motor control circuit high"},  // B02E3
    {0x82E4, "Heckklappe Motor blockiert",
             "Tailgate motor stalled"},  // B02E4
    {0x82E5, "Zentralverriegelung Fahrertür Motor Ansteuerung Stromkreis/offen",
             "Central locking motor driver door control circuit/open"},  // B02E5
    {0x82E6, "Zentralverriegelung Fahrertür Motor Ansteuerung Signal zu niedrig",
             "Central locking motor driver door control circuit low"},  // B02E6
    {0x82E7, "Zentralverriegelung Fahrertür Motor Ansteuerung Signal zu hoch",
             "Central locking motor driver door control circuit high"},  // B02E7
    {0x82E8, "Zentralverriegelung Fahrertür Motor blockiert",
             "Central locking motor driver door stalled"},  // B02E8
    {0x82E9, "Zentralverriegelung Beifahrertür Motor Ansteuerung Stromkreis/offen",
             "Central locking motor passenger door control circuit/open"},  // B02E9
    {0x82EA, "Zentralverriegelung Beifahrertür Motor Ansteuerung Signal zu niedrig",
             "Central locking motor passenger door control circuit low"},  // B02EA
    {0x82EB, "Zentralverriegelung Beifahrertür Motor Ansteuerung Signal zu hoch",
             "Central locking motor passenger door control circuit high"},  // B02EB
    {0x82EC, "Zentralverriegelung Beifahrertür Motor blockiert",
             "Central locking motor passenger door stalled"},  // B02EC
    {0x82ED, "Zentralverriegelung Tür hinten links Motor Ansteuerung Stromkreis/offen",
             "Central locking motor left rear door control circuit/open"},  // B02ED
    {0x82EE, "Zentralverriegelung Tür hinten links Motor Ansteuerung Signal zu niedrig",
             "Central locking motor left rear door control circuit low"},  // B02EE
    {0x82EF, "Zentralverriegelung Tür hinten links Motor Ansteuerung Signal zu hoch",
             "Central locking motor left rear door control circuit high"},  // B02EF
    {0x82F0, "Zentralverriegelung Tür hinten links Motor blockiert",
             "Central locking motor left rear door stalled"},  // B02F0
    {0x82F1, "Zentralverriegelung Tür hinten rechts Motor Ansteuerung Stromkreis/offen",
             "Central locking motor right rear door control circuit/open"},  // B02F1
    {0x82F2, "Zentralverriegelung Tür hinten rechts Motor Ansteuerung Signal zu niedrig",
             "Central locking motor right rear door control circuit low"},  // B02F2
    {0x82F3, "Zentralverriegelung Tür hinten rechts Motor Ansteuerung Signal zu hoch",
             "Central locking motor right rear door control circuit high"},  // B02F3
    {0x82F4, "Zentralverriegelung Tür hinten rechts Motor blockiert",
             "Central locking motor right rear door stalled"},  // B02F4
    {0x82F5, "Tankklappe Verriegelung Motor Ansteuerung Stromkreis/offen",
             "Fuel filler flap lock motor control circuit/open"},  // B02F5
    {0x82F6, "Tankklappe Verriegelung Motor Ansteuerung Signal zu niedrig",
             "Fuel filler flap lock motor control circuit low"},  // B02F6
    {0x82F7, "Tankklappe Verriegelung Motor Ansteuerung Signal zu hoch",
             "Fuel filler flap lock motor control circuit high"},  // B02F7
    {0x82F8, "Tankklappe Verriegelung Motor blockiert",
             "Fuel filler flap lock motor stalled"},  // B02F8
    {0x82F9, "Wischermotor vorn Ansteuerung Stromkreis/offen",
             "Wiper motor front control circuit/open"},  // B02F9
    {0x82FA, "Wischermotor vorn Ansteuerung Signal zu niedrig",
             "Wiper motor front control circuit low"},  // B02FA
    {0x82FB, "Wischermotor vorn Ansteuerung Signal zu hoch",
             "Wiper motor front control circuit high"},  // B02FB
    {0x82FC, "Wischermotor vorn blockiert",
             "Wiper motor front stalled"},  // B02FC
    {0x82FD, "Wischermotor hinten Ansteuerung Stromkreis/offen",
             "Wiper motor rear control circuit/open"},  // B02FD
    {0x82FE, "Wischermotor hinten Ansteuerung Signal zu niedrig",
             "Wiper motor rear control circuit low"},  // B02FE
    {0x82FF, "Wischermotor hinten Ansteuerung Signal zu hoch",
             "Wiper motor rear control circuit high"},  // B02FF
    {0x8300, "Wischermotor hinten blockiert",
             "Wiper motor rear stalled"},  // B0300
    {0x8301, "Waschwasserpumpe Ansteuerung Stromkreis/offen",
             "Washer pump control circuit/open"},  // B0301
    {0x8302, "Waschwasserpumpe Ansteuerung Signal zu niedrig",
             "Washer pump control circuit low"},  // B0302
    {0x8303, "Waschwasserpumpe Ansteuerung Signal zu hoch",
             "Washer pump control circuit high"},  // B0303
    {0x8304, "Waschwasserpumpe blockiert",
             "Washer pump stalled"},  // B0304
    {0x8305, "Scheinwerferwaschpumpe Ansteuerung Stromkreis/offen",
             "Headlamp washer pump control circuit/open"},  // B0305
    {0x8306, "Scheinwerferwaschpumpe Ansteuerung Signal zu niedrig",
             "Headlamp washer pump control circuit low"},  // B0306
    {0x8307, "Scheinwerferwaschpumpe Ansteuerung Signal zu hoch",
             "Headlamp washer pump control circuit high"},  // B0307
    {0x8308, "Scheinwerferwaschpumpe blockiert",
             "Headlamp washer pump stalled"},  // B0308
    {0x8309, "Hupenrelais Ansteuerung Stromkreis/offen",
             "Horn relay control circuit/open"},  // B0309
    {0x830A, "Hupenrelais Ansteuerung Signal zu niedrig",
             "Horn relay control circuit low"},  // B030A
    {0x830B, "Hupenrelais Ansteuerung Signal zu hoch",
             "Horn relay control circuit high"},  // B030B
    {0x830C, "Hupenrelais blockiert",
             "Horn relay stalled"},  // B030C
    {0x830D, "Abblendlicht links Stromkreis/offen",
             "Left low beam circuit/open"},  // B030D
    {0x830E, "Abblendlicht links Stromkreis Signal zu niedrig",
             "Left low beam circuit low"},  // B030E
    {0x830F, "Abblendlicht links Stromkreis Signal zu hoch",
             "Left low beam circuit high"},  // B030F
    {0x8310, "Abblendlicht rechts Stromkreis/offen",
             "Right low beam circuit/open"},  // B0310
    {0x8311, "Abblendlicht rechts Stromkreis Signal zu niedrig",
             "Right low beam circuit low"},  // B0311
    {0x8312, "Abblendlicht rechts Stromkreis Signal zu hoch",
             "Right low beam circuit high"},  // B0312
    {0x8313, "Fernlicht links Stromkreis/offen",
             "Left high beam circuit/open"},  // B0313
    {0x8314, "Fernlicht links Stromkreis Signal zu niedrig",
             "Left high beam circuit low"},  // B0314
    {0x8315, "Fernlicht links Stromkreis Signal zu hoch",
             "Left high beam circuit high"},  // B0315
    {0x8316, "Fernlicht rechts Stromkreis/offen",
             "Right high beam circuit/open"},  // B0316
    {0x8317, "Fernlicht rechts Stromkreis Signal zu niedrig",
             "Right high beam circuit low"},  // B0317
    {0x8318, "Fernlicht rechts Stromkreis Signal zu hoch",
             "Right high beam circuit high"},  // B0318
    {0x8319, "Blinker vorn links Stromkreis/offen",
             "Left front turn signal circuit/open"},  // B0319
    {0x831A, "Blinker vorn links Stromkreis Signal zu niedrig",
             "Left front turn signal circuit low"},  // B031A
    {0x831B, "Blinker vorn links Stromkreis Signal zu hoch",
             "Left front turn signal circuit high"},  // B031B
    {0x831C, "Blinker vorn rechts Stromkreis/offen",
             "Right front turn signal circuit/open"},  // B031C
    {0x831D, "Blinker vorn rechts Stromkreis Signal zu niedrig",
             "Right front turn signal circuit low"},  // B031D
    {0x831E, "Blinker vorn rechts Stromkreis Signal zu hoch",
             "Right front turn signal circuit high"},  // B031E
    {0x831F, "Blinker hinten links Stromkreis/offen",
             "Left rear turn signal circuit/open"},  // B031F
    {0x8320, "Blinker hinten links Stromkreis Signal zu niedrig",
             "Left rear turn signal circuit low"},  // B0320
    {0x8321, "Blinker hinten links Stromkreis Signal zu hoch",
             "Left rear turn signal circuit high"},  // B0321
    {0x8322, "Blinker hinten rechts Stromkreis/offen",
             "Right rear turn signal circuit/open"},  // B0322
    {0x8323, "Blinker hinten rechts Stromkreis Signal zu niedrig",
             "Right rear turn signal circuit low"},  // B0323
    {0x8324, "Blinker hinten rechts Stromkreis Signal zu hoch",
             "Right rear turn signal circuit high"},  // B0324
    {0x8325, "Bremslicht links Stromkreis/offen",
             "Left brake lamp circuit/open"},  // B0325
    {0x8326, "Bremslicht links Stromkreis Signal zu niedrig",
             "Left brake lamp circuit low"},  // B0326
    {0x8327, "Bremslicht links Stromkreis Signal zu hoch",
             "Left brake lamp circuit high"},  // B0327
    {0x8328, "Bremslicht rechts Stromkreis/offen",
             "Right brake lamp circuit/open"},  // B0328
    {0x8329, "Bremslicht rechts Stromkreis Signal zu niedrig",
             "Right brake lamp circuit low"},  // B0329
    {0x832A, "Bremslicht rechts Stromkreis Signal zu hoch",
             "Right brake lamp circuit high"},  // B032A
    {0x832B, "Bremslicht Mitte Stromkreis/offen",
             "Center brake lamp circuit/open"},  // B032B
    {0x832C, "Bremslicht Mitte Stromkreis Signal zu niedrig",
             "Center brake lamp circuit low"},  // B032C
    {0x832D, "Bremslicht Mitte Stromkreis Signal zu hoch",
             "Center brake lamp circuit high"},  // B032D
    {0x832E, "Schlusslicht links Stromkreis/offen",
             "Left tail lamp circuit/open"},  // B032E
    {0x832F, "Schlusslicht links Stromkreis Signal zu niedrig",
             "Left tail lamp circuit low"},  // B032F
    {0x8330, "Schlusslicht links Stromkreis Signal zu hoch",
             "Left tail lamp circuit high"},  // B0330
    {0x8331, "Schlusslicht rechts Stromkreis/offen",
             "Right tail lamp circuit/open"},  // B0331
    {0x8332, "Schlusslicht rechts Stromkreis Signal zu niedrig",
             "Right tail lamp circuit low"},  // B0332
    {0x8333, "Schlusslicht rechts Stromkreis Signal zu hoch",
             "Right tail lamp circuit high"},  // B0333
    {0x8334, "Rückfahrlicht Stromkreis/offen",
             "Reverse lamp circuit/open"},  // B0334
    {0x8335, "Rückfahrlicht Stromkreis Signal zu niedrig",
             "Reverse lamp circuit low"},  // B0335
    {0x8336, "Rückfahrlicht Stromkreis Signal zu hoch",
             "Reverse lamp circuit high"},  // B0336
    {0x8337, "Nebelscheinwerfer Stromkreis/offen",
             "Front fog lamps circuit/open"},  // B0337
    {0x8338, "Nebelscheinwerfer Stromkreis Signal zu niedrig",
             "Front fog lamps circuit low"},  // B0338
    {0x8339, "Nebelscheinwerfer Stromkreis Signal zu hoch",
             "Front fog lamps circuit high"},  // B0339
    {0x833A, "Nebelschlussleuchte Stromkreis/offen",
             "Rear fog lamp circuit/open"},  // B033A
    {0x833B, "Nebelschlussleuchte Stromkreis Signal zu niedrig",
             "Rear fog lamp circuit low"},  // B033B
    {0x833C, "Nebelschlussleuchte Stromkreis Signal zu hoch",
             "Rear fog lamp circuit high"},  // B033C
    {0x833D, "Kennzeichenleuchte Stromkreis/offen",
             "License plate lamp circuit/open"},  // B033D
    {0x833E, "Kennzeichenleuchte Stromkreis Signal zu niedrig",
             "License plate lamp circuit low"},  // B033E
    {0x833F, "Kennzeichenleuchte Stromkreis Signal zu hoch",
             "License plate lamp circuit high"},  // B033F
    {0x8340, "Tagfahrlicht links Stromkreis/offen",
             "Left daytime running lamp circuit/open"},  // B0340
    {0x8341, "Tagfahrlicht links Stromkreis Signal zu niedrig",
             "Left daytime running lamp circuit low"},  // B0341
    {0x8342, "Tagfahrlicht links Stromkreis Signal zu hoch",
             "Left daytime running lamp circuit high"},  // B0342
    {0x8343, "Tagfahrlicht rechts Stromkreis/offen",
             "Right daytime running lamp circuit/open"},  // B0343
    {0x8344, "Tagfahrlicht rechts Stromkreis Signal zu niedrig",
             "Right daytime running lamp circuit low"},  // B0344
    {0x8345, "Tagfahrlicht rechts Stromkreis Signal zu hoch",
             "Right daytime running lamp circuit high"},  // B0345
    {0x8346, "Innenleuchte Stromkreis/offen",
             "Interior lamp circuit/open"},  // B0346
    {0x8347, "Innenleuchte Stromkreis Signal zu niedrig",
             "Interior lamp circuit low"},  // B0347
    {0x8348, "Innenleuchte Stromkreis Signal zu hoch",
             "Interior lamp circuit high"},  // B0348
    {0x8349, "Sitzheizung Fahrer Ansteuerung Stromkreis/offen",
             "Seat heater driver control circuit/open"},  // B0349
    {0x834A, "Sitzheizung Fahrer Ansteuerung Signal zu niedrig",
             "Seat heater driver control circuit low"},  // B034A
    {0x834B, "Sitzheizung Fahrer Ansteuerung Signal zu hoch",
             "Seat heater driver control circuit high"},  // B034B
    {0x834C, "Sitzheizung Fahrer Temperaturfühler Stromkreis",
             "Seat heater driver temperature sensor circuit"},  // B034C
    {0x834D, "Sitzheizung Beifahrer Ansteuerung Stromkreis/offen",
             "Seat heater passenger control circuit/open"},  // B034D
    {0x834E, "Sitzheizung Beifahrer Ansteuerung Signal zu niedrig",
             "Seat heater passenger control circuit low"},  // B034E
    {0x834F, "Sitzheizung Beifahrer Ansteuerung Signal zu hoch",
             "Seat heater passenger control circuit high"},  // B034F
    {0x8350, "Sitzheizung Beifahrer Temperaturfühler Stromkreis",
             "Seat heater passenger temperature sensor circuit"},  // B0350
    {0x8351, "Sitzheizung hinten links Ansteuerung Stromkreis/offen",
             "Seat heater left rear control circuit/open"},  // B0351
    {0x8352, "Sitzheizung hinten links Ansteuerung Signal zu niedrig",
             "Seat heater left rear control circuit low"},  // B0352
    {0x8353, "Sitzheizung hinten links Ansteuerung Signal zu hoch",
             "Seat heater left rear control circuit high"},  // B0353
    {0x8354, "Sitzheizung hinten links Temperaturfühler Stromkreis",
             "Seat heater left rear temperature sensor circuit"},  // B0354
    {0x8355, "Sitzheizung hinten rechts Ansteuerung Stromkreis/offen",
             "Seat heater right rear control circuit/open"},  // B0355
    {0x8356, "Sitzheizung hinten rechts Ansteuerung Signal zu niedrig",
             "Seat heater right rear control circuit low"},  // B0356
    {0x8357, "Sitzheizung hinten rechts Ansteuerung Signal zu hoch",
             "Seat heater right rear control circuit high"},  // B0357
    {0x8358, "Sitzheizung hinten rechts Temperaturfühler Stromkreis",
             "Seat heater right rear temperature sensor circuit"},  // B0358
    {0x8359, "Sitzheizung hinten Mitte Ansteuerung Stromkreis/offen",
             "Seat heater center rear control circuit/open"},  // B0359
    {0x835A, "Sitzheizung hinten Mitte Ansteuerung Signal zu niedrig",
             "Seat heater center rear control circuit low"},  // B035A
    {0x835B, "Sitzheizung hinten Mitte Ansteuerung Signal zu hoch",
             "Seat heater center rear control circuit high"},  // B035B
    {0x835C, "Sitzheizung hinten Mitte Temperaturfühler Stromkreis",
             "Seat heater center rear temperature sensor circuit"},  // B035C
    {0x835D, "Sitzbelüftung Fahrer Ansteuerung Stromkreis/offen",
             "Seat ventilation driver control circuit/open"},  // B035D
    {0x835E, "Sitzbelüftung Fahrer Ansteuerung Signal zu niedrig",
             "Seat ventilation driver control circuit low"},  // B035E
    {0x835F, "Sitzbelüftung Fahrer Ansteuerung Signal zu hoch",
             "Seat ventilation driver control circuit high"},  // B035F
    {0x8360, "Sitzbelüftung Fahrer Lüfter blockiert",
             "Seat ventilation driver fan stalled"},  // B0360
    {0x8361, "Sitzbelüftung Beifahrer Ansteuerung Stromkreis/offen",
             "Seat ventilation passenger control circuit/open"},  // B0361
    {0x8362, "Sitzbelüftung Beifahrer Ansteuerung Signal zu niedrig",
             "Seat ventilation passenger control circuit low"},  // B0362
    {0x8363, "Sitzbelüftung Beifahrer Ansteuerung Signal zu hoch",
             "Seat ventilation passenger control circuit high"},  // B0363
    {0x8364, "Sitzbelüftung Beifahrer Lüfter blockiert",
             "Seat ventilation passenger fan stalled"},  // B0364
    {0x8365, "Sitzbelüftung hinten links Ansteuerung Stromkreis/offen",
             "Seat ventilation left rear control circuit/open"},  // B0365
    {0x8366, "Sitzbelüftung hinten links Ansteuerung Signal zu niedrig",
             "Seat ventilation left rear control circuit low"},  // B0366
    {0x8367, "Sitzbelüftung hinten links Ansteuerung Signal zu hoch",
             "Seat ventilation left rear control circuit high"},  // B0367
    {0x8368, "Sitzbelüftung hinten links Lüfter blockiert",
             "Seat ventilation left rear fan stalled"},  // B0368
    {0x8369, "Sitzbelüftung hinten rechts Ansteuerung Stromkreis/offen",
             "Seat ventilation right rear control circuit/open"},  // B0369
    {0x836A, "Sitzbelüftung hinten rechts Ansteuerung Signal zu niedrig",
             "Seat ventilation right rear control circuit low"},  // B036A
    {0x836B, "Sitzbelüftung hinten rechts Ansteuerung Signal zu hoch",
             "Seat ventilation right rear control circuit high"},  // B036B
    {0x836C, "Sitzbelüftung hinten rechts Lüfter blockiert",
             "Seat ventilation right rear fan stalled"},  // B036C
    {0x836D, "Kontaktschalter Fahrertür Stromkreis",
             "Ajar switch driver door circuit"},  // B036D
    {0x836E, "Kontaktschalter Fahrertür Stromkreis Signal zu niedrig",
             "Ajar switch driver door circuit low"},  // B036E
    {0x836F, "Kontaktschalter Fahrertür Stromkreis Signal zu hoch",
             "Ajar switch driver door circuit high"},  // B036F
    {0x8370, "Kontaktschalter Beifahrertür Stromkreis",
             "Ajar switch passenger door circuit"},  // B0370
    {0x8371, "Kontaktschalter Beifahrertür Stromkreis Signal zu niedrig",
             "Ajar switch passenger door circuit low"},  // B0371
    {0x8372, "Kontaktschalter Beifahrertür Stromkreis Signal zu hoch",
             "Ajar switch passenger door circuit high"},  // B0372
    {0x8373, "Kontaktschalter Tür hinten links Stromkreis",
             "Ajar switch left rear door circuit"},  // B0373
    {0x8374, "Kontaktschalter Tür hinten links Stromkreis Signal zu niedrig",
             "Ajar switch left rear door circuit low"},  // B0374
    {0x8375, "Kontaktschalter Tür hinten links Stromkreis Signal zu hoch",
             "Ajar switch left rear door circuit high"},  // B0375
    {0x8376, "Kontaktschalter Tür hinten rechts Stromkreis",
             "Ajar switch right rear door circuit"},  // B0376
    {0x8377, "Kontaktschalter Tür hinten rechts Stromkreis Signal zu niedrig",
             "Ajar switch right rear door circuit low"},  // B0377
    {0x8378, "Kontaktschalter Tür hinten rechts Stromkreis Signal zu hoch",
             "Ajar switch right rear door circuit high"},  // B0378
    {0x8379, "Kontaktschalter Motorhaube Stromkreis",
             "Ajar switch hood circuit"},  // B0379
    {0x837A, "Kontaktschalter Motorhaube Stromkreis Signal zu niedrig",
             "Ajar switch hood circuit low"},  // B037A
    {0x837B, "Kontaktschalter Motorhaube Stromkreis Signal zu hoch",
             "Ajar switch hood circuit high"},  // B037B
    {0x837C, "Kontaktschalter Heckklappe Stromkreis",
             "Ajar switch tailgate circuit"},  // B037C
    {0x837D, "Kontaktschalter Heckklappe Stromkreis Signal zu niedrig",
             "Ajar switch tailgate circuit low"},  // B037D
    {0x837E, "Kontaktschalter Heckklappe Stromkreis Signal zu hoch",
             "Ajar switch tailgate circuit high"},  // B037E
    {0x837F, "Fahrertür Außengriff Sensor Stromkreis",
             "Driver door outside handle sensor circuit"},  // B037F
    {0x8380, "Fahrertür Außengriff Antenne Stromkreis",
             "Driver door outside handle antenna circuit"},  // B0380
    {0x8381, "Fahrertür Schloss Positionssensor Stromkreis",
             "Driver door lock actuator position sensor circuit"},  // B0381
    {0x8382, "Beifahrertür Außengriff Sensor Stromkreis",
             "Passenger door outside handle sensor circuit"},  // B0382
    {0x8383, "Beifahrertür Außengriff Antenne Stromkreis",
             "Passenger door outside handle antenna circuit"},  // B0383
    {0x8384, "Beifahrertür Schloss Positionssensor Stromkreis",
             "Passenger door lock actuator position sensor circuit"},  // B0384
    {0x8385, "Tür hinten links Außengriff Sensor Stromkreis",
             "Left rear door outside handle sensor circuit"},  // B0385
    {0x8386, "Tür hinten links Außengriff Antenne Stromkreis",
             "Left rear door outside handle antenna circuit"},  // B0386
    {0x8387, "Tür hinten links Schloss Positionssensor Stromkreis",
             "Left rear door lock actuator position sensor circuit"},  // B0387
    {0x8388, "Tür hinten rechts Außengriff Sensor Stromkreis",
             "Right rear door outside handle sensor circuit"},  // B0388
    {0x8389, "Tür hinten rechts Außengriff Antenne Stromkreis",
             "Right rear door outside handle antenna circuit"},  // B0389
    {0x838A, "Tür hinten rechts Schloss Positionssensor Stromkreis",
             "Right rear door lock actuator position sensor circuit"},  // B038A
    {0xC001, "High Speed CAN Bus",
             "High speed CAN communication bus"},  // U0001
    {0xC002, "High Speed CAN Bus Funktion",
             "High speed CAN communication bus performance"},  // U0002
    {0xC003, "High Speed CAN Bus High Leitung offen",
             "High speed CAN communication bus high line open"},  // U0003
    {0xC004, "High Speed CAN Bus High Leitung Signal zu niedrig",
             "High speed CAN communication bus high line low"},  // U0004
    {0xC005, "High Speed CAN Bus High Leitung Signal zu hoch",
             "High speed CAN communication bus high line high"},  // U0005
    {0xC006, "High Speed CAN Bus Low Leitung offen",
             "High speed CAN communication bus low line open"},  // U0006
    {0xC007, "High Speed CAN Bus Low Leitung Signal zu niedrig",
             "High speed CAN communication bus low line low"},  // U0007
    {0xC008, "High Speed CAN Bus Low Leitung Signal zu hoch",
             "High speed CAN communication bus low line high"},  // U0008
    {0xC009, "High Speed CAN Bus High Leitung Kurzschluss zu Low Leitung",
             "High speed CAN communication bus high line shorted to low line"},  // U0009
    {0xC00A, "Medium Speed CAN Bus",
             "Medium speed CAN communication bus"},  // U000A
    {0xC00B, "Medium Speed CAN Bus Funktion",
             "Medium speed CAN communication bus performance"},  // U000B
    {0xC00C, "Medium Speed CAN Bus High Leitung offen",
             "Medium speed CAN communication bus high line open"},  // U000C
    {0xC00D, "Medium Speed CAN Bus High Leitung Signal zu niedrig",
             "Medium speed CAN communication bus high line low"},  // U000D
    {0xC00E, "Medium Speed CAN Bus High Leitung Signal zu hoch",
             "Medium speed CAN communication bus high line high"},  // U000E
    {0xC00F, "Medium Speed CAN Bus Low Leitung offen",
             "Medium speed CAN communication bus low line open"},  // U000F
    {0xC010, "Medium Speed CAN Bus Low Leitung Signal zu niedrig",
             "Medium speed CAN communication bus low line low"},  // U0010
    {0xC011, "Medium Speed CAN Bus Low Leitung Signal zu hoch",
             "Medium speed CAN communication bus low line high"},  // U0011
    {0xC012, "Medium Speed CAN Bus High Leitung Kurzschluss zu Low Leitung",
             "Medium speed CAN communication bus high line shorted to low line"},  // U0012
    {0xC013, "Low Speed CAN Bus",
             "Low speed CAN communication bus"},  // U0013
    {0xC014, "Low Speed CAN Bus Funktion",
             "Low speed CAN communication bus performance"},  // U0014
    {0xC015, "Low Speed CAN Bus High Leitung offen",
             "Low speed CAN communication bus high line open"},  // U0015
    {0xC016, "Low Speed CAN Bus High Leitung Signal zu niedrig",
             "Low speed CAN communication bus high line low"},  // U0016
    {0xC017, "Low Speed CAN Bus High Leitung Signal zu hoch",
             "Low speed CAN communication bus high line high"},  // U0017
    {0xC018, "Low Speed CAN Bus Low Leitung offen",
             "Low speed CAN communication bus low line open"},  // U0018
    {0xC019, "Low Speed CAN Bus Low Leitung Signal zu niedrig",
             "Low speed CAN communication bus low line low"},  // U0019
    {0xC01A, "Low Speed CAN Bus Low Leitung Signal zu hoch",
             "Low speed CAN communication bus low line high"},  // U001A
    {0xC01B, "Low Speed CAN Bus High Leitung Kurzschluss zu Low Leitung",
             "Low speed CAN communication bus high line shorted to low line"},  // U001B
    {0xC01C, "Fahrzeugkommunikationsbus A",
             "Vehicle communication bus A"},  // U001C
    {0xC01D, "Fahrzeugkommunikationsbus A Funktion",
             "Vehicle communication bus A performance"},  // U001D
    {0xC01E, "Fahrzeugkommunikationsbus A High Leitung offen",
             "Vehicle communication bus A high line open"},  // U001E
    {0xC01F, "Fahrzeugkommunikationsbus A High Leitung Signal zu niedrig",
             "Vehicle communication bus A high line low"},  // U001F
    {0xC020, "Fahrzeugkommunikationsbus A High Leitung Signal zu hoch",
             "Vehicle communication bus A high line high"},  // U0020
    {0xC021, "Fahrzeugkommunikationsbus A Low Leitung offen",
             "Vehicle communication bus A low line open"},  // U0021
    {0xC022, "Fahrzeugkommunikationsbus A Low Leitung Signal zu niedrig",
             "Vehicle communication bus A low line low"},  // U0022
    {0xC023, "Fahrzeugkommunikationsbus A Low Leitung Signal zu hoch",
             "Vehicle communication bus A low line high"},  // U0023
    {0xC024, "Fahrzeugkommunikationsbus A High Leitung Kurzschluss zu Low Leitung",
             "Vehicle communication bus A high line shorted to low line"},  // U0024
    {0xC025, "Fahrzeugkommunikationsbus B",
             "Vehicle communication bus B"},  // U0025
    {0xC026, "Fahrzeugkommunikationsbus B Funktion",
             "Vehicle communication bus B performance"},  // U0026
    {0xC027, "Fahrzeugkommunikationsbus B High Leitung offen",
             "Vehicle communication bus B high line open"},  // U0027
    {0xC028, "Fahrzeugkommunikationsbus B High Leitung Signal zu niedrig",
             "Vehicle communication bus B high line low"},  // U0028
    {0xC029, "Fahrzeugkommunikationsbus B High Leitung Signal zu hoch",
             "Vehicle communication bus B high line high"},  // U0029
    {0xC02A, "Fahrzeugkommunikationsbus B Low Leitung offen",
             "Vehicle communication bus B low line open"},  // U002A
    {0xC02B, "Fahrzeugkommunikationsbus B Low Leitung Signal zu niedrig",
             "Vehicle communication bus B low line low"},  // U002B
    {0xC02C, "Fahrzeugkommunikationsbus B Low Leitung Signal zu hoch",
             "Vehicle communication bus B low line high"},  // U002C
    {0xC02D, "Fahrzeugkommunikationsbus B High Leitung Kurzschluss zu Low Leitung",
             "Vehicle communication bus B high line shorted to low line"},  // U002D
    {0xC02E, "Fahrzeugkommunikationsbus C",
             "Vehicle communication bus C"},  // U002E
    {0xC02F, "Fahrzeugkommunikationsbus C Funktion",
             "Vehicle communication bus C performance"},  // U002F
    {0xC030, "Fahrzeugkommunikationsbus C High Leitung offen",
             "Vehicle communication bus C high line open"},  // U0030
    {0xC031, "Fahrzeugkommunikationsbus C High Leitung Signal zu niedrig",
             "Vehicle communication bus C high line low"},  // U0031
    {0xC032, "Fahrzeugkommunikationsbus C High Leitung Signal zu hoch",
             "Vehicle communication bus C high line high"},  // U0032
    {0xC033, "Fahrzeugkommunikationsbus C Low Leitung offen",
             "Vehicle communication bus C low line open"},  // U0033
    {0xC034, "Fahrzeugkommunikationsbus C Low Leitung Signal zu niedrig",
             "Vehicle communication bus C low line low"},  // U0034
    {0xC035, "Fahrzeugkommunikationsbus C Low Leitung Signal zu hoch",
             "Vehicle communication bus C low line high"},  // U0035
    {0xC036, "Fahrzeugkommunikationsbus C High Leitung Kurzschluss zu Low Leitung",
             "Vehicle communication bus C high line shorted to low line"},  // U0036
    {0xC037, "Fahrzeugkommunikationsbus D",
             "Vehicle communication bus D"},  // U0037
    {0xC038, "Fahrzeugkommunikationsbus D Funktion",
             "Vehicle communication bus D performance"},  // U0038
    {0xC039, "Fahrzeugkommunikationsbus D High Leitung offen",
             "Vehicle communication bus D high line open"},  // U0039
    {0xC03A, "Fahrzeugkommunikationsbus D High Leitung Signal zu niedrig",
             "Vehicle communication bus D high line low"},  // U003A
    {0xC03B, "Fahrzeugkommunikationsbus D High Leitung Signal zu hoch",
             "Vehicle communication bus D high line high"},  // U003B
    {0xC03C, "Fahrzeugkommunikationsbus D Low Leitung offen",
             "Vehicle communication bus D low line open"},  // U003C
    {0xC03D, "Fahrzeugkommunikationsbus D Low Leitung Signal zu niedrig",
             "Vehicle communication bus D low line low"},  // U003D
    {0xC03E, "Fahrzeugkommunikationsbus D Low Leitung Signal zu hoch",
             "Vehicle communication bus D low line high"},  // U003E
    {0xC03F, "Fahrzeugkommunikationsbus D High Leitung Kurzschluss zu Low Leitung",
             "Vehicle communication bus D high line shorted to low line"},  // U003F
    {0xC040, "Fahrzeugkommunikationsbus E",
             "Vehicle communication bus E"},  // U0040
    {0xC041, "Fahrzeugkommunikationsbus E Funktion",
             "Vehicle communication bus E performance"},  // U0041
    {0xC042, "Fahrzeugkommunikationsbus E High Leitung offen",
             "Vehicle communication bus E high line open"},  // U0042
    {0xC043, "Fahrzeugkommunikationsbus E High Leitung Signal zu niedrig",
             "Vehicle communication bus E high line low"},  // U0043
    {0xC044, "Fahrzeugkommunikationsbus E High Leitung Signal zu hoch",
             "Vehicle communication bus E high line high"},  // U0044
    {0xC045, "Fahrzeugkommunikationsbus E Low Leitung offen",
             "Vehicle communication bus E low line open"},  // U0045
    {0xC046, "Fahrzeugkommunikationsbus E Low Leitung Signal zu niedrig",
             "Vehicle communication bus E low line low"},  // U0046
    {0xC047, "Fahrzeugkommunikationsbus E Low Leitung Signal zu hoch",
             "Vehicle communication bus E low line high"},  // U0047
    {0xC048, "Fahrzeugkommunikationsbus E High Leitung Kurzschluss zu Low Leitung",
             "Vehicle communication bus E high line shorted to low line"},  // U0048
    {0xC073, "Steuergerät Kommunikationsbus A abgeschaltet",
             "Control module communication bus A off"},  // U0073
    {0xC074, "Steuergerät Kommunikationsbus B abgeschaltet",
             "Control module communication bus B off"},  // U0074
    {0xC075, "Steuergerät Kommunikationsbus C abgeschaltet",
             "Control module communication bus C off"},  // U0075
    {0xC076, "Steuergerät Kommunikationsbus D abgeschaltet",
             "Control module communication bus D off"},  // U0076
    {0xC100, "Keine Kommunikation mit Motorsteuergerät A",
             "Lost communication with engine control module (ECM/PCM) A"},  // U0100
    {0xC101, "Keine Kommunikation mit Motorsteuergerät B",
             "Lost communication with engine control module (ECM/PCM) B"},  // U0101
    {0xC102, "Keine Kommunikation mit Getriebesteuergerät A",
             "Lost communication with transmission control module A"},  // U0102
    {0xC103, "Keine Kommunikation mit Getriebesteuergerät B",
             "Lost communication with transmission control module B"},  // U0103
    {0xC104, "Keine Kommunikation mit Einspritzsteuergerät",
             "Lost communication with fuel injector control module"},  // U0104
    {0xC105, "Keine Kommunikation mit Kraftstoffpumpensteuergerät",
             "Lost communication with fuel pump control module"},  // U0105
    {0xC106, "Keine Kommunikation mit Glühzeitsteuergerät",
             "Lost communication with glow plug control module"},  // U0106
    {0xC107, "Keine Kommunikation mit Drosselklappensteuergerät",
             "Lost communication with throttle actuator control module"},  // U0107
    {0xC108, "Keine Kommunikation mit Geschwindigkeitsregelung Steuergerät",
             "Lost communication with cruise control module"},  // U0108
    {0xC109, "Keine Kommunikation mit Verteilergetriebe Steuergerät",
             "Lost communication with transfer case control module"},  // U0109
    {0xC10A, "Keine Kommunikation mit Bremsensteuergerät",
             "Lost communication with brake system control module"},  // U010A
    {0xC10B, "Keine Kommunikation mit Lenkwinkelsensor Modul",
             "Lost communication with steering angle sensor module"},  // U010B
    {0xC10C, "Keine Kommunikation mit Fahrwerksteuergerät",
             "Lost communication with suspension control module"},  // U010C
    {0xC10D, "Keine Kommunikation mit Lenkhilfe Steuergerät",
             "Lost communication with power steering control module"},  // U010D
    {0xC10E, "Keine Kommunikation mit Reifendruckkontrolle Steuergerät",
             "Lost communication with tire pressure monitor module"},  // U010E
    {0xC10F, "Keine Kommunikation mit Drehratensensor Modul",
             "Lost communication with yaw rate sensor module"},  // U010F
    {0xC110, "Keine Kommunikation mit Karosseriesteuergerät",
             "Lost communication with body control module"},  // U0110
    {0xC111, "Keine Kommunikation mit Kombiinstrument",
             "Lost communication with instrument panel cluster"},  // U0111
    {0xC112, "Keine Kommunikation mit Airbagsteuergerät",
             "Lost communication with restraints control module"},  // U0112
    {0xC113, "Keine Kommunikation mit Klimasteuergerät",
             "Lost communication with HVAC control module"},  // U0113
    {0xC114, "Keine Kommunikation mit Standheizung Steuergerät",
             "Lost communication with auxiliary heater control module"},  // U0114
    {0xC115, "Keine Kommunikation mit Wegfahrsperre Steuergerät",
             "Lost communication with immobilizer control module"},  // U0115
    {0xC116, "Keine Kommunikation mit Schlüssellose Zugangsberechtigung Steuergerät",
             "Lost communication with keyless entry module"},  // U0116
    {0xC117, "Keine Kommunikation mit Fahrertür Steuergerät",
             "Lost communication with driver door module"},  // U0117
    {0xC118, "Keine Kommunikation mit Beifahrertür Steuergerät",
             "Lost communication with passenger door module"},  // U0118
    {0xC119, "Keine Kommunikation mit Tür hinten links Steuergerät",
             "Lost communication with rear left door module"},  // U0119
    {0xC11A, "Keine Kommunikation mit Tür hinten rechts Steuergerät",
             "Lost communication with rear right door module"},  // U011A
    {0xC11B, "Keine Kommunikation mit Sitzsteuergerät Fahrer",
             "Lost communication with seat control module driver"},  // U011B
    {0xC11C, "Keine Kommunikation mit Sitzsteuergerät Beifahrer",
             "Lost communication with seat control module passenger"},  // U011C
    {0xC11D, "Keine Kommunikation mit Schiebedach Steuergerät",
             "Lost communication with sunroof control module"},  // U011D
    {0xC11E, "Keine Kommunikation mit Heckklappe Steuergerät",
             "Lost communication with tailgate control module"},  // U011E
    {0xC11F, "Keine Kommunikation mit Scheinwerfer Steuergerät",
             "Lost communication with headlamp control module"},  // U011F
    {0xC120, "Keine Kommunikation mit Lichtsteuergerät",
             "Lost communication with light control module"},  // U0120
    {0xC121, "Keine Kommunikation mit Regensensor Modul",
             "Lost communication with rain sensor module"},  // U0121
    {0xC122, "Keine Kommunikation mit Einparkhilfe Steuergerät",
             "Lost communication with parking assist control module"},  // U0122
    {0xC123, "Keine Kommunikation mit Radio",
             "Lost communication with radio"},  // U0123
    {0xC124, "Keine Kommunikation mit Navigationssteuergerät",
             "Lost communication with navigation control module"},  // U0124
    {0xC125, "Keine Kommunikation mit Telematiksteuergerät",
             "Lost communication with telematics control module"},  // U0125
    {0xC126, "Keine Kommunikation mit Audioverstärker",
             "Lost communication with audio amplifier"},  // U0126
    {0xC127, "Keine Kommunikation mit Multimediasteuergerät",
             "Lost communication with multimedia control module"},  // U0127
    {0xC128, "Keine Kommunikation mit Anzeigesteuergerät",
             "Lost communication with display control module"},  // U0128
    {0xC129, "Keine Kommunikation mit Rückfahrkamera Modul",
             "Lost communication with rear view camera module"},  // U0129
    {0xC12A, "Keine Kommunikation mit Abstandsregelung Steuergerät",
             "Lost communication with adaptive cruise control module"},  // U012A
    {0xC12B, "Keine Kommunikation mit Spurhalteassistent Steuergerät",
             "Lost communication with lane keeping assist module"},  // U012B
    {0xC12C, "Keine Kommunikation mit Spurwechselwarnung Steuergerät",
             "Lost communication with blind spot monitor module"},  // U012C
    {0xC12D, "Keine Kommunikation mit Nachtsicht Steuergerät",
             "Lost communication with night vision module"},  // U012D
    {0xC12E, "Keine Kommunikation mit Head Up Display",
             "Lost communication with head up display"},  // U012E
    {0xC12F, "Keine Kommunikation mit Zentrales Gateway",
             "Lost communication with central gateway module"},  // U012F
    {0xC130, "Keine Kommunikation mit Batterie Energiesteuergerät",
             "Lost communication with battery energy control module"},  // U0130
    {0xC131, "Keine Kommunikation mit Generatorsteuergerät",
             "Lost communication with generator control module"},  // U0131
    {0xC132, "Keine Kommunikation mit Gleichspannungswandler Steuergerät",
             "Lost communication with DC/DC converter control module"},  // U0132
    {0xC133, "Keine Kommunikation mit Hybridsteuergerät",
             "Lost communication with hybrid powertrain control module"},  // U0133
    {0xC134, "Keine Kommunikation mit Antriebsmotor Steuergerät A",
             "Lost communication with drive motor control module A"},  // U0134
    {0xC135, "Keine Kommunikation mit Antriebsmotor Steuergerät B",
             "Lost communication with drive motor control module B"},  // U0135
    {0xC136, "Keine Kommunikation mit Ladegerät Steuergerät",
             "Lost communication with battery charger control module"},  // U0136
    {0xC137, "Keine Kommunikation mit Elektrischer Klimakompressor",
             "Lost communication with electric air conditioning compressor"},  // U0137
    {0xC138, "Keine Kommunikation mit Abgasnachbehandlung Steuergerät",
             "Lost communication with exhaust aftertreatment control module"},  // U0138
    {0xC139, "Keine Kommunikation mit Reduktionsmittel Steuergerät",
             "Lost communication with reductant control module"},  // U0139
    {0xC13A, "Keine Kommunikation mit NOx Sensor Modul A",
             "Lost communication with NOx sensor module A"},  // U013A
    {0xC13B, "Keine Kommunikation mit NOx Sensor Modul B",
             "Lost communication with NOx sensor module B"},  // U013B
    {0xC13C, "Keine Kommunikation mit Partikelsensor Modul",
             "Lost communication with particulate matter sensor module"},  // U013C
    {0xC13D, "Keine Kommunikation mit Steuergerät alternativer Kraftstoff",
             "Lost communication with alternative fuel control module"},  // U013D
    {0xC13E, "Keine Kommunikation mit Ventiltrieb Steuergerät",
             "Lost communication with valvetrain control module"},  // U013E
    {0xC13F, "Keine Kommunikation mit Nockenwellen Steuergerät",
             "Lost communication with camshaft control module"},  // U013F
    {0xC140, "Keine Kommunikation mit Ölzustandssensor Modul",
             "Lost communication with oil level sensor module"},  // U0140
    {0xC141, "Keine Kommunikation mit Intelligenter Batteriesensor",
             "Lost communication with intelligent battery sensor"},  // U0141
    {0xC142, "Keine Kommunikation mit Lenksäulensteuergerät",
             "Lost communication with steering column control module"},  // U0142
    {0xC143, "Keine Kommunikation mit Lenkradsteuergerät",
             "Lost communication with steering wheel control module"},  // U0143
    {0xC144, "Keine Kommunikation mit Elektrische Feststellbremse Steuergerät",
             "Lost communication with electronic parking brake module"},  // U0144
    {0xC145, "Keine Kommunikation mit Aktivlenkung Steuergerät",
             "Lost communication with active steering control module"},  // U0145
    {0xC146, "Keine Kommunikation mit Hinterachslenkung Steuergerät",
             "Lost communication with rear axle steering control module"},  // U0146
    {0xC147, "Keine Kommunikation mit Aktive Wankstabilisierung Steuergerät",
             "Lost communication with active anti-roll control module"},  // U0147
    {0xC148, "Keine Kommunikation mit Vertikaldynamik Steuergerät",
             "Lost communication with vertical dynamics control module"},  // U0148
    {0xC149, "Keine Kommunikation mit Luftfederung Steuergerät",
             "Lost communication with air suspension control module"},  // U0149
    {0xC14A, "Keine Kommunikation mit Allradsteuergerät",
             "Lost communication with all wheel drive control module"},  // U014A
    {0xC14B, "Keine Kommunikation mit Differential Steuergerät",
             "Lost communication with differential control module"},  // U014B
    {0xC14C, "Keine Kommunikation mit Gangwahlschalter Steuergerät",
             "Lost communication with gear shift control module"},  // U014C
    {0xC14D, "Keine Kommunikation mit Anhängersteuergerät",
             "Lost communication with trailer control module"},  // U014D
    {0xC14E, "Keine Kommunikation mit Verdecksteuergerät",
             "Lost communication with convertible top control module"},  // U014E
    {0xC14F, "Keine Kommunikation mit Fußraummodul",
             "Lost communication with footwell module"},  // U014F
    {0xC150, "Keine Kommunikation mit Sicherungs und Relaismodul",
             "Lost communication with junction box module"},  // U0150
    {0xC151, "Keine Kommunikation mit Zugangssteuergerät",
             "Lost communication with car access system module"},  // U0151
    {0xC152, "Keine Kommunikation mit Alarmanlage Steuergerät",
             "Lost communication with alarm system module"},  // U0152
    {0xC153, "Keine Kommunikation mit Sirene und Neigungsgeber",
             "Lost communication with siren and tilt sensor"},  // U0153
    {0xC154, "Keine Kommunikation mit Dachfunktionszentrum",
             "Lost communication with roof function center"},  // U0154
    {0xC155, "Keine Kommunikation mit Komfortzugang Steuergerät",
             "Lost communication with comfort access module"},  // U0155
    {0xC156, "Keine Kommunikation mit Notrufmodul",
             "Lost communication with emergency call module"},  // U0156
    {0xC157, "Keine Kommunikation mit Freisprechmodul",
             "Lost communication with hands free phone module"},  // U0157
    {0xC158, "Keine Kommunikation mit Sprachsteuerung Modul",
             "Lost communication with voice recognition module"},  // U0158
    {0xC159, "Keine Kommunikation mit Digitaler Tuner",
             "Lost communication with digital tuner"},  // U0159
    {0xC15A, "Keine Kommunikation mit Fondunterhaltung Steuergerät",
             "Lost communication with rear seat entertainment module"},  // U015A
    {0xC15B, "Keine Kommunikation mit Umgebungskamera Steuergerät",
             "Lost communication with top view camera module"},  // U015B
    {0xC15C, "Keine Kommunikation mit Frontkamera Modul",
             "Lost communication with front camera module"},  // U015C
    {0xC15D, "Keine Kommunikation mit Frontradarsensor",
             "Lost communication with front radar sensor"},  // U015D
    {0xC15E, "Keine Kommunikation mit Radarsensor hinten links",
             "Lost communication with left rear radar sensor"},  // U015E
    {0xC15F, "Keine Kommunikation mit Radarsensor hinten rechts",
             "Lost communication with right rear radar sensor"},  // U015F
    {0xC160, "Keine Kommunikation mit Fußgängerschutz Steuergerät",
             "Lost communication with pedestrian protection module"},  // U0160
    {0xC161, "Keine Kommunikation mit Sitzbelegungserkennung Steuergerät",
             "Lost communication with occupant classification module"},  // U0161
    {0xC162, "Keine Kommunikation mit Gurtsteuergerät",
             "Lost communication with seat belt control module"},  // U0162
    {0xC163, "Keine Kommunikation mit Aktives Soundmodul",
             "Lost communication with active sound module"},  // U0163
    {0xC164, "Keine Kommunikation mit Ambientebeleuchtung Steuergerät",
             "Lost communication with ambient lighting module"},  // U0164
    {0xC165, "Keine Kommunikation mit Spiegelsteuergerät",
             "Lost communication with mirror control module"},  // U0165
    {0xC166, "Keine Kommunikation mit Fensterhebersteuergerät",
             "Lost communication with window control module"},  // U0166
    {0xC167, "Keine Kommunikation mit Wischersteuergerät",
             "Lost communication with wiper control module"},  // U0167
    {0xC168, "Keine Kommunikation mit Sitzheizung Steuergerät",
             "Lost communication with heated seat module"},  // U0168
    {0xC169, "Keine Kommunikation mit Lenkradheizung Steuergerät",
             "Lost communication with heated steering wheel module"},  // U0169
    {0xC16A, "Keine Kommunikation mit Frontscheibenheizung Steuergerät",
             "Lost communication with windshield heating module"},  // U016A
    {0xC16B, "Keine Kommunikation mit Elektrische Schiebetür Steuergerät",
             "Lost communication with power sliding door module"},  // U016B
    {0xC16C, "Keine Kommunikation mit Elektrische Heckklappe Steuergerät",
             "Lost communication with power liftgate module"},  // U016C
    {0xC16D, "Keine Kommunikation mit Tankfüllstand Modul",
             "Lost communication with fuel level sensor module"},  // U016D
    {0xC16E, "Keine Kommunikation mit Reifendruck Empfänger",
             "Lost communication with tire pressure sensor receiver"},  // U016E
    {0xC16F, "Keine Kommunikation mit Funkschlüssel Empfänger",
             "Lost communication with remote keyless entry receiver"},  // U016F
    {0xC170, "Keine Kommunikation mit Diebstahlwarnung Steuergerät",
             "Lost communication with anti-theft module"},  // U0170
    {0xC171, "Keine Kommunikation mit Kombiinstrument Anzeige",
             "Lost communication with instrument cluster display"},  // U0171
    {0xC172, "Keine Kommunikation mit Zentrales Informationsdisplay",
             "Lost communication with central information display"},  // U0172
    {0xC173, "Keine Kommunikation mit Bedienmodul",
             "Lost communication with controller module"},  // U0173
    {0xC174, "Keine Kommunikation mit Audio Bedienteil",
             "Lost communication with audio control module"},  // U0174
    {0xC175, "Keine Kommunikation mit Klima Bedienteil",
             "Lost communication with climate control panel"},  // U0175
    {0xC176, "Keine Kommunikation mit Klima Bedienteil hinten",
             "Lost communication with rear climate control panel"},  // U0176
    {0xC177, "Keine Kommunikation mit Sitzmemory Steuergerät",
             "Lost communication with seat memory module"},  // U0177
    {0xC178, "Keine Kommunikation mit Massagesitz Steuergerät",
             "Lost communication with massage seat module"},  // U0178
    {0xC179, "Keine Kommunikation mit Aktivsitz Steuergerät",
             "Lost communication with active seat module"},  // U0179
    {0xC17A, "Keine Kommunikation mit Lordosenstütze Steuergerät",
             "Lost communication with lumbar support module"},  // U017A
    {0xC17B, "Keine Kommunikation mit Sitzbelüftung Steuergerät",
             "Lost communication with cooled seat module"},  // U017B
    {0xC17C, "Keine Kommunikation mit Parkabstand Sensormodul",
             "Lost communication with park distance sensor module"},  // U017C
    {0xC17D, "Keine Kommunikation mit Parkassistent Kamera Modul",
             "Lost communication with parking assist camera module"},  // U017D
    {0xC17E, "Keine Kommunikation mit Leuchtweitenregulierung Steuergerät",
             "Lost communication with headlamp leveling module"},  // U017E
    {0xC17F, "Keine Kommunikation mit Kurvenlicht Steuergerät links",
             "Lost communication with adaptive headlamp module left"},  // U017F
    {0xC180, "Keine Kommunikation mit Kurvenlicht Steuergerät rechts",
             "Lost communication with adaptive headlamp module right"},  // U0180
    {0xC181, "Keine Kommunikation mit Fernlichtassistent Steuergerät",
             "Lost communication with high beam assist module"},  // U0181
    {0xC182, "Keine Kommunikation mit Verkehrszeichenerkennung Steuergerät",
             "Lost communication with traffic sign recognition module"},  // U0182
    {0xC183, "Keine Kommunikation mit Fahrerüberwachung Steuergerät",
             "Lost communication with driver monitoring module"},  // U0183
    {0xC184, "Keine Kommunikation mit Stromverteiler Steuergerät",
             "Lost communication with power distribution module"},  // U0184
    {0xC185, "Keine Kommunikation mit Bordnetzsteuergerät",
             "Lost communication with vehicle power module"},  // U0185
    {0xC186, "Keine Kommunikation mit Start Stopp Steuergerät",
             "Lost communication with start stop control module"},  // U0186
    {0xC187, "Keine Kommunikation mit Zusatzbatterie Steuergerät",
             "Lost communication with auxiliary battery module"},  // U0187
    {0xC188, "Keine Kommunikation mit Solardach Steuergerät",
             "Lost communication with solar roof module"},  // U0188
    {0xC189, "Keine Kommunikation mit Gateway B",
             "Lost communication with gateway module B"},  // U0189
    {0xC18A, "Keine Kommunikation mit Diagnose Gateway",
             "Lost communication with diagnostic gateway"},  // U018A
    {0xC300, "Software nicht kompatibel mit Motorsteuergerät A",
             "Internal control module software incompatibility with engine control module (ECM/PCM) A"},  // U0300
    {0xC301, "Software nicht kompatibel mit Motorsteuergerät B",
             "Internal control module software incompatibility with engine control module (ECM/PCM) B"},  // U0301
    {0xC302, "Software nicht kompatibel mit Getriebesteuergerät A",
             "Internal control module software incompatibility with transmission control module A"},  // U0302
    {0xC303, "Software nicht kompatibel mit Getriebesteuergerät B",
             "Internal control module software incompatibility with transmission control module B"},  // U0303
    {0xC304, "Software nicht kompatibel mit Einspritzsteuergerät",
             "Internal control module software incompatibility with fuel injector control module"},  // U0304
    {0xC305, "Software nicht kompatibel mit Kraftstoffpumpensteuergerät",
             "Internal control module software incompatibility with fuel pump control module"},  // U0305
    {0xC306, "Software nicht kompatibel mit Glühzeitsteuergerät",
             "Internal control module software incompatibility with glow plug control module"},  // U0306
    {0xC307, "Software nicht kompatibel mit Drosselklappensteuergerät",
             "Internal control module software incompatibility with throttle actuator control module"},  // U0307
    {0xC308, "Software nicht kompatibel mit Geschwindigkeitsregelung Steuergerät",
             "Internal control module software incompatibility with cruise control module"},  // U0308
    {0xC309, "Software nicht kompatibel mit Verteilergetriebe Steuergerät",
             "Internal control module software incompatibility with transfer case control module"},  // U0309
    {0xC30A, "Software nicht kompatibel mit Bremsensteuergerät",
             "Internal control module software incompatibility with brake system control module"},  // U030A
    {0xC30B, "Software nicht kompatibel mit Lenkwinkelsensor Modul",
             "Internal control module software incompatibility with steering angle sensor module"},  // U030B
    {0xC30C, "Software nicht kompatibel mit Fahrwerksteuergerät",
             "Internal control module software incompatibility with suspension control module"},  // U030C
    {0xC30D, "Software nicht kompatibel mit Lenkhilfe Steuergerät",
             "Internal control module software incompatibility with power steering control module"},  // U030D
    {0xC30E, "Software nicht kompatibel mit Reifendruckkontrolle Steuergerät",
             "Internal control module software incompatibility with tire pressure monitor module"},  // U030E
    {0xC30F, "Software nicht kompatibel mit Drehratensensor Modul",
             "Internal control module software incompatibility with yaw rate sensor module"},  // U030F
    {0xC310, "Software nicht kompatibel mit Karosseriesteuergerät",
             "Internal control module software incompatibility with body control module"},  // U0310
    {0xC311, "Software nicht kompatibel mit Kombiinstrument",
             "Internal control module software incompatibility with instrument panel cluster"},  // U0311
    {0xC312, "Software nicht kompatibel mit Airbagsteuergerät",
             "Internal control module software incompatibility with restraints control module"},  // U0312
    {0xC313, "Software nicht kompatibel mit Klimasteuergerät",
             "Internal control module software incompatibility with HVAC control module"},  // U0313
    {0xC314, "Software nicht kompatibel mit Standheizung Steuergerät",
             "Internal control module software incompatibility with auxiliary heater control module"},  // U0314
    {0xC315, "Software nicht kompatibel mit Wegfahrsperre Steuergerät",
             "Internal control module software incompatibility with immobilizer control module"},  // U0315
    {0xC316, "Software nicht kompatibel mit Schlüssellose Zugangsberechtigung Steuergerät",
             "Internal control module software incompatibility with keyless entry module"},  // U0316
    {0xC317, "Software nicht kompatibel mit Fahrertür Steuergerät",
             "Internal control module software incompatibility with driver door module"},  // U0317
    {0xC318, "Software nicht kompatibel mit Beifahrertür Steuergerät",
             "Internal control module software incompatibility with passenger door module"},  // U0318
    {0xC319, "Software nicht kompatibel mit Tür hinten links Steuergerät",
             "Internal control module software incompatibility with rear left door module"},  // U0319
    {0xC31A, "Software nicht kompatibel mit Tür hinten rechts Steuergerät",
             "Internal control module software incompatibility with rear right door module"},  // U031A
    {0xC31B, "Software nicht kompatibel mit Sitzsteuergerät Fahrer",
             "Internal control module software incompatibility with seat control module driver"},  // U031B
    {0xC31C, "Software nicht kompatibel mit Sitzsteuergerät Beifahrer",
             "Internal control module software incompatibility with seat control module passenger"},  // U031C
    {0xC31D, "Software nicht kompatibel mit Schiebedach Steuergerät",
             "Internal control module software incompatibility with sunroof control module"},  // U031D
    {0xC31E, "Software nicht kompatibel mit Heckklappe Steuergerät",
             "Internal control module software incompatibility with tailgate control module"},  // U031E
    {0xC31F, "Software nicht kompatibel mit Scheinwerfer Steuergerät",
             "Internal control module software incompatibility with headlamp control module"},  // U031F
    {0xC320, "Software nicht kompatibel mit Lichtsteuergerät",
             "Internal control module software incompatibility with light control module"},  // U0320
    {0xC321, "Software nicht kompatibel mit Regensensor Modul",
             "Internal control module software incompatibility with rain sensor module"},  // U0321
    {0xC322, "Software nicht kompatibel mit Einparkhilfe Steuergerät",
             "Internal control module software incompatibility with parking assist control module"},  // U0322
    {0xC323, "Software nicht kompatibel mit Radio",
             "Internal control module software incompatibility with radio"},  // U0323
    {0xC324, "Software nicht kompatibel mit Navigationssteuergerät",
             "Internal control module software incompatibility with navigation control module"},  // U0324
    {0xC325, "Software nicht kompatibel mit Telematiksteuergerät",
             "Internal control module software incompatibility with telematics control module"},  // U0325
    {0xC326, "Software nicht kompatibel mit Audioverstärker",
             "Internal control module software incompatibility with audio amplifier"},  // U0326
    {0xC327, "Software nicht kompatibel mit Multimediasteuergerät",
             "Internal control module software incompatibility with multimedia control module"},  // U0327
    {0xC328, "Software nicht kompatibel mit Anzeigesteuergerät",
             "Internal control module software incompatibility with display control module"},  // U0328
    {0xC329, "Software nicht kompatibel mit Rückfahrkamera Modul",
             "Internal control module software incompatibility with rear view camera module"},  // U0329
    {0xC32A, "Software nicht kompatibel mit Abstandsregelung Steuergerät",
             "Internal control module software incompatibility with adaptive cruise control module"},  // U032A
    {0xC32B, "Software nicht kompatibel mit Spurhalteassistent Steuergerät",
             "Internal control module software incompatibility with lane keeping assist module"},  // U032B
    {0xC32C, "Software nicht kompatibel mit Spurwechselwarnung Steuergerät",
             "Internal control module software incompatibility with blind spot monitor module"},  // U032C
    {0xC32D, "Software nicht kompatibel mit Nachtsicht Steuergerät",
             "Internal control module software incompatibility with night vision module"},  // U032D
    {0xC32E, "Software nicht kompatibel mit Head Up Display",
             "Internal control module software incompatibility with head up display"},  // U032E
    {0xC32F, "Software nicht kompatibel mit Zentrales Gateway",
             "Internal control module software incompatibility with central gateway module"},  // U032F
    {0xC330, "Software nicht kompatibel mit Batterie Energiesteuergerät",
             "Internal control module software incompatibility with battery energy control module"},  // U0330
    {0xC331, "Software nicht kompatibel mit Generatorsteuergerät",
             "Internal control module software incompatibility with generator control module"},  // U0331
    {0xC332, "Software nicht kompatibel mit Gleichspannungswandler Steuergerät",
             "Internal control module software incompatibility with DC/DC converter control module"},  // U0332
    {0xC333, "Software nicht kompatibel mit Hybridsteuergerät",
             "Internal control module software incompatibility with hybrid powertrain control module"},  // U0333
    {0xC334, "Software nicht kompatibel mit Antriebsmotor Steuergerät A",
             "Internal control module software incompatibility with drive motor control module A"},  // U0334
    {0xC335, "Software nicht kompatibel mit Antriebsmotor Steuergerät B",
             "Internal control module software incompatibility with drive motor control module B"},  // U0335
    {0xC336, "Software nicht kompatibel mit Ladegerät Steuergerät",
             "Internal control module software incompatibility with battery charger control module"},  // U0336
    {0xC337, "Software nicht kompatibel mit Elektrischer Klimakompressor",
             "Internal control module software incompatibility with electric air conditioning compressor"},  // U0337
    {0xC338, "Software nicht kompatibel mit Abgasnachbehandlung Steuergerät",
             "Internal control module software incompatibility with exhaust aftertreatment control module"},  // U0338
    {0xC339, "Software nicht kompatibel mit Reduktionsmittel Steuergerät",
             "Internal control module software incompatibility with reductant control module"},  // U0339
    {0xC33A, "Software nicht kompatibel mit NOx Sensor Modul A",
             "Internal control module software incompatibility with NOx sensor module A"},  // U033A
    {0xC33B, "Software nicht kompatibel mit NOx Sensor Modul B",
             "Internal control module software incompatibility with NOx sensor module B"},  // U033B
    {0xC33C, "Software nicht kompatibel mit Partikelsensor Modul",
             "Internal control module software incompatibility with particulate matter sensor module"},  // U033C
    {0xC33D, "Software nicht kompatibel mit Steuergerät alternativer Kraftstoff",
             "Internal control module software incompatibility with alternative fuel control module"},  // U033D
    {0xC33E, "Software nicht kompatibel mit Ventiltrieb Steuergerät",
             "Internal control module software incompatibility with valvetrain control module"},  // U033E
    {0xC33F, "Software nicht kompatibel mit Nockenwellen Steuergerät",
             "Internal control module software incompatibility with camshaft control module"},  // U033F
    {0xC340, "Software nicht kompatibel mit Ölzustandssensor Modul",
             "Internal control module software incompatibility with oil level sensor module"},  // U0340
    {0xC341, "Software nicht kompatibel mit Intelligenter Batteriesensor",
             "Internal control module software incompatibility with intelligent battery sensor"},  // U0341
    {0xC342, "Software nicht kompatibel mit Lenksäulensteuergerät",
             "Internal control module software incompatibility with steering column control module"},  // U0342
    {0xC343, "Software nicht kompatibel mit Lenkradsteuergerät",
             "Internal control module software incompatibility with steering wheel control module"},  // U0343
    {0xC344, "Software nicht kompatibel mit Elektrische Feststellbremse Steuergerät",
             "Internal control module software incompatibility with electronic parking brake module"},  // U0344
    {0xC345, "Software nicht kompatibel mit Aktivlenkung Steuergerät",
             "Internal control module software incompatibility with active steering control module"},  // U0345
    {0xC346, "Software nicht kompatibel mit Hinterachslenkung Steuergerät",
             "Internal control module software incompatibility with rear axle steering control module"},  // U0346
    {0xC347, "Software nicht kompatibel mit Aktive Wankstabilisierung Steuergerät",
             "Internal control module software incompatibility with active anti-roll control module"},  // U0347
    {0xC348, "Software nicht kompatibel mit Vertikaldynamik Steuergerät",
             "Internal control module software incompatibility with vertical dynamics control module"},  // U0348
    {0xC349, "Software nicht kompatibel mit Luftfederung Steuergerät",
             "Internal control module software incompatibility with air suspension control module"},  // U0349
    {0xC34A, "Software nicht kompatibel mit Allradsteuergerät",
             "Internal control module software incompatibility with all wheel drive control module"},  // U034A
    {0xC34B, "Software nicht kompatibel mit Differential Steuergerät",
             "Internal control module software incompatibility with differential control module"},  // U034B
    {0xC34C, "Software nicht kompatibel mit Gangwahlschalter Steuergerät",
             "Internal control module software incompatibility with gear shift control module"},  // U034C
    {0xC34D, "Software nicht kompatibel mit Anhängersteuergerät",
             "Internal control module software incompatibility with trailer control module"},  // U034D
    {0xC34E, "Software nicht kompatibel mit Verdecksteuergerät",
             "Internal control module software incompatibility with convertible top control module"},  // U034E
    {0xC34F, "Software nicht kompatibel mit Fußraummodul",
             "Internal control module software incompatibility with footwell module"},  // U034F
    {0xC350, "Software nicht kompatibel mit Sicherungs und Relaismodul",
             "Internal control module software incompatibility with junction box module"},  // U0350
    {0xC351, "Software nicht kompatibel mit Zugangssteuergerät",
             "Internal control module software incompatibility with car access system module"},  // U0351
    {0xC352, "Software nicht kompatibel mit Alarmanlage Steuergerät",
             "Internal control module software incompatibility with alarm system module"},  // U0352
    {0xC353, "Software nicht kompatibel mit Sirene und Neigungsgeber",
             "Internal control module software incompatibility with siren and tilt sensor"},  // U0353
    {0xC354, "Software nicht kompatibel mit Dachfunktionszentrum",
             "Internal control module software incompatibility with roof function center"},  // U0354
    {0xC355, "Software nicht kompatibel mit Komfortzugang Steuergerät",
             "Internal control module software incompatibility with comfort access module"},  // U0355
    {0xC356, "Software nicht kompatibel mit Notrufmodul",
             "Internal control module software incompatibility with emergency call module"},  // U0356
    {0xC357, "Software nicht kompatibel mit Freisprechmodul",
             "Internal control module software incompatibility with hands free phone module"},  // U0357
    {0xC358, "Software nicht kompatibel mit Sprachsteuerung Modul",
             "Internal control module software incompatibility with voice recognition module"},  // U0358
    {0xC359, "Software nicht kompatibel mit Digitaler Tuner",
             "Internal control module software incompatibility with digital tuner"},  // U0359
    {0xC35A, "Software nicht kompatibel mit Fondunterhaltung Steuergerät",
             "Internal control module software incompatibility with rear seat entertainment module"},  // U035A
    {0xC35B, "Software nicht kompatibel mit Umgebungskamera Steuergerät",
             "Internal control module software incompatibility with top view camera module"},  // U035B
    {0xC35C, "Software nicht kompatibel mit Frontkamera Modul",
             "Internal control module software incompatibility with front camera module"},  // U035C
    {0xC35D, "Software nicht kompatibel mit Frontradarsensor",
             "Internal control module software incompatibility with front radar sensor"},  // U035D
    {0xC35E, "Software nicht kompatibel mit Radarsensor hinten links",
             "Internal control module software incompatibility with left rear radar sensor"},  // U035E
    {0xC35F, "Software nicht kompatibel mit Radarsensor hinten rechts",
             "Internal control module software incompatibility with right rear radar sensor"},  // U035F
    {0xC360, "Software nicht kompatibel mit Fußgängerschutz Steuergerät",
             "Internal control module software incompatibility with pedestrian protection module"},  // U0360
    {0xC361, "Software nicht kompatibel mit Sitzbelegungserkennung Steuergerät",
             "Internal control module software incompatibility with occupant classification module"},  // U0361
    {0xC362, "Software nicht kompatibel mit Gurtsteuergerät",
             "Internal control module software incompatibility with seat belt control module"},  // U0362
    {0xC363, "Software nicht kompatibel mit Aktives Soundmodul",
             "Internal control module software incompatibility with active sound module"},  // U0363
    {0xC364, "Software nicht kompatibel mit Ambientebeleuchtung Steuergerät",
             "Internal control module software incompatibility with ambient lighting module"},  // U0364
    {0xC365, "Software nicht kompatibel mit Spiegelsteuergerät",
             "Internal control module software incompatibility with mirror control module"},  // U0365
    {0xC366, "Software nicht kompatibel mit Fensterhebersteuergerät",
             "Internal control module software incompatibility with window control module"},  // U0366
    {0xC367, "Software nicht kompatibel mit Wischersteuergerät",
             "Internal control module software incompatibility with wiper control module"},  // U0367
    {0xC368, "Software nicht kompatibel mit Sitzheizung Steuergerät",
             "Internal control module software incompatibility with heated seat module"},  // U0368
    {0xC369, "Software nicht kompatibel mit Lenkradheizung Steuergerät",
             "Internal control module software incompatibility with heated steering wheel module"},  // U0369
    {0xC36A, "Software nicht kompatibel mit Frontscheibenheizung Steuergerät",
             "Internal control module software incompatibility with windshield heating module"},  // U036A
    {0xC36B, "Software nicht kompatibel mit Elektrische Schiebetür Steuergerät",
             "Internal control module software incompatibility with power sliding door module"},  // U036B
    {0xC36C, "Software nicht kompatibel mit Elektrische Heckklappe Steuergerät",
             "Internal control module software incompatibility with power liftgate module"},  // U036C
    {0xC36D, "Software nicht kompatibel mit Tankfüllstand Modul",
             "Internal control module software incompatibility with fuel level sensor module"},  // U036D
    {0xC36E, "Software nicht kompatibel mit Reifendruck Empfänger",
             "Internal control module software incompatibility with tire pressure sensor receiver"},  // U036E
    {0xC36F, "Software nicht kompatibel mit Funkschlüssel Empfänger",
             "Internal control module software incompatibility with remote keyless entry receiver"},  // U036F
    {0xC370, "Software nicht kompatibel mit Diebstahlwarnung Steuergerät",
             "Internal control module software incompatibility with anti-theft module"},  // U0370
    {0xC371, "Software nicht kompatibel mit Kombiinstrument Anzeige",
             "Internal control module software incompatibility with instrument cluster display"},  // U0371
    {0xC372, "Software nicht kompatibel mit Zentrales Informationsdisplay",
             "Internal control module software incompatibility with central information display"},  // U0372
    {0xC373, "Software nicht kompatibel mit Bedienmodul",
             "Internal control module software incompatibility with controller module"},  // U0373
    {0xC374, "Software nicht kompatibel mit Audio Bedienteil",
             "Internal control module software incompatibility with audio control module"},  // U0374
    {0xC375, "Software nicht kompatibel mit Klima Bedienteil",
             "Internal control module software incompatibility with climate control panel"},  // U0375
    {0xC376, "Software nicht kompatibel mit Klima Bedienteil hinten",
             "Internal control module software incompatibility with rear climate control panel"},  // U0376
    {0xC377, "Software nicht kompatibel mit Sitzmemory Steuergerät",
             "Internal control module software incompatibility with seat memory module"},  // U0377
    {0xC378, "Software nicht kompatibel mit Massagesitz Steuergerät",
             "Internal control module software incompatibility with massage seat module"},  // U0378
    {0xC379, "Software nicht kompatibel mit Aktivsitz Steuergerät",
             "Internal control module software incompatibility with active seat module"},  // U0379
    {0xC37A, "Software nicht kompatibel mit Lordosenstütze Steuergerät",
             "Internal control module software incompatibility with lumbar support module"},  // U037A
    {0xC37B, "Software nicht kompatibel mit Sitzbelüftung Steuergerät",
             "Internal control module software incompatibility with cooled seat module"},  // U037B
    {0xC37C, "Software nicht kompatibel mit Parkabstand Sensormodul",
             "Internal control module software incompatibility with park distance sensor module"},  // U037C
    {0xC37D, "Software nicht kompatibel mit Parkassistent Kamera Modul",
             "Internal control module software incompatibility with parking assist camera module"},  // U037D
    {0xC37E, "Software nicht kompatibel mit Leuchtweitenregulierung Steuergerät",
             "Internal control module software incompatibility with headlamp leveling module"},  // U037E
    {0xC37F, "Software nicht kompatibel mit Kurvenlicht Steuergerät links",
             "Internal control module software incompatibility with adaptive headlamp module left"},  // U037F
    {0xC380, "Software nicht kompatibel mit Kurvenlicht Steuergerät rechts",
             "Internal control module software incompatibility with adaptive headlamp module right"},  // U0380
    {0xC381, "Software nicht kompatibel mit Fernlichtassistent Steuergerät",
             "Internal control module software incompatibility with high beam assist module"},  // U0381
    {0xC382, "Software nicht kompatibel mit Verkehrszeichenerkennung Steuergerät",
             "Internal control module software incompatibility with traffic sign recognition module"},  // U0382
    {0xC383, "Software nicht kompatibel mit Fahrerüberwachung Steuergerät",
             "Internal control module software incompatibility with driver monitoring module"},  // U0383
    {0xC384, "Software nicht kompatibel mit Stromverteiler Steuergerät",
             "Internal control module software incompatibility with power distribution module"},  // U0384
    {0xC385, "Software nicht kompatibel mit Bordnetzsteuergerät",
             "Internal control module software incompatibility with vehicle power module"},  // U0385
    {0xC386, "Software nicht kompatibel mit Start Stopp Steuergerät",
             "Internal control module software incompatibility with start stop control module"},  // U0386
    {0xC387, "Software nicht kompatibel mit Zusatzbatterie Steuergerät",
             "Internal control module software incompatibility with auxiliary battery module"},  // U0387
    {0xC388, "Software nicht kompatibel mit Solardach Steuergerät",
             "Internal control module software incompatibility with solar roof module"},  // U0388
    {0xC389, "Software nicht kompatibel mit Gateway B",
             "Internal control module software incompatibility with gateway module B"},  // U0389
    {0xC38A, "Software nicht kompatibel mit Diagnose Gateway",
             "Internal control module software incompatibility with diagnostic gateway"},  // U038A
    {0xC400, "Ungültige Daten empfangen von Motorsteuergerät A",
             "Invalid data received from engine control module (ECM/PCM) A"},  // U0400
    {0xC401, "Ungültige Daten empfangen von Motorsteuergerät B",
             "Invalid data received from engine control module (ECM/PCM) B"},  // U0401
    {0xC402, "Ungültige Daten empfangen von Getriebesteuergerät A",
             "Invalid data received from transmission control module A"},  // U0402
    {0xC403, "Ungültige Daten empfangen von Getriebesteuergerät B",
             "Invalid data received from transmission control module B"},  // U0403
    {0xC404, "Ungültige Daten empfangen von Einspritzsteuergerät",
             "Invalid data received from fuel injector control module"},  // U0404
    {0xC405, "Ungültige Daten empfangen von Kraftstoffpumpensteuergerät",
             "Invalid data received from fuel pump control module"},  // U0405
    {0xC406, "Ungültige Daten empfangen von Glühzeitsteuergerät",
             "Invalid data received from glow plug control module"},  // U0406
    {0xC407, "Ungültige Daten empfangen von Drosselklappensteuergerät",
             "Invalid data received from throttle actuator control module"},  // U0407
    {0xC408, "Ungültige Daten empfangen von Geschwindigkeitsregelung Steuergerät",
             "Invalid data received from cruise control module"},  // U0408
    {0xC409, "Ungültige Daten empfangen von Verteilergetriebe Steuergerät",
             "Invalid data received from transfer case control module"},  // U0409
    {0xC40A, "Ungültige Daten empfangen von Bremsensteuergerät",
             "Invalid data received from brake system control module"},  // U040A
    {0xC40B, "Ungültige Daten empfangen von Lenkwinkelsensor Modul",
             "Invalid data received from steering angle sensor module"},  // U040B
    {0xC40C, "Ungültige Daten empfangen von Fahrwerksteuergerät",
             "Invalid data received from suspension control module"},  // U040C
    {0xC40D, "Ungültige Daten empfangen von Lenkhilfe Steuergerät",
             "Invalid data received from power steering control module"},  // U040D
    {0xC40E, "Ungültige Daten empfangen von Reifendruckkontrolle Steuergerät",
             "Invalid data received from tire pressure monitor module"},  // U040E
    {0xC40F, "Ungültige Daten empfangen von Drehratensensor Modul",
             "Invalid data received from yaw rate sensor module"},  // U040F
    {0xC410, "Ungültige Daten empfangen von Karosseriesteuergerät",
             "Invalid data received from body control module"},  // U0410
    {0xC411, "Ungültige Daten empfangen von Kombiinstrument",
             "Invalid data received from instrument panel cluster"},  // U0411
    {0xC412, "Ungültige Daten empfangen von Airbagsteuergerät",
             "Invalid data received from restraints control module"},  // U0412
    {0xC413, "Ungültige Daten empfangen von Klimasteuergerät",
             "Invalid data received from HVAC control module"},  // U0413
    {0xC414, "Ungültige Daten empfangen von Standheizung Steuergerät",
             "Invalid data received from auxiliary heater control module"},  // U0414
    {0xC415, "Ungültige Daten empfangen von Wegfahrsperre Steuergerät",
             "Invalid data received from immobilizer control module"},  // U0415
    {0xC416, "Ungültige Daten empfangen von Schlüssellose Zugangsberechtigung Steuergerät",
             "Invalid data received from keyless entry module"},  // U0416
    {0xC417, "Ungültige Daten empfangen von Fahrertür Steuergerät",
             "Invalid data received from driver door module"},  // U0417
    {0xC418, "Ungültige Daten empfangen von Beifahrertür Steuergerät",
             "Invalid data received from passenger door module"},  // U0418
    {0xC419, "Ungültige Daten empfangen von Tür hinten links Steuergerät",
             "Invalid data received from rear left door module"},  // U0419
    {0xC41A, "Ungültige Daten empfangen von Tür hinten rechts Steuergerät",
             "Invalid data received from rear right door module"},  // U041A
    {0xC41B, "Ungültige Daten empfangen von Sitzsteuergerät Fahrer",
             "Invalid data received from seat control module driver"},  // U041B
    {0xC41C, "Ungültige Daten empfangen von Sitzsteuergerät Beifahrer",
             "Invalid data received from seat control module passenger"},  // U041C
    {0xC41D, "Ungültige Daten empfangen von Schiebedach Steuergerät",
             "Invalid data received from sunroof control module"},  // U041D
    {0xC41E, "Ungültige Daten empfangen von Heckklappe Steuergerät",
             "Invalid data received from tailgate control module"},  // U041E
    {0xC41F, "Ungültige Daten empfangen von Scheinwerfer Steuergerät",
             "Invalid data received from headlamp control module"},  // U041F
    {0xC420, "Ungültige Daten empfangen von Lichtsteuergerät",
             "Invalid data received from light control module"},  // U0420
    {0xC421, "Ungültige Daten empfangen von Regensensor Modul",
             "Invalid data received from rain sensor module"},  // U0421
    {0xC422, "Ungültige Daten empfangen von Einparkhilfe Steuergerät",
             "Invalid data received from parking assist control module"},  // U0422
    {0xC423, "Ungültige Daten empfangen von Radio",
             "Invalid data received from radio"},  // U0423
    {0xC424, "Ungültige Daten empfangen von Navigationssteuergerät",
             "Invalid data received from navigation control module"},  // U0424
    {0xC425, "Ungültige Daten empfangen von Telematiksteuergerät",
             "Invalid data received from telematics control module"},  // U0425
    {0xC426, "Ungültige Daten empfangen von Audioverstärker",
             "Invalid data received from audio amplifier"},  // U0426
    {0xC427, "Ungültige Daten empfangen von Multimediasteuergerät",
             "Invalid data received from multimedia control module"},  // U0427
    {0xC428, "Ungültige Daten empfangen von Anzeigesteuergerät",
             "Invalid data received from display control module"},  // U0428
    {0xC429, "Ungültige Daten empfangen von Rückfahrkamera Modul",
             "Invalid data received from rear view camera module"},  // U0429
    {0xC42A, "Ungültige Daten empfangen von Abstandsregelung Steuergerät",
             "Invalid data received from adaptive cruise control module"},  // U042A
    {0xC42B, "Ungültige Daten empfangen von Spurhalteassistent Steuergerät",
             "Invalid data received from lane keeping assist module"},  // U042B
    {0xC42C, "Ungültige Daten empfangen von Spurwechselwarnung Steuergerät",
             "Invalid data received from blind spot monitor module"},  // U042C
    {0xC42D, "Ungültige Daten empfangen von Nachtsicht Steuergerät",
             "Invalid data received from night vision module"},  // U042D
    {0xC42E, "Ungültige Daten empfangen von Head Up Display",
             "Invalid data received from head up display"},  // U042E
    {0xC42F, "Ungültige Daten empfangen von Zentrales Gateway",
             "Invalid data received from central gateway module"},  // U042F
    {0xC430, "Ungültige Daten empfangen von Batterie Energiesteuergerät",
             "Invalid data received from battery energy control module"},  // U0430
    {0xC431, "Ungültige Daten empfangen von Generatorsteuergerät",
             "Invalid data received from generator control module"},  // U0431
    {0xC432, "Ungültige Daten empfangen von Gleichspannungswandler Steuergerät",
             "Invalid data received from DC/DC converter control module"},  // U0432
    {0xC433, "Ungültige Daten empfangen von Hybridsteuergerät",
             "Invalid data received from hybrid powertrain control module"},  // U0433
    {0xC434, "Ungültige Daten empfangen von Antriebsmotor Steuergerät A",
             "Invalid data received from drive motor control module A"},  // U0434
    {0xC435, "Ungültige Daten empfangen von Antriebsmotor Steuergerät B",
             "Invalid data received from drive motor control module B"},  // U0435
    {0xC436, "Ungültige Daten empfangen von Ladegerät Steuergerät",
             "Invalid data received from battery charger control module"},  // U0436
    {0xC437, "Ungültige Daten empfangen von Elektrischer Klimakompressor",
             "Invalid data received from electric air conditioning compressor"},  // U0437
    {0xC438, "Ungültige Daten empfangen von Abgasnachbehandlung Steuergerät",
             "Invalid data received from exhaust aftertreatment control module"},  // U0438
    {0xC439, "Ungültige Daten empfangen von Reduktionsmittel Steuergerät",
             "Invalid data received from reductant control module"},  // U0439
    {0xC43A, "Ungültige Daten empfangen von NOx Sensor Modul A",
             "Invalid data received from NOx sensor module A"},  // U043A
    {0xC43B, "Ungültige Daten empfangen von NOx Sensor Modul B",
             "Invalid data received from NOx sensor module B"},  // U043B
    {0xC43C, "Ungültige Daten empfangen von Partikelsensor Modul",
             "Invalid data received from particulate matter sensor module"},  // U043C
    {0xC43D, "Ungültige Daten empfangen von Steuergerät alternativer Kraftstoff",
             "Invalid data received from alternative fuel control module"},  // U043D
    {0xC43E, "Ungültige Daten empfangen von Ventiltrieb Steuergerät",
             "Invalid data received from valvetrain control module"},  // U043E
    {0xC43F, "Ungültige Daten empfangen von Nockenwellen Steuergerät",
             "Invalid data received from camshaft control module"},  // U043F
    {0xC440, "Ungültige Daten empfangen von Ölzustandssensor Modul",
             "Invalid data received from oil level sensor module"},  // U0440
    {0xC441, "Ungültige Daten empfangen von Intelligenter Batteriesensor",
             "Invalid data received from intelligent battery sensor"},  // U0441
    {0xC442, "Ungültige Daten empfangen von Lenksäulensteuergerät",
             "Invalid data received from steering column control module"},  // U0442
    {0xC443, "Ungültige Daten empfangen von Lenkradsteuergerät",
             "Invalid data received from steering wheel control module"},  // U0443
    {0xC444, "Ungültige Daten empfangen von Elektrische Feststellbremse Steuergerät",
             "Invalid data received from electronic parking brake module"},  // U0444
    {0xC445, "Ungültige Daten empfangen von Aktivlenkung Steuergerät",
             "Invalid data received from active steering control module"},  // U0445
    {0xC446, "Ungültige Daten empfangen von Hinterachslenkung Steuergerät",
             "Invalid data received from rear axle steering control module"},  // U0446
    {0xC447, "Ungültige Daten empfangen von Aktive Wankstabilisierung Steuergerät",
             "Invalid data received from active anti-roll control module"},  // U0447
    {0xC448, "Ungültige Daten empfangen von Vertikaldynamik Steuergerät",
             "Invalid data received from vertical dynamics control module"},  // U0448
    {0xC449, "Ungültige Daten empfangen von Luftfederung Steuergerät",
             "Invalid data received from air suspension control module"},  // U0449
    {0xC44A, "Ungültige Daten empfangen von Allradsteuergerät",
             "Invalid data received from all wheel drive control module"},  // U044A
    {0xC44B, "Ungültige Daten empfangen von Differential Steuergerät",
             "Invalid data received from differential control module"},  // U044B
    {0xC44C, "Ungültige Daten empfangen von Gangwahlschalter Steuergerät",
             "Invalid data received from gear shift control module"},  // U044C
    {0xC44D, "Ungültige Daten empfangen von Anhängersteuergerät",
             "Invalid data received from trailer control module"},  // U044D
    {0xC44E, "Ungültige Daten empfangen von Verdecksteuergerät",
             "Invalid data received from convertible top control module"},  // U044E
    {0xC44F, "Ungültige Daten empfangen von Fußraummodul",
             "Invalid data received from footwell module"},  // U044F
    {0xC450, "Ungültige Daten empfangen von Sicherungs und Relaismodul",
             "Invalid data received from junction box module"},  // U0450
    {0xC451, "Ungültige Daten empfangen von Zugangssteuergerät",
             "Invalid data received from car access system module"},  // U0451
    {0xC452, "Ungültige Daten empfangen von Alarmanlage Steuergerät",
             "Invalid data received from alarm system module"},  // U0452
    {0xC453, "Ungültige Daten empfangen von Sirene und Neigungsgeber",
             "Invalid data received from siren and tilt sensor"},  // U0453
    {0xC454, "Ungültige Daten empfangen von Dachfunktionszentrum",
             "Invalid data received from roof function center"},  // U0454
    {0xC455, "Ungültige Daten empfangen von Komfortzugang Steuergerät",
             "Invalid data received from comfort access module"},  // U0455
    {0xC456, "Ungültige Daten empfangen von Notrufmodul",
             "Invalid data received from emergency call module"},  // U0456
    {0xC457, "Ungültige Daten empfangen von Freisprechmodul",
             "Invalid data received from hands free phone module"},  // U0457
    {0xC458, "Ungültige Daten empfangen von Sprachsteuerung Modul",
             "Invalid data received from voice recognition module"},  // U0458
    {0xC459, "Ungültige Daten empfangen von Digitaler Tuner",
             "Invalid data received from digital tuner"},  // U0459
    {0xC45A, "Ungültige Daten empfangen von Fondunterhaltung Steuergerät",
             "Invalid data received from rear seat entertainment module"},  // U045A
    {0xC45B, "Ungültige Daten empfangen von Umgebungskamera Steuergerät",
             "Invalid data received from top view camera module"},  // U045B
    {0xC45C, "Ungültige Daten empfangen von Frontkamera Modul",
             "Invalid data received from front camera module"},  // U045C
    {0xC45D, "Ungültige Daten empfangen von Frontradarsensor",
             "Invalid data received from front radar sensor"},  // U045D
    {0xC45E, "Ungültige Daten empfangen von Radarsensor hinten links",
             "Invalid data received from left rear radar sensor"},  // U045E
    {0xC45F, "Ungültige Daten empfangen von Radarsensor hinten rechts",
             "Invalid data received from right rear radar sensor"},  // U045F
    {0xC460, "Ungültige Daten empfangen von Fußgängerschutz Steuergerät",
             "Invalid data received from pedestrian protection module"},  // U0460
    {0xC461, "Ungültige Daten empfangen von Sitzbelegungserkennung Steuergerät",
             "Invalid data received from occupant classification module"},  // U0461
    {0xC462, "Ungültige Daten empfangen von Gurtsteuergerät",
             "Invalid data received from seat belt control module"},  // U0462
    {0xC463, "Ungültige Daten empfangen von Aktives Soundmodul",
             "Invalid data received from active sound module"},  // U0463
    {0xC464, "Ungültige Daten empfangen von Ambientebeleuchtung Steuergerät",
             "Invalid data received from ambient lighting module"},  // U0464
    {0xC465, "Ungültige Daten empfangen von Spiegelsteuergerät",
             "Invalid data received from mirror control module"},  // U0465
    {0xC466, "Ungültige Daten empfangen von Fensterhebersteuergerät",
             "Invalid data received from window control module"},  // U0466
    {0xC467, "Ungültige Daten empfangen von Wischersteuergerät",
             "Invalid data received from wiper control module"},  // U0467
    {0xC468, "Ungültige Daten empfangen von Sitzheizung Steuergerät",
             "Invalid data received from heated seat module"},  // U0468
    {0xC469, "Ungültige Daten empfangen von Lenkradheizung Steuergerät",
             "Invalid data received from heated steering wheel module"},  // U0469
    {0xC46A, "Ungültige Daten empfangen von Frontscheibenheizung Steuergerät",
             "Invalid data received from windshield heating module"},  // U046A
    {0xC46B, "Ungültige Daten empfangen von Elektrische Schiebetür Steuergerät",
             "Invalid data received from power sliding door module"},  // U046B
    {0xC46C, "Ungültige Daten empfangen von Elektrische Heckklappe Steuergerät",
             "Invalid data received from power liftgate module"},  // U046C
    {0xC46D, "Ungültige Daten empfangen von Tankfüllstand Modul",
             "Invalid data received from fuel level sensor module"},  // U046D
    {0xC46E, "Ungültige Daten empfangen von Reifendruck Empfänger",
             "Invalid data received from tire pressure sensor receiver"},  // U046E
    {0xC46F, "Ungültige Daten empfangen von Funkschlüssel Empfänger",
             "Invalid data received from remote keyless entry receiver"},  // U046F
    {0xC470, "Ungültige Daten empfangen von Diebstahlwarnung Steuergerät",
             "Invalid data received from anti-theft module"},  // U0470
    {0xC471, "Ungültige Daten empfangen von Kombiinstrument Anzeige",
             "Invalid data received from instrument cluster display"},  // U0471
    {0xC472, "Ungültige Daten empfangen von Zentrales Informationsdisplay",
             "Invalid data received from central information display"},  // U0472
    {0xC473, "Ungültige Daten empfangen von Bedienmodul",
             "Invalid data received from controller module"},  // U0473
    {0xC474, "Ungültige Daten empfangen von Audio Bedienteil",
             "Invalid data received from audio control module"},  // U0474
    {0xC475, "Ungültige Daten empfangen von Klima Bedienteil",
             "Invalid data received from climate control panel"},  // U0475
    {0xC476, "Ungültige Daten empfangen von Klima Bedienteil hinten",
             "Invalid data received from rear climate control panel"},  // U0476
    {0xC477, "Ungültige Daten empfangen von Sitzmemory Steuergerät",
             "Invalid data received from seat memory module"},  // U0477
    {0xC478, "Ungültige Daten empfangen von Massagesitz Steuergerät",
             "Invalid data received from massage seat module"},  // U0478
    {0xC479, "Ungültige Daten empfangen von Aktivsitz Steuergerät",
             "Invalid data received from active seat module"},  // U0479
    {0xC47A, "Ungültige Daten empfangen von Lordosenstütze Steuergerät",
             "Invalid data received from lumbar support module"},  // U047A
    {0xC47B, "Ungültige Daten empfangen von Sitzbelüftung Steuergerät",
             "Invalid data received from cooled seat module"},  // U047B
    {0xC47C, "Ungültige Daten empfangen von Parkabstand Sensormodul",
             "Invalid data received from park distance sensor module"},  // U047C
    {0xC47D, "Ungültige Daten empfangen von Parkassistent Kamera Modul",
             "Invalid data received from parking assist camera module"},  // U047D
    {0xC47E, "Ungültige Daten empfangen von Leuchtweitenregulierung Steuergerät",
             "Invalid data received from headlamp leveling module"},  // U047E
    {0xC47F, "Ungültige Daten empfangen von Kurvenlicht Steuergerät links",
             "Invalid data received from adaptive headlamp module left"},  // U047F
    {0xC480, "Ungültige Daten empfangen von Kurvenlicht Steuergerät rechts",
             "Invalid data received from adaptive headlamp module right"},  // U0480
    {0xC481, "Ungültige Daten empfangen von Fernlichtassistent Steuergerät",
             "Invalid data received from high beam assist module"},  // U0481
    {0xC482, "Ungültige Daten empfangen von Verkehrszeichenerkennung Steuergerät",
             "Invalid data received from traffic sign recognition module"},  // U0482
    {0xC483, "Ungültige Daten empfangen von Fahrerüberwachung Steuergerät",
             "Invalid data received from driver monitoring module"},  // U0483
    {0xC484, "Ungültige Daten empfangen von Stromverteiler Steuergerät",
             "Invalid data received from power distribution module"},  // U0484
    {0xC485, "Ungültige Daten empfangen von Bordnetzsteuergerät",
             "Invalid data received from vehicle power module"},  // U0485
    {0xC486, "Ungültige Daten empfangen von Start Stopp Steuergerät",
             "Invalid data received from start stop control module"},  // U0486
    {0xC487, "Ungültige Daten empfangen von Zusatzbatterie Steuergerät",
             "Invalid data received from auxiliary battery module"},  // U0487
    {0xC488, "Ungültige Daten empfangen von Solardach Steuergerät",
             "Invalid data received from solar roof module"},  // U0488
    {0xC489, "Ungültige Daten empfangen von Gateway B",
             "Invalid data received from gateway module B"},  // U0489
    {0xC48A, "Ungültige Daten empfangen von Diagnose Gateway",
             "Invalid data received from diagnostic gateway"},  // U048A
    {0xC500, "Ungültige Daten empfangen von Motorsteuergerät A, Botschaft Prüfsumme falsch",
             "Invalid data received from engine control module (ECM/PCM) A, message checksum incorrect"},  // U0500
    {0xC501, "Ungültige Daten empfangen von Motorsteuergerät B, Botschaft Prüfsumme falsch",
             "Invalid data received from engine control module (ECM/PCM) B, message checksum incorrect"},  // U0501
    {0xC502, "Ungültige Daten empfangen von Getriebesteuergerät A, Botschaft Prüfsumme falsch",
             "Invalid data received from transmission control module A, message checksum incorrect"},  // U0502
    {0xC503, "Ungültige Daten empfangen von Getriebesteuergerät B, Botschaft Prüfsumme falsch",
             "Invalid data received from transmission control module B, message checksum incorrect"},  // U0503
    {0xC504, "Ungültige Daten empfangen von Einspritzsteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from fuel injector control module, message checksum incorrect"},  // U0504
    {0xC505, "Ungültige Daten empfangen von Kraftstoffpumpensteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from fuel pump control module, message checksum incorrect"},  // U0505
    {0xC506, "Ungültige Daten empfangen von Glühzeitsteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from glow plug control module, message checksum incorrect"},  // U0506
    {0xC507, "Ungültige Daten empfangen von Drosselklappensteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from throttle actuator control module, message checksum incorrect"},  // U0507
    {0xC508, "Ungültige Daten empfangen von Geschwindigkeitsregelung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from cruise control module, message checksum incorrect"},  // U0508
    {0xC509, "Ungültige Daten empfangen von Verteilergetriebe Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from transfer case control module, message checksum incorrect"},  // U0509
    {0xC50A, "Ungültige Daten empfangen von Bremsensteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from brake system control module, message checksum incorrect"},  // U050A
    {0xC50B, "Ungültige Daten empfangen von Lenkwinkelsensor Modul, Botschaft Prüfsumme falsch",
             "Invalid data received from steering angle sensor module, message checksum incorrect"},  // U050B
    {0xC50C, "Ungültige Daten empfangen von Fahrwerksteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from suspension control module, message checksum incorrect"},  // U050C
    {0xC50D, "Ungültige Daten empfangen von Lenkhilfe Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from power steering control module, message checksum incorrect"},  // U050D
    {0xC50E, "Ungültige Daten empfangen von Reifendruckkontrolle Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from tire pressure monitor module, message checksum incorrect"},  // U050E
    {0xC50F, "Ungültige Daten empfangen von Drehratensensor Modul, Botschaft Prüfsumme falsch",
             "Invalid data received from yaw rate sensor module, message checksum incorrect"},  // U050F
    {0xC510, "Ungültige Daten empfangen von Karosseriesteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from body control module, message checksum incorrect"},  // U0510
    {0xC511, "Ungültige Daten empfangen von Kombiinstrument, Botschaft Prüfsumme falsch",
             "Invalid data received from instrument panel cluster, message checksum incorrect"},  // U0511
    {0xC512, "Ungültige Daten empfangen von Airbagsteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from restraints control module, message checksum incorrect"},  // U0512
    {0xC513, "Ungültige Daten empfangen von Klimasteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from HVAC control module, message checksum incorrect"},  // U0513
    {0xC514, "Ungültige Daten empfangen von Standheizung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from auxiliary heater control module, message checksum incorrect"},  // U0514
    {0xC515, "Ungültige Daten empfangen von Wegfahrsperre Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from immobilizer control module, message checksum incorrect"},  // U0515
    {0xC516, "Ungültige Daten empfangen von Schlüssellose Zugangsberechtigung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from keyless entry module, message checksum incorrect"},  // U0516
    {0xC517, "Ungültige Daten empfangen von Fahrertür Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from driver door module, message checksum incorrect"},  // U0517
    {0xC518, "Ungültige Daten empfangen von Beifahrertür Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from passenger door module, message checksum incorrect"},  // U0518
    {0xC519, "Ungültige Daten empfangen von Tür hinten links Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from rear left door module, message checksum incorrect"},  // U0519
    {0xC51A, "Ungültige Daten empfangen von Tür hinten rechts Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from rear right door module, message checksum incorrect"},  // U051A
    {0xC51B, "Ungültige Daten empfangen von Sitzsteuergerät Fahrer, Botschaft Prüfsumme falsch",
             "Invalid data received from seat control module driver, message checksum incorrect"},  // U051B
    {0xC51C, "Ungültige Daten empfangen von Sitzsteuergerät Beifahrer, Botschaft Prüfsumme falsch",
             "Invalid data received from seat control module passenger, message checksum incorrect"},  // U051C
    {0xC51D, "Ungültige Daten empfangen von Schiebedach Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from sunroof control module, message checksum incorrect"},  // U051D
    {0xC51E, "Ungültige Daten empfangen von Heckklappe Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from tailgate control module, message checksum incorrect"},  // U051E
    {0xC51F, "Ungültige Daten empfangen von Scheinwerfer Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from headlamp control module, message checksum incorrect"},  // U051F
    {0xC520, "Ungültige Daten empfangen von Lichtsteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from light control module, message checksum incorrect"},  // U0520
    {0xC521, "Ungültige Daten empfangen von Regensensor Modul, Botschaft Prüfsumme falsch",
             "Invalid data received from rain sensor module, message checksum incorrect"},  // U0521
    {0xC522, "Ungültige Daten empfangen von Einparkhilfe Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from parking assist control module, message checksum incorrect"},  // U0522
    {0xC523, "Ungültige Daten empfangen von Radio, Botschaft Prüfsumme falsch",
             "Invalid data received from radio, message checksum incorrect"},  // U0523
    {0xC524, "Ungültige Daten empfangen von Navigationssteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from navigation control module, message checksum incorrect"},  // U0524
    {0xC525, "Ungültige Daten empfangen von Telematiksteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from telematics control module, message checksum incorrect"},  // U0525
    {0xC526, "Ungültige Daten empfangen von Audioverstärker, Botschaft Prüfsumme falsch",
             "Invalid data received from audio amplifier, message checksum incorrect"},  // U0526
    {0xC527, "Ungültige Daten empfangen von Multimediasteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from multimedia control module, message checksum incorrect"},  // U0527
    {0xC528, "Ungültige Daten empfangen von Anzeigesteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from display control module, message checksum incorrect"},  // U0528
    {0xC529, "Ungültige Daten empfangen von Rückfahrkamera Modul, Botschaft Prüfsumme falsch",
             "Invalid data received from rear view camera module, message checksum incorrect"},  // U0529
    {0xC52A, "Ungültige Daten empfangen von Abstandsregelung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from adaptive cruise control module, message checksum incorrect"},  // U052A
    {0xC52B, "Ungültige Daten empfangen von Spurhalteassistent Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from lane keeping assist module, message checksum incorrect"},  // U052B
    {0xC52C, "Ungültige Daten empfangen von Spurwechselwarnung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from blind spot monitor module, message checksum incorrect"},  // U052C
    {0xC52D, "Ungültige Daten empfangen von Nachtsicht Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from night vision module, message checksum incorrect"},  // U052D
    {0xC52E, "Ungültige Daten empfangen von Head Up Display, Botschaft Prüfsumme falsch",
             "Invalid data received from head up display, message checksum incorrect"},  // U052E
    {0xC52F, "Ungültige Daten empfangen von Zentrales Gateway, Botschaft Prüfsumme falsch",
             "Invalid data received from central gateway module, message checksum incorrect"},  // U052F
    {0xC530, "Ungültige Daten empfangen von Batterie Energiesteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from battery energy control module, message checksum incorrect"},  // U0530
    {0xC531, "Ungültige Daten empfangen von Generatorsteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from generator control module, message checksum incorrect"},  // U0531
    {0xC532, "Ungültige Daten empfangen von Gleichspannungswandler Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from DC/DC converter control module, message checksum incorrect"},  // U0532
    {0xC533, "Ungültige Daten empfangen von Hybridsteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from hybrid powertrain control module, message checksum incorrect"},  // U0533
    {0xC534, "Ungültige Daten empfangen von Antriebsmotor Steuergerät A, Botschaft Prüfsumme falsch",
             "Invalid data received from drive motor control module A, message checksum incorrect"},  // U0534
    {0xC535, "Ungültige Daten empfangen von Antriebsmotor Steuergerät B, Botschaft Prüfsumme falsch",
             "Invalid data received from drive motor control module B, message checksum incorrect"},  // U0535
    {0xC536, "Ungültige Daten empfangen von Ladegerät Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from battery charger control module, message checksum incorrect"},  // U0536
    {0xC537, "Ungültige Daten empfangen von Elektrischer Klimakompressor, Botschaft Prüfsumme falsch",
             "Invalid data received from electric air conditioning compressor, message checksum incorrect"},  // U0537
    {0xC538, "Ungültige Daten empfangen von Abgasnachbehandlung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from exhaust aftertreatment control module, message checksum incorrect"},  // U0538
    {0xC539, "Ungültige Daten empfangen von Reduktionsmittel Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from reductant control module, message checksum incorrect"},  // U0539
    {0xC53A, "Ungültige Daten empfangen von NOx Sensor Modul A, Botschaft Prüfsumme falsch",
             "Invalid data received from NOx sensor module A, message checksum incorrect"},  // U053A
    {0xC53B, "Ungültige Daten empfangen von NOx Sensor Modul B, Botschaft Prüfsumme falsch",
             "Invalid data received from NOx sensor module B, message checksum incorrect"},  // U053B
    {0xC53C, "Ungültige Daten empfangen von Partikelsensor Modul, Botschaft Prüfsumme falsch",
             "Invalid data received from particulate matter sensor module, message checksum incorrect"},  // U053C
    {0xC53D, "Ungültige Daten empfangen von Steuergerät alternativer Kraftstoff, Botschaft Prüfsumme falsch",
             "Invalid data received from alternative fuel control module, message checksum incorrect"},  // U053D
    {0xC53E, "Ungültige Daten empfangen von Ventiltrieb Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from valvetrain control module, message checksum incorrect"},  // U053E
    {0xC53F, "Ungültige Daten empfangen von Nockenwellen Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from camshaft control module, message checksum incorrect"},  // U053F
    {0xC540, "Ungültige Daten empfangen von Ölzustandssensor Modul, Botschaft Prüfsumme falsch",
             "Invalid data received from oil level sensor module, message checksum incorrect"},  // U0540
    {0xC541, "Ungültige Daten empfangen von Intelligenter Batteriesensor, Botschaft Prüfsumme falsch",
             "Invalid data received from intelligent battery sensor, message checksum incorrect"},  // U0541
    {0xC542, "Ungültige Daten empfangen von Lenksäulensteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from steering column control module, message checksum incorrect"},  // U0542
    {0xC543, "Ungültige Daten empfangen von Lenkradsteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from steering wheel control module, message checksum incorrect"},  // U0543
    {0xC544, "Ungültige Daten empfangen von Elektrische Feststellbremse Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from electronic parking brake module, message checksum incorrect"},  // U0544
    {0xC545, "Ungültige Daten empfangen von Aktivlenkung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from active steering control module, message checksum incorrect"},  // U0545
    {0xC546, "Ungültige Daten empfangen von Hinterachslenkung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from rear axle steering control module, message checksum incorrect"},  // U0546
    {0xC547, "Ungültige Daten empfangen von Aktive Wankstabilisierung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from active anti-roll control module, message checksum incorrect"},  // U0547
    {0xC548, "Ungültige Daten empfangen von Vertikaldynamik Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from vertical dynamics control module, message checksum incorrect"},  // U0548
    {0xC549, "Ungültige Daten empfangen von Luftfederung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from air suspension control module, message checksum incorrect"},  // U0549
    {0xC54A, "Ungültige Daten empfangen von Allradsteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from all wheel drive control module, message checksum incorrect"},  // U054A
    {0xC54B, "Ungültige Daten empfangen von Differential Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from differential control module, message checksum incorrect"},  // U054B
    {0xC54C, "Ungültige Daten empfangen von Gangwahlschalter Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from gear shift control module, message checksum incorrect"},  // U054C
    {0xC54D, "Ungültige Daten empfangen von Anhängersteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from trailer control module, message checksum incorrect"},  // U054D
    {0xC54E, "Ungültige Daten empfangen von Verdecksteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from convertible top control module, message checksum incorrect"},  // U054E
    {0xC54F, "Ungültige Daten empfangen von Fußraummodul, Botschaft Prüfsumme falsch",
             "Invalid data received from footwell module, message checksum incorrect"},  // U054F
    {0xC550, "Ungültige Daten empfangen von Sicherungs und Relaismodul, Botschaft Prüfsumme falsch",
             "Invalid data received from junction box module, message checksum incorrect"},  // U0550
    {0xC551, "Ungültige Daten empfangen von Zugangssteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from car access system module, message checksum incorrect"},  // U0551
    {0xC552, "Ungültige Daten empfangen von Alarmanlage Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from alarm system module, message checksum incorrect"},  // U0552
    {0xC553, "Ungültige Daten empfangen von Sirene und Neigungsgeber, Botschaft Prüfsumme falsch",
             "Invalid data received from siren and tilt sensor, message checksum incorrect"},  // U0553
    {0xC554, "Ungültige Daten empfangen von Dachfunktionszentrum, Botschaft Prüfsumme falsch",
             "Invalid data received from roof function center, message checksum incorrect"},  // U0554
    {0xC555, "Ungültige Daten empfangen von Komfortzugang Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from comfort access module, message checksum incorrect"},  // U0555
    {0xC556, "Ungültige Daten empfangen von Notrufmodul, Botschaft Prüfsumme falsch",
             "Invalid data received from emergency call module, message checksum incorrect"},  // U0556
    {0xC557, "Ungültige Daten empfangen von Freisprechmodul, Botschaft Prüfsumme falsch",
             "Invalid data received from hands free phone module, message checksum incorrect"},  // U0557
    {0xC558, "Ungültige Daten empfangen von Sprachsteuerung Modul, Botschaft Prüfsumme falsch",
             "Invalid data received from voice recognition module, message checksum incorrect"},  // U0558
    {0xC559, "Ungültige Daten empfangen von Digitaler Tuner, Botschaft Prüfsumme falsch",
             "Invalid data received from digital tuner, message checksum incorrect"},  // U0559
    {0xC55A, "Ungültige Daten empfangen von Fondunterhaltung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from rear seat entertainment module, message checksum incorrect"},  // U055A
    {0xC55B, "Ungültige Daten empfangen von Umgebungskamera Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from top view camera module, message checksum incorrect"},  // U055B
    {0xC55C, "Ungültige Daten empfangen von Frontkamera Modul, Botschaft Prüfsumme falsch",
             "Invalid data received from front camera module, message checksum incorrect"},  // U055C
    {0xC55D, "Ungültige Daten empfangen von Frontradarsensor, Botschaft Prüfsumme falsch",
             "Invalid data received from front radar sensor, message checksum incorrect"},  // U055D
    {0xC55E, "Ungültige Daten empfangen von Radarsensor hinten links, Botschaft Prüfsumme falsch",
             "Invalid data received from left rear radar sensor, message checksum incorrect"},  // U055E
    {0xC55F, "Ungültige Daten empfangen von Radarsensor hinten rechts, Botschaft Prüfsumme falsch",
             "Invalid data received from right rear radar sensor, message checksum incorrect"},  // U055F
    {0xC560, "Ungültige Daten empfangen von Fußgängerschutz Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from pedestrian protection module, message checksum incorrect"},  // U0560
    {0xC561, "Ungültige Daten empfangen von Sitzbelegungserkennung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from occupant classification module, message checksum incorrect"},  // U0561
    {0xC562, "Ungültige Daten empfangen von Gurtsteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from seat belt control module, message checksum incorrect"},  // U0562
    {0xC563, "Ungültige Daten empfangen von Aktives Soundmodul, Botschaft Prüfsumme falsch",
             "Invalid data received from active sound module, message checksum incorrect"},  // U0563
    {0xC564, "Ungültige Daten empfangen von Ambientebeleuchtung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from ambient lighting module, message checksum incorrect"},  // U0564
    {0xC565, "Ungültige Daten empfangen von Spiegelsteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from mirror control module, message checksum incorrect"},  // U0565
    {0xC566, "Ungültige Daten empfangen von Fensterhebersteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from window control module, message checksum incorrect"},  // U0566
    {0xC567, "Ungültige Daten empfangen von Wischersteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from wiper control module, message checksum incorrect"},  // U0567
    {0xC568, "Ungültige Daten empfangen von Sitzheizung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from heated seat module, message checksum incorrect"},  // U0568
    {0xC569, "Ungültige Daten empfangen von Lenkradheizung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from heated steering wheel module, message checksum incorrect"},  // U0569
    {0xC56A, "Ungültige Daten empfangen von Frontscheibenheizung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from windshield heating module, message checksum incorrect"},  // U056A
    {0xC56B, "Ungültige Daten empfangen von Elektrische Schiebetür Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from power sliding door module, message checksum incorrect"},  // U056B
    {0xC56C, "Ungültige Daten empfangen von Elektrische Heckklappe Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from power liftgate module, message checksum incorrect"},  // U056C
    {0xC56D, "Ungültige Daten empfangen von Tankfüllstand Modul, Botschaft Prüfsumme falsch",
             "Invalid data received from fuel level sensor module, message checksum incorrect"},  // U056D
    {0xC56E, "Ungültige Daten empfangen von Reifendruck Empfänger, Botschaft Prüfsumme falsch",
             "Invalid data received from tire pressure sensor receiver, message checksum incorrect"},  // U056E
    {0xC56F, "Ungültige Daten empfangen von Funkschlüssel Empfänger, Botschaft Prüfsumme falsch",
             "Invalid data received from remote keyless entry receiver, message checksum incorrect"},  // U056F
    {0xC570, "Ungültige Daten empfangen von Diebstahlwarnung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from anti-theft module, message checksum incorrect"},  // U0570
    {0xC571, "Ungültige Daten empfangen von Kombiinstrument Anzeige, Botschaft Prüfsumme falsch",
             "Invalid data received from instrument cluster display, message checksum incorrect"},  // U0571
    {0xC572, "Ungültige Daten empfangen von Zentrales Informationsdisplay, Botschaft Prüfsumme falsch",
             "Invalid data received from central information display, message checksum incorrect"},  // U0572
    {0xC573, "Ungültige Daten empfangen von Bedienmodul, Botschaft Prüfsumme falsch",
             "Invalid data received from controller module, message checksum incorrect"},  // U0573
    {0xC574, "Ungültige Daten empfangen von Audio Bedienteil, Botschaft Prüfsumme falsch",
             "Invalid data received from audio control module, message checksum incorrect"},  // U0574
    {0xC575, "Ungültige Daten empfangen von Klima Bedienteil, Botschaft Prüfsumme falsch",
             "Invalid data received from climate control panel, message checksum incorrect"},  // U0575
    {0xC576, "Ungültige Daten empfangen von Klima Bedienteil hinten, Botschaft Prüfsumme falsch",
             "Invalid data received from rear climate control panel, message checksum incorrect"},  // U0576
    {0xC577, "Ungültige Daten empfangen von Sitzmemory Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from seat memory module, message checksum incorrect"},  // U0577
    {0xC578, "Ungültige Daten empfangen von Massagesitz Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from massage seat module, message checksum incorrect"},  // U0578
    {0xC579, "Ungültige Daten empfangen von Aktivsitz Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from active seat module, message checksum incorrect"},  // U0579
    {0xC57A, "Ungültige Daten empfangen von Lordosenstütze Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from lumbar support module, message checksum incorrect"},  // U057A
    {0xC57B, "Ungültige Daten empfangen von Sitzbelüftung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from cooled seat module, message checksum incorrect"},  // U057B
    {0xC57C, "Ungültige Daten empfangen von Parkabstand Sensormodul, Botschaft Prüfsumme falsch",
             "Invalid data received from park distance sensor module, message checksum incorrect"},  // U057C
    {0xC57D, "Ungültige Daten empfangen von Parkassistent Kamera Modul, Botschaft Prüfsumme falsch",
             "Invalid data received from parking assist camera module, message checksum incorrect"},  // U057D
    {0xC57E, "Ungültige Daten empfangen von Leuchtweitenregulierung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from headlamp leveling module, message checksum incorrect"},  // U057E
    {0xC57F, "Ungültige Daten empfangen von Kurvenlicht Steuergerät links, Botschaft Prüfsumme falsch",
             "Invalid data received from adaptive headlamp module left, message checksum incorrect"},  // U057F
    {0xC580, "Ungültige Daten empfangen von Kurvenlicht Steuergerät rechts, Botschaft Prüfsumme falsch",
             "Invalid data received from adaptive headlamp module right, message checksum incorrect"},  // U0580
    {0xC581, "Ungültige Daten empfangen von Fernlichtassistent Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from high beam assist module, message checksum incorrect"},  // U0581
    {0xC582, "Ungültige Daten empfangen von Verkehrszeichenerkennung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from traffic sign recognition module, message checksum incorrect"},  // U0582
    {0xC583, "Ungültige Daten empfangen von Fahrerüberwachung Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from driver monitoring module, message checksum incorrect"},  // U0583
    {0xC584, "Ungültige Daten empfangen von Stromverteiler Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from power distribution module, message checksum incorrect"},  // U0584
    {0xC585, "Ungültige Daten empfangen von Bordnetzsteuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from vehicle power module, message checksum incorrect"},  // U0585
    {0xC586, "Ungültige Daten empfangen von Start Stopp Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from start stop control module, message checksum incorrect"},  // U0586
    {0xC587, "Ungültige Daten empfangen von Zusatzbatterie Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from auxiliary battery module, message checksum incorrect"},  // U0587
    {0xC588, "Ungültige Daten empfangen von Solardach Steuergerät, Botschaft Prüfsumme falsch",
             "Invalid data received from solar roof module, message checksum incorrect"},  // U0588
    {0xC589, "Ungültige Daten empfangen von Gateway B, Botschaft Prüfsumme falsch",
             "Invalid data received from gateway module B, message checksum incorrect"},  // U0589
    {0xC58A, "Ungültige Daten empfangen von Diagnose Gateway, Botschaft Prüfsumme falsch",
             "Invalid data received from diagnostic gateway, message checksum incorrect"},  // U058A
    {0xC600, "Ungültige Daten empfangen von Motorsteuergerät A, Botschaft Zähler falsch",
             "Invalid data received from engine control module (ECM/PCM) A, message counter incorrect"},  // U0600
    {0xC601, "Ungültige Daten empfangen von Motorsteuergerät B, Botschaft Zähler falsch",
             "Invalid data received from engine control module (ECM/PCM) B, message counter incorrect"},  // U0601
    {0xC602, "Ungültige Daten empfangen von Getriebesteuergerät A, Botschaft Zähler falsch",
             "Invalid data received from transmission control module A, message counter incorrect"},  // U0602
    {0xC603, "Ungültige Daten empfangen von Getriebesteuergerät B, Botschaft Zähler falsch",
             "Invalid data received from transmission control module B, message counter incorrect"},  // U0603
    {0xC604, "Ungültige Daten empfangen von Einspritzsteuergerät, Botschaft Zähler falsch",
             "Invalid data received from fuel injector control module, message counter incorrect"},  // U0604
    {0xC605, "Ungültige Daten empfangen von Kraftstoffpumpensteuergerät, Botschaft Zähler falsch",
             "Invalid data received from fuel pump control module, message counter incorrect"},  // U0605
    {0xC606, "Ungültige Daten empfangen von Glühzeitsteuergerät, Botschaft Zähler falsch",
             "Invalid data received from glow plug control module, message counter incorrect"},  // U0606
    {0xC607, "Ungültige Daten empfangen von Drosselklappensteuergerät, Botschaft Zähler falsch",
             "Invalid data received from throttle actuator control module, message counter incorrect"},  // U0607
    {0xC608, "Ungültige Daten empfangen von Geschwindigkeitsregelung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from cruise control module, message counter incorrect"},  // U0608
    {0xC609, "Ungültige Daten empfangen von Verteilergetriebe Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from transfer case control module, message counter incorrect"},  // U0609
    {0xC60A, "Ungültige Daten empfangen von Bremsensteuergerät, Botschaft Zähler falsch",
             "Invalid data received from brake system control module, message counter incorrect"},  // U060A
    {0xC60B, "Ungültige Daten empfangen von Lenkwinkelsensor Modul, Botschaft Zähler falsch",
             "Invalid data received from steering angle sensor module, message counter incorrect"},  // U060B
    {0xC60C, "Ungültige Daten empfangen von Fahrwerksteuergerät, Botschaft Zähler falsch",
             "Invalid data received from suspension control module, message counter incorrect"},  // U060C
    {0xC60D, "Ungültige Daten empfangen von Lenkhilfe Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from power steering control module, message counter incorrect"},  // U060D
    {0xC60E, "Ungültige Daten empfangen von Reifendruckkontrolle Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from tire pressure monitor module, message counter incorrect"},  // U060E
    {0xC60F, "Ungültige Daten empfangen von Drehratensensor Modul, Botschaft Zähler falsch",
             "Invalid data received from yaw rate sensor module, message counter incorrect"},  // U060F
    {0xC610, "Ungültige Daten empfangen von Karosseriesteuergerät, Botschaft Zähler falsch",
             "Invalid data received from body control module, message counter incorrect"},  // U0610
    {0xC611, "Ungültige Daten empfangen von Kombiinstrument, Botschaft Zähler falsch",
             "Invalid data received from instrument panel cluster, message counter incorrect"},  // U0611
    {0xC612, "Ungültige Daten empfangen von Airbagsteuergerät, Botschaft Zähler falsch",
             "Invalid data received from restraints control module, message counter incorrect"},  // U0612
    {0xC613, "Ungültige Daten empfangen von Klimasteuergerät, Botschaft Zähler falsch",
             "Invalid data received from HVAC control module, message counter incorrect"},  // U0613
    {0xC614, "Ungültige Daten empfangen von Standheizung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from auxiliary heater control module, message counter incorrect"},  // U0614
    {0xC615, "Ungültige Daten empfangen von Wegfahrsperre Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from immobilizer control module, message counter incorrect"},  // U0615
    {0xC616, "Ungültige Daten empfangen von Schlüssellose Zugangsberechtigung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from keyless entry module, message counter incorrect"},  // U0616
    {0xC617, "Ungültige Daten empfangen von Fahrertür Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from driver door module, message counter incorrect"},  // U0617
    {0xC618, "Ungültige Daten empfangen von Beifahrertür Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from passenger door module, message counter incorrect"},  // U0618
    {0xC619, "Ungültige Daten empfangen von Tür hinten links Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from rear left door module, message counter incorrect"},  // U0619
    {0xC61A, "Ungültige Daten empfangen von Tür hinten rechts Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from rear right door module, message counter incorrect"},  // U061A
    {0xC61B, "Ungültige Daten empfangen von Sitzsteuergerät Fahrer, Botschaft Zähler falsch",
             "Invalid data received from seat control module driver, message counter incorrect"},  // U061B
    {0xC61C, "Ungültige Daten empfangen von Sitzsteuergerät Beifahrer, Botschaft Zähler falsch",
             "Invalid data received from seat control module passenger, message counter incorrect"},  // U061C
    {0xC61D, "Ungültige Daten empfangen von Schiebedach Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from sunroof control module, message counter incorrect"},  // U061D
    {0xC61E, "Ungültige Daten empfangen von Heckklappe Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from tailgate control module, message counter incorrect"},  // U061E
    {0xC61F, "Ungültige Daten empfangen von Scheinwerfer Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from headlamp control module, message counter incorrect"},  // U061F
    {0xC620, "Ungültige Daten empfangen von Lichtsteuergerät, Botschaft Zähler falsch",
             "Invalid data received from light control module, message counter incorrect"},  // U0620
    {0xC621, "Ungültige Daten empfangen von Regensensor Modul, Botschaft Zähler falsch",
             "Invalid data received from rain sensor module, message counter incorrect"},  // U0621
    {0xC622, "Ungültige Daten empfangen von Einparkhilfe Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from parking assist control module, message counter incorrect"},  // U0622
    {0xC623, "Ungültige Daten empfangen von Radio, Botschaft Zähler falsch",
             "Invalid data received from radio, message counter incorrect"},  // U0623
    {0xC624, "Ungültige Daten empfangen von Navigationssteuergerät, Botschaft Zähler falsch",
             "Invalid data received from navigation control module, message counter incorrect"},  // U0624
    {0xC625, "Ungültige Daten empfangen von Telematiksteuergerät, Botschaft Zähler falsch",
             "Invalid data received from telematics control module, message counter incorrect"},  // U0625
    {0xC626, "Ungültige Daten empfangen von Audioverstärker, Botschaft Zähler falsch",
             "Invalid data received from audio amplifier, message counter incorrect"},  // U0626
    {0xC627, "Ungültige Daten empfangen von Multimediasteuergerät, Botschaft Zähler falsch",
             "Invalid data received from multimedia control module, message counter incorrect"},  // U0627
    {0xC628, "Ungültige Daten empfangen von Anzeigesteuergerät, Botschaft Zähler falsch",
             "Invalid data received from display control module, message counter incorrect"},  // U0628
    {0xC629, "Ungültige Daten empfangen von Rückfahrkamera Modul, Botschaft Zähler falsch",
             "Invalid data received from rear view camera module, message counter incorrect"},  // U0629
    {0xC62A, "Ungültige Daten empfangen von Abstandsregelung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from adaptive cruise control module, message counter incorrect"},  // U062A
    {0xC62B, "Ungültige Daten empfangen von Spurhalteassistent Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from lane keeping assist module, message counter incorrect"},  // U062B
    {0xC62C, "Ungültige Daten empfangen von Spurwechselwarnung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from blind spot monitor module, message counter incorrect"},  // U062C
    {0xC62D, "Ungültige Daten empfangen von Nachtsicht Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from night vision module, message counter incorrect"},  // U062D
    {0xC62E, "Ungültige Daten empfangen von Head Up Display, Botschaft Zähler falsch",
             "Invalid data received from head up display, message counter incorrect"},  // U062E
    {0xC62F, "Ungültige Daten empfangen von Zentrales Gateway, Botschaft Zähler falsch",
             "Invalid data received from central gateway module, message counter incorrect"},  // U062F
    {0xC630, "Ungültige Daten empfangen von Batterie Energiesteuergerät, Botschaft Zähler falsch",
             "Invalid data received from battery energy control module, message counter incorrect"},  // U0630
    {0xC631, "Ungültige Daten empfangen von Generatorsteuergerät, Botschaft Zähler falsch",
             "Invalid data received from generator control module, message counter incorrect"},  // U0631
    {0xC632, "Ungültige Daten empfangen von Gleichspannungswandler Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from DC/DC converter control module, message counter incorrect"},  // U0632
    {0xC633, "Ungültige Daten empfangen von Hybridsteuergerät, Botschaft Zähler falsch",
             "Invalid data received from hybrid powertrain control module, message counter incorrect"},  // U0633
    {0xC634, "Ungültige Daten empfangen von Antriebsmotor Steuergerät A, Botschaft Zähler falsch",
             "Invalid data received from drive motor control module A, message counter incorrect"},  // U0634
    {0xC635, "Ungültige Daten empfangen von Antriebsmotor Steuergerät B, Botschaft Zähler falsch",
             "Invalid data received from drive motor control module B, message counter incorrect"},  // U0635
    {0xC636, "Ungültige Daten empfangen von Ladegerät Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from battery charger control module, message counter incorrect"},  // U0636
    {0xC637, "Ungültige Daten empfangen von Elektrischer Klimakompressor, Botschaft Zähler falsch",
             "Invalid data received from electric air conditioning compressor, message counter incorrect"},  // U0637
    {0xC638, "Ungültige Daten empfangen von Abgasnachbehandlung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from exhaust aftertreatment control module, message counter incorrect"},  // U0638
    {0xC639, "Ungültige Daten empfangen von Reduktionsmittel Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from reductant control module, message counter incorrect"},  // U0639
    {0xC63A, "Ungültige Daten empfangen von NOx Sensor Modul A, Botschaft Zähler falsch",
             "Invalid data received from NOx sensor module A, message counter incorrect"},  // U063A
    {0xC63B, "Ungültige Daten empfangen von NOx Sensor Modul B, Botschaft Zähler falsch",
             "Invalid data received from NOx sensor module B, message counter incorrect"},  // U063B
    {0xC63C, "Ungültige Daten empfangen von Partikelsensor Modul, Botschaft Zähler falsch",
             "Invalid data received from particulate matter sensor module, message counter incorrect"},  // U063C
    {0xC63D, "Ungültige Daten empfangen von Steuergerät alternativer Kraftstoff, Botschaft Zähler falsch",
             "Invalid data received from alternative fuel control module, message counter incorrect"},  // U063D
    {0xC63E, "Ungültige Daten empfangen von Ventiltrieb Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from valvetrain control module, message counter incorrect"},  // U063E
    {0xC63F, "Ungültige Daten empfangen von Nockenwellen Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from camshaft control module, message counter incorrect"},  // U063F
    {0xC640, "Ungültige Daten empfangen von Ölzustandssensor Modul, Botschaft Zähler falsch",
             "Invalid data received from oil level sensor module, message counter incorrect"},  // U0640
    {0xC641, "Ungültige Daten empfangen von Intelligenter Batteriesensor, Botschaft Zähler falsch",
             "Invalid data received from intelligent battery sensor, message counter incorrect"},  // U0641
    {0xC642, "Ungültige Daten empfangen von Lenksäulensteuergerät, Botschaft Zähler falsch",
             "Invalid data received from steering column control module, message counter incorrect"},  // U0642
    {0xC643, "Ungültige Daten empfangen von Lenkradsteuergerät, Botschaft Zähler falsch",
             "Invalid data received from steering wheel control module, message counter incorrect"},  // U0643
    {0xC644, "Ungültige Daten empfangen von Elektrische Feststellbremse Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from electronic parking brake module, message counter incorrect"},  // U0644
    {0xC645, "Ungültige Daten empfangen von Aktivlenkung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from active steering control module, message counter incorrect"},  // U0645
    {0xC646, "Ungültige Daten empfangen von Hinterachslenkung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from rear axle steering control module, message counter incorrect"},  // U0646
    {0xC647, "Ungültige Daten empfangen von Aktive Wankstabilisierung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from active anti-roll control module, message counter incorrect"},  // U0647
    {0xC648, "Ungültige Daten empfangen von Vertikaldynamik Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from vertical dynamics control module, message counter incorrect"},  // U0648
    {0xC649, "Ungültige Daten empfangen von Luftfederung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from air suspension control module, message counter incorrect"},  // U0649
    {0xC64A, "Ungültige Daten empfangen von Allradsteuergerät, Botschaft Zähler falsch",
             "Invalid data received from all wheel drive control module, message counter incorrect"},  // U064A
    {0xC64B, "Ungültige Daten empfangen von Differential Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from differential control module, message counter incorrect"},  // U064B
    {0xC64C, "Ungültige Daten empfangen von Gangwahlschalter Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from gear shift control module, message counter incorrect"},  // U064C
    {0xC64D, "Ungültige Daten empfangen von Anhängersteuergerät, Botschaft Zähler falsch",
             "Invalid data received from trailer control module, message counter incorrect"},  // U064D
    {0xC64E, "Ungültige Daten empfangen von Verdecksteuergerät, Botschaft Zähler falsch",
             "Invalid data received from convertible top control module, message counter incorrect"},  // U064E
    {0xC64F, "Ungültige Daten empfangen von Fußraummodul, Botschaft Zähler falsch",
             "Invalid data received from footwell module, message counter incorrect"},  // U064F
    {0xC650, "Ungültige Daten empfangen von Sicherungs und Relaismodul, Botschaft Zähler falsch",
             "Invalid data received from junction box module, message counter incorrect"},  // U0650
    {0xC651, "Ungültige Daten empfangen von Zugangssteuergerät, Botschaft Zähler falsch",
             "Invalid data received from car access system module, message counter incorrect"},  // U0651
    {0xC652, "Ungültige Daten empfangen von Alarmanlage Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from alarm system module, message counter incorrect"},  // U0652
    {0xC653, "Ungültige Daten empfangen von Sirene und Neigungsgeber, Botschaft Zähler falsch",
             "Invalid data received from siren and tilt sensor, message counter incorrect"},  // U0653
    {0xC654, "Ungültige Daten empfangen von Dachfunktionszentrum, Botschaft Zähler falsch",
             "Invalid data received from roof function center, message counter incorrect"},  // U0654
    {0xC655, "Ungültige Daten empfangen von Komfortzugang Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from comfort access module, message counter incorrect"},  // U0655
    {0xC656, "Ungültige Daten empfangen von Notrufmodul, Botschaft Zähler falsch",
             "Invalid data received from emergency call module, message counter incorrect"},  // U0656
    {0xC657, "Ungültige Daten empfangen von Freisprechmodul, Botschaft Zähler falsch",
             "Invalid data received from hands free phone module, message counter incorrect"},  // U0657
    {0xC658, "Ungültige Daten empfangen von Sprachsteuerung Modul, Botschaft Zähler falsch",
             "Invalid data received from voice recognition module, message counter incorrect"},  // U0658
    {0xC659, "Ungültige Daten empfangen von Digitaler Tuner, Botschaft Zähler falsch",
             "Invalid data received from digital tuner, message counter incorrect"},  // U0659
    {0xC65A, "Ungültige Daten empfangen von Fondunterhaltung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from rear seat entertainment module, message counter incorrect"},  // U065A
    {0xC65B, "Ungültige Daten empfangen von Umgebungskamera Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from top view camera module, message counter incorrect"},  // U065B
    {0xC65C, "Ungültige Daten empfangen von Frontkamera Modul, Botschaft Zähler falsch",
             "Invalid data received from front camera module, message counter incorrect"},  // U065C
    {0xC65D, "Ungültige Daten empfangen von Frontradarsensor, Botschaft Zähler falsch",
             "Invalid data received from front radar sensor, message counter incorrect"},  // U065D
    {0xC65E, "Ungültige Daten empfangen von Radarsensor hinten links, Botschaft Zähler falsch",
             "Invalid data received from left rear radar sensor, message counter incorrect"},  // U065E
    {0xC65F, "Ungültige Daten empfangen von Radarsensor hinten rechts, Botschaft Zähler falsch",
             "Invalid data received from right rear radar sensor, message counter incorrect"},  // U065F
    {0xC660, "Ungültige Daten empfangen von Fußgängerschutz Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from pedestrian protection module, message counter incorrect"},  // U0660
    {0xC661, "Ungültige Daten empfangen von Sitzbelegungserkennung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from occupant classification module, message counter incorrect"},  // U0661
    {0xC662, "Ungültige Daten empfangen von Gurtsteuergerät, Botschaft Zähler falsch",
             "Invalid data received from seat belt control module, message counter incorrect"},  // U0662
    {0xC663, "Ungültige Daten empfangen von Aktives Soundmodul, Botschaft Zähler falsch",
             "Invalid data received from active sound module, message counter incorrect"},  // U0663
    {0xC664, "Ungültige Daten empfangen von Ambientebeleuchtung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from ambient lighting module, message counter incorrect"},  // U0664
    {0xC665, "Ungültige Daten empfangen von Spiegelsteuergerät, Botschaft Zähler falsch",
             "Invalid data received from mirror control module, message counter incorrect"},  // U0665
    {0xC666, "Ungültige Daten empfangen von Fensterhebersteuergerät, Botschaft Zähler falsch",
             "Invalid data received from window control module, message counter incorrect"},  // U0666
    {0xC667, "Ungültige Daten empfangen von Wischersteuergerät, Botschaft Zähler falsch",
             "Invalid data received from wiper control module, message counter incorrect"},  // U0667
    {0xC668, "Ungültige Daten empfangen von Sitzheizung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from heated seat module, message counter incorrect"},  // U0668
    {0xC669, "Ungültige Daten empfangen von Lenkradheizung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from heated steering wheel module, message counter incorrect"},  // U0669
    {0xC66A, "Ungültige Daten empfangen von Frontscheibenheizung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from windshield heating module, message counter incorrect"},  // U066A
    {0xC66B, "Ungültige Daten empfangen von Elektrische Schiebetür Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from power sliding door module, message counter incorrect"},  // U066B
    {0xC66C, "Ungültige Daten empfangen von Elektrische Heckklappe Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from power liftgate module, message counter incorrect"},  // U066C
    {0xC66D, "Ungültige Daten empfangen von Tankfüllstand Modul, Botschaft Zähler falsch",
             "Invalid data received from fuel level sensor module, message counter incorrect"},  // U066D
    {0xC66E, "Ungültige Daten empfangen von Reifendruck Empfänger, Botschaft Zähler falsch",
             "Invalid data received from tire pressure sensor receiver, message counter incorrect"},  // U066E
    {0xC66F, "Ungültige Daten empfangen von Funkschlüssel Empfänger, Botschaft Zähler falsch",
             "Invalid data received from remote keyless entry receiver, message counter incorrect"},  // U066F
    {0xC670, "Ungültige Daten empfangen von Diebstahlwarnung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from anti-theft module, message counter incorrect"},  // U0670
    {0xC671, "Ungültige Daten empfangen von Kombiinstrument Anzeige, Botschaft Zähler falsch",
             "Invalid data received from instrument cluster display, message counter incorrect"},  // U0671
    {0xC672, "Ungültige Daten empfangen von Zentrales Informationsdisplay, Botschaft Zähler falsch",
             "Invalid data received from central information display, message counter incorrect"},  // U0672
    {0xC673, "Ungültige Daten empfangen von Bedienmodul, Botschaft Zähler falsch",
             "Invalid data received from controller module, message counter incorrect"},  // U0673
    {0xC674, "Ungültige Daten empfangen von Audio Bedienteil, Botschaft Zähler falsch",
             "Invalid data received from audio control module, message counter incorrect"},  // U0674
    {0xC675, "Ungültige Daten empfangen von Klima Bedienteil, Botschaft Zähler falsch",
             "Invalid data received from climate control panel, message counter incorrect"},  // U0675
    {0xC676, "Ungültige Daten empfangen von Klima Bedienteil hinten, Botschaft Zähler falsch",
             "Invalid data received from rear climate control panel, message counter incorrect"},  // U0676
    {0xC677, "Ungültige Daten empfangen von Sitzmemory Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from seat memory module, message counter incorrect"},  // U0677
    {0xC678, "Ungültige Daten empfangen von Massagesitz Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from massage seat module, message counter incorrect"},  // U0678
    {0xC679, "Ungültige Daten empfangen von Aktivsitz Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from active seat module, message counter incorrect"},  // U0679
    {0xC67A, "Ungültige Daten empfangen von Lordosenstütze Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from lumbar support module, message counter incorrect"},  // U067A
    {0xC67B, "Ungültige Daten empfangen von Sitzbelüftung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from cooled seat module, message counter incorrect"},  // U067B
    {0xC67C, "Ungültige Daten empfangen von Parkabstand Sensormodul, Botschaft Zähler falsch",
             "Invalid data received from park distance sensor module, message counter incorrect"},  // U067C
    {0xC67D, "Ungültige Daten empfangen von Parkassistent Kamera Modul, Botschaft Zähler falsch",
             "Invalid data received from parking assist camera module, message counter incorrect"},  // U067D
    {0xC67E, "Ungültige Daten empfangen von Leuchtweitenregulierung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from headlamp leveling module, message counter incorrect"},  // U067E
    {0xC67F, "Ungültige Daten empfangen von Kurvenlicht Steuergerät links, Botschaft Zähler falsch",
             "Invalid data received from adaptive headlamp module left, message counter incorrect"},  // U067F
    {0xC680, "Ungültige Daten empfangen von Kurvenlicht Steuergerät rechts, Botschaft Zähler falsch",
             "Invalid data received from adaptive headlamp module right, message counter incorrect"},  // U0680
    {0xC681, "Ungültige Daten empfangen von Fernlichtassistent Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from high beam assist module, message counter incorrect"},  // U0681
    {0xC682, "Ungültige Daten empfangen von Verkehrszeichenerkennung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from traffic sign recognition module, message counter incorrect"},  // U0682
    {0xC683, "Ungültige Daten empfangen von Fahrerüberwachung Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from driver monitoring module, message counter incorrect"},  // U0683
    {0xC684, "Ungültige Daten empfangen von Stromverteiler Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from power distribution module, message counter incorrect"},  // U0684
    {0xC685, "Ungültige Daten empfangen von Bordnetzsteuergerät, Botschaft Zähler falsch",
             "Invalid data received from vehicle power module, message counter incorrect"},  // U0685
    {0xC686, "Ungültige Daten empfangen von Start Stopp Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from start stop control module, message counter incorrect"},  // U0686
    {0xC687, "Ungültige Daten empfangen von Zusatzbatterie Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from auxiliary battery module, message counter incorrect"},  // U0687
    {0xC688, "Ungültige Daten empfangen von Solardach Steuergerät, Botschaft Zähler falsch",
             "Invalid data received from solar roof module, message counter incorrect"},  // U0688
    {0xC689, "Ungültige Daten empfangen von Gateway B, Botschaft Zähler falsch",
             "Invalid data received from gateway module B, message counter incorrect"},  // U0689
    {0xC68A, "Ungültige Daten empfangen von Diagnose Gateway, Botschaft Zähler falsch",
             "Invalid data received from diagnostic gateway, message counter incorrect"},  // U068A
    {0xC700, "Ungültige Daten empfangen von Motorsteuergerät A, Botschaft fehlt",
             "Invalid data received from engine control module (ECM/PCM) A, message missing"},  // U0700
    {0xC701, "Ungültige Daten empfangen von Motorsteuergerät B, Botschaft fehlt",
             "Invalid data received from engine control module (ECM/PCM) B, message missing"},  // U0701
    {0xC702, "Ungültige Daten empfangen von Getriebesteuergerät A, Botschaft fehlt",
             "Invalid data received from transmission control module A, message missing"},  // U0702
    {0xC703, "Ungültige Daten empfangen von Getriebesteuergerät B, Botschaft fehlt",
             "Invalid data received from transmission control module B, message missing"},  // U0703
    {0xC704, "Ungültige Daten empfangen von Einspritzsteuergerät, Botschaft fehlt",
             "Invalid data received from fuel injector control module, message missing"},  // U0704
    {0xC705, "Ungültige Daten empfangen von Kraftstoffpumpensteuergerät, Botschaft fehlt",
             "Invalid data received from fuel pump control module, message missing"},  // U0705
    {0xC706, "Ungültige Daten empfangen von Glühzeitsteuergerät, Botschaft fehlt",
             "Invalid data received from glow plug control module, message missing"},  // U0706
    {0xC707, "Ungültige Daten empfangen von Drosselklappensteuergerät, Botschaft fehlt",
             "Invalid data received from throttle actuator control module, message missing"},  // U0707
    {0xC708, "Ungültige Daten empfangen von Geschwindigkeitsregelung Steuergerät, Botschaft fehlt",
             "Invalid data received from cruise control module, message missing"},  // U0708
    {0xC709, "Ungültige Daten empfangen von Verteilergetriebe Steuergerät, Botschaft fehlt",
             "Invalid data received from transfer case control module, message missing"},  // U0709
    {0xC70A, "Ungültige Daten empfangen von Bremsensteuergerät, Botschaft fehlt",
             "Invalid data received from brake system control module, message missing"},  // U070A
    {0xC70B, "Ungültige Daten empfangen von Lenkwinkelsensor Modul, Botschaft fehlt",
             "Invalid data received from steering angle sensor module, message missing"},  // U070B
    {0xC70C, "Ungültige Daten empfangen von Fahrwerksteuergerät, Botschaft fehlt",
             "Invalid data received from suspension control module, message missing"},  // U070C
    {0xC70D, "Ungültige Daten empfangen von Lenkhilfe Steuergerät, Botschaft fehlt",
             "Invalid data received from power steering control module, message missing"},  // U070D
    {0xC70E, "Ungültige Daten empfangen von Reifendruckkontrolle Steuergerät, Botschaft fehlt",
             "Invalid data received from tire pressure monitor module, message missing"},  // U070E
    {0xC70F, "Ungültige Daten empfangen von Drehratensensor Modul, Botschaft fehlt",
             "Invalid data received from yaw rate sensor module, message missing"},  // U070F
    {0xC710, "Ungültige Daten empfangen von Karosseriesteuergerät, Botschaft fehlt",
             "Invalid data received from body control module, message missing"},  // U0710
    {0xC711, "Ungültige Daten empfangen von Kombiinstrument, Botschaft fehlt",
             "Invalid data received from instrument panel cluster, message missing"},  // U0711
    {0xC712, "Ungültige Daten empfangen von Airbagsteuergerät, Botschaft fehlt",
             "Invalid data received from restraints control module, message missing"},  // U0712
    {0xC713, "Ungültige Daten empfangen von Klimasteuergerät, Botschaft fehlt",
             "Invalid data received from HVAC control module, message missing"},  // U0713
    {0xC714, "Ungültige Daten empfangen von Standheizung Steuergerät, Botschaft fehlt",
             "Invalid data received from auxiliary heater control module, message missing"},  // U0714
    {0xC715, "Ungültige Daten empfangen von Wegfahrsperre Steuergerät, Botschaft fehlt",
             "Invalid data received from immobilizer control module, message missing"},  // U0715
    {0xC716, "Ungültige Daten empfangen von Schlüssellose Zugangsberechtigung Steuergerät, Botschaft fehlt",
             "Invalid data received from keyless entry module, message missing"},  // U0716
    {0xC717, "Ungültige Daten empfangen von Fahrertür Steuergerät, Botschaft fehlt",
             "Invalid data received from driver door module, message missing"},  // U0717
    {0xC718, "Ungültige Daten empfangen von Beifahrertür Steuergerät, Botschaft fehlt",
             "Invalid data received from passenger door module, message missing"},  // U0718
    {0xC719, "Ungültige Daten empfangen von Tür hinten links Steuergerät, Botschaft fehlt",
             "Invalid data received from rear left door module, message missing"},  // U0719
    {0xC71A, "Ungültige Daten empfangen von Tür hinten rechts Steuergerät, Botschaft fehlt",
             "Invalid data received from rear right door module, message missing"},  // U071A
    {0xC71B, "Ungültige Daten empfangen von Sitzsteuergerät Fahrer, Botschaft fehlt",
             "Invalid data received from seat control module driver, message missing"},  // U071B
    {0xC71C, "Ungültige Daten empfangen von Sitzsteuergerät Beifahrer, Botschaft fehlt",
             "Invalid data received from seat control module passenger, message missing"},  // U071C
    {0xC71D, "Ungültige Daten empfangen von Schiebedach Steuergerät, Botschaft fehlt",
             "Invalid data received from sunroof control module, message missing"},  // U071D
    {0xC71E, "Ungültige Daten empfangen von Heckklappe Steuergerät, Botschaft fehlt",
             "Invalid data received from tailgate control module, message missing"},  // U071E
    {0xC71F, "Ungültige Daten empfangen von Scheinwerfer Steuergerät, Botschaft fehlt",
             "Invalid data received from headlamp control module, message missing"},  // U071F
    {0xC720, "Ungültige Daten empfangen von Lichtsteuergerät, Botschaft fehlt",
             "Invalid data received from light control module, message missing"},  // U0720
    {0xC721, "Ungültige Daten empfangen von Regensensor Modul, Botschaft fehlt",
             "Invalid data received from rain sensor module, message missing"},  // U0721
    {0xC722, "Ungültige Daten empfangen von Einparkhilfe Steuergerät, Botschaft fehlt",
             "Invalid data received from parking assist control module, message missing"},  // U0722
    {0xC723, "Ungültige Daten empfangen von Radio, Botschaft fehlt",
             "Invalid data received from radio, message missing"},  // U0723
    {0xC724, "Ungültige Daten empfangen von Navigationssteuergerät, Botschaft fehlt",
             "Invalid data received from navigation control module, message missing"},  // U0724
    {0xC725, "Ungültige Daten empfangen von Telematiksteuergerät, Botschaft fehlt",
             "Invalid data received from telematics control module, message missing"},  // U0725
    {0xC726, "Ungültige Daten empfangen von Audioverstärker, Botschaft fehlt",
             "Invalid data received from audio amplifier, message missing"},  // U0726
    {0xC727, "Ungültige Daten empfangen von Multimediasteuergerät, Botschaft fehlt",
             "Invalid data received from multimedia control module, message missing"},  // U0727
    {0xC728, "Ungültige Daten empfangen von Anzeigesteuergerät, Botschaft fehlt",
             "Invalid data received from display control module, message missing"},  // U0728
    {0xC729, "Ungültige Daten empfangen von Rückfahrkamera Modul, Botschaft fehlt",
             "Invalid data received from rear view camera module, message missing"},  // U0729
    {0xC72A, "Ungültige Daten empfangen von Abstandsregelung Steuergerät, Botschaft fehlt",
             "Invalid data received from adaptive cruise control module, message missing"},  // U072A
    {0xC72B, "Ungültige Daten empfangen von Spurhalteassistent Steuergerät, Botschaft fehlt",
             "Invalid data received from lane keeping assist module, message missing"},  // U072B
    {0xC72C, "Ungültige Daten empfangen von Spurwechselwarnung Steuergerät, Botschaft fehlt",
             "Invalid data received from blind spot monitor module, message missing"},  // U072C
    {0xC72D, "Ungültige Daten empfangen von Nachtsicht Steuergerät, Botschaft fehlt",
             "Invalid data received from night vision module, message missing"},  // U072D
    {0xC72E, "Ungültige Daten empfangen von Head Up Display, Botschaft fehlt",
             "Invalid data received from head up display, message missing"},  // U072E
    {0xC72F, "Ungültige Daten empfangen von Zentrales Gateway, Botschaft fehlt",
             "Invalid data received from central gateway module, message missing"},  // U072F
    {0xC730, "Ungültige Daten empfangen von Batterie Energiesteuergerät, Botschaft fehlt",
             "Invalid data received from battery energy control module, message missing"},  // U0730
    {0xC731, "Ungültige Daten empfangen von Generatorsteuergerät, Botschaft fehlt",
             "Invalid data received from generator control module, message missing"},  // U0731
    {0xC732, "Ungültige Daten empfangen von Gleichspannungswandler Steuergerät, Botschaft fehlt",
             "Invalid data received from DC/DC converter control module, message missing"},  // U0732
    {0xC733, "Ungültige Daten empfangen von Hybridsteuergerät, Botschaft fehlt",
             "Invalid data received from hybrid powertrain control module, message missing"},  // U0733
    {0xC734, "Ungültige Daten empfangen von Antriebsmotor Steuergerät A, Botschaft fehlt",
             "Invalid data received from drive motor control module A, message missing"},  // U0734
    {0xC735, "Ungültige Daten empfangen von Antriebsmotor Steuergerät B, Botschaft fehlt",
             "Invalid data received from drive motor control module B, message missing"},  // U0735
    {0xC736, "Ungültige Daten empfangen von Ladegerät Steuergerät, Botschaft fehlt",
             "Invalid data received from battery charger control module, message missing"},  // U0736
    {0xC737, "Ungültige Daten empfangen von Elektrischer Klimakompressor, Botschaft fehlt",
             "Invalid data received from electric air conditioning compressor, message missing"},  // U0737
    {0xC738, "Ungültige Daten empfangen von Abgasnachbehandlung Steuergerät, Botschaft fehlt",
             "Invalid data received from exhaust aftertreatment control module, message missing"},  // U0738
    {0xC739, "Ungültige Daten empfangen von Reduktionsmittel Steuergerät, Botschaft fehlt",
             "Invalid data received from reductant control module, message missing"},  // U0739
    {0xC73A, "Ungültige Daten empfangen von NOx Sensor Modul A, Botschaft fehlt",
             "Invalid data received from NOx sensor module A, message missing"},  // U073A
    {0xC73B, "Ungültige Daten empfangen von NOx Sensor Modul B, Botschaft fehlt",
             "Invalid data received from NOx sensor module B, message missing"},  // U073B
    {0xC73C, "Ungültige Daten empfangen von Partikelsensor Modul, Botschaft fehlt",
             "Invalid data received from particulate matter sensor module, message missing"},  // U073C
    {0xC73D, "Ungültige Daten empfangen von Steuergerät alternativer Kraftstoff, Botschaft fehlt",
             "Invalid data received from alternative fuel control module, message missing"},  // U073D
    {0xC73E, "Ungültige Daten empfangen von Ventiltrieb Steuergerät, Botschaft fehlt",
             "Invalid data received from valvetrain control module, message missing"},  // U073E
    {0xC73F, "Ungültige Daten empfangen von Nockenwellen Steuergerät, Botschaft fehlt",
             "Invalid data received from camshaft control module, message missing"},  // U073F
    {0xC740, "Ungültige Daten empfangen von Ölzustandssensor Modul, Botschaft fehlt",
             "Invalid data received from oil level sensor module, message missing"},  // U0740
    {0xC741, "Ungültige Daten empfangen von Intelligenter Batteriesensor, Botschaft fehlt",
             "Invalid data received from intelligent battery sensor, message missing"},  // U0741
    {0xC742, "Ungültige Daten empfangen von Lenksäulensteuergerät, Botschaft fehlt",
             "Invalid data received from steering column control module, message missing"},  // U0742
    {0xC743, "Ungültige Daten empfangen von Lenkradsteuergerät, Botschaft fehlt",
             "Invalid data received from steering wheel control module, message missing"},  // U0743
    {0xC744, "Ungültige Daten empfangen von Elektrische Feststellbremse Steuergerät, Botschaft fehlt",
             "Invalid data received from electronic parking brake module, message missing"},  // U0744
    {0xC745, "Ungültige Daten empfangen von Aktivlenkung Steuergerät, Botschaft fehlt",
             "Invalid data received from active steering control module, message missing"},  // U0745
    {0xC746, "Ungültige Daten empfangen von Hinterachslenkung Steuergerät, Botschaft fehlt",
             "Invalid data received from rear axle steering control module, message missing"},  // U0746
    {0xC747, "Ungültige Daten empfangen von Aktive Wankstabilisierung Steuergerät, Botschaft fehlt",
             "Invalid data received from active anti-roll control module, message missing"},  // U0747
    {0xC748, "Ungültige Daten empfangen von Vertikaldynamik Steuergerät, Botschaft fehlt",
             "Invalid data received from vertical dynamics control module, message missing"},  // U0748
    {0xC749, "Ungültige Daten empfangen von Luftfederung Steuergerät, Botschaft fehlt",
             "Invalid data received from air suspension control module, message missing"},  // U0749
    {0xC74A, "Ungültige Daten empfangen von Allradsteuergerät, Botschaft fehlt",
             "Invalid data received from all wheel drive control module, message missing"},  // U074A
    {0xC74B, "Ungültige Daten empfangen von Differential Steuergerät, Botschaft fehlt",
             "Invalid data received from differential control module, message missing"},  // U074B
    {0xC74C, "Ungültige Daten empfangen von Gangwahlschalter Steuergerät, Botschaft fehlt",
             "Invalid data received from gear shift control module, message missing"},  // U074C
    {0xC74D, "Ungültige Daten empfangen von Anhängersteuergerät, Botschaft fehlt",
             "Invalid data received from trailer control module, message missing"},  // U074D
    {0xC74E, "Ungültige Daten empfangen von Verdecksteuergerät, Botschaft fehlt",
             "Invalid data received from convertible top control module, message missing"},  // U074E
    {0xC74F, "Ungültige Daten empfangen von Fußraummodul, Botschaft fehlt",
             "Invalid data received from footwell module, message missing"},  // U074F
    {0xC750, "Ungültige Daten empfangen von Sicherungs und Relaismodul, Botschaft fehlt",
             "Invalid data received from junction box module, message missing"},  // U0750
    {0xC751, "Ungültige Daten empfangen von Zugangssteuergerät, Botschaft fehlt",
             "Invalid data received from car access system module, message missing"},  // U0751
    {0xC752, "Ungültige Daten empfangen von Alarmanlage Steuergerät, Botschaft fehlt",
             "Invalid data received from alarm system module, message missing"},  // U0752
    {0xC753, "Ungültige Daten empfangen von Sirene und Neigungsgeber, Botschaft fehlt",
             "Invalid data received from siren and tilt sensor, message missing"},  // U0753
    {0xC754, "Ungültige Daten empfangen von Dachfunktionszentrum, Botschaft fehlt",
             "Invalid data received from roof function center, message missing"},  // U0754
    {0xC755, "Ungültige Daten empfangen von Komfortzugang Steuergerät, Botschaft fehlt",
             "Invalid data received from comfort access module, message missing"},  // U0755
    {0xC756, "Ungültige Daten empfangen von Notrufmodul, Botschaft fehlt",
             "Invalid data received from emergency call module, message missing"},  // U0756
    {0xC757, "Ungültige Daten empfangen von Freisprechmodul, Botschaft fehlt",
             "Invalid data received from hands free phone module, message missing"},  // U0757
    {0xC758, "Ungültige Daten empfangen von Sprachsteuerung Modul, Botschaft fehlt",
             "Invalid data received from voice recognition module, message missing"},  // U0758
    {0xC759, "Ungültige Daten empfangen von Digitaler Tuner, Botschaft fehlt",
             "Invalid data received from digital tuner, message missing"},  // U0759
    {0xC75A, "Ungültige Daten empfangen von Fondunterhaltung Steuergerät, Botschaft fehlt",
             "Invalid data received from rear seat entertainment module, message missing"},  // U075A
    {0xC75B, "Ungültige Daten empfangen von Umgebungskamera Steuergerät, Botschaft fehlt",
             "Invalid data received from top view camera module, message missing"},  // U075B
    {0xC75C, "Ungültige Daten empfangen von Frontkamera Modul, Botschaft fehlt",
             "Invalid data received from front camera module, message missing"},  // U075C
    {0xC75D, "Ungültige Daten empfangen von Frontradarsensor, Botschaft fehlt",
             "Invalid data received from front radar sensor, message missing"},  // U075D
    {0xC75E, "Ungültige Daten empfangen von Radarsensor hinten links, Botschaft fehlt",
             "Invalid data received from left rear radar sensor, message missing"},  // U075E
    {0xC75F, "Ungültige Daten empfangen von Radarsensor hinten rechts, Botschaft fehlt",
             "Invalid data received from right rear radar sensor, message missing"},  // U075F
    {0xC760, "Ungültige Daten empfangen von Fußgängerschutz Steuergerät, Botschaft fehlt",
             "Invalid data received from pedestrian protection module, message missing"},  // U0760
    {0xC761, "Ungültige Daten empfangen von Sitzbelegungserkennung Steuergerät, Botschaft fehlt",
             "Invalid data received from occupant classification module, message missing"},  // U0761
    {0xC762, "Ungültige Daten empfangen von Gurtsteuergerät, Botschaft fehlt",
             "Invalid data received from seat belt control module, message missing"},  // U0762
    {0xC763, "Ungültige Daten empfangen von Aktives Soundmodul, Botschaft fehlt",
             "Invalid data received from active sound module, message missing"},  // U0763
    {0xC764, "Ungültige Daten empfangen von Ambientebeleuchtung Steuergerät, Botschaft fehlt",
             "Invalid data received from ambient lighting module, message missing"},  // U0764
    {0xC765, "Ungültige Daten empfangen von Spiegelsteuergerät, Botschaft fehlt",
             "Invalid data received from mirror control module, message missing"},  // U0765
    {0xC766, "Ungültige Daten empfangen von Fensterhebersteuergerät, Botschaft fehlt",
             "Invalid data received from window control module, message missing"},  // U0766
    {0xC767, "Ungültige Daten empfangen von Wischersteuergerät, Botschaft fehlt",
             "Invalid data received from wiper control module, message missing"},  // U0767
    {0xC768, "Ungültige Daten empfangen von Sitzheizung Steuergerät, Botschaft fehlt",
             "Invalid data received from heated seat module, message missing"},  // U0768
    {0xC769, "Ungültige Daten empfangen von Lenkradheizung Steuergerät, Botschaft fehlt",
             "Invalid data received from heated steering wheel module, message missing"},  // U0769
    {0xC76A, "Ungültige Daten empfangen von Frontscheibenheizung Steuergerät, Botschaft fehlt",
             "Invalid data received from windshield heating module, message missing"},  // U076A
    {0xC76B, "Ungültige Daten empfangen von Elektrische Schiebetür Steuergerät, Botschaft fehlt",
             "Invalid data received from power sliding door module, message missing"},  // U076B
    {0xC76C, "Ungültige Daten empfangen von Elektrische Heckklappe Steuergerät, Botschaft fehlt",
             "Invalid data received from power liftgate module, message missing"},  // U076C
    {0xC76D, "Ungültige Daten empfangen von Tankfüllstand Modul, Botschaft fehlt",
             "Invalid data received from fuel level sensor module, message missing"},  // U076D
    {0xC76E, "Ungültige Daten empfangen von Reifendruck Empfänger, Botschaft fehlt",
             "Invalid data received from tire pressure sensor receiver, message missing"},  // U076E
    {0xC76F, "Ungültige Daten empfangen von Funkschlüssel Empfänger, Botschaft fehlt",
             "Invalid data received from remote keyless entry receiver, message missing"},  // U076F
    {0xC770, "Ungültige Daten empfangen von Diebstahlwarnung Steuergerät, Botschaft fehlt",
             "Invalid data received from anti-theft module, message missing"},  // U0770
    {0xC771, "Ungültige Daten empfangen von Kombiinstrument Anzeige, Botschaft fehlt",
             "Invalid data received from instrument cluster display, message missing"},  // U0771
    {0xC772, "Ungültige Daten empfangen von Zentrales Informationsdisplay, Botschaft fehlt",
             "Invalid data received from central information display, message missing"},  // U0772
    {0xC773, "Ungültige Daten empfangen von Bedienmodul, Botschaft fehlt",
             "Invalid data received from controller module, message missing"},  // U0773
    {0xC774, "Ungültige Daten empfangen von Audio Bedienteil, Botschaft fehlt",
             "Invalid data received from audio control module, message missing"},  // U0774
    {0xC775, "Ungültige Daten empfangen von Klima Bedienteil, Botschaft fehlt",
             "Invalid data received from climate control panel, message missing"},  // U0775
    {0xC776, "Ungültige Daten empfangen von Klima Bedienteil hinten, Botschaft fehlt",
             "Invalid data received from rear climate control panel, message missing"},  // U0776
    {0xC777, "Ungültige Daten empfangen von Sitzmemory Steuergerät, Botschaft fehlt",
             "Invalid data received from seat memory module, message missing"},  // U0777
    {0xC778, "Ungültige Daten empfangen von Massagesitz Steuergerät, Botschaft fehlt",
             "Invalid data received from massage seat module, message missing"},  // U0778
    {0xC779, "Ungültige Daten empfangen von Aktivsitz Steuergerät, Botschaft fehlt",
             "Invalid data received from active seat module, message missing"},  // U0779
    {0xC77A, "Ungültige Daten empfangen von Lordosenstütze Steuergerät, Botschaft fehlt",
             "Invalid data received from lumbar support module, message missing"},  // U077A
    {0xC77B, "Ungültige Daten empfangen von Sitzbelüftung Steuergerät, Botschaft fehlt",
             "Invalid data received from cooled seat module, message missing"},  // U077B
    {0xC77C, "Ungültige Daten empfangen von Parkabstand Sensormodul, Botschaft fehlt",
             "Invalid data received from park distance sensor module, message missing"},  // U077C
    {0xC77D, "Ungültige Daten empfangen von Parkassistent Kamera Modul, Botschaft fehlt",
             "Invalid data received from parking assist camera module, message missing"},  // U077D
    {0xC77E, "Ungültige Daten empfangen von Leuchtweitenregulierung Steuergerät, Botschaft fehlt",
             "Invalid data received from headlamp leveling module, message missing"},  // U077E
    {0xC77F, "Ungültige Daten empfangen von Kurvenlicht Steuergerät links, Botschaft fehlt",
             "Invalid data received from adaptive headlamp module left, message missing"},  // U077F
    {0xC780, "Ungültige Daten empfangen von Kurvenlicht Steuergerät rechts, Botschaft fehlt",
             "Invalid data received from adaptive headlamp module right, message missing"},  // U0780
    {0xC781, "Ungültige Daten empfangen von Fernlichtassistent Steuergerät, Botschaft fehlt",
             "Invalid data received from high beam assist module, message missing"},  // U0781
    {0xC782, "Ungültige Daten empfangen von Verkehrszeichenerkennung Steuergerät, Botschaft fehlt",
             "Invalid data received from traffic sign recognition module, message missing"},  // U0782
    {0xC783, "Ungültige Daten empfangen von Fahrerüberwachung Steuergerät, Botschaft fehlt",
             "Invalid data received from driver monitoring module, message missing"},  // U0783
    {0xC784, "Ungültige Daten empfangen von Stromverteiler Steuergerät, Botschaft fehlt",
             "Invalid data received from power distribution module, message missing"},  // U0784
    {0xC785, "Ungültige Daten empfangen von Bordnetzsteuergerät, Botschaft fehlt",
             "Invalid data received from vehicle power module, message missing"},  // U0785
    {0xC786, "Ungültige Daten empfangen von Start Stopp Steuergerät, Botschaft fehlt",
             "Invalid data received from start stop control module, message missing"},  // U0786
    {0xC787, "Ungültige Daten empfangen von Zusatzbatterie Steuergerät, Botschaft fehlt",
             "Invalid data received from auxiliary battery module, message missing"},  // U0787
    {0xC788, "Ungültige Daten empfangen von Solardach Steuergerät, Botschaft fehlt",
             "Invalid data received from solar roof module, message missing"},  // U0788
    {0xC789, "Ungültige Daten empfangen von Gateway B, Botschaft fehlt",
             "Invalid data received from gateway module B, message missing"},  // U0789
    {0xC78A, "Ungültige Daten empfangen von Diagnose Gateway, Botschaft fehlt",
             "Invalid data received from diagnostic gateway, message missing"},  // U078A
};
// clang-format on

}  // namespace

const ObdTextRow* obdTextRows(size_t* count) {
  *count = sizeof kRows / sizeof kRows[0];
  return kRows;
}

}  // namespace torvex
