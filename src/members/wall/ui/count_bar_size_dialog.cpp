/*
 * Lets the user pick count-bar groups in the drawing and type one bar for them, round after round.
 * PickRound fills picked_ and the text field; OK leads to ApplyRound, which writes the bar, erases
 * the highlighted dots and starts the next PickRound. What a round has written stays, also when
 * the dialog is cancelled later. Picking and erasing run inside RunInCadContext.
 */
#include "members/wall/ui/count_bar_size_dialog.h"

#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "members/wall/count_bar_group.h"
#include "members/wall/ui/count_bar_commands.h"
#include "records/link_modes.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/step_aside.h"

#include <QLineEdit>
#include <QMetaObject>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The bar of the groups as a user reads it: a grade that follows the building takes the grade that the
/// building gives walls of that diameter.
UcBarSize ShownBar(const UcBarSize& merged)
{
    if (merged.grade != kGradeAuto || merged.diameter == 0)
        return merged;
    // Works on a copy, so the groups themselves go on following the building.
    UcBarSize bar = merged;
    bar.AssignGrade(merged.diameter, MemberKind::Wall);
    return bar;
}

bool RunCountBarSizeDialog(const MemberCommandContext& context, MemberSpan members, RbObjectSpan rebar)
{
    CRbWallNVBarDlg dialog(GetWalls(members), context.parent);
    dialog.exec();
    // The result of exec does not matter here: each OK has already dealt with its groups, and
    // Cancel takes nothing back.
    if (!dialog.IsChanged())
        return false;
    for (RbObject* object : rebar) {
        if (std::ranges::any_of(dialog.ChangedWalls(),
                                [object](const QoWall* wall) { return object->ContainsMember(wall); }))
            object->Refresh();
    }
    return true;
}

} // namespace

MemberKindCommand GetCountBarSizeCommand()
{
    return {u"개수 보강근 정보 .."_s, RunCountBarSizeDialog};
}

QString FormatCountBarText(std::span<const CountBarGroup* const> groups)
{
    const UcBarSize merged = MergeCountBarSizes(groups);
    const QString name = FormatBarSizeName(ShownBar(merged));
    return merged.spare != 0 ? u"%1-%2"_s.arg(merged.spare).arg(name) : name;
}

bool ApplyCountBarText(std::span<CountBarGroup* const> groups, const QString& text)
{
    // The count follows from the positions and cannot be typed here.
    const qsizetype dash = text.indexOf(u'-');
    UcBarSize bar;
    // For "8-HD13" the name starts after the first dash, and "6-HD13" gives the same bar; a text
    // without a dash is the name as a whole.
    if (!bar.ParseName(dash >= 0 ? text.mid(dash + 1) : text))
        return false;
    for (CountBarGroup* group : groups)
        group->bar = UcBarSize(bar.grade, bar.diameter);
    return true;
}

CRbWallNVBarDlg::CRbWallNVBarDlg(QoWallPtrArray walls, QWidget* parent)
    : FormDialog(u"개수 보강근 정보"_s, parent), walls_(std::move(walls)), barText_(MakeEdit("barText", 14))
{
    SetContent(Form({{u"철근규격 :"_s, barText_}}));
}

void CRbWallNVBarDlg::OnInitDialog()
{
    // The first pick begins once the dialog stands, as each later one does after OK.
    QMetaObject::invokeMethod(
        this, [this] { RunInCadContext(this, [this] { PickRound(); }); }, Qt::QueuedConnection);
}

void CRbWallNVBarDlg::PickRound()
{
    picked_.RemoveAll();
    bool ended = false;
    {
        const StepAside aside(this);
        ended = !PickCountBarGroups(GetCadLink(), walls_, picked_, marker_);
        marked_ = true;
    }
    if (ended) {
        EraseMarks();
        // The base version, because this already runs in the CAD context that the class's own
        // reject would enter again.
        QDialog::reject();
        return;
    }
    shown_ = FormatCountBarText(std::span<const CountBarGroup* const>(picked_.begin(), picked_.end()));
    barText_->setText(shown_);
    barText_->selectAll();
    barText_->setFocus();
}

void CRbWallNVBarDlg::ApplyRound()
{
    const QString typed = barText_->text().trimmed();
    // An untouched text writes nothing, so a grade that was only worked out for show does not
    // replace one that follows the building.
    if (typed != shown_) {
        if (ApplyCountBarText(std::span<CountBarGroup* const>(picked_.begin(), picked_.end()), typed)) {
            for (const CountBarGroup* group : picked_) {
                if (group->owner && !changedWalls_.Contains(group->owner))
                    changedWalls_.Add(group->owner);
            }
        }
        changed_ = true;
    }
    // Must come first, since PickRound sets marker_ anew and the old dots could no longer be found
    // from it.
    EraseMarks();
    PickRound();
}

void CRbWallNVBarDlg::EraseMarks()
{
    if (marked_)
        EraseEntsAfter(GetCadLink(), marker_, {.layers = kTemporaryLayer});
}

// Does not call the base version, so OK leaves the dialog open for the next round.
void CRbWallNVBarDlg::accept()
{
    RunInCadContext(this, [this] { ApplyRound(); });
}

void CRbWallNVBarDlg::reject()
{
    RunInCadContext(this, [this] {
        EraseMarks();
        QDialog::reject();
    });
}

} // namespace kestrane
