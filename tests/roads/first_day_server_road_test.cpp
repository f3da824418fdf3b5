// A firm's first day on its project server, in real programs: the server made by its first start, the program
// of a computer whose installation names no server, the server added in its login window, the operator's
// site, building and floor made through the project and building managers, a drawing with its sheet file
// registered from the register that the palette opens in the host, and the program closed and opened again,
// which logs in at once.
#include "roads/firm_desk.h"

#include "platform/code_page.h"
#include "platform/network/http_client.h"
#include "platform/safe_file.h"
#include "rebar/bar_size.h"
#include "server/dwg_item.h"

#include "support/harness/slowdown.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <csignal>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;
using namespace firm;

/// The login window's "추가" under the server list, and the server dialog's "확인", in the windows' pixels: the
/// dialog is as wide as its address field's hint, and "확인" spans x 239-318 on a look of it.
constexpr int kAddServerX = 110;
constexpr int kAddServerY = 70;
constexpr int kServerOkX = 279;
constexpr int kServerOkY = 131;
inline const QString kServerDialogTitle = QStringLiteral("서버 설정");

/// The palette docked in the host once its program has logged in.
inline const QString kPaletteInHost = QStringLiteral("QTV_COMMAND1");
inline const QString kRegisterCommand = QStringLiteral("도면 등록대장");
inline const QString kMemberPartTitle = QStringLiteral("구조물 선택");
/// The register's drawing tree and its list of drawings, in the workspace's pixels.
constexpr int kDrawingTreeX = 60;
constexpr int kDrawingTreeY = 60;
constexpr int kDrawingListX = 600;
constexpr int kDrawingListY = 200;
/// The first row's number, "1" once the register lists a drawing.
inline constexpr QRect kFirstRowNumber{266, 71, 32, 11};
constexpr int kTextGray = 80;
constexpr int kPaperGray = 200;
/// The palette's "메뉴" in the workspace, and the login window's server list and "로그인", in the windows'
/// pixels.
constexpr int kPaletteMenuX = 244;
constexpr int kPaletteMenuY = 541;
constexpr int kServerListX = 209;
constexpr int kServerListY = 42;
constexpr int kLoginX = 223;
constexpr int kLoginY = 179;
/// The list's face is lighter than any text it shows, its note's too.
constexpr int kFaceGray = 200;

/// The sheet file that the bending schedule of the plan wrote beside it: two girder rows of D13 and a column
/// row of D16, in kilograms.
const QString kPlanSheet = u"#Kestrane;1;0\r\n"
                           "#Sheet;0;보;5\r\n"
                           "1;1;SD400;D13;9000;G1001;2;9000; ;18;A:9000;\r\n"
                           "1;2;SD400;D13;6000;G1001;10;6000; ;60;A:6000;\r\n"
                           "#Sheet;1;기둥;6\r\n"
                           "1;1;SD400;D16;3000;C1001;10;3000; ;47;A:3000;\r\n"_s;

struct SteelRow {
    QString kind;
    QString size;
    double kilograms;

    bool operator==(const SteelRow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SteelRow& row)
{
    return out << row.kind.toStdString() << ' ' << row.size.toStdString() << ' ' << row.kilograms << "kg";
}

const std::vector<SteelRow> kPlanSizes{{{}, u"SD400 D13"_s, 78}, {{}, u"SD400 D16"_s, 47}};
const std::vector<SteelRow> kPlanBars{
    {u"보"_s, u"SD400 D13"_s, 18}, {u"보"_s, u"SD400 D13"_s, 60}, {u"기둥"_s, u"SD400 D16"_s, 47}};

class FirstDay : public FirmDesk {
protected:
    /// The sample's plan copied onto the computer, with its sheet file beside it.
    QString PlanWithSheet(const Computer& computer)
    {
        const QString folder = computer.home + u"/drawings"_s;
        EXPECT_TRUE(QDir().mkpath(folder));
        const QString plan = folder + u"/plan.dxf"_s;
        EXPECT_TRUE(QFile::copy(desk_.Plan(), plan));
        EXPECT_TRUE(WriteFileSafely(plan + u".rbs"_s, ToCp949(kPlanSheet)));
        return plan;
    }

