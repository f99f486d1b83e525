#pragma once

// The whole app signed in as a therapist or an executive, its service a scripted loopback
// server answering by path, and the leave screens' controls driven like a person.

#include "app_fixture.h"
#include "scripted_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace solvanta::testing {

using test::Answer;
using test::RecordedRequest;
using test::ScriptedService;
using test::TestServer;

// One role's leave screens: who signs in, the form and status routes and pages, the requests.
struct LeaveRole {
    const char *name;
    const char *staffCode;
    const char *userType;
    RouteLink formRoute;
    const char *formPage;
    RouteLink statusRoute;
    const char *statusPage;
    const char *applyPath;
};
inline const LeaveRole kTherapist{"therapist",
                                  "S1",
                                  "T",
                                  linkTo<ApplyLeaveRouteArgs>(),
                                  "ApplyLeaveScreen",
                                  linkTo<LeaveStatusRouteArgs>(),
                                  "LeaveStatusScreen",
                                  "/ApplyLeave"};
inline const LeaveRole kExecutive{"executive",
                                  "S7",
                                  "E",
                                  linkTo<ExeApplyLeaveRouteArgs>(),
                                  "ExeApplyLeave",
                                  linkTo<ExeLeaveStatusRouteArgs>(),
                                  "ExeLeaveStatusScreen",
                                  "/ApplyLeaveByExecutive"};

inline QByteArray leaveBody(const QList<QJsonObject> &entries)
{
    QJsonArray array;
    for (const auto &entry : entries)
        array.append(entry);
    return QJsonDocument(QJsonObject{{QStringLiteral("LeaveDtls"), array}}).toJson(QJsonDocument::Compact);
}

// Drives one role's leave screens in a running app.
struct LeaveDriver {
    LeaveRole role;
    std::unique_ptr<AppFixture> app;
    bool started = false;

    LeaveDriver(const LeaveRole &who, const QString &baseUrl, const QString &staffName) : role(who)
    {
        app = std::make_unique<AppFixture>(baseUrl);
        UserModel user;
        user.isLogin = true;
        user.staffCode = QString::fromLatin1(role.staffCode);
        user.userType = QString::fromLatin1(role.userType);
        user.staffName = staffName;
        app->storeUser(user);
    }

    // Starts the app and opens a route over the dashboard, as the drawer does.
    bool open(RouteLink route, const char *page)
    {
        if (!started && !(started = app->start() && app->waitForPage(QStringLiteral("DashboardScreen"))))
            return false;
        route.open(*app->router());
        return app->waitForPage(QString::fromLatin1(page));
    }
    bool openForm() { return open(role.formRoute, role.formPage); }
    bool openStatus() { return open(role.statusRoute, role.statusPage); }

    // A TextFieldWidget's text and message.
    [[nodiscard]] QString fieldText(const QString &field) const
    {
        auto *input = app->input(field);
        return input ? input->property("text").toString() : QStringLiteral("<no %1>").arg(field);
    }
    [[nodiscard]] QString message(const QString &field) const
    {
        auto *found = app->onPage(field);
        return found ? found->property("errorText").toString() : QStringLiteral("<no %1>").arg(field);
    }
    [[nodiscard]] bool shown(const QString &name) const { return app->onPage(name) != nullptr; }
    void type(const QString &field, const QString &text) const { app->typeInto(app->input(field), text); }
    // Replaces the days text by typing, as a person would.
    void setDays(const QString &text) const
    {
        auto *input = app->input(QStringLiteral("daysField"));
        app->erase(input, int(input->property("text").toString().size()));
        app->typeInto(input, text);
    }
    bool chooseLeaveType(const QString &type) const
    {
        auto *field = app->onPage(QStringLiteral("leaveTypeField"));
        return testing::chooseIn(field ? field->findChild<QQuickItem *>(QStringLiteral("comboBox")) : nullptr, type);
    }

