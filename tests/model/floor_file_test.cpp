/*
 * Tests how one floor with its members, rebar objects and pour areas is saved and read back. Most
 * tests fill the site's floor, save it and read the file into a separate floor object, so that
 * results can't come from memory. They also fix what happens when reading goes wrong: a file that
 * is unfit as a whole is refused, while single objects that can't be restored are left out and
 * listed in the result. The rest cover the backup file and the removal of members together with
 * their rebar objects.
 */
#include "model/member_kinds.h"
#include "model/model_file.h"
#include "platform/safe_file.h"
#include "records/typed_reader.h"
#include "support/members/test_site.h"

#include <QFile>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr int kFloor = 2;

// Holds a site whose floor 2 is the one being saved, and reads its file into further floor
// objects. Those objects share the site's building and floor number, so they resolve to the same
// path, but the site's own floor stays as it was.
class FloorFileTest : public ::testing::Test {
protected:
    TestSite site;

    FloorObject& Floor() { return site.GetFloor(kFloor); }
    QString Path() { return Floor().GetDbfPath(); }

    /// A fresh floor object read from the file.
    std::unique_ptr<FloorObject> Reread(FileResult* result = nullptr)
    {
        // The floor is returned even when loading fails, which lets a test confirm that a refused
        // file left it empty. Callers that care about the outcome pass a result to receive it.
        auto floor = std::make_unique<FloorObject>(&site.GetBuilding(), kFloor);
        const FileResult read = floor->Load();
        if (result)
            *result = read;
        return floor;
    }
};

TEST_F(FloorFileTest, KeepsMembersRebarObjectsAndPourAreas)
{
    // The last argument gives C1 a rebar object, while C2 is added without one. This is why a
    // single rebar object is expected after reading.
    QoTestMember& c1 = site.AddMember(kFloor, u"C1"_s, {0, 0, 0}, true);
    c1.SetTopLevel(3000);
    c1.SetFck(30);
    QoTestMember& c2 = site.AddMember(kFloor, u"C2"_s, {5000, 0, 0});
    static_cast<RbTestObject*>(Floor().FindRbObject(&c1))->barCount = 12;
    // The boundary repeats its first point to close itself and so keeps 5 points. The two areas
    // are given by 4 corners each and share the edge at x = 5000, which yields the one division
    // line direction checked at the end.
    Floor().pourAreas.boundary.points = {{0, 0, 0}, {10000, 0, 0}, {10000, 8000, 0}, {0, 8000, 0}, {0, 0, 0}};
    Floor().pourAreas.AddArea(std::vector<UcPoint>{{0, 0, 0}, {5000, 0, 0}, {5000, 8000, 0}, {0, 8000, 0}});
    Floor().pourAreas.AddArea(std::vector<UcPoint>{{5000, 0, 0}, {10000, 0, 0}, {10000, 8000, 0}, {5000, 8000, 0}});

    const FileResult saved = Floor().Save();
    ASSERT_TRUE(saved.IsOk());
    EXPECT_TRUE(saved.dropped.isEmpty());

    FileResult read;
    const auto floor = Reread(&read);
    ASSERT_TRUE(read.IsOk()) << DescribeFileResult(read).toStdString();
    ASSERT_EQ(floor->GetMemberCount(), 2);
    // Members are found by id because the floor read from the file holds its own objects, not c1
    // and c2.
    const auto* first = dynamic_cast<QoTestMember*>(floor->FindMember(c1.GetId()));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), u"C1"_s);
    EXPECT_EQ(first->GetTopLevel(), 3000);
    EXPECT_EQ(first->GetFck(), 30);
    EXPECT_EQ(first->GetFloor(), kFloor);
    EXPECT_EQ(floor->FindMember(c2.GetId())->GetName(), u"C2"_s);

    ASSERT_EQ(floor->GetRbObjectCount(), 1);
    const auto* object = dynamic_cast<RbTestObject*>(floor->GetRbObject(0));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->barCount, 12);
    EXPECT_EQ(object->GetFirstMember(), first) << "the reference is linked to the member read";

    ASSERT_EQ(floor->pourAreas.GetCount(), 2);
    EXPECT_EQ(floor->pourAreas.boundary.points.GetCount(), 5);
    UcCurveArray lines;
    UcArrayTemplate<int> directions;
    ASSERT_TRUE(floor->pourAreas.GetArea(0)->GetDivisionLines(lines, directions));
    EXPECT_EQ(directions, (UcArrayTemplate<int>{1})) << "the neighbour is poured later";
}

