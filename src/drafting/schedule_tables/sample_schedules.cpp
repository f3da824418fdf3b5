/*
 * Fills the lists of columns, girders, slabs, isolated footings and walls with a few fixed types,
 * from which the schedule tables can be drawn. The helpers share one pattern: a local sample
 * array, a cleared list, then a fresh type per sample that is reset, given its values and added.
 * FillSampleSchedules runs the helpers and rebuilds the bar items last, so that the rebuild meets
 * the new types and not those just cleared.
 */
#include "drafting/schedule_tables/sample_schedules.h"

#include "platform/strings.h"
#include "schedule/member_schedules.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

struct FloorRange {
    int first;
    int last;
};

FloorSet RangeOf(FloorRange range)
{
    FloorSet floors;
    floors.SetRange(range.first, range.last);
    return floors;
}

// C1 comes twice with separate floor ranges, 1 to 3 and 4 to 5, so one mark has two sizes over the
// height of the building.
void FillColumns(MbColumnList& list)
{
    struct Sample {
        const char16_t* mark;
        FloorRange floors;
        int size;
        int endSpacing;
    };
    constexpr Sample kSamples[] = {{u"C1", {1, 3}, 600, 150}, {u"C1", {4, 5}, 500, 0}, {u"C2", {1, 5}, 500, 0}};
    list.Clear();
    for (const Sample& sample : kSamples) {
        MbColumnType type;
        type.Reset(QString::fromUtf16(sample.mark), sample.floors.first);
        // Reset gets the first floor alone; the whole range then replaces the floors, so this line
        // has to follow it.
        type.floors = RangeOf(sample.floors);
        type.sizeX = type.sizeY = sample.size;
        type.hoopEndSpacing = sample.endSpacing;
        list.AddCopy(std::move(type));
    }
}

void FillGirders(MbGirderList& list)
{
    struct Sample {
        const char16_t* mark;
        GirderArrangement arrangement;
        int width;
        int depth;
        const char16_t* counts;
    };
    constexpr Sample kSamples[] = {{u"G1", GirderArrangement::Full, 400, 700, u"3,0,0,0,0,3"},
                                   {u"G2", GirderArrangement::EndsAndCentre, 500, 800, u"5,0,0,0,2,4"},
                                   {u"B1", GirderArrangement::Full, 300, 600, u"2,0,0,0,0,2"}};
    list.Clear();
    for (const Sample& sample : kSamples) {
        MbGirderType type;
        type.Reset(QString::fromUtf16(sample.mark), 1, static_cast<int>(sample.arrangement));
        type.floors = RangeOf({2, 5});
        type.width = sample.width;
        type.depth = sample.depth;
        // The arrangement given to Reset comes first, as the number of positions is asked of the
        // type itself. Each position gets the same counts text.
        for (int position = 0; position < type.GetPositionCount(); ++position)
            type.SetCountsFromText(position, QStringView(sample.counts));
        list.AddCopy(std::move(type));
    }
}

void FillSlabs(MbSlabList& list)
{
    constexpr std::pair<const char16_t*, char16_t> kSamples[] = {{u"S1", u'A'}, {u"S2", u'B'}, {u"S3", u'C'}};
    list.Clear();
    for (const auto& [mark, letter] : kSamples) {
        MbSlabType type;
        type.InitNew(QString::fromUtf16(mark));
        type.letter = letter;
        type.floors = RangeOf({2, 5});
        list.AddCopy(std::move(type));
    }
}

void FillFootings(MbFootList& list)
{
    constexpr std::pair<const char16_t*, int> kSamples[] = {{u"F1", 2000}, {u"F2", 2500}, {u"F3", 3000}};
    list.Clear();
    for (const auto& [mark, side] : kSamples) {
        MbFootType type;
        // Reset comes before the mark and the sides, so that it cannot overwrite them.
        type.Reset(FootingKind::Isolated);
        type.mark = QString::fromUtf16(mark);
        type.lx = type.ly = side;
        list.AddCopy(std::move(type));
    }
}

void FillWalls(MbWallList& list)
{
    struct Entry {
        FloorRange floors;
        int thickness;
        const char16_t* vertical;
        const char16_t* horizontal;
    };
    // W1 has two floor entries and W2 one. The wall table draws a row for each entry and one for
    // the header, so these samples make it (3 + 1) * 400 = 1600 high.
    const std::pair<const char16_t*, std::vector<Entry>> kSamples[] = {
        {u"W1", {{{-1, -1}, 300, u"D13@200", u"D10@250"}, {{1, 5}, 200, u"D10@200", u"D10@300"}}},
        {u"W2", {{{-1, 5}, 250, u"D13@250", u"D10@200"}}},
    };
    list.Clear();
    for (const auto& [mark, entries] : kSamples) {
        MbWallType type;
        type.Reset(QString::fromUtf16(mark));
        for (const Entry& each : entries) {
            // Add returns the index of the new entry, which is then filled in place. The reference
            // is taken anew for each entry and not kept across the next Add.
            MbWallRebar& entry = type.rebars[type.rebars.Add({})];
            entry.SetFloorRange(each.floors.first, each.floors.last);
            entry.thickness = each.thickness;
            entry.ParseVertText(QString::fromUtf16(each.vertical));
            entry.ParseHorzText(QString::fromUtf16(each.horizontal));
        }
        list.AddCopy(std::move(type));
    }
}

} // namespace

void FillSampleSchedules(MemberSchedules& schedules, const StdSettingsDB& settings)
{
    FillColumns(schedules.columns);
    FillGirders(schedules.girders);
    FillSlabs(schedules.slabs);
    FillFootings(schedules.isolatedFootings);
    FillWalls(schedules.walls);
    schedules.RebuildBarItems(settings);
}

} // namespace kestrane
