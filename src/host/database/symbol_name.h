/// The name of a layer, a linetype or a style as an entity refers to it: held once for the whole program,
/// so that an entity carries a pointer and not a string of its own.
#pragma once

#include <QHashFunctions>
#include <QString>
#include <cstdint>
#include <functional>

namespace drafter {

/// Compares exactly, case and all, as a string would; copies and compares as cheaply as a number, the
/// name's place in the program's list of names. Names are never let go, which costs little since a
/// program meets few of them.
class SymbolName {
public:
    SymbolName() = default;
    SymbolName(const QString& name);
    SymbolName(QStringView name);
    SymbolName(const char16_t* name) : SymbolName(QStringView(name)) {}

    const QString& ToString() const;
    operator const QString&() const { return ToString(); }
    /// As a `QString`'s, so that a name reads like the string it was.
    bool isEmpty() const { return ToString().isEmpty(); }
    int compare(const QString& other, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const
    {
        return ToString().compare(other, sensitivity);
    }
    int compare(QStringView other, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const
    {
        return ToString().compare(other, sensitivity);
    }

    /// The name's place in the program's list of names: 0 for the empty name, else from 1.
    std::uint32_t Place() const { return place_; }

    /// One string, one place; the empty name has none.
    friend bool operator==(SymbolName a, SymbolName b) { return a.place_ == b.place_; }
    friend bool operator==(SymbolName a, const QString& b) { return a.ToString() == b; }
    friend bool operator==(SymbolName a, QStringView b) { return a.ToString() == b; }
    friend bool operator==(SymbolName a, const char16_t* b) { return a.ToString() == QStringView(b); }
    friend size_t qHash(SymbolName name, size_t seed = 0) { return qHash(name.ToString(), seed); }

private:
    /// From 1; 0 for the empty name.
    std::uint32_t place_ = 0;
};

} // namespace drafter

template <>
struct std::hash<drafter::SymbolName> {
    std::size_t operator()(drafter::SymbolName name) const { return qHash(name); }
};
