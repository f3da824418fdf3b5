// "벽체 일람박스" through the real host: the combined box of a wall type beside its mark, and the file
// in which the boxes keep their settings.
#include "cadlink/draw_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/read_requests.h"
#include "platform/strings.h"
#include "host/database/shapes.h"
#include "records/ent_forms.h"
#include "records/ent_list.h"
#include "schedule/member_schedules.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "utilities/wall_box.h"
#include "utilities/wall_box_settings.h"
#include "utilities/ui/wall_box_command.h"
#include "widgets/application_services.h"

#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace kestrane {
namespace {

using namespace test;

/// Five single floors: one horizontal bar throughout, the vertical bar changing above the third.
MbWallType MakeWallType()
{
    MbWallType type;
    type.Reset(u"W1"_s);
    // Five entries of one floor each must be combined by the command: floors 1 to 3 share D13@200
    // and floors 4 and 5 share D16@300, which makes two vertical rows, while D10@200 makes a
    // single horizontal one.
    for (int floor = 1; floor <= 5; ++floor) {
        MbWallRebar entry;
        entry.InitDefault();
        entry.SetFloorRange(floor, floor);
        EXPECT_TRUE(entry.ParseHorzText(u"D10@200"_s));
        EXPECT_TRUE(entry.ParseVertText(floor <= 3 ? u"D13@200"_s : u"D16@300"_s));
        type.rebars.Add(entry);
    }
    return type;
}

// A text of the drawing with its alignment point, kept so that the checks can look it up by its
// words.
struct Placed {
    QString text;
    UcPoint point;
};

TEST(WallBox, TheCombinedBoxHasItsVerticalPartAboveTheHorizontalOneAsOneGroup)
{
    TestCad cad;
    ScriptedPrompts prompts;
    TestBuilding building;
    GetSchedules(building.settings).walls.AddCopy(MakeWallType());
    UcEntList mark;
    mark.AddText(u"W1"_s, {0, 0}, 100, kMiddleCenter, 0, u"Standard"_s);
    cad.FromCommand([&] { return DrawEntList(cad.link, mark).value_or(UcEntId()); });
    // Remembers the last entity before the command, so that ReadEntsAfter later gives what the
    // command added and not the mark.
    const UcEntId before = GetLastEnt(cad.link).value_or(UcEntId());

    const UcPoint corner{5000, 3000};
    // The input is queued before the command starts and is used up in this order: the keyword, the
    // pick of the mark at the origin, then the corner of the box.
    cad.user.Type(u"3."_s).Click({0, 0}).Click(corner);
    cad.InCommand([&] { WallBoxCommand(cad.link, 0, u"벽체 일람박스"_s); });

    QoEntMake maker;
    maker.SetScale(100);
    // The text height at scale 100 is the unit of all sizes expected below.
    const double t = maker.GetTextHeight();
    const std::optional<UcEntList> drawn = ReadEntsAfter(cad.link, before);
    ASSERT_TRUE(drawn);
    std::vector<Placed> texts;
    std::set<UcEntId> groups;
    Extents nameBox;
    for (const UcEnt& ent : *drawn) {
        // Collects the group link of each new entity. A set with one member that is not none means
        // that they all belong to the same group.
        groups.insert(ent.firstRelated);
        // The extents run over all new polylines together, so one drawn outside the name box would
        // enlarge them and fail the size checks below.
        if (IsPolylineKind(ent.kind))
            UpdateExtents(nameBox, ent.points);
    }
    for (const drafter::ObjectId id : cad.Db().Entities())
        // The mark that was picked lies below the box.
        if (const auto* text = cad.Db().FindShape<drafter::Text>(id); text && text->alignmentPoint.y > 0)
            texts.push_back({text->text, text->alignmentPoint});
    EXPECT_EQ(groups.size(), 1u);
    EXPECT_FALSE(groups.begin()->IsNone());
    // Gives the first text with these words, or nothing, so that a missing text fails an assertion
    // instead of reading past the end.
    auto at = [&](const QString& text) {
        const auto found = std::ranges::find(texts, text, &Placed::text);
        return found == texts.end() ? std::optional<UcPoint>() : std::optional(found->point);
    };
    // Two vertical rows, 4.3 t high, then one horizontal row right below.
    ASSERT_TRUE(at(u"V"_s));
    EXPECT_NEAR(at(u"V"_s)->x, corner.x + 1.125 * t, 1e-3);
    // 2.15 t is half of the 4.3 t of the vertical part, so the V stands at mid-height beside both
    // rows.
    EXPECT_NEAR(at(u"V"_s)->y, corner.y - 2.15 * t, 1e-3);
    ASSERT_TRUE(at(u"H"_s));
    // The horizontal row is 2.15 t high like the others; its middle lies 1.075 t under the
    // vertical part, which is 5.375 t under the corner.
    EXPECT_NEAR(at(u"H"_s)->y, corner.y - 4.3 * t - 1.075 * t, 1e-3);
    EXPECT_EQ(std::ranges::count(texts, u"W1"_s, &Placed::text), 1) << "one name box, above the vertical part";
    EXPECT_NEAR(nameBox.min.x, corner.x, 1e-3);
    EXPECT_NEAR(nameBox.max.x - nameBox.min.x, 6.25 * t, 1e-3);
    // The name box floats above the corner with a gap of a third of the text height, and is one
    // row high.
    EXPECT_NEAR(nameBox.min.y, corner.y + t / 3, 1e-3);
    EXPECT_NEAR(nameBox.max.y - nameBox.min.y, 2.15 * t, 1e-3);
    // Starting at 0 is enough because the box begins at x 5000. The largest x of any line end
    // gives the full width.
    double right = 0;
    for (const UcEnt& ent : *drawn)
        if (ent.kind == EntKind::Line)
            for (const UcPoint& point : ent.points)
                right = std::max(right, point.x);
    EXPECT_NEAR(right - corner.x, 19.75 * t, 1e-3);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"wall_box_in_host"_s));

    // Lists the number of entities in each group, in the order the database gives them, so the
    // comparison after reopening also notices a lost, added or reordered group.
    const auto groupSizes = [&] {
        std::vector<std::size_t> sizes;
        for (const drafter::ObjectId group : cad.Db().Groups())
            sizes.push_back(cad.Db().GroupEntities(group).size());
        return sizes;
    };
    const std::vector<std::size_t> sizes = groupSizes();
    cad.SaveAndReopen();
    EXPECT_EQ(groupSizes(), sizes) << "a saved and reopened drawing keeps the box as its group";
}

