/*
 * Places the title drawing and one drawing for each member name side by side, scaled to a common
 * height, from the corner the user picks. InsertMemberDrawing moves the point on after every
 * drawing. Its call without a member must come first, because that one fills the file list which
 * the later calls search.
 */
#include "members/girder/member_drawing_insert.h"

#include "cadlink/draw_requests.h"
#include "cadlink/drag_input.h"
#include "cadlink/ent_make.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "members/girder/rb_girder.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/member_drawings.h"
#include "settings/floor_set.h"

#include <QDir>
#include <QFileInfo>

#include <set>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The box that the user drags hangs from the cursor, where the drawings' top left corner goes.
constexpr int kBoxJustification = 7;

QString GetFolder()
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? GetMemberDrawingFolder(building->GetFolder()) : QString();
}

// The building's id in front keeps drawings of the same title in different buildings apart.
QString GetMemberDrawingBlockName(const QString& title)
{
    const BuildingObject* building = GetCurrentBuilding();
    return u"%1_%2"_s.arg(building ? building->GetId() : 0).arg(title);
}

/// The first drawing whose mark is the member's and whose floors hold the member's floor.
QString FindMemberTitle(const QoGirder& member, const QStringList& files)
{
    const QString name = member.GetName();
    const int floor = member.GetFloor();
    for (const QString& path : files) {
        const QString title = QFileInfo(path).completeBaseName();
        if (!title.contains(u'_') || title == kTitleDrawingName)
            continue;
        const MemberDrawingTitle parts = SplitMemberDrawingTitle(title);
        if (parts.mark.compare(name, Qt::CaseInsensitive) == 0 && FloorSet::FromText(parts.floors).Contains(floor))
            return title;
    }
    return {};
}

} // namespace

// Without a drawing of usable size nothing is added and `at` stays, so no gap appears. That counts
// as failure only for a member; the title drawing may be absent.
bool InsertMemberDrawing(UcCadLink& link, const QoGirder* member, UcEntList& list, UcPoint& at, double height,
                         QStringList& files)
{
    const MemberDrawingFolder folder(GetFolder());
    QString title = kTitleDrawingName;
    if (member)
        title = FindMemberTitle(*member, files);
    else
        files = folder.Find();
    const std::optional<QString> path = title.isEmpty() ? std::nullopt : folder.PathOf(title);
    const std::optional<Extents> box = path ? GetBlockExtents(link, *path, GetMemberDrawingBlockName(title)) : std::nullopt;
    const double blockHeight = box ? box->max.y - box->min.y : 0;
    if (!box || blockHeight == 0)
        return member == nullptr;
    const double scale = height / blockHeight;
    // `at` is the top left corner, so the block goes in one height lower. A block 800 wide and 500
    // high at a height of 1000 gets scale 2 and moves `at` by 1600.
    list.AddInsert(*path, GetMemberDrawingBlockName(title), {.point = {at.x, at.y - height}, .scale = scale});
    at.x += (box->max.x - box->min.x) * scale;
    return true;
}

bool InsertGirderMemberDrawings(UcCadLink& link, const RbGirder& girder)
{
    const PointReply placed = DragBox(link, kMemberDrawingHeight, kMemberDrawingHeight, kBoxJustification);
    // Without a picked point nothing is drawn.
    if (!placed.point)
        return false;
    QoEntMake maker;
    UcPoint at = *placed.point;
    QStringList files;
    InsertMemberDrawing(link, nullptr, maker, at, kMemberDrawingHeight, files);
    std::set<QString> names;
    for (const QoGirder* member : girder.GetGirders()) {
        // Members that share a name get one drawing, chosen by the floor of the first of them.
        if (names.insert(member->GetName()).second)
            InsertMemberDrawing(link, member, maker, at, kMemberDrawingHeight, files);
    }
    return DrawEntList(link, maker).has_value();
}

} // namespace kestrane
