/*
 * Maps a window width to a named breakpoint and that breakpoint's layout width by scanning a fixed
 * table in order. The drawing scale, form width and card column count are all derived from that
 * width, and every function here is a pure calculation with no state.
 */
#include "global/helper/responsive.h"

#include <algorithm>
#include <array>
#include <limits>

namespace solvanta::responsive {

namespace {
struct Breakpoint {
    const char *name;
    double start;
    double end;
    double layoutWidth;
};
// First match wins, so a width of exactly 440 is MOBILE.
constexpr std::array<Breakpoint, 4> breakpoints{{
    {"MOBILE", 0, 440, 420},
    {"TABLET", 440, 880, 800},
    {"DESKTOP", 880, 1920, 968},
    {"4K", 1921, std::numeric_limits<double>::infinity(), 1921},
}};

// Returns the first row whose closed range holds the width. A width between 1920 and 1921 (for
// example 1920.5), a negative width or NaN matches no row and gives null.
const Breakpoint *find(double width)
{
    for (const auto &bp : breakpoints) {
        if (width >= bp.start && width <= bp.end)
            return &bp;
    }
    return nullptr;
}
} // namespace

QString breakpointFor(double width)
{
    const auto *bp = find(width);
    return bp ? QString::fromLatin1(bp->name) : QString();
}

double layoutWidthFor(double width)
{
    const auto *bp = find(width);
    return bp ? bp->layoutWidth : 0;
}

double scaleFor(double windowWidth)
{
    const double shown = std::min(windowWidth, maxContentWidth);
    const double laidOut = layoutWidthFor(shown);
    // Example: a 1000-wide window is DESKTOP, so the scale is 1000 / 968 ≈ 1.033. A 5000-wide
    // window is first capped to 3840, so the scale is 3840 / 1921 ≈ 2.0.
    return laidOut > 0 ? shown / laidOut : 1;
}

double formWidthFor(double pageWidth, double sideMargin)
{
    // A page narrower than its two margins gives 0, never a negative width.
    return std::max(0.0, std::min(pageWidth - 2 * sideMargin, formMaxWidth));
}

int cardColumnsFor(double windowWidth)
{
    if (windowWidth >= 1350)
        return 3;
    return windowWidth >= 900 ? 2 : 1;
}

} // namespace solvanta::responsive
