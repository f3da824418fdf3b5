/*
 * Lists the group codes of the table records and of the BLOCK record, each once for reading and
 * writing through the same `FieldIo`. Where a value has another form in the file, it is converted
 * around the calls. The typeface of a text style is the exception: it passes through the extended
 * data, which the caller must have read before `Fields` and must write after it.
 */
#include "host/dxf/symbol_fields.h"

#include <algorithm>

namespace drafter::dxf {
namespace {

const QString kFontApplication = u"ACAD"_s;
constexpr int kItalicBit = 0x1000000;
constexpr int kBoldBit = 0x2000000;

void NameAndFlags(FieldIo& io, Symbol& symbol)
{
    io.Field(kName, symbol.name);
    io.Field(kFlags, symbol.flags);
}

// The second value packs four things: 0x02008131 means bold, not italic, charset 0x81, pitch and
// family 0x31. Without it all four are cleared, while a missing face leaves the typeface as it
// was.
void TakeTypeface(TextStyle& style)
{
    const Tags data = ApplicationData(style.xdata, kFontApplication);
    if (const Tag* face = FindTag(data, kXString))
        style.typeface = face->Text();
    const Tag* tag = FindTag(data, kXLong);
    const std::int64_t bits = tag ? tag->Integer() : 0;
    style.bold = bits & kBoldBit;
    style.italic = bits & kItalicBit;
    style.charset = bits >> 8 & 0xFF;
    style.pitchAndFamily = bits & 0xFF;
}

// The reverse of `TakeTypeface`. The masks keep the charset and the pitch from running into the
// bits above them. With no typeface the application's data is set to nothing, and bold and italic
// go with it.
void StoreTypeface(TextStyle& style)
{
    const std::int64_t bits = style.bold * kBoldBit | style.italic * kItalicBit |
                              (style.charset & 0xFF) << 8 | (style.pitchAndFamily & 0xFF);
    SetApplicationData(style.xdata, kFontApplication,
                       style.typeface.isEmpty() ? Tags() : Tags{{kXString, style.typeface}, {kXLong, bits}});
}

// Each code in the ranges is tried in reading; in writing, only the variables that the style has.
void DimVariables(FieldIo& io, Tags& variables)
{
    constexpr std::pair<int, int> kRanges[] = {{40, 49}, {71, 79}, {140, 148}, {170, 179}, {270, 290}};
    for (const auto& [first, last] : kRanges) {
        for (int code = first; code <= last; ++code) {
            const Tag* present = FindTag(variables, code);
            // A NaN that is still there after the reading shows that the file has no such
            // variable, and none is added. A 0 in the file is thus told from a missing group.
            double value = present ? present->Real() : NAN;
            if (io.Reads() || present)
                io.Field(code, value);
            if (present || std::isnan(value))
                continue;
            Tag& tag = variables.emplace_back(code, value);
            // All values are read as reals, so a code of an integer type is turned back: 2.0 is
            // stored as 2.
            if (TypeOf(code) == ValueType::Integer)
                tag.value = tag.Integer();
        }
    }
}

} // namespace

void Fields(FieldIo& io, Layer& layer)
{
    constexpr int kHighestColor = 255;
    // The sign carries whether the layer is off: colour 7 on a layer that is off is written as -7
    // and read back as 7 and off.
    int color = layer.off ? -layer.color : layer.color;
    io.Field(kName, layer.name);
    io.Bits(kFlags, layer.flags, {{1, layer.frozen}, {4, layer.locked}});
    io.Field(62, color);
    layer.off = color < 0;
    // 0 and whatever lies beyond 255 on either side give the default colour; -300 still turns the
    // layer off.
    layer.color =
        color != 0 && color >= -kHighestColor && color <= kHighestColor ? std::abs(color) : kDefaultColor;
    io.Optional(420, layer.trueColor, kNoTrueColor);
    io.Field(6, layer.linetype);
    io.Optional(290, layer.plottable, true);
    io.Field(370, layer.lineweight);
}

void Fields(FieldIo& io, Linetype& linetype)
{
    constexpr int kAlignment = 'A';
    constexpr int kElementKind = 74;
    NameAndFlags(io, linetype);
    io.Field(3, linetype.description);
    io.Derived(72, kAlignment);
    io.Derived(73, linetype.dashes.size());
    // The length is the sum without signs: dashes of 0.5 and -0.25 give 0.75. One that is read is
    // dropped.
    double length = 0;
    for (const double dash : linetype.dashes)
        length += std::abs(dash);
    io.Field(40, length);
    // A pattern with letters or shapes in it stays among the kept groups.
    if (FindTag(linetype.file.Kept(), kElementKind))
        return;
    QString ornament;
    io.Glance(46, ornament);
    io.Glance(75, ornament);
    if (!ornament.isEmpty())
        return;
    io.InSequenceFrom(49);
    io.Items(linetype.dashes, 49, [&](double& dash) {
        io.Field(49, dash);
        io.Derived(kElementKind, 0);
    });
}

void Fields(FieldIo& io, TextStyle& style)
{
    io.Reads() ? TakeTypeface(style) : StoreTypeface(style);
    NameAndFlags(io, style);
    io.Field(40, style.height);
    io.Field(41, style.widthFactor);
    io.Angle(50, style.oblique);
    io.Field(3, style.fontFile);
    io.Field(4, style.bigFontFile);
}

void Fields(FieldIo& io, DimStyle& style)
{
    NameAndFlags(io, style);
    io.Optional(3, style.postfix);
    DimVariables(io, style.variables);
}

void Fields(FieldIo& io, Application& application)
{
    NameAndFlags(io, application);
}

void Fields(FieldIo& io, Viewport& viewport)
{
    // The window is written as the whole screen, from (0, 0) to (1, 1); what is read for it is
    // dropped.
    UcPoint lowerLeft;
    UcPoint upperRight(1, 1);
    NameAndFlags(io, viewport);
    io.PlanPoint(10, lowerLeft);
    io.PlanPoint(11, upperRight);
    io.PlanPoint(12, viewport.center);
    io.Field(16, viewport.direction);
    io.Field(17, viewport.target);
    io.Field(40, viewport.height);
    io.Field(41, viewport.aspect);
}

void Fields(FieldIo& io, Block& record)
{
    io.Field(kName, record.name);
}

void BlockBeginFields(FieldIo& io, Block& block)
{
    constexpr int kAnonymous = 1;
    // The name is written under two codes. In reading, the second one serves when the first is
    // missing or empty.
    QString name = block.name;
    if (block.IsAnonymous())
        block.flags |= kAnonymous;
    io.Subclass("AcDbBlockBegin");
    NameAndFlags(io, block);
    io.Field(10, block.basePoint);
    io.Field(3, name);
    if (block.name.isEmpty())
        block.name = name;
}

} // namespace drafter::dxf
