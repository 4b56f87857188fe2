/*
 * Fills in the QML value types that need more than a getter: the glass view's two lists and the
 * button record. Both lists are built anew from the tokens on each read.
 */
#include "ui/core/theme/theme_values.h"

// Order follows `boxShadows`. Each entry is wrapped in a QVariant, since a QVariantList is what
// QML can walk as a model.
QVariantList GlassValue::shadows() const {
    QVariantList list;
    for (const BoxShadow& shadow : boxShadows(_spec->shadows.large)) {
        BoxShadowValue value;
        value.color = shadow.color;
        value.offsetX = shadow.offset.x();
        value.offsetY = shadow.offset.y();
        value.spread = shadow.spread;
        value.blurRadius = shadow.blurRadius;
        value.sigma = shadow.sigma();
        list.append(QVariant::fromValue(value));
    }
    return list;
}

// Flattened row after row, so the entry at row r, column c of a five-column matrix lands at index
// 5r + c.
QVariantList GlassValue::backdropMatrix() const {
    QVariantList list;
    for (const auto& row : QuorvanelGlassSpec::backdropFilter)
        for (double value : row)
            list.append(value);
    return list;
}

// Copies field by field: one added to both types but forgotten here would silently keep its
// default from the header.
ButtonStyleValue::ButtonStyleValue(const ButtonStyle& style)
    : labelPixelSize(style.labelPixelSize)
    , labelWeight(style.labelWeight)
    , paddingHorizontal(style.paddingHorizontal)
    , paddingVertical(style.paddingVertical)
    , minimumWidth(style.minimumWidth)
    , minimumHeight(style.minimumHeight)
    , radius(style.radius)
    , foreground(style.foreground)
    , focusBorder(style.focusBorder)
    , focusBorderWidth(style.focusBorderWidth)
    , restingBorder(style.restingBorder)
    , restingBorderWidth(style.restingBorderWidth) {}
