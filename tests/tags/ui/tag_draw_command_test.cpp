/*
 * Runs the tag commands from user input to finished drawing: tags are drawn through the dialog,
 * then edited, merged, turned into group tags or cleared of duplicates, and the drawing is read
 * back to see what stands there. Clicks, keywords and Enters are queued on cad.user before the
 * call that uses them, in the order it asks for them. Dialog edits that touch the drawing run
 * through InCommand, which gives them the host's command context. The preview lives on
 * kTemporaryLayer, so a count of 0 there shows that a command has tidied up.
 */
#include "tags/ui/tag_commands.h"

#include "base/messages.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "core/commands.h"
#include "host/editor/document.h"
#include "plugin/cad/ids.h"
#include "plugin/command_window.h"
#include "plugin/host_frame.h"
#include "settings/drawing/drawing_environment.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "tags/rebar_tag.h"
#include "tags/tag_editor.h"
#include "tags/tag_leaders.h"
#include "tags/tag_text.h"
#include "tags/ui/rebar_tag_dialog.h"
#include "widgets/grid/property_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

/// The block references that carry tag data, read back from the drawing.
UcEntList ReadTags(TestCad& cad)
{
    return cad
        .FromCommand([&] {
            return GetEntDataOfKinds(cad.link, {EntKind::Insert},
                                     {.application = kTagApplication, .onlyWithXData = true});
        })
        .value_or(UcEntList());
}

void EditRow(CSetRebarTagDlg& dialog, TagRow row, const QString& text)
{
    KtPropertyGridCtrl& grid = *dialog.BarGrid();
    const int at = grid.RowOfKey(static_cast<int>(row));
    ASSERT_GE(at, 0);

    // A preview drawn just before may take the first click for focusing the grid again.
    const bool edited = EditGridCell(grid, at, KtPropertyGridCtrl::kValueColumn, text) ||
                        EditGridCell(grid, at, KtPropertyGridCtrl::kValueColumn, text);
    ASSERT_TRUE(edited) << static_cast<int>(row);
    // Reading the cell back shows whether the dialog kept the value. A failed ASSERT leaves only
    // this helper, and the test goes on.
    ASSERT_EQ(grid.GetItemText(at, KtPropertyGridCtrl::kValueColumn), text);
}

void EditDimension(CSetRebarTagDlg& dialog, const QString& letter, const QString& text)
{
    KtPropertyGridCtrl& grid = *dialog.BarGrid();
    // A leg's row is looked up by its letter in the caption column; the first match is edited and
    // ends the search, and no match fails the test.
    for (int row = 0; row < grid.GetRowCount(); ++row) {
        if (grid.GetItemText(row, KtPropertyGridCtrl::kCaptionColumn) == letter) {
            ASSERT_TRUE(EditGridCell(grid, row, KtPropertyGridCtrl::kValueColumn, text));
            return;
        }
    }
    FAIL() << "no row " << letter.toStdString();
}

/// D13 at 200, five bars in two places, A = 1500.
void TypeTheBar(TestCad& cad, CSetRebarTagDlg& dialog)
{
    // The edits run in the host's command context, because the dialog draws its preview into the
    // drawing as values change. The spacing box is clicked only when it is off, since a click on a
    // ticked box would clear it.
    cad.InCommand([&] {
        EditRow(dialog, TagRow::Count, u"5"_s);
        EditRow(dialog, TagRow::Size, u"13"_s);
        // The dialog keeps its options from the last time it was open.
        if (!dialog.findChild<QCheckBox*>(u"showSpacing"_s)->isChecked())
            Click(dialog, "showSpacing");
        EditRow(dialog, TagRow::Spacing, u"200"_s);
        EditRow(dialog, TagRow::Places, u"2"_s);
        EditDimension(dialog, u"A"_s, u"1500"_s);
    });
}

