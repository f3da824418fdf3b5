/// The one argument with which the plug-in starts the program: '_'-separated tokens, each a sign and a
/// value. "@100_$2_#734_*1_%2" is server index 100, run mode 2, host window 734, auto-login, profile 2.
#pragma once

#include "core/app_core.h"
#include "platform/endpoint_token.h"

#include <QString>
#include <QStringList>

namespace kestrane {

struct StartArguments {
    int serverIndex = 0;
    RunMode runMode = RunMode::StandAlone;
    /// The host's main window; None when started alone.
    EndpointToken cadWindow = EndpointToken::None;
    bool autoLogin = false;
    int loginProfile = 0;

    bool IsStandAlone() const { return runMode == RunMode::StandAlone; }
    bool IsLocal() const { return serverIndex == kLocalServerIndex; }

    /// Tokens with an unknown sign or a value that is no number leave their field as it was.
    static StartArguments Parse(const QString& argument);
    /// From the process's arguments: the first after the program's name, when there is one.
    static StartArguments FromCommandLine(const QStringList& arguments);
    QString Format() const;
};

} // namespace kestrane
