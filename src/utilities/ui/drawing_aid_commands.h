/// Small drawn aids: the product layers turned on, the table of bar colours, the review box and the stair
/// sample block.
#pragma once

#include <QString>

namespace kestrane {

class UcCadLink;

inline const QString kReviewBoxBlock = QStringLiteral("LKCHECK");
inline const QString kStairBlockFile = QStringLiteral("LkStair");

void TurnOnProductLayers(UcCadLink& link);
void DrawColourTable(UcCadLink& link, const QString& name);
void InsertReviewBox(UcCadLink& link, const QString& name);
/// The stair sample, placed at its own size; the stair editor's sample drawing.
void InsertStairBlock(UcCadLink& link);

} // namespace kestrane
