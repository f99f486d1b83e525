#pragma once

#include <QString>

#include <compare>

namespace solvanta {

// The first and the last day of a leave range, keying the leave status lists.
struct Date {
    QString from;
    QString to;

    friend bool operator==(const Date &, const Date &) = default;
    // Orders keys of ordered maps: by the first day, then the last.
    friend std::strong_ordering operator<=>(const Date &a, const Date &b)
    {
        if (const int c = QString::compare(a.from, b.from); c != 0)
            return c <=> 0;
        return QString::compare(a.to, b.to) <=> 0;
    }
};

size_t qHash(const Date &key, size_t seed = 0);

} // namespace solvanta
