/// The shipped files less a few of the support folder, as on a machine whose installation lost them: while
/// the object lives this process reads its shipped files from a folder of links to the real ones.
#pragma once

#include "platform/user_folders.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace kestrane::test {

class ShippedFilesWithout {
public:
    /// `missing` are base names of support files, such as "LKSHEET2": each of their extensions goes.
    explicit ShippedFilesWithout(const QStringList& missing)
    {
        const QDir shipped(GetDataFolder());
        const QDir copy(folder_.path());
        for (const QString& entry : shipped.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (entry != kSupport)
                QFile::link(shipped.filePath(entry), copy.filePath(entry));
        copy.mkdir(kSupport);
        const QDir support(shipped.filePath(kSupport));
        for (const QFileInfo& file : support.entryInfoList(QDir::Files))
            if (!missing.contains(file.completeBaseName()))
                QFile::link(file.filePath(), copy.filePath(kSupport + u'/' + file.fileName()));
        UseDataFolder(folder_.path());
    }
    ~ShippedFilesWithout() { UseDataFolder({}); }

    ShippedFilesWithout(const ShippedFilesWithout&) = delete;
    ShippedFilesWithout& operator=(const ShippedFilesWithout&) = delete;

private:
    static inline const QString kSupport = QStringLiteral("support");
    QTemporaryDir folder_;
};

} // namespace kestrane::test
