// The number fields of the windows that the program lists: those that the palette's commands open, in the
// drawing host with the least picks that each needs or without it, every page of the option sheets, the new
// type of every member schedule, the sheet of every member kind that the member kind editors register, the
// sheets that the member manager opens on a stair picked by its command and on a reinforced wall, the mat
// window's regions and drawing sheets, the property grids' number rows and the windows that their cells open.
// "abc", "-1" and an empty text are typed into each, then OK pressed. What the
// field's meaning refuses must be refused with a message that names it, the window must stay open with
// the field in focus, and the building, the settings or the member must stay as they were.
#include "admin/ui/sector_dialog.h"
#include "admin/ui/team_tree_ctrl.h"
#include "app/command_palette.h"
#include "app/features.h"
#include "app/palette_window.h"
#include "app/login_window.h"
#include "base/names.h"
#include "core/commands.h"
#include "dialogs/member-settings/building_settings_window.h"
#include "dialogs/member-settings/lists/member_list_page.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "members/stair/rb_stair.h"
#include "members/stair/ui/stair_drawing_command.h"
#include "schedule/stair_type.h"
#include "dialogs/object-manager/object_manager_session.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "dialogs/system-settings/system_settings_sheet.h"
#include "host/database/database.h"
#include "members/mat/mat_area_types.h"
#include "members/mat/mat_region.h"
#include "model/building_object.h"
#include "model/member_kinds.h"
#include "model/object_edit_state.h"
#include "records/link_modes.h"
#include "records/typed_buffer.h"
#include "schedule/member_schedules.h"
#include "server/admin_rows.h"
#include "server/table_record.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/std_settings_db.h"
#include "shop/area/ui/area_rebar_dialog.h"
#include "shop/area/ui/area_trim_dialog.h"
#include "shop/member/fslab_shop_options.h"
#include "shop/member/shop_draw_page.h"
#include "shop/member/ui/rebar_drawing_sheet.h"
#include "shop/member/ui/shop_fslab_page.h"
#include "shop/slab/chair_grid.h"
#include "shop/slab/opening_bars.h"
#include "shop/slab/slab_shop_context.h"
#include "shop/slab/ui/chair_bar_dialog.h"
#include "shop/slab/ui/opening_bar_dialog.h"
#include "support/cad/test_cad.h"
#include "members/mat/ui/mat_in_host.h"
#include "members/wall/ui/wall_detail_page.h"
#include "members/wall/ui/wall_page_host.h"
#include "members/wall/wall_property_ids.h"
#include "palette_windows.h"
#include "shell_in_host.h"
#include "support/girder/test_girders.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/server_program/server_program.h"
#include "support/system/local_system_host.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/control_values.h"
#include "widgets/controls/number_edit.h"
#include "widgets/forms/number_fields.h"
#include "widgets/forms/unused_mark.h"
#include "widgets/grid/grid.h"
#include "widgets/grid/grid_view.h"
#include "widgets/grid/property_grid.h"
#include "widgets/trees/multi_tree.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QAction>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QValidator>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

const QStringList kWrongTexts{u"abc"_s, u"-1"_s, u""_s};

QLineEdit* TextEditOf(QWidget* control)
{
    auto* list = qobject_cast<QComboBox*>(control);
    return list ? list->lineEdit() : qobject_cast<QLineEdit*>(control);
}

void TypeInto(QWidget* control, const QString& text)
{
    QLineEdit* edit = TextEditOf(control);
    RevealControl(control);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

/// Edits that may show a number and yet hold free text, as their windows give them: a schedule type's
/// floors ("1", "B2~3F").
const QStringList kFreeTextEdits{u"floorEdit"_s};

/// An edit that holds a number whether or not a rule says which: it shows one, its list offers nothing else,
/// or its validator takes nothing else.
bool HoldsNumber(QWidget* control)
{
    if (kFreeTextEdits.contains(control->objectName()))
        return false;
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        if (!list->isEditable())
            return false;
        bool numbers = list->count() > 0;
        for (int i = 0; i < list->count() && numbers; ++i)
            numbers = ReadNumberText(RemoveUnusedMark(list->itemText(i))).has_value();
        return numbers || ReadNumberText(RemoveUnusedMark(list->currentText()));
    }
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!edit || qobject_cast<QComboBox*>(control->parentWidget()))
        return false;
    const QValidator* validator = edit->validator();
    return ReadNumberText(edit->text()) || qobject_cast<const QIntValidator*>(validator) ||
           qobject_cast<const QDoubleValidator*>(validator) || qobject_cast<KtNumEdit*>(edit);
}

/// The fields that say what number they hold, and the edits that hold a number without saying so.
std::vector<QWidget*> NumberFields(QWidget& page)
{
    std::vector<QWidget*> fields;
    for (QWidget* control : page.findChildren<QWidget*>()) {
        QLineEdit* edit = TextEditOf(control);
        if (!edit || edit->isReadOnly() || !control->isEnabled())
            continue;
        RevealControl(control);
        if (!control->isVisibleTo(&page))
            continue;
        if (NumberFieldRule(control) || HoldsNumber(control))
            fields.push_back(control);
    }
    return fields;
}

QString Describe(const QString& where, QWidget* field, const QString& typed)
{
    return u"%1 / %2 (%3) \"%4\""_s.arg(where, FieldName(field), field->objectName(), typed);
}

/// One wrong text in one field, OK pressed: what came of it.
struct Try {
    QString what;
    bool marked = true;     ///< The field has a rule, by which it is checked like every other.
    bool refused = false;   ///< A message named the field and the window stayed.
    bool focused = false;   ///< The field had the focus afterwards.
    bool unchanged = false; ///< What the window edits was left as it was.
    QString told;           ///< The messages shown after OK, for a failure to say.
};

/// The steps of one window: open it, snapshot what it edits, press OK.
struct Window {
    std::function<void(const std::function<void(QWidget&)>&)> run;
    std::function<QByteArray()> snapshot;
    /// The pages of the window when it is an option sheet; else, or when false, the window itself.
    bool sheet = true;
};

std::vector<QWidget*> Pages(QWidget& window, bool sheet)
{
    std::vector<QWidget*> pages;
    auto* options = sheet ? dynamic_cast<COptionMainDlg*>(&window) : nullptr;
    if (!options)
        return {&window};
    for (const OptionPageEntry& entry : options->Pages())
        if (entry.page && std::ranges::find(pages, entry.page.data()) == pages.end())
            pages.push_back(entry.page.data());
    return pages;
}

void ShowPage(QWidget& window, QWidget* page)
{
    auto* sheet = dynamic_cast<COptionMainDlg*>(&window);
    if (!sheet)
        return;
    for (const OptionPageEntry& entry : sheet->Pages())
        if (entry.page == page) {
            sheet->SelectPage(entry.treeItem);
            return;
        }
}

/// Whether the window has a button of that name that the user can press.
bool CanPress(const QWidget& window, const char* name)
{
    const auto* button = window.findChild<QAbstractButton*>(QLatin1String(name));
    return button && button->isVisibleTo(&window) && button->isEnabled();
}

