/*
 * Keeps a table of drawing pages by member kind and runs the option sheet built from the entry of
 * the first rebar object's kind. A run fills a ShopDrawPage from the command context and asks the
 * kind's prepare function. It then opens the sheet with the kind's page, its further pages and the
 * colour page. The callbacks share the page and the changed flag by reference through
 * RebarDrawingRun. A kind has to be registered before its sheet is asked for.
 */
#include "shop/member/ui/rebar_drawing_sheet.h"

#include "base/names.h"
#include "cadlink/cad_link.h"
#include "dialogs/object-manager/pour_area_outline.h"
#include "dialogs/system-settings/category_color_page.h"
#include "model/building_object.h"
#include "model/pour_area.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/settings_changed.h"
#include "shop/member/shop_draw_page.h"
#include "widgets/dialogs/option_sheet.h"

#include <unordered_map>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr int kColourLayerPageId = 30143;

// The static is built on the first call, so a registration that runs during static initialisation
// already finds the table.
std::unordered_map<MemberKind, RebarDrawingPages>& Registry()
{
    static std::unordered_map<MemberKind, RebarDrawingPages> pages;
    return pages;
}

bool IsSlabKind(MemberKind kind)
{
    return kind == MemberKind::Mat || kind == MemberKind::FlatSlab || kind == MemberKind::FourEdgeSlab;
}

// Reads the first object's kind, so the span must not be empty; the caller has tested that. Other
// kinds than slabs keep the page's own drawingSubKind, whatever face was passed.
void FillPage(ShopDrawPage& page, const MemberCommandContext& context, RbObjectSpan objects, int face)
{
    for (RbObject* object : objects)
        page.rebarObjects.Add(object);
    page.floorNo = context.floor;
    page.pourAreaIndex = context.pourArea ? context.pourAreaIndex : -1;
    page.pourArea = context.pourArea;
    if (IsSlabKind(objects.front()->GetKind()))
        page.drawingSubKind = face;
}

/// The member window's pour-area outline turns 5 while the sheet is open, and 6 again after.
class SheetOutlineColour {
public:
    SheetOutlineColour(const MemberCommandContext& context) : context_(context)
    {
        SetPourAreaOutlineColour(context_.link, context_.parent, true);
    }
    ~SheetOutlineColour() { SetPourAreaOutlineColour(context_.link, context_.parent, false); }
    SheetOutlineColour(const SheetOutlineColour&) = delete;
    SheetOutlineColour& operator=(const SheetOutlineColour&) = delete;

private:
    // Held by reference for the destructor, so the context must outlive this object.
    const MemberCommandContext& context_;
};

} // namespace

void RegisterRebarDrawingPages(MemberKind kind, RebarDrawingPages pages)
{
    Registry()[kind] = std::move(pages);
}

void UnregisterRebarDrawingPages(MemberKind kind)
{
    Registry().erase(kind);
}

// The pointer leads into the table. Registering other kinds leaves it valid, but unregistering
// this kind ends it.
const RebarDrawingPages* FindRebarDrawingPages(MemberKind kind)
{
    const auto found = Registry().find(kind);
    return found == Registry().end() ? nullptr : &found->second;
}

bool ShowRebarDrawingOptions(const MemberCommandContext& context, RbObjectSpan objects, int face)
{
    if (objects.empty() || !context.link.CheckLink())
        return false;
    const MemberKind kind = objects.front()->GetKind();
    const RebarDrawingPages* pages = FindRebarDrawingPages(kind);
    if (!pages || !pages->makePage)
        return false;
    ShopDrawPage page;
    FillPage(page, context, objects, face);
    bool rebarChanged = false;
    const RebarDrawingRun run{context, page, rebarChanged};
    // Asked before the settings flag and the outline colour are touched, so a refusal leaves
    // nothing to restore.
    if (pages->prepare && !pages->prepare(run))
        return false;
    // The slab sheets carry the building's slab options, saved with the building after OK.
    const bool slab = IsSlabKind(kind);
    // Cleared first, so that a raised flag after the sheet means a change made while it was open.
    if (slab)
        SetSettingsChangedFlag(0);
    // Declared before the sheet and therefore destroyed after it: the outline keeps its colour
    // until the sheet is gone.
    const SheetOutlineColour outline(context);
    COptionMainDlg sheet(u"배근도"_s, context.parent);
    OptionPage* member = pages->makePage(run);
    sheet.AddPage(u"1"_s, GetMemberKindName(kind));
    sheet.AddPage(u"11"_s, u"배근도"_s, member, {.data = &page, .templateId = pages->templateId});
    if (pages->addPages)
        pages->addPages(sheet, run);
    sheet.AddPage(u"2"_s, LabelText("System"));
    sheet.AddPage(u"21"_s, LabelText("Color/Layer"), new CSetSysLayColorDlg(GetDrawingEnvironment()),
                  {.templateId = kColourLayerPageId});
    sheet.cadPage = member;
    const bool accepted = sheet.exec() == QDialog::Accepted;
    if (slab && accepted && IsSettingsChanged()) {
        if (BuildingObject* building = GetCurrentBuilding())
            building->SaveWithNotice();
        SetSettingsChangedFlag(0);
    }
    return rebarChanged;
}

} // namespace kestrane
