// The mat of a foundation floor made from the palette as a detailer makes it, through the real host, plug-in
// and main program: a region picked from a drawn polyline, a rebar area and a chair area over the whole
// outline, Apply, the bottom sheet drawn from the pour-area page and the window's OK; then the same mat again
// from the palette and from the floor file, and a second, thicker region with its step line. Every step is a
// click, a menu entry or an answer typed at the host's prompt. The figures are the building's defaults: covers
// 50, 80 and 80, footing height 800, chair multipliers 3 and 3, C 200 below D19.
#include "roads/mat_site.h"
#include "roads/sample_site_in_host.h"

#include "app/palette_window.h"
#include "barlist/bar_list.h"
#include "barlist/ui/bar_list_dialog.h"
#include "base/floor_code.h"
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "core/commands.h"
#include "host/database/database.h"
#include "host/database/shapes.h"
#include "host/editor/command_table.h"
#include "host/editor/editor.h"
#include "members/mat/qo_fslab.h"
#include "members/mat/rb_fslab.h"
#include "members/mat/ui/area_type_dialog.h"
#include "members/mat/ui/column_strip_dialog.h"
#include "members/mat/ui/mat_window.h"
#include "members/mat/ui/region_page.h"
#include "members/mat/ui/step_pages.h"
#include "geometry/extents.h"
#include "geometry/point_list.h"
#include "geometry/polygon.h"
#include "model/building_object.h"
#include "model/member_link.h"
#include "model/floor_object.h"
#include "records/ent_list.h"
#include "rebar/shape_catalogue.h"
#include "schedule/member_schedules.h"
#include "support/host/drawing_picture.h"
#include "support/mat/mat_chairs.h"
#include "support/widgets/driver.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/grid/grid.h"
#include "widgets/trees/multi_tree.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <numbers>
#include <set>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

// Menu number handed to CommandRun::Choose in the first test, which runs the schedule over
// everything in the drawing.
constexpr int kBendingSchedule = 400;
/// What a step of the window may take on a loaded machine.
constexpr int kStepMs = 20'000;
// The type mark chosen in the "typeMark" field of the rebar areas' sheets and expected back in the
// grid, after reopening and after rereading the floor file.
const QString kMark = kMatMark;
/// A point on the left edge of the drawn polyline, where the user picks it.
const QString kPolylinePick = u"0,4200"_s;
/// The upper left corner of the sheet's first page, beside the sample plan and the mat.
const QString kSheetPlace = u"30000,-20000"_s;
// Same x as kSheetPlace and 60000 lower, so the two sheets of the first test have separate places
// in one drawing.
const QString kTopSheetPlace = u"30000,-80000"_s;
/// On the far edge of the second polyline.
const QString kSecondPick = u"18000,4200"_s;

// Draws the points as one polyline through the link, inside a host command. False means that the
// host took nothing, and the tests assert on it because every later pick needs the line to be
// there.
bool DrawPolyline(SampleSiteInHost& program, const PointList& points)
{
    UcEntList drawing;
    drawing.AddPolyline(points, true);
    bool drawn = false;
    program.cad.InCommand([&] { drawn = DrawEntList(program.cad.link, drawing).has_value(); });
    return drawn;
}

// Four corners counter-clockwise from (x0, y0), all at z 0, without repeating the first. Outlines
// read back from the mat may carry that repeat, so compare them with a Box only after
// WithoutClosingPoint.
PointList Box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
}

/// Clicks the tab of that text, as the user does.
void ClickTab(QWidget& window, const char* bar, const QString& text)
{
    auto* tabs = Find<QTabBar>(window, bar);
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == text) {
            // A real mouse click, not setCurrentIndex, so the page changes by the same route as
            // for a user. tabRect is in the tab bar's own coordinates, which is what mouseClick
            // expects here.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            return;
        }
    // Records a failure but does not end the test, which goes on with the old tab. That is why
    // callers often assert GetCurrentPage() right after.
    ADD_FAILURE() << "no tab " << text.toStdString();
}

/// Clicks the item of that text in the window's region tree, as the user selects it.
void ClickTreeItem(QWidget& window, const QString& text)
{
    auto* tree = Find<KtMultiTree>(window, "regionTree");
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    // Exactly one match is required: with none there is nothing to click, and with two of the same
    // text the click could select the wrong one and the test would still go on.
    if (found.size() != 1) {
        ADD_FAILURE() << "no single item " << text.toStdString();
        return;
    }
    // Scrolled into view first, because visualItemRect is relative to the viewport and a row
    // outside it would give a point that the viewport does not show.
    tree->scrollToItem(found.front());
    // On the item's text, where a click selects it alone.
    const QRect row = tree->visualItemRect(found.front());
    // Half a row height in from the left: a row 20 high is clicked 10 from its left edge. The
    // click goes to the viewport, since that widget receives a tree's mouse events.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.left() + row.height() / 2, row.center().y()));
}

// The texts in tab order, so comparing the whole list checks the order and the absence of further
// tabs as well as the names.
QStringList TabTexts(QWidget& window, const char* bar)
{
    QStringList texts;
    const auto* tabs = Find<QTabBar>(window, bar);
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

/// Clicks the entry of a popup menu; false for another window.
bool ChooseEntry(QWidget* window, const QString& entry)
{
    // The cast gives null for any window that is not a menu. The false result lets an onDialog
    // handler go on to treat the same window as a sheet.
    auto* menu = qobject_cast<QMenu*>(window);
    if (!menu)
        return false;
    for (QAction* action : menu->actions())
        if (action->text() == entry) {
            // Clicked at the entry's own rectangle, so the menu triggers the action and closes
            // itself as it does under a user's hand.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return true;
        }
    // A missing entry is a failure, yet the menu must still be closed, or it would stay open and
    // hold up the step. The result is true all the same, because the window was a menu and the
    // caller must not handle it as a sheet.
    ADD_FAILURE() << "no entry " << entry.toStdString();
    menu->close();
    return true;
}

// Empty for a window that is no menu. Separators are left out, while disabled entries are listed
// like the others.
QStringList Entries(QWidget* window)
{
    QStringList entries;
    if (auto* menu = qobject_cast<QMenu*>(window))
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                entries << action->text();
    return entries;
}

// The row number counts the grid's fixed heading rows too, so the first row of data is
// GetFixedRowCount(), not 0.
QStringList GridRow(const KtGridCtrl& grid, int row)
{
    QStringList texts;
    for (int col = 0; col < grid.GetColumnCount(); ++col)
        texts << grid.GetItemText(row, col);
    return texts;
}

/// The items of the tree under its root, and their own children, depth first.
QStringList TreeTexts(const QTreeWidget& tree)
{
    // The top-level item itself comes first, so in the region tree index 0 is the root and the
    // first region stands at 1. The tests rely on this with tree[1] and mid(1).
    QStringList texts;
    // A std::function, because the lambda has to call itself by name and therefore captures `walk`
    // by reference.
    const std::function<void(const QTreeWidgetItem*)> walk = [&](const QTreeWidgetItem* item) {
        texts << item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i));
    return texts;
}

/// Until `reached` holds, with the host running what it was asked meanwhile; false when it takes too long.
bool Await(SampleSiteInHost& program, const std::function<bool()>& reached)
{
    // Times the whole wait, not one round of it. The state is tested before the clock, so a state
    // already reached returns at once without handling an event.
    QElapsedTimer clock;
    clock.start();
    while (!reached()) {
        if (clock.elapsed() > kStepMs)
            return false;
        // Both queues have to be served in turn: the window's events run in Qt's loop, and what
        // they ask of the host waits in the editor until RunQueued. Serving only one would leave a
        // step hanging until kStepMs has passed. The 10 ms limit keeps a busy event queue from
        // starving the host.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        program.cad.editor.RunQueued();
    }
    return true;
}

