#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// An SVG drawn in one colour (every painted pixel takes `color`), optionally with its
// bottom-left corner rounded off; Qt 6.4 offers no colour effect for this in QML.
class TintedSvg : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal bottomLeftRadius READ bottomLeftRadius WRITE setBottomLeftRadius NOTIFY bottomLeftRadiusChanged)

public:
    explicit TintedSvg(QQuickItem *parent = nullptr);

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] qreal bottomLeftRadius() const { return m_bottomLeftRadius; }
    void setBottomLeftRadius(qreal radius);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();
    void bottomLeftRadiusChanged();

private:
    QUrl m_source;
    QColor m_color = Qt::black;
    qreal m_bottomLeftRadius = 0;
};

} // namespace solvanta
