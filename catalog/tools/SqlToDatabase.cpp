// Build tool: turns SQL text files into one SQLite database file.
//
//   fcs_sql_to_db <output database> <sql file>...
//
// The files run in the order given, inside one transaction, on a fresh database written
// beside the output and renamed over it at the end, so a failed build never leaves a
// half-filled database behind. Any SQL error names the file and stops with exit code 1.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool readFile(const char* path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool execute(sqlite3* db, const std::string& sql, const char* source)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s: %s\n", source, message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

bool build(const std::string& target, int fileCount, char** files)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", target.c_str(), sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    bool ok = execute(db, "PRAGMA journal_mode=DELETE; BEGIN;", target.c_str());
    for (int i = 0; ok && i < fileCount; ++i) {
        std::string sql;
        if (!readFile(files[i], sql)) {
            std::fprintf(stderr, "%s: cannot read the file\n", files[i]);
            ok = false;
        } else {
            ok = execute(db, sql, files[i]);
        }
    }
    ok = ok && execute(db, "COMMIT; VACUUM;", target.c_str());
    sqlite3_close(db);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output database> <sql file>...\n", argv[0]);
        return 2;
    }
    const std::string output = argv[1];
    const std::string temporary = output + ".building";
    std::remove(temporary.c_str());
    if (!build(temporary, argc - 2, argv + 2)) {
        std::remove(temporary.c_str());
        return 1;
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::perror(output.c_str());
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
