/*
 * Evaluates parsed expressions against the editor. A text is read whole, then its items are
 * evaluated one after the other, and a list is called by the symbol at its head. `DEFUN` and `IF`
 * get their operands raw, while table functions get them evaluated. A definition adds to the
 * editor's command table, and a later `C:` symbol is looked up or run there. One depth count is
 * shared by all evaluation, also by a file loaded from within an expression.
 */
#include "host/editor/lisp.h"

#include "host/editor/editor.h"
#include "platform/strings.h"

#include <QScopedValueRollback>

namespace drafter {
namespace {

/// Stops a file that loads itself.
constexpr int kDeepestCall = 64;
constexpr QStringView kCommandPrefix = u"C:";

LispValue Truth(bool value)
{
    return value ? LispValue{LispSymbol{u"T"_s}} : LispValue{};
}

// `C:ZZ` gives `ZZ`. Without the prefix, or with nothing after it, the result is empty, which
// `Call` and `DefineCommand` take for no command.
QString CommandName(const QString& symbol)
{
    return symbol.startsWith(kCommandPrefix) ? symbol.mid(kCommandPrefix.size()) : QString();
}

} // namespace

Lisp::Lisp(Editor& editor) : editor_(editor)
{
    Define(u"not"_s,
           [](std::span<const LispValue> values) { return Truth(values.empty() || values[0].IsNil()); });
}

void Lisp::Define(const QString& name, Function function)
{
    // The reader puts symbols in capitals, so the key must be in capitals for `Call` to find it. A
    // second definition replaces the first.
    functions_.insert(name.toUpper(), std::move(function));
}

void Lisp::Undefine(const QString& name)
{
    functions_.remove(name.toUpper());
}

void Lisp::Run(const QString& text)
{
    // Reading ends before evaluation starts, so a missing parenthesis at the end keeps the whole
    // text from running. An expression that fails later leaves the effects of those before it.
    EvaluateAll(ReadLisp(text));
}

LispValue Lisp::EvaluateAll(std::span<const LispValue> expressions)
{
    LispValue last;
    for (const LispValue& expression : expressions) {
        last = Evaluate(expression);
    }
    return last;
}

LispValue Lisp::Evaluate(const LispValue& expression)
{
    if (const auto* symbol = expression.As<LispSymbol>()) {
        // With no variables, a symbol is T or the question whether a command exists: `(if C:ZZ
        // ...)` tests for `ZZ`.
        return Truth(symbol->name == u"T" || editor_.Commands().Find(CommandName(symbol->name)));
    }
    const auto* list = expression.As<LispValue::List>();
    if (list == nullptr || list->empty()) {
        return expression;
    }
    const auto* head = list->front().As<LispSymbol>();
    // Restores the count on an exception too. The new level is counted before the test, so 64
    // levels pass and the 65th throws.
    const QScopedValueRollback deeper(depth_, depth_ + 1);
    if (head == nullptr || depth_ > kDeepestCall) {
        throw CommandError(u"식을 계산할 수 없습니다."_s);
    }
    return Call(head->name, std::span(*list).subspan(1));
}

LispValue Lisp::Call(const QString& name, std::span<const LispValue> operands)
{
    if (name == u"DEFUN") {
        return DefineCommand(operands);
    }
    if (name == u"IF" && !operands.empty()) {
        // The number is an operand's index: `(if nil 1)` picks 2, which is past its two operands,
        // and gives nil. The branch not taken is never evaluated.
        const std::size_t branch = Evaluate(operands[0]).IsNil() ? 2 : 1;
        return branch < operands.size() ? Evaluate(operands[branch]) : LispValue{};
    }
    if (const QString command = CommandName(name); !command.isEmpty()) {
        return Truth(editor_.Run(command) == CommandOutcome::Ended);
    }
    // A copy, so that the function outlives its own call even if that call removes it from the
    // table.
    const Function function = functions_.value(name);
    if (!function) {
        throw CommandError(u"정의되지 않은 함수입니다: "_s + name);
    }
    LispValue::List values;
    for (const LispValue& operand : operands) {
        values.push_back(Evaluate(operand));
    }
    return function(values);
}

LispValue Lisp::DefineCommand(std::span<const LispValue> operands)
{
    // Accepts `(defun C:ZZ () ...)`. The body is copied into the command, since the parsed text is
    // gone when the command runs.
    const LispSymbol* symbol = operands.size() < 2 ? nullptr : operands[0].As<LispSymbol>();
    if (symbol == nullptr || CommandName(symbol->name).isEmpty() || !operands[1].IsNil()) {
        throw CommandError(u"defun으로는 인수가 없는 명령(C:이름)만 정의할 수 있습니다."_s);
    }
    // An alias only passes a number on: the selection is for the command that follows it.
    editor_.Commands().Add({
        .name = CommandName(symbol->name),
        .run = [this,
                body = LispValue::List(operands.begin() + 2, operands.end())](Editor&) { EvaluateAll(body); },
        .keepsSelection = true,
    });
    return operands[0];
}

} // namespace drafter
