#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// Width breakpoints and the layout width each one lays content out at.
namespace responsive {
// "MOBILE", "TABLET", "DESKTOP", "4K", or empty when no breakpoint matches.
QString breakpointFor(double width);
// The layout width of the active breakpoint; 0 when none is active (no scaling).
double layoutWidthFor(double width);
inline constexpr double maxContentWidth = 3840;
// How much larger than laid out the page is drawn in a window this wide: its layout width
// stretched to the window, at most maxContentWidth wide; 1 when no breakpoint is active.
double scaleFor(double windowWidth);
// A form spans the page less its side margins, but no more than a large phone's width, so a wide
// window shows it as a column in the middle.
inline constexpr double formMaxWidth = 600;
double formWidthFor(double pageWidth, double sideMargin);
// How many columns a list of cards takes in a window this wide: each card keeps about a phone's width.
int cardColumnsFor(double windowWidth);
} // namespace responsive

class Responsive : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString breakpoint(double width) const { return responsive::breakpointFor(width); }
    Q_INVOKABLE double layoutWidth(double width) const { return responsive::layoutWidthFor(width); }
    Q_INVOKABLE double maxWidth() const { return responsive::maxContentWidth; }
    Q_INVOKABLE double scale(double width) const { return responsive::scaleFor(width); }
    Q_INVOKABLE double formWidth(double pageWidth, double sideMargin) const
    {
        return responsive::formWidthFor(pageWidth, sideMargin);
    }
    Q_INVOKABLE int cardColumns(double windowWidth) const { return responsive::cardColumnsFor(windowWidth); }
};

} // namespace solvanta
