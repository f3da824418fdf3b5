/// The dialog "슬래브 구간대": the band ratios of slab panels. In the command "구간대 작도" it stays beside
/// the drawing over the panels the user outlined and draws their band lines on OK; the four-edge slab page
/// opens it modally to edit the ratios of the selected slabs, drawing nothing.
#pragma once

#include "cadlink/read_options.h"
#include "shop/slab/zone_bands.h"
#include "widgets/forms/form_dialog.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace kestrane {

class UcCadLink;

class CShopSlabGuganDlg : public FormDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 30407;

    enum class Use { Command, Embedded };

    /// In command use the settings come from the building's file.
    explicit CShopSlabGuganDlg(Use use, QWidget* parent = nullptr);
    ~CShopSlabGuganDlg() override;

    /// The selected slabs' common values; -999 for a ratio or flag that differs.
    void SetValues(double xRatio, double yRatio, int lxFlag);
    void GetValues(double& xRatio, double& yRatio, int& lxFlag) const;

    /// The outlines of the command, and the dialog shown beside the drawing. `kind` 1 or 2 forces the input
    /// kind, 0 takes the one last used. False, with nothing left in the drawing, when the user gave none.
    bool PickPanels(int kind);
    /// The band lines of every outline.
    void DrawBands();

    const ZoneBandSettings& GetSettings() const { return settings_; }
    bool IsEmbedded() const { return use_ == Use::Embedded; }

    void accept() override;
    void reject() override;

protected:
    void OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct SideControls {
        QCheckBox* on = nullptr;
        QButtonGroup* choices = nullptr;
        QLineEdit* ratio = nullptr;
    };

    SideControls MakeSide(const char* prefix, const QString& title);
    QLayout* LayOutSide(const SideControls& side) const;
    void ReadControls();
    void WriteControls();
    void OnChoiceClicked();
    /// OK and Cancel of the command, in the host's command context.
    void FinishInCad();
    void CancelInCad();
    void EraseZoneBandOutlines();

    Use use_;
    UcCadLink& link_;
    ZoneBandSettings settings_;
    QString cfgPath_;
    std::vector<PointList> outlines_;
    EntIdList tempOutlines_;
    SideControls x_;
    SideControls y_;
    QCheckBox* spanBase_ = nullptr;
};

/// Command 322: closes an open band dialog, then asks for the panels and opens a new one.
CShopSlabGuganDlg* RunZoneBandCommand(QWidget* parent, int kind);
/// Enables the command window again and closes the band dialog.
void CloseZoneBandDialog();

} // namespace kestrane
