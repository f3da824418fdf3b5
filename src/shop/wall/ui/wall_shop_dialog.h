/// The frame of the modeless wall shop dialogs: a dialog beside the drawing that edits one wall shop object,
/// previews it on the temporary layer after every applied change and draws it for good on OK. It keeps the
/// edit state that ties a typed value to the refresh it asks for, runs every drawing step in the host's
/// command context (a request not yet run gives way to the next), and opens, finishes and cancels the
/// dialog. The spot-bar, added-bar and vertical-bar dialogs add the bar controls of `WallBarDialog`.
#pragma once

#include "records/ent_id.h"
#include "widgets/forms/form_dialog.h"

#include <QPointer>

#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QTabBar;

namespace kestrane {

class UcCadLink;

/// Whether the dialog takes a control's change as the user's.
enum class WallEditState : int {
    /// The controls are being filled or a refresh is pending: changes are ignored.
    Filling = 0,
    Ready = 1,
    /// An edit was typed into and not yet applied; leaving it applies it.
    Typed = 100,
};

/// The steps that a dialog runs in the host's command context; a dialog may add its own numbers.
namespace wall_step {
inline constexpr int kFinish = 1;
inline constexpr int kCancel = 2;
inline constexpr int kRefresh = 1025;
} // namespace wall_step

/// The first parameter of a refresh: give the focus to a window afterwards, or enable a control again.
namespace wall_refresh {
inline constexpr int kFocus = 0;
inline constexpr int kReenable = 100;
} // namespace wall_refresh

/// Told when the host refused a drawing that was to replace drawn groups.
inline const QString kDrawFailedText =
    QStringLiteral("도면에 작도하지 못했습니다. 기존 철근은 그대로 남아 있습니다.");

/// Told when none of the picked groups could be read for an edit: a record of a later version, or a damaged
/// one.
inline const QString kNoGroupReadText = QStringLiteral("선택한 도면을 읽을 수 없습니다.");

/// The edit mode for a new drawing; above it, the number of drawn groups under edit.
inline constexpr int kNewDrawingMode = 0;

class WallShopDialog : public FormDialog {
    Q_OBJECT

public:
    /// The dialog registers as `dialogId` once its command menu has the geometry.
    WallShopDialog(const QString& title, int dialogId, UcCadLink& link, QWidget* parent);
    ~WallShopDialog() override;

    /// The open and visible dialog of `Dialog`'s id, or a new one whose command menu ran with `param`; null
    /// when the menu ended without a dialog. `Dialog` has a constructor (UcCadLink&, QWidget*) and the
    /// static `kDialogId`.
    template <class Dialog>
    static Dialog* Open(UcCadLink& link, int param, QWidget* parent)
    {
        if (auto* open = qobject_cast<Dialog*>(FindOpen(Dialog::kDialogId)))
            return open;
        CloseRegistered(Dialog::kDialogId);
        auto* dialog = new Dialog(link, parent);
        if (dialog->RunCommandMenu(param))
            return dialog;
        delete dialog;
        GiveFocusToCad(link);
        return nullptr;
    }

    int GetDialogId() const { return dialogId_; }
    UcCadLink& GetLink() const { return link_; }
    WallEditState GetEditState() const { return editState_; }
    /// 0 for a new drawing, else the number of groups under edit.
    int GetEditMode() const { return editMode_; }
    void SetEditMode(int mode) { editMode_ = mode; }
    bool IsEditingGroups() const { return editMode_ > kNewDrawingMode; }
    /// Previews and the bent-length rounding need at most one drawing.
    bool IsSingleDrawing() const { return editMode_ <= 1; }

    /// The dialog's settings file: `name` with ".cfg" in the building's cfg folder, and its tag.
    void SetSettingsFile(const QString& name, const QString& tag);
    const QString& GetSettingsPath() const { return settingsPath_; }
    const QString& GetSettingsTag() const { return settingsTag_; }

    /// Runs one of the dialog's steps in the host's command context: at once when already there, else when
    /// the host calls back; a step not yet run gives way to the next.
    void RunInCad(int step, int first = 0, QWidget* second = nullptr);
    /// A refresh of the preview that then gives `focus` the focus.
    void RequestRefresh(QWidget* focus = nullptr);
    /// A refresh that enables `control` again once done.
    void RequestRefreshReenabling(QWidget* control);

    /// The command menu: takes the geometry from the drawing and shows the dialog. False when it ended
    /// without a dialog.
    virtual bool RunCommandMenu(int param) = 0;
    /// Shows the dialog beside the drawing, fills it and draws the first preview; from the command menu.
    void ShowOverCad();

