/// What area drawings do with their drawn groups when a tag-group command reaches them: the value change of
/// the tag utility, the extension to boundaries, the redraw and the mirror, registered under the area
/// group's code.
#pragma once

namespace kestrane {

void RegisterAreaTagGroups();

} // namespace kestrane
