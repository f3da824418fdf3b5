/*
 * Narrows a selection of columns by splice kind or main-bar diameter, and asks before going on
 * with bars that differ from the schedule. The menu shows how many columns each choice would keep,
 * and the chosen filter works on the column list in place. A result of 0 means that nothing was
 * chosen or kept, and the caller's object list is replaced only for a result above 0.
 */
#include "members/column/ui/column_filters.h"

#include "base/messages.h"
#include "platform/program_language.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QWidget>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

enum FilterCommand : int { kTitle = 0, kLaps = 1, kCouplers = 2, kWelds = 3, kSeparator = 5, kBySize = 4 };
/// The size box opens this far right of the button's window.
constexpr int kSizeBoxGap = 5;

// A choice that would keep no column gets a negated id: couplers with a count of 0 become -2,
// which matches no case of the menu's switch and so ends in 0.
int Enabled(int command, int count)
{
    return count > 0 ? command : -command;
}

int FilterBySize(QWidget* button, RbColumnList& columns)
{
    const std::optional<std::pair<int, int>> range = columns.GetMainDiameterRange();
    // Diameters from 19 to 25 are offered as "19~25"; without a range the box starts empty.
    QString text = range ? u"%1~%2"_s.arg(range->first).arg(range->second) : QString();
    // Text that cannot be parsed is offered again for correction, so the loop ends only with a
    // valid range or a cancel.
    for (;;) {
        CSetDlg box(InputMode::Text, u"주근 규격별 선택"_s, text, button);
        if (button) {
            const QWidget* window = button->window();
            box.position = window->mapToGlobal(QPoint(window->width() + kSizeBoxGap, 0));
        }
        if (box.exec() != QDialog::Accepted)
            return 0;
        text = box.value;
        if (const std::optional<std::pair<int, int>> chosen = ParseDiameterRange(text))
            return columns.KeepMainDiameters(chosen->first, chosen->second);
    }
}

} // namespace

int FilterColumnsBySplice(QWidget* button, RbColumnList& columns)
{
    const ColumnSpliceCounts counts = columns.CountSplices();
    const QStringList items = {PromptText(">> Filter >>>"),
                               u"이음 (%1)"_s.arg(counts.laps),
                               u"커플러 (%1)"_s.arg(counts.couplers),
                               u"압접 (%1)"_s.arg(counts.welds),
                               u"#"_s,
                               u"주근 규격별 선택"_s};
    const QList<int> ids = {kTitle,
                            Enabled(kLaps, counts.laps),
                            Enabled(kCouplers, counts.couplers),
                            Enabled(kWelds, counts.welds),
                            kSeparator,
                            kBySize};
    switch (ShowPopupMenu(button, items, ids)) {
    case kLaps:
        return columns.KeepSplice(ColumnSpliceKind::Lap);
    case kCouplers:
        return columns.KeepSplice(ColumnSpliceKind::Coupler);
    case kWelds:
        return columns.KeepSplice(ColumnSpliceKind::Weld);
    case kBySize:
        return FilterBySize(button, columns);
    default:
        return 0;
    }
}

int FilterColumnRebar(RbObjectList& objects, QWidget* button)
{
    RbColumnList columns;
    for (RbObject* object : objects) {
        // Objects that are not columns are passed over here, so they leave the selection once a
        // filter succeeds.
        if (auto* column = dynamic_cast<RbColumn*>(object))
            columns.push_back(column);
    }
    const int kept = FilterColumnsBySplice(button, columns);
    if (kept == 0)
        return 0;
    // Relies on RemoveAll leaving the objects themselves alive, since the pointers gathered above
    // are added back.
    objects.RemoveAll();
    for (RbColumn* column : columns)
        objects.Add(column);
    return kept;
}

bool ConfirmColumnBarSizes(QWidget* parent, const RbColumnList& columns)
{
    for (const RbColumn* column : columns) {
        // A column without a type has no schedule to compare with, so the answer is no without a
        // question.
        if (!column->ownType)
            return false;
    }
    if (!columns.FindBarSizeMismatch())
        return true;
    return AskYesNo(parent, std::nullopt, GetMessageText(Message::AskBarSizesDifferFromSchedule));
}

} // namespace kestrane
