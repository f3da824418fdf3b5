/*
 * Turns the embedded schema scripts into single statements that can be run one at a time. The
 * dialect and version pick a script, which is split line by line rather than parsed as SQL.
 */
#include "projectserver/schema_text.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver {

namespace {

QString MigrationResource(SqlDialect dialect, int version)
{
    const QString stem = dialect == SqlDialect::Sqlite ? u"sqlite"_s : u"postgres"_s;
    return u":/projectserver/%1_%2.sql"_s.arg(stem).arg(version);
}

} // namespace

QStringList SplitStatements(const QString& text)
{
    QStringList statements;
    QString statement;
    for (const QString& line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u"--"))
            continue;
        statement += line + u'\n';
        // Only a semicolon that ends a line closes a statement; one followed by a trailing comment
        // does not.
        if (trimmed.endsWith(u';')) {
            // Trimming first drops the added newline, so the chop takes the semicolon.
            statements.append(statement.trimmed().chopped(1));
            statement.clear();
        }
    }
    Q_ASSERT_X(statement.trimmed().isEmpty(), "SplitStatements", "a schema text ends inside a statement");
    return statements;
}

QStringList GetMigrationStatements(SqlDialect dialect, int version)
{
    QFile file(MigrationResource(dialect, version));
    if (version < 1 || version > kSchemaVersion || !file.open(QIODevice::ReadOnly))
        return {};
    return SplitStatements(QString::fromUtf8(file.readAll()));
}

} // namespace kestrane::projectserver