TEST(WallBox, ACancelAtThePickOrTheDragDrawsNothing)
{
    TestCad cad;
    ScriptedPrompts prompts;
    TestBuilding building;
    GetSchedules(building.settings).walls.AddCopy(MakeWallType());
    UcEntList mark;
    mark.AddText(u"W1"_s, {0, 0}, 100, kMiddleCenter, 0, u"Standard"_s);
    cad.FromCommand([&] { return DrawEntList(cad.link, mark).value_or(UcEntId()); });
    const UcEntId before = GetLastEnt(cad.link).value_or(UcEntId());
    // The first round escapes at the pick of the mark; the second clicks the mark first, so that
    // the Escape meets the drag of the box.
    for (const bool atDrag : {false, true}) {
        if (atDrag)
            cad.user.Click({0, 0});
        cad.user.Escape();
        cad.InCommand([&] { WallBoxCommand(cad.link, 1, u"벽체 일람박스"_s); });
        const std::optional<UcEntList> drawn = ReadEntsAfter(cad.link, before);
        // No list and an empty list both mean that nothing was added.
        EXPECT_TRUE(!drawn || drawn->IsEmpty()) << atDrag;
    }
}

/// Picks the menu's entry `index`, from 0, with the keys, and answers whether `checked` is marked.
ModalScript::Step PickMenuEntry(int index, const QString& checked, bool& marked)
{
    // The step runs later, when the menu opens, so it copies the index and the text. It writes
    // through `marked`, which therefore has to outlive the script, and leaves it unchanged if no
    // entry has the text.
    return [index, checked, &marked](QWidget& window) {
        const auto* menu = qobject_cast<QMenu*>(&window);
        ASSERT_TRUE(menu);
        for (const QAction* action : menu->actions())
            if (action->text() == checked)
                marked = action->isChecked();
        // A menu opens with no active entry, so the first Down reaches entry 0 and entry 1 needs
        // two presses.
        for (int i = 0; i <= index; ++i)
            QTest::keyClick(&window, Qt::Key_Down);
        QTest::keyClick(&window, Qt::Key_Return);
    };
}

