#include "roads/sample_site_in_host.h"

#include "app/command_palette.h"
#include "app/features.h"
#include "app/palette_window.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "rebar/shape_catalogue.h"
#include "tags/rebar_tag.h"
#include "widgets/trees/tree.h"
#include "core/commands.h"
#include "host/editor/command_queue.h"
#include "host/editor/document.h"
#include "host/editor/listener.h"
#include "host/window/main_window.h"
#include "members/footing/ui/pit_command.h"
#include "members/stair/ui/stair_drawing_command.h"
#include "plugin/command_window.h"
#include "plugin/host_frame.h"
#include "records/link_modes.h"
#include "shop/area/ui/area_commands.h"
#include "shop/wall/ui/wall_shop_commands.h"
#include "support/harness/paths.h"
#include "support/harness/slowdown.h"
#include "widgets/progress/progress_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QScrollArea>
#include <QTest>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int kUserIntervalMs = 40;
/// How long the host and the program stay at rest before a command counts as ended, and what a command may
/// take: spans of the optimised build, stretched for a slower one, whose timers come as much later.
const int kSettleMs = Stretched(300);
const int kCommandLimitMs = Stretched(20'000);
/// How long a call-back asked of the host still counts as on its way: the program's patience, as much longer.
const std::chrono::milliseconds kCallBackLimit = UcCadLink::kCallBackPatience * Slowdown();
/// Ticks after the real Escape key before the command line's own Escape.
constexpr int kEscapeKeyTicks = 2;
constexpr double kBesideThePlan = 5000;
constexpr double kTagStep = 2000;
constexpr double kTagScale = 100;
constexpr int kTagStyle = 4;
/// The prompt of the host's pause, which ends by itself.
const QString kHostPause = u">> Continue:"_s;

/// The windows that the user meets: those of their own, and those docked in the palette in place of its
/// commands.
QWidgetList UserWindows()
{
    QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : QApplication::topLevelWidgets())
        for (const QScrollArea* area : window->findChildren<QScrollArea*>(QLatin1StringView(kDockedWindowArea)))
            if (QWidget* docked = area->widget())
                windows << docked;
    return windows;
}

/// Whether the user sees the window: a window may show fully transparent until the program is ready for it.
bool IsSeen(const QWidget* window)
{
    return window->isVisible() && window->window()->windowOpacity() > 0;
}

std::set<QWidget*> VisibleWindows()
{
    std::set<QWidget*> windows;
    for (QWidget* window : UserWindows())
        if (IsSeen(window))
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
    // What the host's last step posted, such as a window's delayed close, runs before the caller looks.
    QCoreApplication::processEvents();
}

/// Each entity of the open drawing, and whether it shows; none while no drawing is open.
std::map<drafter::ObjectId, bool> ShownEntities(drafter::Editor& host)
{
    std::map<drafter::ObjectId, bool> shown;
    const drafter::Document* doc = host.Docs().Current();
    if (!doc)
        return shown;
    const drafter::Database& db = doc->Db();
    for (const drafter::ObjectId id : db.Entities()) {
        const drafter::Entity* entity = db.Find(id);
        shown[id] = entity && entity->properties.visible && db.IsShown(*entity);
    }
    return shown;
}

} // namespace

void RegisterFeaturesOnce()
{
    static const bool registered = [] {
        RegisterFeatures(GetCommandTable());
        return true;
    }();
    (void)registered;
}

std::vector<int> FamilyDrawingCommands()
{
    return {kStairDrawingCommand, kPitCommand, area_command::kMatArea, wall_shop_command::kWallVerticalBars};
}

QString RegisterFeaturesAndCopySite()
{
    RegisterFeaturesOnce();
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
    // A window docked in the palette when the user begins is there before, as the windows of their own are.
    before_.merge(VisibleWindows());
    timer_.setInterval(kUserIntervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { Act(); });
    timer_.start();
}

void ScriptedUser::CloseNew()
{
    for (QWidget* window : UserWindows())
        if (window->isVisible() && window->isEnabled() && WasShownLast(window))
            Note(u"%1 \"%2\" open"_s.arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle()));
    for (int round = 0; round < 2; ++round)
        for (QWidget* window : UserWindows())
            if (window->isVisible() && !before_.contains(window))
                OnWindow(window);
}

