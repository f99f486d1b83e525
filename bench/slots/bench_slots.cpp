// Reading a 10,000-slot list response into AllotedSlotResponseModel, against decoding
// the same bytes with QJsonDocument alone. Run a Release build; target: at most 1.5x.

#include "global/model/alloted_slot_response_model.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

using namespace solvanta;

namespace {
// Every key filled, texts of the lengths the service sends.
QByteArray response(int count)
{
    // Each slot is serialised by AllotSlots::toJson, so the keys and layout come out as the model
    // itself writes them.
    OrderedJsonArray list;
    for (int i = 0; i < count; ++i) {
        AllotSlots slot;
        slot.rsSlotId = 100000 + i;
        slot.rsPCode = QStringLiteral("P%1").arg(i);
        slot.rsPName = QStringLiteral("Patient Name %1").arg(i);
        // i % 40 spreads the 10,000 slots over 40 distinct therapist codes and names.
        slot.rsDoctorCode = QStringLiteral("T%1").arg(i % 40);
        slot.rsDoctorName = QStringLiteral("Therapist Name %1").arg(i % 40);
        slot.rsSlotDate = QStringLiteral("01/05/2025");
        // The hour is 8 plus i % 10 and the minute is i % 60, each padded to two digits; i = 125
        // gives "2025-01-05 13:05".
        slot.slotStartTime = QStringLiteral("2025-01-05 %1:%2")
                                 .arg(8 + i % 10, 2, 10, QLatin1Char('0'))
                                 .arg(i % 60, 2, 10, QLatin1Char('0'));
        slot.rsStartTime = QStringLiteral("10:00 AM");
        slot.rsEndTime = QStringLiteral("10:45 AM");
        slot.rsSlotType = QStringLiteral("Speech Therapy");
        // Every third slot is "Started", and every fifth has an action status while the rest leave
        // it null.
        slot.rsSlotStatus = i % 3 == 0 ? QStringLiteral("Started") : QStringLiteral("Yet To Start");
        slot.rsActionStatus = i % 5 == 0 ? std::optional<QString>(QStringLiteral("Rescheduled")) : std::nullopt;
        slot.rsReason = std::nullopt;
        slot.rsSessionType = QStringLiteral("Regular");
        slot.rsTherapistStartTime = QStringLiteral("10:02 AM");
        slot.rsTherapistEndTime = QStringLiteral("10:47 AM");
        slot.rsDuration = QStringLiteral("45");
        list.append(slot.toJson());
    }
    OrderedJsonObject body;
    body.insert(QStringLiteral("AllotSlots"), std::move(list));
    return body.toJson();
}

// The function-local static builds the body once, on first use, so neither benchmark times its
// construction.
const QByteArray &body()
{
    static const QByteArray bytes = response(10'000);
    return bytes;
}

void rawDocument(benchmark::State &state)
{
    const QByteArray &bytes = body();
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(bytes);
        // DoNotOptimize keeps the decoded document from being discarded as unused.
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void slotModel(benchmark::State &state)
{
    const QByteArray &bytes = body();
    for (auto _ : state) {
        auto model = AllotedSlotResponseModel::fromJson(bytes);
        // Checking the count reports a read that drops slots as an error instead of timing it as a
        // fast run.
        if (!model || model->count() != 10'000)
            state.SkipWithError("the response did not read");
        benchmark::DoNotOptimize(model);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
} // namespace

// Each benchmark runs for at least two seconds and reports in milliseconds.
BENCHMARK(rawDocument)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(slotModel)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
