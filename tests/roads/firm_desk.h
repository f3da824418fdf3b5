/// A firm on one project server with the desk of its workers' computers: the manager makes his site and
/// building through the program's project and building managers and chooses a floor on its palette.
#pragma once

#include "roads/member_manager_titles.h"
#include "roads/road_language.h"
#include "roads/worker_computers.h"

#include "base/text_file.h"
#include "members/column/column_kind.h"
#include "members/column/qo_column.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "server/table_record.h"
#include "support/server_program/server_program.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>

namespace kestrane::test {

namespace firm {

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

inline constexpr int kBasements = 1;
inline constexpr int kFloors = 3;
inline constexpr int kChosenFloor = 2;
/// The site list "현장 :" at the top of the program's window, in the window's pixels.
inline constexpr int kSiteListX = 202;
inline constexpr int kSiteListY = 39;
inline constexpr int kBuildingListY = 67;
inline constexpr int kFloorListY = 95;
/// The part of each list that shows its text, from its left, and half its height.
inline constexpr int kListTextX = 52;
/// A point of the lists' titles.
inline constexpr int kLabelX = 20;
inline constexpr int kListTextWidth = 90;
inline constexpr int kListTextHalfHeight = 5;
inline constexpr int kDarkGray = 128;
/// A point of the palette's list of commands.
inline constexpr int kCommandListX = 100;
inline constexpr int kCommandListY = 120;
inline constexpr int kChooseAttempts = 3;
inline constexpr int kChooseMs = 20'000;
inline constexpr int kSiteClassDepth = 4;

inline const QString kProjectManagerTitle = QStringLiteral("프로젝트 관리");
/// The column manager's "확인" and the first row of its list of columns, in its window's pixels.
inline constexpr int kManagerOkX = 482;
inline constexpr int kManagerOkY = 398;
inline constexpr int kManagerFirstRowX = 149;
inline constexpr int kManagerFirstRowY = 95;
inline const QString kBuildingManagerTitle = QStringLiteral("빌딩 관리");
inline const QString kSiteDialogTitle = QStringLiteral("현장 설정");
inline const QString kClassDepthTitle = QStringLiteral("작업분류 단계");
inline const QString kBuildingDialogTitle = QStringLiteral("빌딩 설정");
/// The managers' buttons "열기" and "추가 ..", and the dialogs' "확인", in the windows' pixels.
inline constexpr int kManagerButtonX = 436;
inline constexpr int kOpenButtonY = 22;
inline constexpr int kAddButtonY = 50;
inline constexpr int kSiteOkX = 205;
inline constexpr int kSiteOkY = 246;
inline constexpr int kBuildingOkX = 288;
inline constexpr int kBuildingOkY = 456;
/// The site dialog's buttons of its three work slots, in its pixels, and the worker chooser that each opens:
/// its "확인", and the rows of its list of workers, which the tree's root shows for the whole firm by name.
inline constexpr std::array<QPoint, 3> kWorkSlots{QPoint(119, 163), QPoint(205, 163), QPoint(291, 163)};
inline QString WorkerChooserTitle()
{
    return RoadTitle("Label", "Team Member");
}
inline constexpr int kChooserRowX = 260;
inline constexpr int kChooserFirstRowY = 40;
inline constexpr int kChooserRowHeight = 20;
inline constexpr QPoint kChooserOk(422, 396);
/// The operator's site dialog has the row of the site's company above the customer's, and all below it
/// stands lower by the row.
inline constexpr int kCompanyRowHeight = 28;
/// The operator, who belongs to no company.
inline const QString kOperatorId = QStringLiteral("admin1");
inline const QString kOperatorPassword = QStringLiteral("pass9x77");

/// The firm on its server, with the desk on which the workers' programs run.
class FirmDesk : public ServerProgramOnBoth {
protected:
    void TearDown() override
    {
        // The screen as the failure left it, before the programs go.
        if (HasFailure()) {
            desk_.Picture(u"firm-failed"_s);
            std::cerr << "The workers' programs:\n" << computers_->Account().toStdString() << '\n';
        }
        computers_.reset();
        if (HasFailure())
            std::cerr << "What the desk showed at the end:\n" << desk_.Account().toStdString() << '\n';
        ServerProgramOnBoth::TearDown();
    }

