/// The letters of a building's slab patterns: which standard type each letter stands for.
#pragma once

#include "settings/slab_letter_table.h"
#include "widgets/forms/form_dialog.h"

class QListWidget;

namespace kestrane {

class KtDrawRect;

/// Edits a copy; OK hands it back to the table it was opened on.
class CSetMbSlabTypeDlg : public FormDialog {
    Q_OBJECT

public:
    explicit CSetMbSlabTypeDlg(SlabLetterTable& letters, QWidget* parent = nullptr);

    void accept() override;

private:
    void Fill(int select = 0);
    /// 0 without a selection.
    char16_t SelectedLetter() const;
    void Refresh();
    void AddLetter();
    void ChangeLetter();
    void DeleteLetter();
    void ClearLetters();
    void ResetLetters();

    SlabLetterTable& letters_;
    SlabLetterTable edited_;
    QListWidget* list_;
    KtDrawRect* picture_;
    QPushButton* add_;
    QPushButton* change_;
    QPushButton* delete_;
    QPushButton* clear_;
    QPushButton* reset_;
};

} // namespace kestrane
