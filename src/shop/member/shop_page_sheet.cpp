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
}

bool ShopDrawPage::AddLapTable(UcCadLink& link, const UcPoint& at, int sheetOption, int kind, int fck,
                               double drawScale, const QString& caption, int anchor, bool pick)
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
    return true;
}

} // namespace kestrane
