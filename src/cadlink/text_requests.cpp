#include "cadlink/text_requests.h"

#include "cadlink/link_call.h"
#include "records/exchange_folder.h"
#include "records/exchange_lines.h"
#include "settings/drawing/tag_font.h"

namespace kestrane {
namespace {

using enum LinkKey;

constexpr std::size_t kMostTextsInPage = 5;
constexpr int kLongestTextsInPage = 30;

bool SetStyleFonts(UcCadLink& link, std::span<const UcEntId> texts, const QString& styleName, bool others,
                   const TagFontSpec& font)
{
    return LinkCall(link, LinkRequest::SetTextStyleFont)
        .With(Text2, QString(styleName + u'|' + font.face))
        .With(Int7, others)
        .WithInts(std::array{font.charSet, font.pitchAndFamily, int{font.trueType}})
        .WithHandles(texts)
        .Succeeds();
}

} // namespace

bool SetEntText(UcCadLink& link, UcEntId id, const QString& text)
{
    return LinkCall(link, LinkRequest::SetTexts).With(id).With(Text1, text).Succeeds();
}

bool SetTexts(UcCadLink& link, std::span<const UcEntId> ids, const QStringList& texts)
{
    // It would name the drawing's last entity.
    if (std::ranges::count(ids, UcEntId()) > 0)
        return false;
    const QString joined = texts.join(u'\n');
    // In the page a line break inside a text would hand every later text to the wrong entity.
    const bool joinsCleanly = joined.count(u'\n') < texts.size();
    LinkCall call(link, LinkRequest::SetTexts);
    if (ids.size() > kMostTextsInPage || joined.size() > kLongestTextsInPage || !joinsCleanly) {
        call.WithFile(Text2, kShareFileName, [&](UcTextFile& file) {
            WriteExchangeHandleList(file, ids);
            WriteExchangeStringList(file, texts);
        });
    } else if (!ids.empty()) {
        call.WithHandleList(ids).With(Text1, joined);
    }
    return call.Succeeds();
}

bool SetNamedStyleFont(UcCadLink& link, const QString& styleName, bool others, const TagFontSpec& font)
{
    return SetStyleFonts(link, {}, styleName, others, font);
}

bool SetUsedStyleFonts(UcCadLink& link, std::span<const UcEntId> texts, const TagFontSpec& font)
{
    // Without texts the empty name would match every style.
    return !texts.empty() && SetStyleFonts(link, texts, {}, false, font);
}

std::optional<QStringList> GetTextStyleNames(UcCadLink& link)
{
    const auto answer = LinkCall(link, LinkRequest::ListTextStyles, LinkCheck::Quiet).Ask();
    return answer ? std::optional(answer->text1.split(u'\n', Qt::SkipEmptyParts)) : std::nullopt;
}

double GetTextWidth(UcCadLink& link, const QString& text, const QString& style, double height,
                    double widthFactor)
{
    const auto answer = LinkCall(link, LinkRequest::MeasureText, LinkCheck::Quiet)
                            .With(Text1, text)
                            .With(Text2, style)
                            .With(Real9, height)
                            .With(Real13, widthFactor)
                            .Ask();
    return answer ? answer->real13 : 0;
}

bool ShowAttributes(UcCadLink& link, const QString& blockPrefix)
{
    return LinkCall(link, LinkRequest::SyncAttributes).With(Text1, blockPrefix).Succeeds();
}

std::optional<QString> ConvertFile(UcCadLink& link, const QString& editFile, bool colorPolylines)
{
    return AnswerField(
        LinkCall(link, LinkRequest::EditBlockTexts).With(Text1, editFile).With(Int15, colorPolylines).Ask(),
        &UcLinkArgs::text2);
}

} // namespace kestrane
