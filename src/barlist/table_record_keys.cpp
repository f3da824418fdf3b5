/*
 * Reads a record's text, falling back to the entity's own text field.
 */
#include "barlist/table_record_keys.h"

#include "records/ent_forms.h"

namespace kestrane {

QString GetRecordText(const UcEnt& ent)
{
    const std::optional<TextInfo> text = ReadText(ent);
    return text ? text->text : ent.text;
}

} // namespace kestrane
