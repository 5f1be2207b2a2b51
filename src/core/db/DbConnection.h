#pragma once

#include <memory>
#include <string>

namespace daybrook {

class SqlConnection;

// The one database connection the program shares: open (a live connection) or closed.
class DbConnection {
public:
    // The two ways DbBase::Open tries a file: a short wait for a lock held by another process,
    // then a second attempt that waits longer.
    static constexpr int kAttempts = 2;
    static std::string ConnectString(int attempt, const std::string& path);

    static DbConnection& Shared();

    bool IsOpen() const { return m_sql != nullptr; }
    SqlConnection& Sql() { return *m_sql; }
    void Attach(std::unique_ptr<SqlConnection> sql);
    void Close();

private:
    DbConnection() = default;
    std::unique_ptr<SqlConnection> m_sql;
};

} // namespace daybrook
