/*
 * Drives the record readers for their side effects alone: each result is thrown away, so only a
 * crash or a sanitizer's report shows. ReadDrawingRecords turns a drawing into records in two ways
 * and hands each one to ReadRecordForms, which tries it as given, mirrored and turned.
 */
#include "support/record_forms.h"

#include "plugin/cad/entity_list_writer.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/cad/maker_form_reader.h"
#include "records/ent_forms.h"
#include "records/ent_transform.h"

namespace kestrane::fuzz {
namespace {

void ReadForms(const UcEnt& ent)
{
    (void)ReadLineStyle(ent);
    (void)ReadArc(ent);
    (void)ReadCircle(ent);
    (void)ReadPolyline(ent);
    (void)ReadText(ent);
    (void)ReadAttributeDef(ent);
    (void)ReadDimension(ent);
    (void)ReadHatch(ent);
    (void)ReadInsert(ent);
    (void)ReadBlockDefIndex(ent);
}

} // namespace

void ReadRecordForms(const UcEnt& ent)
{
    ReadForms(ent);
    // The transforms change a record in place, so each works on a fresh copy of `ent`; turning
    // does not follow on mirroring.
    UcEnt mirrored = ent;
    MirrorEnt(mirrored, {0, 0, 0}, {1000, 1000, 0});
    ReadForms(mirrored);
    UcEnt turned = ent;
    RotateEnt(turned, {0, 0, 0}, {0, 1000, 0}, 1);
    ReadForms(turned);
}

void ReadDrawingRecords(const drafter::Database& db)
{
    UcEntPtrArray records;
    EntityReader(db, records, {.application = QStringLiteral("Kestrane"), .explodeDimensions = true})
        .AddEntities(db.Entities());
    for (const UcEnt& ent : records)
        ReadRecordForms(ent);
    // As the main program copies a drawing: read in the form it draws, and drawn again.
    UcEntList drawn;
    MakerFormReader(db, drawn).AddEntities(db.Entities());
    for (const UcEnt& ent : drawn)
        ReadRecordForms(ent);
    drafter::Database again;
    EntityListWriter(again).DrawList(drawn);
}

} // namespace kestrane::fuzz
