/// The dialog in which a shape is chosen from the catalogue, or from the user's usual list.
#pragma once

#include "widgets/forms/form_dialog.h"

#include <array>
#include <optional>

class QRadioButton;
class QScrollBar;

namespace kestrane {

class KtDrawRect;
class KtGridCtrl;
struct ShapeFamilyButton;
struct XShapeCode;

/// Whether the dialog's state file asks for the usual list: its "USUAL:" value is not 0.
bool ReadUsualMode(const QString& stateFile);

class CXShapeCodeDlg : public FormDialog {
    Q_OBJECT

public:
    static constexpr int kCellsPerPage = 20;

    /// `current` may be null. With `centre` the dialog opens over the drawing's window.
    explicit CXShapeCodeDlg(const XShapeCode* current = nullptr, bool centre = false,
                            QWidget* parent = nullptr);

    /// After OK a record of the catalogue; until then the one given.
    const XShapeCode* chosen;

protected:
    void OnInitDialog() override;
    bool Validate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* MakeCells();
    QLayout* MakePaging();
    LayoutItems MakeListAndFamilyButtons();

    void LoadUsualList(bool orShipped);
    bool IsUsual(int code) const;
    void FillList(int startCode);
    void SwitchList();
    void Select(std::optional<int> index);
    void JumpToFamily(const ShapeFamilyButton& family, const QWidget& button);

    int GetShownCount() const { return static_cast<int>(shown_.size()); }
    int GetPageCount() const { return (GetShownCount() + kCellsPerPage - 1) / kCellsPerPage; }
    /// The selected shape, while its page is shown.
    const XShapeCode* GetSelectedCellShape() const;
    void ShowPage(int page);
    void DrawPage();

    void OfferUsualMenu();
    void OfferResetMenu();

    KtGridCtrl* codes_;
    std::array<KtDrawRect*, kCellsPerPage> cells_;
    QScrollBar* pages_;
    QRadioButton* usually_;
    QRadioButton* allItems_;

    bool centre_;
    QString stateFile_;
    std::vector<int> usualCodes_;
    std::vector<const XShapeCode*> shown_;
    /// In `shown_`.
    std::optional<int> selected_;
    int page_ = 0;
};

} // namespace kestrane
