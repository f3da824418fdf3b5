/// What bars read of the open site: its bar standard and table, the shape catalogue, and a few
/// settings of the current building.
#pragma once

#include "base/member_kind.h"
#include "rebar/bar_table.h"

#include <functional>
#include <memory>

namespace kestrane {

class XShapeCodeDB;

/// The settings of a building that bars ask for.
class BuildingBarRules {
public:
    virtual ~BuildingBarRules() = default;

    /// The bar's name in the building's grade letters.
    virtual QString FormatBarName(const UcBarSize& bar) const = 0;
    /// Gives `bar` the grade of its diameter in this kind of member; floor 0 is any floor.
    virtual void AssignSteelGrade(UcBarSize& bar, MemberKind memberKind, int floor) const = 0;
    /// The first length that is tried for the pieces of a short run; 0 is the order length.
    virtual int GetShortRunStartLength() const = 0;
    /// The step by which that length is lowered; 0 switches the rule off.
    virtual int GetShortRunStep() const = 0;
    /// Whether bars that are cut at the same joint come out equally long.
    virtual bool IsSplitEqually() const = 0;
};

/// A context is the current one from its construction to its destruction: the core holds one, and
/// so may a test. Without any, bars see KS, the shipped catalogue and no building.
class BarContext {
public:
    /// Gives the current building's rules, or null.
    using BuildingSource = std::function<const BuildingBarRules*()>;

    explicit BarContext(BarStandard standard = BarStandard::KS);
    ~BarContext();
    BarContext(const BarContext&) = delete;
    BarContext& operator=(const BarContext&) = delete;

    static BarContext& Current();

    BarStandard GetStandard() const { return *table_.GetStandard(); }
    void SetStandard(BarStandard standard);
    const UcBarLapDB& GetTable() const { return table_; }
    /// The standard diameter nearest to 16 mm.
    int GetDefaultDiameter() const { return defaultDiameter_; }

    /// The shipped set is read on first use.
    XShapeCodeDB& GetCatalogue();

    void SetBuildingSource(BuildingSource source) { buildingSource_ = std::move(source); }
    const BuildingSource& GetBuildingSource() const { return buildingSource_; }
    const BuildingBarRules* GetBuilding() const { return buildingSource_ ? buildingSource_() : nullptr; }

private:
    UcBarLapDB table_;
    int defaultDiameter_ = 0;
    std::unique_ptr<XShapeCodeDB> catalogue_;
    BuildingSource buildingSource_;
};

/// Of the current context.
const UcBarLapDB& GetBarTable();
XShapeCodeDB& GetShapeCatalogue();

/// Bars see these rules as the current building's for as long as it lives; then the former source returns.
class ScopedBuildingRules {
public:
    explicit ScopedBuildingRules(const BuildingBarRules& rules)
        : previous_(BarContext::Current().GetBuildingSource())
    {
        BarContext::Current().SetBuildingSource([&rules] { return &rules; });
    }
    ~ScopedBuildingRules() { BarContext::Current().SetBuildingSource(std::move(previous_)); }
    ScopedBuildingRules(const ScopedBuildingRules&) = delete;
    ScopedBuildingRules& operator=(const ScopedBuildingRules&) = delete;

private:
    BarContext::BuildingSource previous_;
};

} // namespace kestrane
