/*
 * Exercises the plug-in's command window through the link as a program would use it: picks,
 * dialogs, pauses, repeated commands, call-backs, the palette, the command bar and the watch over
 * the program. A TestCad plays both sides, the host with its scripted user and the program, whose
 * incoming messages are collected in cad.received. Requests answer at once, but typed commands and
 * posted messages take effect only when cad.Settle() runs, so checks on them come after it. Timers
 * are mostly fired by hand through OnTimer instead of being waited for. Real waits go through
 * test::Stretched where a slow machine could upset them.
 */
#include "cadlink/draw_requests.h"
#include "cadlink/window_requests.h"
#include "host/editor/document.h"
#include "platform/user_folders.h"
#include "plugin/command_window.h"
#include "plugin/module/program_watch.h"
#include "plugin/ui/command_bar.h"
#include "plugin/ui/palette.h"
#include "records/program_message.h"
#include "support/cad/test_cad.h"
#include "support/harness/slowdown.h"
#include "support/prompts/scripted_prompts.h"
#include "widgets/controls/button.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;
using enum LinkKey;

/// Past the two seconds after which the link asks the host for a call-back again.
constexpr unsigned long kLongerThanTheLinksPatienceMs = 2200;

// Fills a buffer with texts in the order given. Callers add values of other types afterwards,
// starting from Items({}) if there are no texts.
UcTypedBuffer Items(std::initializer_list<std::pair<LinkKey, QString>> texts)
{
    UcTypedBuffer items;
    for (const auto& [key, text] : texts)
        items.AddKeyString(key, text);
    return items;
}

// Counts what cad.received holds at that moment; messages still under way need a cad.Settle()
// first.
int CountMessages(const TestCad& cad, ProgramMessage id)
{
    return static_cast<int>(std::ranges::count(cad.received, static_cast<int>(id), &PeerMessage::id));
}

TEST(RequestWindow, PicksThroughTheRealLinkWithClicksEscapeAndKeywords)
{
    TestCad cad;
    const ObjectId line = cad.Add(drafter::Line{{0, 0}, {1000, 0}});
    cad.Add(drafter::Text{.text = u"mark"_s, .position = {0, 500}, .height = 50});

    UcTypedBuffer onlyTexts = Items({});
    // Limits the pick to texts. The first click hits the line and is passed over, so the request
    // asks again and takes the text under (10, 510). Without this key the same click on the line
    // is accepted further down.
    onlyTexts.AddKeyIntList(Ints6, std::array{static_cast<int>(EntKind::Text)});
    cad.user.Click({500, 0}).Click({10, 510});
    const UcLinkArgs text = cad.FromCommand([&] { return cad.Ask(LinkRequest::PickEntity, onlyTexts); });
    EXPECT_EQ(text.result, 1);
    EXPECT_EQ(text.int5, static_cast<int>(EntKind::Text));
    EXPECT_EQ(text.text1, u"mark");

    cad.user.Click({500, 0});
    const UcLinkArgs picked = cad.FromCommand([&] { return cad.Ask(LinkRequest::PickEntity); });
    EXPECT_EQ(picked.result, 1);
    EXPECT_EQ(ToObjectId(picked.handle3), line);
    EXPECT_EQ(picked.int5, static_cast<int>(EntKind::Line));

    cad.user.Escape();
    const UcLinkArgs cancelled = cad.FromCommand([&] { return cad.Ask(LinkRequest::PickEntity); });
    EXPECT_EQ(cancelled.result, 0);
    EXPECT_EQ(cancelled.int15, static_cast<int>(LinkInputStatus::Cancelled));

    cad.user.Type(u"B"_s);
    const UcLinkArgs keyword = cad.FromCommand([&] {
        // The part before the bar is the prompt, the part after it lists the keywords. B is the
        // second of them, which int15 reports as 2.
        return cad.Ask(LinkRequest::PickEntity, Items({{Text1, u"\n>> Pick|A B"_s}}));
    });
    EXPECT_EQ(keyword.result, static_cast<int>(SelectionOutcome::Keyword));
    EXPECT_EQ(keyword.int15, 2);
}

TEST(RequestWindow, WindowsTakeTheirCornersFromTwoPointsOnlyAndAskOtherwise)
{
    TestCad cad;
    const ObjectId inside = cad.Add(drafter::Line{{10, 10}, {20, 20}});
    cad.Add(drafter::Line{{500, 500}, {600, 600}});
    UcTypedBuffer given;
    given.AddKeyPointList(Points11, std::array{UcPoint{0, 0}, UcPoint{100, 100}});
    // No click is queued: the two given corners are enough, and only the line from (10, 10) to
    // (20, 20) lies between them.
    const UcLinkArgs window = cad.FromCommand([&] { return cad.Ask(LinkRequest::SelectByWindow, given); });
    EXPECT_EQ(window.result, 1);
    EXPECT_EQ(ToObjectIds(window.handles4), ObjectIds{inside});

    UcTypedBuffer three;
    // Three points make no window, so they are ignored and the user is asked. The clicked corners
    // (450, 450) and (700, 700) take in the other line, and the spent script shows that both
    // clicks were used.
    three.AddKeyPointList(Points11, std::array{UcPoint{0, 0}, UcPoint{1, 1}, UcPoint{2, 2}});
    cad.user.Click({450, 450}).Click({700, 700});
    const UcLinkArgs asked = cad.FromCommand([&] { return cad.Ask(LinkRequest::SelectByCrossing, three); });
    EXPECT_EQ(asked.result, 1);
    EXPECT_EQ(asked.handles4.size(), 1u);
    EXPECT_TRUE(cad.user.IsSpent());

    // A key 14 of -1 asks for the window's own snaps, to ends among them, for the time of the request.
    cad.editor.Variables().Set(u"OSMODE"_s, 0);
    UcTypedBuffer snapping;
    snapping.AddKeyInt(Int14, -1);
    // (12, 11) lies close to the end of the inner line at (10, 10), and the snap to ends pulls the
    // corner there.
    cad.user.Click({12, 11}).Click({300, 300});
    const UcLinkArgs snapped =
        cad.FromCommand([&] { return cad.Ask(LinkRequest::SelectByWindow, snapping); });
    ASSERT_EQ(snapped.points11.size(), 2u);
    EXPECT_EQ(snapped.points11[0], UcPoint(10, 10));
    // The snaps of the request are gone again and the user's own setting of 0 stands.
    EXPECT_EQ(cad.editor.Variables().GetAs<int>(u"OSMODE"_s), 0);
}

