#include "project/ui/legacy_import_dialog.h"

#include "base/messages.h"
#include "base/names.h"
#include "base/program_caption.h"
#include "platform/program_language.h"
#include "schedule/legacy_member_lists.h"
#include "widgets/forms/controls.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

using namespace Qt::StringLiterals;

namespace kestrane {

CSetBuildingXDbDlg::CSetBuildingXDbDlg(FenwoldImporter& importer, BuildingFloorSchedule* schedule, QWidget* parent)
    : FormDialog(LabelText("*DB Import"), parent), importer_(importer), schedule_(schedule),
      projects_(Make<KtGridCtrl>("projects")), subjects_(Make<KtGridCtrl>("subjects"))
{
    projects_->CreateGrid({{u"프로젝트 리스트"_s, 220, Qt::AlignLeft | Qt::AlignVCenter}});
    subjects_->CreateGrid({{u"SUBJECT 리스트"_s, 220, Qt::AlignLeft | Qt::AlignVCenter}, {u"No"_s, 40}});
    for (KtGridCtrl* grid : {projects_, subjects_})
        grid->setMinimumSize(280, 240);
    SetContent(Row({projects_, subjects_}));
    connect(projects_, &GridView::SelectionChanged, this, &CSetBuildingXDbDlg::ShowSubjects);
}

void CSetBuildingXDbDlg::OnInitDialog()
{
    for (const QString& project : importer_.GetProjects())
        projects_->AppendRow({project}, Qt::AlignLeft | Qt::AlignVCenter);
    if (!importer_.GetProjects().isEmpty()) {
        projects_->SelectRow(projects_->GetFixedRowCount());
        ShowSubjects();
    }
}

int CSetBuildingXDbDlg::SelectedRow(const KtGridCtrl& grid) const
{
    const std::vector<int> rows = grid.GetSelectedRows();
    return rows.empty() ? -1 : rows.front() - grid.GetFixedRowCount();
}

void CSetBuildingXDbDlg::ShowSubjects()
{
    subjects_->DeleteNonFixedRows();
    const int row = SelectedRow(*projects_);
    if (row < 0 || row >= importer_.GetProjects().size())
        return;
    importer_.ListSubjects(importer_.GetProjects()[row]);
    for (const FenwoldSubject& subject : importer_.GetSubjects())
        subjects_->AppendRow({subject.title, QString::number(subject.number)});
    if (!importer_.GetSubjects().empty())
        subjects_->SelectRow(subjects_->GetFixedRowCount());
}

const FenwoldSubject* CSetBuildingXDbDlg::ChosenSubject() const
{
    const auto& subjects = importer_.GetSubjects();
    return subject_ >= 0 && subject_ < static_cast<int>(subjects.size()) ? &subjects[subject_] : nullptr;
}

bool CSetBuildingXDbDlg::Validate()
{
    const int project = SelectedRow(*projects_);
    const int subject = SelectedRow(*subjects_);
    if (project < 0 || project >= importer_.GetProjects().size() || subject < 0 ||
        subject >= static_cast<int>(importer_.GetSubjects().size())) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::SelectItemFirst));
        return false;
    }
    project_ = importer_.GetProjects()[project];
    subject_ = subject;
    if (!schedule_)
        return true;
    const std::optional<std::vector<LegacyFloor>> floors = importer_.ImportFloors(project_, ChosenSubject()->fileName);
    if (!floors) {
        ShowWarning(this, kProgramCaption, FormatMessageText(Message::FileReadFailed) + u"\n"_s +
                                               importer_.GetProjectFilePath(project_, ChosenSubject()->fileName));
        return false;
    }
    schedule_->TakeLegacyFloors(*floors);
    return true;
}

namespace {

/// Columns, girders and walls: what the older program kept lists of.
constexpr std::array kLegacyListKinds = {MemberKind::Column, MemberKind::Girder, MemberKind::Wall};

void TellUnreadLists(QWidget* parent, const std::vector<MemberKind>& failed)
{
    QStringList names;
    for (const MemberKind kind : failed)
        names << GetMemberKindName(kind);
    ShowWarning(parent, kProgramCaption,
                FormatMessageText(Message::FileReadFailed) + u" ("_s + names.join(u", "_s) + u")"_s);
}

} // namespace

int ImportLegacySettings(QWidget* parent, StdSettingsDB& settings, LegacyImportKind kind)
{
    FenwoldImporter importer;
    if (!importer.ListProjects())
        return 0;
    CSetBuildingXDbDlg dialog(importer, nullptr, parent);
    if (dialog.exec() != QDialog::Accepted || !dialog.ChosenSubject())
        return 0;
    const FenwoldSubject subject = *dialog.ChosenSubject();
    if (kind == LegacyImportKind::MemberLists) {
        const std::vector<MemberKind> failed =
            ImportLegacyMemberLists(settings, importer, dialog.ChosenProject(), subject.number);
        if (failed.empty())
            return 1;
        TellUnreadLists(parent, failed);
        // The lists that did read are taken all the same.
        return failed.size() < kLegacyListKinds.size() ? 1 : 0;
    }
    if (ImportLegacySettings(settings, importer, dialog.ChosenProject(), subject, kind))
        return 1;
    ShowWarning(parent, kProgramCaption, FormatMessageText(Message::FileReadFailed));
    return 0;
}

} // namespace kestrane
