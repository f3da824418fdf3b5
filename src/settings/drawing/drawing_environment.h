/// How this installation draws: options, layers, styles, the colour of each kind of element and of
/// each bar size, and the scales on offer. Colours are the drawing's colour indexes.
#pragma once

#include "settings/drawing/bar_color_table.h"
#include "settings/drawing/draw_category.h"
#include "settings/drawing/drawing_option.h"
#include "settings/drawing/sheets.h"
#include "settings/drawing/tag_font.h"
#include "settings/option_table.h"

#include <QStringList>

class QWidget;

namespace kestrane {

class UcTextFile;
struct UcBarSize;

enum class TextUse { Tag = 0, Other = 1, TagShape = 2 };

class DrawingEnvironment {
public:
    /// Has the defaults, and touches no file.
    DrawingEnvironment();

    OptionTable options;
    QoLayerList layers;
    QoDimStyleList dimStyles;
    QoTxtStyleList textStyles;
    QoEntDBList categories;
    BarColorTable barColors;
    UcArrayTemplate<int> scales; ///< 100 is 1/100.

    /// A settings page clears it in its copy, and so sees the environment's own values.
    bool useBuildingOptions = true;
    /// Whether the default bar colours have a section for ASTM.
    bool astmEnabled = false;
    /// Holds the backup and the command loaders; without one, neither is written.
    QString workFolder;

    void SetDefaultOptions(bool overwrite);
    /// Layers, styles and categories.
    void SetDefaultStyles();
    void SetDefaultScales();
    void ResetBarColors();
    void AddDefaultBarColors(BarStandard standard);

    // The getters give the building's value where it has drawing options of its own.
    int GetInt(DrawingOption option) const;
    bool GetBool(DrawingOption option) const { return GetInt(option) != 0; }
    double GetRatio(DrawingOption option) const;
    void SetInt(DrawingOption option, int value) { options.SetInt(option, value); }
    void SetBool(DrawingOption option, bool on);
    void SetRatio(DrawingOption option, double ratio);
    MouseMode GetMouseMode() const;

    double GetTextWidthFactor(TextUse use) const;
    void SetTextWidthFactor(TextUse use, double factor);
    /// Paper millimetres.
    double GetTagTextSize(PaperSize sheet = PaperSize::TitleSheet) const;
    double GetDefaultTagTextSize(PaperSize sheet = PaperSize::TitleSheet) const;
    void SetTagTextSize(double size);
    PaperSize GetTitleSheet() const;
    /// The title sheet's size against A1.
    double GetPaperScaleFactor() const;
    int GetTagScale() const { return GetInt(DrawingOption::TagScale); }
    bool IsTagLayerByDiameter() const { return GetBool(DrawingOption::TagLayerByDiameter); }
    double GetTagArcSizeFactor() const { return GetRatio(DrawingOption::TagArcSizeRatio); }

    /// Of the `nth` category of the class and, unless it is None, the sub-kind. Without one, empty and white.
    QString GetEntLayerName(EntClass entClass, MemberKind subKind = MemberKind::None, int nth = 0) const;
    int GetEntColor(EntClass entClass, MemberKind subKind = MemberKind::None, int nth = 0) const;
    /// Its colour in bending schedules.
    int GetMemberColor(MemberKind memberKind) const;
    QString GetLayerNameAt(int position) const;
    QString GetLayerNameByIndex(int index) const;
    QString GetTextStyleName(int position) const;
    QString GetTagTextLayerName(int diameter) const;
    /// Under the current bar standard; red for a bar that the table lacks.
    int GetBarColorByKey(int key) const;
    int GetBarColor(const UcBarSize& size) const;

    /// "A3  (1/100)".
    QString FormatSheetScale(PaperSize sheet, int scale) const;
    /// What a scale list offers: every scale on the sheet or, with none, on A3 and then on A1.
    QStringList FillScaleCombo(std::optional<PaperSize> sheet = PaperSize::TitleSheet) const;

    /// Of tag texts or, for any other use, of the texts in tag shapes. Nothing when none is chosen.
    std::optional<TagFontSpec> GetTagFontSpec(TextUse use) const;
    bool IsTagFontTrueType(TextUse use) const;
    double GetTextWidth(QStringView text, double height, double scale) const;

    /// Fills the environment from its files, with defaults for whatever they lack.
    void Init();
    bool Save() const;
    /// On failure nothing has changed.
    bool Load();
    bool SaveBarColors() const;
    /// On failure the table is empty.
    bool LoadBarColors(BarStandard fileCode = BarStandard::KS);
    void UpdateLispLoaders() const;
    bool BackupToWorkFolder() const;
    /// These two ask for the archive and tell the outcome. After an import the caller reads the
    /// command aliases again.
    bool ExportZip(QWidget* parent) const;
    bool ImportZip(QWidget* parent);

    /// The layers and styles, and the tag fonts, as the plug-in reads them.
    void WriteCadEnvFile(UcTextFile& file) const;
    void WriteCadFontFile(UcTextFile& file) const;

private:
    std::optional<int> GetBuildingValue(DrawingOption option) const;
    std::optional<int> FindCategory(EntClass entClass, MemberKind subKind, int nth) const;
    const UC_LAYER* FindLayer(int index) const;
    bool LoadFrom(const QString& path);
    void MergeCategories(const QoEntDBList& stored);
};

/// The installed environment; until one is, the defaults.
DrawingEnvironment& GetDrawingEnvironment();

/// Installs `environment`, which the caller keeps alive, or none; answers the one installed before.
DrawingEnvironment* InstallDrawingEnvironment(DrawingEnvironment* environment);

/// `GetTextWidth` of the installed environment.
double GetTextWidthInCore(QStringView text, double height, double scale);

} // namespace kestrane
