/// "벽체 단차": places a step in the top or the bottom edge of a wall's elevation. PL is its distance along
/// the wall, typed in or picked in the drawing; SH its height, positive up, zero or negative down.
/// Lengths are millimetres.
#pragma once

#include "widgets/forms/form_dialog.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace kestrane {

class CRbWallStepDlg : public FormDialog {
    Q_OBJECT

public:
    static constexpr int kDefaultStepHeight = 300;

    explicit CRbWallStepDlg(QWidget* parent = nullptr);

    int pointDistance = 0;
    int stepHeight = kDefaultStepHeight;
    /// In the wall's top edge, else in its bottom edge.
    bool atTop = false;
    /// PL is given: it cannot be typed or picked, and need not be above 0.
    bool pointFixed = false;

    /// Whether the picture shows a rising step; nothing before one is shown.
    std::optional<bool> GetPictureRising() const { return pictureRising_; }
    /// How many times a picture was drawn.
    int GetPictureLoads() const { return pictureLoads_; }

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    void ReadValues();
    void ChoosePicture();

    QLineEdit* distance_;
    QPushButton* pick_;
    QLineEdit* height_;
    QLabel* picture_;
    std::optional<bool> pictureRising_;
    int pictureLoads_ = 0;
};

} // namespace kestrane
