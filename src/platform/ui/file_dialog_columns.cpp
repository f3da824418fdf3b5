#include "platform/ui/file_dialog_columns.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace kestrane {
namespace {

/// The name of the details view of Qt's own dialog.
constexpr auto kDetailsView = "treeView";
/// Room for the names beside the other columns, in average character widths.
constexpr int kNameCharacters = 40;

} // namespace

void FitFileDialogColumns(QFileDialog& dialog)
{
    auto* details = dialog.findChild<QTreeView*>(QLatin1String(kDetailsView));
    if (!details)
        return;
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    const int width = header->length() + details->fontMetrics().averageCharWidth() * kNameCharacters;
    if (dialog.width() < width)
        dialog.resize(width, dialog.height());
}

} // namespace kestrane
