/*
 * Registers the bundled icon font with Qt's font database on first use and caches the family name
 * for every later call.
 */
#include "core/theme/app_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QResource>

namespace solvanta {

Q_LOGGING_CATEGORY(lcFonts, "solvanta.fonts")

QString AppFonts::loadIconFont()
{
    // A function-local static runs the lambda once, so the font is added to the database a single
    // time.
    static const QString family = [] {
        const QResource resource(QString::fromLatin1(iconFontResource));
        QByteArray data;
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            data = QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
        else if (QFile file(QString::fromLatin1(iconFontResource)); file.open(QIODevice::ReadOnly))
            data = file.readAll();
        // Empty data is treated like a rejected font (id -1), so both end with an empty family
        // list.
        const int id = data.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(data);
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            qCWarning(lcFonts) << "icon font unavailable:" << iconFontResource;
        // value(0) gives an empty QString on an empty list, which is the failure result callers
        // see.
        return families.value(0);
    }();
    return family;
}

} // namespace solvanta
