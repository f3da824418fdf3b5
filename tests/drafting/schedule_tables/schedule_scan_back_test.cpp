// Schedules drawn by the schedule tables, and the sample schedules that the list pages insert, read back
// through the real plug-in into the types they were drawn from.
#include "drafting/schedule_tables/member_table_maker.h"
#include "drafting/schedule_tables/sample_schedules.h"

#include "cadlink/draw_requests.h"
#include "cadlink/drawing_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/table_requests.h"
#include "drafting/support_drawing.h"
#include "platform/strings.h"
#include "schedule/member_schedules.h"
#include "schedule/scan/schedule_scan.h"
#include "settings/drawing/drawing_environment.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// The bars of the types whose grade the building's steel table does not register, which the bending
/// schedule would ask about.
QStringList UnregisteredBars(const MemberSchedules& lists, MemberKind kind, const StdSettingsDB& settings)
{
    QStringList unregistered;
    // Adds one line for each bar that the settings turn down for this kind. The text names the
    // mark, grade and diameter, so a failed comparison says which type holds the bar.
    const auto check = [&](const QString& mark, std::initializer_list<UcBarSize> bars) {
        for (const UcBarSize& bar : bars)
            if (!settings.IsGradeAllowed(bar, kind, 0))
                unregistered.append(u"%1: grade %2 D%3 is not registered"_s.arg(mark).arg(bar.grade).arg(bar.diameter));
    };
    // Bars are checked for columns, girders and isolated footings. Slabs and walls reach the
    // default and add nothing, so an empty result for them tells nothing about their grades.
    switch (kind) {
    case MemberKind::Column:
        for (const MbColumnType& type : lists.columns)
            check(type.mark, {type.mainBar, type.hoopBar});
        break;
    case MemberKind::Girder:
        for (const MbGirderType& type : lists.girders)
            check(type.mark, {type.mainBar, type.stirrupBar});
        break;
    case MemberKind::IsolatedFooting:
        for (const MbFootType& type : lists.isolatedFootings)
            check(type.mark, {type.bottomBarLx, type.bottomBarLy});
        break;
    default:
        break;
    }
    return unregistered;
}

/// What a detailer reads off a type in the table: its mark, floors, section and bars.
QStringList Signatures(const MemberSchedules& lists, MemberKind kind, const StdSettingsDB& settings)
{
    QStringList signatures;
    // The tests compare these strings and nothing else of the types. A field that has to survive
    // the trip through the drawing must be written into the string here, or a difference in it
    // goes unnoticed.
    switch (kind) {
    case MemberKind::Column:
        // The two strings fill %1 and %2 in one call, then each number takes the lowest marker
        // left. A 500 by 600 column with hoops at 200, and 150 at the ends, ends in "500x600
        // @200/150".
        for (const MbColumnType& type : lists.columns)
            signatures.append(u"%1 %2 %3x%4 @%5/%6"_s.arg(type.mark, type.GetFloorText())
                                  .arg(type.sizeX).arg(type.sizeY).arg(type.hoopSpacing).arg(type.hoopEndSpacing));
        break;
    case MemberKind::Girder:
        for (const MbGirderType& type : lists.girders) {
            QString text = u"%1 %2 %3"_s.arg(type.mark, type.GetFloorText(), type.GetSizeText());
            // Each position adds its own top, bottom and stirrup part, so a girder read back with
            // another number of positions gives a different string even where the bars agree.
            for (int position = 0; position < type.GetPositionCount(); ++position)
                text += u" | %1 / %2 / %3"_s.arg(type.GetMainBarText(settings, position, GirderFace::Top),
                                                  type.GetMainBarText(settings, position, GirderFace::Bottom),
                                                  type.GetStirrupText(settings, position));
            signatures.append(text);
        }
        break;
    case MemberKind::IsolatedFooting:
        for (const MbFootType& type : lists.isolatedFootings)
            signatures.append(u"%1 %2x%3x%4 D%5@%6 D%7@%8"_s.arg(type.mark).arg(type.lx).arg(type.ly).arg(type.depth)
                                  .arg(type.bottomBarLx.diameter).arg(type.bottomSpacingLx)
                                  .arg(type.bottomBarLy.diameter).arg(type.bottomSpacingLy));
        break;
    case MemberKind::Slab:
        for (const MbSlabType& type : lists.slabs) {
            // The letter is wrapped in a QString so that it can go in with the other strings in
            // one call; the thickness then fills %4.
            QString text = u"%1 %2 %3 %4"_s.arg(type.mark, type.GetFloorText(), QString(type.letter)).arg(type.thickness);
            // Both spans and all layers are written, blank or not, so a bar read into the wrong
            // layer changes the text. The slab letters come from the settings passed in, which is
            // why both sides of a comparison need the same ones.
            for (const SlabSpan span : {SlabSpan::Short, SlabSpan::Long})
                for (int layer = 0; layer < MbSlabType::kLayerCount; ++layer)
                    text += u' ' + type.GetBarText(settings.slabLetters, span, layer);
            signatures.append(text);
        }
        break;
    case MemberKind::Wall:
        // A wall gives one string for each of its rebar entries, not one for each type, since
        // thickness and bars belong to the entry. A wall without entries leaves no string at all.
        for (const MbWallType& type : lists.walls)
            for (const MbWallRebar& entry : type.rebars)
                signatures.append(u"%1 %2 %3 %4 %5"_s.arg(type.mark, entry.FormatFloorText())
                                      .arg(entry.thickness)
                                      .arg(entry.FormatVertText(WallFace::Inner, false),
                                           entry.FormatHorzText(WallFace::Inner, false)));
        break;
    default:
        break;
    }
    // The grade complaints follow the types in the same list. A bar scanned with the wrong grade
    // can therefore fail the comparison although the signatures above, which mostly show sizes and
    // spacings, still match.
    return signatures + UnregisteredBars(lists, kind, settings);
}

