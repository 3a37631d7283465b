-- Calculation coefficient read at start-up.
INSERT INTO COEFF (COEFFICIENTE) VALUES (20.0);
