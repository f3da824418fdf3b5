// The texts that tags print of a bar item.
#include "platform/strings.h"
#include "rebar/rebar.h"

namespace kestrane {
namespace {

// Clears the U state of a shape that cannot carry one, after which both length texts fall back to
// the plain length. It writes to the bar itself, so GetTagText and GetLengthText cannot be const
// and must call it before they read the state.
void NormaliseUBar(UcRebar& bar)
{
    if (bar.head.IsUBar() && !CanBeUBar(bar.shapeCode))
        bar.head.SetUBarState(UBarState::Not);
}

/// "U300", or both legs in `unequalFormat`.
QString FormatULegs(const UcRebar& bar, const QString& unequalFormat)
{
    // Legs are segments 1 and 3, compared exactly. G2111 prints segment 1 alone even when segment
    // 3 differs.
    if (bar.shapeCode == u"G2111"_shape || bar.GetSegment(1) == bar.GetSegment(3))
        return u"U%1"_s.arg(bar.GetSegment(1));
    return unequalFormat.arg(bar.GetSegment(1)).arg(bar.GetSegment(3));
}

QString FormatTagLength(const UcRebar& bar)
{
    switch (bar.head.GetUBarState()) {
    case UBarState::Shown:
        return u'-' + FormatULegs(bar, u"U%1,%2"_s);
    case UBarState::Hidden:
        return {};
    default:
        return u"-%1"_s.arg(bar.GetLength(bar.lengthMode));
    }
}

} // namespace

QString FormatTimes(int times)
{
    // One or less gives an empty text, so callers can append the result without testing the number
    // first.
    return times > 1 ? u"x%1"_s.arg(times) : QString();
}

QString UcRebar::GetSizeText() const
{
    return FormatBarSize(barSize);
}

QString UcRebar::GetCountSizeText(std::optional<int> shownCount) const
{
    return QString::number(shownCount.value_or(count)) + u'-' + GetSizeSpacingText(false, false);
}

QString UcRebar::GetSizeSpacingText(bool withCount, bool withMemberName) const
{
    // Without a positive spacing the text is the size alone.
    QString text = spacing > 0 ? barSize.FormatSpacing(spacing) : GetSizeText();
    if (withCount)
        text.prepend(u"%1-"_s.arg(count));
    return withMemberName ? PrefixMemberName(text) : text;
}

QString UcRebar::PrefixMemberName(const QString& text) const
{
    const QString name = memberName.trimmed();
    const bool none = name.isEmpty() || name == kNoMemberName || name.startsWith(kHiddenTextPrefix);
    return none ? text : name + u": "_s + text;
}

QString UcRebar::GetDimensionText() const
{
    // A negative code has no legs to list, so the length of the polyline stands for them.
    if (shapeCode < 0)
        return QString::number(GetPolylineLength());
    const auto leg = [this](int n) { return QString::number(std::abs(GetSegment(n))); };
    if (IsCouplerLegShape(shapeCode))
        return leg(2) + u'+' + leg(1);
    const int base = GetBaseShapeOrSelf(shapeCode);
    // Legs 100, 400 and 600 give "100+(400+600)x2+100". The last number repeats leg 1, except for
    // the 135-and-90 hoop, which takes leg 6.
    if (base == kShapeHoop90 || base == kShapeHoop135 || base == kShapeHoop135And90)
        return u"%1+(%2+%3)x2+%4"_s.arg(leg(1), leg(2), leg(3), leg(base == kShapeHoop135And90 ? 6 : 1));

    const CrankRepeat repeat = GetCrankRepeat(shapeCode);
    QStringList legs;
    // Only legs 2 and 3 can repeat: legs 300, 200 and 400 with ofB at 2 give "300+200x2+400".
    for (int n = 1; n <= segments.GetCount(); ++n)
        legs << leg(n) + FormatTimes(n == 2 ? repeat.ofB : n == 3 ? repeat.ofC : 0);
    return legs.join(u'+');
}

QString UcRebar::GetLengthCountText() const
{
    return QString::number(GetLength(lengthMode)) + FormatTimes(count);
}

QString UcRebar::GetTagText(bool withDimensions, bool compact, bool withLength)
{
    NormaliseUBar(*this);
    QString text = GetSizeSpacingText(true, true);
    // The compact form ends here, so withLength and withDimensions have no effect on it.
    if (compact)
        return text + FormatTimes(GetMultiplier());
    if (withLength)
        text += FormatTagLength(*this);
    if (GetMultiplier() > 1)
        text += u' ' + FormatTimes(GetMultiplier());
    return withDimensions ? text + u'\n' + GetDimensionText() : text;
}

QString UcRebar::GetLengthText(bool withCount, bool withMultiplier)
{
    NormaliseUBar(*this);
    // Legs of 300 and 500 give "U300(500)", equal legs just "U300".
    QString text = head.IsUBar() ? FormatULegs(*this, u"U%1(%2)"_s) : QString::number(GetLength(lengthMode));
    if (withCount)
        text += FormatTimes(count);
    return withMultiplier ? text + FormatTimes(GetMultiplier()) : text;
}

} // namespace kestrane
