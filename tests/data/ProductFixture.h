#pragma once
// A small product database for the recordset tests, opened read-only through the layer.
#include "TestDatabase.h"

namespace fcs::test {

inline constexpr const char* kProductSql = R"sql(
CREATE TABLE [UNITA DI MISURA - DETAIL] (ID INTEGER PRIMARY KEY, UNIT TEXT NOT NULL,
  EquivalentValue REAL NOT NULL, OFFSET REAL NOT NULL DEFAULT 0, DECIMAL INTEGER NOT NULL DEFAULT 2,
  TYPE INTEGER NOT NULL, UK INTEGER NOT NULL DEFAULT 0);
INSERT INTO [UNITA DI MISURA - DETAIL] VALUES (1, '°C', 1, 0, 1, 1, 0), (2, 'K', 1, -273.15, 1, 1, 0),
  (3, 'kW', 1000, 0, 2, 2, 0), (4, '°F', 0.5555, 32, 1, 1, 1);
CREATE TABLE VERSIONE (IDVERSIONE INTEGER PRIMARY KEY, IDSERIE INTEGER NOT NULL, IDDESCR INTEGER,
  NOTE TEXT, ORDINAMENTO INTEGER, PESO REAL);
INSERT INTO VERSIONE VALUES (1, 1, 500, 'black and white', 2, 12.5), (2, 1, 501, NULL, 1, 2),
  (3, 2, 502, 'ROSSO OR BLU', 1, NULL), (4, 2, 503, 'O''Brien', 3, 7.25), (5, 1, 504, 'x', 1, 3);
CREATE VIEW QVERSIONI AS SELECT IDVERSIONE, NOTE FROM VERSIONE WHERE IDSERIE = 1;
)sql";

class ProductDatabase : public DatabaseTest {
protected:
    ProductDatabase() : DatabaseTest("fcsorvane.mdb", kProductSql) {}
};

} // namespace fcs::test
