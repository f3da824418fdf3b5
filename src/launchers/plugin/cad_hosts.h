/// The drawing hosts that the plug-in launcher knows: how their main window is found and told apart.
#pragma once

#include "platform/endpoint_token.h"

#include <QString>

#include <span>
#include <vector>

class QWidget;

namespace kestrane {

/// The number of a host kind, as the install dialog's list and the command line carry it.
using CadHostKind = int;
inline constexpr CadHostKind kNoCadHost = -1;

struct CadHostRow {
    CadHostKind kind;
    QStringView displayName; ///< In the messages and the install dialog's list.
    QStringView process;     ///< The host's program file.
    QStringView captionWord; ///< In the lower-cased title of its main window.
    QStringView pluginFile;  ///< In the program folder.
};

std::span<const CadHostRow> CadHostRows();
/// Null for a kind that no row carries.
const CadHostRow* FindCadHostRow(CadHostKind kind);

/// The main windows of the running hosts of that kind on this desktop, the first of each process, from the
/// top of the window order; none for a kind that no row carries.
std::vector<EndpointToken> ListCadMainWindows(CadHostKind kind);

/// The running host's main window. None, after telling the user why, when no host of that kind runs or
/// when two do; none without a message for a kind that no row carries.
EndpointToken FindCadMainWindow(CadHostKind kind, QWidget* owner = nullptr);

/// The kind whose caption word stands in the first 100 characters of the window's title; kNoCadHost.
CadHostKind GetCadKindFromWindow(EndpointToken window);

/// The plug-in's window inside the host's: there while the plug-in is loaded.
EndpointToken FindPluginWindow(EndpointToken mainWindow);
/// The window of the main program that works in the host; none while none runs there.
EndpointToken FindMainProgramWindow(EndpointToken mainWindow);
/// The host's command line, which takes text as typed input.
EndpointToken FindCommandLineWindow(EndpointToken mainWindow);

/// The title of a host window, lower-cased; empty when the window is gone.
QString GetLowerCaption(EndpointToken window);

} // namespace kestrane