TEST(RequestWindow, ACodeWithoutAHandlerFailsAndLongRequestsArriveWhole)
{
    TestCad cad;
    EXPECT_EQ(cad.Ask(static_cast<LinkRequest>(4711)).result, 0);

    // More than three pages of layer names: the request travels in slices and is read whole.
    QStringList layers;
    // LAYER-0 to LAYER-1499, each with its line break, come to more than 15,000 characters.
    for (int i = 0; i < 1500; ++i)
        layers.append(u"LAYER-%1"_s.arg(i));
    // The name that counts stands last, so a request that was cut short would lose it and no
    // longer find the line on TARGET.
    layers.append(u"TARGET"_s);
    drafter::Layer target;
    target.name = u"TARGET"_s;
    cad.Db().Put(target);
    const ObjectId onTarget = cad.Add(drafter::Line{{0, 0}, {5, 5}}, u"TARGET"_s);
    cad.Add(drafter::Line{{0, 0}, {9, 9}});
    const UcLinkArgs all = cad.Ask(LinkRequest::SelectAll, Items({{Text8, layers.join(u'\n')}}));
    EXPECT_EQ(all.result, 1);
    EXPECT_EQ(ToObjectIds(all.handles4), ObjectIds{onTarget});
}

TEST(RequestWindow, WithoutADrawingNothingRunsAndTheProgramIsTold)
{
    TestCad cad;
    // A ping answers non-zero while a drawing is open; the same call answers 0 at the end of the
    // test.
    EXPECT_NE(cad.link.SendBare(LinkRequest::Ping), 0);
    cad.editor.Docs().Close(cad.editor.Doc());
    EXPECT_EQ(cad.Ask(LinkRequest::SelectAll).result, 0);
    // The word to the program is posted, so it is in cad.received only after settling.
    cad.Settle();
    ASSERT_EQ(CountMessages(cad, ProgramMessage::Command), 1);
    EXPECT_EQ(cad.received.back().lParam, kNoRequest);
    EXPECT_EQ(cad.link.SendBare(LinkRequest::Ping), 0);
}

TEST(RequestWindow, BoxesAndFileDialogsOpenInTheHostAndTypedTextsReachItsCommandLine)
{
    TestCad cad;
    ScriptedPrompts prompts;
    // Answers are queued before the box opens, since AskYesNo returns only with the reply.
    prompts.WillAnswer(Answer::Yes);
    EXPECT_TRUE(AskYesNo(cad.link, u"Go on?"_s));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, u"Go on?");
    EXPECT_EQ(prompts.Messages()[0].buttons, MessageButtons::YesNo);

    const FilePrompt open{.kind = FilePrompt::Kind::Open,
                          .defaultExtension = u".dxf"_s,
                          .fileName = u"plan"_s,
                          .filter = u"DXF Files(*.DXF)|*.DXF||"_s};
    prompts.WillChoose(u"/site/plan.dxf"_s);
    EXPECT_EQ(CadFileDialog(cad.link, open), u"/site/plan.dxf");
    ASSERT_EQ(prompts.FilePrompts().size(), 1u);
    EXPECT_EQ(prompts.FilePrompts()[0].defaultExtension, u".dxf");
    EXPECT_EQ(prompts.FilePrompts()[0].fileName, u"plan");
    // Only one path was queued, so the second dialog finds no choice and comes back empty.
    EXPECT_EQ(CadFileDialog(cad.link, open), std::nullopt) << "cancelled";

    int runs = 0;
    cad.editor.Commands().Add({.name = u"ZZTYPED"_s, .run = [&](drafter::Editor&) { ++runs; }});
    // The second number is the running total, not the runs of that row: the first two kinds each
    // run the command once, and the unknown kind 102 types nothing, so the total stays at 2.
    const std::pair<int, int> kinds[] = {{static_cast<int>(CopyDataKind::CancelAndType), 1},
                                         {static_cast<int>(CopyDataKind::Type), 2},
                                         {102, 2}};
    for (const auto& [kind, expected] : kinds) {
        // The space at the end of the text finishes the command name, as Enter would.
        SendCopyDataText(cad.Plugin().Token(), u"ZZTYPED "_s, static_cast<CopyDataKind>(kind));
        cad.Settle();
        EXPECT_EQ(runs, expected) << kind;
    }

    EXPECT_EQ(cad.Ask(LinkRequest::FocusCad).result, 1);
    cad.Settle();
    EXPECT_EQ(CountMessages(cad, ProgramMessage::Command), 1) << "the program hears that it may go on";
}

/// Longer than the pause asked for below.
constexpr int kPauseWait = 300;

