/// A pop-up column of up to ten pictures, which answers with the one that is clicked.
#pragma once

#include <QDialog>
#include <QPixmap>

#include <array>
#include <optional>

namespace kestrane {

class CXShapeSelectDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMostPictures = 10;

    explicit CXShapeSelectDlg(QWidget* parent = nullptr);

    /// Its white becomes the button's colour. A null picture hides the button.
    void SetPicture(int index, const QPixmap& picture);
    void setVisible(bool visible) override;

    /// On the screen: where the lower left corner goes, when neither coordinate is 0.
    QPoint placement;
    /// Counted from 1.
    std::optional<int> chosen;

private:
    std::array<QPushButton*, kMostPictures> buttons_;
};

} // namespace kestrane
