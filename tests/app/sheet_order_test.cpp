// The option sheets of several pages, opened as the program opens them: those of the palette's commands that
// need no drawing, the building settings, the system settings, the sheet that the wall manager's
// "속성수정" opens on a reinforced wall, and the step sheet of a mat's step line.
// A valid number typed on an earlier page and letters on a later one, then OK or Apply: the later page
// refuses, and nothing of the earlier page is stored. Once the later page holds its number again, OK
// stores the earlier page's change, which shows that it was one that the sheet stores.
#include "app/features.h"
#include "core/commands.h"
#include "dialogs/member-settings/building_settings_window.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/system-settings/system_settings_sheet.h"
#include "members/mat/ui/step_pages.h"
#include "members/wall/ui/wall_detail_page.h"
#include "members/wall/ui/wall_page_host.h"
#include "model/object_edit_state.h"
#include "palette_windows.h"
#include "records/typed_buffer.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/std_settings_db.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/system/local_system_host.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/number_fields.h"
#include "widgets/grid/property_grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

const QString kLetters = u"abc"_s;

/// Opens the sheet, acts on it, and closes what is left open of it.
using SheetRun = std::function<void(const std::function<void(COptionMainDlg&)>&)>;

/// A sheet of the program, with what its pages store.
struct SheetCase {
    QString name;
    SheetRun run;
    std::function<QByteArray()> snapshot;
    /// What the user does on the later page before typing there, as to show a tab page with number fields.
    std::function<void(COptionMainDlg&)> prepare = [](COptionMainDlg&) {};
};

QLineEdit* TextEditOf(QWidget* control)
{
    auto* list = qobject_cast<QComboBox*>(control);
    return list ? list->lineEdit() : qobject_cast<QLineEdit*>(control);
}

/// The pages of the sheet, each once, in the order that the sheet applies them.
std::vector<OptionPage*> PagesOf(const COptionMainDlg& sheet)
{
    std::vector<OptionPage*> pages;
    for (const OptionPageEntry& entry : sheet.Pages())
        if (entry.page && std::ranges::find(pages, entry.page.data()) == pages.end())
            pages.push_back(entry.page.data());
    return pages;
}

void ShowPage(COptionMainDlg& sheet, const OptionPage* page)
{
    for (const OptionPageEntry& entry : sheet.Pages())
        if (entry.page == page) {
            sheet.SelectPage(entry.treeItem);
            return;
        }
}

/// The number fields that the user can type into, found on the page shown.
std::vector<QWidget*> NumberFieldsOf(COptionMainDlg& sheet, OptionPage* page)
{
    ShowPage(sheet, page);
    std::vector<QWidget*> fields;
    for (QWidget* control : page->findChildren<QWidget*>()) {
        QLineEdit* edit = TextEditOf(control);
        if (!edit || edit->isReadOnly() || !control->isEnabled() || !NumberFieldRule(control))
            continue;
        RevealControl(control);
        if (control->isVisibleTo(page))
            fields.push_back(control);
    }
    return fields;
}

