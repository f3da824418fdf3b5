// What a detailer meets in the first hour, through the real host, plug-in and main program: a drawing option
// ticked and confirmed is still ticked once both programs have been closed and started again, and what the
// user types after choosing a palette command that asks in the host answers the host, unclicked.
#include "roads/road_user.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>


namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// The check box of "집계표 부재속성 (총물량 연계)" on the drawing options, with its text's start.
constexpr QRect kScheduleMemberAttributeBox{settings::kScheduleMemberAttribute.x - 12,
                                            settings::kScheduleMemberAttribute.y - 10, 40, 20};

class FirstUse : public RoadTest {
protected:
    void StartAndAwaitLogin(qint64 other = 0)
    {
        host_ = &desk_.StartHost();
        program_ = desk_.AwaitProgram(other);
        ASSERT_NE(program_, 0) << "the plug-in starts the main program with the drawing";
        ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs)) << "the palette logs in";
        ASSERT_TRUE(desk_.AwaitShown(kHostTitle));
    }

    QImage LookAtTheOption()
    {
        Pause(kPromptMs);
        return desk_.Look(kSystemSettingsTitle, kScheduleMemberAttributeBox);
    }

    QProcess* host_ = nullptr;
    qint64 program_ = 0;
};

TEST_F(FirstUse, AnOptionTickedInTheSystemSettingsIsStillTickedAfterTheProgramsAreClosedAndStartedAgain)
{
    ASSERT_TRUE(desk_.HasScreen());
    StartAndAwaitLogin();
    Choose(u"시스템 설정"_s, kSystemSettingsTitle);
    Click(kSystemSettingsTitle, settings::kDrawingPage);
    const QImage unticked = LookAtTheOption();
    Click(kSystemSettingsTitle, settings::kScheduleMemberAttribute);
    const QImage ticked = LookAtTheOption();
    ASSERT_FALSE(ticked.isNull());
    ASSERT_NE(ticked, unticked) << "the click ticks the option";
    Confirm(kSystemSettingsTitle);
    ASSERT_FALSE(HasFatalFailure());

    // The user closes the host, which ends the main program with it, and starts it again.
    Type(u"QUIT"_s);
    ASSERT_TRUE(host_->waitForFinished(kStepLimitMs)) << "the host ends";
    ASSERT_TRUE(WaitUntil([&] { return !IsRunning(program_); }, kStepLimitMs)) << "the main program ends with it";
    const qint64 first = program_;
    StartAndAwaitLogin(first);

    Choose(u"시스템 설정"_s, kSystemSettingsTitle);
    Click(kSystemSettingsTitle, settings::kDrawingPage);
    EXPECT_EQ(LookAtTheOption(), ticked) << "the option is ticked as it was confirmed";
    ASSERT_TRUE(desk_.Keys(kSystemSettingsTitle, {u"Escape"_s}));
    ASSERT_TRUE(desk_.AwaitGone(kSystemSettingsTitle, kStepLimitMs));
}

TEST_F(FirstUse, WhatIsTypedAfterAPaletteCommandThatAsksInTheHostAnswersTheHost)
{
    ASSERT_TRUE(desk_.HasScreen());
    StartAndAwaitLogin();
    // The bending schedule asks the host for its tags: the user types the answer without clicking first.
    Choose(u"집계표"_s);
    ASSERT_TRUE(desk_.Xdo({u"type"_s, u"--delay"_s, u"40"_s, u"ALL"_s}).has_value());
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Return"_s}).has_value());
    Pause(kPromptMs);
    const QStringList lines = ReadCommandLine();
    EXPECT_TRUE(std::ranges::any_of(lines, [](const QString& line) { return line.startsWith(u"객체 선택: ALL"_s); }))
        << "the host took the answer:\n" << lines.join(u'\n').toStdString();
    EXPECT_FALSE(std::ranges::any_of(lines, [](const QString& line) { return line.contains(u"LkCommand"_s); }))
        << "the host command that the program types is no command of the user's:\n"
        << lines.join(u'\n').toStdString();
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Escape"_s}));
}

} // namespace
} // namespace kestrane::test