    /// A worker's computer, its installation naming the server unless `port` says 0 (none).
    Computer MakeComputer(const QString& name, std::optional<int> port = {})
    {
        return seat_.computers->Make(name, port.value_or(port_));
    }
    QProcess& StartProgram(const Computer& computer, const QString& argument)
    {
        return seat_.computers->Start(computer, argument);
    }

    void LogInThroughWindow(const QString& id, const QString& password, bool automatic)
    {
        QString failed;
        ASSERT_TRUE(seat_.computers->LogIn(id, password, automatic, &failed)) << failed.toStdString();
    }

    void CloseProgram(QProcess& program)
    {
        ASSERT_TRUE(seat_.computers->Close(program))
            << seat_.desk->Account().toStdString() << program.readAll().toStdString();
    }

    std::vector<protocol::Row> LoginRows(qint64 worker)
    {
        Query query;
        query.conditions.push_back(
            {FindColumn(GetTableSpec(Table::WorkerLog), u"WORKER_ID"), ConditionOperator::Equal, worker});
        // The sessions' rows, not those of the wrong passwords, which the server logs too.
        query.conditions.push_back(
            {FindColumn(GetTableSpec(Table::WorkerLog), u"LOGIN_TIME"), ConditionOperator::Greater, 0});
        return admin_->Agent().Select(Table::WorkerLog, query).answer.rows;
    }

    /// Waits until the worker has `count` login rows, the last of them ended or not as asked.
    bool AwaitLoginRows(qint64 worker, std::size_t count, bool ended)
    {
        return WaitUntil(
            [&] {
                const std::vector<protocol::Row> rows = LoginRows(worker);
                return rows.size() == count && RowInteger(rows.back(), u"LOGIN_TIME") > 0 &&
                       (RowInteger(rows.back(), u"LOGOUT_TIME") > 0) == ended;
            },
            kStepMs);
    }

    /// Chooses a command on the palette as the detailer does: a click into its list, the first letters of
    /// the command's name, Enter; then waits for its window. Letters typed while the program was busy for
    /// longer than the list's search waits begin a new search: whatever that chose is closed, and chosen
    /// again.
    void ChooseOnPalette(const QString& firstLetters, const QString& window)
    {
        for (int attempt = 0; attempt < kChooseAttempts; ++attempt) {
            ASSERT_TRUE(seat_.desk->Activate(kWorkspaceTitle));
            ASSERT_TRUE(seat_.desk->Click(kWorkspaceTitle, kCommandListX, kCommandListY));
            ASSERT_TRUE(seat_.desk->Xdo({u"type"_s, u"--delay"_s, u"60"_s, u"--"_s, firstLetters}));
            ASSERT_TRUE(seat_.desk->Xdo({u"key"_s, u"Return"_s}));
            if (seat_.desk->AwaitShown(window, kChooseMs))
                return;
            seat_.desk->Xdo({u"key"_s, u"Escape"_s});
        }
        FAIL() << "no window " << window.toStdString() << ": " << seat_.desk->Account().toStdString();
    }

    /// Presses the keys in the window titled so, which must be in front.
    void KeysIn(const QString& title, const QStringList& keys)
    {
        ASSERT_TRUE(seat_.desk->AwaitInFront(title, kStepMs)) << seat_.desk->Account().toStdString();
        ASSERT_TRUE(seat_.desk->Xdo(QStringList{u"key"_s, u"--delay"_s, u"120"_s} + keys));
    }

