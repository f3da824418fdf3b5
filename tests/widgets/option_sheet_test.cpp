/*
 * Drives the option sheet as a user would: pages are added under tree keys, controls are changed,
 * and OK, Apply or Cancel is pressed. What was stored is then read from plain maps behind the
 * pages. Pages are checked before storing begins, so a refusal can keep the sheet open with the
 * maps untouched. Other tests replace the host's services, to hold back closing or to keep pages
 * between sheets, and one works on the file of saved positions.
 */
#include "platform/safe_file.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/application_services.h"
#include "widgets/controls/info_bar.h"
#include "widgets/dialogs/option_post.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/controls.h"
#include "widgets/trees/tree.h"

#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

// These values are the keys under which Options holds its numbers, so they must match the keys of
// its map.
enum class ColumnOption { WorkHeight = 1, RoofTie = 3, UpperSection = 6 };

struct Options {
    // Reading a key that is not in the map adds it with the value 0.
    int GetInt(int key) { return values[key]; }
    void SetInt(int key, int value) { values[key] = value; }

    std::map<int, int> values{{1, 400}, {3, 1}, {6, 1}};
};

class ColumnPage : public OptionPage {
public:
    explicit ColumnPage(Options& options)
    {
        setLayout(Column({Group(u"커플러"_s, Form({{u"시공높이 : "_s, workHeight_, Grow(u"mm"_s)}})),
                          Group(u"지붕층 결속방법"_s, Row({roofTie_, ignoreUpper_})), Stretch()}));
        UseOptions(options);
        Bind(workHeight_, ColumnOption::WorkHeight);
        Bind(roofTie_, ColumnOption::RoofTie);
        // The box shows the opposite of the stored number: 1 shows it clear, and ticking it stores
        // 0.
        Bind(ignoreUpper_, Inverted(Option(ColumnOption::UpperSection)));
    }

    void FinishInCad(bool accepted) override { finished = accepted; }
    // An empty height makes the page refuse, which is how the tests below provoke a refusal. The
    // base check runs only when there is a text.
    bool Check() override { return !workHeight_->text().isEmpty() && OptionPage::Check(); }

    // Empty until FinishInCad is called, so a call that never came differs from one that passed
    // false.
    std::optional<bool> finished;

private:
    QLineEdit* workHeight_ = MakeEdit("workHeight");
    QComboBox* roofTie_ = MakeList("roofTie", {u"0=일반정착"_s, u"1=UBAR"_s});
    QCheckBox* ignoreUpper_ = MakeCheck("ignoreUpper", u"상부단면을 고려하지 않음"_s);
};

/// A host that calls back later, and keeps parked pages.
class Host : public ApplicationServices {
public:
    Host() { InstallServices(this); }
    // The services are withdrawn before the members go, so a page still parked is deleted when
    // this host is no longer installed.
    ~Host() override { InstallServices(nullptr); }

    bool IsInCadContext() override { return false; }
    // The step is only kept; nothing happens until the test calls pending itself.
    void RequestCadContext(std::function<void()> step) override { pending = step; }
    QWidget* FindParkedModeless(int) override { return parked.get(); }
    bool ParkModeless(QWidget* window, int) override
    {
        // The host takes ownership, and a different window parked before is deleted here.
        parked.reset(window);
        return true;
    }

    std::function<void()> pending;
    std::unique_ptr<QWidget> parked;
};

class OptionSheet : public testing::Test {
protected:
    void SetUp() override
    {
        sheet.AddPage(u"1"_s, u"배근옵션"_s);
        sheet.AddPage(u"11"_s, u"기둥"_s, first);
        sheet.AddPage(u"2"_s, u"표준"_s);
        sheet.AddPage(u"21"_s, u"상세"_s, second);
    }

    void GoTo(const QString& key) { TreeSelectItemByPath(*Find<QTreeWidget>(sheet, "pageTree"), key); }

    ScriptedPrompts prompts;
    // Both stores are declared before the sheet and the pages: the pages are built from them, and
    // members are destroyed in reverse order, so the stores outlive the sheet.
    Options firstOptions;
    Options secondOptions;
    COptionMainDlg sheet;
    ColumnPage* first = new ColumnPage(firstOptions);
    ColumnPage* second = new ColumnPage(secondOptions);
};

