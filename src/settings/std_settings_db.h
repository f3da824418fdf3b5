/// The standard settings of one building: its tables, detailing options and member schedules, and
/// the look-ups with which bars are built. No look-up fails. Lengths are millimetres, Fck is MPa.
#pragma once

#include "rebar/bar_context.h"
#include "settings/cover_table.h"
#include "settings/fck_table.h"
#include "settings/floor_table.h"
#include "settings/grade_letter_table.h"
#include "settings/lap_table.h"
#include "settings/length_table_set.h"
#include "settings/member_scan_options.h"
#include "settings/option_keys.h"
#include "settings/option_table.h"
#include "settings/option_values.h"
#include "settings/schedule_lists.h"
#include "settings/slab_letter_table.h"
#include "settings/std_bar_type_table.h"
#include "settings/steel_table.h"
#include "settings/unit_weight_table.h"

namespace kestrane {

struct UcRebar;

/// The keys of the rounding table.
enum class RoundingGroup : int {
    Footing = 1,
    Slab = 2,
    Girder = 4,
    WallHorizontal = 5,
    WallVertical = 6,
    BasementWallHorizontal = 7,
    BasementWallVertical = 8,
    ParapetHorizontal = 9,
    ParapetVertical = 10,
};

/// A value: a copy has its own tables and schedules. Its steel, bar-type and option tables are empty
/// until `ResetSection` fills them.
class StdSettingsDB final : public BuildingBarRules {
public:
    /// Settings without schedule lists write them empty, and refuse a stream that has types.
    explicit StdSettingsDB(std::unique_ptr<ScheduleLists> schedules = nullptr);

    QString name;
    FloorTable floorTable;
    FckTable fckTable;
    SteelTable steelTable;
    UnitWeightTable unitWeights;
    GradeLetterTable gradeLetters;
    LapTableList lapTables;
    BarSizeTable orderLengths{8000};
    BarSizeTable rounding{100};
    CoverTable covers;
    StdBarTypeTable stdBarTypes;
    LengthTableSet lengthTables;
    BarSizeTable wallHorzUBarLengths{500};
    BarSizeTable wallVertUBarLengths{500};
    BarSizeTable openingBarLengths{600};
    BarSizeTable openingDiagonalLengths{600};
    BarSizeTable footingDowelLengths{500};
    BarSizeTable slabAnchorLengths{500};

    OptionTable footingOptions;
    OptionTable slabOptions;
    OptionTable columnOptions;
    OptionTable wallOptions;
    OptionTable girderOptions;
    OptionTable balconyOptions;
    OptionTable otherOptions;

    SlabLetterTable slabLetters = SlabLetterTable::BuiltIn();

    MemberScanOptions footingScan = MemberScanOptions::ForFootings();
    MemberScanOptions columnScan = MemberScanOptions::ForColumns();
    MemberScanOptions girderScan = MemberScanOptions::ForGirders();
    MemberScanOptions wallScan = MemberScanOptions::ForWalls();
    MemberScanOptions slabScan = MemberScanOptions::ForSlabs();

    // Defaults.

    /// Schedules and scan options are never reset. The bar standard is the site's unless one is given.
    void ResetSection(SettingsSection section = SettingsSection::All,
                      std::optional<BarStandard> standard = {});
    /// Of that kind of member, or all groups.
    void ResetOptionGroup(std::optional<MemberKind> group = {});
    void AddMissingOptions(MemberKind group);

    // The stored form.

    void Write(UcTypedBuffer& out, SettingsSection section = SettingsSection::All) const;
    /// Resets `section` and takes every section that the stream has. A damaged stream, a newer version
    /// and another bar standard than the site's are refused, and change nothing.
    bool Read(TypedReader& in, SettingsSection section = SettingsSection::All);

    // Schedules. Reading and importing replace the lists, so keep no pointer into them.

    ScheduleLists* GetScheduleLists() { return schedules_.get(); }
    const ScheduleLists* GetScheduleLists() const { return schedules_.get(); }
    void SetScheduleLists(std::unique_ptr<ScheduleLists> schedules) { schedules_.reset(schedules.release()); }
    bool HasMemberType(MemberKind kind, const std::optional<QString>& mark, int floor) const;
    QString GetTypeMarkList(MemberKind kind, int floor) const;
    int GetKindCodeValue(MemberKind kind, int sizeKey, int letter) const;

    // Steel.

