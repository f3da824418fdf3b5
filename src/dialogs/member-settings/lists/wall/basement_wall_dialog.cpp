/*
 * Edits one wall type through a private copy that the header and all four pages share, so the
 * preview draws whatever either has just written. Pages announce edits with Changed, which enables
 * Apply and OK, and selections with SelectionReported, which redraws the view. ReadHeader moves
 * the header fields into the copy, and only Apply, accept and EditOnCad write the copy back to the
 * caller's type, after the number fields pass their check. The mode held in shearZones decides
 * whether the horizontal page has a tab, so a tab number has meaning only as an index into
 * ShownPages.
 */
#include "dialogs/member-settings/lists/wall/basement_wall_dialog.h"

#include "base/program_caption.h"
#include "core/app_core.h"
#include "dialogs/member-settings/lists/wall/basement_wall_pages.h"
#include "dialogs/member-settings/lists/wall/basement_wall_picks.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "schedule/basement_wall_preview.h"
#include "widgets/application_services.h"
#include "widgets/canvas/scrolling_preview.h"
#include "widgets/forms/closing_fields.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QWheelEvent>

namespace kestrane {

namespace {

const QString kTitle = u"지하외벽 보강근"_s;
const QString kCancelText = u"취소"_s;
const QString kCloseText = u"종료"_s;
const QString kModeQuestion = u"입력방식을 변경합니다."_s;
const QString kSectionWarning = u"\n\n변경후 데이터가 변경 될 수 있습니다."_s;
const QStringList kRatioTexts{u"0"_s, u"L/4"_s, u"L/3"_s, u"1000"_s, u"1500"_s, u"2000"_s};
// Stored in place of the text L/4; the same field otherwise holds a length, such as 1500.
constexpr double kQuarter = 0.25;
constexpr double kThird = 0.3333;
// The scroll view draws the wall this many times as high as the view: 4200 pixels for a view of
// 420.
constexpr int kScrollSteps = 10;
constexpr QSize kViewSize{260, 420};

// The words that the field accepts besides numbers. RatioOf picks them by position, so their order
// is fixed.
const QStringList kRatioWords{u"L/4"_s, u"L/3"_s};
/// An end zone as a part of the width, or as a length in millimetres; 0 is none.
constexpr NumberRule kRatioRule = number_rules::kNotNegative;

/// Nothing for a text that is neither a ratio nor a length, which OK refuses.
std::optional<double> RatioOf(const QString& typed)
{
    // Spaces are dropped first, so "L / 4" reads as L/4. Any other text has to pass as a number:
    // "1500" gives 1500, a length.
    const QString text = QString(typed).remove(u' ');
    if (text == kRatioWords[0])
        return kQuarter;
    if (text == kRatioWords[1])
        return kThird;
    return ReadNumber(text, kRatioRule);
}

QComboBox* MakeRatioList(const char* name)
{
    QComboBox* list = Editable(MakeList(name, kRatioTexts));
    MarkNumberField(list, kRatioRule, kRatioWords);
    return list;
}

} // namespace

// The pages hold references to edited_ and not to the source, so edited_ has to be initialised
// before them, which the order of the members ensures. They are created without a parent and get
// one when the stack takes them.
CSetMbZWallDlg::CSetMbZWallDlg(MbWallType& source, const BuildingObject* building, QWidget* parent)
    : QDialog(parent), source_(source), edited_(source), building_(building),
      section_(MakeRadio("sectionRadio", u"단면형"_s)), elevation_(MakeRadio("elevationRadio", u"입면형"_s)),
      width_(MakeEdit("widthEdit")), left_(MakeRatioList("leftRatioList")),
      right_(MakeRatioList("rightRatioList")), pageTabs_(Make<QTabBar>("pageTabs")),
      pages_(Make<QStackedWidget>("pages")), viewTabs_(Make<QTabBar>("viewTabs")),
      view_(Make<CDrawRect>("wallView")), scroll_(Make<QScrollBar>("wallViewScroll", Qt::Vertical)),
      pickWidth_(MakeButton("pickWidthButton", u"선택"_s)),
      editOnCad_(MakeButton("editOnCadButton", LabelText("Edit on CAD"))),
      apply_(MakeButton("applyButton", u"적용 (&A)"_s)), ok_(MakeButton("ok", u"확인"_s)),
      cancel_(MakeButton("cancel", kCancelText)), floorPage_(new CSetMbZWallSub1Dlg(edited_, building, true)),
      verticalPage_(new CSetMbZWallSub2Dlg(edited_, building, true)),
      horizontalPage_(new CSetMbZWallSub3Dlg(edited_, building, true)),
      shearPage_(new CSetMbZWallSub4Dlg(edited_, building, true))
{
    setWindowTitle(u"%1 (%2)"_s.arg(kTitle, edited_.mark));
    // The elevation's width, in whole millimetres.
    MarkNumberField(width_, Whole(number_rules::kLength));
    for (BasementWallPage* page : AllPages())
        pages_->addWidget(page);
    viewTabs_->addTab(u"전체보기"_s);
    viewTabs_->addTab(u"스크롤 뷰"_s);
    view_->setMinimumSize(kViewSize);
    setLayout(Column({MakeHeader(),
                      Row({Column({viewTabs_, Grow(Row({Grow(view_), scroll_}))}),
                           Grow(Column({pageTabs_, Grow(pages_)}))}),
                      Row({editOnCad_, Stretch(), apply_, ok_, cancel_})}));
    // Tabs, pages and header are filled before ConnectEvents, so that filling them does not mark
    // the type as changed.
    BuildPageTabs();
    for (BasementWallPage* page : ShownPages())
        page->Refill();
    RefreshHeader();
    ConnectEvents();
    ok_->setDefault(true);
    MarkChanged(false);
    ShowPage(0);
}

// The base class deletes the child widgets after edited_ is gone. A page leaving the stack can
// still signal a new current page, and the handler for that reads edited_ through ShownPages.
CSetMbZWallDlg::~CSetMbZWallDlg()
{
    QuietClosingFields(*this);
    // The pages go with the stack, which no tab then follows.
    disconnect(pages_, nullptr, this, nullptr);
}

QLayout* CSetMbZWallDlg::MakeHeader()
{
    return Row({Group(u"설정모드"_s, Row({section_, elevation_})),
                Form({{LabelText("Width :"), width_, pickWidth_}}),
                Form({{u"좌 :"_s, left_}, {u"우 :"_s, right_}}), Stretch()});
}

void CSetMbZWallDlg::ConnectEvents()
{
    // Connected to clicked, which setChecked does not emit, so RefreshHeader and SwitchMode can
    // set the radios without starting another mode change. The header is refreshed after reading
    // because the switch may have been declined.
    for (QRadioButton* radio : {section_, elevation_})
        connect(radio, &QRadioButton::clicked, this, [this] {
            ReadHeader();
            RefreshHeader();
            Redraw();
            MarkChanged(true);
        });
    for (QComboBox* combo : {left_, right_}) {
        connect(combo, &QComboBox::activated, this, [this] {
            ReadHeader();
            Redraw();
            MarkChanged(true);
            setFocus();
        });
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this] {
            ReadHeader();
            Redraw();
        });
    }
    // The first keystroke already enables Apply and OK; the number itself is read when the field
    // is left or a button is pressed.
    connect(width_, &QLineEdit::textEdited, this, [this] {
        if (!filling_)
            MarkChanged(true);
    });
    connect(width_, &QLineEdit::editingFinished, this, [this] {
        ReadHeader();
        Redraw();
        MarkChanged(true);
    });
    for (BasementWallPage* page : AllPages()) {
        connect(page, &BasementWallPage::Changed, this, [this] { MarkChanged(true); });
        connect(page, &BasementWallPage::SelectionReported, this, &CSetMbZWallDlg::Redraw);
    }
    connect(pageTabs_, &QTabBar::currentChanged, this, &CSetMbZWallDlg::ShowPage);
    // A refused field brings its page forward, and its tab follows.
    connect(pages_, &QStackedWidget::currentChanged, this, [this] {
        const std::vector<BasementWallPage*> shown = ShownPages();
        // In section mode the horizontal page is in the stack but has no tab, so the search can
        // fail and the tab then stays as it is.
        const auto found = std::ranges::find(shown, pages_->currentWidget());
        if (found != shown.end())
            ShowPage(static_cast<int>(found - shown.begin()));
    });
    connect(viewTabs_, &QTabBar::currentChanged, this, [this](int tab) {
        scrollView_ = tab == 1;
        Redraw();
    });
    // Scrolling only repaints, since Redraw has already put the whole tall drawing on the canvas.
    connect(scroll_, &QScrollBar::valueChanged, view_, qOverload<>(&QWidget::update));
    connect(pickWidth_, &QPushButton::clicked, this, &CSetMbZWallDlg::PickWidth);
    connect(editOnCad_, &QPushButton::clicked, this, &CSetMbZWallDlg::EditOnCad);
    connect(apply_, &QPushButton::clicked, this, &CSetMbZWallDlg::Apply);
    connect(ok_, &QPushButton::clicked, this, &CSetMbZWallDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CSetMbZWallDlg::reject);
}

