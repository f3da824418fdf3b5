#include "platform/end_signals.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace kestrane {
namespace {

constexpr std::array kEndSignals{SIGTERM, SIGINT, SIGHUP};

/// The pipe's ends while a watch holds the signals; the handler reads the writing end only.
std::atomic<int> signalWriter{-1};
int signalReader = -1;
std::array<struct sigaction, kEndSignals.size()> previousActions{};

extern "C" void WriteSignalNumber(int signalNumber)
{
    // Only what is safe in a handler: one write of one byte, and errno as it was.
    const int savedErrno = errno;
    const int writer = signalWriter.load(std::memory_order_relaxed);
    if (writer >= 0) {
        const auto byte = static_cast<unsigned char>(signalNumber);
        [[maybe_unused]] const ssize_t written = write(writer, &byte, 1);
    }
    errno = savedErrno;
}

bool OpenSignalPipe()
{
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    signalReader = ends[0];
    signalWriter.store(ends[1]);
    return true;
}

void CloseSignalPipe()
{
    const int writer = signalWriter.exchange(-1);
    if (writer >= 0)
        close(writer);
    if (signalReader >= 0)
        close(signalReader);
    signalReader = -1;
}

void TakeSignals()
{
    struct sigaction action {};
    action.sa_handler = WriteSignalNumber;
    sigemptyset(&action.sa_mask);
    // A system call that the signal breaks into goes on, so that nothing else in the program sees EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kEndSignals.size(); ++i)
        sigaction(kEndSignals[i], &action, &previousActions[i]);
}

void GiveSignalsBack()
{
    for (std::size_t i = 0; i < kEndSignals.size(); ++i)
        sigaction(kEndSignals[i], &previousActions[i], nullptr);
}

} // namespace

EndSignalWatch::EndSignalWatch(QObject* parent) : QObject(parent)
{
    if (signalWriter.load() >= 0 || !OpenSignalPipe())
        return;
    reader_ = std::make_unique<QSocketNotifier>(signalReader, QSocketNotifier::Read);
    connect(reader_.get(), &QSocketNotifier::activated, this, &EndSignalWatch::ReadSignals);
    TakeSignals();
}

EndSignalWatch::~EndSignalWatch()
{
    if (!reader_)
        return;
    GiveSignalsBack();
    reader_.reset();
    CloseSignalPipe();
}

void EndSignalWatch::ReadSignals()
{
    unsigned char byte = 0;
    while (read(signalReader, &byte, 1) == 1)
        emit EndRequested(byte);
}

} // namespace kestrane
