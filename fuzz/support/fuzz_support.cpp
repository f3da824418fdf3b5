/*
 * Gives a fuzzing process a Qt application, a user who turns every question down and a file for
 * its input. SetUp has to run before any reader: it makes the application, installs the silent
 * prompts and then filters Qt's messages. WriteInput puts the bytes into one temporary folder that
 * lasts as long as the process. The two hooks at the end are called by the sanitizers' runtime,
 * not by the fuzzers.
 */
#include "support/fuzz_support.h"

#include "platform/prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>

namespace kestrane::fuzz {
namespace {

class SilentProgress : public Progress {
public:
    void SetText(const QString&) override {}
    bool Step() override { return true; }
};

class SilentPrompts : public Prompts {
public:
    Answer ShowMessage(const MessagePrompt& prompt) override { return prompt.CautiousAnswer(); }
    std::optional<QString> ChoosePath(const FilePrompt&) override { return std::nullopt; }
    std::unique_ptr<Progress> BeginProgress(const QString&, int) override
    {
        return std::make_unique<SilentProgress>();
    }
};

QTemporaryDir& InputFolder()
{
    static QTemporaryDir folder;
    return folder;
}

} // namespace

void SetUp(Application kind)
{
    // The application object keeps references to argc and argv, so they have to outlive this call.
    static int argc = 1;
    static char name[] = "fuzzer";
    static char* argv[] = {name, nullptr};
    if (kind == Application::WithWidgets) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication application(argc, argv);
    } else if (kind == Application::WithFonts) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication application(argc, argv);
    } else {
        static QCoreApplication application(argc, argv);
    }
    static SilentPrompts prompts;
    InstallPrompts(&prompts);
    // Drops all messages but fatal ones, whose text is raised again so that the process ends with
    // it.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            qFatal("%s", qPrintable(text));
    });
}

QString WriteInput(const std::uint8_t* data, std::size_t size, const QString& extension)
{
    const QString path = InputFolder().filePath(QStringLiteral("input") + extension);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the fuzzer's input file %s", qPrintable(path));
    // `file` closes at the return, so the reader finds the bytes flushed.
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

} // namespace kestrane::fuzz

extern "C" const char* __asan_default_options()
{
    return "external_symbolizer_path=" KESTRANE_SYMBOLIZER;
}

// Qt's fonts and the libraries behind them keep their caches to the end of the process, past the check
// for leaks at its exit.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6Gui\nleak:libfontconfig\nleak:libharfbuzz\nleak:libfreetype\n";
}