    /// A diameter without a row keeps its grade, or gets SD300 if it has none.
    void AssignSteelGrade(UcBarSize& bar, MemberKind kind, int floor) const override;
    bool IsGradeAllowed(const UcBarSize& bar, MemberKind kind, int floor) const;
    bool IsItemGradeAllowed(const UcRebar& bar, MemberKind kind, int floor) const;
    bool IsAllGradesAllowed(std::span<const UcRebar> bars, MemberKind kind, int floor) const;
    /// Assigns a missing grade, and with `strict` replaces one that is not allowed.
    void CheckBarGrade(UcBarSize& bar, MemberKind kind, int floor, bool strict) const;
    /// Gives the bar a standard diameter and its grade. The diameter keeps its sign.
    void NormalizeBarSize(UcBarSize& bar, MemberKind kind, int floor) const;
    /// In kg/m.
    double GetUnitWeight(int diameter) const;
    QString FormatBarName(const UcBarSize& bar) const override;

    // Development and lap lengths. A bar passed by reference is given a grade if it has none.

    LapLengths GetLapLengths(MemberKind kind, LapPosition position, UcBarSize& bar, int fck) const;
    int GetTopDevLength(MemberKind kind, LapPosition position, UcBarSize& bar, int fck) const;
    int GetDevLength(MemberKind kind, LapPosition position, UcBarSize& bar, int fck) const;
    int GetTopLapLength(MemberKind kind, LapPosition position, UcBarSize& bar, int fck) const;
    int GetLapLength(MemberKind kind, LapPosition position, UcBarSize& bar, int fck) const;
    int GetHookedDevLength(MemberKind kind, UcBarSize& bar, int fck) const;
    int GetBarTopDevLength(MemberKind kind, UcBarSize bar, int fck) const;
    int GetBarDevLength(MemberKind kind, UcBarSize bar, int fck) const;
    int GetBarTopLapLength(MemberKind kind, UcBarSize bar, int fck) const;
    int GetBarLapLength(MemberKind kind, UcBarSize bar, int fck) const;
    /// Walls and columns have no top bars.
    int SelectBarDevLength(MemberKind kind, const UcBarSize& bar, bool topBar, int fck) const;
    int SelectBarLapLength(MemberKind kind, const UcBarSize& bar, bool topBar, int fck) const;
    /// For `kTopLapCode` and its kin, else 0. The steel table's grade replaces the bar's own.
    int GetLengthByCode(int code, MemberKind kind, UcBarSize& bar, std::optional<int> fck = {}) const;

    // Floors.

    int GetFck(int floor, MemberKind kind) const;
    /// The standard values and this building's, ascending.
    UcArrayTemplate<int> FillFckList(std::optional<MemberKind> kind) const;
    QStringList FillFckTextList(std::optional<MemberKind> kind) const;
    int GetSlabThickness(int floor) const;
    int GetBeamDepth(int floor) const;

    // Hooks and bar ends.

    int GetMainBarHookLength(int diameter) const;
    /// Every angle but 90 takes the length for 135 degrees.
    int GetTieHookLength(int diameter, int angle) const;
    /// These two give -1 for a kind that is not of the width-fixing bar, or of the YL bar.
    int GetWidthBarHookLength(HookKind kind, int diameter) const;
    int GetTieHookLengthByKind(HookKind kind, int diameter) const;
    int GetVerticalEndBendLength(int diameter) const;
    /// In degrees.
    int GetVerticalEndBendOffset(int diameter) const;
    int GetWallShearBarLength(HookKind kind, int diameter) const;

    // Lengths by diameter.

    int GetOrderLength(int diameter) const { return orderLengths.Lookup(diameter); }
    int GetRoundingStep(RoundingGroup group) const { return rounding.Lookup(static_cast<int>(group)); }
    int GetWallHorzUBarLength(const UcBarSize& bar) const { return wallHorzUBarLengths.Lookup(bar.diameter); }
    int GetWallVertUBarLength(const UcBarSize& bar) const { return wallVertUBarLengths.Lookup(bar.diameter); }
    int GetOpeningBarLength(bool diagonal, const UcBarSize& bar) const;
    int GetFootingDowelLength(const UcBarSize& bar) const { return footingDowelLengths.Lookup(bar.diameter); }
    int GetSlabAnchorLength(const UcBarSize& bar) const { return slabAnchorLengths.Lookup(bar.diameter); }

