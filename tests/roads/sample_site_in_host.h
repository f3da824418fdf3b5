/// The main program beside the real host and plug-in, on a copy of the sample site, as the plug-in starts
/// it, and a user who answers a command's first prompts and dialogs and then presses Escape on the rest.
#pragma once

#include "app/shell.h"
#include "roads/sample_site.h"
#include "core/app_core.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "tags/tag_xdata.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <vector>

class QWidget;

namespace kestrane::test {

/// The features' commands and member kinds, once for the test program as at a start, before the shell adds
/// its own.
void RegisterFeaturesOnce();
/// The drawings that the families make in the host without a manager: each is a command of the palette.
std::vector<int> FamilyDrawingCommands();

/// A bar of the tags that `SampleSiteInHost::DrawTags` draws.
struct SampleTagBar {
    int length;
    int count;
    int diameter;

    auto operator<=>(const SampleTagBar&) const = default;
};
inline constexpr SampleTagBar kSampleTagBars[] = {{6000, 4, 13}, {9000, 2, 13}, {3000, 5, 16}};

inline void PrintTo(const SampleTagBar& bar, std::ostream* out)
{
    *out << bar.count << "-D" << bar.diameter << " L=" << bar.length;
}

struct SampleSiteInHost {
    SampleSiteInHost();
    ~SampleSiteInHost();

    /// Logs in locally, which opens the sample site on its building.
    bool LogIn();
    /// Draws tags of a few bars beside the plan, as the user's earlier work would have left them; false
    /// when the host refused.
    bool DrawTags();

    /// The drawn entities of `kind` that carry the program's extended data, as the plug-in reads them.
    UcEntList ReadTagged(EntKind kind);
    /// Where a drawn tag of `group` stands, as typed at a prompt that picks it; empty when none is drawn.
    QString TagAt(TagGroup group);

    /// The blocks of the tags that `DrawTags` drew.
    drafter::ObjectIds tags;
    QString plan;
    TestCad cad;
    /// The questions and messages of the program and the plug-in, answered as the cautious user does.
    ScriptedPrompts prompts;
    CAppCore core;
    KestraneShell shell;
};

/// Answers, in turn, the prompts and windows that come up, modal or not, of their own or docked in the
/// palette: a prompt by the text typed, a window by clicking the button of that name. After the answers every prompt and window gets Escape, and a
/// window that stays gets closed. A window that the user left for the drawing or for a modal window, or that
/// hid meanwhile, is met again once the user comes back to it, and noted as back once the user had answered
/// it. A window shown fully transparent is not yet there for the user, and a progress window is waited out.
class ScriptedUser : public QObject {
public:
    /// The windows `before`, and those that show already, are the user's earlier work and stay unanswered.
    ScriptedUser(drafter::Editor& host, std::set<QWidget*> before);

    QStringList answers;
    /// The host's pause after a drawing step ends by itself: with this the user waits it out, as a detailer
    /// does, and neither answers nor escapes it, so that no answer meant for later goes to it or, when the
    /// pause ends first, to a window behind it.
    bool waitsOutPauses = false;
    /// Runs on each window before it is answered, or before the user waits for its button.
    std::function<void(QWidget*)> onDialog;
    int answered = 0;
    /// The prompts and windows met, by their text and class.
    QStringList met;

    /// Closes what the command left open without a modal loop; a window that the user answered and that
    /// still takes input is noted as open.
    void CloseNew();
    /// Whether an answer given has not yet run, or answers are left for a window that the command keeps
    /// open, such as a modeless window that still works on the user's last answer.
    bool HasWorkLeft() const;
    /// Whether a window that the command showed is still there.
    bool HasWindowOpen() const;
    /// The user leaves `window` alone while `busy` holds, as one who waits for what it still does, and meets
    /// it again afterwards; the window's own buttons stay as the program sets them.
    void HoldWhile(QWidget& window, std::function<bool()> busy);

private:
    struct Hold {
        QPointer<QWidget> window;
        std::function<bool()> busy;
    };

    void Act();
    /// A window shown since the command began, which the user has not answered since it last showed.
    QWidget* NewWindow();
    void OnWindow(QWidget* window);
    void OnPrompt();
    /// Gives `answer` after this tick, as a click does, and counts it underway until its handler returns.
    void Deliver(std::function<void()> answer);
    void Note(const QString& what);
    /// Whether the user has given `window` an answer, a click or a key, so that meeting it now is coming
    /// back to it; a window that the user only waited for is not back.
    bool HasAnswered(const QWidget* window) const { return answeredWindows_.contains(window); }
    bool IsHeld(const QWidget* window);

    drafter::Editor& host_;
    std::set<QWidget*> before_;
    std::set<const QWidget*> answeredWindows_;
    std::vector<QPointer<QWidget>> shownLast_;
    bool WasShownLast(const QWidget* window) const;
    std::vector<Hold> holds_;
    QString lastPrompt_;
    int promptTicks_ = 0;
    int answersUnderway_ = 0;
    QTimer timer_;
};

/// Saves the window as NAME.png into the folder of KESTRANE_SCREENSHOTS, when it is set.
void Keep(QWidget& window, const QString& name);
/// Saves the host's main window so.
void KeepHost(const QString& name);

/// Follows a sheet that draws into the host: it steps aside for the host's prompts and shows again once
/// the drawing is placed. `aside` are the user's answers to those prompts, given first once it has gone.
class SheetDrawing : public QObject {
public:
    SheetDrawing(QWidget& sheet, ScriptedUser& user, QStringList aside);

    /// Whether the sheet showed again after it had stepped aside.
    bool IsBack() const { return back_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScriptedUser& user_;
    QStringList aside_;
    bool hidden_ = false;
    bool back_ = false;
};

/// One command chosen on the palette, run until the palette takes commands again.
class CommandRun {
public:
    explicit CommandRun(SampleSiteInHost& program);

    /// Chooses the command on the palette and waits for its end; false when the palette lists none.
    bool Choose(int number);
    /// Runs the command as the host's alias asks for it, and waits for its end.
    void Call(const CommandCall& call);
    /// Triggers the action of the palette's menu by its text, as a click on it does, and waits.
    bool ChooseFromMenu(const QString& text);
    /// Double-clicks the entity in the host, as the user does to edit it, and waits.
    void DoubleClick(drafter::ObjectId entity);
    /// Selects the entities in the host and right-clicks the first, and waits.
    void RightClick(const drafter::ObjectIds& entities);
    /// What the command left that the user would find: empty when nothing.
    QStringList Leftovers() const;

    ScriptedUser user;

private:
    /// Waits until the command has ended, and again once what it left open has been closed, each time until
    /// the host and the program are at rest.
    void AwaitEnd();
    /// Pumps until `IsAtRest` has held for a settling span without a break, and with `windowsClosed` until no
    /// window that the command showed is left either.
    void AwaitRest(bool windowsClosed);
    /// The palette takes commands, the host has nothing running or queued, no call-back or posted step of
    /// the program is still to come, and the user has no answer underway.
    bool IsAtRest() const;

    SampleSiteInHost& program_;
    std::map<drafter::ObjectId, bool> shown_;
    std::size_t messagesBefore_ = 0;
};

} // namespace kestrane::test
