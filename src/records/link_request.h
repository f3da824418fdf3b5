/// What the main program can ask of the plug-in, and what the plug-in tells it in return.
/// Both travel in the `lParam` of `ProgramMessage::Link`.
#pragma once

namespace kestrane {

/// How long the program's logout waits for the server at most, as long as its end waits for the keep-alive:
/// a silent server must not hold the user's quit. The session is given up on our side all the same.
inline constexpr int kLogoutTimeoutMilliseconds = 2500;

enum class LinkRequest : int {
    None = -1,

    // Picking and selecting.
    PickEntity = 1001,
    SelectEntities = 1002,
    SelectAll = 1003,
    SelectByFence = 1004,
    SelectByFenceFrom = 1005,
    SelectByWindow = 1006,
    SelectByCrossing = 1007,
    PickEdge = 1008,
    PickFaceSide = 1009,
    RecognizeTable = 1010,
    PickPolygonAndWindow = 1011,
    SetPickFirst = 1012,

    // Editing entities.
    GetEntityKind = 1021,
    GetEntityPoints = 1022,
    Erase = 1023,
    Transform = 1024,
    CollectInBoundary = 1025,
    Highlight = 1026,
    ShowOrHide = 1027,
    SendToBack = 1028,
    SetProperties = 1029,
    GetInsertData = 1030,
    ListTextStyles = 1031,
    MeasureText = 1032,
    GetColorRgb = 1033,

    // The view and the command line.
    WaitForEnter = 1034,
    ChooseColor = 1035,
    Zoom = 1036,
    MarkSchedules = 1037,
    SetTagReactorMode = 1038,
    PopupMenu = 1039,
    Print = 1040,

    // Input.
    InputPoint = 1041,
    InputTwoPoints = 1042,
    InputThreePoints = 1043,
    InputRectangle = 1044,
    InputSlantedRectangle = 1045,
    InputPolyline = 1046,
    InputValue = 1047,
    CopyToClipboard = 1049,
    DragBox = 1050,
    DragBoxAndScale = 1051,
    DragOffsetLine = 1052,
    DragLineSide = 1053,
    DragOutline = 1054,
    DragEntList = 1055,
    InputBoundary = 1056,
    GetPickSize = 1057,
    GetViewCorners = 1058,
    GetCursorPoint = 1059,

    // Drawing.
    ApplyEnvironment = 1061,
    DrawEntList = 1062,
    DrawArc = 1063,
    DrawLine = 1064,
    DrawPolyline = 1065,
    DrawText = 1066,
    DrawHatch = 1067,
    ClaimFunctionKey = 1068,
    SetNameText = 1069,
    SetCallbackWindow = 1070,
    SetTexts = 1071,
    EditBlockTexts = 1072,
    WriteToNewDrawing = 1073,

    // Extended data.
    SetXData = 1074,
    GetXData = 1075,
    SetXDataFromFile = 1076,
    GetXDataTexts = 1077,
    HasXData = 1078,

    // Groups, layers and sets of entities.
    MarkUndo = 1079,
    DissolveGroups = 1080,
    EraseGroup = 1081,
    MakeGroup = 1082,
    ScaleEntities = 1083,
    KeepEntities = 1084,
    ExplodeInserts = 1085,
    SetLayersOn = 1086,
    SetLayersLocked = 1087,
    FreeKeptSelection = 1088,
    RemoveFromGroups = 1089,
    AddToGroup = 1090,
    SyncAttributes = 1091,
    ExportChosenDrawing = 1092,
    ExportTagData = 1093,
    SetShading = 1094,

    // Queries.
    GetCadInfo = 1100,
    GetLastEntity = 1101,
    GetEntitiesAfter = 1102,
    ReadEntities = 1103,
    ReadKeptEntities = 1104,
    ReadRecognizedTable = 1105,
    GetExtents = 1106,
    GetHandleTexts = 1107,
    FindByHandleTexts = 1108,
    GetHostPath = 1109,

    // Styles, variables, documents and dictionaries.
    SetTextStyleFont = 1201,
    PromptAtMarkers = 1202,
    WaitForPoint = 1203,
    AccessVariable = 1204,
    DrawScreenLines = 1205,
    OpenDrawing = 1206,
    LoadLisp = 1207,
    KeepCallbackPending = 1208,
    Escape = 1209,
    ExportDictionaryData = 1210,
    ImportDictionaryData = 1211,
    ListNumberedDictionaries = 1212,
    ClearNumberedDictionaries = 1213,
    CancelAndCallBack = 1214,
    CallBack = 1215,
    InsertDrawingAsBlock = 1216,
    PurgeBlock = 1217,
    SwitchDocument = 1218,
    /// Key 15: 1 as a window that draws only for as long as it is open opens, 0 as it closes.
    TemporaryChanges = 1219,

    // The slices of a request that is longer than the shared page.
    FirstSlice = 8001,
    NextSlice = 8002,

    // The session and the plug-in's own windows.
    SessionStarted = 9980,
    LoggedIn = 9981,
    LoggedOut = 9982,
    /// The program, asked to close, ends its session on the server: the plug-in gives it the time.
    LoggingOut = 9983,
    InputBox = 9988,
    LoadPreviewDrawing = 9989,
    PlacePreview = 9990,
    ExportRebarTags = 9991,
    Ping = 9992,
    CommandBar = 9993,
    DockedPane = 9994,
    EnableCadWindow = 9995,
    FocusCad = 9996,
    Regenerate = 9997,
    ShowDialog = 9998,
    StartProgram = 9999,
};

/// The drawing viewer has a meaning of its own for these two codes.
inline constexpr LinkRequest kCreateViewerView = LinkRequest::PromptAtMarkers;
inline constexpr LinkRequest kSelectViewerView = LinkRequest::SetXData;

enum class LinkNotice : int {
    CallBack = -999, ///< The host command is running: the deferred command may use the drawing now.
    DoubleClick = 90,
    RightClick = 91,
    SelectionChanged = 92,
    MirrorReset = 93,
    EscapePressed = 94,
    EntitiesErased = 95,
    RunDeferredCommand = 99, ///< From the palette to the window that deferred the command.
    PaletteShown = 503,
};

} // namespace kestrane
