/*
 * Draws an SVG as a single-colour shape: it renders into an offscreen image at the window's pixel
 * ratio, recolours that image, then paints it, clipping the bottom-left corner when a radius is
 * set. Each setter repaints only when its value changes.
 */
#include "global/widgets/tinted_svg.h"
#include "utils/extensions/assign_changed.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <QtMath>

namespace solvanta {

TintedSvg::TintedSvg(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TintedSvg::setSource(const QUrl &source)
{
    if (!assignChanged(m_source, source))
        return;
    Q_EMIT sourceChanged();
    update();
}

void TintedSvg::setColor(const QColor &color)
{
    if (!assignChanged(m_color, color))
        return;
    Q_EMIT colorChanged();
    update();
}

void TintedSvg::setBottomLeftRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_bottomLeftRadius))
        return;
    m_bottomLeftRadius = radius;
    Q_EMIT bottomLeftRadiusChanged();
    update();
}

void TintedSvg::paint(QPainter *painter)
{
    // A qrc URL maps to a ":" resource path; any other URL is read as a local file.
    const QString path =
        m_source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + m_source.path() : m_source.toLocalFile();
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || width() <= 0 || height() <= 0)
        return;

    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Sized in device pixels: a 24×24 item at ratio 2.5 gives a 60×60 image.
    QImage image(QSize(qCeil(width() * dpr), qCeil(height() * dpr)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
        QPainter layer(&image);
        layer.setRenderHint(QPainter::Antialiasing);
        renderer.render(&layer, QRectF(0, 0, width(), height()));
        // SourceIn keeps the fill only where the SVG drew, at the SVG's alpha, so antialiased
        // edges survive the recolouring.
        layer.setCompositionMode(QPainter::CompositionMode_SourceIn);
        layer.fillRect(QRectF(0, 0, width(), height()), m_color);
    }

    painter->setRenderHint(QPainter::Antialiasing);
    if (m_bottomLeftRadius > 0) {
        const qreal r = m_bottomLeftRadius;
        QPainterPath clip;
        clip.moveTo(0, 0);
        clip.lineTo(width(), 0);
        clip.lineTo(width(), height());
        clip.lineTo(r, height());
        // A quarter circle from (r, height) clockwise to (0, height − r); closing the path returns
        // up the left edge.
        clip.arcTo(QRectF(0, height() - 2 * r, 2 * r, 2 * r), 270, -90);
        clip.closeSubpath();
        painter->setClipPath(clip);
    }
    painter->drawImage(QRectF(0, 0, width(), height()), image);
}

} // namespace solvanta
