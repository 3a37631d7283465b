#pragma once
// Writes rows as SQL INSERT statements, numbers in the C locale.
#include <string>
#include <variant>
#include <vector>

namespace catalogue {

struct Null {};
using SqlValue = std::variant<Null, int, double, std::string>;

class SqlInsert {
public:
    SqlInsert(std::string table, std::vector<std::string> columns);
    // A comment line before the next row.
    void comment(const std::string& text);
    void row(const std::vector<SqlValue>& values);
    // The statement (empty when there are no rows).
    std::string text() const;

private:
    std::string m_table;
    std::vector<std::string> m_columns;
    std::vector<std::string> m_lines;
    int m_rows = 0;
};

std::string sqlLiteral(const SqlValue& value);

// A generated SQL file: a header naming the generator, then the statement.
std::string sqlFileText(const std::string& purpose, const std::string& statement);
void writeSqlFile(const std::string& path, const std::string& purpose, const std::string& statement);

} // namespace catalogue
