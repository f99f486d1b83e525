#pragma once

#include <QQuickImageProvider>

namespace solvanta {

// Serves "image://raw/<name>": pictures made into raw premultiplied pixels at build time, shown
// without an image decoder or the image plugins. Meant for what is on screen before anything
// else (the splash logo).
class RawImageProvider : public QQuickImageProvider
{
public:
    RawImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The picture in raw form: the "SRAW" mark, width and height, then the rows. Null when the
    // bytes are not one.
    static QImage fromRaw(const QByteArray &raw);
};

} // namespace solvanta
