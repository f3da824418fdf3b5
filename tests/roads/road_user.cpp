#include "roads/road_user.h"

#include "roads/road_language.h"
#include "support/widgets/screens.h"

#include <iostream>
#include <map>
#include <utility>

namespace kestrane::test {

using namespace Qt::StringLiterals;

namespace {

constexpr int kChooseAttempts = 3;
/// The line that parts a message's title, text and buttons where it is copied.
const QString kCopiedMessageRule = u"---------------------------"_s;
/// The first of the colour dialog's standard colours, 1 to 9 in a row.
constexpr Spot kFirstStandardColour{35, 51};
constexpr int kStandardColourStep = 24;

QString ColorTitle()
{
    return RoadTitle("Label", "Select Color");
}
/// Between the keys that step through a menu.
const QString kMenuKeyDelayMs = u"300"_s;
/// The slab plan's stair, flight by flight as the stair manager's pick asks: each flight's start line across
/// its width, a point on its end line and one on the far side of the landing beyond it. The up flight runs
/// from the floor at y 0 to the landing between 3,000 and 4,400; the down flight comes back beside it, past
/// the well of 200, to the floor's edge, beyond which the next floor's landing lies.
const QStringList kStairPicks{u"23600,0"_s,    u"24800,0"_s,    u"24200,3000"_s, u"24200,4400"_s,
                              u"25000,3000"_s, u"26200,3000"_s, u"25600,0"_s,    u"25600,-1400"_s};
/// The mark that the pick offers, each flight's step count, the storey height and the landing's level that
/// it proposes, in that order.
constexpr int kStairQuestions = 5;
constexpr int kStoreyHeightQuestion = 3;
/// Round the middle of a button, where its label stands: dark while the button is on, pale while it is off.
constexpr int kLabelHalfWidth = 12;
constexpr int kLabelHalfHeight = 5;
constexpr int kDarkLabel = 100;

bool ShowsDarkLabel(const QImage& label)
{
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x)
            if (qGray(label.pixel(x, y)) < kDarkLabel)
                return true;
    return false;
}

} // namespace

void RoadTest::StartOnSampleSite()
{
    ASSERT_TRUE(desk_.HasScreen());
    desk_.StartHost();
    ASSERT_NE(desk_.AwaitProgram(), 0) << "the plug-in starts the main program with the drawing";
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn)) << "the palette logs in locally and takes commands";
    ASSERT_TRUE(desk_.AwaitShown(kHostTitle));
}

void RoadTest::NoteIdlePrompt()
{
    promptStart_ = HostFoot(host::kPromptStart);
    idlePrompt_ = desk_.Look(kHostTitle, promptStart_);
    ASSERT_FALSE(idlePrompt_.isNull()) << "the host's command line shows";
}

void RoadTest::TearDown()
{
    if (HasFailure()) {
        desk_.Picture(u"failed"_s);
        std::cerr << "What the desk showed at the end:\n" << desk_.Account().toStdString() << '\n';
    }
}

void RoadTest::Picture(const QString& name, const QString& window)
{
    desk_.Activate(window);
    Pause(kPromptMs);
    desk_.Picture(name);
}

void RoadTest::Click(const QString& window, Spot spot, int times)
{
    ASSERT_TRUE(desk_.Activate(window)) << window.toStdString();
    ASSERT_TRUE(desk_.Click(window, spot.x, spot.y, times)) << window.toStdString();
}

void RoadTest::Choose(const QString& command, const QString& shows)
{
    ChooseAgainUntil(command,
                     [&] { return shows.isEmpty() ? AwaitAsking(kChooseMs) : desk_.AwaitShown(shows, kChooseMs); });
}

void RoadTest::ChooseUntil(const QString& command, const std::function<bool()>& started)
{
    ChooseAgainUntil(command, [&] { return WaitUntil(started, kChooseMs); });
}

void RoadTest::ChooseBelow(const QString& above, const QString& command)
{
    ChooseAgainUntil(command, [&] { return AwaitAsking(kChooseMs); }, above);
}