    void TypeIn(const QString& title, const QString& text)
    {
        ASSERT_TRUE(seat_.desk->AwaitInFront(title, kStepMs)) << seat_.desk->Account().toStdString();
        ASSERT_TRUE(seat_.desk->Xdo({u"type"_s, u"--delay"_s, u"60"_s, u"--"_s, text}));
    }

    std::optional<protocol::Row> SiteRowNamed(const QString& name)
    {
        Query query;
        query.conditions.push_back(
            {FindColumn(GetTableSpec(Table::Site), u"NAME"), ConditionOperator::Equal, name});
        const std::vector<protocol::Row> rows = admin_->Agent().Select(Table::Site, query).answer.rows;
        return rows.size() == 1 ? std::optional(rows.front()) : std::nullopt;
    }

    /// What the manager makes in his program, through its project and building managers: S1 (depth 4, KS),
    /// in whose first work slot the test names mem01 through the agent, and 101동 with B1 and 1F-3F, whose
    /// 2F he chooses on the palette.
    void MakeSiteAndBuilding(const Computer& computer) { MakeSiteAndBuilding(computer, company_); }

    /// The same for an account of `company`, or, `byOperator`, for the operator, who belongs to none: his
    /// site dialog offers the firm's one company and takes it. While the test's admin1 is logged out, as when
    /// the program's user is admin1, the rows are left unchecked and the work slot unnamed. `workerRows` name
    /// the site's workers in the site dialog, a row of the worker chooser's list for each work slot in turn.
    void MakeSiteAndBuilding(const Computer& computer, qint64 company,
                             const std::vector<int>& workerRows = {}, bool byOperator = false)
    {
        const int below = byOperator ? kCompanyRowHeight : 0;
        const bool observed = admin_->Agent().HasSession();
        ASSERT_NO_FATAL_FAILURE(ChooseOnPalette(u"프로젝트"_s, kProjectManagerTitle));
        seat_.desk->Picture(u"firm-project-manager"_s);
        ASSERT_TRUE(seat_.desk->Click(kProjectManagerTitle, kManagerButtonX, kAddButtonY));
        ASSERT_NO_FATAL_FAILURE(TypeIn(kSiteDialogTitle, u"S1"_s));
        // The depth is chosen beside its list, which the server's sites keep for the classification.
        ASSERT_NO_FATAL_FAILURE(KeysIn(kSiteDialogTitle, {u"Tab"_s, u"space"_s}));
        ASSERT_NO_FATAL_FAILURE(KeysIn(kClassDepthTitle, {u"Down"_s, u"Down"_s, u"Down"_s}));
        seat_.desk->Picture(u"firm-class-depth"_s);
        ASSERT_NO_FATAL_FAILURE(KeysIn(kClassDepthTitle, {u"Return"_s}));
        ASSERT_TRUE(seat_.desk->AwaitGone(kClassDepthTitle, kStepMs));
        ASSERT_LE(workerRows.size(), kWorkSlots.size());
        for (std::size_t slot = 0; slot < workerRows.size(); ++slot)
            ASSERT_NO_FATAL_FAILURE(NameWorker(kWorkSlots[slot] + QPoint(0, below), workerRows[slot]));
        seat_.desk->Picture(u"firm-site-dialog"_s);
        ASSERT_TRUE(seat_.desk->Click(kSiteDialogTitle, kSiteOkX, kSiteOkY + below));
        ASSERT_TRUE(seat_.desk->AwaitGone(kSiteDialogTitle, kStepMs)) << seat_.desk->Account().toStdString();
        std::optional<protocol::Row> site;
        if (observed) {
            ASSERT_TRUE(WaitUntil([&] { return (site = SiteRowNamed(u"S1"_s)).has_value(); }, kStepMs));
            EXPECT_EQ(RowInteger(*site, u"CLASS_HEAD"), kSiteClassDepth);
            EXPECT_EQ(RowInteger(*site, u"REBAR_CODE"), 0) << "KS";
            EXPECT_EQ(RowInteger(*site, u"SECT_ID"), company);
            protocol::Row slot{{u"ID"_s, RowInteger(*site, u"ID")}, {u"WORK_ID1"_s, mem01_}};
            ASSERT_TRUE(admin_->Agent().SendTable(Table::Site, TableOperation::Update, slot).IsOk());
        }
        seat_.desk->Picture(u"firm-project-manager-site"_s);
        // The new site is the one chosen: it opens.
        ASSERT_TRUE(seat_.desk->Click(kProjectManagerTitle, kManagerButtonX, kOpenButtonY));
        ASSERT_TRUE(seat_.desk->AwaitGone(kProjectManagerTitle, kStepMs)) << seat_.desk->Account().toStdString();

        ASSERT_NO_FATAL_FAILURE(ChooseOnPalette(u"빌딩"_s, kBuildingManagerTitle));
        ASSERT_TRUE(seat_.desk->Click(kBuildingManagerTitle, kManagerButtonX, kAddButtonY));
        ASSERT_NO_FATAL_FAILURE(TypeIn(kBuildingDialogTitle, u"101동"_s));
        // The building's type, then the basements and the storeys.
        ASSERT_NO_FATAL_FAILURE(KeysIn(kBuildingDialogTitle, {u"Tab"_s, u"Tab"_s}));
        ASSERT_NO_FATAL_FAILURE(TypeIn(kBuildingDialogTitle, QString::number(kBasements)));
        ASSERT_NO_FATAL_FAILURE(KeysIn(kBuildingDialogTitle, {u"Tab"_s}));
        ASSERT_NO_FATAL_FAILURE(TypeIn(kBuildingDialogTitle, QString::number(kFloors)));
        ASSERT_NO_FATAL_FAILURE(KeysIn(kBuildingDialogTitle, {u"Tab"_s}));
        seat_.desk->Picture(u"firm-building-dialog"_s);
        ASSERT_TRUE(seat_.desk->Click(kBuildingDialogTitle, kBuildingOkX, kBuildingOkY));
        ASSERT_TRUE(seat_.desk->AwaitGone(kBuildingDialogTitle, kStepMs)) << seat_.desk->Account().toStdString();
        if (observed) {
            Query buildings;
            buildings.conditions.push_back({FindColumn(GetTableSpec(Table::Building), u"SITE_ID"),
                                            ConditionOperator::Equal, RowInteger(*site, u"ID")});
            // The manager's program writes the row once the dialog has closed.
            std::vector<protocol::Row> rows;
            ASSERT_TRUE(WaitUntil(
                [&] {
                    return (rows = admin_->Agent().Select(Table::Building, buildings).answer.rows).size() == 1;
                },
                kStepMs));
            EXPECT_EQ(RowText(rows.front(), u"NAME"), u"101동"_s);
        }
        seat_.desk->Picture(u"firm-building-manager"_s);
        ASSERT_TRUE(seat_.desk->Click(kBuildingManagerTitle, kManagerButtonX, kOpenButtonY));
        ASSERT_TRUE(seat_.desk->AwaitGone(kBuildingManagerTitle, kStepMs)) << seat_.desk->Account().toStdString();

        seat_.desk->Picture(u"firm-building-open"_s);

        ASSERT_NO_FATAL_FAILURE(ChooseFloor(computer));
        seat_.desk->Picture(u"firm-manager-floor"_s);
    }

