/// Lets the user choose from the 256-colour table.
#pragma once

#include <QDialog>

namespace drafter {

class ColorDialog : public QDialog {
public:
    ColorDialog(int initialIndex, QWidget* parent);

    /// 1 to 255, 0 for "by block" or 256 for "by layer".
    [[nodiscard]] int ColorIndex() const { return index_; }

private:
    int index_;
};

} // namespace drafter
