/*
 * Holds the open project, the bar sizes and the settings, and carries out the commands that
 * replace or store the project. Saving ends in SaveAs and opening in Open; both report a failure
 * to the user and add the path to the recent files only on success. None of the commands calls
 * QuerySave, so a caller that must not lose changes asks first.
 */
#include "nesting/ui/app_data.h"

#include "nesting/language.h"
#include "platform/user_folders.h"
#include "widgets/windows/message_boxes.h"

#include <QFileInfo>
#include <QSettings>

namespace kestrane {
namespace {

const QString kExtension = u".lkn"_s;
const QString kFilter = u"Mollivar Files(*.lkn)|*.lkn||"_s;
const QString kRecentFilesKey = u"RecentFiles"_s;
constexpr int kRecentFileCount = 4;

/// The user's own copy, else the one beside the program.
QString FindSettingsFile(const QString& extension)
{
    const QString name = u"/Mollivar"_s + extension;
    return QFileInfo::exists(GetConfigFolder() + name) ? GetConfigFolder() + name : GetModuleFolder() + name;
}

// Each call opens the file anew. A QSettings writes its changes when it is destroyed, so a value
// set on one temporary is there for the next call to read.
QSettings OpenState()
{
    return {GetConfigFolder() + u"/Mollivar.ini"_s, QSettings::IniFormat};
}

} // namespace

WovAppData::WovAppData(QWidget* owner)
    : owner_(owner), settings_(ReadSettingsFile(FindSettingsFile(u".cfg"_s)))
{
    if (!barDb.Load(FindSettingsFile(u".rdb"_s)))
        barDb.LoadDefaults();
    NewProject();
}

void WovAppData::NewProject()
{
    project = {.settings = settings_.defaults};
}

// True means the caller may go on: nothing was modified, the user declined, or the save succeeded.
// Cancelling the question or the file chooser, or a failed save, gives false.
bool WovAppData::QuerySave()
{
    if (!project.modified)
        return true;
    const QString name = project.path.isEmpty() ? u"Mollivar"_s : QFileInfo(project.path).fileName();
    const Answer answer = AskYesNoCancel(
        owner_, {}, Say(u"변경 내용을 %1에 저장하시겠습니까?", u"Save changes to %1?").arg(name));
    return answer == Answer::Yes ? SaveAsDialog() : answer == Answer::No;
}

bool WovAppData::Save()
{
    return project.path.isEmpty() ? SaveAsDialog() : SaveAs(project.path);
}

bool WovAppData::SaveAsDialog()
{
    const std::optional<QString> path =
        BrowseSaveFile(kExtension, project.path.isEmpty() ? GetWorkPath() : project.path, kFilter, owner_);
    return path && SaveAs(*path);
}

bool WovAppData::SaveAs(const QString& path)
{
    if (SaveProjectAs(project, path)) {
        AddRecentFile(path);
        return true;
    }
    // The cause is looked up after the failure, and just to choose the text: an existing file that
    // cannot be written is called read-only.
    const QFileInfo file(path);
    const QString problem = file.exists() && !file.isWritable()
                                ? Say("ReadOnly file.")
                                : Say(u"파일을 저장할 수 없습니다.", u"The file could not be saved.");
    ShowWarning(owner_, {}, problem + u"\n- "_s + path);
    return false;
}

bool WovAppData::OpenDialog()
{
    const std::optional<QString> path = BrowseOpenFile(kExtension, GetWorkPath(), kFilter, owner_);
    return path && Open(*path);
}

bool WovAppData::Open(const QString& path)
{
    std::optional<WovProjectData> opened = OpenProject(path);
    if (!opened) {
        ShowWarning(owner_, {},
                    Say(u"파일을 읽을 수 없습니다.\n- %1", u"The file could not be read.\n- %1").arg(path));
        return false;
    }
    project = std::move(*opened);
    AddRecentFile(path);
    return true;
}

bool WovAppData::DeleteSheet(int index)
{
    // The index is checked before the question, so one without a sheet returns false silently.
    if (index < 0 || index >= std::ssize(project.sheets) ||
        !AskYesNo(owner_, {},
                  Say(u"현재 선택된 Sheet를 삭제합니다.", u"Do you want delete the selected sheet.")))
        return false;
    project.DeleteSheet(index);
    project.Rebuild();
    return true;
}

QStringList WovAppData::GetRecentFiles() const
{
    return OpenState().value(kRecentFilesKey).toStringList();
}

void WovAppData::RemoveRecentFile(const QString& path)
{
    QStringList files = GetRecentFiles();
    files.removeAll(path);
    OpenState().setValue(kRecentFilesKey, files);
}

// Removing the path first moves a known file to the front instead of listing it twice. With files
// 1, 2, 3, 4, adding 3 gives 3, 1, 2, 4, while adding 5 drops the oldest and gives 5, 1, 2, 3.
void WovAppData::AddRecentFile(const QString& path)
{
    RemoveRecentFile(path);
    OpenState().setValue(kRecentFilesKey, (QStringList{path} + GetRecentFiles()).mid(0, kRecentFileCount));
}

} // namespace kestrane
