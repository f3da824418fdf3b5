#include "utilities/ui/replace_drawn.h"

#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/window_requests.h"
#include "platform/strings.h"

namespace kestrane {
namespace {

const QString kNotDrawn = u"새 요소를 그리지 못해 원래 요소를 그대로 두었습니다."_s;

} // namespace

bool DrawThenErase(UcCadLink& link, const UcEntList& list, const EntSet& old, bool withEnvironment)
{
    const std::optional<UcEntId> before = GetLastEnt(link);
    const std::optional<UcEntId> drawn =
        before ? (withEnvironment ? DrawEntListWithEnv(link, list) : DrawEntList(link, list)) : std::nullopt;
    if (!drawn) {
        if (before)
            EraseEntsAfter(link, *before);
        MessageBox(link, kNotDrawn);
        return false;
    }
    EraseEnts(link, old);
    return true;
}

} // namespace kestrane
