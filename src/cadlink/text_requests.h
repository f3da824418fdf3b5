/// The contents, styles and widths of the drawing's texts.
#pragma once

#include "records/ent_id.h"

#include <QStringList>

#include <optional>
#include <span>

namespace kestrane {

class UcCadLink;
struct TagFontSpec;

bool SetEntText(UcCadLink& link, UcEntId id, const QString& text);
/// Text i goes to entity i. False, and nothing is set, when one of them was never drawn.
bool SetTexts(UcCadLink& link, std::span<const UcEntId> ids, const QStringList& texts);

/// A closing '*' or '?' makes the name a pattern; with `others`, the styles that do not match are changed.
bool SetNamedStyleFont(UcCadLink& link, const QString& styleName, bool others, const TagFontSpec& font);
/// Of the styles that these texts use.
bool SetUsedStyleFonts(UcCadLink& link, std::span<const UcEntId> texts, const TagFontSpec& font);

std::optional<QStringList> GetTextStyleNames(UcCadLink& link);
/// As the host draws it; 0 on failure.
double GetTextWidth(UcCadLink& link, const QString& text, const QString& style, double height,
                    double widthFactor);

/// Has the references of the blocks whose names begin so take their definitions' attributes, and shows them.
bool ShowAttributes(UcCadLink& link, const QString& blockPrefix);

/// Rewrites the texts of tag blocks by an edit file. Answers the path of an exchange file that pairs each
/// new reference with the old one, which the caller removes.
std::optional<QString> ConvertFile(UcCadLink& link, const QString& editFile, bool colorPolylines);

} // namespace kestrane
