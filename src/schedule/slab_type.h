/// A row of the slab schedule. Its letter names a pattern of bars in the building's letter table, which
/// the operations that depend on the pattern are given. Lengths are millimetres.
#pragma once

#include "rebar/bar_size.h"
#include "schedule/member_type.h"
#include "settings/slab_letter_table.h"

namespace kestrane {

class StdSettingsDB;

// The two letters that are in no table.
inline constexpr char16_t kDeckLetter = u'd';
inline constexpr char16_t kRampLetter = u'n';

/// The two sets of bars of a type.
enum class SlabSpan : int { Short = 0, Long = 1 };

struct SlabLayer {
    UcBarSize bar{kGradeAuto, 0};
    /// Of the bars that alternate with these, or 0.
    int secondDiameter = 0;
    int spacing = 0;

    bool operator==(const SlabLayer&) const = default;
};

/// The zones at the edges, as parts of a span.
struct SlabZoneRatios {
    /// In a merged record, a value that differs across the selection.
    static constexpr int kDiffers = -999;
    // The values of `flags`: what `dy` is a part of.
    static constexpr int kOfLongSpan = 0;
    static constexpr int kOfShortSpan = 1;
    /// As the last, but half the short span in a slab that is twice as long as wide.
    static constexpr int kOneWay = 11;

    double dx = 0.25;
    double dy = 0.25;
    int flags = kOfShortSpan;

    bool operator==(const SlabZoneRatios&) const = default;
};

struct MbSlabType : MbType {
    /// Layers count from 0.
    static constexpr int kLayerCount = SlabLetterRow::kBarsPerGroup;
    using Layers = std::array<SlabLayer, kLayerCount>;

    int thickness = 0;
    char16_t letter = 0;
    SlabZoneRatios zones;
    /// The bars of the short span, of both faces.
    Layers top;
    /// The bars of the long span, of both faces.
    Layers bottom;

    /// The usual slab of floor 1. Answers the diameter of its bars.
    int InitNew(const QString& newMark);

    // The pattern.
    bool IsDeckOrRamp() const { return letter == kDeckLetter || letter == kRampLetter; }
    QString GetTypeName() const;
    const SlabLetterRow* GetLetterRow(const SlabLetterTable& letters) const;
    /// A ramp has the fifth; 0 for a letter without a row.
    int GetStandardType(const SlabLetterTable& letters) const;
    /// Whether the letter's row is of one of these.
    bool IsStandardType(const SlabLetterTable& letters, std::initializer_list<int> types) const;
    /// Straight bars through both spans.
    bool IsType5Or9(const SlabLetterTable& letters) const { return IsStandardType(letters, {5, 9}); }
    /// The patterns that have no zones along the long span.
    bool IsType10Or11(const SlabLetterTable& letters) const { return IsStandardType(letters, {10, 11}); }
    bool HasBarLayer(const SlabLetterTable& letters, SlabSpan span, int layer) const;
    /// The selectors are those of `SlabLetterRow::FindBarByPosition`.
    std::optional<int> FindLayer(const SlabLetterTable& letters, SlabSpan span, int group, int sign,
                                 int position) const;

    // The bars.
    Layers& GetLayers(SlabSpan span) { return span == SlabSpan::Short ? top : bottom; }
    const Layers& GetLayers(SlabSpan span) const { return span == SlabSpan::Short ? top : bottom; }
    /// All zeros for a layer that the pattern lacks.
    SlabLayer GetLayer(const SlabLetterTable& letters, SlabSpan span, int layer) const;
    /// Without a layer, of all.
    void SetDiameter(SlabSpan span, std::optional<int> layer, int diameter, bool second = false);
    int GetGrade() const { return top[0].bar.grade; }
    void SetGrade(int grade);
    /// Gives all layers the steel table's grade for the first; to a type without a grade only with `always`.
    void UpdateGrades(const StdSettingsDB& settings, bool always);
    /// "D13@200" or "D13+D10@200".
    QString GetBarText(const SlabLetterTable& letters, SlabSpan span, int layer) const;
    /// Whether the layers that the pattern needs are given, and every bar has a spacing.
    bool IsComplete(const SlabLetterTable& letters) const;

    // The zones. A pattern without long-span zones reads 0 for them, and its setters answer false.
    SlabZoneRatios GetZoneRatios(const SlabLetterTable& letters) const;
    QString GetDxText() const;
    QString GetDyText(const SlabLetterTable& letters) const;
    bool SetDyRatio(const SlabLetterTable& letters, double ratio);
    bool SetZoneFlags(const SlabLetterTable& letters, int flags);
    bool GetOneWayFlag() const { return zones.flags >= 10; }
    /// Only for zones that go by the short span.
    void SetOneWayFlag(bool oneWay);
    /// Values that are `kDiffers` stay as they are.
    void SetZoneRatios(const SlabZoneRatios& ratios);
    /// Folds this type into the record of a selection, which begins empty.
    void MergeZoneRatios(const SlabLetterTable& letters, std::optional<SlabZoneRatios>& merged) const;
    double GetZoneLength(SlabSpan span, double lx, double ly) const;

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);
};

/// "DECK", "RAMP" or "A-Type".
QString GetSlabTypeName(char16_t letter);

} // namespace kestrane
