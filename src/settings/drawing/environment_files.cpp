#include "settings/drawing/drawing_environment.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/text.h"
#include "base/text_file.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/strings.h"
#include "platform/user_folders.h"
#include "rebar/bar_context.h"
#include "records/typed_reader.h"
#include "settings/drawing/environment_paths.h"

#include <QDateTime>

#include <map>

namespace kestrane {
namespace {

constexpr int kVersion = 3;
constexpr int kOldestVersion = 2;
constexpr std::size_t kFewestBarColors = 10;
constexpr int kRebarLayerIndex = 4;

QString BarColorPath(BarStandard code)
{
    return GetConfigPath(kBarColorFilePrefix) + FormatInt(static_cast<int>(code));
}

/// A count and that many texts of `N` numbers each; texts of another length are skipped.
template <std::size_t N>
std::vector<std::array<int, N>> ReadNumberRows(TypedReader& in)
{
    std::vector<std::array<int, N>> rows;
    for (int count = in.ReadInt(); count > 0 && in.IsOk(); --count) {
        const UcArrayTemplate<QString> fields = SplitString(in.ReadString(), u',');
        if (fields.size() == N)
            std::ranges::transform(fields, rows.emplace_back().begin(), ParseInt);
    }
    return rows;
}

/// Tables from before the S grades had colours of their own get those of the normal bars.
void AddMissingSeismicColors(BarColorTable& table)
{
    for (const BarColorPair& pair : std::vector(table.pairs)) {
        if (pair.key > kSeismicColorKey || (pair.IsHeader() && BarStandard{pair.value} != BarStandard::KS))
            return;
        if (pair.key > 0 && !table.Find(pair.key + kSeismicColorKey, BarStandard::KS))
            table.Set(pair.key + kSeismicColorKey, pair.value, BarStandard::KS);
    }
}

void UpdateAliasLoader(const QString& path)
{
    // Older loaders name the alias list in a place where it no longer lies.
    const qint64 formChanged = QDateTime(QDate(2021, 1, 22), QTime(6, 0)).toSecsSinceEpoch();
    if (GetFileTimeByKind(path, FileTime::Write).value_or(0) >= formChanged)
        return;
    if (UcTextFile loader; loader.OpenWrite(path))
        loader.WriteFormat(u"(load \"%s\") ", WithForwardSlashes(GetConfigPath(kAliasLispFileName)));
}

void UpdateLauncherLoader(const QString& path)
{
    const QString runPath = GetConfigPath(u"LkLaucher.run");
    UcTextFile run;
    UcTextFile loader;
    if (!run.OpenRead(runPath) || !loader.OpenWrite(path))
        return;
    while (const TextToken token = run.ReadToken(';')) {
        if (!token.text.contains(u"QtvAddPath.lsp") && !token.text.contains(u"QoEditRegister"))
            loader.WriteFormat(u"%s\n", token.text);
    }
    if (loader.Close())
        DeletePath(runPath);
}

} // namespace

QString GetConfigPath(QStringView fileName)
{
    return GetConfigFolder() + u'/' + fileName.toString();
}

void DrawingEnvironment::Init()
{
    SetDefaultStyles();
    if (!Load()) {
        options.Clear();
        SetDefaultScales();
    }
    SetDefaultOptions(false);
    if (!LoadBarColors()) {
        ResetBarColors();
        SaveBarColors();
    }
    UpdateLispLoaders();
}

bool DrawingEnvironment::Save() const
{
    UcTypedBuffer out;
    out.Write(kVersion, 0);
    options.Write(out);
    out.WriteInt(categories.GetCount());
    for (const _ENTDB_& category : categories) {
        out.WriteString(FormatText(u"%d,%d,%d,%d,%d", static_cast<int>(category.entClass), category.layer,
                                   category.color, static_cast<int>(category.subKind), category.id));
    }
    out.WriteIntArray(scales, ArrayForm::AsItems);
    return out.SaveToFile(GetConfigPath(kEnvironmentFileName));
}

bool DrawingEnvironment::Load()
{
    return LoadFrom(GetConfigPath(kEnvironmentFileName));
}

bool DrawingEnvironment::LoadFrom(const QString& path)
{
    UcTypedBuffer buffer;
    if (!buffer.LoadFromFile(path))
        return false;
    TypedReader in(buffer);
    const int version = in.ReadInt();
    in.ReadInt(); // Reserved.
    if (version < kOldestVersion)
        return false;

    OptionTable storedOptions = options;
    storedOptions.Read(in);
    QoEntDBList storedCategories;
    for (const auto& [entClass, layer, color, subKind, id] : ReadNumberRows<5>(in))
        storedCategories.Add({EntClass{entClass}, layer, color, MemberKind{subKind}, id});
    UcArrayTemplate<int> storedScales = in.ReadIntArray(ArrayForm::AsItems);
    if (!in.IsOk())
        return false;

    options = std::move(storedOptions);
    MergeCategories(storedCategories);
    scales = std::move(storedScales);
    // Both values had another meaning before fractions of the spacing and the location list existed.
    if (version == kOldestVersion && GetInt(DrawingOption::MinCountSpacing) < 0)
        SetInt(DrawingOption::MinCountSpacing, 0);
    if (GetInt(DrawingOption::BarWindowLocationCombo) == 1)
        SetInt(DrawingOption::BarWindowLocationCombo, 0);
    return true;
}

void DrawingEnvironment::MergeCategories(const QoEntDBList& stored)
{
    std::map<std::pair<EntClass, MemberKind>, int> seen;
    for (const _ENTDB_& entry : stored) {
        const int nth = seen[{entry.entClass, entry.subKind}]++;
        if (const std::optional<int> found = FindCategory(entry.entClass, entry.subKind, nth))
            categories[*found] = entry;
        else
            categories.Add(entry);
    }
}

bool DrawingEnvironment::SaveBarColors() const
{
    UcTypedBuffer out;
    out.WriteInt(static_cast<int>(barColors.pairs.size()));
    for (const BarColorPair& pair : barColors.pairs)
        out.WriteString(FormatText(u"%d,%d", pair.key, pair.value));
    return out.SaveToFile(BarColorPath(BarStandard::KS));
}

bool DrawingEnvironment::LoadBarColors(BarStandard fileCode)
{
    barColors.pairs.clear();
    UcTypedBuffer buffer;
    if (!buffer.LoadFromFile(BarColorPath(fileCode)))
        return false;
    TypedReader in(buffer);
    const auto rows = ReadNumberRows<2>(in);
    if (rows.size() < kFewestBarColors)
        return false;
    for (const auto& [key, value] : rows)
        barColors.pairs.push_back({key, value});
    AddMissingSeismicColors(barColors);
    return true;
}

void DrawingEnvironment::UpdateLispLoaders() const
{
    if (workFolder.isEmpty())
        return;
    UpdateAliasLoader(workFolder + u"/QtvAlias.lsp"_s);
    UpdateLauncherLoader(workFolder + u"/QtvLaucher.lsp"_s);
}

void DrawingEnvironment::WriteCadEnvFile(UcTextFile& file) const
{
    constexpr QStringView kLayerLine = u"%s,%d,%d,%d\n";
    file.WriteString(u"[LAYER]\n");
    for (const UC_LAYER& layer : layers)
        file.WriteFormat(kLayerLine, layer.name, layer.color, layer.reserved, layer.index);
    if (IsTagLayerByDiameter()) {
        for (const int diameter : GetBarTable().GetDiameters())
            file.WriteFormat(kLayerLine, GetTagTextLayerName(diameter), GetBarColorByKey(diameter), 0,
                             kRebarLayerIndex);
    }
    file.WriteString(u"[DMSTYLE]\n");
    for (const UC_DIMSTYLE& style : dimStyles) {
        file.WriteFormat(u"%s,%d,%d,%s,%s,%s,%s,%s,%s\n", style.name, style.lineColor, style.textColor,
                         FormatDouble(style.textHeight), style.arrow, style.textStyle,
                         FormatDouble(style.extension), FormatDouble(style.offset),
                         FormatDouble(style.arrowSize));
    }
    file.WriteString(u"[TXSTYLE]\n");
    for (const UC_TXTSTYLE& style : textStyles)
        file.WriteFormat(u"%s,%s,%s\n", style.name, style.font, style.bigFont);
}

void DrawingEnvironment::WriteCadFontFile(UcTextFile& file) const
{
    int position = 0;
    for (const TextUse use : {TextUse::Tag, TextUse::TagShape}) {
        if (const std::optional<TagFontSpec> font = GetTagFontSpec(use))
            file.WriteFormat(u"%d\n%s\n%s\n", position + 1, GetTextStyleName(position), font->Format());
        ++position;
    }
}

} // namespace kestrane
