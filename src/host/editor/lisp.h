/// Runs the few expressions of alias files, loaders and queued text. It is no general LISP:
/// there are no variables, and `defun` only makes commands.
#pragma once

#include "host/editor/lisp_reader.h"

#include <QHash>

#include <functional>
#include <span>

namespace drafter {

class Editor;

class Lisp {
public:
    /// Gets the values of its arguments, and throws `CommandError` when they are wrong.
    using Function = std::function<LispValue(std::span<const LispValue>)>;

    explicit Lisp(Editor& editor);

    /// Names ignore case.
    void Define(const QString& name, Function function);
    void Undefine(const QString& name);

    /// Evaluates each expression of `text`. Throws `CommandError` at the first that fails.
    void Run(const QString& text);

private:
    LispValue Evaluate(const LispValue& expression);
    LispValue EvaluateAll(std::span<const LispValue> expressions);
    LispValue Call(const QString& name, std::span<const LispValue> operands);
    LispValue DefineCommand(std::span<const LispValue> operands);

    Editor& editor_;
    QHash<QString, Function> functions_;
    int depth_ = 0;
};

} // namespace drafter
