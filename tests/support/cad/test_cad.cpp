/*
 * Plays the main program against the real plug-in inside the host. Requests go out through `link`;
 * what the plug-in sends back arrives in `Receive`, where a call-back runs the command that the
 * link has deferred. Nothing moves by itself, so every wait here turns Qt's events and the host's
 * queue by hand.
 */
#include "support/cad/test_cad.h"

#include "host/database/database.h"
#include "host/editor/document.h"
#include "host/window/main_window.h"
#include "plugin/command_window.h"
#include "plugin/module/plugin_module.h"
#include "support/harness/paths.h"
#include "support/harness/slowdown.h"
#include "support/prompts/scripted_prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <stdexcept>

namespace kestrane::test {
namespace {

/// What the host may take to call back in the optimised build; a slower build stretches it.
constexpr int kPumpLimitMs = 10000;
const QString kProgramTitle = QStringLiteral("Test [Kestrane]");

} // namespace

/// Takes back whatever a drawn list adds, and fails the request, as a host that will not draw now.
class TestCad::DrawRefusal : public drafter::DatabaseObserver {
public:
    DrawRefusal(drafter::Database& db, const XCommandWnd& plugin) : db_(db), plugin_(plugin)
    {
        db_.AddObserver(this);
    }
    ~DrawRefusal() override { db_.RemoveObserver(this); }
    DrawRefusal(const DrawRefusal&) = delete;
    DrawRefusal& operator=(const DrawRefusal&) = delete;

    void OnAppended(drafter::Database& db, drafter::ObjectId id) override
    {
        // Entities that come from elsewhere, such as the test's own additions, are let through.
        if (plugin_.CurrentRequest() != static_cast<int>(LinkRequest::DrawEntList))
            return;
        // The entity is already in the drawing when the observer hears of it, so it must go before
        // the exception leaves.
        db.Erase(id);
        throw std::runtime_error("The drawing takes no entities now.");
    }

private:
    drafter::Database& db_;
    const XCommandWnd& plugin_;
};

TestCad::TestCad(HostWindows windows)
{
    // Taking the prompts out and putting them straight back tells whether a test has installed its
    // own; those are kept.
    Prompts* installed = InstallPrompts(nullptr);
    InstallPrompts(installed);
    if (!installed)
        declined_ = std::make_unique<ScriptedPrompts>();
    if (windows == HostWindows::Shown) {
        window_ = std::make_unique<drafter::MainWindow>(editor);
        window_->show();
    }
    auto module = std::make_unique<QoEditModule>();
    // Taken before the module is moved into the host's plug-ins, which own it from then on.
    QoEditModule* loaded = module.get();
    editor.Plugins().Add(std::move(module), ProgramPath(u"QoEdit.so"_s));
    plugin_ = loaded->Window();
    // The test itself plays the main program, which the plug-in must not start.
    plugin_->StopTimer(WindowTimer::AutoStart);
    // The endpoint needs the plug-in's frame as its parent, and the link needs the endpoint's
    // token, hence this order.
    program_ =
        std::make_unique<Endpoint>(EndpointInfo{.title = kProgramTitle, .parent = plugin_->Frame().Token()},
                                   [this](const PeerMessage& message) { return Receive(message); });
    link.SetOwnWnd(program_->Token());
    link.Bind(plugin_->Frame().Token(), BindMode::Quiet);
}

TestCad::~TestCad()
{
    // The refusal refers to the plug-in's window and the drawing, so it goes while both are still
    // there.
    refusal_.reset();
    // The program goes first, as it would when the host asks it to close.
    program_.reset();
    editor.Plugins().UnloadAll();
    if (!savedPath_.isEmpty())
        QFile::remove(savedPath_);
}

qint64 TestCad::Receive(const PeerMessage& message)
{
    // Recorded before it is answered, so that call-backs are counted too, although `onMessage`
    // never gets them.
    received.push_back(message);
    if (message.id == static_cast<int>(ProgramMessage::Link) &&
        message.lParam == static_cast<qint64>(LinkNotice::CallBack)) {
        return link.RunDeferredCommand() ? 1 : 0;
    }
    return onMessage ? onMessage(message) : 0;
}

bool TestCad::PumpUntil(const std::function<bool()>& done)
{
    const int limitMs = Stretched(kPumpLimitMs);
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        editor.RunQueued();
    }
    // Asked once more, so that work finished in the last turn counts even when the time has run
    // out.
    return done();
}

