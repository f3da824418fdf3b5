/// The nesting program's window: menus, toolbar, result view, and the link to the main program.
#pragma once

#include "nesting/ui/app_data.h"
#include "platform/endpoint_token.h"
#include "platform/workbook/workbook.h"
#include "widgets/report/report_manager.h"

#include <QMainWindow>

namespace kestrane {

class CGridView;

class NestingWindow : public QMainWindow {
public:
    /// With a `host` the main program has started it: it imports the exchange file and optimises at once.
    explicit NestingWindow(std::optional<EndpointToken> host = {});
    ~NestingWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* MakeCommand(const char* name, const QString& text, const std::function<void()>& run,
                         const QIcon& icon = {}, const QKeySequence& keys = {});
    void AddFileCommands(QToolBar& toolbar);
    void AddResultCommands(QToolBar& toolbar);
    void AddViewAndHelpCommands(QToolBar& toolbar);
    void FillRecentFiles(QMenu& menu);

    void ShowProject();
    void UpdateTitle();
    void NewFile();
    void OpenRecentFile(const QString& path);
    void ImportExchange();
    void Optimize();
    void DrawAtCad();
    void OpenManual();

    void CentreOverHost();
    EndpointToken FindPartnerWindow() const;
    bool SendToPartner(qint64 value) const;

    std::optional<EndpointToken> hostWindow_;
    WovAppData data_{this};
    CGridView* view_;
    CReportManager reports_;
    bool hasOfferedLengths_ = false;
    ExportFolderSource replacedExportFolder_;
};

} // namespace kestrane
