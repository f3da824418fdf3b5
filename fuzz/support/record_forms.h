/// Reading entity records as the main program reads what the plug-in gives it, for the fuzzers of
/// entity lists and drawings.
#pragma once

#include "host/database/database.h"
#include "records/ent_ptr_array.h"

namespace kestrane::fuzz {

/// Reads the record in every form that the program reads picked entities in, then again once mirrored
/// and once turned, as copies of a list are.
void ReadRecordForms(const UcEnt& ent);

/// The drawing's entities as the plug-in answers a selection of them all, and in the form that the main
/// program draws, which is drawn again; each record read in every form.
void ReadDrawingRecords(const drafter::Database& db);

} // namespace kestrane::fuzz
