// Every command of the palette, on the sample site in the real host with the plug-in, cancelled where it
// first asks: Escape at its first prompt, Escape on its first dialog. None may leave a temporary entity,
// a hidden entity or a window that no longer takes input. The main program runs in the test's process,
// beside the host, as the plug-in would have started it; the commands are those of its own table.
#include "app/command_palette.h"
#include "app/features.h"
#include "app/palette_window.h"
#include "app/shell.h"
#include "core/app_core.h"
#include "core/commands.h"
#include "host/editor/command_queue.h"
#include "host/editor/document.h"
#include "host/window/main_window.h"
#include "plugin/command_window.h"
#include "plugin/host_frame.h"
#include "records/link_modes.h"
#include "support/cad/test_cad.h"
#include "support/harness/paths.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int kCloserIntervalMs = 40;
constexpr int kSettleMs = 300;
constexpr int kCommandLimitMs = 20'000;
const QString kSampleSite = u"예제현장"_s;

/// Copies the sample site and its settings into the test's home, as ./run does for a new user.
QString CopySampleSite()
{
    const QString examples = QFileInfo(ProgramPath(u"Drafter"_s)).path() + u"/../share/kestrane/examples"_s;
    const QString work = QDir::home().filePath(u"Kestrane"_s);
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Kestrane"_s;
    QDir().mkpath(work);
    QDir().mkpath(config);
    QProcess::execute(u"cp"_s, {u"-R"_s, examples + u"/work/"_s + kSampleSite, work});
    QFile::copy(examples + u"/Kestrane.cfg"_s, config + u"/Kestrane.cfg"_s);
    return work + u"/"_s + kSampleSite + u"/plan.dxf"_s;
}

/// What a cancelled command must leave as it found it.
struct DrawingState {
    std::map<drafter::ObjectId, bool> shown;
    std::size_t count = 0;

    static DrawingState Of(const drafter::Database& db)
    {
        DrawingState state;
        for (const drafter::ObjectId id : db.Entities()) {
            const drafter::Entity* entity = db.Find(id);
            state.shown[id] = entity && entity->properties.visible && db.IsShown(*entity);
        }
        state.count = state.shown.size();
        return state;
    }
};

/// Everything a user could be stuck in after the command: what is wrong, or empty.
QStringList Leftovers(const drafter::Database& db, const drafter::Scene& scene, const DrawingState& before,
                      const KestraneShell& shell)
{
    QStringList wrong;
    const DrawingState after = DrawingState::Of(db);
    for (const auto& [id, shown] : after.shown) {
        const auto old = before.shown.find(id);
        if (old == before.shown.end())
            wrong << u"a new entity on %1"_s.arg(db.Find(id)->properties.layer);
        else if (old->second != shown)
            wrong << u"an entity hidden or shown"_s;
    }
    for (const drafter::ObjectId id : db.Entities())
        if (db.Find(id)->properties.layer == kTemporaryLayer && !before.shown.contains(id))
            wrong << u"an entity on the temporary layer"_s;
    if (after.count < before.count)
        wrong << u"%1 entities gone"_s.arg(before.count - after.count);
    if (!scene.TempVectors().empty())
        wrong << u"temporary vectors on the canvas"_s;
    if (QWidget* modal = QApplication::activeModalWidget())
        wrong << u"a modal window: %1"_s.arg(modal->objectName());
    for (QWidget* window : QApplication::topLevelWidgets())
        if (dynamic_cast<drafter::MainWindow*>(window) && !window->isEnabled())
            wrong << u"the host's window disabled"_s;
    if (!shell.Palette() || !shell.Palette()->Palette().isEnabled() ||
        !shell.Palette()->Palette().window()->isEnabled())
        wrong << u"the palette gone or disabled"_s;
    else if (!shell.Palette()->Palette().AreCommandsEnabled())
        wrong << u"the palette's commands left off"_s;
    return wrong;
}

/// The user who presses Escape on whatever window comes up, and closes it when Escape does not.
class Canceller : public QObject {
public:
    Canceller(drafter::Editor& host, std::set<QWidget*> before) : host_(host), before_(std::move(before))
    {
        timer_.setInterval(kCloserIntervalMs);
        connect(&timer_, &QTimer::timeout, this, [this] { CancelOne(); });
        timer_.start();
    }

    /// The windows that were met, by class and title.
    QStringList met;

