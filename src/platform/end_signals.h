/// The system's requests that the program end (SIGTERM, SIGINT, SIGHUP), as the desktop sends them at
/// log-off or shutdown and `kill` does by default, taken into the event loop. The handler only writes the
/// signal's number into a pipe; the watch reads it there and tells its owner, who may then do all that a
/// normal close does. SIGKILL cannot be caught and ends the program as before.
#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace kestrane {

class EndSignalWatch : public QObject {
    Q_OBJECT

public:
    /// Takes the signals over from whatever handled them; one watch at a time.
    explicit EndSignalWatch(QObject* parent = nullptr);
    /// Gives the signals back to the handlers they had before.
    ~EndSignalWatch() override;

    EndSignalWatch(const EndSignalWatch&) = delete;
    EndSignalWatch& operator=(const EndSignalWatch&) = delete;

    /// Whether the signals are watched; false when the pipe could not be made or another watch holds them.
    bool IsWatching() const { return reader_ != nullptr; }

signals:
    /// The system asked the program to end, with `signalNumber`; once for each signal delivered.
    void EndRequested(int signalNumber);

private:
    void ReadSignals();

    std::unique_ptr<QSocketNotifier> reader_;
};

} // namespace kestrane
