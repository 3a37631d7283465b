-- Units of measure. EquivalentValue is the size of one unit in the base unit of its type
-- (W for capacity, Pa for pressure). The combos list the rows with UK = 0, sorted by
-- text: the temperature texts are chosen so that Celsius sorts first and Kelvin second
-- under any collation.
INSERT INTO [UNITA DI MISURA - DETAIL] (ID, UNIT, EquivalentValue, OFFSET, DECIMAL, TYPE, UK) VALUES
  (1,   'Celsius (°C)',     1.0,          0.0,     1, 1,  0),
  (2,   'Kelvin (K)',       1.0,       -273.15,    2, 1,  0),
  (3,   'Fahrenheit (°F)',  0.5555556,  -17.7778,  1, 1,  1),
  (45,  'Pa',               1.0,          0.0,     0, 9,  0),
  (46,  'kPa',           1000.0,          0.0,     2, 9,  0),
  (47,  'mbar',           100.0,          0.0,     2, 9,  0),
  (48,  'mmH2O',            9.80665,      0.0,     1, 9,  0),
  (49,  'inWG',           249.089,        0.0,     2, 9,  1),
  (60,  'W',                1.0,          0.0,     0, 10, 0),
  (61,  'kcal/h',           1.163,        0.0,     0, 10, 0),
  (62,  'kW',            1000.0,          0.0,     2, 10, 0),
  (63,  'frig/h',           1.163,        0.0,     0, 10, 0),
  (64,  'BTU/h',            0.29307107,   0.0,     0, 10, 0),
  (65,  'TR',            3516.853,        0.0,     2, 10, 0),
  (66,  'MBH',            293.07107,      0.0,     1, 10, 1),
  (108, 'kg/m³',            1.0,          0.0,     3, 17, 0),
  (109, 'g/l',              1.0,          0.0,     3, 17, 0),
  (110, 'lb/ft³',          16.018463,     0.0,     3, 17, 1);
