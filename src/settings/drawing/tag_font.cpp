#include "settings/drawing/tag_font.h"

#include "base/text_format.h"
#include "platform/strings.h"

namespace kestrane {
namespace {

constexpr int kHangulCharSet = 129;
constexpr int kVariableModern = 50;
constexpr int kVariableSwiss = 34;

} // namespace

QString TagFontSpec::Format() const
{
    return FormatText(u"%s;%d;%d;%d", face, charSet, pitchAndFamily, trueType);
}

std::optional<TagFontSpec> GetTagFont(int code)
{
    static const TagFontSpec fonts[] = {
        {u"굴림"_s, kHangulCharSet, kVariableModern, true},
        {u"돋움"_s, kHangulCharSet, kVariableModern, true},
        {u"Arial"_s, 0, kVariableSwiss, true},
        {u"romans.shx,whgtxt.shx"_s, 0, 0, false},
    };
    if (code <= 0)
        return {};
    return fonts[std::min<std::size_t>(code, std::size(fonts)) - 1];
}

} // namespace kestrane
