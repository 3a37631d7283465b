-- Accessories. ACCESSORI holds each accessory once (family code, text id of the
-- description); ACCESSORI PER MODELLO lists what each version allows, for which models
-- and for which number of pipes (0 = any). Accessories that come in two sizes have one
-- id per size, so that each size has its own price.

INSERT INTO ACCESSORI (IDACCESSORIO, CODICEACC, NOTE, IDDESCR) VALUES
  (101, 'KV3',  'sizes 1-3', 73010),
  (102, 'KV3',  'sizes 4-5', 73010),
  (103, 'KV2',  'sizes 1-3', 73020),
  (104, 'KV2',  'sizes 4-5', 73020),
  (105, 'KV3H', NULL,        73030),
  (110, 'PSC',  NULL,        73040),
  (120, 'FG4',  NULL,        73050),
  (121, 'FF6',  NULL,        73060),
  (130, 'PLM',  'sizes 1-3', 73070),
  (131, 'PLM',  'sizes 4-5', 73070),
  (140, 'PIE',  NULL,        73080),
  (150, 'TC3V', NULL,        73090),
  (151, 'TCEL', NULL,        73100),
  (152, 'TEC',  NULL,        73110),
  (160, 'GRF',  NULL,        73120);

WITH
  -- one line per accessory: order code, short text, size class (S small, L large,
  -- A all sizes of the series, * every model: '99'), pipes it needs and display order
  accessory (IDACCESSORIO, FAMIGLIA, CODICE, DESCRIZIONE, TAGLIA, NTUBI, ORDERACC) AS (VALUES
    (101, 'KV3',  'KV3S',  'Valvola 3 vie',             'S', 0, 10),
    (102, 'KV3',  'KV3L',  'Valvola 3 vie',             'L', 0, 10),
    (103, 'KV2',  'KV2S',  'Valvola 2 vie',             'S', 0, 20),
    (104, 'KV2',  'KV2L',  'Valvola 2 vie',             'L', 0, 20),
    (105, 'KV3H', 'KV3H',  'Valvola 3 vie riscaldamento', 'A', 4, 30),
    (110, 'PSC',  'PSC10', 'Pompa condensa',            '*', 0, 40),
    (120, 'FG4',  'FG4',   'Filtro G4',                 'A', 0, 50),
    (121, 'FF6',  'FF6',   'Filtro F6',                 'A', 0, 55),
    (130, 'PLM',  'PLMS',  'Plenum di mandata',         'S', 0, 60),
    (131, 'PLM',  'PLML',  'Plenum di mandata',         'L', 0, 60),
    (160, 'GRF',  'GRF',   'Griglia di ripresa',        'A', 0, 65),
    (140, 'PIE',  'PIE',   'Piedini',                   'A', 0, 70),
    (150, 'TC3V', 'TC3V',  'Termostato 3 velocità',     'A', 0, 80),
    (151, 'TCEL', 'TCEL',  'Regolatore elettronico',    'A', 0, 85),
    (152, 'TEC',  'TEC10', 'Regolatore 0-10 V',         'A', 0, 90)),
  -- the models of each series by size class
  sizes (IDSERIE, PICCOLI, GRANDI, TUTTI) AS (VALUES
    (1, '11,12,13', '14,15', '11,12,13,14,15'),
    (2, '21,22,23', '24,25', '21,22,23,24,25'),
    (3, '31,32,33', '34,35', '31,32,33,34,35'),
    (4, '41,42,43', '44,45', '41,42,43,44,45')),
  -- the accessory families each version allows
  kit (IDVERSIONE, FAMIGLIE) AS (VALUES
    (1,  ' KV3 KV2 KV3H PSC FG4 PIE TC3V TCEL '),
    (2,  ' KV3 KV2 KV3H PSC FG4 PLM GRF TC3V TCEL '),
    (3,  ' KV3 KV2 KV3H PSC FG4 PLM TC3V TCEL '),
    (4,  ' KV3 KV2 KV3H PSC PIE TC3V TCEL '),
    (5,  ' KV3 KV2 KV3H PSC PLM TC3V TCEL '),
    (6,  ' KV3 KV2 PSC TC3V '),
    (7,  ' KV3 KV2 KV3H PSC FG4 FF6 PLM TCEL '),
    (8,  ' KV3 KV2 KV3H PSC FG4 PIE TCEL '),
    (9,  ' KV3 KV2 KV3H PSC FG4 FF6 PLM TEC '),
    (10, ' KV3 KV2 KV3H PSC FG4 GRF TEC '))
INSERT INTO [ACCESSORI PER MODELLO] (IDACCESSORIO, CODICE, IDVERSIONE, DESCRIZIONE, MODELLI, NTUBI, ORDERACC)
SELECT a.IDACCESSORIO, a.CODICE, k.IDVERSIONE, a.DESCRIZIONE,
       CASE a.TAGLIA WHEN 'S' THEN s.PICCOLI WHEN 'L' THEN s.GRANDI WHEN '*' THEN '99' ELSE s.TUTTI END,
       a.NTUBI, a.ORDERACC
FROM kit k
JOIN VERSIONE v ON v.IDVERSIONE = k.IDVERSIONE
JOIN sizes s ON s.IDSERIE = v.IDSERIE
JOIN accessory a ON instr(k.FAMIGLIE, ' ' || a.FAMIGLIA || ' ') > 0
ORDER BY k.IDVERSIONE, a.ORDERACC, a.IDACCESSORIO;

