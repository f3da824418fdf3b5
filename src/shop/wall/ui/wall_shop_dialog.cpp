#include "shop/wall/ui/wall_shop_dialog.h"

#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "core/core_windows.h"
#include "records/link_modes.h"
#include "shop/wall/wall_shop_settings.h"
#include "widgets/forms/number_fields.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>

#include <algorithm>

namespace kestrane {

WallShopDialog::WallShopDialog(const QString& title, int dialogId, UcCadLink& link, QWidget* parent)
    : FormDialog(title, parent), link_(link), dialogId_(dialogId)
{
    setModal(false);
    // Return presses 확인 wherever the keyboard is, and finishes the drawing as a click on it does.
    enterAccepts_ = true;
}

WallShopDialog::~WallShopDialog() = default;

void WallShopDialog::SetSettingsFile(const QString& name, const QString& tag)
{
    settingsPath_ = GetWallShopCfgPath(name);
    settingsTag_ = tag;
}

QWidget* WallShopDialog::FindOpen(int dialogId)
{
    if (!theCore)
        return nullptr;
    QWidget* open = theCore->FindModelessDialog(dialogId);
    return open && open->isVisible() ? open : nullptr;
}

void WallShopDialog::CloseRegistered(int dialogId)
{
    if (theCore)
        theCore->CloseModelessDialog(dialogId, 0);
}

void WallShopDialog::TellNoGroupRead()
{
    MessageBox(link_, kNoGroupReadText);
}

void WallShopDialog::GiveFocusToCad(UcCadLink& link)
{
    FocusCad(link);
}

bool WallShopDialog::IsOverCad() const
{
    return IsUnderCadWindow(this);
}

void WallShopDialog::ShowOverCad()
{
    if (theCore) {
        theCore->OpenModelessDialog(this, dialogId_, Placement::OverCad);
    } else {
        SetUnderCadWindow(this, true);
        show();
    }
    editState_ = WallEditState::Filling;
    InitControls();
    UpdateControls();
    UpdateOptionPage();
    UcCadLink& link = link_;
    // An OK pressed while the first preview was drawn may have closed the dialog.
    Redraw(false, nullptr);
    GiveFocusToCad(link);
}

void WallShopDialog::RunInCad(int step, int first, QWidget* second)
{
    // A step never runs inside another: it would draw, or close the dialog, under the running one.
    if (running_) {
        pending_ = PendingStep{step, first, second};
        return;
    }
    // Already inside the host's command, the step runs at once.
    if (link_.inCadCommand) {
        RunStep(step, first, second);
        return;
    }
    QPointer<QWidget> target(second);
    link_.RunCommandInCad(this, [this, step, first, target] { RunStep(step, first, target.data()); });
}

void WallShopDialog::RequestRefresh(QWidget* focus)
{
    RunInCad(wall_step::kRefresh, wall_refresh::kFocus, focus);
}

void WallShopDialog::RequestRefreshReenabling(QWidget* control)
{
    RunInCad(wall_step::kRefresh, wall_refresh::kReenable, control);
}

void WallShopDialog::RunStep(int step, int first, QWidget* second)
{
    if (running_) {
        pending_ = PendingStep{step, first, second};
        return;
    }
    const QPointer<WallShopDialog> self(this);
    running_ = true;
    RunOneStep(step, first, second);
    // Finishing or cancelling may have closed the dialog.
    if (!self)
        return;
    running_ = false;
    if (std::optional<PendingStep> next = std::exchange(pending_, std::nullopt))
        RunInCad(next->step, next->first, next->second.data());
}

void WallShopDialog::RunOneStep(int step, int first, QWidget* second)
{
    switch (step) {
    case wall_step::kFinish:
        FinishEdit();
        break;
    case wall_step::kCancel:
        CancelEdit();
        break;
    case wall_step::kRefresh:
        OnRefreshRequest(first, second);
        break;
    default:
        RunOwnStep(step, first, second);
        break;
    }
}

void WallShopDialog::RunOwnStep(int, int, QWidget*) {}

bool WallShopDialog::RefreshesByItself(const QWidget*) const
{
    return false;
}

void WallShopDialog::WatchTyping(QLineEdit* edit)
{
    connect(edit, &QLineEdit::textEdited, this, [this] { OnEditChanged(); });
    edit->installEventFilter(this);
    typedControls_.push_back(edit);
}

void WallShopDialog::WatchTyping(QComboBox* list)
{
    QLineEdit* edit = list->lineEdit();
    if (!edit)
        return;
    // What is typed counts when the list is left, never by a completion before.
    list->setCompleter(nullptr);
    connect(edit, &QLineEdit::textEdited, this, [this] { OnEditChanged(); });
    // The list has the focus while its edit is typed into.
    list->installEventFilter(this);
    typedControls_.push_back(list);
}

void WallShopDialog::RefuseWhenLeft(QWidget* field)
{
    // A list has the focus while its edit is typed into.
    field->installEventFilter(this);
    checkedControls_.push_back(field);
}

bool WallShopDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return FormDialog::eventFilter(watched, event);
    // The window gives the focus away, as to a message box or the drawing: the field is not left.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool leavingWindow = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    if (std::ranges::find(typedControls_, watched) != typedControls_.end()) {
        leaving_ = qobject_cast<QWidget*>(watched);
        QTimer::singleShot(0, this, [this] { leaving_ = nullptr; });
        leavingWindow_ = leavingWindow;
        OnEditKillFocus(QApplication::focusWidget());
        leavingWindow_ = false;
    } else if (std::ranges::find(checkedControls_, watched) != checkedControls_.end() && !leavingWindow) {
        auto* field = static_cast<QWidget*>(watched);
        if (isVisible() && IsRefusedOnLeaving(field, QApplication::focusWidget()))
            RefuseLeftField(field);
    }
    return FormDialog::eventFilter(watched, event);
}

