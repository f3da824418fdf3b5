/// The workers' computers of a firm on one project server: each a home with its settings and sites and a
/// program folder holding a copy of the main program with the deployment's settings beside it; the program
/// started there as a separate process on the desk, logged in through its login window and closed by its
/// window.
#pragma once

#include "roads/desk.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace kestrane::test {

/// The login window and the program's window, matched whole; the window's title begins with its page's name.
inline const QString kLoginTitle = QStringLiteral("Kestrane \\[Kestrane\\]");
inline const QString kWorkspaceTitle = QStringLiteral("(.+ - )?Kestrane");
/// What a login, a download or an exit may take on a loaded machine.
inline constexpr int kStepMs = 60'000;

/// One worker's computer.
struct Computer {
    QString home;

    QString ProgramFolder() const;
    QString SettingsFolder() const;
    QString SitesFolder() const;
    QString SettingsFile() const;
    /// The building files that the program keeps in its sites, by path.
    QStringList BuildingFiles() const;
};

/// Every file below `folder` with its size, for a failure to tell.
QString AllFiles(const QString& folder);

/// The computers made in a folder of the test's, whose programs use the server on `port`; the programs
/// still running at the end are killed.
class WorkerComputers {
public:
    WorkerComputers(Desk& desk, QString folder);
    ~WorkerComputers();

    /// A home named so with a copy of the program, its deployment naming the server on `port` (none for 0)
    /// and its settings `settings` lines of "[Main]" beside the sites' folder.
    Computer Make(const QString& name, int port, const QString& settings = {}) const;
    /// The program of that computer with its one argument ("@0" for the first server).
    QProcess& Start(const Computer& computer, const QString& argument);
    /// The host of that computer on `drawing`, with the plug-in laid beside the program as an installation
    /// lays them, so that the plug-in starts that program, which logs in with the login it saved.
    QProcess& StartHost(const Computer& computer, const QString& drawing);
    /// Types the ID and the password into the login window, ticks "자동 로그인" when asked, and logs in;
    /// false, with what went wrong, when a step failed.
    bool LogIn(const QString& id, const QString& password, bool automatic, QString* failed = nullptr) const;
    /// Closes the program's window; whether the program then ended by itself with exit code 0.
    bool Close(QProcess& program) const;

    /// The programs that the computers' hosts started and that still run, by their process ids.
    std::vector<qint64> ProgramsOfHosts() const;
    /// Each program started here, whether it runs or how it ended, with the last of what it printed.
    QString Account() const;

private:
    Desk& desk_;
    QString folder_;
    std::vector<std::unique_ptr<QProcess>> programs_;
    std::vector<std::unique_ptr<QProcess>> hosts_;
};

} // namespace kestrane::test
