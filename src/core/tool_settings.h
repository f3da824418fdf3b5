/// Where the outside programs that some utilities hand their work to are found, from the "[Tools]"
/// section of the settings file beside the program. An empty key takes the usual place.
#pragma once

#include <QString>

namespace kestrane {

struct ToolSettings {
    QString dwgConverter{};         ///< "DwgConverter": the version converter's program.
    QString dwgConverterPage{};     ///< "DwgConverterPage": where the converter can be downloaded.
    QString cleaningScript{};       ///< "CleaningScript": the host's cleaning script.
    QString tagConverter{};         ///< "TagConverter": the program that converts exported tags.
    QString remoteSupport{};        ///< "RemoteSupport": the remote-support tool.
    QString remoteSupportAddress{}; ///< "RemoteSupportAddress": where that tool is downloaded from.
    QString remoteSupportSha256{};  ///< "RemoteSupportSha256": the digest a download must have, in hex.
};

} // namespace kestrane
