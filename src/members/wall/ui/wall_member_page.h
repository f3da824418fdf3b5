/// The member page of walls and balcony parapets: mark, Fck, level, height, length and the end extensions
/// ("문턱") of a wall or of the buffer of several, with checks in the drawing of the crossing areas and
/// outer faces. In the scan sheet it edits the template wall of the recognition, shows the recognition
/// colour and name keywords, and runs the recognition in the drawing.
#pragma once

#include "members/wall/wall_scanner.h"
#include "widgets/dialogs/option_page.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class CRbScanOptDlg;
class CSetColorButton;

enum class WallPageMode {
    Member,
    /// A rebar object holds the wall: the page only shows, and the drawing checks stay.
    WithRebar,
    /// The template of the scan.
    Scan,
};

class CRbWallSub0Dlg : public OptionPage {
    Q_OBJECT

public:
    /// `scanOptions` is the scan sheet's option page, which the scan mode needs.
    CRbWallSub0Dlg(QoWall& wall, WallPageMode mode, CRbScanOptDlg* scanOptions = nullptr,
                   QWidget* parent = nullptr);

    void Shown(int subPage) override;
    bool Check() override;
    bool Store() override;
    /// In scan mode: recognises the walls of the user's selection.
    void FinishInCad(bool accepted) override;

    NewWalls& ScannedWalls() { return scanned_; }
    bool ScanSucceeded() const { return scanSucceeded_; }

    /// The threshold text of a wall: "L(300), R(150)", or "NONE".
    static QString FormatEndExtensions(const QoWall& wall);

private:
    bool IsScanMode() const { return mode_ == WallPageMode::Scan; }
    bool IsReadOnly() const;
    bool IsBalcony() const;
    /// The walls that the manager edits, or the page's own.
    QoWallPtrArray GetEditedWalls() const;
    int CountEdited() const;

    void SetUpControls();
    void ShowValues();
    void ApplyValues();
    void ShowScanOptions();
    void AskOtherHeight();
    void EditKeywords();
    void RunColorMenu();
    void ShowScanOptionsPage();
    void ShowEndExtensionMenu();
    /// The checks that only look, offered also while the page is read-only: the outer faces, and the
    /// crossings of several walls.
    void EnableDrawingChecks();

    /// Whether a command that works in the drawing may run now.
    bool CanUseDrawing(bool needsManager) const;
    void CheckInDrawing(bool crossings);
    void UpdateCrossings();
    void ChooseOuterFaces();
    void AddEndExtension();
    void DeleteEndExtension();
    void ResetEndExtensions();
    /// The edited end extension of the page's wall, given to the manager's first edited wall too.
    void TakeEndExtensionChange();

    QoWall& wall_;
    WallPageMode mode_;
    CRbScanOptDlg* scanOptions_;
    NewWalls scanned_;
    bool scanSucceeded_ = false;

    QLabel* picture_;
    QComboBox* mark_;
    QLineEdit* scanMark_;
    QComboBox* fck_;
    QLabel* fckNote_;
    QLineEdit* level_;
    QComboBox* height_;
    QLabel* lengthLabel_;
    QLineEdit* length_;
    QLabel* extensionLabel_;
    QLineEdit* extensions_;
    QPushButton* extensionMenu_;
    QWidget* subTools_;
    QPushButton* showCrossings_;
    QPushButton* updateCrossings_;
    QPushButton* showOuterFaces_;
    QPushButton* chooseOuterFaces_;
    QGroupBox* scanGroup_;
    QLabel* keywords_;
    QPushButton* setKeywords_;
    CSetColorButton* color_;
    QPushButton* colorMenu_;
    QPushButton* moreOptions_;
};

} // namespace kestrane