/// Walks every number field of every page; the window is opened again after a text was taken, which
/// closes it. A window without OK, as a list that takes each change at once, has none walked.
std::vector<Try> WalkWindow(const Window& window, ScriptedPrompts& prompts)
{
    std::vector<Try> tries;
    std::set<QString> done;
    // What a page makes of its values on its first Apply is no typed number's doing.
    window.run([&](QWidget& shown) {
        if (CanPress(shown, "ok"))
            Click(shown, "ok");
        if (shown.isVisible() && CanPress(shown, "cancel")) {
            prompts.WillAnswer(Answer::No);
            Click(shown, "cancel");
        }
    });
    for (bool more = true; more;) {
        more = false;
        window.run([&](QWidget& shown) {
            if (!CanPress(shown, "ok"))
                return;
            for (QWidget* page : Pages(shown, window.sheet)) {
                if (window.sheet)
                    ShowPage(shown, page);
                for (QWidget* field : NumberFields(*page)) {
                    const QString where = page->objectName() + u' ' + page->metaObject()->className();
                    if (!NumberFieldRule(field)) {
                        if (const QString what = Describe(where, field, {}); done.insert(what).second)
                            tries.push_back({.what = what, .marked = false});
                        continue;
                    }
                    const NumberRule rule = *NumberFieldRule(field);
                    const QString original = TextEditOf(field)->text();
                    for (const QString& text : kWrongTexts) {
                        const QString what = Describe(where, field, text);
                        if (IsAllowedNumberText(text, rule) || !done.insert(what).second)
                            continue;
                        TypeInto(field, text);
                        const std::size_t told = prompts.Messages().size();
                        const QByteArray before = window.snapshot();
                        Click(shown, "ok");
                        QApplication::processEvents();
                        Try result{what};
                        result.refused =
                            shown.isVisible() && prompts.Messages().size() == told + 1 &&
                            prompts.Messages().back().text == NumberRefusal(FieldName(field), rule);
                        for (std::size_t i = told; i < prompts.Messages().size(); ++i)
                            result.told += u" \""_s + prompts.Messages()[i].text + u'"';
                        if (!shown.isVisible())
                            result.told += u" (closed)"_s;
                        const QWidget* focus = shown.focusWidget();
                        result.focused = focus == field || focus == TextEditOf(field);
                        result.unchanged = window.snapshot() == before;
                        tries.push_back(result);
                        if (!shown.isVisible()) {
                            more = true;
                            return;
                        }
                        TypeInto(field, original);
                    }
                }
            }
            prompts.WillAnswer(Answer::No); // to the question whether to keep the changes
            Click(shown, "cancel");
        });
    }
    return tries;
}

/// Runs `act` on the modal window that `open` shows.
template <class Open>
auto ModalRun(ScriptedPrompts& prompts, Open open)
{
    return [&prompts, open](const std::function<void(QWidget&)>& act) {
        ModalScript script({[&](QWidget& window) { act(window); }});
        open();
        QApplication::processEvents();
    };
}

/// The step of a modal script that clicks the item of that text in the menu shown.
std::function<void(QWidget&)> MenuChoice(const QString& text)
{
    return [text](QWidget& menu) {
        auto& items = static_cast<QMenu&>(menu);
        for (QAction* action : items.actions())
            if (action->text() == text)
                QTest::mouseClick(&items, Qt::LeftButton, {}, items.actionGeometry(action).center());
    };
}

/// One wrong text typed into a grid's cell: refused with the rule's range, the cell current and unchanged.
void TryGridCell(GridView& grid, int row, int col, const NumberRule& rule, const QString& where,
                 ScriptedPrompts& prompts, std::vector<Try>& tries)
{
    for (const QString& text : kWrongTexts) {
        if (IsAllowedNumberText(text, rule))
            continue;
        const QString before = grid.GetItemText(row, col);
        const std::size_t told = prompts.Messages().size();
        Try result{u"%1 \"%2\""_s.arg(where, text)};
        if (!EditGridCell(grid, row, col, text))
            continue;
        QApplication::processEvents();
        result.refused = prompts.Messages().size() == told + 1 &&
                         prompts.Messages().back().text.endsWith(rule.Describe() + u"를 입력하십시오."_s);
        result.focused = grid.currentIndex().row() == row && grid.currentIndex().column() == col;
        result.unchanged = grid.GetItemText(row, col) == before;
        tries.push_back(result);
        if (QWidget* editor = grid.indexWidget(grid.model()->index(row, col)))
            QTest::keyClick(editor, Qt::Key_Escape); // ends the editor opened again
    }
}

/// The number rows of a property grid, each typed wrong into its value cell.
void WalkPropertyGrid(KtPropertyGridCtrl& grid, const QString& where, ScriptedPrompts& prompts,
                      std::vector<Try>& tries)
{
    constexpr int col = KtPropertyGridCtrl::kValueColumn;
    for (const PropertyItem& item : grid.Items()) {
        const int row = grid.RowOfKey(item.key);
        const QString what = u"%1 %2 %3"_s.arg(where, grid.objectName(), item.caption.trimmed());
        if (row < 0 || grid.isRowHidden(row))
            continue;
        if (grid.IsCellButton(row, col)) {
            // The cell's button opens a window of its own, whose fields are walked in turn.
            const Window cell{ModalRun(prompts, [&grid, row] { ClickGridCellButton(grid, row, col); }),
                              [&grid, row] { return grid.GetItemText(row, col).toUtf8(); }, false};
            for (Try& each : WalkWindow(cell, prompts))
                tries.push_back({what + u" / "_s + each.what, each.marked, each.refused, each.focused, each.unchanged});
        } else if (item.number) {
            TryGridCell(grid, row, col, *item.number, what, prompts, tries);
        }
    }
}

/// The grids' number columns: one cell of each, typed wrong, and the number rows of the property grids.
/// The cell keeps its text.
std::vector<Try> WalkGrids(const Window& window, ScriptedPrompts& prompts)
{
    std::vector<Try> tries;
    window.run([&](QWidget& shown) {
        for (QWidget* page : Pages(shown, window.sheet)) {
            ShowPage(shown, page);
            for (auto* grid : page->findChildren<KtPropertyGridCtrl*>())
                if (grid->isVisibleTo(page) && grid->isEnabled())
                    WalkPropertyGrid(*grid, QString::fromLatin1(page->metaObject()->className()), prompts, tries);
            for (GridView* grid : page->findChildren<GridView*>()) {
                for (int col = 0; col < grid->GetColumnCount(); ++col) {
                    const std::optional<NumberRule> rule = grid->GetColumnNumberRule(col);
                    const int row = grid->GetFixedRowCount();
                    if (rule && row < grid->GetRowCount())
                        TryGridCell(*grid, row, col, *rule,
                                    u"%1 %2 column %3"_s.arg(QString::fromLatin1(page->metaObject()->className()),
                                                             grid->objectName())
                                        .arg(col),
                                    prompts, tries);
                }
            }
        }
        prompts.WillAnswer(Answer::No);
        Click(shown, "cancel");
    });
    return tries;
}

