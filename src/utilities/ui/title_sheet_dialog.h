/// The window "도면 타이틀": the cover page and the drawing title page, each drawing its template into the
/// drawing, with the site's own copies of the templates to open or delete.
#pragma once

#include "utilities/ui/sheet_dialog_context.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTabWidget;

namespace kestrane {

class CUtilDrawSheet1Dlg;
class CUtilDrawSheet2Dlg;
class UcCadLink;

class CUtilDrawSheetDlg : public QDialog {
    Q_OBJECT

public:
    /// The result of "블럭도면 열기": the caller opens `GetTemplatePath` in the host.
    static constexpr int kOpenTemplate = 3;
    /// The result after the serials were numbered again.
    static constexpr int kRenumbered = 0;

    CUtilDrawSheetDlg(UcCadLink& link, SheetDialogContext context, QWidget* parent = nullptr);

    /// The current page's template, the site's own after "프로젝트 전용으로 블럭편집"; a site's own that is
    /// missing is copied from the shipped one first.
    QString GetTemplatePath() const;
    SheetPage CurrentPage() const { return page_; }

    void accept() override;
    void reject() override;

private:
    void OnTabChanged();
    void UpdateOk();
    void ReadHostSettings();
    void SaveHostSettings();
    void Draw();
    void Renumber();
    void OpenTemplate();
    void ShowTemplateMenu();
    void DeleteProjectTemplate();

    UcCadLink& link_;
    SheetDialogContext context_;
    SheetPage page_ = SheetPage::Title;
    bool group_ = false;
    bool projectTemplate_ = false;
    QTabWidget* tabs_;
    CUtilDrawSheet1Dlg* cover_;
    CUtilDrawSheet2Dlg* title_;
    QCheckBox* groupBox_;
    QPushButton* ok_;
    QPushButton* renumber_;
};

} // namespace kestrane
