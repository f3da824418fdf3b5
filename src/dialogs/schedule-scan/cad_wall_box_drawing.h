/// The drawing as the scan of wall schedules drawn in boxes needs it: the user's selection of box lines,
/// the corners that the user picks, the tables that the plug-in recognises between them, and outlines that
/// show which boxes were read. Lengths are drawing units.
#pragma once

#include "records/ent_id.h"
#include "schedule/scan/schedule_scan.h"

namespace kestrane {

class UcCadLink;

class CadWallBoxDrawing final : public WallBoxDrawing {
public:
    /// The outlines of boxes that were read, on the temporary layer.
    static constexpr int kMarkColour = 6;

    explicit CadWallBoxDrawing(UcCadLink& link);

    std::optional<UcCurveArray> SelectCurves(int colour) override;
    CornerPick PickCorners() override;
    std::optional<UcGridTable> RecogniseWindow(const UcPoint& a, const UcPoint& b, int colour) override;
    /// The program's process window.
    void ShowWorking(bool working) override;
    void MarkReadBox(const UcPoint& a, const UcPoint& b) override;
    void EraseMarks() override;

private:
    UcCadLink& link_;
    /// The drawing's last entity before the first outline.
    std::optional<UcEntId> marker_;
    bool marked_ = false;
};

} // namespace kestrane
