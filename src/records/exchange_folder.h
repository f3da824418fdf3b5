/// Where the text files lie that carry bulk data between the main program and the plug-in.
#pragma once

#include "platform/endpoint_token.h"

#include <QString>

#include <functional>

namespace kestrane {

class UcTextFile;

/// Entity lists, handle lists and extended data.
inline const QString kShareFileName = QStringLiteral("qoshare");

/// The two files that their reader finds by name: what was double-clicked, and what was erased.
inline const QString kDoubleClickFileName = QStringLiteral("qodblclk");
inline const QString kErasedHandlesFileName = QStringLiteral("qoEntArray");

/// Both sides call this with the plug-in's endpoint, and from then on share a folder that belongs to
/// that one host and is removed with it.
void UseExchangeFolderOf(EndpointToken partner);

/// Without a living partner, a folder private to the user. Empty when none can be had.
QString GetExchangeFolder();

/// The path of exactly this name, for the files that are found by name.
QString MakeExchangePath(const QString& baseName);

/// Has `write` fill a new file, whose name is unique unless its reader finds it by name. It appears
/// under that name only once it is whole, and is not synced to the disk. Answers its path, or an empty
/// one when it could not be stored.
QString CreateExchangeFile(const QString& baseName, const std::function<void(UcTextFile&)>& write);
/// Opens such a file for writing in its own time; `Close` then makes it appear. Answers its path, or an
/// empty one when it cannot be made.
QString OpenExchangeFile(UcTextFile& file, const QString& baseName);

/// Deletes the file only if it lies in the exchange folder, since its path may come from the other side.
bool RemoveExchangeFile(const QString& path);

/// Removes an exchange file when the work with it ends.
class ScopedExchangeFile {
public:
    explicit ScopedExchangeFile(QString path) : path_(std::move(path)) {}
    ~ScopedExchangeFile() { RemoveExchangeFile(path_); }
    ScopedExchangeFile(const ScopedExchangeFile&) = delete;
    ScopedExchangeFile& operator=(const ScopedExchangeFile&) = delete;

    const QString& Path() const { return path_; }

private:
    QString path_;
};

} // namespace kestrane
