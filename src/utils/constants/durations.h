#pragma once

#include <chrono>

// Every duration the app waits for, in one place.
namespace solvanta::Durations {
using namespace std::chrono_literals;

inline constexpr std::chrono::milliseconds splash = 3s;
inline constexpr std::chrono::milliseconds cacheDefault = 5s;
inline constexpr std::chrono::milliseconds cacheOneDay = 86400s;
inline constexpr std::chrono::milliseconds autoRefresh = 5s;
inline constexpr std::chrono::milliseconds connectTimeout = 10s;
inline constexpr std::chrono::milliseconds receiveTimeout = 10s;
inline constexpr std::chrono::milliseconds firstRetryWait = 2s;
inline constexpr std::chrono::milliseconds secondRetryWait = 4s;
inline constexpr std::chrono::milliseconds clockTick = 1s;
inline constexpr std::chrono::milliseconds otpTick = 1s;
inline constexpr int otpCountdownSeconds = 60;
inline constexpr std::chrono::milliseconds probeTimeout = 3s;
inline constexpr std::chrono::milliseconds connectivityRecheck = 5s;
inline constexpr std::chrono::milliseconds snackBar = 5s;
// Signing out waits no longer for the service to hear of it.
inline constexpr std::chrono::milliseconds signOutWait = 3s;
// The freshness line under a list: "just now" below the first, amber from the second, redrawn each tick.
inline constexpr std::chrono::seconds updatedJustNow = 10s;
inline constexpr std::chrono::seconds notUpdatedAfter = 15s;
inline constexpr std::chrono::milliseconds freshnessTick = 1s;
// A session not started this long after its start is late; the late and over-running chips are
// redrawn every tick.
inline constexpr std::chrono::seconds lateAfter = 10min;
inline constexpr std::chrono::milliseconds timingTick = 15s;
} // namespace solvanta::Durations
