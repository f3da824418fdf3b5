/// The windows that the palette's commands open, in the drawing host or without it, for the tests that walk them.
#pragma once

#include "core/app_core.h"
#include "core/commands.h"
#include "dialogs/member-settings/building_settings_window.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/system-settings/system_settings_sheet.h"
#include "members/stair/ui/stair_drawing_command.h"
#include "model/building_object.h"
#include "model/member_kinds.h"
#include "records/typed_buffer.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/area/drawn_area_groups.h"
#include "shop/wall/ui/spot_rebar_dialog.h"
#include "shop/wall/ui/wall_hbar_dialog.h"
#include "shop/wall/ui/wall_sadd_batch_dialog.h"
#include "shop/wall/ui/wall_vbar_dialog.h"
#include "shop/wall/ui/wcross_bar_dialog.h"
#include "support/cad/test_cad.h"
#include "support/system/local_system_host.h"
#include "support/widgets/driver.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <numbers>
#include <vector>

namespace kestrane::test {

/// Opens on a new member the sheet of every member kind that has one, and has `act` answer each; the number
/// of sheets opened.
inline int WalkMemberSheets(const std::function<void(QWidget& sheet, MemberKind kind)>& act)
{
    int sheets = 0;
    for (const MemberKind kind : GetRegisteredMemberKinds()) {
        const MemberKindEditor* editor = FindMemberKindEditor(kind);
        if (!editor || !editor->editMembers)
            continue;
        std::unique_ptr<QoObject> member = CreateMember(kind);
        member->SetFloor(1);
        ModalScript script({[&](QWidget& window) {
            act(window, kind);
            ++sheets;
        }});
        editor->editMembers(nullptr, *member, false);
    }
    return sheets;
}

/// Opens the building's settings with all their groups, then the system settings, and has `act` answer each.
inline void WalkOptionSheets(BuildingObject& building,
                             const std::function<void(QWidget& sheet, const QString& name)>& act)
{
    using namespace Qt::StringLiterals;
    LocalSystemHost host;
    DrawingEnvironment environment;
    CommandTable commands;
    const std::pair<QString, std::function<void()>> sheets[] = {
        {u"building_settings"_s,
         [&] { ShowBuildingSettingsWindow(building, nullptr, SettingsGroup::All, 0, true); }},
        {u"system_settings"_s, [&] { RunSystemSettingsSheet(host, environment, {}, commands, nullptr); }},
    };
    for (const auto& [name, open] : sheets) {
        ModalScript script({[&](QWidget& window) { act(window, name); }});
        open();
    }
}

inline bool NeedsHost(const Command& command)
{
    return Has(command.needs, CommandNeed::CadLink) || Has(command.needs, CommandNeed::CadContext);
}

/// The commands of the palette's groups that need the drawing host, or that do not.
inline std::vector<const Command*> PaletteCommands(bool inHost)
{
    std::vector<const Command*> commands;
    for (const int group : GetCommandTable().GetGroups())
        for (const Command* command : GetCommandTable().GetGroup(group))
            if (NeedsHost(*command) == inHost && std::ranges::find(commands, command) == commands.end())
                commands.push_back(command);
    return commands;
}

/// The commands of the palette's groups that take no input from the drawing first.
inline std::vector<const Command*> HostFreeCommands()
{
    return PaletteCommands(false);
}

/// What the windows of the palette's commands without the host store: the building's settings and the
/// drawing environment's options.
inline QByteArray PaletteSettingsSnapshot(const BuildingObject& building)
{
    UcTypedBuffer buffer;
    building.settings.Write(buffer);
    GetDrawingEnvironment().options.Write(buffer);
    return buffer.Serialize();
}

/// Runs `open` and acts on the window that it opens, modal or not, which is closed afterwards. The class of
/// each window is added to `opened`.
inline auto WindowRun(std::function<void()> open, QStringList& opened)
{
    return [open, &opened](const std::function<void(QWidget&)>& act) {
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        QPointer<QWidget> served;
        const auto serve = [&](QWidget* window) {
            served = window;
            opened << QString::fromLatin1(window->metaObject()->className());
            act(*window);
            if (served)
                served->close();
        };
        QTimer modal;
        QObject::connect(&modal, &QTimer::timeout, &modal, [&] {
            if (QWidget* window = QApplication::activeModalWidget(); window && !served)
                serve(window);
        });
        modal.start(1);
        open();
        QApplication::processEvents();
        modal.stop();
        // A dialog before any other new window, such as the command bar that the host shows beside it.
        QList<QWidget*> shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!before.contains(window) && window->isVisible())
                shown.insert(qobject_cast<QDialog*>(window) ? 0 : shown.size(), window);
        if (!served && !shown.isEmpty())
            serve(shown.front());
        // Without the main program's core no registry owns a modeless dialog that a command leaves
        // behind; it goes here, as the core's registry lets it go when it closes.
        if (served && !theCore && qobject_cast<QDialog*>(served.data()) && !before.contains(served.data()))
            delete served.data();
    };
}

/// The same for the window that the command opens.
inline auto CommandRun(const Command& command, QStringList& opened, int param1 = 0)
{
    return WindowRun([&command, param1] { command.handler({.number = command.number, .param1 = param1}); },
                     opened);
}

/// What the user gives a command of the drawing host before its window opens: the picks on the drawing
/// and the answers at its prompts, and the choice of its menu that the palette's entry passes.
struct HostInput {
    std::function<void(TestCad&)> picks;
    int param1 = 0;
};

