/// What the member manager offers for isolated footings: outlines picked one by one with their marks, and
/// the footing scan of a selection of the drawing, with the building's footing recognition options.
#pragma once

namespace kestrane {

void RegisterIsoFootingEditor();

} // namespace kestrane