TEST(RequestWindow, ThePauseAfterADrawingEndsWithItsOwnWordAndAnEscapeThereIsACancel)
{
    TestCad cad;
    UcEntList list;
    list.AddLine({0, 0}, {1000, 0});
    // The text behind the last line break, which is the line the prompt currently stands on.
    const auto lastLine = [&] { return cad.printed.section(u'\n', -1); };
    // The user does nothing while the pause lasts.
    cad.user.Do([] { QTest::qWait(test::Stretched(kPauseWait)); });
    // The pause of 50 is shorter than the user's stillness of at least 300, so it runs out by
    // itself and the line ends with the word for that.
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, list, {.pause = 50}); }).has_value());
    EXPECT_EQ(lastLine(), u">> Continue: 완료"_s) << cad.printed.right(200).toStdString();
    EXPECT_EQ(cad.Db().Entities().size(), 1u);

    cad.user.Escape();
    // With a pause of 60,000 only the Escape can end it in time. It cancels the pause and not the
    // drawing: the answer still has a value and the second line is in the drawing.
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, list, {.pause = 60'000}); }).has_value());
    EXPECT_EQ(lastLine(), u">> Continue: *취소*"_s) << "the user's own Escape";
    EXPECT_EQ(cad.Db().Entities().size(), 2u);
}

TEST(RequestWindow, PausesThatFollowOneAnotherLeaveOneLine)
{
    TestCad cad;
    UcEntList list;
    list.AddLine({0, 0}, {1000, 0});
    // One stretch of stillness is queued for two pauses. The second must not open a prompt, for
    // which nothing is scripted.
    cad.user.Do([] { QTest::qWait(test::Stretched(kPauseWait)); });
    // A sheet is drawn and then moved into its place, each with its pause.
    ASSERT_TRUE(cad.FromCommand([&] {
        // The second drawing starts only if the first succeeded, so a true value stands for both.
        return DrawEntList(cad.link, list, {.pause = 50}).has_value() &&
               DrawEntList(cad.link, list, {.pause = 50}).has_value();
    }));
    EXPECT_EQ(cad.printed.count(u">> Continue:"_s), 1) << cad.printed.right(300).toStdString();
    EXPECT_EQ(cad.printed.section(u'\n', -1), u">> Continue: 완료"_s);
    EXPECT_EQ(cad.Db().Entities().size(), 2u);
}

/// Far beyond the time in which a request must come back: a pause that waited it out would fail the test.
constexpr int kPauseNobodyWaitsOut = 600'000;

TEST(RequestWindow, APauseThatFollowsAnEndedOneHoldsNothing)
{
    struct Case {
        const char* how;
        // Queues the input that ends the first pause. It runs before the request, like all
        // scripted input.
        std::function<void(drafter::test::ScriptedInput&)> endFirst;
        // Far too long to run out where the user ends the pause, so only the input can do it; 50
        // where time itself is to end it.
        int firstPause;
        // Compared as the beginning of the last printed line.
        QString line;
    };
    const Case cases[] = {
        {"Escape", [](auto& user) { user.Escape(); }, kPauseNobodyWaitsOut, u">> Continue: *취소*"_s},
        {"click", [](auto& user) { user.Click({10, 10}); }, kPauseNobodyWaitsOut, u">> Continue: "_s},
        {"its time", [](auto& user) { user.Do([] { QTest::qWait(test::Stretched(kPauseWait)); }); }, 50,
         u">> Continue: 완료"_s},
    };
    for (const Case& c : cases) {
        TestCad cad;
        UcEntList list;
        list.AddLine({0, 0}, {1000, 0});
        c.endFirst(cad.user);
        // Only the user's first answer is scripted: a second prompt would be cancelled and leave a line.
        ASSERT_TRUE(cad.FromCommand([&] {
            return DrawEntList(cad.link, list, {.pause = c.firstPause}).has_value() &&
                   DrawEntList(cad.link, list, {.pause = kPauseNobodyWaitsOut}).has_value();
        })) << c.how;
        EXPECT_EQ(cad.printed.count(u">> Continue:"_s), 1) << c.how << cad.printed.right(300).toStdString();
        EXPECT_TRUE(cad.printed.section(u'\n', -1).startsWith(c.line)) << c.how;
        EXPECT_EQ(cad.Db().Entities().size(), 2u) << c.how;
    }
}

TEST(RequestWindow, ALinePrintedBetweenTwoPausesGivesTheSecondItsOwnPrompt)
{
    TestCad cad;
    UcEntList list;
    list.AddLine({0, 0}, {1000, 0});
    // One Escape for each of the two prompts; that both are spent shows that the second pause
    // really asked.
    cad.user.Escape().Escape();
    ASSERT_TRUE(cad.FromCommand([&] {
        const bool first = DrawEntList(cad.link, list, {.pause = kPauseNobodyWaitsOut}).has_value();
        // The printed line separates the two pauses. Without it the second would hold nothing, as
        // in the test before, and its Escape would be left over.
        cad.editor.Print(u"\nsheet 2"_s);
        return first && DrawEntList(cad.link, list, {.pause = kPauseNobodyWaitsOut}).has_value();
    }));
    EXPECT_EQ(cad.printed.count(u">> Continue: *취소*"_s), 2) << cad.printed.right(300).toStdString();
    EXPECT_TRUE(cad.user.IsSpent());
}