    // Options by key. One that its group lacks reads as 0 and cannot be set.

    /// Null for a kind that has no group.
    OptionTable* FindOptions(MemberKind group);
    const OptionTable* FindOptions(MemberKind group) const;
    int Get(OptionKey auto key) const { return FindOptions(GroupOf(key))->GetInt(key); }
    bool IsOn(OptionKey auto key) const { return Get(key) != 0; }
    void Set(OptionKey auto key, int value) { FindOptions(GroupOf(key))->SetInt(key, value); }
    double GetRatio(OptionKey auto key) const { return GetScaled(GroupOf(key), key); }
    void SetRatio(OptionKey auto key, double ratio) { SetScaled(GroupOf(key), key, ratio); }

    // Options that are packed, or fall back on others.

    ChairBarMultipliers GetChairBarMultipliers() const;
    void SetChairBarMultipliers(ChairBarMultipliers multipliers);
    ChairL3 GetChairL3() const;
    void SetChairL3(const ChairL3& foot);

    int GetSlabCutBarProjection(int diameter) const;
    void SetSlabCutBarProjection(int diameter, int projection);
    /// A length, a lap code or a fraction of the span. A negative fraction is the long span less
    /// that much of the short one.
    double GetDeckLength(DeckBar bar) const;
    void SetDeckLength(DeckBar bar, double length);
    int GetDeckExtra(DeckBar bar) const;
    void SetDeckExtra(DeckBar bar, int extra);

    ColumnDowelBars GetColumnDowelBars() const;
    void SetColumnDowelBars(const ColumnDowelBars& bars);
    ColumnFootingHoops GetColumnFootingHoops() const;
    void SetColumnFootingHoops(ColumnFootingHoops hoops);
    int GetFootingHoopCount(int footingHeight) const;

    int GetWallEndBarMinSize() const;
    UcBarSize GetWallEndBarSize(UcBarSize verticalBar) const;
    UcBarSize GetWallCrossBarSize(UcBarSize verticalBar) const;

    GirderEndMode GetGirderBarEndMode(bool top) const;
    /// A hook anchorage has no value.
    int GetGirderBarEndValue(bool top, GirderEndMode mode) const;
    void SetGirderBarEndValue(bool top, GirderEndMode mode, int value);
    int GetGirderSideBarEndValue(GirderEndMode mode) const;
    GirderTies GetGirderCapBars() const;
    GirderTies GetGirderExtraBars() const;
    /// A change of mode starts from that mode's usual value.
    void SetGirderCapBarMode(TiePlacement mode);
    void SetGirderExtraBarMode(TiePlacement mode);
    /// The counts without their signs.
    GirderWidthBarCounts GetGirderWidthBarCounts() const;
    void SetGirderWidthBarCounts(const GirderWidthBarCounts& counts);

    /// A letter whose option is out of range stays as in `letters`.
    BalconyPartLetters GetBalconyPartLetters(BalconyPartLetters letters = {}) const;

    /// Else this building's tag options replace those of the drawing environment.
    bool UsesSystemTagSettings() const;
    void SetUsesSystemTagSettings(bool system);
    /// Millimetres, or -n for 1/n of the spacing. `systemValue` is the drawing environment's, which
    /// the building follows for as long as it has no other.
    int GetBarCountMinSpacing(int systemValue) const;
    void SetBarCountMinSpacing(int value, int systemValue);
    double GetTagTextSize(double systemSize) const;
    double GetTagTextWidthRatio(bool inShape) const;
    OrderFit GetOrderFit() const { return {GetShortRunStartLength(), GetShortRunStep()}; }
    int GetShortRunStartLength() const override;
    int GetShortRunStep() const override;
    bool IsSplitEqually() const override;

private:
    /// An owning pointer whose copy is a clone.
    struct OwnedLists : std::unique_ptr<ScheduleLists> {
        OwnedLists() = default;
        OwnedLists(const OwnedLists& other) : unique_ptr(other ? other->Clone() : nullptr) {}
        OwnedLists(OwnedLists&&) = default;
        OwnedLists& operator=(const OwnedLists& other) { return *this = OwnedLists(other); }
        OwnedLists& operator=(OwnedLists&&) = default;
    };

    double GetScaled(MemberKind group, OptionNumber key) const;
    void SetScaled(MemberKind group, OptionNumber key, double ratio);

    OwnedLists schedules_;
};

} // namespace kestrane
