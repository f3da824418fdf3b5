/// A schedule scan of one member kind: drawn schedules read into the lists of a scratch building, then
/// copied into the building's own lists. It has no windows; the wizard shows it.
#pragma once

#include "base/member_kind.h"
#include "geometry/extents.h"
#include "schedule/scan/schedule_scan.h"

#include <memory>

namespace kestrane {

class BuildingObject;
class MemberSchedules;

/// What becomes of a scanned type whose mark, and for some kinds floors, the building has already.
enum class DuplicatePolicy { KeepExisting = 0, Overwrite = 1 };

/// The column page's mode that scans nothing and only picks a type.
inline constexpr int kNoScanMode = -1;
/// The wall page's mode that reads walls from small tables drawn in boxes.
inline constexpr int kWallBoxes = 3;
/// The wall page's mode that opens the wizard on an empty list, to be filled by hand.
inline constexpr int kWallsByHand = 4;

struct TransferResult {
    /// Nothing was changed; `message` says why.
    bool refused = false;
    int transferred = 0;
    /// Those that stay in the scratch list: existing names kept, and girders with bars of no standard size.
    int kept = 0;
    /// For the user, or empty.
    QString message;
};

class ScheduleScanSession {
public:
    ScheduleScanSession(MemberKind kind, int mode, BuildingObject& target);
    ~ScheduleScanSession();

    MemberKind Kind() const { return kind_; }
    int Mode() const { return mode_; }
    bool IsNoScanMode() const { return mode_ == kNoScanMode; }
    BuildingObject& Target() const { return target_; }
    BuildingObject& Scratch() const { return *scratch_; }

    /// Appends the types of the table to the scratch list of the kind. `cellsOnly` reads only the marks,
    /// floors and cells of girders.
    ScanReport ScanTable(const UcGridTable& table, bool cellsOnly = false);
    /// Appends the walls read from boxes in the drawing; `colour` chooses how the boxes are found, as
    /// `ScanWallBoxes` says. Nothing for another kind.
    ScanReport ScanBoxes(WallBoxDrawing& drawing, int colour);
    /// The scratch list of the kind, in the order read.
    int GetScannedCount() const;
    const MbType* GetScanned(int index) const;
    /// Where the type was read; none for one that came from no drawing.
    std::optional<Extents> GetRegion(int index) const;
    /// Of columns and girders: the types whose marks hold none of the kind's usual letters.
    int CountBadMarks() const;
    /// Whether two regions, neither of which repeats a corner of the other, share an area.
    bool HasOverlappingRegions() const;

    /// Copies the scratch list into the building's list; what is not copied stays in the scratch list.
    TransferResult Transfer(DuplicatePolicy policy);

private:
    MemberSchedules& ScratchLists() const;
    MemberSchedules& TargetLists() const;

    MemberKind kind_;
    int mode_;
    BuildingObject& target_;
    std::unique_ptr<BuildingObject> scratch_;
};

} // namespace kestrane
