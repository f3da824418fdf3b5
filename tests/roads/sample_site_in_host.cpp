#include "roads/sample_site_in_host.h"

#include "app/command_palette.h"
#include "app/features.h"
#include "app/palette_window.h"
#include "core/commands.h"
#include "host/editor/command_queue.h"
#include "host/editor/document.h"
#include "host/window/main_window.h"
#include "plugin/command_window.h"
#include "plugin/host_frame.h"
#include "records/link_modes.h"
#include "support/harness/paths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTest>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int kUserIntervalMs = 40;
constexpr int kSettleMs = 300;
constexpr int kCommandLimitMs = 20'000;
/// Ticks after the real Escape key before the command line's own Escape.
constexpr int kEscapeKeyTicks = 2;

std::set<QWidget*> VisibleWindows()
{
    std::set<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            windows.insert(window);
    return windows;
}

QWidget* HostWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (dynamic_cast<drafter::MainWindow*>(window))
            return window;
    return nullptr;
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

std::map<drafter::ObjectId, bool> ShownEntities(const drafter::Database& db)
{
    std::map<drafter::ObjectId, bool> shown;
    for (const drafter::ObjectId id : db.Entities()) {
        const drafter::Entity* entity = db.Find(id);
        shown[id] = entity && entity->properties.visible && db.IsShown(*entity);
    }
    return shown;
}

} // namespace

/// The features' commands, once for the test program as at a start, before the shell adds its own.
QString RegisterFeaturesAndCopySite()
{
    static const bool registered = [] {
        RegisterFeatures(GetCommandTable());
        return true;
    }();
    (void)registered;
    return CopySampleSite();
}

SampleSiteInHost::SampleSiteInHost()
    : plan(RegisterFeaturesAndCopySite()), cad(HostWindows::Shown), core(RunMode::FromPlugin, kLocalServerIndex),
      shell(core, StartArguments::Parse(u"$2_#%1_*0"_s.arg(ToNumber(cad.Plugin().Frame().Token()))))
{
    theCore = &core;
    cad.editor.Docs().Close(cad.editor.Doc());
    cad.editor.Docs().Open(plan);
}

SampleSiteInHost::~SampleSiteInHost()
{
    theCore = nullptr;
}

bool SampleSiteInHost::LogIn()
{
    if (!shell.LogInLocal() || !shell.Palette())
        return false;
    cad.Settle();
    return core.project.GetCurrentBuilding() != nullptr;
}

ScriptedUser::ScriptedUser(drafter::Editor& host, std::set<QWidget*> before) : host_(host), before_(std::move(before))
{
    timer_.setInterval(kUserIntervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { Act(); });
    timer_.start();
}

void ScriptedUser::CloseNew()
{
    for (int round = 0; round < 2; ++round)
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !before_.contains(window))
                OnWindow(window);
}

void ScriptedUser::Note(const QString& what)
{
    if (!met.contains(what))
        met << what;
}

void ScriptedUser::Act()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        OnWindow(modal);
    else if (host_.OpenPrompt())
        OnPrompt();
}

void ScriptedUser::OnWindow(QWidget* window)
{
    Note(u"%1 \"%2\""_s.arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle()));
    const QPointer<QWidget> alive(window);
    if (!tried_.insert(window).second) {
        if (alive)
            window->close();
        return;
    }
    if (onDialog)
        onDialog();
    if (!alive)
        return;
    if (!answers.isEmpty()) {
        const QString name = answers.takeFirst();
        ++answered;
        if (auto* button = window->findChild<QAbstractButton*>(name)) {
            button->click();
            return;
        }
        QTest::keyClick(window, Qt::Key_Return);
        return;
    }
    QTest::keyClick(window, Qt::Key_Escape);
}

void ScriptedUser::OnPrompt()
{
    const QString message = host_.OpenPrompt()->message;
    Note(u"prompt \"%1\""_s.arg(message.simplified()));
    if (!answers.isEmpty()) {
        ++answered;
        host_.Queue(answers.takeFirst() + u'\n');
        promptTicks_ = 0;
        return;
    }
    if (message != lastPrompt_ || promptTicks_ == 0) {
        lastPrompt_ = message;
        promptTicks_ = 1;
        // Escape as the user presses it on the host's window.
        if (QWidget* window = HostWindow())
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        return;
    }
    // The command line's own Escape, if the window did not pass the key on.
    if (++promptTicks_ > kEscapeKeyTicks) {
        host_.Queue(QString(drafter::kEscape));
        promptTicks_ = 0;
    }
}

CommandRun::CommandRun(SampleSiteInHost& program)
    : user(program.cad.editor, VisibleWindows()), program_(program), shown_(ShownEntities(program.cad.Db()))
{
}

bool CommandRun::Choose(int number)
{
    CAppCommandDlg& palette = program_.shell.Palette()->Palette();
    if (!palette.ChooseCommand(number))
        return false;
    QElapsedTimer clock;
    clock.start();
    Pump(program_.cad, kSettleMs);
    while ((!palette.AreCommandsEnabled() || program_.cad.editor.IsBusy()) && clock.elapsed() < kCommandLimitMs)
        Pump(program_.cad, kUserIntervalMs);
    user.CloseNew();
    Pump(program_.cad, kSettleMs);
    return true;
}

QStringList CommandRun::Leftovers() const
{
    QStringList wrong;
    const drafter::Database& db = program_.cad.Db();
    const auto after = ShownEntities(db);
    for (const auto& [id, shown] : after) {
        const auto old = shown_.find(id);
        const QString layer = db.Find(id)->properties.layer;
        if (old == shown_.end())
            wrong << (layer == kTemporaryLayer ? u"an entity on the temporary layer"_s
                                               : u"a new entity on %1"_s.arg(layer));
        else if (old->second != shown)
            wrong << u"an entity hidden or shown"_s;
    }
    if (after.size() < shown_.size())
        wrong << u"%1 entities gone"_s.arg(shown_.size() - after.size());
    if (!program_.cad.editor.Doc().View().TempVectors().empty())
        wrong << u"temporary vectors on the canvas"_s;
    if (QWidget* modal = QApplication::activeModalWidget())
        wrong << u"a modal window: %1"_s.arg(modal->windowTitle());
    if (QWidget* host = HostWindow(); !host || !host->isEnabled())
        wrong << u"the host's window disabled"_s;
    if (program_.cad.editor.IsBusy())
        wrong << u"the host still in a command"_s;
    const PaletteWindow* palette = program_.shell.Palette();
    if (!palette || !palette->Palette().isEnabled() || !palette->Palette().window()->isEnabled())
        wrong << u"the palette gone or disabled"_s;
    else if (!palette->Palette().AreCommandsEnabled())
        wrong << u"the palette's commands left off"_s;
    return wrong;
}

} // namespace kestrane::test
