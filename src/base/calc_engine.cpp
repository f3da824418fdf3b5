/*
 * Evaluates a statement while parsing it, with no syntax tree: each Parse method reads its part
 * from the tokens and returns the value. Control descends from ParseStatement through
 * ParseAssignment and ParseBinary, one call per precedence level, down to ParseAtom, and
 * parentheses lead back up to ParseBinary. The current token and the text behind it are shared
 * state and must move together. A fault in the statement throws Error, which Calculate turns into
 * text, while the variables outlive the statement.
 */
#include "base/calc_engine.h"

#include "base/characters.h"
#include "base/number_parse.h"
#include "base/rounding.h"
#include "platform/strings.h"

#include <cmath>
#include <numbers>

namespace kestrane {
namespace {

// The limit also bounds the recursion, since each open parenthesis calls down through the levels
// again.
constexpr qsizetype kLongestStatement = 255;
constexpr int kResultDigits = 6;
constexpr QStringView kResultPrefix = u"Ans = ";

/// Ends a statement; it never leaves `Calculate`.
struct Error {};

bool IsOperatorChar(QChar c)
{
    return QStringView(u"&|<>=+/*%^!").contains(c);
}

bool IsNameChar(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool IsNumberChar(QChar c)
{
    return IsDigitChar(c) || c == u'.';
}

/// The position of the first character from `start` on that does not belong.
qsizetype EndOfRun(QStringView text, qsizetype start, bool (*belongs)(QChar))
{
    return std::find_if_not(text.begin() + start, text.end(), belongs) - text.begin();
}

qsizetype EndOfNumber(QStringView text)
{
    qsizetype end = EndOfRun(text, 0, IsNumberChar);
    // An E directly after the digits is an exponent, never the constant, so 2E-3 is one token
    // rather than a subtraction.
    if (!text.sliced(end).startsWith(u'E', Qt::CaseInsensitive))
        return end;
    ++end;
    if (text.sliced(end).startsWith(u'+') || text.sliced(end).startsWith(u'-'))
        ++end;
    return EndOfRun(text, end, IsDigitChar);
}

// Applied to each operation and not only to the end result, as an infinity could vanish again:
// 1/(1/0) would otherwise come out as 0.
double Finite(double value)
{
    if (!std::isfinite(value))
        throw Error();
    return value;
}

int Whole(double value)
{
    return TruncateToInt(value, 0);
}

double Remainder(double left, double right)
{
    // The divisor is tested after its conversion to int, since an integer remainder by 0 is
    // undefined. The 64-bit left side covers the smallest int % -1, which would overflow int.
    if (Whole(right) == 0)
        throw Error();
    return static_cast<double>(std::int64_t{Whole(left)} % Whole(right));
}

double Factorial(double n)
{
    if (n != std::trunc(n))
        throw Error();
    double product = n == 0 ? 1 : n;
    // Checking each product stops the loop early for a huge argument: 170! still fits a double and
    // 171! does not.
    for (double factor = n - 1; factor > 1; --factor)
        product = Finite(product * factor);
    return product;
}

double Sign(double x)
{
    return (x > 0) - (x < 0);
}

// Loosest first: ParseBinary counts up through these values, and LevelCount, which must stay last,
// marks where the binary operators end.
enum Level { Bitwise, Compare, Sum, Product, Power, LevelCount };

struct Operator {
    Level level;
    QStringView symbol;
    double (*apply)(double left, double right);
};

// Keeps the shift count within 0 to 31, as C++ leaves others undefined for a 32-bit int; 1 << 33
// shifts by 1 and gives 2.
constexpr int kShiftMask = 31;

// Comparisons give 1 or 0. The symbol || is a bitwise exclusive or at the level of products, so 1
// + 6 || 3 is 1 + 5 = 6.
constexpr Operator kOperators[] = {
    {Bitwise, u"&", [](double a, double b) -> double { return Whole(a) & Whole(b); }},
    {Bitwise, u"|", [](double a, double b) -> double { return Whole(a) | Whole(b); }},
    {Bitwise, u"<<", [](double a, double b) -> double { return Whole(a) << (Whole(b) & kShiftMask); }},
    {Bitwise, u">>", [](double a, double b) -> double { return Whole(a) >> (Whole(b) & kShiftMask); }},
    {Compare, u"=", [](double a, double b) -> double { return a == b; }},
    {Compare, u"<>", [](double a, double b) -> double { return a != b; }},
    {Compare, u"<", [](double a, double b) -> double { return a < b; }},
    {Compare, u">", [](double a, double b) -> double { return a > b; }},
    {Compare, u"<=", [](double a, double b) -> double { return a <= b; }},
    {Compare, u">=", [](double a, double b) -> double { return a >= b; }},
    {Sum, u"+", [](double a, double b) { return a + b; }},
    {Sum, u"-", [](double a, double b) { return a - b; }},
    {Product, u"*", [](double a, double b) { return a * b; }},
    {Product, u"/", [](double a, double b) { return a / b; }},
    {Product, u"%", Remainder},
    {Product, u"||", [](double a, double b) -> double { return Whole(a) ^ Whole(b); }},
    {Power, u"^", [](double a, double b) { return std::pow(a, b); }},
};

const Operator* FindOperator(int level, QStringView symbol)
{
    for (const Operator& candidate : kOperators) {
        if (candidate.level == level && candidate.symbol == symbol)
            return &candidate;
    }
    return nullptr;
}

struct Function {
    QStringView name;
    double (*apply)(double argument);
    bool givesAngle = false;
};

constexpr Function kFunctions[] = {
    {u"ABS", [](double x) { return std::abs(x); }},
    {u"EXP", [](double x) { return std::exp(x); }},
    {u"SIGN", Sign},
    {u"SQRT", [](double x) { return std::sqrt(x); }},
    {u"LOG", [](double x) { return std::log(x); }},
    {u"LOG10", [](double x) { return std::log10(x); }},
    {u"SIN", [](double x) { return std::sin(x); }},
    {u"COS", [](double x) { return std::cos(x); }},
    {u"TAN", [](double x) { return std::tan(x); }},
    {u"ASIN", [](double x) { return std::asin(x); }, true},
    {u"ACOS", [](double x) { return std::acos(x); }, true},
    {u"ATAN", [](double x) { return std::atan(x); }, true},
    {u"FACTORIAL", Factorial},
};

} // namespace

QString UcCalcEngine::Calculate(QStringView statement)
{
    try {
        const double result = ParseStatement(statement);
        // Reached only on success, so a failed statement leaves Ans as it was. Ans keeps full
        // precision while the text is rounded: 1/3 shows 0.333333.
        SetVariable(u"Ans", result);
        return QString::number(result, 'g', kResultDigits).prepend(kResultPrefix);
    } catch (const Error&) {
        return u"Error"_s;
    }
}

std::optional<double> UcCalcEngine::ParseResult(QStringView resultText)
{
    if (!resultText.startsWith(kResultPrefix))
        return std::nullopt;
    return ParseDouble(resultText.sliced(kResultPrefix.size()));
}

void UcCalcEngine::NextToken()
{
    rest_ = rest_.sliced(EndOfRun(rest_, 0, IsBlankChar));
    const auto take = [this](TokenType type, qsizetype length) {
        token_ = {type, rest_.first(length)};
        rest_ = rest_.sliced(length);
    };
    if (rest_.isEmpty()) {
        take(TokenType::End, 0);
    } else if (QStringView(u"()-").contains(rest_[0])) {
        // Taken singly, so that a minus can stand right after another operator: 3*-2 gives the
        // tokens 3, *, - and 2.
        take(TokenType::Symbol, 1);
    } else if (IsOperatorChar(rest_[0])) {
        take(TokenType::Symbol, EndOfRun(rest_, 0, IsOperatorChar));
    } else if (IsNumberChar(rest_[0])) {
        take(TokenType::Number, EndOfNumber(rest_));
    } else if (IsNameChar(rest_[0])) {
        const qsizetype end = EndOfRun(rest_, 0, [](QChar c) { return IsNameChar(c) || IsDigitChar(c); });
        // An opening parenthesis after the name, blanks allowed, makes it a function, so a
        // variable may share a function's name.
        const bool called = rest_.sliced(EndOfRun(rest_, end, IsBlankChar)).startsWith(u'(');
        take(called ? TokenType::FunctionName : TokenType::Name, end);
    } else {
        throw Error();
    }
}

bool UcCalcEngine::Accept(QStringView symbol)
{
    if (token_.text != symbol)
        return false;
    NextToken();
    return true;
}

double UcCalcEngine::ParseStatement(QStringView statement)
{
    if (statement.size() > kLongestStatement)
        throw Error();
    // The token and the rest are views into the caller's text. Both are set anew here, so nothing
    // left by an earlier statement is used.
    rest_ = statement;
    NextToken();
    const double value = ParseAssignment();
    if (token_.type != TokenType::End)
        throw Error();
    return value;
}

double UcCalcEngine::ParseAssignment()
{
    if (token_.type == TokenType::Name) {
        const Token name = token_;
        // Whether a name starts an assignment shows only at the next token. If that is not =,
        // token and rest go back together and the name is read as an operand.
        const QStringView afterName = rest_;
        NextToken();
        if (Accept(u"=")) {
            // A second = compares: with B at 3, A=B=3 stores 1 in A.
            const double value = ParseBinary();
            SetVariable(name.text, value);
            return value;
        }
        token_ = name;
        rest_ = afterName;
    }
    return ParseBinary();
}

double UcCalcEngine::ParseBinary(int level)
{
    if (level == LevelCount)
        return ParsePostfix();
    double value = ParseBinary(level + 1);
    while (const Operator* found = FindOperator(level, token_.text)) {
        NextToken();
        // The right operand comes from the next tighter level, which groups equal operators from
        // the left: 2^3^2 is 8^2 = 64.
        value = Finite(found->apply(value, ParseBinary(level + 1)));
    }
    return value;
}

double UcCalcEngine::ParsePostfix()
{
    double value = ParseUnary();
    while (Accept(u"!"))
        value = Factorial(value);
    return value;
}

double UcCalcEngine::ParseUnary()
{
    // The sign binds tighter than ^, so -2^2 is 4.
    return Accept(u"-") ? -ParseFunction() : ParseFunction();
}

double UcCalcEngine::ParseFunction()
{
    if (token_.type != TokenType::FunctionName)
        return ParseParen();
    const QStringView name = token_.text;
    NextToken();
    return CallFunction(name, ParseParen());
}

double UcCalcEngine::ParseParen()
{
    if (!Accept(u"("))
        return ParseAtom();
    const double value = ParseBinary();
    if (!Accept(u")"))
        throw Error();
    return value;
}

double UcCalcEngine::ParseAtom()
{
    if (token_.type != TokenType::Number && token_.type != TokenType::Name)
        throw Error();
    const double value =
        token_.type == TokenType::Number ? ParseDouble(token_.text) : GetVariable(token_.text);
    NextToken();
    return Finite(value);
}

double UcCalcEngine::CallFunction(QStringView name, double argument) const
{
    for (const Function& function : kFunctions) {
        if (function.name.compare(name, Qt::CaseInsensitive) == 0) {
            const double value = Finite(function.apply(argument));
            // Only the inverse functions pass through the unit: ASIN(1) is 90 when the engine
            // works in degrees.
            return function.givesAngle ? ToAngleUnit(value) : value;
        }
    }
    throw Error();
}

double UcCalcEngine::GetVariable(QStringView name) const
{
    const QString key = name.toString().toUpper();
    // Stored names come before the constants, so a statement such as E=200 replaces E for this
    // engine.
    if (const auto found = variables_.find(key); found != variables_.end())
        return *found;
    if (key == u"E")
        return std::numbers::e;
    if (key == u"PI")
        return std::numbers::pi;
    throw Error();
}

void UcCalcEngine::SetVariable(QStringView name, double value)
{
    variables_.insert(name.toString().toUpper(), value);
}

double UcCalcEngine::ToAngleUnit(double radians) const
{
    return radians_ ? radians : radians * 180 / std::numbers::pi;
}

} // namespace kestrane
