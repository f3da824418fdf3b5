/// The page "배근옵션" of the balcony rebar command: the storey height and the slabs of the parapet's floor
/// and of the floor above, each "Auto" or a number, and the heights added above and below, on the template
/// from which every parapet is reinforced.
#pragma once

#include "widgets/dialogs/option_page.h"

class QCheckBox;
class QComboBox;

namespace kestrane {

struct BalconyRebarTemplate;

class CRbBalconyMakeDlg : public OptionPage {
    Q_OBJECT

public:
    explicit CRbBalconyMakeDlg(BalconyRebarTemplate& tpl, QWidget* parent = nullptr);

    bool Store() override;

private:
    void FillLists();
    void ShowValues();
    void ReadValues();

    BalconyRebarTemplate& tpl_;
    QComboBox* storeyHeight_;
    QComboBox* currentSlab_;
    QComboBox* upperSlab_;
    QCheckBox* upperAdded_;
    QComboBox* upperHeight_;
    QCheckBox* lowerAdded_;
    QComboBox* lowerHeight_;
};

} // namespace kestrane