void RoadTest::ChooseAgainUntil(const QString& command, const std::function<bool()>& awaitStart,
                                const QString& above)
{
    // The palette takes commands only while the host asks nothing.
    NoteIdlePrompt();
    const QRect palette = ScreenRect(kCommandsOn);
    ASSERT_FALSE(palette.isEmpty()) << "the palette shows";
    const Spot inTree{palette.width() / 2, palette.height() * 3 / 4};
    for (int attempt = 0; attempt < kChooseAttempts; ++attempt) {
        // The host comes in front first, over a manager that may stand where the click goes.
        ASSERT_TRUE(desk_.Activate(kHostTitle));
        ASSERT_TRUE(desk_.Click(kCommandsOn, inTree.x, inTree.y));
        // The palette is the main program's window inside the host's, and a click on it does not always
        // give the main program the keyboard; given it, the palette keeps it while the host stays behind.
        if (attempt > 0) {
            ASSERT_TRUE(desk_.GiveKeyboard(kCommandsOn));
        }
        if (!above.isEmpty()) {
            ASSERT_TRUE(desk_.Xdo({u"type"_s, u"--delay"_s, u"40"_s, above}).has_value());
            // Past the tree's typing interval, the next letters start a search from there.
            Pause(kPromptMs);
        }
        ASSERT_TRUE(desk_.Xdo({u"type"_s, u"--delay"_s, u"40"_s, command}).has_value());
        if (attempt == 0) {
            ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
        } else {
            ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Return"_s}).has_value());
        }
        if (awaitStart())
            return;
        // The palette's commands are off while the command it took runs: on a loaded machine that may be
        // before the command shows anything. Typed again, it would be clicked off, or run twice.
        if (desk_.IsShown(kCommandsBusy)) {
            ASSERT_TRUE(WaitUntil(awaitStart, kStepLimitMs)) << "the palette runs " << command.toStdString();
            return;
        }
        std::cerr << "The palette ran nothing for " << command.toStdString() << "; typing it again\n";
    }
    FAIL() << "the palette runs " << command.toStdString();
}

bool RoadTest::AwaitAsking(int limitMs)
{
    return WaitUntil(
        [&] {
            const QImage prompt = desk_.Look(kHostTitle, promptStart_);
            return !prompt.isNull() && prompt != idlePrompt_;
        },
        limitMs);
}

void RoadTest::AwaitPrompt()
{
    ASSERT_FALSE(idlePrompt_.isNull()) << "a command was chosen";
    ASSERT_TRUE(AwaitAsking(kStepLimitMs)) << "the host asks";
}

void RoadTest::AwaitIdle()
{
    ASSERT_FALSE(idlePrompt_.isNull()) << "a command was chosen";
    const auto idle = [&] {
        const QImage prompt = desk_.Look(kHostTitle, promptStart_);
        return !prompt.isNull() && prompt == idlePrompt_;
    };
    ASSERT_TRUE(WaitUntil(
        [&] {
            if (!idle())
                return false;
            Pause(kPromptMs);
            return idle();
        },
        kStepLimitMs))
        << "the host asks nothing again";
}

void RoadTest::AwaitAnswering(const QString& window, Spot button)
{
    const QRect label(button.x - kLabelHalfWidth, button.y - kLabelHalfHeight, 2 * kLabelHalfWidth,
                      2 * kLabelHalfHeight);
    ASSERT_TRUE(WaitUntil(
        [&] {
            // Behind the host, the screen shows the drawing there.
            if (!desk_.Activate(window))
                return false;
            const QImage shown = desk_.Look(window, label);
            return !shown.isNull() && ShowsDarkLabel(shown);
        },
        kStepLimitMs))
        << window.toStdString() << " answers again";
}

bool RoadTest::AwaitChange(const QString& window, const QRect& area, const QImage& before)
{
    return WaitUntil(
        [&] {
            const QImage shown = desk_.Look(window, area);
            return !shown.isNull() && shown != before;
        },
        kStepLimitMs);
}

void RoadTest::OpenMenu(const QString& window, Spot spot)
{
    ASSERT_TRUE(desk_.OpenMenu(window, spot.x, spot.y, kLeftButton, kStepLimitMs))
        << "the menu that a click on " << window.toStdString() << " opens shows";
    Pause(kPromptMs);
}

void RoadTest::Confirm(const QString& window)
{
    ASSERT_TRUE(desk_.AwaitShown(window, kStepLimitMs)) << window.toStdString();
    ASSERT_TRUE(desk_.Keys(window, {u"alt+o"_s}));
    ASSERT_TRUE(desk_.AwaitGone(window, kStepLimitMs)) << window.toStdString();
}

