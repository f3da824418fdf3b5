/// Selection in the current drawing. The implied and the previous selection are the document's.
#pragma once

#include "host/editor/prompts.h"

#include <functional>
#include <span>

namespace drafter {

class Database;

/// An empty list allows everything. Names ignore case.
struct SelectionFilter {
    /// Such as "LINE" or "INSERT".
    QStringList kinds = {};
    QStringList layers = {};

    /// False too for an erased entity.
    [[nodiscard]] bool Accepts(const Database& database, ObjectId id) const;
    [[nodiscard]] ObjectIds Apply(const Database& database, ObjectIds ids) const;
    /// `Accepts` for one database, as long as both live.
    [[nodiscard]] std::function<bool(ObjectId)> Acceptor(const Database& database) const;
};

/// Model space in the order of creation, hidden entities included.
ObjectIds SelectAllEntities(const Editor& editor, const SelectionFilter& filter = {});

// These find shown entities, also outside the view, in the order of drawing.
ObjectIds SelectWindow(const Editor& editor, const kestrane::UcPoint& corner,
                       const kestrane::UcPoint& opposite, const SelectionFilter& filter = {});
ObjectIds SelectCrossing(const Editor& editor, const kestrane::UcPoint& corner,
                         const kestrane::UcPoint& opposite, const SelectionFilter& filter = {});
ObjectIds SelectFence(const Editor& editor, std::span<const kestrane::UcPoint> fence,
                      const SelectionFilter& filter = {});
ObjectIds SelectCrossingPolygon(const Editor& editor, std::span<const kestrane::UcPoint> polygon,
                                const SelectionFilter& filter = {});

/// Lets the user gather entities until Enter: by picks and boxes (with Shift they are taken out),
/// or by ALL, W, C, F, CP, L and P. With PICKSTYLE a member brings its group. One of `keywords`
/// ends it at once; Enter with nothing gathered is `NothingPicked`.
Reply<ObjectIds> AskSelection(Editor& editor, const SelectionFilter& filter = {},
                              const QStringList& keywords = {});

/// The implied selection, which is used up, or else an interactive one. Empty when cancelled.
ObjectIds TakeOrAskSelection(Editor& editor);

/// `gathered` after a click at `point`, which picks an entity or asks for the other corner of a box.
/// None when that question is cancelled.
std::optional<ObjectIds> GatherByClick(Editor& editor, const ObjectIds& gathered,
                                       const kestrane::UcPoint& point, const SelectionFilter& filter = {});

} // namespace drafter