bool WallShopDialog::IsRefusedOnLeaving(const QWidget* field, const QWidget* focus)
{
    if (focus && (focus == CancelButton() || focus == OkButton()))
        return false;
    return NumberFieldRule(field) && !HoldsAllowedNumber(field);
}

void WallShopDialog::OnEditChanged()
{
    if (editState_ != WallEditState::Filling)
        editState_ = WallEditState::Typed;
}

void WallShopDialog::OnEditKillFocus(QWidget* focus)
{
    if (editState_ != WallEditState::Typed || !isVisible())
        return;
    if (focus && focus == CancelButton())
        return;
    // A refused number stays as typed, to be told once the focus has moved, or by OK when it went there.
    if (leaving_ && NumberFieldRule(leaving_) && !HoldsAllowedNumber(leaving_)) {
        if (!leavingWindow_ && IsRefusedOnLeaving(leaving_, focus))
            RefuseLeftField(leaving_);
        return;
    }
    // Nor are the values read and shown again while another field holds what its rule refuses, as when its
    // message takes the focus from the field clicked next: that would put its old value back over the text.
    if (!WrongTypedTexts(typedControls_).empty())
        return;
    ReadControls(nullptr);
    UpdateControls();
    if (focus && (focus == OkButton() || RefreshesByItself(focus))) {
        editState_ = WallEditState::Ready;
        return;
    }
    editState_ = WallEditState::Filling;
    RequestRefresh(focus);
}

void WallShopDialog::RefuseLeftField(QWidget* field)
{
    // Told while the focus is still moving, the field would lose the selection and the focus that the
    // refusal gives it back to the end of that move.
    QTimer::singleShot(0, field, [this, field] {
        if (isVisible())
            CheckMarkedField(field);
    });
}

void WallShopDialog::OnRefreshRequest(int first, QWidget* second)
{
    editState_ = WallEditState::Filling;
    if (first == wall_refresh::kReenable) {
        Redraw(false, nullptr);
        if (second)
            second->setEnabled(true);
    } else {
        if (!link_.CheckLink()) {
            editState_ = WallEditState::Ready;
            return;
        }
        Redraw(false, second);
    }
    UpdateOptionPage();
}

void WallShopDialog::Redraw(bool final, QWidget* focus)
{
    // The drawing waits for the host, which lets the user press OK meanwhile: that step runs afterwards.
    const QPointer<WallShopDialog> self(this);
    const bool outer = !running_;
    running_ = true;
    editState_ = WallEditState::Filling;
    RedrawPreview(final);
    if (!self)
        return;
    if (outer)
        running_ = false;
    if (!final) {
        if (focus && isVisible()) {
            if (!qobject_cast<QLineEdit*>(focus))
                activateWindow();
            focus->setFocus();
        }
        ShowLaidCount();
    }
    editState_ = WallEditState::Ready;
    KeepShownNumbers(this);
    if (outer) {
        if (std::optional<PendingStep> next = std::exchange(pending_, std::nullopt))
            RunInCad(next->step, next->first, next->second.data());
    }
}

void WallShopDialog::SetPages(QTabBar* tabs, QWidget* firstPage, QWidget* secondPage)
{
    tabs_ = tabs;
    pages_ = {firstPage, secondPage};
    MarkTabPage(firstPage, tabs, 0);
    MarkTabPage(secondPage, tabs, 1);
    secondPage->hide();
    connect(tabs, &QTabBar::currentChanged, this, [this](int page) { OnTabChanged(page); });
}

void WallShopDialog::OnTabChanged(int page)
{
    page_ = page;
    for (std::size_t i = 0; i < pages_.size(); ++i)
        pages_[i]->setVisible(static_cast<int>(i) == page);
    GiveFocusToCad(link_);
    if (page == 0)
        UpdateOptionPage();
}

void WallShopDialog::accept()
{
    if (!CheckNumberFields(this))
        return;
    if (ReadsBeforeOk())
        ReadControls(nullptr);
    if (!CommitEdit())
        return;
    if (IsOverCad())
        RunInCad(wall_step::kFinish);
    else
        FinishEdit();
}

void WallShopDialog::FinishEdit()
{
    const bool overCad = IsOverCad();
    QDialog::accept();
    if (overCad) {
        Redraw(true, nullptr);
        if (!IsEditingGroups())
            SaveSettings();
    }
    CloseRegistered();
}

void WallShopDialog::reject()
{
    if (!link_.inCadCommand || running_) {
        RunInCad(wall_step::kCancel);
        return;
    }
    CancelEdit();
}

void WallShopDialog::CancelEdit()
{
    const bool overCad = IsOverCad();
    QDialog::reject();
    if (overCad && IsEditingGroups())
        RestoreGroups();
    CloseRegistered();
}

void WallShopDialog::ErasePreview(UcEntId marker)
{
    if (marker.IsNone())
        return;
    EraseEntsAfter(link_, marker, {.layers = kTemporaryLayer});
}

} // namespace kestrane