bool ScriptedUser::HasWorkLeft() const
{
    if (answersUnderway_ > 0)
        return true;
    return !answers.isEmpty() && std::ranges::any_of(UserWindows(), [this](QWidget* window) {
        return window->isVisible() && !before_.contains(window);
    });
}

bool ScriptedUser::HasWindowOpen() const
{
    return std::ranges::any_of(UserWindows(),
                               [this](QWidget* window) { return IsSeen(window) && !before_.contains(window); });
}

void ScriptedUser::HoldWhile(QWidget& window, std::function<bool()> busy)
{
    if (busy())
        holds_.push_back({&window, std::move(busy)});
}

bool ScriptedUser::IsHeld(const QWidget* window)
{
    std::erase_if(holds_, [](const Hold& hold) { return !hold.window || !hold.busy(); });
    return std::ranges::any_of(holds_, [window](const Hold& hold) { return hold.window == window; });
}

void ScriptedUser::Note(const QString& what)
{
    if (!met.contains(what))
        met << what;
}

void ScriptedUser::Act()
{
    // A window that hid while the user worked elsewhere is new to the user once it shows again.
    std::erase_if(shownLast_, [](const QPointer<QWidget>& window) { return !window || !window->isVisible(); });
    if (QWidget* modal = QApplication::activeModalWidget(); modal && IsSeen(modal) && !IsHeld(modal))
        OnWindow(modal);
    else if (host_.OpenPrompt())
        OnPrompt();
    else if (QWidget* window = NewWindow())
        OnWindow(window);
}

bool ScriptedUser::WasShownLast(const QWidget* window) const
{
    return std::ranges::find(shownLast_, window, [](const QPointer<QWidget>& p) { return p.data(); }) !=
           shownLast_.end();
}

QWidget* ScriptedUser::NewWindow()
{
    for (QWidget* window : UserWindows())
        if (IsSeen(window) && !before_.contains(window) && !WasShownLast(window) && !IsHeld(window))
            return window;
    return nullptr;
}

void ScriptedUser::OnWindow(QWidget* window)
{
    const QPointer<QWidget> alive(window);
    if (WasShownLast(window)) {
        // Still there after the user's answer.
        window->close();
        return;
    }
    // A progress window comes and goes by itself, sooner or later than the user looks: the user waits it
    // out, and neither gives it an answer meant for what follows nor stops the work with Escape.
    if (qobject_cast<KtProgressWnd*>(window)) {
        HoldWhile(*window, [alive] { return alive && alive->isVisible(); });
        return;
    }
    Note(u"%1 \"%2\"%3"_s.arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle(),
                              HasAnswered(window) ? u" back"_s : QString()));
    // Once the user has worked in a modal window, the windows behind it are met again.
    if (window->isModal())
        shownLast_.clear();
    shownLast_.push_back(alive);
    if (onDialog)
        onDialog(window);
    if (!alive || !window->isVisible())
        return;
    if (IsHeld(window)) {
        // Met again once the window is free.
        std::erase(shownLast_, alive);
        return;
    }
    // The answer runs after this tick: what it starts may wait in a loop of its own, where the user
    // must still act.
    if (!answers.isEmpty()) {
        // An empty name would find any button: it stands for Enter.
        const QString button = answers.first();
        auto* found = button.isEmpty() ? nullptr : window->findChild<QAbstractButton*>(button);
        if (found && !found->isEnabled()) {
            // The window still works on the last answer: the user waits for the button and meets the
            // window again.
            std::erase(shownLast_, alive);
            return;
        }
        answers.removeFirst();
        ++answered;
        if (found) {
            Deliver([this, alive, button, found = QPointer(found)] {
                if (found && found->isEnabled()) {
                    // Counted before the click, whose handler may take the user away and back.
                    answeredWindows_.insert(alive.data());
                    found->click();
                    return;
                }
                // The window turned the button off meanwhile and ignores the click: the user waits for
                // the button and meets the window again.
                answers.prepend(button);
                --answered;
                std::erase(shownLast_, alive);
            });
            return;
        }
        Deliver([this, alive] {
            if (!alive)
                return;
            answeredWindows_.insert(alive.data());
            QTest::keyClick(alive, Qt::Key_Return);
        });
        return;
    }
    answeredWindows_.insert(window);
    // The Escape is underway as an answer is: until it has come, the window is not yet left as it ends.
    Deliver([alive] {
        if (alive)
            QTest::keyClick(alive, Qt::Key_Escape);
    });
}

