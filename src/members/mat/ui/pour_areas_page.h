/// The page "타설영역" of the mat and flat-slab windows: the floor's pour areas on the shared pour-area page,
/// with the mat's rebar drawing of the whole mat or of one area.
#pragma once

#include "dialogs/object-manager/pour_area_page.h"
#include "members/mat/ui/mat_window_page.h"

namespace kestrane {

class CRbFootSlabSub3Dlg : public MatWindowPage, public PourAreaPageHost {
    Q_OBJECT

public:
    explicit CRbFootSlabSub3Dlg(CRbFootSlabDlg& window, QWidget* parent = nullptr);

    void Refresh() override;
    void ShowPage(bool show) override;
    void UpdateButtons() override;
    void RedrawSelection(int flag) override;
    PourAreaPage& Page() const { return *page_; }

    // PourAreaPageHost.

    PourAreaSet& GetPourAreas() override;
    UcPoint GetBasePoint() const override { return {}; }
    bool IsOverCad() const override;
    bool IsModified() const override;
    void SetModified() override;
    void EnableEditing(bool enable) override;
    /// Regions, and rebar areas in them: the sheet of the areas draws the attached footings' bars too.
    QString GetMissingForDrawing() const override;
    /// The top or bottom drawing, by the user's choice of the faces that have bars under the target.
    void DrawRebar(PointSpan target, int pourIndex) override;

private:
    PourAreaPage* page_;
};

/// Registers the page with the mat window.
void RegisterMatPourAreasPage();

} // namespace kestrane