// A template because each kind has its own list class; it needs only elements with a `floors`
// member. Footings and walls are not passed through it: the footing signature shows no floors, and
// the wall signature takes them from its rebar entries.
template <class List>
void NormalizeFloors(List& list)
{
    for (auto& type : list)
        type.floors.Normalize();
}

// Picks the reader for the kind and the one layout it is to expect, and appends what it reads to
// the matching list of `into`. The layouts have to suit both the tables that the maker draws and
// the sample drawings, as both tests come through here.
ScanReport ScanAs(MemberKind kind, const UcGridTable& table, const ScanContext& context, MemberSchedules& into)
{
    switch (kind) {
    case MemberKind::Column:
        return ScanColumnSchedule(table, ColumnScanFormat::HeadingBlocks, context, into.columns);
    case MemberKind::Girder:
        return ScanGirderSchedule(table, {}, context, into.girders);
    case MemberKind::IsolatedFooting:
        return ScanFootingSchedule(table, FootingScanFormat::SevenColumns, context, into.isolatedFootings);
    case MemberKind::Slab:
        return ScanSlabSchedule(table, SlabScanFormat::ByHeadings, context, into.slabs);
    case MemberKind::Wall:
        return ScanWallSchedule(table, WallScanFormat::RowTable, context, into.walls);
    default:
        return {};
    }
}

// Owns the building whose sample types are drawn and then compared, and a drawing environment that
// is installed for the length of each test.
class ScheduleScanBack : public testing::Test {
protected:
    ScheduleScanBack()
    {
        // The environment installed before is kept so that the destructor can put it back. That
        // happens in the destructor's body, while `environment_` still exists, so no pointer to a
        // destroyed member stays installed.
        previous_ = InstallDrawingEnvironment(&environment_);
        building.settings.ResetSection();
        FillSampleSchedules(schedules, building.settings);
    }
    ~ScheduleScanBack() override { InstallDrawingEnvironment(previous_); }

