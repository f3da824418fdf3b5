// The rebar-area type dialog and the rebar-area page of the sheet "배근속성", in windows of the program.
#include "base/messages.h"
#include "base/number_rule.h"
#include "members/footing/footing_fixture.h"
#include "members/mat/rb_fslab.h"
#include "members/mat/ui/area_sheets.h"
#include "members/mat/ui/area_type_dialog.h"
#include "members/mat/ui/chair_area_page.h"
#include "members/mat/ui/rebar_area_page.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/korean_desktop.h"
#include "widgets/forms/number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <numbers>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::Click;
using test::Find;
using test::ModalScript;
using test::TextOf;

// Every bar of the type gets the same grade and size and every spacing is 200, so a test that
// later finds another number knows that the dialog put it there. Only the mark and the faces
// differ between callers.
MbFootType MakeType(const QString& mark, FootingLayers layers)
{
    MbFootType type = FootingSite::MakeFooting(FootingKind::Mat, mark, 0, 0, 0);
    type.layers = layers;
    type.topBarLx = type.topBarLy = type.bottomBarLx = type.bottomBarLy = {kGradeSD400, 22};
    type.topSpacingLx = type.topSpacingLy = type.bottomSpacingLx = type.bottomSpacingLy = 200;
    return type;
}

// The list is a reference into the settings that the fixture owns, so the fixture has to stay
// declared above it: members are initialised in order. The dialogs are handed no list, yet what a
// test adds here decides how a new type starts and which marks are refused.
struct AreaTypes : testing::Test {
    FootingSite fixture;
    ScriptedPrompts prompts;
    MbFootList& mats = GetSchedules(fixture.GetSettings()).mats;
};

// At least one face must stay on. From both faces, clearing the top leaves the bottom, and
// clearing the bottom then would leave none, so the top comes back. The result is therefore the
// face opposite to the one cleared last, not a fixed default.
TEST_F(AreaTypes, TheFacesThatTheUserClearsBothTurnTheOtherOneOn)
{
    struct Case {
        FootingLayers before;
        std::vector<const char*> clicks;
        FootingLayers after;
    };
    const std::vector<Case> cases{
        {FootingLayers::Top, {"topFace"}, FootingLayers::Bottom},
        {FootingLayers::TopAndBottom, {"topFace", "bottomFace"}, FootingLayers::Top},
        {FootingLayers::TopAndBottom, {"bottomFace"}, FootingLayers::Top},
    };
    for (const Case& each : cases) {
        const MbFootType type = MakeType(u"MF1"_s, each.before);
        // A new dialog for each case, so the faces left by one case cannot be the start of the
        // next.
        CRbShopDbDlg dialog(MemberKind::Mat, &type);
        test::Show(dialog);
        for (const char* name : each.clicks)
            Click(dialog, name);
        EXPECT_EQ(dialog.Work().layers, each.after)
            << each.clicks.size() << " clicks from " << int(each.before);
    }
}

// Choices flow downwards only. 150 on the top Lx row reaches the other three rows, while 100 on
// the bottom Lx row reaches bottom Ly alone.
TEST_F(AreaTypes, TheFirstLxRowOfAFaceGivesItsChoicesToTheRowsThatFollowIt)
{
    const MbFootType type = MakeType(u"MF1"_s, FootingLayers::TopAndBottom);
    CRbShopDbDlg dialog(MemberKind::Mat, &type);
    test::Show(dialog);
    test::Choose(dialog, "topLxSpacing", u"150"_s);
    for (const int spacing :
         {dialog.Work().topSpacingLy, dialog.Work().bottomSpacingLx, dialog.Work().bottomSpacingLy})
        EXPECT_EQ(spacing, 150);
    // Chosen after the top row, so that the 150 already standing in top Ly shows whether the
    // bottom row reaches upwards.
    test::Choose(dialog, "bottomLxSpacing", u"100"_s);
    EXPECT_EQ(dialog.Work().bottomSpacingLy, 100);
    EXPECT_EQ(dialog.Work().topSpacingLy, 150);

    // The second size can be set only while bars alternate. Turning that on copies the first size,
    // 22, and the Ly row gets its second size as well, without a click of its own.
    EXPECT_FALSE(Find<QComboBox>(dialog, "topLxSize2")->isEnabled());
    Click(dialog, "topAlternate");
    EXPECT_EQ(TextOf(dialog, "topLxSize2"), u"22"_s) << "the second size starts as the first";
    EXPECT_EQ(dialog.Work().topBarLy2, 22);
    EXPECT_TRUE(Find<QLineEdit>(dialog, "mark")->isReadOnly()) << "an existing type keeps its mark";
    EXPECT_TRUE(Find<QPushButton>(dialog, "delete")->isVisible());
}

