/// A picker that shows its choices as pictures on a few large buttons.
#pragma once

#include "widgets/forms/form_dialog.h"

#include <QPixmap>

#include <map>
#include <vector>

class QScrollBar;

namespace kestrane {

class KtButtonST;

/// A click on a picture accepts the dialog with its value in `chosen`.
class CBarTypeDlg : public FormDialog {
    Q_OBJECT

public:
    explicit CBarTypeDlg(QWidget* parent = nullptr, int visibleCount = 3);

    void SetBackground(const QColor& color) { background_ = color; }
    /// A null picture adds nothing.
    void AddPicture(const QPixmap& picture, int value);
    void AddPictureFile(const QString& name, int value);

    std::vector<int> values; ///< One that was added without a picture shows that of its tag style.
    QPoint position;         ///< On the screen, when neither coordinate is 0.
    int chosen = -1;

protected:
    void OnInitDialog() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPixmap PictureAt(int index) const;
    void DrawButtons();
    void Choose(int button);

    std::map<int, QPixmap> pictures_;
    std::vector<KtButtonST*> buttons_;
    QScrollBar* scroll_;
    QColor background_ = Qt::white;
    QSize pictureSize_{120, 60};
};

} // namespace kestrane
