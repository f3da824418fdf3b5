/*
 * Writes a project to an archive and reads it back as one flat run of fields, without names or
 * offsets. DocumentWriter and DocumentReader therefore mirror each other: a field added, dropped
 * or widened in one must change in the other at the same place. A project holds a header,
 * settings, the combined results and then the bars of each sheet. Read errors gather in the
 * archive, stop the loops of Repeat and are asked for at the end, so what was read counts only
 * after that question.
 */
#include "nesting/document_file.h"

#include "records/archive.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace kestrane {
namespace {

constexpr QStringView kDocumentHeader = u"$STR_WORKS$";
constexpr QStringView kSettingsHeader = u"Mollivex";
constexpr int kDocumentVersion = 1;
/// Lists of patterns and of orders begin with their version, negated. The first version has no such mark.
constexpr int kListVersion = 2;
/// In a step's summary this key stands alone, for a class without pieces.
constexpr WovBarKey kEmptyClass{0, 0};
/// The three result lists, in their stored order.
constexpr WovClassResults WovDbResultSet::*kResultLists[] = {
    &WovDbResultSet::cutting, &WovDbResultSet::designTotals, &WovDbResultSet::roundedTotals};

class DocumentWriter {
public:
    explicit DocumentWriter(ArchiveWriter& archive) : out_(archive) {}

    void WriteProject(WovProjectData& project)
    {
        out_.WriteNarrowString(kDocumentHeader);
        out_.Write(kDocumentVersion);
        for (int value : project.reserved)
            out_.Write(value);
        WriteSettings(project.settings);
        SaveResults(project.combined);
        WriteCount(project.sheets);
        for (WovDB& sheet : project.sheets)
            SaveBars(sheet);
    }

private:
    void WriteCount(const auto& list) { out_.Write(static_cast<int>(list.size())); }