/// The user of the open window: the window is there before, so the user answers only what its buttons
/// bring up (menus, sheets, the host's prompts), and waits on the state that the step should reach.
struct WindowStep {
    // Build this before the click that opens a menu or sheet. Shown() is taken here, so anything
    // opened afterwards counts as new to the user, while a window already up is left alone. The
    // answers are used in the order given, across prompts and sheets alike.
    WindowStep(SampleSiteInHost& program, QStringList answers) : program(program), user(program.cad.editor, Shown())
    {
        user.answers = std::move(answers);
        user.waitsOutPauses = true;
    }
    // Only visible windows are listed. One that exists but is hidden must stay out of the set, or
    // it would pass as already known when it is shown later.
    static std::set<QWidget*> Shown()
    {
        std::set<QWidget*> shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                shown.insert(window);
        return shown;
    }
    // The qualified name is needed: inside the struct, plain Await would find this member and not
    // the free function that serves both queues.
    bool Await(const std::function<bool()>& reached) { return test::Await(program, reached); }

    // A reference to the fixture's program, so a step must end before the fixture does. The tests
    // keep each step in a block of its own, which also ends its scripted user before the next step
    // starts.
    SampleSiteInHost& program;
    ScriptedUser user;
};

// Each text is prefixed with the widget's name, as in "thickness=800", so a failed comparison says
// which field is wrong.
QStringList ShownTexts(const QWidget& sheet, std::initializer_list<const char*> names)
{
    QStringList texts;
    for (const char* name : names)
        texts << QString::fromLatin1(name) + u'=' + TextOf(sheet, name);
    return texts;
}

/// The chairs' crosses drawn: open polylines of five points round their third.
std::vector<UcPoint> ChairCentres(const drafter::Database& db, const drafter::ObjectIds& before)
{
    // Filled in the database's order, which is not sorted by place. Entities listed in `before`
    // are skipped, so only what the step drew is counted.
    std::vector<UcPoint> centres;
    for (const drafter::ObjectId id : db.Entities()) {
        if (std::ranges::count(before, id) > 0)
            continue;
        // As<> gives null for an entity of another kind, and such entities are passed over
        // together with closed polylines and those without exactly five vertices.
        const auto* polyline = db.Find(id)->As<drafter::Polyline>();
        if (!polyline || polyline->vertices.size() != 5 || polyline->closed)
            continue;
        const auto& p = polyline->vertices;
        // A cross has its third point midway between the first two in x and midway between the
        // last two in y. With a centre at (600, 600) and arms of 200, p0.x 400 and p1.x 800 give
        // 400 + 800 - 1200 = 0, and p3.y 400 and p4.y 800 give the same. The last condition drops
        // a path that ends where it began. The 0.01 absorbs rounding.
        if (std::abs(p[0].point.x + p[1].point.x - 2 * p[2].point.x) < 0.01 &&
            std::abs(p[3].point.y + p[4].point.y - 2 * p[2].point.y) < 0.01 &&
            std::abs(p[0].point.x - p[4].point.x) + std::abs(p[0].point.y - p[4].point.y) > 0.01)
            centres.emplace_back(p[2].point.x, p[2].point.y, 0);
    }
    return centres;
}

/// The sheet's page titles among the texts drawn since `before`, sorted.
QStringList PageTitles(SampleSiteInHost& program, const drafter::ObjectIds& before)
{
    // Only texts beginning with "기초" count as titles, so bar marks and dimensions drawn in the
    // same step are ignored.
    QStringList titles;
    for (const drafter::ObjectId id : program.cad.Db().Entities())
        if (std::ranges::count(before, id) == 0)
            if (const auto* text = program.cad.Db().Find(id)->As<drafter::Text>();
                text && text->text.startsWith(u"기초"_s))
                titles << text->text;
    // Sorted so that the order in which the pages were drawn does not matter. Expected lists must
    // be written in the same order.
    titles.sort();
    return titles;
}

/// The vertex counts of the closed polylines on "LK_ETC" that carry the link `key`.
std::vector<int> LinkedOutlines(SampleSiteInHost& program, const QString& key)
{
    // The entities are read inside a host command, and a read that fails becomes an empty list,
    // which then shows up as no outlines. Only polylines that carry extended data of the
    // application are fetched.
    const UcEntList linked = program.cad.FromCommand([&] {
        return GetEntDataOfKinds(program.cad.link, {EntKind::LwPolyline},
                                 {.application = kXDataApplication.toString(), .onlyWithXData = true})
            .value_or(UcEntList());
    });
    std::vector<int> outlines;
    // The key separates this mat's outline from other linked ones, and the layer is compared in
    // upper case so its spelling does not matter. The count includes a repeated closing point:
    // four corners give 5.
    for (const UcEnt& ent : linked)
        if (ent.HasXData(kXDataApplication, key) && linked.GetEntLayer(ent).toUpper() == u"LK_ETC"_s)
            outlines.push_back(ent.points.GetCount());
    return outlines;
}