TEST_F(FloorFileTest, RefusesDamagedAndNewerFilesAndLeavesThemAlone)
{
    site.AddMember(kFloor, u"C1"_s, {0, 0, 0}, true);
    ASSERT_TRUE(Floor().Save().IsOk());
    const QByteArray good = *ReadWholeFile(Path());

    UcTypedBuffer newer;
    ASSERT_TRUE(newer.Parse(good));
    UcTypedBuffer rewritten;
    rewritten.WriteString(FloorObject::kFileTag);
    rewritten.WriteInt(FloorObject::kFileVersion + 1);
    // Items 0 and 1 are the tag and the version, both written anew above, so copying starts at
    // item 2.
    rewritten.AppendItems(newer, 2);
    UcTypedBuffer foreign;
    foreign.WriteString(u"SOMETHING_ELSE");
    // Only the tag is replaced here. The version and everything after it follow from item 1.
    foreign.AppendItems(newer, 1);
    UcTypedBuffer shortened;
    // All items are kept and one number is added behind them. The buffer is well formed, but
    // something is left over once the floor has been read, and that counts as damage.
    shortened.AppendItems(newer);
    shortened.WriteInt(7);

    const struct {
        const char* what;
        QByteArray bytes;
        FileStatus expected;
    } cases[] = {
        {"truncated", good.left(good.size() / 2), FileStatus::Damaged},
        {"empty", QByteArray(), FileStatus::Damaged},
        {"newer", rewritten.Serialize(), FileStatus::Newer},
        {"foreign", foreign.Serialize(), FileStatus::Foreign},
        {"with trailing items", shortened.Serialize(), FileStatus::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteFileSafely(Path(), c.bytes));
        FileResult read;
        const auto floor = Reread(&read);
        EXPECT_EQ(read.status, c.expected);
        EXPECT_EQ(floor->GetMemberCount(), 0);
        EXPECT_EQ(FloorObject::CheckFile(Path()).status, c.expected);

        // The floor in memory keeps what it had, and the file is not written over.
        EXPECT_FALSE(Floor().LoadFile(Path()).IsOk());
        EXPECT_EQ(Floor().GetMemberCount(), 1);
        EXPECT_EQ(*ReadWholeFile(Path()), c.bytes);
    }
}

TEST_F(FloorFileTest, NamesTheObjectsThatCannotBeRead)
{
    constexpr auto kGoneKind = static_cast<MemberKind>(51);
    // The kind is registered just long enough to create and save its objects. It is unregistered
    // before reading, so the file then holds a kind that no factory can build.
    RegisterMemberKind({kGoneKind, [] { return std::make_unique<QoTestMember>(false); },
                        [] { return std::make_unique<RbTestObject>(); }});
    site.AddMember(kFloor, u"C1"_s, {0, 0, 0}, true);
    QoTestMember& gone = site.AddMember(kFloor, u"X9"_s, {0, 0, 0});
    // The kind is changed before the rebar object is added, so that the object is made for the new
    // kind.
    gone.SetKindColor(kGoneKind, 1);
    Floor().AddRbObjectFor(&gone);
    ASSERT_TRUE(Floor().Save().IsOk());
    UnregisterMemberKind(kGoneKind);

    FileResult read;
    const auto floor = Reread(&read);
    // Dropped objects don't make the read fail. X9 and its rebar object are listed, the member
    // first, while C1 and its rebar object are kept.
    ASSERT_TRUE(read.IsOk());
    EXPECT_EQ(floor->GetMemberCount(), 1);
    EXPECT_EQ(floor->GetRbObjectCount(), 1);
    ASSERT_EQ(read.dropped.size(), 2);
    EXPECT_TRUE(read.dropped[0].contains(u"X9"_s));
    EXPECT_FALSE(DescribeFileResult(read).isEmpty());
}