TEST_F(OptionSheet, AppliesEveryPageAndThenOnlyOffersToClose)
{
    sheet.exportImport = ExportImport::WithMore;
    Show(sheet);
    EXPECT_EQ(sheet.CurrentPage(), first);
    EXPECT_FALSE(Find(sheet, "apply")->isEnabled());
    Click(*first, "ignoreUpper");
    CheckLooks(sheet, u"option_sheet"_s);
    // Key 2 is a folder without a page of its own, so its first page, 21, is shown, and 21 is also
    // what startKey holds at the end.
    GoTo(u"2"_s);
    EXPECT_EQ(Find<KtInfoBar>(sheet, "header")->Title(), u"  표준 - 상세"_s);
    // The separator is dropped on storing: "1,250" becomes 1250.
    Type(*second, "workHeight", u"1,250"_s);
    Click(sheet, "apply");
    EXPECT_EQ(firstOptions.GetInt(6), 0);
    EXPECT_EQ(secondOptions.GetInt(1), 1250);
    EXPECT_EQ(TextOf(sheet, "cancel"), u"종료 (&X)"_s);
    Click(sheet, "cancel");
    EXPECT_FALSE(sheet.isVisible());
    // After Apply there is nothing left to save, so closing asks no question.
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(sheet.startKey, u"21"_s);
}

TEST_F(OptionSheet, SaysWhyOkWaitsForApply)
{
    Show(sheet);
    EXPECT_FALSE(Find(sheet, "applyHint")->isVisible());
    // A page whose edit must be applied before the sheet closes, as the pit's is.
    emit first->ButtonsRequested(false, true);
    EXPECT_FALSE(Find(sheet, "ok")->isEnabled());
    EXPECT_TRUE(Find(sheet, "applyHint")->isVisible());
    EXPECT_EQ(TextOf(sheet, "applyHint"), u"먼저 적용 (A)하십시오"_s);
    CheckLooks(sheet, u"option_sheet_apply_hint"_s);
    Click(sheet, "apply");
    EXPECT_FALSE(Find(sheet, "applyHint")->isVisible());
}

TEST(OptionSheetStart, RemembersTheTreePathOfTheLastPage)
{
    Options options;
    COptionMainDlg sheet;
    sheet.AddPage(u"1"_s, u"배근옵션"_s);
    sheet.AddPage(u"13"_s, u"기둥"_s, new ColumnPage(options));
    sheet.AddPage(u"2"_s, u"표준"_s);
    sheet.AddPage(u"25"_s, u"상세"_s, new ColumnPage(options));
    // The path counts positions and not the keys given to AddPage: 21 is the first page under the
    // second folder, although that page was added as 25. In the same way the page added as 13 is
    // remembered as 11.
    sheet.startKey = u"21"_s;
    Show(sheet);
    EXPECT_EQ(Find<KtInfoBar>(sheet, "header")->Title(), u"  표준 - 상세"_s);
    TreeSelectItemByPath(*Find<QTreeWidget>(sheet, "pageTree"), u"1"_s);
    EXPECT_EQ(Find<KtInfoBar>(sheet, "header")->Title(), u"  배근옵션 - 기둥"_s) << "a folder shows its first page";
    Click(sheet, "cancel");
    EXPECT_EQ(sheet.startKey, u"11"_s);
}

TEST_F(OptionSheet, StaysOpenOnThePageThatRefuses)
{
    Show(sheet);
    Type(*first, "workHeight", {});
    GoTo(u"21"_s);
    Type(*second, "workHeight", u"500"_s);
    // The first page refuses, so the sheet goes back to it from the second, whose typed 500 stays
    // in its field and is stored once the first is mended.
    Click(sheet, "apply");
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(Find(sheet, "apply")->isEnabled()) << "the user may apply again once the page is mended";
    GoTo(u"21"_s);
    Click(sheet, "ok");
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(secondOptions.GetInt(1), 400) << "no later page is asked";
    Type(*first, "workHeight", u"450"_s);
    Click(sheet, "ok");
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(secondOptions.GetInt(1), 500);
}

