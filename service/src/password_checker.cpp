/*
 * Verifies passwords against stored digests on a bounded thread pool and, on a match, can derive a
 * digest for a new password. submit hands each job to the pool, and the outcome comes back through
 * a queued call on this object's thread, where m_outstanding is decremented and the callback runs;
 * with no threads the job runs in the caller. A dummy digest made at construction stands in for a
 * job without a stored digest.
 */
#include "password_checker.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace solvanta::service {

PasswordChecker::PasswordChecker(int iterations, int threads, int maxQueued, QObject *parent)
    : QObject(parent),
      m_iterations(iterations),
      m_maxOutstanding(std::max(0, threads) + std::max(0, maxQueued)),
      m_inline(threads <= 0)
{
    // A random password nobody knows; only its cost matters.
    m_dummy = password_hasher::digest(password_hasher::randomSecret(), iterations);
    ++m_derivations;
    // At least one thread even in inline mode, where the pool goes unused.
    m_pool.setMaxThreadCount(std::max(1, threads));
    m_pool.setObjectName(u"solvanta-passwords"_s);
}

PasswordChecker::~PasswordChecker()
{
    // Answers still queued for this object are dropped with it.
    m_pool.waitForDone();
}

PasswordChecker::Outcome PasswordChecker::run(const Job &job)
{
    Outcome outcome;
    // Verification always runs, against the dummy when nothing is stored, so each check costs one
    // derivation; the && job.stored keeps the dummy from ever matching.
    outcome.matches = password_hasher::verify(job.password, job.stored.value_or(m_dummy)) && job.stored;
    ++m_derivations;
    if (outcome.matches && job.newPassword) {
        outcome.newDigest = password_hasher::digest(*job.newPassword, m_iterations);
        ++m_derivations;
    }
    return outcome;
}

bool PasswordChecker::submit(Job job, std::function<void(const Outcome &)> done)
{
    if (m_inline) {
        done(run(job));
        return true;
    }
    // A refused job returns false, and its done callback is never called.
    if (m_outstanding >= m_maxOutstanding)
        return false;
    ++m_outstanding;
    m_pool.start([this, job = std::move(job), done = std::move(done)]() mutable {
        const Outcome outcome = run(job);
        QMetaObject::invokeMethod(
            this,
            [this, outcome, done = std::move(done)] {
                // Decremented on this object's thread, just before the callback runs.
                --m_outstanding;
                done(outcome);
            },
            Qt::QueuedConnection);
    });
    return true;
}

} // namespace solvanta::service
