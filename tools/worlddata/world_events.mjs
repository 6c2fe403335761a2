// Scheduled world events, written by hand: large international sporting events
// and world fairs. Each names its host city's main airport by code; the generator
// maps it to the nearest airport of the host country that is in the world.
//
// Kinds (the demand change at the host airport, before the start and while running):
//   1 summer games (+35 % / +90 %), 2 football championship (+25 % / +60 %),
//   3 world fair (+35 % / +85 %), 4 winter games (+15 % / +30 %).
// Kind 5 (a demand collapse) is deliberately not scheduled: its eight-month
// notice would share the event text of the fuel price shock.
//
// Columns: host airport code | kind | start YYYY-MM | months
export const table = `
SCL | 2 | 1962-05 | 1
SEA | 3 | 1962-04 | 6
INN | 4 | 1964-01 | 1
JFK | 3 | 1964-04 | 6
HND | 1 | 1964-10 | 1
LHR | 2 | 1966-07 | 1
YUL | 3 | 1967-04 | 6
GNB | 4 | 1968-02 | 1
MEX | 1 | 1968-10 | 1
MEX | 2 | 1970-05 | 1
KIX | 3 | 1970-03 | 6
CTS | 4 | 1972-02 | 1
MUC | 1 | 1972-08 | 1
FRA | 2 | 1974-06 | 1
GEG | 3 | 1974-05 | 6
INN | 4 | 1976-02 | 1
YUL | 1 | 1976-07 | 1
EZE | 2 | 1978-06 | 1
SVO | 1 | 1980-07 | 1
SLK | 4 | 1980-02 | 1
MAD | 2 | 1982-06 | 1
SJJ | 4 | 1984-02 | 1
LAX | 1 | 1984-07 | 1
MEX | 2 | 1986-05 | 1
YVR | 3 | 1986-05 | 6
YYC | 4 | 1988-02 | 1
ICN | 1 | 1988-09 | 1
FCO | 2 | 1990-06 | 1
CMF | 4 | 1992-02 | 1
BCN | 1 | 1992-07 | 1
SVQ | 3 | 1992-04 | 6
OSL | 4 | 1994-02 | 1
LAX | 2 | 1994-06 | 1
ATL | 1 | 1996-07 | 1
NGO | 4 | 1998-02 | 1
CDG | 2 | 1998-06 | 1
SYD | 1 | 2000-09 | 1
HAJ | 3 | 2000-06 | 5
SLC | 4 | 2002-02 | 1
ICN | 2 | 2002-06 | 1
ATH | 1 | 2004-08 | 1
NGO | 3 | 2005-03 | 6
TRN | 4 | 2006-02 | 1
BER | 2 | 2006-06 | 1
PEK | 1 | 2008-08 | 1
YVR | 4 | 2010-02 | 1
PVG | 3 | 2010-05 | 6
JNB | 2 | 2010-06 | 1
LHR | 1 | 2012-07 | 1
AER | 4 | 2014-02 | 1
GIG | 2 | 2014-06 | 1
MXP | 3 | 2015-05 | 6
GIG | 1 | 2016-08 | 1
ICN | 4 | 2018-02 | 1
SVO | 2 | 2018-06 | 1
HND | 1 | 2021-07 | 1
DXB | 3 | 2021-10 | 6
PEK | 4 | 2022-02 | 1
DOH | 2 | 2022-11 | 1
CDG | 1 | 2024-07 | 1
KIX | 3 | 2025-04 | 6
MXP | 4 | 2026-02 | 1
JFK | 2 | 2026-06 | 1
LAX | 1 | 2028-07 | 1
NCE | 4 | 2030-02 | 1
MAD | 2 | 2030-06 | 1
BNE | 1 | 2032-07 | 1
`;
