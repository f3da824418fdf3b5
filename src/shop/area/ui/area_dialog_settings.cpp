// The settings that each kind of area keeps between runs, and the region of one run outline.
#include "geometry/angles.h"
#include "geometry/point_sets.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "settings/cover_table.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/area/area_records.h"
#include "shop/area/ui/area_rebar_dialog.h"

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

// Where one kind of area keeps its settings: name picks the building's config file and commandName
// the entry passed to ReadSettings and WriteSettings. Mats use the file path alone.
struct KindSettings {
    QString commandName;
    QString name;
};

// The variant is tested first, so the kind counts for plain areas only. The section and count
// kinds share one entry, and a kind without a case of its own gets the rectangle's.
KindSettings GetKindSettings(AreaDialogVariant variant, int kind)
{
    if (variant == AreaDialogVariant::Polygon)
        return {u"SHOPAREA_2"_s, area_settings::kArea};
    if (variant == AreaDialogVariant::Mat)
        return {kMatSettingsHeader, area_settings::kMat};
    switch (kind) {
    case area_kind::kPolyline:
        return {u"SHOPPOLY_2"_s, area_settings::kPolyline};
    case area_kind::kSection:
    case area_kind::kCount:
    case area_kind::kSectionOrCount:
        return {u"SHOPNUM_2"_s, area_settings::kCount};
    case area_kind::kArcPair:
        return {u"SHOPARC_3"_s, area_settings::kArc};
    default:
        return {u"SHOPRECT_2"_s, area_settings::kRect};
    }
}

/// The rectangles by points keep their alternate arrangement beside their settings, and the polygons theirs.
std::optional<QString> GetAlternateSettings(AreaDialogVariant variant, const VyShopRect& area)
{
    if (variant == AreaDialogVariant::Polygon)
        return area_settings::kPolyTwin;
    if (variant == AreaDialogVariant::Mat)
        return std::nullopt;
    // SetupKind has to set regionMode before it loads, because this test reads it. An area with a
    // selection keeps no alternate arrangement.
    if (area.selection.IsEmpty() && area.regionMode >= area_kind::kRect &&
        area.regionMode <= area_kind::kRectAlongY)
        return area_settings::kRectTwin;
    return std::nullopt;
}

/// The kinds whose settings share the drawing scale, in the order they are written.
constexpr int kScaleSharingKinds[] = {area_kind::kPolyline, area_kind::kArcPair, area_kind::kSection,
                                      area_kind::kRect};

/// Area kinds that lie between 90.1 and 270.1 degrees read backwards.
bool ReadsBackwards(const UcPoint& from, const UcPoint& to)
{
    // Works in degrees from 0 to 360. Straight up, 90, stays below 90.1 and reads forwards, while
    // straight down, -90, becomes 270 and reads backwards.
    double degrees = GetAngle(from, to) * 180 / kPi;
    if (degrees < 0)
        degrees += 360;
    return degrees >= 90.1 && degrees <= 270.1;
}

/// A mat's bottom bars with the building's cover, every face an end line.
void SetMatStartValues(VyShopMatRect& mat)
{
    // The defaults come first, so that the values set below survive them.
    mat.SetDefaults();
    mat.name = u"MF1"_s;
    mat.SetMemberKindCode(static_cast<int>(MemberKind::Mat));
    mat.head.barKind = kShopBottomFace;
    mat.head.multiplierCode = 0;
    mat.head.uBarMode = UBarMode::Ordinary;
    mat.head.headText.clear();
    mat.showLapDim = 0;
    mat.topFaceTopBar = 1;
    mat.UpdateEndLengths(true);
    mat.ResetFaceLengths();
}

} // namespace

