-- Language database (language.mdb): the list of languages and one text table per
-- language, named as the language. The text is the third column of a text table.
CREATE TABLE LINGUAGGI (
  IDLINGUA INTEGER PRIMARY KEY,
  LINGUA TEXT NOT NULL UNIQUE                 -- name of the text table
);

CREATE TABLE [Italiano] (
  IDDESCR INTEGER PRIMARY KEY,
  CONTESTO TEXT,                              -- where the text is shown
  TESTO TEXT NOT NULL
);

CREATE TABLE [English] (
  IDDESCR INTEGER PRIMARY KEY,
  CONTESTO TEXT,
  TESTO TEXT NOT NULL
);

INSERT INTO LINGUAGGI (IDLINGUA, LINGUA) VALUES (1, 'Italiano'), (2, 'English');
