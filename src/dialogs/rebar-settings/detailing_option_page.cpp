#include "dialogs/rebar-settings/detailing_option_page.h"

#include "base/messages.h"
#include "core/notices.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "records/typed_reader.h"
#include "settings/settings_changed.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QFileInfo>

namespace kestrane {
namespace {

// Only this much of a file's tag names its kind; the digits after it are its version.
constexpr int kTagPrefixLength = 8;
constexpr int kFileReadNotice = 10;
const QString kExportFailed = u"파일을 쓰지 못했습니다."_s;

QString FilterOf(const OptionFileKind& file)
{
    return u"%1 DB Files(*.%2)|*.%2||"_s.arg(file.extension.toUpper(), file.extension);
}

QString DefaultNameOf(const OptionFileKind& file)
{
    return u"data."_s + file.extension;
}

bool Ask(QWidget* parent, Message question, const QString& argument = {})
{
    QString text = GetMessageText(question);
    if (!argument.isEmpty())
        text = text.arg(argument);
    return AskYesNo(parent, kProgramCaption, text);
}

} // namespace

MemberKind GetOptionGroup(SettingsSection section)
{
    switch (section) {
    case SettingsSection::FootingOptions:
        return MemberKind::Mat;
    case SettingsSection::SlabOptions:
        return MemberKind::Slab;
    case SettingsSection::ColumnOptions:
        return MemberKind::Column;
    case SettingsSection::WallOptions:
        return MemberKind::Wall;
    case SettingsSection::GirderOptions:
        return MemberKind::Girder;
    case SettingsSection::BalconyOptions:
        return MemberKind::Balcony;
    default:
        return MemberKind::Any;
    }
}

DetailingOptionPage::DetailingOptionPage(SettingsSection section, OptionFileKind file, QWidget* parent)
    : OptionPage(parent), section_(section), group_(GetOptionGroup(section)), file_(std::move(file)),
      form_(*this, [this](int key) { return Option(key); })
{
    working_.ResetSection();
    UseOptions(Options());
}

void DetailingOptionPage::Load(const std::any& data, qint64 /*extra*/)
{
    auto* const* building = std::any_cast<BuildingObject*>(&data);
    if (!building || !*building)
        return;
    TakeGroup((*building)->settings);
    if (building_) {
        Refill();
        SetModified();
    } else {
        building_ = *building;
    }
}

void DetailingOptionPage::Shown(int /*subPage*/)
{
    if (shown_)
        return;
    FillLists();
    shown_ = true;
    Refill();
}

bool DetailingOptionPage::Apply()
{
    if (!building_ || !(IsModified() || shown_))
        return true;
    if (shown_)
        StoreControls();
    if (IsModified())
        RaiseSettingsChanged();
    SaveGroupTo(building_->settings);
    SetModified(false);
    return true;
}

void DetailingOptionPage::Release()
{
    building_ = nullptr;
}

LayoutItem DetailingOptionPage::CommandButtons()
{
    QPushButton* reset = MakeButton("resetAll", u"초기화 (All)"_s);
    QPushButton* copy = MakeButton("copyFrom", u"Copy From .."_s);
    QPushButton* import = MakeButton("importFile", u"Import .."_s);
    QPushButton* exportFile = MakeButton("exportFile", u"Export .."_s);
    connect(reset, &QPushButton::clicked, this, &DetailingOptionPage::ResetGroup);
    connect(copy, &QPushButton::clicked, this, &DetailingOptionPage::CopyGroupFrom);
    connect(import, &QPushButton::clicked, this, &DetailingOptionPage::ImportGroup);
    connect(exportFile, &QPushButton::clicked, this, &DetailingOptionPage::ExportGroup);
    return Row({reset, copy, Stretch(), import, exportFile});
}

void DetailingOptionPage::Refill()
{
    if (shown_)
        LoadControls();
}

void DetailingOptionPage::ResetGroup()
{
    if (!Ask(this, Message::ResetAllToDefaults))
        return;
    working_.ResetSection(section_);
    Refill();
    SetModified();
}

void DetailingOptionPage::CopyGroupFrom()
{
    ProjectObject* project = building_ ? building_->GetProject() : nullptr;
    if (!project)
        return;
    QList<int> ids;
    for (int i = 0; i < project->GetBuildingCount(); ++i)
        ids << (project->GetBuilding(i) == building_ ? -(kFirstMenuId + i) : kFirstMenuId + i);
    const QStringList names = project->GetBuildingNames();
    const int chosen = ShowPopupMenu(this, names, ids) - kFirstMenuId;
    if (chosen < 0 || chosen >= names.size() || !Ask(this, Message::ReplaceAllDataFrom, names[chosen]))
        return;
    BuildingObject* other = project->GetBuilding(chosen);
    if (!other || other == building_ || !other->Reload(section_).IsOk())
        return;
    TakeGroup(other->settings);
    Refill();
    SetModified();
}

void DetailingOptionPage::ExportGroup()
{
    // What the user typed last counts, though it has not yet reached the working copy.
    if (shown_)
        StoreControls();
    const std::optional<QString> path = BrowseSaveFile(file_.extension, DefaultNameOf(file_), FilterOf(file_), this);
    if (!path)
        return;
    UcTypedBuffer buffer;
    buffer.WriteString(file_.tag);
    Options().Write(buffer);
    if (!buffer.SaveToFile(*path)) {
        ShowMessageBoxAt(this, kProgramCaption, u"%1\n%2"_s.arg(kExportFailed, *path), MessageIcon::Error);
        return;
    }
    if (Ask(this, Message::AskOpenExportFolder))
        OpenWithShell(QFileInfo(*path).absolutePath());
}

void DetailingOptionPage::ImportGroup()
{
    const std::optional<QString> path = BrowseOpenFile(file_.extension, DefaultNameOf(file_), FilterOf(file_), this);
    if (!path || !Ask(this, Message::ChangeCurrentPage))
        return;
    UcTypedBuffer buffer;
    if (!buffer.LoadFromFile(*path))
        return;
    TypedReader in(buffer);
    const QString tag = in.ReadString();
    // A file that breaks off leaves the page as it was: it is read into a scratch copy.
    OptionTable scratch = Options();
    const bool read = in.IsOk() && tag.left(kTagPrefixLength) == file_.tag.left(kTagPrefixLength) &&
                      scratch.Read(in) && in.IsOk();
    if (!read) {
        ShowMessageByCode(this, kFileReadNotice);
        return;
    }
    Options() = std::move(scratch);
    Refill();
    SetModified();
}

void DetailingOptionPage::TakeGroup(const StdSettingsDB& from)
{
    if (const OptionTable* options = from.FindOptions(group_))
        Options() = *options;
}

void DetailingOptionPage::SaveGroupTo(StdSettingsDB& to) const
{
    if (OptionTable* options = to.FindOptions(group_))
        *options = Options();
}

} // namespace kestrane
