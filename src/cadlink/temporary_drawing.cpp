#include "cadlink/temporary_drawing.h"

#include "cadlink/cad_link.h"
#include "cadlink/link_call.h"

namespace kestrane {

namespace {

bool SendTemporaryChanges(UcCadLink& link, bool begin)
{
    return LinkCall(link, LinkRequest::TemporaryChanges).With(LinkKey::Int15, begin ? 1 : 0).Succeeds();
}

} // namespace

TemporaryDrawingScope::TemporaryDrawingScope(UcCadLink& link) : link_(link)
{
    begun_ = link_.GetCadFrame() != EndpointToken::None && SendTemporaryChanges(link_, true);
}

TemporaryDrawingScope::~TemporaryDrawingScope()
{
    if (begun_ && link_.GetCadFrame() != EndpointToken::None)
        SendTemporaryChanges(link_, false);
}

} // namespace kestrane
