/// The serial numbers of drawing title blocks, given again from left to right.
#pragma once

class QString;

namespace kestrane {

class UcCadLink;

/// Asks for the title blocks' texts and the first number, and numbers their serial texts from it. `title`
/// is the running command's name, which the command bar shows.
void RenumberSerials(UcCadLink& link, const QString& title);

} // namespace kestrane
