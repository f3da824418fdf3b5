/// The host without its windows: documents, the command line, prompts and events.
#pragma once

#include "host/editor/command_queue.h"
#include "host/editor/command_table.h"
#include "host/editor/documents.h"
#include "host/editor/input_source.h"
#include "host/editor/lisp.h"
#include "host/editor/listener.h"
#include "host/editor/plugin_host.h"
#include "host/editor/system_variables.h"

#include <QObject>

#include <algorithm>

namespace drafter {

class Frame;

/// The questions to the user are in "prompts.h" and "selection.h".
class Editor {
public:
    Editor();
    ~Editor();

    [[nodiscard]] Documents& Docs() { return documents_; }
    /// The current document; throws `CommandError` when there is none.
    [[nodiscard]] Document& Doc() const;
    [[nodiscard]] SystemVariables& Variables() { return variables_; }
    [[nodiscard]] const SystemVariables& Variables() const { return variables_; }
    [[nodiscard]] CommandTable& Commands() { return commands_; }
    [[nodiscard]] Lisp& Expressions() { return lisp_; }
    [[nodiscard]] PluginHost& Plugins() { return plugins_; }

    /// Null when the editor runs without windows.
    [[nodiscard]] Frame* Windows() const { return frame_; }
    void SetWindows(Frame* frame) { frame_ = frame; }

    // The command line.

    /// Types `text`: a blank or line feed is Enter, `kEscape` is Escape. It feeds a prompt that is
    /// open; otherwise it runs from the event loop, after the running command.
    void Queue(const QString& text);
    /// Queues a script. Until it is through, Enter repeats no command.
    void QueueScript(const QString& lines);
    /// Runs what is queued, unless the editor is busy.
    void RunQueued();
    /// Runs a command to its end now, also inside another. Prompts beyond `answers` are cancelled.
    CommandOutcome Execute(const QString& name, const QStringList& answers = {});
    /// Runs a command now; it asks the user as usual.
    CommandOutcome Run(const QString& name);
    /// A click while the editor is not busy: it changes the implied selection.
    void Click(const kestrane::UcPoint& point);
    /// With DBLCLKEDIT it edits the selected text, unless a listener queues a command of its own.
    void DoubleClick(const kestrane::UcPoint& point);

    void Print(const QString& text);
    /// Prints `message` on a line of its own and reports it as a failure.
    void Fail(const QString& message);

    /// A command runs or a prompt is open.
    [[nodiscard]] bool IsBusy() const { return depth_ > 0; }
    [[nodiscard]] bool HasQueuedText() const { return !queue_.IsEmpty(); }
    [[nodiscard]] bool IsRunningScript() const { return script_; }
    /// The innermost running command; empty when none.
    [[nodiscard]] QString ActiveCommand() const { return running_.value(running_.size() - 1); }
    [[nodiscard]] const QString& LastCommand() const { return lastCommand_; }
    /// Enter repeats it from now on, when its table entry says so: for a command that a plug-in makes
    /// repeatable after it has run.
    void RememberIfRepeatable(const QString& name);
    [[nodiscard]] const Prompt* OpenPrompt() const { return prompt_; }

    // Input.

    /// The caller keeps `source` alive. Without one, a prompt that no text answers is cancelled.
    void SetInputSource(InputSource* source) { source_ = source; }
    /// The next answer to `prompt`, from the queue or else from the input source.
    InputEvent NextInput(const Prompt& prompt);
    [[nodiscard]] Qt::KeyboardModifiers Modifiers() const;
    [[nodiscard]] kestrane::UcPoint Cursor() const;

    /// Makes `ids` the implied selection of the current document.
    void Select(ObjectIds ids);

    /// Tells everybody that the host ends, unloads the plug-ins and closes the drawings unsaved.
    /// Inside a command, prompts are cancelled and it happens when the command has ended.
    void Quit();
    [[nodiscard]] bool HasQuit() const { return life_ == Life::Ended; }

    // Events.

    void AddListener(EditorListener& listener) { listeners_.push_back(&listener); }
    void RemoveListener(EditorListener& listener) { std::erase(listeners_, &listener); }
    /// Calls `tell` for each listener; they may come and go meanwhile.
    void Notify(const std::function<void(EditorListener&)>& tell);

private:
    enum class Life { Running, Quitting, Ended };
    class BusyScope;

    void RunToken(const CommandToken& token);
    CommandOutcome RunCommand(const Command& command);
    /// False when `work` threw; the failure has been reported.
    bool Guarded(const std::function<void()>& work);
    InputEvent WaitForInput(const Prompt& prompt);
    void ScheduleQueue();
    void ShutDown();
    void ApplyVariables();
    void NotifyState();

    std::vector<EditorListener*> listeners_;
    SystemVariables variables_;
    CommandTable commands_;
    Lisp lisp_;
    Documents documents_;
    PluginHost plugins_;
    Frame* frame_ = nullptr;
    InputSource* source_ = nullptr;

    CommandQueue queue_;
    QStringList* givenAnswers_ = nullptr;
    const Prompt* prompt_ = nullptr;
    QStringList running_;
    QString lastCommand_;
    int depth_ = 0;
    bool script_ = false;
    bool cancelled_ = false;
    bool selectedDuringCommand_ = false;
    Life life_ = Life::Running;
    /// Deferred calls die with it.
    QObject deferred_;
};

} // namespace drafter