// The fixture for the palette roads. Each test starts with a fresh program, a foundation floor and
// one drawn 12000 x 8400 polyline, then works through `window`, which OpenFromPalette sets. The
// helpers click, answer and wait, and each returns once the window takes input again, so steps can
// follow one another directly.
class MatRoad : public testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the building exists only after the login, and the polyline needs the
        // host ready. A failed assertion here skips the test's body, though TearDown still runs.
        ASSERT_TRUE(program.LogIn());
        ASSERT_TRUE(PrepareFoundation(*program.core.project.GetCurrentBuilding()));
        ASSERT_TRUE(DrawPolyline(program, Box(0, 0, 12000, 8400)));
    }
    void TearDown() override
    {
        // Both kinds are closed whether or not the test got that far, since a test that stops
        // halfway leaves its window open. It has to happen here, before the members are destroyed
        // and the program goes away under the window.
        CRbFootSlabDlg::CloseWindow(MemberKind::Mat);
        CRbFootSlabDlg::CloseWindow(MemberKind::FlatSlab);
    }

    // The floor that is current at the time of the call, so after SetCurrentFloorNo this gives
    // another one. It dereferences without a check and needs SetUp to have succeeded.
    FloorObject& Floor() { return *program.core.project.GetCurrentBuilding()->GetCurrentFloor(); }

    /// The palette's command, until the window stands docked in the palette.
    CRbFootSlabDlg* OpenFromPalette(MemberKind kind = MemberKind::Mat)
    {
        // When the palette refuses the command the result is null and `window` keeps its former
        // value, so callers assert on the result before they use the member.
        if (!program.shell.Palette()->Palette().ChooseCommand(MemberEditorCommand(kind)))
            return nullptr;
        (void)Await(program, [kind] { return CRbFootSlabDlg::GetOpen(kind) != nullptr; });
        // The outcome of the wait is not needed: if it ran out, GetOpen still gives null here, and
        // the caller's assertion reports it.
        window = CRbFootSlabDlg::GetOpen(kind);
        if (window)
            // The window fills its object list and pages once the host has called it back.
            (void)Await(program,
                        [&] { return window->isEnabled() && Find<QComboBox>(*window, "objectList")->count() > 0; });
        return window;
    }
    // Needs a page that the window has. A flat slab's window has none for ChairAreas, where
    // GetPage gives null.
    MatWindowPage& Page(MatPage page) { return *window->GetPage(page); }
    /// After an add, the host's Enter repeats it: the user goes on once the host has the repeat.
    bool AwaitRepeatArmed()
    {
        // The command is looked up anew in each round, because it may not be registered yet when
        // the wait starts and its repeatable flag can change.
        return Await(program, [&] {
            const std::optional<drafter::Command> repeat = program.cad.editor.Commands().Find(u"LkCommand"_s);
            return repeat && repeat->repeatable;
        });
    }
    /// Clicks the page's button once the page shows and the window takes input again.
    void ClickOnPage(MatPage page, const char* name)
    {
        // The button is sought within the page, since several pages have one called "add". All
        // three conditions are needed: the window is disabled while the host has the word, the
        // button may be disabled by the selection, and the page may not have come to the front
        // yet. The streamed text is built only on failure and shows which of them did not hold.
        EXPECT_TRUE(Await(program, [&] {
            const auto* button = Find<QAbstractButton>(Page(page), name);
            return window->isEnabled() && button->isEnabled() && button->isVisibleTo(window);
        })) << name << " page " << static_cast<int>(window->GetCurrentPage()) << " shown "
            << Page(page).isVisibleTo(window) << " enabled " << Find<QAbstractButton>(Page(page), name)->isEnabled()
            << " window " << window->isEnabled() << " modified " << window->IsModified();
        Click(Page(page), name);
    }

    /// "&Add" → "폴리라인 선택" → the pick → the region sheet, where `onSheet` reads and sets, and OK.
    void AddRegion(const QString& pick, const std::function<void(QWidget&)>& onSheet)
    {
        // The wait is for one more than this, so the same helper serves the first, second and
        // third region.
        const int before = window->EditMat().GetRegionCount();
        WindowStep step(program, {pick, u"ok"_s});
        // Called for the menu first and then for the region sheet. The sheet's fields are read and
        // typed here, and the "ok" from the answers closes it afterwards, so what `onSheet` sets
        // goes into the region.
        step.user.onDialog = [&](QWidget* shown) {
            if (ChooseEntry(shown, u"폴리라인 선택"_s))
                return;
            if (qobject_cast<COptionMainDlg*>(shown))
                onSheet(*shown);
        };
        ClickOnPage(MatPage::Regions, "add");
        // Three waits in a row: the region is in the working mat, the window takes input again,
        // and the host has the repeat. Going on after the first alone could click into a window
        // that is still disabled.
        EXPECT_TRUE(step.Await([&] { return window->EditMat().GetRegionCount() == before + 1; }))
            << step.user.met.join(u", "_s).toStdString();
        EXPECT_TRUE(step.Await([&] { return window->isEnabled(); }));
        EXPECT_TRUE(AwaitRepeatArmed());
    }

    /// "&Add" on the area page → "전체부재 경계영역 ..." → the area's sheet, OK; `onSheet` sees the sheet and
    /// any type dialog opened from it.
    void AddWholeOutlineArea(MatPage page, QStringList answers, const std::function<void(QWidget&)>& onSheet,
                             const std::function<bool()>& added)
    {
        // The answers come from the caller because the pages ask for different things: the rebar
        // page's list has one entry before its "ok" that the chair page's has not. `added`
        // likewise names the list that should grow.
        WindowStep step(program, std::move(answers));
        step.user.onDialog = [&](QWidget* shown) {
            if (qobject_cast<QMenu*>(shown)) {
                // Appended, not replaced, so a test that looks at one menu alone clears `menus`
                // before it opens the next.
                menus << Entries(shown);
                ChooseEntry(shown, u"전체부재 경계영역 ..."_s);
                return;
            }
            // The area's sheet, and the type dialog that its "New ..." opens.
            if (qobject_cast<COptionMainDlg*>(shown) || qobject_cast<CRbShopDbDlg*>(shown))
                onSheet(*shown);
        };
        // The step is already waiting when the button is clicked, as the menu comes up as a result
        // of this click.
        ClickOnPage(page, "add");
        EXPECT_TRUE(step.Await(added)) << step.user.met.join(u", "_s).toStdString();
        EXPECT_TRUE(step.Await([&] { return window->isEnabled(); }));
        EXPECT_TRUE(AwaitRepeatArmed());
    }

    /// The "&Add" menu of the page, closed again.
    QStringList AddMenu(MatPage page)
    {
        // Stays empty until the menu appears, which is what the wait below looks for.
        QStringList entries;
        WindowStep step(program, {});
        step.user.onDialog = [&](QWidget* shown) {
            // Read before the menu is closed. Closing it without a choice adds nothing, so the
            // area lists are the same afterwards.
            entries = Entries(shown);
            if (auto* menu = qobject_cast<QMenu*>(shown))
                menu->close();
        };
        ClickOnPage(page, "add");
        (void)step.Await([&] { return !entries.isEmpty(); });
        return entries;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    SampleSiteInHost program;
    // Not owned. Null until OpenFromPalette, and out of date once the window has ended. The tests
    // therefore ask GetOpen whether the window is gone, and call OpenFromPalette before they use
    // this again.
    CRbFootSlabDlg* window = nullptr;
    // The entries of the menus that AddWholeOutlineArea met, one after another.
    QStringList menus;
};