TEST(RequestWindow, EnterInTheHostRunsAnArmedCommandAgainUntilEscape)
{
    TestCad cad;
    // Settling belongs to each Enter: the repeat runs by way of a call-back, so the counter is
    // right only afterwards.
    const auto enter = [&cad] {
        cad.Type(u"\n"_s);
        cad.Settle();
    };
    const auto escape = [&cad] {
        // As the host's window does with a key: the plug-in sees it first, then the command line.
        cad.Plugin().KeyFilter(Qt::Key_Escape);
        cad.Type(QString(drafter::kEscape));
    };
    int runs = 0;
    // The owner of the armed command. Once an owner is destroyed, its command no longer runs, as
    // the end of this test shows with a second one.
    QObject page;
    const std::function<void()> add = [&runs] { ++runs; };
    // The first run arms its successor, as a page does that adds members one after the other.
    cad.InCommand([&] {
        // This counts the first run itself; arming adds nothing until Enter is typed, so runs is 1
        // after the command and 3 after two Enters.
        ++runs;
        cad.link.DeferCommand(&page, add);
    });
    EXPECT_EQ(runs, 1);
    enter();
    enter();
    EXPECT_EQ(runs, 3) << "Enter runs the armed command again, each time";
    escape();
    enter();
    EXPECT_EQ(runs, 3) << "nothing runs after Escape";

    // Space at the empty prompt is Enter; a command of the user's own ends the repeat, even one that the
    // host does not repeat itself.
    cad.InCommand([&] { cad.link.DeferCommand(&page, add); });
    cad.Type(u" "_s);
    cad.Settle();
    EXPECT_EQ(runs, 4);
    cad.Type(u"LKResetMirror\n"_s);
    cad.Settle();
    enter();
    EXPECT_EQ(runs, 4) << "another command dropped it";
    // Only sets the counter back, so that the one Enter below brings it to 4.
    runs = 3;

    // Armed again, its window closes: the host asks once, hears that nothing is left, and stops.
    auto closing = std::make_unique<QObject>();
    cad.InCommand([&] { cad.link.DeferCommand(closing.get(), add); });
    enter();
    EXPECT_EQ(runs, 4);
    closing.reset();
    // Noted after the owner is gone, so the difference covers just the two Enters that follow. The
    // first causes one call-back that finds nothing to run, the second none.
    const int callBacks = cad.CountNotices(LinkNotice::CallBack);
    enter();
    enter();
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(cad.CountNotices(LinkNotice::CallBack), callBacks + 1);
}

TEST(RequestWindow, ARepeatArmedWhileTheHostWaitsRunsOnTheNextEnter)
{
    TestCad cad;
    int runs = 0;
    QObject page;
    // As a page arms its add a moment after the add has ended, with the host back at its prompt.
    cad.InCommand([&] { ++runs; });
    // The point of this test: the command is armed with the host at its empty prompt, not from
    // within a running command as in the test before.
    ASSERT_FALSE(cad.editor.IsBusy());
    ASSERT_TRUE(cad.link.DeferCommand(&page, [&runs] { ++runs; }));
    cad.Settle();
    cad.Type(u"\n"_s);
    cad.Settle();
    EXPECT_EQ(runs, 2) << "Enter runs the armed command";
}

TEST(RequestWindow, AStepAskedForBeforeTheHostCalledBackTakesThePlaceOfTheWaitingOneWithoutASecondCancel)
{
    TestCad cad;
    std::vector<int> ran;
    // The notices counted so far; the checks below look at the difference.
    const int callBacks = cad.CountNotices(LinkNotice::CallBack);
    // As a tab is chosen and a button clicked at once: only the click runs, in the one call-back, whose
    // prompt no second cancel ends.
    cad.link.RunCommandInCad(nullptr, [&] { ran.push_back(1); });
    // Replaces the step that still waits. The call-back already asked for serves the newer one, so
    // 1 never reaches the list.
    cad.link.RunCommandInCad(nullptr, [&] { ran.push_back(2); });
    cad.Settle();
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_EQ(cad.CountNotices(LinkNotice::CallBack), callBacks + 1);

    // Once it has come, the next step asks again.
    cad.link.RunCommandInCad(nullptr, [&] { ran.push_back(3); });
    cad.Settle();
    // The inner parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(ran, (std::vector<int>{2, 3}));
}