TEST_F(FloorFileTest, DropsRebarObjectsWhoseMembersAreGoneOrThatNoLongerStand)
{
    QoTestMember& c1 = site.AddMember(kFloor, u"C1"_s, {0, 0, 0}, true);
    QoTestMember& c2 = site.AddMember(kFloor, u"C2"_s, {1000, 0, 0}, true);
    // An object that doesn't refresh is dropped while saving, not while reading, so the file
    // already lacks it.
    static_cast<RbTestObject*>(Floor().FindRbObject(&c2))->refreshes = false;
    const FileResult saved = Floor().Save();
    ASSERT_TRUE(saved.IsOk());
    ASSERT_EQ(saved.dropped.size(), 1) << "the object whose type has gone is left out and named";
    EXPECT_TRUE(saved.dropped[0].contains(u"C2"_s));

    // A copy of the floor without its member C1 keeps a reference that leads nowhere.
    FloorObject other(&site.GetBuilding(), kFloor);
    ASSERT_TRUE(other.LoadFile(Path()).IsOk());
    // Taking C1 out also removes its rebar object. C2 lost its own in the save above, so none are
    // left and the orphan added next is the only one.
    other.TakeMember(other.FindMember(c1.GetId()));
    ASSERT_EQ(other.GetRbObjectCount(), 0);
    auto orphan = std::make_unique<RbTestObject>();
    // The orphan refers to the C1 of the site's floor, which the other floor no longer holds. The
    // save accepts this, and the read drops the object because its reference can't be linked.
    orphan->AddMember(&c1);
    other.AddRbObject(std::move(orphan));
    ASSERT_TRUE(other.Save().IsOk());

    FileResult read;
    const auto floor = Reread(&read);
    ASSERT_TRUE(read.IsOk());
    EXPECT_EQ(floor->GetRbObjectCount(), 0);
    EXPECT_EQ(read.dropped.size(), 1);
}

TEST_F(FloorFileTest, SavingKeepsThePreviousFileAsTheBackup)
{
    site.AddMember(kFloor, u"C1"_s, {0, 0, 0});
    ASSERT_TRUE(Floor().Save().IsOk());
    const QByteArray first = *ReadWholeFile(Path());
    site.AddMember(kFloor, u"C2"_s, {0, 0, 0});
    ASSERT_TRUE(Floor().Save().IsOk());

    // The second save moves the one-member file to the backup path byte for byte, and the backup
    // loads like an ordinary floor file.
    EXPECT_EQ(*ReadWholeFile(Path() + kBackupSuffix.toString()), first);
    FloorObject backup(&site.GetBuilding(), kFloor);
    ASSERT_TRUE(backup.LoadFile(Path() + kBackupSuffix.toString()).IsOk());
    EXPECT_EQ(backup.GetMemberCount(), 1);
}

TEST_F(FloorFileTest, RemovingAMemberRemovesItsRebarObjects)
{
    QoTestMember& c1 = site.AddMember(kFloor, u"C1"_s, {0, 0, 0}, true);
    site.AddMember(kFloor, u"C2"_s, {0, 0, 0}, true);
    const MemberKind kinds[] = {kTestKind};

    EXPECT_EQ(Floor().IndexRbObjectsByMember().at(&c1), Floor().FindRbObject(&c1));
    // The id is copied first so that the lookup after the removal doesn't go through c1.
    const auto removedId = c1.GetId();
    Floor().RemoveMember(&c1);
    EXPECT_EQ(Floor().GetRbObjectCount(), 1);
    EXPECT_FALSE(Floor().FindMember(removedId));
    // Deleting by kind takes C2 and its rebar object too, leaving the floor empty.
    Floor().DeleteMemberKinds(kinds);
    EXPECT_EQ(Floor().GetMemberCount(), 0);
    EXPECT_EQ(Floor().GetRbObjectCount(), 0);
    EXPECT_FALSE(Floor().IsConsistent());
}

} // namespace
} // namespace kestrane
