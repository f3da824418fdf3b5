/*
 * Turns a connection text into database settings and runs single statements over a short-lived
 * connection. Failures to connect or to execute come back as the driver's text.
 */
#include "support/postgres/postgres_server.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver::test {

DatabaseSettings ReadPostgresSettings(const QString& text)
{
    DatabaseSettings settings;
    settings.dialect = SqlDialect::Postgres;
    // Pairs are split at spaces, so a value cannot hold one; unknown keys are passed over, and a
    // port that is no number becomes 0.
    for (const QString& pair : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString key = pair.section(u'=', 0, 0);
        // All that follows the first equals sign, so "dbname=a=b" gives "a=b".
        const QString value = pair.section(u'=', 1);
        if (key == u"host"_s)
            settings.host = value;
        else if (key == u"port"_s)
            settings.port = value.toInt();
        else if (key == u"user"_s)
            settings.user = value;
        else if (key == u"dbname"_s)
            settings.name = value;
        else if (key == u"password"_s)
            settings.password = value;
    }
    return settings;
}

/// Runs one statement on the named server's own database, outside any test database.
QString RunOnPostgres(const DatabaseSettings& settings, const QString& statement)
{
    // A fresh name for each call, as adding a connection under a name in use would replace that
    // one.
    const QString name = u"kestrane-test-admin-"_s + QUuid::createUuid().toString(QUuid::Id128);
    QString error;
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(u"QPSQL"_s, name);
        admin.setHostName(settings.host);
        admin.setPort(settings.port);
        admin.setUserName(settings.user);
        admin.setPassword(settings.password);
        admin.setDatabaseName(settings.name);
        if (!admin.open()) {
            error = admin.lastError().text();
        } else {
            QSqlQuery query(admin);
            if (!query.exec(statement))
                error = query.lastError().text();
        }
    }
    // Qt wants no QSqlDatabase or QSqlQuery left on a connection that is removed, so both end with
    // the block above.
    QSqlDatabase::removeDatabase(name);
    return error;
}

} // namespace kestrane::projectserver::test
