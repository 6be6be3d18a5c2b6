#include "HostSetup.h"

#include "store/Database.h"
#include "store/DbError.h"

#include <QDir>
#include <QSettings>

namespace HostSetup
{

QString databaseAddress(const QString &option, const TalvexBase::Paths &paths)
{
    if (!option.trimmed().isEmpty())
        return option.trimmed();
    const QSettings ini(paths.iniFile, QSettings::IniFormat);
    const QString fromIni = ini.value(QStringLiteral("Database/Url")).toString();
    if (!fromIni.trimmed().isEmpty())
        return fromIni.trimmed();
    return QStringLiteral("sqlite:") + QDir(paths.docPath).filePath(QStringLiteral("talvex.db"));
}

std::unique_ptr<TalvexBase> openHost(const QString &dbOption)
{
    const TalvexBase::Paths paths = TalvexBase::defaultPaths();
    const QString address = databaseAddress(dbOption, paths);
    const DbUrl url = DbUrl::parse(address);
    if (!url.isValid())
        throw DbError(QStringLiteral("[%1] is not a database address. Use sqlite:PATH or "
                                     "mysql://user:password@host:port/database.")
                          .arg(address));
    auto host = std::make_unique<TalvexBase>(Database::open(url), paths);
    host->prepareDatabase();
    return host;
}

} // namespace HostSetup
