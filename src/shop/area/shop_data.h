/// The arrangement settings of an area shop drawing, which a shop preset stores whole: bar and head, spacing
/// or count, order lengths, laps and anchorage, end bends, covers, couplers, tag and drawing options, with
/// one table that tells each field's place in the drawn record, in the preset archive and in the merge of
/// a selection. Millimetres, MPa and degrees.
#pragma once

#include "rebar/bar_head.h"
#include "rebar/bar_size.h"

#include <QString>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kestrane {

class ArchiveReader;
class ArchiveWriter;

/// In a record that stands for several drawings: they differ here, and each keeps its own value.
inline constexpr int kShopValueDiffers = -999;
/// Not computed or chosen yet (`presetIndex`, `lapLength`, the neck lengths, `openingHook`).
inline constexpr int kShopNotSet = -1;
/// A `barCount` of drawings laid by count and by spacing at once.
inline constexpr int kShopCountMixed = -1;

// In `projectStart` and `projectEnd`: lengths resolved from the standard settings when the bars are laid.
inline constexpr int kDevLengthCode = 99982;
inline constexpr int kLapLengthCode = 99981;
inline constexpr int kHookLengthCode = 99983;

/// `face`, kept in the head's bar kind.
inline constexpr BarKind kShopTopFace{1};
inline constexpr BarKind kShopBottomFace{2};

/// `endType`: which ends are bent, and how.
namespace shop_end {
inline constexpr int kStraight = 0;
inline constexpr int kStartBent = 1;
inline constexpr int kFinishBent = 2;
/// Both ends to the same side.
inline constexpr int kU = 3;
/// Both ends to opposite sides, one way and the other.
inline constexpr int kZ1 = 5;
inline constexpr int kZ2 = 6;
} // namespace shop_end

/// `lapSplitMode`.
namespace shop_lap_split {
inline constexpr int kNone = 0;
inline constexpr int kSplit = 1;
/// Split, but not where no lap could be kept.
inline constexpr int kSplitKeepingLap = 11;
inline constexpr int kCentreLap = 100;
} // namespace shop_lap_split

/// `openingEndMode`.
namespace shop_opening_end {
inline constexpr int kCover = 0;
inline constexpr int kProject = 1;
inline constexpr int kHook = 2;
inline constexpr int kSumpPit = 3;
} // namespace shop_opening_end

/// The preset part. The members stand in the order of the record's fields; a default member is the part a
/// preset list holds (head 7, 1, 0, 1), and `VyShopRect::SetDefaults` gives that of a new drawing.
struct VyShopData {
    int presetIndex = kShopNotSet;
    /// "배근명".
    QString name;
    int endType = shop_end::kStraight;
    int projectOn = 0;
    int projectStart = 500;
    int projectEnd = 500;
    int bendLenStart = 300;
    int bendLenEnd = 300;
    int bendAngleStart = 90;
    int bendAngleEnd = 90;
    UcBarSize barSize;
    /// Member kind (used modulo 100; 44, 54 and 64 are walls), face (`barKind`), multiplier code, the fourth
    /// value (`uBarMode`) and the text, as every bar carries them.
    UcBarHead head;
    int fck = 24;
    /// While the bars are counted, the dialogs keep the spacing here negated.
    int spacing = 200;
    int lapLength = kShopNotSet;
    int orderLength = 8000;
    int startLength = 8000;
    /// Short pieces are rounded to it; 357 is the special module of `RoundToModule`.
    int shortModule = 100;
    // Whether each cover applies.
    int coverAtStart = 1;
    int coverAtEnd = 1;
    int sideCoverLast = 1;
    int sideCoverFirst = 1;
    int barAtStartFace = 1;
    int barAtEndFace = 1;
    int bentHeight = 200;
    int bentOn = 0;
    int bentStraight = 0;
    /// Bars on the top face take top-bar lengths; only for mats, slabs, girders and ramps.
    int topFaceTopBar = 0;
    /// 100 is 1/100.
    int drawScale = 100;
    int showLapDim = 1;
    /// 1: every bar of a rectangle is drawn; 0: one bar with the count in its tag.
    int fullDrawing = 0;
    /// 0 none, 1 single, 2 the other form, 11 single with the tag on the left.
    int arrowMode = 1;
    int hook180 = 0;
    /// 0 off, 1 on, 6 the other shape.
    int tagShape = 1;
    int lapSplitMode = shop_lap_split::kSplitKeepingLap;
    int centerPlace = 0;
    /// Negative when `lapSplitMode` is 0.
    int lapSplitValue = 500;
    int reverseDir = 0;
    /// Tens: the coupler at a piece's start; units: at its finish.
    int couplerType = 32;
    int couplerOn = 0;
    int couplerLapLeft = 0;
    int couplerLapRight = 0;
    /// Hundredths of a millimetre; 0 none.
    int lineWidth = 50;
    int couplerMinEnd = 300;
    int coverStart = 0;
    int coverEnd = 0;
    int coverSideLast = 0;
    int coverSideFirst = 0;
    /// 0: the count follows from the spacing.
    int barCount = 0;
    int neckStart = 0;
    int neckEnd = 0;
    int neckLenStart = kShopNotSet;
    int neckLenEnd = kShopNotSet;
    /// 0 when the arcs of a path are drawn straight.
    int keepArcs = 1;
    int tagMemberName = 1;
    int tagMark = 1;
    /// 1 left, 2 centre, 3 right (negative: the tag off), 5 at the object's tag point; 22, -22 and 100.
    int tagPos = 2;
    int hook3D = 0;
    int shortTag = 0;
    /// Identical places the drawing stands for, 1 to 10.
    int places = 1;
    int hook45 = 0;
    /// 0 none, -2 half from the start, 50, 100, 150 and 200 hundredths of a lap.
    int staggerLap = 0;
    int ztType = 0;
    int round10 = 0;
    int fixStart = 0;
    int fixEnd = 0;
    int couplerStart = 0;
    int couplerEnd = 0;
    int bentBar = 0;
    /// Polylines 1.. of the boundary are openings that cut the bars.
    int openingsOn = 0;
    int openingEndMode = shop_opening_end::kCover;
    int includeSingle = 1;
    int openingProject = 500;
    int openingHook = kShopNotSet;
    int sumpLength = 600;
    /// Spans that differ by at most this much, from `mergeN` on, are merged into one bar set.
    int mergeDelta = 1000;
    int mergeN = 5;
    int rowVirtualLines = 1;
    int rowOption = 0;
    int lapCount = 1;
    int countSpacing = 0;
    int tagParam = 0;
    int virtualLine = 0;

