/*
 * Exercises the tab that lists a girder's stirrups, caps, ties and width bars as grid rows. The
 * fixture stores one girder, each test may alter it through Stored(), and OpenForEditing() then
 * loads it, so such changes have to come first. From there Edited() reads the page's buffer. Popup
 * menus and dialogs run modally, so their answers are queued in a ModalScript before the click
 * that opens them. Two sign rules recur: a negative segment length is one the program worked out,
 * and a negative width bar spacing is a count.
 */
#include "base/messages.h"
#include "base/number_rule.h"
#include "dialogs/member-settings/lists/girder/girder_bar_item_page.h"
#include "dialogs/member-settings/lists/girder/girder_list_page.h"
#include "platform/strings.h"
#include "rebar/shape_codes.h"
#include "records/typed_buffer.h"
#include "settings/std_bar_type_table.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/picture_picker.h"
#include "widgets/grid/grid.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;
using namespace bar_letter;

/// Answers a popup menu with the entry `text`, noting first whether it was enabled.
ModalScript::Step MenuEntry(const QString& text, std::optional<bool>* enabled = nullptr)
{
    return [text, enabled](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        for (QAction* action : menu.actions()) {
            if (action->text() != text)
                continue;
            // Left untouched when no entry has this text, so a caller's empty optional stays empty
            // and its comparison with true or false fails.
            if (enabled)
                *enabled = action->isEnabled();
            if (action->isEnabled())
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
        }
        // Nothing is clicked when the entry is disabled or not found, and the popup would then
        // stay open and hold up the test.
        menu.close();
    };
}

// A missing cell, decoration or font counts as not bold. The grid uses bold for a length typed by
// the user, as opposed to a worked-out one.
bool IsBold(const KtGridCtrl& grid, int row, int col)
{
    const GridCell* cell = grid.GetCell(row, col);
    return cell && cell->decoration && cell->decoration->hasFont && cell->decoration->font.bold();
}

// Types into the first line edit found in the box and accepts it, so it suits prompts that ask for
// a single value.
ModalScript::Step Enter(const QString& value)
{
    return [value](QWidget& box) {
        box.findChild<QLineEdit*>()->setText(value);
        static_cast<QDialog&>(box).accept();
    };
}

class GirderBarItemPageTest : public ::testing::Test {
protected:
    // With 0 bars in the second top row the girder has no such row, which is what keeps the top
    // width bar entry disabled. The stirrup items are worked out here, so the list is already
    // filled when a test opens the page.
    explicit GirderBarItemPageTest(int secondTopRowBars = 0)
    {
        MbGirderType type;
        type.Reset(u"G1"_s, 1);
        type.SetBarCount(0, kTopRow2, secondTopRowBars);
        type.UpdateStirrupItems(Settings(), true, true);
        GetSchedules(site.GetBuilding().settings).girders.AddCopy(type);
    }

    const StdSettingsDB& Settings() { return site.GetBuilding().settings; }

    // Kept out of the constructor so that a test can still change the stored girder before Load
    // reads it. Tab 1 holds the bar items.
    void OpenForEditing()
    {
        page.Load(&site.GetBuilding(), 0);
        page.resize(1000, 640);
        Show(page);
        Find<QTabWidget>(page, "typeTabs")->setCurrentIndex(1);
        Click(page, "editButton");
    }

    CSetMbGirderSub2Dlg& Tab() { return *page.findChild<CSetMbGirderSub2Dlg*>(); }
    KtGridCtrl& Items() { return *Find<KtGridCtrl>(page, "barItemGrid"); }
    const MbGirderType& Edited() { return page.GetBuffer(); }
    MbGirderType& Stored() { return GetSchedules(site.GetBuilding().settings).girders[0]; }

    void PressAdd(const QString& entry, std::optional<bool>* enabled = nullptr,
                  std::deque<ModalScript::Step> more = {})
    {
        // The menu opens first, so its step goes ahead of the steps for dialogs that the chosen
        // entry opens. The script has to exist before the click, which returns only after those
        // windows have closed.
        more.push_front(MenuEntry(entry, enabled));
        ModalScript script(std::move(more));
        Click(page, "addBarButton");
    }

    int CountOf(char16_t letter)
    {
        const SectionBarList& bars = Edited().bars;
        return static_cast<int>(std::ranges::count(bars, letter, &SectionBarItem::letter));
    }

    TestSite site{{1, 2, 3}};
    ScriptedPrompts prompts;
    CSetMbGirderDlg page;
};

