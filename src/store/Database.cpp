#include "Database.h"

#include "DbError.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>

namespace
{
QAtomicInt connectionCounter;

QString errorText(const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return text;
}
} // namespace

Database::Database(const DbUrl &url, QSqlDatabase db, SqlDialect::Engine engine)
    : m_url(url), m_db(std::move(db)), m_dialect(engine), m_connectionName(m_db.connectionName())
{
}

Database::~Database()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

std::unique_ptr<Database> Database::open(const DbUrl &url)
{
    const QString name = QStringLiteral("talvex-%1").arg(connectionCounter.fetchAndAddRelaxed(1));
    QSqlDatabase db;
    SqlDialect::Engine engine;
    switch (url.kind) {
    case DbUrl::Kind::SQLite: {
        QFileInfo info(url.path);
        QDir().mkpath(info.absolutePath());
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(url.path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        engine = SqlDialect::Engine::SQLite;
        break;
    }
    case DbUrl::Kind::MySQL:
        db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        db.setHostName(url.host);
        db.setPort(url.port);
        db.setUserName(url.user);
        db.setPassword(url.password);
        db.setDatabaseName(url.database);
        engine = SqlDialect::Engine::MySQL;
        break;
    default:
        throw DbError(QStringLiteral("Not a database address. Use sqlite:PATH or "
                                     "mysql://user:password@host:port/database."));
    }
    if (!db.isValid()) {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw DbError(QStringLiteral("The database driver for %1 is not installed.").arg(url.toString()));
    }
    if (!db.open()) {
        const QString message = errorText(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw DbError(QStringLiteral("Could not open the database %1: %2").arg(url.toString(), message));
    }
    std::unique_ptr<Database> result(new Database(url, db, engine));
    if (engine == SqlDialect::Engine::MySQL) {
        result->runRaw(QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_bin"));
        result->runRaw(QStringLiteral("SET SESSION sql_mode = 'NO_ENGINE_SUBSTITUTION'"));
    } else {
        result->runRaw(QStringLiteral("PRAGMA journal_mode=WAL"));
    }
    return result;
}

void Database::runRaw(const QString &sql)
{
    QSqlQuery query(m_db);
    if (!query.exec(sql))
        throw DbError(errorText(query.lastError()), sql);
}

QSqlQuery Database::prepare(const QString &sql)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    const QString translated = m_dialect.translate(sql);
    if (!query.prepare(translated))
        throw DbError(errorText(query.lastError()), translated);
    return query;
}

void Database::exec(QSqlQuery &query)
{
    if (!query.exec())
        throw DbError(errorText(query.lastError()), query.lastQuery());
}

Recordset Database::Execute(const QString &sql, const QVariantList &binds)
{
    int affected = 0;
    return Execute(sql, affected, binds);
}

Recordset Database::Execute(const QString &sql, int &affected, const QVariantList &binds)
{
    const QString translated = m_dialect.translate(sql);
    affected = 0;
    if (translated.isEmpty())
        return {};
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    bool ok;
    if (binds.isEmpty()) {
        ok = query.exec(translated);
    } else {
        ok = query.prepare(translated);
        if (ok) {
            for (const QVariant &v : binds)
                query.addBindValue(v);
            ok = query.exec();
        }
    }
    if (!ok)
        throw DbError(errorText(query.lastError()), translated);
    affected = query.numRowsAffected();
    return Recordset(query);
}

void Database::BeginTrans()
{
    if (m_depth++ == 0) {
        m_rollbackOnly = false;
        if (!m_db.transaction())
            runRaw(m_dialect.beginTransaction());
    }
}

void Database::CommitTrans()
{
    if (m_depth == 0)
        return;
    if (--m_depth > 0)
        return;
    if (m_rollbackOnly) {
        m_db.rollback();
        m_rollbackOnly = false;
        throw DbError(QStringLiteral("The changes were undone because part of the work failed."));
    }
    if (!m_db.commit()) {
        const QString message = errorText(m_db.lastError());
        m_db.rollback();
        throw DbError(message);
    }
}

void Database::RollbackTrans()
{
    if (m_depth == 0)
        return;
    if (--m_depth > 0) {
        m_rollbackOnly = true;
        return;
    }
    m_rollbackOnly = false;
    m_db.rollback();
}

bool Database::tableExists(const QString &name)
{
    return tableNames().contains(name.toLower());
}

QSet<QString> Database::tableNames()
{
    QSet<QString> names;
    for (Recordset rs = Execute(m_dialect.listTablesSql()); !rs.Eof(); rs.MoveNext())
        names.insert(rs.Fields(0).toLower());
    return names;
}
