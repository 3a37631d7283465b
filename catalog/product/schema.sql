-- Product database (fcsorvane.mdb): tables and columns.
-- The program reads many columns by position, so the column order of every table
-- below is part of the format; columns named RISERVAn hold a position and nothing else.
-- Flags are INTEGER 0/1; numbers the program copies into result records keep their
-- declared type (INTEGER = 32-bit integer, REAL = double).

CREATE TABLE COEFF (
  COEFFICIENTE REAL NOT NULL                  -- 0 calculation coefficient
);

CREATE TABLE SERIE (
  IDSERIE INTEGER PRIMARY KEY,                -- 0
  IDCATEGORIA INTEGER NOT NULL,               -- 1
  NOMESERIE TEXT NOT NULL,                    -- 2 tree text and offer sheet name
  IMMAGINE TEXT,                              -- 3 picture under bmp\
  NASCONDIFILTRI INTEGER NOT NULL DEFAULT 0,  -- 4 1 = no filter / plenum options
  CURVE INTEGER NOT NULL DEFAULT 0,           -- 5 1 = electronic fan described by curves
  CERTIFICATA INTEGER NOT NULL DEFAULT 0,     -- 6 1 = certified performance table
  ORDINAMENTO INTEGER NOT NULL,               -- 7 order in the tree
  VOLT010 INTEGER NOT NULL DEFAULT 0          -- 8 1 = 0-10 V fan control
);

CREATE TABLE MODELLO (
  IDMODELLO INTEGER PRIMARY KEY,              -- 0
  NOMEMODELLO TEXT NOT NULL,                  -- 1
  IDSERIE INTEGER NOT NULL REFERENCES SERIE (IDSERIE),
  PDFLINK TEXT                                -- second part of the drawing file name
);

CREATE TABLE VERSIONE (
  IDVERSIONE INTEGER PRIMARY KEY,             -- 0 (99 is reserved: "every version")
  IDSERIE INTEGER NOT NULL REFERENCES SERIE (IDSERIE), -- 1
  IDDESCR INTEGER NOT NULL,                   -- 2 text id of the version name
  ORDINAMENTO INTEGER NOT NULL,               -- 3
  DESCRIZIONE TEXT NOT NULL,                  -- 4 suffix of the chosen model names
  IDDESCRSTAMPA INTEGER NOT NULL DEFAULT 0,   -- 5 text id of the printed description
  PRESSIONESEL INTEGER NOT NULL DEFAULT 0,    -- 6 1 = external pressure selectable
  PDFFILE TEXT NOT NULL DEFAULT '',           -- 7 first part of the drawing file name
  CODICE TEXT NOT NULL DEFAULT '',            -- 8 order code of the version
  IMMAGINE TEXT NOT NULL DEFAULT '',          -- 9 picture under bmp\
  RISERVA10 INTEGER,                          -- 10
  TUBIFISSI INTEGER NOT NULL DEFAULT 0,       -- 11 1 = two pipes only
  CHECK (IDVERSIONE <> 99)
);

CREATE TABLE BATTERIA (
  IDBATTERIA INTEGER PRIMARY KEY,             -- 0
  RANGHI REAL NOT NULL,                       -- 1 rows (a fraction marks a partial row)
  NTUBIRANGO INTEGER NOT NULL,                -- 2 tubes per row
  NCIRCUITI INTEGER NOT NULL,                 -- 3 circuits (parallel water paths)
  IDGEOMETRIA INTEGER NOT NULL,               -- 4 geometry code: tube diameter and pitches
  PASSOALETTE REAL NOT NULL,                  -- 5 fin pitch, mm
  LUNGHEZZA REAL NOT NULL,                    -- 6 finned length (face width), mm
  RISERVA7 TEXT, RISERVA8 TEXT, RISERVA9 TEXT, -- 7..9
  NOMEBATTERIA TEXT NOT NULL,                 -- 10 result name
  IDMODELLO INTEGER NOT NULL REFERENCES MODELLO (IDMODELLO), -- 11
  BATTERIAAUS INTEGER NOT NULL,               -- 12 0 = cooling / main coil, 1 = heating
  PORTATA1 REAL, PORTATA2 REAL, PORTATA3 REAL, PORTATA4 REAL, PORTATA5 REAL, PORTATA6 REAL, -- 13..18 coil air flow per speed, m3/h (17 = fixed flow)
  RISERVA19 REAL,                             -- 19
  RUMORE1 REAL, RUMORE2 REAL, RUMORE3 REAL, RUMORE4 REAL, RUMORE5 REAL, RUMORE6 REAL,       -- 20..25 sound power per speed, dB(A)
  POTENZA1 REAL, POTENZA2 REAL, POTENZA3 REAL, POTENZA4 REAL, POTENZA5 REAL, POTENZA6 REAL, -- 26..31 fan power per speed, W
  PORTATAV1 REAL, PORTATAV2 REAL, PORTATAV3 REAL, PORTATAV4 REAL, PORTATAV5 REAL, PORTATAV6 REAL, -- 32..37 unit air flow per speed, m3/h
  RISERVA38 REAL,                             -- 38
  NTUBI INTEGER NOT NULL,                     -- 39 pipes of the system: 2 or 4
  IDBATTERIAPRINC INTEGER NOT NULL,           -- 40 cooling coil this coil belongs to
  MATERIALETUBO INTEGER NOT NULL,             -- 41 tube material: 1 copper
  RISERVA42 REAL, RISERVA43 REAL,             -- 42, 43
  SPESSOREALETTE REAL NOT NULL,               -- 44 fin thickness, mm
  SPESSORETUBO REAL NOT NULL,                 -- 45 tube wall thickness, mm
  MATERIALEALETTE INTEGER NOT NULL            -- 46 fin material: 1 aluminium
);
CREATE INDEX BATTERIA_PASS ON BATTERIA (IDMODELLO, NTUBI, BATTERIAAUS);