    /// Removes the registered dialog of this id, open or hidden.
    static void CloseRegistered(int dialogId);
    void CloseRegistered() { CloseRegistered(dialogId_); }

protected:
    // What each dialog fills in.
    /// Lists, pictures and pages, once.
    virtual void InitControls() = 0;
    /// The object into the controls; ends in the ready state.
    virtual void UpdateControls() = 0;
    /// The controls into the object; `clicked` is the control that was clicked, if any.
    virtual void ReadControls(QWidget* clicked) = 0;
    /// The options of the first page that depend on the shape; only while it is shown.
    virtual void UpdateOptionPage() {}
    /// The preview, or with `final` the drawing for good. The frame then gives `focus` the focus.
    virtual void RedrawPreview(bool final) = 0;
    /// The checks and the commit of OK; false keeps the dialog open. The controls are read before it when
    /// `ReadsBeforeOk` says so.
    virtual bool CommitEdit() { return true; }
    virtual bool ReadsBeforeOk() const { return true; }
    /// Cancel with groups under edit: puts them back as they were.
    virtual void RestoreGroups() {}
    virtual bool SaveSettings() const { return false; }
    /// A step number of the dialog's own; the frame runs finish, cancel and refresh.
    virtual void RunOwnStep(int step, int first, QWidget* second);
    /// The count of the last layout, shown in the count edit while counting is off.
    virtual void ShowLaidCount() {}
    /// After an edit was applied by leaving it: whether that focus target refreshes by its own click.
    virtual bool RefreshesByItself(const QWidget* focus) const;

    /// Edits and editable lists whose typing is applied when they lose the focus.
    void WatchTyping(QLineEdit* edit);
    void WatchTyping(QComboBox* list);
    /// Number fields that the dialog reads itself: a number that the field refuses is told as soon as the
    /// field is left, as a watched field's is.
    void RefuseWhenLeft(QWidget* field);
    /// The two pages of the tab bar; the second starts hidden.
    void SetPages(QTabBar* tabs, QWidget* firstPage, QWidget* secondPage);
    int GetPage() const { return page_; }
    bool IsFirstPageShown() const { return page_ == 0; }
    /// The state after the controls were filled or a refresh was asked.
    void SetEditState(WallEditState state) { editState_ = state; }
    bool IsReady() const { return editState_ != WallEditState::Filling; }
    /// While a typed control is being left, and what that sets off.
    bool IsLeaving(const QWidget* control) const { return control && control == leaving_; }

    // The shared handlers.
    void OnEditChanged();
    /// Applies a typed value when the edit loses the focus to `focus`, and asks for a refresh.
    void OnEditKillFocus(QWidget* focus);
    void OnRefreshRequest(int first, QWidget* second);
    void OnTabChanged(int page);
    /// Runs `RedrawPreview` and then gives the focus to `focus`.
    void Redraw(bool final, QWidget* focus);
    /// Ends with OK in the host's command context.
    void FinishEdit();
    void CancelEdit();
    /// Erases the preview drawn after `marker` on the temporary layer; each dialog's destructor calls it.
    void ErasePreview(UcEntId marker);

    void accept() override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    static QWidget* FindOpen(int dialogId);
    /// `kNoGroupReadText`, in the drawing host's box.
    void TellNoGroupRead();
    static void GiveFocusToCad(UcCadLink& link);

private:
    /// A step asked for while another runs, as when the user presses OK while a preview is drawn.
    struct PendingStep {
        int step = 0;
        int first = 0;
        QPointer<QWidget> second;
    };

    /// Refuses the number of `field`, just left, once the focus has settled.
    void RefuseLeftField(QWidget* field);
    /// Whether the field just left holds a number that its rule refuses and is to be told so now: not when
    /// the focus went to OK, which tells it, to Cancel, or away from the window.
    bool IsRefusedOnLeaving(const QWidget* field, const QWidget* focus);
    void RunStep(int step, int first, QWidget* second);
    void RunOneStep(int step, int first, QWidget* second);
    bool IsOverCad() const;

    UcCadLink& link_;
    int dialogId_;
    int editMode_ = kNewDrawingMode;
    WallEditState editState_ = WallEditState::Filling;
    QString settingsPath_;
    QString settingsTag_;
    QTabBar* tabs_ = nullptr;
    std::vector<QWidget*> pages_;
    int page_ = 0;
    std::vector<QWidget*> typedControls_;
    std::vector<QWidget*> checkedControls_;
    QPointer<QWidget> leaving_;
    /// The field is being left because the window gave the focus away, not to another of its controls.
    bool leavingWindow_ = false;
    /// A step runs: another one waits until it ends, the later replacing the earlier.
    bool running_ = false;
    std::optional<PendingStep> pending_;
};

} // namespace kestrane