TEST_F(OptionSheet, ALaterPageThatRefusesLeavesTheEarlierPagesAsTheyWere)
{
    // All three ways of storing must check every page before the first one stores. Each press
    // leaves the sheet open and the stores at 400, so the next can start from the same state.
    const std::vector<std::pair<const char*, std::function<void()>>> presses{
        {"OK", [this] { Click(sheet, "ok"); }},
        {"Apply", [this] { Click(sheet, "apply"); }},
        {"Cancel, then Yes",
         [this] {
             // The answer is queued before the click, because the question comes up while the
             // click is being handled.
             prompts.WillAnswer(Answer::Yes);
             Click(sheet, "cancel");
         }},
    };
    Show(sheet);
    for (const auto& [name, press] : presses) {
        SCOPED_TRACE(name);
        GoTo(u"11"_s);
        Type(*first, "workHeight", u"450"_s);
        GoTo(u"21"_s);
        Type(*second, "workHeight", {});
        press();
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.CurrentPage(), second);
        EXPECT_EQ(firstOptions.GetInt(1), 400) << "the first page stored before the second refused";
        EXPECT_EQ(secondOptions.GetInt(1), 400);
    }
    Type(*second, "workHeight", u"500"_s);
    Click(sheet, "ok");
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(firstOptions.GetInt(1), 450);
    EXPECT_EQ(secondOptions.GetInt(1), 500);
}

TEST_F(OptionSheet, WithoutStoppingOnARefusalOnlyThePageThatRefusedStoresNothing)
{
    // The sheet now closes in spite of the refusal. The refusing page stores none of its fields,
    // so its ticked box does not turn the stored 1 into 0, while the second page stores 500.
    sheet.stopOnRefusal = false;
    Show(sheet);
    Type(*first, "workHeight", {});
    Click(*first, "ignoreUpper");
    GoTo(u"21"_s);
    Type(*second, "workHeight", u"500"_s);
    Click(sheet, "ok");
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(firstOptions.GetInt(6), 1) << "the page that refused";
    EXPECT_EQ(secondOptions.GetInt(1), 500);
}

TEST_F(OptionSheet, CancelAsksAboutChanges)
{
    Show(sheet);
    Type(*first, "workHeight", u"450"_s);
    // The change is on a page that is no longer shown, and the sheet must still ask about it.
    GoTo(u"21"_s);
    prompts.WillAnswer(Answer::Cancel);
    // Closing the window asks the same question as the button; the answer Cancel keeps the sheet
    // open. Yes stores the change and ends with Accepted.
    sheet.close();
    EXPECT_TRUE(sheet.isVisible());
    prompts.WillAnswer(Answer::Yes);
    Click(sheet, "cancel");
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(firstOptions.GetInt(1), 450);
}

TEST_F(OptionSheet, ReadOnlySheetStoresNothing)
{
    sheet.editable = false;
    Show(sheet);
    EXPECT_FALSE(Find(sheet, "ok")->isEnabled());
    EXPECT_EQ(TextOf(sheet, "cancel"), u"종료 (&X)"_s);
    Click(*first, "ignoreUpper");
    EXPECT_EQ(prompts.Texts(), QStringList{u"저장할 수 없는 읽기전용 모드입니다."_s});
    // Even with a Yes waiting, closing stores nothing and the option keeps its 1.
    prompts.WillAnswer(Answer::Yes);
    Click(sheet, "cancel");
    EXPECT_EQ(firstOptions.GetInt(6), 1);
}

TEST_F(OptionSheet, LocksOtherGroupsAndShrinksBackToItsSize)
{
    sheet.editableGroup = sheet.shrinkGroup = 1;
    Show(sheet);
    // Taken after showing, when the sheet has its real size, since the second press must bring
    // back exactly this one.
    const QSize size = sheet.size();
    Click(sheet, "shrink");
    EXPECT_LT(sheet.width(), size.width());
    EXPECT_FALSE(Find(sheet, "ok")->isEnabled());
    Click(sheet, "shrink");
    EXPECT_EQ(sheet.size(), size);
    // Page 21 is outside group 1, the only one that may be edited, so its fields are read-only.
    GoTo(u"21"_s);
    EXPECT_TRUE(Find<QLineEdit>(*second, "workHeight")->isReadOnly());
    EXPECT_FALSE(Find(sheet, "drawRebar")->isEnabled());
}