void RoadTest::Type(const QString& text)
{
    Click(kHostTitle, HostFoot(host::kCommandLine));
    ASSERT_TRUE(desk_.TypeInHost(text));
    Pause(kPromptMs);
}

void RoadTest::AnswerYes()
{
    ASSERT_TRUE(desk_.AwaitShown(kQuestionTitle, kStepLimitMs));
    ReadMessage(kQuestionTitle);
    ASSERT_TRUE(desk_.Keys(kQuestionTitle, {u"alt+y"_s}));
    ASSERT_TRUE(desk_.AwaitGone(kQuestionTitle, kStepLimitMs));
}

QString RoadTest::ReadMessage(const QString& title)
{
    if (!desk_.Activate(title) || !desk_.ClearClipboard() || !desk_.Keys(title, {u"ctrl+c"_s}))
        return {};
    // The title, the text and the buttons, each between two rules.
    const QStringList lines = desk_.AwaitClipboardText(kChooseMs).split(u'\n');
    QStringList text;
    int rules = 0;
    for (const QString& line : lines) {
        if (line.trimmed() == kCopiedMessageRule)
            ++rules;
        else if (rules == 2)
            text << line;
    }
    const QString said = text.join(u'\n').trimmed();
    if (!said.isEmpty())
        told_ << said;
    return said;
}

QStringList RoadTest::ReadCommandLine()
{
    // Another program's window, as the nesting program's on a small screen, may cover the host's lines.
    if (!desk_.Activate(kHostTitle) || !desk_.ClearClipboard())
        return {};
    // The menu's "Select All" is its last entry; "Copy", its first, takes what is selected.
    for (const QString& entry : {u"Up"_s, u"Down"_s}) {
        const Spot history = HostFoot(host::kHistory);
        if (!desk_.OpenMenu(kHostTitle, history.x, history.y, kRightButton, kStepLimitMs))
            return {};
        Pause(kPromptMs);
        if (!desk_.Xdo({u"key"_s, u"--delay"_s, kMenuKeyDelayMs, entry, u"Return"_s}))
            return {};
    }
    return desk_.AwaitClipboardText(kChooseMs).split(u'\n', Qt::SkipEmptyParts);
}

void RoadTest::ScanScheduleIntoEmptiedList(const lists::ListPage& page, const QString& wizard, const QString& corner,
                                           const QString& otherCorner, const QString& pictures)
{
    // Emptied first, so that only what the scan reads is listed at the end.
    Choose(u"부재일람"_s, kBuildingSettingsTitle);
    ASSERT_FALSE(HasFatalFailure());
    Click(kBuildingSettingsTitle, page.node);
    const bool atRight = page.buttons == lists::Buttons::AtRightEdge;
    Click(kBuildingSettingsTitle, atRight ? AtRight(kBuildingSettingsTitle, page.clear, lists::kWidth)
                                          : AtFoot(kBuildingSettingsTitle, page.clear, lists::kHeight));
    AnswerYes();
    ASSERT_FALSE(HasFatalFailure());

    // The gallery's first format is the table that our schedules draw: headings in the first column, a
    // block of rows for each row of members.
    const Spot scan = atRight ? AtRight(kBuildingSettingsTitle, page.scan, lists::kWidth) : page.scan;
    Click(kBuildingSettingsTitle, AtFoot(kBuildingSettingsTitle, scan, lists::kHeight));
    Picture(pictures + u"-format"_s, kScanGalleryTitle);
    Confirm(kScanGalleryTitle);
    AwaitPrompt();
    Type(corner);
    Type(otherCorner);
    desk_.Picture(pictures + u"-window"_s);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(wizard, kStepLimitMs)) << "the scan reads types";
    Picture(pictures + u"-wizard"_s, wizard);

    // Closing the wizard asks whether to transfer its types into the list first.
    ASSERT_TRUE(desk_.Keys(wizard, {u"alt+x"_s}));
    AnswerYes();
    ASSERT_TRUE(desk_.AwaitGone(wizard, kStepLimitMs));
    ASSERT_TRUE(desk_.AwaitShown(kBuildingSettingsTitle, kStepLimitMs));
    Picture(pictures + u"-listed"_s, kBuildingSettingsTitle);
    Confirm(kBuildingSettingsTitle);
}

