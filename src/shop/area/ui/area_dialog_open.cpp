/*
 * Opens the area rebar dialog, or hands back the one already visible. OpenAreaRebarDialog builds
 * the dialog, gives it its link and kind, and runs the input that belongs to the kind; ownership
 * is released just when that input succeeds. For groups already drawn, EditSelectedGroups takes
 * the selection, may narrow it by bar diameter, loads it into the area record and shows the window
 * with a first preview. The link must be set before any input, because the editing path uses it
 * unchecked.
 */
#include "shop/area/ui/area_dialog_open.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/point_input.h"
#include "core/app_core.h"
#include "core/command_selection.h"
#include "core/notices.h"
#include "shop/area/ui/area_rebar_dialog.h"
#include "tags/ui/tag_group_commands.h"
#include "widgets/application_services.h"

#include <memory>

namespace kestrane {

namespace {

/// The drawn groups' tags that carry a three-dimensional part which an edit here cannot keep.
const QString kShop3dKey = QStringLiteral("Shop3d");
// Both shown in the prompt and passed as the default.
constexpr int kProposedDiameter = 13;
/// Notice code of message 368: the three-dimensional data may be lost.
constexpr int kShop3dNotice = 10018;

UcCadLink& Link()
{
    return theCore ? theCore->GetLink() : GetCadLink();
}

// A registered dialog that is hidden does not count as open; it is closed and replaced.
bool IsShownAreaDialog(QWidget* window)
{
    return window && window->isVisible();
}

/// The diameter asked for the edit by size; nothing for a cancel.
std::optional<int> AskDiameter(UcCadLink& link)
{
    const QString prompt = GetPromptText(Message::EnterBarSize) +
                           QStringLiteral(" [10,13,16,19..] <%1> : ").arg(kProposedDiameter);
    return InputInt(link, prompt, kProposedDiameter, number_rules::kAboveZero);
}

/// The tags among `tags` whose groups are laid with bars of `diameter`.
UcEntList KeepGroupsOfDiameter(UcCadLink& link, const UcEntList& tags, int diameter)
{
    // Each tag is loaded alone into a scratch area, since the diameter is known only after
    // TakeSelection. A group that cannot be loaded is dropped like one of another size.
    UcEntList kept;
    for (const UcEnt& tag : tags) {
        VyShopRect scratch;
        scratch.link = &link;
        UcEntPtrArray one;
        one.Add(tag, tags.GetEntLayer(tag));
        if (scratch.TakeSelection(one, false) && scratch.barSize.diameter == diameter)
            kept.Add(tag, tags.GetEntLayer(tag));
    }
    return kept;
}

} // namespace

bool CShopRectRebarDlg::EditSelectedGroups(bool askSize)
{
    UcCadLink& link = *area_->link;
    UcEntList tags = TakeCommandSelection();
    // Tags selected for the command are used first; the user is asked only when there are none.
    if (tags.IsEmpty()) {
        const TagGroupSelection picked = SelectTagGroups(link, {.several = true, .barPolylines = true});
        if (!picked)
            return false;
        tags = picked.tags;
    }
    if (askSize) {
        const std::optional<int> diameter = AskDiameter(link);
        if (!diameter) {
            // On a cancel the groups would otherwise stay highlighted.
            HighlightEnts(link, EntSet(tags.GetHandles()), HighlightMode::Off);
            return false;
        }
        tags = KeepGroupsOfDiameter(link, tags, *diameter);
    }
    const bool withShop3d = tags.GetCount() == 1 && tags[0].HasXData(kTagApplication, kShop3dKey);
    // An empty list after the filter by size comes here too. On a failure the window has not been
    // shown yet.
    if (!area_->TakeSelection(tags, true))
        return false;
    // Both are set before the controls are filled, so the dialog starts with them off.
    area_->alternate = shop_alternate::kOff;
    area_->virtualLine = 0;
    OpenOverDrawing();
    InitControls();
    UpdateTypePicture();
    RefreshControls();
    Preview(false);
    if (area_->selection.GetCount() == 1)
        area_->HideGroupMarker();
    FocusCad(link);
    if (withShop3d)
        ShowMessageByCode(this, kShop3dNotice);
    return true;
}

CShopRectRebarDlg* OpenAreaRebarDialog(int kind, QWidget* owner)
{
    if (theCore) {
        QWidget* open = theCore->FindModelessDialog(kAreaRebarDialogId);
        if (IsShownAreaDialog(open))
            return qobject_cast<CShopRectRebarDlg*>(open);
    }
    CloseAreaRebarDialog();
    // Until the release at the end, each early return destroys the dialog.
    auto dialog = std::make_unique<CShopRectRebarDlg>(AreaDialogVariant::Area, nullptr, owner);
    UcCadLink& link = Link();
    dialog->GetArea().link = &link;
    dialog->SetupKind(kind);
    SendDrawingEnv(link);
    dialog->GetArea().regionMode = kind;
    if (!link.CheckLink(true))
        return nullptr;
    bool opened = false;
    switch (kind) {
    case area_kind::kEditSelected:
        opened = dialog->EditSelectedGroups(false);
        break;
    case area_kind::kEditBySize:
        opened = dialog->EditSelectedGroups(true);
        break;
    case area_kind::kPolyline:
        opened = dialog->SelectPolylinePath();
        break;
    case area_kind::kArcPair:
        opened = dialog->SelectArcPair();
        break;
    // The remaining kinds are entered by points, and the kind is passed on.
    default:
        opened = dialog->InputByPoints(kind);
        break;
    }
    if (!opened) {
        // The user gave up: the host gets the focus back and the dialog is destroyed on return.
        FocusCad(link);
        return nullptr;
    }
    // The registry owns the open dialog from now on.
    return dialog.release();
}

void CloseAreaRebarDialog()
{
    Services().CloseModeless(kAreaRebarDialogId);
}

} // namespace kestrane
