/*
 * Puts the columns' part into the rebar drawing sheet: a preparation step and the option page. The
 * preparation first checks the bar sizes of the chosen columns, then settles the drawing kind and
 * writes it to the run's page; returning false at either point reports that the user did not go
 * on. The menu function can also be called on its own and leaves the storing of the kind to its
 * caller.
 */
#include "members/column/ui/column_drawing_sheet.h"

#include "base/names.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "members/column/column_sheet_batch.h"
#include "members/column/rb_column_list.h"
#include "members/column/ui/shop_column_page.h"
#include "shop/member/shop_draw_page.h"
#include "shop/member/ui/rebar_drawing_sheet.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr int kShopColumnPageId = 30414;

const QString kWrongGradeQuestion =
    u"철근강종/규격이 일람DB와 맞지않는 부재가 있습니다.          .\n-  (일람DB 또는 철근강종 재설정 필요함) \n\n"
    u"그래도 계속하겠습니까?"_s;

/// False when the user stops at the question about columns whose bars no longer fit their schedule.
bool CheckColumnBarSizes(QWidget* parent, RbObjectSpan objects)
{
    RbColumnList columns;
    // The span may hold rebar of other members; the cast passes over whatever is not a column.
    for (RbObject* object : objects)
        if (auto* column = dynamic_cast<RbColumn*>(object))
            columns.Add(column);
    const RbColumn* mismatch = columns.FindBarSizeMismatch();
    if (!mismatch)
        return true;
    return mismatch->ownType && AskYesNo(parent, kProgramCaption, kWrongGradeQuestion);
}

} // namespace

std::optional<int> ShowDrawingMenu(QWidget* owner, RbObjectSpan objects)
{
    if (!HasUpperDowelColumns(objects))
        return drawing_kind::kColumnOrVerticalBars;
    for (;;) {
        const int chosen = ShowPopupMenu(owner, {u"=== Kestrane ====="_s, u"기둥 배근도"_s, u"상부 Dowel 배근도"_s},
                                         {0, drawing_kind::kColumnOrVerticalBars, drawing_kind::kTopDowels});
        // The ids stand in the same order as the texts. Id 0 goes round the loop, and any other
        // value that is not one of the two kinds counts as leaving the menu.
        if (chosen == drawing_kind::kColumnOrVerticalBars || chosen == drawing_kind::kTopDowels)
            return chosen;
        // The title item opens the menu again.
        if (chosen != 0)
            return std::nullopt;
    }
}

void RegisterColumnDrawingPages()
{
    RegisterRebarDrawingPages(
        MemberKind::Column,
        {.templateId = kShopColumnPageId,
         .prepare =
             [](const RebarDrawingRun& run) {
                 const RbObjectSpan objects(run.page.rebarObjects);
                 if (!CheckColumnBarSizes(run.context.parent, objects))
                     return false;
                 const std::optional<int> kind = ShowDrawingMenu(run.context.parent, objects);
                 if (!kind)
                     return false;
                 // Written only after both questions are answered, so a run that stops earlier
                 // keeps the kind it had.
                 run.page.drawingKinds = *kind;
                 return true;
             },
         .makePage = [](const RebarDrawingRun& run) -> OptionPage* { return new CVyShopColumnDlg(&run.rebarChanged); }});
}

} // namespace kestrane
