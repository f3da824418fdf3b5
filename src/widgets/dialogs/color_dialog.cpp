/*
 * Lets the user pick a CAD colour index from swatches, from two palettes or by typing it. Clicks
 * on colour cells and the "by layer" button go through Pick, which writes the edit and then calls
 * ShowColor; typing calls ShowColor directly, so the text is not rewritten under the cursor.
 * ShowColor sets index_, the dialog's answer, and redraws the sample. The answer is kept apart
 * from the edit because that may show a name instead of a number.
 */
#include "widgets/dialogs/color_dialog.h"

#include "base/cad_color.h"
#include "base/number_parse.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "widgets/forms/controls.h"
#include "widgets/pictures/bitmaps.h"

#include <QMouseEvent>
#include <QPainter>

namespace kestrane {
namespace {

constexpr int kByLayer = 0;
constexpr int kLastStandardColor = 9;
constexpr int kFirstGrey = 250;
constexpr int kLastGrey = 255;
constexpr QSize kSwatchSize(24, 22);
constexpr QSize kPaletteCell(16, 12);
constexpr int kHues = 24;
constexpr int kShades = 5;
// The position in this list is the colour index, so the empty entry at 0 must stay. Indexes past
// the end, such as 8 or 250, yield an empty name and are shown as numbers.
const QStringList kColorNames = {{},        u"red"_s,  u"yellow"_s,  u"green"_s,
                                 u"cyan"_s, u"blue"_s, u"magenta"_s, u"white"_s};

/// Cells of colour, one of which is picked by a click; a double click also accepts the dialog.
class ColorCells : public QWidget {
public:
    using IndexAt = std::function<int(int row, int col)>;

    ColorCells(QSize cells, QSize cellSize, IndexAt indexAt, std::function<void(int)> pick)
        : cells_(cells), cellSize_(cellSize), indexAt_(std::move(indexAt)), pick_(std::move(pick))
    {
        // The extra pixel closes the grid at the right and bottom: 24 columns of 16 make 385
        // pixels.
        setFixedSize(cells.width() * cellSize.width() + 1, cells.height() * cellSize.height() + 1);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::darkGray);
        for (int row = 0; row < cells_.height(); ++row) {
            for (int col = 0; col < cells_.width(); ++col) {
                const QPoint corner(col * cellSize_.width() + 1, row * cellSize_.height() + 1);
                // Cells are filled one pixel short of their size, so the dark background shows
                // through as grid lines.
                painter.fillRect(QRect(corner, cellSize_ - QSize(1, 1)), ColorOfIndex(indexAt_(row, col)));
            }
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // The closing grid line belongs to no cell, so a click there is cut back to the last one:
        // x = 384 gives 384 / 16 = 24, which becomes column 23.
        pick_(indexAt_(std::min(event->pos().y() / cellSize_.height(), cells_.height() - 1),
                       std::min(event->pos().x() / cellSize_.width(), cells_.width() - 1)));
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        mousePressEvent(event);
        // The cast relies on the cells standing in a QDialog; they are not usable in a plain
        // window.
        static_cast<QDialog*>(window())->accept();
    }

private:
    QSize cells_;
    QSize cellSize_;
    IndexAt indexAt_;
    std::function<void(int)> pick_;
};

} // namespace

QColor ColorOfIndex(int index)
{
    return FromColorRef(AciToRgb(index).ToStored());
}

CAutoColorDlg::CAutoColorDlg(int index, QWidget* parent)
    : FormDialog(LabelText("Select Color"), parent), index_(index), edit_(MakeEdit("color", 12)),
      current_(new QLabel)
{
    QPushButton* byLayer = MakeButton("byLayer", LabelText("By&Layer"));
    QPushButton* byBlock = MakeButton("byBlock", LabelText("&ByBlock"));
    QLabel* caption = MakeLabel("colorCaption", LabelText("&Color:"));
    byBlock->setEnabled(false);
    caption->setBuddy(edit_);
    SetContent(
        Column({Group(LabelText("Standard Color"), MakeSwatches("standardColors", 1, kLastStandardColor)),
                Row({Group(LabelText("Gray shades"), MakeSwatches("greyShades", kFirstGrey, kLastGrey)),
                     Group(LabelText("Logical Colors"), Row({byLayer, byBlock}))}),
                Group(LabelText("Full Color Palette"),
                      Column({MakePalette("evenShades", false), MakePalette("oddShades", true)}))}),
        {caption, edit_, current_});
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    enterAccepts_ = true;
    connect(byLayer, &QPushButton::clicked, this, [this] { Pick(kByLayer, u"BYLAYER"_s); });
    // Qt sends textEdited for the user's typing but not for setText, so Pick does not come back
    // through here. Text that is not numeric leaves the last index in force.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.isEmpty() || IsNumericText(text))
            ShowColor(ParseInt(text));
    });
    // Comes last because it writes to the edit and the sample label.
    Pick(index);
}

QWidget* CAutoColorDlg::MakeSwatches(const char* name, int first, int last)
{
    return Make<ColorCells>(
        name, QSize(last - first + 1, 1), kSwatchSize, [first](int, int col) { return first + col; },
        [this](int index) { Pick(index, kColorNames.value(index)); });
}

QWidget* CAutoColorDlg::MakePalette(const char* name, bool oddShades)
{
    const int topLeft = oddShades ? 19 : 18;
    return Make<ColorCells>(
        name, QSize(kHues, kShades), kPaletteCell,
        [topLeft](int row, int col) { return topLeft - 2 * row + 10 * col; },
        [this](int index) { Pick(index); });
}

void CAutoColorDlg::Pick(int index, const QString& name)
{
    edit_->setText(name.isEmpty() ? QString::number(index) : name);
    ShowColor(index);
}

void CAutoColorDlg::ShowColor(int index)
{
    index_ = index;
    current_->setPixmap(DrawPicture(kSwatchSize, [index](QPainter& painter) {
        painter.setBrush(ColorOfIndex(index));
        painter.drawRect(QRect({}, kSwatchSize));
    }));
}

} // namespace kestrane
