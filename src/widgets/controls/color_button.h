/// A button filled with a CAD colour; a click lets the user pick another.
#pragma once

#include "widgets/controls/button.h"

namespace kestrane {

class CSetColorButton : public KtButtonST {
    Q_OBJECT

public:
    explicit CSetColorButton(QWidget* parent = nullptr);

    /// Opens the colour picker, as a click does.
    void PickColor();
    void SetColorIndex(int index);
    int GetColorIndex() const { return index_; }
    /// Shows a plain colour and leaves the index.
    void SetButtonColor(const QColor& color);

signals:
    void ColorPicked(int index);

private:
    int index_ = 0;
};

} // namespace kestrane
