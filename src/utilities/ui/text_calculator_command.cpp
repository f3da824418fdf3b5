/*
 * Turns picked numbers or a typed formula into one expression, evaluates it and writes the value
 * into the drawing. GatherTexts loops over selections and fills a Gathered; TextCalculator then
 * evaluates its expression and passes the value and the largest picked height to WriteResult.
 * Picked texts stay highlighted while gathering goes on, and their handles are kept so that the
 * highlight can be taken off at the end.
 */
#include "utilities/ui/text_calculator_command.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/view_requests.h"
#include "platform/strings.h"
#include "utilities/text_box.h"
#include "utilities/text_expression.h"
#include "utilities/ui/utility_frame.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kestrane {
namespace {

enum class CalculatorItem : int { Add = 1, Subtract = 2, Typed = 3 };

const NumberedItems kItems{u"더하기"_s, u"빼기"_s, u"직접입력"_s};
const QString kTitle = u"문자 계산기"_s;
constexpr int kLeftMiddle = 4;

QString WithResult(const QString& prompt, double value)
{
    return u"%1 <Result=%2>"_s.arg(prompt, FormatTextResult(value));
}

// A largestHeight of 0 means that no picked text gave a box, and WriteResult then uses the maker's
// own text size.
struct Gathered {
    QString expression;
    double largestHeight = 0;
    EntIdList used;
    bool typed = false;
};

/// False when the typed expression was cancelled.
bool GatherTexts(UcCadLink& link, Gathered& gathered)
{
    int current = static_cast<int>(CalculatorItem::Add);
    for (;;) {
        QString prompt = GetPromptText(Message::SelectText);
        // The whole expression is evaluated anew before each prompt, so the user sees the running
        // result. One that does not evaluate leaves the prompt plain.
        if (!gathered.expression.isEmpty())
            if (const auto value = EvaluateTextExpression(gathered.expression))
                prompt = WithResult(prompt, *value);
        ShowCommandBar(link, kTitle, kItems.Items(), current);
        // A number of a grouped table, such as a drawn schedule, is taken alone.
        const UserSelection selection =
            SelectEntsNoGroups(link, prompt + kItems.PromptKeywords(), {EntKind::Text});
        if (selection.keyword == static_cast<int>(CalculatorItem::Typed)) {
            CloseCommandBar(link);
            const auto typed = InputString(link, GetPromptText(Message::EnterExpression) + u" :"_s);
            if (!typed)
                return false;
            // The typed text replaces the terms picked so far, while their handles and largest
            // height stay in use.
            gathered.expression = *typed;
            return true;
        }
        // A new operation counts for later picks only; terms already appended keep theirs.
        if (kItems.IsItem(selection.keyword)) {
            current = selection.keyword;
            continue;
        }
        // An empty selection ends the gathering and still returns true, so the caller has to test
        // for a cancel itself.
        if (!selection)
            return true;
        const auto operation = current == static_cast<int>(CalculatorItem::Subtract) ? TextOperation::Subtract
                                                                                     : TextOperation::Add;
        EntIdList picked;
        for (const UcEnt& text : selection.ents) {
            AppendTextTerm(gathered.expression, text.text, operation);
            if (const auto box = ReadTextBox(text))
                gathered.largestHeight = std::max(gathered.largestHeight, box->RightHeight());
            picked.Add(text.handle);
            gathered.used.Add(text.handle);
        }
        HighlightEnts(link, picked);
    }
}

void WriteResult(UcCadLink& link, double value, double height)
{
    const QString result = FormatTextResult(value);
    // The clipboard is filled before the point is asked for, so the result is there even when no
    // point is given.
    QGuiApplication::clipboard()->setText(result);
    const PointReply at = GetPoint(link, {.prompt = WithResult(GetPromptText(Message::PickPoint), value)});
    if (!at.point)
        return;
    QoEntMake maker;
    maker.SetScaleValue(1);
    maker.SetLayer(EntClass::DimensionText);
    // A typed expression without picked texts takes the usual height of the maker.
    maker.AddText(result, *at.point, height > 0 ? height : maker.GetTextSize(), kLeftMiddle);
    SendDrawingEnv(link);
    DrawEntList(link, maker);
}

} // namespace

void TextCalculator(UcCadLink& link)
{
    Gathered gathered;
    const bool answered = GatherTexts(link, gathered);
    if (answered && !link.WasCancelled() && !gathered.expression.isEmpty())
        if (const auto value = EvaluateTextExpression(gathered.expression))
            WriteResult(link, *value, gathered.largestHeight);
    // Runs after a cancel or a failed evaluation too; otherwise the picked texts would stay
    // highlighted.
    if (!gathered.used.IsEmpty())
        HighlightEnts(link, gathered.used, HighlightMode::Off);
}

} // namespace kestrane