TEST(WallBox, TheSixthKeywordHidesTheNameBoxAndTheFileKeepsTheLastChoice)
{
    TestCad cad;
    ScriptedPrompts prompts;
    TestBuilding building;
    const QString file = Services().CfgFilePath(kWallBoxFile);
    // Settings left by an earlier run would change which entry is marked first, so the test starts
    // without the file.
    QFile::remove(file);
    GetSchedules(building.settings).walls.AddCopy(MakeWallType());
    UcEntList mark;
    mark.AddText(u"W1"_s, {0, 0}, 100, kMiddleCenter, 0, u"Standard"_s);
    cad.FromCommand([&] { return DrawEntList(cad.link, mark).value_or(UcEntId()); });
    const UcEntId before = GetLastEnt(cad.link).value_or(UcEntId());

    bool showMarked = false;
    bool hideMarked = false;
    {
        // Both steps choose the second entry, Hide. The first menu must still mark Show; the
        // second must mark Hide, chosen a moment before.
        const ModalScript script({PickMenuEntry(1, u"부재명 Show"_s, showMarked),
                                  PickMenuEntry(1, u"부재명 Hide"_s, hideMarked)});
        // Escape ends the command with nothing drawn, yet the choice made before it must be in the
        // file.
        cad.user.Type(u"6."_s).Type(u"6."_s).Escape();
        cad.InCommand([&] { WallBoxCommand(cad.link, 1, u"벽체 일람박스"_s); });
    }
    EXPECT_TRUE(showMarked) << "the name box shows at first";
    EXPECT_TRUE(hideMarked) << "the second menu marks the first choice";
    WallBoxSettings stored;
    ASSERT_TRUE(stored.Read(file));
    EXPECT_FALSE(stored.showName);

    // This run opens no menu, so a missing name box can come only from the choice kept by the run
    // before.
    cad.user.Type(u"3."_s).Click({0, 0}).Click({5000, 3000});
    cad.InCommand([&] { WallBoxCommand(cad.link, 0, u"벽체 일람박스"_s); });
    const std::optional<UcEntList> drawn = ReadEntsAfter(cad.link, before);
    ASSERT_TRUE(drawn && !drawn->IsEmpty());
    for (const UcEnt& ent : *drawn)
        EXPECT_FALSE(ent.kind == EntKind::Text && ent.text.startsWith(u"W1"_s)) << "no name box above the box";
    // Removes the file again so that later tests do not start with a hidden name box.
    QFile::remove(file);
}

TEST(WallBox, TheSettingsFileReadsBackAndAForeignOneGivesTheDefaults)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"walldbbox.cfg"_s);
    // The scale and the name switch differ from the defaults of 100 and true, so a read that
    // changed nothing would be noticed.
    const WallBoxSettings written{.scale = 50, .color = 2, .showName = false};
    ASSERT_TRUE(written.Write(path));
    WallBoxSettings read;
    ASSERT_TRUE(read.Read(path));
    EXPECT_EQ(std::tie(read.scale, read.color, read.showName), std::tie(written.scale, written.color, written.showName));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Two bytes short, the file no longer has the form that Write gave it. Read must refuse it and
    // leave 100 and true, not the 50 and false stored in it.
    file.resize(file.size() - 2);
    file.close();
    WallBoxSettings defaults;
    EXPECT_FALSE(defaults.Read(path));
    EXPECT_EQ(defaults.scale, 100);
    EXPECT_TRUE(defaults.showName);
}

} // namespace
} // namespace kestrane
