/// A hoop, stirrup, cap bar, tie or width-fixing bar in the section of a column or girder type.
#pragma once

#include "rebar/bar_geometry.h"
#include "rebar/bar_size.h"
#include "records/typed_buffer.h"

namespace kestrane {

class SectionBarList;
class StdSettingsDB;
class TypedReader;

/// The role of an item. `GetExtraBarName` has their names.
namespace bar_letter {
inline constexpr char16_t kMain = u'M';     ///< The main hoop or the stirrup.
inline constexpr char16_t kCap = u'C';      ///< Closes an open hoop or stirrup.
inline constexpr char16_t kHoopX = u'B';    ///< An inner hoop across the width.
inline constexpr char16_t kHoopY = u'G';    ///< An inner hoop of a column over its depth.
inline constexpr char16_t kUBar = u'U';     ///< An inner stirrup of a girder.
inline constexpr char16_t kDiagonal = u'D'; ///< A tie across a column's corner.
inline constexpr char16_t kTieX = u'X';
inline constexpr char16_t kTieY = u'Y';
inline constexpr char16_t kWidthTie = u'F'; ///< A width-fixing bar, straight like a tie.
inline constexpr char16_t kWidthBar = u'W'; ///< A width-fixing bar that carries an inner layer.
} // namespace bar_letter

// The zones of girders and columns.
inline constexpr int kWholeZone = 0;
inline constexpr int kGirderStartZone = 1;
inline constexpr int kGirderCentreZone = 2;
inline constexpr int kGirderEndZone = 3;
inline constexpr int kGirderBothEndsZone = 4;
inline constexpr int kColumnMiddleZone = 1;
inline constexpr int kColumnEndsZone = 2;

/// A segment without a length.
inline constexpr int kUnsetLength = 9999;
inline constexpr int kUnsetShape = -1;

enum class SectionKind : int { Rectangle = 1, Circle = 2, General = 3 };
/// What the sign of a segment says: the user's lengths are positive, and a rebuild keeps them.
enum class LengthOrigin { User, Derived };

struct ItemPositions {
    UcArrayTemplate<int> values;
    /// One for each value, or none.
    UcArrayTemplate<int> seconds;
};

struct SectionBarItem : UcBarGeo {
    int shapeCode = 0;
    int zone = kWholeZone;
    char16_t letter = 0;
    /// The bar positions that the item spans. The signs of a diagonal's choose its corner.
    int from = 0;
    int to = 0;
    /// Of a width-fixing bar: millimetres, or a fixed count, negated. A column tie's start offset.
    int spacing = 0;
    /// Of a width-fixing bar, in place of the stirrup's. A column tie's end offset.
    int diameter = 0;
    /// Parts separated by "|", each led by its tag letter.
    QString text;

    /// Clears `spacing` and `diameter`. Without `last` the item has one position.
    void Set(char16_t barLetter, int first, std::optional<int> last, int shape);
    /// A diagonal keeps its corner; any other item moves to the one position `a`.
    void SetSpan(int a, int b);
    bool Matches(char16_t barLetter, int first, int last, std::optional<int> shape = {}) const;

    bool IsHoop() const { return letter == bar_letter::kMain || letter == bar_letter::kCap; }
    bool IsWidthFixing() const { return letter == bar_letter::kWidthTie || letter == bar_letter::kWidthBar; }
    /// The spirals.
    bool IsShape4405Or4406() const;
    /// The other shapes that close without a cap.
    bool IsShape3401Group() const;
    /// Of a girder's sections 0 to 2.
    bool InSection(int section) const;
    QString GetBarName(MemberKind kind) const;

    int GetHookLength(const StdSettingsDB& settings, MemberKind kind, const UcBarSize& bar,
                      bool secondHook) const;
    /// The building's spacing, or its count for the item's zone.
    void SetDefaultWidthFixing(const StdSettingsDB& settings);

    /// With its tag.
    std::optional<QString> GetTextPart(QChar tag) const;
    void SetTextPart(QChar tag, const QString& value);
    ItemPositions GetPositions() const;
    void SetPositions(const ItemPositions& positions);

    /// Whether the user has fixed no length.
    bool IsUnset() const;
    void SetSegmentSigns(LengthOrigin origin);

    /// The points that place the item in the section view; none when `section` lacks its positions.
    PointList BuildOutline(const SectionBarList& section, const UcPoint& centre, SectionKind kind,
                           double barDiameter) const;

    /// Of the dimensions, only the segments are stored.
    void Write(UcTypedBuffer& out, ArrayForm form = ArrayForm::OneItem) const;
    void Read(TypedReader& in, ArrayForm form = ArrayForm::OneItem);
    /// "shape|zone|letter|from|to|spacing|A:B:C" of the older program.
    bool ParseLegacy(const QString& text);
};

} // namespace kestrane
