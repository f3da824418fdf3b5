/*
 * Switches a profiler's sampling on and off around the one step named in the environment, by
 * writing commands to a control path and waiting on a second path for the answer.
 */
#include "sampled_step.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace kestrane::bench {

SampledStep::SampledStep() : step_(qgetenv("KESTRANE_PERF_STEP").toStdString())
{
    const QList<QByteArray> fifos = qgetenv("KESTRANE_PERF_CONTROL").split(',');
    // Both paths are needed, control first and then answer. Otherwise the name is cleared, which
    // turns Begin and End into no-ops.
    if (fifos.size() == 2) {
        control_ = fifos[0].toStdString();
        ack_ = fifos[1].toStdString();
    } else {
        step_.clear();
    }
}

void SampledStep::Begin(std::string_view step) const
{
    if (!step_.empty() && step == step_)
        Send("enable\n");
}

void SampledStep::End(std::string_view step) const
{
    if (!step_.empty() && step == step_)
        Send("disable\n");
}

void SampledStep::Send(std::string_view command) const
{
    QFile control(QString::fromStdString(control_));
    // A control path that can't be opened skips the wait as well, and the step runs unsampled.
    if (!control.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    control.write(command.data(), static_cast<qint64>(command.size()));
    control.close();
    // The profiler answers once the sampling has changed, that the step's first work is sampled too.
    QFile ack(QString::fromStdString(ack_));
    if (ack.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        ack.readLine();
}

} // namespace kestrane::bench