TEST_F(GirderBarItemPageTest, ListsTheWorkedOutStirrupAndCapAndKeepsThemFromDelete)
{
    OpenForEditing();
    ASSERT_GE(Edited().bars.GetCount(), 2);
    // Row 0 is the header, so as long as no item is hidden, row 1 shows item 0.
    EXPECT_EQ(Items().GetItemText(1, 1), Edited().bars[0].GetBarName(MemberKind::Girder));
    EXPECT_EQ(Items().GetItemText(1, 2), u"보전체"_s);
    // Worked-out lengths are stored negative, while the grid shows their size without the sign.
    EXPECT_EQ(Items().GetItemText(1, 3), QString::number(std::abs(Edited().bars[0].GetSegment(1))));
    CheckLooks(page, u"girder_bar_item_page"_s);

    PressAdd(u" YL 보강근 추가"_s);
    ASSERT_EQ(CountOf(kTieY), 1);
    EXPECT_EQ(Tab().SelectedItems(), std::vector<int>{Edited().bars.GetCount() - 1});

    Items().SelectRow(1);
    // The last two arguments add this row to the selection, so the worked-out item in row 1 and
    // the new tie are selected together. Delete has to take the tie and pass over the other.
    Items().SelectRow(Items().GetRowCount() - 1, true, true);
    prompts.WillAnswer(Answer::Yes);
    Click(page, "deleteBarButton");
    EXPECT_EQ(CountOf(kTieY), 0);
    EXPECT_EQ(CountOf(kMain), 1);
    EXPECT_EQ(CountOf(kCap), 1);
    EXPECT_EQ(page.GetState(), 201);
}

TEST_F(GirderBarItemPageTest, RowsAfterAHiddenCapBarEditAndDeleteTheirOwnItems)
{
    // A closed stirrup hides the cap bar that still follows it in the list.
    Stored().AddVerticalTie(Settings());
    // The list now holds the stirrup, the hidden cap and the tie as items 0, 1 and 2, but the grid
    // has just a header and two rows. Row 2 therefore stands for item 2.
    Stored().bars[0].shapeCode = kShapeHookedSpiral;
    OpenForEditing();
    ASSERT_EQ(Edited().bars[1].letter, kCap);
    ASSERT_EQ(Items().GetRowCount(), 3);
    EXPECT_EQ(Tab().RowItems(), (std::vector<int>{0, 2}));

    const int tieLength = std::abs(Edited().bars[2].GetSegment(2));
    // Column 4 shows segment 2, as column 3 shows segment 1. Had the page taken row minus one as
    // the item, this edit would have landed on the cap at index 1.
    ASSERT_TRUE(EditGridCell(Items(), 2, 4, QString::number(tieLength + 40)));
    EXPECT_EQ(Edited().bars[2].GetSegment(2), tieLength + 40);

    Items().SelectRow(2);
    prompts.WillAnswer(Answer::Yes);
    Click(page, "deleteBarButton");
    EXPECT_EQ(CountOf(kTieY), 0);
    EXPECT_EQ(CountOf(kCap), 1);
}

TEST_F(GirderBarItemPageTest, RetypingAWorkedOutLengthKeepsItWorkedOut)
{
    OpenForEditing();
    const int shown = std::abs(Edited().bars[0].GetSegment(2));
    ASSERT_LT(Edited().bars[0].GetSegment(2), 0);
    // Typing the number already shown is no change: a stored -L shown as L stays -L. Typing L + 10
    // stores it as a positive, fixed length and turns the cell bold.
    ASSERT_TRUE(EditGridCell(Items(), 1, 4, QString::number(shown)));
    EXPECT_EQ(Edited().bars[0].GetSegment(2), -shown);
    EXPECT_FALSE(IsBold(Items(), 1, 4));

    ASSERT_TRUE(EditGridCell(Items(), 1, 4, QString::number(shown + 10)));
    EXPECT_EQ(Edited().bars[0].GetSegment(2), shown + 10);
    EXPECT_TRUE(IsBold(Items(), 1, 4));
}

TEST_F(GirderBarItemPageTest, AShapeChosenForATieIsKeptAndRecomputingAsksFirst)
{
    OpenForEditing();
    PressAdd(u" YL 보강근 추가"_s);
    const int tie = Tab().SelectedItems().front();
    const UcArrayTemplate<int> allowed = StdBarTypeRow{MemberKind::Girder, kTieY, Edited().kind}.ListAllowedTypes();
    ASSERT_GE(allowed.GetCount(), 2);
    // Picks an allowed shape that differs from the current one, as choosing the same shape again
    // would prove nothing.
    const int other = allowed[0] == Edited().bars[tie].shapeCode ? allowed[1] : allowed[0];
    {
        ModalScript script({[other](QWidget& picker) {
            static_cast<CBarTypeDlg&>(picker).chosen = other;
            static_cast<QDialog&>(picker).accept();
        }});
        Click(page, "shapeButton");
    }
    EXPECT_EQ(Edited().bars[tie].shapeCode, other);
    EXPECT_EQ(Tab().SelectedItems(), std::vector<int>{tie});

    const int shown = std::abs(Edited().bars[0].GetSegment(2));
    // Fixes one length by hand, so that there is something for the recompute to discard. Answering
    // No must leave it, and Yes must make it negative, worked out, again.
    ASSERT_TRUE(EditGridCell(Items(), 1, 4, QString::number(shown + 10)));
    prompts.WillAnswer(Answer::No);
    Click(page, "recomputeButton");
    EXPECT_EQ(Edited().bars[0].GetSegment(2), shown + 10);
    prompts.WillAnswer(Answer::Yes);
    Click(page, "recomputeButton");
    // Both presses ask, so index 1 is the question from the second one.
    EXPECT_EQ(prompts.Texts().value(1), GetMessageText(Message::ResetAllToDefaults));
    EXPECT_LT(Edited().bars[0].GetSegment(2), 0);
}

