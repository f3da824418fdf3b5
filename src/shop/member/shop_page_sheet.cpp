// The title sheet of a page, with the anchorage and lap lengths of its member kind.
#include "shop/member/shop_draw_page.h"

#include "drafting/title_sheet.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "rebar/bar_context.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/std_settings_db.h"

namespace kestrane {

namespace {
constexpr int kEnvironmentSheet = -1;
constexpr int kA1Sheet = 1;
constexpr int kLowerLeft = 1;
constexpr double kPlainScale = 1.0;
} // namespace

UcPoint GetFirstCellCentre(const SheetGrid& grid, const UcPoint& topLeft)
{
    return {topLeft.x + grid.sideMargin + grid.cellWidth / 2, topLeft.y - grid.topMargin - grid.cellHeight / 2, 0};
}

bool ShopDrawPage::DrawA1Sheet(UcCadLink& link, const UcPoint& topLeft, int kind, int fck, double factor,
                               int pageMode)
{
    // The title sheet stands at A1 size under the corner; the frame grows round it.
    const double height = GetPaperDimensions(PaperSize::A1).height;
    // Inserted plain and grown with the frame, it reads the scale the page is drawn at.
    return DrawTitleWithLapTable(link, {topLeft.x, topLeft.y - height, 0}, kA1Sheet, kind, fck, kPlainScale,
                                 scale, title, kLowerLeft, false) &&
           PlaceFrame(link, {}, topLeft, factor, false, pageMode);
}

bool ShopDrawPage::AddLapTable(UcCadLink& link, const UcPoint& at, int sheetOption, int kind, int fck,
                               double drawScale, const QString& caption, int anchor, bool pick)
{
    return DrawTitleWithLapTable(link, at, sheetOption, kind, fck, drawScale, 0, caption, anchor, pick);
}

bool ShopDrawPage::DrawTitleWithLapTable(UcCadLink& link, const UcPoint& at, int sheetOption, int kind, int fck,
                                         double drawScale, int shownScale, const QString& caption, int anchor,
                                         bool pick)
{
    const BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return false;
    const StdSettingsDB& settings = building->GetSettings();
    TitleSheetDrawing drawing;
    // The project as the title sheet dialog keeps it, else the open site's name.
    if (const ProjectObject* project = GetCurrentProject())
        drawing.projectName = project->siteName;
    drawing.ReadSettings(building->GetCfgFilePath(kTitleSheetSettings));
    drawing.title = caption.isEmpty() ? title : caption;
    drawing.sheet = sheetOption == kEnvironmentSheet ? static_cast<int>(GetDrawingEnvironment().GetTitleSheet())
                                                      : sheetOption;
    drawing.scale = static_cast<int>(drawScale);
    drawing.shownScale = shownScale;
    drawing.kind = kind;
    drawing.fck = fck != 0 ? fck : settings.GetFck(building->GetCurrentFloorNo(), static_cast<MemberKind>(kind));
    drawing.serial = 1;
    drawing.number = 0;
    drawing.layerZeroInGroup = false;
    drawing.englishHeadings = BarContext::Current().GetStandard() != BarStandard::KS;
    drawing.FillMemberTypes();
    if (!drawing.PlaceAndDraw(link, settings, anchor, at, pick))
        return false;
    frameMarker = drawing.marker;
    frameHandle = drawing.groupHandle;
    extraHandle1 = drawing.firstMarker;
    extraHandle2 = drawing.secondMarker;
    frameFactor = 1.0;
    sheetToPlace_ = true;
    return true;
}

} // namespace kestrane
