/// The tab "Etc" of the girder list page: how much further from the girder's ends the main bars of each
/// row stop, the stirrups' extra cover, and the bar slots of an NRC girder. Lengths are millimetres.
#pragma once

#include "schedule/girder_type.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;

namespace kestrane {

class CSetMbGirderDlg;

class CSetMbGirderSub3Dlg : public QWidget {
    Q_OBJECT

public:
    explicit CSetMbGirderSub3Dlg(CSetMbGirderDlg& owner);

    void BindSubPage(MbGirderType* type) { type_ = type; }
    void Fill();
    void Read();
    void SetEditable(bool editable);

private:
    void OnChanged();
    /// The number that the list shows, or after "Other" the one that the user gives from 0 to `max`.
    int ReadValue(QComboBox* list, const QString& caption, int value, int max);
    void ReadNrc(int coverBefore);

    CSetMbGirderDlg& owner_;
    MbGirderType* type_ = nullptr;
    bool filling_ = false;
    std::array<QComboBox*, kGirderRowCount> rowInsets_{};
    QComboBox* stirrupCover_;
    QCheckBox* nrc_;
    QComboBox* nrcSlots_;
};

} // namespace kestrane