TEST(RequestWindow, ARepeatArmedWhileAStepWaitsForItsCallBackLeavesTheStepToRun)
{
    TestCad cad;
    std::vector<int> ran;
    // As a tab is chosen just before an add's repeat is armed: the tab's step runs, and nothing is armed.
    cad.link.RunCommandInCad(nullptr, [&] { ran.push_back(1); });
    // The refusal shows in the return value: while a step waits for its call-back, a repeat would
    // take its place and the step would be lost.
    EXPECT_FALSE(cad.link.DeferCommand(nullptr, [&] { ran.push_back(2); }));
    cad.Settle();
    EXPECT_EQ(ran, std::vector<int>{1});

    // Once it has come, the repeat is armed again.
    EXPECT_TRUE(cad.link.DeferCommand(nullptr, [&] { ran.push_back(3); }));
    // Runs the armed command directly, without an Enter from the user.
    EXPECT_TRUE(cad.link.RunDeferredCommand());
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST(RequestWindow, AStepWhoseCallBackABusyHostDelaysIsNotReplacedByARepeat)
{
    TestCad cad;
    std::vector<int> ran;
    cad.link.RunCommandInCad(nullptr, [&] { ran.push_back(1); });
    // The host calls back later than the link waits before asking again, as a loaded machine may.
    QThread::msleep(kLongerThanTheLinksPatienceMs);
    // More than two seconds have passed, so the link would ask the host again, but the step has
    // still not run. It must count as waiting, or the repeat would push it out.
    EXPECT_FALSE(cad.link.DeferCommand(nullptr, [&] { ran.push_back(2); }));
    cad.Settle();
    EXPECT_EQ(ran, std::vector<int>{1});
}

TEST(RequestWindow, AStepCountsAsWaitingForItsCallBackAsLongAsThePatienceAskedUntilTheCallBackHasCome)
{
    TestCad cad;
    // A slower machine's own patience waits longer than the link's before it takes the call-back for lost.
    cad.link.RunCommandInCad(nullptr, [] {});
    // The argument is the patience, that is, how long a call-back may be outstanding before it is
    // taken for lost. An hour is not over yet, zero milliseconds are over at once.
    EXPECT_TRUE(cad.link.IsCallBackWaiting(std::chrono::hours(1)));
    EXPECT_FALSE(cad.link.IsCallBackWaiting(std::chrono::milliseconds(0)));
    cad.Settle();
    // After the call-back even the longest patience finds nothing waiting, so the answer does not
    // depend on the time alone.
    EXPECT_FALSE(cad.link.IsCallBackWaiting(std::chrono::hours(1))) << "the call-back has come";
}

/// What else can reach the plug-in between the program's call-back request and the host command that
/// it typed, on a machine too busy to run the command at once.
struct WorkBesideACallBack {
    const char* what;
    // Makes the event reach the plug-in at once, before the host has run the typed command.
    std::function<void(TestCad&, const QString& drawing)> arrive;
    // Looked at after settling. The first row has nothing to look up and returns true.
    std::function<bool(TestCad&, const QString& drawing)> done;
};

// Each row is played before and after the call-back request, which makes six runs, each with a CAD
// of its own.
const WorkBesideACallBack kWorkBesideACallBack[] = {
    {"a request of the program", [](TestCad& cad, const QString&) { cad.link.Printf(u"busy"_s); },
     [](TestCad&, const QString&) { return true; }},
    {"a double click's notice",
     [](TestCad& cad, const QString&) {
         cad.Plugin().StartHostCommand(static_cast<int>(LinkNotice::DoubleClick));
     },
     [](TestCad& cad, const QString&) { return cad.CountNotices(LinkNotice::DoubleClick) == 1; }},
    {"the open of a drawing",
     [](TestCad& cad, const QString& drawing) {
         // Opening works in steps of a timer; firing it by hand makes the plug-in type the host
         // command now.
         cad.Plugin().OpenDrawingSoon(drawing);
         cad.Plugin().OnTimer(WindowTimer::OpenDrawing);
     },
     [](TestCad& cad, const QString& drawing) { return cad.editor.Doc().Path() == drawing; }},
};

TEST(RequestWindow, ACallBackAndWhatComesBeforeTheHostCommandRunsAllRun)
{
    const QTemporaryDir folder;
    const QString drawing = folder.filePath(u"plan.dxf"_s);
    for (const WorkBesideACallBack& work : kWorkBesideACallBack) {
        for (const bool callBackFirst : {true, false}) {
            SCOPED_TRACE(std::string(work.what) + (callBackFirst ? " after" : " before") + " the call-back");
            TestCad cad;
            // Saved first so that the file exists. The new drawing then becomes the current one,
            // so that the path can match only if the open has taken effect.
            cad.editor.Docs().Save(cad.editor.Doc(), drawing);
            cad.editor.Docs().New();
            bool ran = false;
            // Only stores the step. The call-back is requested apart from it by askCallBack, which
            // lets the test choose the order.
            cad.link.SetDeferredCommand(nullptr, [&ran] { ran = true; });
            // Each reaches the plug-in at once; the host's commands run only when the test settles.
            const auto askCallBack = [&cad] {
                Send(cad.Plugin().Token(), MakeMessage(cad.ProgramWindow(), LinkRequest::CancelAndCallBack));
            };
            if (callBackFirst)
                askCallBack();
            work.arrive(cad, drawing);
            if (!callBackFirst)
                askCallBack();
            cad.Settle();
            EXPECT_TRUE(ran) << "the program's step ran in the host command";
            EXPECT_TRUE(work.done(cad, drawing));
            // The host command serves two purposes in some rows, yet the call-back may be
            // announced once only.
            EXPECT_EQ(cad.CountNotices(LinkNotice::CallBack), 1);
            EXPECT_FALSE(cad.printed.contains(u"LkCommand"_s, Qt::CaseInsensitive))
                << "the host command that the program types is no command of the user's: "
                << cad.printed.toStdString();

            // Nothing is left over for a later host command.
            ran = false;
            // The same host command typed by hand finds neither a step nor a call-back to
            // announce; ran was set back so that a second run would show.
            cad.Type(u"LkCommand\n"_s);
            cad.Settle();
            EXPECT_FALSE(ran);
            EXPECT_EQ(cad.CountNotices(LinkNotice::CallBack), 1);
        }
    }
}

TEST(RequestWindow, ADrawingIsOpenedInsideTheHostCommandAndSaidSoOnceItIsThere)
{
    TestCad cad;
    ScriptedPrompts prompts;
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"plan.dxf"_s);
    cad.editor.Docs().Save(cad.editor.Doc(), path);
    cad.editor.Docs().New();
    ASSERT_NE(cad.editor.Doc().Path(), path);

    cad.Plugin().OpenDrawingSoon(path);
    cad.Plugin().OnTimer(WindowTimer::OpenDrawing); // types the host command, which opens it
    cad.Settle();
    // The drawing is open by now, but the timer has to tick once more: that look finds it and
    // reports it.
    EXPECT_TRUE(cad.Plugin().IsTimerActive(WindowTimer::OpenDrawing));
    EXPECT_TRUE(prompts.Messages().empty());
    cad.Plugin().OnTimer(WindowTimer::OpenDrawing); // finds it
    EXPECT_EQ(prompts.Texts(), QStringList{u"The drawing was opened Sucessfully."_s});
    EXPECT_EQ(cad.editor.Doc().Path(), path);
    // The saved drawing and the new one. The request went back to the drawing that was still open.
    EXPECT_EQ(cad.editor.Docs().All().size(), 2u) << "an open drawing is not opened twice";

    // One that never comes is given up after ten looks, silently.
    cad.Plugin().OpenDrawingSoon(folder.filePath(u"missing.dxf"_s));
    // The limit of 12 lies above the ten looks allowed, so a timer that did not stop would end the
    // loop and fail the check below instead of hanging the test.
    for (int look = 0; look < 12 && (look == 0 || cad.Plugin().IsTimerActive(WindowTimer::OpenDrawing));
         ++look) {
        cad.Plugin().OnTimer(WindowTimer::OpenDrawing);
        cad.Settle();
    }
    EXPECT_FALSE(cad.Plugin().IsTimerActive(WindowTimer::OpenDrawing));
    // Still the one message about the first drawing.
    EXPECT_EQ(prompts.Messages().size(), 1u);
}