    /// Chooses a command on the palette docked in the host: its name typed into the tree, and Enter. The
    /// click lands in the lower part of the palette's tree on any screen: the host fits a smaller screen
    /// shorter, and a spot of the host's window taken from the large desk lies in its command line there.
    void ChooseInHost(const QString& command, const QString& window)
    {
        const QStringList palettes = desk_.ShownWindows(kPaletteInHost);
        ASSERT_FALSE(palettes.isEmpty()) << desk_.Account().toStdString();
        const QRect palette = desk_.FrameOf(palettes.last());
        ASSERT_FALSE(palette.isEmpty()) << "the palette shows";
        for (int attempt = 0; attempt < firm::kChooseAttempts; ++attempt) {
            ASSERT_TRUE(desk_.Activate(kHostTitle));
            ASSERT_TRUE(desk_.Click(kPaletteInHost, palette.width() / 2, palette.height() * 3 / 4));
            // A click on the palette does not always give its program the keyboard.
            ASSERT_TRUE(desk_.GiveKeyboard(kPaletteInHost));
            ASSERT_TRUE(desk_.Xdo({u"type"_s, u"--delay"_s, u"60"_s, u"--"_s, command}));
            ASSERT_TRUE(desk_.Xdo({u"key"_s, u"Return"_s}));
            if (desk_.AwaitShown(window, firm::kChooseMs))
                return;
        }
        FAIL() << "no window " << window.toStdString() << ": " << desk_.Account().toStdString();
    }

    std::vector<protocol::Row> RowsOf(protocol::Table table, const QString& column, qint64 value)
    {
        protocol::Query query;
        query.conditions.push_back({protocol::FindColumn(protocol::GetTableSpec(table), column),
                                    protocol::ConditionOperator::Equal, value});
        query.order.push_back({protocol::FindColumn(protocol::GetTableSpec(table), u"ID"), false});
        return admin_->Agent().Select(table, query).answer.rows;
    }

    /// Whether the register's first row shows its number: dark text on the list's light face, which an
    /// empty list shows alone, or all in the colour of a chosen row while it has the keyboard.
    bool ListsADrawing() const
    {
        const QImage shown = desk_.Look(kWorkspaceTitle, kFirstRowNumber);
        bool text = false;
        bool paper = false;
        for (int row = 0; row < shown.height(); ++row)
            for (int column = 0; column < shown.width(); ++column) {
                const int gray = qGray(shown.pixel(column, row));
                text = text || gray < kTextGray;
                paper = paper || gray > kPaperGray;
            }
        return text && paper;
    }

    /// Whether the palette's list at `y` shows a text, its entry's or its note of what is missing.
    bool PaletteListSaysSomething(int y) const
    {
        const QImage shown = desk_.Look(kWorkspaceTitle, QRect(kListTextX, y - kListTextHalfHeight,
                                                               kListTextWidth, 2 * kListTextHalfHeight + 1));
        for (int row = 0; row < shown.height(); ++row)
            for (int column = 0; column < shown.width(); ++column)
                if (qGray(shown.pixel(column, row)) < kFaceGray)
                    return true;
        return false;
    }

