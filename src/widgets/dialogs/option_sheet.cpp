/*
 * Hosts a tree of option pages in one dialog and takes them from loading through checking and
 * storing to release. The tree's current item decides which page is shown: the tabs, the start key
 * and a refusing page all select an item, and that leads to ShowEntry. Pages answer through
 * signals that switch the sheet's buttons. Apply and OK share one pass that checks pages before it
 * stores them, and OK and Cancel meet in Finish. The entries must be added before the dialog
 * starts, because the tree, the stack and the tabs are built from them once, in OnInitDialog.
 */
#include "widgets/dialogs/option_sheet.h"

#include "base/messages.h"
#include "platform/program_language.h"
#include "widgets/application_services.h"
#include "widgets/controls/info_bar.h"
#include "widgets/dialogs/option_post.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/grid/grid_view.h"
#include "widgets/pictures/stock_pictures.h"
#include "widgets/trees/tree.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/scrolled_content.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>

namespace kestrane {
namespace {

// Splits a tab code into sub-page and key: 2012 on a node without a page shows the page with key
// "12" as sub-page 2.
constexpr int kSubPageBase = 1000;
constexpr int kHeaderFontHeight = 20;
constexpr QColor kHeaderText(0xFA, 0xFA, 0xFA);
constexpr int kLeftCentre = 4;
const QString kCancelText = u"취소 (&C)"_s;
const QString kExitText = u"종료 (&X)"_s;
const QString kApplyHint = u"먼저 적용 (A)하십시오"_s;
const QString kApplyHintDetail = u"바꾼 값을 적용 (A)하면 확인과 배근도 (D)를 다시 누를 수 있습니다."_s;
const QString kPositionFile = u"OptionPost"_s;

bool IsTab(const OptionPageEntry& entry)
{
    return entry.setup.tabCode > 0 && entry.setup.tabCode < kSubPageBase;
}

// Group 0 contains no entry. Otherwise the start of the key decides, so a folder belongs to its
// own group together with the pages under it.
bool IsInGroup(const OptionPageEntry& entry, int group)
{
    return group > 0 && entry.key.startsWith(TreeIndexToPathChar(group));
}

/// Where a page keeps its own size policy while another page is shown.
constexpr const char* kOwnSizePolicy = "ownSizePolicy";

/// The stack asks for the room of the page shown, not of its tallest page: a page that fits the screen is
/// shown whole, and only one that does not scrolls.
void SizeStackToCurrentPage(QStackedWidget& stack)
{
    for (int index = 0; index < stack.count(); ++index) {
        QWidget* page = stack.widget(index);
        // The policy is saved on the first pass only. On a later pass the page may already carry
        // the Ignored policy, and saving that would lose its own.
        if (!page->property(kOwnSizePolicy).isValid())
            page->setProperty(kOwnSizePolicy, QVariant::fromValue(page->sizePolicy()));
        const bool shown = page == stack.currentWidget();
        page->setSizePolicy(shown ? page->property(kOwnSizePolicy).value<QSizePolicy>()
                                  : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
    }
    stack.updateGeometry();
}

} // namespace

// Folder 2 with page 3 gives "23"; page 0 stands for the folder itself and gives "2".
QString SheetNode::Path() const
{
    return page > 0 ? u"%1%2"_s.arg(folder).arg(page) : QString::number(folder);
}

std::optional<SheetNode> SheetNode::FromPath(QStringView path)
{
    const auto digit = [](QChar c) {
        return c >= u'1' && c <= u'9' ? std::optional(c.unicode() - u'0') : std::nullopt;
    };
    // "12" becomes folder 1, page 2, and "3" becomes folder 3, page 0. "10" and "123" give
    // nothing, because 0 is not accepted as a digit and a path has at most two characters.
    if (path.isEmpty() || path.size() > 2 || !digit(path[0]) || (path.size() == 2 && !digit(path[1])))
        return std::nullopt;
    return SheetNode{*digit(path[0]), path.size() == 2 ? *digit(path[1]) : 0};
}

COptionMainDlg::COptionMainDlg(const QString& title, QWidget* parent)
    : FormDialog(title, parent), header_(Make<KtInfoBar>("header")), tree_(Make<KtTreeCtrlExt>("pageTree")),
      tabs_(Make<QTabBar>("pageTabs")), stack_(new QStackedWidget),
      apply_(MakeButton("apply", u"적용 (&A)"_s)), applyHint_(Make<QLabel>("applyHint")), draw_(MakeButton("drawRebar", u"배근도 (&D)"_s)),
      export_(MakeButton("export", LabelText("Export (&E)"))),
      import_(MakeButton("import", LabelText("Import (&I)"))), more_(MakeButton("more", u"..."_s)),
      firstExtra_(MakeButton("firstExtra", {})), secondExtra_(MakeButton("secondExtra", {})),
      shrink_(MakeButton("shrink", LabelText("Shrink "))),
      withUpperFloor_(MakeCheck("withUpperFloor", u"상부층 연속"_s))
{
    LayOut();
    ConnectButtons();
}

COptionMainDlg::~COptionMainDlg()
{
    // The child widgets are destroyed after this class's own members, so a signal from the tree or
    // a page at that point would run a slot on a half-destroyed sheet.
    tree_->disconnect(this);
    for (const OptionPageEntry& entry : pages_) {
        if (entry.page)
            entry.page->disconnect(this);
    }
    // Parked pages must lose their parent before the base destructor deletes the children, or the
    // program would lose the pages it keeps.
    DetachParkedPages();
    // A filled tree shows that OnInitDialog ran and registered this sheet; a sheet that was never
    // started leaves the registration alone.
    if (tree_->topLevelItemCount() > 0)
        Services().SetOpenOptionSheet(nullptr);
}

void COptionMainDlg::LayOut()
{
    header_->SetFont(u"Arial"_s, kHeaderFontHeight);
    header_->SetTextColor(kHeaderText);
    header_->SetGradient(Qt::Horizontal, Qt::black, palette().color(QPalette::Button));
    tabs_->setExpanding(false);
    withUpperFloor_->hide();
    shrink_->setIcon(GetStockPicture(StockPicture::Back));
    OkButton()->setText(u"확인 (&O)"_s);
    CancelButton()->setText(kCancelText);
    applyHint_->setText(kApplyHint);
    applyHint_->setToolTip(kApplyHintDetail);
    applyHint_->hide();
    setLayout(Column({Grow(Row({tree_, Grow(Column({header_, tabs_, Grow(new ScrolledContent(stack_))}))})),
                      Row({shrink_, export_, import_, more_, firstExtra_, secondExtra_, Stretch(),
                           applyHint_, withUpperFloor_, draw_, OkButton(), CancelButton(), apply_})}));
}

void COptionMainDlg::ConnectButtons()
{
    // The page is looked up at the click, not when connecting, so one connection serves whichever
    // page is shown then.
    const auto toCurrentPage = [this](QPushButton* button, auto call) {
        connect(button, &QPushButton::clicked, this, [this, call] {
            if (OptionPage* page = CurrentPage())
                call(*page);
        });
    };
    toCurrentPage(export_, [](OptionPage& page) { page.Export(); });
    toCurrentPage(import_, [](OptionPage& page) { page.Import(false); });
    toCurrentPage(more_, [](OptionPage& page) { page.Import(true); });
    toCurrentPage(draw_, [](OptionPage& page) { page.DrawRebar(); });
    toCurrentPage(firstExtra_, [](OptionPage& page) { page.PressExtraButton(ExtraButton::First); });
    toCurrentPage(secondExtra_, [](OptionPage& page) { page.PressExtraButton(ExtraButton::Second); });
    connect(apply_, &QPushButton::clicked, this, &COptionMainDlg::OnApply);
    connect(shrink_, &QPushButton::clicked, this, &COptionMainDlg::ToggleTree);
    connect(tabs_, &QTabBar::currentChanged, this, &COptionMainDlg::ShowTab);
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](const QTreeWidgetItem* item) { ShowEntry(EntryOf(item)); });
}