TEST_F(GirderBarItemPageTest, TwoTiesMergeIntoAUBarOnlyInOneZone)
{
    Stored().SetKind(GirderArrangement::EndsAndCentre, false);
    OpenForEditing();
    PressAdd(u" YL 보강근 추가"_s);
    PressAdd(u" YL 보강근 추가"_s);
    ASSERT_EQ(CountOf(kTieY), 2);
    const int last = Items().GetRowCount() - 1;
    Items().SelectRow(last - 1);
    // Moves one of the two ties to the end zone while the other stays on the whole girder. Ties in
    // different zones cannot be merged, so the entry must be disabled.
    Choose(page, "barPosition", u"양단부"_s);
    // The header takes row 0, so grid row last - 1 is entry last - 2 of RowItems().
    EXPECT_EQ(Edited().bars[Tab().RowItems()[last - 2]].zone, kGirderStartZone);
    Items().SelectRow(last, true, true);
    std::optional<bool> enabled;
    PressAdd(u" YB 보강근으로 변경"_s, &enabled);
    EXPECT_EQ(enabled, false);

    Items().SelectRow(last - 1);
    // Both ties lie in the same zone again, which enables the entry. The merge then replaces the
    // pair with a single U bar.
    Choose(page, "barPosition", u"보전체"_s);
    Items().SelectRow(last, true, true);
    PressAdd(u" YB 보강근으로 변경"_s, &enabled);
    EXPECT_EQ(enabled, true);
    EXPECT_EQ(CountOf(kTieY), 0);
    EXPECT_EQ(CountOf(kUBar), 1);
}

TEST_F(GirderBarItemPageTest, ATopWidthBarNeedsASecondTopRow)
{
    OpenForEditing();
    std::optional<bool> enabled;
    // The base fixture leaves the second top row empty, so the entry is listed but disabled and no
    // height is asked for.
    PressAdd(u" W 폭고정근 추가 (상부)"_s, &enabled);
    EXPECT_EQ(enabled, false);
    EXPECT_EQ(CountOf(kWidthBar), 0);
}

class GirderWidthBarTest : public GirderBarItemPageTest {
protected:
    // Two bars in the second top row are what enables the width bar entry for these tests.
    GirderWidthBarTest() : GirderBarItemPageTest(2) {}

    // Dereferences the search result, so the list must hold a width bar. The tests assert
    // CountOf(kWidthBar) before they call it.
    const SectionBarItem& WidthBar() { return Edited().bars[*Edited().bars.FindByType(kWidthBar)]; }

    void EnterSpacing(const QString& text)
    {
        Type(page, "widthBarSpacing", text);
        // The typed text is taken over on Return.
        QTest::keyClick(Find<QComboBox>(page, "widthBarSpacing")->lineEdit(), Qt::Key_Return);
    }
};

TEST_F(GirderWidthBarTest, AWidthBarTakesItsHeightAndIsDroppedWhenTooLow)
{
    OpenForEditing();
    // A height of 5 is too low and adds no bar, and neither does cancelling the prompt. With 150
    // the bar is added, stored as -150 and shown as 150.
    PressAdd(u" W 폭고정근 추가 (상부)"_s, nullptr, {Enter(u"5"_s)});
    EXPECT_EQ(CountOf(kWidthBar), 0);
    PressAdd(u" W 폭고정근 추가 (상부)"_s, nullptr, {[](QWidget& box) { static_cast<QDialog&>(box).reject(); }});
    EXPECT_EQ(CountOf(kWidthBar), 0);

    PressAdd(u" W 폭고정근 추가 (상부)"_s, nullptr, {Enter(u"150"_s)});
    ASSERT_EQ(CountOf(kWidthBar), 1);
    EXPECT_EQ(WidthBar().GetSegment(2), -150);
    EXPECT_EQ(Items().GetItemText(Items().GetRowCount() - 1, 4), u"150"_s);
    CheckLooks(page, u"girder_bar_item_page_width_bar"_s);
}

