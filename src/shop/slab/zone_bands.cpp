/*
 * Turns band settings into line segments for each panel and keeps the settings in an archive file.
 * Ratios come in as numbers through SetValues or as stored fields through LoadZoneBandSettings,
 * and both end as a choice plus a typed text, which GetRatio turns back into a number.
 * BuildZoneBandLines works on one outline, and AddZoneBands passes its lines to the maker after
 * setting scale and layer.
 */
#include "shop/slab/zone_bands.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "cadlink/ent_make.h"
#include "records/archive.h"

#include <algorithm>
#include <utility>

namespace kestrane {

namespace {

constexpr double kQuarterRatio = 0.25;
constexpr double kThreeTenthsRatio = 0.3;
const ZoneBandSide kDefaultSide{};

// The mixed value is tested first, since the last branch would turn -999 into a typed 0. The
// comparisons are exact: 0.3 selects its own choice, while 0.1 + 0.2 in doubles is slightly larger
// and becomes a typed ratio.
ZoneBandSide SideOfRatio(double ratio)
{
    ZoneBandSide side;
    if (ratio == kMixedZoneValue) {
        side.choice = ZoneBandChoice::Mixed;
    } else if (ratio == kQuarterRatio) {
        side.choice = ZoneBandChoice::Quarter;
    } else if (ratio == kThreeTenthsRatio) {
        side.choice = ZoneBandChoice::ThreeTenths;
    } else {
        side.choice = ZoneBandChoice::Typed;
        side.typedRatio = FormatDouble(std::max(ratio, 0.0));
    }
    return side;
}

bool IsStoredChoice(ZoneBandChoice choice)
{
    return choice >= ZoneBandChoice::Mixed && choice <= ZoneBandChoice::Typed;
}

bool IsRatioInRange(double ratio)
{
    return ratio > 0 && ratio <= kMaxZoneBandRatio;
}

UcPoint UnitFrom(const UcPoint& from, const UcPoint& to)
{
    UcPoint direction = to - from;
    direction.Normalize();
    return direction;
}

} // namespace

double ZoneBandSide::GetRatio() const
{
    switch (choice) {
    case ZoneBandChoice::Quarter:
        return kQuarterRatio;
    case ZoneBandChoice::ThreeTenths:
        return kThreeTenthsRatio;
    case ZoneBandChoice::Typed:
    case ZoneBandChoice::Mixed:
        break;
    }
    // A mixed side made by SideOfRatio still holds the default text and reads as 0.25, so
    // IsDecided has to be asked before the number is used.
    return ParseDouble(typedRatio);
}

bool ZoneBandSide::HasTypedRatioInRange() const
{
    return choice != ZoneBandChoice::Typed || IsRatioInRange(GetRatio());
}

void ZoneBandSettings::ResetSides()
{
    x = kDefaultSide;
    y = kDefaultSide;
}

void ZoneBandSettings::SetValues(double xRatio, double yRatio, int spanFlag)
{
    x = SideOfRatio(xRatio);
    y = SideOfRatio(yRatio);
    if (spanFlag == static_cast<int>(kMixedZoneValue))
        spanBase = SpanBase::Mixed;
    else
        spanBase = spanFlag != 0 ? SpanBase::ShortSpan : SpanBase::LongSpan;
}

ZoneBandSettings::Values ZoneBandSettings::GetValues() const
{
    return {x.GetRatio(), y.GetRatio(), static_cast<int>(spanBase)};
}

bool ZoneBandSettings::IsDecided() const
{
    return x.choice != ZoneBandChoice::Mixed && y.choice != ZoneBandChoice::Mixed &&
           spanBase != SpanBase::Mixed;
}

std::optional<Message> ZoneBandSettings::CheckTypedRatios() const
{
    // Each typed ratio counts while it is chosen, whichever directions are drawn.
    if (!y.HasTypedRatioInRange() || !x.HasTypedRatioInRange())
        return Message::EndRatioOutOfRange;
    return std::nullopt;
}

// Expects a rectangle, as only the sides from the first corner are measured. For (0,0), (3000,0),
// (3000,6000), (0,6000) the start turns to (0,6000), giving e = 6000 and f = 3000. An X ratio of
// 0.25 draws lines at x = 750 and 2250; a Y ratio of 0.25 on the short span draws them at y = 5250
// and 750, on the long span at 4500 and 1500.
std::vector<LineSegment> BuildZoneBandLines(PointSpan outline, const ZoneBandSettings& settings)
{
    constexpr int kCorners = 4;
    if (static_cast<int>(outline.size()) < kCorners)
        return {};
    UcPoint p0 = outline[0], p1 = outline[1], p2 = outline[2], p3 = outline[3];
    double e = GetDistance(p0, p1);
    double f = GetDistance(p0, p3);
    // The panel starts at the corner before its long side, so that a panel picked short side first draws
    // the same bands.
    if (f > e) {
        const UcPoint oldP0 = p0, oldP1 = p1, oldP2 = p2;
        p0 = p3;
        p1 = oldP0;
        p2 = oldP1;
        p3 = oldP2;
        std::swap(e, f);
    }
    const UcPoint u = UnitFrom(p0, p1);
    const UcPoint v = UnitFrom(p0, p3);
    std::vector<LineSegment> lines;
    if (settings.x.on) {
        const UcPoint h = v * (f * settings.x.GetRatio());
        lines.push_back({p0 + h, p1 + h});
        lines.push_back({p3 - h, p2 - h});
    }
    if (settings.y.on) {
        const double span = settings.spanBase == SpanBase::LongSpan ? e : f;
        const UcPoint h = u * (span * settings.y.GetRatio());
        lines.push_back({p0 + h, p3 + h});
        lines.push_back({p1 - h, p2 - h});
    }
    return lines;
}

void AddZoneBands(QoEntMake& maker, const std::vector<PointList>& outlines, const ZoneBandSettings& settings)
{
    maker.SetScale(kZoneBandScale);
    maker.SetLayer(EntClass::CenterLine);
    for (const PointList& outline : outlines)
        for (const LineSegment& line : BuildZoneBandLines(outline, settings))
            maker.AddLine(line.start, line.end);
}

bool LoadZoneBandSettings(const QString& path, ZoneBandSettings& settings)
{
    ArchiveReader reader = ArchiveReader::FromFile(path);
    // Reading goes into a copy, so a file that breaks off halfway cannot leave half of its values
    // in `settings`.
    ZoneBandSettings read = settings;
    if (reader.ReadHeader(kZoneBandHeader)) {
        reader.Read(read.x.choice, read.y.choice, read.x.on, read.y.on, read.x.typedRatio, read.y.typedRatio,
                    read.spanBase);
        // The numbers come from a file and may match no enumerator, so they are checked before
        // they are taken over.
        if (!IsStoredChoice(read.x.choice) || !IsStoredChoice(read.y.choice) ||
            read.spanBase < SpanBase::Mixed || read.spanBase > SpanBase::ShortSpan)
            reader.Fail();
    }
    if (!reader.IsOk()) {
        settings.ResetSides();
        return false;
    }
    settings = read;
    return true;
}

bool SaveZoneBandSettings(const QString& path, const ZoneBandSettings& settings)
{
    ArchiveWriter writer;
    writer.WriteString(kZoneBandHeader);
    // The order of the fields must stay the same as in LoadZoneBandSettings.
    writer.Write(settings.x.choice, settings.y.choice, settings.x.on ? 1 : 0, settings.y.on ? 1 : 0,
                 settings.x.typedRatio, settings.y.typedRatio, settings.spanBase);
    return writer.SaveToFile(path);
}

} // namespace kestrane