void ExpectEveryWrongTextRefused(const std::vector<Try>& tries, std::size_t least)
{
    EXPECT_GE(tries.size(), least) << "the number fields are found";
    for (const Try& each : tries) {
        if (!each.marked) {
            ADD_FAILURE() << "a number field without its rule: " << each.what.toStdString();
            continue;
        }
        EXPECT_TRUE(each.refused) << "not refused: " << each.what.toStdString() << ", told" << each.told.toStdString();
        EXPECT_TRUE(each.focused) << "not in focus: " << each.what.toStdString();
        EXPECT_TRUE(each.unchanged) << "stored: " << each.what.toStdString();
    }
}

/// Shows a window that is not modal, acts on it, and closes it.
template <class Dialog>
auto ShownRun()
{
    return [](const std::function<void(QWidget&)>& act) {
        Dialog dialog;
        Show(dialog);
        act(dialog);
        dialog.hide();
    };
}

QByteArray FileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray RegionSnapshot(const XREGION& region)
{
    UcTypedBuffer buffer;
    region.Write(buffer);
    return buffer.Serialize();
}

struct NumberFieldsTest : testing::Test {
    TestSite site{{-1, 1, 2, 3}};
    ScriptedPrompts prompts;

    NumberFieldsTest() { RegisterFeatures(GetCommandTable()); }
};

TEST_F(NumberFieldsTest, EveryPageOfTheBuildingSettingsRefusesWhatItsNumberFieldsCannotHold)
{
    BuildingObject& building = site.GetBuilding();
    const Window window{
        ModalRun(prompts,
                 [&] { ShowBuildingSettingsWindow(building, nullptr, SettingsGroup::All, 0, true); }),
        [&] {
            UcTypedBuffer buffer;
            building.settings.Write(buffer);
            return buffer.Serialize();
        }};
    ExpectEveryWrongTextRefused(WalkWindow(window, prompts), 20);
    ExpectEveryWrongTextRefused(WalkGrids(window, prompts), 6);
}

TEST_F(NumberFieldsTest, EveryWindowThatAPaletteCommandOpensWithoutTheHostRefusesWrongNumbers)
{
    const auto snapshot = [this] { return PaletteSettingsSnapshot(site.GetBuilding()); };
    std::vector<Try> tries;
    QStringList opened;
    for (const Command* command : HostFreeCommands()) {
        SCOPED_TRACE(command->name.toStdString());
        std::ranges::move(WalkWindow({CommandRun(*command, opened), snapshot}, prompts), std::back_inserter(tries));
    }
    ExpectEveryWrongTextRefused(tries, 80);
    for (const char* window : {"kestrane::COptionMainDlg", "kestrane::CUtilCommandAliasDlg",
                               "kestrane::CShopDrawPresetDlg", "kestrane::CTotalFilePathDlg"})
        EXPECT_TRUE(opened.contains(QString::fromLatin1(window))) << window;
}

TEST_F(NumberFieldsTest, EveryPageOfTheSystemSettingsRefusesWhatItsNumberFieldsCannotHold)
{
    LocalSystemHost host;
    DrawingEnvironment environment;
    CommandTable commands;
    const Window window{
        ModalRun(prompts, [&] { RunSystemSettingsSheet(host, environment, {}, commands, nullptr); }), [&] {
            UcTypedBuffer buffer;
            environment.options.Write(buffer);
            return buffer.Serialize();
        }};
    const std::vector<Try> tries = WalkWindow(window, prompts);
    ExpectEveryWrongTextRefused(tries, 3);
    EXPECT_TRUE(
        std::ranges::any_of(tries, [](const Try& each) { return each.what.contains(u"태그 도면축척"_s); }));
}

// The mat window beside the host, as the palette opens it for a mat and for a flat slab: "속성변경" on the
// region that its region page lists.
TEST(MatWindowNumbers, TheRegionsOfTheMatWindowRefuseWrongNumbersAndKeepAnEmptiedMark)
{
    RegisterFeatures(GetCommandTable());
    MatBesideHost host;
    ScriptedPrompts& prompts = host.prompts;
    FloorObject& floor = host.fixture.GetFloor();
    auto& slab = static_cast<QoFSlab&>(*floor.AddMember(std::make_unique<QoFSlab>(true, MemberKind::FlatSlab)));
    slab.CreateRegion(FootingSite::Box(20000, 0, 26000, 6000), -1500, 250).name = u"SLAB1"_s;
    auto* slabRebar = static_cast<RbFSlab*>(floor.AddRbObjectFor(&slab));
    const struct {
        MemberKind kind;
        RbFSlab* rebar;
        QString mark;
    } windows[] = {{MemberKind::Mat, host.rebar, u"MAT1"_s}, {MemberKind::FlatSlab, slabRebar, u"SLAB1"_s}};
    for (const auto& each : windows) {
        SCOPED_TRACE(each.mark.toStdString());
        CRbFootSlabDlg* matWindow = nullptr;
        host.cad.InCommand([&] { matWindow = CRbFootSlabDlg::Open(each.kind, each.rebar, Placement::OverCad); });
        ASSERT_TRUE(matWindow);
        matWindow->ShowPage(MatPage::Regions);
        auto* tree = Find<KtMultiTree>(*matWindow, "regionTree");
        const auto region = [&] { return RegionSnapshot(*matWindow->EditMat().GetRegion(0)); };
        const Window window{ModalRun(prompts,
                                     [&] {
                                         tree->clearSelection();
                                         tree->findItems(each.mark, Qt::MatchExactly | Qt::MatchRecursive)
                                             .front()
                                             ->setSelected(true);
                                         Click(*matWindow, "properties");
                                     }),
                            region};
        const std::vector<Try> tries = WalkWindow(window, prompts);
        ExpectEveryWrongTextRefused(tries, 5);
        EXPECT_TRUE(std::ranges::none_of(tries, [](const Try& each) {
            return each.what.contains(u"레벨"_s) && each.what.endsWith(u"\"-1\""_s);
        })) << "a level may lie below zero";

        const QByteArray before = region();
        bool stayed = false;
        window.run([&](QWidget& shown) {
            TypeInto(Find(shown, "name"), {});
            Click(shown, "ok");
            stayed = shown.isVisible();
            if (stayed) {
                prompts.WillAnswer(Answer::No);
                Click(shown, "cancel");
            }
        });
        EXPECT_FALSE(stayed) << "OK takes an emptied mark";
        EXPECT_EQ(region(), before) << "the mark stays, as the user did not give another";
        CRbFootSlabDlg::CloseWindow(each.kind);
    }
}