TEST_F(OptionSheet, ClosesOnlyInTheHostsContext)
{
    Host host;
    sheet.cadPage = first;
    Show(sheet);
    // OK only asks the host for its context, so the sheet stays open until the step runs. The step
    // then finishes the page with true and accepts the sheet.
    Click(sheet, "ok");
    EXPECT_TRUE(sheet.isVisible());
    host.pending();
    EXPECT_EQ(first->finished, true);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

/// Remembers how it was shown and how often it applied.
class CountingPage : public OptionPage {
public:
    void Shown(int subPage) override
    {
        shownAs = subPage;
        OptionPage::Shown(subPage);
    }
    // The base is not called, so this only counts; nothing is stored.
    bool Store() override
    {
        ++applied;
        return true;
    }

    int shownAs = -1;
    int applied = 0;
};

TEST(OptionSheetTabs, FollowTheTreeAndASecondNodeShowsItsPageAsASubPage)
{
    COptionMainDlg sheet;
    auto* walls = new CountingPage;
    auto* floors = new CountingPage;
    sheet.AddPage(u"1"_s, u"벽체"_s);
    sheet.AddPage(u"11"_s, u"수직근"_s, walls, {.tabCode = 1});
    sheet.AddPage(u"12"_s, u"수평근"_s, floors, {.tabCode = 2});
    // This node brings no page of its own: its code 2011 leads to the page of tab 1, shown as sub
    // page 2 where the plain node shows it as 0.
    sheet.AddPage(u"13"_s, u"수직근 상세"_s, nullptr, {.tabCode = 2011});
    Show(sheet);
    auto* tabs = Find<QTabBar>(sheet, "pageTabs");
    EXPECT_TRUE(tabs->isVisible());
    CheckLooks(sheet, u"option_sheet_tabs"_s);
    EXPECT_EQ(walls->shownAs, 0);
    tabs->setCurrentIndex(1);
    EXPECT_EQ(sheet.CurrentPage(), floors);
    EXPECT_EQ(TreeGetItemPath(*Find<QTreeWidget>(sheet, "pageTree")), u"12"_s);
    TreeSelectItemByPath(*Find<QTreeWidget>(sheet, "pageTree"), u"13"_s);
    EXPECT_EQ(sheet.CurrentPage(), walls);
    EXPECT_EQ(walls->shownAs, 2);
    Click(sheet, "ok");
    EXPECT_EQ(walls->applied, 1) << "a page under two nodes applies once";
    EXPECT_EQ(floors->applied, 1);
}

TEST(ParkedPages, ServeTheNextSheet)
{
    Options options;
    // Declared outside the loop, so the parked page survives the end of each round's sheet, and
    // after the options, so the page is deleted before the store it is bound to.
    Host host;
    for (int round = 0; round < 2; ++round) {
        COptionMainDlg sheet;
        sheet.parkedPages = true;
        sheet.AddPage(u"1"_s, u"기둥"_s, new ColumnPage(options));
        Show(sheet);
        EXPECT_EQ(sheet.CurrentPage(), host.parked.get());
        EXPECT_TRUE(host.parked->isVisible());
        Click(sheet, "ok");
    }
}

TEST(OptionPost, ReplacesOneLineAndExpiresOvernight)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"OptionPost.cfg"_s);
    ASSERT_TRUE(WriteFileSafely(path, "4:0:10:20\nbroken\n5:0:30:40"));
    // The first two numbers pick the line and the last two are the position. Writing also drops
    // the line that cannot be read, keeps the line for 5 and ends each line with CR LF.
    ASSERT_TRUE(WriteOptionPost(path, 4, 0, {50, 60}));
    EXPECT_EQ(ReadWholeFile(path), "4:0:50:60\r\n5:0:30:40\r\n");
    EXPECT_EQ(ReadOptionPost(path, 5, 0), QPoint(30, 40));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Qt changes a file's time only while it is open. With the file dated a day back, a position
    // that was found before is no longer returned.
    file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFile::FileModificationTime);
    EXPECT_FALSE(ReadOptionPost(path, 5, 0));
}

} // namespace
} // namespace kestrane::test
