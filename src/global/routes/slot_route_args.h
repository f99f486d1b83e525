#pragma once

#include "core/routes/route_args.h"
#include "global/model/alloted_slot_response_model.h"

#include <QVariantList>

#include <vector>

namespace solvanta {

// The records of the screens opened for one session slot, and of the executive's search pages,
// opened with the slots a board held.

namespace detail {
inline QVariantMap slotField(const AllotSlots &slot)
{
    return {{QStringLiteral("allotSlots"), QVariant::fromValue(slot)}};
}
} // namespace detail

struct CancelSessionRouteArgs {
    static constexpr const char *route = "CancelSessionRoute";
    RouteKey key = std::nullopt;
    Required<AllotSlots> allotSlots;
    [[nodiscard]] QVariantMap fields() const { return detail::slotField(allotSlots.get()); }
};

struct ChangeTherapistRouteArgs {
    static constexpr const char *route = "ChangeTherapistRoute";
    RouteKey key = std::nullopt;
    Required<AllotSlots> allotSlots;
    [[nodiscard]] QVariantMap fields() const { return detail::slotField(allotSlots.get()); }
};

struct SessionRescheduleRouteArgs {
    static constexpr const char *route = "SessionRescheduleRoute";
    RouteKey key = std::nullopt;
    Required<AllotSlots> allotSlots;
    [[nodiscard]] QVariantMap fields() const { return detail::slotField(allotSlots.get()); }
};

// The history of one slot: the slot asked about (by its "RS_Slot_Id", 0 when absent, as every
// slot action), which the page's header names.
struct SlotHistoryRouteArgs {
    static constexpr const char *route = "SlotHistoryRoute";
    RouteKey key = std::nullopt;
    Required<AllotSlots> allotSlots;
    [[nodiscard]] QVariantMap fields() const { return detail::slotField(allotSlots.get()); }
};

namespace detail {
// The page takes the slots as its `slots` property, a list of AllotSlots values. (`slots` is
// Qt's keyword, so the records name the field `slotList`.)
inline QVariantMap slotListField(const std::vector<AllotSlots> &list)
{
    QVariantList values;
    values.reserve(qsizetype(list.size()));
    for (const AllotSlots &slot : list)
        values << QVariant::fromValue(slot);
    return {{QStringLiteral("slots"), values}};
}
} // namespace detail

struct CustomOngoingSearchArgs {
    static constexpr const char *route = "CustomOngoingSearch";
    RouteKey key = std::nullopt;
    Required<std::vector<AllotSlots>> slotList;
    [[nodiscard]] QVariantMap fields() const { return detail::slotListField(slotList.get()); }
};

struct CustomCompletedSearchArgs {
    static constexpr const char *route = "CustomCompletedSearch";
    RouteKey key = std::nullopt;
    Required<std::vector<AllotSlots>> slotList;
    [[nodiscard]] QVariantMap fields() const { return detail::slotListField(slotList.get()); }
};

struct CustomCancelledSearchArgs {
    static constexpr const char *route = "CustomCancelledSearch";
    RouteKey key = std::nullopt;
    Required<std::vector<AllotSlots>> slotList;
    [[nodiscard]] QVariantMap fields() const { return detail::slotListField(slotList.get()); }
};

} // namespace solvanta
