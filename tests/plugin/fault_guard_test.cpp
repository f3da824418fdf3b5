/*
 * Checks how the plugin treats awkward input, and follows building data, the preview window, table
 * reading and the input box from request to result. Building data reaches the drawing through a
 * notice file that names a dictionary, a key and a data file; the plugin reads it when told the
 * notice's number. The tests write such files into temporary folders and compare what the drawing
 * holds afterwards. The other tests send requests through the link and look at the plugin's state
 * or at the widgets it opens.
 */
#include "host/display/scene.h"
#include "host/dxf/drawing_file.h"
#include "host/view/canvas.h"
#include "host/editor/document.h"
#include "platform/safe_file.h"
#include "plugin/cad/named_dictionaries.h"
#include "plugin/command_window.h"
#include "plugin/takeoff/building_data.h"
#include "plugin/ui/preview_window.h"
#include "records/typed_buffer.h"
#include "support/cad/test_cad.h"
#include "support/widgets/driver.h"

#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;
using enum LinkKey;

TEST(FaultGuards, AQuoteInALispPathCannotRunACommand)
{
    TestCad cad;
    // The only entity, so the count at the end shows whether an erase has run.
    cad.Add(drafter::Line{{0, 0}, {10, 0}});
    UcTypedBuffer items;
    // The quote and the bracket would end a string in a Lisp expression, and the rest would then
    // read as a command of its own. The path must stay one piece of text.
    items.AddKeyString(Text1, u"/x\") (command \"ERASE\" \"ALL\" \"\") (\""_s);
    cad.InCommand([&] { cad.Ask(LinkRequest::LoadLisp, items); });
    cad.Settle();
    EXPECT_EQ(cad.Db().Entities().size(), 1u);
}

TEST(FaultGuards, ABuildingFileThatDoesNotReadKeepsTheDrawingsCopy)
{
    TestCad cad;
    const QTemporaryDir folder;
    UcTypedBuffer building;
    building.Write(u"B1"_s, 3);
    const QString good = folder.filePath(u"Building.dbf"_s);
    const QString bad = folder.filePath(u"Broken.dbf"_s);
    ASSERT_TRUE(WriteFileSafely(good, building.Serialize()));
    ASSERT_TRUE(WriteFileSafely(bad, "no block"));
    // Writes two entries of three lines each: dictionary, key and file. Key 0 takes the file under
    // test and key 1 the one that reads.
    const auto notice = [&](const QString& file) {
        return WriteFileSafely(
            BuildingNoticePath(7),
            (u"Kestrane7\r\n0\r\n%1\r\nKestrane7\r\n1\r\n%2\r\n"_s.arg(file, good)).toUtf8());
    };
    ASSERT_TRUE(notice(good));
    // The number picks the notice file, the same 7 as in its path. The file is gone once it has
    // been worked through.
    StoreBuildingData(cad.Db(), 7);
    EXPECT_FALSE(QFileInfo::exists(BuildingNoticePath(7)));
    ASSERT_NE(GetDictObjectData(cad.Db(), u"Kestrane7"_s, u"0"_s), nullptr);
    ASSERT_NE(GetDictObjectData(cad.Db(), u"Kestrane7"_s, u"1"_s), nullptr);

    // Now key 0 names a file that doesn't parse. The copy from the first round must still be
    // there.
    ASSERT_TRUE(notice(bad));
    StoreBuildingData(cad.Db(), 7);
    UcTypedBuffer kept;
    ASSERT_TRUE(kept.Parse(*GetDictObjectData(cad.Db(), u"Kestrane7"_s, u"0"_s)));
    EXPECT_TRUE(kept.Equals(building));
}

TEST(SaveNotice, TheBuildingThatTheProgramNamesGoesIntoTheSavedDrawing)
{
    TestCad cad;
    const QTemporaryDir folder;
    UcTypedBuffer building;
    building.Write(u"B2"_s);
    const QString file = folder.filePath(u"Building.dbf"_s);
    ASSERT_TRUE(WriteFileSafely(file, building.Serialize()));
    // Plays the main program. When told that a save is under way it writes the notice and answers
    // its number, 2, by which the plugin finds the file. Other messages get 0.
    cad.onMessage = [&](const PeerMessage& message) -> qint64 {
        if (message.id != static_cast<int>(ProgramMessage::DrawingEvent) ||
            message.lParam != static_cast<qint64>(DrawingEvent::Saving))
            return 0;
        // EXPECT and not ASSERT, because a failed ASSERT returns without a value and so can't
        // stand in a function that returns one.
        EXPECT_TRUE(
            WriteFileSafely(BuildingNoticePath(2), (u"Kestrane2\r\n0\r\n%1\r\n"_s.arg(file)).toUtf8()));
        return 2;
    };
    cad.Ask(LinkRequest::GetCadInfo); // the program is the partner
    cad.editor.Docs().Save(cad.editor.Doc(), folder.filePath(u"plan.dxf"_s));
    cad.editor.Execute(u"SAVE"_s);
    // Reopening shows that the data went into the file during the save and not only into memory.
    cad.SaveAndReopen();
    const QByteArray* stored = GetDictObjectData(cad.Db(), u"Kestrane2"_s, u"0"_s);
    ASSERT_NE(stored, nullptr);
    UcTypedBuffer read;
    ASSERT_TRUE(read.Parse(*stored));
    EXPECT_TRUE(read.Equals(building));
}