// The step sheet that the mat window's "속성변경" opens on the step line between MAT1 and a deeper MAT2:
// the haunch's width and the bar ends' typed lengths, and with the step girder on, its covers and its
// bars' lengths.
TEST(MatWindowNumbers, TheStepSheetOfTheMatWindowRefusesWrongWidthsCoversAndBarLengths)
{
    RegisterFeatures(GetCommandTable());
    MatBesideHost host;
    ScriptedPrompts& prompts = host.prompts;
    host.mat->CreateRegion(FootingSite::Box(12000, 0, 18000, 8400), -400, 1200).name = u"MAT2"_s;
    host.mat->AlignRegionVertices();
    host.mat->DeriveRegionSteps(1);
    host.mat->RebuildStepChains();
    ASSERT_EQ(host.mat->stepChains.GetCount(), 1);

    CRbFootSlabDlg* matWindow = nullptr;
    host.cad.InCommand([&] { matWindow = CRbFootSlabDlg::Open(MemberKind::Mat, host.rebar, Placement::OverCad); });
    ASSERT_TRUE(matWindow);
    matWindow->ShowPage(MatPage::Regions);
    auto* tree = Find<KtMultiTree>(*matWindow, "regionTree");
    const Window window{ModalRun(prompts,
                                 [&] {
                                     tree->clearSelection();
                                     const QList<QTreeWidgetItem*> lines =
                                         tree->findItems(u"Line1"_s, Qt::MatchExactly | Qt::MatchRecursive);
                                     ASSERT_EQ(lines.size(), 1);
                                     lines.front()->setSelected(true);
                                     Click(*matWindow, "properties");
                                 }),
                        [&] {
                            UcTypedBuffer buffer;
                            matWindow->EditMat().Write(buffer);
                            return buffer.Serialize();
                        }};
    const auto tried = [](const std::vector<Try>& tries, const QString& field) {
        return std::ranges::any_of(tries, [&](const Try& each) { return each.what.contains(field); });
    };
    for (const int girder : {0, 1}) {
        SCOPED_TRACE(girder ? "with the step girder" : "without the step girder");
        MatStep& chain = matWindow->EditMat().stepChains[0];
        chain.SetGirder(girder, host.fixture.site.GetBuilding().settings,
                        chain.GetLevels(matWindow->EditMat().regions));
        matWindow->EditMat().ApplyStepSettings(chain);
        const std::vector<Try> tries = WalkWindow(window, prompts);
        // The width "abc" and "-1", each Hk1 and EL "abc", "-1" and empty, and without the girder each
        // Hk2 that has a leg "abc" and "-1" (no Hk2 is a choice); with it each cover "abc", "-1" and empty.
        ExpectEveryWrongTextRefused(tries, girder ? 20 : 14);
        EXPECT_TRUE(tried(tries, u"(width)"_s));
        for (const QString& end : {u"(topHk1)"_s, u"(bottomEl)"_s})
            EXPECT_TRUE(tried(tries, end)) << end.toStdString();
        if (girder) {
            // The stirrup's lengths A and B.
            ExpectEveryWrongTextRefused(WalkGrids(window, prompts), 4);
        }
    }
    CRbFootSlabDlg::CloseWindow(MemberKind::Mat);
}

// The drawing sheet that the mat window's "배근도 작도" opens for the top face over a typed rebar area, for a
// mat and for a flat slab: its drawing page's top bars' thickness, sizes and ratios among its fields.
TEST(MatWindowNumbers, TheDrawingSheetOfTheMatWindowRefusesWrongSizesAndRatios)
{
    RegisterFeatures(GetCommandTable());
    MatBesideHost host;
    StdSettingsDB& settings = host.fixture.GetSettings();
    settings.Set(FootingOption::FootingTopBarThickness, 600);
    settings.Set(SlabOption::SlabTopBarThickness, 300);
    MemberSchedules& schedules = GetSchedules(settings);
    schedules.mats.AddCopy(MakeMatType(u"MF1"_s));
    AddAreaTypeFrom(schedules.furtherFootings, MakeMatType(u"FS1"_s), MemberKind::FlatSlab);
    FloorObject& floor = host.fixture.GetFloor();
    auto& slab =
        static_cast<QoFSlab&>(*floor.AddMember(std::make_unique<QoFSlab>(true, MemberKind::FlatSlab)));
    const PointList slabOutline = FootingSite::Box(20000, 0, 26000, 6000);
    slab.CreateRegion(slabOutline, -1500, 250).name = u"SLAB1"_s;
    auto* slabRebar = static_cast<RbFSlab*>(floor.AddRbObjectFor(&slab));
    const struct {
        MemberKind kind;
        RbFSlab* rebar;
        QString typeMark;
        PointList outline;
    } windows[] = {{MemberKind::Mat, host.rebar, u"MF1"_s, FootingSite::Box(0, 0, 12000, 8400)},
                   {MemberKind::FlatSlab, slabRebar, u"FS1"_s, slabOutline}};
    for (const auto& each : windows) {
        SCOPED_TRACE(each.typeMark.toStdString());
        RbShopPoly draft = each.rebar->MakeRebarAreaDraft(each.outline);
        draft.typeMark = each.typeMark;
        each.rebar->AddRebarArea(draft, each.outline, 0);
        CRbFootSlabDlg* matWindow = nullptr;
        host.cad.InCommand(
            [&] { matWindow = CRbFootSlabDlg::Open(each.kind, each.rebar, Placement::OverCad); });
        ASSERT_TRUE(matWindow);
        const FSlabShopOptions& options = each.rebar->shopOptions;
        bool ownPage = false;
        const Window window{
            [&](const std::function<void(QWidget&)>& act) {
                matWindow->ShowPage(MatPage::PourAreas);
                host.cad.user = {};
                host.cad.user.Click({30000, 20000});
                ModalScript script({MenuChoice(u"상부 배근도"_s), [&](QWidget& sheet) {
                                        const auto* page = sheet.findChild<CVyShopFSlabDlg*>();
                                        ownPage = ownPage ||
                                                  (page && page->Page() &&
                                                   page->Page()->rebarObjects[0]->GetKind() == each.kind);
                                        act(sheet);
                                    }});
                Click(*matWindow, "draw");
                host.cad.Settle();
            },
            [&] {
                return QByteArray::number(options.minApplyLength) + ' ' +
                       QByteArray::number(options.minVariableRatio) + ' ' +
                       QByteArray::number(options.maxVariableLength) + ' ' +
                       QByteArray::number(settings.Get(FootingOption::FootingTopBarThickness)) + ' ' +
                       QByteArray::number(settings.Get(SlabOption::SlabTopBarThickness)) + ' ' +
                       QByteArray::number(qsizetype(host.cad.Db().Entities().size()));
            }};
        const std::vector<Try> tries = WalkWindow(window, host.prompts);
        EXPECT_TRUE(ownPage) << "the sheet shows the drawing page of the window's own kind";
        // The top bars' thickness, the least length, the ratio and the longest length.
        ExpectEveryWrongTextRefused(tries, 12);
        EXPECT_TRUE(std::ranges::any_of(
            tries, [](const Try& each) { return each.what.contains(u"(minVariableRatio) \"\""_s); }));
        CRbFootSlabDlg::CloseWindow(each.kind);
    }
}

/// A schedule that adds its types in a window of its own, as the walls' does: the window that its "Add"
/// opens on a copy of the selected type, walked. The list keeps its types.
std::vector<Try> WalkAddedTypes(ScheduleListPage& schedule, ScriptedPrompts& prompts)
{
    QWidget& page = schedule.AsPage();
    auto* grid = page.findChild<KtGridCtrl*>();
    if (!grid || grid->GetRowCount() <= grid->GetFixedRowCount())
        return {};
    grid->SelectRow(grid->GetFixedRowCount());
    const Window window{ModalRun(prompts, [&] { Click(page, "addButton"); }),
                        [&] { return QByteArray::number(schedule.TypeCountOfList()); }, false};
    return WalkWindow(window, prompts);
}