// Returns whether stored settings were read. On false the area has been filled with start values
// instead, so the caller can use it either way.
bool CShopRectRebarDlg::SetupKind(int kind)
{
    VyShopRect& a = *area_;
    const KindSettings settings = GetKindSettings(variant_, kind);
    commandName_ = settings.commandName;
    const BuildingObject* building = GetCurrentBuilding();
    // Without a current building the path is empty. Areas other than mats then neither load nor
    // save, and start from the defaults.
    settingsPath_ = building ? building->GetCfgFilePath(settings.name) : QString();
    a.regionMode = kind;

    const bool loaded = LoadKindSettings();
    if (VyShopMatRect* mat = GetMat()) {
        if (!loaded)
            SetMatStartValues(*mat);
        mat->tagKind2 = 1;
        mat->places = 1;
        mat->currentKind = MatFaceKind::EndLine;
        return loaded;
    }
    if (!loaded) {
        // SetDefaults would lose the preset and the name, so both are carried across it, and the
        // kind is set again after it.
        const int presetIndex = a.presetIndex;
        const QString name = a.name;
        a.SetDefaults();
        a.presetIndex = presetIndex;
        a.name = name;
        a.regionMode = kind;
        a.SetMemberKindCode(3);
        a.UpdateEndLengths(false);
        if (const StdSettingsDB* std = GetCurrentSettings()) {
            const int cover = std->covers[Cover::FootingThird];
            a.coverStart = a.coverEnd = a.coverSideLast = a.coverSideFirst = cover;
        }
        if (variant_ == AreaDialogVariant::Polygon)
            a.showLapDim = 0;
        else if (kind == area_kind::kArcPair)
            a.mergeN = 0;
        if (kind == area_kind::kPolyline)
            a.coverAtStart = a.coverAtEnd = a.sideCoverLast = a.sideCoverFirst = 0;
    }
    // Keeps the last two digits of the code: 203 becomes 3, and a negative code becomes 3 as well.
    const int memberKind = a.GetMemberKindCode();
    a.SetMemberKindCode(memberKind < 0 ? 3 : memberKind % 100);
    // These are set after a successful load too, so stored values of them don't reach a new run.
    a.tagKind2 = 1;
    a.tagOffsetFactor = 0;
    a.places = 1;
    if (variant_ == AreaDialogVariant::Polygon)
        a.barCount = 0;
    return loaded;
}

bool CShopRectRebarDlg::LoadKindSettings()
{
    if (VyShopMatRect* mat = GetMat())
        return mat->ReadMatSettings(settingsPath_);
    VyShopRect& a = *area_;
    if (settingsPath_.isEmpty() || !a.ReadSettings(settingsPath_, commandName_))
        return false;
    // The result of this read is not passed on: true means that the main settings were read, with
    // or without an alternate arrangement.
    if (const std::optional<QString> alternate = GetAlternateSettings(variant_, a))
        a.ReadTwinSettings(*alternate);
    return true;
}

bool CShopRectRebarDlg::SaveKindSettings() const
{
    if (const auto* mat = dynamic_cast<const VyShopMatRect*>(area_.get()))
        return mat->WriteMatSettings(settingsPath_);
    const VyShopRect& a = *area_;
    if (settingsPath_.isEmpty() || !a.WriteSettings(settingsPath_, commandName_))
        return false;
    // The main settings are already written here, so false can also mean that just the alternate
    // arrangement failed.
    if (const std::optional<QString> alternate = GetAlternateSettings(variant_, a))
        return a.WriteTwinSettings(*alternate);
    return true;
}

void CShopRectRebarDlg::ShareScaleWithKinds() const
{
    // Each kind is loaded into a dialog object of its own and written back with only the scale
    // changed. A kind with nothing stored is written with its start values. kSection also serves
    // kCount, which has the same settings.
    for (const int kind : kScaleSharingKinds) {
        CShopRectRebarDlg other(AreaDialogVariant::Area);
        other.SetupKind(kind);
        // The current kind is left out, since writing its stored values back would undo what this
        // dialog has saved.
        if (other.settingsPath_ == settingsPath_)
            continue;
        other.area_->drawScale = area_->drawScale;
        other.SaveKindSettings();
    }
}

// Reads the corners in the order in which Outline writes them: right end, left end, left start,
// right start. A missing outline, or one with fewer than four points, leaves the area untouched.
bool CShopRectRebarDlg::SetRectFromPolyline(int index)
{
    if (index < 0 || index >= runOutlines.GetCount() || runOutlines[index].GetCount() < 4)
        return false;
    const PointList& outline = runOutlines[index];
    UcPoint p0 = outline[0];
    UcPoint p1 = outline[1];
    UcPoint p2 = outline[2];
    UcPoint p3 = outline[3];
    UcPoint m1 = GetMidPoint(p3, p2);
    UcPoint m0 = GetMidPoint(p0, p1);
    VyShopRect& a = *area_;
    if (a.regionMode == area_kind::kRect) {
        // p2 must lie left of the axis; if it doesn't, the two sides change places.
        if (GetPointSide(m1, m0, p2) == LineSide::Right) {
            std::swap(p3, p2);
            std::swap(p0, p1);
        }
        // Turning the axis round swaps start with end and also left with right, so each corner
        // changes places with the one diagonally opposite.
        if (ReadsBackwards(m1, m0)) {
            std::swap(m1, m0);
            std::swap(p3, p1);
            std::swap(p2, p0);
        }
    }
    a.startRight = p3;
    a.endRight = p0;
    a.startLeft = p2;
    a.endLeft = p1;
    a.axisStart = m1;
    a.axisEnd = m0;
    return true;
}

} // namespace kestrane