void DrawTypedTag(TestCad& cad, const UcPoint& at)
{
    // The place is queued first: item 1 takes it from the user's input, not from a parameter.
    cad.user.Click(at);
    std::unique_ptr<CSetRebarTagDlg> dialog(cad.FromCommand([] { return OpenTagDialog(1, nullptr); }));
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    TypeTheBar(cad, *dialog);
    cad.InCommand([&] { Click(*dialog, "ok"); });
}

/// The program's core bound to the test host, as when the plug-in starts it: commands reach the host
/// through the core's link, and the host's kind is the one its plug-in reports.
struct CoreInHost {
    explicit CoreInHost(TestCad& cad) : core(RunMode::FromPlugin, 0)
    {
        // `bound` keeps the outcome for the test to check, because a constructor has no result.
        bound = core.BindCadLink(cad.Plugin().Frame().Token(), BindMode::Quiet);
        theCore = &core;
    }
    // Cleared before the member `core` is destroyed, which happens after this body, so theCore is
    // not left pointing to a dead core.
    ~CoreInHost() { theCore = nullptr; }
    // A copy would clear theCore while the first one still lives.
    CoreInHost(const CoreInHost&) = delete;
    CoreInHost& operator=(const CoreInHost&) = delete;

    CAppCore core;
    bool bound = false;
};

/// Where a tag stands, and a window around all of its pieces.
struct TagPlace {
    UcPoint point;
    UcPoint low;
    UcPoint high;
};

TagPlace GetTagPlace(const UcEnt& tag)
{
    constexpr double kMargin = 10;
    // points[0] is the insertion point, points[1] and points[2] are the low and high corners; the
    // 10 on each side lets a window take the tag whole. The tag must therefore have been read back
    // from the drawing with all three points.
    return {tag.points[0], tag.points[1] - UcPoint(kMargin, kMargin),
            tag.points[2] + UcPoint(kMargin, kMargin)};
}

void ExpectTypedBar(const UcRebar& bar, int count)
{
    EXPECT_EQ(bar.barSize.diameter, 13);
    EXPECT_EQ(bar.spacing, 200);
    EXPECT_EQ(bar.count, count);
    EXPECT_EQ(bar.GetMultiplier(), 2);
    EXPECT_EQ(bar.GetLength(), 1500);
}