    // Taps `opener` and picks a day in the calendar, paging to its month.
    bool pick(QQuickItem *opener, QDate day) const
    {
        if (!testing::click(opener) || !QTest::qWaitFor([&] { return app->item(QStringLiteral("pickerOk")); }))
            return false;
        const QString name = QStringLiteral("day_%1_%2_%3").arg(day.year()).arg(day.month()).arg(day.day());
        for (int page = 0; page < 24 && !app->item(name); ++page) {
            auto *grid = app->item(QStringLiteral("pickerGrid"));
            const bool later =
                grid && QDate(grid->property("year").toInt(), grid->property("month").toInt() + 1, 1) < day;
            if (!testing::click(app->item(later ? QStringLiteral("nextMonth") : QStringLiteral("previousMonth"))))
                return false;
        }
        return testing::click(app->item(name)) && testing::click(app->item(QStringLiteral("pickerOk"))) &&
            QTest::qWaitFor([&] { return app->item(QStringLiteral("pickerOk")) == nullptr; });
    }
    bool pickFrom(QDate day) const { return pick(app->input(QStringLiteral("fromDateField")), day); }
    bool pickBox(const char *box, QDate day) const { return pick(app->onPage(QString::fromLatin1(box)), day); }
    [[nodiscard]] QString box(const char *name) const
    {
        auto *found = app->onPage(QString::fromLatin1(name));
        auto *text = found ? AppFixture::visualChild(found, QStringLiteral("dateText")) : nullptr;
        return text ? text->property("text").toString() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    }
    // Fills every field: the days, the From date (and so the To date), a leave type and a reason.
    bool fill(const QString &days, QDate from = QDate(2025, 1, 20))
    {
        setDays(days);
        if (!pickFrom(from) || !chooseLeaveType(QStringLiteral("Casual Leave")))
            return false;
        type(QStringLiteral("reasonField"), QStringLiteral("Family"));
        return true;
    }
    // With SOLVANTA_SHOT_DIR set, saves what the window shows at its width and at a wide one.
    void shot(const QString &name) const
    {
        const QString dir = qEnvironmentVariable("SOLVANTA_SHOT_DIR");
        if (dir.isEmpty())
            return;
        QQuickWindow *window = app->window();
        const int narrow = window->width();
        for (const int width : {narrow, 1100}) {
            window->setWidth(width);
            QTest::qWait(400); // let layouts and transitions settle
            window->grabWindow().save(
                QStringLiteral("%1/%2_%3_%4.png").arg(dir, QString::fromLatin1(role.name), name).arg(width));
        }
        window->setWidth(narrow);
        QTest::qWait(100);
    }
    // A card's part as shown, or "<hidden>".
    [[nodiscard]] QString cardPart(int card, const char *name) const
    {
        auto *found = app->onPage(QStringLiteral("leaveCard_%1").arg(card));
        auto *part = found ? AppFixture::visualChild(found, QString::fromLatin1(name)) : nullptr;
        return part ? part->property("text").toString() : QStringLiteral("<hidden>");
    }
};

// The role's app against a scripted service; the app goes before its service.
struct LeaveApp : ScriptedService, LeaveDriver {
    explicit LeaveApp(const LeaveRole &who) : LeaveDriver(who, server.baseUrl(), QStringLiteral("Anita Sharma")) {}

    [[nodiscard]] QList<QByteArray> applications() const
    {
        QList<QByteArray> out;
        for (const auto &request : requests(role.applyPath))
            out << request.body;
        return out;
    }
    [[nodiscard]] QList<QByteArray> statusLists() const
    {
        QList<QByteArray> out;
        for (const auto &request : requests("/GetAppliedLeaveDetails"))
            out << pathOf(request);
        return out;
    }
};

// The two roles as rows of a test's data table.
inline void addRoles()
{
    QTest::addColumn<LeaveRole>("role");
    QTest::newRow("therapist") << kTherapist;
    QTest::newRow("executive") << kExecutive;
}

inline bool isExecutive(const LeaveRole &role)
{
    return role.userType == kExecutive.userType;
}

} // namespace solvanta::testing

Q_DECLARE_METATYPE(solvanta::testing::LeaveRole)