TEST_F(GirderWidthBarTest, SpacingOrCountIsReadFromTheTypedText)
{
    OpenForEditing();
    PressAdd(u" W 폭고정근 추가 (상부)"_s, nullptr, {Enter(u"150"_s)});
    ASSERT_EQ(CountOf(kWidthBar), 1);
    // One field holds either kind of value: N=3 is stored as -3, a plain 1200 as 1200. Zero is
    // neither, and it is shown as N=0.
    const struct {
        QString typed;
        int stored;
        QString shown;
    } cases[] = {{u"N=3"_s, -3, u"N=3"_s}, {u"1200"_s, 1200, u"1200"_s}, {u"0"_s, 0, u"N=0"_s}};
    for (const auto& [typed, stored, shown] : cases) {
        EnterSpacing(typed);
        EXPECT_EQ(WidthBar().spacing, stored) << typed.toStdString();
        EXPECT_EQ(TextOf(page, "widthBarSpacing"), shown) << typed.toStdString();
    }

    // A count of 0 asks for one, and Cancel keeps what was there.
    EnterSpacing(u"1100"_s);
    {
        // Typing N=0 opens a prompt for the count, which a plain 0 in the loop above does not.
        // Accepting 4 here later stores -4.
        ModalScript script({[](QWidget& box) { static_cast<QDialog&>(box).reject(); }});
        EnterSpacing(u"N=0"_s);
    }
    EXPECT_EQ(WidthBar().spacing, 1100);
    {
        ModalScript script({Enter(u"4"_s)});
        EnterSpacing(u"N=0"_s);
    }
    EXPECT_EQ(WidthBar().spacing, -4);
}

TEST_F(GirderWidthBarTest, ACountThatIsNoWholeNumberIsRefusedByNameAndTheValueKept)
{
    OpenForEditing();
    PressAdd(u" W 폭고정근 추가 (상부)"_s, nullptr, {Enter(u"150"_s)});
    ASSERT_EQ(CountOf(kWidthBar), 1);
    // Gives the bar a known count, stored as -5, that every refused text below has to leave alone.
    EnterSpacing(u"N=5"_s);
    auto* spacing = Find<QComboBox>(page, "widthBarSpacing");
    const QString refusal = NumberRefusal(u"배근간격"_s, number_rules::kCount);
    for (const QString& wrong : {u"N=3abc"_s, u"N=abc"_s, u"N=-"_s, u"N=3 4"_s}) {
        // Remembers how many messages came before, so that mid(told) yields just those caused by
        // this entry: exactly one refusal each time.
        const qsizetype told = prompts.Texts().size();
        EnterSpacing(wrong);
        EXPECT_EQ(WidthBar().spacing, -5) << wrong.toStdString();
        EXPECT_EQ(prompts.Texts().mid(told), QStringList{refusal}) << wrong.toStdString();
        EXPECT_EQ(spacing->currentText(), wrong) << "the refused text stays";
        // The focus may be reported on the combo box or on the line edit inside it, and both mean
        // that the user can go on correcting the text.
        EXPECT_TRUE(page.focusWidget() == spacing || page.focusWidget() == spacing->lineEdit())
            << wrong.toStdString();
    }
    const qsizetype told = prompts.Texts().size();
    // Blanks around the text and after the equals sign are accepted, whereas the blank inside "3
    // 4" was refused. The field is then rewritten as N=7 and no message appears.
    EnterSpacing(u" N= 7 "_s);
    EXPECT_EQ(WidthBar().spacing, -7);
    EXPECT_EQ(TextOf(page, "widthBarSpacing"), u"N=7"_s);
    EXPECT_EQ(prompts.Texts().size(), told);
}

TEST_F(GirderWidthBarTest, ConfirmingWithoutAnEditKeepsEveryItem)
{
    OpenForEditing();
    PressAdd(u" W 폭고정근 추가 (상부)"_s, nullptr, {Enter(u"150"_s)});
    PressAdd(u" YL 보강근 추가"_s);
    // The added bars are confirmed first, so the snapshot is of an accepted type. The second edit
    // opens the item tab and changes nothing, and any rewriting done by the tab or by accepting
    // would show as a difference in the bytes.
    Click(page, "acceptButton");
    UcTypedBuffer before;
    page.GetList()[0].Write(before);

    Click(page, "editButton");
    Find<QTabWidget>(page, "typeTabs")->setCurrentIndex(1);
    Click(page, "acceptButton");
    UcTypedBuffer after;
    page.GetList()[0].Write(after);
    EXPECT_EQ(after.Serialize(), before.Serialize());
}

} // namespace
} // namespace kestrane
