/*
 * Checks the core's registry of modeless windows: opening, suspending, parking, closing and
 * destroying them, and passing calls on to the open member editor. Windows are kept by dialog id,
 * and opening or closing them switches the command palette's controls. The fixture hands the core
 * a counting palette and keeps a plain pointer to read the counters. Several tests delete windows
 * behind the core's back, because the registry has to pass over windows that are gone.
 */
#include "core/app_core.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// A palette that counts what the core asks of it.
class CountingCommandWindow final : public CommandWindow {
public:
    QWidget widget;
    int disabled = 0;
    int enabled = 0;

    QWidget* GetWidget() override { return &widget; }
    // Counts calls in each direction and not the present state, so a test can see a repeated or
    // missing switch.
    void EnableControls(bool enable) override { ++(enable ? enabled : disabled); }
    void EmbedDialog(QWidget*) override {}
    void ReleaseDialog(QWidget*) override {}
    void RefreshBuilding() override {}
    void RefreshLists() override {}
    void SetFloor(int floor) override { shownFloor = floor; }
    int shownFloor = 0;
};

// Both a widget and an editor, so the core can register it as a window and reach its MemberEditor
// side; it records each call for the tests.
class EditorWindow final : public QWidget, public MemberEditor {
public:
    explicit EditorWindow(int mode, UcPoint base = {}) : mode_(mode), base_(base) {}
    int GetEditingMode() const override { return mode_; }
    UcPoint GetBasePoint() const override { return base_; }
    void RedrawSelection(int) override { ++redrawn; }
    void RereadCurrentPage() override { ++reread; }
    void EnableEditing(bool enable) override { editable = enable; }
    void Notify(int value) override { notices.push_back(value); }
    int redrawn = 0;
    int reread = 0;
    bool editable = true;
    std::vector<int> notices;

private:
    int mode_;
    UcPoint base_;
};

// Cast to int because the registry takes plain numbers, whose sign carries a meaning of its own.
constexpr int kManager = static_cast<int>(DialogId::MemberManager);
constexpr int kMat = static_cast<int>(DialogId::MatWindow);

class RegistryTest : public ::testing::Test {
protected:
    RegistryTest() : core(RunMode::StandAlone, kLocalServerIndex)
    {
        auto window = std::make_unique<CountingCommandWindow>();
        // Read before the move: the core owns the palette afterwards, and this pointer is valid as
        // long as the core keeps it.
        palette = window.get();
        core.SetCommandWindow(std::move(window));
    }

    CAppCore core;
    CountingCommandWindow* palette = nullptr;
};

TEST_F(RegistryTest, AnIdIsOpenOnceAndFoundWithoutItsSign)
{
    QWidget* first = core.OpenModelessDialog(new QWidget, 30500, Placement::InProgram, false);
    QPointer<QWidget> second = new QWidget;
    EXPECT_EQ(core.OpenModelessDialog(second, 30500, Placement::InProgram, false), first);
    EXPECT_TRUE(second.isNull()) << "the new window is deleted";
    // The refused second window did not switch the palette off again.
    EXPECT_EQ(palette->disabled, 1);

    // A negative id registers the window as suspended under the positive number. It can be found
    // by 30340 but not by -30340, and it is left out of the active count, which stays at 1 for
    // window 30500.
    core.RegisterModeless(new QWidget, -30340);
    EXPECT_NE(core.FindModelessDialog(30340), nullptr);
    EXPECT_EQ(core.FindModelessDialog(-30340), nullptr);
    EXPECT_TRUE(core.IsModelessSuspended(30340));
    EXPECT_EQ(core.CountActiveModeless(), 1);
    core.SetModelessSuspended(30500);
    EXPECT_EQ(core.CountActiveModeless(), 0);
    EXPECT_FALSE(core.IsUiBlocked());
}

TEST_F(RegistryTest, AWindowThatDeletedItselfAsItClosedIsNoLongerOpenAndTheNextOneGivesThePaletteBack)
{
    // The bending schedule's window deletes itself when the user closes it.
    QPointer<QWidget> schedule = new QWidget;
    schedule->setAttribute(Qt::WA_DeleteOnClose);
    core.OpenModelessDialog(schedule, 30113, Placement::InProgram, false);
    schedule->close();
    // Closing such a window only schedules its deletion, and no event loop runs here, so the
    // deferred delete is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(schedule.isNull());
    EXPECT_EQ(core.CountActiveModeless(), 0);
    EXPECT_EQ(core.FindModelessDialog(30113), nullptr);

    // Opened again, it is found; the next window's close gives the palette its commands back.
    QWidget* again = core.OpenModelessDialog(new QWidget, 30113, Placement::InProgram, false);
    EXPECT_EQ(core.FindModelessDialog(30113), again);
    core.CloseModelessDialog(30113);
    core.OpenModelessDialog(new QWidget, 30409, Placement::InProgram, false);
    // Read after opening, so the check below sees just the one switch made by closing the last
    // window.
    const int enabled = palette->enabled;
    core.CloseModelessDialog(30409);
    EXPECT_EQ(palette->enabled, enabled + 1);
    EXPECT_EQ(core.CountActiveModeless(), 0);
}

