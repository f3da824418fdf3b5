/// The schedule of one member kind drawn as a table of lines and texts into the drawing, where the user
/// places it. Sizes are drawing units (mm) at a drawing scale of 100; x grows to the right from the table's
/// left edge and rows count downward from its top edge.
#pragma once

#include "base/member_kind.h"
#include "cadlink/ent_make.h"
#include "geometry/extents.h"
#include "settings/grade_letter_table.h"

#include <functional>

namespace kestrane {

class MbColumnList;
class MbFootList;
class MbGirderList;
class MbSlabList;
struct MbSlabType;
class MbWallList;
class StdSettingsDB;
class UcCadLink;

struct TableSize {
    double width = 0;
    double height = 0;
};

/// A slab table lists either the reinforced slabs or the deck slabs.
enum class SlabTableKind { Reinforced, Deck };

/// The extents of the model of a drawing file, as the host reads them; none without an answer.
using DrawingExtentsSource = std::function<std::optional<Extents>(const QString& path)>;

/// The grade letters that a new building has, in which every schedule table writes its bars.
GradeLetterTable GetDefaultGradeLetters();

class MemberTableMaker : public QoEntMake {
public:
    static constexpr double kDrawingScale = 100;
    /// Paper units, as all texts of the tables.
    static constexpr double kTextHeight = 1.3;
    /// Of borders and main separators, and of the separators inside a cell's bar rows and of texts.
    static constexpr int kOuterColour = 3;
    static constexpr int kInnerColour = 7;

    /// The types come from the building's schedules unless a list is given; floor names and slab letters
    /// are the building's. Bar texts write their grades with `gradeLetters`.
    MemberTableMaker(const StdSettingsDB& settings, const GradeLetterTable& gradeLetters);
    ~MemberTableMaker();

    // Lists that stand in for the building's.
    void UseList(const MbFootList& list) { footings_ = &list; }
    void UseList(const MbColumnList& list) { columns_ = &list; }
    void UseList(const MbGirderList& list) { girders_ = &list; }
    void UseList(const MbSlabList& list) { slabs_ = &list; }
    void UseList(const MbWallList& list) { walls_ = &list; }

    SlabTableKind slabKind = SlabTableKind::Reinforced;
    /// For the slab type pictures; without one they are left out.
    DrawingExtentsSource pictureExtents;

    /// Kinds 1, 2 and 16 are footing tables, 3 slabs, 4 walls, 5 girders and lintels, 6 columns; none for
    /// any other kind.
    std::optional<TableSize> Measure(MemberKind kind);
    /// False, with nothing added, for a kind without a table.
    bool Fill(MemberKind kind, const UcPoint& topLeft);
    /// Lets the user place the table with the cursor and fills the list. False when the placement was
    /// cancelled or failed; the list is then as it was.
    bool DrawSchedule(UcCadLink& link, MemberKind kind);

private:
    struct GridLayout;
    struct SlabPicture;

    // Each table measures itself without a corner and draws itself with one.
    TableSize BlockGridTable(const GridLayout& layout, int count, const UcPoint* topLeft);
    TableSize ColumnTable(const UcPoint* topLeft);
    TableSize GirderTable(const UcPoint* topLeft);
    TableSize FootingTable(MemberKind kind, const UcPoint* topLeft);
    TableSize WallTable(const UcPoint* topLeft);
    TableSize SlabTable(const UcPoint* topLeft);

    void DrawFootingHeader(bool isolated, double width, const UcPoint& topLeft);
    void DrawSlabHeader(const UcPoint& topLeft);
    void DrawSlabFrame(const UcPoint& topLeft, double bottom);
    void DrawSlabRow(const MbSlabType& type, double left, double top);
    double DrawSlabPictures(const std::vector<const MbSlabType*>& types, const UcPoint* topLeft);
    SlabPicture InsertSlabTypePicture(char16_t letter, int standardType, const UcPoint* cellLowerLeft);

    const MbFootList& FootingsOf(MemberKind kind) const;
    const MbColumnList& Columns() const;
    const MbGirderList& Girders() const;
    const MbSlabList& Slabs() const;
    const MbWallList& Walls() const;
    std::vector<const MbSlabType*> ListedSlabs() const;

    void Text(const QString& text, const UcPoint& at, int colour = kInnerColour, int justification = kMiddleCenter);
    void Line(const UcPoint& a, const UcPoint& b, int colour);
    void UseTableLayer();

    MemberKind kind_ = MemberKind::None;
    const StdSettingsDB& settings_;
    /// The building's, with the default grade letters.
    std::unique_ptr<StdSettingsDB> drawing_;
    const MbFootList* footings_ = nullptr;
    const MbColumnList* columns_ = nullptr;
    const MbGirderList* girders_ = nullptr;
    const MbSlabList* slabs_ = nullptr;
    const MbWallList* walls_ = nullptr;
};

} // namespace kestrane