    /// Stored totals have 32 bits. Readers work them out again from the bars and orders.
    void WriteTotal(std::int64_t total)
    {
        // A total of 3,000,000,000 is stored as 2,147,483,647 instead of wrapping to a negative
        // number.
        out_.Write(static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
    }

    void WriteKey(WovBarKey key)
    {
        out_.WriteInt16(key.grade);
        out_.WriteInt16(key.size);
    }

    void WriteLengthSet(const WovJOHAPDATA& set)
    {
        WriteCount(set.keys);
        for (WovBarKey key : set.keys)
            WriteKey(key);
        out_.Write(set.optionA, set.optionB);
        out_.WriteIntArray(set.lengths);
    }

    void WriteSettings(const WovProjectSettings& settings)
    {
        out_.Write(settings.standard, settings.units, settings.option3);
        WriteLengthSet(settings.orderLengths.defaultLengths);
        WriteCount(settings.orderLengths.lengthSets);
        for (const WovJOHAPDATA& set : settings.orderLengths.lengthSets)
            WriteLengthSet(set);
    }

    void WriteSteps(WovDB& db, void (DocumentWriter::*writeStep)(const WovDbStep&))
    {
        // The last step number goes first and each step is preceded by its own, which lets the
        // reader bound every step number by the last one.
        const int lastStep = db.EnsureSteps();
        out_.Write(lastStep);
        for (int stepNo = WovDB::kFirstStep; stepNo <= lastStep; ++stepNo) {
            out_.Write(stepNo);
            (this->*writeStep)(db.GetStep(stepNo));
        }
    }

    void WriteLengthCounts(const auto& lengths)
    {
        WriteCount(lengths);
        for (const auto& [length, entry] : lengths) {
            out_.Write(length);
            WriteTotal(entry.count);
        }
    }

    void WriteBarSummary(const WovDbStep& step)
    {
        out_.Write(step.stepNo);
        WriteCount(step.classes);
        for (const auto& [key, barClass] : step.classes) {
            // The entry is still part of the count written above, so something must stand for it.
            // SkipBarSummary ends the entry at this key and expects no totals.
            if (barClass.count == 0 || key == kEmptyClass) {
                WriteKey(kEmptyClass);
                continue;
            }
            WriteKey(key);
            WriteTotal(barClass.count);
            WriteTotal(barClass.totalLength);
            WriteLengthCounts(barClass.lengths);
        }
    }

    void SaveBars(WovDB& sheet)
    {
        WriteSteps(sheet, &DocumentWriter::WriteBarSummary);
        // The number of bars precedes the bars, so they are gathered from all steps first. The
        // refs point to the sheet's bars, which must stay in place until they are written.
        std::vector<WovBarRef> refs;
        for (const auto& [stepNo, step] : sheet.GetSteps())
            std::ranges::copy(step.CollectBars(), std::back_inserter(refs));
        WriteCount(refs);
        for (const auto& [stepNo, key, length, bar] : refs) {
            out_.Write(stepNo);
            WriteKey(key);
            out_.Write(length);
            out_.WriteNarrowString(bar->text);
            out_.WriteNarrowString(bar->name);
            out_.Write(bar->kind, bar->quantity);
            // extraB is stored before extraA, and LoadBars reads them in that order.
            for (const std::vector<int>* values : {&bar->lengths, &bar->extraB, &bar->extraA})
                out_.WriteIntArray(*values);
        }
    }

    void WriteResultSummary(const WovDbStep& step)
    {
        for (const auto list : kResultLists) {
            WriteCount(step.results.*list);
            for (const auto& [key, result] : step.results.*list) {
                WriteKey(key);
                WriteLengthCounts(result.lengthResults);
            }
        }
    }

    void WriteOrder(const WovDbBarOrder& order)
    {
        for (int value : order.kept)
            out_.Write(value);
        out_.Write(order.patternId, order.count, order.stockLength);
        WriteCount(order.pieces);
        for (const WovOrderPiece& piece : order.pieces)
            out_.Write(piece.pieceId, piece.count);
    }

    void WriteClassResult(const WovDbBarClassResult& result)
    {
        WriteCount(result.GetPieces());
        for (const auto& [name, piece] : result.GetPieces()) {
            out_.WriteNarrowString(piece.name);
            out_.Write(piece.id, piece.quantity, piece.groupIndex, piece.barTextIndex, piece.length);
        }
        // A count is never negative, so -2 in its place tells RepeatVersioned that the real count
        // follows and that the entries carry their pieces.
        out_.Write(-kListVersion);
        WriteCount(result.GetPatterns());
        for (const WovDbPattern& pattern : result.GetPatterns()) {
            out_.Write(pattern.id, pattern.kept[0], pattern.kept[1]);
            out_.WriteIntArray(pattern.pieceIds);
        }
        WriteCount(result.lengthResults);
        for (const auto& [length, lengthResult] : result.lengthResults) {
            // Every length has an order list of its own, so the mark is repeated for each, even
            // for an empty list.
            out_.Write(length, -kListVersion);
            WriteCount(lengthResult.GetOrders());
            for (const WovDbBarOrder& order : lengthResult.GetOrders())
                WriteOrder(order);
        }
    }

    void WriteCutting(const WovDbStep& step)
    {
        for (const QStringList* texts : {&step.results.groupTexts, &step.results.barTexts}) {
            WriteCount(*texts);
            for (const QString& text : *texts)
                out_.WriteNarrowString(text);
        }
        WriteCount(step.results.cutting);
        for (const auto& [key, result] : step.results.cutting) {
            WriteKey(key);
            WriteClassResult(result);
        }
    }

    void SaveResults(WovDB& db)
    {
        // All summaries precede all cuttings, so the steps are walked twice, and ReadProject makes
        // the same two passes.
        WriteSteps(db, &DocumentWriter::WriteResultSummary);
        WriteSteps(db, &DocumentWriter::WriteCutting);
    }

    ArchiveWriter& out_;
};

class DocumentReader {
public:
    explicit DocumentReader(ArchiveReader& archive) : in_(archive) {}

    void ReadProject(WovProjectData& project)
    {
        in_.ReadHeader(kDocumentHeader);
        // The version is read only to move past it; the marks on the lists tell their forms apart.
        in_.ReadInt();
        for (int& value : project.reserved)
            in_.Read(value);
        project.settings = ReadSettings();
        ReadSteps(project.combined, &DocumentReader::ReadResultSummary);
        ReadSteps(project.combined, &DocumentReader::ReadCutting);
        Repeat([&] { LoadBars(project.AddSheet()); });
    }

