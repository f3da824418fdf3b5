// A settings or table file that the program keeps beside its drawings, buildings or support files or in the
// user's config folder, of any content, read as its dialog or command reads it: the first byte picks the
// file. One that reads is written again where it has a writer. The config folder is one of the fuzzer's own.
#include "admin/building_copy_check.h"
#include "admin/upload_queue.h"
#include "barlist/bar_list_settings.h"
#include "barlist/total_file_list.h"
#include "core/app_core.h"
#include "drafting/report_table.h"
#include "drafting/title_sheet.h"
#include "drafting/title_sheet_cover.h"
#include "drafting/title_sheet_window_settings.h"
#include "launchers/plugin/launcher_actions.h"
#include "launchers/plugin/launcher_files.h"
#include "members/girder/girder_step_values.h"
#include "nesting/bar_size_table.h"
#include "platform/safe_file.h"
#include "projectserver/server_config.h"
#include "rebar/btl_table.h"
#include "rebar/shape_catalogue.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/drawing/environment_paths.h"
#include "support/fuzz_support.h"
#include "tags/tag_option_file.h"
#include "utilities/wall_box_settings.h"
#include "widgets/dialogs/option_post.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <functional>

namespace {

using namespace kestrane;

QString WrittenPath()
{
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("written"));
}

void ReadBarList(const QString& path)
{
    BarListSettings settings;
    QString title;
    if (LoadBarListSettings(path, settings, title))
        (void)SaveBarListSettings(WrittenPath(), settings, title);
}

void ReadTagOptions(const QString& path)
{
    TagTextOptions options;
    if (LoadTagOptions(path, options))
        (void)SaveTagOptions(WrittenPath(), options);
}

void ReadTotalFiles(const QString& path)
{
    TotalFileSettings settings;
    if (LoadTotalFileSettings(path, settings))
        (void)SaveTotalFileSettings(WrittenPath(), settings);
}

template <class Settings, bool (Settings::*Read)(const QString&),
          bool (Settings::*Write)(const QString&) const>
void ReadAndWrite(const QString& path)
{
    Settings settings;
    if ((settings.*Read)(path))
        (void)(settings.*Write)(WrittenPath());
}

void ReadGirderSteps(const QString& path)
{
    (void)GirderStepValues::Load(path).Save(WrittenPath());
}

void ReadShapes(const QString& path)
{
    for (const int set : {0, 1}) {
        XShapeCodeDB shapes(QStringLiteral("."));
        shapes.SetSetCode(set);
        (void)shapes.Load(path);
    }
}

void ReadUsualShapes(const QString& path)
{
    if (const std::optional<std::vector<int>> codes = ReadUsualList(path))
        (void)WriteUsualList(WrittenPath(), *codes);
}

/// The input put in place of a file of the config folder.
void PutInConfig(const QString& input, const QString& path)
{
    QFile::remove(path);
    if (!QFile::copy(input, path))
        std::abort();
}

void ReadEnvironment(const QString& path)
{
    PutInConfig(path, GetConfigPath(kEnvironmentFileName));
    (void)DrawingEnvironment().Load();
}

void ReadBarColours(const QString& path)
{
    PutInConfig(path,
                GetConfigPath(kBarColorFilePrefix) + QString::number(static_cast<int>(BarStandard::KS)));
    (void)DrawingEnvironment().LoadBarColors(BarStandard::KS);
}

/// The program's own settings, read with every server section as a write reads them, and written again.
void ReadProgramSettings(const QString& path)
{
    static CAppCore core(RunMode::StandAlone, kLocalServerIndex);
    static QTemporaryDir folder;
    core.SetSettingsFolder(folder.path());
    PutInConfig(path, core.GetSettingsFilePath());
    if (core.ReadSettings(true))
        (void)core.WriteSettings();
}

void ReadReportTable(const QString& path)
{
    UcReportTable table;
    (void)table.ReadFile(path);
}

/// The places where the option windows were left: a place written over whatever the file held reads back.
void ReadWindowPlaces(const QString& path)
{
    constexpr int kKey1 = 7;
    constexpr int kKey2 = 3;
    constexpr QPoint kPlace(120, -40);
    (void)ReadOptionPost(path, kKey1, kKey2);
    if (WriteOptionPost(path, kKey1, kKey2, kPlace) && ReadOptionPost(path, kKey1, kKey2) != kPlace)
        std::abort();
}

/// The launcher's remembered host, and the same bytes as the note by which the main program starts it.
void ReadLauncherFiles(const QString& path)
{
    (void)GetPreselectedHostKind(QString(), path);
    if (const std::optional<QByteArray> bytes = ReadWholeFile(path))
        (void)ParseStartNote(QString::fromUtf8(*bytes));
}

const std::array<std::function<void(const QString&)>, 21> kReaders{
    ReadBarList,
    ReadTagOptions,
    ReadTotalFiles,
    ReadAndWrite<WallBoxSettings, &WallBoxSettings::Read, &WallBoxSettings::Write>,
    ReadGirderSteps,
    ReadAndWrite<TitleSheetDrawing, &TitleSheetDrawing::ReadSettings, &TitleSheetDrawing::WriteSettings>,
    ReadAndWrite<CoverSheetDrawing, &CoverSheetDrawing::ReadSettings, &CoverSheetDrawing::WriteSettings>,
    [](const QString& path) { (void)BtlShapeTable::Load(path); },
    ReadShapes,
    ReadUsualShapes,
    [](const QString& path) { (void)CBarDB().Load(path); },
    ReadReportTable,
    [](const QString& path) { (void)ReadAutoCheck(path); },
    ReadEnvironment,
    ReadBarColours,
    ReadProgramSettings,
    [](const QString& path) { (void)projectserver::ReadServerConfig(path, nullptr); },
    [](const QString& path) { (void)ReadShowUploadsAtStart(path); },
    ReadAndWrite<SheetWindowSettings, &SheetWindowSettings::Read, &SheetWindowSettings::Write>,
    ReadWindowPlaces,
    ReadLauncherFiles,
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    kReaders[data[0] % kReaders.size()](fuzz::WriteInput(data + 1, size - 1, QStringLiteral(".set")));
    return 0;
}