void ScriptedUser::Deliver(std::function<void()> answer)
{
    // The answer runs after this tick; until its handler has returned, what it does is still to come.
    ++answersUnderway_;
    QTimer::singleShot(0, this, [this, answer = std::move(answer)] {
        answer();
        --answersUnderway_;
    });
}

void ScriptedUser::OnPrompt()
{
    // Once the user has worked in the drawing, the windows in front are met again.
    shownLast_.clear();
    const QString message = host_.OpenPrompt()->message;
    Note(u"prompt \"%1\""_s.arg(message.simplified()));
    if (waitsOutPauses && message.simplified() == kHostPause)
        return;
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

void Keep(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("KESTRANE_SCREENSHOTS");
    if (!folder.isEmpty())
        window.grab().save(QDir(folder).filePath(name + u".png"_s));
}

void KeepHost(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (dynamic_cast<drafter::MainWindow*>(window) && window->isVisible())
            Keep(*window, name);
}

SheetDrawing::SheetDrawing(QWidget& sheet, ScriptedUser& user, QStringList aside)
    : QObject(&sheet), user_(user), aside_(std::move(aside))
{
    sheet.installEventFilter(this);
}

bool SheetDrawing::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Hide && !hidden_) {
        hidden_ = true;
        user_.answers = aside_ + user_.answers;
    } else if (event->type() == QEvent::Show && hidden_) {
        back_ = true;
    }
    return false;
}

bool SampleSiteInHost::DrawTags()
{
    bool drawn = true;
    const drafter::ObjectIds before = cad.Db().Entities();
    const drafter::Extents plan = cad.Db().DrawingExtents();
    const UcPoint start(plan.max.x + kBesideThePlan, plan.max.y, 0);
    cad.InCommand([&] {
        double y = start.y;
        for (const auto& [length, count, diameter] : kSampleTagBars) {
            UcRebar bar({}, {kGradeSD400, diameter}, kShapeStraight, count);
            bar.segments = {length};
            UcSRebarTag tag(bar);
            tag.maker.SetScale(kTagScale);
            tag.BuildFromPoint({start.x, y, 0}, kTagStyle, -1);
            drawn = DrawEntList(cad.link, tag.maker) && drawn;
            y -= kTagStep;
        }
    });
    cad.Settle();
    tags.clear();
    for (const drafter::ObjectId id : cad.Db().Entities())
        if (std::ranges::find(before, id) == before.end() && cad.Db().Find(id)->As<drafter::Insert>())
            tags.push_back(id);
    return drawn && !tags.empty();
}

UcEntList SampleSiteInHost::ReadTagged(EntKind kind)
{
    return cad.FromCommand([&] {
        return GetEntDataOfKinds(cad.link, {kind}, {.application = kTagApplication, .onlyWithXData = true})
            .value_or(UcEntList());
    });
}

QString SampleSiteInHost::TagAt(TagGroup group)
{
    for (const UcEnt& ent : ReadTagged(EntKind::Insert))
        if (GetTagGroupCode(ent) == group)
            return u"%1,%2"_s.arg(ent.points[0].x).arg(ent.points[0].y);
    return {};
}

CommandRun::CommandRun(SampleSiteInHost& program)
    : user(program.cad.editor, VisibleWindows()), program_(program), shown_(ShownEntities(program.cad.editor)),
      messagesBefore_(program.prompts.Messages().size())
{
}

bool CommandRun::Choose(int number)
{
    CAppCommandDlg& palette = program_.shell.Palette()->Palette();
    if (!palette.ChooseCommand(number))
        return false;
    AwaitEnd();
    return true;
}

void CommandRun::Call(const CommandCall& call)
{
    program_.shell.RunCommand(call);
    AwaitEnd();
}

bool CommandRun::ChooseFromMenu(const QString& text)
{
    for (QAction* action : program_.shell.Palette()->Palette().Menu()->actions()) {
        if (action->text() == text) {
            action->trigger();
            AwaitEnd();
            return true;
        }
    }
    return false;
}

