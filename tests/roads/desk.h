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

/// Polls `done` until it holds or `limitMs` has passed.
bool WaitUntil(const std::function<bool()>& done, int limitMs);
/// True while the process runs; one that has ended and waits for its parent counts as ended.
bool IsRunning(qint64 pid);

class Desk {
public:
    /// `withWindowManager` starts Openbox, which the user needs to bring a window to the front.
    explicit Desk(bool withWindowManager = false);
    ~Desk();

    bool HasScreen() const { return !display_.isEmpty(); }
    QString Site() const;
    QString Plan() const { return plan_; }
    QProcessEnvironment Environment() const;
    /// What the programs take for their temporary folder.
    QString TemporaryFolder() const;

    /// The host with the plug-in, on the sample site's plan; through the command `wrapper` when one is given,
    /// which runs the host's command line that follows its own arguments.
    QProcess& StartHost(const QStringList& wrapper = {});
    /// The main programs that run in this home, found by their program file and environment.
    std::vector<qint64> FindPrograms() const;
    /// The one main program, once it runs; 0 when none came.
    qint64 AwaitProgram(qint64 other = 0) const;

    /// Runs xdotool with these arguments; its output, or nothing when it failed.
    std::optional<QString> Xdo(const QStringList& arguments) const;
    /// The titles of the windows shown, matched whole by the regular expression `title`.
    bool IsShown(const QString& title) const;
    bool AwaitShown(const QString& title, int limitMs = kStartLimitMs) const;
    bool AwaitGone(const QString& title, int limitMs = kStartLimitMs) const;
    /// Whether the window that has the keyboard, the one in front, comes to be titled so.
    bool AwaitInFront(const QString& title, int limitMs = kStartLimitMs) const;
    /// Brings the first shown window titled so to the front, with the keyboard; waits a moment for it.
    bool Activate(const QString& title) const;
    /// Gives the keyboard to the shown window titled so, which may stand inside another program's window, as
    /// the palette stands in the host's, without bringing any window to the front.
    bool GiveKeyboard(const QString& title) const;
    /// Clicks at a point of a shown window, in its own pixels; twice for a double click; with button 3 the
    /// right button.
    bool Click(const QString& title, int x, int y, int times = 1, int button = 1) const;
    /// Presses keys, as xdotool names them, in the window titled so.
    bool Keys(const QString& title, const QStringList& keys) const;
    /// Types on the host's command line as the user does, and Enter.
    bool TypeInHost(const QString& text) const;

    /// The windows shown, and the hosts with the end of what they printed: what a failed road tells.
    QString Account() const;

    /// Saves what the screen shows as NAME.png into the folder of KESTRANE_SCREENSHOTS, when it is set.
    void Picture(const QString& name) const;
    /// What the screen shows of the window titled so in `area`, in the window's own pixels; null when it
    /// could not be seen.
    QImage Look(const QString& title, const QRect& area) const;

    /// Every file of the site with its digest.
    std::map<QString, QByteArray> Digest() const;

private:
    /// The first window shown with that title, empty when none is; nothing when the search failed.
    std::optional<QString> SearchOnce(const QString& title) const;
    QString ShownWindow(const QString& title) const;
    /// The window, once it is shown; empty when it does not come.
    QString AwaitWindow(const QString& title) const;
    /// Saves what the screen shows as a PNG file, or of the window given, what it shows of that window.
    bool Grab(const QString& path, const QString& window = {}) const;

    bool managed_ = false;
    QProcess screen_;
    QProcess windowManager_;
    QString display_;
    QString plan_;
    std::vector<std::unique_ptr<QProcess>> hosts_;
};

/// The title of the host's window on any drawing, changed or not.
inline const QString kHostTitle = QStringLiteral(".* - Drafter");

} // namespace kestrane::test