TEST(RequestWindow, ACursorOrPickBoxLeftTooSmallIsPutBack)
{
    TestCad cad;
    auto& variables = cad.editor.Variables();
    variables.Set(u"CURSORSIZE"_s, 5);
    variables.Set(u"PICKBOX"_s, 3);
    cad.Plugin().OnTimer(WindowTimer::CursorGuard); // notes them
    // Set after the guard has noted 3, so the next tick has a good value to put back.
    variables.Set(u"PICKBOX"_s, 0);
    variables.Set(u"PICKSTYLE"_s, 0);
    cad.Plugin().OnTimer(WindowTimer::CursorGuard);
    EXPECT_EQ(variables.GetAs<int>(u"PICKBOX"_s), 3);
    EXPECT_EQ(variables.GetAs<int>(u"CURSORSIZE"_s), 5);
    // Not put back to an earlier value but set to 1: the test never gave it that value itself.
    EXPECT_EQ(variables.GetAs<int>(u"PICKSTYLE"_s), 1);
}

TEST(RequestWindow, TheHostPathAndThePaletteAreTheHostsOwn)
{
    TestCad cad;
    EXPECT_EQ(cad.Ask(LinkRequest::GetHostPath).text1, QCoreApplication::applicationFilePath());

    UcTypedBuffer create;
    create.AddKeyInt(Int15, static_cast<int>(PaneAction::Create));
    const UcLinkArgs pane = cad.Ask(LinkRequest::DockedPane, create);
    ASSERT_EQ(pane.result, 1);
    // The answer carries the palette's token in handle3, which lets the program address the
    // palette as an endpoint.
    const EndpointToken palette{pane.handle3.handle};
    EXPECT_EQ(palette, cad.Plugin().Palette().Token());

    // The main program's command window lives in the pane; while its commands are disabled the pane
    // stays hidden and only says so.
    int dockNotices = 0;
    // Plays the main program's command window. The digit at the end of its title tells whether its
    // commands are enabled: 0 here, 1 further down.
    Endpoint commands({.title = u"QTV_COMMAND0"_s, .parent = cad.Plugin().Frame().Token()},
                      [&](const PeerMessage& message) {
                          // The comparison adds 1 for a DockState message and 0 for others.
                          dockNotices += message.id == static_cast<int>(ProgramMessage::DockState);
                          return qint64{0};
                      });
    UcTypedBuffer attach;
    attach.AddKeyInt(Int15, static_cast<int>(PaneAction::Attach));
    attach.AddKeyHandle(Handle3, UcEntId{ToNumber(commands.Token())});
    EXPECT_EQ(cad.Ask(LinkRequest::DockedPane, attach).result, 1);
    // The palette stays hidden while the commands are disabled, but the notice goes out all the
    // same, which is why the count is 1 here and 2 after the second call.
    cad.Plugin().Palette().ShowPalette(true);
    EXPECT_FALSE(cad.Plugin().Palette().IsVisible());
    EXPECT_EQ(cad.CountNotices(LinkNotice::PaletteShown), 1);

    // Only the title changes. The pane reads it anew at the next ShowPalette, so no second attach
    // is needed.
    commands.SetInfo({.title = u"QTV_COMMAND1"_s, .parent = cad.Plugin().Frame().Token()});
    cad.Plugin().Palette().ShowPalette(true);
    EXPECT_TRUE(cad.Plugin().Palette().IsVisible());
    EXPECT_EQ(cad.CountNotices(LinkNotice::PaletteShown), 2);
    // One message over both calls of ShowPalette, although the notice went out twice.
    EXPECT_EQ(dockNotices, 1);

    // Once the main program is gone its pane stays, saying so, and the host is usable again.
    cad.Plugin().Frame().SetEnabled(false);
    cad.CloseProgramWindow();
    // This tick finds the program's window gone. It lets go of the hosted window, enables the
    // frame that was disabled above, and stops its own timer.
    cad.Plugin().OnTimer(WindowTimer::PaletteWatch);
    EXPECT_TRUE(cad.Plugin().Palette().IsVisible());
    EXPECT_FALSE(cad.Plugin().Palette().HasHostedWindow());
    EXPECT_TRUE(cad.Plugin().Frame().IsEnabled());
    EXPECT_FALSE(cad.Plugin().IsTimerActive(WindowTimer::PaletteWatch));
}

