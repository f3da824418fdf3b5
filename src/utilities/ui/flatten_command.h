/// "Z값 삭제하기": the drawing elements that the user picks in the host get the z value 0, by the routine
/// "SuperFlatten.lsp" of the support folder, which the command loads into the host and runs there.
#pragma once

#include <QString>

namespace kestrane {

class CommandTable;
class UcCadLink;

/// The host's input that loads the routine from `routinePath` when it is not yet defined, and runs it.
QString MakeFlattenInput(const QString& routinePath);

/// Asks first when `ask`; false when the user declines or the host did not take the input.
bool FlattenZ(UcCadLink& link, const QString& supportFolder, bool ask);

void RegisterFlattenCommand(CommandTable& table);

} // namespace kestrane
