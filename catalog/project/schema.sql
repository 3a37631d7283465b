-- Project database (project.mdb): opened at start-up and kept open; it holds no table
-- the program reads. The version mark gives the file its database header.
PRAGMA user_version = 1;
