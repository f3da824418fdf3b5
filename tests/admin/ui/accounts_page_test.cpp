#include "admin/accounts.h"
#include "admin/ui/system_manager.h"
#include "admin/ui/team_page.h"
#include "admin/ui/team_tree_ctrl.h"
#include "server/table_record.h"
#include "support/prompts/scripted_prompts.h"
#include "support/server_program/server_program.h"
#include "support/harness/paths.h"
#include "support/widgets/driver.h"
#include "widgets/grid/framed_list_grid.h"

#include <QCheckBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {
namespace {

class AccountsPage : public test::ServerProgram {
protected:
    void SetUp() override
    {
        ServerProgram::SetUp();
        ASSERT_TRUE(admin_->ReloadUserData());
        ASSERT_TRUE(admin_->LoadSites(test::kServerWorkMode));
    }

    /// The page's rows: name and kind text.
    static QStringList Rows(CSubViewTeam& page)
    {
        QStringList rows;
        CSubGridWnd2& grid = page.Accounts();
        for (int row = 1; row < grid.GetRowCount(); ++row)
            if (page.AccountOfRow(row))
                rows << grid.GetItemText(row, 1) + u'|' + grid.GetItemText(row, 4);
        return rows;
    }

    static int RowOf(CSubViewTeam& page, qint64 id)
    {
        for (int row = 1; row < page.Accounts().GetRowCount(); ++row)
            if (const WorkerRow* worker = page.AccountOfRow(row); worker && worker->id == id)
                return row;
        return -1;
    }

    static void SelectRow(CSubViewTeam& page, int row)
    {
        page.Accounts().SelectRow(kAllRows, false);
        page.Accounts().SelectRow(row, true);
    }

