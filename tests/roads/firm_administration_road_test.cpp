// The firm's administration in real programs: the operator admin1 opens "시스템 관리 ..." from the palette,
// adds a company through the root's menu, whose first team is numbered after the first company's ten, adds a
// team to the first company with "팀 추가", is refused the deletion of a team that has members, and gives the
// new company its manager with "New Add", refused an ID of two letters first; after the server and the
// program started again the window shows what the server keeps. mem01, confined to his team, sees it alone
// and saves his own account under a new name, still confined.
#include "roads/firm_desk.h"
#include "roads/road_language.h"

#include "server/table_record.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;
using namespace firm;

/// Its title begins with a blank.
const QString kSystemManagerTitle = u" ?시스템 관리"_s;
const QString kAccountTitle = u"사용자 정보"_s;

/// The company dialog's title, in the language of the road's programs.
QString SectorTitle()
{
    return RoadTitle("Label", "Sector");
}

/// Points of the window, in its pixels: the tree's root "Kestrane", C1 and C1's "1 팀", and the buttons
/// "팀 추가", "팀 삭제" and "종료".
constexpr QPoint kRootItem(80, 71);
constexpr QPoint kFirstTeamItem(105, 107);
constexpr QPoint kSecondCompanysTeamItem(105, 161);
/// The new company's first team, below C1's one team, where it stands before C1 has a second.
constexpr QRect kNewCompanysTeamText(95, 137, 50, 12);
constexpr QPoint kNewAccountButton(1045, 81);
/// The account dialog's name and login boxes, and its "확인" in the row of buttons along its foot: so far
/// above the window's bottom edge, however tall its content makes the window.
constexpr QPoint kAccountName(285, 22);
constexpr QPoint kAccountLogin(285, 50);
constexpr int kAccountOkX = 247;
constexpr int kAccountOkAboveFoot = 23;
constexpr QPoint kAddTeamButton(49, 745);
constexpr QPoint kDeleteTeamButton(134, 745);
constexpr QPoint kCloseButton(1227, 745);
/// In the window of a team member's size: the first account's row; "Modify" and "종료", which keep to the
/// window's right edge, as far left of it as these give.
constexpr QPoint kOwnRow(269, 126);
constexpr QPoint kModifyButton(63, 79);
constexpr QPoint kMemberCloseButton(53, 366);
/// The name cells of the first two rows of that window's account list.
constexpr QRect kOwnRowName(240, 120, 60, 12);
constexpr QRect kSecondRowName(240, 140, 60, 12);
const QString kOpenCompany = u"Others"_s;
/// The sector dialog's "확인".
constexpr QPoint kSectorOk(145, 218);
const QString kQuota = u"20 GB"_s;
constexpr int kQuotaMB = 20480;
constexpr int kProjectAllowance = 10;
constexpr int kTeamAllowance = 10;
constexpr int kManagerKind = 2;
/// A member confined to his team: the kind with a negative hundred.
constexpr int kConfinedMember = -100;

class FirmAdministration : public FirmDesk {
protected:
    void OpenSystemManager(const QString& picture)
    {
        ASSERT_NO_FATAL_FAILURE(ChooseOnPalette(u"시스템 관"_s, kSystemManagerTitle));
        desk_.Picture(picture);
        ASSERT_NO_FATAL_FAILURE(ExpectSystemManagerOnScreen());
    }

    /// The window's buttons are clicked by its own pixels: it must lie whole on the screen once the program
    /// and the window manager have placed it, or a click goes past it.
    void ExpectSystemManagerOnScreen() const
    {
        const QString window = desk_.ShownWindows(kSystemManagerTitle).value(0);
        ASSERT_FALSE(window.isEmpty());
        const QRect frame = desk_.AwaitStill(window, kStepMs);
        ASSERT_FALSE(frame.isEmpty()) << "the system manager stands still";
        EXPECT_TRUE(Desk::ScreenArea().contains(frame))
            << "the system manager at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
            << frame.height() << " lies whole on the screen";
    }

    /// Whether the area of the window shows dark pixels, as of a text.
    bool ShowsText(const QString& title, const QRect& area) const
    {
        const QImage shown = desk_.Look(title, area);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (qGray(shown.pixel(x, y)) < kDarkGray)
                    return true;
        return false;
    }

