/// The tab "단차설정" of the girder rebar sheet: the level steps of the spans selected in the host's list,
/// within the spans' top and bottom faces and at the supports after them, with the bar lengths of each; the
/// level and depth of a span, the removal of all steps, the extra cover of Z-shaped step bars, and the step
/// dialog that adds a step, at a station typed in or picked on a line. Lengths are millimetres.
#pragma once

#include "members/girder/girder_terms.h"
#include "members/girder/ui/girder_detail_tabs.h"
#include "members/girder/ui/girder_elevation_preview.h"

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class CRbGirderSub1Dlg;
class KtGridCtrl;
class RbGirder;
class RbGirderSpan;
struct RbGirderLevelPoint;
struct RbGirderJunctionStep;

class CRbGirderSub16Dlg : public GirderTabPage {
    Q_OBJECT

public:
    explicit CRbGirderSub16Dlg(CRbGirderSub1Dlg& host);

    void LoadPage() override;
    void ApplyPage() override;

    /// A row of the grid: an inner step of a face, or the step at the support after the span.
    struct StepRow {
        int span = 0;
        GirderFace face = GirderFace::Top;
        /// The step's position in the span's profile; for a junction, nothing.
        std::optional<int> point;

        bool IsJunction() const { return !point.has_value(); }
    };

    /// The selected rows, in row order, as the preview marks them.
    std::vector<GirderPreviewStep> GetSelectedSteps() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReloadGrid();
    void FillRow(int row, const StepRow& step);
    std::optional<StepRow> GetSelectedStep() const;
    RbGirderLevelPoint* GetPoint(const StepRow& step) const;
    RbGirderJunctionStep* GetJunction(const StepRow& step) const;
    void ShowValues();
    void ReadValues();
    void ShowPicture();
    void UpdateButtons();
    void RedrawPreview();
    void Notify();
    int GetFck() const;
    std::vector<int> GetDeletableRows() const;

    void OnSelectionChanged();
    void OnValueEdited();
    void OnCellEdited(int row, int col);
    void DeleteSteps();
    void ChangeSpanLevel();
    void ApplySpanLevel();
    void ChangeSpanDepth();
    void ResetSteps();
    void ShowAddMenu();
    void RunStepDialog(int action, int station);
    /// The station at which a picked line crosses a clear span; 0 when the pick is cancelled.
    int PickStepStation();

    CRbGirderSub1Dlg& host_;
    std::vector<StepRow> rows_;
    int pendingStation_ = 0;

    KtGridCtrl* grid_;
    QLineEdit* level_;
    QPushButton* changeLevel_;
    QPushButton* changeDepth_;
    QPushButton* add_;
    QPushButton* delete_;
    QPushButton* reset_;
    QLineEdit* position_;
    QLineEdit* height_;
    QLabel* extensionLabel_;
    QLineEdit* extension_;
    QLineEdit* barLength_;
    QLineEdit* run_;
    QLabel* picture_;
    QLineEdit* stepCover_;
};

} // namespace kestrane
