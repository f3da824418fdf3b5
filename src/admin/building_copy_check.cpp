#include "admin/building_copy_check.h"

#include "model/building_object.h"
#include "model/project_object.h"
#include "records/archive.h"

namespace kestrane {

namespace {

constexpr QStringView kAutoCheckHeader = u"SYS_DBDOWN";
constexpr int kAutoCheckVersion = 1;

} // namespace

bool ReadAutoCheck(const QString& path)
{
    ArchiveReader in = ArchiveReader::FromFile(path);
    const QString header = in.ReadString();
    in.ReadInt();
    const int check = in.ReadInt();
    return !in.IsOk() || header != kAutoCheckHeader || check != 0;
}

bool WriteAutoCheck(const QString& path, bool check)
{
    ArchiveWriter out;
    out.WriteString(kAutoCheckHeader);
    out.WriteInt(kAutoCheckVersion);
    out.WriteInt(check ? 1 : 0);
    return out.SaveToFile(path);
}

int UploadOwnBuildingCopies(SiteServerData& data, const SiteRow& site, ProjectObject& project)
{
    int sent = 0;
    for (int i = 0; i < project.GetBuildingCount(); ++i) {
        BuildingCopies copies(data, site, *project.GetBuilding(i));
        const std::optional<BuildingRow> row = copies.GetBuildingRow();
        if (row && copies.UploadWorkerCopy(*row, copies.GetWorkerCopyTime(data.user.id)))
            ++sent;
    }
    return sent;
}

} // namespace kestrane
