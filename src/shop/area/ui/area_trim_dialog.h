/// "태그그룹 Trim": drawn area groups (and the spot-bar groups of the wall drawings) cut at a boundary. A line
/// of two points or a polyline cuts the bars that cross it on the side the user points at; closed polylines
/// inside the areas open "영역배근 Trim", in which the ends of the bars at them are chosen, and OK draws the
/// groups again around them.
#pragma once

#include "core/hosted_window.h"
#include "geometry/poly_set.h"
#include "shop/area/area_trim.h"
#include "widgets/forms/form_dialog.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kestrane {

class UcCadLink;
class UcEntList;
class VyShopRect;

inline constexpr int kTrimDialogId = 30478;

/// The boundary modes of the command.
enum class TrimMode : int { Line = 1, Polyline = 2, InnerAreas = 3 };

class CShopRectTrimDlg : public FormDialog {
    Q_OBJECT

public:
    explicit CShopRectTrimDlg(UcCadLink& link, QWidget* parent = nullptr);
    ~CShopRectTrimDlg() override;

    AreaTrimSettings settings;

    VyShopRect& GetArea() { return *area_; }
    /// The boundary prompt and the line and polyline trims; true only when the dialog is to be shown.
    bool RunTrim(int mode);
    /// The inner areas and the groups, up to showing the dialog.
    bool SelectOpenings();
    /// False, and the start values, without a readable file.
    bool LoadSettings();
    bool SaveSettings() const;
    void ReadControls(const QWidget* clicked = nullptr);
    void UpdateControls();
    void UpdatePicture();

    void accept() override;
    void reject() override;

private:
    void MarkNumberFields();
    bool TrimAtLine(TrimMode mode, const UcPoint& first);
    /// The groups of `tags` cut at the boundary, each keeping the part on the side of its point of `kept`.
    void ApplyLineTrim(UcEntList& tags, const UcEntList& boundary, PointSpan kept);
    void TrimAtOpenings();

    UcCadLink& link_;
    HostedWindow hosted_{this, true};
    /// The drawing of the groups, which the host showed when the dialog opened.
    EndpointToken cadView_ = EndpointToken::None;
    std::unique_ptr<VyShopRect> area_;
    UcPolySet openings_;
    QString settingsPath_;

    QCheckBox* projectCheck_;
    QComboBox* projectList_;
    QCheckBox* hookCheck_;
    QComboBox* hookList_;
    QLineEdit* coverEdit_;
    QCheckBox* virtualLineCheck_;
    QLabel* picture_;
};

/// The command's body: the open dialog when it is shown, else a new trim in `mode` (0 for the last mode
/// chosen).
CShopRectTrimDlg* OpenTrimCommand(UcCadLink& link, int mode, QWidget* owner);

/// The pictures "ShopTrim01" (bars stopping at the inner area, by their cover or with a hook) and
/// "ShopTrim02" (bars running into it by their length).
QPixmap DrawTrimPicture(bool projecting);

} // namespace kestrane
