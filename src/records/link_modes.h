/// The values that the keys of requests and answers carry, for both sides of the link.
#pragma once

#include "records/ent_id.h"

#include <QString>

namespace kestrane {

/// How "no entity" travels, since -1 in a request names the drawing's last one. As a marker it stands
/// before every entity.
inline constexpr UcEntId kNullEntity{0};

/// Where previews and drag images are drawn.
inline const QString kTemporaryLayer = QStringLiteral("LK_TEMP$");
/// Where the program's outlines, marks and virtual lines lie beside the drawing's own entities.
inline const QString kEtcLayer = QStringLiteral("LK_ETC");
/// The two system layers as a request that leaves out layers names them.
inline const QString kSystemLayers = kTemporaryLayer + u'\n' + kEtcLayer;

/// More handles than this travel in an exchange file.
inline constexpr int kMostHandlesInPage = 30;

/// Key 15 of the answer to an input.
enum class LinkInputStatus : int { Normal = 0, Cancelled = 1, EnterAlone = 2 };

/// Key 0 of the answer to a point input; a positive value is the position of the keyword typed.
enum class PointOutcome : int { EnterAlone = -2, Point = -1, Nothing = 0 };

/// Key 0 of the answer to `PickEdge`.
enum class EdgeOutcome : int { TwoPoints = -2, Segment = -1, Nothing = 0, Dimension = 4 };

/// Key 0 of the answer to `PickEntity`, and the first item of the answer to `ReadEntities`.
enum class SelectionOutcome : int { Nothing = 0, Entities = 1, Keyword = 100, Kept = 200 };

/// Added to a mode, makes the request's one handle a marker that stands for all drawn after it.
inline constexpr int kAfterMarkerMode = 100;

/// Added to the mode of a polyline or boundary input, has the user confirm the outline.
inline constexpr int kConfirmOutline = 100;

/// Key 15 of `ReadEntities`.
enum class ReadMode : int {
    SelectWithoutGroups = -104,
    AllOfKinds = -100,
    Group = -99,
    Fence = -22,
    InsidePolyline = -10,
    Block = -9,
    PlacedBlock = -8,
    BoundaryAround = -5,
    Select = -4,
    Pick = -3,
    Window = -2,
    AtPoint = -1,
    Handles = 0,
    AfterMarker = 100,
    FromMarker = 101,
};

/// Key 14 of `ReadEntities`.
enum class ReadForm : int { Records = 0, Maker = 100, KeepSelection = 200 };

/// Key 15 of `Transform`.
enum class TransformOperation : int {
    MirrorCopy = -999,
    Copy = 0,
    CopyByCommand = 10,
    Rotate = 111,
    Move = 999
};

/// Key 5 of `Erase`.
enum class EraseScope : int { Entities = 0, Groups = 1, OwningGroups = 2, OwningGroupsOrEntities = 3 };

/// Key 15 of `Highlight`.
enum class HighlightMode : int { KeepOnly = -100, Off = 0, On = 1, OnAndKeep = 100 };

/// Key 15 of `InputValue`.
enum class ValueKind : int { Text = 1, Real = 2, Integer = 3 };

/// Key 7 of `AccessVariable`.
enum class VariableAccess : int { SetInt = 101, SetText = 102, GetInt = 201, GetText = 202 };

/// Key 15 of `Escape`.
enum class EscapeMode : int { Once = 0, Twice = 1, AfterBlank = 100 };

/// Key 7 of `SetXDataFromFile`.
enum class XDataMode : int { Add = 0, ReplaceApplication = 1, RemoveKey = 2 };

/// Key 7 of `ShowDialog`.
enum class CadDialogKind : int { Message = 0, OpenFile = 1, SaveFile = 2 };

/// Key 7 of `PlacePreview`.
enum class PreviewAction : int { Place = 0, Remove = 9 };

/// Key 15 of `DockedPane`; `Hide` and `Disable` plus 1 show and enable.
enum class PaneAction : int { Create = -100, Attach = 0, Hide = 100, Disable = 200 };

/// Key 15 of `CommandBar`; the selected item's number is added to `Show`.
enum class CommandBarAction : int { Menu = -3, Select = -2, GetSelected = -1, Close = 0, Show = 100 };

} // namespace kestrane
