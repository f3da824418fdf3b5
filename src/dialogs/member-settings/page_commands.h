/// The commands that every page of the building settings window offers on its working copy: Export and
/// Import of its exchange file, Copy From another building, and reset to the defaults.
#pragma once

#include "dialogs/member-settings/exchange_files.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "settings/settings_exchange.h"
#include "settings/settings_section.h"

#include <functional>
#include <optional>

class QWidget;

namespace kestrane {

class BuildingObject;
class StdSettingsDB;

/// Asks for a path and writes the kind's tag and what `write` appends. True when the file was written;
/// the user is told either way, and may open its folder.
bool ExportPageFile(QWidget* page, ExchangeFileKind kind, const std::function<void(UcTypedBuffer&)>& write);

/// A file of the kind that the user chose and agreed to take, with its reader placed after the tag.
struct PageFile {
    UcTypedBuffer buffer;
    int version = 0;
};

/// Null, the user told where needed, after a cancel, a No, or a file of another kind.
std::optional<PageFile> OpenPageFile(QWidget* page, ExchangeFileKind kind);
void ShowPageFileReadFailure(QWidget* page);

/// Reads the file into a scratch copy of `working`, which takes it only when the whole file reads.
template <class Data>
bool ImportPageFile(QWidget* page, ExchangeFileKind kind, Data& working,
                    const std::function<void(TypedReader& in, int version, Data& into)>& read)
{
    const std::optional<PageFile> file = OpenPageFile(page, kind);
    if (!file)
        return false;
    Data scratch = working;
    TypedReader in(file->buffer, 1);
    read(in, file->version, scratch);
    if (!in.IsOk()) {
        ShowPageFileReadFailure(page);
        return false;
    }
    working = std::move(scratch);
    return true;
}

/// A menu of the project's other buildings; null when the user chose none.
BuildingObject* PickOtherBuilding(QWidget* page, const BuildingObject& current);

/// Asks for another building of the project, then reads that building's file again. Null when the user
/// chose none or the file cannot be read.
const BuildingObject* ChooseBuildingToCopy(QWidget* page, const BuildingObject& current,
                                           SettingsSection section);

// The window-level Export and Import, of all standard tables or of all member lists at once.
/// Asks for a path and writes them; the user may open its folder.
void ExportBuildingSettings(const BuildingObject& building, SettingsFileKind kind, QWidget* page);
/// Into `into`, which holds the building's settings beforehand: from an exchange file, or with
/// `otherBuilding` the whole settings of another building's file. False after a cancel or a failure.
bool ImportBuildingSettings(BuildingObject& into, const BuildingObject& building, SettingsFileKind kind,
                            bool otherBuilding, QWidget* page);
/// The import from the older program's projects, which the program installs. While older projects are there,
/// the "..." button offers it beside another building's file.
struct LegacyImportHook {
    std::function<bool()> hasProjects;
    /// 1 after the import ran into the settings, as `ImportSettings` answers.
    std::function<int(QWidget* page, StdSettingsDB& settings, SettingsFileKind kind)> run;
};
void SetLegacyImportHook(LegacyImportHook hook);

/// Every page of the page's window loads the building once; false when the page has no window.
bool LoadIntoEveryPage(QWidget* page, BuildingObject& loaded);

/// Whether the user agrees to reset the page to the defaults.
bool ConfirmReset(QWidget* page);

} // namespace kestrane
