/// The rules that isolated and strip footings share for their bars: the covers, the height left for chairs
/// and shear bars with its formula, the chair bar of a tag, and the ends of a face's bar set. Millimetres.
#pragma once

#include "geometry/point.h"
#include "members/footing/footing_records.h"

#include <QString>

namespace kestrane {

class MatSite;
struct MbFootType;
struct RbShopInfo;
struct UcRebar;

/// The four footing covers of the current building; the table's defaults without one.
struct FootingCovers {
    int top = 0;
    int bottom = 0;
    int side = 0;
    int pileBottom = 0;

    static FootingCovers Current();
};

/// The cover under a footing: on piles when its type says so, or, with the type silent, when the mat region
/// under its centre stands on piles.
int GetFootingBottomCover(const MbFootType* type, const MatSite* mat, const UcPoint& centre);

/// What a computed height loses from the footing's thickness.
struct HeightTerms {
    int thickness = 0;
    int topCover = 0;
    int bottomCover = 0;
    int topBar = 0;
    int topLayers = 0;
    int bottomBar = 0;
    int bottomLayers = 0;
    int allowance = 0;

    int Raw() const
    {
        return thickness - topCover - bottomCover - topBar * topLayers - bottomBar * bottomLayers - allowance;
    }
    /// "750 = 1000-50-80-25*3-22*2" for `height`.
    QString Formula(int height) const;
};

/// The terms of a footing's chair height: its type's bottom bars, the top bars of the mat's rebar area at
/// the centre, the chair record's layers.
HeightTerms GetChairTerms(int thickness, const MbFootType* type, const RbChairSpec& chair, const MatSite* mat,
                          const UcPoint& centre);
/// Rounded down to 10 with `roundDown`; with a text also its formula, in which a given height other than 0
/// stands.
int ResolveChairHeight(const HeightTerms& terms, QString* text, int givenHeight, bool roundDown);

/// The bar of a chair tag from the record, the height left to the caller; `name` without ";" or a blank.
void FillFootingChairBar(const RbChairSpec& chair, const QString& name, UcRebar& item);

/// Which bar-end types get their hooks.
enum class HookedEnds { AllButStraight, HookedOnly };

/// The ends of a shop bar set of the face that the item draws.
void ApplyFootingBarEnds(const RbBarEndSpec& end, HookedEnds hooked, bool withSpecialEnd, const QString& name,
                         RbShopInfo& item);

} // namespace kestrane
