/*
 * Replaces picked texts by new ones, either several pieces for one text or one text for several.
 * TextSplitJoin asks for the texts and the mode, then hands the selection and a fresh maker to
 * Split or Join. Both measure the old texts by their boxes, add the new ones to the maker, and
 * pass it with the handles to be erased to DrawThenErase.
 */
#include "utilities/ui/text_split_join_command.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/ent_make.h"
#include "cadlink/view_requests.h"
#include "geometry/plane.h"
#include "platform/strings.h"
#include "settings/drawing/drawing_environment.h"
#include "utilities/remembered_modes.h"
#include "utilities/text_box.h"
#include "utilities/text_split_join.h"
#include "utilities/ui/replace_drawn.h"
#include "utilities/ui/utility_commands.h"
#include "utilities/ui/utility_frame.h"

namespace kestrane {
namespace {

const NumberedItems kItems{u"분리하기"_s, u"합치기"_s};
const QString kTitle = u"문자 유틸리티"_s;
constexpr int kLeftMiddle = 4;
constexpr double kUnitScale = 1;

// Sets the maker's current layer and colour from the old text, so it has to run before the AddText
// calls for that text.
void TakePen(QoEntMake& maker, const UcEntList& selection, const UcEnt& text)
{
    maker.current.layer = selection.GetEntLayer(text);
    maker.current.color = text.color;
}

void Split(UcCadLink& link, const UcEntList& selection, QoEntMake& maker)
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    EntIdList split;
    for (const UcEnt& text : selection) {
        const auto box = ReadTextBox(text);
        if (!box)
            continue;
        const double h = box->Height();
        // Pieces are measured at the text's own height and at scale 1, the scale the maker is
        // given.
        const auto widthOf = [&](const QString& piece) {
            return environment.GetTextWidth(piece, h, kUnitScale);
        };
        const std::vector<SplitPiece> pieces = SplitAtDoubleBlanks(text.text, h, widthOf);
        // A text that yields no pieces is left out of the erase list and stays as it is.
        if (pieces.empty())
            continue;
        TakePen(maker, selection, text);
        const double a = box->Direction();
        // Offsets run from the old left middle along the text's direction: at direction 0, an
        // offset of 250 puts the piece 250 to the right.
        for (const SplitPiece& piece : pieces)
            maker.AddText(piece.text, GetPolarPoint(box->LeftMiddle(), a, piece.offset), h, kLeftMiddle, a,
                          maker.textStyle);
        split.Add(text.handle);
    }
    if (!split.IsEmpty())
        DrawThenErase(link, maker, split);
}

void Join(UcCadLink& link, const UcEntList& selection, QoEntMake& maker)
{
    // The three lists share one index, so a text without a box is left out of all of them and is
    // neither joined nor erased. The pointers refer into the selection, which must outlive them.
    std::vector<const UcEnt*> texts;
    std::vector<TextSpan> spans;
    std::vector<TextBox> boxes;
    for (const UcEnt& text : selection) {
        if (const auto box = ReadTextBox(text)) {
            texts.push_back(&text);
            boxes.push_back(*box);
            spans.push_back({box->LeftMiddle(), box->RightMiddle()});
        }
    }
    if (texts.empty())
        return;
    // Holds indices into the lists above. An order of 2, 0, 1 joins texts[2], texts[0] and
    // texts[1] with single blanks, and texts[2] gives the place, height, direction, layer and
    // colour.
    const std::vector<int> order = OrderAlongFirst(spans);
    QStringList words;
    EntIdList old;
    for (const int i : order) {
        words.append(texts[static_cast<std::size_t>(i)]->text);
        old.Add(texts[static_cast<std::size_t>(i)]->handle);
    }
    const auto first = static_cast<std::size_t>(order.front());
    TakePen(maker, selection, *texts[first]);
    maker.AddText(words.join(u' '), boxes[first].LeftMiddle(), boxes[first].Height(), kLeftMiddle,
                  boxes[first].Direction(), maker.textStyle);
    DrawThenErase(link, maker, old);
}

} // namespace

void TextSplitJoin(UcCadLink& link, int param)
{
    NumberedPrompt prompt{kTitle, kItems,
                          kItems.Start(param, GetRememberedMode(utility_command::kTextSplitJoin))};
    const UserSelection selection =
        SelectWithItems(link, prompt, GetPromptText(Message::SelectText), {EntKind::Text}, {}, false);
    if (!selection)
        return;
    // The mode is read after the selection because the user can switch it while picking; without a
    // selection the remembered one is unchanged.
    RememberMode(utility_command::kTextSplitJoin, prompt.current);
    CloseCommandBar(link);
    QoEntMake maker;
    maker.SetScaleValue(kUnitScale);
    if (prompt.current == static_cast<int>(TextSplitJoinItem::Split))
        Split(link, selection.ents, maker);
    else
        Join(link, selection.ents, maker);
}

} // namespace kestrane
