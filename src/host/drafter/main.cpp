#include "host/commands/host_commands.h"
#include "host/drafter/published_window.h"
#include "host/editor/editor.h"
#include "host/editor/typed_file.h"
#include "host/window/main_window.h"
#include "platform/end_signals.h"
#include "platform/program_language.h"
#include "platform/qt_translations.h"
#include "platform/ui/opener_front.h"
#include "platform/ui/screen_fit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

#include <iostream>

namespace drafter {
namespace {

/// Ends the program with the editor, and with status 1 when the start or a script fails.
class Supervisor : public EditorListener {
public:
    explicit Supervisor(Editor& editor) : editor_(editor) { editor_.AddListener(*this); }
    ~Supervisor() override { editor_.RemoveListener(*this); }

    void Start(const QStringList& drawings, const QStringList& plugins, const QString& script)
    {
        try {
            OpenAndLoad(drawings, plugins);
            if (!script.isEmpty()) {
                QueueScript(script);
            }
        } catch (const CommandError& error) {
            editor_.Fail(QString::fromUtf8(error.what()));
        }
        starting_ = false;
        // At once, so that a script which only converts a drawing never waits for its picture.
        editor_.RunQueued();
    }

private:
    void OpenAndLoad(const QStringList& drawings, const QStringList& plugins)
    {
        for (const QString& drawing : drawings) {
            editor_.Docs().Open(drawing);
        }
        if (drawings.isEmpty()) {
            editor_.Docs().New();
        }
        for (const QString& plugin : plugins) {
            if (!editor_.Plugins().Load(QFileInfo::exists(plugin) ? QFileInfo(plugin).absoluteFilePath()
                                                                  : plugin)) {
                return;
            }
        }
        editor_.Plugins().LoadAutoloadList();
    }

    void QueueScript(const QString& path)
    {
        const std::optional<QString> lines = ReadTypedFile(path);
        if (!lines) {
            throw CommandError(u"스크립트를 읽을 수 없습니다: "_s + path);
        }
        editor_.QueueScript(*lines);
    }

    void Failed(const QString& message) override
    {
        if (starting_ || editor_.IsRunningScript()) {
            std::cerr << "Drafter: " << message.toStdString() << std::endl;
            status_ = EXIT_FAILURE;
            editor_.Quit();
        }
    }

    void StateChanged() override
    {
        if (editor_.HasQuit()) {
            QCoreApplication::exit(status_);
        }
    }

    Editor& editor_;
    bool starting_ = true;
    int status_ = EXIT_SUCCESS;
};

/// How often the start looks whether the window is on the screen, and how long it waits for it at most.
constexpr int kScreenLookMs = 10;
constexpr int kScreenWaitMs = 2000;

/// Runs `start` once the window is on the screen and painted, so that reading the drawings it opens with
/// shows its progress in the window's status bar; where no screen shows the window, after a short wait.
void WhenOnScreen(QWidget& window, std::function<void()> start)
{
    auto* look = new QTimer(&window);
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(look, &QTimer::timeout, &window, [look, waited, &window, start = std::move(start)] {
        const QWindow* handle = window.windowHandle();
        if (!(handle && handle->isExposed()) && !waited->hasExpired(kScreenWaitMs))
            return;
        look->stop();
        look->deleteLater();
        window.repaint();
        start();
    });
    look->start(kScreenLookMs);
}

int Run(QApplication& application)
{
    const QCommandLineOption script(u"script"_s, u"파일의 각 줄을 명령행에 입력합니다."_s, u"FILE"_s);
    const QCommandLineOption load(u"load"_s, u"플러그인을 불러옵니다."_s, u"FILE"_s);
    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addOptions({script, load});
    arguments.addPositionalArgument(u"DRAWING"_s, u"열 도면 (DXF)"_s, u"[DRAWING]"_s);
    arguments.process(application);

    Editor editor;
    AddHostCommands(editor.Commands());
    MainWindow window(editor);
    Supervisor supervisor(editor);
    window.show();
    const PublishedWindow published(window, editor);
    // Log-off, shutdown and `kill` end the host as its quit does, plug-ins first, so that theirs end too.
    // The save question is not asked: nobody is there to answer it, and a drawing is not overwritten
    // unasked.
    const kestrane::EndSignalWatch endSignals;
    QObject::connect(&endSignals, &kestrane::EndSignalWatch::EndRequested, &window, [&editor] { editor.Quit(); });
    WhenOnScreen(window, [&] {
        supervisor.Start(arguments.positionalArguments(), arguments.values(load), arguments.value(script));
    });
    return QApplication::exec();
}

} // namespace
} // namespace drafter

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    kestrane::InstallQtTranslations();
    kestrane::InstallProgramTranslations();
    kestrane::KeepWindowsOnScreen();
    kestrane::KeepOpenersInFront();
    QApplication::setApplicationName(QStringLiteral("Drafter"));
    return drafter::Run(application);
}