// A wrong text is refused but neither replaced nor passed on, so the other rows keep the 200 they
// had. The user can then correct it in place, and the corrected number flows on as usual.
TEST_F(AreaTypes, ATypedSpacingThatIsNoWholeLengthIsRefusedByNameAndPassedOnToNoRow)
{
    ScriptedPrompts prompts;
    const MbFootType type = MakeType(u"MF1"_s, FootingLayers::TopAndBottom);
    CRbShopDbDlg dialog(MemberKind::Mat, &type);
    test::Show(dialog);
    const int before = dialog.Work().topSpacingLy;
    auto* spacing = Find<QComboBox>(dialog, "topLxSpacing");
    // The rule is read from the field itself, so the expected message follows the field's own
    // limits instead of repeating them here.
    const NumberRule rule = *NumberFieldRule(spacing);
    // The last text begins with a usable number, so a reader that stops at the first letter would
    // wrongly take it as 150.
    for (const QString& wrong : {u"abc"_s, u"-1"_s, u"0"_s, u"150abc"_s}) {
        // Messages pile up over the loop. Counting them first lets the check below see only those
        // of this round, and it wants exactly one for leaving the field and pressing OK together.
        const std::size_t told = prompts.Texts().size();
        spacing->setEditText(wrong);
        // Setting the text from code does not make Qt send this signal, which normally comes with
        // Enter or loss of focus, so the test sends it.
        emit spacing->lineEdit()->editingFinished();
        EXPECT_EQ(spacing->currentText(), wrong) << "the refused text stays";
        Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible()) << wrong.toStdString();
        EXPECT_EQ(prompts.Texts().mid(told), QStringList{NumberRefusal(u"상면배근 Lx 간격"_s, rule)})
            << wrong.toStdString();
        EXPECT_EQ(dialog.Work().topSpacingLy, before);
    }
    test::CheckLooks(dialog, u"area_type_refused_spacing"_s);
    spacing->setEditText(u"175"_s);
    emit spacing->lineEdit()->editingFinished();
    EXPECT_EQ(dialog.Work().bottomSpacingLy, 175);
}

// The start depends on the types already listed: none gives the bottom face, a single bottom-face
// type gives both faces, and once a type of both faces is there too it is the bottom again.
TEST_F(AreaTypes, ANewTypeStartsOnBothFacesOnlyBesideTypesOfOneFace)
{
    EXPECT_EQ(CRbShopDbDlg(MemberKind::Mat, nullptr).Work().layers, FootingLayers::Bottom) << "an empty list";
    mats.AddCopy(MakeType(u"MF1"_s, FootingLayers::Bottom));
    // Each temporary dialog is gone at the end of its statement, so the next one is built from the
    // list as it stands by then.
    EXPECT_EQ(CRbShopDbDlg(MemberKind::Mat, nullptr).Work().layers, FootingLayers::TopAndBottom);
    mats.AddCopy(MakeType(u"MF2"_s, FootingLayers::TopAndBottom));
    const CRbShopDbDlg dialog(MemberKind::Mat, nullptr);
    EXPECT_EQ(dialog.Work().layers, FootingLayers::Bottom);
    EXPECT_EQ(dialog.Work().bottomSpacingLx, 200);
    EXPECT_TRUE(dialog.Work().mark.isEmpty());
}

TEST_F(AreaTypes, ANewTypeWithoutAMarkOrWithOneTheListHasIsRefusedByItsMessage)
{
    mats.AddCopy(MakeType(u"MF1"_s, FootingLayers::Bottom));
    CRbShopDbDlg dialog(MemberKind::Mat, nullptr);
    test::Show(dialog);
    // Blanks alone count as no mark, and "mf1" collides with "MF1" because case is ignored when
    // marks are compared.
    const struct {
        QString mark;
        Message told;
    } refused[] = {{u""_s, Message::SetMemberName},
                   {u"   "_s, Message::SetMemberName},
                   {u"mf1"_s, Message::DuplicateScheduleEntry}};
    for (const auto& [mark, told] : refused) {
        // The quotes make an empty or blank mark visible in a failure report.
        SCOPED_TRACE('"' + mark.toStdString() + '"');
        const qsizetype before = prompts.Texts().size();
        test::Type(dialog, "mark", mark);
        Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(prompts.Texts().mid(before), QStringList{GetMessageText(told)});
        if (told == Message::SetMemberName) {
            EXPECT_EQ(dialog.focusWidget(), Find<QLineEdit>(dialog, "mark"));
        }
    }
    // The blanks around the mark are dropped before it is stored. Accepting the dialog leaves the
    // list at one entry.
    test::Type(dialog, "mark", u" MF2 "_s);
    Click(dialog, "ok");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Work().mark, u"MF2"_s);
    EXPECT_EQ(mats.GetCount(), 1) << "the caller adds the type";
}