    WorkerRow Stored(qint64 id) { return *WorkerTable(admin_->Agent()).ReadWorker(id); }
};

TEST_F(AccountsPage, AnOperatorAddsTheCompanysManagerFirstThenMembersHeldToTheAccountRules)
{
    ScriptedPrompts prompts;
    // A company without accounts, with one team.
    const PhpAgent& agent = admin_->Agent();
    const qint64 c2 = Insert(agent, Table::Company, {{u"NAME"_s, u"C2"_s}, {u"USR_NUM"_s, 0}});
    const qint64 team2 = Insert(agent, Table::Sector, {{u"NUM"_s, c2 * 10 - 9}, {u"SECT_ID"_s, c2}});
    ASSERT_TRUE(admin_->LoadAdminLists());
    CSystemManager manager(
        *admin_, true, [] { return true; }, nullptr, [] { return true; });
    ASSERT_EQ(manager.Tabs().tabText(0), u"팀원관리"_s);
    test::Show(manager);
    CSubViewTeam& page = manager.AccountsPage();
    CTeamTreeCtrl& tree = manager.Tree();

    TreeSelectItemByPath(tree, u"11");
    EXPECT_EQ(Rows(page), (QStringList{u"mem01|팀원  (1 팀)"_s, u"mgr01|관리자  (C1)"_s}));
    EXPECT_EQ(page.Accounts().GetItemText(RowOf(page, mem01_), 2), u"mem01"_s) << "operators see login IDs";
    test::CheckLooks(manager, u"accounts_page_operator"_s);

    // The first account of C2 becomes its manager.
    TreeSelectItemByPath(tree, u"12");
    EXPECT_TRUE(Rows(page).isEmpty());
    {
        QString kind;
        const test::ModalScript script({[&](QWidget& dialog) {
            kind = test::TextOf(dialog, "kind");
            test::Type(dialog, "name", u"Manager Two"_s);
            test::Type(dialog, "login", u"mgr02"_s);
            test::Type(dialog, "password", u"abc12x9"_s);
            test::CheckLooks(dialog, u"worker_dialog_manager"_s);
            test::Click(dialog, "ok");
        }});
        test::Click(page, "newAdd");
        EXPECT_EQ(kind, u"관리자"_s);
    }
    const WorkerRow* mgr02 = &admin_->workers.back();
    EXPECT_EQ(mgr02->loginId, u"mgr02"_s);
    EXPECT_EQ(Stored(mgr02->id).kind, 2);
    EXPECT_EQ(Stored(mgr02->id).teamId, 0);
    EXPECT_EQ(Stored(mgr02->id).companyId, c2);

    // The next one is a member of the selected team; each rule keeps the dialog open with its message.
    TreeSelectItemByPath(tree, u"121");
    {
        QStringList said;
        const test::ModalScript script({[&](QWidget& dialog) {
            test::Type(dialog, "name", u"Member Two"_s);
            test::Type(dialog, "login", u"mem02"_s);
            test::Type(dialog, "password", u"abc123456"_s);
            test::Click(dialog, "ok");
            test::Type(dialog, "password", u"abc12x9"_s);
            test::Type(dialog, "login", u"ab"_s);
            test::Click(dialog, "ok");
            test::Type(dialog, "login", u"MGR01"_s);
            test::Click(dialog, "ok");
            test::Type(dialog, "login", u"mem-2"_s);
            test::Click(dialog, "ok");
            said = prompts.Texts();
            test::Type(dialog, "login", u"mem02"_s);
            test::Click(dialog, "ok");
        }});
        test::Click(page, "newAdd");
        ASSERT_EQ(said.size(), 4);
        EXPECT_TRUE(said[0].startsWith(u"현재 암호는 적합하지 않습니다."_s)) << said[0].toStdString();
        EXPECT_TRUE(said[1].startsWith(u"아이디(ID)는 4자 이상"_s)) << said[1].toStdString();
        EXPECT_TRUE(said[2].startsWith(u"현재 아이디(ID)는 사용할 수 없습니다."_s)) << said[2].toStdString();
        EXPECT_TRUE(said[3].startsWith(u"아이디(ID)는 4자 이상"_s)) << "a hyphen";
    }
    const int mem02 = admin_->workers.back().id;
    EXPECT_EQ(Stored(mem02).kind, 0);
    EXPECT_EQ(Stored(mem02).teamId, team2);
    EXPECT_EQ(Rows(page), (QStringList{u"Member Two|팀원  (1 팀)"_s}));

    // mem02 leads team 2; a second leader is refused until the first steps down.
    const auto makeLeader = [&](int row, QString* refusal) {
        SelectRow(page, row);
        const auto before = prompts.Texts().size();
        const test::ModalScript script({[&](QWidget& dialog) {
            test::Choose(dialog, "kind", u"팀장"_s);
            test::Click(dialog, "ok");
            if (prompts.Texts().size() > before) {
                *refusal = prompts.Texts().back();
                test::Click(dialog, "cancel");
            }
        }});
        test::Click(page, "modify");
    };
    QString refusal;
    makeLeader(RowOf(page, mem02), &refusal);
    EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    EXPECT_EQ(Stored(mem02).kind, 1);
    TreeSelectItemByPath(tree, u"11");
    // mem01 moves to team 2 of C2 directly on the server's lists; then he is a second leader there.
    WorkerRow moved = *admin_->workers.Find(static_cast<int>(mem01_));
    moved.teamId = static_cast<int>(team2);
    moved.companyId = static_cast<int>(c2);
    ASSERT_TRUE(UpdateAccount(*admin_, moved, {}));
    TreeSelectItemByPath(tree, u"12");
    makeLeader(RowOf(page, mem01_), &refusal);
    EXPECT_EQ(refusal, u"팀장이 중복되었습니다."_s);
    EXPECT_EQ(Stored(mem01_).kind, 0);
}

/// The firm's other project server, with its operator admin1 and its own accounts, sharing the key that the
/// servers ask each other with.
class OtherServer {
public:
    static constexpr char kKey[] = "0123456789abcdef0123456789abcdef-firm";