// Includes the horizontal page even while it has no tab, so that its signals and pick buttons are
// set up before a mode switch shows it.
std::array<BasementWallPage*, 4> CSetMbZWallDlg::AllPages() const
{
    return {floorPage_, verticalPage_, horizontalPage_, shearPage_};
}

// The index in this list is the tab number. The shear page is therefore tab 3 for an elevation
// type and tab 2 for a section type.
std::vector<BasementWallPage*> CSetMbZWallDlg::ShownPages() const
{
    std::vector<BasementWallPage*> shown{floorPage_, verticalPage_};
    if (edited_.shearZones.IsShearZoneModeOn())
        shown.push_back(horizontalPage_);
    shown.push_back(shearPage_);
    return shown;
}

void CSetMbZWallDlg::BuildPageTabs()
{
    // Adding and removing tabs would signal a new current tab while the bar does not yet match
    // ShownPages. The signals stay blocked, and the caller shows a page itself afterwards.
    const QSignalBlocker blocker(pageTabs_);
    while (pageTabs_->count() > 0)
        pageTabs_->removeTab(0);
    pageTabs_->addTab(u"층별정보"_s);
    pageTabs_->addTab(u"수직보강"_s);
    if (edited_.shearZones.IsShearZoneModeOn())
        pageTabs_->addTab(u"수평보강"_s);
    pageTabs_->addTab(u"전단보강"_s);
    pageTabs_->setCurrentIndex(0);
}