void TestCad::InCommand(const std::function<void()>& step)
{
    bool ran = false;
    std::exception_ptr error;
    link.RunCommandInCad(nullptr, [&] {
        ran = true;
        // The exception is carried past the host's command code and thrown again in the test.
        try {
            step();
        } catch (...) {
            error = std::current_exception();
        }
    });
    // That the step has run is not enough: the command round it must have ended too, or the next
    // request would meet a busy host.
    if (!PumpUntil([&] { return ran && !editor.IsBusy(); }))
        throw std::runtime_error("The host did not call back.");
    if (error)
        std::rethrow_exception(error);
}

void TestCad::InCommandRefusingDraws(const std::function<void()>& step)
{
    // The refusal ends on both ways out, and with it one that the test had switched on before.
    RefuseDraws(true);
    try {
        InCommand(step);
        // Round trips that the step has started run now, still refused.
        Settle();
    } catch (...) {
        RefuseDraws(false);
        throw;
    }
    RefuseDraws(false);
}

void TestCad::RefuseDraws(bool refuse)
{
    // A second call with true keeps the observer in place, so a single false always ends the
    // refusal.
    if (!refuse)
        refusal_.reset();
    else if (!refusal_)
        refusal_ = std::make_unique<DrawRefusal>(Db(), *plugin_);
}

UcLinkArgs TestCad::Ask(LinkRequest request, UcTypedBuffer items)
{
    link.SendRequest(request, items);
    UcLinkArgs args;
    // The answer is read from the same buffer that carried the request.
    items.ReadArgs(args);
    return args;
}

UcTypedBuffer TestCad::AskItems(LinkRequest request, UcTypedBuffer items)
{
    link.SendRequest(request, items);
    return items;
}

void TestCad::LogIn()
{
    link.SendBare(LinkRequest::SessionStarted);
}

void TestCad::Settle()
{
    // A delivered message may queue a command, and that command may post another message, so one
    // round is not enough. The count is fixed: a longer chain needs another call or `PumpUntil`.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        editor.RunQueued();
    }
}

int TestCad::CountNotices(LinkNotice notice) const
{
    // Counts what `received` holds now; a test that clears it starts again from zero.
    return static_cast<int>(std::ranges::count_if(received, [notice](const PeerMessage& message) {
        return message.id == static_cast<int>(ProgramMessage::Link) &&
               message.lParam == static_cast<qint64>(notice);
    }));
}

int TestCad::CountOnLayer(const QString& layer) const
{
    return static_cast<int>(std::ranges::count_if(Db().Entities(), [&](const auto id) {
        return Db().Find(id)->properties.layer.compare(layer, Qt::CaseInsensitive) == 0;
    }));
}

void TestCad::SaveAndReopen()
{
    // The process number keeps tests that run side by side apart. The name is made once, so later
    // calls overwrite the same file and the destructor removes it.
    if (savedPath_.isEmpty())
        savedPath_ = QDir::temp().filePath(u"test_cad_%1.dxf"_s.arg(QCoreApplication::applicationPid()));
    SaveCopy(savedPath_);
    OpenInstead(savedPath_);
}

void TestCad::SaveCopy(const QString& path)
{
    editor.Docs().Save(editor.Doc(), path);
}

void TestCad::OpenInstead(const QString& path)
{
    editor.Docs().Close(editor.Doc());
    drafter::Scene& scene = editor.Docs().Open(path).View();
    // Zooming by the units that a pixel covers brings the view to one unit to the pixel: at 25
    // units, the factor is 25.
    scene.ZoomBy(scene.Eye().PixelSize());
}

} // namespace kestrane::test
