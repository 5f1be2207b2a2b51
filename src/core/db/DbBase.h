#pragma once

#include <functional>
#include <memory>
#include <string>

namespace daybrook {

class SqlConnection;

// Base of the table classes. A table object holds no data: it is a handle on the one
// connection the whole program shares. Constructing one opens that connection on the current
// database (when it is not open yet); destroying any one closes it for all.
class DbBase {
public:
    DbBase();
    virtual ~DbBase();
    DbBase(const DbBase&) = delete;
    DbBase& operator=(const DbBase&) = delete;

    // 1 when the shared connection is open (or already was: the path is then ignored), else 0.
    // An empty path means the current database, DatabaseFullPath(). Never creates a file.
    static int Open(const std::string& path);
    static void Close();
    static bool IsOpen();

    // Makes the connection for one connect string (see DbConnection.h). Returns nullptr for a
    // plain failure, throws SqlError for a database error and any other exception otherwise.
    // Tests replace it to make an attempt fail; an empty function restores the real one.
    using Connector = std::function<std::unique_ptr<SqlConnection>(const std::string& connect)>;
    static void SetConnector(Connector connector);

protected:
    // The open connection; only valid after IsOpen() returned true.
    static SqlConnection& Connection();
};

} // namespace daybrook
