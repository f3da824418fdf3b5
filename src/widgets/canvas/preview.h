/// The picture control of the dialogs: a canvas fitted to its size, with captions and a right-click menu.
#pragma once

#include "records/canvas/canvas.h"

#include <QPointer>
#include <QWidget>

#include <array>

namespace kestrane {

/// Fill the canvas, then call `update`.
class KtDrawRect : public QWidget {
    Q_OBJECT

public:
    /// The menu command that the control carries out itself.
    static constexpr int kSavePictureCommand = 1124;

    explicit KtDrawRect(QWidget* parent = nullptr);

    KtDrawLib& ShownCanvas() { return externalCanvas ? *externalCanvas : canvas; }
    void Render(QPainter& painter);
    /// Asks for a .bmp file and writes the picture as the screen shows it.
    void SavePicture();

    QSize sizeHint() const override;

    KtDrawLib canvas;
    KtDrawLib* externalCanvas = nullptr;
    int fitMargin = 0;
    QPointer<QWidget> companion;     ///< Repainted after this control.
    std::array<QString, 3> captions; ///< Shown up to the first empty one.
    QStringList menuItems;           ///< As `ShowPopupMenu` takes them.
    QList<int> menuCommands;

signals:
    void CommandChosen(int command);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

} // namespace kestrane
