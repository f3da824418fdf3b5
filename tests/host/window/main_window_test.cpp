/*
 * Drives a main window over an editor with simulated keys, mouse events and queued commands, then
 * checks the drawing's database, the window title, the prompt history and the progress bar. The
 * fixture is also a listener of its own editor, so a test can claim a key or read the reported
 * progress through the fixture's fields. Input is a list of deferred steps that Play runs one
 * after another in an event loop. Keys and clicks look up their target when their step runs, not
 * when the list is built.
 */
#include "host/window/main_window.h"

#include "host/commands/host_commands.h"
#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "platform/user_folders.h"
#include "support/harness/slowdown.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTranslator>

namespace drafter {
namespace {

/// How long a window's activation may take on an idle machine.
constexpr int kActivationMs = 5000;

// Members are set up before the constructor's body runs, so the listener is registered with its
// fields ready. The window must be active before a test starts, because key steps go to whichever
// widget has the focus.
struct Window : ::testing::Test, EditorListener {
    Window()
    {
        AddHostCommands(editor.Commands());
        editor.AddListener(*this);
        window.show();
        window.TakeFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kestrane::test::Stretched(kActivationMs)));
        Scene& scene = editor.Docs().New().View();
        QCoreApplication::processEvents();
        // The zoom factor is read from the view after the pending events have run, so a resize or
        // layout still queued is handled first.
        scene.ZoomBy(scene.Eye().PixelSize());
    }
    // The body runs before the members are destroyed, so the editor is still there to drop its
    // pointer to this listener.
    ~Window() override { editor.RemoveListener(*this); }

    // True claims the key ahead of the window's own handling. The starting value, Key_unknown,
    // matches no key that these tests press.
    bool FilterKey(Qt::Key key) override { return key == claimedKey; }
    void WorkProgressed(const QString& what, double share) override { work.emplace_back(what, share); }

    /// Prompts block, so each step is played from the event loop, as a user's would be.
    void Play(std::vector<std::function<void()>> steps)
    {
        // The first step runs at once, each later one 10 ms after the one before it has returned.
        // The quit comes last and so needs at least one step ahead of it: run before exec, it
        // would end nothing.
        constexpr int kPauseMs = 10;
        QEventLoop loop;
        steps.emplace_back([&] { loop.quit(); });
        std::function<void(std::size_t)> play = [&](std::size_t index) {
            steps[index]();
            if (index + 1 < steps.size()) {
                // The index is captured by value because the call that holds it is over when the
                // timer fires. The rest may be references, since Play stays in exec until the last
                // step.
                QTimer::singleShot(kPauseMs, [&, index] { play(index + 1); });
            }
        };
        play(0);
        loop.exec();
    }
    std::function<void()> Keys(const char* text)
    {
        // The pointer is captured, not the characters, so the text must outlive the step, as a
        // string literal does.
        return [=] { QTest::keyClicks(QApplication::focusWidget(), QLatin1String(text)); };
    }
    std::function<void()> Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        return [=] { QTest::keyClick(QApplication::focusWidget(), key, modifiers); };
    }
    std::function<void()> Mouse(QTest::MouseAction action, UcPoint point,
                                Qt::MouseButton button = Qt::LeftButton)
    {
        return [=, this] {
            // The drawing point becomes a pixel when the step runs, under the view of that moment.
            // Rounding to a whole pixel is why the tests compare picked coordinates with a
            // tolerance.
            QTest::mouseEvent(action, window.View(), button, {},
                              editor.Doc().View().Eye().ToPixel(point).toPoint());
        };
    }
    Database& Db() { return editor.Doc().Db(); }

    // Declared before the window that refers to it, so the editor is built first and destroyed
    // last.
    Editor editor;
    MainWindow window{editor};
    Qt::Key claimedKey = Qt::Key_unknown;
    std::vector<std::pair<QString, double>> work;
};

TEST_F(Window, ALineIsDrawnWithKeysAndMouse)
{
    // F8 holds the line to an axis: from 0,0 the click at 100,20 gives the end 100,0. The y is
    // exactly 0, while x may be off by the pixel rounding. The right click then ends the command.
    Play({Keys("l 0,0 "), Key(Qt::Key_F8), Mouse(QTest::MouseClick, {100, 20}),
          Mouse(QTest::MouseClick, {}, Qt::RightButton)});
    ASSERT_EQ(Db().EntityCount(), 1U);
    EXPECT_TRUE(Db().FindShape<Line>(Db().LastEntity())->end.IsWithin({100, 0}, 1));
    EXPECT_EQ(Db().FindShape<Line>(Db().LastEntity())->end.y, 0);
    EXPECT_EQ(window.windowTitle(), u"도면1.dxf* - Drafter");
}

TEST_F(Window, ADraggedBoxSelectsDeleteErasesAndAPlugInSeesKeysFirst)
{
    Db().Append({Circle{{0, 0}, 20}});
    Db().Append({Circle{{200, 0}, 20}});
    claimedKey = Qt::Key_Delete;
    // The box spans x from -50 to 190. The first circle, -20 to 20, lies inside; the second, 180
    // to 220, is merely crossed and stays unselected. The claimed Delete erases nothing and leaves
    // the selection for the next Delete, which takes the count from 2 to 1.
    Play({Mouse(QTest::MousePress, {-50, -50}), Mouse(QTest::MouseRelease, {190, 50}), Key(Qt::Key_Delete)});
    EXPECT_EQ(Db().EntityCount(), 2U);
    claimedKey = Qt::Key_unknown;
    Play({Key(Qt::Key_Delete)});
    EXPECT_EQ(Db().EntityCount(), 1U);
    Play({Key(Qt::Key_Z, Qt::ControlModifier)});
    EXPECT_EQ(Db().EntityCount(), 2U);
}