CREATE TABLE PRESSIONEBATTERIA (
  IDMODELLO INTEGER NOT NULL,                 -- 0
  PASCAL REAL NOT NULL,                       -- 1 external static pressure, Pa
  VELMAX INTEGER NOT NULL,                    -- 2 speed numbers, counted from 1
  VELMED INTEGER NOT NULL,                    -- 3
  VELMIN INTEGER NOT NULL,                    -- 4
  PORTATA1 REAL, PORTATA2 REAL, PORTATA3 REAL, PORTATA4 REAL, PORTATA5 REAL, PORTATA6 REAL, -- 5..10 unit air flow per speed, m3/h (< 0 = not available)
  PORTATACALC1 REAL, PORTATACALC2 REAL, PORTATACALC3 REAL, PORTATACALC4 REAL, PORTATACALC5 REAL, PORTATACALC6 REAL, -- 11..16 coil air flow per speed (0 = 95 % of the unit flow)
  RISERVA17 REAL, RISERVA18 REAL, RISERVA19 REAL, RISERVA20 REAL, RISERVA21 REAL, RISERVA22 REAL,
  RISERVA23 REAL, RISERVA24 REAL, RISERVA25 REAL, RISERVA26 REAL, RISERVA27 REAL, RISERVA28 REAL, -- 17..28
  VEL29 INTEGER NOT NULL DEFAULT 0,           -- 29 0-10 V step between minimum and medium (0 = none)
  VEL30 INTEGER NOT NULL DEFAULT 0,           -- 30 0-10 V step between medium and maximum (0 = none)
  PRIMARY KEY (IDMODELLO, PASCAL)
);

-- Electronic fans: per model and speed index (VEL, from 0) three rows with COEF10 = 0:
-- TIPODATO 1 = available pressure curve with the coil, filter and limit coefficients,
-- TIPODATO 2 = absorbed power, TIPODATO 3 = second branch of the pressure curve
-- (breakpoint flow in COEF11). A row polynomial is
-- (COEF9 x^6 + COEF2 x^5 + COEF3 x^4 + COEF4 x^3 + COEF5 x^2 + COEF6 x + COEF7) * COEF8.
CREATE TABLE PRESSIONEBATTERIAVAR (
  IDMODELLO INTEGER NOT NULL,                 -- 0
  VEL INTEGER NOT NULL,                       -- 1 speed index, from 0
  COEF2 REAL, COEF3 REAL, COEF4 REAL, COEF5 REAL, COEF6 REAL, COEF7 REAL,
  COEF8 REAL, COEF9 REAL, COEF10 REAL, COEF11 REAL, -- 2..11
  TIPODATO INTEGER NOT NULL,                  -- 12
  K4A REAL, K4B REAL, K4C REAL,               -- 13..15 coil pressure drop, 4 rows: a x^2 + b x + c, Pa
  K3A REAL, K3B REAL, K3C REAL,               -- 16..18 3 rows
  K2A REAL, K2B REAL, K2C REAL,               -- 19..21 2 rows
  K1A REAL, K1B REAL, K1C REAL,               -- 22..24 1 row
  G4A REAL, G4B REAL, G4AREA REAL,            -- 25..27 G4 filter: a v^2 + b v, face area m2
  PLA REAL, PLB REAL, PLC REAL,               -- 28..30 plenum
  F6A REAL, F6B REAL, F6C REAL,               -- 31..33 F6 filter
  K6A REAL, K6B REAL, K6C REAL,               -- 34..36 6 rows
  VOLT REAL,                                  -- control voltage of the speed
  PORTATAMAX REAL,                            -- start (upper) flow of the solver, m3/h
  PORTATAMIN REAL,                            -- lower flow of the solver, m3/h
  PDCMAX REAL,                                -- highest external pressure, Pa (0 = no limit)
  PRIMARY KEY (IDMODELLO, VEL, TIPODATO)
);

