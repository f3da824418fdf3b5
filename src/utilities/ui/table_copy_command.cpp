#include "utilities/ui/table_copy_command.h"

#include "base/program_caption.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "dialogs/schedule-scan/drawn_table_selection.h"
#include "records/grid_table.h"
#include "utilities/ui/table_copy_window.h"
#include "utilities/ui/utility_frame.h"
#include "widgets/application_services.h"

#include <QCoreApplication>
#include <QPointer>

namespace kestrane {

namespace {

QPointer<CUtilGridCopyDlg>& OpenWindow()
{
    static QPointer<CUtilGridCopyDlg> window;
    return window;
}

} // namespace

void OpenTableCopy(UcCadLink& link, const QString& title, QWidget* parent)
{
    if (OpenWindow() && OpenWindow()->isVisible()) {
        OpenWindow()->raise();
        return;
    }
    if (OpenWindow())
        Services().CloseModeless(CUtilGridCopyDlg::kWindowId);
    RunInCadContext(QCoreApplication::instance(), [&link, title, parent] {
        ShowCommandBar(link, UtilityBarTitle(), {title}, 1);
        UcGridTable table;
        const DrawnTableSelection selection = SelectDrawnTable(link, table);
        CloseCommandBar(link);
        if (!selection.read) {
            if (!selection.warning.isEmpty())
                MessageBox(link, selection.warning);
            return;
        }
        auto* window = new CUtilGridCopyDlg(std::move(table), parent);
        OpenWindow() = window;
        // Closed by its button or Escape, the window goes back to the registry, which destroys it and gives
        // the palette its commands again; the window must first have left the handler that closed it.
        QObject::connect(
            window, &QDialog::finished, QCoreApplication::instance(),
            [] { Services().CloseModeless(CUtilGridCopyDlg::kWindowId); },
            Qt::QueuedConnection);
        Services().OpenModeless(window, CUtilGridCopyDlg::kWindowId);
    });
}

} // namespace kestrane