void CommandRun::DoubleClick(drafter::ObjectId entity)
{
    drafter::Editor& host = program_.cad.editor;
    host.Select({entity});
    host.DoubleClick(program_.cad.Db().EntityExtents(entity).Center());
    AwaitEnd();
}

void CommandRun::RightClick(const drafter::ObjectIds& entities)
{
    drafter::Editor& host = program_.cad.editor;
    host.Select(entities);
    const UcPoint at = program_.cad.Db().EntityExtents(entities.front()).Center();
    host.Notify([&at](drafter::EditorListener& listener) { listener.RightClicked(at); });
    AwaitEnd();
}

void CommandRun::AwaitEnd()
{
    AwaitRest(false);
    user.CloseNew();
    AwaitRest(true);
    const auto& messages = program_.prompts.Messages();
    for (std::size_t i = messagesBefore_; i < messages.size(); ++i)
        user.met << u"message \"%1\""_s.arg(messages[i].text.simplified());
    messagesBefore_ = messages.size();
}

bool CommandRun::IsAtRest() const
{
    // Logging out closes the palette, so it is looked up afresh on every pass; a command that closed it has
    // ended.
    const PaletteWindow* palette = program_.shell.Palette();
    const drafter::Editor& host = program_.cad.editor;
    // A window's button that asked the host for its command has its step still to come, until the host
    // calls back; a step that the program posted for later, such as the drawing's relink after a save or a
    // command that comes again once the host's command has ended, is still to come until it starts.
    const UcCadLink& link = program_.core.GetLink();
    return !(palette && !palette->Palette().AreCommandsEnabled()) && !host.IsBusy() && !host.HasQueuedText() &&
           !link.IsCallBackWaiting(kCallBackLimit) && !program_.core.HasDeferredSteps() && !user.HasWorkLeft();
}

void CommandRun::AwaitRest(bool windowsClosed)
{
    // Rest must last a while: a window may still open from a timer of its own once the host's command has
    // ended, which no state shows.
    QElapsedTimer clock;
    clock.start();
    // The span starts at the first look that finds rest: a pump may have run a whole command in a loop of
    // its own, and its time is no rest.
    QElapsedTimer rest;
    rest.start();
    bool wasAtRest = false;
    while (!(wasAtRest && rest.elapsed() >= kSettleMs) && clock.elapsed() < kCommandLimitMs) {
        Pump(program_.cad, kUserIntervalMs);
        const bool atRest = IsAtRest() && !(windowsClosed && user.HasWindowOpen());
        if (!atRest || !wasAtRest)
            rest.restart();
        wasAtRest = atRest;
    }
}

QStringList CommandRun::Leftovers() const
{
    QStringList wrong;
    if (const drafter::Document* doc = program_.cad.editor.Docs().Current()) {
        const drafter::Database& db = doc->Db();
        const auto after = ShownEntities(program_.cad.editor);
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
        if (!doc->View().TempVectors().empty())
            wrong << u"temporary vectors on the canvas"_s;
    }
    if (QWidget* modal = QApplication::activeModalWidget())
        wrong << u"a modal window: %1"_s.arg(modal->windowTitle());
    if (QWidget* host = HostWindow(); !host || !host->isEnabled())
        wrong << u"the host's window disabled"_s;
    for (const QWidget* window : UserWindows())
        if (IsSeen(window) && !window->isEnabled())
            wrong << u"a window disabled: %1 \"%2\""_s.arg(QString::fromLatin1(window->metaObject()->className()),
                                                          window->windowTitle());
    if (program_.cad.editor.IsBusy())
        wrong << u"the host still in a command"_s;
    const PaletteWindow* palette = program_.shell.Palette();
    if (!palette || !palette->Palette().isEnabled() || !palette->Palette().window()->isEnabled())
        wrong << u"the palette gone or disabled"_s;
    else if (const QWidget* docked = palette->DockedWindow())
        wrong << u"a window docked in the palette: %1"_s.arg(docked->windowTitle());
    else if (palette->Palette().Tree()->isHidden())
        wrong << u"the palette's commands hidden"_s;
    else if (!palette->Palette().AreCommandsEnabled())
        wrong << u"the palette's commands left off"_s;
    return wrong;
}

} // namespace kestrane::test
