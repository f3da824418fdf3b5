/*
 * Keeps one program-wide map from member kind to page factory and wraps the page that a factory
 * makes in a dialog. The lookup happens in the dialog's constructor, so a kind's page must be
 * registered before that.
 */
#include "dialogs/member-settings/lists/member_info_dialog.h"

#include "dialogs/member-settings/lists/member_list_page.h"
#include "model/project_object.h"
#include "platform/strings.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QPushButton>
#include <QTimer>

#include <map>

namespace kestrane {

namespace {

const QString kTitle = u"부재정보"_s;
constexpr QSize kPageSize{658, 493};
/// The page is wanted for reading only.
constexpr int kReadOnlyAccess = MemberListPage::kReadOnlyAccess + 1;

std::map<MemberKind, MemberInfoPageFactory>& Factories()
{
    // Created on the first call, so registration works even while other static objects are still
    // being initialised.
    static std::map<MemberKind, MemberInfoPageFactory> factories;
    return factories;
}

} // namespace

bool RegisterMemberInfoPage(MemberKind kind, MemberInfoPageFactory factory)
{
    // An existing factory stays in place, and the second registration returns false.
    return Factories().try_emplace(kind, std::move(factory)).second;
}

void UnregisterMemberInfoPage(MemberKind kind)
{
    Factories().erase(kind);
}

CSetMbDataDlg::CSetMbDataDlg(MemberKind kind, const MbType* type, QWidget* parent) : FormDialog(kTitle, parent)
{
    auto* close = MakeButton("closeButton", u"종료"_s);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    const auto factory = Factories().find(kind);
    if (factory != Factories().end())
        page_ = factory->second();
    if (page_)
        page_->accessLevel = kReadOnlyAccess;
    setLayout(Column({page_ ? LayoutItem(page_) : LayoutItem(Stretch()), Row({Stretch(), close})}));
    // Without a current building the page is shown but not loaded.
    if (BuildingObject* building = GetCurrentBuilding(); page_ && building)
        page_->Load(MemberListLoad{building, type}, 0);
    resize(sizeHint().expandedTo(kPageSize));
}

CSetMbDataDlg::~CSetMbDataDlg() = default;

void CSetMbDataDlg::OnInitDialog()
{
    // A 0 in either coordinate counts as unset: (0, 200) does not move the dialog.
    if (position.x() != 0 && position.y() != 0)
        move(position);
    // The zero timer puts this off until the event loop runs again; with the dialog as context,
    // the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] {
        setFocus();
        if (activateInCad && Services().CadWindowAround(this)) {
            Services().EnableCadWindow();
            activateWindow();
            raise();
        }
    });
}

} // namespace kestrane
