#pragma once

#include "core/state/screen_model.h"
#include "global/widgets/freshness.h"

#include <QStringList>
#include <QUrl>
#include <QVariantList>

namespace solvanta {

// The dashboard of both user types: title, actions, tab labels with their counts, and the search hand-off.
class DashboardModel : public solvanta::ScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool isTherapist READ isTherapist NOTIFY changed)
    Q_PROPERTY(bool hasSearch READ hasSearch NOTIFY changed)
    Q_PROPERTY(QStringList tabLabels READ tabLabels NOTIFY changed)
    // The tab pages in tab order; they change only with the user type, so the tabs stay put while
    // their counters move.
    Q_PROPERTY(QList<QUrl> tabPages READ tabPages NOTIFY tabPagesChanged)
    Q_PROPERTY(int selectedTab READ selectedTab WRITE setSelectedTab NOTIFY selectedTabChanged)
    // How fresh the selected tab's list is.
    Q_PROPERTY(solvanta::Freshness *freshness READ freshness CONSTANT)

public:
    using ScreenModel::ScreenModel;

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] bool isTherapist() const { return m_isTherapist; }
    [[nodiscard]] bool hasSearch() const { return m_hasSearch; }
    [[nodiscard]] QStringList tabLabels() const { return m_tabLabels; }
    [[nodiscard]] QList<QUrl> tabPages() const { return m_tabPages; }
    [[nodiscard]] int selectedTab() const { return m_selectedTab; }
    [[nodiscard]] Freshness *freshness() const { return m_freshness; }
    void setSelectedTab(int index);

    // Opens the search page of the selected tab with that board's list as it is now.
    Q_INVOKABLE void openSearch();
    // The back action: "Confirm Exit"; "Yes" leaves the dashboard, and with it the app.
    Q_INVOKABLE void confirmExit();

Q_SIGNALS:
    void changed();
    void selectedTabChanged();
    void tabPagesChanged();

protected:
    void attach(state::ProviderContainer &container) override;

private:
    void update();
    void followSelectedList();

    QString m_title;
    bool m_isTherapist = false;
    bool m_hasSearch = false;
    QStringList m_tabLabels;
    QList<QUrl> m_tabPages;
    int m_selectedTab = 0;
    Freshness *m_freshness = new Freshness(this);
};

} // namespace solvanta
