#pragma once

#include "global/model/list_record.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace solvanta {

// One reason: its code is sent back as "Reason_Id".
struct Reasons {
    std::optional<QString> reasonCode;
    std::optional<QString> reasonName;

    static std::optional<Reasons> read(JsonReader &reader);
    [[nodiscard]] OrderedJsonObject toJson() const;

    friend bool operator==(const Reasons &, const Reasons &) = default;
};

// The reasons an executive may give, in display order.
struct ReasonModel : ListRecord<ReasonModel, Reasons> {
    static inline const QString listKey = QStringLiteral("Reasons");
};

} // namespace solvanta
