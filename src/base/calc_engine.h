/// Calculates arithmetic statements one at a time, and keeps their variables.
#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace kestrane {

/// A statement is an expression, or a name, "=" and an expression. From loosest to tightest:
///
///     & | << >>      = <> < > <= >=      + -      * / % ||      ^      !      unary -
///
/// All binary operators group from the left. Names ignore case; E and PI are constants, and Ans is
/// the last result.
class UcCalcEngine {
public:
    /// `radians` is the unit of what ASIN, ACOS and ATAN return. SIN, COS and TAN take radians.
    explicit UcCalcEngine(bool radians = false) : radians_(radians) {}

    /// "Ans = " and the value to six digits, or "Error". A value that is not finite is an error.
    QString Calculate(QStringView statement);
    /// The value that a text of `Calculate` shows; nothing for "Error".
    static std::optional<double> ParseResult(QStringView resultText);

private:
    enum class TokenType { End, Symbol, Number, Name, FunctionName };
    struct Token {
        TokenType type = TokenType::End;
        QStringView text;
    };

    void NextToken();
    bool Accept(QStringView symbol);

    double ParseStatement(QStringView statement);
    double ParseAssignment();
    double ParseBinary(int level = 0);
    double ParsePostfix();
    double ParseUnary();
    double ParseFunction();
    double ParseParen();
    double ParseAtom();

    double CallFunction(QStringView name, double argument) const;
    double GetVariable(QStringView name) const;
    void SetVariable(QStringView name, double value);
    double ToAngleUnit(double radians) const;

    bool radians_;
    QStringView rest_; ///< The statement after the current token.
    Token token_;
    QHash<QString, double> variables_; ///< By upper-case name.
};

} // namespace kestrane
