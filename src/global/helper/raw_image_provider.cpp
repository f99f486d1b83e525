#include "global/helper/raw_image_provider.h"

#include <QLoggingCategory>
#include <QResource>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace solvanta {

Q_LOGGING_CATEGORY(lcRawImages, "solvanta.images")

namespace {

constexpr qsizetype headerSize = 12;

bool isPlainName(const QString &id)
{
    return !id.isEmpty() && std::all_of(id.cbegin(), id.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
    });
}

} // namespace

QImage RawImageProvider::fromRaw(const QByteArray &raw)
{
    if (raw.size() < headerSize || !raw.startsWith("SRAW"))
        return {};
    std::uint32_t extent[2];
    std::memcpy(extent, raw.constData() + 4, sizeof extent);
    const qint64 width = extent[0];
    const qint64 height = extent[1];
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || raw.size() != headerSize + width * height * 4)
        return {};
    const auto *pixels = reinterpret_cast<const uchar *>(raw.constData() + headerSize);
    const auto format = QImage::Format_ARGB32_Premultiplied;
    // QImage wants rows on 32-bit bounds; elsewhere it gets a copy.
    if (reinterpret_cast<quintptr>(pixels) % alignof(std::uint32_t) != 0)
        return QImage(pixels, int(width), int(height), int(width * 4), format).copy();
    // Otherwise it reads the bytes where they are, and keeps them alive.
    return {pixels,
            int(width),
            int(height),
            int(width * 4),
            format,
            [](void *bytes) { delete static_cast<QByteArray *>(bytes); },
            new QByteArray(raw)};
}

QImage RawImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    QImage image;
    // Stored compressed, a picture costs the binary little and unpacks far faster than a PNG.
    if (isPlainName(id))
        image = fromRaw(QResource(QStringLiteral(":/assets/raw/%1.argb").arg(id)).uncompressedData());
    if (image.isNull())
        qCWarning(lcRawImages) << "raw image missing or damaged:" << id;
    if (size)
        *size = image.size();
    return image;
}

} // namespace solvanta
