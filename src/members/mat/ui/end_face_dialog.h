/// "단부면 설정": the end faces of the bars where they reach a polygon's edges, edited for one or several
/// ranges at once. A value that the ranges do not share shows blank and stays as each range has it unless
/// the user gives one. The tab "상부근" edits the top bars, "하부근" the bottom bars.
#pragma once

#include "geometry/end_face_range.h"
#include "members/mat/rb_shop_poly.h"
#include "widgets/forms/form_dialog.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTabBar;

namespace kestrane {

class EndFacePicture;
struct XBoundPoly;

class CRbShopEdgeDlg : public FormDialog {
    Q_OBJECT

public:
    /// The edit buffers: the bottom and top bars, and for rebar areas the same outside.
    enum Buffer : int { Bottom = 0, Top = 1, BottomOutside = 2, TopOutside = 3 };

    /// For merged ranges of one bottom-bar and one top-bar list.
    CRbShopEdgeDlg(const EndFaceRange& bottom, const EndFaceRange& top, QWidget* parent = nullptr);
    /// Every buffer empty, to be filled by the merges.
    explicit CRbShopEdgeDlg(QWidget* parent = nullptr);

    /// The ranges at `index` of the polygon's end-face lists into the bottom and top buffers; with
    /// `first` they are copied, else values that differ are marked. False when neither list has the index.
    bool MergeFromBlock(const XBoundPoly& polygon, int index, bool first);
    /// The buffers into the ranges at `index`, a value that differs keeping the range's own.
    void ApplyToBlock(XBoundPoly& polygon, int index) const;

    /// The ranges at `index` of the rebar area's four lists, and whether it is laid over the slab's bars;
    /// with `first` they are copied, else values that differ are marked. False when no list has the index.
    bool MergeFromArea(const RbShopPoly& area, int index, bool first);
    /// The buffers and the overlay into the area, a value that differs keeping the area's own.
    void ApplyToArea(RbShopPoly& area, int index) const;

    const EndFaceRange& GetBuffer(Buffer buffer) const { return buffers_[buffer]; }
    /// Of the merged rebar areas; `EndFaceRange::kDiffers` when they differ.
    int GetOverlay() const { return overlay_; }
    /// Shows, beside the controls, how far the slab's outer edge lines are looked for.
    void ShowOuterNote(bool show) { showOuterNote_ = show; }
    /// Where the dialog's top-left corner goes on the screen.
    void SetPosition(const QPoint& position) { position_ = position; }

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    Buffer CurrentBuffer() const;
    EndFaceRange& Current() { return buffers_[CurrentBuffer()]; }
    void FillLists();
    void ShowBuffer();
    /// Takes what the controls show into the current buffer; a new end type takes its default lengths.
    void ReadBuffer();
    void OnListChosen(QComboBox* list);
    /// What the current buffer holds for the list.
    int StoredValueOf(const QComboBox* list) const;
    void OnTypeChosen();
    /// The type that the hidden automatic box of a strip area gives, or the radio choice.
    std::optional<int> ChosenType(int type) const;
    bool IsStripArea() const;

    std::array<EndFaceRange, 4> buffers_{};
    bool showOuterNote_ = false;
    std::optional<QPoint> position_;
    /// Of rebar areas: "겹침배근", shown once an area is merged.
    int overlay_ = 0;
    bool overlayShown_ = false;
    AreaKind areaKind_ = AreaKind::General;

    QTabBar* tabs_;
    std::array<QRadioButton*, 4> types_;
    QComboBox* l1_;
    QComboBox* l2_;
    QComboBox* lf_;
    EndFacePicture* picture_;
    QLabel* outerNote_;
    /// Hidden: they carry the merged state of automatic ranges and of the overlay.
    QCheckBox* autoMode_;
    QCheckBox* overlayBox_;
};

} // namespace kestrane
