/// The extended data by which the drawing knows its rebar tags and the drawings around them: the keys,
/// the tag-group codes of shop drawings, and the tests and markers that need no drawing host.
#pragma once

#include "rebar/rebar.h"
#include "records/ent_list.h"

#include <QString>

namespace kestrane {

/// Every key below lives under this application name.
inline const QString kTagApplication = QStringLiteral("Kestrane");

namespace tag_key {
inline const QString kSingleBar = QStringLiteral("SRebar");
inline const QString kMultiBar = QStringLiteral("MRebar");
/// A multi-bar tag whose count and places come from the drawn bars.
inline const QString kMultiBarFromBars = QStringLiteral("MRebar2");
inline const QString kTagGroup = QStringLiteral("TAGGROUP");
inline const QString kShapeMarker = QStringLiteral("XSHAPE");
inline const QString kLeaderLink = QStringLiteral("TAG_XLINE");
inline const QString kTagMark = QStringLiteral("TAG_MARK");
inline const QString kDoubleFrame = QStringLiteral("WTHK");
inline const QString kLayoutOrder = QStringLiteral("TGINFO");
inline const QString kWallTag = QStringLiteral("TAGENT");
inline const QString kShopNumber = QStringLiteral("SHOP_NUM");
/// The member and the placement of the plan that a tag was drawn in.
inline const QString kDrawnFor = QStringLiteral("DRAWNFOR");
} // namespace tag_key

/// Stands under a tag key while the tag is only a preview.
inline const QString kTemporaryTagText = QStringLiteral("TEMP");
/// "TAG_MARK" of a frame around a tag text, and of the mark polyline of wall spot bars.
inline const QString kTagFrameMark = QStringLiteral("RECT");
inline const QString kUpperDiameterMark = QStringLiteral("UPDIA");
/// "WTHK" of a tag whose frame is drawn double.
inline constexpr int kDoubleFrameValue = 100;
/// The colour of shape markers and of the anchor markers of a tag layout.
inline constexpr int kMarkerColor = 250;
/// The length of a shape marker line.
inline constexpr double kMarkerLength = 0.01;
/// A tag leader is a polyline of exactly this many points.
inline constexpr int kLeaderPointCount = 14;

enum class TagKind : int { None = 0, Single = 1, Multi = 2 };
enum class MultiTagKey : int { None = 0, Placed = 1, FromBars = 2 };

/// Which shop-drawing kind owns a tag.
enum class TagGroup : int {
    None = 0,
    Area = 100,
    Spot = 200,
    WallVertical = 300,
    WallHorizontal = 400,
    WallCrossing = 500,
    WallShear = 800,
};

// Recognition.
TagKind GetRebarTagKind(const UcEnt& ent);
MultiTagKey GetMultiTagKeyKind(const UcEnt& ent);
/// A short item under `key` whose first value is "TEMP".
bool IsTemporaryTagKey(const UcEnt& ent, const QString& key);
bool IsTemporaryTag(const UcEnt& ent);
bool IsPermanentBlockRef(const UcEnt& ent);
TagGroup ParseTagGroupCode(QStringView text);
/// `TagGroup::None` for anything but a block reference.
TagGroup GetTagGroupCode(const UcEnt& ent);
/// The code of every block reference that belongs to a group, `None` included, in array order.
UcArrayTemplate<TagGroup>& GetTagGroupCodes(UcArrayTemplate<TagGroup>& out, const UcEntPtrArray& ents);

bool HasShapeMarkerData(const UcEnt& ent);
/// Nothing for a null entity or one without "XSHAPE"; 0 when its text does not begin with "ID:".
std::optional<int> GetShapeMarkerId(const UcEnt* ent);
/// A line whose ends lie within 0.05 in the plane, that carries "XSHAPE" or has the marker colour.
bool IsShapeMarker(const UcEnt& ent);
bool HasShapeMarker(const UcEntPtrArray& ents);
/// Whether the reference's definition in `list` holds exactly one text, "+".
bool IsPlusMark(UcEntList& list, const UcEnt& reference);

// Markers, written on records that the caller then draws.
void MarkTemporarySingleTag(UcEnt& ent);
void MarkTemporaryMultiTag(UcEnt& ent);
void SetShapeMarkerId(UcEnt& ent, int id);
void MarkDoubleFrameTags(UcEntList& list, int start);
/// Writes the code as its number under "TAGGROUP".
void SetTagGroupCode(UcEnt& ent, TagGroup code);
/// Does nothing for a colour of 0 or less.
void SetBlockRefColor(UcEntList& list, int color, int start);
void ShowTagBarMemberNames(std::span<UcRebar> bars, bool show);

/// A line of the marker colour from `point`, 0.01 along x.
UcEnt* AddMarkerLine(UcEntList& list, const UcPoint& point);

} // namespace kestrane