    /// Closes the windows that the command left open without a modal loop.
    void CloseNew()
    {
        for (int round = 0; round < 2; ++round)
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && !before_.contains(window))
                    Cancel(window);
    }

private:
    void CancelOne()
    {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            Cancel(modal);
            return;
        }
        const drafter::Prompt* prompt = host_.OpenPrompt();
        if (!prompt)
            return;
        const QString name = u"prompt \"%1\""_s.arg(prompt->message);
        if (!met.contains(name))
            met << name;
        // Escape as the user presses it on the host's window; the command line's own Escape if the window
        // did not take it.
        if (prompt != lastPrompt_) {
            lastPrompt_ = prompt;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (dynamic_cast<drafter::MainWindow*>(window))
                    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
            return;
        }
        host_.Queue(QString(drafter::kEscape));
    }

    void Cancel(QWidget* window)
    {
        const QString name = u"%1 \"%2\""_s.arg(QString::fromLatin1(window->metaObject()->className()),
                                                window->windowTitle());
        if (!met.contains(name))
            met << name;
        const QPointer<QWidget> alive(window);
        if (tried_.insert(window).second) {
            QTest::keyClick(window, Qt::Key_Escape);
            return;
        }
        if (alive)
            window->close();
    }

    drafter::Editor& host_;
    const drafter::Prompt* lastPrompt_ = nullptr;
    std::set<QWidget*> before_;
    std::set<QWidget*> tried_;
    QTimer timer_;
};

std::set<QWidget*> VisibleWindows()
{
    std::set<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            windows.insert(window);
    return windows;
}

void Pump(TestCad& cad, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        cad.editor.RunQueued();
    }
}

/// The program as the plug-in starts it, on the sample site's plan in the shown host.
struct SampleSiteInHost {
    SampleSiteInHost()
        : plan(CopySampleSite()), cad(HostWindows::Shown), core(RunMode::FromPlugin, kLocalServerIndex),
          shell(core, StartArguments::Parse(u"$2_#%1_*0"_s.arg(ToNumber(cad.Plugin().Frame().Token()))))
    {
        theCore = &core;
        cad.editor.Docs().Close(cad.editor.Doc());
        cad.editor.Docs().Open(plan);
    }
    ~SampleSiteInHost() { theCore = nullptr; }

    QString plan;
    TestCad cad;
    CAppCore core;
    KestraneShell shell;
};

TEST(PaletteCancel, EveryCommandCancelledAtItsFirstPromptOrDialogLeavesDrawingAndWindowsAsTheyWere)
{
    RegisterFeatures(GetCommandTable());
    SampleSiteInHost program;
    ASSERT_TRUE(program.shell.LogInLocal());
    ASSERT_TRUE(program.shell.Palette());
    program.cad.Settle();
    ASSERT_TRUE(program.core.project.GetCurrentBuilding()) << "the sample site opens on its building";

    const std::vector<int> listed = program.shell.Palette()->Palette().ListedCommands();
    ASSERT_GT(listed.size(), 10u);
    drafter::Database& db = program.cad.Db();
    drafter::Scene& scene = program.cad.editor.Doc().View();
    int failures = 0;
    for (const int number : listed) {
        const QString name = GetCommandName(number);
        SCOPED_TRACE(u"%1 %2"_s.arg(number).arg(name).toStdString());
        const DrawingState before = DrawingState::Of(db);
        Canceller user(program.cad.editor, VisibleWindows());
        ASSERT_TRUE(program.shell.Palette()->Palette().ChooseCommand(number));
        QElapsedTimer clock;
        clock.start();
        Pump(program.cad, kSettleMs);
        while (!program.shell.Palette()->Palette().AreCommandsEnabled() && clock.elapsed() < kCommandLimitMs)
            Pump(program.cad, kCloserIntervalMs);
        user.CloseNew();
        Pump(program.cad, kSettleMs);
        const QStringList wrong = Leftovers(db, scene, before, program.shell);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u"; "_s).toStdString() << " after "
                                     << user.met.join(u", "_s).toStdString();
        failures += wrong.isEmpty() ? 0 : 1;
        std::printf("%d %s: %s\n", number, qPrintable(name), qPrintable(user.met.join(u", "_s)));
        std::fflush(stdout);
        if (!wrong.isEmpty()) {
            // The next command starts from a clean state.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isModal())
                    window->close();
            program.shell.Palette()->Palette().EnableCommands(true);
        }
    }
    EXPECT_EQ(failures, 0);
}

} // namespace
} // namespace kestrane::test
