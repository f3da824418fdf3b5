/// The surroundings of a test program: a home, a screen and an application object of its own.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <utility>

namespace kestrane::test {

/// Chooses the screen, which stays available while the result lives.
std::shared_ptr<void> OpenScreen();

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv);

/// Keeps a test away from the user's files and from the tests that run beside it.
class Sandbox {
public:
    Sandbox(int& argc, char** argv)
    {
        for (const auto& [variable, folder] : kFolders) {
            const QString path = home_.filePath(QLatin1String(folder));
            QDir().mkpath(path);
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv(variable, QFile::encodeName(QDir::cleanPath(path)));
        }
        qputenv("LC_ALL", "C.UTF-8");
        screen_ = OpenScreen();
        application_ = MakeApplication(argc, argv);
    }

private:
    static constexpr std::pair<const char*, const char*> kFolders[] = {
        {"HOME", "."},
        {"XDG_CONFIG_HOME", ".config"},
        {"XDG_DATA_HOME", ".local/share"},
        {"XDG_CACHE_HOME", ".cache"},
        {"XDG_RUNTIME_DIR", "run"},
        {"TMPDIR", "tmp"},
    };

    // A short name: the path of a local socket below it must fit in about a hundred bytes.
    QTemporaryDir home_{QDir::tempPath() + QStringLiteral("/kt")};
    std::shared_ptr<void> screen_;
    std::unique_ptr<QCoreApplication> application_;
};

} // namespace kestrane::test
