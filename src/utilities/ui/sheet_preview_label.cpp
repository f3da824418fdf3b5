/*
 * Fits the PNG that lies beside the template's drawing, under the same base name, into a black
 * label of fixed size, keeping its proportions.
 */
#include "utilities/ui/sheet_preview_label.h"

#include "drafting/support_drawing.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

namespace kestrane {

namespace {

constexpr QSize kPreviewSize{300, 212};

} // namespace

QLabel* MakeSheetPreview(const QString& templateName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("preview"));
    label->setFixedSize(kPreviewSize);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background-color: black;"));
    const QFileInfo drawing(GetSupportDrawingPath(templateName));
    // Only the last suffix is exchanged, so a drawing "a.b.dwg" looks for "a.b.png".
    const QPixmap picture(drawing.dir().filePath(drawing.completeBaseName() + QStringLiteral(".png")));
    if (!picture.isNull())
        label->setPixmap(picture.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return label;
}

} // namespace kestrane