// One long road in which each stage builds on the one before: region, rebar area, chair area,
// Apply, the two sheets, the schedule, closing, reopening and rereading the file. A failure early
// on usually explains those after it, so read the first one reported.
TEST_F(MatRoad, TheFirstRegionItsAreasAndTheBottomSheetAreMadeFromThePaletteAndStayForTheNextOpening)
{
    ASSERT_TRUE(OpenFromPalette());
    EXPECT_TRUE(program.shell.Palette()->GetWidget()->isAncestorOf(window)) << "docked in the palette";
    EXPECT_TRUE(window->IsDocked());

    // The region from the polyline.
    QStringList regionShown;
    // Starts with the value that the check below rejects, so a sheet that never came up fails the
    // test instead of passing unnoticed.
    bool boundaryShown = true;
    AddRegion(kPolylinePick, [&](QWidget& sheet) {
        regionShown = ShownTexts(sheet, {"name", "top", "thickness"});
        regionShown << Find<QComboBox>(sheet, "foundation")->currentText();
        boundaryShown = !Find<QWidget>(sheet, "boundary")->isHidden();
    });
    EXPECT_EQ(regionShown, (QStringList{u"name=MAT1"_s, u"top=0"_s, u"thickness=800"_s, u"지내력"_s}));
    EXPECT_FALSE(boundaryShown) << "no step form for the first region";
    ASSERT_EQ(window->EditMat().GetRegionCount(), 1);
    const QStringList tree = TreeTexts(*Find<KtMultiTree>(*window, "regionTree"));
    // Two items are the root and the one region. A heading for step lines would make it three, and
    // a single region has no neighbour to step to.
    ASSERT_EQ(tree.size(), 2) << tree.join(u", "_s).toStdString();
    EXPECT_EQ(tree[1], u"MAT1"_s);
    EXPECT_FALSE(tree.join(u' ').contains(u"단차라인"_s));
    CheckLooks(*window, u"mat_road_regions"_s);

    // The rebar area over the whole outline: Enter at the host's prompt, MF1 on its sheet.
    ClickTab(*window, "mainTabs", u"철근배근"_s);
    // The rebar tabs belong to the main tab clicked just before, so the two clicks cannot be
    // swapped.
    ClickTab(*window, "rebarTabs", u"주근배근"_s);
    ASSERT_EQ(window->GetCurrentPage(), MatPage::RebarAreas);
    QStringList sheetPages;
    AddWholeOutlineArea(
        MatPage::RebarAreas, {QString(), u"ok"_s},
        [&](QWidget& sheet) {
            for (const OptionPageEntry& entry : static_cast<COptionMainDlg&>(sheet).Pages())
                sheetPages << entry.caption;
            // Chosen while the sheet is open, before the scripted "ok" takes it. The page captions
            // are gathered in the same call.
            Choose(sheet, "typeMark", kMark);
        },
        [&] { return window->EditRebar().rebarAreas.size() == 1; });
    EXPECT_TRUE(menus.contains(u"전체부재 경계영역 ..."_s)) << menus.join(u", "_s).toStdString();
    EXPECT_EQ(sheetPages, (QStringList{u"배근속성"_s, u"주근"_s}));
    // Asserted again before front() is used, because the helper only records a failure and would
    // let the test run on with an empty list.
    ASSERT_EQ(window->EditRebar().rebarAreas.size(), 1u);
    {
        const KtGridCtrl& grid = *Find<KtGridCtrl>(Page(MatPage::RebarAreas), "rebarAreasPageGrid");
        ASSERT_EQ(grid.GetRowCount() - grid.GetFixedRowCount(), 1);
        EXPECT_EQ(GridRow(grid, grid.GetFixedRowCount()), (QStringList{u"1"_s, kMark, u"0"_s, u"4"_s}));
        const RbShopPoly& area = *window->EditRebar().rebarAreas.front();
        // A general area over the whole outline has its bars along x and y: Lx at angle 0 and Ly
        // at a right angle. EXPECT_DOUBLE_EQ allows the last bits of pi / 2 to differ.
        EXPECT_EQ(area.areaKind, AreaKind::General);
        EXPECT_EQ(area.angleLx, 0);
        EXPECT_DOUBLE_EQ(area.angleLy, std::numbers::pi / 2);
        EXPECT_EQ(std::tuple(area.lxOn, area.lyOn, area.overlay), std::tuple(1, 1, 0));
        // Each list has one range, running from vertex 0 to vertex 4. On a four-cornered outline
        // whose first corner is repeated as the fifth point, that is all four sides, so no side is
        // left without an end face.
        for (const EndFaceRangeList& list : area.endFaces) {
            ASSERT_EQ(list.GetCount(), 1);
            const EndFaceRange& range = list[0];
            EXPECT_EQ(
                (std::array{range.firstVertex, range.lastVertex, range.endType, range.l1, range.l2, range.lf}),
                (std::array{0, 4, 0, 99991, 0, 99994}));
        }
    }
    // Once an area covers the whole outline, this page no longer offers the entry. The rule is
    // kept for each page by itself: the chair page still offers it below.
    EXPECT_FALSE(AddMenu(MatPage::RebarAreas).contains(u"전체부재 경계영역 ..."_s));

    // The chair area over the whole outline.
    ClickTab(*window, "rebarTabs", u"우마철근"_s);
    ASSERT_EQ(window->GetCurrentPage(), MatPage::ChairAreas);
    QStringList chairShown;
    // Without this the entry seen on the rebar page would satisfy the check on the chair page's
    // menu.
    menus.clear();
    AddWholeOutlineArea(
        MatPage::ChairAreas, {u"ok"_s},
        [&](QWidget& sheet) {
            chairShown = ShownTexts(sheet, {"chairDiameter", "chairSpacingX", "chairSpacingY", "chairA", "chairC",
                                            "chairE", "topLayers", "bottomLayers", "chairHeight"});
            chairShown << Find<QLabel>(sheet, "computedHeight")->text();
        },
        [&] { return window->EditRebar().chairAreas.size() == 1; });
    EXPECT_TRUE(menus.contains(u"전체부재 경계영역 ..."_s)) << menus.join(u", "_s).toStdString();
    // The sheet proposes 530 where it computes 538, so the height offered here is the ten below
    // the computed figure. The spacing of 1200 both ways is what the grid and the 70 chairs below
    // follow from.
    EXPECT_EQ(chairShown, (QStringList{u"chairDiameter=13"_s, u"chairSpacingX=1200"_s, u"chairSpacingY=1200"_s,
                                       u"chairA=400"_s, u"chairC=200"_s, u"chairE=150"_s, u"topLayers=3"_s,
                                       u"bottomLayers=3"_s, u"chairHeight=530"_s, u"계산값=538"_s}));
    {
        const KtGridCtrl& grid = *Find<KtGridCtrl>(Page(MatPage::ChairAreas), "chairAreasPageGrid");
        ASSERT_EQ(grid.GetRowCount() - grid.GetFixedRowCount(), 1);
        EXPECT_EQ(GridRow(grid, grid.GetFixedRowCount()), (QStringList{u"1"_s, u"800"_s, u"1200x1200"_s}));
    }

    // Apply writes the floor file; Cancel then ends the window.
    const QString floorFile = Floor().GetDbfPath();
    // Removed first, so that finding the file afterwards proves that Apply wrote it and not an
    // earlier save.
    QFile::remove(floorFile);
    Click(*window, "apply");
    // The modified flag drops when the changes are in, which is the signal to look for the file
    // and for the button's new text.
    ASSERT_TRUE(Await(program, [&] { return !window->IsModified(); }));
    EXPECT_TRUE(QFileInfo::exists(floorFile));
    EXPECT_EQ(Find<QPushButton>(*window, "cancel")->text(), u"종료"_s);

    // The bottom sheet from the pour-area page, placed beside the plan.
    ClickTab(*window, "mainTabs", u"타설영역"_s);
    ASSERT_EQ(window->GetCurrentPage(), MatPage::PourAreas);
    // Everything already in the drawing, the plan and the mat's outline included. ChairCentres and
    // PageTitles skip these, so they see the new sheet alone.
    const drafter::ObjectIds before = program.cad.Db().Entities();
    QStringList faces;
    {
        // Two answers, in this order: the sheet's "ok", then the place for the drawing at the
        // host's prompt.
        WindowStep step(program, {u"ok"_s, kSheetPlace});
        step.user.onDialog = [&](QWidget* shown) {
            if (qobject_cast<QMenu*>(shown)) {
                faces = Entries(shown);
                ChooseEntry(shown, u"하부 배근도"_s);
            }
        };
        ClickOnPage(MatPage::PourAreas, "draw");
        // 70 is 12000 / 1200 = 10 chairs along x by 8400 / 1200 = 7 along y. The test is "at
        // least", so that too many chairs end the wait and are reported by the checks below
        // instead of running into the time limit.
        EXPECT_TRUE(step.Await([&] { return ChairCentres(program.cad.Db(), before).size() >= 70; }))
            << step.user.met.join(u", "_s).toStdString();
        // The last chair may not be the last thing drawn, so the step also waits until the host is
        // idle before anything is counted.
        EXPECT_TRUE(step.Await([&] { return window->isEnabled() && !program.cad.editor.IsBusy(); }));
    }
    EXPECT_TRUE(faces.contains(u"하부 배근도"_s) && faces.contains(u"상부 배근도"_s))
        << faces.join(u", "_s).toStdString();
    drafter::test::SaveDrawingPicture(program.cad.Db(), u"mat_road_bottom_sheet"_s);

    // In sorted order "기초 우마근" comes first, because a space sorts before the opening bracket of
    // the other two.
    EXPECT_EQ(PageTitles(program, before), (QStringList{u"기초 우마근"_s, u"기초(하부) - X방향"_s, u"기초(하부) - Y방향"_s}));

    ExpectMatChairGrid(ChairCentres(program.cad.Db(), before));

    // The one legend tag of the chairs.
    program.cad.InCommand([&] {
        // Reads only block inserts that carry the tag application's data, and needs the host
        // command around it as every read through the link does. A failed read gives an empty
        // list, which the check then judges.
        ExpectOneMatChairLegend(
            GetEntDataOfKinds(program.cad.link, {EntKind::Insert}, {kTagApplication}).value_or(UcEntList()));
    });

    // The bending schedule of every tag in the drawing holds the 70 chairs once.
    int chairs = 0;
    {
        // The schedule's window is answered and read while it is open. The bars are summed in the
        // handler because the list belongs to that dialog.
        CommandRun run(program);
        run.user.answers = {u"ALL"_s, QString()};
        run.user.onDialog = [&](QWidget* shown) {
            if (auto* schedule = qobject_cast<CShopBarListDlg*>(shown))
                for (const UcRebar* bar : schedule->List().GetScheduleOrder())
                    if (BaseShape(bar->shapeCode) == 3505)
                        chairs += bar->GetTotalCount();
        };
        ASSERT_TRUE(run.Choose(kBendingSchedule));
    }
    // Equal to the number drawn. Were the chairs counted from two tags, the sum would be 140.
    EXPECT_EQ(chairs, 70);

    // The top sheet: the two bar pages.
    const drafter::ObjectIds beforeTop = program.cad.Db().Entities();
    {
        // The top sheet has no chair page to wait for, so this step waits for its two titles. The
        // fresh snapshot keeps the bottom sheet's titles out of the count.
        WindowStep step(program, {u"ok"_s, kTopSheetPlace});
        step.user.onDialog = [&](QWidget* shown) { ChooseEntry(shown, u"상부 배근도"_s); };
        ClickOnPage(MatPage::PourAreas, "draw");
        EXPECT_TRUE(step.Await([&] { return PageTitles(program, beforeTop).size() == 2; }))
            << step.user.met.join(u", "_s).toStdString();
        EXPECT_TRUE(step.Await([&] { return window->isEnabled() && !program.cad.editor.IsBusy(); }));
    }
    EXPECT_EQ(PageTitles(program, beforeTop), (QStringList{u"기초(상부) - X방향"_s, u"기초(상부) - Y방향"_s}));

    // Applied, the window ends with "종료", its outline left on "LK_ETC" with the mat's link.
    EXPECT_EQ(window->EditMat().GetXDataKey(), u"Qo1"_s);
    // Everything was applied, so the window can end here without a question about changes.
    Click(*window, "cancel");
    ASSERT_TRUE(Await(program, [] { return CRbFootSlabDlg::GetOpen(MemberKind::Mat) == nullptr; }));
    // Four corners and the repeated first one make 5, in a single outline. A second entry in the
    // list would mean that an outline was left behind.
    EXPECT_EQ(LinkedOutlines(program, u"Qo1"_s), std::vector<int>{5}) << "closed, the first corner repeated";

    // The palette again, and the floor file as the next start reads it, give the same mat.
    const auto expectSame = [](const QoFSlab& mat, const RbFSlab& rebar, const char* where) {
        // The same checks run twice, and the trace says which source failed. An assertion inside
        // this lambda leaves only the lambda, so the second source is still looked at after a
        // failure of the first.
        SCOPED_TRACE(where);
        ASSERT_EQ(mat.GetRegionCount(), 1);
        EXPECT_EQ(mat.GetRegion(0)->name, u"MAT1"_s);
        EXPECT_EQ(mat.GetRegion(0)->thickness, 800);
        ASSERT_EQ(rebar.rebarAreas.size(), 1u);
        EXPECT_EQ(rebar.rebarAreas.front()->typeMark, kMark);
        for (const EndFaceRangeList& list : rebar.rebarAreas.front()->endFaces) {
            ASSERT_EQ(list.GetCount(), 1);
            EXPECT_EQ((std::array{list[0].firstVertex, list[0].lastVertex, list[0].l1, list[0].lf}),
                      (std::array{0, 4, 99991, 99994}));
        }
        ASSERT_EQ(rebar.chairAreas.size(), 1u);
        const RbChairSpec& chair = rebar.chairAreas.front()->chair;
        // The specification keeps diameter and spacing, and its count stays 0 although 70 chairs
        // were drawn: the number follows from the area and is not stored.
        EXPECT_EQ(std::tuple(chair.diameter, chair.spacingX, chair.spacingY, chair.count),
                  std::tuple(13, 1200, 1200, 0));
    };
    ASSERT_TRUE(OpenFromPalette());
    expectSame(window->EditMat(), window->EditRebar(), "reopened");
    Click(*window, "cancel");
    ASSERT_TRUE(Await(program, [] { return CRbFootSlabDlg::GetOpen(MemberKind::Mat) == nullptr; }));
    // A new floor object filled from the file alone, so nothing held by the running program's own
    // floor can make the comparison pass.
    FloorObject reread(program.core.project.GetCurrentBuilding(), kFoundationFloor);
    ASSERT_TRUE(reread.LoadFile(Floor().GetDbfPath()).IsOk());
    MemberList mats;
    reread.GetMembersOfKind(mats, MemberKind::Mat);
    ASSERT_EQ(mats.GetCount(), 1);
    // Null both when the mat has no rebar object and when it is of another type. The assertion
    // below covers both before the reference is taken.
    const auto* rebar = dynamic_cast<const RbFSlab*>(reread.FindRbObject(mats[0]));
    ASSERT_TRUE(rebar);
    expectSame(static_cast<const QoFSlab&>(*mats[0]), *rebar, "read again");
}