-- Electronic fans: noise per speed index and external pressure.
-- TIPODATO 3 = sound power level, 1 = inlet sound power, 2 = outlet sound power, dB(A).
CREATE TABLE RUMOROSITA (
  IDMODELLO INTEGER NOT NULL,
  VELOCITA INTEGER NOT NULL,
  TIPODATO INTEGER NOT NULL,
  PRESS REAL NOT NULL,
  VAL REAL NOT NULL,
  PRIMARY KEY (IDMODELLO, VELOCITA, TIPODATO, PRESS)
);

-- Certified test points.
CREATE TABLE PRESTAZIONIEUROVENT (
  IDMODELLO INTEGER NOT NULL,                 -- 0
  VELOCITA INTEGER NOT NULL,                  -- 1 speed index, from 0
  PREVALENZA REAL NOT NULL,                   -- 2 external static pressure, Pa
  PORTATA REAL NOT NULL,                      -- 3 air flow, m3/h
  RANGHI REAL NOT NULL,                       -- 4 rows of the coil
  POTTOTALE REAL NOT NULL,                    -- 5 total capacity, kW
  POTSENSIBILE REAL NOT NULL,                 -- 6 sensible capacity, kW
  PDCACQUA REAL NOT NULL,                     -- 7 water pressure drop, kPa
  POTASSORBITA REAL NOT NULL,                 -- 8 fan power input, W
  RUMORE1 REAL NOT NULL,                      -- 9 sound power level, dB(A)
  RUMORE2 REAL NOT NULL,                      -- 10 sound pressure level, dB(A)
  CALDO INTEGER NOT NULL,                     -- 0 cooling, 1 heating
  TEMPIN REAL NOT NULL,                       -- air inlet, C
  UMIN REAL NOT NULL,                         -- air inlet relative humidity, %
  LIQIN REAL NOT NULL,                        -- water inlet, C
  LIQOUT REAL NOT NULL,                       -- water outlet, C
  NTUBI INTEGER NOT NULL
);
CREATE INDEX PRESTAZIONIEUROVENT_MATCH ON PRESTAZIONIEUROVENT (IDMODELLO, VELOCITA, CALDO, NTUBI);

CREATE TABLE [UNITA DI MISURA - DETAIL] (
  ID INTEGER PRIMARY KEY,
  UNIT TEXT NOT NULL,
  EquivalentValue REAL NOT NULL,              -- how many base units (W for capacity) one unit is
  OFFSET REAL NOT NULL DEFAULT 0,
  DECIMAL INTEGER NOT NULL DEFAULT 2,
  TYPE INTEGER NOT NULL,                      -- 1 temperature, 9 pressure, 10 capacity, 17 density
  UK INTEGER NOT NULL DEFAULT 0               -- 1 = imperial list
);

-- Accessories allowed per version; read joined with ACCESSORI, by position:
-- 0..7 this table, 8..11 ACCESSORI.
CREATE TABLE [ACCESSORI PER MODELLO] (
  IDACCMOD INTEGER PRIMARY KEY,               -- 0
  IDACCESSORIO INTEGER NOT NULL REFERENCES ACCESSORI (IDACCESSORIO), -- 1
  CODICE TEXT NOT NULL,                       -- 2 order code
  IDVERSIONE INTEGER NOT NULL,                -- 3
  DESCRIZIONE TEXT NOT NULL,                  -- 4 short text
  MODELLI TEXT NOT NULL,                      -- 5 model ids it fits, or '99' for every model
  NTUBI INTEGER NOT NULL DEFAULT 0,           -- 6 pipes it needs (0 = any)
  ORDERACC INTEGER NOT NULL                   -- 7 display order
);

CREATE TABLE ACCESSORI (
  IDACCESSORIO INTEGER PRIMARY KEY,           -- 8
  CODICEACC TEXT NOT NULL,                    -- 9 family code
  NOTE TEXT,                                  -- 10
  IDDESCR INTEGER NOT NULL                    -- 11 text id of the description
);

-- Overall dimensions in mm; IDVERSIONE 99 = every version of the model.
CREATE TABLE DIMENSIONALE (
  IDMODELLO INTEGER NOT NULL,
  IDVERSIONE INTEGER NOT NULL,
  A INTEGER,
  B INTEGER,
  C INTEGER
);

-- Numbered printed description lines of a version (text ids).
CREATE TABLE DESCRSTAMPAVERSIONE (
  IDVERSIONE INTEGER NOT NULL,
  ORDINE INTEGER NOT NULL,
  IDSTAMPA INTEGER NOT NULL,
  PRIMARY KEY (IDVERSIONE, ORDINE)
);
