#include "cadlink/ent_environment.h"

#include "cadlink/cad_link.h"
#include "cadlink/text_requests.h"
#include "rebar/bar_size.h"
#include "records/ent_list.h"
#include "records/ent_text.h"
#include "settings/drawing/drawing_environment.h"

namespace kestrane {

void SetCurrentForBarSize(UcEntList& list, const UcBarSize& size)
{
    list.current.color = GetDrawingEnvironment().GetBarColor(size);
    list.current.layer = GetDrawingEnvironment().GetTagTextLayerName(size.diameter);
}

void RecolorFrames(UcEntList& list, int start, FrameCount count)
{
    list.RecolorFrames(start, static_cast<int>(count),
                       GetDrawingEnvironment().GetEntColor(EntClass::TagShapeLine, MemberKind::None, 1));
}

std::function<double(const TextInfo&)> MakeTextMeasurer()
{
    return [](const TextInfo& text) {
        const double width = HostTextMeasuring::IsOn()
                                 ? GetTextWidth(GetCadLink(), text.text, text.style, text.height, text.widthFactor)
                                 : 0;
        return width > 0 ? width : GetTextWidthInCore(text.text, text.height, text.widthFactor);
    };
}

} // namespace kestrane
