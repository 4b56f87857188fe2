#pragma once

// What a post preview draws, worked out from the item, its format, the brand and the preview's width.
// The QML element `PostPreview` only places these values.

#include "contract/brand_models.h"
#include "contract/plan_models.h"
#include "ui/core/plan_item.h"
#include "state/plan_store.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

struct PreviewLook {
    QColor background;
    QColor ink;       // readable on `background`
    QColor textColor; // white over a photo, `ink` otherwise
    bool hasPhoto = false;
    QUrl photoUrl;
    double aspect = 1.0; // width : height
    double radius = 14;
    double titleSize = 8;
    int titleMaxLines = 12;
    double margin = 0;
    double gap = 0;
    QString kicker; // empty: none (always empty when compact)
    QString title;
    QString sub; // empty: none (always empty when compact)
    bool playMark = false;
    double playSize = 14;
    double playInset = 0;
    bool approvedMark = false;
};

struct PreviewInputs {
    const Item& item;
    std::optional<FormatInfo> format;
    const std::optional<BrandBundle>& brand;
    QColor themePrimary;
    QString serviceOrigin;
    bool compact = false;
    double width = 0;
};

// The narrowest compact preview that draws the item's title.
inline constexpr double minTitledThumb = 64;

PreviewLook previewLook(const PreviewInputs& inputs);

// Width over height of a full-size preview: 0.5625 for anything but a post; a post takes its format's
// ratio, 0.8 when the format is unknown.
double previewAspect(const Item& item, const std::optional<FormatInfo>& format);

// The picture address of a photo path: full web addresses as they are, anything else a path on the
// service origin (resolved, so it can never name another host).
QUrl photoUrl(const QString& path, const QString& serviceOrigin);

// The QML side of `previewLook`, recomputed whenever an input or the plan changes.
class PostPreviewLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlanItem item READ item WRITE setItem NOTIFY inputsChanged)
    Q_PROPERTY(PlanStore* plan READ plan WRITE setPlan NOTIFY inputsChanged)
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY inputsChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY inputsChanged)
    Q_PROPERTY(QColor themePrimary READ themePrimary WRITE setThemePrimary NOTIFY inputsChanged)
    Q_PROPERTY(QString serviceOrigin READ serviceOrigin WRITE setServiceOrigin NOTIFY inputsChanged)

    Q_PROPERTY(QColor background READ background NOTIFY lookChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY lookChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY lookChanged)
    Q_PROPERTY(QUrl photoUrl READ photoUrl NOTIFY lookChanged)
    Q_PROPERTY(double aspect READ aspect NOTIFY lookChanged)
    Q_PROPERTY(double radius READ radius NOTIFY lookChanged)
    Q_PROPERTY(double titleSize READ titleSize NOTIFY lookChanged)
    Q_PROPERTY(int titleMaxLines READ titleMaxLines NOTIFY lookChanged)
    Q_PROPERTY(double margin READ margin NOTIFY lookChanged)
    Q_PROPERTY(double gap READ gap NOTIFY lookChanged)
    Q_PROPERTY(QString kicker READ kicker NOTIFY lookChanged)
    Q_PROPERTY(QString title READ title NOTIFY lookChanged)
    Q_PROPERTY(QString sub READ sub NOTIFY lookChanged)
    Q_PROPERTY(bool playMark READ playMark NOTIFY lookChanged)
    Q_PROPERTY(double playSize READ playSize NOTIFY lookChanged)
    Q_PROPERTY(double playInset READ playInset NOTIFY lookChanged)
    Q_PROPERTY(bool approvedMark READ approvedMark NOTIFY lookChanged)

public:
    explicit PostPreviewLook(QObject* parent = nullptr);

    PlanItem item() const { return _item; }
    void setItem(const PlanItem& item);
    PlanStore* plan() const { return _plan; }
    void setPlan(PlanStore* plan);
    bool compact() const { return _compact; }
    void setCompact(bool compact);
    double width() const { return _width; }
    void setWidth(double width);
    QColor themePrimary() const { return _themePrimary; }
    void setThemePrimary(const QColor& color);
    QString serviceOrigin() const { return _serviceOrigin; }
    void setServiceOrigin(const QString& origin);

    QColor background() const { return _look.background; }
    QColor textColor() const { return _look.textColor; }
    bool hasPhoto() const { return _look.hasPhoto; }
    QUrl photoUrl() const { return _look.photoUrl; }
    double aspect() const { return _look.aspect; }
    double radius() const { return _look.radius; }
    double titleSize() const { return _look.titleSize; }
    int titleMaxLines() const { return _look.titleMaxLines; }
    double margin() const { return _look.margin; }
    double gap() const { return _look.gap; }
    QString kicker() const { return _look.kicker; }
    QString title() const { return _look.title; }
    QString sub() const { return _look.sub; }
    bool playMark() const { return _look.playMark; }
    double playSize() const { return _look.playSize; }
    double playInset() const { return _look.playInset; }
    bool approvedMark() const { return _look.approvedMark; }

Q_SIGNALS:
    void inputsChanged();
    void lookChanged();

private:
    void _update();

    PlanItem _item;
    QPointer<PlanStore> _plan;
    QMetaObject::Connection _planConnection;
    bool _compact = false;
    double _width = 0;
    QColor _themePrimary;
    QString _serviceOrigin;
    PreviewLook _look;
};
