/// The rules by which members of one kind are recognised in a drawing. Sizes are millimetres.
#pragma once

#include <QString>

namespace kestrane {

class TypedReader;
class UcTypedBuffer;

struct MemberScanOptions {
    /// Decides which fields are used and stored.
    enum class Form { Outline, Girder, Band };

    Form form = Form::Band;
    /// The CAD colour index of the entities to take.
    int markColor = 0;
    /// Ten times what the pages show, like `pointTolerance` and `maxAspect`.
    int angleTolerance = 10;
    int pointTolerance = 10;
    /// Parts of member names, separated by commas.
    QString nameKeywords{};
    /// Of the girder form, whose `nameKeywords` are those of the large girders.
    QString beamKeywords{};
    int searchRange = 1500;
    /// A size for outlines, else a width.
    int minSize = 100;
    int maxSize = 1000;
    /// Of the outline form: the largest ratio of the long side to the short one.
    int maxAspect = 40;

    static MemberScanOptions ForFootings();
    static MemberScanOptions ForColumns();
    static MemberScanOptions ForGirders();
    static MemberScanOptions ForWalls();
    static MemberScanOptions ForSlabs();

    bool operator==(const MemberScanOptions&) const = default;

    /// Whether the name holds a keyword, in any case. Without keywords every name matches.
    bool MatchName(const QString& name) const;
    bool MatchBeamName(const QString& name) const;

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);
};

} // namespace kestrane