void CSetMbZWallDlg::ShowPage(int tab)
{
    // Reached from the tab bar, from the stack and from code. A number out of range is ignored,
    // including the -1 that a tab bar gives when it has no tab.
    const std::vector<BasementWallPage*> shown = ShownPages();
    if (tab < 0 || tab >= static_cast<int>(shown.size()))
        return;
    if (pageTabs_->currentIndex() != tab) {
        const QSignalBlocker blocker(pageTabs_);
        pageTabs_->setCurrentIndex(tab);
    }
    // A real change of page makes the stack signal and brings control back here with the same tab.
    // That second pass finds tab and page already set and only redraws.
    pages_->setCurrentWidget(shown[tab]);
    Redraw();
}

void CSetMbZWallDlg::RefreshHeader()
{
    filling_ = true;
    const MbWallShearZoneSet& zones = edited_.shearZones;
    const bool elevation = zones.IsShearZoneModeOn();
    elevation_->setChecked(elevation);
    section_->setChecked(!elevation);
    width_->setText(elevation ? QString::number(zones.width) : QString());
    if (elevation) {
        // The spaces are removed so that the text matches the entries of the list.
        left_->setEditText(zones.FormatLeftWidth(true).remove(u' '));
        right_->setEditText(zones.FormatRightWidth(true).remove(u' '));
    } else {
        left_->setCurrentIndex(-1);
        right_->setCurrentIndex(-1);
        left_->setEditText({});
        right_->setEditText({});
    }
    for (QWidget* control : std::initializer_list<QWidget*>{width_, left_, right_})
        control->setEnabled(elevation);
    pickWidth_->setEnabled(elevation && InCad());
    // Remembers the left value on show, against which ReadHeader tells whether the user has
    // changed the left side.
    shownLeft_ = zones.leftRatio;
    filling_ = false;
}

