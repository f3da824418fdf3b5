/// Picks, among related catalogue shapes, the one that a bar's dimensions describe: equal legs, a
/// right angle, an acute one.
#pragma once

namespace kestrane {

struct UcBarGeo;
struct UcRebar;

/// False for dimensions with which the shape is not itself.
bool AcceptsDimensions(int code, const UcBarGeo& bar);
/// Gives `bar` the code that the rules make of `code`, or else `code`.
void ApplyCodeRules(int code, UcRebar& bar);

} // namespace kestrane