    explicit OtherServer(const QString& keyFile)
    {
        WriteFile(u"account.txt"_s, "admin1\npass9x77\npass9x77\n");
        WriteFile(u"peer.key"_s, kKey);
        WriteFile(u"server.cfg"_s, "[server]\naddress=127.0.0.1\nport=0\ndataFolder=.\n[peer]\nkeyFile=peer.key\n"
                                   "[database]\nkind=sqlite\nfile=other.sqlite\n");
        QFile::copy(Path(u"peer.key"_s), keyFile);
        QFile(keyFile).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QProcess init;
        init.start(test::ProgramPath(u"KestraneServer"_s), {u"--init"_s, u"--config"_s, Path(u"server.cfg"_s),
                                                            u"--account"_s, Path(u"account.txt"_s)});
        if (!init.waitForFinished() || init.exitCode() != 0)
            return;
        server_.setReadChannel(QProcess::StandardError);
        server_.start(test::ProgramPath(u"KestraneServer"_s), {u"--config"_s, Path(u"server.cfg"_s)});
        static const QRegularExpression serving(u"serving https? on 127\\.0\\.0\\.1:(\\d+)"_s);
        QString printed;
        while (port_ == 0 && server_.waitForReadyRead(test::kStartMilliseconds)) {
            printed += QString::fromUtf8(server_.readAllStandardError());
            if (const QRegularExpressionMatch match = serving.match(printed); match.hasMatch())
                port_ = match.captured(1).toInt();
        }
    }

    ~OtherServer()
    {
        server_.terminate();
        server_.waitForFinished();
    }

    int Port() const { return port_; }

private:
    QString Path(const QString& name) const { return QDir(folder_.path()).filePath(name); }

    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    QTemporaryDir folder_;
    QProcess server_;
    int port_ = 0;
};

TEST_F(AccountsPage, AnIdThatTheFirmsOtherServerHoldsIsRefused)
{
    OtherServer other(FolderPath(u"peer.key"_s));
    ASSERT_GT(other.Port(), 0);
    // An account of the other server, made by its operator.
    const int port = std::exchange(port_, other.Port());
    const std::unique_ptr<SiteServerData> there = MakeSiteData();
    port_ = port;
    ASSERT_EQ(there->LogIn(u"admin1"_s, u"pass9x77"_s), std::nullopt);
    Insert(there->Agent(), Table::Worker,
           {{u"LOG_ID"_s, u"far01"_s}, {u"NAME"_s, u"far01"_s}, {u"NUM"_s, 0}, {u"PASSWORD"_s, u"pwfar01x"_s}});
    // This server asks the other one.
    Stop();
    WriteConfig(u"\n[peer]\nagentUrl=http://127.0.0.1:%1%2\nkeyFile=peer.key"_s.arg(other.Port()).arg(protocol::kDefaultAgentPage));
    port_ = Start();
    ASSERT_GT(port_, 0);

    ScriptedPrompts prompts;
    CSystemManager manager(
        *admin_, true, [] { return true; }, nullptr, [] { return true; });
    test::Show(manager);
    TreeSelectItemByPath(manager.Tree(), u"111");
    QStringList said;
    const test::ModalScript script({[&](QWidget& dialog) {
        test::Type(dialog, "name", u"Far One"_s);
        test::Type(dialog, "login", u"far01"_s);
        test::Type(dialog, "password", u"abc12x9"_s);
        test::Click(dialog, "ok");
        said = prompts.Texts();
        test::Type(dialog, "login", u"near01"_s);
        test::Click(dialog, "ok");
    }});
    test::Click(manager.AccountsPage(), "newAdd");
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith(u"현재 아이디(ID)는 사용할 수 없습니다."_s)) << said[0].toStdString();
    EXPECT_EQ(admin_->workers.back().loginId, u"near01"_s) << "an ID that neither server holds";
}