    bool operator==(const VyShopData&) const = default;

    int GetMemberKindCode() const { return static_cast<int>(head.memberKind); }
    void SetMemberKindCode(int kind) { head.memberKind = static_cast<MemberKind>(kind); }
    int GetFace() const { return static_cast<int>(head.barKind); }
    void SetFace(int face) { head.barKind = static_cast<BarKind>(face); }
    bool IsTopFace() const { return head.barKind == kShopTopFace; }
    /// Mats, slabs, girders and ramps.
    bool IsTopBarKind() const;
    /// The kind the standard settings know: -1 for a negative one, walls for 44, 54 and 64.
    int GetSettingsKind() const;
    /// The flag that every caller passes to the two below.
    bool UsesTopBarLengths() const { return IsTopBarKind() && topFaceTopBar != 0 && IsTopFace(); }
    /// Of the current building, for `barSize` at `fck`; 0 without a building.
    int GetDevLength(bool topBar) const;
    int GetLapLength(bool topBar) const;

    /// The values by which a preset is found again: kind, head, name without its leading "*", bar, fck and
    /// the lengths.
    bool IsSamePreset(const VyShopData& other) const;
    /// Without -999 in the options that a drawing needs.
    bool IsComplete() const;

    /// Merges this record into `target`, the record of a selection; `first` copies it.
    void MergeInto(VyShopData& target, bool first) const;
    /// Takes every value of `edit` that is not the merge marker.
    void ApplyEdits(const VyShopData& edit);
    void MergeHeadValues(VyShopData& target, bool first) const;
    void ApplyHeadValues(const VyShopData& edit);
    /// A chosen preset: name, head, bar, fck, the lengths, and its cover in all four covers.
    void TakePreset(const VyShopData& preset);

    /// The archive form of a preset, which preset files and the area settings files hold.
    void Store(ArchiveWriter& archive) const;
    /// False when the archive fails, or the record is not complete; an incomplete record's cover switches
    /// other than 0 become 1.
    bool Load(ArchiveReader& archive, int fileVersion);
};

/// How a field takes part in the merge of several drawings.
enum class ShopMerge : int {
    None,
    /// Equal values stay, others give -999.
    Value,
    /// Bars counted and bars by spacing give -1.
    Count,
    /// Equal texts stay, others give an empty text.
    Text,
};

/// Where a stored form holds a field.
struct ShopFieldPlace {
    /// In place of `missing`: the field keeps its value when the version lacks it.
    static constexpr int kKeep = -2147483647;

    /// 1-based, counting the version of the "ShopRect" record as item 1; 0 when the form lacks it.
    int item = 0;
    /// The first version of the form that holds it.
    int since = 1;
    int missing = kKeep;
};

/// In the "ShopRect" record the last five fields follow the bend positions, widths and end bars; their items
/// count from here.
inline constexpr int kShopRecordTail = 1000;

struct ShopField {
    std::string_view name;
    int (*get)(const VyShopData&) = nullptr;
    void (*set)(VyShopData&, int) = nullptr;
    /// For the two texts, in place of `get` and `set`.
    const QString& (*getText)(const VyShopData&) = nullptr;
    void (*setText)(VyShopData&, const QString&) = nullptr;
    ShopFieldPlace record;
    ShopFieldPlace archive;
    ShopMerge merge = ShopMerge::None;
    /// `IsComplete` wants a value here.
    bool needed = false;
    /// One of the five values of the head, which `MergeHeadValues` and `ApplyHeadValues` take alone.
    bool inHead = false;

    bool IsText() const { return getText != nullptr; }
};

/// Every field of the preset part once, in the order of the members, under the names of the record: the
/// bar size is "barSize.grade" and "barSize.diameter", the head "memberKind", "face", "multiplierCode",
/// "headValue4" and "memberText".
std::span<const ShopField> GetShopFields();
/// The fields that the "ShopRect" record and the preset archive hold, in the order of their items.
const std::vector<const ShopField*>& GetShopRecordFields();
const std::vector<const ShopField*>& GetShopArchiveFields();

} // namespace kestrane
