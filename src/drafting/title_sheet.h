/// The title sheet of a drawing: the template LKSHEET2 placed as a block, its placeholder texts filled with
/// the title block's fields, the steel grades and diameters, and the anchorage, lap and hook lengths that
/// the building's settings give for the member kind. The template is drawn at 1/100 of an A1 sheet, in
/// millimetres of the drawing.
#pragma once

#include "geometry/point.h"
#include "records/ent_id.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kestrane {

class StdSettingsDB;
class UcCadLink;
class UcEnt;
class UcEntList;

inline const QString kTitleSheetTemplate = QStringLiteral("LKSHEET2");

/// The title codes that texts of a title block carry, under "LK_TITLE".
namespace title_code {
inline constexpr int kPageTens = 11;
inline constexpr int kPageUnits = 12;
inline constexpr int kTitle = 20;
inline constexpr int kSerial = 30;
} // namespace title_code

inline const QString kTitleCodeKey = QStringLiteral("LK_TITLE");
/// The application under which a title block's texts keep their codes.
inline const QString kTitleApplication = QStringLiteral("Kestrane");

/// 0 for a text without one.
int GetTitleCode(const UcEnt& ent);
void SetTitleCode(UcEnt& ent, int code);
/// "007", "042", "1234".
QString FormatSerial3(int serial);

/// Member kinds of the title block, with the suffixes of basement walls and deck slabs.
namespace sheet_kind {
inline constexpr int kFooting = 1;
inline constexpr int kSlab = 3;
inline constexpr int kWall = 4;
inline constexpr int kGirder = 5;
inline constexpr int kColumn = 6;
inline constexpr int kAll = 7;
inline constexpr int kDeckSlab = 13;
inline constexpr int kBasementWall = 104;
} // namespace sheet_kind

struct SheetMemberType {
    int kind = 0;
    QString name;      ///< As the drawing shows it.
    QString comboText; ///< As the title dialog lists it.
};

/// The texts of a title block's tables for one member kind, and what goes into each placeholder.
class TitleSheetTexts {
public:
    TitleSheetTexts(const StdSettingsDB& settings, int kind, int fck, bool englishHeadings);

    /// Nothing for a text that is no table placeholder.
    std::optional<QString> GetTableCell(const QString& placeholder) const;
    const std::vector<int>& GetDiameters() const { return diameters_; }
    /// Row 0 "fy=..", 1 the grade, 2 the diameters, 3 empty; for at most four grades.
    QString GetHeaderCell(int row, int column) const;

private:
    QString GetLapHeading(int number) const;
    QString GetLapCell(int column, int row) const;
    QString GetHookCell(int column, int row) const;
    const struct SteelTableRow* FindDiameterRow(int row) const;
    QString FormatLength(int length) const;

    const StdSettingsDB& settings_;
    int sheetKind_;
    int kind_;
    int fck_;
    bool english_;
    std::vector<int> grades_;
    std::vector<int> diameters_;
    std::array<std::array<QString, 4>, 4> header_{};
};

inline const QString kTitleSheetSettings = QStringLiteral("drawsheet2");

/// Draws a title sheet. Set the fields, then `PlaceAndDraw`; the handles it leaves name what was drawn.
class TitleSheetDrawing {
public:
    /// The fields as the title sheet dialog last kept them in the building's `kTitleSheetSettings` file.
    /// False, and the fields as they were, for a missing or foreign file.
    bool ReadSettings(const QString& path);
    bool WriteSettings(const QString& path) const;
    /// A project and a title, and a concrete strength.
    bool IsValid() const { return !projectName.isEmpty() && !title.isEmpty() && fck > 0; }

    QString projectName;
    /// A backslash starts a new line.
    QString title;
    int serial = 1;
    int number = 0;
    /// 1 for A1, 3 for A3.
    int sheet = 3;
    int scale = 100;
    /// The scale that the title block reads where the block is inserted at another and scaled to the drawing
    /// after; 0 reads `scale`.
    int shownScale = 0;
    int kind = sheet_kind::kFooting;
    int fck = 24;
    /// Only the column kind; the entities off layer "0" are erased after drawing.
    bool columnMode = false;
    /// Whether the entities on layer "0" join the group made after drawing.
    bool layerZeroInGroup = true;
    /// The site's bar standard is not the Korean one: the headings are English.
    bool englishHeadings = false;
    /// Of a project of its own, else the shipped one.
    QString templatePath;

    std::vector<SheetMemberType> memberTypes;

    UcEntId marker;
    UcEntId firstMarker;
    UcEntId secondMarker;
    UcEntId groupHandle;

    /// Once; nothing when the list is filled already.
    void FillMemberTypes();
    QString GetMemberTypeName(int memberKind) const;
    /// The block's scale: the drawing's over 100, halved on an A3 sheet.
    double GetBlockScale() const;
    /// Without a point, or with `place`, the user drags the sheet by the anchor. False when cancelled or
    /// when the sheet could not be drawn.
    bool PlaceAndDraw(UcCadLink& link, const StdSettingsDB& settings, int anchor, std::optional<UcPoint> point,
                      bool place);
    /// Fills the placeholder texts of the template's entities; `markers` gets the indices of the entities
    /// off layer "0", in order.
    void FillTexts(UcEntList& ents, const StdSettingsDB& settings, std::vector<int>& markers) const;

private:
    bool DrawTitle(UcCadLink& link, const StdSettingsDB& settings, const QString& path, const UcPoint& point);
};

/// Whether the template drawing is there; when it is not, the user is told "File not found - " and its name.
bool CheckSheetTemplate(UcCadLink& link, const QString& path);
/// `CheckSheetTemplate` of the shipped title sheet, which the member sheets draw on every page.
bool CheckTitleSheetTemplate(UcCadLink& link);

/// Takes the title sheet's size from the drawing environment.
inline constexpr int kSheetFromEnvironment = -1;

/// A title sheet of the current building drawn without its dialog: `sheet` may be `kSheetFromEnvironment`, the
/// scale is rounded half away from zero, and a column sheet keeps only what lies on layer "0". Without a
/// point the user places it by the anchor (a keypad code). False without a building, or when nothing was drawn.
bool DrawTitleSheet(UcCadLink& link, std::optional<UcPoint> point, int anchor, int sheet, double scale, int kind);

/// What `RenumberSheetTexts` gives to leave the serial or the page as it is.
inline constexpr int kKeepTitleNumber = -1;

/// Writes the page number into the tens and units texts of a title block group, and the serial into its
/// serial texts; `kKeepTitleNumber` leaves them.
bool RenumberSheetTexts(UcCadLink& link, UcEntId group, int page, int serial = kKeepTitleNumber);

} // namespace kestrane