TEST_F(AccountsPage, AConfinedMemberEditsOnlyHisOwnTextsAndKeepsHisConfinement)
{
    WorkerRow confined = Stored(mem01_);
    confined.kind = -100;
    ASSERT_TRUE(WorkerTable(admin_->Agent()).Update(confined));
    const auto member = MakeSiteData();
    ASSERT_EQ(member->LogIn(u"mem01"_s, u"pwmem01x"_s), std::nullopt);
    ScriptedPrompts prompts;
    CSystemManager manager(
        *member, true, [] { return false; }, nullptr, [] { return false; });
    test::Show(manager);
    CSubViewTeam& page = manager.AccountsPage();
    EXPECT_FALSE(page.findChild<QWidget*>(u"histories"_s)->isVisible());
    // Confined, he is shown his own team whatever the tree holds.
    TreeSelectItemByPath(manager.Tree(), u"1");
    const int own = RowOf(page, mem01_);
    ASSERT_GT(own, 0);
    test::CheckLooks(manager, u"accounts_page_member"_s);

    // New Add needs a manager; his own account keeps kind, team and status.
    test::Click(page, "newAdd");
    ASSERT_EQ(prompts.Messages().size(), 1u);
    SelectRow(page, own);
    {
        bool kindLocked = false;
        bool nameOpen = false;
        const test::ModalScript script({[&](QWidget& dialog) {
            kindLocked = !dialog.findChild<QComboBox*>(u"kind"_s)->isEnabled() &&
                         !dialog.findChild<QComboBox*>(u"affiliation"_s)->isEnabled() &&
                         !dialog.findChild<QComboBox*>(u"status"_s)->isEnabled();
            nameOpen = !dialog.findChild<QLineEdit*>(u"name"_s)->isReadOnly();
            test::Type(dialog, "name", u"Member One"_s);
            test::Type(dialog, "email", u"mem01@c1"_s);
            test::CheckLooks(dialog, u"worker_dialog_own"_s);
            test::Click(dialog, "ok");
        }});
        test::Click(page, "modify");
        EXPECT_TRUE(kindLocked);
        EXPECT_TRUE(nameOpen);
    }
    const WorkerRow stored = Stored(mem01_);
    EXPECT_EQ(stored.name, u"Member One"_s);
    EXPECT_EQ(stored.email, u"mem01@c1"_s);
    EXPECT_EQ(stored.kind, -100) << "his save keeps the confinement";
    EXPECT_EQ(stored.teamId, team_);
}

