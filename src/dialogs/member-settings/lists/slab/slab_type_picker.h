/// The choice of a standard slab pattern and of the letter that names it in a building.
#pragma once

#include "settings/slab_letter_table.h"
#include "widgets/forms/form_dialog.h"

#include <array>

class QButtonGroup;
class QComboBox;

namespace kestrane {

class KtDrawRect;

class CSetMbSlabTypeListDlg : public FormDialog {
    Q_OBJECT

public:
    /// In change mode the letter and type of the changed row are offered besides the unused ones.
    CSetMbSlabTypeListDlg(const SlabLetterTable& letters, char16_t letter, int standardType, bool changeMode,
                          QWidget* parent = nullptr);

    void setVisible(bool visible) override;

    /// On the screen; (0, 0) for the usual place.
    QPoint position;
    // After OK.
    char16_t chosenLetter = 0;
    int chosenType = 0;

protected:
    bool Validate() override;

private:
    // Buttons up to this number; those past the standard types stay off.
    static constexpr int kTypeButtons = 16;

    void EnableFreeTypes();
    void FillLetters();
    void ShowType(int standardType);

    const SlabLetterTable& letters_;
    bool changeMode_;
    QButtonGroup* typeButtons_;
    KtDrawRect* picture_;
    QComboBox* letter_;
};

} // namespace kestrane
