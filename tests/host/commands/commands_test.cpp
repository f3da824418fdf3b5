/*
 * Drives the editor by typed command lines and checks the drawing that results. A space or a line
 * break ends an answer, and an empty answer ends a selection or accepts a default. Answers queued
 * on `user` serve questions that a command asks in between. After each test the number of reported
 * failures must match the number that the test announced.
 */
#include "host/dxf/drawing_file.h"
#include "platform/user_folders.h"
#include "support/host/test_host.h"

#include <QDir>

namespace drafter::test {
namespace {

// Fixture that makes an unannounced failure message fail the test, even when the drawing looks
// right.
struct Commands : ::testing::Test, TestHost {
    void TearDown() override
    {
        EXPECT_EQ(failures.size(), expectedFailures) << failures.join(u'\n').toStdString();
    }

    // Falls back to a default shape when the last entity is of another type, so that a comparison
    // fails instead of dereferencing null.
    template <class T>
    const T& Last()
    {
        static const T kNone;
        const T* shape = Db().FindShape<T>(Db().LastEntity());
        return shape != nullptr ? *shape : kNone;
    }

    QTemporaryDir folder;
    int expectedFailures = 0;
};

TEST_F(Commands, DrawingTakesBackPointsAndEachCommandIsOneUndoStep)
{
    // The "u" takes back 5,5 and "c" closes to the start, which leaves three lines.
    Type(u"line 0,0 100,0 5,5 u 100,100 c "_s);
    EXPECT_EQ(Db().EntityCount(), 3U);
    EXPECT_EQ(Last<Line>(), (Line{{100, 100}, {0, 0}}));
    Type(u"pline 0,0 1,1 u 10,0 @0,10 c "_s);
    EXPECT_TRUE(Last<Polyline>().closed);
    EXPECT_EQ(Last<Polyline>().vertices.size(), 3U);
    // The text itself contains a space, so a line break ends it.
    Type(u"text 5,5 30 90 B1 보\n\n"_s);
    EXPECT_EQ(Last<Text>().text, u"B1 보");
    EXPECT_DOUBLE_EQ(Last<Text>().rotation, kQuarterTurn);
    // The second space repeats the undo, so the text and the polyline both go.
    Type(u"undo  "_s);
    EXPECT_EQ(Db().EntityCount(), 3U);
}

TEST_F(Commands, EditsUseTheImpliedSelectionAndSpareLockedLayers)
{
    const ObjectId locked = Add(Line{{0, 9}, {10, 9}}, u"GRID"_s);
    // This is a copy of the layer; locking takes effect when it is put back.
    Layer layer = *Db().Layers().Find(u"GRID"_s);
    layer.locked = true;
    Db().Put(layer);
    editor.Select({locked, Add(Line{{0, 0}, {10, 0}})});
    // The move uses the selection made beforehand and the rotation asks for the previous one with
    // "p". The line goes from (0, 0)-(10, 0) to (5, 0)-(15, 0) and then to (0, 5)-(0, 15).
    Type(u"move 0,0 5,0 rotate p  0,0 90 "_s);
    EXPECT_EQ(Last<Line>(), (Line{{0, 5}, {0, 15}}));
    Type(u"erase all  "_s);
    EXPECT_EQ(Db().Entities(), ObjectIds{locked});
    // The untouched start shows that the locked line was spared by the move as well.
    EXPECT_EQ(Last<Line>().start, UcPoint(0, 9));
}

TEST_F(Commands, FlattenPutsTheChosenEntitiesOnTheGroundAndLeavesTheOthers)
{
    const ObjectId raised = Add(Line{{0, 0, 500}, {100, 0, -20}});
    const ObjectId circle = Add(Circle{{50, 50, 300}, 10});
    // This line isn't selected and must keep its height of 700.
    const ObjectId other = Add(Line{{0, 0, 700}, {0, 10, 700}});
    editor.Select({raised, circle});
    Type(u"flatten "_s);
    ASSERT_TRUE(Db().FindShape<Line>(raised) && Db().FindShape<Circle>(circle));
    EXPECT_EQ(*Db().FindShape<Line>(raised), (Line{{0, 0}, {100, 0}}));
    EXPECT_EQ(Db().FindShape<Circle>(circle)->center, UcPoint(50, 50));
    EXPECT_DOUBLE_EQ(Db().FindShape<Circle>(circle)->radius, 10);
    EXPECT_EQ(Db().FindShape<Line>(other)->start.z, 700);
}

TEST_F(Commands, CopiesKeepDataAndGroupsAlsoThroughTheClipboard)
{
    Entity tag{Circle{{10, 10}, 10}};
    tag.SetXData(u"APP"_s, {{kXString, u"D13"_s}});
    // The circle comes last, so "l" picks it, and its group brings the line along.
    Db().AddAnonymousGroup(ObjectIds{Add(Line{{0, 0}, {5, 5}}), Db().Append(tag)});
    const auto expectCopyAt = [&](const UcPoint& center) {
        EXPECT_EQ(Last<Circle>().center, center);
        EXPECT_EQ(Db().Find(Db().LastEntity())->XData(u"APP"_s), tag.XData(u"APP"_s));
        EXPECT_EQ(Db().GroupsOf(Db().LastEntity()).size(), 1U);
    };
    Type(u"copy l  0,0 100,0 200,0  "_s);
    expectCopyAt({210, 10});
    // The original group and one for each of the two copies.
    EXPECT_EQ(Db().Groups().size(), 3U);
    // The copied pair's lower left corner is (200, 0), and the circle's centre lies (10, 10) from
    // it. Pasted at 50,50 the centre is therefore at (60, 60), in a new drawing that holds just
    // the pair.
    Type(u"copyclip l  new pasteclip 50,50 "_s);
    expectCopyAt({60, 60});
    EXPECT_EQ(Db().EntityCount(), 2U);
}

TEST_F(Commands, MirrorTextFollowsItsVariable)
{
    const ObjectId text = Add(Text{.text = u"G1"_s, .position = {10, 0}, .height = 5});
    Type(u"mirror l  0,0 0,1  "_s);
    EXPECT_LT(Db().EntityExtents(Db().LastEntity()).max.x, 0);
    // By default a mirrored text moves but stays readable.
    EXPECT_FALSE(Last<Text>().backward);
    Type(u"undo "_s);
    editor.Variables().Set(variable::kMirrText, 1);
    Type(u"mirror l  0,0 0,1 y "_s);
    // Answering "y" replaces the source, and the mirrored text keeps its id.
    EXPECT_EQ(Db().Entities(), ObjectIds{text});
    EXPECT_TRUE(Last<Text>().backward || Last<Text>().upsideDown);
}

TEST_F(Commands, AFileIsInsertedWithItsAttributesAndExploded)
{
    AttributeDefinition mark;
    mark.tag = u"MARK"_s;
    Add(Boxed(mark));
    Add(Line{{0, 0}, {10, 0}});
    const QString path = folder.filePath(u"기둥 C1.dxf"_s);
    // The path contains a space, so a line break ends it. The answers after the insertion point
    // are the scale, the rotation and the attribute's value.
    Type(u"saveas %1\nnew insert %1\n100,0 2 90 C7\n"_s.arg(path));
    ASSERT_EQ(Last<Insert>().attributes.size(), 1U);
    EXPECT_EQ(Last<Insert>().attributes[0].AsAnyText()->text, u"C7");
    Type(u"explode l  "_s);
    // The line of length 10 is doubled, turned upright and moved to x = 100.
    EXPECT_EQ(Last<Line>(), (Line{{100, 0}, {100, 20}}));
}

TEST_F(Commands, UnsavedWorkIsNeverDroppedUnasked)
{
    Add(Line{{0, 0}, {10, 0}});
    // Answers for the three commands below: the first quit is cancelled, the close is cancelled
    // when asked for a path, and the second quit tries to save into a folder that doesn't exist.
    user.Escape().Type(u"y"_s).Escape().Type(u"y"_s).Type(folder.filePath(u"no/such/folder"_s));
    for (const QString& command : {u"quit "_s, u"close "_s, u"quit "_s}) {
        Type(command);
    }
    // Of those three attempts, the failed save is the one that reports an error.
    expectedFailures = 1;
    ASSERT_FALSE(editor.HasQuit());
    EXPECT_FALSE(editor.Doc().HasFile());

    user.Type(u"y"_s).Type(folder.filePath(u"plan"_s));
    Type(u"quit "_s);
    EXPECT_TRUE(editor.HasQuit());
    // The name was typed without an extension, so this also checks that one is added.
    EXPECT_EQ(LoadDrawing(folder.filePath(u"plan.dxf"_s)).database->EntityCount(), 1U);
}

/// Backs out of every prompt, keeping the path that each offered.
class OfferedPaths final : public InputSource {
public:
    std::optional<InputEvent> Wait(const Prompt& prompt) override
    {
        paths.append(prompt.suggestion);
        return InputEvent{};
    }
    void Interrupt() override {}
    [[nodiscard]] Qt::KeyboardModifiers Modifiers() const override { return {}; }
    [[nodiscard]] kestrane::UcPoint Cursor() const override { return {}; }

