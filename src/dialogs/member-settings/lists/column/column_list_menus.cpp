/*
 * Shows a popup menu, asks for whatever else is needed and then changes the page's working list
 * directly. Both menu functions return false when the user backs out, before the list is touched,
 * and true after the change was carried out, on which CSetMbColumnDlg refills its grid and marks
 * itself modified. ChosenIndex turns the menu id back into a number that picks the table row or
 * the command.
 */
#include "dialogs/member-settings/lists/column/column_list_menus.h"

#include "base/messages.h"
#include "base/names.h"
#include "base/program_caption.h"
#include "dialogs/member-settings/lists/column/column_list_page.h"
#include "dialogs/member-settings/lists/list_questions.h"
#include "platform/strings.h"
#include "rebar/steel_grade.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

namespace kestrane {
namespace {

struct GradeItem {
    const char16_t* text;
    ColumnBarGroup bars;
    bool selectedOnly;
};

// In menu order. The entries for the whole list come first, kItemsForAll of them, and
// ChooseColumnGrades puts the separator right after these.
constexpr GradeItem kGradeItems[] = {
    {u"전체부재 재설정 (All)", ColumnBarGroup::All, false},
    {u"철근강종 재설정 (스터럽 Only)", ColumnBarGroup::Hoops, false},
    {u"철근강종 재설정 (스터럽 제외)", ColumnBarGroup::Vertical, false},
    {u"선택된 부재를 재설정 (All)", ColumnBarGroup::All, true},
    {u"선택된 부재를 재설정 (스터럽 only)", ColumnBarGroup::Hoops, true},
    {u"선택된 부재를 재설정 (스터럽 제외)", ColumnBarGroup::Vertical, true},
};
constexpr int kItemsForAll = 3;

// The values are menu ids less kFirstMenuId; ChooseColumnShapes casts the result of ChosenIndex
// straight back to this type.
enum class ShapeCommand { Rebuild = 0, Split = 1, Merge = 2 };

std::optional<int> ChosenIndex(int id)
{
    return id >= kFirstMenuId ? std::optional(id - kFirstMenuId) : std::nullopt;
}

bool SetAllGrades(CSetMbColumnDlg& page, const GradeItem& item)
{
    const GradeChoice choice = AskGradeChoice(QString::fromUtf16(item.text), &page);
    // None means the question was dismissed, so nothing has been changed yet.
    if (choice == GradeChoice::None)
        return false;
    if (choice == GradeChoice::ByDiameter)
        page.WorkingList().ResetGradesAll(page.GetSourceSettings(), item.bars);
    else
        page.WorkingList().SetGradesAll(kGradesToAuto, item.bars);
    return true;
}

bool SetSelectedGrades(CSetMbColumnDlg& page, const GradeItem& item)
{
    CSetDlg box(InputMode::Choose, QString::fromUtf16(item.text), u"Auto"_s, &page);
    box.choices = FillSteelGradeList(true);
    if (box.exec() != QDialog::Accepted)
        return false;
    // A named grade goes on to SetGrades negated, while Auto goes on as kGradesToAuto.
    const int grade = ParseSteelGrade(box.value);
    // Each selected row names its type; the rows need not follow the list.
    const std::vector<const MbType*> selected = page.SelectedListTypes();
    // Types are matched by address, so nothing may add or remove list entries between
    // SelectedListTypes and the end of this loop.
    for (MbColumnType& type : page.WorkingList())
        if (std::ranges::find(selected, &type) != selected.end())
            type.SetGrades(grade == kGradeAuto ? kGradesToAuto : -grade, item.bars);
    return true;
}

} // namespace

bool ChooseColumnGrades(CSetMbColumnDlg& page)
{
    QStringList items{u"== 강종 재설정 ======="_s};
    for (int i = 0; i < static_cast<int>(std::size(kGradeItems)); ++i) {
        if (i == kItemsForAll)
            items << u"#"_s;
        items << QString::fromUtf16(kGradeItems[i].text);
    }
    const std::optional<int> chosen = ChosenIndex(ShowPopupMenu(&page, items));
    if (!chosen || *chosen == 0 || items[*chosen] == u"#"_s)
        return false;
    // Takes off the title and, past the third entry, the separator: position 3 gives table index
    // 2, position 5 gives 5 - 1 - 1 = 3.
    const int index = *chosen - 1 - (*chosen > kItemsForAll ? 1 : 0);
    const GradeItem& item = kGradeItems[index];
    return item.selectedOnly ? SetSelectedGrades(page, item) : SetAllGrades(page, item);
}

bool ChooseColumnShapes(CSetMbColumnDlg& page)
{
    const QStringList items{u"=== Kestrane ====="_s, u"스터럽 형상/길이 재갱신"_s, u"#"_s, u"메인후프 일괄분리"_s,
                            u"메인후프 일괄통합"_s};
    // One id for each item, with -1 for the title and the separator. The ids carry the command
    // itself, so its number does not depend on the position: Merge is the fifth item but command
    // 2. A new item needs an entry in both lists.
    const QList<int> ids{-1, static_cast<int>(ShapeCommand::Rebuild) + kFirstMenuId, -1,
                         static_cast<int>(ShapeCommand::Split) + kFirstMenuId,
                         static_cast<int>(ShapeCommand::Merge) + kFirstMenuId};
    const std::optional<int> chosen = ChosenIndex(ShowPopupMenu(&page, items, ids));
    if (!chosen)
        return false;
    MbColumnList& list = page.WorkingList();
    switch (static_cast<ShapeCommand>(*chosen)) {
    case ShapeCommand::Rebuild:
        if (!AskYesNo(&page, kProgramCaption,
                      FormatMessageText(Message::ChangeAllStirrups, GetMemberKindName(MemberKind::Column))))
            return false;
        list.BuildAll(page.GetSourceSettings(), true);
        return true;
    case ShapeCommand::Split:
    case ShapeCommand::Merge: {
        // Split and merge share one call and differ in this flag, which also picks the question to
        // ask.
        const bool split = static_cast<ShapeCommand>(*chosen) == ShapeCommand::Split;
        if (!AskYesNo(&page, kProgramCaption, GetMessageText(split ? Message::SplitMainHoops : Message::MergeMainHoops)))
            return false;
        list.SplitMainHoopsAll(page.GetSourceSettings(), split);
        ShowMessageBoxAt(&page, kProgramCaption, u"Ok Done."_s, MessageIcon::Information);
        return true;
    }
    }
    return false;
}

} // namespace kestrane
