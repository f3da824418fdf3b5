#include "launchers/start/bootstrap.h"

#include "platform/processes.h"
#include "platform/shell.h"

using namespace Qt::StringLiterals;

namespace kestrane {

void RunBootstrap(const QString& argumentText, const QString& programFolder)
{
    if (argumentText.startsWith(kDocumentMark)) {
        OpenWithShell(argumentText.mid(1));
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
