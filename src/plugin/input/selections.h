/// Sets of entities of the current drawing, by place, by kind or by the user's choice. No kinds, like
/// `EntKind::Any` alone, stands for all. Each selection sets the input status.
#pragma once

#include "geometry/point_list.h"
#include "plugin/input/user_input.h"

#include <optional>

namespace kestrane {

enum class SelectMode { Window, Crossing, Fence, CrossingPolygon };

/// Takes note of the host's implied selection.
void KeepImpliedSelection(UserInput& input);
void FreeKeptSelection(UserInput& input);
/// Uses the kept selection up. Here, no kinds stands for none.
ObjectIds TakeKeptSelection(UserInput& input, KindSpan kinds);
/// Whether it holds a block reference, hatch or solid; with an application, one that has its data.
bool KeptSelectionHasBlockLike(const UserInput& input, const QString& application = {});

/// Makes them the host's previous selection.
void SelectWithCommand(Editor& editor, IdSpan ids);
/// Has the host show its previous selection as the implied one, once the present command has ended.
void SelectPrevious(Editor& editor);

/// Widens the view to the points first. A window or a crossing takes the first two.
ObjectIds SelectByPoints(UserInput& input, PointSpan points, SelectMode mode, KindSpan kinds);
ObjectIds SelectInWindow(UserInput& input, const UcPoint& corner, const UcPoint& opposite, SelectMode mode,
                         KindSpan kinds);
/// What crosses the box, of one kind or, with `EntKind::Any`, of all.
ObjectIds SelectCrossingBox(UserInput& input, const UcPoint& corner, const UcPoint& opposite, EntKind kind);
/// What crosses the square about the point; without a size, that of the pick box.
ObjectIds SelectAround(UserInput& input, const UcPoint& point, KindSpan kinds,
                       std::optional<double> halfSize = {});
/// `layers` has a name on each line; without any, all count.
ObjectIds SelectAll(UserInput& input, KindSpan kinds, const QString& layers = {});
ObjectIds SelectAllOfKind(UserInput& input, EntKind kind, const QString& layers = {});

/// The kept selection, or else what the user selects. A keyword ends it, and sets the keyword index.
ObjectIds SelectOrPick(UserInput& input, KindSpan kinds, const QStringList& keywords = {});
ObjectIds SelectOrPickKind(UserInput& input, EntKind kind);

} // namespace kestrane