// The strip area locks the direction, overlay and exception controls but still shows the bar size
// of its type, found through the mark. The page need not be shown, since being enabled, unlike
// being visible, does not depend on that.
TEST_F(AreaTypes, AStripAreaChangesOnlyItsTypeAndTheSlabLengths)
{
    mats.AddCopy(MakeType(u"MF1"_s, FootingLayers::Top));
    RbShopPoly area;
    area.typeMark = u"MF1"_s;
    area.areaKind = AreaKind::StripX;
    CRbShopPolyDlg page(area, MemberKind::Mat);
    for (const char* name : {"lxOn", "lyOn", "pickLx", "pickLy", "overlay", "shortBarException"})
        EXPECT_FALSE(Find<QWidget>(page, name)->isEnabled()) << name;
    EXPECT_TRUE(Find<QWidget>(page, "useSlabLengths")->isEnabled());
    EXPECT_EQ(TextOf(page, "topLxSize"), u"22"_s);
    EXPECT_FALSE(Find<QComboBox>(page, "bottomLxSize")->isEnabled()) << "a type of the top face only";
    EXPECT_TRUE(TextOf(page, "bottomLxSize").isEmpty());
}

// Clicks write straight into the area, with no Apply between. Ly starts off, so clearing Lx would
// leave no direction and Ly is switched on.
TEST_F(AreaTypes, ClearingTheOnlyDirectionLeftSwitchesTheOtherBackOn)
{
    RbShopPoly area;
    area.angleLy = std::numbers::pi / 2;
    area.lyOn = 0;
    CRbShopPolyDlg page(area, MemberKind::Mat);
    test::Show(page);
    Click(page, "lxOn");
    EXPECT_EQ(area.lxOn, 0);
    EXPECT_EQ(area.lyOn, 1);
    // The area holds radians and the field shows degrees with two decimals: pi / 2 becomes 90.00.
    EXPECT_EQ(TextOf(page, "angleLy"), u"90.00"_s);
}

/// A rebar area of the mat type MF1 over a mat.
struct AreaOfMf1 : AreaTypes {
    // Declared before the rebar that is given its address, so it is destroyed after it.
    QoFSlab mat;
    RbFSlab rebar;
    RbShopPoly area;

    AreaOfMf1()
    {
        mats.AddCopy(MakeType(u"MF1"_s, FootingLayers::TopAndBottom));
        rebar.AddMember(&mat);
        area.typeMark = u"MF1"_s;
    }
};

TEST_F(AreaOfMf1, ATypeDeletedOnTheSheetStaysWhenTheSheetIsCancelledAndTheAreaKeepsItsMark)
{
    // Answers are queued before the sheet opens, because the call below returns only once the
    // sheet has closed.
    prompts.WillAnswer(Answer::Yes);
    // Not kept: the sheet closes without storing.
    prompts.WillAnswer(Answer::No);
    // The second step runs inside the first: clicking "editType" opens the type dialog, and the
    // click returns when that closes. The sheet then shows no chosen type, though the real list
    // and the area are unchanged after the cancel.
    ModalScript script({[](QWidget& sheet) {
                            Click(sheet, "editType");
                            EXPECT_EQ(Find<QComboBox>(sheet, "typeMark")->currentIndex(), -1);
                            Click(sheet, "cancel");
                        },
                        [](QWidget& types) { Click(types, "delete"); }});
    EXPECT_FALSE(EditRebarAreaProperties(rebar, area, {}));
    EXPECT_TRUE(mats.FindMark(u"MF1"_s));
    EXPECT_EQ(area.typeMark, u"MF1"_s);
}

TEST_F(AreaOfMf1, TheTypeListOffersANewTypeInKoreanOnAKoreanDesktopAndTellsItByItsPlace)
{
    const test::KoreanDesktop korean;
    QStringList marks;
    bool newTypeAsked = false;
    // The steps run during the call further down, so they can safely fill local variables by
    // reference.
    ModalScript script({[&marks](QWidget& sheet) {
                            const auto* list = Find<QComboBox>(sheet, "typeMark");
                            for (int entry = 0; entry < list->count(); ++entry)
                                marks << list->itemText(entry);
                            test::CheckLooks(sheet, u"rebar_area_korean"_s);
                            test::Choose(sheet, "typeMark", u"새로 추가.."_s);
                            Click(sheet, "cancel");
                        },
                        [&newTypeAsked](QWidget& types) {
                            newTypeAsked = true;
                            Click(types, "cancel");
                        }});
    prompts.WillAnswer(Answer::No);
    EXPECT_FALSE(EditRebarAreaProperties(rebar, area, {}));
    EXPECT_EQ(marks, (QStringList{u"새로 추가.."_s, u"MF1"_s}));
    EXPECT_TRUE(newTypeAsked) << "the first entry asks for a new type whatever its words";
}

