// What a page does to its entities once they are in the drawing: placing and erasing the title sheet,
// moving and erasing the page, and reading it back as one list.
#include "shop/member/shop_draw_page.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "cadlink/drawing_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/group_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "drafting/title_sheet.h"
#include "geometry/polygon.h"
#include "model/member_link.h"
#include "model/pour_area.h"
#include "platform/prompts.h"
#include "records/link_modes.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/tag_xdata.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace kestrane {

namespace {

const QString kSheetLayer = QStringLiteral("0");
constexpr double kBoundaryTolerance = 0.1;
/// The page's boundary without a pour area: its extents widened by this share on every side.
constexpr double kBoundaryMargin = 1.0 / 8;
// The longest time given to pending events; the wait ends sooner when none are left.
constexpr int kSettleMs = 100;
/// A page mode that numbers nothing, and one that starts the numbering again.
constexpr int kNoPageNumber = 0;
constexpr int kRestartPageNumber = 100;

QString GetPageLayerArgument()
{
    return u'\n' + GetDrawingEnvironment().GetEntLayerName(EntClass::Title, MemberKind::Any);
}

// The scaling follows the move, so scaleBase is a point of the moved position. An x of 10 moved by
// 5 and doubled about 0 ends at 30; the other order would give 25.
void MoveAndScale(UcCadLink& link, const EntSet& set, const UcPoint& move, const UcPoint& scaleBase,
                  double factor)
{
    MoveEnts(link, set, move);
    ScaleEnts(link, set, {scaleBase.x, scaleBase.y, 0}, factor);
}

} // namespace

// The two extra entities are erased as a pair, and not at all when either handle is none.
void ShopDrawPage::EraseFrame(UcCadLink& link)
{
    EraseEnt(link, frameHandle, {.scope = EraseScope::Groups});
    if (!extraHandle1.IsNone() && !extraHandle2.IsNone()) {
        const EntIdList extras{extraHandle1, extraHandle2};
        EraseEnts(link, extras);
    }
}

void ShopDrawPage::TransformEntities(UcCadLink& link, const UcPoint& base, TransformOperation operation)
{
    TransformEnts(link, entityHandles, {.operation = operation, .point = base});
}

void ShopDrawPage::EraseEntities(UcCadLink& link)
{
    EraseEnts(link, entityHandles);
}

// A closed pour area gives its own outline. Otherwise extents from 0,0 to 800,400 become a
// rectangle from -100,-50 to 900,450, closed by repeating its first corner.
PointList ShopDrawPage::GetPageBoundary() const
{
    if (pourArea && IsClosedPolyline(pourArea->outline.points, kBoundaryTolerance))
        return pourArea->outline.points;
    const double dx = (extentsMax.x - extentsMin.x) * kBoundaryMargin;
    const double dy = (extentsMax.y - extentsMin.y) * kBoundaryMargin;
    const double left = extentsMin.x - dx;
    const double right = extentsMax.x + dx;
    const double bottom = extentsMin.y - dy;
    const double top = extentsMax.y + dy;
    return {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}, {left, bottom, 0}};
}

// Reads the page through temporary copies: what lies inside the boundary is copied, the copies are
// read and then erased. On failure `out` keeps its content.
bool ShopDrawPage::GroupDrawing(UcCadLink& link, UcEntList& out, const QString& exceptLayers)
{
    const BoundaryCopy copy = CopyInsideBoundary(link, GetPageBoundary(), {}, exceptLayers);
    // The user is told only when the number of entities reached the limit; other failures just
    // return false.
    if (!copy) {
        if (copy.tooMany >= kGroupEntityLimit)
            CurrentPrompts().ShowMessage({.text = QStringLiteral("%1 - %2개 이상")
                                                      .arg(GetMessageText(Message::TooManyEntities))
                                                      .arg(kGroupEntityLimit),
                                          .icon = MessageIcon::Warning});
        return false;
    }
    // Lets pending events run before the new copies are looked up by their marker.
    QCoreApplication::processEvents(QEventLoop::AllEvents, kSettleMs);
    // In the form in which the copies can be drawn again, where the page is drawn.
    const std::optional<EntIdList> copies = GetEntsAfter(link, copy.marker);
    std::optional<UcEntList> read = copies ? ReadEntsForMaker(link, *copies) : std::nullopt;
    // Comes before the test of the result, so that the copies also leave the drawing when reading
    // them failed.
    EraseEntsAfter(link, copy.marker);
    if (!read)
        return false;
    out = std::move(*read);
    return true;
}