OptionPageEntry& COptionMainDlg::AddPage(const QString& key, const QString& caption, OptionPage* page,
                                         OptionPageSetup setup)
{
    if (page) {
        page->setParent(this);
        page->hide();
    }
    // Adding to the end of a deque leaves references to its elements valid, so the returned entry
    // can still be used after further pages are added.
    return pages_.emplace_back(OptionPageEntry{key, caption, page, std::move(setup)});
}

int COptionMainDlg::FindPageIndex(int templateId, int n) const
{
    for (int index = 0; index < std::ssize(pages_); ++index) {
        // The count goes down only on a matching id, because && skips the second test otherwise.
        // With n = 1 the first match lowers it to 0 and the second match is returned.
        if (pages_[index].setup.templateId == templateId && n-- == 0)
            return index;
    }
    return -1;
}

OptionPage* COptionMainDlg::CurrentPage() const
{
    return current_ ? current_->page : nullptr;
}

// The order matters: pages are placed and loaded before a node is selected, and the window is
// placed once its size is settled.
void COptionMainDlg::OnInitDialog()
{
    blockEscape_ = !escAllowed;
    tree_->setFixedWidth(treeWidth);
    ShowButtons();
    for (OptionPageEntry& entry : pages_) {
        PlacePage(entry);
        AddNode(entry);
    }
    tree_->expandToDepth(0);
    tabs_->setVisible(tabs_->count() > 0);
    adjustSize();
    // Qt's adjustSize limits a window to a part of the screen, so the sheet is widened again to
    // the full size its layout asks for.
    resize(size().expandedTo(sizeHint()));
    QTreeWidgetItem* start = TreeFindItemByPath(*tree_, startKey);
    // A start key that names no node falls back to the first node of the tree.
    SelectPage(start ? start : tree_->topLevelItem(0));
    PlaceWindow();
    // This has to follow SelectPage, which gives the focus to the tree.
    if (focusOkAtStart)
        OkButton()->setFocus();
    if (enableCadAtStart)
        Services().EnableCadWindow();
    if (!editable)
        OfferExitOnly();
    Services().SetOpenOptionSheet(this);
}

