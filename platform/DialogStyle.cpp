#include "DialogStyle.h"

#include <QStyleFactory>

DialogStyle::DialogStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int DialogStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  switch (metric) {
    case PM_RadioButtonLabelSpacing:
      return 3;
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
      return 12;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}