// Reads the fields under the mode still in force and only then looks at the radios, so values
// typed just before a switch are kept. A text that cannot be read leaves the stored value alone.
void CSetMbZWallDlg::ReadHeader()
{
    MbWallShearZoneSet& zones = edited_.shearZones;
    if (zones.IsShearZoneModeOn()) {
        if (const std::optional<int> width = ReadWholeField(width_))
            zones.width = *width;
        const std::optional<double> left = RatioOf(left_->currentText());
        if (left)
            zones.leftRatio = *left;
        if (const std::optional<double> right = RatioOf(right_->currentText()))
            zones.rightRatio = *right;
        // A new left value is copied to the right, over what was just read there: changing left
        // from L/4 to 1000 makes both 1000. Editing the right side alone leaves left equal to
        // shownLeft_, so the two can differ.
        if (left && *left != shownLeft_) {
            zones.rightRatio = *left;
            right_->setEditText(left_->currentText());
            shownLeft_ = *left;
        }
    }
    const bool wanted = elevation_->isChecked();
    if (wanted != zones.IsShearZoneModeOn())
        SwitchMode(wanted);
}

void CSetMbZWallDlg::SwitchMode(bool elevation)
{
    MbWallShearZoneSet& zones = edited_.shearZones;
    const QString question = elevation ? kModeQuestion : kModeQuestion + kSectionWarning;
    if (!AskYesNo(this, kProgramCaption, question)) {
        // Declined: the radios go back to the mode that the type still has, and nothing else has
        // been touched.
        elevation_->setChecked(zones.IsShearZoneModeOn());
        section_->setChecked(!zones.IsShearZoneModeOn());
        return;
    }
    if (elevation) {
        zones.EnableShearZones();
    } else {
        // The width changes sign but keeps its size before the reset, 6000 becoming -6000. Taking
        // the absolute value first keeps a width that is already negative from turning positive.
        zones.width = -std::abs(zones.width);
        zones.ResetShearZones();
    }
    BuildPageTabs();
    // The floor page is left out; the other three are filled again because the switch has changed
    // the zones or what their buttons allow.
    for (BasementWallPage* page : std::initializer_list<BasementWallPage*>{verticalPage_, horizontalPage_, shearPage_})
        page->Refill();
    ShowPage(0);
}

void CSetMbZWallDlg::Redraw()
{
    view_->canvas.RemoveAll();
    const std::vector<BasementWallPage*> shown = ShownPages();
    const int tab = pageTabs_->currentIndex();
    // Stays null when the tab bar has no valid tab; the wall is then drawn in the default view
    // without a selection.
    BasementWallPage* page = tab >= 0 && tab < static_cast<int>(shown.size()) ? shown[tab] : nullptr;
    MbWallPreviewView view;
    if (page == verticalPage_)
        view.mode = MbWallPreviewView::kAddedVertical;
    else if (page == horizontalPage_)
        view.mode = MbWallPreviewView::kAddedHorizontal;
    else if (page == shearPage_)
        view.mode = MbWallPreviewView::kZones;
    if (page && page != floorPage_)
        view.selected = page->SelectedRecords();
    // The preview needs the floor table of the building, so without a building the cleared canvas
    // stays empty.
    if (building_) {
        const QRect target = scrollView_ ? QRect(0, 0, view_->width(), view_->height() * kScrollSteps) : view_->rect();
        DrawBasementWallPreview(view_->canvas, target, edited_, building_->settings.floorTable, view);
    }
    view_->SetupScroll(scroll_, scrollView_ ? kScrollSteps : 1);
    scroll_->setVisible(scrollView_);
    view_->update();
}

