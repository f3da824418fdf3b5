/// The named records of a drawing, and the table that holds each sort of them.
#pragma once

#include <QHash>
#include <list>

#include "host/database/entity.h"

namespace drafter {

inline const QString kModelSpace = u"*Model_Space"_s;
inline const QString kPaperSpace = u"*Paper_Space"_s;
/// Asks for an anonymous block; the database adds a number.
inline const QString kAnonymousBlock = u"*U"_s;
inline const QString kActiveViewport = u"*Active"_s;

struct Symbol {
    QString name;
    /// The file's flags that have no member of their own.
    int flags = 0;
    Tags xdata;
    Dictionary extension;
    FileData file;
};

struct Layer : Symbol {
    int color = kDefaultColor;
    int trueColor = kNoTrueColor;
    QString linetype = kContinuous;
    int lineweight = kLineweightDefault;
    bool off = false;
    bool frozen = false;
    bool locked = false;
    bool plottable = true;
};

struct Linetype : Symbol {
    QString description;
    /// Positive for a dash, negative for a gap, 0 for a dot; empty for an unbroken line.
    std::vector<double> dashes;
};

struct TextStyle : Symbol {
    QString fontFile = u"txt"_s;
    QString bigFontFile;
    /// The TrueType face, or empty.
    QString typeface;
    bool bold = false;
    bool italic = false;
    int charset = 0;
    int pitchAndFamily = 0;
    /// 0 when each text has its own.
    double height = 0;
    double widthFactor = 1;
    double oblique = 0;
};

/// Dimension variables, by their group codes.
enum class DimVariable {
    Scale = 40,
    ArrowSize = 41,
    ExtensionOffset = 42,
    ExtensionBeyond = 44,
    Rounding = 45,
    TextInsideHorizontal = 73,
    TextOutsideHorizontal = 74,
    SuppressFirstExtension = 75,
    SuppressSecondExtension = 76,
    TextAbove = 77,
    ZeroSuppression = 78,
    TextHeight = 140,
    TickSize = 142,
    LengthFactor = 144,
    TextGap = 147,
    ForceLineInside = 172,
    LineColor = 176,
    ExtensionColor = 177,
    TextColor = 178,
    Decimals = 271,
};

struct DimStyle : Symbol {
    QString textStyle = kStandardStyle;
    /// A block, or a built-in arrow such as "DOT"; empty for the filled arrow.
    QString arrowBlock;
    /// Text around the measurement, which "<>" stands for.
    QString postfix;
    /// The variables that have been set.
    Tags variables;

    double Get(DimVariable variable) const;
    void Set(DimVariable variable, double value);
};

/// The name under which a program keeps extended data.
struct Application : Symbol {};

struct Viewport : Symbol {
    /// In view coordinates, measured from `target`.
    UcPoint center;
    double height = 1000;
    double aspect = 1.5;
    UcPoint direction{0, 0, 1};
    UcPoint target;
};

/// A block's entities are asked of the database.
struct Block : Symbol {
    UcPoint basePoint;
    /// The opening and the closing mark of its definition.
    FileData begin;
    FileData end;

    /// Model space or a paper space.
    bool IsLayout() const;
    bool IsAnonymous() const { return name.startsWith(u'*') && !IsLayout(); }
};

/// An entry of the named-objects dictionary that is itself a dictionary.
struct NamedDictionary : Symbol {
    Dictionary entries;
};

/// False for an empty name and for one with characters that drawing files forbid.
bool IsValidSymbolName(const QString& name);

/// Records in the order of their adding; names ignore case. A record stays where it is in memory.
template <class Record>
class SymbolTable {
public:
    SymbolTable() = default;
    SymbolTable(const SymbolTable&) = delete;
    SymbolTable& operator=(const SymbolTable&) = delete;

    const Record* Find(const QString& name) const
    {
        auto found = byName_.find(name);
        if (found == byName_.end())
            found = byName_.find(name.toUpper());
        return found == byName_.end() ? nullptr : &**found;
    }
    bool Has(const QString& name) const { return Find(name) != nullptr; }
    QStringList Names() const
    {
        QStringList names;
        for (const Record& record : records_)
            names << record.name;
        return names;
    }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }
    std::size_t size() const { return records_.size(); }
    /// Makes room for `count` records in all.
    void Reserve(std::size_t count) { byName_.reserve(static_cast<qsizetype>(kNamesOfRecord * count)); }

    /// A record that is replaced keeps its place and the spelling of its name.
    void Put(Record record)
    {
        if (const auto found = byName_.find(record.name.toUpper()); found != byName_.end()) {
            record.name = (*found)->name;
            **found = std::move(record);
            return;
        }
        const auto added = records_.insert(records_.end(), std::move(record));
        byName_.insert(added->name, added);
        byName_.insert(added->name.toUpper(), added);
    }
    void Remove(const QString& name)
    {
        const auto found = byName_.find(name.toUpper());
        if (found == byName_.end())
            return;
        const auto record = *found;
        byName_.remove(record->name.toUpper());
        byName_.remove(record->name);
        records_.erase(record);
    }

private:
    /// Its own spelling and its upper case.
    static constexpr std::size_t kNamesOfRecord = 2;

    std::list<Record> records_;
    /// Holds each record's own spelling too, which spares most look-ups the folding of case.
    QHash<QString, typename std::list<Record>::iterator> byName_;
};

} // namespace drafter