    QStringList paths;
};

TEST_F(Commands, SaveAsOffersTheDrawingsFolder)
{
    const QString path = folder.filePath(u"a.dxf"_s);
    Type(u"saveas %1\nnew\n"_s.arg(path));
    OfferedPaths offered;
    // The recorder takes the place of the usual input for the two commands and must be removed
    // before it goes out of scope.
    editor.SetInputSource(&offered);
    Type(u"saveas\n"_s);
    // The first document already has a file, so its own path is offered. The unsaved second one
    // gets a name in the documents folder.
    editor.Docs().Activate(*editor.Docs().All().front());
    Type(u"saveas\n"_s);
    editor.SetInputSource(&user);
    EXPECT_EQ(offered.paths,
              (QStringList{QDir(kestrane::GetDocumentsFolder()).filePath(u"도면2.dxf"_s), path}));
}

TEST_F(Commands, AFileIsOpenOnceAndNotOverwrittenByAnotherDocument)
{
    const QString path = folder.filePath(u"a.dxf"_s);
    // The second saveas is refused because the other document holds that file. Opening the path
    // then switches to that document and doesn't load a third.
    Type(u"saveas %1\nnew saveas %1\nopen %1\n"_s.arg(path));
    expectedFailures = 1;
    EXPECT_EQ(editor.Docs().All().size(), 2U);
    EXPECT_EQ(editor.Doc().Path(), path);
}

} // namespace
} // namespace drafter::test
