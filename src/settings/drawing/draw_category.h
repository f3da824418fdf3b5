/// The kinds of drawn element, and the layers and styles with which they are drawn.
#pragma once

#include "base/array.h"
#include "base/member_kind.h"

#include <QString>

namespace kestrane {

enum class EntClass : int {
    None = -1,
    Title = 1,
    DimensionLine,
    DimensionText,
    CenterLine,
    Structure,
    Member,
    MemberBars,
    Rebar,
    TagText,
    TagLine,
    TagShapeText,
    TagShapeLine,
    ScheduleReference,
    ScheduleLine, ///< Its further categories are the members' colours.
    ScheduleText,
    ScheduleHeaderHatch,
    ScheduleHeaderText,
    Other,
};

// Sub-kinds that only drawing categories have.
inline constexpr MemberKind kSubKindConstructionBars{20};
inline constexpr MemberKind kSubKindColumnDowels{21};
inline constexpr MemberKind kSubKindWallDowels{22};
inline constexpr MemberKind kSubKindMemberError{100};
inline constexpr MemberKind kSubKindOpening{200};

struct UC_LAYER {
    QString name;
    int color = 0;
    int reserved = 0;
    int index = 0; ///< By which categories name the layer.
    QString description;
};

struct UC_DIMSTYLE {
    QString name;
    int lineColor = 0;
    int textColor = 0;
    QString arrow;
    QString textStyle;
    double scale = 1;
    double textHeight = 0;
    double arrowSize = 0;
    double extension = 0;
    double offset = 0;
};

struct UC_TXTSTYLE {
    QString name;
    QString font;
    QString bigFont;
    double height = 0;
};

/// One drawing category.
struct _ENTDB_ {
    EntClass entClass = EntClass::None;
    int layer = 0;
    int color = 0; ///< 0 is the layer's colour, except for a header hatch.
    MemberKind subKind = MemberKind::Any;
    int id = 0;

    bool operator==(const _ENTDB_&) const = default;
};

// The order of each list counts: look-ups take the n-th match.
using QoLayerList = UcArrayTemplate<UC_LAYER>;
using QoDimStyleList = UcArrayTemplate<UC_DIMSTYLE>;
using QoTxtStyleList = UcArrayTemplate<UC_TXTSTYLE>;
using QoEntDBList = UcArrayTemplate<_ENTDB_>;

QoLayerList MakeDefaultLayers();
QoDimStyleList MakeDefaultDimStyles();
QoTxtStyleList MakeDefaultTextStyles();
QoEntDBList MakeDefaultCategories();

/// Empty for an unknown number.
QString GetDrawCategoryName(int id);
QString GetDrawCategoryNameOf(const _ENTDB_& category);

} // namespace kestrane