TEST(Preview, LiesOverTheProgramsDialogAndShowsADrawingFile)
{
    TestCad cad;
    const QTemporaryDir folder;
    drafter::Database db;
    db.Append({drafter::Line{{0, 0}, {100, 100}}});
    const QString path = folder.filePath(u"member.dxf"_s);
    // SaveDrawing answers an error text, which is empty on success.
    ASSERT_TRUE(drafter::SaveDrawing(db, path).isEmpty());
    UcTypedBuffer place;
    place.AddKeyInt(Int7, static_cast<int>(PreviewAction::Place));
    place.AddKeyInt(Int5, 225);
    place.AddKeyHandle(Handle3, UcEntId{ToNumber(cad.ProgramWindow())});
    cad.Ask(LinkRequest::PlacePreview, place);
    ASSERT_NE(cad.Plugin().preview, nullptr);
    UcTypedBuffer load;
    load.AddKeyString(Text1, path);
    EXPECT_EQ(cad.Ask(LinkRequest::LoadPreviewDrawing, load).result, 1);
    // Each notch of the wheel away from the user magnifies by 1.5, each towards them by 0.5.
    const drafter::Scene& scene = *cad.Plugin().preview->ShownScene();
    // Later heights are compared with this one, so the test doesn't depend on the size of the
    // window.
    const double height = scene.Eye().Height();
    const auto turn = [&](int delta) {
        const QPointF at(10, 10);
        // Qt counts 120 for one notch; a positive value is away from the user.
        QWheelEvent wheel(at, at, {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&cad.Plugin().preview->View(), &wheel);
    };
    for (int notch = 0; notch < 3; ++notch)
        turn(120);
    // Three notches magnify by 1.5 * 1.5 * 1.5 = 3.375, and the visible height shrinks by as much.
    // One notch back halves the magnification to 1.6875, so it doesn't undo a notch forward.
    EXPECT_NEAR(scene.Eye().Height(), height / 3.375, 1e-9 * height);
    turn(-120);
    EXPECT_NEAR(scene.Eye().Height(), height / 1.6875, 1e-9 * height);
    load = {};
    load.AddKeyString(Text1, folder.filePath(u"missing.dxf"_s));
    EXPECT_EQ(cad.Ask(LinkRequest::LoadPreviewDrawing, load).result, 0);
    UcTypedBuffer remove;
    remove.AddKeyInt(Int7, static_cast<int>(PreviewAction::Remove));
    cad.Ask(LinkRequest::PlacePreview, remove);
    // Removing the preview clears the plugin's pointer, and a load without a window then answers
    // 0.
    EXPECT_EQ(cad.Plugin().preview, nullptr);
    EXPECT_EQ(cad.Ask(LinkRequest::LoadPreviewDrawing, load).result, 0);
}

TEST(FaultGuards, ATableWindowAtTheOriginIsHonoured)
{
    TestCad cad;
    // Three lines each way make a table of two rows and two columns with cells of 100 by 100. A
    // lies in the upper left cell, B in the lower right one.
    for (const double y : {0.0, 100.0, 200.0})
        cad.Add(drafter::Line{{0, y}, {200, y}});
    for (const double x : {0.0, 100.0, 200.0})
        cad.Add(drafter::Line{{x, 0}, {x, 200}});
    cad.Add(drafter::Text{.text = u"A"_s, .position = {40, 140}, .height = 10});
    cad.Add(drafter::Text{.text = u"B"_s, .position = {140, 40}, .height = 10});
    UcTypedBuffer window;
    // The first corner is (0, 0), the same as a point that was never set, so the window must not
    // be taken for missing on account of its coordinates.
    window.AddKeyPointList(Points11, std::array{UcPoint{0, 0}, UcPoint{200, 200}});
    const UcLinkArgs read = cad.FromCommand([&] { return cad.Ask(LinkRequest::RecognizeTable, window); });
    EXPECT_EQ(read.points11.size(), 2u);
    ASSERT_NE(cad.Plugin().state.drawnTable, nullptr);
    EXPECT_TRUE(cad.Plugin().state.drawnTable->windowGiven);
    EXPECT_EQ(cad.Plugin().state.drawnTable->GetRowCount(), 2);
}

TEST(InputBox, ChoicesMayBeTypedOver)
{
    TestCad cad;
    UcTypedBuffer items;
    items.AddKeyString(Text1, u"A\nB\nC"_s);
    items.AddKeyString(Text2, u"Layer"_s);
    items.AddKeyInt(Int14, 1);
    // The script must be in place before the request, which returns only once the box is closed.
    const test::ModalScript script({[](QWidget& box) {
        // The first choice is shown at the start. D isn't among the choices, yet it is accepted
        // and answered as typed.
        EXPECT_EQ(test::Find<QComboBox>(box, "value")->currentText(), u"A");
        test::Type(box, "value", u"D"_s);
        test::Click(box, "ok");
    }});
    const UcLinkArgs typed = cad.Ask(LinkRequest::InputBox, items);
    EXPECT_EQ(typed.result, 1);
    EXPECT_EQ(typed.text1, u"D");
}

} // namespace
} // namespace kestrane
