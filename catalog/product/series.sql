-- Series, models and versions.
-- Model ids are two-digit numbers without "99", so that no id is part of another in the
-- model lists of the accessories ("99" there means every model); 86 and 87 are not used.
-- Rows are inserted in display order: models are listed in the order of the table.

INSERT INTO SERIE (IDSERIE, IDCATEGORIA, NOMESERIE, IMMAGINE, NASCONDIFILTRI, CURVE, CERTIFICATA, ORDINAMENTO, VOLT010) VALUES
  -- three-speed fan, 2 and 4 pipes, filter and plenum options shown
  (1, 1, 'Arvena',           'arvena.bmp', 0, 0, 0, 10, 0),
  -- three-speed fan with certified performance
  (2, 1, 'Borea',            'borea.bmp',  1, 0, 1, 20, 0),
  -- electronic fan, six speed steps, performance from the fan curves
  (3, 2, 'Cendra EC',        'cendra.bmp', 0, 1, 0, 30, 0),
  -- electronic fan driven by a 0-10 V signal
  (4, 2, 'Cendra EC 0-10V',  'cendra.bmp', 0, 1, 0, 40, 1);

INSERT INTO MODELLO (IDMODELLO, NOMEMODELLO, IDSERIE, PDFLINK) VALUES
  (11, 'ARV 15', 1, NULL),
  (12, 'ARV 25', 1, NULL),
  (13, 'ARV 35', 1, NULL),
  (14, 'ARV 45', 1, '_L'),
  (15, 'ARV 55', 1, '_L'),
  (21, 'BRA 12', 2, NULL),
  (22, 'BRA 22', 2, NULL),
  (23, 'BRA 32', 2, NULL),
  (24, 'BRA 42', 2, '_L'),
  (25, 'BRA 52', 2, '_L'),
  (31, 'CDR 10', 3, NULL),
  (32, 'CDR 20', 3, NULL),
  (33, 'CDR 30', 3, NULL),
  (34, 'CDR 40', 3, '_L'),
  (35, 'CDR 50', 3, '_L'),
  (41, 'CDR 10 V', 4, NULL),
  (42, 'CDR 20 V', 4, NULL),
  (43, 'CDR 30 V', 4, NULL),
  (44, 'CDR 40 V', 4, '_L'),
  (45, 'CDR 50 V', 4, '_L');

-- IDDESCR: text id of the name; IDDESCRSTAMPA: text id of the printed description.
-- Drawings: DWG\ + PDFFILE + the model's PDFLINK + .docx
INSERT INTO VERSIONE (IDVERSIONE, IDSERIE, IDDESCR, ORDINAMENTO, DESCRIZIONE, IDDESCRSTAMPA, PRESSIONESEL, PDFFILE, CODICE, IMMAGINE, RISERVA10, TUBIFISSI) VALUES
  (1,  1, 70010, 10, 'VM', 71010, 0, 'ARV_VM', 'VM', '',              NULL, 0),
  (2,  1, 70020, 20, 'VI', 71020, 1, 'ARV_VI', 'VI', '',              NULL, 0),
  (3,  1, 70030, 30, 'OI', 71030, 1, 'ARV_OI', 'OI', 'arvena_oi.bmp', NULL, 0),
  (4,  2, 70010, 10, 'VM', 71040, 0, 'BRA_VM', 'VM', '',              NULL, 0),
  (5,  2, 70040, 20, 'OC', 71050, 1, 'BRA_OC', 'OC', '',              NULL, 0),
  (6,  2, 70050, 30, 'P2', 71060, 0, 'BRA_P2', 'P2', '',              NULL, 1),
  (7,  3, 70040, 10, 'OC', 71070, 1, 'CDR_OC', 'OC', '',              NULL, 0),
  (8,  3, 70010, 20, 'VM', 71080, 0, 'CDR_VM', 'VM', '',              NULL, 0),
  (9,  4, 70040, 10, 'OC', 71090, 1, 'CDR_OC', 'OC', '',              NULL, 0),
  (10, 4, 70020, 20, 'VI', 71100, 1, 'CDR_VI', 'VI', '',              NULL, 0);
