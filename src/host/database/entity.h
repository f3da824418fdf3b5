/// A drawing entity as a plain value: copy it, change it, and hand it to a `Database`.
#pragma once

#include "host/database/dictionary.h"
#include "host/database/packed_tags.h"
#include "host/database/shapes.h"

#include <utility>

namespace drafter {

inline constexpr int kColorByBlock = 0;
inline constexpr int kColorByLayer = 256;
inline constexpr int kDefaultColor = 7;
inline constexpr int kNoTrueColor = -1;
inline constexpr int kLineweightByLayer = -1;
inline constexpr int kLineweightByBlock = -2;
inline constexpr int kLineweightDefault = -3;
inline constexpr int kTransparencyByLayer = -1;
inline constexpr int kTransparencyByBlock = -2;
inline const SymbolName kDefaultLayer = u"0";
inline const SymbolName kByLayer = u"ByLayer";
inline const SymbolName kByBlock = u"ByBlock";
inline const SymbolName kContinuous = u"Continuous";

/// Names that the drawing's tables hold, and numbers: these stay within the entity, without a string of
/// their own.
struct Properties {
    SymbolName layer = kDefaultLayer;
    SymbolName linetype = kByLayer;
    double linetypeScale = 1;
    /// Colour index.
    int color = kColorByLayer;
    /// 0xRRGGBB, which goes before the index until the index is changed.
    int trueColor = kNoTrueColor;
    /// Hundredths of a millimetre.
    int lineweight = kLineweightByLayer;
    /// Percent, 0 being opaque.
    std::int16_t transparency = kTransparencyByLayer;
    bool visible = true;

    bool operator==(const Properties&) const = default;
};

struct Entity {
    Shape shape;
    Properties properties = {};
    /// Extended data of all applications, each run led by its `kXApplication` tag.
    PackedTags xdata = {};
    Dictionary extension = {};
    FileData file = {};

    /// The shape when it is exactly of this type, else null.
    template <class T>
    const T* As() const
    {
        if constexpr (kIsBoxedShape<T>) {
            const auto* box = std::get_if<Boxed<T>>(&shape);
            return box ? box->get() : nullptr;
        } else {
            return std::get_if<T>(&shape);
        }
    }
    template <class T>
    T* As()
    {
        return const_cast<T*>(std::as_const(*this).As<T>());
    }

    /// The shape of a text, an attribute or an attribute definition, else null.
    const Text* AsAnyText() const;
    Text* AsAnyText();

    /// The kind, such as "LINE" or "LWPOLYLINE".
    QString DxfName() const;
    /// The block that a reference, a dimension or a table shows; empty for other entities.
    QString ReferencedBlock() const;

    Tags XData(const QString& application) const { return ApplicationData(xdata.Unpacked(), application); }
    void SetXData(const QString& application, const Tags& data)
    {
        Tags all = xdata.Unpacked();
        SetApplicationData(all, application, data);
        xdata = all;
    }

    bool operator==(const Entity&) const = default;
};

} // namespace drafter