// Settles which page an entry shows, then puts that page on the stack, connects it and loads it.
void COptionMainDlg::PlacePage(OptionPageEntry& entry)
{
    if (!entry.page) {
        const QString key = QString::number(entry.setup.tabCode % kSubPageBase);
        const auto shared = std::ranges::find(pages_, key, &OptionPageEntry::key);
        // A node that borrows another entry's page returns here, so the shared page is stacked,
        // connected and loaded once, through its own entry.
        if (entry.setup.tabCode > kSubPageBase && shared != pages_.end())
            entry.page = shared->page;
        return;
    }
    if (parkedPages) {
        auto* kept = qobject_cast<OptionPage*>(Services().FindParkedModeless(entry.setup.templateId));
        // A page the program has kept replaces the newly made one, unless this sheet already uses
        // it. With two entries of one template id, the first takes the kept page and the second
        // stays with its own.
        const bool takeOver = kept && !parked_.contains(kept);
        // The page for the closing step has to follow the swap, or Finish would call a page that
        // is not on this sheet.
        if (takeOver && cadPage == entry.page)
            cadPage = kept;
        if (takeOver)
            entry.page = kept;
        if (takeOver || (!kept && Services().ParkModeless(entry.page, entry.setup.templateId)))
            parked_ << entry.page;
    }
    OptionPage* page = entry.page;
    stack_->addWidget(page);
    connect(page, &OptionPage::ButtonsRequested, this, &COptionMainDlg::EnableButtons);
    connect(page, &OptionPage::ExitOnlyRequested, this, &COptionMainDlg::OfferExitOnly);
    connect(page, &OptionPage::CloseRulesRequested, this, [this](bool closeBox, bool treeFollows) {
        closeBoxAllowed = closeBox;
        treeFollowsButtons = treeFollows;
    });
    connect(page, &OptionPage::ExtraButtonRequested, this, [this](ExtraButton which, bool enable, bool show) {
        SetExtraButton(which, enable, show, which == ExtraButton::First ? firstButtonText : secondButtonText);
    });
    // Loading comes after the connections, so that requests a page emits while it loads already
    // reach the sheet.
    page->Load(entry.setup.data, entry.setup.extra);
}

