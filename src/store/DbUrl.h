#pragma once

#include <QString>

// Where the database lives: "sqlite:PATH" or "mysql://user:password@host:port/database".
struct DbUrl {
    enum class Kind { Invalid, SQLite, MySQL };
    Kind kind = Kind::Invalid;
    QString path; // SQLite file
    QString user;
    QString password;
    QString host;
    int port = 3306;
    QString database;

    static DbUrl parse(const QString &text);
    QString toString() const;
    bool isValid() const { return kind != Kind::Invalid; }
};