TEST(RequestWindow, TheCommandBarShowsTheItemsAndTypesTheChosenCommand)
{
    TestCad cad;
    // Sends title, items and action in one request and returns its result; the items are separated
    // by semicolons.
    const auto show = [&](int action, const QString& items) {
        UcTypedBuffer request = Items({{Text1, u"Choose"_s}, {Text2, items}});
        request.AddKeyInt(Int15, action);
        return cad.Ask(LinkRequest::CommandBar, request).result;
    };
    // An action above 100 shows the bar with an item already selected: 103 selects item 3. Items
    // count from 1, so with five of them button 5 exists and button 6 does not.
    ASSERT_EQ(show(103, u"line draw;circle;arc;ellipse;point"_s), 1);
    CCommandButtonDlg* bar = cad.Plugin().CommandBar().Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Selected(), 3);
    EXPECT_NE(bar->Button(5), nullptr);
    EXPECT_EQ(bar->Button(6), nullptr);

    // Item 3 is already selected, so choosing it types nothing. Item 1, "line draw", then ends up
    // as the host's command LINE.
    bar->ChooseItem(3);
    cad.Settle();
    EXPECT_FALSE(cad.editor.HasQueuedText());
    EXPECT_EQ(cad.editor.LastCommand(), QString());
    bar->ChooseItem(1);
    cad.Settle();
    EXPECT_EQ(cad.editor.LastCommand().toUpper(), u"LINE");

    UcTypedBuffer selected;
    selected.AddKeyInt(Int15, static_cast<int>(CommandBarAction::GetSelected));
    EXPECT_EQ(cad.Ask(LinkRequest::CommandBar, selected).int15, 1);
    // 120 asks for item 20 where there are only ten; the selection ends at 8.
    ASSERT_EQ(show(120, u"1;2;3;4;5;6;7;8;9;10"_s), 1);
    EXPECT_EQ(cad.Plugin().CommandBar().Bar()->Selected(), 8);
    // Action 0 takes the bar away. LastChoice() keeps the 8 that was selected on it, while
    // GetSelected goes on answering 1, so the two must not be taken for the same value.
    ASSERT_EQ(show(0, {}), 1);
    EXPECT_EQ(cad.Plugin().CommandBar().Bar(), nullptr);
    EXPECT_EQ(cad.Plugin().CommandBar().LastChoice(), 8);
    EXPECT_EQ(cad.Ask(LinkRequest::CommandBar, selected).int15, 1);
}

TEST(RequestWindow, TheCommandBarShowsItsTextsInTheUsersLanguageAndTypesTheProgramsWords)
{
    TestCad cad;
    const auto show = [&](const QString& title, const QString& items) {
        UcTypedBuffer request = Items({{Text1, title}, {Text2, items}});
        request.AddKeyInt(Int15, 101);
        EXPECT_EQ(cad.Ask(LinkRequest::CommandBar, request).result, 1);
        return cad.Plugin().CommandBar().Bar();
    };
    // Finds the title label by its object name, so the name "command" in the bar must stay as it
    // is.
    const auto caption = [](CCommandButtonDlg* bar) { return bar->findChild<QLabel*>(u"command"_s)->text(); };
    QTranslator korean;
    ASSERT_TRUE(korean.load(GetDataFolder() + u"/translations/kestrane_ko.qm"_s));
    QCoreApplication::installTranslator(&korean);
    CCommandButtonDlg* bar =
        show(u"[ Extend 1 ]"_s, u"1. RECT 2P;2. RECT 3P;Scale=25;Extend to Line;3. 규격별 선택"_s);
    EXPECT_EQ(caption(bar), u"[ 연장 1 ]"_s);
    // Only the words are translated: the number in front and the "=25" behind stay, and the text
    // that came in Korean is passed through.
    const QStringList shown{u"1. 사각형 2P"_s, u"2. 사각형 3P"_s, u"축척=25"_s, u"선까지 연장"_s,
                            u"3. 규격별 선택"_s};
    for (int item = 1; item <= shown.size(); ++item)
        EXPECT_EQ(bar->Button(item)->text(), shown[item - 1]);
    // Item 4 shows the Korean text, yet what reaches the command line is the program's own word
    // EXTEND.
    bar->ChooseItem(4);
    cad.Settle();
    EXPECT_TRUE(cad.printed.contains(u"명령: EXTEND"_s))
        << "the word that the program's keyword knows: " << cad.printed.toStdString();
    // Taken out before the second half, which expects the same title and items to appear
    // untranslated.
    QCoreApplication::removeTranslator(&korean);

    bar = show(u"[ Extend 1 ]"_s, u"1. RECT 2P;Scale=25"_s);
    EXPECT_EQ(caption(bar), u"[ Extend 1 ]"_s);
    EXPECT_EQ(bar->Button(1)->text(), u"1. RECT 2P"_s) << "as given where the system is not Korean";
    EXPECT_EQ(bar->Button(2)->text(), u"Scale=25"_s);
}

TEST(RequestWindow, LkFuncPassesOneNonZeroIntegerAndNothingElse)
{
    TestCad cad;
    // Zero, a real number, two arguments and none at all: each is refused with an error and sends
    // nothing, so the single message counted below belongs to the good call.
    for (const QString& bad : {u"(LkFunc 0)"_s, u"(LkFunc 1.5)"_s, u"(LkFunc 1 2)"_s, u"(LkFunc)"_s})
        EXPECT_THROW(cad.editor.Expressions().Run(bad), drafter::CommandError) << bad.toStdString();
    cad.Ask(LinkRequest::GetHostPath); // makes the test the partner
    cad.editor.Expressions().Run(u"(LkFunc 3012)"_s);
    cad.Settle();
    ASSERT_EQ(CountMessages(cad, ProgramMessage::Command), 1);
    // wParam marks the message as one that carries a value, and the number itself travels in
    // lParam.
    EXPECT_EQ(cad.received.back().wParam, kValueMark);
    EXPECT_EQ(cad.received.back().lParam, 3012);
}

