/*
 * Drives the column's dialogs and option pages directly, without the member manager, and checks
 * what they store, refuse and show again. The tests type or click through object names, then
 * compare the edited object with the texts on the page. Pages and dialogs work on objects that the
 * tests keep as locals, so a change can be read there as soon as it is written. Modal windows are
 * served by a ModalScript created before the click or exec that opens them, and questions by
 * answers queued in ScriptedPrompts before the click that asks. Refused input has to leave both
 * the stored value and the typed text as they were.
 */
#include "dialogs/object-manager/member_scan_options_page.h"
#include "members/column/column_fixture.h"
#include "members/column/rb_column.h"
#include "members/column/ui/column_editor.h"
#include "members/column/ui/column_make_page.h"
#include "members/column/ui/column_member_page.h"
#include "members/column/ui/shop_column_page.h"
#include "members/column/ui/upper_connection_dialog.h"
#include "model/object_edit_state.h"
#include "shop/member/shop_draw_page.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

// Each test gets its own site, so settings changed through Building() do not reach the next one.
// The column editor is registered before a test body runs.
struct ColumnPages : testing::Test {
    ColumnSite fixture;

    ColumnPages() { RegisterColumnEditor(); }

    BuildingObject& Building() { return fixture.site.GetBuilding(); }
};