TEST_F(RegistryTest, ClosingDestroysOrParksOnce)
{
    QPointer<QWidget> kept = core.OpenModelessDialog(new QWidget, 30600, Placement::InProgram, false);
    core.CloseModelessDialog(30600, kCloseAndPark);
    EXPECT_FALSE(kept.isNull());
    // A parked window stays alive but is found only through FindParkedModeless; its id is free to
    // be opened again.
    EXPECT_EQ(core.FindParkedModeless(30600), kept.data());
    EXPECT_EQ(core.FindModelessDialog(30600), nullptr);
    EXPECT_EQ(palette->enabled, 1) << "with no tool window left the palette works again";

    QPointer<QWidget> again = core.OpenModelessDialog(new QWidget, 30600, Placement::InProgram, false);
    core.CloseModelessDialog(30600, kCloseAndPark);
    EXPECT_TRUE(again.isNull()) << "a second window of a parked id is not kept";

    QPointer<QWidget> gone = core.OpenModelessDialog(new QWidget, 30601, Placement::InProgram, false);
    core.CloseModelessDialog(30601);
    EXPECT_TRUE(gone.isNull());
    // Parked windows outlive their closing and are destroyed here.
    core.DestroyParkedDialogs();
    EXPECT_TRUE(kept.isNull());
}

TEST_F(RegistryTest, DestroyingAllGoesNewestFirstAndTheUploadWindowLeavesThePaletteAlone)
{
    std::vector<int> order;
    for (const int id : {30701, 30702, 30703}) {
        auto* window = new QWidget;
        // The id is captured by value for each window; order is captured by reference and outlives
        // the windows, which are destroyed below.
        QObject::connect(window, &QObject::destroyed, [&order, id] { order.push_back(id); });
        core.RegisterModeless(window, id);
    }
    core.DestroyModelessDialogs(0);
    EXPECT_EQ(order, (std::vector<int>{30703, 30702, 30701}));
    EXPECT_EQ(core.CountActiveModeless(), 0);

    core.OpenModelessDialog(new QWidget, static_cast<int>(DialogId::UploadWindow), Placement::InProgram,
                            false);
    // Neither the three windows registered directly nor the upload window switched the palette
    // off.
    EXPECT_EQ(palette->disabled, 0);
}

TEST_F(RegistryTest, TheEditingModeComesFromTheMemberManagerFirst)
{
    EXPECT_EQ(core.GetEditingMode(), 0);
    EXPECT_EQ(core.GetEditorBasePoint(), UcPoint{});
    auto* mat = new EditorWindow(1, {5, 5, 0});
    core.RegisterModeless(mat, kMat);
    EXPECT_EQ(core.GetEditingMode(), 1);
    EXPECT_EQ(core.GetEditorBasePoint(), (UcPoint{5, 5, 0}));

    // The mode -999 is passed on like any other and does not make the core fall back to the mat
    // window's 1.
    auto* manager = new EditorWindow(-999, {1, 2, 0});
    core.RegisterModeless(manager, kManager);
    EXPECT_EQ(core.GetEditingMode(), -999);
    EXPECT_EQ(core.GetEditorBasePoint(), (UcPoint{1, 2, 0}));
    theCore = &core;
    EXPECT_EQ(GetEditorBasePoint(), (UcPoint{1, 2, 0})) << "the program's windows ask through the core";
    // Cleared again because the global would otherwise outlast this core, and the next test
    // expects none.
    theCore = nullptr;
    core.RefreshMemberManager();
    EXPECT_EQ(manager->reread, 1);
    EXPECT_EQ(core.GetActiveMemberWindow(), manager);

    // Deleted without telling the core, which must then fall back to the mat window.
    delete manager;
    EXPECT_EQ(core.GetActiveMemberWindow(), mat) << "a destroyed window is passed over";
}

TEST(EditorBasePoint, IsTheOriginWithoutACore)
{
    // The free function has to cope with a null core, so this test needs the earlier one to have
    // cleared the global.
    ASSERT_EQ(theCore, nullptr);
    EXPECT_EQ(GetEditorBasePoint(), UcPoint{});
}

TEST_F(RegistryTest, TheSlabWindowTakesTheEditorsCallsWhileItIsOpen)
{
    auto* slab = new EditorWindow(static_cast<int>(MemberKind::FourEdgeSlab));
    core.RegisterModeless(slab, static_cast<int>(DialogId::FourEdgeSlabWindow));
    // The slab window's mode is its member kind, FourEdgeSlab, which has the value 12.
    ASSERT_EQ(core.GetEditingMode(), 12);
    core.EnableActiveEditor(false);
    EXPECT_FALSE(slab->editable);
    EXPECT_TRUE(slab->isEnabled()) << "the editor decides which of its controls go off";
    core.EnableActiveEditor(true);
    EXPECT_TRUE(slab->editable);
    core.NotifyActiveEditor(0);
    EXPECT_EQ(slab->notices, std::vector<int>{0});
    core.SetCommandWindowFloor(3);
    EXPECT_EQ(palette->shownFloor, 3);
    delete slab;
    core.NotifyActiveEditor(1); // with no editor open it goes nowhere
}

} // namespace
} // namespace kestrane
