/// "수직근 타입": the picker of a wall vertical-bar type. A scrolling panel of type pictures, three to a
/// row and two rows in sight; a click on one chooses its type. Each mode offers its own types.
#pragma once

#include "widgets/forms/form_dialog.h"

#include <QScrollArea>

#include <optional>
#include <vector>

namespace kestrane {

class KtButtonST;

/// The types that the picker offers in `mode`, in button order.
const std::vector<int>& GetVBarTypesOfMode(int mode);

/// The panel of pictures; the picker holds it, and a command may show it on its own.
class CRbWallVTypeSubDlg : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int kButtonCount = 12;
    static constexpr int kColumns = 3;

    explicit CRbWallVTypeSubDlg(QWidget* parent = nullptr);

    void SetMode(int mode) { mode_ = mode; }
    void SetType(int code) { type_ = code; }
    int GetType() const { return type_; }
    /// Fills the buttons with the pictures of the mode, the current type marked and scrolled into the
    /// second visible row.
    void Fill();
    /// The offered types, in button order.
    const std::vector<int>& GetOfferedTypes() const { return offered_; }
    KtButtonST* Button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }

signals:
    void TypeChosen(int code);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnButton(int index);

    int mode_ = 0;
    int scrollTo_ = 0;
    int type_ = -1;
    std::vector<int> offered_;
    std::vector<KtButtonST*> buttons_;
};

class CRbWallVTypeDlg : public FormDialog {
    Q_OBJECT

public:
    explicit CRbWallVTypeDlg(QWidget* parent = nullptr);

    void SetMode(int mode) { panel_->SetMode(mode); }
    void SetType(int code) { panel_->SetType(code); }
    int GetType() const { return panel_->GetType(); }
    /// The screen point where the picker's bottom-left corner goes.
    void SetPosition(const QPoint& bottomLeft) { position_ = bottomLeft; }
    CRbWallVTypeSubDlg& Panel() const { return *panel_; }

protected:
    void OnInitDialog() override;

private:
    CRbWallVTypeSubDlg* panel_;
    std::optional<QPoint> position_;
};

/// The bar shape type that the user picks from `mode `page` of the picker, with `type` chosen at first and its
/// corner at `position`; its "..." entry opens the other types. Nothing when the user cancelled.
std::optional<int> PickWallBarType(QWidget* parent, int page, int type, std::optional<QPoint> position = {});

} // namespace kestrane