// The second polyline shares the edge x = 12000 with the first, and that shared edge is where the
// step line arises. The tops are both 0 while the thicknesses are 800 and 1200, so only the
// undersides step.
TEST_F(MatRoad, ASecondThickerRegionBesideTheFirstGetsTheStepLineBetweenThem)
{
    ASSERT_TRUE(DrawPolyline(program, Box(12000, 0, 18000, 8400)));
    ASSERT_TRUE(OpenFromPalette());
    AddRegion(kPolylinePick, [](QWidget&) {});
    ASSERT_EQ(window->EditMat().GetRegionCount(), 1);

    QStringList shown;
    // These two start with the opposite of what is expected, so a sheet that never opened cannot
    // pass.
    bool boundaryShown = false;
    bool haunch = true;
    AddRegion(kSecondPick, [&](QWidget& sheet) {
        // Read before the thickness is typed: the sheet proposes 800 and the test changes it to
        // 1200, which the region must then have.
        shown = ShownTexts(sheet, {"name", "top", "thickness", "width"});
        boundaryShown = !Find<QWidget>(sheet, "boundary")->isHidden();
        haunch = Find<QCheckBox>(sheet, "haunch")->isChecked();
        Type(sheet, "thickness", u"1200"_s);
    });
    EXPECT_EQ(shown, (QStringList{u"name=MAT2"_s, u"top=0"_s, u"thickness=800"_s, u"width=1200"_s}));
    EXPECT_TRUE(boundaryShown);
    EXPECT_FALSE(haunch);
    // The window's working mat, valid only while the window is open. After OK the test reads the
    // floor's own mat instead.
    const QoFSlab& mat = window->EditMat();
    ASSERT_EQ(mat.GetRegionCount(), 2);
    EXPECT_EQ(mat.GetRegion(1)->thickness, 1200);

    const QStringList tree = TreeTexts(*Find<KtMultiTree>(*window, "regionTree"));
    // mid(1) leaves out the root. The heading for step lines follows the regions, with its one
    // line beneath it.
    EXPECT_EQ(tree.mid(1), (QStringList{u"MAT1"_s, u"MAT2"_s, u"단차라인"_s, u"Line1"_s}))
        << tree.join(u", "_s).toStdString();
    ASSERT_EQ(mat.GetStepCount(), 1);
    const MatStep& step = mat.steps[0];
    EXPECT_EQ(step.angle, StepForm::Vertical);
    EXPECT_EQ(step.width, 1200);
    // Both ends of the step's bars start with the same values, so one comparison serves the top
    // and the bottom.
    for (const StepBarEnd& end : {step.top, step.bottom})
        EXPECT_EQ((std::array{end.type, end.hk1, end.hk2, end.el}), (std::array{3, 99990, -1, 99996}));
    // The mat's outline runs round both regions together: 0 to 18000 in x, 8400 deep.
    const Extents box = GetExtents(mat.outline.points);
    EXPECT_EQ(std::tuple(box.min.x, box.min.y, box.max.x, box.max.y), std::tuple(0.0, 0.0, 18000.0, 8400.0));
    // The ends of the shared edge lie on straight sides of that rectangle, yet they must stay as
    // vertices of the outline. With them it has 4 + 2 = 6 corners. Half a unit of tolerance allows
    // for rounding.
    for (const UcPoint& corner : {UcPoint(12000, 0, 0), UcPoint(12000, 8400, 0)})
        EXPECT_TRUE(std::ranges::any_of(mat.outline.points, [&](const UcPoint& p) {
            return std::abs(p.x - corner.x) < 0.5 && std::abs(p.y - corner.y) < 0.5;
        })) << corner.x << "," << corner.y;
    CheckLooks(*window, u"mat_road_two_regions"_s);

    // "Line1" and its properties: the tops are level and the bottoms differ.
    ClickTreeItem(*window, u"Line1"_s);
    QString title;
    QString picture;
    // All false at first. The first flag is expected to be true, so a sheet that was never read
    // fails the comparison.
    std::array<bool, 3> enabled{};
    {
        WindowStep step(program, {u"cancel"_s});
        step.user.onDialog = [&](QWidget* shown) {
            auto* sheet = qobject_cast<COptionMainDlg*>(shown);
            if (!sheet)
                return;
            title = sheet->windowTitle();
            auto* haunch = sheet->findChild<CQoIntPLNSub0Dlg*>();
            // In a lambda this assertion ends only the handler. The values left unset are then
            // caught by the comparisons after the step.
            ASSERT_TRUE(haunch);
            picture = haunch->GetPictureName();
            // The middle flag joins the width field and both factor buttons with "or", so a false
            // there proves that all three are disabled.
            enabled = {Find<QCheckBox>(*haunch, "haunch")->isEnabled(),
                       Find<QLineEdit>(*haunch, "width")->isEnabled() ||
                           Find<QPushButton>(*haunch, "widthHaunch")->isEnabled() ||
                           Find<QPushButton>(*haunch, "widthGirder")->isEnabled(),
                       Find<QCheckBox>(*sheet, "girder")->isEnabled()};
        };
        ClickOnPage(MatPage::Regions, "properties");
        // Waiting for one answered window ensures that the sheet was opened and cancelled. The
        // window being enabled would not be enough, since it is so before the click too.
        EXPECT_TRUE(step.Await([&] { return step.user.answered == 1 && window->isEnabled(); }))
            << step.user.met.join(u", "_s).toStdString();
    }
    EXPECT_EQ(title, u"단차라인"_s);
    EXPECT_EQ(picture, u"MatStep90b.bmp"_s);
    EXPECT_EQ(enabled, (std::array{true, false, false})) << "헌치 on, its width and factors off, no 단차보";

    // OK writes the floor and leaves the outline round both regions linked to the mat.
    Click(*window, "ok");
    ASSERT_TRUE(Await(program, [] { return CRbFootSlabDlg::GetOpen(MemberKind::Mat) == nullptr; }));
    // Six corners, with the two on the shared edge counted, and the repeated first one make 7.
    EXPECT_EQ(LinkedOutlines(program, u"Qo1"_s), std::vector<int>{7});
    MemberList mats;
    Floor().GetMembersOfKind(mats, MemberKind::Mat);
    ASSERT_EQ(mats.GetCount(), 1);
    EXPECT_EQ(static_cast<const QoFSlab&>(*mats[0]).GetStepCount(), 1);
}