TEST_F(Window, ADoubleClickEditsATextUnlessSwitchedOff)
{
    const ObjectId text = Db().Append({Text{.text = u"G1"_s, .height = 40}});
    // The space has to land in the text, although it finishes an input at a command prompt; Return
    // ends the edit.
    Play({Mouse(QTest::MouseClick, {10, 20}), Mouse(QTest::MouseDClick, {10, 20}), Keys("G 2"),
          Key(Qt::Key_Return)});
    EXPECT_EQ(Db().FindShape<Text>(text)->text, u"G 2");
    editor.Variables().Set(variable::kDblClkEdit, 0);
    Play({Mouse(QTest::MouseClick, {10, 20}), Mouse(QTest::MouseDClick, {10, 20}),
          [&] { EXPECT_FALSE(editor.IsBusy()); }, Key(Qt::Key_Escape)});
}

TEST_F(Window, APromptTakesTheKeyboardFromAnotherWindow)
{
    QWidget palette;
    auto* search = new QLineEdit(&palette);
    palette.show();
    palette.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&palette, kestrane::test::Stretched(kActivationMs)));
    search->setFocus();
    ASSERT_TRUE(search->hasFocus());

    // A command chosen in the palette prompts here: what the user types next answers it.
    Play({[&] { editor.Queue(u"LINE\n"_s); },
          [&] {
              // The prompt asks for the activation, which the window system delivers in its own time.
              EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kestrane::test::Stretched(kActivationMs)));
          },
          Keys("0,0 100,0 "), [&] { editor.Queue(QString(QChar(0x1b))); }});
    EXPECT_TRUE(search->text().isEmpty());
    ASSERT_EQ(Db().EntityCount(), 1U);
    EXPECT_TRUE(Db().FindShape<Line>(Db().LastEntity())->end.IsWithin({100, 0}, 1));
}

TEST_F(Window, AnAnsweredPromptStaysInTheHistoryInTheUsersLanguage)
{
    QTranslator korean;
    ASSERT_TRUE(korean.load(QLocale(QLocale::Korean, QLocale::SouthKorea), u"kestrane"_s, u"_"_s,
                            kestrane::GetDataFolder() + u"/translations"_s));
    QCoreApplication::installTranslator(&korean);
    // The prompts wait for the keys, which come from the event loop meanwhile.
    Play({[&] {
        // Play schedules its next step after this one returns, and NextInput holds this one until
        // it is answered. The timers are therefore set beforehand, staggered so that Return at 100
        // ms answers the first prompt and Escape at 200 ms the second.
        QTimer::singleShot(50,
                           [] { qobject_cast<QLineEdit*>(QApplication::focusWidget())->insert(u"완료"_s); });
        QTimer::singleShot(100, Key(Qt::Key_Return));
        QTimer::singleShot(200, Key(Qt::Key_Escape));
        EXPECT_EQ(editor.NextInput({.message = u"\n>> Continue:"_s}).text, u"완료"_s);
        EXPECT_EQ(editor.NextInput({.message = u"\n>> Input base point."_s}).kind, InputEvent::Kind::Escape);
    }});
    QCoreApplication::removeTranslator(&korean);
    const QString history = window.findChild<QPlainTextEdit*>(u"history"_s)->toPlainText();
    EXPECT_TRUE(history.endsWith(u">> 계속: 완료\n>> 기준점을 입력하십시오. *취소*"_s))
        << history.toStdString();
}

TEST_F(Window, LongWorkShowsItsProgressInTheStatusBarOnceItHasTakenAMoment)
{
    auto* const bar = window.findChild<QProgressBar*>(u"progress_"_s);
    ASSERT_TRUE(bar);
    const auto tell = [&](double share) {
        editor.Notify(
            [&](EditorListener& listener) { listener.WorkProgressed(u"큰 도면.dxf 저장 중"_s, share); });
    };
    tell(0);
    tell(0.1);
    EXPECT_FALSE(bar->isVisible());
    constexpr int kLongerThanTheDelayMs = 400;
    // The sleep handles no events, so it is the next report, not a timer, that brings the bar up.
    QThread::msleep(kLongerThanTheDelayMs);
    tell(0.4);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), 40);
    EXPECT_EQ(bar->text(), u"큰 도면.dxf 저장 중 40%");
    tell(1);
    EXPECT_FALSE(bar->isVisible());

    // A save tells its progress to the end, and the next one starts afresh.
    for (int i = 0; i < 20'000; ++i)
        Db().Append({Line{{i * 10.0, 0}, {i * 10.0, 100}}});
    // The reports made by hand above reached this listener too and would otherwise stand in front
    // of those of the save.
    work.clear();
    const QTemporaryDir folder;
    ASSERT_EQ(editor.Execute(u"SAVEAS"_s, {folder.filePath(u"lines.dxf"_s)}), CommandOutcome::Ended);
    ASSERT_GT(work.size(), 20u);
    EXPECT_EQ(work.front(), std::pair(u"lines.dxf 저장 중"_s, 0.0));
    EXPECT_EQ(work.back().second, 1.0);
    EXPECT_FALSE(bar->isVisible());
}

} // namespace
} // namespace drafter
