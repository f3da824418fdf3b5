/*
 * Resolves what an element is drawn with: a class and sub-kind lead to a category, the category
 * leads to its layer by index, and the two give a name or colour. A category look-up that finds
 * nothing answers an empty name or white. A new environment starts from the defaults. One pointer,
 * shared by the whole program, selects the environment that the free functions use.
 */
#include "settings/drawing/drawing_environment.h"

#include "base/text_format.h"
#include "platform/strings.h"
#include "platform/text_metric.h"
#include "rebar/bar_context.h"
#include "rebar/bar_size.h"

namespace kestrane {
namespace {

constexpr int kWhite = 7;
constexpr int kRed = 1;
// Given to the diameters in the order in which the bar database lists them: the first gets 30, the
// second 11. Sizes past the fourteenth get no default pair and so show as red.
constexpr int kBarColors[] = {30, 11, 171, 31, 210, 135, 130, 50, 12, 116, 190, 224, 80, 63};

/// Texts are measured in a font of this many pixels, whose capitals are the second number high.
constexpr double kTagFontPixels = 13;
constexpr double kTagFontCapitalPixels = 10;
constexpr double kShapeFontWidening = 1.2;

// Not owned. Whoever installed an environment must install another, or none, before destroying it.
DrawingEnvironment* installed = nullptr;

} // namespace

DrawingEnvironment::DrawingEnvironment()
{
    SetDefaultOptions(false);
    SetDefaultStyles();
    SetDefaultScales();
    ResetBarColors();
}

void DrawingEnvironment::SetDefaultStyles()
{
    dimStyles = MakeDefaultDimStyles();
    textStyles = MakeDefaultTextStyles();
    layers = MakeDefaultLayers();
    categories = MakeDefaultCategories();
}

void DrawingEnvironment::SetDefaultScales()
{
    scales = {50, 100, 150, 200, 250, 300};
}

// Clears first, because AddDefaultBarColors only appends. After a change of astmEnabled this has
// to run again for the ASTM section to come or go.
void DrawingEnvironment::ResetBarColors()
{
    barColors.pairs.clear();
    AddDefaultBarColors(BarStandard::KS);
    if (astmEnabled)
        AddDefaultBarColors(BarStandard::ASTM);
}

void DrawingEnvironment::AddDefaultBarColors(BarStandard standard)
{
    const std::vector<int> diameters = UcBarLapDB(standard).GetDiameters();
    const auto addColors = [&](int keyOffset) {
        for (std::size_t i = 0; i < std::min(diameters.size(), std::size(kBarColors)); ++i)
            barColors.pairs.push_back({diameters[i] + keyOffset, kBarColors[i]});
    };
    barColors.pairs.push_back({0, static_cast<int>(standard)});
    addColors(0);
    // S grades get the same colours under shifted keys: a diameter of 10 is entered under 10 and
    // again under 110.
    if (standard == BarStandard::KS)
        addColors(kSeismicColorKey);
}

std::optional<int> DrawingEnvironment::FindCategory(EntClass entClass, MemberKind subKind, int nth) const
{
    for (int i = 0; i < categories.GetCount(); ++i) {
        const _ENTDB_& category = categories[i];
        const bool matches =
            category.entClass == entClass && (subKind == MemberKind::None || category.subKind == subKind);
        // The count goes down only on a match, since && stops before it otherwise. For
        // ScheduleLine, Any and an nth of 1, the default category with id 16 lowers it to 0 and
        // the one with id 49 is answered.
        if (matches && nth-- == 0)
            return i;
    }
    return {};
}

const UC_LAYER* DrawingEnvironment::FindLayer(int index) const
{
    const auto layer = std::ranges::find(layers, index, &UC_LAYER::index);
    return layer == layers.end() ? nullptr : &*layer;
}

QString DrawingEnvironment::GetEntLayerName(EntClass entClass, MemberKind subKind, int nth) const
{
    const std::optional<int> found = FindCategory(entClass, subKind, nth);
    return found ? GetLayerNameByIndex(categories[*found].layer) : QString();
}

int DrawingEnvironment::GetEntColor(EntClass entClass, MemberKind subKind, int nth) const
{
    const std::optional<int> found = FindCategory(entClass, subKind, nth);
    if (!found)
        return kWhite;
    const _ENTDB_& category = categories[*found];
    if (category.color != 0 || entClass == EntClass::ScheduleHeaderHatch)
        return category.color;
    const UC_LAYER* layer = FindLayer(category.layer);
    return layer ? layer->color : kWhite;
}

// A kind without a schedule line of its own, such as Ramp among the defaults, gets white and not
// the colour of the category for other bars.
int DrawingEnvironment::GetMemberColor(MemberKind memberKind) const
{
    // The first category for any member is that of the schedule's own lines.
    return GetEntColor(EntClass::ScheduleLine, memberKind, memberKind == MemberKind::Any ? 1 : 0);
}

QString DrawingEnvironment::GetLayerNameAt(int position) const
{
    return layers.IsValidIndex(position) ? layers[position].name : QString();
}

QString DrawingEnvironment::GetLayerNameByIndex(int index) const
{
    const UC_LAYER* layer = FindLayer(index);
    return layer ? layer->name : QString();
}

QString DrawingEnvironment::GetTextStyleName(int position) const
{
    return textStyles.IsValidIndex(position) ? textStyles[position].name : u"LKWK1"_s;
}

// With the default layers, diameter 13 gives LK_TAG(13) when layers go by diameter, else LK_TAG.
QString DrawingEnvironment::GetTagTextLayerName(int diameter) const
{
    const QString name = GetEntLayerName(EntClass::TagText, MemberKind::Any);
    return IsTagLayerByDiameter() ? FormatText(u"%s(%d)", name, diameter) : name;
}

int DrawingEnvironment::GetBarColorByKey(int key) const
{
    const BarColorPair* pair = barColors.Find(key, BarContext::Current().GetStandard());
    return pair ? pair->value : kRed;
}

int DrawingEnvironment::GetBarColor(const UcBarSize& size) const
{
    return GetBarColorByKey(size.diameter + (IsSeismicGrade(size.grade) ? kSeismicColorKey : 0));
}

QString DrawingEnvironment::FormatSheetScale(PaperSize sheet, int scale) const
{
    return FormatText(u"A%d  (1/%d)",
                      static_cast<int>(sheet == PaperSize::TitleSheet ? GetTitleSheet() : sheet), scale);
}

QStringList DrawingEnvironment::FillScaleCombo(std::optional<PaperSize> sheet) const
{
    if (sheet == PaperSize::TitleSheet)
        sheet = GetTitleSheet();
    QStringList texts;
    // Without a sheet, value_or answers the offered one itself, so neither is skipped. The default
    // argument is the title sheet, so a caller must pass an empty optional to get both.
    for (const PaperSize offered : {PaperSize::A3, PaperSize::A1}) {
        if (sheet.value_or(offered) != offered)
            continue;
        for (const int scale : scales)
            texts.append(FormatSheetScale(offered, scale));
    }
    texts.removeDuplicates();
    return texts;
}

std::optional<TagFontSpec> DrawingEnvironment::GetTagFontSpec(TextUse use) const
{
    return GetTagFont(
        GetInt(use == TextUse::Tag ? DrawingOption::TagTextFont : DrawingOption::TagShapeTextFont));
}

bool DrawingEnvironment::IsTagFontTrueType(TextUse use) const
{
    const std::optional<TagFontSpec> font = GetTagFontSpec(use);
    return font && font->trueType;
}

// Scales the measured width to the text height, then widens it for shape fonts. A measured 26 at
// height 2.5, ratio 1.31 and scale 100 gives 26 / 13 * 2.5 * 1.31 * 100 = 655, or 786 with a shape
// font. With no font chosen, nothing is widened.
double DrawingEnvironment::GetTextWidth(QStringView text, double height, double scale) const
{
    double ratio = GetRatio(DrawingOption::TextMeasureRatio);
    if (const auto font = GetTagFontSpec(TextUse::Tag); font && !font->trueType)
        ratio *= kShapeFontWidening;
    return MeasureTextWidth(text, kTagFontCapitalPixels) * (height / kTagFontPixels * ratio) * scale;
}

// The fallback is one shared object, so changes made through it last. A reference taken earlier
// still names the old environment after another is installed.
DrawingEnvironment& GetDrawingEnvironment()
{
    static DrawingEnvironment defaults;
    return installed ? *installed : defaults;
}

DrawingEnvironment* InstallDrawingEnvironment(DrawingEnvironment* environment)
{
    return std::exchange(installed, environment);
}

double GetTextWidthInCore(QStringView text, double height, double scale)
{
    return GetDrawingEnvironment().GetTextWidth(text, height, scale);
}

} // namespace kestrane