TEST_F(AccountsPage, AManagerDeletesOnlyAccountsOutsideProjectsWithTheirLogs)
{
    const PhpAgent& agent = admin_->Agent();
    const qint64 mem02 = InsertAccount(u"mem02"_s, u"mem02"_s, 0, company_, team_);
    Insert(agent, Table::Site, {{u"NAME"_s, u"S1"_s}, {u"SECT_ID"_s, company_}, {u"WORK_ID1"_s, mem01_}});
    ASSERT_EQ(MakeSiteData()->LogIn(u"mem02"_s, u"pwmem02x"_s), std::nullopt) << "a login row of mem02";
    const auto manager = MakeSiteData();
    ASSERT_EQ(manager->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
    ASSERT_TRUE(manager->LoadSites(test::kServerWorkMode));
    ScriptedPrompts prompts;
    CTeamTreeCtrl tree(*manager);
    tree.Fill();
    CSubViewTeam page(*manager, tree);
    page.resize(900, 500);
    TreeSelectItemByPath(tree, u"111");
    page.Refresh();
    test::Show(page);

    // mem01 works on S1: the warning once, nothing deleted.
    SelectRow(page, RowOf(page, mem01_));
    page.DeleteAccounts();
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_EQ(prompts.Texts().back(), u"프로젝트에 포함되어 있습니다. 프로젝트에서 제외시켜야 합니다."_s);
    EXPECT_TRUE(WorkerTable(agent).ReadWorker(mem01_).has_value());

    // With mem02 beside him, mem01 is left out silently and mem02 goes after the question.
    page.Accounts().SelectRow(RowOf(page, mem01_), true);
    page.Accounts().SelectRow(RowOf(page, mem02), true, true);
    prompts.WillAnswer(Answer::Yes);
    page.DeleteAccounts();
    EXPECT_EQ(prompts.Texts().size(), 2) << "only the question";
    EXPECT_FALSE(WorkerTable(agent).ReadWorker(mem02).has_value());
    EXPECT_TRUE(WorkerTable(agent).ReadWorker(mem01_).has_value());
    EXPECT_EQ(manager->workers.Find(static_cast<int>(mem02)), nullptr);
    EXPECT_EQ(RowOf(page, mem02), -1);
    EXPECT_TRUE(WorkerLogTable(agent).SelectOfWorker(mem02, 0, 0, false)->empty());
}

TEST_F(AccountsPage, TheLoginHistoryShowsTheDayAndARunningLoginUntilTheLastCheck)
{
    const auto member = MakeSiteData();
    ASSERT_EQ(member->LogIn(u"mem01"_s, u"pwmem01x"_s), std::nullopt);
    const std::optional<RowList> logged = WorkerLogTable(admin_->Agent()).SelectOfWorker(mem01_, 0, 0, false);
    ASSERT_TRUE(logged.has_value());
    ASSERT_EQ(logged->size(), 1u);
    const qint64 login = RowInteger(logged->front(), u"LOGIN_TIME");
    const qint64 logout = RowInteger(logged->front(), u"LOGOUT_TIME");
    WorkerRow worker = Stored(mem01_);
    // A check later on the login's day: the login still runs.
    const QDateTime loginTime = QDateTime::fromSecsSinceEpoch(login);
    const qint64 check = std::min(login + 600, QDateTime(loginTime.date(), QTime(23, 59)).toSecsSinceEpoch());
    worker.checkTime = check;
    const qint64 day = RowInteger(logged->front(), u"DATE");
    const auto rows = ReadLoginHistory(*admin_, worker, day, day);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1u) << "the same day at both ends covers it whole";
    EXPECT_EQ(rows->front().date, FormatTimeText(day, TimeFormat::Date));
    EXPECT_EQ(rows->front().login, FormatTimeText(login, TimeFormat::HourAndMinute));
    EXPECT_EQ(rows->front().logout, FormatTimeText(std::max(check, logout), TimeFormat::HourAndMinute));
    // A check of another day leaves the logout as stored.
    worker.checkTime = login + 2 * 86400;
    EXPECT_EQ(ReadLoginHistory(*admin_, worker, day, day)->front().logout,
              FormatTimeText(logout, TimeFormat::HourAndMinute));
    EXPECT_TRUE(ReadLoginHistory(*admin_, worker, day + 86400, day + 86400)->empty());
}

TEST_F(AccountsPage, TheWorkGridHeadsTheSitesOfACompanyAndTheDrawingWorkOfAnAccountByWhatTheyHold)
{
    ScriptedPrompts prompts;
    const qint64 site = InsertSite(u"S1"_s);
    ASSERT_TRUE(
        admin_->Agent()
            .SendTable(Table::Site, TableOperation::Update, {{u"ID"_s, site}, {u"WORK_ID2"_s, mem01_}})
            .IsOk());
    ASSERT_TRUE(admin_->LoadAdminLists());
    CSystemManager manager(
        *admin_, true, [] { return true; }, nullptr, [] { return true; });
    test::Show(manager);
    CSubViewTeam& page = manager.AccountsPage();
    ASSERT_NE(TreeSelectItemByPath(manager.Tree(), u"11"), nullptr);
    page.Refresh();
    CSubGridWnd2& works = page.Works();
    const auto row = [&](int at) {
        QStringList cells;
        for (int col = 0; col < 4; ++col)
            cells << works.GetItemText(at, col);
        return cells.join(u'|');
    };
    // The company's sites: their second worker's and their own ID under headings that name them.
    EXPECT_EQ(row(0), u"No.|작업자 ID|현장 ID|PROJECT"_s);
    EXPECT_EQ(row(1), u"1|wid: %1|sid: %2|S1"_s.arg(mem01_).arg(site));
    // An account's drawing work takes the work headings back.
    const int member = RowOf(page, mem01_);
    ASSERT_GT(member, 0);
    test::ClickGridCell(page.Accounts(), member, 1);
    EXPECT_EQ(row(0), u"No.|DATE|IP ADDRESS|PROJECT"_s);
}

