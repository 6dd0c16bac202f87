/*
 * Wraps one SQLite prepared statement: it is compiled on construction, then bound, stepped and
 * read by column, and finalised on destruction. A failed prepare leaves the statement null, and
 * Step then returns the prepare's code, so the error also shows where the statement is run.
 */
#include "sqlite_statement.h"

#include <sqlite3.h>

namespace velmora::journal {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql)
{
    prepared_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

int SqliteStatement::Step() { return statement_ == nullptr ? prepared_ : sqlite3_step(statement_); }

int SqliteStatement::Bind(int index, std::int64_t value) { return sqlite3_bind_int64(statement_, index, value); }

int SqliteStatement::BindNull(int index) { return sqlite3_bind_null(statement_, index); }

int SqliteStatement::BindText(int index, std::string_view value)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the view need not outlive
    // it.
    return sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int SqliteStatement::BindBytes(int index, std::string_view value)
{
    // A null pointer would bind NULL, so an empty view passes a real address with length 0.
    static const char kEmpty = 0;
    return sqlite3_bind_blob64(statement_, index, value.empty() ? &kEmpty : value.data(), value.size(),
                               SQLITE_TRANSIENT);
}

std::int64_t SqliteStatement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

bool SqliteStatement::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

std::string SqliteStatement::Bytes(int column) const
{
    const void* bytes = sqlite3_column_blob(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    // A zero-length BLOB reads as a null pointer too, so NULL and empty both give ""; IsNull tells
    // them apart.
    if (bytes == nullptr || size <= 0)
        return {};
    return std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

} // namespace velmora::journal