    /// A work slot of the site dialog named through the worker chooser that its button opens: the row of
    /// the chooser's list clicked, and "확인".
    void NameWorker(QPoint slotButton, int row)
    {
        const QString chooser = WorkerChooserTitle();
        ASSERT_TRUE(seat_.desk->Click(kSiteDialogTitle, slotButton.x(), slotButton.y()));
        ASSERT_TRUE(seat_.desk->AwaitInFront(chooser, kStepMs))
            << seat_.desk->Account().toStdString();
        ASSERT_TRUE(seat_.desk->Click(chooser, kChooserRowX,
                                      kChooserFirstRowY + row * kChooserRowHeight));
        seat_.desk->Picture(u"firm-worker-chooser-%1"_s.arg(row));
        ASSERT_TRUE(seat_.desk->Click(chooser, kChooserOk.x(), kChooserOk.y()));
        ASSERT_TRUE(seat_.desk->AwaitGone(chooser, kStepMs))
            << seat_.desk->Account().toStdString();
        ASSERT_TRUE(seat_.desk->AwaitInFront(kSiteDialogTitle, kStepMs))
            << seat_.desk->Account().toStdString();
    }

    /// The test's session of admin1 again, once the operator's program has ended its own.
    void LogInAgain()
    {
        admin_ = MakeSiteData();
        ASSERT_EQ(admin_->LogIn(kOperatorId, kOperatorPassword), std::nullopt);
    }

