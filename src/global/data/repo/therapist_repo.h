/*
 * Declares TherapistRepo, the ITherapistRepo built on a shared ITherapistApi. It keeps one
 * SlotListReader for each of its two slot lists and lets subclasses reach the API through api().
 */
#pragma once

#include "global/data/repo/i_therapist_repo.h"

#include <memory>

namespace solvanta {

// Forward declared; only held through std::shared_ptr here.
class ITherapistApi;

class TherapistRepo : public ITherapistRepo
{
public:
    // The api must not be null: every method calls through it.
    explicit TherapistRepo(std::shared_ptr<ITherapistApi> api) : m_api(std::move(api)) {}

    QCoro::Task<ServiceResult<SessionSummaryModel>> getSessionSummary(QString code, QString staffCode) override;
    QCoro::Task<ServiceResult<SessionSummaryDetailModel>> getSessionSummaryDetails(QString code,
                                                                                   QString staffCode) override;

    QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getAllotedSlotDetails(QString date,
                                                                               QString staffCode) override;
    QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getCompletedSession(QString date, QString staffCode) override;
    QCoro::Task<ServiceResult<QString>> startSession(qint64 slotId, QString staffCode, QString userType) override;
    QCoro::Task<ServiceResult<QString>> completeSession(qint64 slotId, QString staffCode, QString userType) override;
    QCoro::Task<ServiceResult<QString>> userApplyLeave(QString from, QString leaveType, double days, QString reason,
                                                       QString to, QString staffCode) override;
    QCoro::Task<ServiceResult<LeaveDetailsModel>> getleaveStatus(QString from, QString to, QString staffCode) override;

protected:
    // Returns a reference to the member, so a subclass can call the API without copying the
    // pointer; it cannot replace it.
    [[nodiscard]] const std::shared_ptr<ITherapistApi> &api() const { return m_api; }

private:
    std::shared_ptr<ITherapistApi> m_api;
    // The ongoing list is polled all day; each list's answers are read against its last one.
    std::shared_ptr<SlotListReader> m_ongoing = std::make_shared<SlotListReader>();
    // Like m_ongoing, created with the repository, so each new repository starts with fresh
    // readers.
    std::shared_ptr<SlotListReader> m_completed = std::make_shared<SlotListReader>();
};

} // namespace solvanta