    static SteelRow ReadSteelRow(const protocol::Row& row, const QString& kind, const QString& kilograms)
    {
        return {kind.isEmpty() ? QString() : RowText(row, kind),
                UnpackBarSize(RowInteger(row, u"BAR_SIZE")).FormatGradeAndDiameter(true),
                row.value(kilograms).toDouble()};
    }
};

TEST_P(FirstDay, TheOperatorAddsTheServerMakesASiteBuildingAndFloorRegistersADrawingAndComesBackAtOnce)
{
    ASSERT_TRUE(desk_.HasScreen());
    // Only the operator of the first start works on this server today.
    admin_->RecordLogin(0);
    const Computer office = MakeComputer(u"office"_s, 0);
    QProcess& first = StartProgram(office, u"@0"_s);
    ASSERT_TRUE(desk_.AwaitShown(kLoginTitle, kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"first-day-login"_s);

    ASSERT_TRUE(desk_.Activate(kLoginTitle));
    ASSERT_TRUE(desk_.Click(kLoginTitle, kAddServerX, kAddServerY));
    // Name, address and port, each in its own field; the port's Tab selects the usual port to be typed over.
    ASSERT_NO_FATAL_FAILURE(TypeIn(kServerDialogTitle, u"본사"_s));
    ASSERT_NO_FATAL_FAILURE(KeysIn(kServerDialogTitle, {u"Tab"_s}));
    ASSERT_NO_FATAL_FAILURE(TypeIn(kServerDialogTitle, u"127.0.0.1"_s));
    ASSERT_NO_FATAL_FAILURE(KeysIn(kServerDialogTitle, {u"Tab"_s}));
    ASSERT_NO_FATAL_FAILURE(TypeIn(kServerDialogTitle, QString::number(port_)));
    desk_.Picture(u"first-day-server"_s);
    ASSERT_TRUE(desk_.Click(kServerDialogTitle, kServerOkX, kServerOkY));
    ASSERT_TRUE(desk_.AwaitGone(kServerDialogTitle, kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"first-day-login-server"_s);
    ASSERT_TRUE(WaitUntil(
        [&] {
            return ReadTextFile(office.SettingsFile())
                .value_or(QString())
                .contains(u"[Server0]\nNAME=본사\nURL=127.0.0.1:%1"_s.arg(port_));
        },
        kStepMs))
        << "the server is kept in the user's settings";

    LogInThroughWindow(u"admin1"_s, u"pass9x77"_s, true);
    ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs)) << desk_.Account().toStdString();
    ASSERT_NO_FATAL_FAILURE(MakeSiteAndBuilding(office, company_, {}, true));
    CloseProgram(first);

    // Closed, the program ended its session: admin1 logs in at once elsewhere, and finds the site, which the
    // firm's one company holds, its building, and the building's file on the server.
    ASSERT_EQ(admin_->LogIn(u"admin1"_s, u"pass9x77"_s), std::nullopt);
    const std::optional<protocol::Row> site = SiteRowNamed(u"S1"_s);
    ASSERT_TRUE(site);
    EXPECT_EQ(RowInteger(*site, u"SECT_ID"), company_);
    protocol::Query buildings;
    buildings.conditions.push_back(
        {protocol::FindColumn(protocol::GetTableSpec(protocol::Table::Building), u"SITE_ID"),
         protocol::ConditionOperator::Equal, RowInteger(*site, u"ID")});
    const std::vector<protocol::Row> rows =
        admin_->Agent().Select(protocol::Table::Building, buildings).answer.rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(RowText(rows.front(), u"NAME"), u"101동"_s);
    QDirIterator stored(FolderPath(u"files/%1"_s.arg(company_)), {u"Building.dbf"_s}, QDir::Files,
                        QDirIterator::Subdirectories);
    EXPECT_TRUE(stored.hasNext()) << AllFiles(FolderPath(u"files"_s)).toStdString();
    admin_->RecordLogin(0);

    // In the host on the plan, whose plug-in starts the program with its saved login, the palette opens the
    // register; on 2F of the tree the row menu registers the plan, under the member part that he chooses.
    const QString plan = PlanWithSheet(office);
    QProcess& host = computers_->StartHost(office, plan);
    ASSERT_TRUE(desk_.AwaitShown(kPaletteInHost, kStepMs)) << desk_.Account().toStdString();
    ASSERT_TRUE(desk_.AwaitShown(kHostTitle, kStepMs)) << desk_.Account().toStdString();
    ASSERT_NO_FATAL_FAILURE(ChooseInHost(kRegisterCommand, kWorkspaceTitle));
    ASSERT_TRUE(desk_.Activate(kWorkspaceTitle));
    desk_.Picture(u"first-day-register"_s);
    ASSERT_TRUE(desk_.Click(kWorkspaceTitle, kDrawingTreeX, kDrawingTreeY));
    // The tree lists the site, the building and its floors from the top: RF, 3F, 2F.
    ASSERT_NO_FATAL_FAILURE(KeysIn(kWorkspaceTitle, {u"Home"_s, u"Down"_s, u"Down"_s, u"Down"_s, u"Down"_s}));
    desk_.Picture(u"first-day-register-floor"_s);
    ASSERT_FALSE(ListsADrawing());
    ASSERT_TRUE(desk_.OpenMenu(kWorkspaceTitle, kDrawingListX, kDrawingListY, kRightButton, kStepMs))
        << desk_.Account().toStdString();
    desk_.Picture(u"first-day-register-menu"_s);
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"--delay"_s, u"120"_s, u"Down"_s, u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(kMemberPartTitle, kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"first-day-member-part"_s);
    // The question offers the member parts from the first; he takes the second, "기둥".
    ASSERT_NO_FATAL_FAILURE(KeysIn(kMemberPartTitle, {u"Down"_s}));
    desk_.Picture(u"first-day-member-part-chosen"_s);
    ASSERT_NO_FATAL_FAILURE(KeysIn(kMemberPartTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitGone(kMemberPartTitle, kStepMs)) << desk_.Account().toStdString();
    desk_.Picture(u"first-day-registering"_s);
    ASSERT_TRUE(WaitUntil([&] { return ListsADrawing(); }, kStepMs))
        << "the register lists the plan: " << desk_.Account().toStdString();
    desk_.Picture(u"first-day-registered"_s);

    // The host closed takes its program along, which ends the session though the server answers the logout
    // later than the plug-in's grace for a close: admin1 is let in at once and finds the plan under 2F with
    // the steel of its sheet file.
    const pid_t server = static_cast<pid_t>(server_->processId());
    ASSERT_EQ(kill(server, SIGSTOP), 0);
    auto answer = qScopeGuard([server] { kill(server, SIGCONT); });
    QElapsedTimer quitting;
    quitting.start();
    ASSERT_TRUE(desk_.TypeInHost(u"QUIT"_s));
    // Held still until the host has gone: a loaded machine may come to the quit later than any fixed time.
    ASSERT_TRUE(host.waitForFinished(Stretched(kStepMs)))
        << "the host quits though the server is silent: " << desk_.Account().toStdString();
    // The logout is not waited for as long as an ordinary request: that would keep the user a quarter of a
    // minute at a quit that says nothing.
    EXPECT_LT(quitting.elapsed(), kDefaultHttpTimeoutMilliseconds) << desk_.Account().toStdString();
    answer.dismiss();
    ASSERT_EQ(kill(server, SIGCONT), 0);
    ASSERT_TRUE(WaitUntil([&] { return computers_->ProgramsOfHosts().empty(); }, kStepMs))
        << desk_.Account().toStdString();
    ASSERT_EQ(admin_->LogIn(u"admin1"_s, u"pass9x77"_s), std::nullopt);
    const std::vector<protocol::Row> drawings =
        RowsOf(protocol::Table::Dwg, u"SITE_ID"_s, RowInteger(*site, u"ID"));
    ASSERT_EQ(drawings.size(), 1u);
    const DwgItem registered = ReadDwgItem(drawings.front());
    EXPECT_EQ(registered.fileName, u"plan.dxf"_s);
    EXPECT_EQ(registered.classes.back(), QString::number(firm::kChosenFloor));
    EXPECT_EQ(registered.structId, u"2"_s) << "the second member part";
    std::vector<SteelRow> sizes;
    for (const protocol::Row& row : RowsOf(protocol::Table::DwgSize, u"DWG_ID"_s, registered.id))
        sizes.push_back(ReadSteelRow(row, {}, u"KG"_s));
    EXPECT_EQ(sizes, kPlanSizes);
    std::vector<SteelRow> bars;
    for (const protocol::Row& row : RowsOf(protocol::Table::DwgRebar, u"DWG_ID"_s, registered.id))
        bars.push_back(ReadSteelRow(row, u"GROUP_NAME"_s, u"WEIGHT"_s));
    EXPECT_EQ(bars, kPlanBars);
    admin_->RecordLogin(0);

    // Opened again with its saved login, the program goes in at once: closing it ended its session.
    QProcess& again = StartProgram(office, u"@0_*1"_s);
    ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs)) << desk_.Account().toStdString();
    EXPECT_FALSE(desk_.IsShown(kLoginTitle)) << "no question, no account in use elsewhere";
    ASSERT_TRUE(WaitUntil([&] { return PaletteChoices().at(1).contains('#'); }, kStepMs)) << "101동 again";
    desk_.Picture(u"first-day-again"_s);