// Three regions stand in a row along x, so the middle one holds the outer two together. The small
// box lies wholly in MAT1 and must survive the removal of the other regions.
TEST_F(MatRoad, AnAreaInsideTheFirstRegionOutlivesTheOthersAndTheMiddleOfThreeRegionsCannotGo)
{
    // The first region's polyline comes from SetUp. These add its two neighbours to the right and
    // the box for the rebar area.
    for (const PointList& box : {Box(12000, 0, 18000, 8400), Box(18000, 0, 24000, 8400), Box(2000, 2000, 4000, 4000)})
        ASSERT_TRUE(DrawPolyline(program, box));
    ASSERT_TRUE(OpenFromPalette());
    // Each pick lies on an edge that only one polyline has. A point on x = 12000 or x = 18000
    // would touch two of them and could pick either.
    for (const QString& pick : {kPolylinePick, u"15000,0"_s, u"21000,8400"_s})
        AddRegion(pick, [](QWidget&) {});
    const QoFSlab& mat = window->EditMat();
    ASSERT_EQ(mat.GetRegionCount(), 3);

    // The middle one would leave the mat in two pieces.
    const std::size_t messages = program.prompts.Messages().size();
    ClickTreeItem(*window, u"MAT2"_s);
    // A refusal leaves the count as it was, so there is no change to wait for. The test looks for
    // the new message instead.
    ClickOnPage(MatPage::Regions, "delete");
    EXPECT_EQ(mat.GetRegionCount(), 3);
    // Checked before the last text is read, so that an older message cannot stand in for the
    // refusal.
    ASSERT_GT(program.prompts.Messages().size(), messages);
    EXPECT_EQ(program.prompts.Texts().back(), GetMessageText(Message::CannotDeleteMember));

    // The area of a polyline wholly inside MAT1.
    ClickTab(*window, "mainTabs", u"철근배근"_s);
    ClickTab(*window, "rebarTabs", u"주근배근"_s);
    {
        // The pick is on the lower edge of the small box, y = 2000, well away from the first
        // region's own outline.
        WindowStep step(program, {u"3000,2000"_s, u"ok"_s});
        step.user.onDialog = [&](QWidget* shown) {
            if (ChooseEntry(shown, u"폴리라인 선택"_s))
                return;
            if (qobject_cast<COptionMainDlg*>(shown))
                Choose(*shown, "typeMark", kMark);
        };
        ClickOnPage(MatPage::RebarAreas, "add");
        EXPECT_TRUE(step.Await([&] { return window->EditRebar().rebarAreas.size() == 1; }))
            << step.user.met.join(u", "_s).toStdString();
        EXPECT_TRUE(step.Await([&] { return window->isEnabled(); }));
        EXPECT_TRUE(AwaitRepeatArmed());
    }
    ASSERT_EQ(window->EditRebar().rebarAreas.size(), 1u);

    // The last region goes after the question, then the one before it: the area stays.
    ClickTab(*window, "mainTabs", u"부재설계"_s);
    // From the end inwards: MAT2 can go only after MAT3, when nothing beyond it would be cut off.
    for (const QString& name : {u"MAT3"_s, u"MAT2"_s}) {
        const int before = mat.GetRegionCount();
        // Set before the click, because the question is asked while the deletion runs and needs
        // its answer ready by then.
        program.prompts.WillAnswer(Answer::Yes);
        ClickTreeItem(*window, name);
        ClickOnPage(MatPage::Regions, "delete");
        EXPECT_TRUE(Await(program, [&] { return mat.GetRegionCount() == before - 1; })) << name.toStdString();
    }
    ASSERT_EQ(mat.GetRegionCount(), 1);
    ASSERT_EQ(window->EditRebar().rebarAreas.size(), 1u) << "it still shares area with MAT1";
    // The extents are those of the box as drawn, so removing the regions has neither moved nor
    // trimmed the area.
    const Extents box = GetExtents(window->EditRebar().rebarAreas.front()->outline.points);
    EXPECT_EQ(std::tuple(box.min.x, box.min.y, box.max.x, box.max.y), std::tuple(2000.0, 2000.0, 4000.0, 4000.0));
}

