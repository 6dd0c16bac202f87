#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora::journal {

// One prepared statement, finalised with its owner. Prepare's, Step's and the binders'
// result is SQLite's extended result code; the statement holds no text of its values.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    int Prepared() const { return prepared_; }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int Step();

    int Bind(int index, std::int64_t value);
    int BindNull(int index);
    int BindText(int index, std::string_view value);
    // Bytes as a BLOB, NUL and invalid UTF-8 kept; an empty one is a zero-length BLOB.
    int BindBytes(int index, std::string_view value);

    std::int64_t Integer(int column) const;
    bool IsNull(int column) const;
    // A TEXT or BLOB column's bytes, whatever they are.
    std::string Bytes(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
    int prepared_ = 0;
};

} // namespace velmora::journal
