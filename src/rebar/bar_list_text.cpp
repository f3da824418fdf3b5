/*
 * Stores and reads one string in an entity's extended data, under an application name and key that
 * both functions must share.
 */
#include "rebar/bar_list_text.h"

#include "platform/strings.h"
#include "records/ent.h"

namespace kestrane {
namespace {

const QString kApplication = u"Kestrane"_s;
const QString kKey = u"BAR_LIST"_s;

} // namespace

void SetBarListText(UcEnt& entity, const QString& text)
{
    entity.SetXDataString(kApplication, kKey, text);
}

QString GetBarListText(const UcEnt& entity)
{
    return entity.GetXDataString(kApplication, kKey).value_or(QString());
}

} // namespace kestrane
