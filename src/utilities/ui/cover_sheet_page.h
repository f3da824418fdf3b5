/// The page "도면 표지" of the title sheet dialog: the cover's project, name, revision and date, with a
/// picture of the cover template.
#pragma once

#include "drafting/title_sheet_cover.h"
#include "utilities/ui/sheet_dialog_context.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace kestrane {

class UcCadLink;

class CUtilDrawSheet1Dlg : public QWidget {
    Q_OBJECT

public:
    /// The fields from the building's cover file, or the defaults.
    CUtilDrawSheet1Dlg(SheetDialogContext context, QWidget* parent = nullptr);

    /// Whether the template is there; without it the page offers nothing.
    bool HasTemplate() const { return hasTemplate_; }
    bool IsValid() const { return hasTemplate_ && cover_.IsValid(); }
    const CoverSheetDrawing& Fields() const { return cover_; }

    /// The controls into the fields, and the fields into the building's file.
    void ReadControls();
    bool Save() const;
    /// The user places the cover; false when nothing was drawn.
    bool Draw(UcCadLink& link, const QString& templatePath, bool group);

signals:
    void ValidityChanged(bool valid);

private:
    void WriteControls();
    void OnEdited();
    void SetToday();
    void ResetProjectName();

    SheetDialogContext context_;
    CoverSheetDrawing cover_;
    bool hasTemplate_ = false;
    bool filled_ = false;
    QLineEdit* project_;
    QLineEdit* name_;
    QComboBox* revision_;
    QDateEdit* date_;
};

} // namespace kestrane