    /// The manager's S1 with 101동, made through his program, with mem01 in its first work slot; the site's ID.
    qint64 MakeTheSite(const Computer& manager)
    {
        QProcess& made = StartProgram(manager, u"@0"_s);
        LogInThroughWindow(u"mgr01"_s, u"pwmgr01x"_s, false);
        EXPECT_TRUE(seat_.desk->AwaitShown(kWorkspaceTitle, kStepMs));
        MakeSiteAndBuilding(manager);
        CloseProgram(made);
        const std::optional<protocol::Row> site = SiteRowNamed(u"S1"_s);
        return site ? RowInteger(*site, u"ID") : 0;
    }

    /// A member's program, started on his own computer, logged in, with S1 chosen and its 101동 come from the
    /// server, on 2F.
    void OpenTheFloor(const Computer& member, const QString& id = u"mem01"_s, bool automatic = false)
    {
        ASSERT_NO_FATAL_FAILURE(OpenTheBuilding(member, id, automatic));
        ASSERT_NO_FATAL_FAILURE(ChooseFloor(member));
    }

    /// The same up to the building, before a floor is chosen.
    void OpenTheBuilding(const Computer& member, const QString& id, bool automatic = false)
    {
        LogInThroughWindow(id, u"pw%1x"_s.arg(id), automatic);
        ASSERT_TRUE(seat_.desk->AwaitShown(kWorkspaceTitle, kStepMs));
        ASSERT_TRUE(seat_.desk->AwaitShown(kWorkspaceTitle, kStepMs));
        const auto hasTheBuilding = [&] { return member.BuildingFiles().size() == 1; };
        for (int attempt = 0; attempt < kChooseAttempts && !hasTheBuilding(); ++attempt) {
            ASSERT_TRUE(seat_.desk->Activate(kWorkspaceTitle));
            ASSERT_TRUE(seat_.desk->OpenMenu(kWorkspaceTitle, kSiteListX, kSiteListY, kLeftButton, kStepMs))
                << seat_.desk->Account().toStdString();
            ASSERT_TRUE(seat_.desk->Xdo({u"key"_s, u"--delay"_s, u"200"_s, u"Return"_s}));
            WaitUntil(hasTheBuilding, kChooseMs);
        }
        ASSERT_TRUE(hasTheBuilding()) << AllFiles(member.SitesFolder()).toStdString();
    }

    /// Writes a floor file of the storey with a column of each mark into the member's building, as his
    /// program would once he recognised them, before his program reads that storey; the file's path.
    static QString PlantColumns(const Computer& member, int floor, const QStringList& marks)
    {
        BuildingObject building(QFileInfo(member.BuildingFiles().value(0)).absolutePath());
        if (!building.Load().IsOk())
            return {};
        FloorObject storey(&building, floor);
        for (const QString& mark : marks) {
            auto column = std::make_unique<QoColumn>();
            column->Init(mark, floor);
            column->outline = {UcPoint(0, 0, 0), UcPoint(600, 0, 0), UcPoint(600, 600, 0), UcPoint(0, 600, 0),
                               UcPoint(0, 0, 0)};
            storey.AddMember(std::move(column));
        }
        const QString path = building.GetFloorFilePath(floor);
        QDir().mkpath(QFileInfo(path).absolutePath());
        return storey.SaveTo(path).IsOk() ? path : QString();
    }

