/// A real drawing host for the launcher's tests, started on a drawing of the test's own.
#pragma once

#include "platform/endpoint_token.h"

#include <QProcess>
#include <QTemporaryDir>

namespace kestrane::test {

class HostProgram {
public:
    /// Without `drawing` the drawing is closed on the host's command line once the host has opened it.
    explicit HostProgram(bool drawing = true);
    ~HostProgram();

    /// The host's main window, once it shows; None when it never did.
    EndpointToken Window() const { return window_; }
    qint64 ProcessId() const { return process_.processId(); }

private:
    /// Whether the host's window shows, with the drawing in its title or with none; notes the window.
    bool NoteWindow(bool drawing);

    QTemporaryDir folder_;
    QProcess process_;
    EndpointToken window_ = EndpointToken::None;
};

/// How long the host is given to show a window or answer, in the optimised build.
inline constexpr int kHostLimitMs = 20'000;

/// Keeps the events going until `done` holds or `ms`, stretched by the build's slowdown, have passed; gives
/// `done` at the end.
bool WaitUntil(const std::function<bool()>& done, int ms = kHostLimitMs);

/// The lines of the host's autoload list that name the plug-in.
int CountPluginInAutoloadList();

} // namespace kestrane::test
