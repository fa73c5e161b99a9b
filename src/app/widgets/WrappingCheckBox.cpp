/*
 * A check box that draws its caption wrapped over several lines and reports height-for-width, so
 * layouts give it more height when it is narrow. textLeft gives the x where the caption starts.
 * heightForWidth, sizeHint and paintEvent all measure and draw from textLeft, so they agree with
 * each other.
 */
#include "app/widgets/WrappingCheckBox.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace kranvel {

namespace {

constexpr int PreferredTextWidth = 220;

} // namespace

WrappingCheckBox::WrappingCheckBox(const QString &name, const QString &text, QWidget *parent)
    : QCheckBox(text, parent) {
    setObjectName(name);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Layouts call heightForWidth only when the policy asks for it.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingCheckBox::textLeft() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this) +
           style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
}

int WrappingCheckBox::heightForWidth(int width) const {
    // qMax(1, ...) keeps the rectangle valid when the width is below the indicator's width; the
    // tall 10000 bound means only the width limits the wrapping.
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, qMax(1, width - textLeft()), 10000),
                                                  Qt::TextWordWrap, this->text());
    // The result is never smaller than a one-line check box.
    return qMax(text.height(), QCheckBox::sizeHint().height()) + 2;
}

QSize WrappingCheckBox::sizeHint() const {
    const int width = textLeft() + PreferredTextWidth;
    return {width, heightForWidth(width)};
}

QSize WrappingCheckBox::minimumSizeHint() const {
    return {textLeft() + 60, QCheckBox::minimumSizeHint().height()};
}

void WrappingCheckBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the text cleared the style draws only the indicator; the caption is drawn wrapped
    // further down.
    option.text.clear();
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    // The indicator is centred vertically on the first line of text.
    option.rect = QRect(0, (fontMetrics().height() - indicator) / 2 + 1,
                        style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this), indicator);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(rect().adjusted(textLeft(), 1, 0, 0), Qt::TextWordWrap | Qt::AlignTop, text());
}

} // namespace kranvel
