/// The page "슬라브" of the detailing options: the slab option group (bent and cut bars, distances,
/// tolerances), the deck slab bars, and the letters by which the building names the standard slab types.
#pragma once

#include "dialogs/rebar-settings/detailing_option_page.h"
#include "platform/program_language.h"
#include "schedule/slab_type.h"
#include "settings/deck_bar_set.h"

class QListWidget;

namespace kestrane {

class KtDrawRect;

class CSetRbSlabDlg : public DetailingOptionPage {
    Q_OBJECT

public:
    explicit CSetRbSlabDlg(QWidget* parent = nullptr);

    /// The building's own minimum neck-anchor length (option 1) is not this page's.
    bool Store() override;
    /// The letter table goes with the options.
    void ResetGroup() override;
    void ExportGroup() override;
    void ImportGroup() override;
    void AskCutBarProjection();

    void AddLetter();
    void ChangeLetter();
    void DeleteLetter();
    void ClearLetters();

protected:
    void CopySections(const StdSettingsDB& from, StdSettingsDB& to) const override;
    void Refill() override;

private:
    /// What the page's file holds beyond the tag.
    struct SlabFile {
        OptionTable options;
        std::vector<MbSlabType> types;
        SlabLetterTable letters;
    };

    void BindBarSizes(QComboBox* list, SlabOption on, SlabOption sizes);
    void BindCutBarProjections();
    void FillLetterList(int select = 0);
    void ShowLetter();
    char16_t SelectedLetter() const;
    LayoutItem MakeLetterGroup();

    DeckBarSet deck_;
    std::vector<MbSlabType> importedTypes_; ///< Only from a file, and only into the next file.
    QComboBox* straightSizes_ = nullptr;
    QComboBox* singleSpanSizes_ = nullptr;
    QLineEdit* cutBarProjections_ = MakeEdit("cutBarProjections", 14);
    QListWidget* letters_ = nullptr;
    KtDrawRect* letterPicture_ = nullptr;
    QPushButton* addLetter_ = MakeButton("addLetter", LabelText("Add"));
    QPushButton* changeLetter_ = MakeButton("changeLetter", LabelText("Change"));
    QPushButton* deleteLetter_ = MakeButton("deleteLetter", LabelText("Delete"));
    QPushButton* clearLetters_ = MakeButton("clearLetters", LabelText("Clear"));
};

} // namespace kestrane