    bool ClickAt(const QString& title, QPoint point)
    {
        return desk_.Click(title, point.x(), point.y());
    }

    /// `point` counted from the window's right edge, where the window widens to show its lists' columns.
    bool ClickFromRight(const QString& title, QPoint point)
    {
        const QImage shown = desk_.Look(title, {});
        return !shown.isNull() && ClickAt(title, {shown.width() - point.x(), point.y()});
    }

    /// "확인" of the account dialog, found from the foot of the window as it is shown.
    bool ConfirmAccount()
    {
        const QImage shown = desk_.Look(kAccountTitle, {});
        return !shown.isNull() && ClickAt(kAccountTitle, {kAccountOkX, shown.height() - kAccountOkAboveFoot});
    }

    /// The program's window once it is shown after a login, which its messages share their title with.
    void AwaitWorkspace()
    {
        ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs)) << desk_.Account().toStdString();
        workspace_ = desk_.ShownWindows(kWorkspaceTitle);
    }

    /// Answers the program's message or question, in front of its windows, with Enter.
    /// The window that the message came over has the keyboard again once it is answered.
    void Answer(const QString& picture, const QString& over = kSystemManagerTitle)
    {
        ASSERT_FALSE(desk_.AwaitNewInFront(kWorkspaceTitle, workspace_, kStepMs).isEmpty())
            << desk_.Account().toStdString();
        desk_.Picture(picture);
        ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Return"_s}));
        ASSERT_TRUE(desk_.AwaitInFront(over, kStepMs)) << desk_.Account().toStdString();
    }

    void CloseSystemManager()
    {
        ASSERT_TRUE(ClickAt(kSystemManagerTitle, kCloseButton));
        ASSERT_TRUE(desk_.AwaitGone(kSystemManagerTitle, kStepMs)) << desk_.Account().toStdString();
    }

    /// The teams' NUM of a company, in the server's order.
    std::vector<qint64> TeamNumbers(qint64 company)
    {
        std::vector<qint64> numbers;
        for (const Row& row : Rows(Table::Sector, u"SECT_ID"_s, company))
            numbers.push_back(RowInteger(row, u"NUM"));
        return numbers;
    }

    std::optional<Row> CompanyNamed(const QString& name)
    {
        Query query;
        query.conditions.push_back({FindColumn(GetTableSpec(Table::Company), u"NAME"), ConditionOperator::Equal, name});
        const std::vector<Row> rows = admin_->Agent().Select(Table::Company, query).answer.rows;
        return rows.size() == 1 ? std::optional(rows.front()) : std::nullopt;
    }

    std::vector<Row> Rows(Table table, const QString& column, qint64 value)
    {
        Query query;
        query.conditions.push_back({FindColumn(GetTableSpec(table), column), ConditionOperator::Equal, value});
        return admin_->Agent().Select(table, query).answer.rows;
    }

    QStringList workspace_;
};

