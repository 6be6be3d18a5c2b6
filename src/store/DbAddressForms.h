#pragma once

#include <QString>

// The forms a database address takes, as a message that refuses one tells them.
inline QString databaseAddressForms()
{
    return QStringLiteral("sqlite:PATH or mysql://user:password@host:port/database");
}
