#include "plugin/requests/default_prompts.h"

#include "records/ent_kind.h"

namespace kestrane {
namespace {

struct Defaults {
    std::vector<LinkRequest> codes;
    QString first;
    QString second = {};
    bool selects = false;
    /// The object snaps that a key 14 of -1 stands for.
    int snaps = -1;
};

/// Endpoint and node.
constexpr int kWindowSnaps = 9;

using enum LinkRequest;

const Defaults kDefaults[] = {
    {{PickEntity, SelectEntities, SelectAll}, u"\n>> Select Entity"_s, {}, true},
    {{SelectByWindow, SelectByCrossing, RecognizeTable},
     u"\n>> 영역의 첫번째 좌표를 입력하세요."_s,
     u"\n>> 영역의 두번째 좌표를 입력하세요."_s,
     true,
     kWindowSnaps},
    {{InputPoint, DragBox, DragBoxAndScale}, u"\n>> 좌표를 입력하세요."_s},
    {{InputTwoPoints, InputThreePoints, InputRectangle, InputSlantedRectangle},
     kStartPointPrompt,
     kNextPointPrompt},
};

} // namespace

void SetDefaultPrompts(LinkRequest code, UcLinkArgs& args)
{
    for (const Defaults& defaults : kDefaults) {
        if (std::ranges::count(defaults.codes, code) == 0)
            continue;
        if (args.text1.isEmpty())
            args.text1 = defaults.first;
        if (args.text2.isEmpty())
            args.text2 = defaults.second;
        if (defaults.selects && args.ints6.IsEmpty())
            args.ints6.Add(static_cast<int>(EntKind::Any));
        if (args.int14 == -1)
            args.int14 = defaults.snaps;
    }
}

} // namespace kestrane
