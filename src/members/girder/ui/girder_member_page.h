/// The member page of the girder sheets: the mark, Fck and the levels at the start and at the end of a girder
/// or of the buffer of several, with its length. In the scan sheet it edits the template girder of the
/// recognition, shows the mark letters and the recognition colour, and runs the recognition in the drawing.
#pragma once

#include "members/girder/girder_scan.h"
#include "widgets/dialogs/option_page.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class CRbScanOptDlg;
class CSetColorButton;
class GirderRampLink;

class CRbGirderSub0Dlg : public OptionPage {
    Q_OBJECT

public:
    /// With `scanOptions` the page is in scan mode, and works with that page's options.
    CRbGirderSub0Dlg(QoGirder& girder, CRbScanOptDlg* scanOptions, QWidget* parent = nullptr);

    void Shown(int subPage) override;
    bool Check() override;
    bool Store() override;
    /// In scan mode: recognises the girders of the user's selection.
    void FinishInCad(bool accepted) override;

    /// The girders that the last recognition made, in running order.
    NewGirders& FoundGirders() { return found_; }
    /// Whether the last recognition ran and found any.
    bool ScanSucceeded() const { return scanned_; }

private:
    void LoadLists();
    void ShowMember();
    void ApplyToMember();
    void ShowScanText();
    void EditLetters(bool large);
    void Reverse();
    void RunColorMenu();
    /// The scan options, or the sheet's last page when it has none.
    void ShowScanOptionsPage();
    bool IsReadOnly() const;

    QoGirder& girder_;
    CRbScanOptDlg* scanOptions_;
    NewGirders found_;
    bool scanned_ = false;
    QLabel* picture_;
    QComboBox* mark_;
    QLineEdit* scanMark_;
    QComboBox* fck_;
    QLabel* fckNote_;
    QLineEdit* startLevel_;
    QLineEdit* endLevel_;
    GirderRampLink* rampLink_;
    QPushButton* reverse_;
    QLabel* lengthLabel_;
    QLineEdit* length_;
    QWidget* scanGroup_ = nullptr;
    QLabel* largeLetters_;
    QPushButton* setLarge_;
    QLabel* smallLetters_;
    QPushButton* setSmall_;
    CSetColorButton* color_;
    QPushButton* setColor_;
    QPushButton* moreOptions_;
};

} // namespace kestrane