void RoadTest::TurnOnQuantityFile(const QString& picture)
{
    Choose(u"시스템 설정"_s, kSystemSettingsTitle);
    Click(kSystemSettingsTitle, settings::kDrawingPage);
    Click(kSystemSettingsTitle, settings::kScheduleMemberAttribute);
    if (!picture.isEmpty())
        Picture(picture, kSystemSettingsTitle);
    Confirm(kSystemSettingsTitle);
}

void RoadTest::ScanPlan(const QString& manager, const QString& pickPicture)
{
    ScanPlanWindow(
        manager, manager::kButtons,
        [this] {
            Click(kHostTitle, host::kPlanCorner);
            Click(kHostTitle, host::kPlanOtherCorner);
        },
        pickPicture);
}

void RoadTest::ScanPlan(const QString& manager, const QString& corner, const QString& otherCorner,
                        const manager::Buttons& buttons)
{
    ScanPlanWindow(manager, buttons, [&] {
        Type(corner);
        Type(otherCorner);
    });
}

void RoadTest::ScanPlanWindow(const QString& manager, const manager::Buttons& buttons,
                              const std::function<void()>& giveWindow, const QString& pickPicture)
{
    Click(manager, buttons.scan);
    if (pickPicture.isEmpty()) {
        Confirm(kScanTitle);
        AwaitPrompt();
    } else {
        ConfirmScanAndAwaitRepaint(manager);
        desk_.Picture(pickPicture);
    }
    ASSERT_FALSE(HasFatalFailure());
    giveWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(manager, kStepLimitMs));
    EXPECT_TRUE(desk_.AwaitInFront(manager, kStepLimitMs)) << "the manager comes back in front of the host";
    AwaitAnswering(manager, buttons.ok);
}

void RoadTest::ConfirmScanAndAwaitRepaint(const QString& manager)
{
    ASSERT_TRUE(desk_.AwaitShown(kScanTitle, kStepLimitMs));
    const QRect managerOnScreen = ScreenRect(manager);
    const QRect covered =
        managerOnScreen.intersected(ScreenRect(kScanTitle)).translated(-managerOnScreen.topLeft());
    ASSERT_FALSE(covered.isEmpty()) << "the scan's dialog stands over the manager";
    // What the screen shows there is the dialog, once it has painted itself.
    QImage dialog;
    ASSERT_TRUE(WaitUntil(
        [&] {
            const QImage shown = desk_.Look(manager, covered);
            return !shown.isNull() && std::exchange(dialog, shown) == shown;
        },
        kStepLimitMs));
    Confirm(kScanTitle);
    AwaitPrompt();
    // The manager's program waits for the host's answer meanwhile.
    EXPECT_TRUE(AwaitChange(manager, covered, dialog))
        << "the manager paints again where the closed dialog stood while the host asks";
}

QRect RoadTest::AwaitStill(const QString& window) const
{
    return desk_.AwaitStill(window, kStepLimitMs);
}

void RoadTest::ExpectWholeOnScreen(const QString& title) const
{
    const QString window = desk_.ShownWindows(title).value(0);
    ASSERT_FALSE(window.isEmpty()) << title.toStdString() << " shows";
    const QRect frame = AwaitStill(window);
    EXPECT_FALSE(frame.isEmpty()) << title.toStdString() << " stands still";
    EXPECT_TRUE(Screen().contains(frame)) << DescribePlace(desk_.TitleOf(window), frame) << " lies whole on "
                                          << DescribePlace(u"the screen"_s, Screen());
}

QRect RoadTest::Screen()
{
    return Desk::ScreenArea();
}