void TypeInto(QWidget* control, const QString& text)
{
    QLineEdit* edit = TextEditOf(control);
    RevealControl(control);
    // A page that shows its values again after each key keeps the text of the edit with the focus, which
    // only the active window gives.
    edit->window()->activateWindow();
    QApplication::processEvents();
    edit->setFocus();
    edit->selectAll();
    // Typed over the selection, so that no key leaves the field empty on the way.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        // Key by key as text, since a list's entries such as "표준후크" have no key of their own.
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

/// Another number than `shown` that `rule` takes.
std::optional<QString> OtherNumber(const QString& shown, const NumberRule& rule)
{
    const double base = ReadNumberText(shown).value_or(0);
    for (const double candidate : {base + 10, base + 1, base * 2, 100.0, 1.0, 1000.0, 0.5}) {
        const QString text = QString::number(candidate);
        if (text != shown && IsAllowedNumberText(text, rule))
            return text;
    }
    return std::nullopt;
}

/// An earlier page's change: a number field typed, a number row of a property grid edited, or a check box
/// clicked.
struct Change {
    std::size_t page = 0;
    std::size_t field = 0; ///< Among the page's number fields, then among its grids' number rows.
};

/// The changes that the page offers, in the order of `Change::field`, each with the text it takes.
std::vector<std::function<bool()>> ChangesOn(COptionMainDlg& sheet, OptionPage* page)
{
    std::vector<std::function<bool()>> changes;
    for (QWidget* field : NumberFieldsOf(sheet, page)) {
        if (const auto text = OtherNumber(TextEditOf(field)->text(), *NumberFieldRule(field)))
            changes.push_back([field, text = *text] {
                TypeInto(field, text);
                return true;
            });
    }
    for (KtPropertyGridCtrl* grid : page->findChildren<KtPropertyGridCtrl*>()) {
        if (!grid->isVisibleTo(page) || !grid->isEnabled())
            continue;
        for (const PropertyItem& item : grid->Items()) {
            const int row = grid->RowOfKey(item.key);
            if (row < 0 || grid->isRowHidden(row) || !item.number ||
                grid->IsCellButton(row, KtPropertyGridCtrl::kValueColumn))
                continue;
            const QString shown = grid->GetItemText(row, KtPropertyGridCtrl::kValueColumn);
            if (const auto text = OtherNumber(shown, *item.number))
                changes.push_back([grid, row, text = *text] {
                    return EditGridCell(*grid, row, KtPropertyGridCtrl::kValueColumn, text);
                });
        }
    }
    for (QCheckBox* check : page->findChildren<QCheckBox*>())
        if (check->isVisibleTo(page) && check->isEnabled())
            changes.push_back([check] {
                QTest::mouseClick(check, Qt::LeftButton, {}, check->rect().center());
                return true;
            });
    return changes;
}

/// The later page that refuses, and the field on it: the last page with a number field.
struct Refusal {
    std::size_t page = 0;
    QWidget* field = nullptr;
};

std::optional<Refusal> LastNumberField(COptionMainDlg& sheet)
{
    const std::vector<OptionPage*> pages = PagesOf(sheet);
    for (std::size_t page = pages.size(); page-- > 1;) {
        const std::vector<QWidget*> fields = NumberFieldsOf(sheet, pages[page]);
        if (!fields.empty())
            return Refusal{page, fields.front()};
    }
    return std::nullopt;
}

bool CanPress(const QWidget& window, const char* name)
{
    const auto* button = window.findChild<QAbstractButton*>(QLatin1String(name));
    return button && button->isVisibleTo(&window) && button->isEnabled();
}

/// What one press of OK or Apply did with letters on the later page.
void ExpectRefused(COptionMainDlg& sheet, const Refusal& refusal, const char* button,
                   ScriptedPrompts& prompts, const SheetCase& sheetCase)
{
    SCOPED_TRACE(button);
    const OptionPage* later = PagesOf(sheet)[refusal.page];
    TypeInto(refusal.field, kLetters);
    QApplication::processEvents();
    const QByteArray before = sheetCase.snapshot();
    const std::size_t told = prompts.Messages().size();
    Click(sheet, button);
    QApplication::processEvents();
    EXPECT_TRUE(sheet.isVisible());
    ASSERT_EQ(prompts.Messages().size(), told + 1);
    EXPECT_EQ(prompts.Messages().back().text,
              NumberRefusal(FieldName(refusal.field), *NumberFieldRule(refusal.field)));
    EXPECT_EQ(sheet.CurrentPage(), later) << "the sheet shows the page that refused";
    const QWidget* focus = sheet.focusWidget();
    EXPECT_TRUE(focus == refusal.field || focus == TextEditOf(refusal.field));
    EXPECT_EQ(sheetCase.snapshot(), before) << "an earlier page stored before the later one refused";
}

/// Tries the earlier pages' changes in turn, each refused first without storing anything, until one that
/// OK then stores is found.
void ExpectNothingStoredOnARefusal(const SheetCase& sheetCase, ScriptedPrompts& prompts)
{
    SCOPED_TRACE(sheetCase.name.toStdString());
    std::vector<Change> changes;
    bool found = false;
    sheetCase.run([&](COptionMainDlg& sheet) {
        sheetCase.prepare(sheet);
        const std::optional<Refusal> refusal = LastNumberField(sheet);
        ASSERT_TRUE(refusal) << "a later page with a number field";
        const std::vector<OptionPage*> pages = PagesOf(sheet);
        for (std::size_t page = 0; page < refusal->page; ++page)
            for (std::size_t field = 0; field < ChangesOn(sheet, pages[page]).size(); ++field)
                changes.push_back({page, field});
    });
    ASSERT_FALSE(changes.empty()) << "an earlier page with a number to change";
    // What OK stores of the sheet as it opens, which a change must differ from.
    QByteArray unchanged;
    sheetCase.run([&](COptionMainDlg& sheet) {
        sheetCase.prepare(sheet);
        Click(sheet, "ok");
        unchanged = sheetCase.snapshot();
    });
    for (const Change& change : changes) {
        sheetCase.run([&](COptionMainDlg& sheet) {
            if (!ChangesOn(sheet, PagesOf(sheet)[change.page])[change.field]())
                return;
            // The user goes on to the later page, which may show its fields anew after the change.
            sheetCase.prepare(sheet);
            const std::optional<Refusal> refusal = LastNumberField(sheet);
            ASSERT_TRUE(refusal);
            const QString original = TextEditOf(refusal->field)->text();
            ShowPage(sheet, PagesOf(sheet)[refusal->page]);
            ExpectRefused(sheet, *refusal, "ok", prompts, sheetCase);
            if (CanPress(sheet, "apply"))
                ExpectRefused(sheet, *refusal, "apply", prompts, sheetCase);
            TypeInto(refusal->field, original);
            Click(sheet, "ok");
            found = !sheet.isVisible() && sheetCase.snapshot() != unchanged;
        });
        if (testing::Test::HasFatalFailure() || found)
            break;
    }
    EXPECT_TRUE(found) << "a change of an earlier page that OK stores";
}

/// Runs the modal sheet that `open` shows; a sheet left open is cancelled without keeping its changes.
SheetRun ModalSheet(ScriptedPrompts& prompts, std::function<void()> open)
{
    return [&prompts, open](const std::function<void(COptionMainDlg&)>& act) {
        ModalScript script({[&](QWidget& window) {
            auto* sheet = dynamic_cast<COptionMainDlg*>(&window);
            ASSERT_TRUE(sheet);
            act(*sheet);
            if (sheet->isVisible()) {
                prompts.WillAnswer(Answer::No);
                Click(*sheet, "cancel");
            }
        }});
        open();
        QApplication::processEvents();
    };
}

/// The sheet that the manager's "속성수정" opens on a member that its rebar object holds.
SheetRun HeldRebarSheet(ScriptedPrompts& prompts, QoObject& member, RbObject& rebar)
{
    return [&prompts, &member, &rebar](const std::function<void(COptionMainDlg&)>& act) {
        MemberList members{&member};
        RbObjectList held{&rebar};
        ObjectManagerEditState& state = GetEditState();
        state.mode = EditContext::RebarObjects;
        state.editedRbObjects = &held;
        state.editedMembers = state.currentMembers = state.listedMembers = &members;
        const QScopeGuard reset([] { GetEditState().Reset(); });
        std::unique_ptr<QoObject> buffer = member.Clone();
        const MemberKindEditor* editor = FindMemberKindEditor(member.GetKind());
        ModalSheet(prompts, [&] { editor->editMembers(nullptr, *buffer, true); })(act);
    };
}

QByteArray RebarSnapshot(const RbObject& rebar)
{
    UcTypedBuffer buffer;
    rebar.Write(buffer, true);
    return buffer.Serialize();
}

struct SheetOrder : testing::Test {
    ScriptedPrompts prompts;

    SheetOrder() { RegisterFeatures(GetCommandTable()); }
};

TEST_F(SheetOrder, ThePaletteSheetsOfSeveralPagesStoreNothingWhenALaterPageRefuses)
{
    TestSite site{{-1, 1, 2, 3}};
    const auto snapshot = [&site] { return PaletteSettingsSnapshot(site.GetBuilding()); };
    // The commands whose window is an option sheet with number fields on more than one page.
    QStringList opened;
    std::vector<SheetCase> cases;
    for (const Command* command : HostFreeCommands()) {
        bool several = false;
        CommandRun(*command, opened)([&](QWidget& window) {
            auto* sheet = dynamic_cast<COptionMainDlg*>(&window);
            if (!sheet)
                return;
            int withNumbers = 0;
            for (OptionPage* page : PagesOf(*sheet))
                withNumbers += NumberFieldsOf(*sheet, page).empty() ? 0 : 1;
            several = withNumbers > 1;
            prompts.WillAnswer(Answer::No);
            Click(*sheet, "cancel");
        });
        if (several)
            cases.push_back({command->name,
                             [this, command, &opened](const std::function<void(COptionMainDlg&)>& act) {
                                 CommandRun(*command, opened)([&](QWidget& window) {
                                     auto& sheet = dynamic_cast<COptionMainDlg&>(window);
                                     act(sheet);
                                     if (sheet.isVisible()) {
                                         prompts.WillAnswer(Answer::No);
                                         Click(sheet, "cancel");
                                     }
                                 });
                             },
                             snapshot});
    }
    EXPECT_GE(cases.size(), 1u);
    for (const SheetCase& each : cases)
        ExpectNothingStoredOnARefusal(each, prompts);
}

TEST_F(SheetOrder, TheBuildingSettingsStoreNothingWhenALaterPageRefuses)
{
    TestSite site{{-1, 1, 2, 3}};
    BuildingObject& building = site.GetBuilding();
    ExpectNothingStoredOnARefusal(
        {u"기준 설정"_s,
         ModalSheet(prompts,
                    [&] { ShowBuildingSettingsWindow(building, nullptr, SettingsGroup::All, 0, true); }),
         [&] { return PaletteSettingsSnapshot(building); }},
        prompts);
}

TEST_F(SheetOrder, TheSystemSettingsStoreNothingWhenALaterPageRefuses)
{
    LocalSystemHost host;
    DrawingEnvironment environment;
    CommandTable commands;
    // What the first page stores without a server; the drawing page after it refuses its tag scale.
    const auto defaults = [&] {
        const SystemDefaults& kept = host.defaults;
        return u"%1;%2;%3"_s.arg(kept.workFolder)
            .arg(kept.uploadBuildings)
            .arg(environment.GetInt(DrawingOption::PreviewWithViewer))
            .toUtf8();
    };
    ExpectNothingStoredOnARefusal(
        {u"시스템 설정"_s,
         ModalSheet(prompts, [&] { RunSystemSettingsSheet(host, environment, {}, commands, nullptr); }),
         defaults},
        prompts);
}

TEST_F(SheetOrder, TheSheetOfAReinforcedWallStoresNothingWhenItsDetailPageRefuses)
{
    WallPageHost wall;
    // The detail page after the section page: its pour stages, in two, whose heights are typed.
    const auto twoPourStages = [this](COptionMainDlg& sheet) {
        auto* detail = sheet.findChild<CRbWallSub2Dlg*>();
        ASSERT_TRUE(detail);
        ShowPage(sheet, detail);
        QWidget* stages = detail->GetPage(WallPageType::PourStages);
        ASSERT_TRUE(stages);
        prompts.WillAnswer(Answer::Yes);
        Choose(*stages, "stageCount", u"2단계 타설"_s);
    };
    ExpectNothingStoredOnARefusal({u"벽체 속성수정"_s, HeldRebarSheet(prompts, wall.member, wall.wall),
                                   [&] { return RebarSnapshot(wall.wall); }, twoPourStages},
                                  prompts);
}

/// A region of a mat: the rectangle, its top and its thickness.
XREGION MatRegion(double x0, double x1, int top, int thickness)
{
    XREGION region;
    region.outline.points = {{x0, 0, 0}, {x1, 0, 0}, {x1, 8400, 0}, {x0, 8400, 0}};
    region.top = top;
    region.thickness = thickness;
    return region;
}

TEST_F(SheetOrder, TheStepSheetOfAMatStoresNothingWhenItsBarsPageRefuses)
{
    TestSite site;
    // Both faces step from the first region down to the second, so that the step has its girder, whose
    // covers the bars page after the haunch page holds.
    XRegionArray regions;
    regions.push_back(MatRegion(0, 12000, 0, 800));
    regions.push_back(MatRegion(12000, 18000, -400, 1200));
    MatStep chain;
    chain.points = {{12000, 0, 0}, {12000, 8400, 0}};
    chain.angle = StepForm::Vertical;
    chain.width = 1200;
    chain.region1 = 0;
    chain.region2 = 1;
    chain.SetGirder(1, site.GetBuilding().settings, chain.GetLevels(regions));
    ExpectNothingStoredOnARefusal({u"단차라인"_s, ModalSheet(prompts, [&] { ShowStepDialog(chain, regions, nullptr); }),
                                   [&] {
                                       UcTypedBuffer buffer;
                                       chain.Write(buffer);
                                       return buffer.Serialize();
                                   }},
                                  prompts);
}

} // namespace
} // namespace kestrane