/// A new type on each member schedule of the window, each of its number fields typed wrong and accepted:
/// the type stays in the making, unsaved.
std::vector<Try> WalkNewScheduleTypes(const Window& window, ScriptedPrompts& prompts)
{
    std::vector<Try> tries;
    window.run([&](QWidget& shown) {
        for (QWidget* listed : Pages(shown, window.sheet)) {
            auto* page = dynamic_cast<MemberListPage*>(listed);
            if (auto* schedule = dynamic_cast<ScheduleListPage*>(listed); schedule && !page) {
                ShowPage(shown, listed);
                std::ranges::move(WalkAddedTypes(*schedule, prompts), std::back_inserter(tries));
            }
            if (!page)
                continue;
            ShowPage(shown, page);
            Click(*page, "newButton");
            for (QWidget* field : NumberFields(*page)) {
                const std::optional<NumberRule> rule = NumberFieldRule(field);
                if (!rule) {
                    tries.push_back({.what = Describe(page->metaObject()->className(), field, {}), .marked = false});
                    continue;
                }
                const QString original = TextEditOf(field)->text();
                for (const QString& text : kWrongTexts) {
                    if (IsAllowedNumberText(text, *rule))
                        continue;
                    TypeInto(field, text);
                    const std::size_t told = prompts.Messages().size();
                    Click(*page, "acceptButton");
                    QApplication::processEvents();
                    Try result{Describe(page->metaObject()->className(), field, text)};
                    result.refused = prompts.Messages().size() == told + 1 &&
                                     prompts.Messages().back().text == NumberRefusal(FieldName(field), *rule);
                    const QWidget* focus = shown.focusWidget();
                    result.focused = focus == field || focus == TextEditOf(field);
                    result.unchanged = page->GetEditMode() == MemberListPage::EditMode::Adding;
                    tries.push_back(result);
                    TypeInto(field, original);
                }
            }
            Click(*page, "cancelButton");
        }
        prompts.WillAnswer(Answer::No);
        Click(shown, "cancel");
    });
    return tries;
}

TEST_F(NumberFieldsTest, EveryMemberScheduleOfTheBuildingSettingsRefusesAWrongNumberOfANewType)
{
    BuildingObject& building = site.GetBuilding();
    // A wall type, whose copy the walls' "Add" opens with its sizes.
    MbWallType wall;
    wall.Reset(u"W1"_s);
    MbWallRebar entry;
    entry.InitDefault();
    entry.SetFloorRange(1, 2); // "1" alone would read as a number
    entry.thickness = 200;
    wall.rebars.Add(entry);
    GetSchedules(building.settings).walls.AddCopy(wall);
    const Window window{
        ModalRun(prompts, [&] { ShowBuildingSettingsWindow(building, nullptr, SettingsGroup::All, 0, true); }),
        {}};
    const std::vector<Try> tries = WalkNewScheduleTypes(window, prompts);
    // The sizes of each kind's type and the counts and spacings of its bar details, the wall's among them,
    // each at least "abc" and "-1".
    ExpectEveryWrongTextRefused(tries, 60);
    for (const QString& field :
         {u"CSetMbColumnDlg / 주근 개수 (가로)"_s, u"CSetMbColumnDlg / 전체간격"_s, u"CSetMbGirderDlg / 주근 상부1"_s,
          u"CSetMbGirderDlg / 전단근 간격"_s, u"CSetMbFootDlg / 하면배근 간격 (Lx)"_s, u"CSetMbSlabDlg / X1 배근간격"_s,
          u"WallRebarDialog / 벽두께"_s})
        EXPECT_TRUE(std::ranges::any_of(tries, [&](const Try& each) { return each.what.contains(field); }))
            << field.toStdString();
}

/// The firm's company on the server, edited from the company tree of the administration as its operator
/// edits it: "Edit Item" of the company's menu.
class CompanyNumbers : public test::ServerProgram {};

TEST_F(CompanyNumbers, TheCompanyOfTheAdministrationRefusesWrongNumbers)
{
    ScriptedPrompts prompts;
    ASSERT_TRUE(admin_->ReloadUserData());
    CTeamTreeCtrl tree(*admin_);
    tree.Fill();
    Show(tree);
    QTreeWidgetItem* company = TreeSelectItemByPath(tree, u"11");
    ASSERT_TRUE(company);
    const auto stored = [&] {
        const CompanyRow* row = FindCompany(admin_->companies, static_cast<int>(company_));
        const std::optional<protocol::Row> onServer = CompanyTable(admin_->Agent()).ReadById(company_);
        return row && onServer ? QByteArray::number(row->projectLimit) + ' ' + QByteArray::number(row->userLimit) +
                                     ' ' + QByteArray::number(protocol::RowInteger(*onServer, u"USR_NUM"))
                               : QByteArray();
    };
    const Window window{[&](const std::function<void(QWidget&)>& act) {
                            ModalScript script({MenuChoice(u"Edit Item"_s), [&](QWidget& shown) { act(shown); }});
                            tree.ShowItemMenu(company);
                            QApplication::processEvents();
                        },
                        stored, false};
    // The sites and users "abc", "-1" and empty, the logo's time "abc" and "-1".
    ExpectEveryWrongTextRefused(WalkWindow(window, prompts), 8);
}

QByteArray MemberSnapshot(const QoObject& member)
{
    UcTypedBuffer buffer;
    member.Write(buffer);
    return buffer.Serialize();
}

TEST_F(NumberFieldsTest, EveryMemberKindsPagesRefuseWhatTheirNumberFieldsCannotHold)
{
    std::vector<Try> tries;
    int kinds = 0;
    for (const MemberKind kind : GetRegisteredMemberKinds()) {
        const MemberKindEditor* editor = FindMemberKindEditor(kind);
        if (!editor || !editor->editMembers)
            continue;
        SCOPED_TRACE(GetMemberKindName(kind).toStdString());
        std::unique_ptr<QoObject> member = CreateMember(kind);
        member->SetFloor(1);
        member->SetName(u"M1"_s); // a stair without a mark is refused before its numbers are looked at
        const Window window{ModalRun(prompts, [&] { editor->editMembers(nullptr, *member, false); }),
                            [&] { return MemberSnapshot(*member); }};
        std::ranges::move(WalkWindow(window, prompts), std::back_inserter(tries));
        ++kinds;
    }
    EXPECT_GE(kinds, 7) << "the walls, footings, girders, columns, stairs, balconies and ramps";
    ExpectEveryWrongTextRefused(tries, 10);
    for (const QString& field : {u"CRbGirderSub0Dlg / 레벨 시점"_s, u"CRbColumnSub0Dlg / 층고"_s,
                                u"CRbWallSub0Dlg / 벽체높이"_s})
        EXPECT_TRUE(std::ranges::any_of(tries, [&](const Try& each) { return each.what.contains(field); }))
            << field.toStdString();
}