void CSetMbZWallDlg::MarkChanged(bool changed)
{
    changed_ = changed;
    apply_->setEnabled(changed);
    ok_->setEnabled(changed);
    // A change brings the cancel label back. Without one the label is left alone, which lets Apply
    // put the close label there after calling this.
    cancel_->setText(changed ? kCancelText : cancel_->text());
}

bool CSetMbZWallDlg::InCad() const
{
    return Services().CadWindowAround(this).has_value();
}

void CSetMbZWallDlg::PickWidth()
{
    if (!edited_.shearZones.IsShearZoneModeOn() || !InCad() || !theCore)
        return;
    // The dialog may be destroyed while the user is picking, so the callback works through a
    // guarded pointer and stops when that is null.
    QPointer<CSetMbZWallDlg> self = this;
    hide();
    RunInCadContext(this, [self] {
        const std::optional<int> width = PickWallWidth(theCore->GetLink());
        if (!self)
            return;
        // Shown again whether or not a width was picked. A picked width must also go into the
        // field through RefreshHeader, or the next ReadHeader would read the old text back over
        // it.
        self->show();
        if (width && *width > 0) {
            self->edited_.shearZones.width = *width;
            self->RefreshHeader();
            self->Redraw();
            self->MarkChanged(true);
        }
    });
}

void CSetMbZWallDlg::EditOnCad()
{
    if (!CheckNumberFields(this) || !theCore || !theCore->GetLink().CheckLink(true))
        return;
    ReadHeader();
    source_ = edited_;
    // Closes with its own result code and without emitting Ended, so the caller tells this way out
    // by the return value.
    done(kEditOnCad);
}

void CSetMbZWallDlg::Apply()
{
    // The check comes before ReadHeader, which passes over unreadable texts in silence and would
    // otherwise let old values be applied.
    if (!CheckNumberFields(this))
        return;
    ReadHeader();
    source_ = edited_;
    MarkChanged(false);
    cancel_->setText(kCloseText);
}

void CSetMbZWallDlg::accept()
{
    if (!CheckNumberFields(this))
        return;
    ReadHeader();
    // Written back before the dialog closes and before Ended goes out, so that listeners find the
    // caller's type up to date.
    source_ = edited_;
    QDialog::accept();
    emit Ended(true);
}

// Drops the copy only; whatever an earlier Apply wrote into the caller's type stays there.
void CSetMbZWallDlg::reject()
{
    QDialog::reject();
    emit Ended(false);
}

void CSetMbZWallDlg::wheelEvent(QWheelEvent* event)
{
    const bool overView = view_->rect().contains(view_->mapFromGlobal(event->globalPosition().toPoint()));
    const bool fromFloors = floorPage_->isAncestorOf(QApplication::focusWidget());
    if (!scrollView_ || (!overView && !fromFloors)) {
        QDialog::wheelEvent(event);
        return;
    }
    setFocus();
    const int delta = event->angleDelta().y();
    // One step per event, whatever the size of the turn: 120 up lowers the value by 1, and a
    // purely sideways turn moves nothing.
    scroll_->setValue(scroll_->value() + (delta > 0 ? -1 : delta < 0 ? 1 : 0));
    event->accept();
}

void CSetMbZWallDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Whether the dialog stands in the drawing's window is asked again on each show, including the
    // one after a pick, and the CAD buttons follow the answer.
    const bool inCad = InCad();
    editOnCad_->setEnabled(!inCad);
    pickWidth_->setEnabled(edited_.shearZones.IsShearZoneModeOn() && inCad);
    for (BasementWallPage* page : AllPages())
        page->SetCadPicks(inCad);
    if (position.x() != 0 && position.y() != 0)
        move(position);
    // The drawing is fitted to the size of the view, so it is made anew once the dialog is being
    // shown.
    Redraw();
}

} // namespace kestrane
