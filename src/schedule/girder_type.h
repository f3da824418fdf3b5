/// A row of the girder or lintel schedule: a section with its bars. Lengths are millimetres.
#pragma once

#include "schedule/member_type.h"
#include "schedule/section_bar_list.h"

#include <array>

namespace kestrane {

/// How many sections a type describes: one for the whole span, the ends and the centre, or the inner
/// end, the centre and the outer end. These are its positions 0 to 2.
enum class GirderArrangement : int { Full = 1, EndsAndCentre = 2, ThreeSections = 3, Lintel = 4 };
enum class GirderFace : int { Both = -1, Top = 1, Bottom = 2 };
/// The bar sizes of a type.
enum class GirderBars : int { All = 0, MainAndSide = 1, Stirrups = 2 };
/// How width-fixing bars for the bottom layers are made.
enum class WidthBarForm { Straight, Bent };

/// The rows of main bars, from the top face down.
enum GirderRow : int { kTopRow1, kTopRow2, kTopRow3, kBottomRow3, kBottomRow2, kBottomRow1, kGirderRowCount };
inline constexpr int kGirderPositionCount = 3;

struct MbGirderType : MbType {
    using PerPosition = std::array<int, kGirderPositionCount>;

    /// Added to the arrangement in `kind` for a girder whose lower part is precast.
    static constexpr int kPrecastOffset = 10;
    /// A total that the scan could not read.
    static constexpr int kNotScanned = -1;

    int kind = static_cast<int>(GirderArrangement::Full);
    int width = 0;
    int depth = 0;
    /// The smaller depth of a girder whose depth varies, else 0.
    int depth2 = 0;
    UcBarSize mainBar;
    std::array<PerPosition, kGirderRowCount> barCounts{};
    /// How much further from the side faces each row begins.
    std::array<int, kGirderRowCount> rowInset{};
    /// On each side face.
    int stirrupExtraCover = 0;
    /// The bar slots across an NRC girder; 0 for an ordinary one.
    int nrcSlots = 0;
    UcBarSize stirrupBar;
    PerPosition stirrupSpacing{};
    UcBarSize sideBar;
    /// Of both faces together.
    int sideBarCount = 0;
    /// 0 when the side bars are given by count.
    int sideBarSpacing = 0;
    /// The stirrup, its cap bar if it has one, then the ties.
    SectionBarList bars;
    /// The girders beside which an end is an outer end, with commas; after a '~', those where it is not.
    QString outerEndMarks;
    /// The top and bottom totals that a drawn schedule gave for each position. Not stored.
    std::optional<std::array<std::array<int, 2>, kGirderPositionCount>> scannedTotals;

    MbGirderType();
    /// The usual section for one floor. The items, outer-end marks and scanned totals stay.
    void Reset(const QString& newMark, int floor, std::optional<int> newKind = {});

    /// Whether the width or the depth changed.
    bool SetSize(int newWidth, int newDepth, int newDepth2);
    QString GetSizeText() const;

    // The arrangement.
    bool IsLintel() const { return kind == static_cast<int>(GirderArrangement::Lintel); }
    bool IsPrecast() const { return kind > kPrecastOffset; }
    /// A lintel reads as a full section unless `raw` is set.
    GirderArrangement GetBarArrangement(bool raw = false) const;
    int GetPositionCount() const;
    void SetKind(GirderArrangement arrangement, bool precast);
    /// Fills positions that came into use from their neighbours.
    void AdjustCountsForArrangement(GirderArrangement before, GirderArrangement after);
    /// Moves scanned totals and item zones one position down; `ShiftPositionsDown` also the counts.
    void DropFirstSection();
    void ShiftPositionsDown();
    /// Exchanges the inner and the outer end. False for any but a cast girder of three sections.
    bool SwapEnds();

