/*
 * A text browser for the guide that handles links itself. In-page fragment links scroll to the
 * heading whose generated name matches, and other links go to the desktop handler. Loaded images
 * wider than MaxPictureWidth come back scaled down.
 */
#include "app/widgets/GuideBrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace kranvel {

GuideBrowser::GuideBrowser(QWidget *parent)
    : QTextBrowser(parent) {
    // With link following off, anchorClicked alone decides where a link goes.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &GuideBrowser::followLink);
}

QVariant GuideBrowser::loadResource(int type, const QUrl &name) {
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::ImageResource)
        return resource;
    QImage image;
    // A resource may arrive as raw file bytes or as a ready image; either is decoded to measure
    // its width.
    if (resource.canConvert<QByteArray>())
        image.loadFromData(resource.toByteArray());
    else
        image = resource.value<QImage>();
    if (image.isNull() || image.width() <= MaxPictureWidth)
        return resource;
    // A QImage replaces the original data: a picture 1720 wide becomes 860 wide with its height
    // halved.
    return image.scaledToWidth(MaxPictureWidth, Qt::SmoothTransformation);
}

QString GuideBrowser::sectionName(const QString &heading) {
    QString name;
    // Example: "  Горячие клавиши! " gives "горячие-клавиши": letters, digits, "-" and "_" stay,
    // each space becomes "-", anything else is dropped.
    for (const QChar ch : heading.trimmed().toLower()) {
        if (ch.isLetterOrNumber() || ch == QLatin1Char('-') || ch == QLatin1Char('_'))
            name += ch;
        else if (ch.isSpace())
            name += QLatin1Char('-');
    }
    return name;
}

bool GuideBrowser::showSection(const QString &fragment) {
    const QString wanted = fragment.toLower();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // Only heading blocks are compared, against the lower-cased fragment; the first match
        // wins.
        if (block.blockFormat().headingLevel() == 0 || sectionName(block.text()) != wanted)
            continue;
        QTextCursor cursor(block);
        setTextCursor(cursor);
        // Setting the scroll bar to the block's top puts the heading at the top, beyond the merely
        // visible position the cursor move gives.
        verticalScrollBar()->setValue(
            int(document()->documentLayout()->blockBoundingRect(block).top()));
        return true;
    }
    return false;
}

void GuideBrowser::followLink(const QUrl &url) {
    // Only a bare "#name" link, relative and with no path, counts as in-page.
    if (url.isRelative() && url.path().isEmpty() && url.hasFragment())
        showSection(url.fragment(QUrl::FullyDecoded));
    else
        QDesktopServices::openUrl(url);
}

} // namespace kranvel
