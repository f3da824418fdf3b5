/*
 * Measures, places and fills the schedule table of one kind of member. DrawSchedule asks Measure
 * for the size, lets the user place a box of that size and passes the point to Fill. Measure and
 * Fill go through the same table methods, a null corner asking for the size alone. The members
 * come from a list set in the maker if there is one, and otherwise from the schedules that belong
 * to the settings.
 */
#include "drafting/schedule_tables/member_table_maker.h"

#include "cadlink/drag_input.h"
#include "rebar/bar_context.h"
#include "schedule/member_schedules.h"
#include "settings/drawing/draw_category.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

/// The placed point is the table's upper left corner.
constexpr int kPlaceByTopLeft = 7;
/// Texts and lines of the tables.
constexpr EntClass kTableLayer = EntClass::DimensionText;
constexpr int kTableTextStyle = 0;
constexpr int kTableDimStyle = 0;

bool IsFootingKind(MemberKind kind)
{
    return kind == MemberKind::Mat || kind == MemberKind::IsolatedFooting || kind == MemberKind::StripFooting;
}

} // namespace

// Reads them from a temporary settings object, so that settings in use elsewhere need not be
// reset; the table is returned by value and outlives it.
GradeLetterTable GetDefaultGradeLetters()
{
    StdSettingsDB fresh;
    fresh.ResetSection(SettingsSection::GradeLetters);
    return fresh.gradeLetters;
}

// The grade letters are replaced in a copy, `drawing_`, so the caller's settings keep their own.
// The schedules are still looked up through `settings_`.
MemberTableMaker::MemberTableMaker(const StdSettingsDB& settings, const GradeLetterTable& gradeLetters)
    : settings_(settings), drawing_(std::make_unique<StdSettingsDB>(settings))
{
    drawing_->gradeLetters = gradeLetters;
    SetScale(kDrawingScale);
    UseTableLayer();
}

// Defined here because deleting the owned StdSettingsDB needs its complete type.
MemberTableMaker::~MemberTableMaker() = default;

std::optional<TableSize> MemberTableMaker::Measure(MemberKind kind)
{
    // Set before any table method runs, because Girders() reads it to tell lintels from girders.
    kind_ = kind;
    // Lives until the return and so spans the table method called below.
    const ScopedBuildingRules rules(*drawing_);
    if (IsFootingKind(kind))
        return FootingTable(kind, nullptr);
    switch (kind) {
    case MemberKind::Slab:
        return SlabTable(nullptr);
    case MemberKind::Wall:
        return WallTable(nullptr);
    case MemberKind::Girder:
    case MemberKind::Lintel:
        return GirderTable(nullptr);
    case MemberKind::Column:
        return ColumnTable(nullptr);
    default:
        // A kind without a table gives no size, and DrawSchedule then stops before it asks the
        // user for a point.
        return std::nullopt;
    }
}

bool MemberTableMaker::Fill(MemberKind kind, const UcPoint& topLeft)
{
    kind_ = kind;
    const ScopedBuildingRules rules(*drawing_);
    // Whatever was drawn into the maker before may have left another layer set.
    UseTableLayer();
    if (IsFootingKind(kind)) {
        FootingTable(kind, &topLeft);
        return true;
    }
    switch (kind) {
    case MemberKind::Slab:
        SlabTable(&topLeft);
        return true;
    case MemberKind::Wall:
        WallTable(&topLeft);
        return true;
    case MemberKind::Girder:
    case MemberKind::Lintel:
        GirderTable(&topLeft);
        return true;
    case MemberKind::Column:
        ColumnTable(&topLeft);
        return true;
    default:
        return false;
    }
}

bool MemberTableMaker::DrawSchedule(UcCadLink& link, MemberKind kind)
{
    const std::optional<TableSize> size = Measure(kind);
    if (!size)
        return false;
    const PointReply placed = DragBox(link, size->width, size->height, kPlaceByTopLeft);
    if (!placed.point)
        return false;
    // This only fills the maker; handing the entities to the drawing is left to the caller.
    return Fill(kind, *placed.point);
}

const MbFootList& MemberTableMaker::FootingsOf(MemberKind kind) const
{
    // A list set in the maker is used whatever the kind.
    if (footings_)
        return *footings_;
    const MemberSchedules& schedules = GetSchedules(settings_);
    if (kind == MemberKind::Mat)
        return schedules.mats;
    // Every kind other than mat and strip footing gets the isolated footings.
    return kind == MemberKind::StripFooting ? schedules.stripFootings : schedules.isolatedFootings;
}

const MbColumnList& MemberTableMaker::Columns() const
{
    return columns_ ? *columns_ : GetSchedules(settings_).columns;
}

const MbGirderList& MemberTableMaker::Girders() const
{
    if (girders_)
        return *girders_;
    const MemberSchedules& schedules = GetSchedules(settings_);
    return kind_ == MemberKind::Lintel ? schedules.lintels : schedules.girders;
}

const MbSlabList& MemberTableMaker::Slabs() const
{
    return slabs_ ? *slabs_ : GetSchedules(settings_).slabs;
}

const MbWallList& MemberTableMaker::Walls() const
{
    return walls_ ? *walls_ : GetSchedules(settings_).walls;
}

void MemberTableMaker::Text(const QString& text, const UcPoint& at, int colour, int justification)
{
    // An empty text adds no entity. Only the height is multiplied by the scale; the position is
    // taken as given.
    if (!text.isEmpty())
        UcEntList::AddText(text, at, kTextHeight * scale, justification, 0, textStyle, colour);
}

void MemberTableMaker::Line(const UcPoint& a, const UcPoint& b, int colour)
{
    AddLine(a, b, colour);
}

void MemberTableMaker::UseTableLayer()
{
    SetLayer(kTableLayer, kTableTextStyle, kTableDimStyle);
}

} // namespace kestrane
