#include "app/widgets/GuideBrowser.h"

#include <QImage>
#include <QTextDocument>

namespace kranvel {

GuideBrowser::GuideBrowser(QWidget *parent)
    : QTextBrowser(parent) {
    setOpenExternalLinks(true);
}

QVariant GuideBrowser::loadResource(int type, const QUrl &name) {
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::ImageResource)
        return resource;
    QImage image;
    if (resource.canConvert<QByteArray>())
        image.loadFromData(resource.toByteArray());
    else
        image = resource.value<QImage>();
    if (image.isNull() || image.width() <= MaxPictureWidth)
        return resource;
    return image.scaledToWidth(MaxPictureWidth, Qt::SmoothTransformation);
}

} // namespace kranvel
