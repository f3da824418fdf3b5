// Draws the sample schedules and the slab type pictures of the support folder with the schedule tables, and
// the template of the column rebar sheets.
//
//     schedule_generator FOLDER
#include "drafting/schedule_tables/member_table_maker.h"
#include "drafting/schedule_tables/sample_schedules.h"
#include "drafting/schedule_tables/slab_type_pictures.h"
#include "host/dxf/drawing_file.h"
#include "members/column/column_sheet.h"
#include "plugin/cad/entity_list_writer.h"
#include "rebar/bar_context.h"
#include "schedule/member_schedules.h"
#include "settings/settings_context.h"
#include "settings/slab_letter_table.h"
#include "settings/std_settings_db.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace kestrane {
namespace {

/// A building of a basement, five floors and a roof.
class SampleBuilding final : public BuildingView {
public:
    std::span<const int> GetFloorList() const override { return floors_; }
    int GetCurrentFloorNo() const override { return 1; }
    const StdSettingsDB& GetSettings() const override { return settings; }

    // Public so that WriteSamples can reset and fill it; GetSettings hands out this same object.
    StdSettingsDB settings;

private:
    // There is no floor 0. GetFloorList returns a view of this vector, which is valid only while
    // the building lives.
    std::vector<int> floors_{-2, -1, 1, 2, 3, 4, 5};
};

bool Save(UcEntList& list, const QString& path)
{
    // A new database for each call keeps one drawing to one list. An empty error text means that
    // the file was saved.
    drafter::Database db;
    EntityListWriter(db).DrawList(list);
    const QString error = drafter::SaveDrawing(db, path);
    if (!error.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(error));
    return error.isEmpty();
}

bool WritePictures(const QDir& folder)
{
    std::vector<int> pictures{kRampPicture};
    for (int type = 1; type <= SlabLetterTable::GetStandardTypeCount(); ++type)
        pictures.push_back(type);
    // The ramp picture comes first, then the types from 1 up. The first failure ends the loop and
    // leaves the files already written.
    for (const int picture : pictures) {
        UcEntList list;
        DrawSlabTypePicture(list, picture);
        if (!Save(list, folder.filePath(SlabTypePictureName(picture) + QStringLiteral(".dxf"))))
            return false;
    }
    return true;
}

bool WriteSamples(const QDir& folder)
{
    BarContext bars;
    SampleBuilding building;
    // Named so that it lasts to the end of the function; a temporary would be gone at the
    // semicolon. Both lambdas hold the local building by reference and must not be called after it
    // is gone.
    const SettingsContext context([&building] { return &building; });
    bars.SetBuildingSource([&building] { return &building.settings; });
    building.settings.ResetSection();
    // Filled after the reset and before the makers below, which are built on the same settings.
    FillSampleSchedules(GetSchedules(building.settings), building.settings);
    for (const SampleSchedule& sample : kSampleSchedules) {
        // The maker is itself the entity list that Save draws, so a new one for each sample keeps
        // the tables apart.
        MemberTableMaker maker(building.settings, GetDefaultGradeLetters());
        maker.Fill(sample.kind, {0, 0, 0});
        if (!Save(maker, folder.filePath(QString::fromUtf16(sample.name) + QStringLiteral(".dxf"))))
            return false;
    }
    return true;
}

bool WriteColumnSheet(const QDir& folder)
{
    UcEntList list;
    DrawColumnSheetTemplate(list);
    return Save(list, folder.filePath(kColumnSheetTemplate + QStringLiteral(".dxf")));
}

} // namespace
} // namespace kestrane

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    // QGuiApplication has already taken Qt's own options out of argc and argv, so only the
    // program's arguments are counted.
    if (argc < 2) {
        std::fprintf(stderr, "usage: schedule_generator FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[argc - 1]));
    // An existing folder counts as made. The steps stop at the first that fails.
    if (!folder.mkpath(u"."_qs) || !kestrane::WritePictures(folder) || !kestrane::WriteSamples(folder) ||
        !kestrane::WriteColumnSheet(folder))
        return 1;
    return 0;
}