QByteArray ManagerSnapshot(CObjectManagerDlg& manager)
{
    UcTypedBuffer buffer;
    for (const QoObject* member : manager.Session().GetMembers())
        member->Write(buffer);
    for (const RbObject* object : manager.Session().GetRbObjects())
        object->Write(buffer, false);
    return buffer.Serialize();
}

/// The sheet that the manager's "속성수정" opens on its first member.
Window ManagerEditWindow(CObjectManagerDlg& manager, ScriptedPrompts& prompts)
{
    return {ModalRun(prompts,
                     [&manager] {
                         Find<QTabWidget>(manager, "tabs")->setCurrentIndex(0);
                         const MemberList members = manager.Session().GetMembers();
                         manager.SelectMembers(members);
                         Click(manager, "edit");
                     }),
            [&manager] { return ManagerSnapshot(manager); }};
}

// The walk of the palette stops at the stair command's picks, and a new member of the kind editors has no
// flights: the sheets of a stair that the command picked are opened here, with its rebar object and without.
TEST(StairDrawingNumbers, TheSheetOfAStairPickedByItsCommandRefusesWrongNumbers)
{
    RegisterFeatures(GetCommandTable());
    ShellInHost program;
    ASSERT_TRUE(PrepareStairPicks(program));
    ScriptedPrompts prompts;
    ASSERT_TRUE(program.shell.Palette()->Palette().ChooseCommand(kStairDrawingCommand));
    program.cad.Settle();
    const auto openManager = [&program] {
        return qobject_cast<CObjectManagerDlg*>(program.core.FindModelessDialog(CObjectManagerDlg::kDialogId));
    };
    ASSERT_TRUE(WaitUntil([&] { return openManager() && openManager()->isVisible(); }));
    CObjectManagerDlg& manager = *openManager();
    ASSERT_EQ(manager.Session().GetRbObjectCount(), 1);

    // With its rebar object the sheet edits the rebar; the member page only shows.
    const Window sheet = ManagerEditWindow(manager, prompts);
    ExpectEveryWrongTextRefused(WalkWindow(sheet, prompts), 0);
    // The covers, clearances, laps and hook lengths of the section page, and the window of the walls' end
    // clearance that its cell opens.
    ExpectEveryWrongTextRefused(WalkGrids(sheet, prompts), 12);
    // A number that the section page takes closes the sheet and is stored, the member page beside it
    // having nothing to store.
    const QByteArray before = sheet.snapshot();
    bool closed = false;
    sheet.run([&closed](QWidget& window) {
        auto& grid = *window.findChild<KtPropertyGridCtrl*>();
        ASSERT_TRUE(EditGridCell(grid, grid.RowOfKey(stair_setting::kStairCover), KtPropertyGridCtrl::kValueColumn,
                                 u"45"_s));
        Click(window, "ok");
        closed = !window.isVisible();
        if (!closed)
            static_cast<QDialog&>(window).reject();
    });
    EXPECT_TRUE(closed);
    EXPECT_NE(sheet.snapshot(), before);

    // Without it, the member page takes the flights' steps and the levels, which the stair's picks gave.
    Find<QTabWidget>(manager, "tabs")->setCurrentIndex(1);
    manager.SelectRbObjects(manager.Session().GetRbObjects());
    {
        ScriptedPrompts deleting; // past the answers that the walk left unasked
        deleting.WillAnswer(Answer::Yes);
        Click(manager, "delete");
    }
    ASSERT_EQ(manager.Session().GetRbObjectCount(), 0);
    const std::vector<Try> memberTries = WalkWindow(ManagerEditWindow(manager, prompts), prompts);
    // The steps of each flight are chosen from a list; the levels are typed.
    ExpectEveryWrongTextRefused(memberTries, 2);
    EXPECT_TRUE(std::ranges::any_of(memberTries, [](const Try& each) { return each.what.contains(u"(landingLevel)"_s); }));

    prompts.WillAnswer(Answer::No);
    Click(manager, "cancel");
}

// The girder manager's "속성수정" on a girder with its rebar: the sheet's tabs of its bars, each field walked.
TEST(GirderSheetNumbers, TheRebarSheetOfAGirderRefusesWrongNumbersOnOk)
{
    RegisterFeatures(GetCommandTable());
    ScriptedPrompts prompts;
    TestGirders site;
    site.AddGirder({{6000, 5000}, 600});
    CObjectManagerDlg manager(site.GetBuilding(), TestGirders::kFloor, MemberKind::Girder);
    Show(manager);
    const std::vector<Try> tries = WalkWindow(ManagerEditWindow(manager, prompts), prompts);
    ExpectEveryWrongTextRefused(tries, 10);
    prompts.WillAnswer(Answer::No);
    Click(manager, "cancel");
    GetEditState().Reset();
}

/// The sheet that the wall manager's "속성수정" opens for a wall that its rebar object holds, with the lists
/// that the manager publishes for it.
Window HeldWallWindow(WallPageHost& host, ScriptedPrompts& prompts)
{
    return {[&host, &prompts](const std::function<void(QWidget&)>& act) {
                MemberList members{&host.member};
                RbObjectList rebar{&host.wall};
                ObjectManagerEditState& state = GetEditState();
                state.mode = EditContext::RebarObjects;
                state.editedRbObjects = &rebar;
                state.editedMembers = state.currentMembers = state.listedMembers = &members;
                const QScopeGuard reset([] { GetEditState().Reset(); });
                std::unique_ptr<QoObject> buffer = host.member.Clone();
                ModalRun(prompts, [&] { FindMemberKindEditor(MemberKind::Wall)->editMembers(nullptr, *buffer, true); })(
                    act);
            },
            [&host] {
                UcTypedBuffer buffer;
                host.wall.Write(buffer, true);
                return buffer.Serialize();
            }};
}