// The footing is drawn in the window as an attached member of the mat, yet after OK the floor
// lists it as a member of its own kind.
TEST_F(MatRoad, AnIsolatedFootingDrawnAsABoxInTheMatIsAttachedAndGoesToTheFloorWithIt)
{
    ASSERT_TRUE(OpenFromPalette());
    AddRegion(kPolylinePick, [](QWidget&) {});
    ClickTab(*window, "bottomTabs", u"부속부재"_s);
    ClickTab(*window, "attachedTabs", u"독립기초"_s);
    ASSERT_TRUE(Await(program, [&] { return window->GetCurrentPage() == MatPage::IsoFootings; }));
    {
        // The first two answers are opposite corners of the box, which the host asks for one after
        // the other. The "ok" at the end takes the sheet.
        WindowStep step(program, {u"1000,1000"_s, u"2500,3000"_s, QString(), u"ok"_s});
        step.user.onDialog = [&](QWidget* shown) { ChooseEntry(shown, u"2P Box영역 입력"_s); };
        ClickOnPage(MatPage::IsoFootings, "add");
        EXPECT_TRUE(step.Await([&] { return window->EditMat().isoFootings.size() == 1; }))
            << step.user.met.join(u", "_s).toStdString();
        EXPECT_TRUE(step.Await([&] { return window->isEnabled(); }));
        EXPECT_TRUE(AwaitRepeatArmed());
    }
    ASSERT_EQ(window->EditMat().isoFootings.size(), 1u);
    const UcPoint middle = window->EditMat().isoFootings.front()->GetMidPoint();
    // The middle of the two corners: (1000 + 2500) / 2 = 1750 and (1000 + 3000) / 2 = 2000.
    EXPECT_EQ(std::pair(middle.x, middle.y), std::pair(1750.0, 2000.0));
    const KtGridCtrl& grid = *Find<KtGridCtrl>(Page(MatPage::IsoFootings), "memberList");
    EXPECT_EQ(grid.GetRowCount() - grid.GetFixedRowCount(), 1);

    Click(*window, "ok");
    ASSERT_TRUE(Await(program, [] { return CRbFootSlabDlg::GetOpen(MemberKind::Mat) == nullptr; }));
    MemberList footings;
    Floor().GetMembersOfKind(footings, MemberKind::IsolatedFooting);
    EXPECT_EQ(footings.GetCount(), 1);
}

// Two adds that come to nothing are followed by one that succeeds. The tree and the region count
// show that neither attempt left anything behind, and the last part shows that the repeat still
// works after both.
TEST_F(MatRoad, ACancelledPickChangesNothingAndAPolylineOutsideTheMatSays71WhileEnterStillRepeatsTheAdd)
{
    // This one starts at x = 30000, clear of the mat that ends at 12000. The next touches the mat
    // along x = 12000 and serves the add that must succeed.
    ASSERT_TRUE(DrawPolyline(program, Box(30000, 0, 36000, 8400)));
    ASSERT_TRUE(DrawPolyline(program, Box(12000, 0, 18000, 8400)));
    ASSERT_TRUE(OpenFromPalette());
    AddRegion(kPolylinePick, [](QWidget&) {});
    const QoFSlab& mat = window->EditMat();
    ASSERT_EQ(mat.GetRegionCount(), 1);
    const QStringList tree = TreeTexts(*Find<KtMultiTree>(*window, "regionTree"));

    // Escape at the host's pick.
    {
        WindowStep step(program, {});
        step.user.onDialog = [&](QWidget* shown) { ChooseEntry(shown, u"폴리라인 선택"_s); };
        ClickOnPage(MatPage::Regions, "add");
        // The user must have met a prompt: the window is enabled before the click as well, so that
        // condition alone could end the wait before the pick had begun.
        EXPECT_TRUE(step.Await([&] { return step.user.met.join(u' ').contains(u"prompt"_s) && window->isEnabled(); }))
            << step.user.met.join(u", "_s).toStdString();
    }
    EXPECT_EQ(mat.GetRegionCount(), 1);
    EXPECT_EQ(TreeTexts(*Find<KtMultiTree>(*window, "regionTree")), tree);

    // A polyline away from the mat.
    const std::size_t told = program.prompts.Messages().size();
    {
        // No "ok" follows the pick, because the polyline is refused before a region sheet comes
        // up.
        WindowStep step(program, {u"30000,4200"_s});
        step.user.onDialog = [&](QWidget* shown) { ChooseEntry(shown, u"폴리라인 선택"_s); };
        ClickOnPage(MatPage::Regions, "add");
        EXPECT_TRUE(step.Await([&] { return program.prompts.Messages().size() > told; }))
            << step.user.met.join(u", "_s).toStdString();
        EXPECT_TRUE(step.Await([&] { return window->isEnabled(); }));
    }
    ASSERT_GT(program.prompts.Messages().size(), told);
    EXPECT_EQ(program.prompts.Texts().back(), GetMessageText(Message::CannotAddRegion));
    EXPECT_EQ(mat.GetRegionCount(), 1);

    // Enter at the host runs the same add again, and the next polyline makes MAT2.
    ASSERT_TRUE(AwaitRepeatArmed());
    {
        // No handler for a menu is set: the repeat goes straight to the pick, so the answers are
        // just the point and the sheet's "ok". The step must exist before the Enter is queued.
        WindowStep step(program, {kSecondPick, u"ok"_s});
        program.cad.editor.Queue(u"\n"_s);
        EXPECT_TRUE(step.Await([&] { return mat.GetRegionCount() == 2; })) << step.user.met.join(u", "_s).toStdString();
        EXPECT_TRUE(step.Await([&] { return window->isEnabled(); }));
    }
    // The refused and the cancelled add used up no name, so this region is still the second.
    EXPECT_EQ(mat.GetRegion(1)->name, u"MAT2"_s);
}

// The tabs depend on the building's type and are looked at in two openings of the window, one for
// each type.
TEST_F(MatRoad, TheMatOfAMainBuildingReachesNoInnerHolesAndThatOfAnotherTypeDoes)
{
    BuildingObject& building = *program.core.project.GetCurrentBuilding();
    ASSERT_EQ(building.type, BuildingType::Main) << "the default type, 주건물(APT)";
    ASSERT_TRUE(OpenFromPalette());
    EXPECT_EQ(TabTexts(*window, "bottomTabs"), (QStringList{u"기초 슬라브"_s, u"부속부재"_s}));
    // Closed before the type changes, so that the next opening builds its tabs from the new type.
    CRbFootSlabDlg::CloseWindow(MemberKind::Mat);

    building.type = BuildingType::Neighbourhood;
    ASSERT_TRUE(building.SaveWithNotice());
    ASSERT_TRUE(OpenFromPalette());
    EXPECT_EQ(TabTexts(*window, "bottomTabs"), (QStringList{u"기초 슬라브"_s, u"부속부재"_s, u"내부홀"_s}));
    ClickTab(*window, "bottomTabs", u"내부홀"_s);
    EXPECT_TRUE(Await(program, [&] { return window->GetCurrentPage() == MatPage::InnerHoles; }));
}

