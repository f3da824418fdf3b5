/// A virtual display of its own with a window manager, a home holding a copy of the sample site, and the
/// real programs started on them as separate processes; a user who clicks and types through xdotool.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kestrane::test {

inline constexpr int kStartLimitMs = 30'000;
inline constexpr int kPollMs = 100;
/// The desk's screen where `KESTRANE_TEST_SCREEN` names none.
inline const QString kDeskScreen = QStringLiteral("1600x1000");
/// The mouse buttons that a click names, as xdotool numbers them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 3;

/// Polls `done` until it holds or `limitMs` has passed, a limit for the optimised build that a slower build
/// stretches: every wait of the roads for a program comes here, with the limits below and the tests' own.
bool WaitUntil(const std::function<bool()>& done, int limitMs);
/// Gives the programs that long to take what they were given, where nothing that they show tells when they
/// have; stretched as the limits are.
void Pause(int ms);
/// True while the process runs; one that has ended and waits for its parent counts as ended.
bool IsRunning(qint64 pid);
/// "running", or how the process ended: its exit code, or the signal that ended it.
QString ProcessState(const QProcess& process);
/// The last of what the process printed, for a failure to tell.
QString ProcessOutputTail(QProcess& process);

class Desk {
public:
    /// `withWindowManager` starts Openbox, which the user needs to bring a window to the front.
    explicit Desk(bool withWindowManager = false);
    ~Desk();

    /// False too when the window manager asked for did not take the screen.
    bool HasScreen() const { return !display_.isEmpty(); }
    /// The screen's area: the one that `KESTRANE_TEST_SCREEN` names, or else the desk's own size.
    static QRect ScreenArea();
    QString Site() const;
    QString Plan() const { return plan_; }
    /// The host opens the sample site's drawing of that name, beside the framing plan, in its place.
    void UsePlan(const QString& name);
    QProcessEnvironment Environment() const;
    /// What the programs take for their temporary folder.
    QString TemporaryFolder() const;
    /// Where the sanitizers of a sanitizer build's programs on the desk write their reports, a file for each
    /// process; the desk fails its test for each report that it finds there as it ends.
    QString SanitizerReports() const;

    /// The host with the plug-in, on the sample site's plan; through the command `wrapper` when one is given,
    /// which runs the host's command line that follows its own arguments.
    QProcess& StartHost(const QStringList& wrapper = {});
    /// The main programs that run in this home, found by their program file and environment.
    std::vector<qint64> FindPrograms() const;
    /// The hosts that run in this home, the desk's own and those that a start script began.
    std::vector<qint64> FindHosts() const;
    /// The one main program, once it runs; 0 when none came.
    qint64 AwaitProgram(qint64 other = 0) const;

    /// Runs xdotool with these arguments; its output, or nothing when it failed.
    std::optional<QString> Xdo(const QStringList& arguments) const;
    /// The titles of the windows shown, matched whole by the regular expression `title`.
    bool IsShown(const QString& title) const;
    /// The windows shown with that title, the oldest first: a message of the program shares its title with
    /// the program's window, over which it comes last.
    QStringList ShownWindows(const QString& title) const;
    bool AwaitShown(const QString& title, int limitMs = kStartLimitMs) const;
    bool AwaitGone(const QString& title, int limitMs = kStartLimitMs) const;
    /// Whether the newest shown window titled so comes to have the keyboard, to be in front.
    bool AwaitInFront(const QString& title, int limitMs = kStartLimitMs) const;
    /// Waits until a window titled so that `others` does not hold is shown, and brings the newest such to
    /// the front with the keyboard: a message over a window of the same title. Empty when none came, or it
    /// never took the keyboard.
    QString AwaitNewInFront(const QString& title, const QStringList& others, int limitMs = kStartLimitMs) const;
    /// Brings the newest shown window titled so to the front, with the keyboard, and waits until it has it.
    bool Activate(const QString& title) const;
    /// Gives the keyboard to the shown window titled so, which may stand inside another program's window, as
    /// the palette stands in the host's, without bringing any window to the front.
    bool GiveKeyboard(const QString& title) const;
    /// Clicks at a point of a shown window, in its own pixels; twice for a double click; with button 3 the
    /// right button.
    bool Click(const QString& title, int x, int y, int times = 1, int button = 1) const;
    /// Clicks as `Click` does, then waits until the window shows something else, at most `limitMs`: a
    /// click that changes nothing, as on a tab already chosen, waits that long. False when the click failed.
    bool ClickAndAwaitChange(const QString& title, int x, int y, int limitMs) const;
    /// Clicks a point of the window titled so, with `button`, and waits until a menu, or the list of a choice
    /// box, comes over the windows: keys typed before it shows go to the window beneath, or nowhere. False
    /// when none came within `limitMs`.
    bool OpenMenu(const QString& title, int x, int y, int button, int limitMs) const;
    /// Presses keys, as xdotool names them, in the window titled so.
    bool Keys(const QString& title, const QStringList& keys) const;
    /// Types the text in the window titled so, brought to the front with the keyboard first, a letter each
    /// `delayMs` milliseconds, as xdotool gives them.
    bool TypeIn(const QString& title, const QString& text, const QString& delayMs) const;
    /// Types on the host's command line as the user does, and Enter.
    bool TypeInHost(const QString& text) const;

