/*
 * Lists the sites of a backup's site dump and lets the user pick what OK leads to. The constructor
 * fills the list in the order of `sites_`, so a row's index is also the index of its site, and the
 * other methods rely on that. `accept()` leaves its result in `action` and, for chosen sites, in
 * `chosen`; for a saved list it asks for a path and writes `ListText()` before the window closes.
 * The window holds bare pointers to the site rows, so the caller has to keep those alive as long
 * as it uses the window or `chosen`.
 */
#include "admin/ui/backup_site_list_dialog.h"

#include "platform/program_language.h"
#include "platform/prompts.h"
#include "platform/safe_file.h"
#include "server/table_dump.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kNumberWidth = 35;
constexpr int kListWidth = 300;
constexpr int kListHeight = 260;
/// The building row's second integer column.
constexpr QStringView kBuildingSecondColumn = u"SITE_ID";

const std::vector<Choice>& ActionChoices()
{
    // Built on the first call and kept, so the labels stay as `LabelText` gave them then.
    static const std::vector<Choice> choices = {
        {LabelText("SITE"), CListProjectDlg::kSites},        {LabelText("SECTOR"), CListProjectDlg::kSectors},
        {LabelText("TEAM"), CListProjectDlg::kTeams},        {LabelText("WORKER"), CListProjectDlg::kWorkers},
        {LabelText("COMPANY"), CListProjectDlg::kCompanies}, {u"목록 저장.."_s, CListProjectDlg::kSaveList}};
    return choices;
}

} // namespace

CListProjectDlg::CListProjectDlg(std::vector<const SiteRow*> sites, QString siteDumpPath, QWidget* parent)
    : QDialog(parent), sites_(std::move(sites)), siteDumpPath_(std::move(siteDumpPath)),
      list_(Make<QTreeWidget>("sites")), actions_(MakeChoiceList("action", ActionChoices()))
{
    setWindowTitle(LabelText("Project"));
    list_->setHeaderLabels({u"No"_s, LabelText("Name")});
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setMinimumSize(kListWidth, kListHeight);
    list_->header()->resizeSection(0, kNumberWidth);
    // Nothing here sorts the list. Sorting it, or adding a row that has no site, would break the
    // step from row index to `sites_` index in `ListText()` and `accept()`.
    for (const SiteRow* site : sites_)
        list_->addTopLevelItem(new QTreeWidgetItem({QString::number(site->id), site->name}));
    // Index -1 leaves the combo box without a current entry when there are no sites.
    actions_->setCurrentIndex(sites_.empty() ? -1 : 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"ok"_s);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"cancel"_s);
    setLayout(Column({Grow(list_), Row({actions_, Stretch(), buttons})}));
    connect(buttons, &QDialogButtonBox::accepted, this, &CListProjectDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Walks the rows from top to bottom, so the indexes come out ascending and `chosen` keeps the
// order of the list, whatever order the user clicked in.
std::vector<int> CListProjectDlg::SelectedIndexes() const
{
    std::vector<int> rows;
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        if (list_->topLevelItem(i)->isSelected())
            rows.push_back(i);
    return rows;
}

QString CListProjectDlg::BuildingDumpPath() const
{
    return GetSiblingDumpPath(siteDumpPath_, protocol::Table::Building);
}

QString CListProjectDlg::ListText() const
{
    const std::vector<int> selected = SelectedIndexes();
    QString text;
    // Only a single selected row leads to the buildings. With none selected, or with two or more,
    // the text holds every site of the list, not just the selected ones.
    if (selected.size() != 1) {
        for (const SiteRow* site : sites_)
            text += u"%1\t%2\n"_s.arg(site->id).arg(site->name);
        return text;
    }
    RowList buildings;
    if (!ReadBuildingDump(buildings, BuildingDumpPath(), sites_[static_cast<std::size_t>(selected.front())]->id))
        return text;
    for (const protocol::Row& row : buildings)
        text += u"%1\t%2\t%3\n"_s.arg(protocol::RowInteger(row, u"ID"))
                    .arg(protocol::RowInteger(row, kBuildingSecondColumn))
                    .arg(protocol::RowText(row, u"NAME"));
    return text;
}

void CListProjectDlg::accept()
{
    const std::optional<int> value = GetListValue(actions_);
    // Without a chosen action the window stays open and `action` keeps its value.
    if (!value)
        return;
    action = *value;
    if (action == kSites) {
        // Cleared first, so that `chosen` holds just the present selection. It may end up empty,
        // since OK does not ask for a selected site.
        chosen.clear();
        for (const int row : SelectedIndexes())
            chosen.push_back(sites_[static_cast<std::size_t>(row)]);
    } else if (action == kSaveList) {
        const std::optional<QString> path = CurrentPrompts().ChoosePath(
            {.kind = FilePrompt::Kind::Save,
             .defaultExtension = u"db"_s,
             .fileName = QFileInfo(siteDumpPath_).dir().filePath(u"SiteDump.txt"_s),
             .filter = u"텍스트 파일(*.txt)|*.txt||"_s,
             .owner = this});
        // Cancelling the file prompt returns to the open window; `QDialog::accept()` is not
        // reached.
        if (!path)
            return;
        [[maybe_unused]] const bool written = WriteFileSafely(*path, ListText().toUtf8());
    }
    QDialog::accept();
}

} // namespace kestrane
