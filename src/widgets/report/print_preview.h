/// The window that shows a report's pages and prints them.
#pragma once

#include <QPrinter>
#include <QWidget>

class QLabel;
class QPrintPreviewWidget;
class QPushButton;

namespace kestrane {

class KtDrawReport;

class KtReportPrintPreview : public QWidget {
    Q_OBJECT

public:
    /// Without `standardRules`, going back and zooming out are offered even where they change nothing.
    KtReportPrintPreview(KtDrawReport& report, bool standardRules);
    ~KtReportPrintPreview() override;

    /// Shows the print dialog first.
    void Print();
    /// Asks for the file.
    void PrintToPdf();

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* MakeCommand(const char* name, const QString& text, const std::function<void()>& command);
    void TurnPages(int count);
    void ToggleTwoPages();
    void Zoom(int steps);
    void UpdateCommands();

    KtDrawReport& report_;
    bool standardRules_;
    int zoomSteps_ = 0;
    QPrinter printer_;
    QPrintPreviewWidget* pages_;
    QLabel* pageNumber_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* twoPages_;
    QPushButton* zoomIn_;
    QPushButton* zoomOut_;
};

} // namespace kestrane