    WovProjectSettings ReadSettings()
    {
        WovProjectSettings settings;
        in_.Read(settings.standard, settings.units, settings.option3);
        settings.orderLengths.defaultLengths = ReadLengthSet();
        Repeat([&] { settings.orderLengths.lengthSets.push_back(ReadLengthSet()); });
        return settings;
    }

    QStringList ReadTexts()
    {
        const auto texts = in_.ReadStringArray();
        return {texts.begin(), texts.end()};
    }

private:
    /// Every round reads something, so a false count ends with the data.
    void Repeat(int count, const auto& readOne)
    {
        for (int i = 0; i < count && in_.IsOk(); ++i)
            readOne();
    }

    void Repeat(const auto& readOne) { Repeat(in_.ReadCount(), readOne); }

    void RepeatVersioned(const auto& readOne)
    {
        // 5 means five entries in the first form, without pieces. -2 means that the count follows
        // and pieces are stored; -1 would also be followed by a count, but without pieces.
        const int first = in_.ReadInt();
        const bool hasPieces = first <= -kListVersion;
        Repeat(first < 0 ? in_.ReadCount() : first, [&] { readOne(hasPieces); });
    }

    int ReadBetween(int low, int high = std::numeric_limits<int>::max() - 1)
    {
        // On failure the low bound is returned, so the caller goes on with a harmless value until
        // Repeat stops. The default high end is one below the largest int, so adding 1 to a result
        // cannot overflow.
        const int value = in_.ReadInt();
        if (value >= low && value <= high)
            return value;
        in_.Fail();
        return low;
    }

    std::vector<int> ReadInts()
    {
        const auto values = in_.ReadIntArray();
        return {values.begin(), values.end()};
    }

    // Braces fix the order of the two reads, left to right; as function arguments they could run
    // in either order.
    WovBarKey ReadKey() { return {in_.ReadInt16(), in_.ReadInt16()}; }

    WovJOHAPDATA ReadLengthSet()
    {
        WovJOHAPDATA set;
        Repeat([&] { set.keys.push_back(ReadKey()); });
        in_.Read(set.optionA, set.optionB);
        set.lengths = ReadInts();
        return set;
    }

    /// Answers the number of the last step.
    int ReadSteps(WovDB& db, void (DocumentReader::*readStep)(WovDbStep&))
    {
        const int lastStep = ReadBetween(WovDB::kTotalStep);
        // Each step takes at least one byte, so a larger number is false. Failing here keeps the
        // loop below from starting.
        if (lastStep > in_.GetBytesLeft())
            in_.Fail();
        Repeat(lastStep, [&] { (this->*readStep)(db.GetStep(ReadBetween(WovDB::kFirstStep, lastStep))); });
        return lastStep;
    }

    void SkipInts(int count)
    {
        Repeat(count, [&] { in_.ReadInt(); });
    }

    void SkipBarSummary(WovDbStep&)
    {
        // Reads past what WriteBarSummary wrote: the step number, then per class its key, count
        // and total length, and pairs of length and count. The totals are worked out again from
        // the bars that follow, so nothing is kept.
        SkipInts(1);
        Repeat([&] {
            if (ReadKey() == kEmptyClass)
                return;
            SkipInts(2);
            Repeat([&] { SkipInts(2); });
        });
    }

    void LoadBars(WovDB& sheet)
    {
        const int lastStep = ReadSteps(sheet, &DocumentReader::SkipBarSummary);
        Repeat([&] {
            // Step, length and quantity are bounded as they are read; a value out of range fails
            // the whole archive rather than this one bar.
            const int stepNo = ReadBetween(WovDB::kFirstStep, lastStep);
            const WovBarKey key = ReadKey();
            const int length = ReadBetween(0, WovDbBar::kLongestLength);
            WovDbBar bar;
            in_.Read(bar.text, bar.name, bar.kind);
            bar.quantity = ReadBetween(0);
            for (std::vector<int>* values : {&bar.lengths, &bar.extraB, &bar.extraA})
                *values = ReadInts();
            // A failed read can still reach this call with default or low values; OpenProject then
            // discards the whole project.
            sheet.AddBarRecord(stepNo, key, length, std::move(bar));
        });
    }

