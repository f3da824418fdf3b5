// The windows of the drawing utilities walked from the palette as a detailer does, with the real programs on
// a screen of their own: the alias window, both pages of the title window, the font window after an empty
// selection, the wall box's scale window from its keyword and the table window on the sample's column
// schedule. Each is kept as a picture of the whole screen, and Escape closes it with the drawing unchanged.
#include "roads/road_user.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

const QString kAliasWindow = u"명령어 설정"_s;
const QString kTitleWindow = u"도면 타이틀"_s;
const QString kFontWindow = u"폰트 일괄변환"_s;
const QString kScaleWindow = u"축척 & 문자높이"_s;
const QString kTableWindow = u"도표 엑셀출력"_s;
/// The wall box's keyword of its scale window.
const QString kScaleKeyword = u"5"_s;

class UtilitiesWalk : public RoadTest {
protected:
    void SetUp() override { StartOnSampleSite(); }

    /// Enter on the host's command line, which takes the keys once it is clicked.
    void Enter()
    {
        Click(kHostTitle, HostFoot(host::kCommandLine));
        ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    }

    void PictureAndEscape(const QString& window, const QString& picture)
    {
        ASSERT_TRUE(desk_.AwaitShown(window, kStepLimitMs)) << window.toStdString();
        Picture(picture, window);
        ASSERT_TRUE(desk_.Keys(window, {u"Escape"_s}));
        ASSERT_TRUE(desk_.AwaitGone(window, kStepLimitMs)) << window.toStdString();
    }
};

TEST_F(UtilitiesWalk, EachWindowOpensFromThePaletteAndEscapeClosesIt)
{
    Choose(kAliasWindow, kAliasWindow);
    ASSERT_FALSE(HasFatalFailure());
    PictureAndEscape(kAliasWindow, u"utilities-aliases"_s);
    ASSERT_FALSE(HasFatalFailure());

    Choose(kTitleWindow, kTitleWindow);
    ASSERT_FALSE(HasFatalFailure());
    Picture(u"utilities-title-page"_s, kTitleWindow);
    ASSERT_TRUE(desk_.Keys(kTitleWindow, {u"ctrl+Tab"_s}));
    PictureAndEscape(kTitleWindow, u"utilities-cover-page"_s);
    ASSERT_FALSE(HasFatalFailure());

    // The fonts of the whole drawing: no text picked.
    Choose(u"폰트 일괄변환"_s);
    ASSERT_FALSE(HasFatalFailure());
    Enter();
    PictureAndEscape(kFontWindow, u"utilities-fonts"_s);
    ASSERT_FALSE(HasFatalFailure());

    Choose(u"벽체 일람박스"_s);
    ASSERT_FALSE(HasFatalFailure());
    Type(kScaleKeyword);
    PictureAndEscape(kScaleWindow, u"utilities-wall-box-scale"_s);
    ASSERT_FALSE(HasFatalFailure());
    // The wall box asks again once its scale window has gone.
    AwaitPrompt();
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Escape"_s}));

    Choose(kTableWindow);
    ASSERT_FALSE(HasFatalFailure());
    Type(kColumnScheduleCorner);
    Type(kColumnScheduleOtherCorner);
    Enter();
    PictureAndEscape(kTableWindow, u"utilities-table"_s);
}

} // namespace
} // namespace kestrane::test
