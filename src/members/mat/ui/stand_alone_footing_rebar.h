/// The footing manager's rebar for isolated footings that stand outside every mat: it makes their rebar
/// objects and draws their sheets, and sends the user to the mat's window for the footings in a mat.
#pragma once

namespace kestrane {

/// Gives the isolated footings' manager its rebar commands; after the footings' own editor is registered.
void RegisterStandAloneFootingRebar();

} // namespace kestrane
