#pragma once

// The executive signed in over a scripted service, with the steps of the action screens.

#include "global/model/alloted_slot_response_model.h"
#include "global/routes/slot_route_args.h"
#include "scripted_app.h"

namespace solvanta::testing {

// Opens one of the action screens for a slot.
using SlotRoute = void (*)(AppRouter &router, const AllotSlots &slot);
template<typename Args>
void slotRoute(AppRouter &router, const AllotSlots &slot)
{
    router.navigate(Args{.allotSlots = slot});
}

struct ServedApp : ScriptedApp {
    explicit ServedApp(const QString &staffCode = QStringLiteral("S7"), const QString &userType = QStringLiteral("E"))
        : ScriptedApp(signedInUser(staffCode, userType, QStringLiteral("Meera Kapoor")))
    {}

    // Opens an action screen for a slot, as a board's menu does.
    bool open(SlotRoute route, const char *screen, const AllotSlots &slot)
    {
        route(*app->router(), slot);
        return app->waitForPage(QString::fromLatin1(screen));
    }
    // Chooses an entry of the screen's choice at `index` by its text.
    bool choose(int index, const QString &text)
    {
        auto *field = app->onPage(QStringLiteral("choiceField_%1").arg(index));
        return testing::chooseIn(field ? field->findChild<QQuickItem *>(QStringLiteral("comboBox")) : nullptr, text);
    }
    // The texts a choice offers (empty until its list has arrived).
    [[nodiscard]] QStringList choices(int index) const
    {
        auto *field = app->onPage(QStringLiteral("choiceField_%1").arg(index));
        auto *model = field ? field->property("field").value<QObject *>() : nullptr;
        return model ? model->property("texts").toStringList() : QStringList();
    }
    [[nodiscard]] QString message(int index) const
    {
        auto *field = app->onPage(QStringLiteral("choiceField_%1").arg(index));
        return field ? field->property("errorText").toString() : QStringLiteral("<no field>");
    }
    [[nodiscard]] QString shown(int index) const
    {
        auto *field = app->onPage(QStringLiteral("choiceField_%1").arg(index));
        return field ? field->property("value").toString() : QStringLiteral("<no field>");
    }
    // What the drop-down reads on screen: the chosen entry or its hint.
    [[nodiscard]] QString label(int index) const
    {
        auto *field = app->onPage(QStringLiteral("choiceField_%1").arg(index));
        auto *shown = field ? AppFixture::visualChild(field, QStringLiteral("shownChoice")) : nullptr;
        return shown ? shown->property("text").toString() : QStringLiteral("<no field>");
    }
};

} // namespace solvanta::testing