TEST_F(ColumnPages, TheScanOptionsPageStoresTenthsAndKeepsTheBuildingWithoutAChange)
{
    CRbScanOptDlg page(Building(), MemberKind::Column);
    Show(page);
    CheckLooks(page, u"column_scan_options"_s);
    // Options are kept as whole tenths: 1.25 would be 12.5 tenths and is stored as 12, while the
    // ratio 3.5 is stored as 35.
    Type(page, "pointTolerance", u"1.25"_s);
    Choose(page, "longSideRatio", u"3.5"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(Building().settings.columnScan.pointTolerance, 12);
    EXPECT_EQ(Building().settings.columnScan.maxAspect, 35);
    // Reading the options back shows the 12 tenths as 1.2, so the digit lost in storing is visible
    // to the user.
    page.ShowOptions();
    EXPECT_EQ(TextOf(page, "pointTolerance"), u"1.2"_s);

    ScriptedPrompts prompts;
    // Each answer is queued before the click that asks for it. No keeps the 12 tenths, and Yes
    // puts back the default of 10, which is 1.0.
    prompts.WillAnswer(Answer::No);
    Click(page, "reset");
    EXPECT_EQ(page.Options().pointTolerance, 12);
    prompts.WillAnswer(Answer::Yes);
    Click(page, "reset");
    EXPECT_EQ(page.Options().pointTolerance, 10);
}

TEST_F(ColumnPages, TheMakePageFollowsTheFloorModeAndKeepsExclusiveChoicesApart)
{
    RbColumn tpl;
    tpl.TakeSettings(1);
    CRbColumnMakeDlg page(tpl);
    Show(page);
    CheckLooks(page, u"column_make"_s);

    // Of two exclusive choices the later click wins: seismic switches exterior off, and below
    // coupler switches off both weld and the end bend.
    Click(page, "exterior");
    Click(page, "seismic");
    EXPECT_TRUE(Find<QCheckBox>(page, "seismic")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(page, "exterior")->isChecked());

    Click(page, "weld");
    Click(page, "coupler");
    EXPECT_FALSE(Find<QCheckBox>(page, "weld")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(page, "endBend")->isChecked());

    Choose(page, "floorMode", u"DOWEL"_s);
    EXPECT_FALSE(Find<QComboBox>(page, "storeyHeight")->isEnabled());
    EXPECT_FALSE(Find<QComboBox>(page, "slabThickness")->isEnabled());
    // Index -1 means that no entry is chosen: a dowel floor has no girder, so the field is
    // emptied, while the footing depth stays open to input.
    EXPECT_EQ(Find<QComboBox>(page, "beamDepth")->currentIndex(), -1);
    EXPECT_TRUE(Find<QComboBox>(page, "footingDepth")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(page, "seismic")->isChecked());
    // Apply writes into tpl, the same object the page was built on, so the floor kind is read from
    // there.
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(tpl.GetFloorKind(), static_cast<int>(ColumnFloorKind::Dowel));
    EXPECT_EQ(tpl.spliceCode, 1);
}

TEST_F(ColumnPages, TheMakePageRefusesAHeightThatIsNoSize)
{
    RbColumn tpl;
    tpl.TakeSettings(1);
    tpl.seismic = 1;
    // endZone holds either a ratio below 1 or a height in millimetres. With 900 the page starts in
    // height mode, which the refusals of endHeightValue below need.
    tpl.endZone = 900;
    const int storey = tpl.storeyHeight;
    CRbColumnMakeDlg page(tpl);
    page.Load({}, 0);
    Show(page);
    ScriptedPrompts prompts;
    // The last argument is the text left in the field after the wrong ones. A valid text is needed
    // here, or this field would also refuse every Apply of the next call.
    ExpectApplyRefuses(page, {"storeyHeight"}, {u"abc"_s, u"-1"_s, u"0"_s}, u"Auto"_s);
    ExpectApplyRefuses(page, {"endHeightValue"}, {u"abc"_s, u"-1"_s, u"0"_s, QString()}, u"900"_s);
    // Three wrong storey heights and four wrong end heights, with one message each, make 7.
    ASSERT_EQ(prompts.Texts().size(), 7);
    EXPECT_EQ(prompts.Texts().front(), u"층고: 0보다 크고 100000 이하인 정수를 입력하십시오."_s);
    EXPECT_TRUE(prompts.Texts().back().endsWith(u"0보다 크고 100000 이하인 수를 입력하십시오."_s))
        << prompts.Texts().back().toStdString();
    EXPECT_EQ(tpl.storeyHeight, storey);
    EXPECT_EQ(tpl.endZone, 900);
    Type(page, "storeyHeight", u"3300"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(tpl.storeyHeight, 3300);

    // A click elsewhere on the page reads no wrong number and leaves it as typed.
    Type(page, "storeyHeight", u"abc"_s);
    // Both fields now hold wrong numbers. The clicks below make the page read its fields again,
    // and that must neither store these texts nor complain about them.
    Type(page, "endHeightValue", u"-5"_s);
    // The order matters for the last check: endRatio leaves the height mode and endHeight enters
    // it again, which replaces both the 900 and the typed -5 by a freshly derived 800.
    for (const char* button : {"coupler", "weld", "endRatio", "endHeight"}) {
        SCOPED_TRACE(button);
        Click(page, button);
        EXPECT_EQ(tpl.storeyHeight, 3300);
        EXPECT_EQ(Find<QComboBox>(page, "storeyHeight")->currentText(), u"abc"_s);
    }
    EXPECT_EQ(tpl.endZone, 800) << "the end height was switched off and on again";
    // Typed again because the switch above had overwritten it. This time the click on coupler does
    // not touch the mode, so the text stays and endZone keeps its 800.
    Type(page, "endHeightValue", u"-5"_s);
    Click(page, "coupler");
    EXPECT_EQ(tpl.endZone, 800);
    EXPECT_EQ(TextOf(page, "endHeightValue"), u"-5"_s);
    EXPECT_FALSE(page.Apply());
    // Two fields are wrong at this point, and the last message is the one about the storey height.
    EXPECT_EQ(prompts.Texts().back(), u"층고: 0보다 크고 100000 이하인 정수를 입력하십시오."_s);
    EXPECT_EQ(tpl.storeyHeight, 3300);
}

TEST_F(ColumnPages, TheEndZoneSwitchesBetweenHeightAndRatio)
{
    RbColumn tpl;
    tpl.TakeSettings(1);
    tpl.seismic = 1;
    // Being below 1, the value is read as a ratio, so the page starts in ratio mode.
    tpl.endZone = 0.25;
    CRbColumnMakeDlg page(tpl);
    Show(page);
    Click(page, "endHeight");
    // Switching writes to tpl at once, without Apply: the quarter becomes a height of 800, and
    // switching back gives exactly 0.25, shown as the fraction 1/4.
    EXPECT_EQ(tpl.endZone, 800);
    EXPECT_EQ(TextOf(page, "endHeightValue"), u"800"_s);
    Click(page, "endRatio");
    EXPECT_EQ(tpl.endZone, 0.25);
    EXPECT_EQ(Find<QComboBox>(page, "endRatioValue")->currentText(), u"1/4"_s);
}

TEST_F(ColumnPages, TheEndRatioTakesAFractionOfTheClearHeightAndRefusesTheRest)
{
    RbColumn tpl;
    tpl.TakeSettings(1);
    tpl.seismic = 1;
    tpl.endZone = 0.25;
    CRbColumnMakeDlg page(tpl);
    page.Load({}, 0);
    Show(page);
    ScriptedPrompts prompts;
    // A ratio of 1 would be read as an end zone 1 mm long.
    const QStringList wrong{u"abc"_s, u"-1"_s, u"0"_s, QString(), u"3/2"_s, u"1/0"_s, u"1"_s, u"1/1"_s};
    // Here the text left behind is a wrong one on purpose, so that the click on coupler below
    // meets a field it cannot read.
    ExpectApplyRefuses(page, {"endRatioValue"}, wrong, u"abc"_s);
    // Comparing the whole list checks that each refused text gives exactly one message. 3/2 is a
    // readable number but exceeds 1, and 1/0 has no value at all.
    EXPECT_EQ(prompts.Texts(),
              QStringList(wrong.size(), u"단부비율: 0보다 크고 1보다 작은 수를 입력하십시오."_s));
    Click(page, "coupler");
    EXPECT_EQ(tpl.endZone, 0.25) << "a click reads no wrong ratio";
    EXPECT_EQ(Find<QComboBox>(page, "endRatioValue")->currentText(), u"abc"_s) << "nor puts one back";
    // A fraction and a decimal number are both taken: 1/5 is stored as 0.2, and 0.3 as it stands.
    for (const auto& [typed, ratio] : {std::pair{u"1/5"_s, 0.2}, std::pair{u"0.3"_s, 0.3}}) {
        Type(page, "endRatioValue", typed);
        ASSERT_TRUE(page.Apply()) << typed.toStdString();
        EXPECT_DOUBLE_EQ(tpl.endZone, ratio);
    }
}

TEST_F(ColumnPages, TheMemberPageShowsStoreyHeightOrFootingDepth)
{
    QoColumn column = fixture.MakeColumn(u"C1"_s, ColumnSite::Box(0, 0, 600, 600));
    column.SetFloor(2);
    {
        CRbColumnSub0Dlg page(column, nullptr);
        Show(page);
        CheckLooks(page, u"column_member"_s);
        EXPECT_EQ(Find<QComboBox>(page, "height")->currentText(), u"Auto"_s);
        EXPECT_EQ(TextOf(page, "heightLabel"), u"층고 :"_s);
    }
    QoColumn footing = fixture.MakeColumn(u"C1"_s, ColumnSite::Box(0, 0, 600, 600));
    footing.SetFloor(kFoundationFloor);
    // Below the foundation floor the level is negative. The page shows it as a positive depth of
    // 1500 and turns the sign again when it stores, so 1200 becomes -1200.
    footing.SetBottomLevel(-1500);
    CRbColumnSub0Dlg page(footing, nullptr);
    Show(page);
    EXPECT_EQ(TextOf(page, "heightLabel"), u"기초깊이 :"_s);
    EXPECT_EQ(Find<QComboBox>(page, "height")->currentText(), u"1500"_s);
    Find<QComboBox>(page, "height")->setEditText(u"1200"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(footing.GetBottomLevel(), -1200);
}

TEST_F(ColumnPages, AScanOnTheFoundationOffersTheMarksOfTheLowestFloor)
{
    // No type is scheduled for the foundation itself, so the marks offered there can only come
    // from the floors above it.
    for (MbColumnType& type : GetSchedules(Building().settings).columns)
        type.floors = FloorSet::FromText(u"1,2");
    // Declared before the page that gets a pointer to it, so it is destroyed after that page.
    CRbScanOptDlg options(Building(), MemberKind::Column);
    QoColumn tpl;
    tpl.Init({}, kFoundationFloor);
    CRbColumnSub0Dlg page(tpl, &options);
    Show(page);
    CheckLooks(page, u"column_member_scan"_s);
    const auto* marks = Find<QComboBox>(page, "mark");
    // The blank entry and three marks.
    ASSERT_EQ(marks->count(), 4);
    EXPECT_EQ(marks->itemText(0), u" "_s) << "the blank entry of the mark mode";
    EXPECT_EQ(marks->itemText(1), u"C1"_s);
    EXPECT_TRUE(Find(page, "colorMenu")->isVisible());
    // "Set" offers the colour dialog and a pick in the drawing; the colour chosen reaches the scan options.
    QStringList offered;
    // The two steps run in turn: the first serves the menu, the second the colour dialog that the
    // chosen menu entry opens. Making the first action active lets the Return key trigger it.
    const ModalScript colours({[&](QWidget& window) {
                                   auto& menu = static_cast<QMenu&>(window);
                                   for (const QAction* action : menu.actions())
                                       offered << action->text();
                                   menu.setActiveAction(menu.actions()[0]);
                                   QTest::keyClick(&menu, Qt::Key_Return);
                               },
                               [](QWidget& dialog) {
                                   Type(dialog, "color", u"3"_s);
                                   static_cast<QDialog&>(dialog).accept();
                               }});
    Click(page, "colorMenu");
    EXPECT_EQ(offered, (QStringList{u"SetColor"_s, u"Set From Entity ..."_s}));
    EXPECT_EQ(options.Options().markColor, 3);

    options.Options().nameKeywords = u"C,K"_s;
    // The options were changed behind the page's back, and being shown again is what makes it read
    // them. The keywords appear with a blank in front.
    page.Shown(0);
    EXPECT_EQ(TextOf(page, "keywords"), u" C,K"_s) << "what the scan-option page set meanwhile";
    ASSERT_TRUE(page.Apply());
    EXPECT_TRUE(tpl.GetName().isEmpty()) << "the blank entry leaves the mark to the scanner";
}

TEST_F(ColumnPages, TheScanSheetsMoreButtonShowsTheScanOptions)
{
    QoColumn tpl;
    tpl.Init({}, 1);
    COptionMainDlg sheet(u"자동스캔"_s);
    // Created before the sheet's first page is added, because the column page needs the pointer,
    // although its own tab comes later.
    auto* options = new CRbScanOptDlg(Building(), MemberKind::Column);
    sheet.AddPage(u"1"_s, u"구조물"_s);
    sheet.AddPage(u"11"_s, u"기둥"_s, new CRbColumnSub0Dlg(tpl, options));
    sheet.AddPage(u"12"_s, u"스캔옵션"_s, options);
    bool shown = false;
    // The step runs inside exec. It notes the current page before it cancels, since nothing after
    // the cancel could still see the open sheet.
    ModalScript script({[&](QWidget& window) {
        Click(window, "moreOptions");
        shown = sheet.CurrentPage() == options;
        Click(window, "cancel");
    }});
    sheet.exec();
    EXPECT_TRUE(shown);
}

TEST_F(ColumnPages, TheFootingsOfSeveralColumnsAreRecognisedAfterTheSheetWhenTheUserAgrees)
{
    QoColumn first = fixture.MakeColumn(u"C1"_s, ColumnSite::Box(0, 0, 600, 600));
    QoColumn second = fixture.MakeColumn(u"C1"_s, ColumnSite::Box(6000, 0, 600, 600));
    first.SetFloor(kFoundationFloor);
    second.SetFloor(kFoundationFloor);
    MemberList edited{&first, &second};
    // The global edit state points at a local list here, so it is set back to null as soon as the
    // sheet has closed.
    GetEditState().editedMembers = &edited;
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::No);
    prompts.WillAnswer(Answer::Yes);
    COptionMainDlg sheet(u"부재정보 .."_s);
    sheet.AddPage(u"1"_s, u"구조물"_s);
    sheet.AddPage(u"11"_s, u"부재속성"_s, new CRbColumnSub0Dlg(first, nullptr));
    // The script has no closing click: the first question is declined and leaves the sheet open,
    // and agreeing to the second one ends exec with the special result. The callers can tell from
    // that result that the footings are still to be recognised.
    ModalScript script({[&](QWidget& window) {
        Click(window, "recognizeFooting");
        EXPECT_TRUE(window.isVisible()) << "declined";
        Click(window, "recognizeFooting");
    }});
    const int result = sheet.exec();
    GetEditState().editedMembers = nullptr;
    EXPECT_EQ(result, kRecognizeFootingsResult);
    EXPECT_EQ(prompts.Texts(), (QStringList(2, u"기초타입을 자동으로 인식해서 일괄변경합니다."_s)));
}

TEST_F(ColumnPages, TheMemberPageAsksAnotherStoreyHeight)
{
    QoColumn column = fixture.MakeColumn(u"C1"_s, ColumnSite::Box(0, 0, 600, 600));
    column.SetFloor(2);
    CRbColumnSub0Dlg page(column, nullptr);
    Show(page);
    {
        ModalScript other({[](QWidget& box) {
            Type(box, "value", u"3300"_s);
            static_cast<QDialog&>(box).accept();
        }});
        Choose(page, "height", u"Other"_s);
    }
    // The height from the box is in the member as soon as the choice is made; this test never
    // calls Apply.
    EXPECT_EQ(column.GetBottomLevel(), 3300);
}

TEST_F(ColumnPages, TheUpperConnectionStoresItsRulesOnlyOnOk)
{
    RbColumn column;
    column.TakeSettings(1);
    column.adjacentClearSpacing = -2;
    UpperConnection values;
    values.width = values.depth = 600;
    values.upperWidth = values.upperDepth = 500;
    // Faces are numbered from 1 and offsets from 0, and faces 1 and 3 lie opposite each other. The
    // lower section is 600 and the upper 500, so face 1 at 0 leaves 100 for face 3, and centring
    // gives each of them 50.
    values.SetOffset(1, 0);
    EXPECT_EQ(values.offsets[2], 100);
    values.Centre();
    EXPECT_EQ(values.offsets[0], 50);
    EXPECT_EQ(values.offsets[3], 50);
    {
        // The first dialog is rejected after the same click on the spacing rule, so the column
        // must still hold -2 afterwards.
        CRbColumnCentDlg dialog(column);
        dialog.SetValues(values);
        Show(dialog);
        CheckLooks(dialog, u"column_upper_connection"_s);
        Click(dialog, "threeDiameters");
        dialog.reject();
    }
    EXPECT_EQ(column.adjacentClearSpacing, -2);
    CRbColumnCentDlg dialog(column);
    dialog.SetValues(values);
    Show(dialog);
    Click(dialog, "threeDiameters");
    Click(dialog, "fix1");
    dialog.accept();
    // The rule of three diameters is kept as -3, written only by accept.
    EXPECT_EQ(column.adjacentClearSpacing, -3);
    EXPECT_EQ(dialog.GetValues().offsets[0], 0);
    // Face 1 is fixed at 0, so the rest of 600 - 500 falls to face 3.
    EXPECT_EQ(dialog.GetValues().offsets[2], 100);
}

/// Types each wrong text into the field and presses OK: the dialog says what the field holds, gives it
/// the keyboard again and stays open.
void ExpectRefused(QDialog& dialog, const char* field, const QString& range)
{
    ScriptedPrompts prompts;
    Show(dialog);
    auto* control = Find(dialog, field);
    for (const QString& wrong : {u"abc"_s, u"-1"_s, QString()}) {
        SCOPED_TRACE((field + u" \""_s + wrong + u'"').toStdString());
        Type(dialog, field, wrong);
        // Counted before the press, so the check asks for exactly one new message for each wrong
        // text.
        const qsizetype told = prompts.Texts().size();
        Click(dialog, "ok");
        ASSERT_EQ(prompts.Texts().size(), told + 1);
        EXPECT_TRUE(prompts.Texts().back().endsWith(range)) << prompts.Texts().back().toStdString();
        EXPECT_TRUE(dialog.isVisible());
        QWidget* focus = dialog.focusWidget();
        // An editable compound control such as a combo box passes the focus to its inner line
        // edit, whose parent is the control; both cases count.
        EXPECT_TRUE(focus == control || (focus && focus->parent() == control));
    }
}

TEST_F(ColumnPages, TheUpperConnectionKeepsAnOffsetThatIsNoNumberThroughItsButtonsAndRefusesIt)
{
    RbColumn column;
    column.TakeSettings(1);
    column.adjacentClearSpacing = -2;
    UpperConnection values;
    values.width = values.depth = 600;
    values.upperWidth = values.upperDepth = 500;
    // Face 1 at 30 leaves 70 for face 3, and face 2 at 50 leaves 50 for face 4. The loop below
    // checks the first pair after each button, while the buttons change the second.
    values.SetOffset(1, 30);
    values.SetOffset(2, 50);
    CRbColumnCentDlg dialog(column);
    dialog.SetValues(values);
    Show(dialog);
    Type(dialog, "offset1", u"abc"_s);
    // fix4 comes last, so the check after the loop finds face 4 at 0. fix2 just before it had
    // given face 4 the whole 100.
    for (const char* button : {"face4", "face2", "fix2", "fix4"}) {
        SCOPED_TRACE(button);
        Click(dialog, button);
        EXPECT_EQ(TextOf(dialog, "offset1"), u"abc"_s);
        EXPECT_EQ(dialog.GetValues().offsets[0], 30);
        EXPECT_EQ(dialog.GetValues().offsets[2], 70);
    }
    EXPECT_EQ(dialog.GetValues().offsets[3], 0) << "Fix puts its own face at 0";
    EXPECT_EQ(TextOf(dialog, "offset4"), u"0"_s);
    ScriptedPrompts prompts;
    Click(dialog, "ok");
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_TRUE(prompts.Texts().front().endsWith(u"수를 입력하십시오."_s))
        << prompts.Texts().front().toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), Find<QLineEdit>(dialog, "offset1"));
    // A negative offset is a number and is taken. The opposite face then gets 100 + 20 = 120, so
    // the two still add up to the difference of the sections.
    Type(dialog, "offset1", u"-20"_s);
    Click(dialog, "ok");
    EXPECT_FALSE(dialog.isVisible()) << "an upper section may stand out of the face";
    EXPECT_EQ(dialog.GetValues().offsets[0], -20);
    EXPECT_EQ(dialog.GetValues().offsets[2], 120);
}