// Needs the entry's page settled by PlacePage, since a node without one gets the folder picture.
void COptionMainDlg::AddNode(OptionPageEntry& entry)
{
    entry.treeItem = TreeInsertItem(*tree_, entry.key, entry.caption,
                                    GetStockPicture(entry.page ? StockPicture::Page : StockPicture::Folder));
    if (IsTab(entry)) {
        // The first tab added becomes current and signals it, which would select a page while the
        // tree is still being filled.
        const QSignalBlocker quiet(tabs_);
        tabs_->addTab(entry.caption);
    }
}

void COptionMainDlg::ShowButtons()
{
    export_->setVisible(exportImport != ExportImport::Hidden);
    import_->setVisible(exportImport != ExportImport::Hidden);
    more_->setVisible(exportImport == ExportImport::WithMore);
    apply_->setVisible(applyShown);
    apply_->setEnabled(false);
    applyHint_->hide();
    draw_->setVisible(editableGroup > 0);
    shrink_->setVisible(shrinkGroup > 0);
    SetExtraButton(ExtraButton::First, true, true, firstButtonText);
    SetExtraButton(ExtraButton::Second, true, true, secondButtonText);
}

// A null or kCentred position centres the window, and other positions are taken as screen
// coordinates. With `centre` set, a position of (30, 20) instead moves the window 30 right and 20
// down from the centred place.
void COptionMainDlg::PlaceWindow()
{
    if (position == kCentred || centre || position.isNull())
        CentreWindow(GetOwnerRect(*this), *this);
    if (position != kCentred && !position.isNull())
        move(centre ? pos() + position : position);
}

const OptionPageEntry* COptionMainDlg::EntryOf(const QTreeWidgetItem* item) const
{
    // A folder stands for its first page.
    auto entry = std::ranges::find(pages_, item, &OptionPageEntry::treeItem);
    // Entries stand in tree order, so walking forward from a folder reaches its first page.
    while (entry != pages_.end() && !entry->page)
        ++entry;
    // The search for a null item could match an entry that has no tree item yet, so null is ruled
    // out here.
    return item && entry != pages_.end() ? &*entry : nullptr;
}

void COptionMainDlg::SelectPage(QTreeWidgetItem* item)
{
    tree_->setFocus();
    // Setting the item that is already current emits no change, so the page is shown directly in
    // that case.
    if (item == tree_->currentItem())
        ShowEntry(EntryOf(item));
    else
        tree_->setCurrentItem(item);
}

