/// The list grid of the administration and register pages: a frame line drawn around it on its parent, a
/// heading band in the page's colour, and rows written one after another at a counter, with one empty row
/// always after the last.
#pragma once

#include "widgets/grid/grid.h"

#include <QPointer>

namespace kestrane {

class CSubGridWnd2 : public KtGridCtrl {
    Q_OBJECT

public:
    /// The frame and heading colours of the pages.
    static constexpr QRgb kFrameColor = 0x36578C;
    static constexpr QRgb kHeadingColor = 0xCFD7EB;
    /// The most texts that one added row takes.
    static constexpr int kRowTexts = 5;

    explicit CSubGridWnd2(QWidget* parent = nullptr);

    QColor GetFrameColor() const { return frame_; }
    /// The colour of the lines between the cells, and of the heading cells.
    void SetGridLineColor(const QColor& color);
    void SetFixedCellColor(const QColor& color);

    /// Writes the texts (the first `kRowTexts`) into the counter's row, moves the counter on and keeps one
    /// empty row after it; the row written.
    int AddRow(const QStringList& texts, Qt::Alignment format = kCellCentre);
    /// The number in the first column, the text in the second.
    int AddRow(int number, const QString& text, Qt::Alignment format = kCellCentre);
    /// Removes every row below the headings and sets the counter back to the first of them.
    void ClearRows();
    /// The row that the next `AddRow` writes.
    int GetRowCounter() const { return counter_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void WatchParent();
    void PaintFrame();
    /// The parent's area of the frame line.
    QRect FrameRect() const;

    QColor frame_ = QColor::fromRgb(kFrameColor);
    QPointer<QWidget> watched_;
    int counter_ = 0;
};

} // namespace kestrane
