/*
 * Starts the rebar drawing of a slab for one face chosen by the user. The regions of the slab
 * decide which faces the menu offers, then the supports are collected and a mismatch is put to the
 * user. The slab's own drawing and its supports are hidden only while the options sheet runs, and
 * the result tells whether the sheet changed the rebar object.
 */
#include "members/slab/ui/slab_pour_drawing.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/host_requests.h"
#include "members/slab/rb_4slab.h"
#include "members/slab/slab_region.h"
#include "shop/member/ui/rebar_drawing_sheet.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// `ShowSupports`: hidden while the sheet runs, shown again after.
constexpr int kSupportsHidden = 0;
constexpr int kSupportsShown = 1;

/// The face, or none when the menu is left.
std::optional<int> AskFace(QWidget* parent, SlabFaces faces)
{
    // A negated id shows the entry disabled, so a slab of deck regions alone offers only the deck
    // face.
    const auto id = [](bool enabled, int face) { return enabled ? face : -face; };
    const int chosen = ShowPopupMenu(parent, {u"=== Kestrane ====="_s, u"상부 배근도"_s, u"하부 배근도"_s, u"데크 배근도"_s},
                                     {0, id(faces.topAndBottom, drawing_face::kTop),
                                      id(faces.topAndBottom, drawing_face::kBottom), id(faces.deck, drawing_face::kDeck)});
    // The title's 0, a disabled entry and a menu that was left all end as no face.
    if (chosen == drawing_face::kTop || chosen == drawing_face::kBottom || chosen == drawing_face::kDeck)
        return chosen;
    return std::nullopt;
}

/// False when the supports do not match and the user stops.
bool ConfirmSupports(const MemberCommandContext& context, Rb4Slab& rebar)
{
    if (rebar.CollectSupports(&context.link))
        return true;
    // No girder found at all and girders that do not fit the slab are different questions; either
    // can be answered with yes to go on.
    const Message question =
        rebar.supportGirders.IsEmpty() ? Message::AskGirdersNotRecognized : Message::AskGirderSlabMismatch;
    return AskYesNo(context.parent, kProgramCaption, GetMessageText(question));
}

} // namespace

// Both flags can be set: two deck regions and one other region allow all three faces. A rebar
// object whose first member is no slab, or a slab without regions, gives neither.
SlabFaces GetDrawableFaces(const Rb4Slab& rebar)
{
    SlabFaces faces;
    const auto* slab = dynamic_cast<const Qo4Slab*>(rebar.GetFirstMember());
    for (int i = 0; slab && i < slab->GetCount(); ++i) {
        if ((*slab)[i]->IsDeck())
            faces.deck = true;
        else
            faces.topAndBottom = true;
    }
    return faces;
}

bool DrawSlabRebarForPour(const MemberCommandContext& context, Rb4Slab& rebar)
{
    const SlabFaces faces = GetDrawableFaces(rebar);
    if (!faces.topAndBottom && !faces.deck) {
        ShowWarning(context.parent, kProgramCaption, GetMessageText(Message::NoMembersRegistered));
        return false;
    }
    bool changed = false;
    // The face is asked first, so leaving the menu neither collects supports nor raises their
    // question.
    if (const std::optional<int> face = AskFace(context.parent, faces); face && ConfirmSupports(context, rebar)) {
        // The slab's own outlines and marks would stand among the bars of the sheet.
        const auto* slab = dynamic_cast<const Qo4Slab*>(rebar.GetFirstMember());
        if (slab)
            slab->ShowDrawn(context.link, false);
        // The hiding here and the showing after the sheet belong together; a return added between
        // them would leave the supports and the slab hidden.
        rebar.ShowSupports(context.link, kSupportsHidden);
        RbObject* objects[] = {&rebar};
        changed = ShowRebarDrawingOptions(context, objects, *face);
        rebar.ShowSupports(context.link, kSupportsShown);
        if (slab)
            slab->ShowDrawn(context.link, true);
    }
    // Reached also when the menu was left or the supports were refused, so the focus returns to
    // the drawing in those cases too.
    FocusCad(context.link);
    return changed;
}

} // namespace kestrane
