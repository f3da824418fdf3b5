#include "app/sub_folder_dialog.h"

#include "app/forced_deletion.h"
#include "base/messages.h"
#include "base/path_text.h"
#include "base/program_caption.h"
#include "project/ui/folder_names.h"
#include "server/site_server_data.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QListWidget>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kCodeRole = Qt::UserRole;
constexpr int kBuildingCodeSize = 5;
/// The nine characters that no folder name may hold.
constexpr QStringView kRefusedCharacters = u"\"*/:<>?\\|";

} // namespace

CSetSubFolderDlg::CSetSubFolderDlg(SiteServerData& siteData, SiteRow& site, QString code, QWidget* parent)
    : QDialog(parent), siteData_(siteData), site_(site), code_(std::move(code)), list_(new QListWidget),
      add_(MakeButton("add", u"추가"_s)), rename_(MakeButton("rename", u"이름변경"_s)),
      delete_(MakeButton("delete", u"삭제"_s)), close_(MakeButton("close", u"닫기"_s))
{
    setWindowTitle(u"하위폴더 구성"_s);
    list_->setObjectName(u"folders"_s);
    setLayout(Column({MakeLabel("item", siteData_.GetItemFolderPath(site_, code_).section(u'/', -1)),
                      Row({list_, Column({add_, rename_, delete_, Stretch(), close_})})}));
    connect(add_, &QPushButton::clicked, this, &CSetSubFolderDlg::Add);
    connect(rename_, &QPushButton::clicked, this, &CSetSubFolderDlg::Rename);
    connect(delete_, &QPushButton::clicked, this, &CSetSubFolderDlg::Delete);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    connect(list_, &QListWidget::currentRowChanged, this, &CSetSubFolderDlg::Enable);
    Fill();
}

void CSetSubFolderDlg::SetFolderHooks(
    std::function<std::optional<Message>(const QString&, FolderRemoval)> deleteBuilding,
    std::function<void()> foldersRenamed)
{
    deleteBuilding_ = std::move(deleteBuilding);
    foldersRenamed_ = std::move(foldersRenamed);
}

QStringList CSetSubFolderDlg::Names() const
{
    QStringList names;
    for (int i = 0; i < list_->count(); ++i)
        names << list_->item(i)->text();
    return names;
}

void CSetSubFolderDlg::Fill()
{
    list_->clear();
    for (const FloorProgressRow* row : site_.GetClassFloors(code_)) {
        const QString name = site_.GetRowName(*row);
        if (name.isEmpty())
            continue;
        auto* item = new QListWidgetItem(name, list_);
        item->setData(kCodeRole, row->classText);
    }
    Enable();
}

void CSetSubFolderDlg::Enable()
{
    const bool chosen = list_->currentItem() != nullptr;
    // Below a building come its floors, which the building dialog keeps.
    add_->setEnabled(code_.size() < kBuildingCodeSize);
    rename_->setEnabled(chosen);
    delete_->setEnabled(chosen);
}

QString CSetSubFolderDlg::SelectedCode() const
{
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->data(kCodeRole).toString() : QString();
}

QString CSetSubFolderDlg::CheckName(const QString& name, const QString& except) const
{
    const QString trimmed = name.trimmed();
    const bool refused = std::ranges::any_of(kRefusedCharacters, [&trimmed](QChar c) { return trimmed.contains(c); });
    if (refused || !IsUsableFolderName(trimmed))
        return DescribeForbiddenNameCharacters();
    for (const QString& other : Names()) {
        if (other.compare(except, Qt::CaseInsensitive) != 0 &&
            other.compare(trimmed, Qt::CaseInsensitive) == 0)
            return GetMessageText(Message::DuplicateItem);
    }
    return {};
}

void CSetSubFolderDlg::Add()
{
    for (QString typed;;) {
        CSetDlg box(InputMode::Text, u"폴더명"_s, typed, this);
        if (box.exec() != QDialog::Accepted)
            return;
        typed = box.value.trimmed();
        if (const QString refused = CheckName(typed, {}); !refused.isEmpty()) {
            ShowMessageBoxAt(this, kProgramCaption, refused, MessageIcon::Warning);
            continue;
        }
        const std::variant<QString, Message> made = siteData_.AddFolder(site_, code_, typed);
        if (const Message* why = std::get_if<Message>(&made))
            ShowMessageBoxAt(this, kProgramCaption, siteData_.DescribeFailure(*why), MessageIcon::Warning);
        Fill();
        return;
    }
}

void CSetSubFolderDlg::Rename()
{
    const QListWidgetItem* item = list_->currentItem();
    if (!item)
        return;
    const QString code = SelectedCode();
    const QString current = item->text();
    for (QString typed = current;;) {
        CSetDlg box(InputMode::Text, u"폴더명 변경"_s, typed, this);
        if (box.exec() != QDialog::Accepted)
            return;
        typed = box.value.trimmed();
        if (typed.compare(current, Qt::CaseInsensitive) == 0)
            return;
        if (const QString refused = CheckName(typed, current); !refused.isEmpty()) {
            ShowMessageBoxAt(this, kProgramCaption, refused, MessageIcon::Warning);
            continue;
        }
        if (const std::optional<Message> why = siteData_.RenameFolder(site_, code, typed)) {
            ShowMessageBoxAt(this, kProgramCaption, siteData_.DescribeFailure(*why), MessageIcon::Warning);
            return;
        }
        if (foldersRenamed_)
            foldersRenamed_();
        Fill();
        return;
    }
}

void CSetSubFolderDlg::Delete()
{
    const QString code = SelectedCode();
    if (code.isEmpty())
        return;
    const bool building = code.size() == kBuildingCodeSize && deleteBuilding_;
    // A forced-delete account is asked about the folders first; its deletions pass the drawings' check.
    const FolderRemoval folders = building ? AskFolderRemoval(siteData_, this) : FolderRemoval::Now;
    if (!siteData_.CanDeleteBuilding(site_, code)) {
        ShowMessageBoxAt(this, kProgramCaption, GetMessageText(Message::CannotDeleteWithItems),
                         MessageIcon::Warning);
        return;
    }
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    std::optional<Message> refused =
        building ? deleteBuilding_(code, folders) : siteData_.DeleteFolder(site_, code);
    if (refused)
        ShowMessageBoxAt(this, kProgramCaption, siteData_.DescribeFailure(*refused), MessageIcon::Warning);
    Fill();
}

} // namespace kestrane