// The flat slab uses the same window class as the mat under another member kind. Its pages, its
// default thickness and the list that keeps its area types all differ from those of the mat.
TEST_F(MatRoad, AFlatSlabOnASlabFloorTakesTheFloorsSlabThicknessAndHasNoChairPage)
{
    BuildingObject& building = *program.core.project.GetCurrentBuilding();
    constexpr int kSlabFloor = 2;
    // The floor is loaded before it is made current, and the command window is set to the same
    // floor afterwards, so that the palette's command works on it.
    ASSERT_TRUE(building.GetOrLoadFloor(kSlabFloor) && building.SetCurrentFloorNo(kSlabFloor));
    program.core.SetCommandWindowFloor(kSlabFloor);
    // Taken from the building's settings, so the test holds whatever slab thickness the building
    // has by default.
    const int thickness = building.settings.GetSlabThickness(kSlabFloor);
    ASSERT_TRUE(OpenFromPalette(MemberKind::FlatSlab));
    EXPECT_TRUE(program.shell.Palette()->GetWidget()->isAncestorOf(window)) << "docked in the palette";
    EXPECT_EQ(TabTexts(*window, "mainTabs"), (QStringList{u"부재설계"_s, u"철근배근"_s, u"타설영역"_s}));
    EXPECT_EQ(TabTexts(*window, "bottomTabs"), (QStringList{u"FLAT 슬라브"_s, u"내부홀"_s}));
    EXPECT_FALSE(window->findChild<QTabBar*>(u"rebarTabs"_s)) << "no chair page";
    EXPECT_FALSE(window->GetPage(MatPage::ChairAreas));

    QStringList regionShown;
    AddRegion(kPolylinePick, [&](QWidget& sheet) { regionShown = ShownTexts(sheet, {"name", "thickness"}); });
    EXPECT_EQ(regionShown, (QStringList{u"name=SLAB1"_s, u"thickness="_s + QString::number(thickness)}));
    ASSERT_EQ(window->EditMat().GetRegionCount(), 1);
    EXPECT_EQ(window->EditMat().GetRegion(0)->thickness, thickness);
    // Without a chair page there are no rebar tabs to click, and the main tab leads straight to
    // the rebar areas.
    ClickTab(*window, "mainTabs", u"철근배근"_s);
    EXPECT_TRUE(Await(program, [&] { return window->GetCurrentPage() == MatPage::RebarAreas; }));

    // "New ..." on the area's sheet makes a rebar-area type of no footing kind, which the building keeps.
    const QString buildingFile = building.GetDbfPath();
    // As with the floor file above, removing it first makes its return proof of a save, here
    // caused by the new type.
    QFile::remove(buildingFile);
    AddWholeOutlineArea(
        MatPage::RebarAreas, {QString(), u"newType"_s, u"ok"_s, u"ok"_s},
        [](QWidget& shown) {
            // The handler sees both windows and types only in the type dialog. The area's sheet
            // needs no choice, since the area ends up with the new mark as the check below shows.
            if (qobject_cast<CRbShopDbDlg*>(&shown))
                Type(shown, "mark", u"FS1"_s);
        },
        [&] { return window->EditRebar().rebarAreas.size() == 1; });
    // The new type must be in this list and missing from the mats' list, and its kind is None. A
    // type filed under the mats would be offered for the wrong members.
    const MbFootType* made = GetSchedules(building.settings).furtherFootings.FindMark(u"FS1"_s);
    ASSERT_TRUE(made) << "in the list of the flat slabs' area types";
    EXPECT_EQ(made->kind, FootingKind::None);
    EXPECT_FALSE(GetSchedules(building.settings).mats.FindMark(u"FS1"_s));
    EXPECT_TRUE(QFileInfo::exists(buildingFile));
    ASSERT_EQ(window->EditRebar().rebarAreas.size(), 1u);
    EXPECT_EQ(window->EditRebar().rebarAreas.front()->typeMark, u"FS1"_s);
}

// The edges run the full length of the mat at y 3000 and 5400, and the three columns stand midway
// between them at y 4200. The scan has to find the strip from the layers picked in the drawing,
// without any outline being drawn for it.
TEST_F(MatRoad, TheScanOfAColumnStripAlongXMakesItsAreaBetweenTheDrawnEdgesRoundTheRowOfColumns)
{
    // The strip's edges and the row of columns as the plan draws them, and a second mat type for the strip.
    UcEntList drawing;
    drawing.current.layer = u"STRIP"_s;
    drawing.AddLine({0, 3000, 0}, {12000, 3000, 0});
    drawing.AddLine({0, 5400, 0}, {12000, 5400, 0});
    drawing.current.layer = u"COL"_s;
    // Columns of 600 x 600 round (x, 4200): the first runs from 2700 to 3300 in x and from 3900 to
    // 4500 in y. The first corner is added again at the end, as the fifth point.
    for (const double x : {3000.0, 6000.0, 9000.0}) {
        PointList column = Box(x - 300, 3900, x + 300, 4500);
        column.Add(column[0]);
        drawing.AddPolyline(column, true);
    }
    program.cad.InCommand([&] { ASSERT_TRUE(DrawEntList(program.cad.link, drawing)); });
    // Added before the window opens, so that MF2 is among the marks that the scan dialog offers.
    MbFootType strip = MakeMatType();
    strip.mark = u"MF2"_s;
    GetSchedules(program.core.project.GetCurrentBuilding()->settings).mats.AddCopy(strip);

    ASSERT_TRUE(OpenFromPalette());
    AddRegion(kPolylinePick, [](QWidget&) {});
    ClickTab(*window, "mainTabs", u"철근배근"_s);
    ClickTab(*window, "rebarTabs", u"주근배근"_s);
    // A general area is there first, so the scan has to add its strip beside an existing area and
    // leave that one in place.
    AddWholeOutlineArea(
        MatPage::RebarAreas, {QString(), u"ok"_s}, [](QWidget& sheet) { Choose(sheet, "typeMark", kMark); },
        [&] { return window->EditRebar().rebarAreas.size() == 1; });

    // "X-Y 주열대", then "X-Y Scan": the strip's layer and colour from an edge, the columns' from a column,
    // and only the strips along X, marked MF2.
    ClickOnPage(MatPage::RebarAreas, "columnStrips");
    QStringList layers;
    int shown = 0;
    {
        // Each button name sends the user back to the drawing for a pick: (6000, 3000) lies on the
        // strip's lower edge, and (6300, 4200) on the right side of the middle column, 300 from
        // its centre.
        WindowStep step(program, {u"pickStripLayer"_s, u"6000,3000"_s, QString(), u"pickColumnLayer"_s,
                                  u"6300,4200"_s, QString(), u"ok"_s});
        // The parameter hides the fixture's `window` inside this handler: here it is the dialog
        // that has just been shown.
        step.user.onDialog = [&](QWidget* window) {
            // The dialog comes up three times: at the start and again after each of the two picks.
            // Only at the third are both layers filled in, so the earlier showings are passed
            // over. Other windows do not raise the count, as the cast is tested first.
            if (!qobject_cast<CRbMRowScanDlg*>(window) || ++shown < 3)
                return;
            layers << TextOf(*window, "stripLayer") << TextOf(*window, "columnLayer");
            // Switches off the strips along Y and the crossings, so that the scan can add just the
            // one area waited for.
            Click(*window, "stripsY");
            Click(*window, "crossings");
            Choose(*window, "stripsXMark", u"MF2"_s);
        };
        ClickOnPage(MatPage::RebarAreas, "scan");
        EXPECT_TRUE(step.Await([&] { return window->EditRebar().rebarAreas.size() == 2; }))
            << step.user.met.join(u", "_s).toStdString();
        EXPECT_TRUE(step.Await([&] { return window->isEnabled(); }));
    }
    EXPECT_EQ(layers, (QStringList{u"STRIP"_s, u"COL"_s}));
    ASSERT_EQ(window->EditRebar().rebarAreas.size(), 2u);
    // The scan appends, so the new strip is the last area and the general one stays in front.
    const RbShopPoly& made = *window->EditRebar().rebarAreas.back();
    EXPECT_EQ(made.areaKind, AreaKind::StripX);
    // Pins the number behind the enumerator as well as its name, so renumbering the enum would be
    // noticed here.
    EXPECT_EQ(static_cast<int>(made.areaKind), 100);
    EXPECT_EQ(made.typeMark, u"MF2"_s);
    // The strip spans the mat's whole length between the drawn edges, and the columns cut nothing
    // out of it. The repeated closing point is dropped first, because Box has none.
    EXPECT_TRUE(IsSamePointList(WithoutClosingPoint(made.outline.points), Box(0, 3000, 12000, 5400)))
        << made.outline.points.GetCount() << " points";
    for (const EndFaceRangeList& list : made.endFaces) {
        ASSERT_EQ(list.GetCount(), 1);
        // Unlike the general area of the first test, whose ranges have end type 0, a scanned strip
        // gets -1 in its single range.
        EXPECT_EQ(list[0].endType, -1);
    }
    EXPECT_TRUE(window->IsModified());
    ClickTab(Page(MatPage::RebarAreas), "areaTabs", u"X방향"_s);
    const KtGridCtrl& grid = *Find<KtGridCtrl>(Page(MatPage::RebarAreas), "rebarAreasPageGrid");
    // The window holds two areas, but under this tab the grid lists only the strip along X,
    // numbered from 1.
    ASSERT_EQ(grid.GetRowCount() - grid.GetFixedRowCount(), 1);
    EXPECT_EQ(GridRow(grid, grid.GetFixedRowCount()).mid(0, 2), (QStringList{u"1"_s, u"MF2"_s}));
}

} // namespace
} // namespace kestrane::test
