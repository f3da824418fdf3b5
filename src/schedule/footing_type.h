/// A row of the schedule of mats, isolated footings or strip footings. Lengths are millimetres.
#pragma once

#include "geometry/end_face_range.h"
#include "rebar/bar_size.h"
#include "schedule/type_list.h"

namespace kestrane {

class StdSettingsDB;

enum class FootingKind : int { None = 0, Isolated = 1, Strip = 2, Mat = 3 };
enum class FootingLayers : int { Bottom = 0, TopAndBottom = 1, Top = 2 };

struct MbFootShearBars {
    int diameter = 13;
    /// The zone that has them.
    int lx = 2000;
    int ly = 2000;
    /// Spacings.
    int sx = 150;
    int sy = 150;
    /// Heights.
    int hx = 300;
    int hy = 300;

    bool operator==(const MbFootShearBars&) const = default;
};

struct MbFootType : MbType {
    static constexpr int kNoGroundType = -1;

    FootingKind kind = FootingKind::None;
    /// The short side, or the width of a strip.
    int lx = 0;
    int ly = 0;
    /// Below 1 it is not given.
    int depth = 0;
    /// An index among those of the schedule page.
    int groundType = kNoGroundType;
    /// A rebar-area type's Ly row is in use.
    int lyUsed = 1;
    FootingLayers layers = FootingLayers::Bottom;
    /// Whether the layer's bars alternate with those of a second diameter.
    bool topAlternate = false;
    bool bottomAlternate = false;
    UcBarSize topBarLx{kGradeAuto, 0};
    UcBarSize topBarLy{kGradeAuto, 0};
    UcBarSize bottomBarLx{kGradeAuto, 0};
    UcBarSize bottomBarLy{kGradeAuto, 0};
    int topBarLx2 = 0;
    int topBarLy2 = 0;
    int bottomBarLx2 = 0;
    int bottomBarLy2 = 0;
    int topSpacingLx = 0;
    int topSpacingLy = 0;
    int bottomSpacingLx = 0;
    int bottomSpacingLy = 0;
    std::optional<MbFootShearBars> shearBars;

    /// The first mark and the usual size and bars of the kind. Alternating and shear bars stay.
    void Reset(FootingKind newKind);
    QString GetKindName() const;
    /// Whether the layers put bars on the face; a layer code of no kind puts them on neither.
    bool HasBarsOn(BarFace face) const;
    /// The largest diameter of the face in both directions, with the second diameters where its bars
    /// alternate; 0 for a face without bars.
    int GetMaxBarSize(BarFace face) const;
    /// To those of the steel table, or with `clear` to none.
    void AssignSteelGrades(const StdSettingsDB& settings, bool clear);

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);
};

/// Kept in the order of the marks.
class MbFootList : public MbTypeList<MbFootType> {
public:
    /// In list order.
    QStringList GetFootMarks(std::optional<FootingKind> kind = {}) const;
    QString GetFirstMark() const { return IsEmpty() ? QString() : (*this)[0].mark; }
    void AssignFootSteelGrades(const StdSettingsDB& settings, bool clear);

    bool Read(TypedReader& in) { return MbTypeList::Read(in, TypeOrder::ByMark); }
};

} // namespace kestrane
