/*
 * Shows the drawing categories one per row and edits their colours on a copy, which Store puts
 * into the environment and saves. Row numbers are the category indices themselves, so no separate
 * row list is kept.
 */
#include "dialogs/system-settings/category_color_page.h"

namespace kestrane {
namespace {

constexpr int kColorColumn = 3;

} // namespace

CSetSysLayColorDlg::CSetSysLayColorDlg(DrawingEnvironment& environment, QWidget* parent)
    : ColorRowsPage(environment,
                    {{u"No"_s, 35}, {u"구분"_s, 180}, {u"레이어 명"_s, 100}, {u"색상"_s, 50}, {u"비고"_s, 100}},
                    parent)
{
}

void CSetSysLayColorDlg::Load(const std::any&, qint64)
{
    categories_ = environment_.categories;
    Refill();
}

bool CSetSysLayColorDlg::Store()
{
    if (IsModified()) {
        environment_.categories = categories_;
        environment_.Save();
    }
    SetModified(false);
    return true;
}

int* CSetSysLayColorDlg::ColorAt(int index, int column)
{
    // Null for the other columns and for an index outside the list; the pointer leads into the
    // page's copy, not the environment.
    return column == kColorColumn && categories_.IsValidIndex(index) ? &categories_[index].color : nullptr;
}

QStringList CSetSysLayColorDlg::RowTexts(int index) const
{
    const _ENTDB_& category = categories_[index];
    return {QString::number(index + 1), GetDrawCategoryNameOf(category),
            environment_.GetLayerNameByIndex(category.layer), {}, {}};
}

std::vector<int> CSetSysLayColorDlg::ColorColumns() const
{
    return {kColorColumn};
}

void CSetSysLayColorDlg::ResetToDefaults()
{
    DrawingEnvironment fresh;
    fresh.SetDefaultStyles();
    // Only the categories are taken from the fresh environment, so resetting here leaves its other
    // settings alone, and the real environment is unchanged until Store.
    categories_ = fresh.categories;
}

} // namespace kestrane
