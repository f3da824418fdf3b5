/*
 * Runs commands from queued text and manages their prompts, the selection and events. RunQueued
 * takes tokens from the queue, RunToken tells Escape, form and command name apart, and Run carries
 * a command out. While a command waits in NextInput, the same queue can answer its prompt before
 * the input source is asked. A depth counter marks the editor as busy; when it falls to zero, held
 * text is released and another run is scheduled. Quit only marks the state while the editor is
 * busy, and RunQueued shuts down afterwards.
 */
#include "host/editor/editor.h"

#include "base/exception.h"
#include "host/database/database.h"
#include "host/editor/computed_variables.h"
#include "host/editor/document.h"
#include "host/editor/lisp_functions.h"
#include "host/editor/selection.h"
#include "platform/strings.h"

#include <QScopedValueRollback>

namespace drafter {

/// While one lives, queued commands wait.
class Editor::BusyScope {
public:
    explicit BusyScope(Editor& editor) : editor_(editor) { ++editor_.depth_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    ~BusyScope()
    {
        // Only the outermost scope does this: going from 2 to 1 leaves held text where it is.
        if (--editor_.depth_ == 0) {
            editor_.queue_.Release();
            editor_.ScheduleQueue();
        }
    }

private:
    Editor& editor_;
};

Editor::Editor() : variables_([this] { ApplyVariables(); }), lisp_(*this), documents_(*this), plugins_(*this)
{
    AddComputedVariables(*this);
    DefineLispFunctions(*this);
}

Editor::~Editor()
{
    // Done by hand while all the members still exist.
    plugins_.UnloadAll();
}

Document& Editor::Doc() const
{
    if (documents_.Current() == nullptr) {
        throw CommandError(u"열려 있는 도면이 없습니다."_s);
    }
    return *documents_.Current();
}

void Editor::Queue(const QString& text)
{
    // Text that arrives while a command works without a prompt is held until the outermost
    // BusyScope ends.
    if (IsBusy() && prompt_ == nullptr) {
        queue_.Hold(text);
        return;
    }
    queue_.Append(text);
    if (prompt_ == nullptr) {
        ScheduleQueue();
    } else if (source_ != nullptr) {
        // Makes the wait return with nothing, so that WaitForInput looks at the queue again.
        source_->Interrupt();
    }
}

void Editor::QueueScript(const QString& lines)
{
    script_ = true;
    // The line feed is the Enter that completes the last line.
    Queue(lines.endsWith(u'\n') ? lines : lines + u'\n');
}

void Editor::ScheduleQueue()
{
    // Queued even on the same thread, so that no command starts inside the caller of Queue.
    QMetaObject::invokeMethod(
        &deferred_, [this] { RunQueued(); }, Qt::QueuedConnection);
}

void Editor::RunQueued()
{
    // Nothing is lost by returning: the end of the outermost scope schedules another run.
    if (IsBusy()) {
        return;
    }
    while (life_ == Life::Running) {
        const std::optional<CommandToken> token = queue_.Take(CommandQueue::Ending::BlankOrLine);
        if (!token) {
            break;
        }
        // One scope for each token, so that text held meanwhile is released before the next is
        // taken.
        const BusyScope busy(*this);
        RunToken(*token);
    }
    script_ = false;
    if (life_ == Life::Quitting) {
        ShutDown();
    }
    // No command runs here, so none can still hold a reference to a closed drawing.
    documents_.closed_.clear();
    NotifyState();
}

// An empty text is a bare Enter: it repeats the last command, but does nothing in a script.
void Editor::RunToken(const CommandToken& token)
{
    if (token.kind == CommandToken::Kind::Escape) {
        Select({});
    } else if (token.kind == CommandToken::Kind::Form) {
        Guarded([&] { lisp_.Run(token.text); });
    } else if (const QString name = token.text.isEmpty() && !script_ ? lastCommand_ : token.text;
               !name.isEmpty()) {
        // An unknown name is shown too, ahead of the failure that Run reports for it.
        if (const std::optional<Command> command = commands_.Find(name); !command || command->echoed) {
            Print(u"\n명령: "_s + name);
        }
        RememberIfRepeatable(name);
        Run(name);
        // A command may become repeatable while it runs, as a plug-in's does that has armed its successor.
        RememberIfRepeatable(name);
    }
}

void Editor::RememberIfRepeatable(const QString& name)
{
    if (const std::optional<Command> command = commands_.Find(name); command && command->repeatable) {
        // Takes the name from the table, so a command typed by its short name is remembered by its
        // full one.
        lastCommand_ = command->name;
    }
}

CommandOutcome Editor::Execute(const QString& name, const QStringList& answers)
{
    // Prompts use up this copy. The rollback gives an outer Execute its own answers back.
    QStringList left = answers;
    const QScopedValueRollback given(givenAnswers_, &left);
    return Run(name);
}

CommandOutcome Editor::Run(const QString& name)
{
    // A copy of the entry, so the command may replace or remove itself in the table while it runs.
    const std::optional<Command> command = commands_.Find(name);
    if (!command) {
        Fail(u"알 수 없는 명령입니다: "_s + name);
        return CommandOutcome::Failed;
    }
    if (command->needsDrawing && !Guarded([this] { std::ignore = Doc(); })) {
        return CommandOutcome::Failed;
    }
    const BusyScope busy(*this);
    const bool outermost = running_.isEmpty();
    // The outermost command starts with the flag cleared; a nested one leaves it alone.
    selectedDuringCommand_ = selectedDuringCommand_ && !outermost;
    const CommandOutcome outcome = RunCommand(*command);
    // A nested command must not drop the selection that the outer one may still need.
    if (outermost && !command->keepsSelection && !selectedDuringCommand_) {
        Select({});
    }
    return outcome;
}

CommandOutcome Editor::RunCommand(const Command& command)
{
    // What listeners change when the command ends belongs to the same step of UNDO.
    std::optional<UndoStep> bracket;
    // Covers the drawing that is current at the start. If the command closes it, Documents keeps
    // it alive until the bracket has ended.
    if (command.undoable && documents_.Current() != nullptr) {
        bracket.emplace(Doc().Db());
    }
    // A command may start while an outer prompt is open. Hiding that prompt makes Queue hold text
    // instead of feeding it.
    const QScopedValueRollback noPrompt(prompt_, static_cast<const Prompt*>(nullptr));
    // Each command has its own flag, so cancelling a nested one does not mark the outer one as
    // cancelled.
    const QScopedValueRollback cancelled(cancelled_, false);
    running_.append(command.name);
    Notify([&](EditorListener& listener) { listener.CommandStarted(command.name); });
    CommandOutcome outcome = CommandOutcome::Failed;
    if (Guarded([&] { command.run(*this); })) {
        // The flag reflects the last prompt: an Escape followed by an answered prompt still counts
        // as ended.
        outcome = cancelled_ ? CommandOutcome::Cancelled : CommandOutcome::Ended;
    }
    running_.removeLast();
    Notify([&](EditorListener& listener) { listener.CommandFinished(command.name, outcome); });
    return outcome;
}

bool Editor::Guarded(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Fail(QString::fromUtf8(error.what()));
    } catch (const kestrane::UcException&) {
        Fail(u"내부 오류로 명령을 중단했습니다."_s);
    }
    return false;
}

void Editor::Click(const kestrane::UcPoint& point)
{
    if (!IsBusy()) {
        // Gathering may take time or ask for input; further clicks are ignored meanwhile.
        const BusyScope busy(*this);
        Guarded([&] { Select(GatherByClick(*this, Doc().Selection(), point).value_or(ObjectIds())); });
    }
}

void Editor::DoubleClick(const kestrane::UcPoint& point)
{
    if (IsBusy() || documents_.Current() == nullptr) {
        return;
    }
    Notify([&](EditorListener& listener) { listener.DoubleClicked(point); });
    // Asked again because a listener may have closed the drawing.
    const ObjectIds selection = documents_.Current() != nullptr ? Doc().Selection() : ObjectIds();
    const bool onText = selection.size() == 1 && Doc().Db().FindShape<Text>(selection.front()) != nullptr;
    // Queued text here means that a listener may have answered the double click with its own
    // command.
    if (onText && variables_.Int(variable::kDblClkEdit) != 0 && !HasQueuedText()) {
        Queue(u"TEXTEDIT "_s);
    }
}

void Editor::Print(const QString& text)
{
    Notify([&](EditorListener& listener) { listener.Printed(text); });
}

void Editor::Fail(const QString& message)
{
    Print(u'\n' + message);
    Notify([&](EditorListener& listener) { listener.Failed(message); });
}

InputEvent Editor::NextInput(const Prompt& prompt)
{
    if (givenAnswers_ != nullptr) {
        // With two answers given, the third prompt is cancelled. These answers are neither waited
        // for nor printed.
        cancelled_ = givenAnswers_->isEmpty();
        return cancelled_ ? InputEvent{} : InputEvent{InputEvent::Kind::Text, givenAnswers_->takeFirst()};
    }
    const BusyScope busy(*this);
    InputEvent event;
    {
        // While this is set, Queue feeds the prompt. It is reset before the answer is printed and
        // the state is announced.
        const QScopedValueRollback open(prompt_, &prompt);
        NotifyState();
        event = WaitForInput(prompt);
    }
    cancelled_ = event.kind == InputEvent::Kind::Escape;
    // The prompt apart from its answer, so that the command line shows each line of it in the user's language.
    Print(u'\n' + prompt.message.trimmed());
    Print(u' ' + (cancelled_ ? u"*취소*"_s : event.text));
    NotifyState();
    return event;
}

InputEvent Editor::WaitForInput(const Prompt& prompt)
{
    using Kind = Prompt::Kind;
    // Paths and free text may hold blanks, so only the end of the line completes them.
    const bool wholeLine =
        prompt.kind == Kind::Line || prompt.kind == Kind::OpenFile || prompt.kind == Kind::SaveFile;
    while (life_ == Life::Running) {
        std::optional<CommandToken> token = queue_.TakeHeldForm();
        if (!token) {
            token = queue_.Take(wholeLine ? CommandQueue::Ending::Line : CommandQueue::Ending::BlankOrLine);
        }
        if (token && token->kind == CommandToken::Kind::Text) {
            return {InputEvent::Kind::Text, token->text};
        }
        if (token && token->kind == CommandToken::Kind::Escape) {
            // What follows an Escape is meant for the command line, not for this command's next prompt.
            queue_.HoldAll();
            break;
        }
        // Only a form is left at this point. It runs inside the prompt, which then goes on
        // waiting.
        if (token) {
            RunToken(*token);
        } else if (source_ == nullptr) {
            break;
        } else if (const std::optional<InputEvent> event = source_->Wait(prompt)) {
            return *event;
        }
    }
    // A default event is an Escape, so a quit or a missing input source cancels the prompt as
    // well.
    return {};
}

Qt::KeyboardModifiers Editor::Modifiers() const
{
    return source_ != nullptr ? source_->Modifiers() : Qt::NoModifier;
}

kestrane::UcPoint Editor::Cursor() const
{
    return source_ != nullptr ? source_->Cursor() : kestrane::UcPoint{};
}

void Editor::Select(ObjectIds ids)
{
    Document* document = documents_.Current();
    // Set before the early return, so that choosing the same entities again also keeps them when
    // the command ends.
    selectedDuringCommand_ = !ids.empty();
    if (document == nullptr || document->selection_ == ids) {
        return;
    }
    document->selection_ = std::move(ids);
    document->View().SetMarked(document->selection_);
    Notify([](EditorListener& listener) { listener.SelectionChanged(); });
}

void Editor::Quit()
{
    if (life_ != Life::Running) {
        return;
    }
    life_ = Life::Quitting;
    if (!IsBusy()) {
        // The queue loop does not run in this state, so the call goes straight to the shutdown.
        RunQueued();
    } else if (source_ != nullptr) {
        // The interrupted wait finds the editor quitting and cancels its prompt.
        source_->Interrupt();
    }
}

void Editor::ShutDown()
{
    // Raised by hand, because the end of a BusyScope would schedule the queue again. Text queued
    // meanwhile is only held.
    ++depth_;
    Notify([](EditorListener& listener) { listener.Quitting(); });
    // Plug-ins go first, so that they still find a drawing when they end their partners.
    plugins_.UnloadAll();
    // The list is a copy, so Close may take drawings out of the real one.
    for (Document* document : documents_.All()) {
        documents_.Close(*document);
    }
    life_ = Life::Ended;
    --depth_;
}

void Editor::Notify(const std::function<void(EditorListener&)>& tell)
{
    // Walks a copy, since listeners may come and go during a call. One that was removed is
    // skipped, and one that was added waits for the next event.
    const std::vector<EditorListener*> present = listeners_;
    for (EditorListener* listener : present) {
        if (std::ranges::find(listeners_, listener) != listeners_.end()) {
            tell(*listener);
        }
    }
}

void Editor::ApplyVariables()
{
    if (Document* document = documents_.Current()) {
        document->View().SetFilled(variables_.Int(variable::kFillMode) != 0);
    }
    NotifyState();
}

void Editor::NotifyState()
{
    Notify([](EditorListener& listener) { listener.StateChanged(); });
}

} // namespace drafter