/// A chair area over a mat region that a rebar area of MF1 covers.
struct ChairAreaPage : AreaTypes {
    QoFSlab mat;
    RbFSlab rebar;
    RbRChPoly area;

    // The order matters: the type must be listed and the mat added before the rebar area is
    // drafted, and the draft needs its mark before it is added. All boxes are the same 6000 by
    // 6000, so the rebar area covers the whole chair area.
    ChairAreaPage()
    {
        mats.AddCopy(MakeType(u"MF1"_s, FootingLayers::TopAndBottom));
        mat.CreateRegion(FootingSite::Box(0, 0, 6000, 6000), 0, 1000);
        rebar.AddMember(&mat);
        RbShopPoly draft = rebar.MakeRebarAreaDraft(FootingSite::Box(0, 0, 6000, 6000));
        draft.typeMark = u"MF1"_s;
        rebar.AddRebarArea(draft, FootingSite::Box(0, 0, 6000, 6000), 0);
        area = rebar.MakeChairArea(FootingSite::Box(0, 0, 6000, 6000));
    }
};

// Typed values reach the area on Apply, but choosing a layer count acts at once: it resets the
// stored height to 0, which means automatic, and the field shows the computed height rather than
// that 0.
TEST_F(ChairAreaPage, AnAutoCountTypedAsFixedIsAutomaticOnConfirmationAndALayerCountClearsATypedHeight)
{
    CRbRChPolyDlg page(rebar, area);
    test::Show(page);
    Click(page, "countGiven");
    test::Type(page, "chairCount", u"Auto"_s);
    Click(page, "heightGiven");
    test::Type(page, "chairHeight", u"700"_s);
    EXPECT_TRUE(page.Apply());
    EXPECT_EQ(area.chair.count, 0) << "\"Auto\" as a fixed count is automatic";
    EXPECT_EQ(area.chair.height, 700);
    test::Choose(page, "topLayers", u"2"_s);
    EXPECT_EQ(area.chair.height, 0) << "computed again";
    EXPECT_EQ(TextOf(page, "chairHeight"), QString::number(rebar.GetChairHeight(area, nullptr, 0, true)));
}

// Legs must be above 0, whereas the height may be 0, which is why "0" is missing from its wrong
// texts.
TEST_F(ChairAreaPage, TheLegsAndHeightTakeTheRangesOfAFootingsChairAndAWrongTextStaysForOk)
{
    const RbChairSpec before = area.chair;
    CRbRChPolyDlg page(rebar, area);
    test::Show(page);
    test::ExpectApplyRefuses(page, {"chairA", "chairC", "chairE"}, {u"abc"_s, u"-1"_s, u"0"_s}, u"300"_s);
    Click(page, "heightGiven");
    test::ExpectApplyRefuses(page, {"chairHeight"}, {u"abc"_s, u"-1"_s}, u"600"_s);
    const QStringList told = prompts.Texts();
    // Three legs with three wrong texts each and one height with two give 9 + 2 = 11 messages. The
    // test stops here on another count, as the first and last are read next.
    ASSERT_EQ(told.size(), 11);
    EXPECT_EQ(told.first(), u"A: 0보다 크고 100000 이하인 정수를 입력하십시오."_s);
    EXPECT_EQ(told.back(), u"L2: 0~100000 사이의 정수를 입력하십시오."_s);

    // A leg left empty keeps its length.
    test::Type(page, "chairC", u""_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(area.chair.lengthC, 300);

    test::Type(page, "chairA", u"-50"_s);
    // This choice updates the page while a wrong leg is still typed. The text must survive and the
    // stored 300 must stay, so that the next Apply still finds -50 and refuses it.
    test::Choose(page, "topLayers", u"2"_s);
    EXPECT_EQ(TextOf(page, "chairA"), u"-50"_s) << "a click puts no number in place of what was typed";
    EXPECT_EQ(area.chair.lengthA, 300);
    EXPECT_FALSE(page.Apply());
    test::Type(page, "chairA", u"450"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(area.chair.lengthA, 450);
    EXPECT_EQ(area.chair.lengthC, 300);
    // The leg began with another length, so the 300 was really taken from the page.
    EXPECT_NE(area.chair.lengthC, before.lengthC);
}

} // namespace
} // namespace kestrane