    void ReadResultSummary(WovDbStep& step)
    {
        for (const auto list : kResultLists) {
            Repeat([&] {
                WovDbBarClassResult& result = (step.results.*list)[ReadKey()];
                Repeat([&] {
                    // Indexing creates the length when it is new, and a length stored twice in a
                    // class adds up.
                    WovDbBarLengthResult& lengthResult = result.lengthResults[in_.ReadInt()];
                    lengthResult.count += in_.ReadInt();
                });
            });
        }
    }

    WovDbBarOrder ReadOrder(bool hasPieces)
    {
        WovDbBarOrder order;
        for (int& value : order.kept)
            in_.Read(value);
        in_.Read(order.patternId, order.count, order.stockLength);
        // Inside the braces the id is read before the count, as WriteOrder stores them.
        if (hasPieces)
            Repeat([&] { order.pieces.push_back({in_.ReadInt(), in_.ReadInt()}); });
        return order;
    }

    void ReadClassResult(WovDbBarClassResult& result)
    {
        Repeat([&] {
            WovDbPiece piece{.name = in_.ReadString()};
            in_.Read(piece.id, piece.quantity, piece.groupIndex, piece.barTextIndex, piece.length);
            result.AddPiece(std::move(piece));
        });
        RepeatVersioned([&](bool hasPieces) {
            WovDbPattern pattern;
            in_.Read(pattern.id, pattern.kept[0], pattern.kept[1]);
            if (hasPieces)
                pattern.pieceIds = ReadInts();
            result.AddPattern(std::move(pattern));
        });
        Repeat([&] {
            // ReadResultSummary may already have put a stored count in this entry. It is reset so
            // that it is built from the orders alone.
            WovDbBarLengthResult& lengthResult = result.lengthResults[in_.ReadInt()] = {};
            RepeatVersioned([&](bool hasPieces) { lengthResult.Add(ReadOrder(hasPieces)); });
        });
    }

    void ReadCutting(WovDbStep& step)
    {
        step.results.groupTexts = ReadTexts();
        step.results.barTexts = ReadTexts();
        Repeat([&] { ReadClassResult(step.results.cutting[ReadKey()]); });
    }

    ArchiveReader& in_;
};

} // namespace

bool SaveProjectAs(WovProjectData& project, const QString& path)
{
    // The archive is filled before anything is saved. The path and the modified flag change only
    // after a save that worked, so a failed one leaves both as they were.
    ArchiveWriter archive;
    DocumentWriter(archive).WriteProject(project);
    // The folder must exist already; for jobs/a.dat this tests jobs.
    if (!QFileInfo(QFileInfo(path).path()).isDir() || !archive.SaveToFile(path))
        return false;
    project.path = path;
    project.modified = false;
    return true;
}

std::optional<WovProjectData> OpenProject(const QString& path)
{
    ArchiveReader archive = ArchiveReader::FromFile(path);
    WovProjectData project;
    DocumentReader(archive).ReadProject(project);
    // Rebuild must wait for this test, because the data is complete only when no read failed.
    if (!archive.IsOk())
        return std::nullopt;
    project.path = path;
    project.Rebuild();
    return project;
}

WovSettingsFile ReadSettingsFile(const QString& path)
{
    ArchiveReader archive = ArchiveReader::FromFile(path);
    // The header may be followed by more text; only its start is compared.
    if (!archive.ReadString().startsWith(kSettingsHeader))
        return {};
    DocumentReader reader(archive);
    // The braces make the settings be read before the texts, which is their order in the file.
    WovSettingsFile file{reader.ReadSettings(), reader.ReadTexts()};
    // A failure halfway gives the default value, not the settings read so far.
    return archive.IsOk() ? file : WovSettingsFile();
}

} // namespace kestrane
