#include "host_program.h"

#include "host/dxf/drawing_file.h"
#include "host/editor/plugin_host.h"
#include "launchers/plugin/cad_hosts.h"
#include "platform/endpoint_directory.h"
#include "records/program_message.h"
#include "support/harness/paths.h"
#include "support/harness/slowdown.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

using namespace Qt::StringLiterals;

namespace kestrane::test {

namespace {

/// How long the host is given to end once it is asked to, before it is killed.
constexpr int kHostEndMs = 5'000;

} // namespace

bool WaitUntil(const std::function<bool()>& done, int ms)
{
    for (QDeadlineTimer deadline(Stretched(ms)); !done() && !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return done();
}

HostProgram::HostProgram(bool drawing)
{
    drafter::Database db;
    db.Append({drafter::Line{{0, 0}, {1000, 500}}});
    const QString plan = folder_.filePath(u"plan.dxf"_s);
    EXPECT_TRUE(drafter::SaveDrawing(db, plan).isEmpty());
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(ProgramPath(u"Drafter"_s), {plan});
    EXPECT_TRUE(process_.waitForStarted(Stretched(kHostLimitMs)));
    // The window shows before it opens the drawing, titled as a host without one: only a title that names
    // the drawing tells that the start is over.
    EXPECT_TRUE(WaitUntil([this] { return NoteWindow(true); }));
    if (drawing || window_ == EndpointToken::None)
        return;
    EXPECT_EQ(SendCopyDataText(FindCommandLineWindow(window_), u"CLOSE\n"_s), 1);
    EXPECT_TRUE(WaitUntil([this] { return NoteWindow(false); }));
}

bool HostProgram::NoteWindow(bool drawing)
{
    for (const EndpointToken window : ListEndpoints(EndpointToken::None)) {
        const std::optional<EndpointInfo> info = GetEndpointInfo(window);
        if (GetWindowProcessId(window) == process_.processId() && info &&
            info->title.contains(u"plan.dxf"_s) == drawing && info->title.contains(u"Drafter"_s)) {
            window_ = window;
            return true;
        }
    }
    return false;
}

HostProgram::~HostProgram()
{
    process_.terminate();
    if (!process_.waitForFinished(Stretched(kHostEndMs)))
        process_.kill();
    process_.waitForFinished();
}

int CountPluginInAutoloadList()
{
    QFile list(drafter::AutoloadListPath());
    if (!list.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<int>(QString::fromUtf8(list.readAll()).count(u"QoEdit.so"_s));
}

} // namespace kestrane::test