/// The least input from the drawing that the palette's commands need before they open their windows: the
/// corners of a wall or an opening, the box of added bars. A command that is not named here is run with none,
/// which cancels its first prompt.
inline const std::map<QString, HostInput>& HostCommandInputs()
{
    using namespace Qt::StringLiterals;
    const auto twoCorners = [](TestCad& cad) { cad.user.Click({0, 0}).Click({3000, 200}).Enter(); };
    // A closed outline away from the walls, picked on its lower edge.
    const auto outline = [](TestCad& cad) {
        drafter::Polyline rectangle{.closed = true};
        for (const UcPoint corner : {UcPoint{10000, 0}, UcPoint{15160, 0}, UcPoint{15160, 2160}, UcPoint{10000, 2160}})
            rectangle.vertices.push_back({.point = corner});
        cad.Add(rectangle);
        cad.user.Click({12000, 0}).Click({15160, 0});
    };
    // An open polyline for the bars to follow, picked on its first segment.
    const auto path = [](TestCad& cad) {
        drafter::Polyline line;
        for (const UcPoint corner : {UcPoint{10000, 5000}, UcPoint{15000, 5000}, UcPoint{15000, 8000}})
            line.vertices.push_back({.point = corner});
        cad.Add(line);
        cad.user.Click({12000, 5000}).Enter().Type(u"3"_s);
    };
    // Two arcs about one centre for the bars to run between, each picked halfway round.
    const auto arcPair = [](TestCad& cad) {
        constexpr UcPoint kCentre{30000, 0};
        constexpr double kQuarter = std::numbers::pi / 2;
        for (const double radius : {2000.0, 3000.0}) {
            cad.Add(drafter::Arc{.center = kCentre, .radius = radius, .startAngle = 0, .endAngle = kQuarter});
            const double along = radius * std::numbers::sqrt2 / 2;
            cad.user.Click({kCentre.x + along, kCentre.y + along});
        }
    };
    // The line the bars cross, then the two ends of the span that they fill.
    const auto barLine = [](TestCad& cad) {
        cad.user.Click({0, 1080}).Click({5160, 1080}).Click({5160, 2160}).Click({2000, 500});
    };
    // Area bars with an inner area, each run its own, so that the trim takes that run's tag alone.
    const auto trimmed = [](TestCad& cad) {
        constexpr double kApart = 10000;
        static double x = 40000;
        x += kApart;
        DrawRectangleForInnerTrim(cad, x, 200);
    };
    static const std::map<QString, HostInput> inputs{
        {u"점철근 배근"_s,
         {[](TestCad& cad) { cad.user.Click({0, 0}).Click({2000, 0}).Click({1000, 500}); },
          CShopSpotRebarDlg::kLineItem}},
        {u"벽체 수직근"_s, {twoCorners, CShopWallVBarDlg::kTwoCornersItem}},
        {u"벽체 수평근"_s, {twoCorners, CShopWallHBarDlg::kTwoCornersItem}},
        {u"벽체 보강근"_s,
         {[](TestCad& cad) { cad.user.Click({0, 0}).Click({200, 200}); }, CShopWallCrossBarDlg::kBoxItem}},
        {u"벽체 전단보강"_s, {twoCorners, CShopWallSAddBatchDlg::kTwoCornersItem}},
        {u"개구부 보강근"_s, {[](TestCad& cad) { cad.user.Click({1000, 1000}).Click({2000, 1800}).Enter(); }}},
        {u"BOX 영역 배근"_s, {[](TestCad& cad) { cad.user.Click({0, 0}).Click({5160, 2160}).Click({2000, 1000}); }}},
        {u"구간지정 배근"_s, {barLine}},
        {u"개수지정 배근"_s, {barLine}},
        {u"POLY영역 배근"_s, {outline}},
        {u"MAT 배근"_s, {outline}},
        {u"폴리라인 배근"_s, {path}},
        {u"방사형 배근"_s, {arcPair}},
        {u"구간대 작도"_s, {[](TestCad& cad) { cad.user.Click({0, 0}).Click({3000, 2000}).Enter(); }}},
        // Enter at the first pick of a new schedule enters its bars by hand.
        {u"집계표"_s, {[](TestCad& cad) { cad.user.Enter(); }}},
        {u"태그그룹 Trim"_s, {trimmed}},
    };
    return inputs;
}

/// The commands of the palette that need the drawing host, as this host runs them without the main program.
inline std::vector<const Command*> WalkedHostCommands()
{
    std::vector<const Command*> commands = PaletteCommands(true);
    // The stairs' command picks in the stair manager of the main program.
    std::erase_if(commands, [](const Command* command) { return command->number == kStairDrawingCommand; });
    return commands;
}

/// Runs the command in the host's command context with the input of `HostCommandInputs`, and acts there on the window that it
/// opens, as `CommandRun` does. What was scripted before is dropped;
/// once `input` has run out, the host cancels every prompt.
inline auto HostCommandRun(const Command& command, TestCad& cad, QStringList& opened)
{
    const auto found = HostCommandInputs().find(command.name);
    const HostInput input = found == HostCommandInputs().end() ? HostInput{} : found->second;
    return [&command, &cad, input, &opened](const std::function<void(QWidget&)>& act) {
        cad.user = {};
        if (input.picks)
            input.picks(cad);
        cad.InCommand([&] { CommandRun(command, opened, input.param1)(act); });
    };
}

} // namespace kestrane::test
