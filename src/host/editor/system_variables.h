/// The host's named settings. Names ignore case.
#pragma once

#include "geometry/point.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace drafter {

using VariableValue = std::variant<int, double, QString, kestrane::UcPoint>;

/// The variables that the host itself obeys.
namespace variable {
inline const QString kOsMode = QStringLiteral("OSMODE");
inline const QString kOrthoMode = QStringLiteral("ORTHOMODE");
inline const QString kPickStyle = QStringLiteral("PICKSTYLE");
inline const QString kPickBox = QStringLiteral("PICKBOX");
inline const QString kCursorSize = QStringLiteral("CURSORSIZE");
inline const QString kDblClkEdit = QStringLiteral("DBLCLKEDIT");
inline const QString kShortcutMenu = QStringLiteral("SHORTCUTMENU");
inline const QString kMirrText = QStringLiteral("MIRRTEXT");
inline const QString kFillMode = QStringLiteral("FILLMODE");
inline const QString kLastPoint = QStringLiteral("LASTPOINT");
inline const QString kTextSize = QStringLiteral("TEXTSIZE");
} // namespace variable

class SystemVariables {
public:
    using Computation = std::function<std::optional<VariableValue>()>;

    /// `changed` is called after a stored variable took another value.
    explicit SystemVariables(std::function<void()> changed = {});

    /// None for an unknown name.
    [[nodiscard]] std::optional<VariableValue> Get(const QString& name) const;
    /// None as well for a variable of another type.
    template <class T>
    [[nodiscard]] std::optional<T> GetAs(const QString& name) const
    {
        const std::optional<VariableValue> value = Get(name);
        return value && std::holds_alternative<T>(*value) ? std::optional(std::get<T>(*value)) : std::nullopt;
    }
    /// 0 for a name that is no integer variable.
    [[nodiscard]] int Int(const QString& name) const;

    /// Refuses an unknown or computed variable, a value of another type and one out of range.
    bool Set(const QString& name, const VariableValue& value);

    /// Adds a read-only variable.
    void AddComputed(const QString& name, Computation computation);

private:
    QHash<QString, VariableValue> stored_;
    QHash<QString, Computation> computed_;
    std::function<void()> changed_;
};

} // namespace drafter
