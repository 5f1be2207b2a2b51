#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace daybrook {

class SqlConnection;
class SqlTransaction;

// Base of the table classes. A table object holds no data: it is a handle on the one
// connection the whole program shares. Constructing one opens that connection on the current
// database (when it is not open yet); destroying one leaves it open for the others. Only an
// explicit Close (at shutdown, before a new database is made, around a compaction) ends it.
class DbBase {
public:
    DbBase();
    virtual ~DbBase() = default;
    DbBase(const DbBase&) = delete;
    DbBase& operator=(const DbBase&) = delete;

    // 1 when the shared connection is open (or already was: the path is then ignored), else 0.
    // An empty path means the current database, DatabaseFullPath(). Never creates a file.
    // After EndProcess it opens nothing (0, logged as a programming error).
    [[nodiscard]] static int Open(const std::string& path);
    static void Close();
    static bool IsOpen();

    // Makes the connection for one connect string (see DbConnection.h). Returns nullptr for a
    // plain failure, throws SqlError for a database error and any other exception otherwise.
    // Tests replace it to make an attempt fail; an empty function restores the real one.
    using Connector = std::function<std::unique_ptr<SqlConnection>(const std::string& connect)>;
    static void SetConnector(Connector connector);

    // Groups several table operations into one transaction: each joins it instead of
    // committing on its own. Not committed by the end of its scope, all of it is rolled back.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // False when the connection is closed or the transaction could not begin.
        bool Ok() const { return m_sql != nullptr; }
        // 1 when everything is on disk, else 0 (and nothing is).
        [[nodiscard]] int Commit();

    private:
        std::unique_ptr<SqlTransaction> m_sql;
    };

    // Stored free texts carry every apostrophe as the three characters "~`~".
    static std::string EscapeApostrophes(std::string_view text);
    static std::string RestoreApostrophes(std::string_view stored);

protected:
    // The open connection; only valid after IsOpen() returned true.
    static SqlConnection& Connection();

    // Writes a failure caught at place to the application log: a database error under place
    // with the engine's message, any other error under place + " 2" with its text cut to 255
    // characters.
    static void LogFailure(const std::string& place, const std::exception& error);

    // Runs a CREATE TABLE statement: 1 / 0, a failure logged by LogFailure under place.
    [[nodiscard]] static int CreateTableWith(std::string_view sql, const std::string& place);
    // Deletes the rows of table whose _id is listed, in one transaction, the filter naming the
    // ids in ascending order ("Todo.[_id]=3 OR Todo.[_id]=7"). 1, or throws SqlError.
    static int DeleteIdList(const char* table, std::vector<int> ids);
};

} // namespace daybrook
