/// How an area drawing is known again in the drawing: the record "ShopRect" that its path marker carries,
/// the tag-group code on its first tag, and the settings files in which each area kind keeps its last
/// options and its alternate arrangement.
#pragma once

#include "records/ent.h"

#include <QString>

namespace kestrane {

namespace area_key {
/// On the first circle of the bar path: the area record.
inline const QString kShopRect = QStringLiteral("ShopRect");
/// The name of the group that holds one drawing's entities.
inline const QString kDummyGroup = QStringLiteral("DUMMY");
/// On a polyline of a path drawing that cannot be edited as an area.
inline const QString kPathLine = QStringLiteral("PLINE");
} // namespace area_key

/// The version that the record is written in; the reader takes 1 to this one.
inline constexpr int kShopRectRecordVersion = 12;
/// The version of the area settings files.
inline constexpr int kAreaSettingsVersion = 13;

/// The alternate-arrangement file: its header and version.
inline const QString kTwinSettingsHeader = QStringLiteral("SHOP_TWIN");
inline constexpr int kTwinSettingsVersion = 2;

/// The settings files of the area kinds, in the building's cfg folder.
namespace area_settings {
inline const QString kRect = QStringLiteral("ShopRect");
inline const QString kPolyline = QStringLiteral("ShopPoly");
inline const QString kArc = QStringLiteral("ShopArc");
inline const QString kCount = QStringLiteral("ShopNum");
inline const QString kArea = QStringLiteral("ShopArea");
inline const QString kMat = QStringLiteral("ShopRMat");
inline const QString kTrim = QStringLiteral("ShopTrim");
inline const QString kRectTwin = QStringLiteral("ShopRectTwin");
inline const QString kPolyTwin = QStringLiteral("ShopPolyTwin");
} // namespace area_settings

/// The entity carries an area record.
bool HasShopRectData(const UcEnt* ent);
/// Gives the tag the area group's code; nothing for null.
void SetAreaTagGroup(UcEnt* tag);
/// A tag whose "TAGGROUP" reads as the area group's code.
bool IsAreaTagGroup(const UcEnt* ent);

} // namespace kestrane
