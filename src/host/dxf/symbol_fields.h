/// The group codes of table records, from their own subclass on.
#pragma once

#include "host/database/symbols.h"
#include "host/dxf/field_io.h"

namespace drafter::dxf {

/// The tables in the order that the file wants, with the subclass of their records.
struct TableKind {
    std::string_view name;
    std::string_view subclass;

    int HandleCode() const { return name == "DIMSTYLE" ? kDimStyleHandle : kHandle; }
};
inline constexpr TableKind kTableKinds[] = {
    {"VPORT", "AcDbViewportTableRecord"},     {"LTYPE", "AcDbLinetypeTableRecord"},
    {"LAYER", "AcDbLayerTableRecord"},        {"STYLE", "AcDbTextStyleTableRecord"},
    {"VIEW", "AcDbViewTableRecord"},          {"UCS", "AcDbUCSTableRecord"},
    {"APPID", "AcDbRegAppTableRecord"},       {"DIMSTYLE", "AcDbDimStyleTableRecord"},
    {"BLOCK_RECORD", "AcDbBlockTableRecord"},
};
inline constexpr std::string_view kSymbolSubclass = "AcDbSymbolTableRecord";

/// The references of a dimension style, which the file gives as handles.
inline constexpr int kDimTextStyleCode = 340;
inline constexpr int kDimArrowBlockCode = 342;

void Fields(FieldIo& io, Layer& layer);
void Fields(FieldIo& io, Linetype& linetype);
/// The TrueType face lies in the extended data, which is read before and written after.
void Fields(FieldIo& io, TextStyle& style);
void Fields(FieldIo& io, DimStyle& style);
void Fields(FieldIo& io, Application& application);
void Fields(FieldIo& io, Viewport& viewport);
void Fields(FieldIo& io, Block& record);
/// The BLOCK that opens a definition, from its own subclass on.
void BlockBeginFields(FieldIo& io, Block& block);

} // namespace drafter::dxf