/// The drawing holds one tag, of the typed bar with `count` bars, where the tag stood, and no preview.
void ExpectOneTagInPlace(TestCad& cad, const TagPlace& placed, int count)
{
    const UcEntList changed = ReadTags(cad);
    // An edit that lost the tag gives 0 here, and one that left the old tag beside the new gives
    // 2.
    ASSERT_EQ(changed.GetCount(), 1);
    UcSRebarTag after;
    ASSERT_TRUE(after.ReadXData(changed[0]));
    ExpectTypedBar(after.bar, count);
    EXPECT_NEAR(changed[0].points[0].x, placed.point.x, 1);
    EXPECT_NEAR(changed[0].points[0].y, placed.point.y, 1);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

/// Runs a numbered command of the program's table in the host's command context, as the palette does.
void RunCommand(TestCad& cad, int number, int param = 0)
{
    CommandTable& table = GetCommandTable();
    // The table is shared by the tests of one run, so the commands are registered only when the
    // number is not there yet.
    if (!table.Find(number))
        RegisterTagCommands(table);
    const Command* command = table.Find(number);
    ASSERT_NE(command, nullptr) << number;
    cad.InCommand([&] { command->handler({number, param, 0, nullptr}); });
}

/// The tag dialog that a command left open.
CSetRebarTagDlg* FindOpenTagDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Hidden dialogs are passed over. The caller takes ownership of the dialog it gets.
        if (auto* dialog = qobject_cast<CSetRebarTagDlg*>(window); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

TEST(TagDrawCommand, DrawsOneTagOfTheTypedBarAndLeavesNoPreview)
{
    TestBuilding building;
    TestCad cad;
    // The draw menu's one-point item, chosen by its keyword, then the tag's place.
    cad.user.Type(u"1."_s).Click({1000, 1000});
    RunCommand(cad, tag_command::kDrawTag);
    CSetRebarTagDlg* dialog = FindOpenTagDialog();
    ASSERT_NE(dialog, nullptr);
    std::unique_ptr<CSetRebarTagDlg> owned(dialog);
    Show(*dialog);
    // 1000 is the length the dialog starts with; typing replaces it with 1500.
    EXPECT_EQ(dialog->editor.editBar.GetLength(), 1000);

    TypeTheBar(cad, *dialog);
    // The preview is already on the temporary layer while the dialog is open; OK has to remove it
    // and draw the tag.
    EXPECT_GT(cad.CountOnLayer(kTemporaryLayer), 0);
    // The edit of the last item leaves no selection on the spare row under it.
    const KtPropertyGridCtrl& grid = *dialog->BarGrid();
    QCoreApplication::processEvents();
    EXPECT_FALSE(grid.IsCellSelected(grid.GetRowCount() - 1, KtPropertyGridCtrl::kValueColumn));
    CheckLooks(*dialog, u"rebar_tag_dialog"_s);

    cad.InCommand([&] { Click(*dialog, "ok"); });
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);

    const UcEntList tags = ReadTags(cad);
    ASSERT_EQ(tags.GetCount(), 1) << cad.CountOnLayer(kTemporaryLayer) << " " << cad.Db().Entities().size();
    UcSRebarTag tag;
    ASSERT_TRUE(tag.ReadXData(tags[0]));
    ExpectTypedBar(tag.bar, 5);
    const TagPlace placed = GetTagPlace(tags[0]);

    // The utility never loses or doubles the tag it edits, and leaves it in its place.
    cad.SaveAndReopen();
    // Its count item, chosen by keyword; a window around the whole tag picks it, wherever its pieces lie.
    cad.user.Type(u"4."_s).Click(placed.low).Click(placed.high).Enter().Type(u"7"_s).Enter();
    // The queued input is used up in order: the item by keyword, two window corners, Enter to end
    // the picking, then 7 and Enter for the new count.
    RunCommand(cad, tag_command::kTagUtility);
    ExpectOneTagInPlace(cad, placed, 7);
}

/// The drawing scale of a drawn tag, as read back from the host.
double DrawnTagScale(TestCad& cad, const UcEnt& tag)
{
    UcTagText text;
    // A text that cannot be read gives 0, which fails the comparison with the scale of 20.
    return cad.FromCommand([&] { return ReadTagTextFromCad(cad.link, tag, false, text); }) ? text.scale : 0;
}

TEST(TagDrawCommand, TheUtilityChangesSeveralReopenedTagsEachInItsPlace)
{
    TestBuilding building;
    TestCad cad;
    // Tags of one small scale: that common scale is no factor, so they keep it.
    constexpr int kSmallScale = 20;
    DrawingEnvironment& environment = GetDrawingEnvironment();
    const int usualScale = environment.GetTagScale();
    environment.SetInt(DrawingOption::TagScale, kSmallScale);
    // The environment outlives the test, so the guard puts the usual scale back even when an
    // ASSERT leaves early.
    const auto restore = qScopeGuard([&] { environment.SetInt(DrawingOption::TagScale, usualScale); });
    DrawTypedTag(cad, {1000, 1000});
    DrawTypedTag(cad, {1000, 3000});
    const UcEntList tags = ReadTags(cad);
    ASSERT_EQ(tags.GetCount(), 2);
    EXPECT_NEAR(DrawnTagScale(cad, tags[0]), kSmallScale, 0.01);
    const TagPlace first = GetTagPlace(tags[0]);
    const TagPlace second = GetTagPlace(tags[1]);

    cad.SaveAndReopen();
    const UcPoint low{std::min(first.low.x, second.low.x), std::min(first.low.y, second.low.y)};
    const UcPoint high{std::max(first.high.x, second.high.x), std::max(first.high.y, second.high.y)};
    cad.user.Click(low).Click(high).Enter().Type(u"7"_s).Enter();
    // The item number is passed directly, so no keyword is queued here, unlike the run through the
    // command table.
    cad.InCommand([&] { RunTagUtilityMenu(cad.link, 4); });

    const UcEntList changed = ReadTags(cad);
    ASSERT_EQ(changed.GetCount(), 2);
    for (const UcEnt& ent : changed) {
        UcSRebarTag after;
        ASSERT_TRUE(after.ReadXData(ent));
        ExpectTypedBar(after.bar, 7);
        EXPECT_NEAR(DrawnTagScale(cad, ent), kSmallScale, 0.01);
        // The tags may come back in another order, so each is matched to its old place by y:
        // within 1 of the first, or else the second.
        const UcPoint& was = std::abs(ent.points[0].y - first.point.y) < 1 ? first.point : second.point;
        EXPECT_NEAR(ent.points[0].x, was.x, 1);
        EXPECT_NEAR(ent.points[0].y, was.y, 1);
    }
    // The loop would also pass if both tags stood at one place; different y values rule that out.
    EXPECT_NE(std::abs(changed[0].points[0].y - changed[1].points[0].y), 0);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST(TagDrawCommand, TheEditMenuChangesAReopenedTagInItsPlace)
{
    TestBuilding building;
    TestCad cad;
    DrawTypedTag(cad, {1000, 1000});
    const UcEntList tags = ReadTags(cad);
    ASSERT_EQ(tags.GetCount(), 1);
    const TagPlace placed = GetTagPlace(tags[0]);

    cad.SaveAndReopen();
    cad.user.Click(placed.low).Click(placed.high).Enter();
    // Item -1 edits a picked tag: it uses up the queued window, and the dialog opens with the
    // count of that tag.
    std::unique_ptr<CSetRebarTagDlg> dialog(cad.FromCommand([] { return OpenTagDialog(-1, nullptr); }));
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    EXPECT_EQ(dialog->editor.editBar.count, 5);
    cad.InCommand([&] { EditRow(*dialog, TagRow::Count, u"9"_s); });
    cad.InCommand([&] { Click(*dialog, "ok"); });

    ExpectOneTagInPlace(cad, placed, 9);
}

TEST(TagDrawCommand, TheEditMenuRemovesADuplicateTagOnceTheUserConfirmsTheFramedOnes)
{
    TestBuilding building;
    TestCad cad;
    DrawTypedTag(cad, {1000, 1000});
    DrawTypedTag(cad, {1000, 1000});
    ASSERT_EQ(ReadTags(cad).GetCount(), 2);
    const TagPlace placed = GetTagPlace(ReadTags(cad)[0]);

    // The core is bound because the frames around the duplicates depend on the host's kind. It is
    // declared after `cad`, so it is destroyed before the host it is bound to.
    const CoreInHost program(cad);
    ASSERT_TRUE(program.bound);
    ASSERT_EQ(program.core.settings.cadKind, CadKind::GstarCad) << "the frames are the host's temporary ones";
    constexpr int kRemoveDuplicates = -7;
    // The first Enter ends the picking, the second agrees to remove the framed duplicate.
    cad.user.Click(placed.low).Click(placed.high).Enter().Enter();
    EXPECT_EQ(cad.FromCommand([] { return OpenTagDialog(kRemoveDuplicates, nullptr); }), nullptr)
        << "the choice opens no dialog";

    ExpectOneTagInPlace(cad, placed, 5);
}

TEST(TagDrawCommand, ATagPlacedByTwoPointsIsLinkedToItsLeader)
{
    TestBuilding building;
    TestCad cad;
    cad.user.Type(u"2."_s).Click({0, 0}).Click({2000, 1000});
    RunCommand(cad, tag_command::kDrawTag);
    std::unique_ptr<CSetRebarTagDlg> dialog(FindOpenTagDialog());
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    // Nothing is typed: the dialog's starting bar is enough, as only the link is checked.
    cad.InCommand([&] { Click(*dialog, "ok"); });

    const UcEntList tags = ReadTags(cad);
    ASSERT_EQ(tags.GetCount(), 1);
    const UcEntList leaders = cad.FromCommand([&] {
        return GetEntDataOfKinds(cad.link, {EntKind::Polyline, EntKind::LwPolyline},
                                 {.application = kTagApplication, .onlyWithXData = true});
    }).value_or(UcEntList());
    ASSERT_EQ(leaders.GetCount(), 1);
    UcEntList found;
    // No linking call comes before this; the command has to have linked the leader itself.
    ASSERT_TRUE(cad.FromCommand([&] { return PickTagOfXLine(cad.link, leaders[0], found); }));
    EXPECT_EQ(found[0].handle, tags[0].handle);
}

/// A window around the tags, from the places of the first and the last.
std::pair<UcPoint, UcPoint> WindowAround(const UcEntList& tags)
{
    // Starts from the first tag and widens by each tag in turn, so the list must not be empty.
    // Tags at y = 1000 and y = 3000 give one window over both.
    TagPlace first = GetTagPlace(tags[0]);
    UcPoint low = first.low;
    UcPoint high = first.high;
    for (const UcEnt& tag : tags) {
        const TagPlace place = GetTagPlace(tag);
        low = {std::min(low.x, place.low.x), std::min(low.y, place.low.y)};
        high = {std::max(high.x, place.high.x), std::max(high.y, place.high.y)};
    }
    return {low, high};
}

/// The bars of the multi-bar tags of the drawing: diameter, count times set count and places.
int CountGroupBars(const UcEntList& tags)
{
    int bars = 0;
    for (const UcEnt& ent : tags) {
        UcMRebarTag tag;
        // One tag that is no group tag makes the whole answer -1, which no expected total equals.
        if (!tag.ReadFromEntity(ent))
            return -1;
        // A tag without places counts as one place. The merged tag gives 5 * 2 for each of the two
        // tags it came from, 20 in all.
        for (const UcRebar& bar : tag.bars.bars)
            bars += bar.count * tag.GetSetCount() * std::max(tag.GetPlaces(), 1);
    }
    return bars;
}

TEST(TagDrawCommand, MergingTwoTagsDrawsOneGroupTagAndTurningEachIntoAGroupTagDrawsTwo)
{
    TestBuilding building;
    TestCad cad;
    DrawTypedTag(cad, {1000, 1000});
    DrawTypedTag(cad, {1000, 3000});
    const auto [low, high] = WindowAround(ReadTags(cad));

    cad.user.Click(low).Click(high).Enter();
    RunCommand(cad, tag_command::kMergeTags);
    const UcEntList merged = ReadTags(cad);
    ASSERT_EQ(merged.GetCount(), 1);
    EXPECT_EQ(GetRebarTagKind(merged[0]), TagKind::Multi);
    // Five bars in two places, twice.
    EXPECT_EQ(CountGroupBars(merged), 20);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);

    DrawTypedTag(cad, {1000, 5000});
    DrawTypedTag(cad, {1000, 7000});
    UcEntList singles;
    // The group tag from the merge is still in the drawing. Only the single tags go into the next
    // window, which keeps it from being picked.
    for (const UcEnt& tag : ReadTags(cad)) {
        if (GetRebarTagKind(tag) == TagKind::Single)
            singles.Add(tag);
    }
    ASSERT_EQ(singles.GetCount(), 2);
    const auto [from, to] = WindowAround(singles);
    cad.user.Type(u"3."_s).Click(from).Click(to).Enter();
    RunCommand(cad, tag_command::kEditTag);
    const UcEntList all = ReadTags(cad);
    ASSERT_EQ(all.GetCount(), 3);
    // The 20 from the merge and 5 * 2 from each of the two new group tags.
    EXPECT_EQ(CountGroupBars(all), 40);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST(TagDrawCommand, ADoubleClickedTagOpensTheDialogOnItAndOkChangesItInPlace)
{
    TestBuilding building;
    TestCad cad;
    DrawTypedTag(cad, {1000, 1000});
    const UcEntList tags = ReadTags(cad);
    ASSERT_EQ(tags.GetCount(), 1);
    const TagPlace placed = GetTagPlace(tags[0]);

    ASSERT_TRUE(cad.FromCommand([&] { return OpenTagDialogOnTag(tags[0], 0, nullptr); }));
    // The call returns only whether it worked, so the dialog is looked up among the open windows.
    std::unique_ptr<CSetRebarTagDlg> dialog(FindOpenTagDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->editor.editBar.count, 5);
    cad.InCommand([&] { EditRow(*dialog, TagRow::Count, u"6"_s); });
    cad.InCommand([&] { Click(*dialog, "ok"); });

    ExpectOneTagInPlace(cad, placed, 6);

    // What is no tag opens nothing.
    UcEnt line;
    line.kind = EntKind::Line;
    EXPECT_FALSE(cad.FromCommand([&] { return OpenTagDialogOnTag(line, 0, nullptr); }));
}

TEST(TagDrawCommand, TagsThatCannotBeDrawnAgainStayAndTheUserIsTold)
{
    TestBuilding building;
    TestCad cad;
    ScriptedPrompts prompts;
    DrawTypedTag(cad, {1000, 1000});
    DrawTypedTag(cad, {1000, 3000});
    UcEntList drawn = ReadTags(cad);
    ASSERT_EQ(drawn.GetCount(), 2);
    UcEntPtrArray picked;
    picked.TakeAll(drawn);
    TagEditor editor(cad.link);
    ASSERT_TRUE(cad.FromCommand([&] { return editor.LoadTags(picked, tag_load::kAllAsSeveral); }));
    // One more bar per tag would make 6, so the 5 checked at the end shows that neither tag was
    // changed.
    editor.options.addCount = 1;

    // Without a drawing the host draws nothing, so nothing may be erased either.
    const QString path = QDir::temp().filePath(u"tags_not_drawn.dxf"_s);
    // The drawing is saved before it is closed, and the same path is opened again below to see
    // what is left in it.
    cad.editor.Docs().Save(cad.editor.Doc(), path);
    cad.editor.Docs().Close(cad.editor.Doc());
    EXPECT_FALSE(editor.ApplyToTags(TagApplyMode::ApplyEach));
    EXPECT_TRUE(prompts.Texts().contains(GetMessageText(Message::TagConversionFailed))) << prompts.Texts().join(u"|"_s).toStdString();
    cad.editor.Docs().Open(path);
    const UcEntList kept = ReadTags(cad);
    ASSERT_EQ(kept.GetCount(), 2);
    for (const UcEnt& tag : kept) {
        UcSRebarTag read;
        ASSERT_TRUE(read.ReadXData(tag));
        EXPECT_EQ(read.bar.count, 5);
    }
}

TEST(TagDrawCommand, TheMultiTagItemDrawsAGroupTagWithItsShapes)
{
    TestBuilding building;
    TestCad cad;
    cad.user.Type(u"4."_s).Click({0, 0});
    std::unique_ptr<CSetRebarTagDlg> dialog(cad.FromCommand([] { return OpenTagDialog(1, nullptr); }));
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    EXPECT_TRUE(dialog->editor.groupMode);
    // Without a stored option file the shapes go after the text.
    EXPECT_EQ(dialog->editor.options.tagShape, 6);
    cad.InCommand([&] { Click(*dialog, "ok"); });
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    const UcEntList tags = ReadTags(cad);
    ASSERT_EQ(tags.GetCount(), 1);
    UcMRebarTag tag;
    ASSERT_TRUE(tag.ReadFromEntity(tags[0]));
    // Nothing was typed, so the group holds the one bar the dialog starts with, 1000 long.
    ASSERT_EQ(tag.bars.bars.GetCount(), 1);
    EXPECT_EQ(tag.bars.bars[0].GetLength(), 1000);
}

} // namespace
} // namespace kestrane
