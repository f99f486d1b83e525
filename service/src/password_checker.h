#pragma once

#include "password_hasher.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <optional>

namespace solvanta::service {

// Runs password derivations off the event thread on a small pool, so a burst
// of sign-ins cannot hold up every other request. Work beyond the queue limit
// is refused at once rather than left to wait past the client's time-out.
// With zero threads everything runs inline (for the fuzzer).
class PasswordChecker : public QObject
{
    Q_OBJECT

public:
    struct Job {
        QString password;
        // Compared against the stored digest, or against the dummy when there is none,
        // so an unknown user name costs exactly what a known one does.
        std::optional<PasswordDigest> stored;
        // Set for a password change: digested only when the password matched.
        std::optional<QString> newPassword;
    };

    struct Outcome {
        bool matches = false;
        std::optional<PasswordDigest> newDigest;
    };

    PasswordChecker(int iterations, int threads, int maxQueued, QObject *parent = nullptr);
    ~PasswordChecker() override;

    // Calls done on this object's thread with the outcome; false (and no call)
    // when the queue is full.
    bool submit(Job job, std::function<void(const Outcome &)> done);

    // Derivations made since start, the dummy's included.
    [[nodiscard]] qint64 derivations() const { return m_derivations.load(); }
    [[nodiscard]] int outstanding() const { return m_outstanding; }

private:
    Outcome run(const Job &job);

    int m_iterations;
    int m_maxOutstanding;
    int m_outstanding = 0;
    bool m_inline;
    PasswordDigest m_dummy;
    std::atomic<qint64> m_derivations{0};
    QThreadPool m_pool;
};

} // namespace solvanta::service