// Switches the sheet to an entry's page and brings the buttons, tabs, header and size in line with
// it. A null entry leaves all as it is.
void COptionMainDlg::ShowEntry(const OptionPageEntry* entry)
{
    if (!entry)
        return;
    // Only the difference between the two pages is added: going from an extra size of 50x0 to
    // 80x20 grows the sheet by 30x20, and going back takes the same amount off.
    const QSize growth = entry->setup.extraSize - (current_ ? current_->setup.extraSize : QSize(0, 0));
    current_ = entry;
    // The next sheet starts by this path, which differs from the key where keys leave gaps.
    startKey = TreeGetItemPath(*tree_, entry->treeItem);
    // Both extra buttons are hidden before `Shown` runs, since the page may ask for them there;
    // hiding them afterwards would undo its request.
    SetExtraButton(ExtraButton::First, false, false);
    SetExtraButton(ExtraButton::Second, false, false);
    stack_->setCurrentWidget(entry->page);
    SizeStackToCurrentPage(*stack_);
    entry->page->Shown(entry->setup.tabCode > kSubPageBase ? entry->setup.tabCode / kSubPageBase : 0);
    LockUnlessEditable(*entry);
    tabs_->setVisible(IsTab(*entry));
    if (IsTab(*entry)) {
        // The tree has already chosen this page, so the tab follows silently instead of sending
        // the choice back through ShowTab.
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(entry->setup.tabCode - 1);
    }
    header_->SetText(HeaderText(*entry));
    // While an edit waits for Apply the drawing button stays off, and changing pages must not turn
    // it on.
    if (!apply_->isEnabled())
        draw_->setEnabled(IsInGroup(*entry, editableGroup));
    shrink_->setVisible(IsInGroup(*entry, shrinkGroup));
    resize(size() + growth);
}

// Runs after `Shown`, so controls that the page set up there are locked as well. With group 0
// nothing is locked.
void COptionMainDlg::LockUnlessEditable(const OptionPageEntry& entry) const
{
    if (editableGroup > 0 && !IsInGroup(entry, editableGroup))
        SetDlgChildrenEditable(entry.page, false, true);
}

void COptionMainDlg::ShowTab(int tab)
{
    const auto entry =
        std::ranges::find(pages_, tab + 1, [](const auto& each) { return each.setup.tabCode; });
    // When there is no current tab Qt reports -1, and the search would then look for code 0, which
    // ordinary pages have. The test on `tab` rules that out.
    if (tab >= 0 && entry != pages_.end())
        tree_->setCurrentItem(entry->treeItem);
}

// Takes the caption of the last entry without a page before this one: folder "Beam" and page
// "Bars" give "Beam - Bars" after two spaces. The loop compares addresses, so the entry must be an
// element of pages_, not a copy.
QString COptionMainDlg::HeaderText(const OptionPageEntry& entry) const
{
    QString folder;
    for (auto before = pages_.begin(); &*before != &entry; ++before) {
        if (!before->page)
            folder = before->caption + u" - "_s;
    }
    return u"  "_s + folder + entry.caption;
}

bool COptionMainDlg::SendToPages(const std::function<bool(OptionPage&)>& call, bool stopOnRefusal)
{
    // Several nodes can share one page, so pages already called are remembered and skipped.
    QSet<const OptionPage*> called;
    for (const OptionPageEntry& entry : pages_) {
        if (!entry.page || called.contains(entry.page))
            continue;
        called << entry.page;
        if (!call(*entry.page) && stopOnRefusal) {
            // A page that refused a field gave it the focus, which showing the page must leave there.
            const QPointer<QWidget> refused = focusWidget();
            SelectPage(entry.treeItem);
            if (refused && entry.page->isAncestorOf(refused))
                refused->setFocus();
            return false;
        }
    }
    // Without `stopOnRefusal` this is reached even when pages answered false; a caller that needs
    // to know must record it in its own call.
    return true;
}

// A missing or empty text keeps the caption the button has. A button without a caption stays
// hidden even when `show` is true.
void COptionMainDlg::SetExtraButton(ExtraButton which, bool enable, bool show,
                                    const std::optional<QString>& text)
{
    QPushButton* button = which == ExtraButton::First ? firstExtra_ : secondExtra_;
    if (text && !text->isEmpty())
        button->setText(*text);
    button->setEnabled(enable);
    button->setVisible(show && !button->text().isEmpty());
}

