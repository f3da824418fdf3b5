#include "launchers/plugin/command_delivery.h"

#include "platform/prompts.h"
#include "records/program_message.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QString kPasteText = u"설치가 안될경우 CAD 명령창에 붙여넣기 (^V) 하십시오."_s;

} // namespace

bool SendCadCommand(CadHostKind kind, EndpointToken mainWindow, const QString& text)
{
    if (!FindCadHostRow(kind))
        return false;
    const EndpointToken plugin = FindPluginWindow(mainWindow);
    if (plugin == EndpointToken::None)
        return false;
    // The receiver's answer does not matter: a host that ignores the text has nothing to say.
    SendCopyDataText(plugin, text, CopyDataKind::CancelAndType);
    return true;
}

void DeliverCadCommand(QWidget* owner, CadHostKind kind, EndpointToken mainWindow, const QString& text)
{
    if (SendCadCommand(kind, mainWindow, text))
        return;
    if (const EndpointToken commandLine = FindCommandLineWindow(mainWindow); commandLine != EndpointToken::None) {
        if (SendCopyDataText(commandLine, text, CopyDataKind::Type))
            return;
    }
    QGuiApplication::clipboard()->setText(text);
    CurrentPrompts().ShowMessage({.text = kPasteText, .icon = MessageIcon::Information, .owner = owner});
}

} // namespace kestrane