TEST_P(FirmAdministration, AnOperatorAddsACompanyAndTeamsThatTheServerKeeps)
{
    ASSERT_TRUE(desk_.HasScreen());
    WriteConfig({});
    // The test's own session of admin1 ends, so that his program may log in.
    admin_->RecordLogin(0);
    const Computer office = MakeComputer(u"office"_s);
    QProcess& program = StartProgram(office, u"@0"_s);
    LogInThroughWindow(kOperatorId, kOperatorPassword, false);
    ASSERT_NO_FATAL_FAILURE(AwaitWorkspace());
    ASSERT_NO_FATAL_FAILURE(OpenSystemManager(u"admin-system-manager"_s));

    // The root's menu: "Add Item" below its heading opens the sector dialog.
    ASSERT_TRUE(desk_.OpenMenu(kSystemManagerTitle, kRootItem.x(), kRootItem.y(), kRightButton, kStepMs))
        << desk_.Account().toStdString();
    desk_.Picture(u"admin-root-menu"_s);
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"--delay"_s, u"200"_s, u"Down"_s, u"Return"_s}));
    ASSERT_NO_FATAL_FAILURE(TypeIn(SectorTitle(), u"C2"_s));
    ASSERT_NO_FATAL_FAILURE(KeysIn(SectorTitle(), {u"Tab"_s, u"ctrl+a"_s}));
    ASSERT_NO_FATAL_FAILURE(TypeIn(SectorTitle(), kQuota));
    desk_.Picture(u"admin-sector-dialog"_s);
    ASSERT_TRUE(ClickAt(SectorTitle(), kSectorOk));
    desk_.Picture(u"admin-sector-ok"_s);
    ASSERT_TRUE(desk_.AwaitGone(SectorTitle(), kStepMs)) << desk_.Account().toStdString();
    // The window goes on with the company once its dialog has closed, on the server: it takes the next
    // click once its tree lists the company with its first team, and it has the keyboard again.
    ASSERT_TRUE(WaitUntil([&] { return ShowsText(kSystemManagerTitle, kNewCompanysTeamText); }, kStepMs))
        << desk_.Account().toStdString();
    ASSERT_TRUE(desk_.AwaitInFront(kSystemManagerTitle, kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"admin-company-added"_s);

    // "팀 추가" adds to the first company after its question; "팀 삭제" keeps C1's team of mem01 and says so.
    ASSERT_TRUE(ClickAt(kSystemManagerTitle, kAddTeamButton));
    ASSERT_NO_FATAL_FAILURE(Answer(u"admin-add-team-asked"_s));
    desk_.Picture(u"admin-team-added"_s);
    ASSERT_TRUE(ClickAt(kSystemManagerTitle, kFirstTeamItem));
    ASSERT_TRUE(ClickAt(kSystemManagerTitle, kDeleteTeamButton));
    ASSERT_NO_FATAL_FAILURE(Answer(u"admin-team-kept"_s));

    // "New Add" on C2, which has no account yet: its manager, refused an ID of two letters first.
    ASSERT_TRUE(ClickAt(kSystemManagerTitle, kSecondCompanysTeamItem));
    ASSERT_TRUE(ClickAt(kSystemManagerTitle, kNewAccountButton));
    ASSERT_NO_FATAL_FAILURE(TypeIn(kAccountTitle, u"mgr02"_s));
    ASSERT_NO_FATAL_FAILURE(KeysIn(kAccountTitle, {u"Tab"_s}));
    ASSERT_NO_FATAL_FAILURE(TypeIn(kAccountTitle, u"ab"_s));
    ASSERT_NO_FATAL_FAILURE(KeysIn(kAccountTitle, {u"Tab"_s}));
    ASSERT_NO_FATAL_FAILURE(TypeIn(kAccountTitle, u"pwmgr02x"_s));
    desk_.Picture(u"admin-account-dialog"_s);
    ASSERT_TRUE(ConfirmAccount());
    ASSERT_NO_FATAL_FAILURE(Answer(u"admin-account-short-id"_s, kAccountTitle));
    ASSERT_TRUE(ClickAt(kAccountTitle, kAccountLogin));
    ASSERT_NO_FATAL_FAILURE(KeysIn(kAccountTitle, {u"ctrl+a"_s}));
    ASSERT_NO_FATAL_FAILURE(TypeIn(kAccountTitle, u"mgr02"_s));
    ASSERT_TRUE(ConfirmAccount());
    ASSERT_TRUE(desk_.AwaitGone(kAccountTitle, kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"admin-account-added"_s);
    ASSERT_NO_FATAL_FAILURE(CloseSystemManager());
    CloseProgram(program);

    const auto hasTheFirm = [&] {
        const std::optional<Row> added = CompanyNamed(u"C2"_s);
        ASSERT_TRUE(added.has_value());
        EXPECT_EQ(RowInteger(*added, u"FDISK_MB"), kQuotaMB);
        EXPECT_EQ(RowInteger(*added, u"PRJ_NUM"), kProjectAllowance);
        EXPECT_EQ(RowInteger(*added, u"USR_NUM"), 0);
        EXPECT_EQ(RowInteger(*added, u"TEAM_NUM"), kTeamAllowance);
        EXPECT_EQ(TeamNumbers(RowInteger(*added, u"ID")), std::vector<qint64>{11}) << "the second company's first";
        EXPECT_EQ(TeamNumbers(company_), (std::vector<qint64>{1, 2})) << "mem01's team kept";
        const std::vector<Row> accounts = Rows(Table::Worker, u"SECT_ID"_s, RowInteger(*added, u"ID"));
        ASSERT_EQ(accounts.size(), 1u);
        EXPECT_EQ(RowText(accounts.front(), u"LOG_ID"), u"mgr02"_s);
        EXPECT_EQ(RowInteger(accounts.front(), u"NUM"), kManagerKind);
        EXPECT_EQ(RowInteger(accounts.front(), u"TEAM_ID"), 0);
    };
    ASSERT_NO_FATAL_FAILURE(LogInAgain());
    ASSERT_NO_FATAL_FAILURE(hasTheFirm());

    // The server and the program start again: the window shows what the server keeps.
    admin_->RecordLogin(0);
    Stop();
    port_ = Start();
    ASSERT_GT(port_, 0);
    QProcess& again = StartProgram(office, u"@0"_s);
    LogInThroughWindow(kOperatorId, kOperatorPassword, false);
    ASSERT_NO_FATAL_FAILURE(AwaitWorkspace());
    desk_.Picture(u"admin-logged-in-again"_s);
    ASSERT_NO_FATAL_FAILURE(OpenSystemManager(u"admin-system-manager-again"_s));
    ASSERT_NO_FATAL_FAILURE(CloseSystemManager());
    CloseProgram(again);
    ASSERT_NO_FATAL_FAILURE(LogInAgain());
    ASSERT_NO_FATAL_FAILURE(hasTheFirm());
}

TEST_P(FirmAdministration, AConfinedMemberSavesHisOwnAccountAndStaysConfined)
{
    ASSERT_TRUE(desk_.HasScreen());
    // mem01's team belongs to the firm's company for outside workers, and he is confined to it.
    const PhpAgent& agent = admin_->Agent();
    ASSERT_TRUE(agent.SendTable(Table::Company, TableOperation::Update, Row{{u"ID"_s, company_}, {u"NAME"_s, kOpenCompany}})
                    .IsOk());
    ASSERT_TRUE(
        agent.SendTable(Table::Worker, TableOperation::Update, Row{{u"ID"_s, mem01_}, {u"NUM"_s, kConfinedMember}})
            .IsOk());
    const Computer desk = MakeComputer(u"member"_s);
    QProcess& program = StartProgram(desk, u"@0"_s);
    LogInThroughWindow(u"mem01"_s, u"pwmem01x"_s, false);
    ASSERT_NO_FATAL_FAILURE(AwaitWorkspace());
    ASSERT_NO_FATAL_FAILURE(OpenSystemManager(u"admin-confined-member"_s));

    // His own "Modify" takes a new name; the kind is not his to change.
    ASSERT_TRUE(ClickAt(kSystemManagerTitle, kOwnRow));
    ASSERT_TRUE(ClickFromRight(kSystemManagerTitle, kModifyButton));
    ASSERT_TRUE(desk_.AwaitShown(kAccountTitle, kStepMs)) << desk_.Account().toStdString();
    ASSERT_TRUE(ClickAt(kAccountTitle, kAccountName));
    ASSERT_NO_FATAL_FAILURE(KeysIn(kAccountTitle, {u"ctrl+a"_s}));
    ASSERT_NO_FATAL_FAILURE(TypeIn(kAccountTitle, u"Kim"_s));
    desk_.Picture(u"admin-own-account"_s);
    ASSERT_TRUE(ConfirmAccount());
    ASSERT_TRUE(desk_.AwaitGone(kAccountTitle, kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"admin-own-account-saved"_s);
    EXPECT_TRUE(ShowsText(kSystemManagerTitle, kOwnRowName)) << "his own row";
    EXPECT_FALSE(ShowsText(kSystemManagerTitle, kSecondRowName)) << "his team alone, without the company's manager";
    ASSERT_TRUE(ClickFromRight(kSystemManagerTitle, kMemberCloseButton));
    ASSERT_TRUE(desk_.AwaitGone(kSystemManagerTitle, kStepMs)) << desk_.Account().toStdString();
    CloseProgram(program);

    const std::optional<WorkerRow> stored = WorkerTable(agent).ReadWorker(mem01_);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->name, u"Kim"_s);
    EXPECT_EQ(stored->kind, kConfinedMember) << "still confined";
    EXPECT_EQ(stored->teamId, team_);
}

INSTANTIATE_TEST_SUITE_P(, FirmAdministration, kBothServerDatabases, ServerDatabaseName);

} // namespace
} // namespace kestrane::test
