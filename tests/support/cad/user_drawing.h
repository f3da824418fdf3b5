/// The user's own entities in a test host's drawing, before a command runs: a line on a layer of the user's
/// in a colour of its own, and two circles that the user grouped. Afterwards they are asked whether they
/// stayed as the user drew them.
#pragma once

#include "host/database/database.h"
#include "support/cad/test_cad.h"

#include <string>
#include <vector>

namespace kestrane::test {

class UserDrawing {
public:
    static constexpr int kLineColor = 3;
    static inline const QString kLayer = QStringLiteral("USER-PLAN");

    explicit UserDrawing(TestCad& cad) : db_(cad.Db())
    {
        line_ = cad.Add(drafter::Line{{-50000, -50000, 0}, {-40000, -50000, 0}}, kLayer);
        db_.Modify(line_, [](drafter::Entity& entity) { entity.properties.color = kLineColor; });
        circles_ = {cad.Add(drafter::Circle{{-45000, -45000, 0}, 500}, kLayer),
                    cad.Add(drafter::Circle{{-44000, -45000, 0}, 500}, kLayer)};
        group_ = db_.AddAnonymousGroup(circles_);
    }

    /// What changed of the user's entities; empty when nothing did.
    std::vector<std::string> Changes() const
    {
        std::vector<std::string> changes;
        std::vector<drafter::ObjectId> all = circles_;
        all.push_back(line_);
        for (const drafter::ObjectId id : all) {
            const drafter::Entity* entity = db_.Find(id);
            if (!entity) {
                changes.push_back("erased");
                continue;
            }
            if (entity->properties.layer != kLayer)
                changes.push_back("layer " + entity->properties.layer.ToString().toStdString());
            const int color = id == line_ ? kLineColor : drafter::kColorByLayer;
            if (entity->properties.color != color)
                changes.push_back("colour " + std::to_string(entity->properties.color));
            const drafter::ObjectIds groups = db_.GroupsOf(id);
            const std::size_t own = id == line_ ? 0 : 1;
            if (groups.size() != own)
                changes.push_back("in " + std::to_string(groups.size()) + " groups");
        }
        return changes;
    }

private:
    drafter::Database& db_;
    drafter::ObjectId line_;
    std::vector<drafter::ObjectId> circles_;
    drafter::ObjectId group_;
};

} // namespace kestrane::test
