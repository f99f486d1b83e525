/*
 * Declares ExecutiveRepo, the IExecutiveRepo built on a shared IExecutiveApi. It keeps one
 * SlotListReader per slot list so that each list's answers can be read against its earlier ones.
 * Every override just forwards to the API; the private slotListOf is the one path the four slot
 * lists share.
 */
#pragma once

#include "global/data/repo/i_executive_repo.h"
#include "utils/extensions/response_handler.h"

#include <memory>

namespace solvanta {

// A forward declaration is enough here because the header only holds the API through
// std::shared_ptr.
class IExecutiveApi;

class ExecutiveRepo : public IExecutiveRepo
{
public:
    // The api must not be null: every method calls through it. The repository shares ownership, so
    // the API lives at least as long as the repository does.
    explicit ExecutiveRepo(std::shared_ptr<IExecutiveApi> api) : m_api(std::move(api)) {}

    QCoro::Task<ServiceResult<QString>> exeStartSession(qint64 slotId, QString staffCode, QString userType) override;
    QCoro::Task<ServiceResult<QString>> exeCompleteSession(qint64 slotId, QString staffCode, QString userType) override;
    QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getAllotedSlotAllTherapist(QString date) override;
    QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getCompletedSlotAllTherapist(QString date) override;
    QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getCancelledSessionAllTherapist(QString date) override;
    // Its reader, m_lookAhead, is separate from the board's even though both carry
    // AllotedSlotResponseModel.
    QCoro::Task<ServiceResult<AllotedSlotResponseModel>> getTomorrowSession(QString date) override;
    QCoro::Task<ServiceResult<QString>> resumeCancelledSession(qint64 slotId, QString staffCode,
                                                               QString userType) override;
    QCoro::Task<ServiceResult<ReasonModel>> getReason() override;
    QCoro::Task<ServiceResult<TherapistNameModel>> getTherapistName() override;
    QCoro::Task<ServiceResult<SlotTimeModel>> getSlotTime() override;
    QCoro::Task<ServiceResult<QString>> cancelSession(QString isAdjustable, QString reasonCode, qint64 slotId,
                                                      QString staffCode, QString userType) override;
    QCoro::Task<ServiceResult<QString>> changeTherapist(QString reasonCode, qint64 slotId, QString therapistCode,
                                                        QString staffCode, QString userType) override;
    QCoro::Task<ServiceResult<QString>> sessionReschedule(QString reasonCode, qint64 slotId, QString slotTimeCode,
                                                          QString therapistCode, QString staffCode,
                                                          QString userType) override;
    QCoro::Task<ServiceResult<QString>> exeApplyLeave(QString from, QString leaveType, double days, QString reason,
                                                      QString to, QString staffCode, QString userType) override;
    QCoro::Task<ServiceResult<LeaveDetailsModel>> getAllTherapistLeaveDetail(QString from, QString to) override;
    QCoro::Task<ServiceResult<SlotHistoryModel>> getSlotHistory(qint64 slotId) override;

private:
    // A slot list call of the API, read as one by the reader of its list.
    QCoro::Task<ServiceResult<AllotedSlotResponseModel>> slotListOf(QCoro::Task<CompletedResponse> call,
                                                                    std::shared_ptr<SlotListReader> reader) const;

    // The only link to the service; each method passes it to answerOf as well as calling it.
    std::shared_ptr<IExecutiveApi> m_api;
    // The board is polled all day; each list's answers are read against its last one.
    std::shared_ptr<SlotListReader> m_board = std::make_shared<SlotListReader>();
    // Readers are created with the repository, so a new repository, as executiveRepoProvider makes
    // when the API it watches changes, starts every list with fresh readers.
    std::shared_ptr<SlotListReader> m_completed = std::make_shared<SlotListReader>();
    std::shared_ptr<SlotListReader> m_cancelled = std::make_shared<SlotListReader>();
    std::shared_ptr<SlotListReader> m_lookAhead = std::make_shared<SlotListReader>();
};

} // namespace solvanta
