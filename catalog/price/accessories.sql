-- Accessory prices, euro. Brand 2 lists the same accessories at 8 % less.
INSERT INTO ACCESSORI (IDACCESSORIO, IDBRAND, PREZZI) VALUES
  (101, 1, 118.00),   -- 3-way valve kit, sizes 1-3
  (102, 1, 136.00),   -- 3-way valve kit, sizes 4-5
  (103, 1, 104.00),   -- 2-way valve kit, sizes 1-3
  (104, 1, 121.00),   -- 2-way valve kit, sizes 4-5
  (105, 1, 112.00),   -- 3-way valve kit, heating coil
  (110, 1, 165.00),   -- condensate pump
  (120, 1, 38.50),    -- G4 filter
  (121, 1, 74.00),    -- F6 filter
  (130, 1, 96.00),    -- supply plenum, sizes 1-3
  (131, 1, 128.00),   -- supply plenum, sizes 4-5
  (140, 1, 42.00),    -- feet
  (150, 1, 58.00),    -- 3-speed wall thermostat
  (151, 1, 142.00),   -- electronic controller
  (152, 1, 168.00),   -- 0-10 V controller
  (160, 1, 54.00);    -- return grille with filter

INSERT INTO ACCESSORI (IDACCESSORIO, IDBRAND, PREZZI)
SELECT IDACCESSORIO, 2, round(PREZZI * 0.92, 2) FROM ACCESSORI WHERE IDBRAND = 1;
