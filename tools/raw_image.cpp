// raw_image <picture> <output> <edge>
// Scales the picture to fit an edge x edge square and writes it as a raw image: the bytes "SRAW",
// the width and the height (32-bit, this machine's order), then the premultiplied ARGB32 rows.

#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdint>

int main(int argc, char *argv[])
{
    QTextStream err(stderr);
    if (argc != 4) {
        err << "usage: raw_image <picture> <output> <edge>\n";
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]));
    const int edge = QByteArray(argv[3]).toInt();
    if (image.isNull() || edge <= 0) {
        err << "raw_image: cannot read " << argv[1] << " or bad edge " << argv[3] << '\n';
        return 1;
    }
    image = image.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        err << "raw_image: cannot write " << argv[2] << '\n';
        return 1;
    }
    const std::uint32_t size[2] = {std::uint32_t(image.width()), std::uint32_t(image.height())};
    out.write("SRAW", 4);
    out.write(reinterpret_cast<const char *>(size), sizeof size);
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char *>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    return out.flush() ? 0 : 1;
}
