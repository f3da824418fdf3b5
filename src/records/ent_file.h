/// Entity records, their extended data and their handles in exchange files.
#pragma once

#include "base/text_file.h"
#include "records/ent_list.h"

namespace kestrane {

void WriteEntXDataList(UcTextFile& file, const std::vector<UcEntXData>& xdata);
bool ReadEntXDataList(UcTextFile& file, std::vector<UcEntXData>& xdata);

/// The count, then each record's handle and extended data. Reading gives records with just those two.
void WriteEntXDataFile(UcTextFile& file, std::span<UcEnt* const> ents);
std::optional<UcEntPtrArray> ReadEntXDataFile(UcTextFile& file);

/// One record. Reading appends it to `ents`.
void WriteEntRecord(UcTextFile& file, const UcEnt& ent, const QString& layerName);
bool ReadEntRecord(UcTextFile& file, UcEntPtrArray& ents);

/// An entity section: the groups, then the records. On failure `ents` is as it was.
void WriteEntListFile(UcTextFile& file, const UcEntPtrArray& ents);
[[nodiscard]] bool ReadEntListFile(UcTextFile& file, UcEntPtrArray& ents);

/// Writes a list without blocks and groups to a new exchange file record by record, as its records are
/// made, in the form `UcEntList::WriteExchangeFile` gives the whole list. The file is made only once a
/// record comes.
class EntListFileWriter {
public:
    explicit EntListFileWriter(QString baseName = kShareFileName) : baseName_(std::move(baseName)) {}
    /// A file that was never closed, and so never told of, is not left behind.
    ~EntListFileWriter();

    /// Writes the records of `list` and removes them; its layer names stay, as later records may use them.
    void Take(UcEntPtrArray& list);
    int GetCount() const { return count_; }
    /// The file's path; empty when no record came, or when the file could not be stored.
    QString Close();

private:
    const QString& StoredLayer(const UcEntPtrArray& list, int layer);

    QString baseName_;
    UcTextFile file_;
    QString path_;
    std::size_t countAt_ = 0;
    int count_ = 0;
    /// The list's layer names, escaped as the file holds them, and the one of records on no layer.
    QStringList storedLayers_;
    QString storedOutside_;
};

/// False, with the lists as they were, unless the file holds a whole list for each.
[[nodiscard]] bool LoadEntListFile(UcEntList& list, const QString& path);
[[nodiscard]] bool LoadEntListFiles(std::span<UcEntList> lists, const QString& path);

/// The path of a new exchange file that holds the handles; empty when it could not be written.
QString WriteHandleListFile(const QString& baseName, std::span<const UcEntId> ids);
std::optional<UcArrayTemplate<UcEntId>> LoadHandleListFile(const QString& path);

} // namespace kestrane
