/// The gallery in which the user chooses the drawn format of a member schedule before its scan, or asks
/// for the sample schedule drawing of the kind. It shows the entries of the scan-format list.
#pragma once

#include "base/member_kind.h"
#include "widgets/dialogs/option_page.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace kestrane {

class BuildingObject;
class CSetColorButton;

/// What the gallery is opened with.
struct ScanGallerySetup {
    MemberKind kind = MemberKind::Girder;
    /// The building whose option "부재명에서 층분리" the gallery shows and saves.
    BuildingObject* building = nullptr;
    /// The format, counted from 1, that recognises the table by its colour; 0 for none.
    int colourFormat = 0;
    /// A CAD colour index; negative when the user designates the table on the screen instead.
    int colour = 0;
};

class COptionMenu3Dlg : public OptionPage {
    Q_OBJECT

public:
    /// The sheet's result when the user asked for the sample drawing.
    static constexpr int kInsertSample = 244;

    COptionMenu3Dlg();

    /// `data` holds a `ScanGallerySetup`.
    void Load(const std::any& data, qint64 extra) override;
    bool IsModified() const override { return false; }
    bool Store() override;
    int GetColour() const { return setup_.colour; }

private:
    void ShowCurrent();
    void UpdateButtons();
    void Move(int step);
    void AskInsert();
    void OnDesignateClicked();
    void PickColour();
    bool IsColourFormatShown() const;

    ScanGallerySetup setup_;
    QLabel* picture_;
    QLabel* caption_;
    QPushButton* prev_;
    QPushButton* next_;
    QPushButton* insert_;
    QCheckBox* splitFloors_;
    QLabel* colourLabel_;
    CSetColorButton* colourButton_;
    QPushButton* set_;
    QCheckBox* designate_;
};

enum class GalleryResult { Cancelled, Scan, InsertSample };

struct GalleryChoice {
    GalleryResult result = GalleryResult::Cancelled;
    int format = 0;
    /// Of the colour format, as the gallery left it.
    int colour = 0;
};

/// Fills the scan-format list with the kind's formats (only the first with `firstOnly`), opens the gallery
/// under `entryCaption` ("보 일람표") at `startFormat`, and empties the list again when it closes.
GalleryChoice RunScanFormatGallery(QWidget* owner, const ScanGallerySetup& setup, const QString& entryCaption,
                                   int startFormat, bool firstOnly = false);

} // namespace kestrane
