/// "부재 DB검증": the members that failed their check against the member schedule, in a window that stays
/// open beside the work. Choosing rows shows those members in the window that opened it; "도표작성" has
/// that window draw the list as a table in the drawing, which only it can do inside the host's command.
#pragma once

#include "model/object_lists.h"

#include <QDialog>
#include <QPointer>

class QPushButton;

namespace kestrane {

class KtGridCtrl;
class UcCadLink;

/// What the window asks of the one that opened it. The calls come queued, after the user's action.
class MemberDbCheckOwner {
public:
    virtual ~MemberDbCheckOwner() = default;

    /// Run `CObjectXDBChkDlg::DrawReport` in the host's command context.
    virtual void OnDbCheckDrawRequest() = 0;
    /// The members of the chosen rows; with `zoom` the host is to show the one chosen.
    virtual void OnDbCheckMembers(bool zoom, const MemberList& members) = 0;
};

class CObjectXDBChkDlg : public QDialog {
    Q_OBJECT

public:
    static inline const QString kTitle = QStringLiteral("부재 DB검증");

    /// Opens the one window, in place of one that is open, for `owner`, which must be a QObject.
    static CObjectXDBChkDlg* Open(const MemberList& failed, MemberDbCheckOwner& owner);
    static CObjectXDBChkDlg* GetOpen();
    static void CloseWindow();

    CObjectXDBChkDlg(const MemberList& failed, MemberDbCheckOwner& owner, QWidget* parent = nullptr);

    const MemberList& GetMembers() const { return members_; }
    KtGridCtrl& Grid() const { return *grid_; }
    /// The list as a table placed by the user; false when the placement was cancelled.
    bool DrawReport(UcCadLink& link) const;

private:
    void Fill();
    MemberList SelectedMembers() const;
    void SendMembers(bool zoom);
    void RequestDrawing();
    void UpdateButtons();

    MemberList members_;
    MemberDbCheckOwner* owner_;
    /// The owner as an object, which tells when it is gone.
    QPointer<QObject> ownerObject_;
    KtGridCtrl* grid_;
    QPushButton* zoom_;
    QPushButton* draw_;
    QPushButton* close_;
};

} // namespace kestrane