TEST_F(ColumnPages, TheFixedBasePointRefusesAValueThatIsNoNumber)
{
    ShopDrawPage page;
    page.basePoint = {30, 20, 2, 5};
    // Each field is paired with the name its message starts with. The dialog is built anew for
    // each field, so a wrong text never stays behind in another one.
    for (const auto& [field, name] : {std::pair{"dowelElevation", u"DOWEL 기둥"_s},
                                      {"elevation", u"일반층 기둥"_s},
                                      {"dowelHoopList", u"DOWEL 대근표"_s},
                                      {"hoopList", u"일반층 대근표"_s}}) {
        CVyShopColumnBaseDlg dialog(page);
        ExpectRefused(dialog, field, name + u": 0~100000 사이의 정수를 입력하십시오."_s);
        dialog.reject();
        EXPECT_EQ(page.basePoint, (std::array<int, 4>{30, 20, 2, 5}));
    }
    CVyShopColumnBaseDlg dialog(page);
    Show(dialog);
    Type(dialog, "hoopList", u"15"_s);
    Click(dialog, "ok");
    // The hoop list is the fourth number, and the other three come through an accepted dialog
    // unchanged.
    EXPECT_EQ(page.basePoint, (std::array<int, 4>{30, 20, 2, 15}));
}

} // namespace
} // namespace kestrane
