/// "배근요소 삭제" and "배근요소 이동": the program's bar entities, their groups and the virtual lines,
/// selected in one of four modes and erased or moved.
#pragma once

#include "cadlink/read_options.h"
#include "records/ent_list.h"
#include "tags/tag_xdata.h"

#include <QString>

namespace kestrane {

class UcCadLink;

enum class RebarSelectMode : int {
    ElementsAndVirtualLines = 1,
    ElementsOnly = 2,
    VirtualLinesOnly = 3,
    TagGroups = 4
};

struct RebarElements {
    EntIdList elements;
    /// Erased or moved with their members.
    EntIdList groups;
};

/// The mode used, or 0 when the user cancelled.
int SelectRebarElements(UcCadLink& link, int mode, const QString& title, RebarElements& out);

/// What the modes that take elements make of a selection: the groups once each, and the block references
/// in no group; with virtual lines, those too.
RebarElements ClassifyRebarElements(const UcEntList& ents, bool elements, bool virtualLines);

/// The groups whose tags are of `kind`, each once, in order; with an angle, only those whose bar path is
/// one line along it, either way.
RebarElements ClassifyTagGroups(const UcEntList& selection, TagGroup kind, std::optional<double> angle);

/// `param` names the mode to start at; any other value starts at the remembered one.
void DeleteRebarElements(UcCadLink& link, int param, const QString& title);
void MoveRebarElements(UcCadLink& link, int param, const QString& title);
/// On the entities that were picked before the command, after a question.
void DeleteSelectedRebarElements(UcCadLink& link, const UcEntList& picked);

} // namespace kestrane
