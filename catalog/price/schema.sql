-- Price database (przinfo.mdb). Prices are list prices in euro; brand 1 is the brand
-- the program prices, brand 2 a second price list on the same products.
CREATE TABLE PREZZIMODELLO (
  IDBATTERIA INTEGER NOT NULL,                -- cooling coil of the product database
  IDVERSIONE INTEGER NOT NULL,
  IDBRAND INTEGER NOT NULL,
  PREZZO REAL NOT NULL,
  PRIMARY KEY (IDBATTERIA, IDVERSIONE, IDBRAND)
);

CREATE TABLE ACCESSORI (
  IDACCESSORIO INTEGER NOT NULL,
  IDBRAND INTEGER NOT NULL,
  PREZZI REAL NOT NULL,
  PRIMARY KEY (IDACCESSORIO, IDBRAND)
);
