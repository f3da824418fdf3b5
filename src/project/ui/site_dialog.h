/// The dialog of one site: its name, how deep its classification reaches undivided, its bar standard and
/// the shape-code set of its bars.
#pragma once

#include "project/ui/site_catalog.h"
#include "widgets/forms/form_dialog.h"

class QComboBox;
class QLineEdit;

namespace kestrane {

class CSetSiteDlg : public FormDialog {
    Q_OBJECT

public:
    /// `takenNames` are those of the other sites.
    CSetSiteDlg(SiteRecord site, QStringList shapeCodeSets, QStringList takenNames, QWidget* parent = nullptr);

    const SiteRecord& Site() const { return site_; }

    static const QStringList& BarStandardNames();

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    SiteRecord site_;
    QStringList takenNames_;
    QLineEdit* name_;
    QComboBox* classDepth_;
    QComboBox* barStandard_;
    QComboBox* shapeCodeSet_;
};

} // namespace kestrane