// A wall's sheet shows its section and bar pages only for a wall that a rebar object holds, which neither
// the walk of the palette nor a new member of the kind editors has: that sheet is opened here.
TEST(WallSheetNumbers, TheSheetOfAReinforcedWallRefusesWrongNumbersInItsCellsAndTheirWindows)
{
    RegisterFeatures(GetCommandTable());
    ScriptedPrompts prompts;
    WallPageHost host;
    const Window sheet = HeldWallWindow(host, prompts);
    const std::vector<Try> tries = WalkGrids(sheet, prompts);
    // The storey, the beam, the slab and the clearances of the section page, and the covers of the
    // horizontal bars' window that its cell opens.
    ExpectEveryWrongTextRefused(tries, 16);
    EXPECT_TRUE(std::ranges::any_of(
        tries, [](const Try& each) { return each.what.contains(u"CRbWallSubHCoverDlg / 피복두께 (innerCover) \"abc\""_s); }));

    // A basement exterior wall's detail page has its elevation, whose "Add" opens an opening on the first
    // tab and a step on each of the others.
    MemberSchedules& schedules = GetSchedules(host.site.site.GetBuilding().settings);
    schedules.outerWalls.AddCopy(*schedules.walls.FindMark(u"W1"_s));
    ASSERT_TRUE(host.wall.IsBasementExteriorWall());
    std::vector<Try> elevation;
    sheet.run([&](QWidget& shown) {
        auto* detail = shown.findChild<CRbWallSub2Dlg*>();
        ASSERT_TRUE(detail);
        ShowPage(shown, detail);
        ASSERT_TRUE(detail->SelectPageType(WallPageType::ElevationDesign));
        QWidget& page = *detail->GetPage(WallPageType::ElevationDesign);
        auto* tabs = Find<QTabBar>(page, "tabs");
        for (int tab = 0; tab < tabs->count(); ++tab) {
            const Window added{ModalRun(prompts,
                                        [&] {
                                            tabs->setCurrentIndex(tab);
                                            Click(page, "add");
                                        }),
                               [detail] {
                                   UcTypedBuffer buffer;
                                   detail->GetWall()->Write(buffer, true);
                                   return buffer.Serialize();
                               },
                               false};
            std::ranges::move(WalkWindow(added, prompts), std::back_inserter(elevation));
        }
        prompts.WillAnswer(Answer::No);
        Click(shown, "cancel");
    });
    // The opening's distance, width, sill and height, and each step's distance and height.
    ExpectEveryWrongTextRefused(elevation, 12);
    for (const char* window : {"CRbWallOpenDlg", "CRbWallStepDlg"})
        EXPECT_TRUE(std::ranges::any_of(elevation, [&](const Try& each) {
            return each.what.contains(QString::fromLatin1(window));
        })) << window;
}

// The detail page's tabs read their fields as they are left: the horizontal and vertical bars' ends, the shear
// ties of a region and the width-fixing bars of a wall between floors, the dowels' support bars of a wall on the
// foundation.
TEST(WallSheetNumbers, TheBarTabsOfAReinforcedWallRefuseWrongNumbersOnOk)
{
    RegisterFeatures(GetCommandTable());
    ScriptedPrompts prompts;
    for (const bool foundation : {false, true}) {
        SCOPED_TRACE(foundation ? "on the foundation" : "between floors");
        WallPageHost host;
        RbWall& wall = host.wall;
        if (foundation)
            wall.SetFloorClass(static_cast<int>(FloorClass::Foundation));
        wall.ResetWidthBars();
        wall.widthBarSize.diameter = std::abs(wall.widthBarSize.diameter);
        wall.supportBarSize.diameter = std::abs(wall.supportBarSize.diameter);
        wall.shearZones.RemoveAll();
        WallBarZone region;
        region.shape = 10;
        region.kind = 9;
        region.start = 200;
        region.end = 700;
        region.height = 1000;
        region.extStart = region.extEnd = 400;
        region.legStart = region.legEnd = region.param1 = 150;
        wall.shearZones.Add(region);
        const std::vector<Try> tries = WalkWindow(HeldWallWindow(host, prompts), prompts);
        ExpectEveryWrongTextRefused(tries, 10);
        const QStringList fields = foundation
                                       ? QStringList{u"(supportRest) \"-1\""_s, u"(supportPieces) \"abc\""_s,
                                                     u"(supportRows) \"-1\""_s, u"(supportLength) \"abc\""_s}
                                       : QStringList{u"(widthSpacingX) \"abc\""_s, u"(widthSpacingY) \"-1\""_s,
                                                     u"(widthLeg1) \"abc\""_s, u"(widthSize) \"abc\""_s,
                                                     u"(spacing1) \"abc\""_s, u"(topLength) \"-1\""_s,
                                                     u"(leftLeg) \"abc\""_s, u"(size) \"-1\""_s,
                                                     u"왼쪽 a (leftA) \"-1\""_s, u"TL : (topLength) \"abc\""_s};
        for (const QString& field : fields)
            EXPECT_TRUE(std::ranges::any_of(tries, [&](const Try& each) { return each.what.contains(field); }))
                << field.toStdString();
    }
}

// The bar lengths open only from the rows of a crank or a dowel, which the reinforced wall above lacks.
TEST(WallSheetNumbers, TheBarLengthsThatACrankOrADowelCellOpensRefuseLettersAndAWrongSpacing)
{
    RegisterFeatures(GetCommandTable());
    ScriptedPrompts prompts;
    WallPageHost host;
    // The inner face bent into the storey above, with an upper dowel: their rows open the bar lengths.
    ASSERT_NE(host.wall.SetPropertyText(wall_property::UpperConnection1, u"2"_s), 0);
    ASSERT_NE(host.wall.SetPropertyText(wall_property::TopDowel1, u"1"_s), 0);
    const std::vector<Try> tries = WalkGrids(HeldWallWindow(host, prompts), prompts);
    std::vector<Try> lengths;
    std::ranges::copy_if(tries, std::back_inserter(lengths),
                         [](const Try& each) { return each.what.contains(u"CRbWallSubFuncDlg"_s); });
    // The crank's TD, SL and SD from each of its two rows, each "abc"; the dowel's TL and BL "abc", and its
    // spacing "abc", "-1" and empty. A length may be negative, and an empty one reads 0.
    ExpectEveryWrongTextRefused(lengths, 11);
    for (const QString& row : {u"SD 길이 / "_s, u"SL 길이 / "_s, u"Dowel 상세정보 / "_s})
        EXPECT_TRUE(std::ranges::any_of(lengths, [&](const Try& each) { return each.what.contains(row); }))
            << row.toStdString();
}

// The server window that the login window's "편집" opens on the server chosen in its list; what it takes
// comes back to the program as the server edited.
TEST_F(NumberFieldsTest, TheServerWindowOfTheLoginRefusesAPortOutsideItsRange)
{
    CAppMainDlg login(EndpointToken::None, {});
    ServerDeployment deployment;
    deployment.servers[0] = ServerHost{.name = u"본사"_s, .host = u"127.0.0.1:8080"_s};
    login.SetServers(deployment);
    ASSERT_TRUE(login.ChooseServer(0));
    Show(login);
    QSignalSpy edited(&login, &CAppMainDlg::ServerEdited);
    const Window window{ModalRun(prompts, [&] { Click(login, "editServer"); }),
                        [&] { return QByteArray::number(edited.count()); }, false};
    const std::vector<Try> tries = WalkWindow(window, prompts);
    ExpectEveryWrongTextRefused(tries, 3);
    EXPECT_TRUE(std::ranges::all_of(tries, [](const Try& each) { return each.what.contains(u"serverPort"_s); }));
}

/// The palette's command of that name in the drawing host.
const Command& HostCommandNamed(const QString& name)
{
    static const std::vector<const Command*> commands = WalkedHostCommands();
    const auto found = std::ranges::find(commands, name, &Command::name);
    if (found == commands.end())
        throw std::runtime_error("no command " + name.toStdString());
    return **found;
}

