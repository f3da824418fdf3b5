#include "members/mat/ui/stand_alone_footing_rebar.h"

#include "dialogs/object-manager/member_kind_editors.h"
#include "members/footing/rb_iso.h"
#include "members/mat/stand_alone_footings.h"
#include "schedule/footing_type.h"
#include "shop/member/rb_shop_info.h"
#include "widgets/windows/message_boxes.h"

#include <QStringList>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kInMat = u"기초판 안의 독립기초는 기초 관리에서 기초판의 [부속부재] - [독립기초]에 붙여 배근합니다."_s;

void TellInMat(QWidget* parent, const QStringList& names)
{
    if (!names.isEmpty())
        ShowMessageBoxAt(parent, kProgramCaption, u"%1\n\n%2"_s.arg(names.join(u", "_s), kInMat),
                         MessageIcon::Information);
}

/// A rebar object for each footing outside the mats that has a schedule type; those in a mat are named to
/// the user, and those without a type are left to the manager's check, which names them.
NewRbObjects MakeStandAloneRebar(const MemberCommandContext& context, MemberSpan members)
{
    NewRbObjects made;
    QStringList inMat;
    for (QoObject* member : members) {
        auto* footing = dynamic_cast<QoISO*>(member);
        if (!footing)
            continue;
        if (LiesInMat(*footing)) {
            inMat.push_back(footing->GetName());
            continue;
        }
        if (!footing->FindType())
            continue;
        auto rebar = std::make_unique<RbISO>();
        rebar->AddMember(footing);
        made.push_back(std::move(rebar));
    }
    TellInMat(context.parent, inMat);
    return made;
}

/// The bottom face's sheet, then the top face's where a footing has top bars.
bool DrawStandAloneSheets(const MemberCommandContext& context, RbObjectSpan objects)
{
    std::vector<const RbISO*> standing;
    QStringList inMat;
    for (const RbObject* object : objects) {
        const auto* rebar = dynamic_cast<const RbISO*>(object);
        const QoISO* footing = rebar ? rebar->GetMember(0) : nullptr;
        if (!footing)
            continue;
        if (LiesInMat(*footing))
            inMat.push_back(footing->GetName());
        else
            standing.push_back(rebar);
    }
    TellInMat(context.parent, inMat);
    for (const ShopFace face : {ShopFace::Bottom, ShopFace::Top})
        if (AnyFootingBarsOn(standing, static_cast<int>(face)))
            DrawStandAloneFootingSheet(context.link, standing, static_cast<int>(face));
    return false;
}

} // namespace

void RegisterStandAloneFootingRebar()
{
    const MemberKindEditor* registered = FindMemberKindEditor(MemberKind::IsolatedFooting);
    MemberKindEditor editor = registered ? *registered : MemberKindEditor{.kind = MemberKind::IsolatedFooting};
    editor.madeElsewhere = kInMat;
    editor.makeRebar = MakeStandAloneRebar;
    editor.drawRebar = DrawStandAloneSheets;
    RegisterMemberKindEditor(std::move(editor));
}

} // namespace kestrane
