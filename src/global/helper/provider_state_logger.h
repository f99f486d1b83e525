#pragma once

#include "core/state/provider_container.h"

namespace solvanta {

class AppLogger;

// Writes one text per provider update to the application logger.
class ProviderStateLogger : public state::ProviderObserver
{
public:
    explicit ProviderStateLogger(AppLogger &logger) : m_logger(logger) {}

    // Only while logging is on: the logger drops every text otherwise.
    [[nodiscard]] bool wantsUpdates() const override;

    void didUpdateProvider(const state::ProviderBase &provider, const state::ValueText &previous,
                           const state::ValueText &next, state::ProviderContainer &container) override;

    static QString compose(const state::ProviderBase &provider, const state::ValueText &previous,
                           const state::ValueText &next);

private:
    AppLogger &m_logger;
};

} // namespace solvanta
