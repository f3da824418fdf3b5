/// The member page of the column sheets: the mark, Fck, level, storey height or footing depth and footing
/// type of a column or of the buffer of several. In the scan sheet it edits the template column of the
/// recognition, shows the recognition colour and name keywords, and runs the recognition in the drawing.
#pragma once

#include "members/column/column_scanner.h"
#include "widgets/dialogs/option_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class CRbScanOptDlg;
class CSetColorButton;

/// The sheet's result when the footings of all edited columns are to be recognised.
inline constexpr int kRecognizeFootingsResult = 1097;

class CRbColumnSub0Dlg : public OptionPage {
    Q_OBJECT

public:
    /// With `scanOptions` the page is in scan mode, and works with that page's options.
    CRbColumnSub0Dlg(QoColumn& column, CRbScanOptDlg* scanOptions, QWidget* parent = nullptr);

    void Shown(int subPage) override;
    bool Check() override;
    bool Store() override;
    /// In scan mode: recognises the columns of the user's selection.
    void FinishInCad(bool accepted) override;

    /// The columns that the last recognition made.
    QoColumnList& ScanColumns() { return scanColumns_; }
    int sizeCheck = 1;

private:
    /// One column at once; several, when the user agrees, by the opener after the sheet.
    void RecognizeFootings();
    void LoadLists();
    void ShowMember();
    void ApplyToMember();
    void AskOtherHeight();
    void ShowScanText();
    void EditKeywords();
    /// "SetColor" opens the colour dialog, "Set From Entity ..." takes the colour of a picked entity.
    void RunColorMenu();
    /// The scan-option page, or the sheet's last page without one.
    void ShowScanOptionsPage();
    bool IsReadOnly() const;

    QoColumn& column_;
    CRbScanOptDlg* scanOptions_;
    QoColumnList scanColumns_;
    QComboBox* mark_;
    QComboBox* fck_;
    QLabel* fckNote_;
    QLineEdit* level_;
    QLabel* heightLabel_;
    QComboBox* height_;
    QLabel* footingLabel_;
    QComboBox* footing_;
    QCheckBox* sizeCheck_;
    QPushButton* recognizeFooting_;
    QWidget* scanGroup_ = nullptr;
    CSetColorButton* color_;
    QLabel* keywords_;
    QPushButton* setKeywords_;
    QPushButton* colorMenu_;
    QPushButton* moreOptions_;
    QLabel* picture_;
};

} // namespace kestrane
