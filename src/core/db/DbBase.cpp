#include "db/DbBase.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "base/ProcessLifetime.h"
#include "db/DbConnection.h"
#include "platform/SqlConnection.h"
#include "platform/SqlError.h"
#include "platform/Text.h"

#include <algorithm>

namespace daybrook {

namespace {

// SQLite parses a chain of ORs as one nested expression of limited depth (1000), so a long
// id list is deleted in slices, all inside the one transaction.
constexpr std::size_t kIdsPerStatement = 200;

std::string IdFilter(const char* table, std::vector<int>::const_iterator begin,
                     std::vector<int>::const_iterator end)
{
    std::string filter;
    for (auto it = begin; it != end; ++it) {
        if (!filter.empty())
            filter += " OR ";
        filter += Format("%s.[_id]=%d", table, *it);
    }
    return filter;
}

DbBase::Connector& CurrentConnector()
{
    static DbBase::Connector connector;
    return connector;
}
} // namespace

DbBase::DbBase()
{
    // Open has logged why it failed; every operation of the object then reports 0.
    static_cast<void>(Open({}));
}

int DbBase::Open(const std::string& path)
{
    DbConnection& connection = DbConnection::Shared();
    if (connection.IsOpen())
        return 1;
    // The connection was closed for good at shutdown; a late caller must not open it again.
    if (ProcessEnded()) {
        AppLog::Instance().Add("DbBase::Open()",
                               "Programming error: the database used after shutdown; not opened");
        return 0;
    }
    const std::string file = path.empty() ? DatabaseFullPath() : path;
    const Connector& connector = CurrentConnector();
    for (int attempt = 0; attempt < DbConnection::kAttempts; ++attempt) {
        const std::string connect = DbConnection::ConnectString(attempt, file);
        try {
            std::unique_ptr<SqlConnection> sql =
                connector ? connector(connect) : SqlConnection::Connect(connect);
            if (!sql)
                return 0;
            connection.Attach(std::move(sql));
            return 1;
        } catch (const SqlError& error) {
            LogFailure("DbBase::Open()", error);
        } catch (const std::exception& error) {
            LogFailure("DbBase::Open()", error);
            return 0;
        }
    }
    return 0;
}

void DbBase::Close()
{
    DbConnection::Shared().Close();
}

bool DbBase::IsOpen()
{
    return DbConnection::Shared().IsOpen();
}

void DbBase::SetConnector(Connector connector)
{
    CurrentConnector() = std::move(connector);
}

std::string DbBase::EscapeApostrophes(std::string_view text)
{
    std::string stored;
    stored.reserve(text.size());
    for (const char c : text) {
        if (c == '\'')
            stored += "~`~";
        else
            stored += c;
    }
    return stored;
}

std::string DbBase::RestoreApostrophes(std::string_view stored)
{
    std::string text;
    text.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored.compare(i, 3, "~`~") == 0) {
            text += '\'';
            i += 2;
        } else {
            text += stored[i];
        }
    }
    return text;
}

int DbBase::CreateTableWith(std::string_view sql, const std::string& place)
{
    if (!IsOpen())
        return 0;
    try {
        Connection().Execute(sql);
        return 1;
    } catch (const std::exception& error) {
        LogFailure(place, error);
    }
    return 0;
}

void DbBase::LogFailure(const std::string& place, const std::exception& error)
{
    if (dynamic_cast<const SqlError*>(&error))
        AppLog::Instance().Add(place, error.what());
    else
        AppLog::Instance().Add(place + " 2", Utf8Left(error.what(), 255));
}

DbBase::Transaction::Transaction()
{
    if (!IsOpen())
        return;
    try {
        m_sql = std::make_unique<SqlTransaction>(Connection());
    } catch (const std::exception& error) {
        LogFailure("DbBase::Transaction()", error);
        m_sql.reset();
    }
}

DbBase::Transaction::~Transaction() = default;

int DbBase::Transaction::Commit()
{
    if (!m_sql || !IsOpen())
        return 0;
    try {
        m_sql->Commit();
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbBase::Transaction::Commit()", error);
        return 0;
    }
}

int DbBase::DeleteIdList(const char* table, std::vector<int> ids)
{
    SqlConnection& db = Connection();
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    SqlTransaction transaction(db);
    for (std::size_t start = 0; start < ids.size(); start += kIdsPerStatement) {
        const auto begin = ids.begin() + static_cast<std::ptrdiff_t>(start);
        const auto end = ids.begin() + static_cast<std::ptrdiff_t>(
                                           std::min(ids.size(), start + kIdsPerStatement));
        db.Execute(Format("DELETE FROM %s WHERE ", table) + IdFilter(table, begin, end));
    }
    transaction.Commit();
    return 1;
}

SqlConnection& DbBase::Connection()
{
    return DbConnection::Shared().Sql();
}

} // namespace daybrook