    /// The marks of the columns that the member's floor file of the storey holds, none where it reads not.
    static QStringList ColumnMarks(const Computer& member, int floor)
    {
        RegisterColumnKind();
        const QString path = FloorFile(member, floor);
        BuildingObject building(QFileInfo(member.BuildingFiles().value(0)).absolutePath());
        if (path.isEmpty() || !building.Load().IsOk())
            return {};
        FloorObject storey(&building, floor);
        if (!storey.LoadFile(path).IsOk())
            return {};
        MemberList columns;
        storey.GetMembersOfKind(columns, MemberKind::Column);
        QStringList marks;
        for (int i = 0; i < columns.GetCount(); ++i)
            marks << columns[i]->GetName();
        return marks;
    }

    /// Saves the floor as the detailer does: the column manager opened on the palette, the first column of
    /// its list deleted as one recognised by mistake, and the manager closed with "확인"; the floor file then
    /// holds one column fewer.
    void SaveTheFloor(const Computer& member, const QString& picture, int floor = kChosenFloor)
    {
        ASSERT_NO_FATAL_FAILURE(SaveWithAColumnLess(member, floor, picture, [] {}));
    }

    /// Saves the floor so, whose "확인" tells, in a message of the program's over the manager, where the
    /// floor went; the message answered, the manager closes.
    void SaveTheFloorAndHearWhere(const Computer& member, const QString& picture, int floor = kChosenFloor)
    {
        ASSERT_NO_FATAL_FAILURE(SaveWithAColumnLess(member, floor, picture + u"-column-manager"_s,
                                                    [&] { AnswerMessage(picture + u"-told"_s); }));
    }

    /// The save of both, `afterOk` answering what "확인" shows.
    void SaveWithAColumnLess(const Computer& member, int floor, const QString& picture,
                             const std::function<void()>& afterOk)
    {
        QStringList before;
        ASSERT_TRUE(WaitUntil([&] { return !(before = ColumnMarks(member, floor)).isEmpty(); }, kStepMs))
            << "a column to delete: " << AllFiles(member.SitesFolder()).toStdString();
        ASSERT_NO_FATAL_FAILURE(ChooseOnPalette(u"기둥"_s, kColumnManagerTitle));
        ASSERT_TRUE(seat_.desk->Click(kColumnManagerTitle, kManagerFirstRowX, kManagerFirstRowY));
        ASSERT_NO_FATAL_FAILURE(KeysIn(kColumnManagerTitle, {u"Delete"_s}));
        // The question whether to delete it, the program's over the manager; Yes is its first button.
        ASSERT_NO_FATAL_FAILURE(AnswerMessage(picture + u"-delete"_s));
        ASSERT_TRUE(seat_.desk->AwaitInFront(kColumnManagerTitle, kStepMs)) << seat_.desk->Account().toStdString();
        seat_.desk->Picture(picture);
        ASSERT_TRUE(seat_.desk->Click(kColumnManagerTitle, kManagerOkX, kManagerOkY));
        ASSERT_NO_FATAL_FAILURE(afterOk());
        ASSERT_TRUE(seat_.desk->AwaitGone(kColumnManagerTitle, kStepMs)) << seat_.desk->Account().toStdString();
        QStringList after;
        const auto oneLess = [&] {
            after = ColumnMarks(member, floor);
            return after.size() == before.size() - 1 &&
                   std::ranges::all_of(after, [&](const QString& mark) { return before.contains(mark); });
        };
        EXPECT_TRUE(WaitUntil(oneLess, kStepMs))
            << "saved " << after.join(u", "_s).toStdString() << " of " << before.join(u", "_s).toStdString();
    }