TEST(ProgramWatch, TheLoginStateAnswersQueriesAndAskedRestarts)
{
    TestCad cad;
    ProgramWatch& program = cad.Plugin().Program();
    // An unanswered message gives -1, so the expected 0 is a real answer meaning that nobody is
    // logged in.
    EXPECT_EQ(Send(cad.Plugin().Token(), MakeMessage(ProgramMessage::QueryLogin)).value_or(-1), 0);
    cad.LogIn();
    EXPECT_EQ(program.LoginState(), kLoggedIn + kStarted);
    EXPECT_EQ(Send(cad.Plugin().Token(), MakeMessage(ProgramMessage::QueryLogin)).value_or(-1), 1);
    // The token of the host's frame is the part filled in here; the rest of the argument is fixed
    // text.
    EXPECT_EQ(program.StartArgument(1), u"$2_#%1_*1"_s.arg(ToNumber(cad.Plugin().Frame().Token())));
}

TEST(ProgramWatch, ABusyProgramIsNotLostButAFrameLeftDisabledIsFreed)
{
    TestCad cad;
    cad.LogIn();
    EXPECT_TRUE(cad.Plugin().Program().CheckPartnerAlive());
    cad.Plugin().Frame().SetEnabled(false);
    cad.Plugin().OnTimer(WindowTimer::ProgramWatch);
    EXPECT_FALSE(cad.Plugin().Frame().IsEnabled()); // the program's window is still there

    // A program that went away while the host was disabled for it leaves the host usable.
    cad.CloseProgramWindow();
    // The same tick as above with the program's window gone: that alone decides whether the
    // disabled frame is freed.
    cad.Plugin().OnTimer(WindowTimer::ProgramWatch);
    EXPECT_TRUE(cad.Plugin().Frame().IsEnabled());
}

TEST(ProgramWatch, TheProgramIsAskedToCloseAndGivenTimeToDoSo)
{
    TestCad cad;
    // Plays a program that closes 50 milliseconds after it is asked. The timer lets the handler
    // return first, so the window does not vanish in the middle of its own message.
    cad.onMessage = [&](const PeerMessage& message) -> qint64 {
        if (message.id == static_cast<int>(ProgramMessage::Close))
            QTimer::singleShot(50, [&cad] { cad.CloseProgramWindow(); });
        return 0;
    };
    QElapsedTimer clock;
    clock.start();
    cad.Plugin().Program().EndProgram(std::chrono::seconds(5));
    // Five seconds were allowed. Staying under two shows that EndProgram returns once the window
    // is gone and does not sit out its time.
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(CountMessages(cad, ProgramMessage::Close), 1);
    EXPECT_EQ(cad.Plugin().Program().FindProgramWindow(), EndpointToken::None);
}

TEST(ProgramWatch, TheHostsQuitAsksTheProgramToCloseOnceAndWaitsForItsLogout)
{
    constexpr int kLogoutMilliseconds = 1500;
    TestCad cad;
    // The precondition of this test: the course checked here belongs to hosts above major version
    // 20.
    ASSERT_GT(cad.Plugin().state.hostMajorVersion, 20) << "a host that says it quits";
    // A timer object instead of a single shot, so that the end of the test can ask whether it is
    // still running.
    QTimer logout;
    logout.setSingleShot(true);
    QObject::connect(&logout, &QTimer::timeout, [&cad] { cad.CloseProgramWindow(); });
    cad.onMessage = [&](const PeerMessage& message) -> qint64 {
        if (message.id == static_cast<int>(ProgramMessage::Close)) {
            // Announces the logout at once, long before the window closes 1500 milliseconds later.
            cad.link.PostBare(LinkRequest::LoggingOut);
            logout.start(kLogoutMilliseconds);
        }
        return 0;
    };
    // The host's quit asks before the plug-in unloads, whose end waits for the program that logs out.
    cad.editor.Quit();
    ASSERT_TRUE(cad.editor.HasQuit());
    // Quit and unload both deal with the program, but it is asked to close only once.
    EXPECT_EQ(CountMessages(cad, ProgramMessage::Close), 1);
    EXPECT_FALSE(logout.isActive()) << "the unload waited until the program had ended";
}

TEST(ProgramWatch, AProgramThatIsLoggingOutIsGivenTheTimeButASilentOneOnlyTheGrace)
{
    // Much shorter than the 1500 milliseconds until the window closes, so only a longer wait for
    // the logout can see it go.
    constexpr std::chrono::milliseconds kGrace{100};
    constexpr int kCloseAfterMilliseconds = 1500;
    for (const bool loggingOut : {true, false}) {
        SCOPED_TRACE(loggingOut ? "logging out" : "silent");
        TestCad cad;
        // Declared after the CAD and so destroyed before it: in the silent round it is still
        // running at the end and must not fire on a CAD that is gone.
        QTimer close;
        close.setSingleShot(true);
        QObject::connect(&close, &QTimer::timeout, [&cad] { cad.CloseProgramWindow(); });
        cad.onMessage = [&](const PeerMessage& message) -> qint64 {
            if (message.id == static_cast<int>(ProgramMessage::Close)) {
                if (loggingOut)
                    cad.link.PostBare(LinkRequest::LoggingOut);
                close.start(kCloseAfterMilliseconds);
            }
            return 0;
        };
        cad.Plugin().Program().EndProgram(kGrace);
        // The one that is not waited for is ended; in this process only the attempt can be seen.
        EXPECT_EQ(cad.Plugin().Program().FindProgramWindow() == EndpointToken::None, loggingOut);
    }
}

} // namespace
} // namespace kestrane
