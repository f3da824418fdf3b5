/// The bar-list dialog: the schedule's rows to review and edit before the table is drawn, with the
/// table's settings, filters, the Excel output and the detail list.
#pragma once

#include "barlist/bar_list.h"

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

struct TagEditOptions;
class KtDrawRect;
class KtGridCtrl;

/// What the start of the dialog decided.
enum class BarListStart : int {
    Cancelled = 0,
    Opened = 1,
    /// A drawn table was picked: edit it.
    EditTable = 2,
    TotalSchedule = 3,
    WallAddedBars = 4,
    WallUBars = 5,
    Couplers = 6,
};

class CShopBarListDlg : public QDialog {
    Q_OBJECT

public:
    enum class Mode { NewSchedule = 0, EditTable = 1 };

    explicit CShopBarListDlg(Mode mode, QWidget* parent = nullptr);
    ~CShopBarListDlg() override;

    UcBarList& List() { return list_; }
    UcBarList& DeletedBars() { return deleted_; }
    Mode GetMode() const { return mode_; }
    KtGridCtrl& Grid() const { return *grid_; }

    /// Selects tags (or, by keyword, another schedule command) and gathers the list.
    BarListStart StartNew(bool fullCommandBar);
    /// Reads a drawn table back: from `tables` when given, else from one the user picks.
    BarListStart StartEdit(UcEntList* tables);
    /// Fills the controls from the list; runs before the dialog shows.
    void Init();

    void FillGrid();
    void ShowOptions();
    /// Chooses the member attribute of a new schedule from its bars, or leaves it for the user to choose.
    void ProposeMemberAttribute();
    void ReadOptions();
    void OnRowSelected(int row);
    void SelectItemRow(const UcRebar* item);
    void OnDelete();
    /// A bar entered by hand, through the tag dialog.
    void OnAdd();
    /// The selected items, edited together through the tag dialog.
    void OnModify();
    /// Opens the tag dialog on `bar`; tests replace it.
    std::function<bool(UcRebar& bar, const TagEditOptions& locks)> editBar;
    void OnMergeOrSortToggled();
    void OnUtilityMenu(int entry);
    bool CheckBeforeMake();
    /// "집계표 작성": false when the table cannot be made yet.
    bool OnMakeTable();
    /// In the host's command context.
    void DrawTable();
    void OnExcel(const QString& savePath = {});
    void OnDetailList(int form);
    void OnAddLists();
    /// The tags of the one selected row, outlined in the drawing.
    void OnTagFind();
    void OnArcInfo();
    /// Opens the tag editor on the one tag of the selected row; the schedule takes the edited tag back
    /// once the editor closes.
    void OnTagEdit();
    void AfterTagEdit();
    /// The one selected row's item, or null.
    UcRebar* SingleSelectedItem() const;
    bool CanEditTags() const;
    /// The deferred steps of the dialog, which run in the host's command context.
    void RunInCad(std::function<void()> step);

    bool LoadDialogSettings();
    bool SaveDialogSettings() const;
    QString GetDialogSettingsPath() const;

    /// The first start after opening: selects the first row and tells of zero counts and duplicates.
    void OnOpened();

private:
    void BuildControls();
    void SetRow(int row, UcRebar* item);
    void UpdateTotalRow(bool removeOld);
    QPixmap GetShapeImage(int shapeCode);
    UcRebar* ItemOfRow(int row) const;
    std::vector<UcRebar*> SelectedItems() const;
    void Recollect();
    /// Marks the tags in the drawing until the user presses Enter, then closes the dialog.
    void ShowTags(const std::vector<UcEntId>& tags, const QString& prompt);
    /// Answers true when the user chose to see the tags, which closes the dialog.
    bool OfferToShowTags(const std::vector<UcEntId>& tags, const QString& question, const QString& prompt);
    /// Tells of tags that the list could not read and left out.
    void ReportUnreadableTags();

    Mode mode_;
    UcBarList list_;
    UcBarList deleted_;
    bool doubleClickFinds_ = false;
    bool leaderLines_ = false;
    /// Why a new schedule waits for its member attribute, as the bars proposed none.
    QString chooseAttributeFirst_;
    const UcRebar* reselect_ = nullptr;
    std::vector<UcEntId> duplicatedTags_;
    /// The tags of a member's sheet drawn again beside the first.
    std::vector<UcEntId> redrawnTags_;
    double redrawScale_ = 0;
    std::map<int, QPixmap> shapeImages_;

    KtGridCtrl* grid_;
    KtDrawRect* preview_;
    QPushButton* make_;
    QPushButton* cancel_;
    QPushButton* deleteRows_;
    QPushButton* addLists_;
    /// Says that the schedule opened without tags, for bars entered by hand.
    QLabel* noTagsNote_;
    QPushButton* utility_;
    QPushButton* excel_;
    QPushButton* detailList_;
    QPushButton* tagFind_;
    QPushButton* tagMenu_;
    QCheckBox* arcInfo_;
    double arcInfoScale_ = 0;
    /// While the tag editor is open on one of the list's tags.
    struct TagEditState {
        UcEntId marker;
        UcEntId tag;
        int index = kSingleTagIndex;
        QPointer<QWidget> editor;
    } tagEdit_;
    QTimer* tagEditTimer_ = nullptr;
    QCheckBox* doubleClickFind_;
    QCheckBox* leaders_;
    QLineEdit* title_;
    QLineEdit* startNumber_;
    QComboBox* scale_;
    QComboBox* rowsPerPage_;
    QLabel* colorMemberLabel_;
    QComboBox* colorMemberKind_;
    QCheckBox* memberNameColumn_;
    QCheckBox* memberNameSorting_;
    QCheckBox* shapeCodeColumn_;
    QCheckBox* merge_;
    QCheckBox* couplerNote_;
    QComboBox* quantityHeader_;
    QCheckBox* gradeWithSize_;
    QCheckBox* seismicS_;
    QCheckBox* longBarSplit_;
    QComboBox* longBarKind_;
    QCheckBox* perGradeTables_;
    QCheckBox* tagUpdate_;
    QCheckBox* arrowColors_;
    QCheckBox* hookRemoval_;
};

/// Commands 400, 401 and 402. Answers the dialog it opened, or null, and what the start decided.
std::pair<CShopBarListDlg*, BarListStart> OpenBarListDialog(int mode, QWidget* parent, UcEntList* tables);

} // namespace kestrane
