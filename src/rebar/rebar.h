/// The one record of a reinforcing bar: one size and one bent shape, with count, spacing and
/// texts. Lengths are whole millimetres.
#pragma once

#include "rebar/bar_geometry.h"
#include "rebar/bar_head.h"
#include "rebar/bar_size.h"
#include "rebar/bar_storage.h"
#include "rebar/shape_codes.h"

#include <cstdint>

namespace kestrane {

/// A text that begins with this is kept but not printed.
inline constexpr char16_t kHiddenTextPrefix = u'*';
enum class TextState : int { Hidden = 0, Shown = 1, Empty = 2 };

// The markers of an edit record, besides `kBarValueDiffers`.
inline constexpr int kBarCountDiffers = -9999;
inline constexpr int kPositiveSpacingsDiffer = 999;
inline constexpr int kSpacingSignsDiffer = -999;
inline constexpr QStringView kMemberNamesDiffer = u"#####";
/// The member name of a bar that belongs to no member, as the shop drawings' bars are named: a tag shows none.
inline constexpr QStringView kNoMemberName = u"-";
/// Leads a text whose bars also differ in being hidden.
inline constexpr char16_t kVisibilityDiffersPrefix = u'@';

/// What must agree, besides the shape and its dimensions, for two bars to count together.
enum class SameBarMode : int { Geometry = 0, Diameter = 1, GradeAndDiameter = 2, DiameterAndCoupler = 3 };
/// `MainLeg` is the straight part of an L-bar or a U, and the full length of any other shape.
enum class BarLengthMode : int { Full = 0, MainLeg = 1 };

/// In a `hookCode`, an end that has no hook.
inline constexpr int kNoHookDigit = 9;

struct BarKeyPair {
    std::int64_t key = -1;
    std::int64_t value = 0;
};

struct UcRebar : UcBarGeo {
    UcBarHead head;
    UcBarSize barSize;
    int shapeCode = kShapeNone;
    int count = 0;
    /// 0 is none; a negative spacing is not printed.
    int spacing = 0;
    /// 부호: the circled number that a schedule assigns; "-" from the engines, "+" in a plus tag.
    /// Stored before the member name in archives, after it in streams.
    QString mark;
    /// 부재명: the name that tags print before ": "; a single blank when there is none.
    QString memberName;
    /// Units digit 1: the ends stand in the reverse of the shape's order.
    int mirrorCode = 0;
    /// Tens: the hook kind at the start. Units: that at the end.
    int hookCode = 0;
    /// The length that the texts print.
    BarLengthMode lengthMode = BarLengthMode::Full;
    // Carried for their users, and never stored with the bar.
    std::int64_t extraValue = 0;
    QString barListText;
    UcArrayTemplate<BarKeyPair> keyPairs;

    UcRebar() = default;
    UcRebar(UcBarHead barHead, const UcBarSize& size, int shape, int barCount);

    /// These drop ";", which separates the fields of bar lists.
    void SetMark(QString text);
    void SetMemberName(QString text);
    TextState GetMarkState() const;
    TextState GetNameState() const;
    /// "+" and a blank or empty mark stay as they are.
    void ShowMark(bool show);
    /// `kMemberNamesDiffer` stays as it is.
    void ShowMemberName(bool show);

    int GetMultiplier() const { return head.GetMultiplier(); }
    void SetMultiplier(int multiplier) { head.SetMultiplier(multiplier); }
    bool IsMirrored() const { return mirrorCode % 10 == 1; }
    void SetMirrored(bool mirrored) { mirrorCode = mirrorCode / 10 * 10 + (mirrored ? 1 : 0); }
    /// Exchanges A and B where the old and the new shape count their legs from opposite ends.
    void SetShapeCode(int code);
    /// Takes the grade that the current building, if any, gives the diameter in this kind of member.
    void ApplyDefaultGrade(MemberKind memberKind);

    // Stored forms. A failed read leaves the bar as it was, and so do the fields that a form lacks.
    void Write(UcTypedBuffer& buffer) const;
    bool Read(TypedReader& reader);
    /// Has no H values, `mirrorCode` or `lengthMode`.
    void Store(ArchiveWriter& archive) const;
    bool Load(ArchiveReader& archive);

    // Sameness.
    /// A bar that is turned end for end is the same bar.
    bool IsSameBar(const UcRebar& other, SameBarMode mode) const;
    bool SameGeometry(const UcRebar& other) const;
    bool SamePoints(const UcRebar& other) const;
    /// Equal for bars that are the same in any mode but `Geometry`, so that lists can be indexed.
    std::size_t GetSamenessHash() const;

    // Lengths and quantities. A built-in shape may store its legs short (a hoop as hook, side and
    // side), so a bar weighs true only after `XShapeCodeDB::FitShapeToBar`.
    int GetFormulaLength(int code) const;
    int GetLength(BarLengthMode mode = BarLengthMode::Full) const;
    int GetTotalCount() const;
    /// The spaces over `length`; a negative spacing is the count itself.
    void SetCountFromSpacing(double length);
    double GetTotalMetres() const;
    /// Kilograms times `factor`, rounded, and at least 1. A unit weight of 0 is that of the bar table.
    double GetWeight(int factor = 1, double unitWeight = 0) const;
    /// Kilograms, unrounded.
    double GetTotalWeight() const;
    bool HasNegativeQuantity() const { return GetTotalMetres() < 0; }

    // Texts.
    QString GetSizeText() const;
    /// "5-HD13@200", of `shownCount` bars or else the bar's own count.
    QString GetCountSizeText(std::optional<int> shownCount = std::nullopt) const;
    QString GetSizeSpacingText(bool withCount, bool withMemberName) const;
    /// "G1: " and `text`, when the member name is shown.
    QString PrefixMemberName(const QString& text) const;
    /// "300+1200".
    QString GetDimensionText() const;
    /// "1500", or "1500x3" of several bars.
    QString GetLengthCountText() const;
    /// The text of a single-bar tag. Like the next, it first ends the U-bar state of a bar whose shape has
    /// none.
    QString GetTagText(bool withDimensions, bool compact, bool withLength);
    /// The bar's share in the text of a group tag.
    QString GetLengthText(bool withCount, bool withMultiplier);

    // End hooks and couplers, of the kinds 1 to 5; 0 is none. Both fit the bar to the catalogue.
    /// With `fromStored`, `hookCode` fills in for a 0. With `keepOrder` an L-bar's legs are never exchanged.
    void ApplyHooks(int startHook, int endHook, bool fromStored = false, bool keepOrder = false);
    void ApplyStoredHooks(bool keepOrder = false);

    // Editing several bars at once.
    /// Folds `other` into this edit record, marking what differs; `copyAll` for the first bar.
    void MergeForEdit(const UcRebar& other, bool copyAll = false);
    /// Takes every value of the edit record that is not marked.
    void ApplyEdit(const UcRebar& edit);
};

/// "x3" as tags write a repetition, and nothing for a single one.
QString FormatTimes(int times);

} // namespace kestrane
