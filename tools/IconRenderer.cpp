// Renders the program's SVG icon at build time: one PNG per size into the icon theme's
// folders (<out>/hicolor/<n>x<n>/apps/<name>.png) and, with --ico, a Windows icon.
//
//   kranvel-icon-renderer SVG OUTDIR NAME [--ico FILE] SIZE...

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool render(QSvgRenderer &svg, int size, const QString &path) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QImageWriter writer(path);
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char *argv[]) {
    // The picture has no text, so no windowing system is needed to paint it.
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString ico;
    if (const qsizetype at = args.indexOf(QStringLiteral("--ico"));
        at >= 0 && at + 1 < args.size()) {
        ico = args.at(at + 1);
        args.remove(at, 2);
    }
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: kranvel-icon-renderer SVG OUTDIR NAME [--ico FILE] SIZE...\n");
        return 2;
    }
    QSvgRenderer svg(args.at(0));
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: not a valid SVG picture\n", qPrintable(args.at(0)));
        return 1;
    }
    const QDir out(args.at(1));
    const QString name = args.at(2);
    int largest = 0;
    for (const QString &text : args.mid(3)) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "%s: not an icon size\n", qPrintable(text));
            return 2;
        }
        const QString path =
            out.filePath(QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(size).arg(name));
        if (!render(svg, size, path))
            return 1;
        largest = qMax(largest, size);
    }
    // Windows scales the icon down from its largest picture.
    if (!ico.isEmpty() && !render(svg, largest, ico))
        return 1;
    return 0;
}