    /// The table that the plug-in recognises in a window round everything drawn, with room to spare as a
    /// user drags it, read as `kind`.
    QStringList ScanDrawing(test::TestCad& cad, MemberKind kind)
    {
        // The window is the extents grown by this much on every side: a drawing from (0, 0) to
        // (5000, 3000) is picked from (-1000, -1000) to (6000, 4000).
        constexpr double kRoom = 1000;
        const auto drawn = cad.Db().DrawingExtents();
        const TableRequest request{.window = LineSegment{{drawn.min.x - kRoom, drawn.min.y - kRoom, 0},
                                                         {drawn.max.x + kRoom, drawn.max.y + kRoom, 0}}};
        UcGridTable table;
        // Recognition runs inside a command and its result is fetched afterwards. The && keeps the
        // fetch from running when no table was recognised.
        const bool read = cad.FromCommand([&] { return RecognizeTable(cad.link, request).has_value(); }) &&
                          ReadRecognizedTable(cad.link, table);
        // Failures come back as a one-line list, so the caller's comparison fails and prints the
        // reason.
        if (!read)
            return {u"no table"_s};
        TestBuilding scratch;
        // The scan works with the building's own settings, but the copy brings the sample types
        // along. All five lists are emptied first; otherwise the signatures could match without
        // anything having been read from the drawing.
        scratch.settings = building.settings;
        MemberSchedules& lists = GetSchedules(scratch.settings);
        lists.columns.Clear();
        lists.girders.Clear();
        lists.isolatedFootings.Clear();
        lists.slabs.Clear();
        lists.walls.Clear();
        const ScanReport report = ScanAs(kind, table, ScanContext{.settings = scratch.settings}, lists);
        if (!report.found)
            return {u"nothing found: "_s + report.warning};
        // As the wizard keeps them: floors as the building writes them.
        NormalizeFloors(lists.columns);
        NormalizeFloors(lists.girders);
        NormalizeFloors(lists.slabs);
        return Signatures(lists, kind, scratch.settings);
    }

    TestBuilding building;
    // Refers into the settings of `building`, so it must be declared after it. Filling the
    // schedules changes what the table maker draws.
    MemberSchedules& schedules = GetSchedules(building.settings);

private:
    DrawingEnvironment environment_;
    DrawingEnvironment* previous_ = nullptr;
};

// A kind added here also needs a case in Signatures and in ScanAs.
constexpr MemberKind kTableKinds[] = {MemberKind::Column, MemberKind::Girder, MemberKind::IsolatedFooting,
                                      MemberKind::Slab, MemberKind::Wall};

TEST_F(ScheduleScanBack, EachKindsDrawnScheduleScansBackIntoItsTypes)
{
    for (const MemberKind kind : kTableKinds) {
        // A new drawing for each kind, because the scan window is taken round everything drawn and
        // would otherwise take in the earlier tables too.
        test::TestCad cad;
        MemberTableMaker maker(building.settings, GetDefaultGradeLetters());
        // Answers for every picture that its extents are not known, so the maker gets no picture
        // sizes to work with.
        maker.pictureExtents = [](const QString&) { return std::optional<Extents>(); };
        ASSERT_TRUE(maker.Fill(kind, {0, 0, 0}));
        ASSERT_TRUE(cad.FromCommand([&] { return DrawEntListWithEnv(cad.link, maker).has_value(); }));
        EXPECT_EQ(ScanDrawing(cad, kind), Signatures(schedules, kind, building.settings))
            << static_cast<int>(kind);
    }
}

TEST_F(ScheduleScanBack, EachSampleScheduleScansOnceExploded)
{
    for (const SampleSchedule& sample : kSampleSchedules) {
        test::TestCad cad;
        const QString name = QString::fromUtf16(sample.name);
        const QString path = GetSupportDrawingPath(name);
        UcEntList insert;
        insert.AddInsert(path, name, {.point = {0, 0, 0}});
        // The block's definition goes in before the reference that names it, and the last entity
        // is asked for within the same command, when it is the new reference. If either step fails
        // there is no id and the test stops below.
        const std::optional<UcEntId> reference = cad.FromCommand([&] {
            return InsertDrawingBlock(cad.link, path, name) && DrawEntList(cad.link, insert) ? GetLastEnt(cad.link)
                                                                                            : std::nullopt;
        });
        ASSERT_TRUE(reference) << name.toStdString();
        // A block is one entity to the plug-in: no table until it is exploded.
        EXPECT_NE(ScanDrawing(cad, sample.kind), Signatures(schedules, sample.kind, building.settings));
        const UcEntId references[] = {*reference};
        ASSERT_TRUE(cad.FromCommand([&] { return ExplodeBlocks(cad.link, references).has_value(); }));
        EXPECT_EQ(ScanDrawing(cad, sample.kind), Signatures(schedules, sample.kind, building.settings))
            << name.toStdString();
    }
}

} // namespace
} // namespace kestrane