// Finishes the sheet that the last title drawing left behind: moves and scales it, groups it with
// what was drawn after its marker, numbers it and puts it on the title layer.
bool ShopDrawPage::PlaceFrame(UcCadLink& link, const UcPoint& move, const UcPoint& scaleBase, double factor,
                              bool withExtras, int pageMode)
{
    // A marker left by an earlier sheet, or none, would make the user's drawing part of the page.
    if (!sheetToPlace_ || frameHandle.IsNone())
        return false;
    // Cleared at once, so a sheet is placed a single time; a second call without a new title sheet
    // returns false.
    sheetToPlace_ = false;
    // A factor of 0 asks for the page's own fit.
    if (factor == 0)
        factor = fitFactor * frameFactor;
    MoveAndScale(link, EntSet::Group(frameHandle), move, scaleBase, factor);
    // The group of an earlier page is never this page's.
    pageGroupHandle = MakeGroupAfterExcept(link, frameMarker, kSheetLayer).value_or(UcEntId());
    // Mode 100 numbers this page 0 and leaves the count at 1. With a count of 3, mode 0 passes -1
    // and keeps 3, while other modes number the page 3 and leave 4.
    if (pageMode == kRestartPageNumber)
        pageCount = 0;
    const int pageNumber = pageMode == kNoPageNumber ? -1 : pageCount;
    if (pageMode != kNoPageNumber)
        ++pageCount;
    const QString layer = GetPageLayerArgument();
    // If no group was made, the sheet stays placed and the count has still advanced, but texts and
    // layer are left as they are.
    if (!pageGroupHandle.IsNone()) {
        RenumberSheetTexts(link, pageGroupHandle, pageNumber);
        ChangeEntProps(link, EntSet::Group(pageGroupHandle), {.color = 0, .layerText = layer});
    }
    // The factor has been applied to the sheet, so it must not enter the next fit again.
    frameFactor = 1.0;
    // Still a success: the extras are optional, and the corner handles then keep their former
    // values.
    if (!withExtras || extraHandle1.IsNone() || extraHandle2.IsNone())
        return true;
    const EntIdList extras{extraHandle1, extraHandle2};
    // The same move, base and factor as for the sheet keep the extras in their place relative to
    // it.
    MoveAndScale(link, extras, move, scaleBase, factor);
    cornerHandle1 = extraHandle1;
    cornerHandle2 = extraHandle2;
    ChangeEntProps(link, extras, {.color = 0, .layerText = layer});
    return true;
}

namespace {

// Erases the circles that carry the shop number key, together with the groups that own them.
// Circles with other data of the application stay.
void EraseNumberCircles(UcCadLink& link, const UcEntList& circles)
{
    EntIdList handles;
    for (const UcEnt& ent : circles)
        if (ent.HasXData(kTagApplication, kShopNumberKey) &&
            std::ranges::find(handles, ent.handle) == handles.end())
            handles.push_back(ent.handle);
    if (!handles.IsEmpty())
        EraseEnts(link, handles, {.scope = EraseScope::OwningGroupsOrEntities});
}

} // namespace

// Finds the circles through a selection request, already limited to those with the application's
// data; the key is tested afterwards.
void ShopDrawPage::EraseBarNumbers(UcCadLink& link)
{
    EraseNumberCircles(
        link, SelectEnts(link, {}, {EntKind::Circle}, {.application = kTagApplication, .onlyWithXData = true})
                  .ents);
}

// Reads the circles by kind instead of selecting them. If the reading fails, nothing is erased.
void ShopDrawPage::DeleteShopNumbers(UcCadLink& link)
{
    if (const std::optional<UcEntList> circles =
            GetEntDataOfKinds(link, {EntKind::Circle}, {.application = kTagApplication}))
        EraseNumberCircles(link, *circles);
}

// The list is needed besides the entity because it resolves the layer name, which is compared
// without regard to case.
bool IsMemberOrTemporaryMark(const UcEntList& read, const UcEnt& ent)
{
    return ReadMemberXData(ent) != MemberKind::None ||
           read.GetEntLayer(ent).compare(kTemporaryLayer, Qt::CaseInsensitive) == 0;
}

void DropMembersAndTemporaryMarks(UcEntList& read)
{
    // Collected first and deleted after the loop, since deleting inside it would disturb the list
    // being walked and the pointers already taken.
    std::vector<UcEnt*> dropped;
    for (UcEnt& ent : read)
        if (IsMemberOrTemporaryMark(read, ent))
            dropped.push_back(&ent);
    read.DeleteEntities(dropped);
}

} // namespace kestrane
