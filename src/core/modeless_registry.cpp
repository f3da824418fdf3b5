/*
 * Keeps the list of open modeless windows and derives from it which windows take input and which
 * member editor is active. Window and id lie in two parallel lists, so each change must touch both
 * at the same index. A negative id marks a suspended window, which is still found but no longer
 * counts as active. Opening a window registers it and, except for the upload window, disables the
 * command window; closing destroys or parks it and enables the command window again once no active
 * window is left.
 */
#include "core/app_core.h"

#include "cadlink/host_requests.h"
#include "widgets/windows/window_tools.h"

#include <QWidget>

#include <cstdlib>

namespace kestrane {

namespace {

const char* const kUnderCadProperty = "kestraneUnderCad";

/// The stored id without its sign.
int Unsigned(int id)
{
    return std::abs(id);
}

// Deletes at once, not through the event loop. A window that is already gone reads as null, and
// deleting null does nothing.
void DestroyWindow(QPointer<QWidget>& window)
{
    delete window.data();
    window.clear();
}

/// A keypad code: the anchor's left edge, half way up.
constexpr int kLeftMiddle = 4;

} // namespace

bool IsUnderCadWindow(const QWidget* window)
{
    return FindCadChildAncestor(window) != nullptr;
}

// The search starts with the window itself and goes up through its parents, so a child of a marked
// window counts as marked too. Null in gives null out.
QWidget* FindCadChildAncestor(const QWidget* window)
{
    for (auto* w = const_cast<QWidget*>(window); w; w = w->parentWidget()) {
        if (w->property(kUnderCadProperty).toBool())
            return w;
    }
    return nullptr;
}

void SetUnderCadWindow(QWidget* window, bool under)
{
    window->setProperty(kUnderCadProperty, under);
}

void CAppCore::RegisterModeless(QWidget* window, int id)
{
    // A window that deleted itself when it closed, such as the bending schedule, is no longer open.
    for (auto i = static_cast<std::ptrdiff_t>(registry_.size()) - 1; i >= 0; --i) {
        // Walks from the end, so that erasing an entry does not shift those still to be looked at.
        if (!registry_[static_cast<std::size_t>(i)]) {
            registry_.erase(registry_.begin() + i);
            registryIds_.erase(registryIds_.begin() + i);
        }
    }
    registry_.emplace_back(window);
    registryIds_.push_back(id);
}

// Only forgets the window and does not delete it, which `CloseModelessDialog` needs for a window
// that is to be parked.
void CAppCore::UnregisterModeless(int id)
{
    const int index = FindModelessIndex(id);
    if (index < 0)
        return;
    registry_.erase(registry_.begin() + index);
    registryIds_.erase(registryIds_.begin() + index);
}

// Compares with the stored id's sign removed but takes `id` as given, so callers must pass it
// positive. A window that has deleted itself is not found even while its entry is still listed.
int CAppCore::FindModelessIndex(int id) const
{
    for (std::size_t i = 0; i < registryIds_.size(); ++i) {
        if (Unsigned(registryIds_[i]) == id && registry_[i])
            return static_cast<int>(i);
    }
    return -1;
}

QWidget* CAppCore::FindModelessDialog(int id) const
{
    const int index = FindModelessIndex(id);
    return index < 0 ? nullptr : registry_[static_cast<std::size_t>(index)].data();
}

// Neither suspended windows nor those already deleted are counted.
int CAppCore::CountActiveModeless() const
{
    int count = 0;
    for (std::size_t i = 0; i < registryIds_.size(); ++i)
        count += registryIds_[i] > 0 && registry_[i] ? 1 : 0;
    return count;
}

void CAppCore::SetModelessSuspended(int id)
{
    const int index = FindModelessIndex(id);
    // Id 7 is stored as -7, and a second call leaves it at -7.
    if (index >= 0)
        registryIds_[static_cast<std::size_t>(index)] = -Unsigned(id);
}

bool CAppCore::IsModelessSuspended(int id) const
{
    const int index = FindModelessIndex(id);
    return index >= 0 && registryIds_[static_cast<std::size_t>(index)] < 0;
}

// Destroys the windows of one id, or all of them for 0, suspended ones included.
void CAppCore::DestroyModelessDialogs(int id)
{
    for (auto i = static_cast<std::ptrdiff_t>(registry_.size()) - 1; i >= 0; --i) {
        const auto at = static_cast<std::size_t>(i);
        if (id != 0 && Unsigned(registryIds_[at]) != id)
            continue;
        // The entry leaves both lists before the window is deleted, so code that runs during its
        // destruction no longer finds it there.
        QPointer<QWidget> window = registry_[at];
        registry_.erase(registry_.begin() + i);
        registryIds_.erase(registryIds_.begin() + i);
        DestroyWindow(window);
    }
}

// Takes over the window. Only one is kept for an id: when one is already parked, the new window is
// deleted and the result is false, so the caller must not use the pointer afterwards.
bool CAppCore::ParkModeless(QWidget* window, int id)
{
    if (FindParkedModeless(id)) {
        delete window;
        return false;
    }
    window->hide();
    // Without a parent the window survives the destruction of the one it was shown in.
    window->setParent(nullptr);
    parked_.emplace_back(window);
    parkedIds_.push_back(id);
    return true;
}

// Ignores the sign on both sides, unlike `FindModelessIndex`.
QWidget* CAppCore::FindParkedModeless(int id)
{
    for (std::size_t i = 0; i < parkedIds_.size(); ++i) {
        if (Unsigned(parkedIds_[i]) == Unsigned(id) && parked_[i])
            return parked_[i].data();
    }
    return nullptr;
}

void CAppCore::DestroyParkedDialogs()
{
    for (QPointer<QWidget>& window : parked_)
        DestroyWindow(window);
    parked_.clear();
    parkedIds_.clear();
}

// Takes over `dialog` in every case, and callers must go on with the returned window. It is null
// when the link check fails for a window that needs the host, and the window already open when the
// id is in use; in both cases the new one has been deleted.
QWidget* CAppCore::OpenModelessDialog(QWidget* dialog, int id, Placement placement, bool show, QWidget* owner)
{
    if (placement != Placement::InProgram && !link_.CheckLink()) {
        delete dialog;
        return nullptr;
    }
    if (QWidget* open = FindModelessDialog(Unsigned(id))) {
        // The caller may pass the very window that is open, which must not be deleted.
        if (dialog != open)
            delete dialog;
        return open;
    }
    switch (placement) {
    case Placement::OverCad: {
        SetUnderCadWindow(dialog, true);
        dialog->setWindowFlag(Qt::Tool);
        KeepInFrontOfCad(*dialog);
        // Has to come before the placement, which depends on the window's final size.
        dialog->adjustSize();
        const QRect anchor = GetOwnerRect(*dialog);
        // Beside a palette that shows, the window keeps to the drawing's left edge.
        const bool paletteShows = commandWindow_ && commandWindow_->GetWidget()->isVisible();
        if (paletteShows)
            PlaceWindowBeside(anchor, *dialog, kLeftMiddle);
        else
            CentreWindow(anchor, *dialog);
        break;
    }
    case Placement::InCommandWindow:
        if (commandWindow_) {
            dialog->setParent(commandWindow_->GetWidget(), Qt::Widget);
            commandWindow_->EmbedDialog(dialog);
            // An embedded window counts as standing over the host only if the command window does.
            SetUnderCadWindow(dialog, IsUnderCadWindow(commandWindow_->GetWidget()));
        }
        break;
    case Placement::InProgram:
        // `setParent` replaces the window flags, so they are passed again together with
        // `Qt::Window`; without that flag the dialog would become a child area inside its parent.
        if (QWidget* parent = GetDialogParent(); parent && parent != dialog)
            dialog->setParent(parent, dialog->windowFlags() | Qt::Window);
        break;
    }
    RegisterModeless(dialog, id);
    // Remembered until `CloseModelessDialog`, which enables this window again.
    cadOwner_ = owner ? owner : mainWindow_.data();
    if (placement != Placement::InProgram && cadOwner_)
        cadOwner_->setEnabled(false);
    // Comes after the owner is disabled, because Qt disables child widgets together with their
    // parent.
    dialog->setEnabled(true);
    // The upload window may stay open while the user goes on giving commands.
    if (Unsigned(id) != static_cast<int>(DialogId::UploadWindow))
        EnableCommandWindow(false);
    if (show)
        dialog->show();
    if (mainWindow_)
        mainWindow_->setEnabled(true);
    return dialog;
}

// `how` carries two answers: from `kCloseAndPark` upwards the window is parked instead of
// destroyed, and the remainder tells whether the host comes forward. `kCloseAndPark +
// kBringCadForward` thus does both. An id that is not open changes nothing.
void CAppCore::CloseModelessDialog(int id, int how)
{
    QWidget* window = FindModelessDialog(id);
    if (!window)
        return;
    if (how < kCloseAndPark) {
        // The command window lets go of the dialog before it is destroyed, so that it does not
        // keep a pointer to a deleted window.
        if (commandWindow_)
            commandWindow_->ReleaseDialog(window);
        DestroyModelessDialogs(id);
    } else {
        // A parked window must leave the registry, or it would still count as active and keep the
        // command window disabled.
        UnregisterModeless(id);
        if (commandWindow_)
            commandWindow_->ReleaseDialog(window);
        ParkModeless(window, id);
    }
    if (cadOwner_)
        cadOwner_->setEnabled(true);
    if (how % kCloseAndPark == kBringCadForward && link_.CheckLink())
        FocusCad(link_);
    cadOwner_ = mainWindow_;
    // Other active windows keep the command window disabled; suspended ones do not.
    if (CountActiveModeless() == 0)
        EnableCommandWindow(true);
    if (mainWindow_)
        mainWindow_->setEnabled(true);
}

bool CAppCore::IsUiBlocked() const
{
    const bool commandDisabled = commandWindow_ && commandWindow_->GetWidget() &&
                                 !commandWindow_->GetWidget()->isEnabled();
    return commandDisabled || CountActiveModeless() > 0;
}

// The member editors.

namespace {

// The order decides which window `GetActiveMemberWindow` returns when several are open.
constexpr DialogId kMemberWindows[] = {DialogId::MemberManager, DialogId::FourEdgeSlabWindow,
                                       DialogId::FlatSlabWindow, DialogId::MatWindow};

struct EditorOfMode {
    int mode;
    DialogId window;
};

/// The windows that the editing mode names; every other mode is the member manager's.
constexpr EditorOfMode kEditorsOfModes[] = {
    {static_cast<int>(MemberKind::FourEdgeSlab), DialogId::FourEdgeSlabWindow},
    {static_cast<int>(MemberKind::FlatSlab), DialogId::FlatSlabWindow},
    {static_cast<int>(MemberKind::Mat), DialogId::MatWindow},
};

DialogId WindowOfMode(int mode)
{
    for (const EditorOfMode& entry : kEditorsOfModes) {
        if (entry.mode == mode)
            return entry.window;
    }
    return DialogId::MemberManager;
}

} // namespace

QWidget* CAppCore::GetActiveMemberWindow() const
{
    for (const DialogId id : kMemberWindows) {
        if (QWidget* window = FindModelessDialog(static_cast<int>(id)))
            return window;
    }
    return nullptr;
}

// The member windows are closed first, so that none is left open on a building that has been
// cleared.
void CAppCore::ClearBuildings()
{
    for (const DialogId id : kMemberWindows)
        CloseModelessDialog(static_cast<int>(id));
    project.ClearBuildings();
}

void CAppCore::SetDoubleClickReceiver(QObject* owner, std::function<void(const UcEntList&)> receiver)
{
    doubleClickOwner_ = owner;
    doubleClickReceiver_ = owner ? std::move(receiver) : nullptr;
}

// False tells the caller that nobody took the double click.
bool CAppCore::OfferDoubleClick(const UcEntList& picked)
{
    if (!doubleClickOwner_ || !doubleClickReceiver_)
        return false;
    doubleClickReceiver_(picked);
    return true;
}

// The member manager is asked first and reports its own mode, as it serves several kinds; each
// other window stands for one fixed mode. The result is 0 when none is open.
int CAppCore::GetEditingMode() const
{
    if (FindModelessIndex(static_cast<int>(DialogId::MemberManager)) >= 0) {
        const auto* editor = dynamic_cast<const MemberEditor*>(FindModelessDialog(static_cast<int>(DialogId::MemberManager)));
        return editor ? editor->GetEditingMode() : 0;
    }
    for (const EditorOfMode& entry : kEditorsOfModes) {
        if (FindModelessIndex(static_cast<int>(entry.window)) >= 0)
            return entry.mode;
    }
    return 0;
}

// Gives the origin when no editor is open: the lookup then returns null, and `dynamic_cast` of
// null is null.
UcPoint CAppCore::GetEditorBasePoint() const
{
    const auto* editor = dynamic_cast<const MemberEditor*>(
        FindModelessDialog(static_cast<int>(WindowOfMode(GetEditingMode()))));
    return editor ? editor->GetBasePoint() : UcPoint{};
}

UcPoint GetEditorBasePoint()
{
    return theCore ? theCore->GetEditorBasePoint() : UcPoint{};
}

// The editor interface is reached by a cast from the widget, so a window that does not implement
// it gives null, just like one that is not open.
MemberEditor* CAppCore::FindActiveEditor() const
{
    return dynamic_cast<MemberEditor*>(FindModelessDialog(static_cast<int>(WindowOfMode(GetEditingMode()))));
}

void CAppCore::EnableActiveEditor(bool enable)
{
    if (MemberEditor* editor = FindActiveEditor())
        editor->EnableEditing(enable);
}

void CAppCore::NotifyActiveEditor(int value)
{
    if (MemberEditor* editor = FindActiveEditor())
        editor->Notify(value);
}

void CAppCore::RefreshActiveEditor(int flag)
{
    if (auto* editor = dynamic_cast<MemberEditor*>(FindModelessDialog(static_cast<int>(WindowOfMode(GetEditingMode())))))
        editor->RedrawSelection(flag);
}

void CAppCore::RefreshMemberManager()
{
    if (auto* editor = dynamic_cast<MemberEditor*>(FindModelessDialog(static_cast<int>(DialogId::MemberManager)))) {
        // The page is read again before the selection is redrawn, so that the drawing follows the
        // new data.
        editor->RereadCurrentPage();
        editor->RedrawSelection(0);
    }
}

// Does nothing while the upload window is closed; the marker that `AfterFloorSaved` wrote still
// records the file.
void CAppCore::AddUploadFile(const QString& path)
{
    if (auto* uploads = dynamic_cast<UploadList*>(FindModelessDialog(static_cast<int>(DialogId::UploadWindow))))
        uploads->AddUploadFile(path);
}

void CAppCore::RefreshUploadList()
{
    if (auto* uploads = dynamic_cast<UploadList*>(FindModelessDialog(static_cast<int>(DialogId::UploadWindow))))
        uploads->RereadUploads();
}

} // namespace kestrane
