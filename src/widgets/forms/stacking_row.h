/// Controls side by side where the room allows, one below the other where it does not.
#pragma once

#include "widgets/forms/layout.h"

#include <QWidget>

namespace kestrane {

/// A row of controls that stacks them when it is narrower than they are side by side, so that on a small
/// screen none of them stands beyond the right edge of the window. It asks for the room of the row, and
/// takes as little as the widest of them.
class StackingRow : public QWidget {
public:
    explicit StackingRow(const LayoutItems& items, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    /// True while the controls stand one below the other.
    bool IsStacked() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The least width that holds the controls side by side.
    int LeastRowWidth() const;

    QBoxLayout* layout_;
};

} // namespace kestrane
