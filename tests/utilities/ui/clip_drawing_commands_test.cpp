/*
 * Copies entities out of one drawing and pastes them into another through DrawingEntities, whose
 * number selects copy (1), start of paste (2) or placing (kPlaceClip). The clip travels in the
 * file at GetClipDrawingPath, which is how it gets from document to document. Clicks are queued in
 * cad.user before the command that uses them runs. The tests then read circles back from the
 * active document, or the texts of the prompts.
 */
#include "utilities/ui/clip_drawing_commands.h"

#include "host/database/database.h"
#include "host/database/entity.h"
#include "host/database/shapes.h"
#include "platform/strings.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kestrane {
namespace {

using namespace test;

// The bound is inclusive and other shapes are ignored. A bound left of the whole drawing, such as
// -1000, counts the circles of the entire drawing.
int CountCirclesAt(TestCad& cad, double x)
{
    int count = 0;
    for (const drafter::ObjectId id : cad.Db().Entities())
        if (const auto* circle = cad.Db().FindShape<drafter::Circle>(id); circle && circle->center.x >= x)
            ++count;
    return count;
}

struct ClipDrawing : testing::Test {
    TestCad cad;
    ScriptedPrompts prompts;

    // The clip file is not part of the TestCad, so one left by an earlier test could otherwise be
    // pasted here.
    ClipDrawing() { QFile::remove(GetClipDrawingPath()); }

    void Copy(const UcPoint& from, const UcPoint& to)
    {
        cad.user.Click(from).Click(to).Enter();
        cad.InCommand([&] { DrawingEntities(cad.link, 1, u"도면 엔티티"_s); });
    }
    void Paste(const UcPoint& at)
    {
        // Pasting takes two commands with the click between them: the first prepares the clip, the
        // second places it at the point.
        cad.InCommand([&] { DrawingEntities(cad.link, 2, u"도면 엔티티"_s); });
        cad.user.Click(at);
        cad.InCommand([&] { DrawingEntities(cad.link, kPlaceClip, u"도면 엔티티"_s); });
    }
};

TEST_F(ClipDrawing, ACopyPastesAtThePickedPointAndASecondCopyReplacesTheFirst)
{
    for (const double x : {0.0, 200.0, 400.0})
        cad.Add(drafter::Circle{{x, 0}, 50});
    // Lies far above the first selection window, which ends at y 100, so only the second copy
    // picks it up.
    cad.Add(drafter::Circle{{0, 5000}, 80});

    Copy({-100, -100}, {500, 100});
    EXPECT_TRUE(cad.printed.contains(u"3개의 엔티티를 복사했습니다"_s)) << cad.printed.toStdString();
    // Kept so that this document can be activated again for the second copy, once another has
    // become current.
    drafter::Document& first = cad.editor.Doc();
    cad.editor.Docs().New();
    ASSERT_NE(&cad.editor.Doc(), &first);
    Paste({10000, 0});
    EXPECT_EQ(CountCirclesAt(cad, 9000), 3) << cad.user.Messages().join(u'|').toStdString();
    EXPECT_EQ(CountCirclesAt(cad, -1000), 3) << "the second drawing holds only what was pasted";
    // The copied box, from (-50, -50) to (450, 50), is placed by its lower left corner.
    std::vector<UcPoint> centres;
    for (const drafter::ObjectId id : cad.Db().Entities())
        if (const auto* circle = cad.Db().FindShape<drafter::Circle>(id))
            centres.push_back(circle->center);
    // The order in which pasted entities are stored is not part of the check, so they are sorted
    // by x.
    std::ranges::sort(centres, {}, &UcPoint::x);
    // The corner (-50, -50) lands on (10000, 0), a shift of (10050, 50), so the centres at x 0,
    // 200 and 400 come to 10050, 10250 and 10450.
    EXPECT_EQ(centres, (std::vector<UcPoint>{{10050, 50}, {10250, 50}, {10450, 50}}));

    cad.editor.Docs().Activate(first);
    Copy({-100, 4900}, {100, 5100});
    cad.editor.Docs().New();
    Paste({20000, 0});
    EXPECT_EQ(CountCirclesAt(cad, -1000), 1) << "the second selection, not the first";
    EXPECT_TRUE(prompts.Texts().isEmpty()) << prompts.Texts().join(u'|').toStdString();
}

TEST_F(ClipDrawing, AClipOfThreeHoursAgoAsksForACopyFirst)
{
    cad.Add(drafter::Circle{{0, 0}, 50});
    Copy({-100, -100}, {100, 100});
    QFile clip(GetClipDrawingPath());
    ASSERT_TRUE(clip.open(QIODevice::ReadWrite));
    // The clip's age is read from the file's modification time, so setting that back three hours
    // saves a real wait. Qt can set it only while the file is open.
    clip.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600), QFileDevice::FileModificationTime);
    clip.close();
    cad.InCommand([&] { DrawingEntities(cad.link, 2, u"도면 엔티티"_s); });
    EXPECT_TRUE(prompts.Texts().contains(u"복사하기를 먼저 실행하십시오."_s));
}

} // namespace
} // namespace kestrane
