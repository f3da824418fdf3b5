/// The main program beside the real host and plug-in, on a copy of the sample site, as the plug-in starts
/// it, and a user who answers a command's first prompts and dialogs and then presses Escape on the rest.
#pragma once

#include "app/shell.h"
#include "roads/sample_site.h"
#include "core/app_core.h"
#include "support/cad/test_cad.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <set>

class QWidget;

namespace kestrane::test {

struct SampleSiteInHost {
    SampleSiteInHost();
    ~SampleSiteInHost();

    /// Logs in locally, which opens the sample site on its building.
    bool LogIn();

    QString plan;
    TestCad cad;
    CAppCore core;
    KestraneShell shell;
};

/// Answers, in turn, the prompts and windows that come up: a prompt by the text typed, a window by
/// clicking the button of that name. After the answers every prompt and window gets Escape, and a
/// window that stays gets closed.
class ScriptedUser : public QObject {
public:
    ScriptedUser(drafter::Editor& host, std::set<QWidget*> before);

    QStringList answers;
    /// Runs on each modal window before it is answered.
    std::function<void()> onDialog;
    int answered = 0;
    /// The prompts and windows met, by their text and class.
    QStringList met;

    /// Closes what the command left open without a modal loop.
    void CloseNew();

private:
    void Act();
    void OnWindow(QWidget* window);
    void OnPrompt();
    void Note(const QString& what);

    drafter::Editor& host_;
    std::set<QWidget*> before_;
    std::set<QWidget*> tried_;
    QString lastPrompt_;
    int promptTicks_ = 0;
    QTimer timer_;
};

/// One command chosen on the palette, run until the palette takes commands again.
class CommandRun {
public:
    explicit CommandRun(SampleSiteInHost& program);

    /// Chooses the command on the palette and waits for its end; false when the palette lists none.
    bool Choose(int number);
    /// What the command left that the user would find: empty when nothing.
    QStringList Leftovers() const;

    ScriptedUser user;

private:
    SampleSiteInHost& program_;
    std::map<drafter::ObjectId, bool> shown_;
};

} // namespace kestrane::test
