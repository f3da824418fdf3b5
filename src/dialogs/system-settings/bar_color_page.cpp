/*
 * Edits bar colours on a copy of the environment's table, which is written back and saved only by
 * Store. Each row refers by index to an ordinary colour in that copy and, if there is one, to its
 * seismic partner. The rows must therefore be collected again whenever the copy is replaced, as
 * Load and ResetToDefaults do.
 */
#include "dialogs/system-settings/bar_color_page.h"

namespace kestrane {
namespace {

// Zero-based positions in the constructor's column list; the two must change together.
constexpr int kNormalColumn = 3;
constexpr int kSeismicColumn = 4;

} // namespace

CSetSysBarColorDlg::CSetSysBarColorDlg(DrawingEnvironment& environment, QWidget* parent)
    : ColorRowsPage(environment,
                    {{u"No"_s, 35}, {u"철근코드"_s, 70}, {u"철근규격"_s, 70}, {u"일반철근"_s, 70}, {u"내진철근"_s, 70},
                     {{}, 50}},
                    parent)
{
}

void CSetSysBarColorDlg::Load(const std::any&, qint64)
{
    colors_ = environment_.barColors;
    CollectRows();
    Refill();
}

bool CSetSysBarColorDlg::Store()
{
    if (IsModified()) {
        environment_.barColors = colors_;
        environment_.SaveBarColors();
    }
    SetModified(false);
    return true;
}

void CSetSysBarColorDlg::CollectRows()
{
    rows_.clear();
    const std::vector<BarColorPair>& pairs = colors_.pairs;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const BarColorPair& pair = pairs[i];
        // Seismic entries get no row of their own; they are reached through the ordinary entry of
        // the same size.
        if (pair.IsHeader() || pair.key >= kSeismicColorKey)
            continue;
        const BarStandard standard = colors_.GetSectionCode(pair);
        std::optional<std::size_t> seismic;
        // The seismic partner has the ordinary key plus kSeismicColorKey, within the same
        // standard. The subtraction needs Find to return a pointer into this same vector.
        if (const BarColorPair* found = colors_.Find(pair.key + kSeismicColorKey, standard))
            seismic = static_cast<std::size_t>(found - pairs.data());
        // With a header at index 0 and an ordinary pair at index 1, the first row gets normal = 1,
        // so row numbers and pair indices differ.
        rows_.push_back({i, seismic, standard});
    }
}

int* CSetSysBarColorDlg::ColorAt(int index, int column)
{
    if (index < 0 || index >= GetRowCount())
        return nullptr;
    const Row& row = rows_[static_cast<std::size_t>(index)];
    if (column == kNormalColumn)
        return &colors_.pairs[row.normal].value;
    // A size without a seismic entry yields null here, so that cell has no colour to edit.
    if (column == kSeismicColumn && row.seismic)
        return &colors_.pairs[*row.seismic].value;
    return nullptr;
}

QStringList CSetSysBarColorDlg::RowTexts(int index) const
{
    const Row& row = rows_[static_cast<std::size_t>(index)];
    return {QString::number(index + 1), QString::fromUtf16(GetBarStandardName(row.standard)),
            QString::number(colors_.pairs[row.normal].key), {}, {}, {}};
}

std::vector<int> CSetSysBarColorDlg::ColorColumns() const
{
    return {kNormalColumn, kSeismicColumn};
}

void CSetSysBarColorDlg::ResetToDefaults()
{
    DrawingEnvironment fresh;
    // The ASTM setting is carried over before the reset, so that the defaults are made under the
    // user's own setting.
    fresh.astmEnabled = environment_.astmEnabled;
    fresh.ResetBarColors();
    colors_ = fresh.barColors;
    CollectRows();
}

} // namespace kestrane
