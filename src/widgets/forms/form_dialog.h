/// The base of the dialogs: bound controls, the OK and Cancel row, and Enter as the way to the next control.
#pragma once

#include "widgets/forms/binder.h"
#include "widgets/forms/layout.h"

#include <QDialog>

class QPushButton;

class QScrollArea;

namespace kestrane {

/// The bound controls are loaded when the dialog is first shown, and stored on OK.
class FormDialog : public QDialog, protected Binder {
    Q_OBJECT

public:
    explicit FormDialog(const QString& title, QWidget* parent = nullptr);
    ~FormDialog() override;

    void setVisible(bool visible) override;
    void accept() override;

protected:
    /// Lays `content` out above the row "`extraButtons` ... 확인 취소", named "ok" and "cancel".
    void SetContent(const LayoutItem& content, const LayoutItems& extraButtons = {});
    /// For a dialog with a layout of its own, which must then hold them.
    QPushButton* OkButton();
    QPushButton* CancelButton();

    /// Runs once before the dialog shows, after the controls were loaded.
    virtual void OnInitDialog() {}
    /// Runs on OK before anything is stored; false keeps the dialog open.
    virtual bool Validate() { return true; }

    void keyPressEvent(QKeyEvent* event) override;

    bool blockEscape_ = false;
    /// Return presses the focused button, else the default one; otherwise it moves on to the next control.
    bool enterAccepts_ = false;

private:
    /// From the first show: the window is kept as large as its content's least size, or as the screen when
    /// that is smaller, with room for the scroll bar then; it is made as tall as the content asks when that
    /// changes, and never smaller than the size the dialog gave it before it opened.
    void KeepContentWhole();
    /// Return in a dialog that it accepts: the focused button, else the default one, is pressed.
    void PressWithEnter();
    /// What the window adds to its content's size.
    QSize AroundContent() const;

    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QScrollArea* content_ = nullptr;
    bool initialised_ = false;
    /// The size the window was last made for its content.
    QSize fitted_;
    /// The size that the dialog gave its window before it first opened, which it stands at least at.
    QSize given_;
};

} // namespace kestrane
