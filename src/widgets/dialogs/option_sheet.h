/// The dialog that hosts a tree of option pages.
#pragma once

#include "platform/strings.h"
#include "widgets/dialogs/option_page.h"
#include "widgets/forms/form_dialog.h"
#include "widgets/windows/window_tools.h"

#include <QPointer>

#include <deque>
#include <optional>

class QLabel;
class QStackedWidget;
class QTabBar;
class QTreeWidgetItem;

namespace kestrane {

class KtInfoBar;
class KtTreeCtrlExt;

/// A node of a sheet's tree: a folder from 1, or a page of it from 1.
struct SheetNode {
    int folder = 1;
    int page = 0;

    /// The node's tree path: "1" for the first folder, "12" for its second page.
    QString Path() const;
    /// Nothing for a path that is no folder and page of one digit each.
    static std::optional<SheetNode> FromPath(QStringView path);
};

struct OptionPageSetup {
    std::any data{}; ///< With `extra`, handed to the page's `Load`.
    qint64 extra = 0;
    int templateId = 0; ///< Names the kind of page for `FindPageIndex` and among parked pages.
    /// 1 to 999: the page is also that tab. Above 1000, for a node without a page: it shows the page whose
    /// key is the code modulo 1000, with the thousands as the sub-page.
    int tabCode = 0;
    QSize extraSize{0, 0}; ///< The sheet grows by this while the page is shown.
};

struct OptionPageEntry {
    QString key;
    QString caption;
    QPointer<OptionPage> page;
    OptionPageSetup setup;
    QTreeWidgetItem* treeItem = nullptr;
};

enum class ExportImport { Hidden = 0, Shown = 1, WithMore = 2 };

/// Add the nodes in tree order, set the public members, and run it with `exec` or `OpenModeless`.
class COptionMainDlg : public FormDialog {
    Q_OBJECT

public:
    explicit COptionMainDlg(const QString& title = u"Option"_s, QWidget* parent = nullptr);
    ~COptionMainDlg() override;

    /// `key` is the node's tree path: "1", "11", "12", "2", "21". The sheet owns `page`; null makes a folder.
    OptionPageEntry& AddPage(const QString& key, const QString& caption, OptionPage* page = nullptr,
                             OptionPageSetup setup = {});
    const std::deque<OptionPageEntry>& Pages() const { return pages_; }
    /// The index of the `n`th entry with that id, counted from 0; -1 when there is none.
    int FindPageIndex(int templateId, int n = 0) const;
    OptionPage* CurrentPage() const;
    void SelectPage(QTreeWidgetItem* item);
    /// Calls each page once. With `stopOnRefusal`, the first that answers false is shown and ends the round.
    bool SendToPages(const std::function<bool(OptionPage&)>& call, bool stopOnRefusal = false);
    void SetExtraButton(ExtraButton which, bool enable, bool show, const std::optional<QString>& text = {});

    /// Beside the drawing button, hidden until a page shows it: the floor above is drawn as well.
    /// A page finds its sheet as its `window()`.
    QCheckBox* WithUpperFloorCheck() const { return withUpperFloor_; }

    /// Hands the sheet, which must be on the heap, to the program's registry of open windows.
    void OpenModeless(int id);
    void LoadPosition(int key1, int key2);
    void SavePosition(int key1, int key2) const;

    void accept() override;
    void reject() override;

    QString firstButtonText;
    QString secondButtonText;
    QString startKey = u"11"_s; ///< A tree path; afterwards, that of the page shown last.
    int treeWidth = 200;
    QPoint position = kCentred; ///< Where the sheet opens; afterwards, where it was.
    bool centre = false;        ///< `position` counts from the centred place.
    ExportImport exportImport = ExportImport::Hidden;
    bool escAllowed = true;
    bool closeBoxAllowed = true;
    bool stopOnRefusal = true; ///< Else a page that refuses stores nothing, and the others apply.
    bool applyShown = true;
    int editableGroup = 0; ///< Above 0, only the pages under this folder can be edited, and drawn.
    int shrinkGroup = 0;   ///< Above 0, the pages under this folder can hide the tree.
    bool enableCadAtStart = false;
    bool editable = true;
    bool treeFollowsButtons = false;
    bool focusOkAtStart = false;
    /// After every page has applied on the Apply button, as to save what they hold. False says that it
    /// failed: the sheet still offers Apply, and Cancel asks before it closes.
    std::function<bool()> afterApply;
    OptionPage* cadPage = nullptr; ///< With one, the sheet closes in the host's command context.
    bool parkedPages = false;      ///< The program keeps the pages, by `templateId`, for the next sheet.

protected:
    void OnInitDialog() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void LayOut();
    void ConnectButtons();
    void PlacePage(OptionPageEntry& entry);
    void AddNode(OptionPageEntry& entry);
    void ShowButtons();
    void PlaceWindow();
    const OptionPageEntry* EntryOf(const QTreeWidgetItem* item) const;
    void ShowEntry(const OptionPageEntry* entry);
    void ShowTab(int tab);
    void LockUnlessEditable(const OptionPageEntry& entry) const;
    QString HeaderText(const OptionPageEntry& entry) const;
    void EnableButtons(bool enable, bool enableApply);
    void OfferExitOnly();
    void ToggleTree();
    bool ApplyPages();
    void OnApply();
    void OnOk();
    void OnCancel();
    void RunToClose(void (COptionMainDlg::*step)());
    void Finish(bool accepted);
    void DetachParkedPages();

    std::deque<OptionPageEntry> pages_;
    QList<QPointer<OptionPage>> parked_;
    const OptionPageEntry* current_ = nullptr;
    KtInfoBar* header_;
    KtTreeCtrlExt* tree_;
    QTabBar* tabs_;
    QStackedWidget* stack_;
    QPushButton* apply_;
    /// Says, while an edit waits for Apply, why OK and the drawing button are off.
    QLabel* applyHint_;
    QPushButton* draw_;
    QPushButton* export_;
    QPushButton* import_;
    QPushButton* more_;
    QPushButton* firstExtra_;
    QPushButton* secondExtra_;
    QPushButton* shrink_;
    QCheckBox* withUpperFloor_;
    QSize expandedSize_;
    std::optional<int> modelessId_;
};

} // namespace kestrane
