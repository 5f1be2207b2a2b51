/*
 * Keeps one shared connection as a function-local static that owns the SqlConnection given to
 * Attach until Close. It also builds connect strings that wait 250 on the first attempt and 3000
 * on later ones.
 */
#include "db/DbConnection.h"

#include "platform/SqlConnection.h"

namespace daybrook {

std::string DbConnection::ConnectString(int attempt, const std::string& path)
{
    return SqlConnection::ConnectString(path, attempt == 0 ? 250 : 3000);
}

DbConnection& DbConnection::Shared()
{
    static DbConnection connection;
    return connection;
}

void DbConnection::Attach(std::unique_ptr<SqlConnection> sql)
{
    m_sql = std::move(sql);
}

void DbConnection::Close()
{
    m_sql.reset();
}

} // namespace daybrook
