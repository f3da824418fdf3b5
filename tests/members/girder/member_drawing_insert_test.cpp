/*
 * Fills the drawing folder of a test building with drawings of known extents, then checks which of
 * them InsertMemberDrawing picks and how it scales and places it. The insertion point and the file
 * list pass from one call to the next, so the sums expected later rest on the calls before. A null
 * member stands for the title drawing.
 */
#include "members/girder/member_drawing_insert.h"

#include "host/database/database.h"
#include "host/dxf/drawing_file.h"
#include "members/girder/rb_girder.h"
#include "model/building_object.h"
#include "records/ent_forms.h"
#include "records/ent_list.h"
#include "schedule/member_drawings.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"

#include <QDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// A drawing of one diagonal from the origin, so that its extents are `width` by `height`.
void WriteDrawing(const QString& folder, const QString& title, double width, double height)
{
    drafter::Database db;
    db.Append({drafter::Line{{0, 0}, {width, height}}});
    // SaveDrawing answers with an empty text on success. ASSERT_TRUE returns from this helper
    // alone, which is why the helper has to return void.
    ASSERT_TRUE(drafter::SaveDrawing(db, folder + u"/"_s + title + kMemberDrawingExtension).isEmpty());
}

struct MemberDrawingInsert : testing::Test {
    MemberDrawingInsert()
    {
        QDir().mkpath(folder);
        WriteDrawing(folder, kTitleDrawingName, 2000, 500);
        // The same mark on another floor: at height 5000 this one would be 5000 wide, against
        // 10000 for the drawing of floor 1, so a wrong choice shows in at.x.
        WriteDrawing(folder, u"2_G1"_s, 1000, 1000);
        WriteDrawing(folder, u"1_G1"_s, 3000, 1500);
    }

    // Declared before folder, whose initializer reads the building from it.
    TestGirders site;
    test::TestCad cad;
    QString folder = GetMemberDrawingFolder(site.GetBuilding().GetFolder());
};

TEST_F(MemberDrawingInsert, TheTitleAndTheDrawingOfTheMembersFloorStandSideBySideAtOneHeight)
{
    RbGirder& girder = site.AddGirder({{6000}, 600});
    UcEntList list;
    UcPoint at{100, 9000};
    QStringList files;
    ASSERT_TRUE(InsertMemberDrawing(cad.link, nullptr, list, at, 5000, files));
    EXPECT_EQ(files.size(), 3) << "the title lists the folder";
    EXPECT_DOUBLE_EQ(at.x, 100 + 2000 * 10.0);
    ASSERT_TRUE(InsertMemberDrawing(cad.link, girder.GetGirders()[0], list, at, 5000, files));
    EXPECT_DOUBLE_EQ(at.x, 100 + 20000 + 3000 * 5000 / 1500.0) << "the drawing of floor 1, not of floor 2";
    ASSERT_EQ(list.GetCount(), 2);
    const std::optional<InsertInfo> member = ReadInsert(list[1]);
    ASSERT_TRUE(member);
    EXPECT_TRUE(member->path.endsWith(u"/1_G1"_s + kMemberDrawingExtension)) << "the drawing of floor 1";
    // The point passed in marks the top of the row: the insert goes one height lower, at 4000.
    EXPECT_DOUBLE_EQ(member->point.y, 9000 - 5000);
    EXPECT_DOUBLE_EQ(member->scale, 5000 / 1500.0);
}

TEST_F(MemberDrawingInsert, AMemberWithoutADrawingAddsNothing)
{
    QFile::remove(folder + u"/1_G1"_s + kMemberDrawingExtension);
    RbGirder& girder = site.AddGirder({{6000}, 600});
    UcEntList list;
    UcPoint at;
    // The list comes in filled and names just the drawing of floor 2, which must not serve for a
    // member on floor 1.
    QStringList files{folder + u"/2_G1"_s + kMemberDrawingExtension};
    EXPECT_FALSE(InsertMemberDrawing(cad.link, girder.GetGirders()[0], list, at, 5000, files));
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(at.x, 0);
}

} // namespace
} // namespace kestrane
