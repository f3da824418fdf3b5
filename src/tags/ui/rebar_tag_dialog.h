/// "철근정보": the bar and text options of a rebar tag. Embedded in the host's frame it draws or edits
/// tags with a live preview; modal over another window it edits one bar or a group for its caller.
#pragma once

#include "rebar/shape_record.h"
#include "tags/tag_editor.h"
#include "widgets/forms/form_dialog.h"

class QCheckBox;
class QLineEdit;

namespace kestrane {

class KtDrawRect;
class KtGridCtrl;
class KtPropertyGridCtrl;

/// The id under which the embedded dialog is registered.
inline constexpr int kTagDialogId = 11104;

/// Rows of the bar grid. Dimension rows have keys of their own, from 200 up.
enum class TagRow : int {
    MemberName = 0,
    Mark = 1,
    Grade = 2,
    Size = 3,
    Length = 4,
    Spacing = 5,
    Count = 6,
    Places = 7,
    PieceCount = 8,
    UBar = 9,
    Mirror = 10,
    CouplerType = 11,
};

class CSetRebarTagDlg : public FormDialog {
    Q_OBJECT

public:
    /// `embedded` previews every change in the drawing.
    CSetRebarTagDlg(UcCadLink& link, QWidget* parent, bool embedded);
    ~CSetRebarTagDlg() override;

    TagEditor editor;
    /// Single-bar mode of a modal dialog: the caller's bar that OK overwrites.
    UcRebar* sourceBar = nullptr;

    /// Before opening: the bar or group to edit.
    void SetSingleBar(UcRebar* bar, const TagEditOptions* record = nullptr);
    void SetBarGroup(const TagEditOptions* record = nullptr);
    /// The fourteen option ints and the initial row of a caller's record.
    void CopyOptions(const TagEditOptions& record);
    bool SaveOptions() const;
    bool LoadOptions(int index);

    /// Fills the controls from the editor.
    void InitContents();
    void FillBarGrid();
    void RefreshOptionControls();
    void ReadOptionChecks();
    /// Applies the edited value of a row of the bar grid.
    void OnBarCellEdited(int row);
    /// Previews the tag, or with `final` draws it for good.
    void ApplyEdits(bool final);
    void RequestPreview();

    KtPropertyGridCtrl* BarGrid() const { return barGrid_; }
    KtGridCtrl* BarListGrid() const { return barList_; }

protected:
    void OnInitDialog() override;
    void hideEvent(QHideEvent* event) override;
    bool Validate() override;
    void accept() override;
    void reject() override;

private:
    QLayout* MakeOptionBox();
    void BuildRows();
    void ShowRowValues();
    void LockRows();
    void SetRowText(TagRow row, const QString& text);
    QString GetRowText(int row) const;
    void ApplyDimension(const QString& caption, const QString& text);
    bool ConfirmLargeCount(int value);
    void PushOptionsToGrid();
    void FillSizeList(bool gradeChanged);
    void SetEditBar(const UcRebar& bar);
    void RedrawShapePreview();
    void OnShapeChanged();
    void OnOptionClicked();
    void OnScaleButton();
    void OnChangeShape();
    void OnPickPolyline();
    void OnDrawSketch();
    void FillBarList();
    void OnBarRowsSelected();
    std::vector<int> GetSelectedBars() const;
    void SpreadToSelectedBars();
    void OnAddBar();
    void OnDeleteBars();
    void MoveSelectedBar(int step);
    void FinishOK();
    UcRebarArray& GroupBars() { return editor.multiTag.bars.bars; }
    bool IsFixedPlacesGroup() const;

    bool embedded_;
    XShapeCode shape_;
    KtPropertyGridCtrl* barGrid_;
    KtGridCtrl* barList_;
    KtDrawRect* shapePreview_;
    QLineEdit* shapeCode_;
    QPushButton* changeShape_;
    QPushButton* pickPolyline_;
    QPushButton* drawSketch_;
    QPushButton* scaleButton_;
    QPushButton* addBar_;
    QPushButton* deleteBars_;
    QPushButton* moveUp_;
    QPushButton* moveDown_;
    QCheckBox* showDetailDim_;
    QCheckBox* showMemberName_;
    QCheckBox* showMark_;
    QCheckBox* showSpacing_;
    QCheckBox* shortTag_;
    QCheckBox* tagShape_;
    QCheckBox* shapeAfterText_;
    QCheckBox* ztType_;
    bool filling_ = false;
};

/// Closes the embedded tag dialog.
void CloseTagDialog();

} // namespace kestrane
