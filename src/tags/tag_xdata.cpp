/*
 * Recognises tags and the drawings around them by their extended data, and writes the same data
 * onto new records. Which key is present tells the kind of a tag, while the value under a key
 * carries a group code, a shape id or the preview text. The writing functions store the forms that
 * the tests read back, so a change to one side needs the same change on the other.
 */
#include "tags/tag_xdata.h"

#include "base/number_parse.h"
#include "records/typed_buffer.h"

#include <algorithm>
#include <array>

namespace kestrane {

namespace {

/// A "TEMP" item is a single short string; a stored tag is always longer than this.
constexpr qsizetype kTemporaryItemLimit = 100;
constexpr double kShapeMarkerReach = 0.05;
const QString kShapeIdPrefix = QStringLiteral("ID:");

// A new TagGroup value has to be listed here too, or ParseTagGroupCode turns its number into
// `None`.
constexpr std::array kTagGroups{TagGroup::Area,           TagGroup::Spot,         TagGroup::WallVertical,
                                TagGroup::WallHorizontal, TagGroup::WallCrossing, TagGroup::WallShear};

bool Has(const UcEnt& ent, const QString& key)
{
    return ent.HasXData(kTagApplication, key);
}

} // namespace

TagKind GetRebarTagKind(const UcEnt& ent)
{
    // The single-bar key is tested first and wins on an entity that carries both kinds.
    if (Has(ent, tag_key::kSingleBar))
        return TagKind::Single;
    if (Has(ent, tag_key::kMultiBar) || Has(ent, tag_key::kMultiBarFromBars))
        return TagKind::Multi;
    return TagKind::None;
}

MultiTagKey GetMultiTagKeyKind(const UcEnt& ent)
{
    if (Has(ent, tag_key::kMultiBar))
        return MultiTagKey::Placed;
    if (Has(ent, tag_key::kMultiBarFromBars))
        return MultiTagKey::FromBars;
    return MultiTagKey::None;
}

bool IsTemporaryTagKey(const UcEnt& ent, const QString& key)
{
    // The size is checked before the string is read, so a full tag is turned away without reading
    // its text.
    const auto index = ent.FindXData(kTagApplication, key);
    if (!index || ent.xdata[*index].bytes.size() >= kTemporaryItemLimit)
        return false;
    return ent.GetXDataString(kTagApplication, key) == kTemporaryTagText;
}

bool IsTemporaryTag(const UcEnt& ent)
{
    // The from-bars key is not looked at, so a tag that carries only that key does not count as
    // temporary.
    return IsTemporaryTagKey(ent, tag_key::kSingleBar) || IsTemporaryTagKey(ent, tag_key::kMultiBar);
}

bool IsPermanentBlockRef(const UcEnt& ent)
{
    return ent.kind == EntKind::Insert && !IsTemporaryTag(ent);
}

TagGroup ParseTagGroupCode(QStringView text)
{
    const int value = ParseInt(text.trimmed());
    // Only listed numbers pass: "200" gives `Spot`, whereas "250" gives `None`.
    const auto found = std::ranges::find(kTagGroups, static_cast<TagGroup>(value));
    return found == kTagGroups.end() ? TagGroup::None : *found;
}

TagGroup GetTagGroupCode(const UcEnt& ent)
{
    if (ent.kind != EntKind::Insert)
        return TagGroup::None;
    const auto text = ent.GetXDataString(kTagApplication, tag_key::kTagGroup);
    return text ? ParseTagGroupCode(*text) : TagGroup::None;
}

void SetTagGroupCode(UcEnt& ent, TagGroup code)
{
    ent.SetXDataString(kTagApplication, tag_key::kTagGroup, QString::number(static_cast<int>(code)));
}

UcArrayTemplate<TagGroup>& GetTagGroupCodes(UcArrayTemplate<TagGroup>& out, const UcEntPtrArray& ents)
{
    for (const UcEnt& ent : ents) {
        // Codes are added behind whatever `out` already holds; it is not cleared first.
        if (ent.kind == EntKind::Insert && !ent.firstRelated.IsNone())
            out.Add(GetTagGroupCode(ent));
    }
    return out;
}

bool HasShapeMarkerData(const UcEnt& ent)
{
    return Has(ent, tag_key::kShapeMarker);
}

std::optional<int> GetShapeMarkerId(const UcEnt* ent)
{
    if (!ent)
        return std::nullopt;
    const auto text = ent->GetXDataString(kTagApplication, tag_key::kShapeMarker);
    if (!text)
        return std::nullopt;
    // For "ID:12" the part after the prefix is parsed, giving 12.
    return text->startsWith(kShapeIdPrefix) ? ParseInt(QStringView(*text).mid(kShapeIdPrefix.size())) : 0;
}

bool IsShapeMarker(const UcEnt& ent)
{
    if (ent.kind != EntKind::Line || ent.points.GetCount() != 2)
        return false;
    const UcPoint& a = ent.points[0];
    const UcPoint& b = ent.points[1];
    // Each axis is tested on its own, so ends 0.04 apart in both x and y still pass, though their
    // distance is about 0.057.
    if (std::abs(a.x - b.x) > kShapeMarkerReach || std::abs(a.y - b.y) > kShapeMarkerReach)
        return false;
    // The colour alone is enough, so a line can be a marker here and still have no id in
    // GetShapeMarkerId.
    return HasShapeMarkerData(ent) || ent.color == kMarkerColor;
}

bool HasShapeMarker(const UcEntPtrArray& ents)
{
    return std::ranges::any_of(ents, [](const UcEnt& ent) { return IsShapeMarker(ent); });
}

bool IsPlusMark(UcEntList& list, const UcEnt& reference)
{
    const UcEntBlockDef* definition = list.GetBlockDef(reference);
    // The count has to be exactly one before the first entity is taken, which also keeps an empty
    // definition out.
    if (!definition || definition->ents.GetCount() != 1)
        return false;
    const UcEnt& only = definition->ents[0];
    if (only.kind != EntKind::Text)
        return false;
    const auto text = ReadText(only);
    return text && text->text == u"+";
}

void MarkTemporarySingleTag(UcEnt& ent)
{
    ent.SetXDataString(kTagApplication, tag_key::kSingleBar, kTemporaryTagText);
}

void MarkTemporaryMultiTag(UcEnt& ent)
{
    ent.SetXDataString(kTagApplication, tag_key::kMultiBar, kTemporaryTagText);
}

void SetShapeMarkerId(UcEnt& ent, int id)
{
    ent.SetXDataString(kTagApplication, tag_key::kShapeMarker, kShapeIdPrefix + QString::number(id));
}

void MarkDoubleFrameTags(UcEntList& list, int start)
{
    // Every block reference from `start` on is marked, without a test that it is a tag. A negative
    // start counts as 0, and one past the end marks nothing.
    for (int i = std::max(start, 0); i < list.GetCount(); ++i) {
        if (list[i].kind == EntKind::Insert)
            list[i].SetXDataInt(kTagApplication, tag_key::kDoubleFrame, kDoubleFrameValue);
    }
}

void SetBlockRefColor(UcEntList& list, int color, int start)
{
    if (color <= 0)
        return;
    for (int i = std::max(start, 0); i < list.GetCount(); ++i) {
        if (list[i].kind == EntKind::Insert)
            list[i].color = color;
    }
}

void ShowTagBarMemberNames(std::span<UcRebar> bars, bool show)
{
    for (UcRebar& bar : bars)
        bar.ShowMemberName(show);
}

UcEnt* AddMarkerLine(UcEntList& list, const UcPoint& point)
{
    // Both the length of 0.01 and the colour meet the test in IsShapeMarker, so the line counts as
    // a marker even before SetShapeMarkerId gives it an id.
    return list.AddLine(point, point + UcPoint(kMarkerLength, 0), kMarkerColor);
}

} // namespace kestrane