void COptionMainDlg::EnableButtons(bool enable, bool enableApply)
{
    // A sheet that is not editable ignores button requests, so OK stays off and Cancel keeps its
    // exit text. A request to enable Apply means that something was changed, and the user is told
    // of the read-only mode.
    if (!editable) {
        if (enableApply)
            ShowMessageBoxAt(this, kProgramCaption, GetMessageText(Message::ReadOnlyMode),
                             MessageIcon::Error);
        return;
    }
    for (QPushButton* button :
         {OkButton(), CancelButton(), export_, import_, more_, firstExtra_, secondExtra_})
        button->setEnabled(enable);
    apply_->setEnabled(enableApply);
    // The hint appears when Apply can be pressed and the waiting edit has turned something off:
    // the general buttons, or a visible drawing button.
    applyHint_->setVisible(enableApply && apply_->isVisibleTo(this) && (!enable || draw_->isVisibleTo(this)));
    draw_->setEnabled(!enableApply);
    if (treeFollowsButtons)
        tree_->setEnabled(enable);
    // Takes back what OfferExitOnly did, as a new edit makes Cancel a real choice again.
    CancelButton()->setText(kCancelText);
}

void COptionMainDlg::OfferExitOnly()
{
    OkButton()->setEnabled(false);
    CancelButton()->setText(kExitText);
}

void COptionMainDlg::ToggleTree()
{
    const bool expand = tree_->isHidden();
    // Reads the stored size before the next line overwrites it. Hiding a tree 200 wide in a sheet
    // 900 wide leaves 700 and remembers 900 for when the tree returns.
    const QSize wanted = expand ? expandedSize_ : size() - QSize(tree_->width(), 0);
    expandedSize_ = size();
    tree_->setVisible(expand);
    shrink_->setText(expand ? LabelText("Shrink ") : LabelText("Expand"));
    shrink_->setIcon(GetStockPicture(expand ? StockPicture::Back : StockPicture::Forward));
    // The layout must take in the changed tree before the resize, or its old minimum size could
    // hold the sheet wider than wanted.
    layout()->activate();
    resize(wanted);
    if (const auto cad = Services().CadWindowAround(this)) {
        if (expand)
            CentreWindow(*cad, *this);
        else
            PlaceWindowBeside(*cad, *this, kLeftCentre);
    }
    // On a page without tabs, OK and Cancel are off while the tree is hidden, so the sheet has to
    // be expanded before it can be closed with them.
    if (tabs_->isHidden()) {
        OkButton()->setEnabled(expand && editable);
        CancelButton()->setEnabled(expand);
    }
}

bool COptionMainDlg::ApplyPages()
{
    // A cell still being edited is committed first, so that the pages check and store what was
    // typed.
    if (!CommitGridEdits(*this))
        return false;
    // Every page is checked before any stores, so that a refusal on a later page leaves the earlier ones
    // as they were. Without `stopOnRefusal` a page that refused stores nothing and the others go on.
    QSet<const OptionPage*> refused;
    const bool checked = SendToPages(
        [&refused](OptionPage& page) {
            if (page.Check())
                return true;
            refused << &page;
            return false;
        },
        stopOnRefusal);
    // A page that refused answers true here without storing. If the second of three pages refuses
    // and `stopOnRefusal` is off, the first and third store and the result is still true.
    return checked &&
           SendToPages([&refused](OptionPage& page) { return refused.contains(&page) || page.Store(); },
                       stopOnRefusal);
}

void COptionMainDlg::OnApply()
{
    // A page may have had the tree disabled through EnableButtons. It is enabled before the pages
    // are checked, so that a refusal can move the selection and focus there.
    tree_->setEnabled(true);
    // On failure the buttons are left as they are, so Apply can be pressed again.
    if (!ApplyPages() || (afterApply && !afterApply()))
        return;
    apply_->setEnabled(false);
    applyHint_->hide();
    draw_->setEnabled(current_ && IsInGroup(*current_, editableGroup));
    CancelButton()->setEnabled(true);
    // The values are stored by now, so OK has nothing left to do and Cancel only closes.
    OfferExitOnly();
    if (OptionPage* page = CurrentPage())
        page->Applied();
}

