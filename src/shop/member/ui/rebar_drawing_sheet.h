/// The option sheet "배근도" through which every member window draws the rebar of the rebar objects it
/// has chosen: the kind's drawing page, for four-edge slabs their rebar settings, then the drawing
/// environment's colours and layers; the kind's page draws on OK. Each member feature registers its page.
#pragma once

#include "dialogs/object-manager/member_kind_editors.h"

#include <functional>

class QWidget;

namespace kestrane {

class COptionMainDlg;
class OptionPage;
class ShopDrawPage;

/// The face of a slab drawing that a member window asks for; the other kinds ask for none.
namespace drawing_face {
inline constexpr int kNone = 0;
inline constexpr int kTop = 1;
inline constexpr int kBottom = 2;
inline constexpr int kDeck = 100;
} // namespace drawing_face

/// What a kind's page needs while its sheet runs.
struct RebarDrawingRun {
    const MemberCommandContext& context;
    ShopDrawPage& page;
    /// Raised by the page when the drawing changed the rebar objects, as by numbering them, so that the
    /// member window saves them with the floor.
    bool& rebarChanged;
};

struct RebarDrawingPages {
    /// The dialog id of the kind's page, by which the sheet knows it.
    int templateId = 0;
    /// Asked before the sheet opens, as which drawing to make; false stops.
    std::function<bool(const RebarDrawingRun&)> prepare;
    /// The kind's page, which draws when the sheet closes with OK.
    std::function<OptionPage*(const RebarDrawingRun&)> makePage;
    /// Pages of the kind's own after its drawing page, each with its key.
    std::function<void(COptionMainDlg& sheet, const RebarDrawingRun&)> addPages;
};

/// Replaces what was registered for the kind.
void RegisterRebarDrawingPages(MemberKind kind, RebarDrawingPages pages);
void UnregisterRebarDrawingPages(MemberKind kind);
const RebarDrawingPages* FindRebarDrawingPages(MemberKind kind);

/// Runs the sheet of the kind of the first rebar object, in the host's command context, for the pour
/// area of the context and the face. Nothing without a link, rebar objects or a registered page. True
/// when the drawing changed the rebar objects.
bool ShowRebarDrawingOptions(const MemberCommandContext& context, RbObjectSpan objects,
                             int face = drawing_face::kNone);

} // namespace kestrane