    /// The floor file of a storey, 2F unless told, in the member's sites: the data file beside the building's
    /// in a folder that names the storey.
    static QString FloorFile(const Computer& member, int floor = kChosenFloor)
    {
        const QString building = member.BuildingFiles().value(0);
        QDirIterator files(QFileInfo(building).absolutePath(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path != building && path.endsWith(u".dbf"_s, Qt::CaseInsensitive) &&
                QFileInfo(path).dir().dirName().contains(QString::number(floor)))
                return path;
        }
        return {};
    }

    /// Answers the program's message, which comes in front of its windows, with Enter.
    void AnswerMessage(const QString& picture)
    {
        ASSERT_TRUE(seat_.desk->AwaitInFront(kWorkspaceTitle, kStepMs)) << seat_.desk->Account().toStdString();
        seat_.desk->Picture(picture);
        ASSERT_TRUE(seat_.desk->Xdo({u"key"_s, u"Return"_s}));
    }

    /// A storey, 2F unless told, from the palette's floor list, which the program remembers at once.
    void ChooseFloor(const Computer& computer, int floor = kChosenFloor)
    {
        // The building's list shows its name once the building has opened.
        ASSERT_TRUE(WaitUntil([&] { return PaletteChoices().at(1).contains('#'); }, kStepMs))
            << seat_.desk->Account().toStdString();
        ASSERT_TRUE(seat_.desk->Activate(kWorkspaceTitle));
        ASSERT_TRUE(seat_.desk->OpenMenu(kWorkspaceTitle, kSiteListX, kFloorListY, kLeftButton, kStepMs))
            << seat_.desk->Account().toStdString();
        ASSERT_TRUE(seat_.desk->Xdo({u"type"_s, u"--delay"_s, u"60"_s, u"--"_s, QString::number(floor)}));
        ASSERT_TRUE(seat_.desk->Xdo({u"key"_s, u"Return"_s}));
        ASSERT_TRUE(WaitUntil([&] { return RememberedFloor(computer) == floor; }, kStepMs))
            << seat_.desk->Account().toStdString();
    }

    static std::optional<int> RememberedFloor(const Computer& computer)
    {
        static const QRegularExpression lastClass(u"LastClass=[^,\\n]+,(\\d+)"_s);
        const QRegularExpressionMatch found =
            lastClass.match(ReadTextFile(computer.SettingsFile()).value_or(QString()));
        return found.hasMatch() ? std::optional(found.captured(1).toInt()) : std::nullopt;
    }

    /// The dark pixels of the texts that the palette's lists of the site, the building and the floor show:
    /// the shade of a list's face changes with the pointer and the keyboard, its text does not.
    std::vector<QByteArray> PaletteChoices() const
    {
        std::vector<QByteArray> texts;
        for (const int y : {kSiteListY, kBuildingListY, kFloorListY}) {
            const QImage shown =
                seat_.desk->Look(kWorkspaceTitle, QRect(kListTextX, y - kListTextHalfHeight, kListTextWidth,
                                                  2 * kListTextHalfHeight + 1));
            QByteArray dark;
            for (int row = 0; row < shown.height(); ++row)
                for (int column = 0; column < shown.width(); ++column)
                    dark += qGray(shown.pixel(column, row)) < kDarkGray ? '#' : '.';
            texts.push_back(dark);
        }
        return texts;
    }

    Desk desk_{true};
    std::unique_ptr<WorkerComputers> computers_ = std::make_unique<WorkerComputers>(desk_, folder_.path());

    /// The display and the computers on it that the helpers work on: the test's own desk, or a second
    /// one, for a road of two workers at their own screens.
    struct Seat {
        Desk* desk;
        WorkerComputers* computers;
    };
    Seat seat_{&desk_, computers_.get()};
    void TakeSeat(Seat seat) { seat_ = seat; }
};

} // namespace firm

using firm::FirmDesk;

} // namespace kestrane::test