// Accepting and rejecting both pass through here, so with a `cadPage` the whole closing step, its
// questions and checks included, runs in the host's context.
void COptionMainDlg::RunToClose(void (COptionMainDlg::*step)())
{
    if (cadPage)
        RunInCadContext(this, [this, step] { (this->*step)(); });
    else
        (this->*step)();
}

void COptionMainDlg::accept()
{
    RunToClose(&COptionMainDlg::OnOk);
}

void COptionMainDlg::reject()
{
    RunToClose(&COptionMainDlg::OnCancel);
}

void COptionMainDlg::closeEvent(QCloseEvent* event)
{
    // A sheet that is not visible may close even when the close box is barred.
    if (closeBoxAllowed || !isVisible())
        FormDialog::closeEvent(event);
    else
        event->ignore();
}

// The position is noted before anything can close the sheet. A refusal in ApplyPages leaves the
// sheet open.
void COptionMainDlg::OnOk()
{
    position = pos();
    if (ApplyPages())
        Finish(true);
}

void COptionMainDlg::OnCancel()
{
    position = pos();
    const bool modified =
        std::ranges::any_of(pages_, [](const auto& e) { return e.page && e.page->IsModified(); });
    // An enabled Apply button counts as unsaved even when no page is modified: after a failed
    // `afterApply` the pages have stored and cleared their marks, but the button is still on.
    const bool unsaved = editable && (modified || (applyShown && apply_->isEnabled()));
    const Answer answer =
        unsaved ? AskYesNoCancel(this, kProgramCaption, GetMessageText(Message::AskSaveChanges)) : Answer::No;
    // Yes goes the way of OK, so a refusing page can still keep the sheet open. Any answer but Yes
    // and No leaves the sheet as it was.
    if (answer == Answer::Yes)
        OnOk();
    else if (answer == Answer::No)
        Finish(false);
}

// Releases the pages, runs the host step and closes. Only the moment of the release depends on
// whether the sheet was accepted.
void COptionMainDlg::Finish(bool accepted)
{
    const auto release = [this] {
        SendToPages([](OptionPage& page) {
            page.Release();
            return true;
        });
    };
    if (!accepted)
        release();
    if (cadPage) {
        hide();
        cadPage->FinishInCad(accepted);
    }
    // After an accepted sheet the pages are released last, so that FinishInCad can still use what
    // they hold.
    if (accepted)
        release();
    // This has to come before closing, which may destroy the sheet along with the pages that are
    // still its children.
    DetachParkedPages();
    // Closing a modeless sheet destroys it.
    const std::optional<int> id = modelessId_;
    done(accepted ? Accepted : Rejected);
    if (id)
        Services().CloseModeless(*id);
}

void COptionMainDlg::DetachParkedPages()
{
    // The list is emptied as it is read, so the second call, from the destructor, finds nothing to
    // do.
    for (const QPointer<OptionPage>& page : std::exchange(parked_, {})) {
        if (page) {
            // A parked page outlives this sheet and is connected again by the next one, so its
            // links to this one are cut before it loses its parent.
            page->disconnect(this);
            page->setParent(nullptr);
        }
    }
}

void COptionMainDlg::OpenModeless(int id)
{
    modelessId_ = id;
    Services().OpenModeless(this, id);
}

void COptionMainDlg::LoadPosition(int key1, int key2)
{
    // Without a record from today the position set by the caller stays.
    position = ReadOptionPost(Services().CfgFilePath(kPositionFile), key1, key2).value_or(position);
}

void COptionMainDlg::SavePosition(int key1, int key2) const
{
    // OnOk and OnCancel note where the window stands, so saving after the sheet has closed records
    // its last place.
    WriteOptionPost(Services().CfgFilePath(kPositionFile), key1, key2, position);
}

} // namespace kestrane
