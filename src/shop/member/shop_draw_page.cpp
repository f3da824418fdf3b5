/*
 * Prepares a page's text options, keeps its extents, frame size and list of taken points, and
 * draws bar numbers. Drawn entities go into one maker, which Reset empties and gives its scale.
 * The taken points outlive a reset but are marked as spent, so IsPointTaken passes them over.
 */
#include "shop/member/shop_draw_page.h"

#include "base/names.h"
#include "base/number_format.h"
#include "geometry/extents.h"
#include "geometry/polygon.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "model/rb_object.h"
#include "settings/drawing/drawing_environment.h"
#include "cadlink/text_requests.h"
#include "tags/tag_xdata.h"

#include <algorithm>

namespace kestrane {

namespace {

constexpr double kClosingTolerance = 0.1;
constexpr double kTakenPointSlack = 1e-6;
constexpr double kDefaultPageGap = 2000;
/// Drawing categories of the page's texts.
constexpr EntClass kTextCategory = EntClass::DimensionLine;
constexpr EntClass kNumberCategory = EntClass::DimensionText;
constexpr int kFirstStyle = 0;
/// Keypad justifications.
constexpr int kBottomCenter = 2;
constexpr int kCountColor = 2;
constexpr double kCountTextRatio = 0.75;
constexpr double kCountLift = 1.5;

} // namespace

ShopDrawPage::ShopDrawPage() = default;

void ShopDrawPage::SetDefaultTitle(int memberKind)
{
    const BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return;
    title = QStringLiteral("%1 %2 %3")
                .arg(building->GetName(), building->GetFloorName(building->GetCurrentFloorNo(), true),
                     GetMemberKindName(static_cast<MemberKind>(memberKind)));
}

void ShopDrawPage::SyncTextStyles(UcCadLink& link)
{
    // A failed query keeps the list read before, and textStyle is then checked against that one.
    if (std::optional<QStringList> names = GetTextStyleNames(link))
        cadTextStyles = std::move(*names);
    if (!cadTextStyles.contains(textStyle, Qt::CaseSensitive))
        textStyle = GetDrawingEnvironment().GetTextStyleName(kFirstStyle);
}

void ShopDrawPage::InitTagTextSize()
{
    // A size other than 0 counts as chosen and is kept.
    if (tagTextSize != 0)
        return;
    QoEntMake fresh;
    fresh.SetPaperScale(PaperSize::TitleSheet, scale);
    // The slack keeps a height just under a whole number from losing a unit to truncation:
    // 299.9999999 gives 300, not 299.
    tagTextSize = static_cast<int>(fresh.GetTextHeight() + kTakenPointSlack);
}

// Differs from the initial values of RebarDrawOptions in two fields: tagShape becomes 0 instead of
// 1, and fitOption 1 instead of 0.
void ShopDrawPage::SetTagDefaults()
{
    tagMemberName = 1;
    tagMark = 0;
    tagShape = 0;
    shortTag = 1;
    fitOption = 1;
    lineWidthStep = 0;
}

UcArrayTemplate<int> ShopDrawPage::GetGroupNumbers() const
{
    UcArrayTemplate<int> numbers;
    for (const RbObject* object : rebarObjects)
        numbers.push_back(object->group);
    return numbers;
}

bool ShopDrawPage::IsDrawingSelected(int kind) const
{
    if (kind != 0)
        return (drawingKinds & kind) != 0;
    using namespace drawing_kind;
    return (drawingKinds & (kHorizontalBars | kColumnOrVerticalBars | kTopDowels)) != 0;
}

double ShopDrawPage::GetTextHeight()
{
    // Sets the layer on the page's own maker before asking for the height, so this changes the
    // maker and cannot be const.
    maker.SetLayer(kTextCategory, kFirstStyle, kFirstStyle);
    return maker.GetTextHeight();
}

// The points may come in any order: starting with (5, 0) and (2, 3) gives the box from (2, 0) to
// (5, 3). Without `first` the box only grows.
void ShopDrawPage::AddExtents(const UcPoint& a, const UcPoint& b, bool first)
{
    if (first) {
        extentsMin = a;
        extentsMax = a;
    }
    for (const UcPoint& p : {a, b}) {
        extentsMin.x = std::min(extentsMin.x, p.x);
        extentsMin.y = std::min(extentsMin.y, p.y);
        extentsMax.x = std::max(extentsMax.x, p.x);
        extentsMax.y = std::max(extentsMax.y, p.y);
    }
}

SheetGrid ShopDrawPage::GetFrameGeometry(bool scaled) const
{
    return scaled && frameFactor > 1 ? ScaleSheetGrid(sheet, frameFactor) : sheet;
}

// How much wider the scaled cell becomes with `extra` added: a cell of 800 and an extra of 200
// give 1.25. A sheet without a cell width gives 1, which avoids dividing by zero.
double ShopDrawPage::GetGrowFactor(double extra) const
{
    const double cellWidth = GetFrameGeometry(true).cellWidth;
    return cellWidth > 0 ? (cellWidth + extra) / cellWidth : 1.0;
}

double ShopDrawPage::GetPageGap() const
{
    return takenPoints.empty() ? kDefaultPageGap : takenPoints[0].z / 2;
}

void ShopDrawPage::Reset(int newScale)
{
    maker.Clear();
    // A scale passed in goes to the maker alone; `scale` keeps its value, and AddBarNumber goes on
    // sizing its texts by that.
    maker.SetScale(newScale == -1 ? scale : newScale);
    numberedItems.RemoveAll();
    for (UcPoint& p : takenPoints)
        p.z = kSpentPoint;
}

bool ShopDrawPage::IsPointTaken(const UcPoint& p, double tolerance) const
{
    return std::ranges::any_of(takenPoints, [&](const UcPoint& taken) {
        return taken.z == 0 && std::hypot(taken.x - p.x, taken.y - p.y) <= tolerance;
    });
}

void ShopDrawPage::AddBarNumber(UcPoint& at, int number, double circleFactor, int count)
{
    const double height = scale * numberTextSize;
    // Taken before anything is added, so that the group made at the end starts with the number's
    // text.
    const int first = maker.GetCount();
    maker.SetLayer(kNumberCategory);
    maker.UcEntList::AddText(FormatInt(number), at, height, kMiddleCenter, 0, textStyle, numberColor, 1.0);
    UcEnt* circle = maker.AddCircle(at, height * circleFactor, numberColor);
    circle->SetXDataString(kTagApplication, kShopNumberKey.toString(), FormatInt(number));
    if (count > 1) {
        // With a scale of 100, a text size of 3 and a circle factor of 1.25, the height is 300 and
        // the radius 375; the count text stands 562.5 above the centre, clear of the circle.
        at.y += kCountLift * height * circleFactor;
        maker.UcEntList::AddText(QStringLiteral("%1EA").arg(count), at, kCountTextRatio * height, kBottomCenter, 0,
                                 textStyle, kCountColor, 1.0);
    }
    maker.AddGroup(first);
}

} // namespace kestrane
