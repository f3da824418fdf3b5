/// "점철근": the dialog of a spot-bar drawing, the vertical bars of a wall seen end-on as dots along a line,
/// an arc or a polyline. It holds the spot-bar object, previews it in the drawing after every change and
/// draws it for good on OK; opened by its command menu, which takes the path, or on picked groups to edit
/// them.
#pragma once

#include "shop/wall/ui/wall_bar_dialog.h"
#include "shop/wall/vy_shop_spot.h"

class QRadioButton;

namespace kestrane {

/// Two counter-clockwise half circles that close at the point east of `centre`.
UcCurve MakeCircleCurve(const UcPoint& centre, double radius);

class CShopSpotRebarDlg : public WallBarDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 30142;
    /// The menu's items; `kEditSelected` edits the groups of the command's selection.
    static constexpr int kLineItem = 1;
    static constexpr int kArcItem = 2;
    static constexpr int kPolylineItem = 3;
    static constexpr int kSpacingLinesItem = 4;
    static constexpr int kEditSelected = 100;

    CShopSpotRebarDlg(UcCadLink& link, QWidget* parent);
    ~CShopSpotRebarDlg() override;

    VyShopSpot& Spot() override { return spot_; }
    int CurrentBarIndex() const override;
    /// Sets a type on a layer; the alternate bar follows the main bar's.
    void SetLayerShape(int layer, int type);

    bool RunCommandMenu(int param) override;
    /// The spot-bar groups of the command's selection, edited together; false when it holds none.
    bool EditSelectedGroups();
    /// Replaces the dots of the picked spot-bar groups by lines of a length that the user gives; opens no
    /// dialog, so always false.
    bool ConvertToSpacingLines(UcEntList& selection);
    /// The path from the line section, given its two points and the side of the bars.
    void SetLinePath(const UcPoint& start, const UcPoint& end, int side);

protected:
    void InitControls() override;
    void UpdateControls() override;
    void ReadControls(QWidget* clicked) override;
    void RedrawPreview(bool final) override;
    bool CommitEdit() override;
    bool ReadsBeforeOk() const override { return false; }
    void RestoreGroups() override;
    bool SaveSettings() const override;
    void ShowLaidCount() override;
    int GetShapePickerPage() const override;
    void SetPickedShape(int type) override;
    void OnOwnFloorChange() override;

private:
    void BuildLayout();
    void UpdateCountControls();
    void UpdateAltControls();
    void UpdateSplices();
    void ReadCountAndSpacing();
    void ReadAltBar();
    void ReadSplices(QWidget* clicked);
    void ReadShapeVariants();
    bool PickLinePath(const UcPoint& start);
    bool PickArcPath();
    bool PickPolylinePath();
    /// Tag references until the selection holds a spot-bar group; nothing when cancelled.
    std::optional<UcEntList> PickSpotGroups();
    bool RunMenuItem(int item, const std::optional<UcPoint>& start);
    bool AreGradesAllowed() const;

    VyShopSpot spot_;
    /// Where the cursor stood when the command started.
    UcPoint cursorPoint_;
    int layerSelector_ = 0;
    QCheckBox* altCheck_;
    QCheckBox* pairedCheck_;
    QRadioButton* mainLayer_;
    QRadioButton* altLayer_;
    QComboBox* memberList_;
    QComboBox* wallKindList_;
    QWidget* firstPage_;
    QWidget* secondPage_;
};

} // namespace kestrane
