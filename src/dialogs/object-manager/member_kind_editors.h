/// What the member manager does differently for each kind of member: how new members come from the
/// drawing, which page edits them, and how their rebar objects are made and drawn. Each member feature
/// registers its own at start-up; the manager offers only what a kind has.
#pragma once

#include "geometry/point_list.h"
#include "model/object_lists.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace kestrane {

class UcCadLink;
class UcDblLine;
struct PourArea;
enum class Placement : int;

using NewMembers = std::vector<std::unique_ptr<QoObject>>;
using NewRbObjects = std::vector<std::unique_ptr<RbObject>>;

/// What the kind's commands get to work with.
struct MemberCommandContext {
    UcCadLink& link;
    QWidget* parent = nullptr;
    int floor = 0;
    /// The members that the manager lists, for fitting new ones to them.
    MemberSpan listed;
    /// For walls and girders, the members that carry them.
    MemberSpan supports;
    /// The pour area chosen for the drawings, and its place among the floor's; none for the whole floor.
    const PourArea* pourArea = nullptr;
    int pourAreaIndex = -1;
    /// The manager's base point: a position picked in the drawing less this is the member's.
    UcPoint basePoint;

    /// Moves a member made from positions picked in the drawing to where the manager keeps its members.
    void MoveToManager(QoObject& member) const;
    /// The same for faces picked in the drawing, before their member is made of them.
    void MoveToManager(UcDblLine& faces) const;
    /// The same for an outline picked in the drawing.
    void MoveToManager(PointList& outline) const;
    /// The mark offered for a new member of `kind`: the last listed member's, else the first mark of the
    /// floor's schedule; empty without an open building.
    QString ProposedMark(MemberKind kind) const;
};

/// Which members carry those of a kind: its commands and pages get them as the manager's supports.
enum class SupportRule {
    /// The walls and columns of the floor below, or the own floor's columns when that floor has none; as
    /// girders take them.
    BelowOrOwnColumns,
    /// The columns of the own floor, always; as walls take them.
    OwnColumns,
};

/// A command of the kind's own that the manager offers as a button beside its own, such as the count bars
/// of walls.
struct MemberKindCommand {
    QString caption;
    /// Runs in the host's command context on the selected members, or on all when none is selected, and on
    /// the manager's rebar objects. True when it changed them, so that the manager shows them again and
    /// saves them with the floor.
    std::function<bool(const MemberCommandContext&, MemberSpan members, RbObjectSpan rebar)> run;
};

struct MemberKindEditor {
    MemberKind kind = MemberKind::None;
    /// For a kind whose members, or whose rebar, another window makes, wholly or for some of them: where the
    /// user goes for them, which the manager tells below its list.
    QString madeElsewhere;
    SupportRule supports = SupportRule::BelowOrOwnColumns;

    /// For a kind that works in a window of its own, such as four-edge slabs, mats and flat slabs: opens
    /// it on the floor, showing the member when one is given. Every way into the manager for the kind (its
    /// palette command, a double click or the menu on one of its members in the drawing, the model tree)
    /// opens this in its place, in the program's window, over the host or in the command window.
    std::function<void(int floor, QoObject* member, Placement placement)> openWindow;
    /// The palette's command opens `openWindow` docked in the command window beside the drawing, as the mat
    /// and flat-slab editors open; otherwise over the host or in the program, as its other ways in do.
    bool paletteDocksWindow = false;

    // Each runs in the host's command context and gives the new members, none when the user cancelled.

    /// Picks members one by one until the user stops.
    std::function<NewMembers(const MemberCommandContext&)> pick;
    /// Makes members from closed outlines that the user selects.
    std::function<NewMembers(const MemberCommandContext&)> fromOutlines;
    /// Recognises the members of the drawing by themselves.
    std::function<NewMembers(const MemberCommandContext&)> scan;

    /// Shows a type of the floor's schedule with its rebar pages, as a member without a drawing; true when
    /// it was shown.
    std::function<bool(QWidget* parent, int floor)> showSchedule;
    /// Edits `buffer`, the merge of the members shown; true on OK. A read-only page only shows.
    std::function<bool(QWidget* parent, QoObject& buffer, bool readOnly)> editMembers;
    /// New rebar objects for members that have none.
    std::function<NewRbObjects(const MemberCommandContext&, MemberSpan members)> makeRebar;
    /// Draws the rebar objects into the drawing, in the host's command context. True when it changed them,
    /// as by numbering them for the drawing, so that the floor is saved with the manager.
    std::function<bool(const MemberCommandContext&, RbObjectSpan objects)> drawRebar;
    /// Sets the construction joints of the rebar objects again from the floor's pour areas. True when it
    /// changed any, so that the floor is saved with the manager.
    std::function<bool(const MemberCommandContext&, RbObjectSpan objects)> setJoints;
    /// Narrows the rebar objects to those of a size that the user chooses from the sizes among them, such
    /// as the thickness of walls or the splice and main bars of columns, in a menu at `button`. Answers how
    /// many are left, and 0, leaving the list as it was, when the user chose nothing.
    std::function<int(RbObjectList& objects, QWidget* button)> filterRebar;

    std::vector<MemberKindCommand> commands;
};

/// Replaces what was registered for the kind.
void RegisterMemberKindEditor(MemberKindEditor editor);
void UnregisterMemberKindEditor(MemberKind kind);
/// Null for a kind without one.
const MemberKindEditor* FindMemberKindEditor(MemberKind kind);

} // namespace kestrane
