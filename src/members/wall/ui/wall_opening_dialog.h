/// "벽체 개구부": places a window or a door in a wall's elevation. PL is the opening's distance along the
/// wall, typed in or picked in the drawing; the width, the sill above the wall's base (none for a door)
/// and the opening's height follow. Lengths are millimetres.
#pragma once

#include "widgets/forms/form_dialog.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace kestrane {

/// The dialog's result when the user asks to pick the point in the drawing; the caller picks it and opens
/// the dialog again with PL set.
inline constexpr int kPickPointResult = 239;

struct WallOpeningInput {
    static constexpr int kWindowSill = 1000;
    /// The least height of a window made from a door too low to keep its top.
    static constexpr int kLeastWindowHeight = 500;

    int pointDistance = 0;
    int width = 1500;
    int sillHeight = kWindowSill;
    int openingHeight = 1000;
    bool isDoor = false;

    /// A door keeps the opening's top: the sill joins the height. A window gets the standard sill out of
    /// the height.
    void SwitchKind(bool door);
};

class CRbWallOpenDlg : public FormDialog {
    Q_OBJECT

public:
    explicit CRbWallOpenDlg(QWidget* parent = nullptr);

    WallOpeningInput values;
    /// The pick button stays disabled.
    bool pickDisabled = false;
    /// On the screen; (0, 0) for none.
    QPoint position;

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    void ShowValues();
    void ReadValues();
    void OnKind();
    void Place();
    void Refuse(QLineEdit* edit, bool distance);

    QLineEdit* distance_;
    QPushButton* pick_;
    QLineEdit* width_;
    QLineEdit* sill_;
    QLabel* sillLabel_;
    QLineEdit* height_;
    QRadioButton* window_;
    QRadioButton* door_;
    QLabel* picture_;
};

} // namespace kestrane
