/// "부재정보": the member list entry of one member, shown read-only on its kind's list page.
#pragma once

#include "base/member_kind.h"
#include "widgets/forms/form_dialog.h"

#include <functional>

namespace kestrane {

class MemberListPage;
struct MbType;

/// The list page that shows a type of the kind; each kind's page gives one.
using MemberInfoPageFactory = std::function<MemberListPage*()>;
/// False, and nothing registered, when the kind has a page already.
bool RegisterMemberInfoPage(MemberKind kind, MemberInfoPageFactory factory);
void UnregisterMemberInfoPage(MemberKind kind);

class CSetMbDataDlg : public FormDialog {
    Q_OBJECT

public:
    /// A kind without a page gives a dialog that can only be closed.
    CSetMbDataDlg(MemberKind kind, const MbType* type, QWidget* parent = nullptr);
    ~CSetMbDataDlg() override;

    /// On the screen; used when neither coordinate is 0.
    QPoint position;
    /// Enables the host's window and brings the dialog to the front once it is open.
    bool activateInCad = false;

    MemberListPage* GetPage() const { return page_; }

protected:
    void OnInitDialog() override;

private:
    MemberListPage* page_ = nullptr;
};

} // namespace kestrane
