#include "launchers/plugin/loader_file.h"

#include "platform/program_language.h"
#include "platform/prompts.h"
#include "platform/user_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kMaxFreeNameCounter = 999;
const QString kLoadedAlert = u"(alert \"QoEdit CAD Plugin Loaded !.\")"_s;
const QString kUnloadedAlert = u"(alert \"QoEdit CAD Plugin unloaded.\")"_s;

QString CreateFailedText(const QString& path)
{
    return QCoreApplication::translate(kMessageContext, "Fail to create temp file - %1").arg(path);
}

/// The loader's path: the usual one when it can be deleted, else the first free "v" name beside it.
QString FreeLoaderPath(const QDir& folder)
{
    const QString name = kLoaderFileName.toString();
    const QString usual = folder.filePath(name);
    QFile::remove(usual);
    if (!QFile::exists(usual))
        return usual;
    for (int counter = 0; counter <= kMaxFreeNameCounter; ++counter) {
        const QString candidate = counter == 0 ? u"v_%1"_s.arg(name) : u"v%1_%2"_s.arg(counter).arg(name);
        if (!folder.exists(candidate))
            return folder.filePath(candidate);
    }
    return usual;
}

QStringList LoaderStatements(const CadHostRow& row, const QString& programFolder, LoaderMode mode, bool alert)
{
    const QString plugin = LispString(QDir::fromNativeSeparators(programFolder) + u'/' + row.pluginFile.toString());
    if (mode == LoaderMode::LoadWithStartSettings || mode == LoaderMode::LoadOnly) {
        QStringList load{u"(arxload %1)"_s.arg(plugin), u"(command \"QoEditRegister\")"_s, u"(princ)"_s};
        if (alert)
            load << kLoadedAlert;
        return load;
    }
    QStringList unload;
    if (mode == LoaderMode::UnregisterAndUnload)
        unload << u"(command \"QoEditUnregister\")"_s;
    unload << u"(arxunload %1)"_s.arg(LispString(row.pluginFile.toString()));
    if (alert)
        unload << kUnloadedAlert;
    return unload;
}

} // namespace

QString LispString(const QString& text)
{
    QString escaped = text;
    escaped.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s);
    return u'"' + escaped + u'"';
}

QString MakeLoadCommand(const QString& loaderPath)
{
    return u"(load %1) "_s.arg(LispString(loaderPath));
}

QString WriteLoaderFile(CadHostKind kind, const QString& programFolder, LoaderMode mode, bool alert,
                        QWidget* owner)
{
    const QString path = FreeLoaderPath(QDir(GetConfigFolder()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        CurrentPrompts().ShowMessage({.text = CreateFailedText(path), .icon = MessageIcon::Error, .owner = owner});
        return {};
    }
    QStringList statements;
    if (const CadHostRow* row = FindCadHostRow(kind))
        statements = LoaderStatements(*row, programFolder, mode, alert);
    for (const QString& statement : statements)
        file.write(statement.toUtf8() + '\n');
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        file.close();
        QFile::remove(path);
        CurrentPrompts().ShowMessage({.text = CreateFailedText(path), .icon = MessageIcon::Error, .owner = owner});
        return {};
    }
    return QDir::fromNativeSeparators(path);
}

} // namespace kestrane
