#include "launchers/start/bootstrap.h"

#include "platform/processes.h"
#include "platform/shell.h"

#include <QDir>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

/// A document named by its full path goes to the desktop whether or not the file is there: the desktop
/// says so when it has nothing to open.
QString DocumentAddress(const QString& document)
{
    return QDir::isAbsolutePath(document) ? QUrl::fromLocalFile(document).toString(QUrl::FullyEncoded) : document;
}

} // namespace

void RunBootstrap(const QString& argumentText, const QString& programFolder)
{
    if (argumentText.startsWith(kDocumentMark)) {
        OpenWithShell(DocumentAddress(argumentText.mid(1)));
        return;
    }
    if (argumentText == kLauncherKeyword) {
        StartProgram(programFolder + u'/' + kPluginLauncherName.toString());
        return;
    }
    const QStringList passed = argumentText.isEmpty() ? QStringList{} : QStringList{argumentText};
    StartProgram(programFolder + u'/' + kMainProgramName.toString(), passed);
}

} // namespace kestrane
