/// The column manager "부재관리 - 기둥" on a floor with one C1, its sheets opened from there page by page,
/// and the bars that the column's elevation drawing tags, to see what an edit changed.
#pragma once

#include "members/column/column_rebar_fixture.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace kestrane {

class CObjectManagerDlg;
class OptionPage;

namespace test {

/// "D22 4401 x12": the diameter, length and count of every bar that the drawn elevation tags, sorted.
QStringList DescribeDrawnBars(RbColumn& column);

struct ColumnManager : ColumnRebar {
    static constexpr int kFloor = 1;
    using Edit = std::function<void(QWidget& sheet, OptionPage& page)>;

    /// C1 on floors 1 and 2, and one C1 member on floor 1 without rebar.
    ColumnManager();
    ~ColumnManager() override;

    /// Makes the column's rebar with the manager's "배근 ..": `edit` works on the make page first. Answers
    /// the floor's rebar object, stored on the floor by the manager's Apply.
    RbColumn& MakeInManager(const QString& picture, const Edit& edit = {});
    /// Opens the column's sheet with "속성수정 ..", shows the page of tree key `key`, lets `edit` work on
    /// it, pictures the sheet and confirms it and the manager. Answers the floor's rebar object, null when
    /// the column has none. Dialogs that the edit opens are served by `dialogs`, in turn.
    RbColumn* EditInManager(const QString& key, const QString& picture, const Edit& edit,
                            std::deque<ModalScript::Step> dialogs = {});

    /// Another C1 on the floor, 6000 to the right of the first.
    void AddSecondMember();
    QoColumn& Member();
    FloorObject& Floor();

    ScriptedPrompts prompts;
    /// How many members of the list, from the first, the manager's commands work on.
    int selectedMembers = 1;

private:
    void SelectMembers(CObjectManagerDlg& manager);
    RbColumn* FloorRebar();
};

} // namespace test
} // namespace kestrane
