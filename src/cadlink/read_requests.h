/// Reading entities, blocks and facts about them back from the drawing. A marker is an entity that
/// stands for everything drawn after it.
#pragma once

#include "cadlink/read_options.h"
#include "records/ent_list.h"
#include "records/link_modes.h"

namespace kestrane {

class UcCadLink;

/// The marker for what is drawn next; `kNullEntity` in an empty drawing.
std::optional<UcEntId> GetLastEnt(UcCadLink& link);
/// Without a marker, the entity that the link's last answer named.
std::optional<EntIdList> GetEntsAfter(UcCadLink& link, UcEntId marker, bool withMarker = false);

/// With the extended data of `application`.
std::optional<UcEntList> ReadEnts(UcCadLink& link, EntIdSpan ids, const QString& application = {});
/// In the form in which they can be drawn again, with the definitions of their blocks.
std::optional<UcEntList> ReadEntsForMaker(UcCadLink& link, EntIdSpan ids);
/// Only those of `kinds`, when it names any.
std::optional<UcEntList> ReadEntsAfter(UcCadLink& link, UcEntId marker, const QString& application = {},
                                       bool withMarker = false, const EntKinds& kinds = {});
/// What the plug-in kept of the last double click, right click or polygon pick. It is handed over once.
std::optional<UcEntList> ReadKeptEnts(UcCadLink& link);
/// A double click's file also holds the point clicked, when the plug-in wrote it.
std::optional<UcEntList> ReadDoubleClickEnts(UcCadLink& link, bool fromFile, UcPoint* point = nullptr);

/// No kinds take all.
std::optional<UcEntList> ReadGroupEnts(UcCadLink& link, UcEntId group, const ReadOptions& options = {},
                                       const EntKinds& kinds = {});
/// One list for each group.
std::optional<std::vector<UcEntList>>
ReadEntsEach(UcCadLink& link, EntIdSpan groups, const ReadOptions& options = {}, const EntKinds& kinds = {});

/// A block comes from `file` when the drawing lacks it.
std::optional<UcEntList> ReadBlockEnts(UcCadLink& link, const QString& file, const QString& blockName,
                                       ReadForm form = ReadForm::Records);
/// Moved, turned and scaled as the placement says.
std::optional<UcEntList> ReadBlockEntsPlaced(UcCadLink& link, const QString& file, const QString& blockName,
                                             const InsertPlacement& placement,
                                             ReadForm form = ReadForm::Records);

struct BlockRefEnts {
    UcEntList ents; ///< Moved to where the reference stands, but neither scaled nor turned.
    UcPoint insertionPoint;
    UcPoint basePoint;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
};

std::optional<BlockRefEnts> ReadBlockRefEnts(UcCadLink& link, UcEntId reference,
                                             ReadForm form = ReadForm::Records);
std::optional<std::vector<BlockRefEnts>> ReadBlockRefsEach(UcCadLink& link, EntIdSpan references,
                                                           ReadForm form = ReadForm::Records);

std::optional<Extents> GetEntsExtents(UcCadLink& link, EntIdSpan ids);
std::optional<Extents> GetEntExtents(UcCadLink& link, UcEntId id);
std::optional<Extents> GetExtentsAfter(UcCadLink& link, UcEntId marker);
std::optional<Extents> GetBlockExtents(UcCadLink& link, const QString& file, const QString& blockName);

/// A handle text names an entity for good; its id lasts only while the drawing is open.
std::optional<QStringList> GetHandleTexts(UcCadLink& link, EntIdSpan ids);
std::optional<UcEntId> GetEntByHandleText(UcCadLink& link, const QString& text);
/// The texts have semicolons between them. Nothing when none names an entity.
std::optional<EntIdList> GetEntsByHandleTexts(UcCadLink& link, const QString& texts);

/// Answers the block references that came out of them.
std::optional<EntIdList> ExplodeBlocks(UcCadLink& link, EntIdSpan references);

} // namespace kestrane