// The trim that its command opens on drawn area bars, at each end that the bars can take at the inner area:
// the walk of the palette sees only the one last chosen.
TEST_F(NumberFieldsTest, TheTrimOfAreaBarsRefusesAWrongCoverOrLengthAtEachEnd)
{
    site.GetBuilding().SetCurrentFloorNo(1);
    TestCad cad;
    QStringList opened;
    for (const int mode : {shop_opening_end::kCover, shop_opening_end::kProject, shop_opening_end::kHook}) {
        SCOPED_TRACE(mode);
        const CShopRectTrimDlg* trim = nullptr;
        const Window window{[&](const std::function<void(QWidget&)>& act) {
                                HostCommandRun(HostCommandNamed(u"태그그룹 Trim"_s), cad, opened)([&](QWidget& shown) {
                                    auto* dialog = qobject_cast<CShopRectTrimDlg*>(&shown);
                                    ASSERT_NE(dialog, nullptr);
                                    dialog->settings.endMode = mode;
                                    dialog->UpdateControls();
                                    trim = dialog;
                                    act(shown);
                                    trim = nullptr;
                                });
                            },
                            [&] {
                                if (!trim)
                                    return QByteArray();
                                const AreaTrimSettings& s = trim->settings;
                                return QByteArray::number(s.projection) + ' ' + QByteArray::number(s.hook) + ' ' +
                                       QByteArray::number(s.cover) + ' ' +
                                       QByteArray::number(qsizetype(cad.Db().Entities().size()));
                            },
                            false};
        // The cover, the length into the inner area or the hook's, each "abc", "-1" and empty.
        ExpectEveryWrongTextRefused(WalkWindow(window, prompts), 3);
    }
}

// The couplers' window that the area dialog of "BOX 영역 배근" opens from its button once couplers are on.
TEST_F(NumberFieldsTest, TheCouplersThatTheAreaDialogOpensRefuseAWrongEndLength)
{
    site.GetBuilding().SetCurrentFloorNo(1);
    TestCad cad;
    QStringList opened;
    std::vector<Try> tries;
    HostCommandRun(HostCommandNamed(u"BOX 영역 배근"_s), cad, opened)([&](QWidget& shown) {
        auto* area = qobject_cast<CShopRectRebarDlg*>(&shown);
        ASSERT_NE(area, nullptr);
        if (area->GetArea().couplerOn != 1)
            Click(shown, "couplerCheck");
        const Window couplers{ModalRun(prompts, [&] { Click(shown, "couplerButton"); }),
                              [area] { return QByteArray::number(area->GetArea().couplerMinEnd); }, false};
        tries = WalkWindow(couplers, prompts);
        prompts.WillAnswer(Answer::No);
        Click(shown, "cancel");
    });
    // The least end length "abc", "-1" and empty.
    ExpectEveryWrongTextRefused(tries, 3);
}

/// The entities on the drawing outside the temporary layer.
int CountDrawn(TestCad& cad)
{
    int count = 0;
    for (const auto id : cad.Db().Entities())
        count += cad.Db().Find(id)->properties.layer.compare(kTemporaryLayer, Qt::CaseInsensitive) != 0 ? 1 : 0;
    return count;
}

// The walk of the palette stops at the shear bars' dialog, so the storey window of its "Reset .." is opened here.
TEST_F(NumberFieldsTest, TheStoreyWindowOfTheShearBarsRefusesWrongNumbersBeforeAnythingIsDrawn)
{
    site.GetBuilding().SetCurrentFloorNo(1);
    // The walls are not linked to the member list, which would ask about each.
    GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 0);
    const QScopeGuard linked([] { GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 1); });
    TestCad cad;
    QStringList opened;
    const Window storeyWindow{[&](const std::function<void(QWidget&)>& act) {
                                  HostCommandRun(HostCommandNamed(u"벽체 전단보강"_s), cad, opened)([&](QWidget& shear) {
                                      ModalScript script({[&](QWidget& storey) { act(storey); }});
                                      Click(shear, "resetTiersButton");
                                  });
                              },
                              [&] { return QByteArray::number(CountDrawn(cad)); }, false};
    const std::vector<Try> tries = WalkWindow(storeyWindow, prompts);
    // The storey, the slab and the spacing.
    ExpectEveryWrongTextRefused(tries, 7);
    EXPECT_TRUE(std::ranges::all_of(
        tries, [](const Try& each) { return each.what.contains(u"kestrane::CShopWallSAddBatchDlg"_s); }));
    EXPECT_TRUE(opened.contains(u"kestrane::CShopWallSAddDlg"_s)) << opened.join(u", "_s).toStdString();
}

/// Every file of the temporary home, where the program keeps its settings and the shop windows theirs.
QByteArray HomeFiles()
{
    QByteArray files;
    QStringList paths;
    for (QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        paths << it.next();
    paths.sort();
    for (const QString& path : paths)
        files += path.toUtf8() + '\n' + FileContent(path);
    return files;
}

TEST_F(NumberFieldsTest, EveryWindowThatAPaletteCommandOpensInTheHostRefusesWrongNumbers)
{
    BuildingObject& building = site.GetBuilding();
    building.SetCurrentFloorNo(1);
    // The walls are not linked to the member list, which would ask about each.
    GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 0);
    const QScopeGuard linked([] { GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 1); });
    TestCad cad;
    const auto snapshot = [&] {
        UcTypedBuffer buffer;
        building.settings.Write(buffer);
        GetDrawingEnvironment().options.Write(buffer);
        return buffer.Serialize() + QByteArray::number(CountDrawn(cad)) + HomeFiles();
    };
    std::vector<Try> tries;
    QStringList opened;
    QStringList opening; // the commands that opened a window
    for (const Command* command : WalkedHostCommands()) {
        SCOPED_TRACE(command->name.toStdString());
        const qsizetype before = opened.size();
        std::ranges::move(WalkWindow({HostCommandRun(*command, cad, opened), snapshot}, prompts),
                          std::back_inserter(tries));
        if (opened.size() > before)
            opening << command->name;
    }
    ExpectEveryWrongTextRefused(tries, 60);
    for (const QString& command :
         {u"점철근 배근"_s, u"벽체 수직근"_s, u"벽체 수평근"_s, u"벽체 보강근"_s, u"벽체 전단보강"_s, u"개구부 보강근"_s,
          u"우마/고정근"_s, u"도면 타이틀"_s, u"BOX 영역 배근"_s, u"구간지정 배근"_s, u"개수지정 배근"_s,
          u"POLY영역 배근"_s, u"MAT 배근"_s, u"폴리라인 배근"_s, u"방사형 배근"_s, u"구간대 작도"_s, u"피트 배근도"_s,
          u"집계표"_s, u"태그그룹 Trim"_s})
        EXPECT_TRUE(opening.contains(command)) << command.toStdString() << ": " << opening.join(u", "_s).toStdString();
    // The opening bars' lengths, the area bars' lap and the bar list's scale among them.
    for (const QString& field : {u"L1= (lengthL1) \"abc\""_s, u"L2= (lengthL2) \"-1\""_s, u"(dimA) \"abc\""_s,
                                 u"(lapEdit) \"-1\""_s, u"축척 (scale) \"-1\""_s})
        EXPECT_TRUE(std::ranges::any_of(tries, [&](const Try& each) { return each.what.contains(field); }))
            << field.toStdString();
}

} // namespace
} // namespace kestrane