std::string RoadTest::DescribePlace(const QString& what, const QRect& rect)
{
    return u"%1 (%2, %3, %4 x %5)"_s.arg(what)
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

QRect RoadTest::ScreenRect(const QString& title) const
{
    const QStringList windows = desk_.ShownWindows(title);
    if (windows.isEmpty())
        return {};
    const std::optional<QString> shell = desk_.Xdo({u"getwindowgeometry"_s, u"--shell"_s, windows.last()});
    std::map<QString, int> values;
    for (const QString& line : shell.value_or(QString()).split(u'\n', Qt::SkipEmptyParts))
        values[line.section(u'=', 0, 0)] = line.section(u'=', 1).toInt();
    return {values[u"X"_s], values[u"Y"_s], values[u"WIDTH"_s], values[u"HEIGHT"_s]};
}

int RoadTest::ShorterThan(const QString& title, int deskHeight) const
{
    const QRect window = ScreenRect(title);
    return window.isEmpty() ? 0 : deskHeight - window.height();
}

int RoadTest::NarrowerThan(const QString& title, int deskWidth) const
{
    const QRect window = ScreenRect(title);
    return window.isEmpty() ? 0 : deskWidth - window.width();
}

Spot RoadTest::AtFoot(const QString& title, Spot spot, int deskHeight) const
{
    return {spot.x, spot.y - ShorterThan(title, deskHeight)};
}

Spot RoadTest::AtRight(const QString& title, Spot spot, int deskWidth) const
{
    return {spot.x - NarrowerThan(title, deskWidth), spot.y};
}

Spot RoadTest::HostFoot(Spot spot) const
{
    return AtFoot(kHostTitle, spot, host::kHeight);
}

QRect RoadTest::HostFoot(const QRect& area) const
{
    return area.translated(0, -ShorterThan(kHostTitle, host::kHeight));
}

Spot RoadTest::PaletteFoot(Spot spot) const
{
    return AtFoot(kCommandsOn, spot, docked::kHeight);
}

void RoadTest::TakeFromOutlines(const QString& manager, const QString& corner, const QString& otherCorner)
{
    Click(manager, manager::kFromOutlines);
    AwaitPrompt();
    Type(u"W"_s);
    Type(corner);
    Type(otherCorner);
    // The end of the selection, and the mark offered.
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    Pause(kPromptMs);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    AwaitAnswering(manager, manager::kOk);
}

void RoadTest::PickByPoints(const QString& manager, const QStringList& points)
{
    Click(manager, manager::kPickMembers);
    AwaitPrompt();
    for (const QString& point : points) {
        Type(point);
        ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
        Pause(kPromptMs);
    }
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    AwaitAnswering(manager, manager::kOk);
}

void RoadTest::PickSlabPlanStair(const QString& manager)
{
    PickStair(manager, kStairPicks);
}

void RoadTest::PickStair(const QString& manager, const QStringList& flights, const QString& height)
{
    Click(manager, manager::kPickMembers);
    AwaitPrompt();
    for (const QString& point : flights)
        Type(point);
    for (int question = 0; question < kStairQuestions; ++question)
        Type(question == kStoreyHeightQuestion ? height : QString());
    // The next stair's first point.
    Type(QString());
    AwaitAnswering(manager, manager::kOk);
}

void RoadTest::SetScanColour(Spot swatch, int colour)
{
    ASSERT_TRUE(colour >= kFirstScanColour && colour <= kLastScanColour) << colour;
    Click(kScanTitle, swatch);
    ASSERT_TRUE(desk_.AwaitShown(ColorTitle(), kStepLimitMs)) << "the swatch opens the colour dialog";
    Click(ColorTitle(),
          {kFirstStandardColour.x + (colour - kFirstScanColour) * kStandardColourStep, kFirstStandardColour.y});
    ASSERT_TRUE(desk_.Keys(ColorTitle(), {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitGone(ColorTitle(), kStepLimitMs));
}

void RoadTest::MakeRebar(const QString& manager, const manager::Buttons& buttons)
{
    Click(manager, buttons.makeRebar);
    Confirm(kRebarTitle);
    AwaitAnswering(manager, buttons.ok);
}

void RoadTest::DrawFirstRebar(const QString& manager, const QString& point, const manager::Buttons& buttons)
{
    Click(manager, buttons.firstRow);
    Click(manager, buttons.drawRebar);
    Confirm(kDrawingTitle);
    AwaitPrompt();
    Type(point);
    // The manager shows all along; its buttons answer once the host has drawn the sheet and asks nothing.
    AwaitIdle();
    AwaitAnswering(manager, buttons.ok);
}

void RoadTest::CloseManager(const QString& manager, const manager::Buttons& buttons)
{
    AwaitAnswering(manager, buttons.ok);
    ASSERT_FALSE(HasFatalFailure());
    Click(manager, buttons.ok);
    ASSERT_TRUE(desk_.AwaitGone(manager, kStepLimitMs));
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs));
}

} // namespace kestrane::test