TEST_F(AccountsPage, PartnerAccountsTakeTheirTypeRightsAndANoteOfTwentyCharacters)
{
    ScriptedPrompts prompts;
    {
        CSystemManager docked(
            *admin_, false, [] { return true; }, nullptr, [] { return true; });
        test::Show(docked);
        EXPECT_TRUE(test::Find<QWidget>(docked, "partnerMode")->isVisible()) << "docked in the CAD too";
    }
    CSystemManager manager(
        *admin_, true, [] { return true; }, nullptr, [] { return true; });
    test::Show(manager);
    CSubViewTeam& page = manager.AccountsPage();
    TreeSelectItemByPath(manager.Tree(), u"11");
    page.SetPartnerMode(true);
    EXPECT_EQ(page.Accounts().GetItemText(0, 1), u"MEMBER MODE"_s);
    {
        QStringList said;
        bool okAtFirst = true;
        const test::ModalScript script({[&](QWidget& dialog) {
            okAtFirst = dialog.findChild<QPushButton*>(u"ok"_s)->isEnabled();
            test::Choose(dialog, "type", u"가공장"_s);
            test::Type(dialog, "login", u"MEM01"_s);
            test::Type(dialog, "password", u"plant9x"_s);
            dialog.findChild<QCheckBox*>(u"total"_s)->setChecked(true);
            dialog.findChild<QCheckBox*>(u"inspection"_s)->setChecked(true);
            test::Type(dialog, "note", u"123456789012345678901"_s);
            test::Click(dialog, "ok");
            test::Type(dialog, "note", u"12345678901234567890"_s);
            test::Click(dialog, "ok");
            said = prompts.Texts();
            test::Type(dialog, "login", u"plant01"_s);
            test::CheckLooks(dialog, u"subcon_dialog"_s);
            test::Click(dialog, "ok");
        }});
        test::Click(page, "newAdd");
        EXPECT_FALSE(okAtFirst);
        ASSERT_EQ(said.size(), 2);
        EXPECT_EQ(said[0], u"The length of the [note] must be less than 20."_s);
        EXPECT_TRUE(said[1].startsWith(u"현재 아이디(ID)는 사용할 수 없습니다."_s)) << "MEM01 is mem01's";
    }
    const WorkerRow& plant = admin_->workers.back();
    const WorkerRow stored = Stored(plant.id);
    EXPECT_EQ(stored.kind, 6);
    EXPECT_EQ(stored.name, u"3"_s);
    EXPECT_EQ(stored.reserve, u"011"_s);
    EXPECT_EQ(stored.email, u"12345678901234567890"_s);
    const int row = RowOf(page, plant.id);
    ASSERT_GT(row, 0);
    EXPECT_EQ(page.Accounts().GetItemText(row, 1), u"가공장"_s);
    EXPECT_EQ(page.Accounts().GetItemText(row, 2), u"plant01"_s);
    test::CheckLooks(manager, u"accounts_page_partners"_s);

    // Outside partner mode the subcontractor is not listed.
    page.SetPartnerMode(false);
    EXPECT_EQ(RowOf(page, plant.id), -1);
}

} // namespace
} // namespace kestrane
