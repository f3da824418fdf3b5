/// The page "도면 타이틀" of the title sheet dialog: the fields of a drawing's title block over the
/// title sheet drawing, with a picture of its template.
#pragma once

#include "drafting/title_sheet.h"
#include "utilities/ui/sheet_dialog_context.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace kestrane {

class UcCadLink;

class CUtilDrawSheet2Dlg : public QWidget {
    Q_OBJECT

public:
    /// The fields from the building's title sheet file, or the defaults; the concrete strength is the
    /// building's for the kind on the current floor.
    CUtilDrawSheet2Dlg(SheetDialogContext context, QWidget* parent = nullptr);

    bool HasTemplate() const { return hasTemplate_; }
    bool IsValid() const { return hasTemplate_ && drawing_.IsValid(); }
    const TitleSheetDrawing& Fields() const { return drawing_; }

    void ReadControls();
    bool Save() const;
    /// The user places the sheet by its lower left corner; its entities end on the title layer and those
    /// on layer "0" stay out of its group. False when nothing was drawn.
    bool Draw(UcCadLink& link, const QString& templatePath);

signals:
    void ValidityChanged(bool valid);

private:
    void FillCombos();
    void WriteControls();
    void OnEdited();
    void OnKindChanged();
    void ResetProjectName();
    int SelectedKind() const;

    SheetDialogContext context_;
    TitleSheetDrawing drawing_;
    bool hasTemplate_ = false;
    bool filled_ = false;
    QLineEdit* project_;
    QLineEdit* title_;
    QComboBox* serial_;
    QComboBox* number_;
    QComboBox* sheetScale_;
    QComboBox* kind_;
    QComboBox* fck_;
};

} // namespace kestrane