    // Logged out from the palette's menu and in again to work without the server, the program finds no
    // local site of the server's name: the palette says what is missing instead of showing empty lists.
    ASSERT_TRUE(desk_.Activate(kWorkspaceTitle));
    ASSERT_TRUE(desk_.OpenMenu(kWorkspaceTitle, kPaletteMenuX, kPaletteMenuY, kLeftButton, kStepMs))
        << desk_.Account().toStdString();
    // "다른 사용자로 로그인 ..." stands above the last entry, "Exit".
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"--delay"_s, u"120"_s, u"Up"_s, u"Up"_s, u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(kLoginTitle, kStepMs)) << desk_.Account().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return !desk_.IsShown(kWorkspaceTitle); }, kStepMs))
        << desk_.Account().toStdString();
    ASSERT_TRUE(desk_.Activate(kLoginTitle));
    ASSERT_TRUE(desk_.OpenMenu(kLoginTitle, kServerListX, kServerListY, kLeftButton, kStepMs))
        << desk_.Account().toStdString();
    ASSERT_TRUE(desk_.Xdo({u"key"_s, u"--delay"_s, u"120"_s, u"Down"_s, u"Return"_s}));
    desk_.Picture(u"first-day-local-login"_s);
    ASSERT_TRUE(desk_.Click(kLoginTitle, kLoginX, kLoginY));
    ASSERT_TRUE(desk_.AwaitShown(kWorkspaceTitle, kStepMs)) << desk_.Account().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return PaletteListSaysSomething(kSiteListY); }, kStepMs))
        << "the site list says that there is none: " << desk_.Account().toStdString();
    EXPECT_TRUE(PaletteListSaysSomething(kBuildingListY)) << "the building list says what comes first";
    desk_.Picture(u"first-day-local"_s);
    CloseProgram(again);
}

INSTANTIATE_TEST_SUITE_P(, FirstDay, ::testing::Values(ServerDatabaseKind::Sqlite), ServerDatabaseName);

} // namespace
} // namespace kestrane::test