    /// The windows that the window manager has taken, oldest first; nothing when the list could not be read.
    std::optional<QStringList> ManagedWindows() const;
    /// The window's frame on the screen, the window manager's title bar and borders included; empty when it
    /// could not be read.
    QRect FrameOf(const QString& window) const;
    /// The window's frame, by its id, once it stands still; empty when it does not within `limitMs`.
    QRect AwaitStill(const QString& window, int limitMs) const;
    /// The window's title; empty when it has none or could not be read.
    QString TitleOf(const QString& window) const;
    /// Closes the window as its frame's close button does, with Alt+F4, and waits until it has gone; false
    /// when it stays.
    bool CloseWindow(const QString& window, int limitMs = kStartLimitMs) const;
    /// Whether the window manager stacks `window` above `other`, both windows that it has taken.
    bool IsStackedAbove(const QString& window, const QString& other) const;

    /// The windows shown, and the hosts with the end of what they printed: what a failed road tells.
    QString Account() const;

    /// The text that the display's clipboard holds, as a window copied it; nothing when it could not be read.
    std::optional<QString> ClipboardText() const;
    /// Empties the display's clipboard, so that the text that a window copies next is told from what it held.
    bool ClearClipboard() const;
    /// The text that the emptied clipboard comes to hold once a window has copied it, which a busy program
    /// does a while after the keys; empty when none came within `limitMs`.
    QString AwaitClipboardText(int limitMs) const;

    /// Saves what the screen shows as NAME.png into the folder of KESTRANE_SCREENSHOTS, when it is set.
    void Picture(const QString& name) const;
    /// What the screen shows of the window titled so in `area`, in the window's own pixels; null when it
    /// could not be seen.
    QImage Look(const QString& title, const QRect& area) const;

    /// Every file of the site with its digest.
    std::map<QString, QByteArray> Digest() const;

private:
    /// The processes of that built program that run in this home.
    static std::vector<qint64> FindProcessesInHome(const QString& program);
    void ReportSanitizerFindings() const;
    /// The windows shown with that title, in the server's order; nothing when the search failed.
    std::optional<QStringList> SearchOnce(const QString& title) const;
    /// The windows in the order in which the window manager took them, or without one in the order of
    /// their ids, which a program gives its windows as it makes them.
    QStringList OldestFirst(QStringList windows) const;
    /// The newest window shown with that title, empty when none is.
    QString ShownWindow(const QString& title) const;
    /// The windows that a property of the root names: the manager's list of the windows it took, or the
    /// active one; nothing when it could not be read.
    std::optional<std::vector<qulonglong>> RootWindows(const QString& property) const;
    /// Every window shown, whatever its title; nothing when the search failed.
    std::optional<QStringList> EveryShownWindow() const;
    /// Whether the window is a menu or the list of a choice box: a tooltip that comes under the pointer is
    /// neither.
    bool IsPopup(const QString& window) const;
    /// Runs one of the display's tools with these arguments; its output, or nothing when it failed.
    std::optional<QString> RunTool(const QString& program, const QStringList& arguments) const;
    /// Whether the window manager has taken the window, which it does a moment after the window shows.
    bool IsTaken(const QString& window) const;
    /// Brings the window to the front, or without a window manager gives it the keyboard, and waits until
    /// it has the keyboard, at most `limitMs`.
    bool ActivateWindow(const QString& window, int limitMs) const;
    bool HasKeyboard(const QString& window) const;
    /// Whether the window manager has taken the screen.
    bool ManagesTheScreen() const;
    /// The window, once it is shown; empty when it does not come.
    QString AwaitWindow(const QString& title) const;
    /// Saves what the screen shows as a PNG file, or of the window given, what it shows of that window.
    bool Grab(const QString& path, const QString& window = {}) const;

    bool managed_ = false;
    QProcess screen_;
    /// Its output is read into a failed road's account.
    mutable QProcess windowManager_;
    QString display_;
    QString plan_;
    std::vector<std::unique_ptr<QProcess>> hosts_;
};

/// The title of the host's window on any drawing, changed or not.
inline const QString kHostTitle = QStringLiteral(".* - Drafter");

} // namespace kestrane::test