    // Main bars. Positions are clamped, and a row that does not exist is empty.
    void SetBarCount(int position, int row, int count);
    /// 0 at a position that is not in use.
    int GetBarCount(int position, int row) const;
    /// Without a row, of all rows.
    int GetRowMaxCount(std::optional<int> row = {}) const;
    /// At the left end, the centre and the right end of a span. Precast bars are not counted.
    PerPosition GetRowCounts(int row, bool leftOuter, bool rightOuter) const;
    int GetTotalCount(int position, GirderFace face) const;
    /// From six counts with commas; any other text changes nothing.
    bool SetCountsFromText(int position, QStringView text);
    void SetRowInset(int row, int inset);
    int GetRowInset(int row) const;
    /// For each slot, 1 where one of `count` bars stands. Empty when they do not fit.
    UcArrayTemplate<int> GetNrcPattern(int count) const;

    /// The bars in one level of side bars, along the span.
    PerPosition GetSideBarCounts() const;
    void SetStirrupSpacing(int position, int spacing);
    /// Unless `raw`, a position that is not in use reads as the first.
    int GetStirrupSpacing(int position, bool raw = false) const;

    // Texts.
    QString GetSectionTitle(const StdSettingsDB& settings, int section) const;
    QString GetZoneTitle(int zone) const;
    QString GetMainBarText(const StdSettingsDB& settings, int position, GirderFace face) const;
    QString GetStirrupText(const StdSettingsDB& settings, int position) const;

    // Steel.
    /// `kGradeAuto` leaves the choice to the steel table at the time of use.
    void SetSteelGrades(int grade, GirderBars which);
    /// To the grades of the steel table.
    void ResetSteelGrades(const StdSettingsDB& settings, GirderBars which);
    /// After a change of diameter: a size that has a grade gets that of its new diameter.
    void RefreshSteelGrade(const StdSettingsDB& settings, UcBarSize MbGirderType::*bar);
    bool AreGradesAllowed(const StdSettingsDB& settings) const;
    bool AreDiametersStandard() const;

    bool IsOuterEndMark(QStringView neighbour) const;
    /// From texts picked in the drawing, of which the first word is the mark.
    void SetOuterEndMarksFromText(const QString& text);

    void SetScannedTotal(int position, GirderFace face, int count);
    int GetScannedTotal(int position, GirderFace face) const;
    /// Whether the rows add up to something else than the drawn schedule said.
    bool HasScannedChange(GirderFace face = GirderFace::Both) const;
    void ClearScannedTotals() { scannedTotals.reset(); }

    // Stirrups and ties. What adds an item answers its index.
    /// Sizes the items anew, with `force` also in the building's shapes. Answers their number, or 0
    /// for a type without outer bars, which is left alone.
    /// A record of the older program's girder file; the stirrups are then refreshed.
    bool ParseLegacy(const QString& text, const StdSettingsDB& settings);
    int UpdateStirrupItems(const StdSettingsDB& settings, bool force, bool keepUser);
    void UpdateItemLengths(const StdSettingsDB& settings, SectionBarItem& item, bool reshape,
                           bool keepUser) const;
    int AddTieItem(const StdSettingsDB& settings, int zone, char16_t letter, int from, int to, int shape);
    int AddVerticalTie(const StdSettingsDB& settings);
    int AddUBar(const StdSettingsDB& settings);
    /// Nothing unless both are vertical ties of one zone.
    std::optional<int> MergeTiesToUBar(const StdSettingsDB& settings, int first, int second);
    int AddHorizontalTie(const StdSettingsDB& settings, char16_t letter);
    /// With `stacked` for a top layer, else for a bottom one. Only a straight bar takes `diameter`.
    int AddWidthBar(const StdSettingsDB& settings, char16_t letter, bool stacked, WidthBarForm form,
                    int diameter);
    /// Replaces the width-fixing bars by one for each inner layer of at least `leastBars` bars.
    void SetWidthBars(const StdSettingsDB& settings, WidthBarForm form, int diameter, int leastBars = 1);
    void SetItemZoneByCounts(SectionBarItem& item, int row) const;
    /// These two go by the inner layer that the item's `to` counts.
    void SetItemZoneByRows(SectionBarItem& item) const;
    void SetItemHeightByRows(const StdSettingsDB& settings, SectionBarItem& item) const;

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);
};

} // namespace kestrane
